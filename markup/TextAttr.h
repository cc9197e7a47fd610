// The vocabulary shared by the page writer and the document layer: colours,
// paragraph alignment and numbering, style bits and the font attributes of one
// character. Values are those the rich-edit control reports, so they can be
// compared exactly as the conversion requires.
#pragma once

#include <cstdint>
#include <string>

namespace quelvar {

// 0x00BBGGRR; a set top bit names a system colour.
using TColor = std::uint32_t;
inline constexpr TColor clWindowText = 0x80000008;  // the automatic text colour
inline constexpr TColor clRed = 0x000000FF;
inline constexpr TColor clBlue = 0x00FF0000;

enum TAlignment : std::uint8_t {
  taLeftJustify = 0,
  taRightJustify = 1,
  taCenter = 2,
  taJustify = 3,
};

enum TNumbering : std::uint8_t {
  NumberingNone = 0,
  NumberingBullet = 1,
};

// Set of TFontStyle as one byte.
using TFontStyles = std::uint8_t;
inline constexpr TFontStyles fsBold = 1 << 0;
inline constexpr TFontStyles fsItalic = 1 << 1;
inline constexpr TFontStyles fsUnderline = 1 << 2;
inline constexpr TFontStyles fsStrikeOut = 1 << 3;

struct TTextAttr {
  TColor Color = clWindowText;
  std::string Name;
  std::int32_t Size = 0;
  TFontStyles Style = 0;

  bool operator==(const TTextAttr&) const = default;
};

}  // namespace quelvar
