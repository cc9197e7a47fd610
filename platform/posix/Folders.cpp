/*
 * Lets saves that name the same folder share one open descriptor. OpenFolder first looks for a
 * live entry whose name still leads to that folder, and otherwise opens the folder and records it.
 */
#include "platform/posix/Folders.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <map>

namespace quelvar::platform {

namespace {

struct TShared {
  // Weak, so that the table does not keep a folder open.
  std::weak_ptr<const TFolder> Folder;
  dev_t Device = 0;
  ino_t Node = 0;
};

// By the name the saves gave, for as long as a save holds the folder.
std::map<std::string, TShared> shared;

std::shared_ptr<const TFolder> StillShared(const std::string& name) {
  const auto it = shared.find(name);
  struct stat now;
  if (it == shared.end() || stat(name.c_str(), &now) != 0) return nullptr;
  // The name may lead to another folder by now. While the old one is held open its inode number is
  // not reused, so equal ids mean the same folder.
  if (now.st_dev != it->second.Device || now.st_ino != it->second.Node) return nullptr;
  return it->second.Folder.lock();
}

void Share(const std::string& name, const std::shared_ptr<const TFolder>& folder) {
  struct stat opened;
  // Without an identity the folder is still used, only not shared.
  if (fstat(folder->Fd.Get(), &opened) != 0) return;
  std::erase_if(shared, [](const auto& entry) { return entry.second.Folder.expired(); });
  shared[name] = {folder, opened.st_dev, opened.st_ino};
}

}  // namespace

std::shared_ptr<const TFolder> OpenFolder(const std::string& name) {
  if (auto folder = StillShared(name)) return folder;
  TFd fd(open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // O_PATH needs no read permission on the folder, so one that refuses O_RDONLY can still be held.
  if (!fd.Valid()) fd = TFd(open(name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!fd.Valid()) return nullptr;
  auto folder = std::make_shared<const TFolder>(TFolder{std::move(fd)});
  Share(name, folder);
  return folder;
}

}  // namespace quelvar::platform
