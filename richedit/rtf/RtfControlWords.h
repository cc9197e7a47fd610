// The control words the reader acts on, one row each. In: a word's name (a
// control symbol is named by its one character). Out: its row, or nullptr for
// a word the reader ignores.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "richedit/rtf/RtfTokenizer.h"

namespace quelvar::rtf {

enum class TWordKind : std::uint8_t {
  Destination,  // the group holds that destination; Default: the one of the exact reading
  Flag,         // acts without a parameter; Default is its value
  Toggle,       // on with no parameter or a non-zero one, off with 0; Default is its style bit
  Value,        // takes the parameter, Default when there is none
  Symbol,       // stands for a character or an end; Default is its code point
};

enum class TWordId : std::uint8_t {
  // Destinations
  Body,  // document text: the outermost destination
  Skip,
  Keep,     // a group whose text belongs to its parent, e.g. a field result
  Unknown,  // as the Default of a row: a word the exact reading does not know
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
  // Destinations of the structured reading
  StyleSheet,
  StyleEntry,  // a group in the style sheet: one style
  Info,
  Title,
  Field,
  FieldInstruction,
  Note,
  Bookmark,
  Picture,
  Shape,          // \shp: text flows through; its result only without a picture
  ShapeProperty,  // \sp
  ShapeName,      // \sn
  ShapeValue,     // \sv: holds the shape's picture when its name is pib
  ShapeResult,    // \shprslt: the shape drawn for old readers
  // Formatting that a style can carry, FirstFormatting to LastFormatting
  Alignment,
  UnderlineNone,
  Style,
  Hidden,
  Effect,    // \caps, \scaps: Default is the TCharState::Effects bit
  Vertical,  // \super, \sub, \nosupersub: Default is the TVertical
  Raise,     // \upN
  Lower,     // \dnN
  Font,
  FontSize,
  Color,
  Background,
  LeftIndent,
  RightIndent,
  FirstIndent,
  SpaceBefore,
  SpaceAfter,
  OutlineLevel,
  ListNumber,       // \ls
  ListLevelNumber,  // \ilvl
  Language,         // \lang
  // Other flags
  Ignorable,  // \*
  Pard,
  Plain,
  DocCodePage,  // \ansi, \mac, \pc, \pca
  BulletLevel,  // \pnlvlblt
  PnFormat,     // \pndec, \pnucrm, ...: Default is the \levelnfc value
  InTable,
  RowDefaults,  // \trowd
  CellMerge,    // \clmgf, \clmrg, \clvmgf, \clvmrg: Default is the TCellMerge
  CellBorder,   // \clbrdrt, ...
  RowBorder,    // \trbrdrt, ...
  BorderNone,   // \brdrnone, \brdrnil: the border just named has none
  PictureKind,  // Default is the structured::TPictureKind
  Endnote,      // \ftnalt
  // Other values
  DefaultFont,
  Red,
  Green,
  Blue,
  FontCharset,
  FontCodePage,  // \cpg
  AnsiCodePage,
  Unicode,
  UnicodeSkip,  // \uc
  ListId,
  LevelFormat,  // \levelnfc, \levelnfcn
  LevelStart,   // \levelstartat
  LevelFollow,  // \levelfollow
  PnLevel,      // \pnlvlN
  PnStart,
  ParaStyle,   // \s
  CharStyle,   // \cs
  OtherStyle,  // \ds, \ts: section and table styles, never applied
  BasedOn,
  NestLevel,  // \itap
  CellRight,  // \cellx
  PictureWidth,
  PictureHeight,
  PictureGoalWidth,
  PictureGoalHeight,
  PictureScaleX,
  PictureScaleY,
  DefaultLanguage,
  // Symbols
  Char,
  Nothing,
  ParagraphEnd,
  LineBreak,
  CellEnd,
  NestedCellEnd,
  RowEnd,
  NestedRowEnd,
  NoteMark,  // \chftn
};

inline constexpr TWordId FirstFormatting = TWordId::Alignment;
inline constexpr TWordId LastFormatting = TWordId::Language;

struct TControlWord {
  std::string_view Name;
  TWordKind Kind;
  TWordId Id;
  std::int32_t Default = 0;
};

// packed: PackedLetters(name), which a reader may have at hand.
const TControlWord* FindControlWord(std::string_view name, std::uint64_t packed);
inline const TControlWord* FindControlWord(std::string_view name) {
  return FindControlWord(name, PackedLetters(name));
}
// Every row, for checks over the whole table.
std::span<const TControlWord> ControlWordTable();

}  // namespace quelvar::rtf
