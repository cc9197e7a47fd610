// The character and paragraph attributes ReadRtf reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RtfTestSupport.h"
#include "richedit/rtf/RtfReader.h"

namespace quelvar::test {
namespace {

constexpr std::string_view kTables =
    R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\froman Times New Roman;}})"
    R"({\colortbl;\red255\green0\blue0;;\red0\green0\blue255;})";

TRichDocument Read(std::string_view body) {
  return ReadRtf(std::string(kTables) + body.data());
}

TEST(RtfAttr, FaceSizeColourAndStyleByRuns) {
  const auto doc = Read(R"(a\f1\fs21\cf3\b\i\ul\strike b\plain c})");
  ASSERT_EQ(doc.Text, "abc");
  EXPECT_EQ(AttrAt(doc, 0), (TTextAttr{clWindowText, "Arial", 12, 0}));
  EXPECT_EQ(AttrAt(doc, 1), (TTextAttr{clBlue, "Times New Roman", 10,
                                       fsBold | fsItalic | fsUnderline | fsStrikeOut}));
  EXPECT_EQ(AttrAt(doc, 2), (TTextAttr{clWindowText, "Arial", 12, 0}));
}

// Thousands of attribute sets, met once and again in another order and
// mixed with styles: each character keeps its own.
TEST(RtfAttr, ManyAttributeSetsEachFoundAgain) {
  constexpr int kSizes = 3000;
  std::string body;
  std::vector<TTextAttr> expected;
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < kSizes; ++i) {
      const int size = round == 0 ? i + 1 : kSizes - i;
      const bool bold = (size + round) % 3 == 0;
      body += "\\fs" + std::to_string(size * 2) + (bold ? "\\b " : "\\b0 ") + "x";
      expected.push_back({clWindowText, "Arial", size, bold ? fsBold : TFontStyles{0}});
    }
  }
  const auto doc = Read(body + "}");
  ASSERT_EQ(doc.Text.size(), expected.size());
  for (std::size_t p = 0; p < expected.size(); ++p) ASSERT_EQ(AttrAt(doc, p), expected[p]) << p;
}

TEST(RtfAttr, GroupEndRestoresAttributes) {
  const auto doc = Read(R"(a{\b\f1 b}c})");
  EXPECT_EQ(AttrAt(doc, 1).Style, fsBold);
  EXPECT_EQ(AttrAt(doc, 2), AttrAt(doc, 0));
}

// A face name finished by a later font table applies from the next change on,
// though the font number and every other value are as before.
TEST(RtfAttr, FaceNameCompletedLaterApplies) {
  const auto doc = ReadRtf(R"({\rtf1{\fonttbl{\f0 Ari}}\f0 a{\fonttbl al;}\f0 b\b c\b0 d})");
  ASSERT_EQ(doc.Text, "abcd");
  EXPECT_EQ(AttrAt(doc, 0).Name, "Ari");
  EXPECT_EQ(AttrAt(doc, 1).Name, "Arial");
  EXPECT_EQ(AttrAt(doc, 3), AttrAt(doc, 1));
}

// The word that set the colour is not repeated with a new value: the table
// read after it changes what the same index means.
TEST(RtfAttr, ColourTableReadLaterApplies) {
  const auto doc = ReadRtf(R"({\rtf1\cf1 a{\colortbl;\red255\green0\blue0;}\cf1 b})");
  ASSERT_EQ(doc.Text, "ab");
  EXPECT_EQ(AttrAt(doc, 0).Color, clWindowText);
  EXPECT_EQ(AttrAt(doc, 1).Color, clRed);
}

using TColorCase = TRow<TColor>;
class RtfColor : public testing::TestWithParam<TColorCase> {};

TEST_P(RtfColor, Is) {
  EXPECT_EQ(AttrAt(Read(GetParam().Rtf), 0).Color, GetParam().Expected);
}

const TColorCase kColors[] = {
    {"PackedBgr", R"(\cf1 x})", clRed},
    {"Cf0IsAutomatic", R"(\cf0 x})", clWindowText},
    {"EmptyEntryIsAutomatic", R"(\cf2 x})", clWindowText},
    {"PastTheTableIsAutomatic", R"(\cf9 x})", clWindowText},
};
INSTANTIATE_TEST_SUITE_P(Colors, RtfColor, testing::ValuesIn(kColors), CaseName());

using TStyleCase = TRow<TFontStyles>;
class RtfStyle : public testing::TestWithParam<TStyleCase> {};

// The style of the last character.
TEST_P(RtfStyle, Is) {
  const auto doc = Read(GetParam().Rtf);
  EXPECT_EQ(AttrAt(doc, doc.Text.size() - 1).Style, GetParam().Expected);
}

