/*
 * Builds rich text documents, runs them through WritePage and compares the HTML byte for byte.
 * Documents come either from ReadPlainText or from TDocumentBuilder, where a test sets attributes,
 * appends characters and ends paragraphs. PageOf produces the whole page, and BodyOf and TitleOf
 * cut out the part under test. The expected strings pin down the order in which font, style, list
 * and division tags open and close.
 */
#include <gtest/gtest.h>

#include "convert/PageWriter.h"
#include "convert/QuietHost.h"
#include "richedit/DocumentBuilder.h"
#include "richedit/PlainTextReader.h"

namespace quelvar {
namespace {

const TTextAttr kArial{clWindowText, "Arial", 12, 0};
// The tag expected for kArial: 12 points become HTML size 3, and the automatic colour is written
// as #080000.
const std::string kArialFont = "<font color=\"#080000\" face=\"Arial\" size=\"3\">";

std::string PageOf(TRichDocument doc) {
  TRichEdit edit;
  edit.Assign(std::move(doc));
  TQuietHost host;
  return WritePage(edit, host).Bytes();
}

// The page between "<body>" and "</body>".
std::string BodyOf(TRichDocument doc) {
  const std::string page = PageOf(std::move(doc));
  // Skips the 8 characters of "<body>" and its line end; a page body starts with another empty
  // line, which the expected strings include.
  const std::size_t start = page.find("<body>\r\n") + 8;
  return page.substr(start, page.find("</body>") - start);
}

std::string TitleOf(TRichDocument doc) {
  const std::string page = PageOf(std::move(doc));
  const std::size_t start = page.find("<title>");
  // Keeps a page without a title element apart from one whose title is empty, which gives "".
  if (start == std::string::npos) return "(none)";
  return page.substr(start + 7, page.find("</title>") - start - 7);
}

TEST(PlainTextPage, IsOneLeftDivisionInTheControlsDefaultFont) {
  // Both kinds of line end give the same <br> and empty line, while the last line, which has no
  // line end, gets no <br>.
  EXPECT_EQ(BodyOf(ReadPlainText("a\r\nb\nc")),
            "\r\n<div align=\"left\">\r\n"
            "<font color=\"#080000\" face=\"MS Sans Serif\" size=\"1\">a<br>\r\n\r\n"
            "b<br>\r\n\r\nc</font>\r\n</div>\r\n\r\n");
}

// Characters that Windows-1250 has become its single bytes, such as U+017E as 9E, and others
// become decimal references, such as U+65E5 as &#26085;. Without a mark, one malformed sequence
// makes the whole file Windows-1250, so even the valid C5 BE stays two bytes. After a mark the
// file remains UTF-8, and each of the three bad bytes gives U+FFFD. In the last case the 98
// letters put the escaped characters at positions 99, 100 and 101.
TEST(PlainTextPage, DecodesUnicodeAndKeepsWhatWindows1250Lacks) {
  const struct {
    const char* name;
    std::string file;
    std::string body;
  } cases[] = {
      {"UTF-8", "P\xC5\x99\xC3\xAD\xC5\xA1 \xE2\x82\xAC", "P\xF8\xED\x9A \x80"},
      {"UTF-8 with a mark", "\xEF\xBB\xBF\xC5\xBE", "\x9E"},
      {"UTF-16LE", std::string("\xFF\xFE\x7E\x01\x0A\x00", 6), "\x9E<br>\r\n\r\n"},
      {"UTF-16BE", std::string("\xFE\xFF\x01\x7E", 4), "\x9E"},
      {"outside Windows-1250", "\xE6\x97\xA5\xF0\x9F\x98\x80", "&#26085;&#128512;"},
      {"not UTF-8: Windows-1250 bytes", "\xE8\x81\xFF", "\xE8\x81\xFF"},
      {"a surrogate in UTF-8 is no UTF-8", "\xC5\xBE\xED\xA0\x80", "\xC5\xBE\xED\xA0\x80"},
      {"malformed after a mark: U+FFFD for each bad part", "\xEF\xBB\xBF\xC5\xBE\xED\xA0\x80",
       "\x9E&#65533;&#65533;&#65533;"},
      {"line ends of every kind", "a\rb\nc\r\n", "a<br>\r\n\r\nb<br>\r\n\r\nc<br>\r\n\r\n"},
      {"NUL bytes dropped", std::string("a\0b", 3), "ab"},
      {"markup characters escaped", "<&>\"\t", "&lt;&amp;&gt;\"\t"},
      {"escapes and wide characters beside a pump", std::string(98, 'x') + "&\xE2\x88\x9E<y",
       std::string(98, 'x') + "&amp;&#8734;&lt;y"},
  };
  for (const auto& c : cases) {
    const std::string body = BodyOf(ReadPlainText(c.file));
    // Takes what lies between the first font tag, whose ending is 9 characters long, and the last
    // closing tag.
    const std::size_t start = body.find("size=\"1\">") + 9;
    EXPECT_EQ(body.substr(start, body.rfind("</font>") - start), c.body) << c.name;
  }
}

// A leading paragraph end gives an empty title, but an empty text gives no title element at all.
// The limit of 4096 is reached by cutting the 5000 letters, with no ellipsis added.
TEST(PageHead, TitleIsTheEscapedFirstLine) {
  const struct {
    const char* name;
    std::string text;
    std::string title;
  } cases[] = {
      {"markup characters", "a<b&c>d\r\nx", "a&lt;b&amp;c&gt;d"},
      {"starts with a paragraph end", "\r\nx", ""},
      {"empty text", "", "(none)"},
      {"long line cut", std::string(5000, 'y'), std::string(4096, 'y')},
      {"outside Windows-1250", "\xE2\x88\x9E!", "&#8734;!"},
  };
  for (const auto& c : cases) EXPECT_EQ(TitleOf(ReadPlainText(c.text)), c.title) << c.name;
}

// A new font tag follows from a change in colour, face or point size, even if the HTML comes out
// the same: 12 and 13 points are both size 3, and colour 0x00000008 prints as #080000 just like
// the automatic one. A change of style alone keeps the font open; italic adds <i>, and strike-out
// writes nothing.
TEST(PageBody, FontChangesFollowTheValuesTheControlReports) {
  const struct {
    const char* name;
    TColor color;
    const char* face;
    std::int32_t size;
    TFontStyles style;
    std::string between;  // written between "a" and "Q"
  } cases[] = {
      {"explicit colour equal in text to automatic", 0x00000008, "Arial", 12, 0,
       "</font><font color=\"#080000\" face=\"Arial\" size=\"3\">"},
      {"face differing in case", clWindowText, "arial", 12, 0,
       "</font><font color=\"#080000\" face=\"arial\" size=\"3\">"},
      {"size within one HTML size", clWindowText, "Arial", 13, 0,
       "</font><font color=\"#080000\" face=\"Arial\" size=\"3\">"},
      {"size", clWindowText, "Arial", 20, fsBold,
       "</font><font color=\"#080000\" face=\"Arial\" size=\"5\"><b>"},
      {"strike-out alone", clWindowText, "Arial", 12, fsStrikeOut, ""},
      {"style alone", clWindowText, "Arial", 12, fsItalic, "<i>"},
  };
  for (const auto& c : cases) {
    TDocumentBuilder b(kArial);
    b.AppendByte('a');
    b.SetAttr(TTextAttr{c.color, c.face, c.size, c.style});
    b.AppendByte('Q');
    const std::string body = BodyOf(b.Finish({}, false));
    // Moves to just after the "a"; the capital Q occurs in none of the expected tags, so the next
    // one found is the second letter.
    const std::size_t a = body.find(kArialFont + "a") + kArialFont.size() + 1;
    EXPECT_EQ(body.substr(a, body.find('Q', a) - a), c.between) << c.name;
  }
}

// Five letters alternate between two fonts. The last two are both red and differ only in style, so
// the red font stays open while <u> closes and <b> opens.
TEST(PageBody, FontReturnsAfterAnotherWithOtherStylesOnly) {
  const TTextAttr red{clRed, "Arial", 12, fsBold};
  TDocumentBuilder b(kArial);
  for (const TTextAttr& attr : {kArial, red, TTextAttr{clWindowText, "Arial", 12, fsItalic},
                                TTextAttr{clRed, "Arial", 12, fsUnderline}, red}) {
    b.SetAttr(attr);
    b.AppendByte('x');
  }
  const std::string redFont = "<font color=\"#FF0000\" face=\"Arial\" size=\"3\">";
  EXPECT_EQ(BodyOf(b.Finish({}, false)), "\r\n<div align=\"left\">\r\n" + kArialFont + "x</font>" +
                                             redFont + "<b>x</b></font>" + kArialFont +
                                             "<i>x</i></font>" + redFont +
                                             "<u>x</u><b>x</b></font>\r\n</div>\r\n\r\n");
}

TEST(PageBody, ListThatOpensTheDocumentHasNoFirstItemTag) {
  TDocumentBuilder b(kArial);
  b.AppendByte('y');
  // EndParagraph gives its attributes to the paragraph just typed, and Finish gives them to the
  // last one, which was never ended. Both paragraphs are bulleted, yet only the second gets <li>.
  b.EndParagraph({taLeftJustify, NumberingBullet});
  b.AppendByte('z');
  EXPECT_EQ(BodyOf(b.Finish({taLeftJustify, NumberingBullet}, false)),
            "\r\n<div align=\"left\">\r\n<ul>" + kArialFont + "y<br>\r\n\r\n</font><li>" +
                kArialFont + "z</font></ul>\r\n</div>\r\n\r\n");
}

// The colour changes exactly where the second item starts. The old font closes before <li> and the
// red one opens after it, with no Arial tag in the old colour between them.
TEST(PageBody, ListItemOpensTheNewFontOnce) {
  TDocumentBuilder b(kArial);
  b.AppendByte('y');
  b.EndParagraph({taLeftJustify, NumberingBullet});
  b.SetAttr({clRed, "Arial", 12, fsBold});
  b.AppendByte('z');
  EXPECT_EQ(BodyOf(b.Finish({taLeftJustify, NumberingBullet}, false)),
            "\r\n<div align=\"left\">\r\n<ul>" + kArialFont +
                "y<br>\r\n\r\n</font><li><font color=\"#FF0000\" face=\"Arial\" "
                "size=\"3\"><b>z</b></font></ul>\r\n</div>\r\n\r\n");
}

TEST(PageBody, JustifiedParagraphOpensTheDivisionItCloses) {
  TDocumentBuilder b(kArial);
  b.AppendByte('j');
  // The alignment passed to Finish must reach the opening tag, although the document has no
  // paragraph end.
  EXPECT_EQ(BodyOf(b.Finish({taJustify, NumberingNone}, false)),
            "\r\n<div align=\"justify\">\r\n" + kArialFont + "j</font>\r\n</div>\r\n\r\n");
}

}  // namespace
}  // namespace quelvar
