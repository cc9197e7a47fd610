// What the RTF interpreter reports while it reads, in the manner of a SAX
// parser: body text with the group state in force, paragraph, line, cell and
// row ends, the end of the document. In: calls from the interpreter, in
// document order. Out: whatever document the consumer builds. The tables a
// document declares (fonts, colours, lists) are read from TDocumentTables,
// which the interpreter fills before the text that uses them. Hidden text
// never arrives. The events a structured reading adds have empty defaults,
// so a consumer of the control's text ignores them.
#pragma once

#include <cstdint>
#include <string_view>

#include "richedit/rtf/RtfColorTable.h"
#include "richedit/rtf/RtfFontTable.h"
#include "richedit/rtf/RtfListTables.h"
#include "richedit/rtf/RtfState.h"

namespace quelvar::rtf {

struct TDocumentTables {
  TFontTable Fonts;
  TColorTable Colors;
  TListTables Lists;
  int DefaultFont = 0;  // \deff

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
  virtual void CellEnd(const TGroupState& state) = 0;
  virtual void RowEnd(const TGroupState& state) = 0;
  // The input ended; state: the one in force where the document closed.
  virtual void End(const TGroupState& state) = 0;
};

}  // namespace quelvar::rtf
