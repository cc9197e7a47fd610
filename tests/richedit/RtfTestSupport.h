// Reading RTF fixtures in tests: the text, and the attributes at a position.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "richedit/RichDocument.h"

namespace quelvar::test {

// A row of a table of RTF inputs and the text each reads as; Name says what
// the row proves.
struct TTextCase {
  const char* Name;
  std::string_view Rtf;
  std::string_view Text;
};
inline void PrintTo(const TTextCase& c, std::ostream* os) {
  *os << c.Name;
}
// Names parameterised tests after their rows.
struct CaseName {
  std::string operator()(const auto& info) const { return info.param.Name; }
};

std::string RtfText(std::string_view rtf);
// The attributes of the character at position p.
const TTextAttr& AttrAt(const TRichDocument& doc, std::size_t p);
// The format of the paragraph that holds position p.
const TParaFormat& FormatAt(const TRichDocument& doc, std::size_t p);

}  // namespace quelvar::test
