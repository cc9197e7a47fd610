/*
 * Decodes UTF-8 with a small state machine, encodes code points and detects a text's encoding.
 * Start sets how many continuation bytes are due and the range of the first; Take then adds six
 * bits a byte. NextUtf8Char and IsValidUtf8 run the decoder over a view, and detection falls back
 * on IsValidUtf8 when there is no byte-order mark.
 */
#include "richedit/Utf.h"

#include <algorithm>

namespace quelvar {

bool TUtf8Decoder::Start(unsigned char byte) {
  low_ = 0x80, high_ = 0xBF;
  // C0 and C1 could only begin overlong forms of ASCII, so they cannot lead.
  if (byte >= 0xC2 && byte < 0xE0) {
    need_ = 1, value_ = byte & 0x1F;
  } else if (byte >= 0xE0 && byte < 0xF0) {
    need_ = 2, value_ = byte & 0x0F;
    if (byte == 0xE0) low_ = 0xA0;   // overlong below U+0800
    if (byte == 0xED) high_ = 0x9F;  // surrogates
  } else if (byte >= 0xF0 && byte < 0xF5) {
    need_ = 3, value_ = byte & 0x07;
    if (byte == 0xF0) low_ = 0x90;   // overlong below U+10000
    if (byte == 0xF4) high_ = 0x8F;  // past U+10FFFF
  } else {
    return false;
  }
  return true;
}

TUtf8Step TUtf8Decoder::Take(unsigned char byte, char32_t& c) {
  if (need_ != 0) {
    if (byte < low_ || byte > high_) {
      // The state is cleared but the byte is not taken: the caller must offer it again, and
      // reports the malformed sequence itself.
      need_ = 0;
      return TUtf8Step::Broken;
    }
    // E2 82 AC goes 0x2, 0x82, 0x20AC.
    value_ = value_ << 6 | (byte & 0x3F);
    // A narrowed range applies only to the first continuation byte.
    low_ = 0x80, high_ = 0xBF;
    if (--need_ != 0) return TUtf8Step::Pending;
    c = value_;
    return TUtf8Step::Char;
  }
  if (byte < 0x80) {
    c = byte;
    return TUtf8Step::Char;
  }
  if (Start(byte)) return TUtf8Step::Pending;
  sawMalformed_ = true;
  c = kReplacementChar;
  return TUtf8Step::Char;
}

bool NextUtf8Char(std::string_view bytes, std::size_t& i, char32_t& out) {
  TUtf8Decoder decoder;
  out = kReplacementChar;
  while (i < bytes.size()) {
    const TUtf8Step step = decoder.Take(static_cast<unsigned char>(bytes[i]), out);
    if (step == TUtf8Step::Broken) {
      // i stays on the breaking byte, which starts the next call. It has still advanced, since a
      // sequence breaks only after its lead was taken.
      out = kReplacementChar;
      return false;
    }
    ++i;
    if (step == TUtf8Step::Char) return !decoder.SawMalformed();
  }
  // The input ended inside a sequence, or i was already at the end.
  out = kReplacementChar;
  return false;
}

void AppendUtf8(std::string& out, char32_t c) {
  if ((c >= 0xD800 && c < 0xE000) || c > 0x10FFFF) c = kReplacementChar;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool IsValidUtf8(std::string_view bytes) {
  TUtf8Decoder decoder;
  // A sequence cut off by the end is flagged only by the decoder's Finish, so the flag is read
  // after it.
  DecodeUtf8Into(decoder, bytes, [](char32_t) {});
  return !decoder.SawMalformed();
}

namespace utf_detail {

std::size_t BomLength(std::string_view bytes, TTextEncoding encoding) {
  switch (encoding) {
    case TTextEncoding::Utf8:
      return bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    case TTextEncoding::Utf16LE:
    case TTextEncoding::Utf16BE:
      // Detection names these encodings only after seeing their two-byte mark.
      return 2;
    case TTextEncoding::SingleByte:
      return 0;
  }
  return 0;
}

}  // namespace utf_detail

TTextEncoding DetectTextEncoding(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return TTextEncoding::Utf8;
  if (bytes.starts_with("\xFF\xFE")) return TTextEncoding::Utf16LE;
  if (bytes.starts_with("\xFE\xFF")) return TTextEncoding::Utf16BE;
  // Pure ASCII stays SingleByte, which gives the same characters and lets ReadLines pass whole
  // runs.
  const bool multiByte =
      std::any_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) != 0; });
  return multiByte && IsValidUtf8(bytes) ? TTextEncoding::Utf8 : TTextEncoding::SingleByte;
}

}  // namespace quelvar
