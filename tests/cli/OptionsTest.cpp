#include <gtest/gtest.h>

#include "cli/Options.h"

namespace quelvar::cli {
namespace {

TEST(PageNameFor, FollowsTheOutputOptions) {
  const struct {
    std::vector<std::string> args;
    const char* source;
    const char* page;
    bool toStdout;
  } cases[] = {
      {{"dir/a.rtf"}, "dir/a.rtf", "dir/a.htm", false},
      {{"-d", "out", "dir/a.rtf"}, "dir/a.rtf", "out/a.htm", false},
      {{"-o", "x.html", "a.rtf"}, "a.rtf", "x.html", false},
      {{"-"}, "-", "stdin.htm", true},
      {{"-d", "out", "-"}, "-", "out/stdin.htm", false},
      {{"-o", "-", "a.rtf"}, "a.rtf", "-", true},
      {{"--", "-d"}, "-d", "-d.htm", false},
  };
  for (const auto& c : cases) {
    const TParseResult parsed = ParseOptions(c.args);
    ASSERT_EQ(parsed.Error, "") << c.source;
    EXPECT_EQ(PageNameFor(parsed.Options, c.source), c.page) << c.source;
    EXPECT_EQ(PageToStdout(parsed.Options, c.source), c.toStdout) << c.source;
  }
}

}  // namespace
}  // namespace quelvar::cli
