// Reading RTF fixtures in tests: the text, and the attributes at a position.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "richedit/RichDocument.h"

namespace quelvar::test {

// A row of a table of cases: an RTF input (or the part of one a test
// completes) and what it must give; Name says what the row proves.
template <typename Want>
struct TRow {
  const char* Name;
  std::string Rtf;
  Want Expected;
};
template <typename Want>
void PrintTo(const TRow<Want>& row, std::ostream* os) {
  *os << row.Name;
}

// Rows of RTF and the text each reads as; tables in several files share it.
using TTextCase = TRow<std::string_view>;
class RtfText : public testing::TestWithParam<TTextCase> {};

// Names parameterised tests after their rows.
struct CaseName {
  std::string operator()(const auto& info) const { return info.param.Name; }
};

std::string TextOf(std::string_view rtf);
// The attributes of the character at position p.
const TTextAttr& AttrAt(const TRichDocument& doc, std::size_t p);
// The format of the paragraph that holds position p.
const TParaFormat& FormatAt(const TRichDocument& doc, std::size_t p);

}  // namespace quelvar::test
