// How ReadRtf decodes bytes and \uN into Windows-1250.
#include <gtest/gtest.h>

#include "RtfTestSupport.h"
#include "richedit/rtf/RtfReader.h"

namespace quelvar::test {
namespace {

const TTextCase kCodePages[] = {
    {"FontCharset238OverridesAnsi", R"({\rtf1\ansi{\fonttbl{\f0\fcharset238 A;}}\f0 \'e8\'9a})",
     "\xE8\x9A"},
    {"FontCharset0IsWestern", R"({\rtf1\ansicpg1250{\fonttbl{\f0\fcharset0 A;}}\f0 \'c3})", "?"},
    {"AnsiCpgWithoutFontCharset", R"({\rtf1\ansi\ansicpg1250 \'9a})", "\x9A"},
    {"AnsiIsWindows1252", R"({\rtf1\ansi \'8a})", "\x8A"},
    {"InvalidAnsiCpgKeepsAnsi", R"({\rtf1\ansi\ansicpg0 \'e9})", "\xE9"},
    {"MacRoman", R"({\rtf1\mac \'8e})", "\xE9"},
    {"Pc437", R"({\rtf1\pc \'82})", "\xE9"},
    {"Pca850", R"({\rtf1\pca \'90})", "\xC9"},
    {"FontCodePageWord", R"({\rtf1{\fonttbl{\f0\cpg1250 A;}}\f0 \'9e})", "\x9E"},
    {"RawEightBitBytesUseTheFontCodePage", "{\\rtf1{\\fonttbl{\\f0\\fcharset238 A;}}\\f0 \xE8}",
     "\xE8"},
    {"SymbolFontBullet", R"({\rtf1{\fonttbl{\f0\fcharset2 Symbol;}}\f0 \'b7})", "\x95"},
    {"SymbolFontLettersAreGreek", R"({\rtf1{\fonttbl{\f0\fcharset2 Symbol;}}\f0 a})", "?"},
    {"SymbolFontPrivateUseIsMapped", R"({\rtf1{\fonttbl{\f0\fcharset2 Symbol;}}\f0 \u-3913?})",
     "\x95"},
    {"Utf8CodePage", R"({\rtf1\ansicpg65001 \'c4\'8d})", "\xE8"},
    {"Utf8CutSequenceDropped", R"({\rtf1\ansicpg65001 \'c4x})", "x"},
    {"LeadByteBeforeControlWordDropped", R"({\rtf1{\fonttbl{\f0\fcharset128 A;}}\f0 \'82\par x})",
     "\r\nx"},
};
INSTANTIATE_TEST_SUITE_P(CodePages, RtfText, testing::ValuesIn(kCodePages), CaseName());

// Windows-1250 bytes under code page 1250 go into the text without decoding;
// what decoding would drop or replace still is.
const TTextCase kCp1250Bytes[] = {
    {"HexBytesAmidAscii", R"({\rtf1\ansicpg1250 P\'f8\'edli\'9a})", "P\xF8\xEDli\x9A"},
    {"RawBytesAmidAscii", "{\\rtf1\\ansicpg1250 P\xF8\xEDli\x9A \xE8x}", "P\xF8\xEDli\x9A \xE8x"},
    {"UndefinedHexByte", R"({\rtf1\ansicpg1250 a\'81b})", "a?b"},
    {"UndefinedRawByte", "{\\rtf1\\ansicpg1250 a\x81\xE8}", "a?\xE8"},
    {"NulHexByte", R"({\rtf1\ansicpg1250 a\'00b})", "ab"},
    {"HiddenBytes", "{\\rtf1\\ansicpg1250 a{\\v \\'e8\xE8}b}", "ab"},
    {"AfterUnpairedSurrogate", R"({\rtf1\ansicpg1250\uc0 \u55357\'e8})", "?\xE8"},
    {"FontLeaves1250", R"({\rtf1\ansicpg1250{\fonttbl{\f1\fcharset0 A;}}\'e8{\f1 \'e8}\'e8})",
     "\xE8?\xE8"},
};
INSTANTIATE_TEST_SUITE_P(Cp1250Bytes, RtfText, testing::ValuesIn(kCp1250Bytes), CaseName());

const TTextCase kUnicode[] = {
    {"UnicodeWithFallback", R"({\rtf1 \u269?x})", "\xE8x"},
    {"HexFallbackCountsOne", R"({\rtf1 \u269\'e8x})", "\xE8x"},
    {"ControlWordFallbackCountsOne", R"({\rtf1 \u269\tab x})", "\xE8x"},
    {"NegativeIsSigned16Bit", R"({\rtf1 \u-3913?})", "?"},
    {"Uc0HasNoFallback", R"({\rtf1\uc0\u269 x})", "\xE8x"},
    {"Uc2SkipsTwo", R"({\rtf1\uc2\u269 abx})", "\xE8x"},
    {"UcIsScopedToGroup", R"({\rtf1{\uc2 a}\u269 bc})",
     "a\xE8"
     "c"},
    {"FallbackStopsAtGroupEnd", R"({\rtf1{\uc3\u269 a}b})",
     "\xE8"
     "b"},
    {"SurrogatePairIsOneCharacter", R"({\rtf1 \u-10179?\u-8704?x})", "?x"},
    {"UnpairedSurrogateIsReplaced", R"({\rtf1 \u55357?x})", "?x"},
};
INSTANTIATE_TEST_SUITE_P(Unicode, RtfText, testing::ValuesIn(kUnicode), CaseName());

using TWideCase = TRow<char32_t>;

class RtfWide : public testing::TestWithParam<TWideCase> {};

// Characters outside Windows-1250 survive as code points.
TEST_P(RtfWide, KeepsCodePoint) {
  const auto doc = ReadRtf(GetParam().Rtf);
  ASSERT_EQ(doc.Wide.size(), 1u);
  EXPECT_EQ(doc.Wide[0].CodePoint, GetParam().Expected);
  EXPECT_EQ(doc.Text[doc.Wide[0].Pos], '?');
}

const TWideCase kWide[] = {
    {"Cyrillic", R"({\rtf1{\fonttbl{\f0\fcharset204 A;}}\f0 \'e0})", 0x430},
    {"Greek", R"({\rtf1{\fonttbl{\f0\fcharset161 A;}}\f0 \'e1})", 0x3B1},
    {"ShiftJisPair", R"({\rtf1{\fonttbl{\f0\fcharset128 A;}}\f0 \'82\'a0})", 0x3042},
    {"ShiftJisHexLeadRawTrail", R"({\rtf1{\fonttbl{\f0\fcharset128 A;}}\f0 \'83A})", 0x30A2},
    {"ShiftJisRawPairAmidAscii",
     "{\\rtf1{\\fonttbl{\\f0\\fcharset128 A;}}\\f0 \x83"
     "Abcdefghij}",
     0x30A2},
    {"GbkPair", R"({\rtf1{\fonttbl{\f0\fcharset134 A;}}\f0 \'d6\'d0})", 0x4E2D},
    {"KoreanPair", R"({\rtf1{\fonttbl{\f0\fcharset129 A;}}\f0 \'b0\'a1})", 0xAC00},
    {"Big5Pair", R"({\rtf1{\fonttbl{\f0\fcharset136 A;}}\f0 \'a4\'a4})", 0x4E2D},
    {"PrivateUseOutsideSymbolFontKept", R"({\rtf1 \u-3913?})", 0xF0B7},
    {"SymbolFontAlpha", R"({\rtf1{\fonttbl{\f0\fcharset2 Symbol;}}\f0 a})", 0x3B1},
    {"EmojiFromSurrogates", R"({\rtf1 \u55357?\u56832?})", 0x1F600},
    {"SurrogatesAcrossUcChange", R"({\rtf1\uc0 \u55357\uc1 \u56832\'3f})", 0x1F600},
    {"Cp1250UndefinedByte", R"({\rtf1\ansicpg1250 \'98})", 0xFFFD},
};
INSTANTIATE_TEST_SUITE_P(Wide, RtfWide, testing::ValuesIn(kWide), CaseName());

}  // namespace
}  // namespace quelvar::test
