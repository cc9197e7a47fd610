// Named temporary files of unfinished saves, which a signal handler removes
// before the process ends. Registering and removing are safe against the
// handler; RemovePendingFiles is async-signal-safe.
#pragma once

#include <limits.h>

#include <array>
#include <string>

namespace quelvar::platform {

class TPendingFile {
 public:
  // The file name in the folder open as folderFd (both must outlive this).
  TPendingFile(int folderFd, const std::string& name);
  ~TPendingFile();
  TPendingFile(const TPendingFile&) = delete;
  TPendingFile& operator=(const TPendingFile&) = delete;

 private:
  friend void RemovePendingFiles() noexcept;
  // Whether a signal has removed the pending files.
  bool PendingFilesRemoved() noexcept;
  int folderFd_;
  std::array<char, NAME_MAX + 1> name_{};
  TPendingFile* next_ = nullptr;
  TPendingFile* prev_ = nullptr;
};

void RemovePendingFiles() noexcept;
// Whether a signal has removed the pending files.
bool PendingFilesRemoved() noexcept;

}  // namespace quelvar::platform
