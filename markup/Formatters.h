// Value formatters and escaping for the page.
// In: colour values, point sizes, document text bytes (Windows-1250).
// Out: the HTML text for them. Nothing here fails or keeps state.
#pragma once

#include <string>
#include <string_view>

#include "markup/TextAttr.h"

namespace quelvar {

// "#RRGGBB" in upper case; the top byte (system colour flag) is ignored.
std::string ColorToHtml(TColor color);

// One digit "1".."7"; out-of-range sizes give "3".
std::string SizeToHtml(std::int32_t size);

// Appends text with "&", "<", ">" (and, for attribute values, '"') replaced
// by their entities. Document text reaches markup only through these.
void AppendEscapedText(std::string& out, std::string_view text);
void AppendEscapedAttribute(std::string& out, std::string_view text);

// Appends a decimal numeric character reference such as "&#8364;".
void AppendCharReference(std::string& out, char32_t codePoint);

}  // namespace quelvar
