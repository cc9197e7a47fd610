#include "richedit/Utf.h"

namespace quelvar {

namespace utf_detail {

std::size_t BomLength(std::string_view bytes, TTextEncoding encoding) {
  switch (encoding) {
    case TTextEncoding::Utf8:
      return bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    case TTextEncoding::Utf16LE:
    case TTextEncoding::Utf16BE:
      return 2;
    case TTextEncoding::SingleByte:
      return 0;
  }
  return 0;
}

bool DecodeUtf8(std::string_view bytes, std::size_t& i, char32_t& out) {
  out = kReplacementChar;
  const auto lead = static_cast<unsigned char>(bytes[i++]);
  int extra;
  char32_t c;
  char32_t minimum;
  if (lead >= 0xC2 && lead < 0xE0) {
    extra = 1, c = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    extra = 2, c = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead < 0xF5) {
    extra = 3, c = lead & 0x07, minimum = 0x10000;
  } else {
    return false;
  }
  for (; extra > 0; --extra) {
    if (i >= bytes.size()) return false;
    const auto next = static_cast<unsigned char>(bytes[i]);
    if ((next & 0xC0) != 0x80) return false;
    c = c << 6 | (next & 0x3F);
    ++i;
  }
  const bool surrogate = c >= 0xD800 && c < 0xE000;
  if (c < minimum || c > 0x10FFFF || surrogate) return false;
  out = c;
  return true;
}

}  // namespace utf_detail

TTextEncoding DetectTextEncoding(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return TTextEncoding::Utf8;
  if (bytes.starts_with("\xFF\xFE")) return TTextEncoding::Utf16LE;
  if (bytes.starts_with("\xFE\xFF")) return TTextEncoding::Utf16BE;
  bool multiByte = false;
  for (std::size_t i = 0; i < bytes.size();) {
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      ++i;
      continue;
    }
    char32_t c;
    if (!utf_detail::DecodeUtf8(bytes, i, c)) return TTextEncoding::SingleByte;
    multiByte = true;
  }
  return multiByte ? TTextEncoding::Utf8 : TTextEncoding::SingleByte;
}

}  // namespace quelvar
