// What an RTF group carries and a closing brace restores.
#pragma once

#include <cstdint>

#include "markup/TextAttr.h"
#include "richedit/rtf/RtfControlWords.h"

namespace quelvar::rtf {

// TCharState::Effects; either shows the text in capitals.
inline constexpr std::uint8_t kCaps = 1 << 0;
inline constexpr std::uint8_t kSmallCaps = 1 << 1;

struct TCharState {
  int Font = -1;  // index in the font table; -1: the \deff font
  int HalfPoints = 24;
  int Color = 0;
  TFontStyles Style = 0;
  bool Hidden = false;
  std::uint8_t Effects = 0;

  bool operator==(const TCharState&) const = default;
};

struct TParaState {
  TAlignment Alignment = taLeftJustify;
  bool PnBullet = false;
  int List = 0;  // \lsN, 0 for none
  int Level = 0;
};

struct TGroupState {
  TWordId Destination = TWordId::Body;
  TCharState Char;
  TParaState Para;
  int UnicodeSkip = 1;  // \ucN
};

}  // namespace quelvar::rtf
