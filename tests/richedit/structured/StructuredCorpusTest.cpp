// Every document of the shared corpus, read structured, keeps the model's
// promises (run it under the Asan build too), and a few files show what the
// structured reading must keep of real writers' documents.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "RtfTestSupport.h"
#include "StructuredDump.h"
#include "richedit/structured/StructuredInvariants.h"
#include "richedit/structured/StructuredReader.h"

namespace quelvar::test {
namespace {

namespace fs = std::filesystem;
using namespace structured;

fs::path CorpusDir() {
  return QUELVAR_CORPUS_DIR;
}

TStructuredDocument ReadFile(const fs::path& file) {
  // Binary mode keeps line ends and \bin data byte for byte; a text-mode read may change them on
  // some platforms, and \bin counts would no longer fit.
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return ReadStructured(bytes.str());
}

TEST(StructuredCorpus, EveryFileKeepsThePromises) {
  // A missing corpus skips the test, but a folder that holds no .rtf file fails at the final
  // count, so a wrong path can't pass as success.
  if (!fs::is_directory(CorpusDir())) GTEST_SKIP() << "no corpus at " << CorpusDir();
  int files = 0;
  for (const auto& entry : fs::directory_iterator(CorpusDir())) {
    if (entry.path().extension() != ".rtf") continue;
    SCOPED_TRACE(entry.path().filename().string());
    // Null means that no promise is broken. EXPECT lets the loop go on after a failure, and the
    // trace names the file it came from.
    EXPECT_EQ(BrokenInvariant(ReadFile(entry.path())), nullptr);
    ++files;
  }
  EXPECT_GT(files, 0);
}

// The rows below fill these by position: {3, 1, 1, 1} is three table rows, one link, one picture
// and one note.
struct TKept {
  std::size_t Rows, Links, Pictures, Notes;
};
using TKeptCase = TRow<TKept>;
class StructuredCorpusFile : public testing::TestWithParam<TKeptCase> {};

// Nested tables stand in the same flat list as outer ones, so their rows are counted without going
// down into cells.
std::size_t RowsOf(const TStructuredDocument& doc) {
  std::size_t rows = 0;
  for (const TTable& table : doc.Tables) rows += table.Rows.size();
  return rows;
}

TEST_P(StructuredCorpusFile, KeepsItsParts) {
  // Here the row's Rtf holds a file name within the corpus, not RTF text, and each missing file
  // skips only its own case.
  const fs::path file = CorpusDir() / GetParam().Rtf;
  if (!fs::exists(file)) GTEST_SKIP() << "no " << file;
  const TStructuredDocument doc = ReadFile(file);
  const TKept& want = GetParam().Expected;
  EXPECT_EQ(RowsOf(doc), want.Rows);
  EXPECT_EQ(doc.Links.size(), want.Links);
  EXPECT_EQ(doc.Pictures.size(), want.Pictures);
  EXPECT_EQ(doc.Notes.size(), want.Notes);
}

// Rows count nested rows; a shape's picture is its pib, not its fill.
INSTANTIATE_TEST_SUITE_P(
    Corpus, StructuredCorpusFile,
    testing::Values(
        TKeptCase{"LibreOfficeShapePictureAndNote", "lo74-czech-full.rtf", {3, 1, 1, 1}},
        TKeptCase{"WordNestedTables", "word-nested-table.rtf", {19, 0, 0, 0}},
        TKeptCase{"WordTableAndFootnote", "word2003-sample-table-footnote.rtf", {2, 0, 0, 1}},
        TKeptCase{"WordHyperlinks", "word2003-hyperlinks-highlight.rtf", {0, 14, 0, 0}},
        TKeptCase{"WordImagesWithoutHeaders", "word2003-images-headers.rtf", {0, 0, 2, 0}},
        TKeptCase{"PandocSuite", "pandoc-writer-suite.rtf", {0, 29, 2, 5}},
        TKeptCase{"AbiWordTextBoxTable", "abiword-corner-cases.rtf", {13, 1, 3, 2}}),
    CaseName{});

// Only the start is compared: it fixes both cells of the first row and that another row follows.
// The parameterised tests run under the Corpus/ prefix, so this plain test can share their suite
// name.
TEST(StructuredCorpusFile, WordPadTableCells) {
  const fs::path file = CorpusDir() / "wordpad-table.rtf";
  if (!fs::exists(file)) GTEST_SKIP() << "no " << file;
  EXPECT_TRUE(Dump(ReadFile(file))
                  .starts_with("T(R(C[w4680 border](P(\"a\"/face=Calibri,hp=22)) "
                               "C[w4788 border](P(\"b\"/face=Calibri,hp=22))) R("));
}

}  // namespace
}  // namespace quelvar::test
