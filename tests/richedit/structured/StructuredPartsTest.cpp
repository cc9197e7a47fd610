// The structured reading of links, bookmarks, pictures, notes, the title,
// the language and plain text: what each gives besides the document's flow.
#include <gtest/gtest.h>

#include <string>

#include "RtfTestSupport.h"
#include "StructuredDump.h"
#include "richedit/rtf/RtfInterpreter.h"
#include "richedit/rtf/RtfPicture.h"
#include "richedit/structured/StructuredReader.h"

namespace quelvar::test {
namespace {

using namespace structured;

// The space after \ansi ends that word, so content may begin with plain text. The outer group is
// closed here, so the content's own braces must balance.
TStructuredDocument Read(const std::string& content) {
  return ReadStructured("{\\rtf1\\ansi " + content + "}");
}

// Both parts are inserted as raw RTF. A field switch such as \l needs its backslash escaped in RTF
// and again in the C++ literal, hence the four backslashes in the rows below.
std::string Field(const std::string& instruction, const std::string& result) {
  return "{\\field{\\*\\fldinst " + instruction + "}{\\fldrslt " + result + "}}";
}

struct TLinkWant {
  std::string Dump;
  std::string Target, Anchor, Tip;
};
using TLinkCase = TRow<TLinkWant>;
class Links : public testing::TestWithParam<TLinkCase> {};

TEST_P(Links, KeepTheirTargetAroundTheResult) {
  const TStructuredDocument doc = Read(GetParam().Rtf);
  const TLinkWant& want = GetParam().Expected;
  EXPECT_EQ(Dump(doc), want.Dump);
  // ASSERT stops the test here, since the lines below index the first link and would read past an
  // empty list.
  ASSERT_EQ(doc.Links.size(), 1u);
  EXPECT_EQ(doc.Links[0].Target, want.Target);
  EXPECT_EQ(doc.Links[0].Anchor, want.Anchor);
  EXPECT_EQ(doc.Links[0].Tip, want.Tip);
}

// A link whose result spans paragraphs is one entry in Links, but is closed and opened again in
// each paragraph, so both show <a0>. In AnchorAndTip, the escaped quotes inside the quoted tip
// become plain quotes, and a lower-case field name is accepted. The TOC field makes no link of its
// own; only the one inside it counts. Target is kept as written, whatever its scheme.
INSTANTIATE_TEST_SUITE_P(
    Fields, Links,
    testing::Values(
        TLinkCase{"Url",
                  "see " + Field("HYPERLINK \"http://example.cz/a b\"", "here") + ".\\par",
                  {"P(\"see \" <a0> \"here\" </a> \".\")", "http://example.cz/a b", "", ""}},
        TLinkCase{"AnchorAndTip",
                  Field("hyperlink \\\\l \"_Toc1\" \\\\o \"Go \\\\\"there\\\\\"\"", "x") + "\\par",
                  {"P(<a0> \"x\" </a>)", "", "_Toc1", "Go \"there\""}},
        TLinkCase{"BareTargetInAGroup",
                  Field("{\\b HYPERLINK} mailto:a@b.cz", "{\\i mail}") + "\\par",
                  {"P(<a0> \"mail\"/i </a>)", "mailto:a@b.cz", "", ""}},
        TLinkCase{"RefusedSchemesStillReadUnfiltered",
                  Field("HYPERLINK \"javascript:alert(1)\"", "x") + "\\par",
                  {"P(<a0> \"x\" </a>)", "javascript:alert(1)", "", ""}},
        TLinkCase{"ResultOverParagraphsIsClosedInEach",
                  Field("HYPERLINK \"http://a\"", "one\\par two") + "\\par",
                  {"P(<a0> \"one\" </a>) P(<a0> \"two\" </a>)", "http://a", "", ""}},
        TLinkCase{"LinkInsideAnotherField",
                  Field("TOC \\\\o", Field("HYPERLINK \\\\l \"_T\"", "entry")) + "\\par",
                  {"P(<a0> \"entry\" </a>)", "", "_T", ""}}),
    CaseName{});

TEST(Fields, OtherFieldsKeepTheirResult) {
  const TStructuredDocument doc =
      Read(Field("PAGE", "7") + " " + Field("DATE \\\\@ \"d.M.yyyy\"", "1.1.2026") + "\\par");
  // The two results and the space between them have the same format, so they come out as one text
  // inline.
  EXPECT_EQ(Dump(doc), "P(\"7 1.1.2026\")");
  EXPECT_TRUE(doc.Links.empty());
}

TEST(Fields, DeepNestingKeepsTheText) {
  std::string rtf = "x";
  // Each turn wraps everything so far in another link field, 40 deep in the end. Fields past the
  // depth limit give no link but let their text through; the limit can be at most 40 for the count
  // to hold.
  for (int i = 0; i < 40; ++i) rtf = Field("HYPERLINK \"http://a\"", rtf);
  const TStructuredDocument doc = Read(rtf + "\\par");
  EXPECT_EQ(doc.Text, "x");
  EXPECT_EQ(doc.Links.size(), static_cast<std::size_t>(rtf::kMaxFieldDepth));
}

// The name is decoded as text is, so \'e9 becomes C3 A9 in UTF-8, and the end mark adds nothing.
// The expected literal is split because the 1 would otherwise be read as part of the \x escape.
TEST(Bookmarks, NameAnAnchorWhereTheyStart) {
  const TStructuredDocument doc =
      Read("a{\\*\\bkmkstart Kapitola\\'e91}{\\*\\bkmkend Kapitola\\'e91}b\\par");
  EXPECT_EQ(Dump(doc),
            "P(\"a\" #Kapitola\xC3\xA9"
            "1 \"b\")");
}

// Sizes are in pixels at 96 to the inch, so 15 twips make one: a goal of 1500 gives 100. Scales
// are percentages of the goal: 300 twips is 20 pixels, and at 50 percent 10. Without a goal, \picw
// is pixels for a bitmap but hundredths of a millimetre for a metafile, where 2540 is one inch and
// gives 96.
struct TPictureWant {
  TPictureKind Kind;
  std::string Data;
  std::int32_t Width, Height;
};
using TPictureCase = TRow<TPictureWant>;
class Pictures : public testing::TestWithParam<TPictureCase> {};

// The letters on both sides prove that the picture stands at its place in the paragraph and that
// none of its hex digits leak into the text.
TEST_P(Pictures, KeepTheirBytesAndSize) {
  const TStructuredDocument doc = Read("a" + GetParam().Rtf + "b\\par");
  const TPictureWant& want = GetParam().Expected;
  EXPECT_EQ(Dump(doc), "P(\"a\" img0 \"b\")");
  ASSERT_EQ(doc.Pictures.size(), 1u);
  EXPECT_EQ(doc.Pictures[0].Kind, want.Kind);
  EXPECT_EQ(doc.Pictures[0].Data, want.Data);
  EXPECT_EQ(doc.Pictures[0].Width, want.Width);
  EXPECT_EQ(doc.Pictures[0].Height, want.Height);
}

// A lone zero byte is built with std::string(1, '\0'), since a literal would end at it and give an
// empty string. \bin3 takes the bytes 01, } and 02, so that brace closes nothing. Of a shape's
// pictures just one is kept: its pib first, and \shprslt only when the shape itself has none. A
// goal too large ends at kMaxPictureExtent and a negative one at 0.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Pictures,
    testing::Values(
        TPictureCase{"PngInGoalTwips",
                     "{\\pict\\pngblip\\picwgoal1500\\pichgoal750 89504e\r\n47}",
                     {TPictureKind::Png, "\x89PNG", 100, 50}},
        TPictureCase{"JpegScaled",
                     "{\\pict\\jpegblip\\picw10\\pich20\\picwgoal300\\pichgoal600"
                     "\\picscalex50\\picscaley200 ffd8}",
                     {TPictureKind::Jpeg, "\xFF\xD8", 10, 80}},
        TPictureCase{"BitmapSizeInPixelsWithoutGoal",
                     "{\\pict\\pngblip\\picw64\\pich32 00}",
                     {TPictureKind::Png, std::string(1, '\0'), 64, 32}},
        TPictureCase{"MetafileSizeInHundredthsOfMm",
                     "{\\pict\\wmetafile8\\picw2540\\pich1270 01}",
                     {TPictureKind::Wmf, "\x01", 96, 48}},
        TPictureCase{"Emf", "{\\pict\\emfblip 0102}", {TPictureKind::Emf, "\x01\x02", 0, 0}},
        TPictureCase{"UnknownKind", "{\\pict\\macpict 03}", {TPictureKind::Unknown, "\x03", 0, 0}},
        TPictureCase{"BinaryData",
                     "{\\pict\\pngblip\\bin3 \x01}\x02}",
                     {TPictureKind::Png, "\x01}\x02", 0, 0}},
        TPictureCase{"HostileSizeIsClamped",
                     "{\\pict\\pngblip\\picwgoal2147483647\\pichgoal-5\\picscalex2147483647 00}",
                     {TPictureKind::Png, std::string(1, '\0'), rtf::kMaxPictureExtent, 0}},
        TPictureCase{
            "ShapePictureIsItsPibNotItsFill",
            "{\\shp{\\*\\shpinst{\\sp{\\sn fillBlip}{\\sv {\\pict\\pngblip 01}}}"
            "{\\sp{\\sn pib}{\\sv {\\pict\\pngblip 02}}}}{\\shprslt{\\pict\\wmetafile8 03}}}",
            {TPictureKind::Png, "\x02", 0, 0}},
        TPictureCase{"ShapeResultWhenTheShapeHasNoPicture",
                     "{\\shp{\\*\\shpinst{\\sp{\\sn shapeType}{\\sv 1}}}"
                     "{\\shprslt{\\pict\\wmetafile8 03}}}",
                     {TPictureKind::Wmf, "\x03", 0, 0}},
        TPictureCase{"ShapePictureTakenFallbackSkipped",
                     "{\\*\\shppict{\\pict\\pngblip 89}}{\\nonshppict{\\pict\\wmetafile8 01}}",
                     {TPictureKind::Png, "\x89", 0, 0}}),
    CaseName{});

using TDumpCase = TRow<std::string>;
class Notes : public testing::TestWithParam<TDumpCase> {};

TEST_P(Notes, ReferenceWhereTheMarkStands) {
  EXPECT_EQ(Dump(Read(GetParam().Rtf)), GetParam().Expected);
}

// A mark and the note group after it give one reference, and the mark repeated inside the note
// gives none; without a mark, the reference stands where the group does. The \pard inside a note
// leaves the paragraph around it alone, so in the table row b still joins a in the same cell. A
// note within a note is dropped with its text, which leaves "xz".
INSTANTIATE_TEST_SUITE_P(
    Kinds, Notes,
    testing::Values(
        TDumpCase{"Footnote",
                  "Text{\\super\\chftn}{\\footnote\\pard\\plain{\\super\\chftn} Note one.\\par} "
                  "goes on.\\par",
                  "P(\"Text\" note0 \" goes on.\") note0{P(\" Note one.\")}"},
        TDumpCase{"EndnoteByFtnalt", "a\\chftn{\\footnote\\ftnalt\\pard e\\par}\\par",
                  "P(\"a\" note0) note0e{P(\"e\")}"},
        TDumpCase{"NoteWithoutMark", "a{\\footnote n}b\\par",
                  "P(\"a\" note0 \"b\") note0{P(\"n\")}"},
        TDumpCase{"NoteInATableCell",
                  "\\trowd\\cellx1000\\pard\\intbl a\\chftn{\\footnote\\pard n\\par}b\\cell\\row",
                  "T(R(C[w1000](P(\"a\" note0 \"b\")))) note0{P(\"n\")}"},
        TDumpCase{"NoteInANoteIsSkipped", "a\\chftn{\\footnote x{\\footnote y}z}\\par",
                  "P(\"a\" note0) note0{P(\"xz\")}"}),
    CaseName{});

struct TMetaWant {
  std::string Title, Language;
};
using TMetaCase = TRow<TMetaWant>;
class Meta : public testing::TestWithParam<TMetaCase> {};

// Comparing the whole text with "body" proves that titles, authors and language words add nothing
// to it. A row that ends in a number needs no space before "body", as the first letter ends the
// number.
TEST_P(Meta, TitleAndLanguage) {
  const TStructuredDocument doc = Read(GetParam().Rtf + "body\\par");
  EXPECT_EQ(doc.Title, GetParam().Expected.Title);
  EXPECT_EQ(doc.Language, GetParam().Expected.Language);
  EXPECT_EQ(doc.Text, "body");
}

// \deflang wins over \lang, which counts only when no default is given, and an unknown number
// gives an empty language. The title loses its outer spaces: of the two after \title, the first is
// the word's delimiter and the second is trimmed.
INSTANTIATE_TEST_SUITE_P(
    Documents, Meta,
    testing::Values(
        TMetaCase{
            "TitleInInfo", "{\\info{\\title  Zpr\\'e1va }{\\author Jan}}", {"Zpr\xC3\xA1va", ""}},
        TMetaCase{"TitleOutsideInfoIsSkipped", "{\\*\\title no}", {"", ""}},
        TMetaCase{"DefaultLanguageCzech", "\\deflang1029", {"", "cs"}},
        TMetaCase{"DefaultLanguageOverTextLanguage", "\\deflang1031\\lang1033 ", {"", "de-DE"}},
        TMetaCase{"TextLanguageWithoutDefault", "\\lang1033 ", {"", "en-US"}},
        TMetaCase{"UnknownLanguage", "\\deflang4242", {"", ""}}),
    CaseName{});

// CR LF, LF and CR each end one line, so the doubled LF gives an empty paragraph, while the final
// CR adds none. E8 before CR is not valid UTF-8, so the byte is read as Windows-1250 and comes out
// as C4 8D.
TEST(PlainText, LinesBecomeParagraphs) {
  const TStructuredDocument doc = ReadStructured("one\r\ntwo\n\n\xE8\r");
  EXPECT_EQ(Dump(doc), "P(\"one\") P(\"two\") P() P(\"\xC4\x8D\")");
}

// The leading EF BB BF is a byte order mark and must not show as text. U+65E5 has no byte in
// Windows-1250, so it survives only if the text is read as UTF-8 and never squeezed through that
// code page.
TEST(PlainText, Utf8WithCharactersWindows1250Lacks) {
  EXPECT_EQ(Dump(ReadStructured("\xEF\xBB\xBF\xE2\x82\xAC \xE6\x97\xA5")),
            "P(\"\xE2\x82\xAC \xE6\x97\xA5\")");
}

}  // namespace
}  // namespace quelvar::test
