// The one UTF-8 module: validation by maximal invalid parts, and encoding.
#include <gtest/gtest.h>

#include "richedit/Utf.h"

namespace quelvar {
namespace {

// Collects what the callback receives, so each replacement shows as U+FFFD in its place among the
// characters.
std::u32string Decoded(std::string_view bytes) {
  std::u32string out;
  DecodeUtf8(bytes, [&](char32_t c) { out += c; });
  return out;
}

TEST(Utf8Decoder, EachMaximalInvalidPartIsOneReplacement) {
  // An invalid part runs as far as the bytes could still begin a character. E2 82 before x is one
  // such part and gives one U+FFFD; in ED A0 80 the A0 can't follow ED, so each of the three bytes
  // is replaced alone.
  const struct {
    const char* name;
    std::string_view bytes;
    std::u32string chars;
  } cases[] = {
      {"ASCII and two to four bytes", "a\xC4\x8D\xE2\x82\xAC\xF0\x9F\x98\x80",
       U"a\u010D\u20AC\U0001F600"},
      {"a surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"the last code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
      {"overlong two bytes", "\xC0\xAF", U"\uFFFD\uFFFD"},
      {"overlong three bytes", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
      {"a sequence cut by ASCII", "\xE2\x82x", U"\uFFFDx"},
      {"a sequence cut by a lead byte", "\xE2\xC4\x8D", U"\uFFFD\u010D"},
      {"a lone continuation byte", "\x80y", U"\uFFFDy"},
      {"a sequence cut by the end", "z\xF0\x9F\x98", U"z\uFFFD"},
      {"bytes that never lead", "\xF5\xFF", U"\uFFFD\uFFFD"},
  };
  for (const auto& c : cases) EXPECT_EQ(Decoded(c.bytes), c.chars) << c.name;
}

// A writer steps through its text a character at a time.
TEST(Utf8Decoder, NextCharacterStopsBeforeTheByteThatBrokeASequence) {
  // The index moves forward on failure too, so a loop over the text always ends: the cut E2 82
  // takes i from 0 to 2 and leaves x for the next call, and the last FF takes it from 5 to 6.
  const std::string_view text = "\xE2\x82x\xC4\x8D\xFF";
  std::size_t i = 0;
  char32_t c;
  EXPECT_FALSE(NextUtf8Char(text, i, c));
  EXPECT_EQ(i, 2u);
  EXPECT_TRUE(NextUtf8Char(text, i, c));
  EXPECT_EQ(c, U'x');
  EXPECT_TRUE(NextUtf8Char(text, i, c));
  EXPECT_EQ(c, U'\u010D');
  EXPECT_FALSE(NextUtf8Char(text, i, c));
  EXPECT_EQ(c, kReplacementChar);
  EXPECT_EQ(i, text.size());
}

// A properly encoded U+FFFD is valid input, so validity can't be told by looking for that
// character in the decoded text.
TEST(Utf8Decoder, ReportsMalformedInputButNotAWrittenReplacement) {
  EXPECT_TRUE(IsValidUtf8("\xEF\xBF\xBD and \xC5\xA1"));
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));
  EXPECT_FALSE(IsValidUtf8("cut \xC5"));
}

TEST(Utf16Decoder, PairsSurrogatesAndReplacesLoneOnes) {
  const struct {
    const char* name;
    std::u16string units;
    std::u32string chars;
  } cases[] = {
      {"a pair", u"a\xD83D\xDE00z", U"a\U0001F600z"},
      {"a lone high one before a letter", u"\xD83Dz", U"\uFFFDz"},
      {"two high ones", u"\xD83D\xD83D\xDE00", U"\uFFFD\U0001F600"},
      {"a lone low one", u"\xDE00z", U"\uFFFDz"},
      {"a high one at the end", u"z\xD83D", U"z\uFFFD"},
  };
  for (const auto& c : cases) {
    std::u32string out;
    TUtf16Decoder decoder;
    const auto put = [&](char32_t ch) { out += ch; };
    for (const char16_t unit : c.units) decoder.Feed(unit, put);
    // The decoder holds a high surrogate until the next unit shows whether it has a pair. Without
    // Finish, the row that ends in D83D would lose its replacement.
    decoder.Finish(put);
    EXPECT_EQ(out, c.chars) << c.name;
  }
}

TEST(Utf8Encoder, WritesEachLengthAndReplacesWhatIsNoCharacter) {
  std::string out;
  for (const char32_t c : {U'a', U'\u010D', U'\u20AC', U'\U0001F600'}) AppendUtf8(out, c);
  EXPECT_EQ(out, "a\xC4\x8D\xE2\x82\xAC\xF0\x9F\x98\x80");
  EXPECT_EQ(Decoded(out), U"a\u010D\u20AC\U0001F600");
  out.clear();
  // A surrogate and a number past U+10FFFF have no UTF-8 form, so each is written as EF BF BD.
  AppendUtf8(out, 0xD800);
  AppendUtf8(out, 0x110000);
  EXPECT_EQ(out, "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace quelvar
