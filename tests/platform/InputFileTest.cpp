/*
 * Exercises ReadInputFile and IdentifyFile on real files in a temporary directory, plus a few
 * system paths. It covers which inputs are refused and with what reason, whole reads of large,
 * empty and sizeless files, a file that shrinks during use, stopping through the check, and
 * recognising one file under several names. Failures arrive as TFileError, whose reason a helper
 * returns as text for comparison.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "Scratch.h"
#include "TempDir.h"
#include "platform/Files.h"

namespace quelvar::platform {
namespace {

namespace fs = std::filesystem;
using testing::TTempDir;

// Gives the reason of a failed read, or an empty string when the read succeeded. Along the way it
// checks that the error names the file and the read action.
std::string ReadError(const std::string& name) {
  try {
    ReadInputFile(name);
  } catch (const TFileError& e) {
    EXPECT_EQ(e.FileName(), name);
    EXPECT_EQ(e.Action(), TFileAction::Read);
    return e.Reason();
  }
  return "";
}

// Each is refused at once: a named pipe nobody writes to used to block the
// open for ever, /dev/zero and a huge sparse file were read until memory ran out.
TEST(ReadInputFile, RefusesWhatIsNotARegularFileOfSensibleSize) {
  TTempDir dir;
  fs::create_directory(dir.File("folder.rtf"));
  ASSERT_EQ(mkfifo(dir.File("pipe.rtf").c_str(), 0600), 0);
  { std::ofstream(dir.File("huge.rtf")); }
  // One byte past the limit, made by resizing, so no data has to be written.
  fs::resize_file(dir.File("huge.rtf"), kMaxInputBytes + 1);
  const struct {
    std::string name;
    std::string reason;
  } cases[] = {
      {dir.File("missing.rtf"), "No such file or directory"},
      {"", "No such file or directory"},
      {dir.File("folder.rtf"), "Is a directory"},
      {dir.File("pipe.rtf"), "a named pipe, not a regular file"},
      {"/dev/zero", "a device, not a regular file"},
      {dir.File("huge.rtf"), "larger than 1024 MiB, the limit"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadError(c.name), c.reason) << c.name;
}

TEST(ReadInputFile, ReadsAFileWholeAndOneThatReportsNoSizeToItsEnd) {
  TTempDir dir;
  const std::string bytes = std::string(3 << 20, 'a') + "end";
  dir.Write("big.rtf", bytes);
  EXPECT_EQ(ReadInputFile(dir.File("big.rtf")).View(), bytes);
  dir.Write("empty.rtf", "");
  EXPECT_EQ(ReadInputFile(dir.File("empty.rtf")).View(), "");
  // Makes sure of the premise: this file reports size 0 and still has content, so a reader
  // trusting the size would return nothing.
  ASSERT_EQ(fs::file_size("/proc/self/status"), 0u);
  EXPECT_TRUE(ReadInputFile("/proc/self/status").View().starts_with("Name:"));
}

// A large file is mapped: cut short by another program while it is read, it
// used to end the program with SIGBUS at the first byte past the new end.
TEST(ReadInputFile, ALargeFileCutShortWhileReadGivesZerosAndSaysSo) {
  TTempDir dir;
  // 1 MiB stays and 3 MiB are cut off after the file has been opened.
  constexpr std::size_t kKept = 1 << 20, kCut = 3 << 20;
  dir.Write("big.rtf", std::string(kKept + kCut, 'a'));
  const TInputBytes bytes = ReadInputFile(dir.File("big.rtf"));
  EXPECT_TRUE(bytes.Intact());
  fs::resize_file(dir.File("big.rtf"), kKept);
  const std::string_view view = bytes.View();
  // The view keeps its full 4 MiB although the file is now shorter. Counting touches every byte,
  // including those past the new end, so Intact is asked again only after it.
  ASSERT_EQ(view.size(), kKept + kCut);
  EXPECT_EQ(std::count(view.begin(), view.end(), 'a'), kKept);
  EXPECT_FALSE(bytes.Intact());
  try {
    CheckIntact(bytes, "big.rtf");
    ADD_FAILURE() << "no error";
  } catch (const TFileError& e) {
    EXPECT_EQ(e.Reason(), "changed or became unreadable while it was read");
  }
  // What was read intact says nothing.
  dir.Write("small.rtf", "text");
  EXPECT_NO_THROW(CheckIntact(ReadInputFile(dir.File("small.rtf")), "small.rtf"));
}

TEST(ReadInputFile, FollowsLinksToRegularFiles) {
  TTempDir dir;
  dir.Write("real.rtf", "text");
  fs::create_symlink(dir.File("real.rtf"), dir.File("link.rtf"));
  EXPECT_EQ(ReadInputFile(dir.File("link.rtf")).View(), "text");
}

TEST(ReadInputFile, StopsWhenTheCheckAsks) {
  TTempDir dir;
  dir.Write("big.rtf", std::string(3 << 20, 'a'));
  std::uint64_t seenTotal = 0;
  const auto stopAfterFirstChunk = [&](std::uint64_t done, std::uint64_t total) {
    seenTotal = total;
    // Lets a call with nothing done pass and stops at the first one that reports progress. The
    // total must already be the full file size by then.
    return done > 0;
  };
  EXPECT_THROW(ReadInputFile(dir.File("big.rtf"), stopAfterFirstChunk), TStopped);
  EXPECT_EQ(seenTotal, 3u << 20);
}

TEST(ReadInputFile, NamesTheReasonAFileCannotBeOpened) {
  if (!testing::CanActAsOtherUser()) GTEST_SKIP() << "needs root and setpriv";
  TTempDir dir;
  dir.Write("secret.rtf", "x");
  // The other user must be able to enter the directory, so that the refusal comes from the file's
  // own 0600 mode.
  fs::permissions(dir.Path(), fs::perms(0755));
  fs::permissions(dir.File("secret.rtf"), fs::perms(0600));
  // Changing user cannot be undone in the process, so a child does it and reports through its exit
  // status.
  const pid_t child = fork();
  if (child == 0) {
    // The group has to change first: once the user is no longer root, the process may not switch
    // groups.
    const bool switched =
        setresgid(testing::kOtherUser, testing::kOtherUser, testing::kOtherUser) == 0 &&
        setresuid(testing::kOtherUser, testing::kOtherUser, testing::kOtherUser) == 0;
    // Leaves without running the test program's exit handlers or flushing output buffers copied
    // from the parent.
    _exit(switched && ReadError(dir.File("secret.rtf")) == "Permission denied" ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(IdentifyFile, SameFileByAnyNameOtherFileOrNone) {
  TTempDir dir;
  dir.Write("a.rtf", "a");
  dir.Write("b.rtf", "b");
  fs::create_symlink(dir.File("a.rtf"), dir.File("link.rtf"));
  fs::create_hard_link(dir.File("a.rtf"), dir.File("hard.rtf"));
  const auto a = IdentifyFile(dir.File("a.rtf"));
  // Without a value here, the comparisons below could hold between two empty results.
  ASSERT_TRUE(a);
  // A symbolic link is followed to its target, and a hard link is another name of the same file;
  // b.rtf differs although it is the same size.
  EXPECT_EQ(IdentifyFile(dir.File("link.rtf")), a);
  EXPECT_EQ(IdentifyFile(dir.File("hard.rtf")), a);
  EXPECT_NE(IdentifyFile(dir.File("b.rtf")), a);
  EXPECT_EQ(IdentifyFile(dir.File("missing.rtf")), std::nullopt);
}

}  // namespace
}  // namespace quelvar::platform
