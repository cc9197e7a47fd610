#include <gtest/gtest.h>

#include "markup/Formatters.h"

namespace quelvar {
namespace {

TEST(ColorToHtml, WritesRedGreenBlueFromTheLowBytes) {
  const struct {
    TColor color;
    const char* html;
  } cases[] = {
      {0x00000000, "#000000"}, {clRed, "#FF0000"},        {clBlue, "#0000FF"},
      {0x00123456, "#563412"}, {clWindowText, "#080000"}, {0x00010203, "#030201"},
  };
  for (const auto& c : cases) EXPECT_EQ(ColorToHtml(c.color), c.html) << std::hex << c.color;
}

TEST(ColorToHtml, IgnoresTheTopByte) {
  for (const TColor color : {0x00000000u, 0x00ABCDEFu, 0x00000008u}) {
    EXPECT_EQ(ColorToHtml(color | 0xFF000000u), ColorToHtml(color));
    EXPECT_EQ(ColorToHtml(color | 0x80000000u), ColorToHtml(color));
  }
}

TEST(SizeToHtml, MapsPointSizesByRange) {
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

TEST(Escaping, TextKeepsQuotesAttributesDoNot) {
  std::string text, attribute;
  AppendEscapedText(text, "a&b<c>d\"e");
  AppendEscapedAttribute(attribute, "a&b<c>d\"e");
  EXPECT_EQ(text, "a&amp;b&lt;c&gt;d\"e");
  EXPECT_EQ(attribute, "a&amp;b&lt;c&gt;d&quot;e");
}

TEST(Escaping, CharacterReferenceIsDecimal) {
  std::string out;
  AppendCharReference(out, U'\u20AC');
  AppendCharReference(out, U'\U0001F600');
  EXPECT_EQ(out, "&#8364;&#128512;");
}

}  // namespace
}  // namespace quelvar
