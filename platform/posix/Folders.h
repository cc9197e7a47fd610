// The folders that page saves write into, open. A save asks for its folder by
// name and shares it with the other saves that hold the same folder, so long
// as the name still leads there; the last save to let go closes it. Many
// pages of one folder then cost one open of it.
#pragma once

#include <memory>
#include <string>

#include "platform/posix/Fd.h"

namespace quelvar::platform {

struct TFolder {
  // Read-only where possible, so that the folder can be flushed after a
  // rename; otherwise a path only.
  TFd Fd;
};

// The folder that name leads to now; nothing, with errno set, when it cannot
// be opened.
std::shared_ptr<const TFolder> OpenFolder(const std::string& name);

}  // namespace quelvar::platform
