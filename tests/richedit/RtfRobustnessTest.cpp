// Broken and hostile input: ReadRtf keeps what it could read and returns.
#include <gtest/gtest.h>

#include <random>

#include "RtfTestSupport.h"
#include "richedit/rtf/RtfInterpreter.h"
#include "richedit/rtf/RtfReader.h"

namespace quelvar::test {
namespace {

using rtf::kMaxGroupDepth;

std::string Repeat(std::string_view part, std::size_t times) {
  std::string out;
  out.reserve(part.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += part;
  return out;
}

const TTextCase kBroken[] = {
    {"MissingClosingBraces", R"({\rtf1 abc{\b def)", "abcdef"},
    {"ExtraClosingBraces", R"({\rtf1 a}}})", "a"},
    {"TruncatedInHexEscape", R"({\rtf1 ab\'e)", "ab"},
    {"TruncatedAfterBackslash", R"({\rtf1 ab\)", "ab"},
    {"TruncatedInControlWord", R"({\rtf1 ab\pa)", "ab"},
    {"TruncatedInParameter", R"({\rtf1 ab\fs2)", "ab"},
    {"BrokenHexEscapeIsDropped", R"({\rtf1 a\'3?b})", "a?b"},
    {"ThousandLetterWord", "{\\rtf1 a\\" + Repeat("b", 1000) + " c}", "ac"},
    {"OverlongWordMatchesNothing", "{\\rtf1 a\\" + Repeat("x", 40) + "par b}", "ab"},
    {"HundredDigitParameter", "{\\rtf1 a\\fs" + Repeat("9", 100) + " b}", "ab"},
    {"HugeNegativeParameter", "{\\rtf1 a\\u-" + Repeat("9", 100) + " b}", "a"},
    {"BinPastTheEnd", R"({\rtf1 a\bin99999 xyz})", "a"},
    {"BinNegative", R"({\rtf1 a\bin-5 b})", "ab"},
    {"BinWithoutLength", R"({\rtf1 a\bin b})", "ab"},
    {"UcHugeIsCapped", "{\\rtf1 {\\uc99999\\u269 " + Repeat("a", 20) + "}}",
     "\xE8"
     "aaaa"},
    {"NulBytesAreNotText", std::string("{\\rtf1 a\0b\0}", 12), "ab"},
    {"DeepNestingKeepsItsText",
     "{\\rtf1 a" + Repeat("{", 1000000) + "b" + Repeat("}", 1000000) + "c}", "abc"},
    {"NestingAtTheLimitIsRead",
     "{\\rtf1 a" + Repeat("{", kMaxGroupDepth - 1) + "b" + Repeat("}", kMaxGroupDepth - 1) + "c}",
     "abc"},
    {"NestingPastTheLimitKeepsTextNotFormatting",
     "{\\rtf1 a" + Repeat("{", kMaxGroupDepth) + "b\\v x" + Repeat("}", kMaxGroupDepth) + "c}",
     "abxc"},
    {"UnclosedNesting", "{\\rtf1 a" + Repeat("{\\b ", 900) + "b", "ab"},
};
INSTANTIATE_TEST_SUITE_P(Broken, RtfText, testing::ValuesIn(kBroken), CaseName());

TEST(RtfRandom, RandomBytesAfterHeaderGiveADocument) {
  std::mt19937 random(20260101);
  for (int round = 0; round < 200; ++round) {
    std::string rtf = "{\\rtf";
    const std::string_view alphabet = "{}\\'abu0123456789- ;*\x80\xff\r\n";
    for (int i = 0; i < 2000; ++i) {
      rtf += random() % 4 ? alphabet[random() % alphabet.size()] : static_cast<char>(random());
    }
    const auto doc = ReadRtf(rtf);
    ASSERT_FALSE(doc.Chars.empty());
    ASSERT_FALSE(doc.Paras.empty());
  }
}

}  // namespace
}  // namespace quelvar::test
