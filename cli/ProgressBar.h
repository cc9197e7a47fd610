// The progress line on standard error for a long document on a terminal:
// the file's name, the phase and, where the phase has a measure, a bar and a
// percentage, cut to the terminal's width so it never wraps into stale
// lines. It draws at most every tenth of a second, and only for inputs of a
// megabyte or more. Where the terminal takes no escapes (TERM=dumb) the line
// is cleared with spaces.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace quelvar::cli {

struct TTerminal {
  bool Present = false;  // standard error is a terminal
  bool Escapes = true;
  std::function<int()> Columns;
};

class TProgressBar {
 public:
  TProgressBar(std::FILE* out, TTerminal terminal, bool quiet)
      : out_(out), terminal_(std::move(terminal)), quiet_(quiet) {}
  TProgressBar(const TProgressBar&) = delete;
  TProgressBar& operator=(const TProgressBar&) = delete;
  ~TProgressBar() { Clear(); }

  // A new file; its name is shown with control characters escaped.
  void Start(std::string_view fileName);
  // total 0: a phase without a measure.
  void Show(std::string_view phase, std::uint64_t done, std::uint64_t total);
  void Clear();
  // Before a message after Ctrl+C: also blanks the "^C" the terminal echoed.
  void ClearForMessage();

 private:
  // Shorter documents convert before a bar could be read.
  static constexpr std::uint64_t kMinimumSize = 1'000'000;
  // Columns kept free at the end: the terminal's echo of ^C must not wrap.
  static constexpr int kEchoRoom = 3;
  static constexpr std::size_t kMinBar = 10;
  static constexpr std::size_t kMaxBar = 30;

  std::string Line(std::string_view phase, std::uint64_t done, std::uint64_t total) const;
  void Draw(const std::string& line);
  void Blank(std::size_t columns);

  std::FILE* out_;
  TTerminal terminal_;
  bool quiet_;
  std::string label_;
  std::string phase_;
  bool large_ = false;
  std::size_t shownColumns_ = 0;  // of what is on the line now
  std::size_t drawnColumns_ = 0;  // of the widest line for this file
  bool shown_ = false;
  std::chrono::steady_clock::time_point lastDraw_{};
};

}  // namespace quelvar::cli
