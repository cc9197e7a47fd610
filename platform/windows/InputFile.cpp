/*
 * Reads a whole file, or standard input for the name "-", into memory, and finds the identity of a
 * file. ReadInputFile turns folders away, opens the file and checks its kind and size before any
 * byte is read. ReadToEnd then runs the shared reading loop with ReadSome as its callback, and the
 * size found beforehand goes along as the expected count. Fail turns errors met here into
 * TFileError.
 */
#include <windows.h>

#include "platform/Files.h"
#include "platform/Transfer.h"
#include "platform/windows/Handle.h"
#include "platform/windows/WideText.h"

namespace quelvar::platform {

namespace {

[[noreturn]] void Fail(const std::string& name, const std::string& reason) {
  throw TFileError(TFileAction::Read, name, reason);
}

[[noreturn]] void FailWithLastError(const std::string& name) {
  // Call this directly after the failed call, before another system call can replace the last
  // error.
  Fail(name, ErrorText(static_cast<int>(GetLastError())));
}

// Only files on a disk have an end that comes without waiting for someone.
void CheckKind(const std::string& name, HANDLE file) {
  switch (GetFileType(file)) {
    case FILE_TYPE_DISK:
      return;
    case FILE_TYPE_PIPE:
      Fail(name, "a named pipe, not a regular file");
    case FILE_TYPE_CHAR:
      Fail(name, "a device, not a regular file");
    default:
      Fail(name, "not a regular file");
  }
}

// Reads into bytes; returns the count, 0 at the end (a closed pipe included).
// A read broken off by Ctrl+C asks the check, which then stops the transfer.
std::size_t ReadSome(HANDLE file, char* into, std::size_t room, const TTransfer& transfer,
                     const std::string& name) {
  DWORD got = 0;
  if (ReadFile(file, into, static_cast<DWORD>(room), &got, nullptr)) return got;
  const DWORD error = GetLastError();
  // When the writer closes its end of a pipe, the read fails instead of returning 0 bytes, yet it
  // is the normal end of the input.
  if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) return 0;
  if (error == ERROR_OPERATION_ABORTED) transfer.Ask();
  // An aborted read also ends here if the check lets the transfer go on; it is not tried again.
  Fail(name, ErrorText(static_cast<int>(error)));
}

std::string ReadToEnd(HANDLE file, const std::string& name, std::uint64_t expected,
                      const TTransferCheck& check) {
  // The qualified name reaches the loop declared in platform itself, not this function of the same
  // name in the unnamed namespace.
  return platform::ReadToEnd(name, expected, check,
                             [&](char* into, std::size_t room, const TTransfer& transfer) {
                               return ReadSome(file, into, room, transfer, name);
                             });
}

std::uint64_t SizeOf(HANDLE file) {
  LARGE_INTEGER size{};
  return GetFileSizeEx(file, &size) ? static_cast<std::uint64_t>(size.QuadPart) : 0;
}

std::string ReadStandardInput(const TTransferCheck& check) {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  std::uint64_t expected = 0;
  // Only redirected disk files are asked for a size; a pipe or console is read with 0 expected.
  if (GetFileType(input) == FILE_TYPE_DISK) {
    expected = SizeOf(input);
    CheckInputSize("-", expected);
  }
  return ReadToEnd(input, "-", expected, check);
}

}  // namespace

std::optional<TFileId> IdOf(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(file, &info)) return std::nullopt;
  // The two 32-bit halves make one index: high 1 and low 5 give 0x100000005. The high half is
  // widened first because a 32-bit value cannot be shifted by 32.
  return TFileId{info.dwVolumeSerialNumber,
                 (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
}

TInputBytes ReadInputFile(const std::string& name, const TTransferCheck& check) {
  if (name == "-") return TInputBytes(ReadStandardInput(check));
  const std::wstring wide = Widen(name);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) FailWithLastError(name);
  // Checked before the open, since CreateFileW without FILE_FLAG_BACKUP_SEMANTICS refuses a folder
  // with a mere access error.
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) Fail(name, "a folder, not a regular file");
  // Others may read along, but nobody writes while the document is read.
  THandle file(CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!file.Valid()) FailWithLastError(name);
  CheckKind(name, file.Get());
  const std::uint64_t size = SizeOf(file.Get());
  CheckInputSize(name, size);
  return TInputBytes(ReadToEnd(file.Get(), name, size, check));
}

std::optional<TFileId> IdentifyFile(const std::string& name) {
  if (name == "-") return IdOf(GetStdHandle(STD_INPUT_HANDLE));
  // Access 0 asks for no reading or writing, so a file that others hold open can still be
  // identified; FILE_FLAG_BACKUP_SEMANTICS lets folders open too.
  THandle file(CreateFileW(Widen(name).c_str(), 0,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  return file.Valid() ? IdOf(file.Get()) : std::nullopt;
}

}  // namespace quelvar::platform
