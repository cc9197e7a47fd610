// Temporary files of unfinished saves, which the console handler removes
// when the console closes or the session ends under a run. The handler runs
// on a thread of its own; registering, forgetting and removing take a lock.
#pragma once

#include <string>

namespace quelvar::platform {

class TPendingFile {
 public:
  explicit TPendingFile(std::wstring path);
  ~TPendingFile();
  TPendingFile(const TPendingFile&) = delete;
  TPendingFile& operator=(const TPendingFile&) = delete;

 private:
  friend void RemovePendingFiles() noexcept;
  std::wstring path_;
};

void RemovePendingFiles() noexcept;

}  // namespace quelvar::platform
