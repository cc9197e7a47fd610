#include "convert/Conversion.h"

#include "convert/Exception.h"
#include "convert/OutputName.h"
#include "convert/PageFile.h"
#include "convert/PageWriter.h"

namespace quelvar {

std::string LoadFailureMessage(std::string_view sourceName) {
  std::string message = "Chyba při otevírání souboru \"";
  message += sourceName;
  message += "\". Zadali jste chybné jméno souboru nebo je soubor využíván jinou aplikací.";
  return message;
}

void TConvertHost::LoadSource(TRichEdit& edit, const std::string& sourceName) {
  edit.LoadFromFile(sourceName);
}

void TConvertHost::SavePage(const THtmlList& html, const std::string& sourceName) {
  SaveToFile(html, OutputName(sourceName));
}

namespace {

// Returns the host to its idle state however the run ends.
class TIdleOnExit {
 public:
  explicit TIdleOnExit(TConvertHost& host) : host_(host) {}
  TIdleOnExit(const TIdleOnExit&) = delete;
  TIdleOnExit& operator=(const TIdleOnExit&) = delete;
  ~TIdleOnExit() { host_.ReturnToIdleState(); }

 private:
  TConvertHost& host_;
};

void ShowPhase(TConvertHost& host, std::string_view status) {
  host.ShowStatus(status);
  host.ProcessMessages();
}

void Load(TConvertHost& host, TRichEdit& edit, const std::string& sourceName) {
  try {
    host.LoadSource(edit, sourceName);
  } catch (...) {
    throw Exception(LoadFailureMessage(sourceName));
  }
}

}  // namespace

void Convert(TConvertHost& host, TRichEdit& edit) {
  host.EnterConvertingState();
  TIdleOnExit idle(host);
  const std::string sourceName = host.SourceName();
  ShowPhase(host, kStatusLoading);
  Load(host, edit, sourceName);
  ShowPhase(host, kStatusConverting);
  const THtmlList html = WritePage(edit, host);
  host.SetProgressPosition(0);
  ShowPhase(host, kStatusSaving);
  if (!host.Canceled()) host.SavePage(html, sourceName);
}

}  // namespace quelvar