const TStyleCase kStyles[] = {
    {"ZeroFormsTurnOff", R"(\b\i\ul\strike a\b0\i0\ul0\strike0 x})", 0},
    {"UlnoneEndsUnderline", R"(\ul a\ulnone x})", 0},
    {"UnderlineVariants", R"(\uldb a\uldb0\ulwave b\ulwave0\ulthdashdd x})", fsUnderline},
    {"DoubleStrike", R"(\striked1 x})", fsStrikeOut},
    {"DoubleStrikeOff", R"(\striked1 a\striked0 x})", 0},
    {"NonZeroParameterTurnsOn", R"(\b2 x})", fsBold},
    {"UlcIsAColourNotUnderline", R"(\ulc1 x})", 0},
};
INSTANTIATE_TEST_SUITE_P(Styles, RtfStyle, testing::ValuesIn(kStyles), CaseName());

struct TFace {
  std::string_view Name;
  int Size;
};
using TFaceCase = TRow<TFace>;
class RtfFace : public testing::TestWithParam<TFaceCase> {};

// Face and size of the last character (or of an empty document).
TEST_P(RtfFace, Is) {
  const auto doc = ReadRtf(GetParam().Rtf);
  const auto& attr = AttrAt(doc, doc.Text.empty() ? 0 : doc.Text.size() - 1);
  EXPECT_EQ(attr.Name, GetParam().Expected.Name);
  EXPECT_EQ(attr.Size, GetParam().Expected.Size);
}

const TFaceCase kFaces[] = {
    {"DeffBeforeAnyF", R"({\rtf1\deff1{\fonttbl{\f0 A;}{\f1 B;}}x})", {"B", 12}},
    {"UnknownFKeepsFace", R"({\rtf1{\fonttbl{\f0 A;}{\f1 B;}}\f1\f7 x})", {"B", 12}},
    // Small font numbers and others are found alike; a number given twice
    // keeps its first entry.
    {"FontNumbersOfAnySize",
     R"({\rtf1{\fonttbl{\f255 A;}{\f256 B;}{\f-3 C;}{\f99999 D;}}\f256\f-3 x})",
     {"C", 12}},
    {"RepeatedNumberKeepsFirst",
     R"({\rtf1{\fonttbl{\f5 A;}{\f5 B;}{\f300 C;}{\f300 D;}}\f5 x})",
     {"A", 12}},
    {"RepeatedLargeNumberKeepsFirst",
     R"({\rtf1{\fonttbl{\f5 A;}{\f300 C;}{\f300 D;}}\f300 x})",
     {"C", 12}},
    // Regression: read in the control's "MS Sans Serif", where Word and
    // LibreOffice show such a document in Times New Roman.
    {"NoFontTable", R"({\rtf1 x})", {"Times New Roman", 12}},
    {"HalfPointsTruncate", R"({\rtf1\fs21 x})", {"Times New Roman", 10}},
    {"PlainResets", R"({\rtf1{\fonttbl{\f0 A;}{\f1 B;}}\f1\fs40\plain x})", {"A", 12}},
    {"MacStyleTableWithoutGroups",
     R"({\rtf1{\fonttbl\f0\fswiss Helvetica;\f1 Courier;}\f1 x})",
     {"Courier", 12}},
    {"NameEndsAtSemicolon", R"({\rtf1{\fonttbl{\f0 Arial{\*\falt Helv};}}x})", {"Arial", 12}},
    {"NameDecodedByCharset",
     R"({\rtf1{\fonttbl{\f0\fcharset238 \'8akoda;}}x})",
     {"\u0160koda", 12}},
    // Regression: a name outside Windows-1250 became question marks.
    {"NameKeepsEveryCharacter",
     R"({\rtf1{\fonttbl{\f0\fcharset128 \'82\'6c\'82\'72 \'96\'be\'92\'a9;}}x})",
     {"\uFF2D\uFF33 \u660E\u671D", 12}},
    // Regression: a \fcharset2 name went through the Symbol table: "Symbol"
    // became six Greek letters.
    {"PictureFontNameInDocumentCodePage",
     R"({\rtf1{\fonttbl{\f0\fcharset2 Symbol;}}x})",
     {"Symbol", 12}},
    {"NameLimitedTo31Characters",
     R"({\rtf1\ansicpg1251{\fonttbl{\f0 \'e0\'e1\'e2\'e3\'e4\'e5\'e6\'e7\'e8\'e9\'ea\'eb\'ec\'ed\'ee\'ef\'f0\'f1\'f2\'f3\'f4\'f5\'f6\'f7\'f8\'f9\'fa\'fb\'fc\'fd\'fe\'ff;}}x})",
     {"\u0430\u0431\u0432\u0433\u0434\u0435\u0436\u0437\u0438\u0439\u043A\u043B\u043C\u043D\u043E"
      "\u043F"
      "\u0440\u0441\u0442\u0443\u0444\u0445\u0446\u0447\u0448\u0449\u044A\u044B\u044C\u044D\u044E",
      12}},
    {"NameLimitedTo31",
     R"({\rtf1{\fonttbl{\f0 abcdefghijklmnopqrstuvwxyz0123456789;}}x})",
     {"abcdefghijklmnopqrstuvwxyz01234", 12}},
    {"EmptyDocumentReportsEndState",
     R"({\rtf1{\fonttbl{\f0 A;}{\f1 Arial;}}\f1\fs24})",
     {"Arial", 12}},
};
INSTANTIATE_TEST_SUITE_P(Faces, RtfFace, testing::ValuesIn(kFaces), CaseName());

