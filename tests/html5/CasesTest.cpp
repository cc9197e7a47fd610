// Runs the cases of cases.txt through the library and through the real
// quelvar-convert, and shows each failing case with its line.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "CliRunner.h"
#include "TempDir.h"
#include "html5/Html5Writer.h"
#include "richedit/structured/StructuredReader.h"

namespace quelvar {
namespace {

// Line is the number of the opening fence, counted from 1, so that a failure can point to its
// place in the file.
struct TCase {
  int Line = 0;
  std::string Rtf;
  std::string Html;
};

const std::string kFence(32, '`');

std::vector<TCase> ReadCases() {
  std::ifstream in(std::string(QUELVAR_TEST_DATA) + "/cases.txt");
  std::vector<TCase> cases;
  std::string line;
  int number = 0;
  // The field that lines are being added to, or null between cases, where lines are skipped. It is
  // set anew after each push_back, which may move the cases.
  std::string* into = nullptr;
  while (std::getline(in, line)) {
    ++number;
    if (line == kFence + " example") {
      cases.push_back({number, "", ""});
      into = &cases.back().Rtf;
    } else if (into && line == "." && into == &cases.back().Rtf) {
      into = &cases.back().Html;
    } else if (into && line == kFence) {
      into = nullptr;
    } else if (into) {
      *into += line + "\n";
    }
  }
  return cases;
}

std::string Unix(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Drops a carriage return only in front of a line feed, so "a\r\nb" becomes "a\nb" and a lone
    // one stays.
    if (text.compare(i, 2, "\r\n") != 0) out += text[i];
  }
  return out;
}

std::string Where(const TCase& c) {
  return "case at cases.txt:" + std::to_string(c.Line) + "\n" + c.Rtf;
}

// Without this, an unreadable or empty file would let the other tests loop over nothing and pass.
TEST(Html5Cases, TheFileHoldsCases) {
  EXPECT_GT(ReadCases().size(), 0u);
}

TEST(Html5Cases, ThroughTheLibrary) {
  html5::THtml5Options options;
  options.Fragment = true;
  for (const TCase& c : ReadCases()) {
    // Takes off the line feed that ReadCases put after the last RTF line.
    const std::string rtf = c.Rtf.substr(0, c.Rtf.size() - 1);
    const html5::THtml5Page page = html5::WriteHtml5(structured::ReadStructured(rtf), options);
    EXPECT_EQ(Unix(page.Html.Bytes()), c.Html) << Where(c);
  }
}

TEST(Html5Cases, ThroughQuelvarConvert) {
  testing::TTempDir dir;
  for (const TCase& c : ReadCases()) {
    dir.Write("case.rtf", c.Rtf.substr(0, c.Rtf.size() - 1));
    const testing::TCliResult result =
        testing::RunCli("-q --to=html5 --fragment -o - " + testing::Quoted(dir.File("case.rtf")));
    EXPECT_EQ(Unix(result.Out), c.Html) << Where(c) << result.Err;
  }
}

}  // namespace
}  // namespace quelvar
