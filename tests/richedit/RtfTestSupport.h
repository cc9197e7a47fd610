// Reading RTF fixtures in tests: the text, and the attributes at a position.
#pragma once

#include <string>
#include <string_view>

#include "richedit/RichDocument.h"

namespace quelvar::test {

std::string RtfText(std::string_view rtf);
// The attributes of the character at position p.
const TTextAttr& AttrAt(const TRichDocument& doc, std::size_t p);
// The format of the paragraph that holds position p.
const TParaFormat& FormatAt(const TRichDocument& doc, std::size_t p);

}  // namespace quelvar::test
