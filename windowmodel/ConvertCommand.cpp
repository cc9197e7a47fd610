#include "windowmodel/ConvertCommand.h"

#include <climits>

#include "convert/Conversion.h"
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
    // The bar counts in int; a longer text moves it in coarser steps.
    divisor_ = max / INT_MAX + 1;
    view_.SetProgressMax(int(max / divisor_));
    step_ = max / kVisibleSteps;
    shown_ = 0;
  }
  void SetProgressPosition(std::size_t position) override {
    // Moves smaller than the bar can show would each cost a repaint.
    if (position != 0 && position < shown_ + step_) return;
    shown_ = position;
    view_.SetProgressPosition(int(position / divisor_));
  }
  void ProcessMessages() override {
    if (pacer_.Due()) view_.ProcessMessages();
  }
  bool Canceled() override { return command_.Canceled; }

 private:
  static constexpr std::size_t kVisibleSteps = 1000;

  TConvertCommand& command_;
  TWindowView& view_;
  std::size_t divisor_ = 1;
  std::size_t step_ = 0;
  std::size_t shown_ = 0;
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
