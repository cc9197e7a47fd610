/*
 * Encodes bytes onto the end of the caller's string, full groups of three first, then a padded
 * rest.
 */
#include "html5/Base64.h"

#include <cstdint>

namespace quelvar::html5 {

void AppendBase64(std::string& out, std::string_view bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const std::size_t start = out.size();
  // Rounds up to whole groups, so 4 bytes take 8 characters. bytes must not point into out, which
  // may move here.
  out.resize(start + (bytes.size() + 2) / 3 * 4);
  char* at = out.data() + start;
  const auto byte = [&](std::size_t i) -> std::uint32_t {
    return static_cast<unsigned char>(bytes[i]);
  };
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t group = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
    *at++ = kDigits[group >> 18];
    *at++ = kDigits[group >> 12 & 63];
    *at++ = kDigits[group >> 6 & 63];
    *at++ = kDigits[group & 63];
  }
  if (i == bytes.size()) return;
  // One byte left ends in "==", two end in "=".
  const bool two = i + 2 == bytes.size();
  const std::uint32_t group = byte(i) << 16 | (two ? byte(i + 1) << 8 : 0);
  *at++ = kDigits[group >> 18];
  *at++ = kDigits[group >> 12 & 63];
  *at++ = two ? kDigits[group >> 6 & 63] : '=';
  *at = '=';
}

}  // namespace quelvar::html5
