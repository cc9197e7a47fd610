// A progress bar on standard error for long documents on a terminal. It draws
// at most every tenth of a second and clears its line when done.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <string>

namespace quelvar::cli {

class TProgressBar {
 public:
  TProgressBar(std::FILE* out, bool enabled) : out_(out), enabled_(enabled) {}
  TProgressBar(const TProgressBar&) = delete;
  TProgressBar& operator=(const TProgressBar&) = delete;
  ~TProgressBar() { Clear(); }

  void Start(const std::string& label, std::size_t max);
  void Update(std::size_t position);
  void Clear();

 private:
  // Shorter documents convert before a bar could be read.
  static constexpr std::size_t kMinimumLength = 1'000'000;

  std::FILE* out_;
  bool enabled_;
  bool shown_ = false;
  std::string label_;
  std::size_t max_ = 0;
  std::chrono::steady_clock::time_point lastDraw_{};
};

}  // namespace quelvar::cli
