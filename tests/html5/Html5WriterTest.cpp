/*
 * Checks the HTML that WriteHtml5 makes of structured documents, mostly by comparing it as text,
 * character for character. A test fills a THandMadeDocument, or has ListDocument fill one, and
 * renders it through PageOf, which turns line ends into \n; BodyOf, StylesOf and Between then cut
 * out the stretch to compare. Inlines wait in the builder until Para takes them, so text has to be
 * added in the order of the paragraphs that hold it. The expected strings spell out class names,
 * so a change in how the writer numbers classes shows up in tests about other things too.
 */
#include <gtest/gtest.h>

#include <map>

#include "DocumentBuilder.h"
#include "html5/Html5Writer.h"

namespace quelvar {
namespace {

using namespace structured;
using html5::THtml5Options;
using html5::WriteHtml5;
using testing::Cell;
using testing::THandMadeDocument;

// Drops the \r of each \r\n pair and keeps a \r that stands alone. At the last character compare
// sees one character, never the pair, so the extra ++i cannot carry text[i] past the end.
std::string Unix(std::string text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "\r\n") == 0) ++i;
    out += text[i];
  }
  return out;
}

std::string PageOf(const TStructuredDocument& doc, const THtml5Options& options = {}) {
  return Unix(WriteHtml5(doc, options).Html.Bytes());
}

// Cuts at the first occurrence of from. If it is missing, the marker returned shows up in the
// failed comparison. If to is missing, find gives npos and the length gets so large that substr
// returns the rest of the page. The search for to begins where from begins, so from must not
// contain it.
std::string Between(const std::string& page, const std::string& from, const std::string& to) {
  const std::size_t start = page.find(from);
  if (start == std::string::npos) return "(no " + from + ")";
  return page.substr(start + from.size(), page.find(to, start) - start - from.size());
}

// Needs a whole page, as a fragment has no body tags to cut at.
std::string BodyOf(const TStructuredDocument& doc) {
  return Between(PageOf(doc), "<body>\n", "</body>");
}

// The fixed rules end with the one for td, so what follows is what the document itself added: a
// rule for body, if there is one, and then the classes.
std::string StylesOf(const TStructuredDocument& doc) {
  return Between(PageOf(doc), "td{vertical-align:top}\n", "</style>");
}

TEST(Html5Page, HeadHasLanguageCharsetTitleGeneratorAndStyles) {
  THandMadeDocument b;
  b.Doc.Language = "cs";
  // The title ends at the line break, which the body shows as <br>; the & is escaped in both
  // places.
  b.Doc.Body = {b.Text("Dopis & pozdrav").Mark(TInlineKind::LineBreak).Text("druhý").Para()};
  EXPECT_EQ(PageOf(b.Doc),
            "<!DOCTYPE html>\n<html lang=\"cs\">\n<head>\n<meta charset=\"utf-8\">\n"
            "<title>Dopis &amp; pozdrav</title>\n"
            "<meta name=\"generator\" content=\"Quelvar 2.00\">\n"
            "<style>\np,h1,h2,h3,h4,h5,h6{margin:0}\ntable{border-collapse:collapse}\n"
            "td{vertical-align:top}\n</style>\n</head>\n<body>\n"
            "<p>Dopis &amp; pozdrav<br>druhý</p>\n</body>\n</html>\n");
}

