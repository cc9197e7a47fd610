// UTF-8 for the structured document. In: a code point. Out: its bytes
// appended; an invalid code point (a surrogate, above U+10FFFF) becomes
// U+FFFD, so the text is always valid UTF-8.
#pragma once

#include <string>

namespace quelvar::structured {

inline constexpr char32_t kReplacementChar = 0xFFFD;

inline void AppendUtf8(std::string& out, char32_t c) {
  if ((c >= 0xD800 && c < 0xE000) || c > 0x10FFFF) c = kReplacementChar;
  if (c < 0x80) {
    out += static_cast<char>(c);
    return;
  }
  char bytes[4];
  int count = 0;
  if (c < 0x800) {
    bytes[count++] = static_cast<char>(0xC0 | c >> 6);
  } else if (c < 0x10000) {
    bytes[count++] = static_cast<char>(0xE0 | c >> 12);
    bytes[count++] = static_cast<char>(0x80 | (c >> 6 & 0x3F));
  } else {
    bytes[count++] = static_cast<char>(0xF0 | c >> 18);
    bytes[count++] = static_cast<char>(0x80 | (c >> 12 & 0x3F));
    bytes[count++] = static_cast<char>(0x80 | (c >> 6 & 0x3F));
  }
  bytes[count++] = static_cast<char>(0x80 | (c & 0x3F));
  out.append(bytes, static_cast<std::size_t>(count));
}

}  // namespace quelvar::structured
