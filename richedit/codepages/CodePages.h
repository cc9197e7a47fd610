// Code page tables. In: a code page number and bytes. Out: Unicode code
// points, and the Windows-1250 byte for a code point where it has one.
// The tables are generated (tools/gen_codepages.py); undefined bytes map to
// U+FFFD.
#pragma once

#include <array>
#include <cstdint>

namespace quelvar::codepages {

inline constexpr char16_t kUndefined = 0xFFFD;

struct TSingleByteTable {
  int CodePage;
  char16_t ToUnicode[256];
};

// The code page number Windows gives the Symbol font's encoding.
inline constexpr int kSymbolCodePage = 42;

// The byte -> Unicode table of a single-byte code page, or nullptr.
const char16_t* SingleByteToUnicode(int codePage);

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

}  // namespace quelvar::codepages
