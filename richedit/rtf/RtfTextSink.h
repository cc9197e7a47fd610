// The control's character document, built from the reader's events. In: body
// text with the state in force, number text for old readers, cell, row,
// line and paragraph ends. Out: the document the exact page reads. Number
// text is held until the paragraph's first character (or its end) and dropped
// for a bulleted paragraph, whose list the page writes itself; a numbered
// list paragraph without it gets the number its list level makes. A cell end is
// a tab only when another cell follows, and a row read as one line takes
// the alignment its cells share (left when they differ); a line break ends
// a line, and the format at the paragraph's end applies to all its lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "richedit/DocumentBuilder.h"
#include "richedit/rtf/RtfAttrKeys.h"
#include "richedit/rtf/RtfEvents.h"
#include "richedit/rtf/RtfListNumbers.h"

namespace quelvar::rtf {

class TTextSink final : public TReaderEvents {
 public:
  // textBytes: the text seldom exceeds the input, so it is reserved for that.
  TTextSink(const TDocumentTables& tables, std::size_t textBytes);

  void CharFormatChanged() override { attrDirty_ = true; }
  void Text(std::string_view ascii, const TGroupState& state) override;
  void Char(char32_t c, const TGroupState& state) override;
  void Cp1250Text(std::string_view bytes, const TGroupState& state) override;
  void NumberText(char32_t c, const TGroupState& state) override;
  void LineBreak(const TGroupState& state) override;
  void ParagraphEnd(const TGroupState& state) override;
  void CellEnd(const TGroupState& state, int level) override;
  void RowEnd(const TGroupState& state, int level) override;
  void End(const TGroupState& state) override;

  TRichDocument TakeDocument() { return std::move(doc_); }

 private:
  TTextAttr AttrOf(const TCharState& ch) const;
  TParaFormat FormatOf(const TParaState& para) const;
  // The builder's index of the state's attributes, worked out again only
  // after a change.
  std::uint32_t AttrIndex(const TCharState& ch) {
    return attrDirty_ ? LookUpAttrIndex(ch) : attrIndex_;
  }
  std::uint32_t LookUpAttrIndex(const TCharState& ch);
  // Before document text: the number text waiting for its paragraph, then
  // the attributes in force. Inline, as it comes before every piece of text.
  void PrepareBody(const TGroupState& state) {
    if (!paragraphStarted_ || !numberText_.empty()) PrepareParagraph(state);
    const std::uint32_t index = AttrIndex(state.Char);
    if (attrSent_) return;
    attrSent_ = true;
    builder_.SetAttrIndex(index);
  }
  void PrepareParagraph(const TGroupState& state);
  void BeforeContent();
  // Document text that goes in as it is.
  void AppendText(std::string_view bytes, const TGroupState& state);
  void FlushNumberText(bool bulleted);
  // At a paragraph's first content: counts a numbered list paragraph and
  // makes its number text when the document gave none.
  void StartParagraph(const TGroupState& state);
  void EndParagraph(const TGroupState& state, const TParaFormat& format);

  const TDocumentTables& tables_;
  TDocumentBuilder builder_;
  TRichDocument doc_;

  bool attrDirty_ = true;
  bool attrSent_ = false;  // the builder has attrIndex_
  std::uint32_t attrIndex_ = 0;
  TAttrKeys attrKeys_;
  unsigned keysNameVersion_ = 0;  // the font table's when attrKeys_ were met

  struct TNumberText {
    TTextAttr Attr;
    std::u32string Text;
  };
  std::vector<TNumberText> numberText_;  // runs of equal attributes
  bool cellTabPending_ = false;
  bool paragraphStarted_ = false;
  TListNumbers listNumbers_;
  // The alignments of the cells ended in the current paragraph.
  std::vector<TAlignment> cellAlignments_;
};

}  // namespace quelvar::rtf
