// The control words the reader acts on, one row each. In: a word's name (a
// control symbol is named by its one character). Out: its row, or nullptr for
// a word the reader ignores.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace quelvar::rtf {

enum class TWordKind : std::uint8_t {
  Destination,  // the group holds that destination
  Flag,         // acts without a parameter; Default is its value
  Toggle,       // on with no parameter or a non-zero one, off with 0; Default is its style bit
  Value,        // takes the parameter, Default when there is none
  Symbol,       // stands for a character; Default is its code point
};

enum class TWordId : std::uint8_t {
  // Destinations
  Body,  // document text: the outermost destination
  Skip,
  Keep,  // a group whose text belongs to its parent, e.g. a field result
  FontTable,
  ColorTable,
  ListTable,
  List,
  ListLevel,
  ListOverrideTable,
  ListOverride,
  LevelText,      // \leveltext
  LevelNumbers,   // \levelnumbers
  ParaNumbering,  // \pn
  NumberText,     // \pntext, \listtext
  // Flags
  Ignorable,  // \*
  Pard,
  Plain,
  Alignment,
  UnderlineNone,
  DocCodePage,  // \ansi, \mac, \pc, \pca
  BulletLevel,  // \pnlvlblt
  // Toggles
  Style,
  Hidden,
  Effect,  // \caps, \scaps: Default is the TCharState::Effects bit
  // Values
  Font,
  DefaultFont,
  FontSize,
  Color,
  Red,
  Green,
  Blue,
  FontCharset,
  FontCodePage,  // \cpg
  AnsiCodePage,
  Unicode,
  UnicodeSkip,      // \uc
  ListNumber,       // \ls
  ListLevelNumber,  // \ilvl
  ListId,
  LevelFormat,  // \levelnfc, \levelnfcn
  LevelStart,   // \levelstartat
  LevelFollow,  // \levelfollow
  // Symbols
  Char,
  Nothing,
  ParagraphEnd,
  LineBreak,
  CellEnd,
  RowEnd,
};

struct TControlWord {
  std::string_view Name;
  TWordKind Kind;
  TWordId Id;
  std::int32_t Default = 0;
};

const TControlWord* FindControlWord(std::string_view name);
// Every row, for checks over the whole table.
std::span<const TControlWord> ControlWordTable();

}  // namespace quelvar::rtf
