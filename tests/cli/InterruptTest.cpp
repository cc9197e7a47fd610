// Ctrl+C and the end of a session, sent to the real quelvar-convert: it
// stops at every wait, says truthfully what was written, leaves no file
// behind and ends by the signal, so that a shell loop around it stops too.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "Child.h"
#include "Scratch.h"
#include "TempDir.h"

namespace quelvar::testing {
namespace {

namespace fs = std::filesystem;

// Long enough that each phase lasts a visible moment; its page is many blocks.
const std::string kLongText = [] {
  std::string text;
  for (int line = 0; line < 400'000; ++line) text += "Příliš žluťoučký kůň úpěl ďábelské ódy.\n";
  return text;
}();

void SaysWhatHappenedAtEveryPhase(const TTempDir& dir) {
  dir.Write("long.txt", kLongText);
  for (const char* phase : {"reading", "parsing", "converting", "saving"}) {
    dir.Write("long.htm", "old page");
    TChild child(TChildSetup{.Args = {dir.File("long.txt")}, .StderrTerminal = true});
    const bool seen = child.WaitForTerminal(phase);
    child.PressCtrlC();
    const int status = child.Wait();
    const bool written = dir.Read("long.htm") != "old page";
    if (ExitedWith(status, 0)) {
      // A loaded machine can let the run end before the keystroke arrives.
      EXPECT_TRUE(written) << phase;
      continue;
    }
    EXPECT_TRUE(KilledBy(status, SIGINT)) << phase;
    const std::string message = written
                                    ? "interrupted after " + dir.File("long.htm") + " was written"
                                    : "interrupted, nothing written";
    EXPECT_TRUE(child.WaitForTerminal("quelvar-convert: " + dir.File("long.txt") + ": " + message))
        << phase << (seen ? "" : " (phase not seen)") << ": " << child.Terminal();
    if (written) {
      EXPECT_TRUE(dir.Read("long.htm").ends_with("</html>\r\n")) << phase;
    }
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"long.htm", "long.txt"})) << phase;
  }
}

// The read used to restart after the signal and wait on.
TEST(QuelvarConvertInterrupt, EveryInterruptEndsAWaitOnAnIdlePipe) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    TChild child(TChildSetup{.Args = {"-"}, .StdinIdlePipe = true});
    EXPECT_TRUE(child.Catching(signal));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // into the read
    child.Signal(signal);
    EXPECT_TRUE(KilledBy(child.Wait(std::chrono::seconds(10)), signal)) << signal;
    EXPECT_EQ(child.Err(), "quelvar-convert: -: interrupted, nothing written\n") << signal;
    EXPECT_EQ(child.Out(), "") << signal;
  }
}

TEST(QuelvarConvertInterrupt, CtrlCEndsAWaitOnTheTerminal) {
  TChild child(TChildSetup{.Args = {"-"}, .StdinTerminal = true, .StderrTerminal = true});
  EXPECT_TRUE(child.Catching(SIGINT));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // into the read
  child.PressCtrlC();
  EXPECT_TRUE(KilledBy(child.Wait(std::chrono::seconds(10)), SIGINT));
  EXPECT_TRUE(child.WaitForTerminal("quelvar-convert: -: interrupted, nothing written"));
}

// Ctrl+C at any moment of a long run: what the message says is what
// happened, the old page is whole or the new one is, and nothing else is
// left in the folder, also where the new page has a temporary name while it
// is made (a file system without unnamed files).
TEST(QuelvarConvertInterrupt, TheMessageSaysWhatHappenedAtEveryPhase) {
  const TTempDir local;
  const auto fuse = TMount::WithoutUnnamedFiles();
  for (const TTempDir* folder : {&local, fuse ? &fuse->Dir() : nullptr}) {
    if (folder) SaysWhatHappenedAtEveryPhase(*folder);
  }
}

// Even kill -9 during the save leaves no temporary file beside the page.
TEST(QuelvarConvertInterrupt, KillNineDuringTheSaveLeavesNothingBehind) {
  TTempDir dir;
  dir.Write("long.txt", kLongText);
  dir.Write("long.htm", "old page");
  TChild child(TChildSetup{.Args = {dir.File("long.txt")}, .StderrTerminal = true});
  child.WaitForTerminal("saving");
  child.Signal(SIGKILL);
  const int status = child.Wait();
  EXPECT_TRUE(KilledBy(status, SIGKILL) || ExitedWith(status, 0));
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"long.htm", "long.txt"}));
}

// A reader that stops reading holds the page's write; Ctrl+C still ends it.
TEST(QuelvarConvertInterrupt, CtrlCEndsAWriteToAPipeNobodyReads) {
  TTempDir dir;
  dir.Write("long.txt", kLongText);
  ASSERT_EQ(mkfifo(dir.File("page.htm").c_str(), 0600), 0);
  const int reader = open(dir.File("page.htm").c_str(), O_RDONLY | O_NONBLOCK);
  TChild child(TChildSetup{.Args = {"-o", dir.File("page.htm"), dir.File("long.txt")},
                           .StderrTerminal = true});
  child.WaitForTerminal("saving");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  child.PressCtrlC();
  EXPECT_TRUE(KilledBy(child.Wait(std::chrono::seconds(10)), SIGINT));
  EXPECT_TRUE(child.WaitForTerminal("quelvar-convert: " + dir.File("long.txt") + ": interrupted, " +
                                    dir.File("page.htm") + " got only part of the page"))
      << child.Terminal();
  close(reader);
}

}  // namespace
}  // namespace quelvar::testing
