/*
 * Drives the style, paragraph and font emitters on hand-built run states and compares what lands
 * in the state's Line with the expected HTML. The style and font tests pass through small helpers
 * that point the state at attribute sets, run one emitter on an emptied line and return a copy of
 * the text. The paragraph tests set alignment and numbering on the state themselves. Style
 * emitters are told apart by which of the two attribute sets they go by.
 */
#include <gtest/gtest.h>

#include "markup/Emitters.h"

namespace quelvar {
namespace {

// What the emitter writes into an empty line.
std::string Emit(void (*emitter)(TRunState&), TRunState& s) {
  s.Line.Clear();
  emitter(s);
  return std::string(s.Line.View());
}

// The walk points the state at the document's attribute sets.
std::string EmitStyles(void (*emitter)(TRunState&), TFontStyles prev, TFontStyles cur) {
  // The state holds only pointers to these two locals, so it must not outlive this call; the
  // result is a string of its own.
  TTextAttr prevAttr, curAttr;
  prevAttr.Style = prev;
  curAttr.Style = cur;
  TRunState s;
  s.PrevAttr = &prevAttr;
  s.CurAttr = &curAttr;
  return Emit(emitter, s);
}

// Sets just the current attributes, as opening a font needs no previous ones. A braced temporary
// as the argument lives until the call's full expression ends, long enough for the pointer.
std::string EmitFont(const TTextAttr& attr) {
  TRunState s;
  s.CurAttr = &attr;
  return Emit(OpenFont, s);
}

TEST(StyleEmitters, OpenInOrderAndCloseInReverse) {
  const TFontStyles all = fsBold | fsItalic | fsUnderline | fsStrikeOut;
  EXPECT_EQ(EmitStyles(OpenStyle, 0, all), "<b><i><u>");
  EXPECT_EQ(EmitStyles(CloseStyle, all, 0), "</u></i></b>");
  // OpenStyle goes by the current set alone: italic was already on, yet its tag is written.
  // CloseStyle likewise looks only at the previous set.
  EXPECT_EQ(EmitStyles(OpenStyle, all, fsItalic), "<i>");
  EXPECT_EQ(EmitStyles(CloseStyle, fsItalic, all), "</i>");
}

TEST(StyleEmitters, EverySetOfStylesOpensItsTagsInOrder) {
  for (TFontStyles styles = 0; styles < 16; ++styles) {
    std::string opening, closing;
    // Closing tags are put in at the front, which gives the reverse order: bold with underline
    // makes "<b><u>" and "</u></b>".
    if (styles & fsBold) opening += "<b>", closing.insert(0, "</b>");
    if (styles & fsItalic) opening += "<i>", closing.insert(0, "</i>");
    if (styles & fsUnderline) opening += "<u>", closing.insert(0, "</u>");
    EXPECT_EQ(EmitStyles(OpenStyle, 0, styles), opening) << int{styles};
    EXPECT_EQ(EmitStyles(CloseStyle, styles, 0), closing) << int{styles};
    EXPECT_EQ(EmitStyles(ChangeStyle, 0, styles), opening) << int{styles};
    EXPECT_EQ(EmitStyles(ChangeStyle, styles, 0), closing) << int{styles};
  }
}

TEST(StyleEmitters, StrikeOutAloneWritesNothing) {
  EXPECT_EQ(EmitStyles(OpenStyle, 0, fsStrikeOut), "");
  EXPECT_EQ(EmitStyles(CloseStyle, fsStrikeOut, 0), "");
  EXPECT_EQ(EmitStyles(ChangeStyle, 0, fsStrikeOut), "");
  // Strikeout is the only style that went away, and bold stays, so there is no tag to write.
  EXPECT_EQ(EmitStyles(ChangeStyle, fsBold | fsStrikeOut, fsBold), "");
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
  // A style in both sets is neither closed nor opened again. From bold to italic underline, bold
  // goes first as "</b>", then "<i><u>" follows.
  for (const auto& c : cases)
    EXPECT_EQ(EmitStyles(ChangeStyle, c.prev, c.cur), c.appended) << c.name;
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
  // The list ends before the division that holds it. With the two numberings swapped below, the
  // new bullet must not bring out a "</ul>".
  EXPECT_EQ(Emit(CloseParagraph, s), "</ul>\r\n</div>\r\n");
  s.PrevNumbering = NumberingNone;
  s.CurNumbering = NumberingBullet;
  EXPECT_EQ(Emit(CloseParagraph, s), "\r\n</div>\r\n");
}

TEST(FontEmitters, OpenWritesOneWholeTag) {
  // The lowest colour byte, 0x56, comes first, and 12 points become size 3. Bold leaves no trace,
  // since styles have tags of their own.
  EXPECT_EQ(EmitFont({0x00123456, "Times New Roman", 12, fsBold}),
            "<font color=\"#563412\" face=\"Times New Roman\" size=\"3\">");
  EXPECT_EQ(EmitFont({0x00123456, "", 12, fsBold}),
            "<font color=\"#563412\" face=\"\" size=\"3\">");
}

TEST(FontEmitters, FaceNameCannotBreakOutOfItsAttribute) {
  EXPECT_EQ(EmitFont({clWindowText, "A\" onload=\"x&<y>", 8, 0}),
            "<font color=\"#080000\" face=\"A&quot; onload=&quot;x&amp;&lt;y&gt;\" size=\"1\">");
}

TEST(FontEmitters, CloseAlwaysWritesItsTag) {
  TRunState s;
  // Called directly, because Emit would clear the line between the calls. The state has no
  // attributes set, so closing must not depend on them.
  CloseFont(s);
  CloseFont(s);
  EXPECT_EQ(s.Line.View(), "</font></font>");
}

}  // namespace
}  // namespace quelvar
