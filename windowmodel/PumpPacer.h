// How often a running conversion hands control to the toolkit. The run
// offers a pump every 100 characters, tens of thousands a second on a long
// text, and each one costs Qt a system call; the window needs only enough of
// them to repaint and to take a click (Windows' PeekMessage is no cheaper
// under Wine). So a pump goes through when a phase
// has just begun (its status text is to show) or when kPeriod has passed
// since the last one went through.
#pragma once

#include <chrono>

namespace quelvar {

class TPumpPacer {
 public:
  // Shorter than a frame at 60 Hz: input waits no longer than a repaint.
  static constexpr std::chrono::milliseconds kPeriod{5};
  // Offers come about a microsecond apart on plain text, so the clock is
  // read only at every 16th: a period holds thousands of them.
  static constexpr unsigned kOffersPerClockRead = 16;

  // The next pump goes through whatever the time.
  void Hurry() { hurried_ = true; }

  // True when this pump is to reach the toolkit.
  bool Due() {
    if (!hurried_ && ++offers_ % kOffersPerClockRead != 0) return false;
    const Clock::time_point now = Clock::now();
    if (!hurried_ && now - last_ < kPeriod) return false;
    hurried_ = false;
    last_ = now;
    return true;
  }

 private:
  using Clock = std::chrono::steady_clock;

  bool hurried_ = true;
  unsigned offers_ = 0;
  Clock::time_point last_;
};

}  // namespace quelvar
