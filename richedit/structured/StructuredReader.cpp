#include "richedit/structured/StructuredReader.h"

#include "richedit/PlainTextReader.h"
#include "richedit/Utf.h"
#include "richedit/codepages/CodePages.h"
#include "richedit/rtf/RtfInterpreter.h"
#include "richedit/structured/StructuredBuilder.h"

namespace quelvar::structured {

TStructuredDocument ReadStructured(std::string_view bytes) {
  return bytes.starts_with("{\\rtf") ? ReadStructuredRtf(bytes) : ReadStructuredPlainText(bytes);
}

TStructuredDocument ReadStructuredRtf(std::string_view bytes) {
  rtf::TDocumentTables tables;
  TStructuredBuilder builder(tables);
  builder.Reserve(bytes.size());
  rtf::TInterpreter(tables, builder, rtf::TReading::Structured).Read(bytes);
  return builder.TakeDocument();
}

// The plain-text reader's lines, from Windows-1250 (and the characters it
// lacks) into UTF-8.
TStructuredDocument ReadStructuredPlainText(std::string_view bytes) {
  const TRichDocument plain = ReadPlainText(bytes);
  const char32_t* cp1250 = codepages::SingleByteToUnicode(1250);
  TStructuredDocument doc;
  doc.Formats.emplace_back();
  doc.Text.reserve(plain.Text.size());
  auto wide = plain.Wide.begin();
  std::size_t paraFirst = 0;
  const auto endParagraph = [&] {
    TParagraph paragraph;
    paragraph.FirstInline = paraFirst;
    paragraph.InlineCount = doc.Inlines.size() - paraFirst;
    doc.Body.push_back({TBlockKind::Paragraph, static_cast<std::uint32_t>(doc.Paragraphs.size())});
    doc.Paragraphs.push_back(paragraph);
    paraFirst = doc.Inlines.size();
  };
  std::size_t lineStart = doc.Text.size();
  const auto endLine = [&] {
    const std::size_t length = doc.Text.size() - lineStart;
    if (length) {
      doc.Inlines.push_back({TInlineKind::Text, 0, 0, static_cast<std::uint32_t>(lineStart),
                             static_cast<std::uint32_t>(length)});
    }
    endParagraph();
    lineStart = doc.Text.size();
  };
  for (std::size_t i = 0; i < plain.Text.size(); ++i) {
    if (plain.Text.compare(i, 2, "\r\n") == 0) {
      endLine();
      ++i;
      continue;
    }
    const bool isWide = wide != plain.Wide.end() && wide->Pos == i;
    AppendUtf8(doc.Text,
               isWide ? (wide++)->CodePoint : cp1250[static_cast<unsigned char>(plain.Text[i])]);
  }
  if (doc.Text.size() > lineStart) endLine();
  return doc;
}

}  // namespace quelvar::structured
