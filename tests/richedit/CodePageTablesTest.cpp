// The generated code page tables against the system's iconv: they may
// differ only where tools/codepages-vs-iconv.txt says Windows does.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include "richedit/codepages/CodePages.h"

namespace quelvar::codepages {
namespace {

// The number finds our table, the name opens iconv's converter; a name that iconv does not know
// ends the test at the ASSERT below.
constexpr struct {
  int CodePage;
  const char* IconvName;
} kCodePages[] = {
    {1250, "CP1250"},   {1251, "CP1251"}, {1252, "CP1252"},     {1253, "CP1253"},
    {1254, "CP1254"},   {1255, "CP1255"}, {1256, "CP1256"},     {1257, "CP1257"},
    {1258, "CP1258"},   {874, "CP874"},   {437, "CP437"},       {850, "CP850"},
    {852, "CP852"},     {866, "CP866"},   {10000, "MACINTOSH"}, {10029, "MAC-CENTRALEUROPE"},
    {10007, "CP10007"}, {932, "CP932"},   {936, "CP936"},       {949, "CP949"},
    {950, "CP950"},
};

// One byte sequence through iconv; U+FFFD when it is no single character.
// Code pages with combining marks hold a letter back until flushed.
char32_t IconvDecode(iconv_t cd, std::string bytes) {
  // One descriptor serves a whole code page, so state left by the previous sequence, such as a
  // letter held back, must be cleared first.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  // Room for more than one character, so that a longer result is recognised by its size instead of
  // failing for lack of space.
  char32_t out[4];
  char* in = bytes.data();
  std::size_t inLeft = bytes.size();
  auto* outPtr = reinterpret_cast<char*>(out);
  std::size_t outLeft = sizeof out;
  if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || inLeft) {
    return kUndefined;
  }
  // Appends a held letter after what is already in out, since outPtr and outLeft carry on from the
  // call above.
  iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
  // One character is 4 bytes; none gives 0 and two give 8, and both count as undefined.
  return sizeof out - outLeft == sizeof(char32_t) ? out[0] : kUndefined;
}

// The text is compared whole with the lines of the list, so its format must match theirs: 1250,
// "81", U+0081 and U+FFFD give "1250 81 U+0081 iconv U+FFFD".
std::string Line(int codePage, std::string_view hex, char32_t ours, char32_t theirs) {
  char text[64];
  std::snprintf(text, sizeof text, "%d %s U+%04X iconv U+%04X", codePage, std::string(hex).c_str(),
                static_cast<unsigned>(ours), static_cast<unsigned>(theirs));
  return text;
}

std::string Hex(unsigned value, int digits) {
  char text[8];
  std::snprintf(text, sizeof text, "%0*X", digits, value);
  return text;
}

// Goes through every single byte, or for a double-byte page every byte that stands alone and every
// lead with its trails, and keeps a line for each mismatch.
std::set<std::string> Differences(int codePage, iconv_t cd) {
  std::set<std::string> lines;
  const auto compare = [&](std::string bytes, char32_t ours, std::string_view hex) {
    const char32_t theirs = IconvDecode(cd, bytes);
    if (ours != theirs) lines.insert(Line(codePage, hex, ours, theirs));
  };
  // Null means that the page is not a single-byte one; it must then have a double-byte table,
  // which is dereferenced unchecked below.
  if (const char32_t* single = SingleByteToUnicode(codePage)) {
    for (unsigned b = 0; b < 256; ++b) compare(std::string(1, char(b)), single[b], Hex(b, 2));
    return lines;
  }
  const TDoubleByteTable& table = *DoubleByteTable(codePage);
  for (unsigned lead = 0; lead < 256; ++lead) {
    if (!table.IsLead(static_cast<unsigned char>(lead))) {
      // A byte that leads no pair is a character by itself, looked up with lead 0.
      compare(std::string(1, char(lead)), DoubleByteToUnicode(table, 0, char(lead)), Hex(lead, 2));
      continue;
    }
    // Trails end at 0xFE. Lead 0x81 with trail 0x40 is listed as 8140.
    for (unsigned trail = kFirstTrail; trail < 0xFF; ++trail) {
      const char32_t ours = DoubleByteToUnicode(table, char(lead), char(trail));
      compare(std::string{char(lead), char(trail)}, ours, Hex(lead << 8 | trail, 4));
    }
  }
  return lines;
}

std::set<std::string> ListedDifferences() {
  std::ifstream in(QUELVAR_TEST_DATA "/../../tools/codepages-vs-iconv.txt");
  // Not fatal: with no list the set stays empty, and each difference found is then reported as
  // well.
  EXPECT_TRUE(in) << "the list of differences is missing";
  std::set<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] != '#') lines.insert(line);
  }
  return lines;
}

