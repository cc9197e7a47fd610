// Bulleted and numbered paragraphs, in the old \pn form and through list tables.
#include <gtest/gtest.h>

#include "RtfTestSupport.h"
#include "richedit/rtf/RtfReader.h"

namespace quelvar::test {
namespace {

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
INSTANTIATE_TEST_SUITE_P(Lists, RtfList, testing::ValuesIn(kLists), CaseName());

TEST(RtfList, BulletEndsWithItsParagraph) {
  const auto doc = ReadRtf(std::string(kListTables) + R"(\ls1 a\par\pard b})");
  EXPECT_EQ(FormatAt(doc, 3).Numbering, NumberingNone);
}

}  // namespace
}  // namespace quelvar::test
