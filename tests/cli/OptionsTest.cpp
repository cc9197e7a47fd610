/*
 * Runs tables of argument lists through ParseOptions and compares the result field by field,
 * without touching a file. A good row must leave Error empty before its options are looked at; a
 * bad row is judged by the text of Error alone. PageNameFor and PageToStdout take the parsed
 * options plus one source, so their rows go through a parse first.
 */
#include <gtest/gtest.h>

#include "cli/Options.h"

namespace quelvar::cli {
namespace {

// The name and the destination are separate answers: "-d out -" still yields out/stdin.htm while
// the page goes to standard output. After "--" the argument "-d" is a source, so its page is
// -d.htm.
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
      {{"-d", "out", "-"}, "-", "out/stdin.htm", true},
      {{"-o", "-", "a.rtf"}, "a.rtf", "-", true},
      {{"--", "-d"}, "-d", "-d.htm", false},
  };
  for (const auto& c : cases) {
    const TParseResult parsed = ParseOptions(c.args);
    // ASSERT leaves the whole test, so a row that fails to parse also keeps the later rows from
    // running.
    ASSERT_EQ(parsed.Error, "") << c.source;
    EXPECT_EQ(PageNameFor(parsed.Options, c.source), c.page) << c.source;
    EXPECT_EQ(PageToStdout(parsed.Options, c.source), c.toStdout) << c.source;
  }
}

// In a cluster the letters before d are flags, and d takes the rest of the word or else the next
// argument: -qdweb and -nqd web both give the folder web. A value is taken even if it looks like
// an option, so "-o -n" names a page -n and leaves NoClobber false.
TEST(ParseOptions, TakesTheUsualSpellingsOfOptions) {
  const struct {
    std::vector<std::string> args;
    const char* outputFile;  // nullptr: none
    const char* outputDir;
    bool noClobber;
    bool quiet;
  } cases[] = {
      {{"--output=x.htm", "a"}, "x.htm", nullptr, false, false},
      {{"-ox.htm", "a"}, "x.htm", nullptr, false, false},
      {{"-o", "-n", "a"}, "-n", nullptr, false, false},
      {{"--directory=web", "a"}, nullptr, "web", false, false},
      {{"-nqd", "web", "a"}, nullptr, "web", true, true},
      {{"-qdweb", "a"}, nullptr, "web", false, true},
      {{"-qn", "a"}, nullptr, nullptr, true, true},
  };
  for (const auto& c : cases) {
    const TParseResult parsed = ParseOptions(c.args);
    const std::string first = c.args.front();
    ASSERT_EQ(parsed.Error, "") << first;
    EXPECT_EQ(parsed.Options.OutputFile.value_or("<none>"), c.outputFile ? c.outputFile : "<none>")
        << first;
    EXPECT_EQ(parsed.Options.OutputDir.value_or("<none>"), c.outputDir ? c.outputDir : "<none>")
        << first;
    EXPECT_EQ(parsed.Options.NoClobber, c.noClobber) << first;
    EXPECT_EQ(parsed.Options.Quiet, c.quiet) << first;
    // Exactly one source may remain; a value left over from an option would show up here as a
    // second one.
    EXPECT_EQ(parsed.Options.Sources, std::vector<std::string>{"a"}) << first;
  }
}

// With no --to the page is the same as for html4, so Structured is false in both rows.
TEST(ParseOptions, ChoosesThePage) {
  const struct {
    std::vector<std::string> args;
    bool structured;
    bool fragment;
    const char* mediaDir;
  } cases[] = {
      {{"a"}, false, false, ""},
      {{"--to=html4", "a"}, false, false, ""},
      {{"-t", "html5", "a"}, true, false, ""},
      {{"-qthtml5", "a"}, true, false, ""},
      {{"--to", "html5", "--fragment", "a"}, true, true, ""},
      {{"--extract-media=m", "--to=html5", "a"}, true, false, "m"},
      {{"--to=html5", "--extract-media", "m d", "a"}, true, false, "m d"},
  };
  for (const auto& c : cases) {
    const TParseResult parsed = ParseOptions(c.args);
    ASSERT_EQ(parsed.Error, "") << c.args.front();
    EXPECT_EQ(Structured(parsed.Options), c.structured) << c.args.front();
    EXPECT_EQ(parsed.Options.Fragment, c.fragment) << c.args.front();
    EXPECT_EQ(parsed.Options.MediaDir.value_or(""), c.mediaDir) << c.args.front();
    EXPECT_EQ(parsed.Options.Sources, std::vector<std::string>{"a"}) << c.args.front();
  }
}

// A long name must be spelled out, so --out does not pass for --output, and page formats are
// case-sensitive. In a cluster the error names the single letter: -nx complains of -x.
TEST(ParseOptions, NamesTheOptionThatIsWrong) {
  const struct {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"-nx", "a"}, "unknown option -x"},
      {{"--quiet=1", "a"}, "unknown option --quiet=1"},
      {{"--out", "a"}, "unknown option --out"},
      {{"a", "-nd"}, "option -d needs a value"},
      {{"a", "--directory"}, "option --directory needs a value"},
      {{"-t", "html3", "a"}, "unknown page format html3 (html4 or html5)"},
      {{"--to=HTML5", "a"}, "unknown page format HTML5 (html4 or html5)"},
      {{"--fragment", "a"}, "--fragment and --extract-media need --to=html5"},
      {{"-t", "html4", "--extract-media=m", "a"}, "--fragment and --extract-media need --to=html5"},
      {{"-t"}, "option -t needs a value"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseOptions(c.args).Error, c.error) << c.args.front();
  }
}

}  // namespace
}  // namespace quelvar::cli
