#include "Scratch.h"

#include <sys/mount.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace quelvar::testing {

namespace {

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

bool WaitUntilCatching(pid_t pid, int signal) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  const std::string status = "/proc/" + std::to_string(pid) + "/status";
  while (std::chrono::steady_clock::now() < deadline) {
    std::ifstream in(status);
    for (std::string line; std::getline(in, line);) {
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
