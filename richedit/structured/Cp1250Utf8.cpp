/*
 * Appends Windows-1250 bytes to a string as UTF-8, through a table for the 128 high bytes that the
 * first call builds and later calls share.
 */
#include "richedit/structured/Cp1250Utf8.h"

#include <array>

#include "richedit/Utf.h"
#include "richedit/codepages/CodePages.h"

namespace quelvar::structured {

namespace {

struct TUtf8 {
  char Bytes[4];
  std::size_t Length;
};

const std::array<TUtf8, 128>& HighHalf() {
  static const auto table = [] {
    const char32_t* cp1250 = codepages::SingleByteToUnicode(1250);
    std::array<TUtf8, 128> utf8{};
    for (std::size_t i = 0; i < utf8.size(); ++i) {
      std::string bytes;
      AppendUtf8(bytes, cp1250[i + 128]);
      // No terminator is written, so Length tells how many of the four bytes count.
      bytes.copy(utf8[i].Bytes, sizeof utf8[i].Bytes);
      utf8[i].Length = bytes.size();
    }
    return utf8;
  }();
  return table;
}

}  // namespace

void AppendCp1250AsUtf8(std::string& out, std::string_view bytes) {
  const std::array<TUtf8, 128>& high = HighHalf();
  std::size_t run = 0;  // the ASCII not yet copied
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte < 0x80) continue;
    // For a, 0xA3, b: copies a, then C5 81 for the 0xA3, and leaves run at 2, so the last append
    // adds b.
    out.append(bytes.data() + run, i - run);
    out.append(high[byte - 128].Bytes, high[byte - 128].Length);
    run = i + 1;
  }
  out.append(bytes.data() + run, bytes.size() - run);
}

}  // namespace quelvar::structured
