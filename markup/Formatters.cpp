/*
 * Turns character attributes into the values of a font tag, which OpenFont puts together; the
 * functions share no state, and text leaves as code page 1250 bytes with references for what that
 * page lacks.
 */
#include "markup/Formatters.h"

#include <charconv>

#include "richedit/Utf.h"
#include "richedit/codepages/CodePages.h"

namespace quelvar {

// Red is the lowest byte and is written first: 0x332211 gives "#112233". Bits above the 24th are
// ignored.
std::string ColorToHtml(TColor color) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text = "#";
  for (int shift = 0; shift <= 16; shift += 8) {
    const unsigned byte = (color >> shift) & 0xFF;
    text += kHex[byte >> 4];
    text += kHex[byte & 0x0F];
  }
  return text;
}

std::string SizeToHtml(std::int32_t size) {
  struct Range {
    std::int32_t upTo;
    const char* digit;
  };
  static constexpr Range kRanges[] = {{8, "1"},  {10, "2"}, {13, "3"}, {15, "4"},
                                      {21, "5"}, {28, "6"}, {255, "7"}};
  // Bounds are inclusive, so 10 gives "2" and 11 gives "3"; negative sizes and those above 255
  // also give "3".
  if (size < 0) return "3";
  for (const Range& range : kRanges) {
    if (size <= range.upTo) return range.digit;
  }
  return "3";
}

void AppendAttributeText(std::string& out, std::string_view utf8) {
  DecodeUtf8(utf8, [&](char32_t c) {
    switch (c) {
      case '&':
        out += "&amp;";
        return;
      case '<':
        out += "&lt;";
        return;
      case '>':
        out += "&gt;";
        return;
      case '"':
        out += "&quot;";
        return;
      default:
        break;
    }
    // Zero adds nothing to the output; a negative result becomes a numeric reference.
    const int byte = codepages::UnicodeToCp1250(c);
    if (byte > 0) {
      out += static_cast<char>(byte);
    } else if (byte < 0) {
      out += TCharReference(c).View();
    }
  });
}

// Decimal digits, as in "&#20013;" for U+4E2D; the last slot is held back for the semicolon.
TCharReference::TCharReference(char32_t codePoint) : text_{'&', '#'} {
  char* end = std::to_chars(text_.data() + 2, text_.data() + text_.size() - 1,
                            static_cast<std::uint32_t>(codePoint))
                  .ptr;
  *end++ = ';';
  size_ = static_cast<std::size_t>(end - text_.data());
}

}  // namespace quelvar
