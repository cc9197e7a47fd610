// Decodes the bytes of one code page, a byte at a time, so that the bytes of
// one character may come from different tokens (\'hh and raw text). In: a
// code page number and bytes. Out: a code point per complete character.
#pragma once

#include <cstdint>

#include "richedit/codepages/CodePages.h"

namespace quelvar::codepages {

class TByteDecoder {
 public:
  static constexpr char32_t kIncomplete = 0xFFFFFFFF;

  // Whether bytes of that code page can be decoded.
  static bool Supports(int codePage);

  TByteDecoder() { SetCodePage(1252); }
  // An unsupported code page decodes as Windows-1252.
  void SetCodePage(int codePage);
  int CodePage() const { return codePage_; }

  // True when the next byte, if below 0x80, is the ASCII character itself.
  bool PassesAscii() const { return passesAscii_ && need_ == 0; }
  // The character that byte completes, or kIncomplete.
  char32_t Feed(unsigned char byte);
  // Drops a character begun and not completed.
  void Reset() { need_ = 0; }

 private:
  char32_t FeedUtf8(unsigned char byte);
  char32_t FeedDoubleByte(unsigned char byte);

  int codePage_ = 0;
  const char16_t* single_ = nullptr;
  const TDoubleByteTable* double_ = nullptr;
  bool passesAscii_ = true;
  int need_ = 0;  // bytes still to come for the pending character
  char32_t pending_ = 0;
};

}  // namespace quelvar::codepages
