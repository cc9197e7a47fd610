#include "platform/windows/PendingFiles.h"

#include <windows.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace quelvar::platform {

namespace {

std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}

std::vector<TPendingFile*>& Pending() {
  static std::vector<TPendingFile*> files;
  return files;
}

}  // namespace

TPendingFile::TPendingFile(std::wstring path) : path_(std::move(path)) {
  const std::lock_guard held(Lock());
  Pending().push_back(this);
}

TPendingFile::~TPendingFile() {
  const std::lock_guard held(Lock());
  std::erase(Pending(), this);
}

// The files are open with FILE_SHARE_DELETE: deleting one takes its name at
// once and its data when the save's handle closes.
void RemovePendingFiles() noexcept {
  const std::lock_guard held(Lock());
  for (const TPendingFile* file : Pending()) DeleteFileW(file->path_.c_str());
}

}  // namespace quelvar::platform
