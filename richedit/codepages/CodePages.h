// Code page tables. In: a code page number and bytes. Out: Unicode code
// points, and the Windows-1250 byte for a code point where it has one.
// The tables are generated (tools/gen_codepages.py); undefined bytes map to
// U+FFFD.
#pragma once

#include <cstdint>

namespace quelvar::codepages {

inline constexpr char16_t kUndefined = 0xFFFD;

struct TSingleByteTable {
  int CodePage;
  char16_t ToUnicode[256];
};

// The byte -> Unicode table of a single-byte code page, or nullptr.
const char16_t* SingleByteToUnicode(int codePage);

// The Windows-1250 byte for a code point, or -1 when it has none.
int UnicodeToCp1250(char32_t codePoint);

}  // namespace quelvar::codepages
