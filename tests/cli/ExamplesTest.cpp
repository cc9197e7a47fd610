// The worked examples: small RTF files and the exact pages they must give.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "CliRunner.h"
#include "TempDir.h"

namespace quelvar {
namespace {

using testing::Quoted;
using testing::RunCli;
using testing::TTempDir;

// Ends in a slash, because the names of the examples are appended as they are.
const std::string kExamples = std::string(QUELVAR_TEST_DATA) + "/../convert/examples/";

// Binary mode keeps each CR LF as it is on disk. A missing file reads as empty, so a missing
// expected page shows up as a mismatch.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The first differing line, shown with its CR LF, so a failure reads easily.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  std::istringstream e(expected), a(actual);
  std::string el, al;
  for (int line = 1;; ++line) {
    const bool moreE = static_cast<bool>(std::getline(e, el));
    const bool moreA = static_cast<bool>(std::getline(a, al));
    if (!moreE && !moreA) return "";
    // The lines alone are not enough: a text that has ended can leave an empty string, equal to an
    // empty line in the other. For "a\n" against "a\n\n" both strings are empty in round 2, and
    // the ends tell them apart: "(end)" is expected, an empty line is actual.
    if (el != al || moreE != moreA) {
      return "line " + std::to_string(line) + "\n  expected: " + (moreE ? el : "(end)") +
             "\n  actual:   " + (moreA ? al : "(end)");
    }
  }
}

class WorkedExample : public ::testing::TestWithParam<const char*> {};

TEST_P(WorkedExample, PageMatchesByteForByte) {
  TTempDir dir;
  const std::string name = GetParam();
  // The source is copied out first, because the page is written beside it and must not land among
  // the examples.
  dir.Write(name + ".rtf", ReadFile(kExamples + name + ".rtf"));
  const auto result = RunCli(Quoted(dir.File(name + ".rtf")));
  ASSERT_EQ(result.Exit, 0) << result.Err;
  const std::string expected = ReadFile(kExamples + name + ".htm");
  const std::string actual = dir.Read(name + ".htm");
  EXPECT_EQ(expected, actual) << FirstDifference(expected, actual);
}

// Each name stands for a pair in the examples folder, the .rtf to convert and the .htm it must
// give.
INSTANTIATE_TEST_SUITE_P(Examples, WorkedExample,
                         ::testing::Values("one-paragraph", "empty", "two-alignments",
                                           "bullet-list"),
                         [](const auto& info) {
                           std::string name = info.param;
                           // GoogleTest accepts no dash in a test name, so "two-alignments" runs
                           // as "twoalignments". Names must still differ once their dashes are
                           // gone.
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
}  // namespace quelvar
