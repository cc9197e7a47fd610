// The convert command of a main window, whatever its toolkit: it drives
// quelvar::Convert through a TWindowView, switches the view between the idle
// and converting states, scales the progress to the view's int range
// (TProgressScale), paces the pump (TPumpPacer) and with it the bar's moves,
// and keeps the cancel flag.
// Errors leave Run after the view is idle again; the front end shows them
// through its error reporting.
#pragma once

#include <string>
#include <string_view>

#include "richedit/RichEdit.h"
#include "windowmodel/WindowState.h"

namespace quelvar {

// What the command needs of a window's controls.
class TWindowView {
 public:
  virtual ~TWindowView() = default;

  virtual void ApplyState(const TWindowState& state) = 0;
  // The file-name box's text, UTF-8.
  virtual std::string FileName() = 0;
  virtual void ShowStatus(std::string_view text) = 0;
  virtual void SetProgressMax(int max) = 0;
  virtual void SetProgressPosition(int position) = 0;
  // Handles every pending message, never waits.
  virtual void ProcessMessages() = 0;
};

class TConvertCommand {
 public:
  // Cleared when a conversion starts, set by Cancel, polled by the run; a
  // cancelled run leaves it set until the next one starts.
  bool Canceled = false;

  void Run(TWindowView& view, TRichEdit& edit);
  void Cancel() { Canceled = true; }
  // True from the start of Run to its end, also while its pump runs handlers.
  bool Running() const { return running_; }

 private:
  class THost;

  bool running_ = false;
};

}  // namespace quelvar
