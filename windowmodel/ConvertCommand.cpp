#include "windowmodel/ConvertCommand.h"

#include "convert/Conversion.h"
#include "windowmodel/ProgressScale.h"
#include "windowmodel/PumpPacer.h"

namespace quelvar {

class TConvertCommand::THost : public TConvertHost {
 public:
  THost(TConvertCommand& command, TWindowView& view) : command_(command), view_(view) {}

  void EnterConvertingState() override {
    view_.ApplyState(kConvertingState);
    command_.Canceled = false;
  }
  void ReturnToIdleState() override { view_.ApplyState(kIdleState); }
  std::string SourceName() override { return view_.FileName(); }
  void ShowStatus(std::string_view text) override {
    view_.ShowStatus(text);
    pacer_.Hurry();
  }
  void SetProgressMax(std::size_t max) override {
    scale_ = TProgressScale(max);
    view_.SetProgressMax(scale_.BarMax());
  }
  void SetProgressPosition(std::size_t position) override {
    if (const std::optional<int> bar = scale_.Move(position)) view_.SetProgressPosition(*bar);
  }
  void ProcessMessages() override {
    if (pacer_.Due()) view_.ProcessMessages();
  }
  bool Canceled() override { return command_.Canceled; }

 private:
  TConvertCommand& command_;
  TWindowView& view_;
  TProgressScale scale_{0};
  TPumpPacer pacer_;
};

void TConvertCommand::Run(TWindowView& view, TRichEdit& edit) {
  struct TRunning {
    bool& flag;
    explicit TRunning(bool& f) : flag(f) { flag = true; }
    ~TRunning() { flag = false; }
  } running(running_);
  THost host(*this, view);
  Convert(host, edit);
}

}  // namespace quelvar
