#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "platform/Files.h"
#include "platform/posix/Fd.h"
#include "platform/posix/Transfer.h"

namespace quelvar::platform {

namespace {

[[noreturn]] void Fail(const std::string& name, const std::string& reason) {
  throw TFileError(TFileAction::Read, name, reason);
}

std::string KindReason(mode_t mode) {
  if (S_ISDIR(mode)) return ErrorText(EISDIR);
  if (S_ISFIFO(mode)) return "a named pipe, not a regular file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a regular file";
  if (S_ISSOCK(mode)) return "a socket, not a regular file";
  return "not a regular file";
}

void CheckSize(const std::string& name, std::uint64_t size) {
  if (size > kMaxInputBytes) {
    Fail(name, "larger than " + std::to_string(kMaxInputBytes >> 20) + " MiB, the limit");
  }
}

// Only regular files have an end that comes without waiting for someone.
void CheckKind(const std::string& name, const struct stat& st) {
  if (!S_ISREG(st.st_mode)) Fail(name, KindReason(st.st_mode));
  CheckSize(name, static_cast<std::uint64_t>(st.st_size));
}

// Reads into bytes past used; returns the count, 0 at the end.
std::size_t ReadSome(int fd, char* into, std::size_t room, TTransfer& transfer,
                     const std::string& name) {
  for (;;) {
    const ssize_t got = read(fd, into, room);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (!transfer.Retry(fd, POLLIN, errno)) Fail(name, ErrorText(errno));
  }
}

// Reads to the end: first the size the file reported, then whatever follows
// (a file that grew, or one that reported 0), through a small buffer so that
// the end costs no reallocation of the whole.
std::string ReadToEnd(int fd, const std::string& name, std::uint64_t expected,
                      const TTransferCheck& check) {
  TTransfer transfer{check, 0, expected};
  std::string bytes(expected, '\0');
  while (transfer.Done < expected) {
    const std::size_t room = std::min<std::uint64_t>(expected - transfer.Done, kTransferChunk);
    const std::size_t got = ReadSome(fd, bytes.data() + transfer.Done, room, transfer, name);
    if (got == 0) break;
    transfer.Done += got;
    transfer.Ask();
  }
  bytes.resize(transfer.Done);
  std::array<char, 64 * 1024> more;
  while (const std::size_t got = ReadSome(fd, more.data(), more.size(), transfer, name)) {
    bytes.append(more.data(), got);
    transfer.Done += got;
    CheckSize(name, transfer.Done);
    transfer.Ask();
  }
  return bytes;
}

std::string ReadStandardInput(const TTransferCheck& check) {
  struct stat st;
  std::uint64_t expected = 0;
  if (fstat(STDIN_FILENO, &st) == 0 && S_ISREG(st.st_mode)) {
    CheckSize("-", static_cast<std::uint64_t>(st.st_size));
    expected = static_cast<std::uint64_t>(st.st_size);
  }
  return ReadToEnd(STDIN_FILENO, "-", expected, check);
}

}  // namespace

std::string ReadInputFile(const std::string& name, const TTransferCheck& check) {
  if (name == "-") return ReadStandardInput(check);
  // Looked at before it is opened: opening a device can have effects of its own.
  struct stat st;
  if (stat(name.c_str(), &st) != 0) Fail(name, ErrorText(errno));
  CheckKind(name, st);
  TFd file(open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.Valid()) Fail(name, ErrorText(errno));
  if (fstat(file.Get(), &st) != 0) Fail(name, ErrorText(errno));
  CheckKind(name, st);
  return ReadToEnd(file.Get(), name, static_cast<std::uint64_t>(st.st_size), check);
}

std::optional<TFileId> IdentifyFile(const std::string& name) {
  struct stat st;
  const int result = name == "-" ? fstat(STDIN_FILENO, &st) : stat(name.c_str(), &st);
  if (result != 0) return std::nullopt;
  return TFileId{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

}  // namespace quelvar::platform
