/*
 * Turns an input name into its bytes and tells which file a name leads to. A named file is
 * checked, opened, checked again through its descriptor, then mapped where MapInput agrees and
 * otherwise read. Standard input, named "-", skips those checks and may be a pipe or a terminal.
 * Both reading routes end in ReadSome, which hands the shared ReadToEnd its bytes.
 */
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Files.h"
#include "platform/posix/Fd.h"
#include "platform/posix/MappedInput.h"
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

// Only regular files have an end that comes without waiting for someone.
void CheckKind(const std::string& name, const struct stat& st) {
  if (!S_ISREG(st.st_mode)) Fail(name, KindReason(st.st_mode));
  // Only after the kind check: st_size is a length of content for a regular file, not for a pipe
  // or device.
  CheckInputSize(name, static_cast<std::uint64_t>(st.st_size));
}

// Reads into bytes past used; returns the count, 0 at the end.
std::size_t ReadSome(int fd, char* into, std::size_t room, const TTransfer& transfer,
                     const std::string& name) {
  for (;;) {
    const ssize_t got = read(fd, into, room);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (!RetryAfter(transfer, fd, POLLIN, errno)) Fail(name, ErrorText(errno));
  }
}

std::string ReadToEnd(int fd, const std::string& name, std::uint64_t expected,
                      const TTransferCheck& check) {
  return platform::ReadToEnd(name, expected, check,
                             [&](char* into, std::size_t room, const TTransfer& transfer) {
                               return ReadSome(fd, into, room, transfer, name);
                             });
}

std::string ReadStandardInput(const TTransferCheck& check) {
  struct stat st;
  // Stays 0 for a pipe or terminal, whose length is not known beforehand.
  std::uint64_t expected = 0;
  if (fstat(STDIN_FILENO, &st) == 0 && S_ISREG(st.st_mode)) {
    CheckInputSize("-", static_cast<std::uint64_t>(st.st_size));
    expected = static_cast<std::uint64_t>(st.st_size);
  }
  return ReadToEnd(STDIN_FILENO, "-", expected, check);
}

}  // namespace

TInputBytes ReadInputFile(const std::string& name, const TTransferCheck& check) {
  if (name == "-") return TInputBytes(ReadStandardInput(check));
  // Looked at before it is opened: opening a device can have effects of its own.
  struct stat st;
  if (stat(name.c_str(), &st) != 0) Fail(name, ErrorText(errno));
  CheckKind(name, st);
  // Should the name lead to a named pipe by now, O_NONBLOCK keeps the open from waiting for a
  // writer.
  TFd file(open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.Valid()) Fail(name, ErrorText(errno));
  // The name may have changed hands since stat, so the kind and size that count are the opened
  // file's.
  if (fstat(file.Get(), &st) != 0) Fail(name, ErrorText(errno));
  CheckKind(name, st);
  const auto size = static_cast<std::uint64_t>(st.st_size);
  // Below 1048576 bytes, or when mapping fails, this is null; mapping leaves the file offset at 0,
  // so the read still gets everything.
  if (auto mapping = MapInput(file.Get(), size, check)) return TInputBytes(std::move(mapping));
  return TInputBytes(ReadToEnd(file.Get(), name, size, check));
}

// Links are followed, so two names of one file give equal ids; a failed look gives nothing instead
// of throwing.
std::optional<TFileId> IdentifyFile(const std::string& name) {
  struct stat st;
  const int result = name == "-" ? fstat(STDIN_FILENO, &st) : stat(name.c_str(), &st);
  if (result != 0) return std::nullopt;
  return TFileId{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

}  // namespace quelvar::platform
