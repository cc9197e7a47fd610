// Detection and decoding of Unicode plain text.
#pragma once

#include <cstdint>
#include <string_view>

namespace quelvar {

enum class TTextEncoding { SingleByte, Utf8, Utf16LE, Utf16BE };

// UTF-8 or UTF-16 by their byte-order mark; UTF-8 also when the bytes are
// valid UTF-8 holding at least one multi-byte sequence.
TTextEncoding DetectTextEncoding(std::string_view bytes);

inline constexpr char32_t kReplacementChar = 0xFFFD;

// Calls put for every character after the byte-order mark; malformed
// sequences and lone surrogates give U+FFFD.
template <typename Put>
void DecodeText(std::string_view bytes, TTextEncoding encoding, Put&& put);

namespace utf_detail {

std::size_t BomLength(std::string_view bytes, TTextEncoding encoding);
// Decodes one UTF-8 sequence at bytes[i] into out and advances i; false, with
// out U+FFFD, when the sequence is malformed.
bool DecodeUtf8(std::string_view bytes, std::size_t& i, char32_t& out);

template <typename Put>
void DecodeUtf16(std::string_view bytes, bool bigEndian, Put& put) {
  auto unit = [&](std::size_t i) -> char32_t {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    return bigEndian ? (a << 8 | b) : (b << 8 | a);
  };
  char32_t high = 0;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const char32_t u = unit(i);
    if (u >= 0xD800 && u < 0xDC00) {
      if (high) put(kReplacementChar);
      high = u;
      continue;
    }
    if (u >= 0xDC00 && u < 0xE000) {
      put(high ? 0x10000 + ((high - 0xD800) << 10) + (u - 0xDC00) : kReplacementChar);
      high = 0;
      continue;
    }
    if (high) put(kReplacementChar);
    high = 0;
    put(u);
  }
  if (high) put(kReplacementChar);
}

}  // namespace utf_detail

template <typename Put>
void DecodeText(std::string_view bytes, TTextEncoding encoding, Put&& put) {
  bytes.remove_prefix(utf_detail::BomLength(bytes, encoding));
  if (encoding == TTextEncoding::Utf16LE || encoding == TTextEncoding::Utf16BE) {
    utf_detail::DecodeUtf16(bytes, encoding == TTextEncoding::Utf16BE, put);
    return;
  }
  for (std::size_t i = 0; i < bytes.size();) {
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      put(static_cast<char32_t>(bytes[i++]));
    } else {
      char32_t c;
      utf_detail::DecodeUtf8(bytes, i, c);
      put(c);
    }
  }
}

}  // namespace quelvar
