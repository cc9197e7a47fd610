/*
 * Copies text byte by byte, writing control characters as printable escapes, so a line end becomes
 * \x0A.
 */
#include "cli/TerminalText.h"

#include <cstdio>

namespace quelvar::cli {

namespace {

std::string Hex(const char* format, unsigned value) {
  char escaped[8];
  std::snprintf(escaped, sizeof escaped, format, value);
  return escaped;
}

}  // namespace

std::string EscapeControls(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // Zero at the end of the text, so a final lone 0xC2 passes unchanged.
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u;
    if (byte < 0x20 || byte == 0x7f) {
      out += Hex("\\x%02X", byte);
    } else if (byte == 0xc2 && next >= 0x80 && next <= 0x9f) {
      // U+0085 is C2 85 in UTF-8: the second byte is the code point itself.
      out += Hex("\\u%04X", next);
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace quelvar::cli
