// The numbers of list paragraphs whose writer gave no \listtext. In: each
// numbered paragraph's list (\lsN) and level, in document order, and the
// list tables. Out: its number text as the level's \leveltext makes it, with
// the counters of the levels above, and what follows the number.
#pragma once

#include <array>
#include <string>
#include <unordered_map>

#include "richedit/rtf/RtfListTables.h"

namespace quelvar::rtf {

// RTF lists have nine levels, 0 to 8.
inline constexpr int kListLevels = 9;

class TListNumbers {
 public:
  // Counts the paragraph and returns its number text; empty for a level
  // that shows no number.
  std::u32string Next(const TListTables& tables, int list, int level);

 private:
  struct TCounters {
    std::array<int, kListLevels> Value{};
    std::array<bool, kListLevels> Started{};
  };
  std::unordered_map<int, TCounters> counters_;  // by \ls number
};

// A number in a \levelnfc format: decimal, Roman, letters, with a leading
// zero; nothing for none.
std::u32string FormatListNumber(int number, int format);

}  // namespace quelvar::rtf
