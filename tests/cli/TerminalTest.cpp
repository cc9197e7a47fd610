// What quelvar-convert puts on the terminal: a progress line through every
// phase that fits the width, no escapes for a dumb terminal, file names with
// their control characters made harmless, the message after Ctrl+C on a
// clean line.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "Child.h"
#include "CliRunner.h"
#include "TempDir.h"

namespace quelvar::testing {
namespace {

const std::string kMegabytes(3'000'000, 'x');

// The lines drawn: the text between carriage returns without the escape,
// the blanking spaces and the terminal's own echo of ^C.
std::vector<std::string> DrawnLines(const std::string& terminal) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(terminal);
  while (std::getline(in, line, '\r')) {
    std::erase(line, '\n');
    for (const std::string noise : {"\033[K", "^C"}) {
      if (const auto at = line.find(noise); at != std::string::npos) line.erase(at, noise.size());
    }
    while (line.ends_with(' ')) line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

TEST(QuelvarConvertTerminal, TheBarFollowsEveryPhaseWithinTheWidth) {
  TTempDir dir;
  const std::string name = std::string(120, 'n') + ".txt";
  dir.Write(name, kMegabytes);
  TChild child(TChildSetup{
      .Args = {dir.File(name)}, .StderrTerminal = true, .Columns = 50, .Env = {"TERM=xterm"}});
  EXPECT_TRUE(ExitedWith(child.Wait(), 0));
  const auto lines = DrawnLines(child.Terminal());
  for (const char* phase : {" reading [", " parsing", " converting [", " saving"}) {
    EXPECT_TRUE(std::ranges::any_of(lines, [&](const auto& l) { return l.find(phase) != l.npos; }))
        << phase << " in " << child.Terminal();
  }
  for (const std::string& line : lines) EXPECT_LE(line.size(), 47u) << line;
}

TEST(QuelvarConvertTerminal, ADumbTerminalGetsNoEscapes) {
  TTempDir dir;
  dir.Write("big.txt", kMegabytes);
  TChild child(
      TChildSetup{.Args = {dir.File("big.txt")}, .StderrTerminal = true, .Env = {"TERM=dumb"}});
  EXPECT_TRUE(ExitedWith(child.Wait(), 0));
  EXPECT_NE(child.Terminal().find(" saving"), std::string::npos) << child.Terminal();
  EXPECT_EQ(child.Terminal().find('\033'), std::string::npos) << child.Terminal();
}

// An escape sequence or line end inside a name must reach the terminal as
// text, in messages and in the bar alike.
TEST(QuelvarConvertTerminal, ControlCharactersInNamesAreShownEscaped) {
  TTempDir dir;
  const std::string hostile = "a\033[2J\nquelvar-convert: forged\a.txt";
  const auto missing = RunCli(Quoted(dir.File(hostile)));
  EXPECT_EQ(missing.Exit, 1);
  EXPECT_EQ(missing.Err.find('\033'), std::string::npos);
  EXPECT_NE(missing.Err.find("a\\x1B[2J\\x0Aquelvar-convert: forged\\x07.txt"), std::string::npos)
      << missing.Err;
  EXPECT_EQ(std::ranges::count(missing.Err, '\n'), 1);
  dir.Write(hostile, kMegabytes);
  TChild child(
      TChildSetup{.Args = {dir.File(hostile)}, .StderrTerminal = true, .Env = {"TERM=dumb"}});
  EXPECT_TRUE(ExitedWith(child.Wait(), 0));
  EXPECT_EQ(child.Terminal().find('\033'), std::string::npos) << child.Terminal();
  EXPECT_EQ(child.Terminal().find('\a'), std::string::npos) << child.Terminal();
}

// The terminal echoes ^C after the bar; the message must not start there:
// the line is cleared first, by escape or by spaces over the bar and the echo.
TEST(QuelvarConvertTerminal, TheInterruptMessageStartsOnACleanLine) {
  TTempDir dir;
  // Long enough that the keystroke arrives while the bar is up.
  std::string big;
  for (int part = 0; part < 10; ++part) big += kMegabytes;
  dir.Write("big.txt", big);
  for (const bool escapes : {true, false}) {
    TChild child(TChildSetup{.Args = {dir.File("big.txt")},
                             .StderrTerminal = true,
                             .Env = {escapes ? "TERM=xterm" : "TERM=dumb"}});
    child.WaitForTerminal(" [");
    child.PressCtrlC();
    child.Wait();
    const std::string& shown = child.Terminal();
    const std::size_t message = shown.find("quelvar-convert: ");
    ASSERT_NE(message, std::string::npos) << shown;
    const std::string before = shown.substr(0, message);
    std::size_t longest = 0;
    for (const std::string& line : DrawnLines(before)) longest = std::max(longest, line.size());
    std::string clean = "\r\033[K";
    if (!escapes) clean = '\r' + std::string(longest + 2, ' ') + '\r';
    EXPECT_TRUE(before.ends_with(clean)) << escapes << ": " << shown;
  }
}

}  // namespace
}  // namespace quelvar::testing
