// The structured reading of RTF, rule by rule: a snippet and the document it
// must give, as StructuredDump writes it.
#include <gtest/gtest.h>

#include <string>

#include "RtfTestSupport.h"
#include "StructuredDump.h"
#include "richedit/rtf/RtfRowDefs.h"
#include "richedit/rtf/RtfStyleSheet.h"
#include "richedit/structured/StructuredReader.h"

namespace quelvar::test {
namespace {

using structured::ReadStructured;

// The snippet is the document's content after "{\rtf1\ansi ".
std::string DumpOf(const std::string& content) {
  // The space after \ansi ends that control word, so a snippet may begin with plain letters. The
  // added brace closes the document group, so a snippet must balance its own braces, and a
  // paragraph or row still open at its end is ended by that brace: "a\par" is read as "{\rtf1\ansi
  // a\par}".
  return Dump(ReadStructured("{\\rtf1\\ansi " + content + "}"));
}

// Zero times gives an empty string. The style test below uses it to build a definition longer than
// the reader's limit on applied words.
std::string Repeat(const std::string& part, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += part;
  return out;
}

// A paragraph in the only cell of tables nested depth deep.
std::string Nested(int depth, const std::string& paragraph) {
  // The cells are written without a bracketed part because the nesting case gives no \cellx, hence
  // no width. Depth 2 around P("x") gives T(R(C(T(R(C(P("x")))))), three closing brackets for each
  // level; depth 0 gives the paragraph alone.
  std::string out;
  for (int i = 0; i < depth; ++i) out += "T(R(C(";
  out += paragraph;
  for (int i = 0; i < depth; ++i) out += ")))";
  return out;
}

using TDumpCase = TRow<std::string>;
// The fixture holds no state. The suites below feed their rows to the one test body, so a new rule
// needs a new row and no new code.
class StructuredDump : public testing::TestWithParam<TDumpCase> {};

// The whole dump is compared, so a stray empty paragraph, a split run or an unexpected attribute
// fails a case just as wrong text does.
TEST_P(StructuredDump, ReadsAsExpected) {
  EXPECT_EQ(DumpOf(GetParam().Rtf), GetParam().Expected);
}

// The colour table opens with an empty entry, so index 0 means no colour of its own, 1 is red and
// 2 is yellow. The dump writes the blue byte first: red comes out as 0000ff and yellow as 00ffff.
// Text in cases that use this table without choosing a font gets the face of \f0.
const char kFonts[] =
    "{\\fonttbl{\\f0 Times New Roman;}{\\f1\\fcharset238 Arial;}}"
    "{\\colortbl;\\red255\\green0\\blue0;\\red255\\green255\\blue0;}";

// A paragraph ends at \par or, if it has content, at the end of the document; the last \par opens
// no further one, while two in a row leave an empty P(). Left alignment is the default and is not
// written. Without \pard, paragraph properties carry over to the next paragraph. Dropped hidden
// text leaves no seam, so its neighbours join into the one run "ab".
INSTANTIATE_TEST_SUITE_P(
    Paragraphs, StructuredDump,
    testing::Values(TDumpCase{"TextAndParagraphs", "one\\par two\\par", "P(\"one\") P(\"two\")"},
                    TDumpCase{"LastParagraphWithoutPar", "one\\par two", "P(\"one\") P(\"two\")"},
                    TDumpCase{"EmptyParagraphStays", "a\\par\\par b\\par", "P(\"a\") P() P(\"b\")"},
                    TDumpCase{"Alignments",
                              "\\qc c\\par\\pard\\qr r\\par\\pard\\qj j\\par\\pard l\\par",
                              "P[c](\"c\") P[r](\"r\") P[j](\"j\") P(\"l\")"},
                    TDumpCase{"IndentsAndSpacing", "\\li720\\ri360\\fi-240\\sb120\\sa60 x\\par",
                              "P[li720 ri360 fi-240 sb120 sa60](\"x\")"},
                    TDumpCase{"PardResetsParagraph", "\\qc\\li720 a\\par\\pard b\\par",
                              "P[c li720](\"a\") P(\"b\")"},
                    TDumpCase{"LineBreakStaysInParagraph", "a\\line b\\par", "P(\"a\" <br> \"b\")"},
                    TDumpCase{"HiddenTextLeftOut", "a{\\v hidden}b\\par", "P(\"ab\")"},
                    TDumpCase{"HeadersAndFootersLeftOut",
                              "{\\header head\\par}{\\footer foot\\par}body\\par", "P(\"body\")"}),
    CaseName{});

// Outline levels count from 0 and headings from 1, so \outlinelevel2 gives h3 and \outlinelevel7,
// which would be h8, is held at h6. The style name is matched without regard to case, up to a
// comma that starts an alias, and "headings 1" does not pass for "heading 1". A level on the
// paragraph outranks the style: 9 turns a heading 1 paragraph back into body text.
INSTANTIATE_TEST_SUITE_P(
    Headings, StructuredDump,
    testing::Values(
        TDumpCase{"FromStyleName",
                  "{\\stylesheet{\\s0 Normal;}{\\s1 heading 1;}{\\s2 Heading 2;}}"
                  "\\pard\\s1 A\\par\\pard\\s2 B\\par\\pard\\s0 C\\par",
                  "P[h1](\"A\") P[h2](\"B\") P(\"C\")"},
        TDumpCase{"NameInAnyCaseWithAlias", "{\\stylesheet{\\s3 HEADING 3,h3;}}\\s3 A\\par",
                  "P[h3](\"A\")"},
        TDumpCase{"NameBeyondSixIsSix", "{\\stylesheet{\\s9 heading 9;}}\\s9 A\\par",
                  "P[h6](\"A\")"},
        TDumpCase{"FromParagraphOutlineLevel", "\\outlinelevel0 A\\par\\pard\\outlinelevel2 B\\par",
                  "P[h1](\"A\") P[h3](\"B\")"},
        TDumpCase{"FromStyleOutlineLevel", "{\\stylesheet{\\s5\\outlinelevel1 Title;}}\\s5 A\\par",
                  "P[h2](\"A\")"},
        TDumpCase{"OutlineLevelBeyondSixIsSix", "\\outlinelevel7 A\\par", "P[h6](\"A\")"},
        TDumpCase{"OutlineLevelNineIsBodyText",
                  "{\\stylesheet{\\s1 heading 1;}}\\s1\\outlinelevel9 A\\par", "P(\"A\")"},
        TDumpCase{"OtherStyleNameIsNoHeading", "{\\stylesheet{\\s1 headings 1;}}\\s1 A\\par",
                  "P(\"A\")"}),
    CaseName{});

// A style's words act as if written where the style is named, base style first, so later words
// win: \qc from the base gives way to \qr in the child. In a cycle of two styles both still
// contribute, and the reading ends. With a limit of N words, the long style holds \i, N times \b0
// and \b; the last N are kept, so \i is lost and the closing \b still counts. A table style is not
// found under the same number by \s.
INSTANTIATE_TEST_SUITE_P(
    Styles, StructuredDump,
    testing::Values(
        TDumpCase{"ParagraphStyleGivesItsProperties",
                  "{\\stylesheet{\\s1\\qc\\b\\fs32 Big;}}\\pard\\plain\\s1 A\\par",
                  "P[c](\"A\"/b,hp=32)"},
        TDumpCase{"DirectFormattingOverrides",
                  "{\\stylesheet{\\s1\\qc\\b Big;}}\\pard\\plain\\s1\\qr\\b0 A\\par",
                  "P[r](\"A\")"},
        TDumpCase{"BasedOnGivesTheBaseFirst",
                  "{\\stylesheet{\\s1\\i\\qc Base;}{\\s2\\sbasedon1\\qr\\b Child;}}\\s2 A\\par",
                  "P[r](\"A\"/b,i)"},
        TDumpCase{"BasedOnCycleIsBroken",
                  "{\\stylesheet{\\s1\\sbasedon2\\i One;}{\\s2\\sbasedon1\\b Two;}}\\s1 A\\par",
                  "P(\"A\"/b,i)"},
        TDumpCase{"SelfBasedIsRead", "{\\stylesheet{\\s1\\sbasedon1\\i One;}}\\s1 A\\par",
                  "P(\"A\"/i)"},
        TDumpCase{"CharacterStyle",
                  "{\\colortbl;\\red255\\green0\\blue0;}"
                  "{\\stylesheet{\\*\\cs10\\ul\\cf1 Strong;}}a{\\cs10 b}c\\par",
                  "P(\"a\" \"b\"/u,color=0000ff \"c\")"},
        TDumpCase{"LongStyleKeepsItsNearestWords",
                  "{\\stylesheet{\\s1\\i" + Repeat("\\b0", rtf::kMaxAppliedWords) +
                      "\\b Long;}}\\s1 A\\par",
                  "P(\"A\"/b)"},
        TDumpCase{"UnknownStyleChangesNothing", "{\\stylesheet{\\s1\\b B;}}\\s7 A\\par",
                  "P(\"A\")"},
        TDumpCase{"TableStylesNeverApplied", "{\\stylesheet{\\*\\ts11\\b Table;}}\\s11 A\\par",
                  "P(\"A\")"}),
    CaseName{});

INSTANTIATE_TEST_SUITE_P(
    Characters, StructuredDump,
    testing::Values(
        TDumpCase{"BoldItalicUnderlineStrike",
                  "{\\b b}{\\i i}{\\ul u}{\\strike s}{\\b\\i\\b0 x}\\par",
                  "P(\"b\"/b \"i\"/i \"u\"/u \"s\"/s \"x\"/i)"},
        TDumpCase{"SuperAndSub",
                  "a{\\super 2}{\\sub 3}{\\up6 4}{\\dn6 5}{\\super\\nosupersub 6}{\\up0 7}\\par",
                  "P(\"a\" \"2\"/sup \"3\"/sub \"4\"/sup \"5\"/sub \"67\")"},
        TDumpCase{"CapsAndSmallCaps", "{\\caps a}{\\scaps b}{\\caps\\caps0 c}\\par",
                  "P(\"a\"/caps \"b\"/scaps \"c\")"},
        TDumpCase{"FaceSizeColour", std::string(kFonts) + "\\f1\\fs20\\cf1 a{\\cf0 b}\\par",
                  "P(\"a\"/face=Arial,hp=20,color=0000ff \"b\"/face=Arial,hp=20)"},
        TDumpCase{
            "Backgrounds",
            std::string(kFonts) + "{\\highlight2 a}{\\cb1 b}{\\chcbpat2 c}{\\highlight0 d}\\par",
            "P(\"a\"/face=Times New Roman,bg=00ffff \"b\"/face=Times New Roman,bg=0000ff "
            "\"c\"/face=Times New Roman,bg=00ffff \"d\"/face=Times New Roman)"},
        TDumpCase{"FaceInUtf8", "{\\fonttbl{\\f0\\fcharset238 \\'8arift;}}\\f0 a\\par",
                  "P(\"a\"/face=\xC5\xA0rift)"},
        TDumpCase{"EqualFormatsMergeRuns", "a{\\b0 b}{\\i\\i0 c}\\par", "P(\"abc\")"}),
    CaseName{});

INSTANTIATE_TEST_SUITE_P(
    Text, StructuredDump,
    testing::Values(
        TDumpCase{"CzechInUtf8", "\\ansicpg1250 \\'e8\\u345?\\par", "P(\"\xC4\x8D\xC5\x99\")"},
        TDumpCase{"SurrogatePair", "\\u-10179?\\u-8704?\\par", "P(\"\xF0\x9F\x98\x80\")"},
        TDumpCase{"UnpairedSurrogateIsReplaced", "a\\u-10179?b\\u-8704?c\\par",
                  "P(\"a\xEF\xBF\xBD"
                  "b\xEF\xBF\xBD"
                  "c\")"},
        TDumpCase{"SymbolsAndEscapes", "\\{\\}\\\\\\~\\emdash\\par",
                  "P(\"{}\\\xC2\xA0\xE2\x80\x94\")"}),
    CaseName{});

// \ls names an override, which in turn names a list: 1 and 3 lead to list 7 with its three levels,
// 2 leads to list 8 with one. No override has number 9, and the case of the unknown list depends
// on that.
const char kListTable[] =
    "{\\*\\listtable{\\list\\listid7{\\listlevel\\levelnfc0\\levelstartat3}"
    "{\\listlevel\\levelnfc4}{\\listlevel\\levelnfc23}}"
    "{\\list\\listid8{\\listlevel\\levelnfc2}}}"
    "{\\*\\listoverridetable{\\listoverride\\listid7\\ls1}{\\listoverride\\listid8\\ls2}"
    "{\\listoverride\\listid7\\ls3}}";

// The dump numbers lists by first use in the document, not by \ls: \ls2 followed by \ls3 gives
// list0 and list1. After the dot stands the level, counted from 0 as in \ilvl, while the older
// \pnlvl counts from 1, so \pnlvl2 is level 1. Number text is dropped once the paragraph is a list
// item, since the list stands for it; with an unknown list it stays as a run, or the number would
// be lost. A heading whose level has no number takes no list index, so the item after it is list0.
INSTANTIATE_TEST_SUITE_P(
    Lists, StructuredDump,
    testing::Values(
        TDumpCase{"LevelsOfOneList",
                  std::string(kListTable) +
                      "\\pard\\ls1 a\\par\\pard\\ls1\\ilvl1 b\\par\\pard\\ls1\\ilvl2 c\\par",
                  "P[list0.0](\"a\") P[list0.1](\"b\") P[list0.2](\"c\")"},
        TDumpCase{"InterruptedListIsTheSameList",
                  std::string(kListTable) + "\\pard\\ls1 a\\par\\pard x\\par\\pard\\ls1 b\\par",
                  "P[list0.0](\"a\") P(\"x\") P[list0.0](\"b\")"},
        TDumpCase{"OverridesAreListsOfTheirOwn",
                  std::string(kListTable) + "\\pard\\ls2 a\\par\\pard\\ls3 b\\par",
                  "P[list0.0](\"a\") P[list1.0](\"b\")"},
        TDumpCase{"HeadingWithoutNumberIsNoListItem",
                  "{\\*\\listtable{\\list\\listid9{\\listlevel\\levelnfc255}}}"
                  "{\\*\\listoverridetable{\\listoverride\\listid9\\ls4}}"
                  "\\pard\\ls4\\outlinelevel0 Title\\par\\pard\\ls4 item\\par",
                  "P[h1](\"Title\") P[list0.0](\"item\")"},
        TDumpCase{"NumberTextOfListItemsNotKept",
                  std::string(kListTable) + "\\pard\\ls1{\\listtext 1.\\tab}item\\par"
                                            "\\pard{\\pntext *}{\\*\\pn\\pnlvlblt}x\\par",
                  "P[list0.0](\"item\") P[list1.0](\"x\")"},
        TDumpCase{"UnknownListKeepsItsNumberText",
                  std::string(kListTable) + "\\pard\\ls9{\\listtext 4.\\tab}a\\par",
                  "P(\"4.\t\" \"a\")"},
        TDumpCase{"LegacyPnKinds",
                  "{\\pntext 1.}{\\*\\pn\\pnlvlbody\\pndec\\pnstart1}a\\par"
                  "\\pard{\\pntext \\'b7}{\\*\\pn\\pnlvlblt}b\\par"
                  "\\pard{\\*\\pn\\pnlvl2\\pnlcltr\\pnstart2}c\\par",
                  "P[list0.0](\"a\") P[list1.0](\"b\") P[list2.1](\"c\")"}),
    CaseName{});

// \cellx gives right edges, so edges 1000 and 3000 make widths 1000 and 2000. A cell that passes
// an edge used in another row spans it: one ending at 2000 over an edge at 1000 is span2 w2000.
// Merged cells stay in the dump as covered, and a vertical continuation with no start above is an
// ordinary cell. Nested cells come before their row definition, which arrives in \nesttableprops.
// A cell beyond the last \cellx has no width. An absurd \itap is cut to kMaxTableNesting, which
// bounds the tables built.
INSTANTIATE_TEST_SUITE_P(
    Tables, StructuredDump,
    testing::Values(
        TDumpCase{
            "RowsAndCells",
            "\\trowd\\cellx1000\\cellx3000\\pard\\intbl a\\cell b\\cell\\row"
            "\\trowd\\cellx1000\\cellx3000\\pard\\intbl c\\cell d\\cell\\row\\pard after\\par",
            "T(R(C[w1000](P(\"a\")) C[w2000](P(\"b\"))) R(C[w1000](P(\"c\")) "
            "C[w2000](P(\"d\")))) P(\"after\")"},
        TDumpCase{"CellAlignmentAndParagraphs",
                  "\\trowd\\cellx1000\\pard\\intbl\\qc one\\par two\\cell\\row",
                  "T(R(C[c w1000](P[c](\"one\") P[c](\"two\"))))"},
        TDumpCase{"HorizontalMerge",
                  "\\trowd\\clmgf\\cellx1000\\clmrg\\cellx2000\\cellx3000\\pard\\intbl "
                  "a\\cell\\cell b\\cell\\row",
                  "T(R(C[span2 w1000](P(\"a\")) C[covered w1000]() C[w1000](P(\"b\"))))"},
        TDumpCase{
            "CellOverSeveralEdgesOfOtherRows",
            "\\trowd\\cellx1000\\cellx2000\\cellx3000\\pard\\intbl a\\cell b\\cell c\\cell\\row"
            "\\trowd\\cellx2000\\cellx3000\\pard\\intbl wide\\cell d\\cell\\row",
            "T(R(C[w1000](P(\"a\")) C[w1000](P(\"b\")) C[w1000](P(\"c\"))) "
            "R(C[span2 w2000](P(\"wide\")) C[w1000](P(\"d\"))))"},
        TDumpCase{
            "VerticalMerge",
            "\\trowd\\clvmgf\\cellx1000\\cellx2000\\pard\\intbl tall\\cell a\\cell\\row"
            "\\trowd\\clvmrg\\cellx1000\\cellx2000\\pard\\intbl\\cell b\\cell\\row"
            "\\trowd\\clvmrg\\cellx1000\\cellx2000\\pard\\intbl\\cell c\\cell\\row"
            "\\trowd\\cellx1000\\cellx2000\\pard\\intbl d\\cell e\\cell\\row",
            "T(R(C[rows3 w1000](P(\"tall\")) C[w1000](P(\"a\"))) "
            "R(C[covered w1000]() C[w1000](P(\"b\"))) R(C[covered w1000]() C[w1000](P(\"c\"))) "
            "R(C[w1000](P(\"d\")) C[w1000](P(\"e\"))))"},
        TDumpCase{"VerticalMergeWithoutStartIsACell",
                  "\\trowd\\clvmrg\\cellx1000\\pard\\intbl a\\cell\\row",
                  "T(R(C[w1000](P(\"a\"))))"},
        TDumpCase{
            "Borders",
            "\\trowd\\clbrdrt\\brdrs\\cellx1000\\clbrdrt\\brdrnone\\cellx2000\\pard\\intbl "
            "a\\cell b\\cell\\row\\trowd\\trbrdrb\\brdrs\\cellx1000\\pard\\intbl c\\cell\\row",
            "T(R(C[w1000 border](P(\"a\")) C[w1000](P(\"b\"))) R(C[w1000 border](P(\"c\"))))"},
        TDumpCase{"NestedTable",
                  "\\trowd\\cellx5000\\pard\\intbl before\\par"
                  "\\pard\\intbl\\itap2 x\\nestcell y\\nestcell"
                  "{\\*\\nesttableprops\\trowd\\cellx1000\\cellx2000\\nestrow}{\\nonesttables\\par}"
                  "\\pard\\intbl after\\cell\\row",
                  "T(R(C[w5000](P(\"before\") T(R(C[w1000](P(\"x\")) C[w1000](P(\"y\")))) "
                  "P(\"after\"))))"},
        TDumpCase{"RowLeftOpenAtTheEnd", "\\trowd\\cellx1000\\pard\\intbl a\\cell b",
                  "T(R(C[w1000](P(\"a\")) C(P(\"b\"))))"},
        TDumpCase{"CellWithoutIntbl", "a\\cell b\\cell\\row", "T(R(C(P(\"a\")) C(P(\"b\"))))"},
        TDumpCase{"DeepNestingIsClamped",
                  "\\pard\\intbl\\itap2147483647 deep\\nestcell\\nestrow\\pard end\\par",
                  Nested(rtf::kMaxTableNesting, "P(\"deep\")") + " P(\"end\")"}),
    CaseName{});

}  // namespace
}  // namespace quelvar::test
