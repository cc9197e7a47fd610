#include "markup/Formatters.h"

namespace quelvar {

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
  if (size < 0) return "3";
  for (const Range& range : kRanges) {
    if (size <= range.upTo) return range.digit;
  }
  return "3";
}

namespace {

template <bool kQuote>
void AppendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        if (kQuote) {
          out += "&quot;";
          break;
        }
        [[fallthrough]];
      default:
        out += c;
    }
  }
}

}  // namespace

void AppendEscapedText(std::string& out, std::string_view text) {
  AppendEscaped<false>(out, text);
}

void AppendEscapedAttribute(std::string& out, std::string_view text) {
  AppendEscaped<true>(out, text);
}

void AppendCharReference(std::string& out, char32_t codePoint) {
  out += "&#";
  out += std::to_string(static_cast<std::uint32_t>(codePoint));
  out += ';';
}

}  // namespace quelvar
