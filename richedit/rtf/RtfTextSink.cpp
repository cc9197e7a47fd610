/*
 * Turns the reader's events into a document of text, attributes and paragraph formats through
 * builder_. Number text is held back until the paragraph is prepared, when it is written in front
 * of the content or, for a bullet, dropped. A table row becomes one line with tabs between its
 * cells; a cell's tab waits until something follows it. Ending a paragraph resets the
 * per-paragraph state, and End must come last, as it finishes the document.
 */
#include "richedit/rtf/RtfTextSink.h"

#include <algorithm>

#include "richedit/codepages/CodePages.h"

namespace quelvar::rtf {

namespace {

// The face of text without a font from the table, as Word and LibreOffice
// show it (plain text keeps the control's own face).
const char kNoFontFace[] = "Times New Roman";

// \caps and \scaps show their text in capitals, as the control does.
bool InCapitals(const TCharState& ch) {
  return (ch.Effects & (kCaps | kSmallCaps)) != 0;
}

}  // namespace

TTextSink::TTextSink(const TDocumentTables& tables, std::size_t textBytes)
    : tables_(tables), builder_(AttrOf(TCharState{})) {
  builder_.ReserveText(textBytes);
}

TTextAttr TTextSink::AttrOf(const TCharState& ch) const {
  const int font = tables_.FontOf(ch);
  TTextAttr attr;
  attr.Color = tables_.Colors.Color(ch.Color);
  attr.Name = font >= 0 ? tables_.Fonts[font].Name : kNoFontFace;
  // Whole points: 25 half-points give 12.
  attr.Size = ch.HalfPoints / 2;
  attr.Style = ch.Style;
  return attr;
}

TParaFormat TTextSink::FormatOf(const TParaState& para) const {
  // Either source makes a bullet: the paragraph's own flag or the list tables.
  const bool bullet =
      para.PnBullet || (para.List > 0 && tables_.Lists.IsBullet(para.List, para.Level));
  return {para.Alignment, bullet ? NumberingBullet : NumberingNone};
}

std::uint32_t TTextSink::LookUpAttrIndex(const TCharState& ch) {
  attrDirty_ = false;
  attrSent_ = false;
  // A face name read anew changes what a font number's key stands for.
  if (keysNameVersion_ != tables_.Fonts.NameVersion()) {
    keysNameVersion_ = tables_.Fonts.NameVersion();
    attrKeys_.Clear();
  }
  // The key holds the resolved font and colour, so states that look alike share an index. Whatever
  // AttrOf reads from the state must be in the key too, or different looks would get the same one.
  const TAttrKey key{tables_.FontOf(ch), tables_.Colors.Color(ch.Color), ch.HalfPoints / 2,
                     ch.Style};
  attrIndex_ = attrKeys_.IndexOf(key, [&] { return builder_.Intern(AttrOf(ch)); });
  return attrIndex_;
}

void TTextSink::StartParagraph(const TGroupState& state) {
  paragraphStarted_ = true;
  const TParaState& para = state.Para;
  // A bullet is shown through the paragraph format, so it needs no number text.
  if (!tables_.Lists.Has(para.List) || tables_.Lists.IsBullet(para.List, para.Level)) return;
  // The paragraph is counted even if number text was already read from the document; that text is
  // kept, but the counters stay in step for later paragraphs.
  const std::u32string number = listNumbers_.Next(tables_.Lists, para.List, para.Level);
  if (numberText_.empty() && !number.empty()) {
    numberText_.push_back({builder_.AttrAt(AttrIndex(state.Char)), number});
  }
}

void TTextSink::PrepareParagraph(const TGroupState& state) {
  if (!paragraphStarted_) StartParagraph(state);
  if (!numberText_.empty()) FlushNumberText(FormatOf(state.Para).Numbering == NumberingBullet);
}

void TTextSink::BeforeContent() {
  // Must run before content is added, or the text of two cells would join.
  if (!cellTabPending_) return;
  cellTabPending_ = false;
  builder_.AppendByte('\t');
}

void TTextSink::AppendText(std::string_view bytes, const TGroupState& state) {
  PrepareBody(state);
  BeforeContent();
  builder_.AppendBytes(bytes);
}

void TTextSink::Text(std::string_view ascii, const TGroupState& state) {
  if (!InCapitals(state.Char)) return AppendText(ascii, state);
  PrepareBody(state);
  BeforeContent();
  for (const char c : ascii) builder_.AppendByte(static_cast<char>(codepages::ToUpper(c)));
}

// Capitals take the characters' meaning; other text goes in as it is.
void TTextSink::Cp1250Text(std::string_view bytes, const TGroupState& state) {
  if (InCapitals(state.Char)) return TReaderEvents::Cp1250Text(bytes, state);
  AppendText(bytes, state);
}

void TTextSink::Char(char32_t c, const TGroupState& state) {
  PrepareBody(state);
  BeforeContent();
  builder_.AppendCodePoint(InCapitals(state.Char) ? codepages::ToUpper(c) : c);
}

void TTextSink::NumberText(char32_t c, const TGroupState& state) {
  const TTextAttr& attr = builder_.AttrAt(AttrIndex(state.Char));
  // Characters of one look share a run; a change of attribute starts another.
  if (numberText_.empty() || !(numberText_.back().Attr == attr)) numberText_.push_back({attr, {}});
  numberText_.back().Text += c;
}

void TTextSink::FlushNumberText(bool bulleted) {
  if (!bulleted && !numberText_.empty()) {
    // The attribute in force is put back after the number, so the text behind it does not take on
    // the number's look.
    const std::uint32_t current = builder_.PendingAttr();
    // In a later cell, the tab that parts it from the cell before must precede the number.
    BeforeContent();
    for (const auto& [attr, text] : numberText_) {
      builder_.SetAttr(attr);
      for (const char32_t c : text) builder_.AppendCodePoint(c);
    }
    builder_.SetAttrIndex(current);
  }
  numberText_.clear();
}

void TTextSink::CellEnd(const TGroupState& state, int /*level*/) {
  PrepareBody(state);
  BeforeContent();
  // For cells a, an empty one and b, the tab after a is written when the empty cell ends and the
  // next one when b comes: a, two tabs, b.
  cellTabPending_ = true;
  cellAlignments_.push_back(state.Para.Alignment);
}

void TTextSink::EndParagraph(const TGroupState& state, const TParaFormat& format) {
  PrepareBody(state);
  BeforeContent();
  builder_.EndParagraph(format);
  // The next row must judge its alignment by its own cells.
  cellAlignments_.clear();
  paragraphStarted_ = false;
}

void TTextSink::LineBreak(const TGroupState& state) {
  PrepareBody(state);
  BeforeContent();
  builder_.EndLine();
}

void TTextSink::ParagraphEnd(const TGroupState& state) {
  EndParagraph(state, FormatOf(state.Para));
}

// The row's cells, one line with tabs between them, share one alignment.
void TTextSink::RowEnd(const TGroupState& state, int /*level*/) {
  // Dropped before EndParagraph, which would otherwise write a tab after the last cell.
  cellTabPending_ = false;
  TParaFormat format = FormatOf(state.Para);
  if (!cellAlignments_.empty()) {
    const TAlignment first = cellAlignments_.front();
    const bool shared =
        std::ranges::all_of(cellAlignments_, [&](TAlignment a) { return a == first; });
    // Two right-aligned cells give a right-aligned line; a right-aligned and a centred one give a
    // left-aligned line.
    format.Alignment = shared ? first : taLeftJustify;
  }
  EndParagraph(state, format);
}

void TTextSink::End(const TGroupState& state) {
  // Number text may still be waiting if no content followed it; it has to be written before the
  // builder finishes.
  FlushNumberText(FormatOf(state.Para).Numbering == NumberingBullet);
  builder_.SetAttr(AttrOf(state.Char));
  doc_ = builder_.Finish(FormatOf(state.Para), true);
}

}  // namespace quelvar::rtf
