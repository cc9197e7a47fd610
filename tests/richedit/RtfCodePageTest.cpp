// How ReadRtf decodes bytes and \uN into Windows-1250.
#include <gtest/gtest.h>

#include "RtfTestSupport.h"
#include "richedit/rtf/RtfReader.h"

namespace quelvar::test {
namespace {

// Small RTF documents go in, and each row says what must come out, in one of two forms. A
// TTextCase gives the text as Windows-1250 bytes, where '?' stands for a character that code page
// lacks or for malformed input. RtfWide takes the rows where that says too little: it gathers the
// code points of doc.Wide and expects a '?' in doc.Text at each of their places. A '?' expected
// here thus shows only that something was replaced, while a row of kWide tells by what.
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
    // Regression: LibreOffice names the Symbol font with a text character set
    // and writes its bullet as U+F0B7, which stayed a private-use character.
    {"SymbolByNameMapsItsPrivateUse", R"({\rtf1{\fonttbl{\f0\fcharset0 Symbol;}}\f0 \u61623?})",
     "\x95"},
    // Regression: a sequence cut short vanished; it is malformed text.
    {"Utf8CutSequenceIsReplaced", R"({\rtf1\ansicpg65001 \'c4x})", "?x"},
    {"LeadByteBeforeControlWordIsReplaced",
     R"({\rtf1{\fonttbl{\f0\fcharset128 A;}}\f0 \'82\par x})", "?\r\nx"},
    // Regression: a lead byte swallowed the byte after it, a space here.
    {"LeadByteBeforeBadTrailKeepsTheTrail", R"({\rtf1{\fonttbl{\f0\fcharset128 A;}}\f0 \'82\'20x})",
     "? x"},
};
// Input and output bytes can differ for one character: \mac reads \'8e as é, which is E9 in
// Windows-1250. An \fcharset in the font wins over \ansicpg, so \'c3 under \fcharset0 is the
// Windows-1252 Ã, which Windows-1250 lacks. Under \fcharset128 the byte 82 waits for a second one;
// \par or a bad trail turns it alone into '?'.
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
    {"BrokenHexEndsTheRun", R"({\rtf1\ansicpg1250 a\'e8\'zzb})", "a\xE8zzb"},
    {"CutHexAtTheEnd", R"({\rtf1\ansicpg1250 a\'e8\'e)", "a\xE8"},
    {"FallbackSkippedInTheRun", R"({\rtf1\ansicpg1250\uc2 \u269\'e8\'e8x\'e8})", "\xE8x\xE8"},
    {"LineEndsAndUndefinedBytesInTheRun",
     "{\\rtf1\\ansicpg1250 a\r\n\\'e8\r\nb\\'81c\x81"
     "d}",
     "a\xE8"
     "b?c?d"},
    {"SkippedDestinationInTheRun", R"({\rtf1\ansicpg1250 a\'e8{\*\x y\'e8}c})",
     "a\xE8"
     "c"},
    {"RawBytesInCapitals", "{\\rtf1\\ansicpg1250 {\\caps \xE8\x9A}}", "\xC8\x8A"},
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
    {"FallbackStopsAtGroupStart", R"({\rtf1\uc2\u269{x}y})", "\xE8xy"},
    {"GroupInheritsUc", R"({\rtf1\uc2{\u269 abx}})", "\xE8x"},
    {"FallbackStopsAtGroupEnd", R"({\rtf1{\uc3\u269 a}b})",
     "\xE8"
     "b"},
    {"SurrogatePairIsOneCharacter", R"({\rtf1 \u-10179?\u-8704?x})", "?x"},
    {"UnpairedSurrogateIsReplaced", R"({\rtf1 \u55357?x})", "?x"},
};
// Negative values are taken modulo 65536: -10179 is D83D and -8704 is DE00, a surrogate pair that
// makes U+1F600 and so a single '?'. Half a pair also gives one '?', as U+FFFD.
INSTANTIATE_TEST_SUITE_P(Unicode, RtfText, testing::ValuesIn(kUnicode), CaseName());

using TWideCase = TRow<std::u32string>;

// Expected holds UTF-32, so a character beyond U+FFFF is one element, just as it is one entry in
// Wide.
class RtfWide : public testing::TestWithParam<TWideCase> {};

// Characters outside Windows-1250 survive as code points.
TEST_P(RtfWide, KeepsCodePoints) {
  const auto doc = ReadRtf(GetParam().Rtf);
  std::u32string wide;
  for (const TWideChar& c : doc.Wide) {
    wide += c.CodePoint;
    // Pos is an index into Text, where a wide character takes one byte whatever its code point.
    EXPECT_EQ(doc.Text[c.Pos], '?');
  }
  // Comparing after the loop checks the number and order of the entries too. Characters that
  // Windows-1250 has are not looked at: in ShiftJisRawPairAmidAscii the letters after the pair go
  // unchecked.
  EXPECT_EQ(wide, GetParam().Expected);
}

