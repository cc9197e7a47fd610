/*
 * Counts the paragraphs of each list and builds the number shown before them. Next advances the
 * counter of the paragraph's level, restarts the deeper ones, then walks the level text and puts
 * formatted numbers in its marked places. The counters stay in the object between calls, so
 * paragraphs must come in document order and once each: a repeated call counts again.
 */
#include "richedit/rtf/RtfListNumbers.h"

#include <algorithm>

namespace quelvar::rtf {

namespace {

enum TNumberFormat {
  kDecimal = 0,
  kUpperRoman = 1,
  kLowerRoman = 2,
  kUpperLetter = 3,
  kLowerLetter = 4,
  kLeadingZero = 22,
  kNoNumber = 255,
};

std::u32string Decimal(int number) {
  std::u32string text;
  for (const char c : std::to_string(number)) text += static_cast<char32_t>(c);
  return text;
}

// Roman numerals for 1 to 3999; other numbers in digits.
std::u32string Roman(int number, bool upper) {
  if (number < 1 || number > 3999) return Decimal(number);
  static constexpr struct {
    int Value;
    const char* Letters;
  } kNumerals[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"},
                   {90, "xc"},  {50, "l"},   {40, "xl"}, {10, "x"},   {9, "ix"},
                   {5, "v"},    {4, "iv"},   {1, "i"}};
  std::u32string text;
  // Takes the largest value that still fits; pairs such as 900 and 4 have their own rows, so plain
  // subtraction is enough. 1994 takes 1000, 900, 90 and 4: mcmxciv.
  for (const auto& numeral : kNumerals) {
    for (; number >= numeral.Value; number -= numeral.Value) {
      for (const char* c = numeral.Letters; *c; ++c) {
        text += static_cast<char32_t>(upper ? *c - 'a' + 'A' : *c);
      }
    }
  }
  return text;
}

// a..z, then aa..zz, as Word counts past the alphabet.
std::u32string Letters(int number, bool upper) {
  if (number < 1) return Decimal(number);
  // 28 gives 27 % 26 = 1, the letter b, repeated 27 / 26 + 1 = 2 times: bb.
  const auto letter = static_cast<char32_t>((upper ? 'A' : 'a') + (number - 1) % 26);
  return std::u32string(static_cast<std::size_t>((number - 1) / 26 + 1), letter);
}

}  // namespace

std::u32string FormatListNumber(int number, int format) {
  switch (format) {
    case kUpperRoman:
    case kLowerRoman:
      return Roman(number, format == kUpperRoman);
    case kUpperLetter:
    case kLowerLetter:
      return Letters(number, format == kUpperLetter);
    case kLeadingZero:
      return (number >= 0 && number < 10 ? U"0" : U"") + Decimal(number);
    case kNoNumber:
      return {};
    default:
      return Decimal(number);
  }
}

std::u32string TListNumbers::Next(const TListTables& tables, int list, int level) {
  level = std::clamp(level, 0, kListLevels - 1);
  TCounters& counters = counters_[list];
  const TListTables::TLevel own = tables.LevelOf(list, level);
  counters.Value[level] = counters.Started[level] ? counters.Value[level] + 1 : own.StartAt;
  counters.Started[level] = true;
  // Deeper levels begin again: after 1.2, a new 2 on the top level makes the next number below it
  // 2.1.
  std::fill(counters.Started.begin() + level + 1, counters.Started.end(), false);

  // The level text without its length, each level number in its place; a
  // level whose text holds no number (a bullet written as text) gives none.
  std::u32string text;
  bool numbered = false;
  // The stored length is capped by the characters that follow it, so a wrong one cannot lead past
  // the end.
  const std::size_t length =
      own.Text.empty() ? 0 : std::min<std::size_t>(own.Text[0], own.Text.size() - 1);
  for (std::size_t i = 1; i <= length; ++i) {
    const char32_t c = own.Text[i];
    // With the text 3, 0, '.', 1 and the places 1 and 3, the 0 and the 1 become the numbers of
    // levels 0 and 1, and the dot is copied.
    if (own.Numbers.find(static_cast<char32_t>(i)) == std::u32string::npos ||
        c >= static_cast<char32_t>(kListLevels)) {
      text += c;
      continue;
    }
    const int of = static_cast<int>(c);
    // A level not counted since its restart shows its start and stays uncounted, so its first
    // paragraph then gets that same number.
    const int value = counters.Started[of] ? counters.Value[of] : tables.LevelOf(list, of).StartAt;
    text += FormatListNumber(value, tables.LevelOf(list, of).Format);
    numbered = true;
  }
  // A level without its text still shows its number.
  if (own.Text.empty()) {
    text = FormatListNumber(counters.Value[level], own.Format);
    if (!text.empty()) text += U'.';
    numbered = true;
  }
  if (!numbered || text.empty()) return {};
  if (own.Follow == 0) text += U'\t';
  if (own.Follow == 1) text += U' ';
  return text;
}

}  // namespace quelvar::rtf