TEST(RtfAttr, ParagraphEndCarriesPrecedingCharacter) {
  const auto doc = Read(R"(a\b\par\i\par\b0 c})");
  ASSERT_EQ(doc.Text, "a\r\n\r\nc");
  EXPECT_EQ(AttrAt(doc, 1).Style, 0);                  // after "a", before \b
  EXPECT_EQ(AttrAt(doc, 3).Style, fsBold | fsItalic);  // empty paragraph: at its \par
}

TEST(RtfAttr, ParagraphFormatAppliesToWholeParagraph) {
  const auto doc = ReadRtf(R"({\rtf1 a\qc b\par\pard c\qr\par d\qj})");
  ASSERT_EQ(doc.Text, "ab\r\nc\r\nd");
  EXPECT_EQ(FormatAt(doc, 0).Alignment, taCenter);
  EXPECT_EQ(FormatAt(doc, 4).Alignment, taRightJustify);
  EXPECT_EQ(FormatAt(doc, 7).Alignment, taJustify);
}

// Regression rows: a \line before \pard\qc split the paragraph, the text
// before the break keeping the old alignment; a table row took the
// alignment of its last cell.
const TRow<std::vector<TAlignment>> kLineAlignments[] = {
    {"LineTakesTheAlignmentAtTheParagraphEnd",
     R"({\rtf1 a\line\pard\qc b\par\pard c})",
     {taCenter, taCenter, taLeftJustify}},
    {"EveryLineOfTheParagraph",
     R"({\rtf1\qr a\line b\line\pard c\par})",
     {taLeftJustify, taLeftJustify, taLeftJustify}},
    {"FinalLineBreakKeepsItsParagraph", R"({\rtf1 a\par b\line\qc})", {taLeftJustify, taCenter}},
    {"RowOfEqualCellsKeepsTheirAlignment",
     R"({\rtf1\trowd\cellx1\cellx2\intbl\qc a\cell\qc b\cell\row\pard x})",
     {taCenter, taLeftJustify}},
    {"RowOfDifferentCellsIsLeft",
     R"({\rtf1\trowd\cellx1\cellx2\pard\intbl\qc Name\cell\pard\intbl\qr 12\cell\row})",
     {taLeftJustify}},
    {"RowOfRightCellsIsRight",
     R"({\rtf1\trowd\cellx1\cellx2\pard\intbl\qr 1\cell\pard\intbl\qr 2\cell\pard\intbl\row})",
     {taRightJustify}},
};

class RtfLineAlignment : public testing::TestWithParam<TRow<std::vector<TAlignment>>> {};

// The alignment of each line of the text.
TEST_P(RtfLineAlignment, Is) {
  const auto doc = ReadRtf(GetParam().Rtf);
  std::vector<TAlignment> lines{FormatAt(doc, 0).Alignment};
  for (std::size_t p = doc.Text.find('\n'); p != std::string::npos;
       p = doc.Text.find('\n', p + 1)) {
    lines.push_back(FormatAt(doc, p + 1).Alignment);
  }
  EXPECT_EQ(lines, GetParam().Expected);
}
INSTANTIATE_TEST_SUITE_P(Lines, RtfLineAlignment, testing::ValuesIn(kLineAlignments), CaseName());

TEST(RtfAttr, PardResetsAlignment) {
  const auto doc = ReadRtf(R"({\rtf1\qc a\par\pard b})");
  EXPECT_EQ(FormatAt(doc, 3).Alignment, taLeftJustify);
}

}  // namespace
}  // namespace quelvar::test
