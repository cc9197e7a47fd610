/*
 * Each factory builds its object first, so that the folders exist, and returns null at the first
 * step that fails; the destructor then undoes what the flags and the loop device name say was
 * done. The failing disk stacks a tmpfs, an image in it, a loop device on the image and an ext4
 * mount, and is taken down from the top.
 */
#include "Scratch.h"

#include <sys/mount.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

namespace quelvar::testing {

namespace {

// A tool that is not installed gives a nonzero status too, so callers treat it like one that
// failed.
bool Run(const std::string& command) {
  return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace

std::unique_ptr<TMount> TMount::Tmpfs(const std::string& options) {
  std::unique_ptr<TMount> mount(new TMount);
  if (geteuid() != 0 ||
      ::mount("tmpfs", mount->dir_.Path().c_str(), "tmpfs", 0, options.c_str()) != 0) {
    return nullptr;
  }
  mount->mounted_ = true;
  return mount;
}

std::unique_ptr<TMount> TMount::WithoutUnnamedFiles() {
  std::unique_ptr<TMount> mount(new TMount);
  if (geteuid() != 0 || !Run("bindfs '" + mount->under_.Path().string() + "' '" +
                             mount->dir_.Path().string() + "'")) {
    return nullptr;
  }
  mount->mounted_ = true;
  return mount;
}

TMount::~TMount() {
  if (mounted_) umount2(dir_.Path().c_str(), MNT_DETACH);
}

std::unique_ptr<TFailingDisk> TFailingDisk::Make() {
  std::unique_ptr<TFailingDisk> disk(new TFailingDisk);
  const std::string image = disk->room_.File("disk.img");
  if (geteuid() != 0 || ::mount("tmpfs", disk->room_.Path().c_str(), "tmpfs", 0, "size=3m") != 0) {
    return nullptr;
  }
  disk->roomMounted_ = true;
  // truncate only sets the length, so the 64M image is sparse and fits the 3m tmpfs; its blocks
  // take room there as they are written.
  if (!Run("truncate -s 64M '" + image + "' && mkfs.ext4 -q -O ^has_journal -E nodiscard '" +
           image + "'") ||
      !disk->Attach()) {
    return nullptr;
  }
  return disk;
}

// The image on a free loop device, mounted over the disk's folder.
bool TFailingDisk::Attach(unsigned long flags) {
  const std::string command = "losetup -f --show '" + room_.File("disk.img") + "' 2>/dev/null";
  FILE* const output = popen(command.c_str(), "r");
  if (!output) return false;
  char device[64] = {};
  const bool read = std::fgets(device, sizeof device, output) != nullptr;
  pclose(output);
  loop_ = read ? std::string(device, std::strcspn(device, "\n")) : "";
  // loop_ stays set when this mount fails, so that Detach still frees the device.
  return !loop_.empty() &&
         ::mount(loop_.c_str(), disk_.Path().c_str(), "ext4", flags, nullptr) == 0;
}

void TFailingDisk::Detach() {
  if (loop_.empty()) return;
  // The mount holds the device, so it goes first.
  umount2(disk_.Path().c_str(), MNT_DETACH);
  Run("losetup -d " + loop_);
  loop_.clear();
}

bool TFailingDisk::Reopen() {
  Detach();
  // 100m is more than the image's full 64M, so every block can now get room; a remount keeps the
  // files.
  return ::mount("tmpfs", room_.Path().c_str(), "tmpfs", MS_REMOUNT, "size=100m") == 0 &&
         Attach(MS_RDONLY);
}

TFailingDisk::~TFailingDisk() {
  Detach();
  if (roomMounted_) umount2(room_.Path().c_str(), MNT_DETACH);
}

bool WaitUntilCatching(pid_t pid, int signal) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  const std::string status = "/proc/" + std::to_string(pid) + "/status";
  while (std::chrono::steady_clock::now() < deadline) {
    std::ifstream in(status);
    for (std::string line; std::getline(in, line);) {
      // A hexadecimal mask with signal n at bit n - 1: SIGINT is 2, so mask 2 has it, as 2 >> 1 is
      // 1.
      if (line.starts_with("SigCgt:") &&
          (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1) {
        return true;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

bool CanActAsOtherUser() {
  return geteuid() == 0 && Run("setpriv --reuid=65534 --regid=65534 --clear-groups true");
}

}  // namespace quelvar::testing
