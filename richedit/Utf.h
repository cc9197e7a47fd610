// The one UTF-8 and UTF-16 module of every reader and writer. In: bytes, a
// byte at a time or whole, or code points. Out: code points, where every
// malformed sequence (a bad or missing continuation, an overlong form, a
// surrogate, a value past U+10FFFF, a lone UTF-16 surrogate) becomes one
// U+FFFD per maximal invalid part, as Unicode recommends; or UTF-8 bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quelvar {

inline constexpr char32_t kReplacementChar = 0xFFFD;

enum class TUtf8Step {
  Pending,  // the byte was taken; its character is not complete
  Char,     // the byte completed a character (U+FFFD for a byte that cannot lead)
  Broken,   // the byte cannot continue the sequence before it and was not taken
};

// Decodes UTF-8 a byte at a time, so that the bytes of one character may
// come from different places (RTF's \'hh and raw text).
class TUtf8Decoder {
 public:
  // One step: takes the byte unless it breaks the sequence begun; c is the
  // character of a Char step.
  TUtf8Step Take(unsigned char byte, char32_t& c);
  // Calls put for each character the byte completes or breaks: U+FFFD for a
  // sequence it breaks, then its own character when it stands alone.
  template <typename Put>
  void Feed(unsigned char byte, Put&& put);
  // The end of the input, or of a stretch that no sequence may cross: a
  // sequence begun and not completed gives U+FFFD.
  template <typename Put>
  void Finish(Put&& put) {
    if (need_ == 0) return;
    need_ = 0;
    Malformed(put);
  }
  bool InSequence() const { return need_ != 0; }
  // Whether any sequence so far was malformed.
  bool SawMalformed() const { return sawMalformed_; }

 private:
  // Starts a sequence at a lead byte; false for a byte that cannot lead.
  bool Start(unsigned char byte);
  template <typename Put>
  void Malformed(Put& put) {
    sawMalformed_ = true;
    put(kReplacementChar);
  }

  bool sawMalformed_ = false;
  int need_ = 0;  // continuation bytes still to come
  char32_t value_ = 0;
  unsigned char low_ = 0x80;  // range of the next continuation byte
  unsigned char high_ = 0xBF;
};

template <typename Put>
void TUtf8Decoder::Feed(unsigned char byte, Put&& put) {
  char32_t c;
  TUtf8Step step = Take(byte, c);
  if (step == TUtf8Step::Broken) {
    Malformed(put);
    step = Take(byte, c);
  }
  if (step == TUtf8Step::Char) put(c);
}

// Appends the UTF-8 form of a code point; a surrogate or a value past
// U+10FFFF is written as U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);

// Decodes the character at bytes[i] and moves i past it; false, with out
// U+FFFD, for a malformed sequence, past which i then moves.
bool NextUtf8Char(std::string_view bytes, std::size_t& i, char32_t& out);

// Calls put for every character of UTF-8 text, through the given decoder.
template <typename Put>
void DecodeUtf8Into(TUtf8Decoder& decoder, std::string_view bytes, Put&& put) {
  for (const char c : bytes) decoder.Feed(static_cast<unsigned char>(c), put);
  decoder.Finish(put);
}

// Calls put for every character of UTF-8 text.
template <typename Put>
void DecodeUtf8(std::string_view bytes, Put&& put) {
  TUtf8Decoder decoder;
  DecodeUtf8Into(decoder, bytes, put);
}

// Whether the bytes are UTF-8 without a malformed sequence.
bool IsValidUtf8(std::string_view bytes);

// Pairs UTF-16 code units a unit at a time (RTF's \uN gives them one by
// one); a surrogate without its other half becomes U+FFFD.
class TUtf16Decoder {
 public:
  template <typename Put>
  void Feed(char32_t unit, Put&& put) {
    if (unit >= 0xD800 && unit < 0xDC00) {
      Finish(put);
      high_ = unit;
    } else if (unit >= 0xDC00 && unit < 0xE000) {
      const char32_t high = high_;
      high_ = 0;
      put(high ? 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00) : kReplacementChar);
    } else {
      Finish(put);
      put(unit);
    }
  }
  // The end of the units: a high surrogate still waiting gives U+FFFD.
  template <typename Put>
  void Finish(Put&& put) {
    if (high_ == 0) return;
    high_ = 0;
    put(kReplacementChar);
  }

 private:
  char32_t high_ = 0;
};

enum class TTextEncoding { SingleByte, Utf8, Utf16LE, Utf16BE };

// UTF-8 or UTF-16 by their byte-order mark; UTF-8 also when the bytes are
// valid UTF-8 holding at least one multi-byte sequence.
TTextEncoding DetectTextEncoding(std::string_view bytes);

// Calls put for every character after the byte-order mark.
template <typename Put>
void DecodeText(std::string_view bytes, TTextEncoding encoding, Put&& put);

namespace utf_detail {

std::size_t BomLength(std::string_view bytes, TTextEncoding encoding);

template <typename Put>
void DecodeUtf16(std::string_view bytes, bool bigEndian, Put& put) {
  TUtf16Decoder decoder;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    decoder.Feed(bigEndian ? (a << 8 | b) : (b << 8 | a), put);
  }
  decoder.Finish(put);
}

}  // namespace utf_detail

template <typename Put>
void DecodeText(std::string_view bytes, TTextEncoding encoding, Put&& put) {
  bytes.remove_prefix(utf_detail::BomLength(bytes, encoding));
  if (encoding == TTextEncoding::Utf16LE || encoding == TTextEncoding::Utf16BE) {
    utf_detail::DecodeUtf16(bytes, encoding == TTextEncoding::Utf16BE, put);
    return;
  }
  DecodeUtf8(bytes, put);
}

}  // namespace quelvar
