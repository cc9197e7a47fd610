// Value formatters and escaping for the page.
// In: colour values, point sizes, attribute text (UTF-8).
// Out: the HTML text for them, in Windows-1250. Nothing here fails or keeps
// state.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "markup/TextAttr.h"

namespace quelvar {

// "#RRGGBB" in upper case; the top byte (system colour flag) is ignored.
std::string ColorToHtml(TColor color);

// One digit "1".."7"; out-of-range sizes give "3".
std::string SizeToHtml(std::int32_t size);

// Appends UTF-8 text as an attribute value: "&", "<", ">" and '"' as their
// entities, so that the text cannot end the attribute; a character that
// Windows-1250 lacks as a numeric reference, a malformed sequence as U+FFFD.
void AppendAttributeText(std::string& out, std::string_view utf8);

// A decimal numeric character reference such as "&#8364;", made in place:
// text full of characters that Windows-1250 lacks makes one at every other
// character.
class TCharReference {
 public:
  explicit TCharReference(char32_t codePoint);
  std::string_view View() const { return {text_.data(), size_}; }

 private:
  std::array<char, 13> text_;  // "&#4294967295;"
  std::size_t size_;
};

}  // namespace quelvar
