#include "convert/PageFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string_view>

#include "convert/Exception.h"

namespace quelvar {

namespace {

constexpr int kTempNameAttempts = 100;

class TFile {
 public:
  explicit TFile(int fd) : fd_(fd) {}
  TFile(const TFile&) = delete;
  TFile& operator=(const TFile&) = delete;
  ~TFile() { Close(); }
  int Fd() const { return fd_; }
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return fd < 0 || close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool WriteAll(int fd, const THtmlList& html) {
  for (const std::string& block : html.Blocks()) {
    if (!WriteAll(fd, block)) return false;
  }
  return true;
}

// A link is followed, so the page replaces the file it names, not the link.
std::string ResolveLinks(const std::string& fileName) {
  struct stat st;
  if (lstat(fileName.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return fileName;
  char resolved[PATH_MAX];
  return realpath(fileName.c_str(), resolved) ? std::string(resolved) : fileName;
}

bool IsReadOnly(const std::string& path, const struct stat& st) {
  const bool noWriteBits = (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
  return noWriteBits || access(path.c_str(), W_OK) != 0;
}

// Opens a new file beside target; returns its name through tempName.
int CreateTempBeside(const std::string& target, std::string& tempName) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
    tempName = target + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
    const int fd = open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

void WriteInPlace(const std::string& target, const THtmlList& html, const std::string& fileName) {
  TFile file(open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
  if (file.Fd() < 0) throw Exception(CannotCreateMessage(fileName));
  if (!WriteAll(file.Fd(), html) || !file.Close()) throw Exception(kStreamWriteError);
}

void ReplaceWithNewFile(const std::string& target, const THtmlList& html,
                        const struct stat* previous, const std::string& fileName) {
  std::string tempName;
  TFile file(CreateTempBeside(target, tempName));
  if (file.Fd() < 0) throw Exception(CannotCreateMessage(fileName));
  const bool written = WriteAll(file.Fd(), html) && fsync(file.Fd()) == 0;
  if (written && previous) fchmod(file.Fd(), previous->st_mode & 07777);
  if (!file.Close() || !written) {
    unlink(tempName.c_str());
    throw Exception(kStreamWriteError);
  }
  if (rename(tempName.c_str(), target.c_str()) != 0) {
    unlink(tempName.c_str());
    throw Exception(CannotCreateMessage(fileName));
  }
}

}  // namespace

std::string CannotCreateMessage(const std::string& fileName) {
  return "Cannot create file " + fileName;
}

void SaveToFile(const THtmlList& html, const std::string& fileName) {
  const std::string target = ResolveLinks(fileName);
  struct stat st;
  const bool exists = stat(target.c_str(), &st) == 0;
  if (exists && (S_ISDIR(st.st_mode) || IsReadOnly(target, st))) {
    throw Exception(CannotCreateMessage(fileName));
  }
  if (exists && !S_ISREG(st.st_mode)) {
    WriteInPlace(target, html, fileName);
    return;
  }
  ReplaceWithNewFile(target, html, exists ? &st : nullptr, fileName);
}

}  // namespace quelvar
