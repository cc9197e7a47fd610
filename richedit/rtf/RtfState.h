// What an RTF group carries and a closing brace restores.
#pragma once

#include <cstdint>

#include "markup/TextAttr.h"
#include "richedit/rtf/RtfControlWords.h"

namespace quelvar::rtf {

// TCharState::Effects; either shows the text in capitals.
inline constexpr std::uint8_t kCaps = 1 << 0;
inline constexpr std::uint8_t kSmallCaps = 1 << 1;

enum class TVertical : std::uint8_t { Baseline, Super, Sub };

struct TCharState {
  int Font = -1;  // index in the font table; -1: the \deff font
  int HalfPoints = 24;
  int Color = 0;
  TFontStyles Style = 0;
  bool Hidden = false;
  // Only the structured reading shows these.
  std::uint8_t Effects = 0;
  TVertical Vertical = TVertical::Baseline;
  int Background = 0;  // colour table index of \highlight, \cb, \chcbpat; 0: none

  bool operator==(const TCharState&) const = default;
};

struct TParaState {
  TAlignment Alignment = taLeftJustify;
  bool PnBullet = false;
  int List = 0;  // \lsN, 0 for none
  int Level = 0;
  // Only the structured reading shows these.
  int LeftIndent = 0;  // twips
  int RightIndent = 0;
  int FirstIndent = 0;
  int SpaceBefore = 0;
  int SpaceAfter = 0;
  int OutlineLevel = -1;          // \outlinelevelN; -1: none
  std::uint8_t StyleHeading = 0;  // 1 to 9 from a style named "heading N"
  bool InTable = false;           // \intbl
  int NestLevel = 0;              // \itapN
  bool Pn = false;                // numbered by a legacy \pn
  int PnFormat = 0;               // a \levelnfc value
  int PnLevel = 0;
  int PnStart = 1;
};

struct TGroupState {
  TWordId Destination = TWordId::Body;
  // The destination this group opened whose end the reader reports; Body
  // for none.
  TWordId Opened = TWordId::Body;
  TCharState Char;
  TParaState Para;
  int UnicodeSkip = 1;  // \ucN
};

}  // namespace quelvar::rtf
