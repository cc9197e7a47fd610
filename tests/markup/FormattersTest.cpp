/*
 * Checks the conversions that turn colours, point sizes and text into the pieces HTML attributes
 * are made of. Most tests are tables of input and expected output, with values chosen at the edges
 * of ranges and encodings.
 */
#include <gtest/gtest.h>

#include "markup/Formatters.h"

namespace quelvar {
namespace {

TEST(ColorToHtml, WritesRedGreenBlueFromTheLowBytes) {
  // The low byte is red, the next green, the third blue: 0x00010203 has 03 lowest and gives
  // "#030201".
  const struct {
    TColor color;
    const char* html;
  } cases[] = {
      {0x00000000, "#000000"}, {clRed, "#FF0000"},        {clBlue, "#0000FF"},
      {0x00123456, "#563412"}, {clWindowText, "#080000"}, {0x00010203, "#030201"},
  };
  for (const auto& c : cases) EXPECT_EQ(ColorToHtml(c.color), c.html) << std::hex << c.color;
}

// A colour with its high bits set converts like its low three bytes: 0x80000008 gives the same
// "#080000" as 0x00000008.
TEST(ColorToHtml, IgnoresTheTopByte) {
  for (const TColor color : {0x00000000u, 0x00ABCDEFu, 0x00000008u}) {
    EXPECT_EQ(ColorToHtml(color | 0xFF000000u), ColorToHtml(color));
    EXPECT_EQ(ColorToHtml(color | 0x80000000u), ColorToHtml(color));
  }
}

TEST(SizeToHtml, MapsPointSizesByRange) {
  // Sizes sit on both sides of each step, such as 13 and 14. Anything outside 0 to 255 falls back
  // to "3", so 255 gives "7" but 256 gives "3".
  const struct {
    std::int32_t size;
    const char* digit;
  } cases[] = {
      {0, "1"},  {8, "1"},   {9, "2"},    {10, "2"},        {11, "3"},        {13, "3"}, {14, "4"},
      {15, "4"}, {16, "5"},  {21, "5"},   {22, "6"},        {28, "6"},        {29, "7"}, {255, "7"},
      {-1, "3"}, {256, "3"}, {1000, "3"}, {INT32_MIN, "3"}, {INT32_MAX, "3"},
  };
  for (const auto& c : cases) EXPECT_EQ(SizeToHtml(c.size), c.digit) << c.size;
}

TEST(AttributeText, EscapesMarkupAndWritesWindows1250OrReferences) {
  // In the malformed case 0xC3 announces a second byte that "(" cannot be: only 0xC3 is replaced,
  // and "(" survives. The NUL case passes its length, as the literal would otherwise end at the
  // NUL.
  const struct {
    const char* name;
    std::string_view utf8;
    std::string_view page;
  } cases[] = {
      {"markup and quotes", "a&b<c>d\"e", "a&amp;b&lt;c&gt;d&quot;e"},
      {"Czech letters as their bytes", "\u017Elu\u0165ou\u010Dk\u00FD", "\x9Elu\x9Dou\xE8k\xFD"},
      // A Japanese face name came out as "?? ?????" before.
      {"characters outside Windows-1250", "MS \u660E\u671D", "MS &#26126;&#26397;"},
      {"beyond the Basic Multilingual Plane", "\U0001F600", "&#128512;"},
      {"a malformed sequence", "a\xC3(b", "a&#65533;(b"},
      {"NUL is no text", std::string_view("a\0b", 3), "ab"},
  };
  for (const auto& c : cases) {
    std::string out;
    AppendAttributeText(out, c.utf8);
    EXPECT_EQ(out, c.page) << c.name;
  }
}

// The number is written without a range check; 0xFFFFFFFF is the longest, with ten digits.
TEST(Escaping, CharacterReferenceIsDecimal) {
  EXPECT_EQ(TCharReference(U'\u20AC').View(), "&#8364;");
  EXPECT_EQ(TCharReference(U'\U0001F600').View(), "&#128512;");
  EXPECT_EQ(TCharReference(0).View(), "&#0;");
  EXPECT_EQ(TCharReference(0xFFFFFFFF).View(), "&#4294967295;");
}

}  // namespace
}  // namespace quelvar
