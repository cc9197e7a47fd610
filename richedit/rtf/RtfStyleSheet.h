// The \stylesheet of a document, for the structured reading. In: its entries
// as the reader meets them: number and kind, \sbasedon, the formatting words
// in order, the name. Out: for a style number, the words to apply, the
// farthest base first, and whether the style is a built-in heading.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "richedit/rtf/RtfControlWords.h"

namespace quelvar::rtf {

// A sheet's style carries a few dozen words; more would let each \s of a
// hostile document cost the length of its sheet.
inline constexpr std::size_t kMaxAppliedWords = 64;

struct TStyleWord {
  const TControlWord* Row;
  bool HasParam;
  std::int32_t Param;
};

class TStyleSheet {
 public:
  // A new entry: a paragraph style numbered 0 until it says otherwise.
  void Begin();
  void SetNumber(int number);
  // \ds, \ts: a style the reader never applies.
  void SetUnused();
  void SetBasedOn(int number);
  void Record(const TControlWord& row, bool hasParam, std::int32_t param);
  // A character of the entry's name; ';' ends the name.
  void AddNameChar(char32_t c);
  // Takes the entry into the sheet.
  void End();

  // The words of style number and its bases, the farthest base first, at
  // most kMaxAppliedWords of them (the nearest kept); a cycle of \sbasedon
  // is broken at the first style met again. Empty for an unknown number.
  // Worked out once a style.
  const std::vector<TStyleWord>& WordsOf(int number);
  // 1 to 9 for a style named "heading N" in any case; 0 otherwise.
  std::uint8_t HeadingOf(int number) const;

 private:
  static constexpr int kNoBase = -1;
  struct TStyle {
    int Number = 0;
    int BasedOn = kNoBase;
    bool Unused = false;
    bool NameDone = false;
    std::string Name;  // ASCII letters lowered, enough to know a heading
    std::vector<TStyleWord> Words;
  };
  const TStyle* Find(int number) const;

  std::vector<TStyle> styles_;
  std::unordered_map<int, std::size_t> byNumber_;
  std::unordered_map<int, std::vector<TStyleWord>> applied_;
  TStyle entry_;
  bool open_ = false;
};

}  // namespace quelvar::rtf
