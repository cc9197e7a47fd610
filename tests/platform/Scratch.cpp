#include "Scratch.h"

#include <sys/mount.h>
#include <unistd.h>

#include <cstdlib>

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

bool CanActAsOtherUser() {
  return geteuid() == 0 && Run("setpriv --reuid=65534 --regid=65534 --clear-groups true");
}

}  // namespace quelvar::testing
