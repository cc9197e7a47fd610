// Scratch places for file tests that need root: a small file system mounted
// over a fresh folder (tmpfs, or a FUSE mount through bindfs, which has no
// unnamed files) and files owned by another user. Each returns nothing when the
// machine does not allow it, and the test skips. And a wait for a process to
// be ready for a signal.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

#include "TempDir.h"

namespace quelvar::testing {

// The user that files "of someone else" belong to.
inline constexpr uid_t kOtherUser = 65534;

class TMount {
 public:
  static std::unique_ptr<TMount> Tmpfs(const std::string& options = "size=1m");
  static std::unique_ptr<TMount> WithoutUnnamedFiles();
  ~TMount();
  TMount(const TMount&) = delete;
  TMount& operator=(const TMount&) = delete;

  const TTempDir& Dir() const { return dir_; }

 private:
  TMount() = default;
  TTempDir under_;  // what a FUSE mount shows
  TTempDir dir_;
  bool mounted_ = false;
};

bool CanActAsOtherUser();

// Waits until the process has a handler for signal, so that a test's signal
// meets the program's handling, not the default; false after a timeout.
bool WaitUntilCatching(pid_t pid, int signal);

}  // namespace quelvar::testing
