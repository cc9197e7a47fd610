#include "richedit/WideChars.h"

namespace quelvar {

namespace {

// Seven bits a byte, low bits first; the top bit says another byte follows.
void PutNumber(std::basic_string<unsigned char>& out, std::uint64_t value) {
  for (; value >= 0x80; value >>= 7) out += static_cast<unsigned char>(value | 0x80);
  out += static_cast<unsigned char>(value);
}

std::uint64_t TakeNumber(const unsigned char*& in) {
  std::uint64_t value = 0;
  for (int shift = 0;; shift += 7) {
    const unsigned char byte = *in++;
    value |= std::uint64_t{byte & 0x7Fu} << shift;
    if (byte < 0x80) return value;
  }
}

}  // namespace

// Each character: (distance << 1 | same code point as the one before), then
// its code point when not the same. The first one's distance is from 0.
void TWideChars::Add(TTextOffset pos, char32_t codePoint) {
  const bool same = count_ > 0 && codePoint == lastCodePoint_;
  PutNumber(bytes_, std::uint64_t{pos - lastPos_} << 1 | (same ? 1 : 0));
  if (!same) PutNumber(bytes_, codePoint);
  lastPos_ = pos;
  lastCodePoint_ = codePoint;
  ++count_;
}

TWideChars::TIterator TWideChars::begin() const {
  return count_ == 0 ? end() : TIterator(bytes_.data(), count_);
}

TWideChars::TIterator::TIterator(const unsigned char* next, std::size_t left)
    : next_(next), left_(left + 1) {
  ++*this;
}

TWideChars::TIterator& TWideChars::TIterator::operator++() {
  if (--left_ == 0) return *this;
  const std::uint64_t step = TakeNumber(next_);
  current_.Pos += static_cast<TTextOffset>(step >> 1);
  if ((step & 1) == 0) current_.CodePoint = static_cast<char32_t>(TakeNumber(next_));
  return *this;
}

}  // namespace quelvar
