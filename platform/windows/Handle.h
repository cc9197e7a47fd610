// An open Windows handle, closed when it goes out of scope, and the identity
// of the file behind one.
#pragma once

#include <windows.h>

#include <optional>
#include <utility>

#include "platform/Files.h"

namespace quelvar::platform {

class THandle {
 public:
  THandle() = default;
  explicit THandle(HANDLE handle) : handle_(handle) {}
  THandle(THandle&& other) noexcept : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
  THandle& operator=(THandle&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~THandle() { Close(); }

  HANDLE Get() const { return handle_; }
  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  // False when the close reported an error.
  bool Close() {
    const HANDLE handle = std::exchange(handle_, INVALID_HANDLE_VALUE);
    return handle == INVALID_HANDLE_VALUE || handle == nullptr || CloseHandle(handle);
  }

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
};

// The volume and file index of an open file; none for a console, say.
std::optional<TFileId> IdOf(HANDLE file);

}  // namespace quelvar::platform
