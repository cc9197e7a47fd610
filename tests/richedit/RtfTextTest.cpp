// The text ReadRtf gives: characters, paragraph ends, destinations, tables.
#include <gtest/gtest.h>

#include "RtfTestSupport.h"

namespace quelvar::test {
namespace {

// Expected text is single bytes of the document's code page, not UTF-8: \'e9 must give the one
// byte E9, and a paragraph end counts as the two bytes \r\n.
TEST_P(RtfText, ReadsAs) {
  EXPECT_EQ(TextOf(GetParam().Rtf), GetParam().Expected);
}

// Paragraph ends stand between paragraphs, so one closing \par leaves nothing and two leave one
// \r\n. ControlWordSpaceIsDelimiter has two spaces after \b0: the first ends the word and the
// second is text.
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
    {"UnknownWordsIgnored", R"({\rtf1 a\foo12 b\bar c})", "abc"},
    {"HiddenTextIsNotText", R"({\rtf1 a\v hidden\v0 b{\v c}d})", "abd"},
};
// CaseName makes each Name part of a test name, so within a table names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Basics, RtfText, testing::ValuesIn(kBasics), CaseName());

const TTextCase kSpecialChars[] = {
    {"Tab", R"({\rtf1 a\tab b})", "a\tb"},
    {"LinePageSectEndParagraphs", R"({\rtf1 a\line b\page c\sect d})", "a\r\nb\r\nc\r\nd"},
    {"DashesBulletQuotes", R"({\rtf1 \emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote})",
     "\x97\x96\x95\x91\x92\x93\x94"},
    // Regression: \_ was a plain hyphen; it is U+2011, which Windows-1250
    // lacks, so the text holds '?' and the page a reference.
    {"NonBreakingSpaceAndHyphen", R"({\rtf1 a\~b\_c})",
     "a\xA0"
     "b?c"},
    // Regression: \caps and \scaps text kept its small letters.
    {"CapsShowCapitals", "{\\rtf1\\ansicpg1250 a{\\caps b\\'9e\\u283?}\\scaps c\\scaps0 d}",
     "aB\x8E\xCC"
     "Cd"},
    {"OptionalHyphenAndJoinersVanish", R"({\rtf1 a\-b\zwj c\zwnj d})", "abcd"},
    {"WideSpacesAreSpaces", R"({\rtf1 a\emspace b\enspace c\qmspace d})", "a b c d"},
};
INSTANTIATE_TEST_SUITE_P(SpecialChars, RtfText, testing::ValuesIn(kSpecialChars), CaseName());

// In BinDataSkippedBracesIncluded, \bin4 takes the four bytes }{\x after its delimiting space, so
// the brace after them closes the picture and b is text again. A star drops a group only when its
// destination is unknown: \fldrslt is read with or without one.
const TTextCase kDestinations[] = {
    {"FontAndColourTables", R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red1\green2\blue3;}x})",
     "x"},
    {"StyleSheetAndInfo", R"({\rtf1{\stylesheet{\s0 Normal;}}{\info{\title T}{\author A}}x})", "x"},
    {"UnknownStarredDestination", R"({\rtf1 a{\*\unknownthing b{c}}d})", "ad"},
    {"LoneStarMarksNothingAfterIt", R"({\rtf1 a{\*}{\b b}c})", "abc"},
    {"StarredKnownDestinationIsRead", R"({\rtf1 a{\*\fldrslt b}c})", "abc"},
    {"FieldKeepsItsResultOnly",
     R"({\rtf1 see {\field{\*\fldinst HYPERLINK "http://x.cz"}{\fldrslt link}} now})",
     "see link now"},
    {"FieldInstructionWithoutStar", R"({\rtf1 {\field{\fldinst PAGE}{\fldrslt 7}}})", "7"},
    {"PicturesSkipped", R"({\rtf1 a{\pict\pngblip 89504e47}{\*\shppict{\pict 00}}b})", "ab"},
    {"BinDataSkippedBracesIncluded", "{\\rtf1 a{\\pict\\bin4 }{\\x}b}", "ab"},
    {"ObjectKeepsResult", R"({\rtf1 {\object{\*\objdata 0102}{\result shown}}})", "shown"},
    {"HeadersFootersFootnotes",
     R"({\rtf1 {\header h}{\footerr f}{\headerf g}a{\footnote note}b{\annotation c}})", "ab"},
    {"AnnotationParts", R"({\rtf1 a{\*\atnid X}{\*\atnauthor Y}b})", "ab"},
    {"DocumentTables",
     R"({\rtf1{\*\xmlnstbl x}{\*\rsidtbl \rsid1}{\*\generator Word;}{\*\themedata 50}x})", "x"},
    {"FontTableExtrasAreNotNames",
     R"({\rtf1{\fonttbl{\f0 A{\falt B}{\fontemb{\fontfile x}};}}{\f0 x}})", "x"},
    {"OldReaderAlternatives", R"({\rtf1 a{\nonshppict{\pict 00}}{\nonesttables b}c})", "ac"},
};
INSTANTIATE_TEST_SUITE_P(Destinations, RtfText, testing::ValuesIn(kDestinations), CaseName());

// A cell end reads as a tab, but at the row's last cell a paragraph end stands instead, and that
// one too is dropped at the document's end. In the nested row from Word, the \par inside
// \nonesttables must be skipped, or a blank line would come before z.
const TTextCase kTables[] = {
    {"CellsAreTabsRowsParagraphs", R"({\rtf1 \trowd a\cell b\cell\row c})", "a\tb\r\nc"},
    {"EmptyCellsKeepTheirPlace", R"({\rtf1 a\cell\cell c\cell\row})", "a\t\tc"},
    {"RowsFollowEachOther", R"({\rtf1 a\cell b\cell\row c\cell d\cell\row})", "a\tb\r\nc\td"},
    {"NestedCellsAndRows", R"({\rtf1 x\nestcell y\nestcell\nestrow z\cell\row})", "x\ty\r\nz"},
    {"WordNestedRowInStarredProperties",
     R"({\rtf1 x\nestcell y\nestcell{\*\nesttableprops\trowd\nestrow}{\nonesttables\par}z\cell\row})",
     "x\ty\r\nz"},
    {"ParagraphsInsideACell", R"({\rtf1 a\par b\cell c\cell\row})", "a\r\nb\tc"},
};
INSTANTIATE_TEST_SUITE_P(Tables, RtfText, testing::ValuesIn(kTables), CaseName());

}  // namespace
}  // namespace quelvar::test
