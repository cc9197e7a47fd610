// Copies UTF-8 text into HTML. In: text that should be UTF-8. Out: the same
// characters with "&", "<" and ">" escaped (and '"' in attribute values).
// Malformed UTF-8, surrogates, code points above U+10FFFF and the characters
// HTML does not allow in a page (controls other than tab, line feed and
// carriage return; noncharacters) become U+FFFD, so the page always parses.
#pragma once

#include <string>
#include <string_view>

namespace quelvar::html5 {

void AppendText(std::string& out, std::string_view text);
void AppendAttribute(std::string& out, std::string_view text);

}  // namespace quelvar::html5
