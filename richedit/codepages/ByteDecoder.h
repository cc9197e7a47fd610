// Decodes the bytes of one code page, a byte at a time, so that the bytes of
// one character may come from different tokens (\'hh and raw text). In: a
// code page number (or a picture font's table) and bytes. Out: a code point
// per character; a malformed sequence gives U+FFFD, and a byte that cannot
// continue the sequence before it is read again on its own.
#pragma once

#include <cstdint>

#include "richedit/Utf.h"
#include "richedit/codepages/CodePages.h"

namespace quelvar::codepages {

class TByteDecoder {
 public:
  // Whether a document may name that code page.
  static bool Supports(int codePage);

  TByteDecoder() { SetCodePage(1252); }
  // A code page that is not supported, nor a picture font's, decodes as
  // Windows-1252. A character begun is dropped.
  void SetCodePage(int codePage);
  int CodePage() const { return codePage_; }

  // True when the next byte, if below 0x80, is the ASCII character itself.
  bool PassesAscii() const { return passesAscii_ && !InSequence(); }
  // Calls put with each character the byte completes or breaks.
  template <typename Put>
  void Feed(unsigned char byte, Put&& put);
  // Ends a character begun and not completed, with U+FFFD.
  template <typename Put>
  void Finish(Put&& put);

 private:
  bool InSequence() const { return lead_ != 0 || utf8_.InSequence(); }
  template <typename Put>
  void FeedDoubleByte(unsigned char byte, Put& put);

  int codePage_ = 0;
  const char32_t* single_ = nullptr;
  const TDoubleByteTable* double_ = nullptr;
  bool passesAscii_ = true;
  unsigned char lead_ = 0;  // a double-byte lead byte waiting for its trail
  TUtf8Decoder utf8_;
};

template <typename Put>
void TByteDecoder::Feed(unsigned char byte, Put&& put) {
  if (double_) {
    FeedDoubleByte(byte, put);
  } else if (single_) {
    put(single_[byte]);
  } else {
    utf8_.Feed(byte, put);
  }
}

template <typename Put>
void TByteDecoder::FeedDoubleByte(unsigned char byte, Put& put) {
  if (lead_ != 0) {
    const unsigned char lead = lead_;
    lead_ = 0;
    if (byte >= kFirstTrail && byte != 0xFF) {
      put(DoubleByteToUnicode(*double_, lead, byte));
      return;
    }
    put(static_cast<char32_t>(kUndefined));
  }
  if (double_->IsLead(byte)) {
    lead_ = byte;
  } else {
    put(DoubleByteToUnicode(*double_, 0, byte));
  }
}

template <typename Put>
void TByteDecoder::Finish(Put&& put) {
  if (lead_ != 0) {
    lead_ = 0;
    put(static_cast<char32_t>(kUndefined));
  }
  utf8_.Finish(put);
}

}  // namespace quelvar::codepages
