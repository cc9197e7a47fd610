// The words only the structured page shows: paragraph metrics, styles,
// tables, fields, notes, bookmarks, pictures, the title and the language.
// The exact reading meets them too, but they change nothing it reads.
#include <algorithm>
#include <utility>

#include "richedit/Utf.h"
#include "richedit/rtf/RtfInterpreter.h"

namespace quelvar::rtf {

namespace {

// The paragraph values taken as they are written.
constexpr std::pair<TWordId, int TParaState::*> kParaValues[] = {
    {TWordId::LeftIndent, &TParaState::LeftIndent},
    {TWordId::RightIndent, &TParaState::RightIndent},
    {TWordId::FirstIndent, &TParaState::FirstIndent},
    {TWordId::SpaceBefore, &TParaState::SpaceBefore},
    {TWordId::SpaceAfter, &TParaState::SpaceAfter},
    {TWordId::OutlineLevel, &TParaState::OutlineLevel},
};

}  // namespace

// A late link in a chain: OnValue passes what it does not handle to OnOtherValue, then
// OnTableValue, then here, then OnStructureValue. A word handled by an earlier link does not get
// this far.
void TInterpreter::OnParaValue(TWordId id, int value) {
  TParaState& para = State().Para;
  for (const auto& [word, member] : kParaValues) {
    if (word == id) {
      para.*member = value;
      return;
    }
  }
  switch (id) {
    case TWordId::NestLevel:
      para.NestLevel = std::max(value, 0);
      // The level also decides table membership: 2 gives level 2 inside a table, while 0 or -1
      // gives level 0 and takes the paragraph out of it.
      para.InTable = value > 0;
      break;
    default:
      OnStructureValue(id, value);
  }
}

void TInterpreter::OnStructureFlag(TWordId id, int value) {
  TGroupState& state = State();
  switch (id) {
    case TWordId::PnFormat:
      // Written to the group that holds the \pn group, since the state of the \pn group itself is
      // dropped at its closing brace.
      if (state.Destination == TWordId::ParaNumbering) stack_[pnOwner_].Para.PnFormat = value;
      break;
    case TWordId::InTable:
      state.Para.InTable = true;
      break;
    case TWordId::RowDefaults:
      // A paragraph with no nesting level of its own defines a row of the outermost table, level
      // 1.
      tables_.Rows.Begin(std::max(state.Para.NestLevel, 1));
      break;
    case TWordId::CellMerge:
      tables_.Rows.SetMerge(static_cast<TCellMerge>(value));
      break;
    case TWordId::CellBorder:
    case TWordId::RowBorder:
      tables_.Rows.AddBorder(id == TWordId::CellBorder, value);
      break;
    case TWordId::BorderNone:
      tables_.Rows.ClearLastBorder();
      break;
    case TWordId::PictureKind:
      if (state.Destination == TWordId::Picture) {
        picture_.SetKind(static_cast<structured::TPictureKind>(value));
      }
      break;
    case TWordId::Endnote:
      if (notesOpen_) events_.Endnote();
      break;
    default:
      break;
  }
}

void TInterpreter::OnStructureValue(TWordId id, int value) {
  TGroupState& state = State();
  const TWordId dest = state.Destination;
  const bool inStyle = dest == TWordId::StyleEntry;
  switch (id) {
    case TWordId::ParaStyle:
    case TWordId::CharStyle:
      if (inStyle) {
        styles_.SetNumber(value);
      } else {
        ApplyStyle(value, id == TWordId::ParaStyle);
      }
      break;
    case TWordId::OtherStyle:
      if (inStyle) styles_.SetUnused();
      break;
    case TWordId::BasedOn:
      if (inStyle) styles_.SetBasedOn(value);
      break;
    case TWordId::PnLevel:
    case TWordId::PnStart:
      if (dest == TWordId::ParaNumbering) {
        TParaState& para = stack_[pnOwner_].Para;
        (id == TWordId::PnLevel ? para.PnLevel : para.PnStart) = value;
      }
      break;
    case TWordId::CellRight:
      tables_.Rows.EndCell(value);
      break;
    case TWordId::Language:
      // Zero doubles as "none seen yet", so the first nonzero language met in the body stays.
      if (dest == TWordId::Body && tables_.FirstLanguage == 0) tables_.FirstLanguage = value;
      break;
    case TWordId::DefaultLanguage:
      tables_.DefaultLanguage = value;
      break;
    default:
      // Last link of the chain: a value no other case took is offered to the picture being read,
      // and ignored outside one.
      if (dest == TWordId::Picture) picture_.SetSize(id, value);
      break;
  }
}

// The style's words act as if written here; what follows overrides them.
void TInterpreter::ApplyStyle(int number, bool paragraph) {
  // The words go straight to Act, past OnWord, so they change the current group's state and are
  // undone with it at the closing brace.
  for (const TStyleWord& word : styles_.WordsOf(number)) Act(*word.Row, word.HasParam, word.Param);
  if (paragraph) State().Para.StyleHeading = styles_.HeadingOf(number);
}

// Only in its place (the body; a title in \info) the group reports its end;
// elsewhere it is skipped.
void TInterpreter::OpenStructure(TWordId id, TWordId outer) {
  TGroupState& state = State();
  // The group just below the top of the stack must itself have opened the field; an instruction
  // nested any deeper is skipped.
  const bool inField = stack_.size() >= 2 && stack_[stack_.size() - 2].Opened == TWordId::Field;
  // Opened still being Body means this group has opened no structure yet. Fields and notes leave
  // the destination at Body, so the destination alone would not stop a second one in the same
  // group.
  bool inPlace = state.Opened == TWordId::Body && outer == TWordId::Body;
  switch (id) {
    case TWordId::Title:
      inPlace = state.Opened == TWordId::Body && outer == TWordId::Info;
      title_.clear();
      break;
    case TWordId::Field:
      inPlace = inPlace && fieldsOpen_ < kMaxFieldDepth;
      // A field too deep still shows its result.
      if (!inPlace) return;
      ++fieldsOpen_;
      events_.FieldStart();
      break;
    case TWordId::FieldInstruction:
      inPlace = inPlace && inField;
      if (inPlace) instructions_.emplace_back();
      break;
    case TWordId::Note:
      // Notes do not nest: one inside an open note is skipped with its text, unlike a field that
      // is too deep.
      inPlace = inPlace && notesOpen_ == 0;
      if (inPlace) {
        ++notesOpen_;
        events_.NoteStart();
      }
      break;
    case TWordId::Bookmark:
      bookmark_.clear();
      break;
    case TWordId::Picture:
      // A shape's picture is its pib property.
      inPlace =
          state.Opened == TWordId::Body &&
          (outer == TWordId::Body || (outer == TWordId::ShapeValue && shapeProperty_ == "pib"));
      picture_.Begin();
      break;
    case TWordId::Shape:
      shapeHasPicture_ = false;
      // The group keeps its outer destination and has no end to report; only the flag for its own
      // picture starts afresh.
      return;
    case TWordId::ShapeResult:
      // The result is a second rendering of the shape, so reading it after the shape's own picture
      // would give the content twice.
      if (shapeHasPicture_) state.Destination = TWordId::Skip;
      return;
    case TWordId::ShapeProperty:
      break;
    case TWordId::ShapeName:
    case TWordId::ShapeValue:
      inPlace = outer == TWordId::ShapeProperty;
      if (id == TWordId::ShapeName) shapeProperty_.clear();
      break;
    default:
      break;
  }
  if (!inPlace) {
    state.Destination = TWordId::Skip;
    return;
  }
  // Fields and notes hold body text; the others collect their own.
  if (id != TWordId::Field && id != TWordId::Note) state.Destination = id;
  // These two report nothing when they close. Opened stays Body, so a picture word written
  // directly in the value's group still passes the test above.
  if (id == TWordId::ShapeProperty || id == TWordId::ShapeValue) return;
  // Reached only in place, so a skipped group never reports an end without a start. OnGroupEnd
  // reads this value to call CloseStructure.
  state.Opened = id;
}

// Undoes what OpenStructure counted or pushed. OnGroupEnd calls it before popping the stack, so
// State() is still that of the closing group.
void TInterpreter::CloseStructure(TWordId opened) {
  switch (opened) {
    case TWordId::StyleEntry:
      styles_.End();
      break;
    case TWordId::Title:
      events_.Title(title_);
      break;
    case TWordId::Field:
      --fieldsOpen_;
      events_.FieldEnd();
      break;
    case TWordId::FieldInstruction:
      // Groups close innermost first, so the last string belongs to this group.
      events_.FieldInstruction(instructions_.back());
      instructions_.pop_back();
      break;
    case TWordId::Note:
      --notesOpen_;
      events_.NoteEnd();
      break;
    case TWordId::Bookmark:
      events_.Bookmark(bookmark_);
      break;
    case TWordId::Picture: {
      structured::TPicture picture = picture_.Finish();
      events_.Picture(picture);
      // Pictures outside shapes set this too; the next shape clears it when it opens.
      shapeHasPicture_ = true;
      break;
    }
    default:
      break;
  }
}

// A character of a destination that collects its own text.
void TInterpreter::CollectChar(char32_t c) {
  // The instruction case can rely on back(): OpenStructure adds the string before it sets the
  // destination, and the string goes only when that group closes. Characters of a destination not
  // listed are dropped.
  switch (Destination()) {
    case TWordId::StyleEntry:
      return styles_.AddNameChar(c);
    case TWordId::Title:
      return AppendUtf8(title_, c);
    case TWordId::FieldInstruction:
      return AppendUtf8(instructions_.back(), c);
    case TWordId::Bookmark:
      return AppendUtf8(bookmark_, c);
    case TWordId::ShapeName:
      return AppendUtf8(shapeProperty_, c);
    default:
      return;
  }
}

}  // namespace quelvar::rtf
