// The text ReadRtf gives: characters, paragraph ends, destinations.
#include <gtest/gtest.h>

#include "RtfTestSupport.h"

namespace quelvar::test {
namespace {

struct TTextCase {
  const char* Name;
  std::string_view Rtf;
  std::string_view Text;
};

class RtfText : public testing::TestWithParam<TTextCase> {};

TEST_P(RtfText, ReadsAs) {
  EXPECT_EQ(test::RtfText(GetParam().Rtf), GetParam().Text);
}

const TTextCase kBasics[] = {
    {"PlainWords", R"({\rtf1 Hello world})", "Hello world"},
    {"ControlWordSpaceIsDelimiter", R"({\rtf1\b bold\b0  x})", "bold x"},
    {"FinalParIsDropped", R"({\rtf1 a\par})", "a"},
    {"OnlyTheLastParIsDropped", R"({\rtf1 a\par\par})", "a\r\n"},
    {"ParSeparatesParagraphs", R"({\rtf1 a\par b})", "a\r\nb"},
    {"RawLineBreaksAreNotText", "{\\rtf1 a\r\nb\nc\rd}", "abcd"},
    {"BackslashNewlineIsParagraphEnd", "{\\rtf1 a\\\nb\\\r\nc}", "a\r\nb\r\nc"},
    {"HexEscapeInAnsi", R"({\rtf1\ansi caf\'e9})", "caf\xE9"},
    {"EscapedSyntaxCharacters", R"({\rtf1 \{\}\\})", "{}\\"},
    {"NestedGroupsKeepText", R"({\rtf1 a{b{c}d}e})", "abcde"},
    {"TextAfterOutermostGroupIgnored", R"({\rtf1 a}b{c})", "a"},
    {"FontTableIsNotText", R"({\rtf1{\fonttbl{\f0 Arial;}}x})", "x"},
    {"ColorTableIsNotText", R"({\rtf1{\colortbl;\red1\green2\blue3;}x})", "x"},
};
INSTANTIATE_TEST_SUITE_P(Basics, RtfText, testing::ValuesIn(kBasics),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace quelvar::test
