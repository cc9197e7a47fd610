#include "windowmodel/ConvertCommand.h"

#include <optional>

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
  // A bar may paint itself at every move (Qt's does, at once), so a move
  // waits for the next pump that reaches the view; an empty and a full bar
  // show at once.
  void SetProgressPosition(std::size_t position) override {
    const std::optional<int> bar = scale_.Move(position);
    if (!bar) return;
    pending_ = bar;
    if (*bar == 0 || *bar == scale_.BarMax()) ShowPending();
  }
  void ProcessMessages() override {
    if (!pacer_.Due()) return;
    ShowPending();
    view_.ProcessMessages();
  }
  bool Canceled() override { return command_.Canceled; }

 private:
  void ShowPending() {
    if (!pending_) return;
    view_.SetProgressPosition(*pending_);
    pending_.reset();
  }

  TConvertCommand& command_;
  TWindowView& view_;
  TProgressScale scale_{0};
  std::optional<int> pending_;  // a move not shown yet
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
