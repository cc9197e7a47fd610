/*
 * Collects style entries and answers which formatting words a style number stands for. Begin opens
 * an entry, the setters fill it and End files it under its number. WordsOf joins the words of a
 * style and its bases and keeps the result until the sheet changes.
 */
#include "richedit/rtf/RtfStyleSheet.h"

#include <algorithm>

namespace quelvar::rtf {

namespace {

// A name longer than this is no built-in heading's; the rest is not kept.
constexpr std::size_t kMaxKeptName = 16;
// No real sheet bases styles deeper; a hostile chain costs no more.
constexpr std::size_t kMaxStyleChain = 32;

}  // namespace

void TStyleSheet::Begin() {
  // An entry still open is filed first, so a missing End loses nothing.
  End();
  entry_ = {};
  open_ = true;
}

void TStyleSheet::SetNumber(int number) {
  entry_.Number = number;
}

void TStyleSheet::SetUnused() {
  entry_.Unused = true;
}

void TStyleSheet::SetBasedOn(int number) {
  entry_.BasedOn = number;
}

void TStyleSheet::Record(const TControlWord& row, bool hasParam, std::int32_t param) {
  if (open_) entry_.Words.push_back({&row, hasParam, param});
}

void TStyleSheet::AddNameChar(char32_t c) {
  if (!open_ || entry_.NameDone) return;
  // Word lists aliases after a comma: "heading 1,h1".
  if (c == ';' || c == ',') {
    entry_.NameDone = true;
  } else if (c == ' ' && entry_.Name.empty()) {
    // Leading spaces are dropped so that HeadingOf can compare from the first letter.
    return;
  } else if (entry_.Name.size() < kMaxKeptName) {
    entry_.Name += c < 0x80 ? static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c) : '?';
  }
}

void TStyleSheet::End() {
  if (!open_) return;
  open_ = false;
  // A new style may be the missing base of one already worked out, so the kept results go, and
  // with them the references WordsOf returned.
  applied_.clear();
  if (entry_.Unused) return;
  // A number given twice keeps its first style.
  if (byNumber_.try_emplace(entry_.Number, styles_.size()).second) {
    // The index was taken from the size before this push, so it points at the new style.
    styles_.push_back(std::move(entry_));
  }
}

const TStyleSheet::TStyle* TStyleSheet::Find(int number) const {
  const auto it = byNumber_.find(number);
  return it == byNumber_.end() ? nullptr : &styles_[it->second];
}

const std::vector<TStyleWord>& TStyleSheet::WordsOf(int number) {
  // An unknown number gets an empty list, which is kept as well.
  const auto [it, added] = applied_.try_emplace(number);
  if (!added) return it->second;
  std::vector<const TStyle*> chain;
  for (const TStyle* style = Find(number);
       style && chain.size() < kMaxStyleChain &&
       std::find(chain.begin(), chain.end(), style) == chain.end();
       style = Find(style->BasedOn)) {
    chain.push_back(style);
  }
  std::vector<TStyleWord>& words = it->second;
  // The chain was built from the style to its bases; walking it backwards puts the style's own
  // words last, where they override.
  for (auto style = chain.rbegin(); style != chain.rend(); ++style) {
    words.insert(words.end(), (*style)->Words.begin(), (*style)->Words.end());
  }
  if (words.size() > kMaxAppliedWords) {
    // The front holds the farthest bases, so cutting there keeps the nearest words.
    words.erase(words.begin(), words.end() - static_cast<std::ptrdiff_t>(kMaxAppliedWords));
  }
  return words;
}

std::uint8_t TStyleSheet::HeadingOf(int number) const {
  const TStyle* style = Find(number);
  if (!style) return 0;
  std::string_view name = style->Name;
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  constexpr std::string_view kHeading = "heading ";
  // Exactly one character may follow the prefix: "heading 3" passes, "heading 10" does not.
  if (name.size() != kHeading.size() + 1 || !name.starts_with(kHeading)) return 0;
  const char digit = name.back();
  return digit >= '1' && digit <= '9' ? static_cast<std::uint8_t>(digit - '0') : 0;
}

}  // namespace quelvar::rtf