TEST(Html5Page, TitleIsTheDocumentsOrElseItsFirstLine) {
  const auto titleOf = [](THandMadeDocument& b) {
    return Between(PageOf(b.Doc), "<title>", "</title>");
  };
  THandMadeDocument own;
  own.Doc.Title = "Zpráva <1>";
  own.Doc.Body = {own.Text("first").Para()};
  EXPECT_EQ(titleOf(own), "Zpráva &lt;1&gt;");
  THandMadeDocument inTable;
  // The first line of a table is its first row with a tab between cells: "cell", an empty cell and
  // "last" give two tabs in a row, and "below" in the next row stays out.
  inTable.Doc.Body = {inTable.Table(
      {{{Cell({inTable.Text("cell").Para()}), Cell({}), Cell({inTable.Text("last").Para()})}},
       {{Cell({inTable.Text("below").Para()})}}})};
  EXPECT_EQ(titleOf(inTable), "cell\t\tlast");
  THandMadeDocument empty;
  // The quote would end the lang attribute early, so such a value is dropped whole instead of
  // being escaped. The paragraph has no text to offer, so the title element is left out as well.
  empty.Doc.Language = "x\" onload=\"y";
  empty.Doc.Body = {empty.Para()};
  const std::string page = PageOf(empty.Doc);
  EXPECT_EQ(page.find("<title>"), std::string::npos);
  EXPECT_NE(page.find("<html>\n"), std::string::npos) << "a language that is no tag is left out";
}

TEST(Html5Page, FragmentIsTheBodysContentWithStyleAttributes) {
  THandMadeDocument b;
  TParaStyle centred;
  centred.Alignment = taCenter;
  // A fragment has no head to hold class rules, so the looks go into style attributes. The quotes
  // around the font name become &quot; there because the attribute itself stands in double quotes.
  // Bold stays an element, as in a whole page.
  b.Doc.Body = {b.Text("a", {.Bold = true, .Face = "Arial"}).Text("bc").Para(centred)};
  THtml5Options options;
  options.Fragment = true;
  EXPECT_EQ(PageOf(b.Doc, options),
            "<p style=\"text-align:center\"><span style=\"font-family:&quot;Arial&quot;\">"
            "<strong>a</strong></span>bc</p>\n");
}

TEST(Html5Paragraphs, StylesBecomeClassesDefinedOnce) {
  THandMadeDocument b;
  TParaStyle indented;
  indented.LeftIndent = 720;
  indented.FirstIndent = -283;
  indented.SpaceBefore = 240;
  indented.SpaceAfter = 1;
  TParaStyle right;
  right.Alignment = taRightJustify;
  right.RightIndent = 30;
  TParaStyle justified;
  justified.Alignment = taJustify;
  b.Doc.Body = {b.Text("a").Para(indented), b.Text("b").Para(right), b.Text("c").Para(indented),
                b.Para(), b.Text("d").Para(justified)};
  EXPECT_EQ(BodyOf(b.Doc),
            "<p class=\"q1\">a</p>\n<p class=\"q2\">b</p>\n<p class=\"q1\">c</p>\n"
            "<p><br></p>\n<p class=\"q3\">d</p>\n");
  EXPECT_EQ(StylesOf(b.Doc),
            ".q1{margin-left:36pt;text-indent:-14.15pt;margin-top:12pt;margin-bottom:0.05pt}\n"
            ".q2{text-align:right;margin-right:1.5pt}\n.q3{text-align:justify}\n");
}

// HTML has no heading below h6, so level 9 is held there. An empty heading gets a <br> just as an
// empty paragraph does.
TEST(Html5Paragraphs, HeadingsUpToSix) {
  THandMadeDocument b;
  b.Doc.Body = {b.Text("one").Para({.HeadingLevel = 1}), b.Text("six").Para({.HeadingLevel = 6}),
                b.Text("nine").Para({.HeadingLevel = 9}), b.Para({.HeadingLevel = 2})};
  EXPECT_EQ(BodyOf(b.Doc), "<h1>one</h1>\n<h6>six</h6>\n<h6>nine</h6>\n<h2><br></h2>\n");
}

