#include "cli/ProgressBar.h"

namespace quelvar::cli {

namespace {

constexpr int kWidth = 30;
constexpr auto kRedrawInterval = std::chrono::milliseconds(100);

}  // namespace

void TProgressBar::Start(const std::string& label, std::size_t max) {
  label_ = label;
  max_ = max;
  lastDraw_ = {};
}

void TProgressBar::Update(std::size_t position) {
  if (!enabled_ || max_ < kMinimumLength || position == 0) return;
  const auto now = std::chrono::steady_clock::now();
  if (now - lastDraw_ < kRedrawInterval) return;
  lastDraw_ = now;
  const int filled = static_cast<int>(position * kWidth / max_);
  const int percent = static_cast<int>(position * 100 / max_);
  std::fprintf(out_, "\r%s [%-*s] %3d%%", label_.c_str(), kWidth, std::string(filled, '#').c_str(),
               percent);
  std::fflush(out_);
  shown_ = true;
}

void TProgressBar::Clear() {
  if (!shown_) return;
  std::fprintf(out_, "\r\033[K");
  std::fflush(out_);
  shown_ = false;
}

}  // namespace quelvar::cli
