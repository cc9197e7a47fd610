// The character and paragraph attributes ReadRtf reports.
#include <gtest/gtest.h>

#include "RtfTestSupport.h"
#include "richedit/rtf/RtfReader.h"

namespace quelvar::test {
namespace {

constexpr std::string_view kTables =
    R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\froman Times New Roman;}})"
    R"({\colortbl;\red255\green0\blue0;\red0\green0\blue255;})";

TEST(RtfAttr, FaceSizeColourAndStyleByRuns) {
  const auto doc = ReadRtf(std::string(kTables) + R"(a\f1\fs21\cf2\b\i\ul\strike b\plain c})");
  ASSERT_EQ(doc.Text, "abc");
  EXPECT_EQ(AttrAt(doc, 0), (TTextAttr{clWindowText, "Arial", 12, 0}));
  EXPECT_EQ(AttrAt(doc, 1), (TTextAttr{clBlue, "Times New Roman", 10,
                                       fsBold | fsItalic | fsUnderline | fsStrikeOut}));
  EXPECT_EQ(AttrAt(doc, 2), (TTextAttr{clWindowText, "Arial", 12, 0}));
}

TEST(RtfAttr, ParagraphFormatAppliesToWholeParagraph) {
  const auto doc = ReadRtf(R"({\rtf1 a\qc b\par\pard c\qr\par d\qj})");
  ASSERT_EQ(doc.Text, "ab\r\nc\r\nd");
  EXPECT_EQ(FormatAt(doc, 0).Alignment, taCenter);
  EXPECT_EQ(FormatAt(doc, 4).Alignment, taRightJustify);
  EXPECT_EQ(FormatAt(doc, 7).Alignment, taJustify);
}

}  // namespace
}  // namespace quelvar::test
