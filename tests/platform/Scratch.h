// Scratch places for file tests that need root: a small file system mounted
// over a fresh folder (tmpfs, or a FUSE mount through bindfs, which has no
// unnamed files), a disk that fails, and files owned by another user. Each
// returns nothing when the machine does not allow it, and the test skips.
// And a wait for a process to be ready for a signal.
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

// An ext4 file system (without a journal, so that each file's metadata goes
// to the disk on its own) on a loop device whose image lives on a tmpfs too
// small for it: once the tmpfs is full, writes fail as a failing disk's do.
class TFailingDisk {
 public:
  static std::unique_ptr<TFailingDisk> Make();
  ~TFailingDisk();
  TFailingDisk(const TFailingDisk&) = delete;
  TFailingDisk& operator=(const TFailingDisk&) = delete;

  const TTempDir& Dir() const { return disk_; }
  // Unmounted, given room and mounted again, read-only: Dir() then shows what
  // reached the disk.
  bool Reopen();

 private:
  TFailingDisk() = default;
  bool Attach(unsigned long flags = 0);
  void Detach();

  TTempDir room_;  // the tmpfs with the image
  TTempDir disk_;
  std::string loop_;
  bool roomMounted_ = false;
};

bool CanActAsOtherUser();

// Waits until the process has a handler for signal, so that a test's signal
// meets the program's handling, not the default; false after a timeout.
bool WaitUntilCatching(pid_t pid, int signal);

}  // namespace quelvar::testing