TEST(CodePageTables, DifferFromIconvOnlyWhereListed) {
  std::set<std::string> found;
  for (const auto& [codePage, name] : kCodePages) {
    // Naming the byte order keeps iconv from writing a byte order mark, which would count as a
    // second character; the output is read directly as char32_t, so the host must be little-endian
    // too.
    const iconv_t cd = iconv_open("UTF-32LE", name);
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1)) << name;
    // Each line begins with its page number, so lines of different pages cannot collide in the
    // merge.
    found.merge(Differences(codePage, cd));
    iconv_close(cd);
  }
  const std::set<std::string> listed = ListedDifferences();
  for (const std::string& line : found)
    EXPECT_TRUE(listed.contains(line)) << "not listed: " << line;
  // The other direction: an entry that no longer differs must leave the list.
  for (const std::string& line : listed) EXPECT_TRUE(found.contains(line)) << "no longer: " << line;
}

// A picture font's byte that Unicode has no character for keeps the
// private-use code point the font itself answers to.
TEST(CodePageTables, PictureFontsKeepPrivateUseForTheirOwnGlyphs) {
  for (const char* name :
       {"Wingdings", "Wingdings 2", "Wingdings 3", "Webdings", "Zapf Dingbats"}) {
    const int codePage = PictureFontCodePage(name);
    // Picture fonts have negative numbers, apart from real code pages; 0 means that the name is no
    // picture font.
    ASSERT_LT(codePage, 0) << name;
    const char32_t* table = SingleByteToUnicode(codePage);
    ASSERT_NE(table, nullptr) << name;
    EXPECT_EQ(table[0x20], U' ') << name;
    for (unsigned b = 0x21; b < 256; ++b) {
      // In this range an entry must match its own byte: 0x41 may give U+F041 but not U+F042.
      // Outside it, anything but kUndefined passes.
      const bool privateUse = table[b] >= 0xF000 && table[b] <= 0xF0FF;
      EXPECT_TRUE(table[b] != kUndefined && (!privateUse || table[b] == 0xF000 + b))
          << name << " byte " << b;
    }
  }
  EXPECT_EQ(PictureFontCodePage("symbol"), kSymbolCodePage);
  EXPECT_EQ(PictureFontCodePage("Arial"), 0);
}

TEST(UpperCase, CapitalsOfLettersThatHaveOne) {
  // Besides plain pairs: capitals and digits stay as they are, U+00FF has its capital outside
  // Latin-1, final sigma shares the capital of the ordinary one, U+00DF has no single-character
  // capital in the standard simple mapping, and the last letter needs more than 16 bits.
  const struct {
    char32_t Letter, Capital;
  } cases[] = {{U'a', U'A'},           {U'Z', U'Z'},           {U'1', U'1'},
               {U'\u010D', U'\u010C'}, {U'\u00FF', U'\u0178'}, {U'\u03C2', U'\u03A3'},
               {U'\u0436', U'\u0416'}, {U'\u00DF', U'\u00DF'}, {U'\U00010428', U'\U00010400'}};
  for (const auto& c : cases)
    EXPECT_EQ(ToUpper(c.Letter), c.Capital) << std::hex << static_cast<std::uint32_t>(c.Letter);
}

}  // namespace
}  // namespace quelvar::codepages
