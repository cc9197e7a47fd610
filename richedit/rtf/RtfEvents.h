// What the RTF interpreter reports while it reads, in the manner of a SAX
// parser: body text with the group state in force, paragraph, line, cell and
// row ends, the end of the document. In: calls from the interpreter, in
// document order. Out: whatever document the consumer builds. The tables a
// document declares (fonts, colours, lists, row definitions) are read from
// TDocumentTables, which the interpreter fills before the text that uses
// them; the style sheet is already applied to the state. Hidden text never
// arrives. The events only a structured reading reports (fields, notes,
// bookmarks, pictures, the title) have empty defaults, so a consumer of the
// control's text ignores them; starts and ends come in pairs, except that a
// truncated document may end with some open.
#pragma once

#include <cstdint>
#include <string_view>

#include "richedit/structured/StructuredDocument.h"

#include "richedit/rtf/RtfColorTable.h"
#include "richedit/rtf/RtfFontTable.h"
#include "richedit/rtf/RtfListTables.h"
#include "richedit/rtf/RtfRowDefs.h"
#include "richedit/rtf/RtfState.h"

namespace quelvar::rtf {

struct TDocumentTables {
  TFontTable Fonts;
  TColorTable Colors;
  TListTables Lists;
  TRowDefs Rows;
  int DefaultFont = 0;      // \deff
  int DefaultLanguage = 0;  // \deflang
  int FirstLanguage = 0;    // the first \lang of the body

  // The font table index of a character state's font, or -1.
  int FontOf(const TCharState& ch) const {
    return ch.Font >= 0 ? ch.Font : Fonts.Find(DefaultFont);
  }
};

class TReaderEvents {
 public:
  virtual ~TReaderEvents() = default;

  // The character state changed; the next text may carry other attributes.
  virtual void CharFormatChanged() = 0;
  // Body text in state: ASCII bytes, or one decoded character.
  virtual void Text(std::string_view ascii, const TGroupState& state) = 0;
  virtual void Char(char32_t c, const TGroupState& state) = 0;
  // Body text whose every byte is the Windows-1250 character it stands for,
  // read from a source in that code page; by default ASCII and characters.
  virtual void Cp1250Text(std::string_view bytes, const TGroupState& state);
  // A character of \listtext or \pntext, the number old readers show.
  virtual void NumberText(char32_t c, const TGroupState& state) = 0;
  virtual void LineBreak(const TGroupState& state) = 0;
  virtual void ParagraphEnd(const TGroupState& state) = 0;
  // level: 1 for the outermost table (\cell, \row), deeper for \nestcell
  // and \nestrow; the row's cells are in TDocumentTables::Rows.At(level).
  virtual void CellEnd(const TGroupState& state, int level) = 0;
  virtual void RowEnd(const TGroupState& state, int level) = 0;
  // The input ended; state: the one in force where the document closed.
  virtual void End(const TGroupState& state) = 0;

  // A field: its instruction (UTF-8) comes before its result's text.
  virtual void FieldStart() {}
  virtual void FieldInstruction(std::string_view /*utf8*/) {}
  virtual void FieldEnd() {}
  // A footnote, or an endnote once Endnote() says so; its paragraphs come
  // between start and end. NoteMark: \chftn, where the note's number stands.
  virtual void NoteStart() {}
  virtual void Endnote() {}
  virtual void NoteEnd() {}
  virtual void NoteMark(const TGroupState& /*state*/) {}
  virtual void Bookmark(std::string_view /*utf8*/) {}
  // The consumer may take the picture's bytes.
  virtual void Picture(structured::TPicture& /*picture*/) {}
  virtual void Title(std::string_view /*utf8*/) {}
};

}  // namespace quelvar::rtf
