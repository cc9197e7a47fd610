#include "richedit/rtf/RtfTextSink.h"

namespace quelvar::rtf {

void TTextSink::BeforeContent() {
  if (!cellTabPending_) return;
  cellTabPending_ = false;
  builder_.AppendByte('\t');
}

void TTextSink::Bytes(std::string_view bytes) {
  BeforeContent();
  builder_.AppendBytes(bytes);
}

void TTextSink::CodePoint(char32_t c) {
  BeforeContent();
  builder_.AppendCodePoint(c);
}

void TTextSink::AddNumberText(const TTextAttr& attr, char32_t c) {
  if (numberText_.empty() || !(numberText_.back().Attr == attr)) numberText_.push_back({attr, {}});
  numberText_.back().Text += c;
}

void TTextSink::FlushNumberText(bool bulleted) {
  if (!bulleted && !numberText_.empty()) {
    const std::uint32_t current = builder_.PendingAttr();
    BeforeContent();
    for (const auto& [attr, text] : numberText_) {
      builder_.SetAttr(attr);
      for (const char32_t c : text) builder_.AppendCodePoint(c);
    }
    builder_.SetAttrIndex(current);
  }
  numberText_.clear();
}

void TTextSink::EndCell() {
  BeforeContent();
  cellTabPending_ = true;
}

void TTextSink::EndParagraph(const TParaFormat& format, bool endsRow) {
  if (endsRow) cellTabPending_ = false;
  BeforeContent();
  builder_.EndParagraph(format);
}

TRichDocument TTextSink::Finish(const TParaFormat& format) {
  return builder_.Finish(format, true);
}

}  // namespace quelvar::rtf
