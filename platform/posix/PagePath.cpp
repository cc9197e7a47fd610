#include "platform/posix/PagePath.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "platform/Files.h"

namespace quelvar::platform {

namespace {

// As many links as the kernel follows before it gives up (ELOOP).
constexpr int kMaxLinkHops = 40;

[[noreturn]] void Fail(const std::string& name, int error) {
  throw TFileError(TFileAction::Create, name, ErrorText(error));
}

// The kernel's rule for links in folders that others write to (its
// protected_symlinks guard), applied whether or not the guard is on.
bool KernelWouldFollow(const struct stat& link, int folderFd) {
  struct stat folder;
  if (fstat(folderFd, &folder) != 0) return false;
  const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
  return !shared || link.st_uid == geteuid() || link.st_uid == folder.st_uid;
}

std::string LinkTarget(const TSaveTarget& link, const std::string& name) {
  char buffer[PATH_MAX];
  const ssize_t length =
      readlinkat(link.Folder->Fd.Get(), link.Base.c_str(), buffer, sizeof buffer);
  if (length < 0) Fail(name, errno);
  if (length == sizeof buffer) Fail(name, ENAMETOOLONG);
  const std::string target(buffer, static_cast<std::size_t>(length));
  return target.starts_with('/') ? target : FolderOf(link.Path) + "/" + target;
}

// The folder of path open and its last part looked at, not followed.
TSaveTarget LookAt(const std::string& path, const std::string& name) {
  TSaveTarget target;
  target.Path = path;
  target.Folder = OpenFolder(FolderOf(path));
  if (!target.Folder) Fail(name, errno);
  target.Base = BaseOf(path);
  if (target.Base.empty()) return target;
  const int fd = target.Folder->Fd.Get();
  target.LookError =
      fstatat(fd, target.Base.c_str(), &target.Found, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
  return target;
}

}  // namespace

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

TSaveTarget ResolveTarget(const std::string& name) {
  std::string path = name;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    TSaveTarget target = LookAt(path, name);
    const int fd = target.Folder->Fd.Get();
    if (target.LookError != 0 || !S_ISLNK(target.Found.st_mode) ||
        !KernelWouldFollow(target.Found, fd)) {
      return target;
    }
    // What a stream's link names ("pipe:[...]" behind /dev/stdout) is no path.
    struct stat through;
    if (fstatat(fd, target.Base.c_str(), &through, 0) == 0 && !S_ISREG(through.st_mode) &&
        !S_ISDIR(through.st_mode)) {
      target.StreamThroughLink = true;
      return target;
    }
    path = LinkTarget(target, name);
  }
  Fail(name, ELOOP);
}

}  // namespace quelvar::platform
