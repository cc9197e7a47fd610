#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "Scratch.h"
#include "TempDir.h"
#include "platform/Files.h"
#include "platform/Interrupt.h"

namespace quelvar::platform {
namespace {

namespace fs = std::filesystem;
using testing::TMount;
using testing::TTempDir;

const std::string kBigPage(3 << 20, 'p');

// Runs body in a child process and returns its wait status; a child still
// running after the timeout is killed, so a wait that never ends fails.
template <typename Body>
int InChild(Body body, const std::function<void(pid_t)>& meanwhile = {}) {
  const pid_t child = fork();
  if (child == 0) {
    std::signal(SIGINT, SIG_DFL);
    _exit(body());
  }
  if (meanwhile) meanwhile(child);
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      ADD_FAILURE() << "the child process hung";
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return status;
}

bool KilledBy(int status, int signal) {
  return WIFSIGNALED(status) && WTERMSIG(status) == signal;
}

int SaveAndDieMidway(const std::string& name, const std::function<void()>& die) {
  TPageSave save(name, kBigPage.size(), [&](std::uint64_t done, std::uint64_t) {
    if (done > 0) die();
    return InterruptRequested();
  });
  save.Write(kBigPage);
  save.Commit();
  return 0;
}

// The page is written into a file without a name, so even kill -9 leaves
// nothing beside the page (a named temporary file used to stay).
TEST(Interrupts, KillNineMidSaveLeavesNothingBehind) {
  TTempDir dir;
  dir.Write("p.htm", "old");
  const int status =
      InChild([&] { return SaveAndDieMidway(dir.File("p.htm"), [] { raise(SIGKILL); }); });
  EXPECT_TRUE(KilledBy(status, SIGKILL));
  EXPECT_EQ(dir.Read("p.htm"), "old");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"p.htm"});
}

// Where the file system has no unnamed files, the signal itself removes the
// named temporary file, even when the process gets no further.
TEST(Interrupts, TheSignalRemovesANamedTemporaryFile) {
  const auto fuse = TMount::WithoutUnnamedFiles();
  if (!fuse) GTEST_SKIP() << "cannot mount a FUSE file system here";
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    fuse->Dir().Write("p.htm", "old");
    const int status = InChild([&] {
      CatchInterrupts();
      return SaveAndDieMidway(fuse->Dir().File("p.htm"), [signal] {
        raise(signal);
        raise(SIGKILL);
      });
    });
    EXPECT_TRUE(KilledBy(status, SIGKILL)) << signal;
    EXPECT_EQ(fuse->Dir().Read("p.htm"), "old") << signal;
    EXPECT_EQ(fuse->Dir().Names(), std::vector<std::string>{"p.htm"}) << signal;
  }
}

// A save that asks no check (one of a batch waiting for its rename) learns
// of the interrupt from its vanished file and says so.
TEST(Interrupts, ASaveWhoseFileTheSignalRemovedSaysItWasInterrupted) {
  const auto fuse = TMount::WithoutUnnamedFiles();
  if (!fuse) GTEST_SKIP() << "cannot mount a FUSE file system here";
  fuse->Dir().Write("p.htm", "old");
  const int status = InChild([&] {
    CatchInterrupts();
    TPageSave save(fuse->Dir().File("p.htm"), 3);
    save.Write("new");
    save.Flush();
    raise(SIGTERM);
    try {
      save.Commit();
    } catch (const TFileError& e) {
      return e.Reason() == "interrupted before it was put in place" ? 0 : 2;
    }
    return 1;
  });
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(fuse->Dir().Read("p.htm"), "old");
  EXPECT_EQ(fuse->Dir().Names(), std::vector<std::string>{"p.htm"});
}

TEST(Interrupts, EndByInterruptEndsAsTheSignalWould) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    const int status = InChild([signal] {
      CatchInterrupts();
      raise(signal);
      if (!InterruptRequested()) return 3;
      EndByInterrupt();
    });
    EXPECT_TRUE(KilledBy(status, signal)) << signal << " status " << status;
  }
}

TEST(Interrupts, ASignalTheProcessWasToldToIgnoreStaysIgnored) {
  const int status = InChild([] {
    std::signal(SIGINT, SIG_IGN);
    CatchInterrupts();
    raise(SIGINT);
    return InterruptRequested() ? 1 : 0;
  });
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Standard input on an idle pipe: the read is broken off by Ctrl+C and the
// check stops it (the read used to restart and wait on).
TEST(Interrupts, BreakOffAReadFromAnIdlePipe) {
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  const int status = InChild(
      [&] {
        dup2(pipeFds[0], STDIN_FILENO);
        CatchInterrupts();
        try {
          ReadInputFile("-", [](std::uint64_t, std::uint64_t) { return InterruptRequested(); });
        } catch (const TStopped&) {
          return 0;
        }
        return 1;
      },
      [](pid_t child) {
        EXPECT_TRUE(testing::WaitUntilCatching(child, SIGINT));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // into the read
        kill(child, SIGINT);
      });
  close(pipeFds[0]);
  close(pipeFds[1]);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
}  // namespace quelvar::platform
