// Code page tables. In: a code page number and bytes. Out: Unicode code
// points, the Windows-1250 byte for a code point where it has one, and the
// capital of a letter.
// The tables are generated (tools/gen_codepages.py); undefined bytes map to
// U+FFFD. Fonts whose bytes are pictures (Symbol, Wingdings, ...) have
// tables of their own, found by the face name.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quelvar::codepages {

inline constexpr char16_t kUndefined = 0xFFFD;

struct TSingleByteTable {
  int CodePage;
  char32_t ToUnicode[256];
};

// The code page number Windows gives the Symbol font's encoding. The other
// picture fonts' tables have numbers below zero, which no document can name.
inline constexpr int kSymbolCodePage = 42;

struct TPictureFont {
  std::string_view Name;
  int CodePage;
};

// The table of the picture font of that face name (in any case), or 0 for
// a name that is no picture font's.
int PictureFontCodePage(std::string_view faceName);
// Whether a table is that of a picture font, whose bytes are no letters.
bool IsPictureFont(int codePage);

// The byte -> Unicode table of a single-byte code page, or nullptr.
const char32_t* SingleByteToUnicode(int codePage);

// A double-byte code page: a lead byte and a trail byte make one character.
inline constexpr unsigned kFirstTrail = 0x40;
inline constexpr unsigned kTrailCount = 0xFF - kFirstTrail;
inline constexpr std::uint16_t kNoRow = 0xFFFF;

struct TDoubleByteTable {
  int CodePage;
  const char16_t* Single;    // 256 entries: what a byte that is no lead byte means
  const std::uint16_t* Row;  // 256 entries: a lead byte's row in Pairs, or kNoRow
  const char16_t* Pairs;     // rows of kTrailCount characters, one per trail byte

  bool IsLead(unsigned char byte) const { return Row[byte] != kNoRow; }
};

// For each Windows-1250 byte, whether it decodes to a character that encodes
// back to the same byte: every byte but NUL and the undefined ones.
const std::array<bool, 256>& Cp1250RoundTrips();

// The table of a double-byte code page, or nullptr.
const TDoubleByteTable* DoubleByteTable(int codePage);

// The character of a lead and trail byte; lead 0 for a byte alone.
char32_t DoubleByteToUnicode(const TDoubleByteTable& table, unsigned char lead,
                             unsigned char trail);

// The Windows-1250 byte for a code point, or -1 when it has none.
int UnicodeToCp1250(char32_t codePoint);

struct TCasePair {
  char32_t Letter;
  char32_t Capital;
};

// The capital of a letter that has a single one; any other character as it
// is (so "ß" stays, as Windows' own upper-casing keeps it).
char32_t ToUpper(char32_t c);

}  // namespace quelvar::codepages
