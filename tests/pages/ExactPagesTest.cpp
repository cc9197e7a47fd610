// Runs the cases of exact-pages.txt through the library and through the real
// quelvar-convert: each RTF snippet must give exactly the page body listed.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "TempDir.h"
#include "convert/PageWriter.h"
#include "convert/QuietHost.h"
#include "richedit/RichEdit.h"
#include "richedit/Utf.h"
#include "richedit/codepages/CodePages.h"

namespace quelvar {
namespace {

struct TPageCase {
  std::string Name;
  std::string Before;  // for a regression: what the page did before
  std::string Rtf;
  std::string Body;  // UTF-8, lines ended by LF
  int Line = 0;      // of the case in the file
};

void PrintTo(const TPageCase& c, std::ostream* os) {
  *os << c.Name << " (line " << c.Line << ")";
}

const char kCaseFile[] = QUELVAR_TEST_DATA "/exact-pages.txt";

// "### name", an optional "before: ..." line, the RTF up to a line ".",
// then the body up to the next case.
std::vector<TPageCase> ReadCases() {
  std::ifstream in(kCaseFile);
  std::vector<TPageCase> cases;
  bool inRtf = false;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.starts_with("### ")) {
      cases.push_back({line.substr(4), "", "", "", number});
      inRtf = true;
    } else if (cases.empty()) {
      continue;  // the file's introduction
    } else if (inRtf && line.starts_with("before: ") && cases.back().Rtf.empty()) {
      cases.back().Before = line.substr(8);
    } else if (inRtf) {
      if (line == ".") {
        inRtf = false;
      } else {
        cases.back().Rtf += (cases.back().Rtf.empty() ? "" : "\n") + line;
      }
    } else {
      cases.back().Body += line + "\n";
    }
  }
  for (TPageCase& c : cases) {
    while (c.Body.ends_with("\n\n")) c.Body.pop_back();
  }
  return cases;
}

// The body as the page has it: Windows-1250, CR LF.
std::string PageBody(const std::string& utf8) {
  std::string body;
  DecodeUtf8(utf8, [&](char32_t c) {
    if (c == '\n') body += '\r';
    body += static_cast<char>(codepages::UnicodeToCp1250(c));
  });
  return body;
}

// What lies between "<body>" and "</body>", less the line end that opens
// it and the one that closes it, which every page has.
std::string BodyOf(const std::string& page) {
  const std::string open = "<body>\r\n\r\n", close = "\r\n</body>";
  const std::size_t start = page.find(open);
  const std::size_t end = page.rfind(close);
  if (start == std::string::npos || end == std::string::npos || end < start + open.size()) {
    return "(no body in: " + page + ")";
  }
  return page.substr(start + open.size(), end - start - open.size());
}

class ExactPage : public ::testing::TestWithParam<TPageCase> {};

TEST_P(ExactPage, FromTheLibrary) {
  TRichEdit edit;
  edit.LoadFromBytes(GetParam().Rtf);
  TQuietHost host("case.rtf");
  EXPECT_EQ(BodyOf(WritePage(edit, host).Bytes()), PageBody(GetParam().Body))
      << GetParam().Before;
}

TEST_P(ExactPage, FromQuelvarConvert) {
  testing::TTempDir dir;
  dir.Write("case.rtf", GetParam().Rtf);
  const auto result = testing::RunCli("-", dir.File("case.rtf"));
  ASSERT_EQ(result.Exit, 0) << result.Err;
  EXPECT_EQ(BodyOf(result.Out), PageBody(GetParam().Body)) << GetParam().Before;
}

std::string CaseName(const ::testing::TestParamInfo<TPageCase>& info) {
  std::string name;
  for (const char c : info.param.Name) {
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ExactPage, ::testing::ValuesIn(ReadCases()), CaseName);

TEST(ExactPageFile, HoldsCases) {
  EXPECT_FALSE(ReadCases().empty()) << kCaseFile;
}

}  // namespace
}  // namespace quelvar
