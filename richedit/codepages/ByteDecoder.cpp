#include "richedit/codepages/ByteDecoder.h"

namespace quelvar::codepages {

namespace {

constexpr int kUtf8 = 65001;

}  // namespace

bool TByteDecoder::Supports(int codePage) {
  return codePage == kUtf8 || SingleByteToUnicode(codePage) || DoubleByteTable(codePage);
}

void TByteDecoder::SetCodePage(int codePage) {
  if (codePage == codePage_) return;
  if (!Supports(codePage)) codePage = 1252;
  codePage_ = codePage;
  single_ = SingleByteToUnicode(codePage);
  double_ = DoubleByteTable(codePage);
  passesAscii_ = codePage != kSymbolCodePage;
  need_ = 0;
}

char32_t TByteDecoder::Feed(unsigned char byte) {
  if (double_) return FeedDoubleByte(byte);
  if (single_) return single_[byte];
  return FeedUtf8(byte);
}

char32_t TByteDecoder::FeedDoubleByte(unsigned char byte) {
  if (need_) {
    need_ = 0;
    return DoubleByteToUnicode(*double_, static_cast<unsigned char>(pending_), byte);
  }
  if (!double_->IsLead(byte)) return DoubleByteToUnicode(*double_, 0, byte);
  pending_ = byte;
  need_ = 1;
  return kIncomplete;
}

char32_t TByteDecoder::FeedUtf8(unsigned char byte) {
  if (need_ && (byte & 0xC0) == 0x80) {
    pending_ = pending_ << 6 | (byte & 0x3F);
    return --need_ ? kIncomplete : pending_;
  }
  // A sequence cut short is dropped; the byte starts afresh.
  need_ = 0;
  if (byte < 0x80) return byte;
  if (byte >= 0xC2 && byte < 0xF5) {
    need_ = byte < 0xE0 ? 1 : byte < 0xF0 ? 2 : 3;
    pending_ = byte & (0x3F >> need_);
    return kIncomplete;
  }
  return kUndefined;
}

}  // namespace quelvar::codepages
