#include "platform/posix/PagePath.h"

#include <sys/stat.h>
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
bool KernelWouldFollow(const struct stat& link, const struct stat& folder) {
  const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
  return !shared || link.st_uid == geteuid() || link.st_uid == folder.st_uid;
}

std::string LinkTarget(const std::string& path, const std::string& name) {
  char buffer[PATH_MAX];
  const ssize_t length = readlink(path.c_str(), buffer, sizeof buffer);
  if (length < 0) Fail(name, errno);
  if (length == sizeof buffer) Fail(name, ENAMETOOLONG);
  const std::string target(buffer, static_cast<std::size_t>(length));
  return target.starts_with('/') ? target : FolderOf(path) + "/" + target;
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
    struct stat link, folder, through;
    if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return {path};
    if (stat(FolderOf(path).c_str(), &folder) != 0 || !KernelWouldFollow(link, folder)) {
      return {path};
    }
    // What a stream's link names ("pipe:[...]" behind /dev/stdout) is no path.
    if (stat(path.c_str(), &through) == 0 && !S_ISREG(through.st_mode) &&
        !S_ISDIR(through.st_mode)) {
      return {path, true};
    }
    path = LinkTarget(path, name);
  }
  Fail(name, ELOOP);
}

}  // namespace quelvar::platform
