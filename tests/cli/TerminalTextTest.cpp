/*
 * Checks the bytes meant for a terminal: EscapeControls on its own, then TProgressBar drawing into
 * a temporary file that is read back. The expected strings are exact, so carriage returns, padding
 * and clearing count as much as the visible text.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "cli/ProgressBar.h"
#include "cli/TerminalText.h"

namespace quelvar::cli {
namespace {

// The text with a NUL needs its length of 8, or it would end at "nul". The bytes C2 9B are one
// control character, U+009B, and are shown as such, while C2 A0 stays. That literal is split
// because the 2 would otherwise join the hex escape.
TEST(EscapeControls, MakesControlCharactersVisibleAndLeavesTheRest) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"dopis.rtf", "dopis.rtf"},
      {"příliš žluťoučký.rtf", "příliš žluťoučký.rtf"},
      {"a\033[31mb", "a\\x1B[31mb"},
      {"line\nbreak\ttab\r", "line\\x0Abreak\\x09tab\\x0D"},
      {std::string("nul\0del\x7f", 8), "nul\\x00del\\x7F"},
      {"csi\xc2\x9b"
       "2J",
       "csi\\u009B2J"},
      {"nbsp\xc2\xa0", "nbsp\xc2\xa0"},
  };
  for (const auto& c : cases) EXPECT_EQ(EscapeControls(c.text), c.shown) << c.shown;
}

// What the bar writes for one drawing on a terminal of the given width.
std::string Drawn(const std::string& name, std::uint64_t done, std::uint64_t total,
                  int columns = 40, bool escapes = true) {
  std::FILE* out = std::tmpfile();
  {
    // The bar dies at the end of this block, so what its destructor writes is in the file before
    // it is read.
    TProgressBar bar(out, TTerminal{true, escapes, [columns] { return columns; }}, false);
    bar.Start(name);
    bar.Show("converting", done, total);
  }
  std::rewind(out);
  std::string bytes;
  for (int c; (c = std::fgetc(out)) != EOF;) bytes += static_cast<char>(c);
  std::fclose(out);
  return bytes;
}

// The line takes at most the width less 3: at 40 columns, 37, made of 17 for name and phase, 15
// for the bar and 5 for the percentage. Half of 13 cells is 6 filled, rounded down. A long name
// keeps its end after "...", and at 12 columns the line is cut to 9.
TEST(ProgressBar, DrawsLongDocumentsOnlyAndFitsTheWidth) {
  EXPECT_EQ(Drawn("a.rtf", 500, 999'999), "");
  EXPECT_EQ(Drawn("a.rtf", 1'000'000, 2'000'000),
            "\ra.rtf converting [######       ]  50%\033[K\r\033[K");
  const std::string longName(100, 'n');
  EXPECT_EQ(Drawn(longName, 2'000'000, 2'000'000),
            "\r...nnnnn converting [##########] 100%\033[K\r\033[K");
  // Each non-ASCII character counts twice: a wide one must not wrap.
  EXPECT_EQ(Drawn(std::string(20, 'n') + "žluťoučký", 0, 2'000'000, 40),
            "\r...čký converting [          ]   0%\033[K\r\033[K");
  EXPECT_EQ(Drawn("a.rtf", 1'000'000, 2'000'000, 12), "\r converti\033[K\r\033[K");
}

TEST(ProgressBar, WithoutEscapesBlanksWithSpaces) {
  // The 37 spaces cover exactly the 37 columns drawn.
  EXPECT_EQ(Drawn("a.rtf", 1'000'000, 2'000'000, 40, false),
            "\ra.rtf converting [######       ]  50%\r" + std::string(37, ' ') + "\r");
}

}  // namespace
}  // namespace quelvar::cli
