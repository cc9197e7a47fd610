// Bulleted and numbered paragraphs, in the old \pn form and through list tables.
#include <gtest/gtest.h>

#include "RtfTestSupport.h"
#include "richedit/rtf/RtfListNumbers.h"
#include "richedit/rtf/RtfReader.h"

namespace quelvar::test {
namespace {

// Checks what a list item leaves in the document: a bullet goes into the paragraph's Numbering and
// out of the text, while a number stays in the text with NumberingNone. Two sets of list tables
// serve as preambles, the first for items that mostly bring their own \listtext or \pntext, the
// second for numbers made from the level. Both leave the \rtf1 group open, so each row is the rest
// of the document and must end with the closing brace. FormatListNumber is also tested by itself.
constexpr std::string_view kListTables =
    R"({\rtf1{\fonttbl{\f0 A;}{\f1\fcharset2 Symbol;}})"
    R"({\*\listtable{\list\listtemplateid1{\listlevel\levelnfc23{\leveltext\'01\u8226 ?;}})"
    R"({\listlevel\levelnfc0{\leveltext\'02\'01.;}}\listid10})"
    R"({\list{\listlevel\levelnfcn23\levelstartat1;}\listid20}})"
    R"({\*\listoverridetable{\listoverride\listid10\listoverridecount0\ls1})"
    R"({\listoverride\listid20\listoverridecount0\ls2})"
    R"({\listoverride\listid99\levelnfc23\ls3}})";

struct TListRead {
  std::string_view Text;
  TNumbering Numbering;
};
using TListCase = TRow<TListRead>;
class RtfList : public testing::TestWithParam<TListCase> {};

// The text, and the numbering of its first paragraph.
TEST_P(RtfList, Reads) {
  const auto doc = ReadRtf(std::string(kListTables) + GetParam().Rtf);
  EXPECT_EQ(doc.Text, GetParam().Expected.Text);
  EXPECT_EQ(FormatAt(doc, 0).Numbering, GetParam().Expected.Numbering);
}

// \ls1 leads to list 10, with a bullet at level 0 and a decimal number at level 1, which is why
// \ilvl1 turns the same list into a numbered one. \ls3 names list 99, which is not in the table,
// so only the level format in the override itself can make it a bullet.
const TListCase kLists[] = {
    {"LsBulletDropsListText",
     R"({\listtext\f1 \'b7\tab}\ls1 item\par})",
     {"item", NumberingBullet}},
    {"ListTextBeforeLsStillDropped",
     R"(\pard{\listtext\f1 \'b7\tab}\pard\ls1\ilvl0 item})",
     {"item", NumberingBullet}},
    {"NumberedLevelKeepsNumberText",
     R"(\ls1\ilvl1{\listtext 1.\tab}item\par})",
     {"1.\titem", NumberingNone}},
    {"LevelnfcnCounts", R"(\ls2 item})", {"item", NumberingBullet}},
    {"BrokenOverrideWithOwnLevel", R"(\ls3 item})", {"item", NumberingBullet}},
    {"UnknownLsIsNotBulleted", R"(\ls9 item})", {"item", NumberingNone}},
    {"PnBullet",
     R"({\pntext\f1\'b7\tab}{\*\pn\pnlvlblt\pnf1{\pntxtb\'b7}}item\par})",
     {"item", NumberingBullet}},
    {"PnNumberedKeepsText",
     R"({\pntext 1.\tab}{\*\pn\pnlvlbody\pndec{\pntxta .}}item\par})",
     {"1.\titem", NumberingNone}},
    {"PardEndsBullets", R"(\ls1 a\par\pard b})", {"a\r\nb", NumberingBullet}},
    {"EmptyBulletedParagraph",
     R"({\listtext\'b7\tab}\ls1\par\pard b})",
     {"\r\nb", NumberingBullet}},
};
// The prefix makes this suite Lists/RtfList, separate from the plain RtfList test below, which has
// another fixture class.
INSTANTIATE_TEST_SUITE_P(Lists, RtfList, testing::ValuesIn(kLists), CaseName());

TEST(RtfList, BulletEndsWithItsParagraph) {
  const auto doc = ReadRtf(std::string(kListTables) + R"(\ls1 a\par\pard b})");
  // In "a\r\nb" the second paragraph starts at 3, after the line end's two bytes.
  EXPECT_EQ(FormatAt(doc, 3).Numbering, NumberingNone);
}

// Lists whose writer gives no \listtext: the level makes the number.
constexpr std::string_view kNumberedTables =
    R"({\rtf1{\fonttbl{\f0 A;}}{\*\listtable{\list)"
    R"({\listlevel\levelnfc0{\leveltext\'02\'00.;}{\levelnumbers\'01;}})"
    R"({\listlevel\levelnfc4{\leveltext\'04\'00.\'01);}{\levelnumbers\'01\'03;}})"
    R"({\listlevel\levelnfc1\levelstartat3\levelfollow1{\leveltext\'01\'02;}{\levelnumbers\'01;}})"
    R"(\listid1})"
    R"({\list{\listlevel\levelnfc4}\listid2})"
    R"({\list{\listlevel\levelnfc0{\leveltext\'01\u8226 ?;}{\levelnumbers;}}\listid3})"
    R"({\list{\listlevel\levelnfc255{\leveltext\'00;}{\levelnumbers;}}\listid4}})"
    R"({\*\listoverridetable{\listoverride\listid1\ls1}{\listoverride\listid2\ls2})"
    R"({\listoverride\listid3\ls3}{\listoverride\listid4\ls4}{\listoverride\listid1\ls5}})";

// Regression rows: such items lost their numbers.
const TTextCase kNumbers[] = {
    {"NumberFromTheLevel", R"(\ls1 a\par b})", "1.\ta\r\n2.\tb"},
    {"LevelsAboveInTheNumber", R"(\ls1 a\par\ilvl1 b\par c\par\ilvl0 d\par\ilvl1 e})",
     "1.\ta\r\n1.a)\tb\r\n1.b)\tc\r\n2.\td\r\n2.a)\te"},
    {"StartAtAndASpaceAfter", R"(\ls1\ilvl2 x\par y})", "III x\r\nIV y"},
    {"GivenNumberTextCountsAndWins", R"({\listtext 7.\tab}\ls1 a\par b})", "7.\ta\r\n2.\tb"},
    {"EachListCountsApart", R"(\ls1 a\par\ls5 b\par\ls1 c})", "1.\ta\r\n1.\tb\r\n2.\tc"},
    {"LevelWithoutTextShowsItsNumber", R"(\ls2 x\par y})", "a.\tx\r\nb.\ty"},
    {"BulletWrittenAsTextIsNoNumber", R"(\ls3 x})", "x"},
    {"LevelOfNoNumber", R"(\ls4 x})", "x"},
    {"EmptyItemIsCountedToo", R"(\ls1\par b})", "1.\t\r\n2.\tb"},
    {"UnknownListHasNoNumber", R"(\ls9 x})", "x"},
};

// In \leveltext\'02\'00.; the first byte is the length and \'00 the place of level 0's number,
// giving "1." and, unless \levelfollow1 asks for a space, a tab. A deeper level starts again once
// a level above advances: 1.a), 1.b), 2., 2.a). A given "7." is shown as it is but counts as one
// item, so the next is "2.". \ls1 and \ls5 share list 1 and still count apart.
class RtfNumber : public testing::TestWithParam<TTextCase> {};

TEST_P(RtfNumber, Reads) {
  EXPECT_EQ(ReadRtf(std::string(kNumberedTables) + GetParam().Rtf).Text, GetParam().Expected);
}
INSTANTIATE_TEST_SUITE_P(Numbers, RtfNumber, testing::ValuesIn(kNumbers), CaseName());

// 1994 is M, CM, XC and IV. 4000 is past the Roman range and falls back to decimal, as does the
// unknown format 47. Letters repeat after z, so 27 is "aa", and format 22 pads to two digits.
TEST(ListNumberFormat, ByLevelnfc) {
  const struct {
    int Number, Format;
    std::u32string Text;
  } cases[] = {{12, 0, U"12"}, {1994, 1, U"MCMXCIV"}, {4, 2, U"iv"},  {4000, 1, U"4000"},
               {3, 3, U"C"},   {27, 4, U"aa"},        {5, 22, U"05"}, {12, 22, U"12"},
               {7, 255, U""},  {7, 47, U"7"}};
  for (const auto& c : cases) {
    EXPECT_TRUE(rtf::FormatListNumber(c.Number, c.Format) == c.Text) << c.Number << "/" << c.Format;
  }
}

}  // namespace
}  // namespace quelvar::test
