// What each kind of control word does to the group state, the document's
// tables and the text.
#include <algorithm>

#include "richedit/rtf/RtfInterpreter.h"

namespace quelvar::rtf {

// A list part or number text outside its place is skipped.
void TInterpreter::OnDestination(const TControlWord& word) {
  // The exact reading takes the row's Default as the destination in place of its Id. OnWord has
  // already dropped the rows whose Default is Unknown for that reading.
  const TWordId id = structured_ ? word.Id : static_cast<TWordId>(word.Default);
  // Copied before dest, a reference into the same state, is overwritten; the place tests below
  // need the enclosing destination.
  const TWordId outer = Destination();
  TWordId& dest = State().Destination;
  // A font table takes its code page from the entry being read, other destinations from the
  // current font, so entering or leaving one calls for a new lookup.
  codePageStale_ = true;
  const auto enter = [&](bool inPlace) {
    dest = inPlace ? id : TWordId::Skip;
    return inPlace;
  };
  switch (id) {
    case TWordId::Keep:
      // The group goes on with the destination it inherited.
      return;
    case TWordId::List:
      // The table is touched only in place; a stray list group is skipped and adds no entry.
      if (enter(outer == TWordId::ListTable)) tables_.Lists.BeginList();
      return;
    case TWordId::ListOverride:
      if (enter(outer == TWordId::ListOverrideTable)) tables_.Lists.BeginOverride();
      return;
    case TWordId::ListLevel:
      if (enter(outer == TWordId::List || outer == TWordId::ListOverride)) {
        tables_.Lists.BeginLevel(outer == TWordId::ListOverride);
      }
      return;
    case TWordId::LevelText:
    case TWordId::LevelNumbers:
      enter(outer == TWordId::ListLevel);
      return;
    case TWordId::ParaNumbering:
      if (enter(outer == TWordId::Body)) {
        // The index of the enclosing group. The stack starts with a base state and words are read
        // only with a group open, so there are at least two states. An index, unlike a pointer,
        // also survives the stack growing.
        pnOwner_ = stack_.size() - 2;
        stack_[pnOwner_].Para.Pn = true;
      }
      return;
    case TWordId::NumberText:
      enter(outer == TWordId::Body);
      return;
    case TWordId::StyleSheet:
    case TWordId::Info:
      enter(outer == TWordId::Body);
      return;
    case TWordId::Title:
    case TWordId::Shape:
    case TWordId::ShapeProperty:
    case TWordId::ShapeName:
    case TWordId::ShapeValue:
    case TWordId::ShapeResult:
    case TWordId::Field:
    case TWordId::FieldInstruction:
    case TWordId::Note:
    case TWordId::Bookmark:
    case TWordId::Picture:
      return OpenStructure(id, outer);
    default:
      // Destinations without a place rule are entered wherever they stand.
      dest = id;
  }
}

void TInterpreter::OnFlag(TWordId id, int value) {
  TGroupState& state = State();
  switch (id) {
    case TWordId::Ignorable:
      // Holds for the next word only; a brace in between clears it.
      ignorableNext_ = true;
      break;
    case TWordId::Pard:
      state.Para = {};
      break;
    case TWordId::Plain:
      // Repeating the word on a state that is already plain is common, and this spares the
      // consumer a change event and the decoder a lookup.
      if (!(state.Char == TCharState{})) {
        state.Char = {};
        FontChanged();
      }
      break;
    case TWordId::Alignment:
      state.Para.Alignment = static_cast<TAlignment>(value);
      break;
    case TWordId::UnderlineNone:
      SetChar(state.Char.Style, static_cast<TFontStyles>(state.Char.Style & ~fsUnderline));
      break;
    case TWordId::DocCodePage:
      SetDocumentCodePage(value);
      break;
    case TWordId::BulletLevel:
      if (state.Destination == TWordId::ParaNumbering) stack_[pnOwner_].Para.PnBullet = true;
      break;
    case TWordId::Vertical:
      SetChar(state.Char.Vertical, static_cast<TVertical>(value));
      break;
    default:
      OnStructureFlag(id, value);
  }
}

void TInterpreter::OnToggle(TWordId id, int bit, bool on) {
  TCharState& ch = State().Char;
  if (id == TWordId::Hidden) {
    // No change event is needed: the text routines test Hidden themselves for each piece they give
    // out.
    ch.Hidden = on;
    return;
  }
  const auto mask = static_cast<std::uint8_t>(bit);
  std::uint8_t& bits = id == TWordId::Effect ? ch.Effects : ch.Style;
  // Only the word's own bit changes: with bits 0b001 and mask 0b010, on gives 0b011 and off leaves
  // 0b001, which raises no event.
  SetChar(bits, static_cast<std::uint8_t>(on ? bits | mask : bits & ~mask));
}

// The values a formatted text changes all the time, with the others out of
// line.
void TInterpreter::OnValue(TWordId id, int value) {
  TCharState& ch = State().Char;
  switch (id) {
    case TWordId::Font:
      // Inside the font table the same word starts an entry instead of selecting a font, which
      // OnOtherValue does.
      if (Destination() == TWordId::FontTable) break;
      // The state holds the table index, not the document's number: if \f5 is the first entry,
      // Find(5) gives 0. A number not in the table leaves the font as it was.
      if (const int font = tables_.Fonts.Find(value); font >= 0 && font != ch.Font) {
        ch.Font = font;
        FontChanged();
      }
      return;
    case TWordId::FontSize:
      if (value > 0) SetChar(ch.HalfPoints, value);
      return;
    case TWordId::Color:
      SetChar(ch.Color, value);
      return;
    default:
      break;
  }
  OnOtherValue(id, value);
}

void TInterpreter::OnOtherValue(TWordId id, int value) {
  TGroupState& state = State();
  switch (id) {
    case TWordId::Font:
      tables_.Fonts.Begin(value);
      break;
    case TWordId::DefaultFont:
      tables_.DefaultFont = value;
      // The font that text falls back on may now be another, so its code page has to be looked up
      // again.
      FontChanged();
      break;
    case TWordId::Background:
      SetChar(state.Char.Background, value);
      break;
    case TWordId::Raise:
    case TWordId::Lower:
      // Only the direction is kept, not the distance: raising by 6 gives superscript, lowering by
      // 6 subscript, and 0 or less the baseline for both.
      SetChar(state.Char.Vertical, value <= 0             ? TVertical::Baseline
                                   : id == TWordId::Raise ? TVertical::Super
                                                          : TVertical::Sub);
      break;
    case TWordId::AnsiCodePage:
      // An unsupported number leaves the earlier document code page in force, 1252 if none was
      // set.
      if (codepages::TByteDecoder::Supports(value)) SetDocumentCodePage(value);
      break;
    case TWordId::Unicode:
      // Units above 32767 are written as negative numbers; the cast to 16 bits in OnUtf16 restores
      // them, so -3913 becomes 61623, U+F0B7.
      OnUtf16(value);
      fallbackLeft_ = state.UnicodeSkip;
      break;
    case TWordId::UnicodeSkip:
      // 0 means no fallback follows; -1 becomes 0 and 40 becomes 16.
      state.UnicodeSkip = std::clamp(value, 0, kMaxUnicodeSkip);
      break;
    default:
      OnTableValue(id, value);
  }
}

// Values that describe a paragraph's list or fill the document's tables.
void TInterpreter::OnTableValue(TWordId id, int value) {
  TGroupState& state = State();
  const TWordId dest = state.Destination;
  switch (id) {
    case TWordId::ListNumber:
      if (dest == TWordId::ListOverride) tables_.Lists.SetOverrideNumber(value);
      // Inside an override group this lands in a state that is dropped at the closing brace, so
      // body paragraphs are unaffected.
      state.Para.List = value;
      break;
    case TWordId::ListLevelNumber:
      state.Para.Level = value;
      break;
    case TWordId::ListId:
      if (dest == TWordId::List || dest == TWordId::ListOverride) {
        tables_.Lists.SetListId(dest == TWordId::ListOverride, value);
      }
      break;
    case TWordId::LevelFormat:
      if (dest == TWordId::ListLevel || dest == TWordId::ListOverride) {
        tables_.Lists.SetLevelFormat(dest == TWordId::ListLevel, value);
      }
      break;
    case TWordId::LevelStart:
      if (dest == TWordId::ListLevel) tables_.Lists.SetLevelStart(value);
      break;
    case TWordId::LevelFollow:
      if (dest == TWordId::ListLevel) tables_.Lists.SetLevelFollow(value);
      break;
    case TWordId::FontCharset:
      if (dest == TWordId::FontTable) tables_.Fonts.SetCharset(value);
      break;
    case TWordId::FontCodePage:
      // When the code page is not supported, the one the character set chose stays.
      if (dest == TWordId::FontTable && codepages::TByteDecoder::Supports(value)) {
        tables_.Fonts.SetCodePage(value);
      }
      break;
    case TWordId::Red:
    case TWordId::Green:
    case TWordId::Blue:
      if (dest == TWordId::ColorTable) {
        tables_.Colors.SetComponent(id == TWordId::Red ? 0 : id == TWordId::Green ? 8 : 16, value);
      }
      break;
    default:
      OnParaValue(id, value);
  }
}

void TInterpreter::OnSymbol(TWordId id, int value) {
  switch (id) {
    case TWordId::Char:
      // Goes to whichever destination is open, so such a character can also be part of a font or
      // style name.
      EmitChar(static_cast<char32_t>(value));
      break;
    case TWordId::ParagraphEnd:
    case TWordId::LineBreak:
    case TWordId::CellEnd:
    case TWordId::NestedCellEnd:
    case TWordId::RowEnd:
    case TWordId::NestedRowEnd:
      if (Destination() == TWordId::Body) EndOf(id);
      break;
    case TWordId::NoteMark:
      if (Destination() == TWordId::Body) events_.NoteMark(State());
      break;
    default:
      break;
  }
}

// A paragraph, line, cell or row ends in the body.
void TInterpreter::EndOf(TWordId id) {
  // A high surrogate still waiting for its partner belongs to the text before this end and must be
  // given out first.
  FlushSurrogate();
  const TGroupState& state = State();
  // The nested words mean level 2 at least: a paragraph level of 0 or 1 counts as 2, and 3 stays 3
  // if Clamp allows it. The plain cell and row words report level 1 whatever the paragraph says.
  const int nested = TRowDefs::Clamp(std::max(state.Para.NestLevel, 2));
  switch (id) {
    case TWordId::LineBreak:
      return events_.LineBreak(state);
    case TWordId::CellEnd:
      return events_.CellEnd(state, 1);
    case TWordId::NestedCellEnd:
      return events_.CellEnd(state, nested);
    case TWordId::RowEnd:
      return events_.RowEnd(state, 1);
    case TWordId::NestedRowEnd:
      return events_.RowEnd(state, nested);
    default:
      return events_.ParagraphEnd(state);
  }
}

}  // namespace quelvar::rtf
