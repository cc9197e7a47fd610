/*
 * Builds an address byte by byte, copying the kept characters and writing the others as a percent
 * sign and two hex digits.
 */
#include "html5/UrlPath.h"

namespace quelvar::html5 {

namespace {

bool KeptInAddress(char c) {
  const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  const bool digit = c >= '0' && c <= '9';
  return letter || digit || c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
}

}  // namespace

std::string PathAsUrl(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url;
  for (const char c : path) {
    if (KeptInAddress(c)) {
      url += c;
      continue;
    }
    // Unsigned, so that bytes from 0x80 up give digits 0 to 15: 0xC3 becomes "%C3".
    const auto byte = static_cast<unsigned char>(c);
    url += '%';
    url += kHex[byte >> 4];
    url += kHex[byte & 0xF];
  }
  return url;
}

}  // namespace quelvar::html5
