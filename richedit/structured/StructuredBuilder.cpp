/*
 * Gathers the reader's events into one document. Text goes straight into the shared string, while
 * inlines wait in the current flow until the paragraph ends; they then move to the document and
 * the paragraph becomes a block of the innermost open cell, the body or the note. flow_ points at
 * the body or at the note being read, so the same methods serve both. Each flow keeps a stack of
 * open tables, which are laid out as they close. End has to come before the document is taken, as
 * it closes what is still open and sets the language.
 */
#include "richedit/structured/StructuredBuilder.h"

#include <algorithm>
#include <functional>

#include "richedit/Utf.h"
#include "richedit/structured/Cp1250Utf8.h"
#include "richedit/structured/Hyperlink.h"
#include "richedit/structured/Languages.h"
#include "richedit/structured/TableLayout.h"

namespace quelvar::structured {

namespace {

constexpr int kMaxListLevel = 8;   // \ilvl 0 to 8
constexpr int kMaxHeading = 6;     // <h6>
constexpr int kBodyOutline = 9;    // \outlinelevel9: body text
constexpr int kBulletFormat = 23;  // \levelnfc23
constexpr int kNoNumberFormat = 255;

TListFormat ListFormatOf(int levelnfc) {
  switch (levelnfc) {
    case 1:
      return TListFormat::UpperRoman;
    case 2:
      return TListFormat::LowerRoman;
    case 3:
      return TListFormat::UpperLetter;
    case 4:
      return TListFormat::LowerLetter;
    case kBulletFormat:
      return TListFormat::Bullet;
    case kNoNumberFormat:
      return TListFormat::None;
    // Numbers without a case of their own, 0 among them, count as decimal.
    default:
      return TListFormat::Decimal;
  }
}

// The table level a paragraph stands at: 0 outside tables.
int LevelOf(const rtf::TParaState& para) {
  // A nesting level above 0 counts even without the in-table mark, and the mark counts even
  // without a level.
  if (!para.InTable && para.NestLevel <= 0) return 0;
  return rtf::TRowDefs::Clamp(para.NestLevel);
}

}  // namespace

// Only a reference is kept, so the tables must outlive the builder. Lookups see them as they stand
// at each event.
TStructuredBuilder::TStructuredBuilder(const rtf::TDocumentTables& tables) : tables_(tables) {}

void TStructuredBuilder::Reserve(std::size_t bytes) {
  constexpr std::size_t kBytesPerInline = 4;  // "\\b x": formatting at every character
  constexpr std::size_t kBytesPerParagraph = 32;
  // For 3200 input bytes this makes room for 800 inlines and 100 paragraphs.
  doc_.Text.reserve(bytes);
  doc_.Inlines.reserve(bytes / kBytesPerInline);
  doc_.Paragraphs.reserve(bytes / kBytesPerParagraph);
}

std::size_t TStructuredBuilder::TFormatHash::operator()(const TCharFormat& f) const {
  std::size_t h = std::hash<std::string>{}(f.Face);
  // Each flag has its own bit and Vertical starts at bit 6, so bold superscript gives 1 + 64 = 65.
  // Equal formats must hash alike, so nothing may enter here that the comparison of formats leaves
  // out.
  const std::size_t flags = std::size_t{f.Bold} | std::size_t{f.Italic} << 1 |
                            std::size_t{f.Underline} << 2 | std::size_t{f.Strike} << 3 |
                            std::size_t{f.Caps} << 4 | std::size_t{f.SmallCaps} << 5 |
                            static_cast<std::size_t>(f.Vertical) << 6;
  for (const std::size_t part : {flags, static_cast<std::size_t>(f.HalfPoints),
                                 std::size_t{f.Color}, std::size_t{f.Background}}) {
    h = h * 31 + part;
  }
  return h;
}

TCharFormat TStructuredBuilder::FormatOf(const rtf::TCharState& ch) const {
  TCharFormat format;
  format.Bold = ch.Style & fsBold;
  format.Italic = ch.Style & fsItalic;
  format.Underline = ch.Style & fsUnderline;
  format.Strike = ch.Style & fsStrikeOut;
  format.Caps = ch.Effects & rtf::kCaps;
  format.SmallCaps = ch.Effects & rtf::kSmallCaps;
  format.Vertical = ch.Vertical == rtf::TVertical::Super ? TVerticalAlign::Super
                    : ch.Vertical == rtf::TVertical::Sub ? TVerticalAlign::Sub
                                                         : TVerticalAlign::Baseline;
  const int font = tables_.FontOf(ch);
  // Without a font the face stays empty, which means the page's default.
  if (font >= 0) format.Face = tables_.Fonts[font].Name;
  format.HalfPoints = ch.HalfPoints;
  format.Color = tables_.Colors.Color(ch.Color);
  format.Background = tables_.Colors.Color(ch.Background);
  return format;
}

std::size_t TStructuredBuilder::TFormatKeyHash::operator()(const TFormatKey& k) const {
  std::size_t h = static_cast<std::size_t>(k.Font) * 0x9E3779B1u;
  // The parts are packed without overlap: Colors fills the low 32 bits below FontNames, and Style
  // and Effects take one byte each below Vertical.
  for (const std::size_t part :
       {static_cast<std::size_t>(k.HalfPoints), static_cast<std::size_t>(k.Color),
        static_cast<std::size_t>(k.Background), static_cast<std::size_t>(k.DefaultFont),
        std::size_t{k.FontNames} << 32 | k.Colors,
        std::size_t{k.Style} | std::size_t{k.Effects} << 8 |
            static_cast<std::size_t>(k.Vertical) << 16}) {
    h = (h ^ part) * 0x9E3779B97F4A7C15;
  }
  // The low bits of a product depend only on the low bits of its factors, so they are dropped. The
  // cache slot, a mask of ten bits, thus comes from bits 20 to 29.
  return h >> 20;
}

// Tries the cheapest way first: the last index while nothing has changed, then one cache slot,
// then the map by key. Only a key not met before builds a format, and formatIndex_ then gives keys
// that resolve to the same format one shared index.
std::uint32_t TStructuredBuilder::FormatIndex(const rtf::TCharState& ch) {
  // This relies on CharFormatChanged being called before the text that a change affects; otherwise
  // the old index would be used again.
  if (!formatDirty_) return format_;
  formatDirty_ = false;
  // Font and colour numbers mean something only together with their tables, so the key also holds
  // the default font, the version of the names and the count of colours. A key made before a table
  // grew no longer matches.
  const TFormatKey key{ch.Font,
                       ch.HalfPoints,
                       ch.Color,
                       ch.Background,
                       tables_.DefaultFont,
                       tables_.Fonts.NameVersion(),
                       static_cast<std::uint32_t>(tables_.Colors.Size()),
                       ch.Style,
                       ch.Effects,
                       ch.Vertical};
  TCachedFormat& slot = formatCache_[TFormatKeyHash{}(key) & (kFormatCacheSize - 1)];
  // An empty slot is known by kNone and not by its key, since a zeroed key could equal a real one.
  // Keys that share a slot displace each other, but the map still finds them.
  if (slot.Index == kNone || !(slot.Key == key)) {
    const auto [byKey, addedKey] = formatByKey_.try_emplace(key, 0);
    if (addedKey) {
      TCharFormat format = FormatOf(ch);
      // The new index is the size of Formats before the push below, so the two must go together.
      // The map takes a copy of the format, which leaves this one free to be moved.
      const auto [it, added] =
          formatIndex_.try_emplace(format, static_cast<std::uint32_t>(doc_.Formats.size()));
      if (added) doc_.Formats.push_back(std::move(format));
      byKey->second = it->second;
    }
    slot = {key, byKey->second};
  }
  format_ = slot.Index;
  return format_;
}

// ---- Inline content

void TStructuredBuilder::AddInline(const TInline& inline_) {
  // Waiting links start first, so that the new inline stands inside them.
  if (flow_->LinksToStart) StartLinks();
  flow_->Inlines.push_back(inline_);
}

void TStructuredBuilder::StartLinks() {
  flow_->LinksToStart = false;
  // Outermost first, so that nested links open in the order of their fields. Fields that are no
  // links, or whose start is already written, are passed over.
  for (TField& field : flow_->Fields) {
    if (field.Link == kNone || field.Started) continue;
    field.Started = true;
    flow_->Inlines.push_back({TInlineKind::LinkStart, 0, field.Link, 0, 0});
  }
}

// At a paragraph's end: links go on in the next paragraph.
void TStructuredBuilder::EndLinks() {
  // Innermost first, the reverse of StartLinks. The fields stay on the stack, and their links
  // start again only when the next paragraph gets content, so an empty paragraph gets no link
  // inlines.
  for (auto field = flow_->Fields.rbegin(); field != flow_->Fields.rend(); ++field) {
    if (!field->Started) continue;
    field->Started = false;
    flow_->LinksToStart = true;
    flow_->Inlines.push_back({TInlineKind::LinkEnd, 0, field->Link, 0, 0});
  }
}

// The text from start to the end of Text was just appended.
void TStructuredBuilder::ExtendText(std::size_t start, const rtf::TGroupState& state) {
  // Text past the limit is taken back whole and gets no inline, so offsets and lengths fit in 32
  // bits.
  if (doc_.Text.size() > kMaxStructuredText) {
    doc_.Text.resize(start);
    return;
  }
  const std::uint32_t format = FormatIndex(state.Char);
  // This precedes the test below: the last inline is then a LinkStart, and linked text cannot join
  // the run before the link.
  if (flow_->LinksToStart) StartLinks();
  if (ParagraphHasContent()) {
    TInline& last = flow_->Inlines.back();
    // A run grows only if the new text follows it directly in Text: a run at 10 of length 5 and 3
    // bytes added at 15 make one run of length 8. Text of a note read in between breaks the run.
    if (last.Kind == TInlineKind::Text && last.Format == format &&
        last.Start + last.Length == start) {
      last.Length = static_cast<std::uint32_t>(doc_.Text.size() - last.Start);
      return;
    }
  }
  flow_->Inlines.push_back({TInlineKind::Text, format, 0, static_cast<std::uint32_t>(start),
                            static_cast<std::uint32_t>(doc_.Text.size() - start)});
}

void TStructuredBuilder::Text(std::string_view ascii, const rtf::TGroupState& state) {
  const std::size_t start = doc_.Text.size();
  doc_.Text += ascii;
  ExtendText(start, state);
}

void TStructuredBuilder::Char(char32_t c, const rtf::TGroupState& state) {
  const std::size_t start = doc_.Text.size();
  AppendUtf8(doc_.Text, c);
  ExtendText(start, state);
}

void TStructuredBuilder::Cp1250Text(std::string_view bytes, const rtf::TGroupState& state) {
  const std::size_t start = doc_.Text.size();
  AppendCp1250AsUtf8(doc_.Text, bytes);
  ExtendText(start, state);
}

void TStructuredBuilder::NumberText(char32_t c, const rtf::TGroupState& state) {
  // The format of the first character holds for the whole number.
  if (flow_->NumberText.empty()) flow_->NumberFormat = FormatIndex(state.Char);
  AppendUtf8(flow_->NumberText, c);
}

// Only a paragraph whose list cannot be read keeps the number old readers
// show; a list item's marker is the page's to draw.
void TStructuredBuilder::KeepNumberText(const rtf::TParaState& para) {
  std::string& number = flow_->NumberText;
  const bool readList = (para.List > 0 && tables_.Lists.Has(para.List)) || para.Pn || para.PnBullet;
  // The size is tested before appending, so the number is kept whole or not at all.
  if (!readList && !number.empty() && doc_.Text.size() + number.size() <= kMaxStructuredText) {
    const auto start = static_cast<std::uint32_t>(doc_.Text.size());
    doc_.Text += number;
    // The number's bytes lie after the paragraph's text, but its inline goes to the front, before
    // any LinkStart. The order of inlines decides what is shown, not the order in Text.
    flow_->Inlines.insert(flow_->Inlines.begin(), {TInlineKind::Text, flow_->NumberFormat, 0, start,
                                                   static_cast<std::uint32_t>(number.size())});
  }
  // Cleared in either case, or the number would pass to the next paragraph.
  number.clear();
}

void TStructuredBuilder::LineBreak(const rtf::TGroupState& /*state*/) {
  AddInline({TInlineKind::LineBreak});
}

void TStructuredBuilder::Bookmark(std::string_view utf8) {
  const auto index = static_cast<std::uint32_t>(doc_.Bookmarks.size());
  doc_.Bookmarks.emplace_back(utf8);
  AddInline({TInlineKind::Bookmark, 0, index});
}

void TStructuredBuilder::Picture(TPicture& picture) {
  const auto index = static_cast<std::uint32_t>(doc_.Pictures.size());
  // The picture is moved out of the caller's object, which spares a copy of its bytes.
  doc_.Pictures.push_back(std::move(picture));
  AddInline({TInlineKind::Picture, 0, index});
}

void TStructuredBuilder::Title(std::string_view utf8) {
  while (!utf8.empty() && utf8.back() == ' ') utf8.remove_suffix(1);
  while (!utf8.empty() && utf8.front() == ' ') utf8.remove_prefix(1);
  doc_.Title = utf8;
}

// ---- Fields

void TStructuredBuilder::FieldStart() {
  // Every field is pushed, link or not, so that each FieldEnd takes off its own.
  flow_->Fields.emplace_back();
}

void TStructuredBuilder::FieldInstruction(std::string_view utf8) {
  // The instruction belongs to the innermost field, and the first one that gives a link is kept.
  if (flow_->Fields.empty() || flow_->Fields.back().Link != kNone) return;
  std::optional<TLink> link = ParseHyperlink(utf8);
  if (!link) return;
  flow_->Fields.back().Link = static_cast<std::uint32_t>(doc_.Links.size());
  doc_.Links.push_back(std::move(*link));
  // LinkStart waits for content, so a field that shows nothing leaves no empty link.
  flow_->LinksToStart = true;
}

void TStructuredBuilder::FieldEnd() {
  if (flow_->Fields.empty()) return;
  const TField field = flow_->Fields.back();
  flow_->Fields.pop_back();
  // Started is false if the field had no content, or none since the last paragraph ended; a
  // LinkEnd would then have no start in this paragraph.
  if (field.Started) flow_->Inlines.push_back({TInlineKind::LinkEnd, 0, field.Link, 0, 0});
}

// ---- Notes

void TStructuredBuilder::NoteMark(const rtf::TGroupState& /*state*/) {
  // A mark inside a note's own text, or a second one before the note is read, makes no further
  // reference.
  if (flow_ != &body_ || pendingNote_ != kNone) return;
  pendingNote_ = static_cast<std::uint32_t>(doc_.Notes.size());
  doc_.Notes.emplace_back();
  AddInline({TInlineKind::NoteRef, 0, pendingNote_});
}

void TStructuredBuilder::NoteStart() {
  if (flow_ != &body_) return;
  if (pendingNote_ == kNone) {
    // A note without \chftn: its reference stands where the note does.
    pendingNote_ = static_cast<std::uint32_t>(doc_.Notes.size());
    doc_.Notes.emplace_back();
    AddInline({TInlineKind::NoteRef, 0, pendingNote_});
  }
  noteIndex_ = pendingNote_;
  pendingNote_ = kNone;
  // One flow serves all notes in turn, so what the last one left must go. NumberFormat needs no
  // reset: the first character of a number sets it.
  note_.Tables.clear();
  note_.Fields.clear();
  note_.Inlines.clear();
  note_.LinksToStart = false;
  note_.NumberText.clear();
  // The switch comes last, because AddInline above has to put the reference into the body's
  // paragraph.
  flow_ = &note_;
}

void TStructuredBuilder::Endnote() {
  if (flow_ == &note_) doc_.Notes[noteIndex_].Endnote = true;
}

void TStructuredBuilder::NoteEnd() {
  if (flow_ != &note_) return;
  // The event brings no paragraph state, so a last paragraph still open gets the default style.
  // This must run while flow_ is still the note.
  CloseFlow(rtf::TParaState{});
  flow_ = &body_;
}

// A flow's last paragraph, fields and tables, at the end of a note or of
// the document.
void TStructuredBuilder::CloseFlow(const rtf::TParaState& para) {
  // The current depth is passed as the level, so the last paragraph stays in the innermost open
  // cell. It ends before the fields do, so its links are closed inside it and FieldEnd adds
  // nothing after it.
  if (ParagraphHasContent()) EndParagraph(para, static_cast<int>(flow_->Tables.size()));
  while (!flow_->Fields.empty()) FieldEnd();
  NestTo(0);
}

void TStructuredBuilder::End(const rtf::TGroupState& state) {
  NoteEnd();
  CloseFlow(state.Para);
  // A language of 0 counts as not given, and the first one met stands in.
  const int language = tables_.DefaultLanguage ? tables_.DefaultLanguage : tables_.FirstLanguage;
  doc_.Language = LanguageTag(language);
}

// ---- Paragraphs and tables

std::vector<TBlock>& TStructuredBuilder::Container() {
  // The result refers into vectors that grow, so it is to be used at once and not kept.
  if (!flow_->Tables.empty()) return flow_->Tables.back().Cell.Blocks;
  return flow_ == &body_ ? doc_.Body : doc_.Notes[noteIndex_].Blocks;
}

TParaStyle TStructuredBuilder::StyleOf(const rtf::TParaState& para) const {
  TParaStyle style;
  style.Alignment = para.Alignment;
  style.LeftIndent = para.LeftIndent;
  style.RightIndent = para.RightIndent;
  style.FirstIndent = para.FirstIndent;
  style.SpaceBefore = para.SpaceBefore;
  style.SpaceAfter = para.SpaceAfter;
  int heading = para.StyleHeading;
  // An outline level set on the paragraph overrides the style's heading: 0 gives 1, 7 gives 8 and
  // is cut to 6, and 9 gives 0, plain text. A negative level means none is set.
  if (para.OutlineLevel >= 0)
    heading = para.OutlineLevel < kBodyOutline ? para.OutlineLevel + 1 : 0;
  style.HeadingLevel = static_cast<std::uint8_t>(std::min(heading, kMaxHeading));
  return style;
}

std::uint32_t TStructuredBuilder::ListOf(const std::array<int, 4>& key, const TList& list) {
  // Paragraphs with the same key share one list, so their items can be counted on together. The
  // index is the size before the push.
  const auto [it, added] = lists_.try_emplace(key, static_cast<std::uint32_t>(doc_.Lists.size()));
  if (added) doc_.Lists.push_back(list);
  return it->second;
}

void TStructuredBuilder::SetList(TParagraph& paragraph, const rtf::TParaState& para) {
  TList list;
  if (para.List > 0 && tables_.Lists.Has(para.List)) {
    paragraph.ListLevel = static_cast<std::uint8_t>(std::clamp(para.Level, 0, kMaxListLevel));
    // Looked up first, so that the nine levels are built only once for each list; they stay as
    // they were at its first use.
    const auto found = lists_.find({para.List, 0, 0, 0});
    if (found != lists_.end()) {
      paragraph.List = found->second;
      return;
    }
    for (int level = 0; level <= kMaxListLevel; ++level) {
      const auto info = tables_.Lists.LevelOf(para.List, level);
      list.Levels.push_back({ListFormatOf(info.Format), info.StartAt});
    }
    paragraph.List = ListOf({para.List, 0, 0, 0}, list);
  } else if (para.Pn || para.PnBullet) {
    const int format = para.PnBullet ? kBulletFormat : para.PnFormat;
    // PnLevel counts from 1 and ListLevel from 0: 1 becomes 0, and a missing 0 is also held at 0.
    const int level = std::clamp(para.PnLevel - 1, 0, kMaxListLevel);
    paragraph.ListLevel = static_cast<std::uint8_t>(level);
    // A legacy paragraph describes only its own level, so all nine get the same entry and
    // ListLevel can index them like those of any list.
    list.Levels.assign(kMaxListLevel + 1, {ListFormatOf(format), para.PnStart});
    paragraph.List = ListOf({0, format, para.PnStart, level}, list);
  }
  // A heading of an outline list that shows no number is a heading only.
  if (paragraph.List != kNoList && paragraph.Style.HeadingLevel &&
      doc_.Lists[paragraph.List].Levels[paragraph.ListLevel].Format == TListFormat::None) {
    paragraph.List = kNoList;
    paragraph.ListLevel = 0;
  }
}

// The order matters: NestTo settles which cell receives the paragraph, and EndLinks and
// KeepNumberText may add inlines, so they run before the inlines are counted and copied.
void TStructuredBuilder::EndParagraph(const rtf::TParaState& para, int level) {
  NestTo(level);
  EndLinks();
  TParagraph paragraph;
  paragraph.Style = StyleOf(para);
  SetList(paragraph, para);
  KeepNumberText(para);
  paragraph.FirstInline = doc_.Inlines.size();
  paragraph.InlineCount = flow_->Inlines.size();
  doc_.Inlines.insert(doc_.Inlines.end(), flow_->Inlines.begin(), flow_->Inlines.end());
  flow_->Inlines.clear();
  Container().push_back(
      {TBlockKind::Paragraph, static_cast<std::uint32_t>(doc_.Paragraphs.size())});
  doc_.Paragraphs.push_back(paragraph);
}

void TStructuredBuilder::ParagraphEnd(const rtf::TGroupState& state) {
  EndParagraph(state.Para, LevelOf(state.Para));
}

// Opens or closes tables until level are open.
void TStructuredBuilder::NestTo(int level) {
  // One call may open several levels: from 0 to 2, an outer table is opened too, and the inner one
  // later becomes a block of its cell.
  auto& tables = flow_->Tables;
  while (static_cast<int>(tables.size()) > level) CloseTable();
  while (static_cast<int>(tables.size()) < level) tables.emplace_back();
}

void TStructuredBuilder::EndCell(const rtf::TParaState& para, int level) {
  // Tables nested deeper close into this cell before its last paragraph is added. The level must
  // be at least 1, as the code below needs an open table.
  NestTo(level);
  // The cell's last paragraph; an empty one after a nested table is only
  // the cell's end mark.
  if (ParagraphHasContent()) EndParagraph(para, level);
  TOpenTable& table = flow_->Tables.back();
  table.Cell.Alignment = para.Alignment;
  // A cell without content is added too, so that the cells after it keep their columns.
  table.Row.Cells.push_back(std::move(table.Cell));
  table.Cell = {};
}

void TStructuredBuilder::CellEnd(const rtf::TGroupState& state, int level) {
  EndCell(state.Para, level);
}

// A row also ends when its table closes with cells read: a row left open.
void TStructuredBuilder::EndRow(int level) {
  TOpenTable& table = flow_->Tables.back();
  table.Table.Rows.push_back(std::move(table.Row));
  // Rows of a table mostly share one definition.
  const rtf::TRowDef& definition = tables_.Rows.At(level);
  if (table.Definitions.empty() || !(table.Definitions.back() == definition)) {
    // Only the last definition is compared: rows with A, A, B store A and B with indexes 0, 0, 1,
    // while A, B, A stores three. The copy keeps the row's definition when the reader goes on to
    // change it.
    table.Definitions.push_back(definition);
  }
  table.RowDefinitions.push_back(static_cast<std::uint32_t>(table.Definitions.size() - 1));
  table.Row = {};
}

void TStructuredBuilder::RowEnd(const rtf::TGroupState& state, int level) {
  NestTo(level);
  const TOpenTable& table = flow_->Tables.back();
  // Content after the last cell mark makes one more cell; with nothing left over, no empty cell is
  // added.
  if (ParagraphHasContent() || !table.Cell.Blocks.empty()) EndCell(state.Para, level);
  EndRow(level);
}

void TStructuredBuilder::CloseTable() {
  // Taken before the table leaves the stack, since EndRow needs its depth, 1 for the outermost, to
  // find the row's definition.
  const int level = static_cast<int>(flow_->Tables.size());
  TOpenTable& open = flow_->Tables.back();
  if (!open.Cell.Blocks.empty()) {
    open.Row.Cells.push_back(std::move(open.Cell));
    open.Cell = {};
  }
  if (!open.Row.Cells.empty()) EndRow(level);
  // The table leaves the stack before Container is asked, so that it lands in the enclosing cell
  // or the flow's own blocks and not in itself.
  TOpenTable done = std::move(open);
  flow_->Tables.pop_back();
  // A table opened but never given a row leaves no block.
  if (done.Table.Rows.empty()) return;
  LayOutTable(done.Table, done.Definitions, done.RowDefinitions);
  Container().push_back({TBlockKind::Table, static_cast<std::uint32_t>(doc_.Tables.size())});
  doc_.Tables.push_back(std::move(done.Table));
}

}  // namespace quelvar::structured
