/*
 * Keeps one line of progress on the terminal, written over itself and wiped before other output.
 * Show decides whether a call draws, Line builds the text to the width, and Draw writes it and
 * records the columns that Clear or ClearForMessage must blank later. Start comes first for each
 * file, since the label and the size decision carry over between calls.
 */
#include "cli/ProgressBar.h"

#include <algorithm>

#include "cli/TerminalText.h"

namespace quelvar::cli {

namespace {

constexpr auto kRedrawInterval = std::chrono::milliseconds(100);
constexpr std::string_view kCut = "...";

bool IsContinuation(char c) {
  return (static_cast<unsigned char>(c) & 0xc0) == 0x80;
}

// Columns a text takes, counting every non-ASCII character as two, so that
// wide characters cannot push the line past the edge.
std::size_t Columns(std::string_view text) {
  std::size_t columns = 0;
  for (const char c : text) {
    if (!IsContinuation(c)) columns += static_cast<unsigned char>(c) < 0x80 ? 1 : 2;
  }
  return columns;
}

// The end of text that fits into columns, marked as cut.
std::string FitFromTheEnd(const std::string& text, std::size_t columns) {
  if (Columns(text) <= columns) return text;
  if (columns <= kCut.size()) return std::string(kCut.substr(0, columns));
  std::size_t start = text.size();
  // Continuation bytes count no columns, so this can stop inside a character: with 4 columns and a
  // final two-byte letter it takes the second byte, then refuses the first. The loop below steps
  // past such a fragment.
  while (start > 0 && Columns(std::string_view(text).substr(start - 1)) + kCut.size() <= columns) {
    --start;
  }
  while (start < text.size() && IsContinuation(text[start])) ++start;
  return std::string(kCut) + text.substr(start);
}

}  // namespace

void TProgressBar::Start(std::string_view fileName) {
  Clear();
  label_ = EscapeControls(fileName);
  drawnColumns_ = 0;
  phase_.clear();
  large_ = false;
}

void TProgressBar::Show(std::string_view phase, std::uint64_t done, std::uint64_t total) {
  if (!terminal_.Present || quiet_) return;
  // Stays set until Start, so a later phase with a small total still draws.
  large_ = large_ || total >= kMinimumSize || done >= kMinimumSize;
  if (!large_) return;
  const auto now = std::chrono::steady_clock::now();
  // A new phase draws at once; within a phase a call that comes too soon is dropped, even one that
  // reaches 100%.
  if (phase == phase_ && now - lastDraw_ < kRedrawInterval) return;
  phase_ = phase;
  lastDraw_ = now;
  Draw(Line(phase, done, total));
}

std::string TProgressBar::Line(std::string_view phase, std::uint64_t done,
                               std::uint64_t total) const {
  const int columns = terminal_.Columns ? terminal_.Columns() : 80;
  const std::size_t width = static_cast<std::size_t>(std::max(columns - kEchoRoom, 0));
  // " phase", then " [bar] 100%" when the phase has a measure.
  const std::size_t measure = total > 0 ? 8 : 0;
  // The 8 columns of measure are " [", "] " and four for the percentage; the label gets what
  // these, the phase and the smallest bar leave.
  const std::size_t fixed = 1 + phase.size() + measure;
  const std::size_t least = fixed + (total > 0 ? kMinBar : 0);
  std::string line = FitFromTheEnd(label_, width > least ? width - least : 0);
  line += ' ';
  line += phase;
  if (total > 0) {
    const std::size_t room = width > Columns(line) + measure ? width - Columns(line) - measure : 0;
    const std::size_t bar = std::clamp(room, kMinBar, kMaxBar);
    // Capped at total, so the percentage has at most four characters and its padding below cannot
    // go negative.
    const std::uint64_t part = std::min(done, total);
    // 500000 of 2000000 on a bar of 30 fills 7 columns and shows 25%.
    const auto filled = static_cast<std::size_t>(part * bar / total);
    line += " [" + std::string(filled, '#') + std::string(bar - filled, ' ') + "] ";
    const std::string percent = std::to_string(part * 100 / total) + "%";
    line += std::string(4 - percent.size(), ' ') + percent;
  }
  if (Columns(line) > width) line = line.substr(0, width);
  return line;
}

void TProgressBar::Draw(const std::string& line) {
  const std::size_t columns = Columns(line);
  std::fputc('\r', out_);
  std::fputs(line.c_str(), out_);
  if (terminal_.Escapes) {
    std::fputs("\033[K", out_);
  } else if (shownColumns_ > columns) {
    std::fputs(std::string(shownColumns_ - columns, ' ').c_str(), out_);
  }
  std::fflush(out_);
  // Never shrinks before Blank, so wiping with spaces covers the widest line drawn since.
  shownColumns_ = std::max(shownColumns_, columns);
  drawnColumns_ = std::max(drawnColumns_, columns);
  shown_ = true;
}

void TProgressBar::Blank(std::size_t columns) {
  if (terminal_.Escapes) {
    std::fputs("\r\033[K", out_);
  } else {
    std::fputs(("\r" + std::string(columns, ' ') + "\r").c_str(), out_);
  }
  std::fflush(out_);
  shown_ = false;
  shownColumns_ = 0;
  // Forgetting the phase lets the next Show redraw without waiting out the interval.
  phase_.clear();
}

void TProgressBar::Clear() {
  if (shown_) Blank(shownColumns_);
}

void TProgressBar::ClearForMessage() {
  // Does not ask shown_, since Clear may already have run; the 2 extra columns cover "^C".
  if (terminal_.Present) Blank(drawnColumns_ + 2);
}

}  // namespace quelvar::cli
