// A run's progress, counted in characters (size_t), on a progress bar that
// counts in int. BarMax fits in int and keeps the count one to one while it
// can; Move tells whether a reported position is to move the bar and where to.
// The bar moves in steps of a thousandth of the run: every smaller move would
// cost a repaint. Position 0 always shows, and so does the end: position max
// fills the bar exactly. Positions are at most max.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>

namespace quelvar {

class TProgressScale {
 public:
  // About as many moves as a bar a few hundred pixels wide can show.
  static constexpr std::size_t kVisibleSteps = 1000;

  explicit TProgressScale(std::size_t max)
      : max_(max),
        divisor_(Divisor(max)),
        step_(max / kVisibleSteps + (max % kVisibleSteps != 0)) {}

  int BarMax() const { return int(max_ / divisor_); }

  // The bar's new position, or nothing when the move is too small to show.
  std::optional<int> Move(std::size_t position) {
    if (!Shows(position)) return std::nullopt;
    shown_ = position;
    return int(position / divisor_);
  }

 private:
  static constexpr std::size_t kBarLimit = std::numeric_limits<int>::max();

  static std::size_t Divisor(std::size_t max) {
    return max <= kBarLimit ? 1 : max / kBarLimit + (max % kBarLimit != 0);
  }

  // A move back shows at once; a move forward waits for a whole step, except
  // the one that fills the bar.
  bool Shows(std::size_t position) const {
    if (position == 0 || position < shown_) return true;
    if (position == max_) return position != shown_;
    return position - shown_ >= step_;
  }

  std::size_t max_;
  std::size_t divisor_;
  std::size_t step_;
  std::size_t shown_ = 0;
};

}  // namespace quelvar
