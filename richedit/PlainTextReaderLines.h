// The lines of plain text, for either document a reader builds from them.
// In: the bytes, and a target that takes AppendBytes (Windows-1250 bytes
// without line ends or NUL), AppendCodePoint and EndLine. Out: the text
// decoded as ReadPlainText describes it, every kind of line end one EndLine.
#pragma once

#include <string_view>

#include "richedit/Utf.h"

namespace quelvar::plaintext {

template <typename TTarget>
class TLineSplitter {
 public:
  explicit TLineSplitter(TTarget& target) : target_(target) {}

  // Bytes that hold no line end and no NUL.
  void PutBytes(std::string_view bytes) {
    if (bytes.empty()) return;
    afterCr_ = false;
    target_.AppendBytes(bytes);
  }

  void Put(char32_t c) {
    if (c == '\n' && afterCr_) {
      afterCr_ = false;
      return;
    }
    afterCr_ = c == '\r';
    if (c == '\r' || c == '\n') {
      target_.EndLine();
    } else if (c != 0) {
      target_.AppendCodePoint(c);
    }
  }

 private:
  TTarget& target_;
  bool afterCr_ = false;
};

// Windows-1250 bytes go to the target as they are, runs of ordinary bytes
// at once; UTF-8 and UTF-16 one character at a time.
template <typename TTarget>
void ReadLines(std::string_view bytes, TTarget& target) {
  TLineSplitter<TTarget> lines(target);
  const TTextEncoding encoding = DetectTextEncoding(bytes);
  if (encoding != TTextEncoding::SingleByte) {
    DecodeText(bytes, encoding, [&](char32_t c) { lines.Put(c); });
    return;
  }
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n' && c != '\0') continue;
    lines.PutBytes(bytes.substr(start, i - start));
    lines.Put(static_cast<unsigned char>(c));
    start = i + 1;
  }
  lines.PutBytes(bytes.substr(start));
}

}  // namespace quelvar::plaintext
