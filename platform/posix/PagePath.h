// Where a page save writes: the name given, with the links at its end
// followed the way the kernel follows links in folders that others write to
// (its protected_symlinks rule, whether or not the guard is on): a link of
// the user's or of the folder's owner, or one in a folder that is not sticky
// and world-writable. A link the kernel would not follow is itself the target.
// The target's folder is open and what its last part names is looked at
// through it, once.
#pragma once

#include <sys/stat.h>

#include <cerrno>
#include <memory>
#include <string>

#include "platform/posix/Folders.h"

namespace quelvar::platform {

struct TSaveTarget {
  std::string Path;  // whose last part the save replaces
  // The last link followed leads to a stream (a terminal or a pipe, as
  // /dev/stdout does), which is written through the link, not replacing it.
  bool StreamThroughLink = false;
  std::shared_ptr<const TFolder> Folder;  // Path's folder
  std::string Base;                       // Path's last part, empty for a folder
  // 0 when Found is what Base names (not followed), else why it is not known
  // (ENOENT: there is nothing).
  int LookError = ENOENT;
  struct stat Found = {};
};

// Throws TFileError (Create) naming name when a folder cannot be opened, a
// link cannot be read or the links loop.
TSaveTarget ResolveTarget(const std::string& name);
std::string FolderOf(const std::string& path);
std::string BaseOf(const std::string& path);

}  // namespace quelvar::platform
