/*
 * Finds code pages and picture fonts by scanning tables defined elsewhere, and turns bytes into
 * code points and back. The Windows-1250 inverse is derived from the forward table on first use,
 * and the round-trip flags from both directions, so a change to the 1250 table reaches both. That
 * table must therefore be present.
 */
#include "richedit/codepages/CodePages.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace quelvar::codepages {

extern const TSingleByteTable kSingleByteTables[];
extern const int kSingleByteTableCount;
extern const TPictureFont kPictureFonts[];
extern const int kPictureFontCount;

int PictureFontCodePage(std::string_view faceName) {
  const auto sameLetters = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  };
  for (int i = 0; i < kPictureFontCount; ++i) {
    // The lengths must match too, so a prefix of a listed name finds nothing.
    if (std::ranges::equal(kPictureFonts[i].Name, faceName, sameLetters)) {
      return kPictureFonts[i].CodePage;
    }
  }
  return 0;
}

bool IsPictureFont(int codePage) {
  return codePage == kSymbolCodePage || codePage < 0;
}

const char32_t* SingleByteToUnicode(int codePage) {
  for (int i = 0; i < kSingleByteTableCount; ++i) {
    if (kSingleByteTables[i].CodePage == codePage) return kSingleByteTables[i].ToUnicode;
  }
  return nullptr;
}

extern const TDoubleByteTable kDoubleByteTables[];
extern const int kDoubleByteTableCount;

const TDoubleByteTable* DoubleByteTable(int codePage) {
  for (int i = 0; i < kDoubleByteTableCount; ++i) {
    if (kDoubleByteTables[i].CodePage == codePage) return &kDoubleByteTables[i];
  }
  return nullptr;
}

char32_t DoubleByteToUnicode(const TDoubleByteTable& table, unsigned char lead,
                             unsigned char trail) {
  if (lead == 0) return table.Single[trail];
  const std::uint16_t row = table.Row[lead];
  // A row covers trail bytes 0x40 to 0xFE, 191 in all, so 0xFF would read into the next row. Row 2
  // with trail 0x41 reads Pairs[2 * 191 + 1], entry 383.
  if (row == kNoRow || trail < kFirstTrail || trail == 0xFF) return kUndefined;
  return table.Pairs[static_cast<std::size_t>(row) * kTrailCount + (trail - kFirstTrail)];
}

namespace {

// Inverse of the 1250 table over the Basic Multilingual Plane; 0 = none
// (U+0000 itself is byte 0 and handled apart).
std::array<std::uint8_t, 0x10000> BuildCp1250Inverse() {
  std::array<std::uint8_t, 0x10000> inverse{};
  const char32_t* table = SingleByteToUnicode(1250);
  for (int byte = 1; byte < 256; ++byte) {
    // If two bytes gave the same code point, the higher one would win and the lower would fail its
    // round trip.
    if (table[byte] != kUndefined) inverse[table[byte]] = static_cast<std::uint8_t>(byte);
  }
  return inverse;
}

}  // namespace

int UnicodeToCp1250(char32_t codePoint) {
  static const std::array<std::uint8_t, 0x10000> inverse = BuildCp1250Inverse();
  // Answered before the lookup, where a 0 means that no byte exists.
  if (codePoint == 0) return 0;
  if (codePoint >= 0x10000) return -1;
  const std::uint8_t byte = inverse[codePoint];
  return byte ? byte : -1;
}

const std::array<bool, 256>& Cp1250RoundTrips() {
  static const std::array<bool, 256> roundTrips = [] {
    std::array<bool, 256> trips{};
    const char32_t* table = SingleByteToUnicode(1250);
    for (int byte = 1; byte < 256; ++byte) {
      trips[byte] = table[byte] != kUndefined && UnicodeToCp1250(table[byte]) == byte;
    }
    return trips;
  }();
  return roundTrips;
}

extern const TCasePair kUpperCase[];
extern const int kUpperCaseCount;

char32_t ToUpper(char32_t c) {
  if (c < 0x80) return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c;
  const TCasePair* end = kUpperCase + kUpperCaseCount;
  // The binary search needs kUpperCase sorted by rising Letter; ASCII has already returned above.
  const TCasePair* pair = std::lower_bound(
      kUpperCase, end, c, [](const TCasePair& p, char32_t letter) { return p.Letter < letter; });
  return pair != end && pair->Letter == c ? pair->Capital : c;
}

}  // namespace quelvar::codepages
