/*
 * Turns plain text into a document: ReadLines decodes the bytes and calls the target, which hands
 * text to the builder and turns each line end into a paragraph end.
 */
#include "richedit/PlainTextReader.h"

#include "richedit/DocumentBuilder.h"
#include "richedit/PlainTextReaderLines.h"

namespace quelvar {

namespace {

// Lines as the control's paragraphs.
struct TControlLines {
  TDocumentBuilder& Builder;

  void AppendBytes(std::string_view bytes) { Builder.AppendBytes(bytes); }
  void AppendCodePoint(char32_t c) { Builder.AppendCodePoint(c); }
  void EndLine() { Builder.EndParagraph(TParaFormat{}); }
};

}  // namespace

TRichDocument ReadPlainText(std::string_view bytes) {
  TDocumentBuilder builder(DefaultCharAttr());
  TControlLines lines{builder};
  plaintext::ReadLines(bytes, lines);
  // With false, a line end that closes the input stays in the text.
  return builder.Finish(TParaFormat{}, false);
}

}  // namespace quelvar