const TWideCase kWide[] = {
    {"Cyrillic", R"({\rtf1{\fonttbl{\f0\fcharset204 A;}}\f0 \'e0})", U"\u0430"},
    {"Greek", R"({\rtf1{\fonttbl{\f0\fcharset161 A;}}\f0 \'e1})", U"\u03B1"},
    {"ShiftJisPair", R"({\rtf1{\fonttbl{\f0\fcharset128 A;}}\f0 \'82\'a0})", U"\u3042"},
    {"ShiftJisHexLeadRawTrail", R"({\rtf1{\fonttbl{\f0\fcharset128 A;}}\f0 \'83A})", U"\u30A2"},
    {"ShiftJisRawPairAmidAscii",
     "{\\rtf1{\\fonttbl{\\f0\\fcharset128 A;}}\\f0 \x83"
     "Abcdefghij}",
     U"\u30A2"},
    {"GbkPair", R"({\rtf1{\fonttbl{\f0\fcharset134 A;}}\f0 \'d6\'d0})", U"\u4E2D"},
    {"KoreanPair", R"({\rtf1{\fonttbl{\f0\fcharset129 A;}}\f0 \'b0\'a1})", U"\uAC00"},
    {"Big5Pair", R"({\rtf1{\fonttbl{\f0\fcharset136 A;}}\f0 \'a4\'a4})", U"\u4E2D"},
    {"PrivateUseOutsideSymbolFontKept", R"({\rtf1 \u-3913?})", U"\uF0B7"},
    {"SymbolFontAlpha", R"({\rtf1{\fonttbl{\f0\fcharset2 Symbol;}}\f0 a})", U"\u03B1"},
    {"NonBreakingHyphen", R"({\rtf1 a\_b})", U"\u2011"},
    {"EmojiFromSurrogates", R"({\rtf1 \u55357?\u56832?})", U"\U0001F600"},
    {"SurrogatesAcrossUcChange", R"({\rtf1\uc0 \u55357\uc1 \u56832\'3f})", U"\U0001F600"},
    // Regression: UTF-8 text was not validated, so a surrogate and a value
    // past U+10FFFF reached the page; each maximal bad part is U+FFFD.
    {"Utf8SurrogateIsMalformed", R"({\rtf1\ansicpg65001 \'ed\'a0\'80})", U"\uFFFD\uFFFD\uFFFD"},
    {"Utf8PastTheLastCodePoint", R"({\rtf1\ansicpg65001 \'f4\'90\'80\'80})",
     U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"Utf8OverlongIsMalformed", R"({\rtf1\ansicpg65001 \'c0\'af})", U"\uFFFD\uFFFD"},
    {"Utf8FontCodePage", R"({\rtf1{\fonttbl{\f0\cpg65001 A;}}\f0 \'e2\'82\'ac\'f0\'9f\'98\'80})",
     U"\U0001F600"},
    // Regression: every \fcharset2 font was read as Symbol: a Wingdings check
    // mark came out as U+23AB and its smiley as a Greek theta.
    {"WingdingsCheckMark", R"({\rtf1{\fonttbl{\f0\fcharset2 Wingdings;}}\f0 \'fc})", U"\u2713"},
    {"WingdingsSmiley", R"({\rtf1{\fonttbl{\f0\fcharset2 Wingdings;}}\f0 J})", U"\u263A"},
    {"WingdingsAsWordWritesIt", R"({\rtf1{\fonttbl{\f0\fcharset2 Wingdings;}}\f0 \u-3844?})",
     U"\u2713"},
    {"WingdingsWithoutEquivalentKeepsPrivateUse",
     R"({\rtf1{\fonttbl{\f0\fcharset2 Wingdings;}}\f0 \'ff})", U"\uF0FF"},
    {"Wingdings2", R"({\rtf1{\fonttbl{\f0\fcharset2 Wingdings 2;}}\f0 \'52})", U"\u2611"},
    {"Wingdings3", R"({\rtf1{\fonttbl{\f0\fcharset2 Wingdings 3;}}\f0 \'70})", U"\u25B2"},
    {"Webdings", R"({\rtf1{\fonttbl{\f0\fcharset2 Webdings;}}\f0 \'61})", U"\u2714"},
    {"ZapfDingbats", R"({\rtf1{\fonttbl{\f0\fcharset2 ZapfDingbats;}}\f0 \'33\'80})",
     U"\u2713\u2768"},
    {"PictureFontNameInAnyCase", R"({\rtf1{\fonttbl{\f0\fcharset2 WINGDINGS;}}\f0 \'fc})",
     U"\u2713"},
    {"UnknownPictureFontReadsAsSymbol", R"({\rtf1{\fonttbl{\f0\fcharset2 Marlett;}}\f0 a})",
     U"\u03B1"},
    {"Cp1250UndefinedByte", R"({\rtf1\ansicpg1250 \'98})", U"\uFFFD"},
};
INSTANTIATE_TEST_SUITE_P(Wide, RtfWide, testing::ValuesIn(kWide), CaseName());

}  // namespace
}  // namespace quelvar::test