// Colours hold red in the lowest byte, the reverse of CSS: 0x0000FF comes out as #ff0000 and
// 0x00FFFF as #ffff00. Sizes are in half points, so 25 gives 12.5pt. clWindowText adds no style,
// which leaves "auto" without a span.
TEST(Html5Characters, ElementsNestAndClassesAreOnePerLook) {
  THandMadeDocument b;
  const TCharFormat red{.Face = {}, .Color = 0x0000FF};
  const TCharFormat redBold{.Bold = true, .Face = {}, .Color = 0x0000FF};
  // The name is written between quotes inside the style element, so its own quotes and angle
  // brackets have to go: the rule says Times New Roman.
  const TCharFormat big{.Italic = true, .Face = "Times \"New\" <Roman>", .HalfPoints = 25};
  // Both red runs share one span, which stays open while <strong> opens inside it, so bold needs
  // no class of its own.
  b.Text("r", red).Text("rb", redBold).Text("x", {.Underline = true, .Strike = true, .Face = {}});
  b.Text("2", {.Vertical = TVerticalAlign::Super, .Face = {}})
      .Text("i", {.Vertical = TVerticalAlign::Sub, .Face = {}});
  b.Text("B", big)
      .Text("h", {.Face = {}, .Background = 0x00FFFF})
      .Text("auto", {.Face = {}, .Color = clWindowText});
  b.Text("c", {.Caps = true, .SmallCaps = true, .Face = {}});
  b.Doc.Body = {b.Para()};
  EXPECT_EQ(BodyOf(b.Doc),
            "<p><span class=\"q1\">r<strong>rb</strong></span><u><s>x</s></u><sup>2</sup>"
            "<sub>i</sub><span class=\"q2\"><em>B</em></span><span class=\"q3\">h</span>auto"
            "<span class=\"q4\">c</span></p>\n");
  EXPECT_EQ(StylesOf(b.Doc),
            ".q1{color:#ff0000}\n.q2{font-family:\"Times New Roman\";font-size:12.5pt}\n"
            ".q3{background-color:#ffff00}\n"
            ".q4{text-transform:uppercase;font-variant:small-caps}\n");
}

TEST(Html5Characters, TheFaceAndSizeOfMostTextAreThePages) {
  THandMadeDocument b;
  const TCharFormat normal{.Face = "Times New Roman", .HalfPoints = 24};
  const TCharFormat arial{.Face = "Arial", .HalfPoints = 24};
  const TCharFormat small{.Face = "Times New Roman", .HalfPoints = 20};
  // The body rule takes the look of 16 of these 18 characters: Times New Roman at 24 half points,
  // or 12pt. The other runs state just what differs from it: q1 a face without a size, q2 a size
  // without a face.
  b.Doc.Body = {b.Text("most of the text", normal).Text("A", arial).Text("s", small).Para()};
  const std::string page = PageOf(b.Doc);
  EXPECT_EQ(Between(page, "<body>\n", "</body>"),
            "<p>most of the text<span class=\"q1\">A</span><span class=\"q2\">s</span></p>\n");
  EXPECT_EQ(Between(page, "td{vertical-align:top}\n", "</style>"),
            "body{font-family:\"Times New Roman\";font-size:12pt}\n"
            ".q1{font-family:\"Arial\"}\n.q2{font-size:10pt}\n");
}

