// The document model that a reader builds and the control face answers from:
// one text and runs over it. Text holds one Windows-1250 byte a character with
// CR LF paragraph ends; a character that Windows-1250 lacks stands as '?' in
// Text and is listed in Wide with its code point. Paragraph runs and character
// runs start at text offsets, ascending; each list starts at offset 0 and is
// never empty, so an empty document still carries its character attributes.
// Offsets are 32 bits wide, so a run or a wide character takes 8 bytes: a
// document formatted at every character must not need many times its size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "markup/TextAttr.h"
#include "richedit/WideChars.h"

namespace quelvar {

struct TParaFormat {
  TAlignment Alignment = taLeftJustify;
  TNumbering Numbering = NumberingNone;

  bool operator==(const TParaFormat&) const = default;
};

inline constexpr std::size_t kMaxTextOffset = UINT32_MAX;

struct TParaRun {
  TTextOffset Start;
  TParaFormat Format;
};

struct TCharRun {
  TTextOffset Start;
  std::uint32_t Attr;  // index into TRichDocument::Attrs
};

struct TRichDocument {
  std::string Text;
  TWideChars Wide;
  std::vector<TParaRun> Paras;
  std::vector<TCharRun> Chars;
  std::vector<TTextAttr> Attrs;  // distinct attribute sets, each stored once
};

// What the control reports for text read as plain text, and for its caret
// when it holds nothing.
TTextAttr DefaultCharAttr();

}  // namespace quelvar
