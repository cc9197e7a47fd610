/*
 * Runs one conversion through its phases of loading, converting and saving, with the host
 * supplying the source, the cancel state and the saving. Convert leads; Load sorts a stop from a
 * failure, and MakePage lets full blocks reach the early file while the page is still being made.
 * The default opening and saving build the same page name and rules, so both refuse to replace the
 * source.
 */
#include "convert/Conversion.h"

#include <new>

#include "convert/Exception.h"
#include "convert/OutputName.h"
#include "convert/PageFile.h"
#include "convert/PageWriter.h"
#include "platform/Files.h"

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

namespace {

// The page never replaces the source it is made from.
TSaveRules PageRules(const std::string& sourceName, const std::string& page) {
  TSaveRules rules;
  // Compares file identities, not names. The source is identified when the rules are made, and the
  // throw ends the save before the page replaces it.
  rules.Approve = [page,
                   source = platform::IdentifyFile(sourceName)](const platform::TFileId& replaced) {
    if (replaced == source) throw Exception(CannotCreateMessage(page), kPageIsASource);
  };
  return rules;
}

}  // namespace

std::unique_ptr<platform::TPageSave> TConvertHost::OpenPageEarly(const std::string& sourceName) {
  const std::string page = OutputName(sourceName);
  return OpenPageFile(page, PageRules(sourceName, page));
}

void TConvertHost::SavePage(const THtmlList& html, const std::string& sourceName,
                            TEarlyPage& early) {
  const std::string page = OutputName(sourceName);
  SaveToFile(html, page, PageRules(sourceName, page), &early);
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

// False when the host stopped the load (a cancel, not a failure).
bool Load(TConvertHost& host, TRichEdit& edit, const std::string& sourceName) {
  // The order of the handlers matters: a stop must be caught before the catch-all, which would
  // report it as a load failure. The catch-all also drops the text of the exception it replaces.
  try {
    host.LoadSource(edit, sourceName);
    return true;
  } catch (const platform::TStopped&) {
    return false;
  } catch (const platform::TFileError& error) {
    throw Exception(LoadFailureMessage(sourceName), error.Reason());
  } catch (const std::bad_alloc&) {
    throw Exception(LoadFailureMessage(sourceName), "not enough memory");
  } catch (...) {
    throw Exception(LoadFailureMessage(sourceName));
  }
}

// The page, its full blocks sent to early as they are made.
THtmlList MakePage(const TPageMaker& makePage, TRichEdit& edit, TConvertHost& host,
                   TEarlyPage& early) {
  // The sink lasts only as long as this call, so lists made afterwards do not write to early.
  const THtmlList::TSinkForNextList sink(early);
  return makePage(edit, host);
}

}  // namespace

void Convert(TConvertHost& host, TRichEdit& edit, const TPageMaker& makePage) {
  host.EnterConvertingState();
  // Created right after the state change, so every return and throw below brings the host back to
  // idle.
  TIdleOnExit idle(host);
  const std::string sourceName = host.SourceName();
  ShowPhase(host, kStatusLoading);
  if (!Load(host, edit, sourceName)) return;
  ShowPhase(host, kStatusConverting);
  // Destroyed before idle, so the early file is dealt with before the host becomes idle. The
  // lambda's references to host and sourceName outlive it too.
  TEarlyPage early([&] { return host.OpenPageEarly(sourceName); });
  const THtmlList html = MakePage(makePage, edit, host, early);
  host.SetProgressPosition(0);
  ShowPhase(host, kStatusSaving);
  // Asked after ShowPhase has pumped messages, so a cancel pressed up to then still prevents the
  // save. From here on only TStopped ends the run as a cancel.
  if (host.Canceled()) return;
  try {
    host.SavePage(html, sourceName, early);
  } catch (const platform::TStopped&) {
    // Stopped before the page replaced anything: a cancel, nothing written.
  }
}

}  // namespace quelvar
