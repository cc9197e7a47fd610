// Every document of the shared corpus reads without fault (run it under the
// Asan build), and a few files show what a reader must get right.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "RtfTestSupport.h"
#include "richedit/RichEdit.h"
#include "richedit/Utf.h"
#include "richedit/codepages/CodePages.h"

namespace quelvar::test {
namespace {

namespace fs = std::filesystem;

// Loads real documents from the corpus folder through TRichEdit and looks for text in the result.
// One test reads every .rtf file there and checks that no markup leaked into the text; the other
// takes the rows of kFiles and checks for words in reading order, for words that must be absent
// and for bullets. The document's text is in Windows-1250 while the rows are in UTF-8, so each
// word passes through ToCp1250 before the search. Without the corpus the tests skip instead of
// failing.
std::string ToCp1250(std::string_view utf8) {
  std::string out;
  // Words in the rows must keep to characters Windows-1250 has: for others UnicodeToCp1250 gives a
  // negative number, which the cast would turn into an unrelated byte.
  DecodeText(utf8, TTextEncoding::Utf8,
             [&](char32_t c) { out += static_cast<char>(codepages::UnicodeToCp1250(c)); });
  return out;
}

bool StartsAsRtf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // The zeros make a file that is missing or shorter than five bytes compare unequal. There is no
  // room for a terminator, hence the explicit length below.
  char head[5] = {};
  in.read(head, sizeof head);
  return std::string_view(head, sizeof head) == "{\\rtf";
}

fs::path CorpusDir() {
  return QUELVAR_CORPUS_DIR;
}

TRichDocument Load(const fs::path& file) {
  TRichEdit edit;
  edit.LoadFromFile(file.string());
  // Returned by value, because edit ends with this call.
  return edit.Document();
}

TEST(RtfCorpus, EveryFileReads) {
  if (!fs::is_directory(CorpusDir())) GTEST_SKIP() << "no corpus at " << CorpusDir();
  int files = 0;
  for (const auto& entry : fs::directory_iterator(CorpusDir())) {
    if (entry.path().extension() != ".rtf") continue;
    SCOPED_TRACE(entry.path().filename().string());
    const auto doc = Load(entry.path());
    ++files;
    // The file is loaded before this test so that plain text is exercised too; only the leak
    // checks are left out, since markup is legitimate text there.
    if (!StartsAsRtf(entry.path())) continue;  // read as plain text
    EXPECT_EQ(doc.Text.find("fldinst"), std::string::npos);
    EXPECT_EQ(doc.Text.find("HYPERLINK"), std::string::npos);
    EXPECT_EQ(doc.Text.find("{\\*"), std::string::npos);
    EXPECT_EQ(doc.Text.find("Times New Roman;"), std::string::npos);
  }
  // A folder that exists but holds no .rtf file must fail, or the loop would pass without reading
  // anything.
  EXPECT_GT(files, 0);
}

struct TCorpusCase {
  const char* Name;
  const char* File;
  std::vector<std::string_view> Words;  // in reading order, UTF-8 here
  bool Bullets;
  std::vector<std::string_view> Absent = {};  // text the reading must skip
};
// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TCorpusCase.
void PrintTo(const TCorpusCase& c, std::ostream* os) {
  *os << c.Name;
}

class RtfCorpusFile : public testing::TestWithParam<TCorpusCase> {};

TEST_P(RtfCorpusFile, HoldsItsWords) {
  const fs::path file = CorpusDir() / GetParam().File;
  if (!fs::exists(file)) GTEST_SKIP() << "no " << file;
  const auto doc = Load(file);
  std::size_t at = 0;
  for (const auto word : GetParam().Words) {
    const std::string wanted = ToCp1250(word);
    const std::size_t found = doc.Text.find(wanted, at);
    // This must stop the test: npos plus the word's size would wrap round to a small offset, and
    // the next search would start there. After a match, at moves past it; "1.\tone" found at 10
    // puts the next search at 16.
    ASSERT_NE(found, std::string::npos) << word;
    at = found + wanted.size();
  }
  for (const auto word : GetParam().Absent) {
    EXPECT_EQ(doc.Text.find(ToCp1250(word)), std::string::npos) << word;
  }
  bool bullets = false;
  // One bulleted paragraph is enough for true, so a row with false demands that there is none.
  for (const auto& para : doc.Paras) bullets |= para.Format.Numbering == NumberingBullet;
  EXPECT_EQ(bullets, GetParam().Bullets);
}

const TCorpusCase kFiles[] = {
    {"WordCzechCharset238",
     "word2010-czech-fcharset238.rtf",
     {"Článek týdne", "Část svitku", "Mrtvého moře"},
     false},
    {"WordPadCzechCharset238",
     "wordpad-czech-fcharset238.rtf",
     {"Článek týdne", "Část svitku", "Mrtvého moře"},
     false},
    {"LibreOfficeUnicodeCzech", "lo74-czech-full.rtf", {"Příliš žluťoučký kůň", "ěščřž"}, true},
    {"AbiWordUcSwitching",
     "abiword305-czech-full.rtf",
     {"Příliš žluťoučký kůň", "ĚŠČŘŽÝÁÍÉŮÚŇŤĎ"},
     true},
    {"PolishAnsiCpg1250", "wordpad-polish-cp1250.rtf", {"zażółć gęślą jaźń", "ZAŻÓŁĆ"}, false},
    {"HyperlinkTextKept", "wordpad-hyperlink.rtf", {"a hyperlink", "link in a paragraph"}, false},
    {"TextEditHyperlinks", "textedit-hyperlink.rtf", {"striprtf.dev", "github"}, false},
    {"WordFieldsKeepResults",
     "word2003-various.rtf",
     {"Bullet 1", "Number bullet 1", "This is a hyperlink", "Row 1 Col 1\tRow 1 Col 2"},
     true},
    {"LegacyPnList", "hand-legacy-pn-list.rtf", {"1.\tA", "Bulleted"}, true},
    {"WordPadPnBullets", "wordpad-bullets-numbers-pn.rtf", {"Bullet", "1.\tList 1"}, true},
    {"WordLists", "word2003-lists.rtf", {"1.\tone", "first", "second"}, true},
    {"TextEditList", "textedit-list.rtf", {"one\r\ntwo"}, true},
    {"MacWordBullets", "wordmac-bullets.rtf", {"First item", "Third item"}, true},
    {"WordPadTable", "wordpad-table.rtf", {"a\tb\r\nc\td"}, false},
    {"CocoaTable", "cocoa-pages-table.rtf", {"Header A\tHeader B\tHeader C", "A1\tB1\tC1"}, false},
    {"HeadersAndFootersSkipped",
     "wordmac-headers-footers.rtf",
     {"Body Text"},
     false,
     {"Even page header", "Odd Page Header", "Even Page Footer", "Odd Page Footer",
      "First Page Header", "First Page Footer"}},
    {"TruncatedKeepsTextBeforeCut", "malformed-truncated-lo74.rtf", {"Příliš"}, true},
    {"EarlyCloseEndsDocument", "lo6-extra-close-brace.rtf", {"mismatched braces."}, false},
    {"BackslashNewlineLines", "textedit-line-breaks.rtf", {"A\r\nB\r\nC"}, false},
};
INSTANTIATE_TEST_SUITE_P(Corpus, RtfCorpusFile, testing::ValuesIn(kFiles), CaseName());

}  // namespace
}  // namespace quelvar::test