TEST(Html5Characters, TextIsUtf8EscapedWithInvalidCharactersReplaced) {
  // The byte cases rest on which second bytes UTF-8 admits. ED takes none above 9F and F4 none
  // above 8F, so in ED A0 80 and F4 90 80 80 the bytes are invalid one by one, giving three and
  // four replacements. C5 alone begins a pair and counts once. C0 BC must not turn into the < that
  // a lax decoder would read from it.
  const struct {
    const char* name;
    // The text with a zero byte is built with its length, 5, because a plain literal would end at
    // the zero. In the expected body the literal is split before "b", which would otherwise be
    // read as another hex digit of \xBD.
    std::string text;
    std::string body;
  } cases[] = {
      {"markup characters", "a<b>&\"c'", "a&lt;b&gt;&amp;\"c'"},
      {"Czech and beyond the plane", "Žluťoučký 😀", "Žluťoučký 😀"},
      // One U+FFFD per maximal invalid part, as a browser decodes it.
      {"a lone surrogate, encoded", "a\xED\xA0\x80z", "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDz"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"a truncated sequence", "\xC5", "\xEF\xBF\xBD"},
      {"an overlong form", "\xC0\xBC", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"controls HTML refuses", std::string("a\0b\x01\x7F", 5),
       "a\xEF\xBF\xBD"
       "b\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"a C1 control and a noncharacter", "\xC2\x85\xEF\xBF\xBE", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"tabs kept", "a\tb", "a\tb"},
  };
  for (const auto& c : cases) {
    THandMadeDocument b;
    b.Doc.Body = {b.Text(c.text).Para()};
    EXPECT_EQ(BodyOf(b.Doc), "<p>" + c.body + "</p>\n") << c.name;
  }
}

TEST(Html5Links, OnlyWebAddressesAndAnchorsBecomeLinks) {
  // Blanks around a target are cut off and its scheme is recognised in either case. Browsers skip
  // tabs and line breaks inside a URL, so "java\tscr\nipt:" has to be judged as javascript.
  // "c:\windows" is refused because the drive letter reads as a scheme. In "javascript&#58;" the &
  // is escaped, so a browser gets back those same characters and no colon.
  const struct {
    std::string target;
    std::string anchor;
    std::string href;  // empty: no link
  } cases[] = {
      {"http://quelvar.example/a?b=1&c=2", "", "http://quelvar.example/a?b=1&amp;c=2"},
      {"HTTPS://quelvar.example", "", "HTTPS://quelvar.example"},
      {"mailto:info@quelvar.example", "", "mailto:info@quelvar.example"},
      {"ftp://quelvar.example/f", "", "ftp://quelvar.example/f"},
      {"docs/page.htm", "", "docs/page.htm"},
      {"", "part two", "#part_two"},
      {"page.htm", "top", "page.htm#top"},
      {"  http://quelvar.example  ", "", "http://quelvar.example"},
      {"javascript:alert(1)", "", ""},
      {"JavaScript:alert(1)", "", ""},
      {" \x01javascript:alert(1)", "", ""},
      {"java\tscr\nipt:alert(1)", "", ""},
      {"java\x01script:alert(1)", "", ""},
      {"vbscript:msgbox", "", ""},
      {"data:text/html,<script>", "", ""},
      {"file:///etc/passwd", "", ""},
      {"c:\\windows", "", ""},
      {"javascript&#58;alert(1)", "", "javascript&amp;#58;alert(1)"},
      {"\" onmouseover=\"x", "", "&quot; onmouseover=&quot;x"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    THandMadeDocument b;
    const std::uint32_t link = b.Link(c.target, c.anchor);
    b.Mark(TInlineKind::LinkStart, link).Text("t").Mark(TInlineKind::LinkEnd);
    b.Doc.Body = {b.Para()};
    // A refused target takes away the element but leaves the text inside it.
    const std::string expected =
        c.href.empty() ? "<p>t</p>\n" : "<p><a href=\"" + c.href + "\">t</a></p>\n";
    EXPECT_EQ(BodyOf(b.Doc), expected) << c.target;
  }
}

TEST(Html5Links, FormattingClosesAtLinksAndLinksNeverNest) {
  THandMadeDocument b;
  const std::uint32_t outer = b.Link("http://a.example", "", "a \"tip\"");
  const std::uint32_t inner = b.Link("http://b.example");
  const TCharFormat bold{.Bold = true, .Face = {}};
  // The bold of "x" has to close before <a> opens, or the two elements would cross.
  b.Text("x", bold).Mark(TInlineKind::LinkStart, outer).Text("y", bold);
  // A link inside a link is not written, yet its end is still matched with its start: the first
  // LinkEnd leaves the outer link open, so "w" belongs to it too.
  b.Mark(TInlineKind::LinkStart, inner).Text("z", bold).Mark(TInlineKind::LinkEnd);
  // The second LinkEnd closes the outer link. The third finds no open link and is passed over.
  b.Text("w", bold).Mark(TInlineKind::LinkEnd).Text("v", bold).Mark(TInlineKind::LinkEnd);
  // No LinkEnd follows, so the end of the paragraph has to close this link.
  b.Mark(TInlineKind::LinkStart, outer).Text("open");
  b.Doc.Body = {b.Para()};
  EXPECT_EQ(BodyOf(b.Doc),
            "<p><strong>x</strong><a href=\"http://a.example\" title=\"a &quot;tip&quot;\">"
            "<strong>yzw</strong></a><strong>v</strong>"
            "<a href=\"http://a.example\" title=\"a &quot;tip&quot;\">open</a></p>\n");
}

TEST(Html5Links, BookmarksAreIdsOnce) {
  THandMadeDocument b;
  // An id may occur once in a page, so the second "part two" leaves no element. Blanks become
  // underscores here as they do in a link's anchor, which is what lets #part_two find its
  // bookmark.
  b.Doc.Bookmarks = {"part two", "part two", "x\"y"};
  b.Mark(TInlineKind::Bookmark, 0).Text("a").Mark(TInlineKind::Bookmark, 1);
  b.Mark(TInlineKind::Bookmark, 2);
  b.Doc.Body = {b.Para()};
  EXPECT_EQ(BodyOf(b.Doc), "<p><span id=\"part_two\"></span>a<span id=\"x&quot;y\"></span></p>\n");
}

// Makes one paragraph per pair of list index and level, reading "i" and the level, or "p" for
// kNoList. Index 0 is the list with the given levels; index 1 is a second list, decimal from 1,
// that can interrupt the first.
TStructuredDocument ListDocument(const std::vector<TListLevel>& levels,
                                 const std::vector<std::pair<std::uint32_t, int>>& items) {
  THandMadeDocument b;
  b.Doc.Lists = {{levels}, {{{TListFormat::Decimal, 1}}}};
  for (const auto& [list, level] : items) {
    const std::string text = list == kNoList ? "p" : "i" + std::to_string(level);
    b.Doc.Body.push_back(b.Text(text).Para({}, list, static_cast<std::uint8_t>(level)));
  }
  // Doc is a member of a local object, so a plain return would copy it.
  return std::move(b.Doc);
}

// Here a class goes with the marker's format, not with first use as for paragraphs: decimal is q1,
// upper Roman q2, lower letter q5, bullet q6 and no marker q7, in both documents.
TEST(Html5Lists, NestByLevelWithTheirMarkers) {
  const std::vector<TListLevel> levels = {{TListFormat::Decimal, 1},
                                          {TListFormat::LowerLetter, 1},
                                          {TListFormat::Bullet, 1},
                                          {TListFormat::UpperRoman, 4},
                                          {TListFormat::None, 1}};
  // A deeper list opens inside the <li> above it, so that item's </li> has to wait until the
  // deeper list is closed.
  const TStructuredDocument doc = ListDocument(levels, {{0, 0}, {0, 1}, {0, 1}, {0, 2}, {0, 0}});
  EXPECT_EQ(BodyOf(doc),
            "<ol type=\"1\" class=\"q1\"><li>i0\n"
            "<ol type=\"a\" class=\"q5\"><li>i1\n</li>\n<li>i1\n"
            "<ul class=\"q6\"><li>i2\n</li></ul></li></ol></li>\n<li>i0\n"
            "</li></ol>\n");
  // Beginning at level 3 first opens levels 0 to 2, with an unmarked item in each to carry the
  // next list. The start attribute appears where a level begins at a number other than 1, here 4.
  EXPECT_EQ(BodyOf(ListDocument(levels, {{0, 3}, {0, 4}})),
            "<ol type=\"1\" class=\"q1\"><li class=\"q7\"><ol type=\"a\" class=\"q5\">"
            "<li class=\"q7\"><ul class=\"q6\"><li class=\"q7\"><ol type=\"I\" start=\"4\" "
            "class=\"q2\"><li>i3\n<ul class=\"q7\"><li>i4\n"
            "</li></ul></li></ol></li></ul></li></ol></li></ol>\n");
}

TEST(Html5Lists, NumberingGoesOnAcrossInterruptionsAndRestartsBelow) {
  const std::vector<TListLevel> levels = {{TListFormat::Decimal, 3}, {TListFormat::Decimal, 1}};
  // List 0 counts 3 and 1 and, after the paragraph, goes on with 2 and 4. Resuming at level 1
  // reopens the outer list with an unmarked item, which browsers count too, so the real item has
  // to state value="4". List 1 has its own count and leaves this one alone. The next level 1 item
  // is 1 again because level 0 has moved on since, and the last item is 5.
  const TStructuredDocument doc =
      ListDocument(levels, {{0, 0}, {0, 1}, {kNoList, 0}, {0, 1}, {0, 0}, {1, 0}, {0, 1}, {0, 0}});
  EXPECT_EQ(BodyOf(doc),
            "<ol type=\"1\" start=\"3\" class=\"q1\"><li>i0\n"
            "<ol type=\"1\" class=\"q1\"><li>i1\n</li></ol></li></ol>\n<p>p</p>\n"
            "<ol type=\"1\" class=\"q1\"><li class=\"q7\">"
            "<ol type=\"1\" start=\"2\" class=\"q1\"><li>i1\n</li></ol></li>\n<li value=\"4\">i0\n"
            "</li></ol>\n<ol type=\"1\" class=\"q1\"><li>i0\n</li></ol>\n"
            "<ol type=\"1\" class=\"q1\"><li class=\"q7\">"
            "<ol type=\"1\" class=\"q1\"><li>i1\n</li></ol></li>\n<li value=\"5\">i0\n"
            "</li></ol>\n");
}

TEST(Html5Tables, MergedCellsNestedTablesAndCellLooks) {
  THandMadeDocument b;
  TCell wide = Cell({b.Text("wide").Para()});
  wide.ColSpan = 2;
  wide.Width = 2880;
  wide.Borders = true;
  TCell covered = Cell({});
  covered.Covered = true;
  // A covered cell writes no <td>, but its width goes to the cell that spans it in its row: 2880 +
  // 1440 = 4320 twentieths of a point, or 216pt.
  covered.Width = 1440;
  TCell tall = Cell({b.Text("tall").Para()});
  tall.RowSpan = 2;
  tall.Alignment = taCenter;
  const TBlock inner = b.Table({{{Cell({b.Text("in").Para()})}}});
  // In the second row the covered cell lies under "tall" and adds no width to it, as q2 shows. The
  // cell with one empty paragraph comes out as a bare <td></td>, without the <br> such a paragraph
  // gets in the body.
  const TBlock table =
      b.Table({{{wide, covered, tall}},
               {{Cell({b.Para()}), Cell({inner, b.Text("after").Para()}), covered}}});
  b.Doc.Body = {table};
  EXPECT_EQ(BodyOf(b.Doc),
            "<table>\n<tr>\n<td colspan=\"2\" class=\"q1\">\n<p>wide</p>\n</td>\n"
            "<td rowspan=\"2\" class=\"q2\">\n<p>tall</p>\n</td>\n</tr>\n"
            "<tr>\n<td></td>\n<td>\n<table>\n<tr>\n<td>\n<p>in</p>\n</td>\n</tr>\n</table>\n"
            "<p>after</p>\n</td>\n</tr>\n</table>\n");
  EXPECT_EQ(StylesOf(b.Doc), ".q1{width:216pt;border:1px solid}\n.q2{text-align:center}\n");
}

TEST(Html5Pictures, EmbeddedWithTheirSizeOrHandedOutAsFiles) {
  THandMadeDocument b;
  // PNG and JPEG bytes are embedded as they come, by their stated kind. A size of 0 by 0 leaves
  // out the width and height attributes.
  b.Mark(TInlineKind::Picture, b.Picture(TPictureKind::Png, "PNG!", 120, 40));
  b.Mark(TInlineKind::Picture, b.Picture(TPictureKind::Jpeg, "J", 0, 0));
  // This picture and the next two become placeholders of their stated size, or of 1em where it is
  // 0, and make up the 3 in PicturesNotShown.
  b.Mark(TInlineKind::Picture, b.Picture(TPictureKind::Emf, "EMF", 10, 20));
  b.Mark(TInlineKind::Picture, b.Picture(TPictureKind::Unknown, "?", 0, 0));
  b.Mark(TInlineKind::Picture, b.Picture(TPictureKind::Wmf, "not a metafile", 5, 5));
  b.Doc.Body = {b.Para()};
  const std::string unknown =
      "<span title=\"unknown picture, not shown\" style=\"display:inline-block;border:1px "
      "dashed gray;width:1em;height:1em\"></span>";
  const std::string missing =
      "<span title=\"EMF picture, not shown\" style=\"display:inline-block;border:1px dashed "
      "gray;width:10px;height:20px\"></span>" +
      unknown +
      "<span title=\"WMF picture, not shown\" style=\"display:inline-block;border:1px dashed "
      "gray;width:5px;height:5px\"></span>";
  const html5::THtml5Page embedded = WriteHtml5(b.Doc, {});
  EXPECT_EQ(Between(Unix(embedded.Html.Bytes()), "<body>\n", "</body>"),
            "<p><img src=\"data:image/png;base64,UE5HIQ==\" width=\"120\" height=\"40\" alt=\"\">"
            "<img src=\"data:image/jpeg;base64,Sg==\" alt=\"\">" +
                missing + "</p>\n");
  EXPECT_EQ(embedded.PicturesNotShown, 3u);

  std::map<std::string, std::string> files;
  THtml5Options options;
  // With SaveMedia set, a picture's bytes go to the callback and the page refers to them by name.
  // The callback gets the plain name, "my letter#1.png"; src has it percent-encoded, since a bare
  // # would begin a fragment. MediaSource stands in src alone.
  options.SaveMedia = [&](const std::string& name, std::string_view bytes) { files[name] = bytes; };
  options.MediaSource = "../media/";
  options.MediaBaseName = "my letter#";
  EXPECT_EQ(Between(PageOf(b.Doc, options), "<body>\n", "</body>"),
            "<p><img src=\"../media/my%20letter%231.png\" width=\"120\" height=\"40\" alt=\"\">"
            "<img src=\"../media/my%20letter%232.jpg\" alt=\"\">" +
                missing + "</p>\n");
  EXPECT_EQ(files, (std::map<std::string, std::string>{{"my letter#1.png", "PNG!"},
                                                       {"my letter#2.jpg", "J"}}));
}

// A placeable metafile of one rectangle, 2 by 1 inches.
std::string RectangleMetafile() {
  std::string wmf;
  // The low byte goes first, and dword likewise puts the low word before the high one.
  const auto word = [&](unsigned v) {
    wmf += static_cast<char>(v & 0xFF);
    wmf += static_cast<char>(v >> 8 & 0xFF);
  };
  const auto dword = [&](unsigned v) {
    word(v & 0xFFFF);
    word(v >> 16);
  };
  // The frame of 2880 by 1440 at 1440 units to the inch is what makes 2 by 1 inches.
  const unsigned placeable[] = {0xCDD7, 0x9AC6, 0, 0, 0, 2880, 1440, 1440, 0, 0};
  // The checksum is the exclusive or of the ten words above, so it follows a change in them by
  // itself.
  unsigned checksum = 0;
  for (const unsigned w : placeable) {
    word(w);
    checksum ^= w;
  }
  word(checksum);
  // Sizes are in words: this header's 9, the rectangle's 7 and the end's 3 make the total, and the
  // 7 after it is the largest record. A record counts its own size field, so two words for that,
  // one for the function and four coordinates give 7. Another record would change these numbers.
  word(1), word(9), word(0x0300), dword(9 + 7 + 3), word(0), dword(7), word(0);
  dword(7), word(0x041B), word(1000), word(2000), word(100), word(100);  // the rectangle
  dword(3), word(0);                                                     // the end
  return wmf;
}

TEST(Html5Pictures, MetafilesBecomeSvgWhenTheBuildHasLibwmf) {
  THandMadeDocument b;
  // 192 by 96 pixels are 2 by 1 inches at 96 to the inch, the drawing's own proportions.
  b.Mark(TInlineKind::Picture, b.Picture(TPictureKind::Wmf, RectangleMetafile(), 192, 96));
  b.Doc.Body = {b.Para()};
  const html5::THtml5Page page = WriteHtml5(b.Doc, {});
  const std::string body = Between(Unix(page.Html.Bytes()), "<body>\n", "</body>");
#ifdef QUELVAR_HAS_LIBWMF
  // The base64 between the two ends depends on how the library draws, so it is not compared.
  EXPECT_TRUE(body.starts_with("<p><img src=\"data:image/svg+xml;base64,")) << body;
  EXPECT_TRUE(body.ends_with("\" width=\"192\" height=\"96\" alt=\"\"></p>\n")) << body;
  EXPECT_EQ(page.PicturesNotShown, 0u);
  std::string svg;
  THtml5Options files;
  // A second run hands the SVG out as plain bytes, which can be searched for elements; in the page
  // it is base64.
  files.SaveMedia = [&](const std::string&, std::string_view bytes) { svg = bytes; };
  WriteHtml5(b.Doc, files);
  EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("<rect"), std::string::npos) << svg;
#else
  EXPECT_EQ(page.PicturesNotShown, 1u);
#endif
}

TEST(Html5Notes, ReferencesLinkToTheNotesSectionAndBack) {
  THandMadeDocument b;
  const std::uint32_t link = b.Link("http://a.example");
  // NoteRef counts from 0 and the page from 1. A reference is itself a link and links cannot nest,
  // so the one between "l" and "k" closes the link around it and opens it again afterwards.
  b.Text("see").Mark(TInlineKind::NoteRef, 0).Mark(TInlineKind::LinkStart, link).Text("l");
  b.Mark(TInlineKind::NoteRef, 1).Text("k").Mark(TInlineKind::LinkEnd);
  b.Doc.Body = {b.Para()};
  // A reference inside its own note writes no number, as the list item already shows one.
  b.Mark(TInlineKind::NoteRef, 0).Text("first note");
  const TBlock first = b.Para();
  const TBlock table = b.Table({{{Cell({b.Text("t").Para()})}}});
  // The link back goes to the end of a note's last paragraph; the second note ends in a table and
  // gets an extra paragraph for it. The flags differ, yet both notes land in one list, in this
  // order.
  b.Doc.Notes = {{false, {first}}, {true, {table}}};
  EXPECT_EQ(
      BodyOf(b.Doc),
      "<p>see<sup><a href=\"#fn1\" id=\"fnref1\">1</a></sup><a href=\"http://a.example\">l</a>"
      "<sup><a href=\"#fn2\" id=\"fnref2\">2</a></sup><a href=\"http://a.example\">k</a></p>\n"
      "<section class=\"footnotes\">\n<hr>\n<ol>\n<li id=\"fn1\">\n"
      "<p>first note <a href=\"#fnref1\">\xE2\x86\xA9</a></p>\n</li>\n<li id=\"fn2\">\n"
      "<table>\n<tr>\n<td>\n<p>t</p>\n</td>\n</tr>\n</table>\n"
      "<p> <a href=\"#fnref2\">\xE2\x86\xA9</a></p>\n</li>\n</ol>\n</section>\n");
}

}  // namespace
}  // namespace quelvar
