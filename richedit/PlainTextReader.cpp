#include "richedit/PlainTextReader.h"

#include "richedit/DocumentBuilder.h"
#include "richedit/Utf.h"

namespace quelvar {

namespace {

// Feeds characters to the builder, turning every kind of line end into one
// paragraph end.
class TLineSplitter {
 public:
  explicit TLineSplitter(TDocumentBuilder& builder) : builder_(builder) {}

  // Bytes that hold no line end and no NUL.
  void PutBytes(std::string_view bytes) {
    if (bytes.empty()) return;
    afterCr_ = false;
    builder_.AppendBytes(bytes);
  }

  void Put(char32_t c) {
    if (c == '\n' && afterCr_) {
      afterCr_ = false;
      return;
    }
    afterCr_ = c == '\r';
    if (c == '\r' || c == '\n') {
      builder_.EndParagraph(TParaFormat{});
    } else if (c != 0) {
      builder_.AppendCodePoint(c);
    }
  }

 private:
  TDocumentBuilder& builder_;
  bool afterCr_ = false;
};

// Windows-1250 bytes go straight into the text, runs of ordinary bytes at once.
void ReadSingleByte(std::string_view bytes, TDocumentBuilder& builder) {
  TLineSplitter lines(builder);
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

void ReadUnicode(std::string_view bytes, TTextEncoding encoding, TDocumentBuilder& builder) {
  TLineSplitter lines(builder);
  DecodeText(bytes, encoding, [&](char32_t c) { lines.Put(c); });
}

}  // namespace

TRichDocument ReadPlainText(std::string_view bytes) {
  TDocumentBuilder builder(DefaultCharAttr());
  const TTextEncoding encoding = DetectTextEncoding(bytes);
  if (encoding == TTextEncoding::SingleByte) {
    ReadSingleByte(bytes, builder);
  } else {
    ReadUnicode(bytes, encoding, builder);
  }
  return builder.Finish(TParaFormat{}, false);
}

}  // namespace quelvar
