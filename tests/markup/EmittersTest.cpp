#include <gtest/gtest.h>

#include "markup/Emitters.h"

namespace quelvar {
namespace {

std::string Emit(void (*emitter)(TRunState&), TRunState s) {
  emitter(s);
  return s.Line;
}

TRunState Styles(TFontStyles prev, TFontStyles cur) {
  TRunState s;
  s.PrevAttr.Style = prev;
  s.CurAttr.Style = cur;
  return s;
}

TEST(StyleEmitters, OpenInOrderAndCloseInReverse) {
  const TFontStyles all = fsBold | fsItalic | fsUnderline | fsStrikeOut;
  EXPECT_EQ(Emit(OpenStyle, Styles(0, all)), "<b><i><u>");
  EXPECT_EQ(Emit(CloseStyle, Styles(all, 0)), "</u></i></b>");
  EXPECT_EQ(Emit(OpenStyle, Styles(all, fsItalic)), "<i>");
  EXPECT_EQ(Emit(CloseStyle, Styles(fsItalic, all)), "</i>");
}

TEST(StyleEmitters, StrikeOutAloneWritesNothing) {
  EXPECT_EQ(Emit(OpenStyle, Styles(0, fsStrikeOut)), "");
  EXPECT_EQ(Emit(CloseStyle, Styles(fsStrikeOut, 0)), "");
  EXPECT_EQ(Emit(ChangeStyle, Styles(0, fsStrikeOut)), "");
  EXPECT_EQ(Emit(ChangeStyle, Styles(fsBold | fsStrikeOut, fsBold)), "");
}

TEST(ChangeStyle, ClosesWhatWentAwayThenOpensWhatCame) {
  const struct {
    const char* name;
    TFontStyles prev, cur;
    const char* appended;
  } cases[] = {
      {"bold italic to italic", fsBold | fsItalic, fsItalic, "</b>"},
      {"italic to bold italic", fsItalic, fsBold | fsItalic, "<b>"},
      {"bold to italic underline", fsBold, fsItalic | fsUnderline, "</b><i><u>"},
      {"equal sets", fsBold | fsUnderline, fsBold | fsUnderline, ""},
      {"all to none", fsBold | fsItalic | fsUnderline, 0, "</u></i></b>"},
      {"underline to bold", fsUnderline, fsBold, "</u><b>"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Emit(ChangeStyle, Styles(c.prev, c.cur)), c.appended) << c.name;
}

TEST(ParagraphEmitters, DivisionPerAlignmentAndListByNumbering) {
  const struct {
    TAlignment align;
    TNumbering numbering;
    const char* opening;
  } cases[] = {
      {taLeftJustify, NumberingNone, "\r\n<div align=\"left\">\r\n"},
      {taCenter, NumberingNone, "\r\n<div align=\"center\">\r\n"},
      {taRightJustify, NumberingNone, "\r\n<div align=\"right\">\r\n"},
      {taJustify, NumberingNone, "\r\n<div align=\"justify\">\r\n"},
      {taLeftJustify, NumberingBullet, "\r\n<div align=\"left\">\r\n<ul>"},
  };
  for (const auto& c : cases) {
    TRunState s;
    s.CurAlign = c.align;
    s.CurNumbering = c.numbering;
    EXPECT_EQ(Emit(OpenParagraph, s), c.opening);
  }
}

TEST(ParagraphEmitters, CloseReadsOnlyThePreviousNumbering) {
  TRunState s;
  s.PrevNumbering = NumberingBullet;
  s.CurNumbering = NumberingNone;
  EXPECT_EQ(Emit(CloseParagraph, s), "</ul>\r\n</div>\r\n");
  s.PrevNumbering = NumberingNone;
  s.CurNumbering = NumberingBullet;
  EXPECT_EQ(Emit(CloseParagraph, s), "\r\n</div>\r\n");
}

TEST(FontEmitters, OpenWritesOneWholeTag) {
  TRunState s;
  s.CurAttr = {0x00123456, "Times New Roman", 12, fsBold};
  EXPECT_EQ(Emit(OpenFont, s), "<font color=\"#563412\" face=\"Times New Roman\" size=\"3\">");
  s.CurAttr.Name = "";
  EXPECT_EQ(Emit(OpenFont, s), "<font color=\"#563412\" face=\"\" size=\"3\">");
}

TEST(FontEmitters, FaceNameCannotBreakOutOfItsAttribute) {
  TRunState s;
  s.CurAttr = {clWindowText, "A\" onload=\"x&<y>", 8, 0};
  EXPECT_EQ(Emit(OpenFont, s),
            "<font color=\"#080000\" face=\"A&quot; onload=&quot;x&amp;&lt;y&gt;\" size=\"1\">");
}

TEST(FontEmitters, CloseAlwaysWritesItsTag) {
  TRunState s;
  CloseFont(s);
  CloseFont(s);
  EXPECT_EQ(s.Line, "</font></font>");
}

}  // namespace
}  // namespace quelvar
