/*
 * Turns the bytes of a file into a structured document by one of two paths. RTF goes through an
 * interpreter and a builder that work on the same tables. Plain text goes through a small line
 * sink that appends UTF-8 to one shared Text and gives each line a paragraph, whose inline points
 * into that text by offset and length.
 */
#include "richedit/structured/StructuredReader.h"

#include "richedit/PlainTextReaderLines.h"
#include "richedit/Utf.h"
#include "richedit/rtf/RtfInterpreter.h"
#include "richedit/structured/Cp1250Utf8.h"
#include "richedit/structured/StructuredBuilder.h"

namespace quelvar::structured {

TStructuredDocument ReadStructured(std::string_view bytes) {
  // The match is exact, so a space or a byte order mark before the brace makes the bytes plain
  // text.
  return bytes.starts_with("{\\rtf") ? ReadStructuredRtf(bytes) : ReadStructuredPlainText(bytes);
}

TStructuredDocument ReadStructuredRtf(std::string_view bytes) {
  rtf::TDocumentTables tables;
  TStructuredBuilder builder(tables);
  builder.Reserve(bytes.size());
  rtf::TInterpreter(tables, builder, rtf::TReading::Structured).Read(bytes);
  return builder.TakeDocument();
}

namespace {

// Lines as paragraphs of one default format.
class TStructuredLines {
 public:
  explicit TStructuredLines(TStructuredDocument& doc) : doc_(doc) { doc_.Formats.emplace_back(); }

  void AppendBytes(std::string_view bytes) { AppendCp1250AsUtf8(doc_.Text, bytes); }
  void AppendCodePoint(char32_t c) { AppendUtf8(doc_.Text, c); }
  void EndLine() {
    TParagraph paragraph;
    paragraph.FirstInline = doc_.Inlines.size();
    const std::size_t length = doc_.Text.size() - lineStart_;
    // An empty line still becomes a paragraph, with no inline, and so does a line that ends past
    // kMaxStructuredText. After "ab" and an empty line, the first paragraph has one inline at
    // offset 0, length 2; the second has FirstInline 1 and InlineCount 0.
    if (length && doc_.Text.size() <= kMaxStructuredText) {
      doc_.Inlines.push_back({TInlineKind::Text, 0, 0, static_cast<std::uint32_t>(lineStart_),
                              static_cast<std::uint32_t>(length)});
    }
    paragraph.InlineCount = doc_.Inlines.size() - paragraph.FirstInline;
    doc_.Body.push_back(
        {TBlockKind::Paragraph, static_cast<std::uint32_t>(doc_.Paragraphs.size())});
    doc_.Paragraphs.push_back(paragraph);
    lineStart_ = doc_.Text.size();
  }
  // The last line, unless a line end closed the text.
  void Finish() {
    if (doc_.Text.size() > lineStart_) EndLine();
  }

 private:
  TStructuredDocument& doc_;
  std::size_t lineStart_ = 0;
};

}  // namespace

TStructuredDocument ReadStructuredPlainText(std::string_view bytes) {
  TStructuredDocument doc;
  doc.Text.reserve(bytes.size());
  TStructuredLines lines(doc);
  plaintext::ReadLines(bytes, lines);
  lines.Finish();
  return doc;
}

}  // namespace quelvar::structured
