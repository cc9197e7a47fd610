// The atomic save on Windows: the page goes to a new file in the target's
// folder, reaches the disk (FlushFileBuffers) and then replaces the target,
// by ReplaceFileW where there is one (it keeps the old page's attributes and
// permissions) or by MoveFileExW, both on the same volume.
#include <windows.h>

#include <random>

#include "platform/Files.h"
#include "platform/Transfer.h"
#include "platform/windows/Handle.h"
#include "platform/windows/PendingFiles.h"
#include "platform/windows/WideText.h"

namespace quelvar::platform {

namespace {

constexpr int kTempNameAttempts = 100;
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// What the new page takes over from the old one, whichever way it replaces it.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

[[noreturn]] void Fail(TFileAction action, const std::string& name, DWORD error) {
  throw TFileError(action, name, ErrorText(static_cast<int>(error)));
}

std::wstring FolderOf(const std::wstring& path) {
  const std::size_t separator = path.find_last_of(L"\\/:");
  std::wstring folder = path;
  folder.resize(separator == std::wstring::npos ? 0 : separator + 1);
  return folder;
}

std::wstring TempNameIn(const std::wstring& folder) {
  static std::minstd_rand random(std::random_device{}());
  const std::wstring name = L".quelvar-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                            std::to_wstring(random()) + L".tmp";
  return folder + name;
}

// The file a link leads to, so that the page replaces it and not the link.
std::wstring ResolveLinks(const std::wstring& target) {
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    return target;
  }
  THandle file(CreateFileW(target.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                           FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file.Valid()) return target;
  std::wstring path(MAX_PATH, L'\0');
  DWORD length = GetFinalPathNameByHandleW(file.Get(), path.data(), DWORD(path.size()), 0);
  if (length >= path.size()) {
    path.resize(length + 1);
    length = GetFinalPathNameByHandleW(file.Get(), path.data(), DWORD(path.size()), 0);
  }
  if (length == 0 || length >= path.size()) return target;
  path.resize(length);
  return path;
}

}  // namespace

struct TPageSave::TState {
  std::string name;  // as the caller gave it, for messages
  TTransferCheck check;
  std::uint64_t expected = 0;
  std::uint64_t done = 0;
  TSaveKind kind = TSaveKind::Replace;
  std::wstring target;
  std::optional<TFileId> old;  // the file that the page replaces
  THandle file;
  TFileId written;
  std::wstring tempName;  // while the new file exists under it
  std::unique_ptr<TPendingFile> pending;
  bool flushed = false;
  bool finished = false;

  void Prepare();
  void OpenNewFile();
  void OpenInPlace();
  void ReplaceTarget();
  void RemoveTemp();
  TTransfer Progress() const {
    return SaveProgress(check, kind == TSaveKind::InPlace, done, expected);
  }
};

void TPageSave::TState::Prepare() {
  target = ResolveLinks(Widen(name));
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    throw TFileError(TFileAction::Create, name, "a folder, not a file");
  }
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
    Fail(TFileAction::Create, name, ERROR_ACCESS_DENIED);
  }
  THandle existing(CreateFileW(target.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                               OPEN_EXISTING, 0, nullptr));
  if (existing.Valid() && GetFileType(existing.Get()) != FILE_TYPE_DISK) {
    // A device (NUL, a printer port) or a pipe: written to as it is.
    kind = TSaveKind::Stream;
    file = THandle(
        CreateFileW(target.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file.Valid()) Fail(TFileAction::Create, name, GetLastError());
    return;
  }
  if (existing.Valid()) old = IdOf(existing.Get());
  OpenNewFile();
}

// Nobody else opens the new file while it is written; deleting it stays
// possible, for the console handler.
void TPageSave::TState::OpenNewFile() {
  const std::wstring folder = FolderOf(target);
  DWORD error = ERROR_FILE_EXISTS;
  for (int attempt = 0; attempt < kTempNameAttempts && error == ERROR_FILE_EXISTS; ++attempt) {
    tempName = TempNameIn(folder);
    pending = std::make_unique<TPendingFile>(tempName);
    file = THandle(CreateFileW(tempName.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr,
                               CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.Valid()) return;
    error = GetLastError();
    pending.reset();
    tempName.clear();
  }
  if (error == ERROR_ACCESS_DENIED && old) return OpenInPlace();
  Fail(TFileAction::Create, name, error);
}

// The folder takes no new file but the page may be written: rewritten.
void TPageSave::TState::OpenInPlace() {
  kind = TSaveKind::InPlace;
  file = THandle(CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                             0, nullptr));
  if (!file.Valid()) Fail(TFileAction::Create, name, GetLastError());
}

void TPageSave::TState::ReplaceTarget() {
  file.Close();
  if (old) {
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & kKeptAttributes)) {
      SetFileAttributesW(tempName.c_str(), attributes & kKeptAttributes);
    }
  }
  if (old && ReplaceFileW(target.c_str(), tempName.c_str(), nullptr,
                          REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr,
                          nullptr)) {
    pending.reset();
    tempName.clear();
    return;
  }
  if (MoveFileExW(tempName.c_str(), target.c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    pending.reset();
    tempName.clear();
    return;
  }
  const DWORD error = GetLastError();
  RemoveTemp();
  Fail(TFileAction::Create, name, error);
}

void TPageSave::TState::RemoveTemp() {
  file.Close();
  if (!tempName.empty()) DeleteFileW(tempName.c_str());
  pending.reset();
  tempName.clear();
}

TPageSave::TPageSave(const std::string& target, std::uint64_t expectedSize, TTransferCheck check)
    : state_(std::make_unique<TState>()) {
  TState& s = *state_;
  s.name = target;
  s.check = std::move(check);
  s.expected = expectedSize;
  if (target == "-") {
    s.kind = TSaveKind::Stream;
    HANDLE output = nullptr;
    if (!DuplicateHandle(GetCurrentProcess(), GetStdHandle(STD_OUTPUT_HANDLE), GetCurrentProcess(),
                         &output, 0, FALSE, DUPLICATE_SAME_ACCESS)) {
      Fail(TFileAction::Create, target, GetLastError());
    }
    s.file = THandle(output);
  } else {
    s.Prepare();
  }
  s.written = IdOf(s.file.Get()).value_or(TFileId{});
}

TPageSave::~TPageSave() {
  Abort();
}

TSaveKind TPageSave::Kind() const {
  return state_->kind;
}

std::optional<TFileId> TPageSave::ReplacedFile() const {
  return state_->old;
}

TFileId TPageSave::WrittenFile() const {
  return state_->written;
}

void TPageSave::Expect(std::uint64_t expectedSize, TTransferCheck check) {
  state_->expected = expectedSize;
  state_->check = std::move(check);
}

// Links and replaced files are not compared here: a page is written at its save.
bool TPageSave::StillSaves(const std::string&) const {
  return false;
}

std::unique_ptr<TPageSave> TPageSave::NewFileFor(const std::string&) {
  return nullptr;
}

void TPageSave::Write(std::string_view bytes) {
  TState& s = *state_;
  if (s.kind == TSaveKind::InPlace && s.done == 0 && !bytes.empty()) {
    s.Progress().Ask();
    if (!SetEndOfFile(s.file.Get())) Fail(TFileAction::Write, s.name, GetLastError());
  }
  while (!bytes.empty()) {
    DWORD count = 0;
    const DWORD chunk = static_cast<DWORD>(std::min(bytes.size(), kTransferChunk));
    if (!WriteFile(s.file.Get(), bytes.data(), chunk, &count, nullptr)) {
      Fail(TFileAction::Write, s.name, GetLastError());
    }
    if (count == 0) Fail(TFileAction::Write, s.name, ERROR_DISK_FULL);
    bytes.remove_prefix(count);
    s.done += count;
    s.Progress().Ask();
  }
}

// Windows has no hint to start a write-back early; Flush does all of it.
void TPageSave::StartFlush() noexcept {}

// Each page's own Flush: Windows flushes no more than one file at a time.
void TPageSave::FlushTogether(std::span<TPageSave* const>) {}

void TPageSave::Flush() {
  TState& s = *state_;
  if (s.flushed || s.kind == TSaveKind::Stream) return;
  if (!FlushFileBuffers(s.file.Get())) Fail(TFileAction::Write, s.name, GetLastError());
  s.flushed = true;
}

// The rename is durable when it returns (MOVEFILE_WRITE_THROUGH), so there is
// no folder to flush later.
void TPageSave::Commit(TFolderFlush) {
  TState& s = *state_;
  if (s.finished) return;
  Flush();
  if (s.kind == TSaveKind::Replace) {
    s.Progress().Ask();
    s.ReplaceTarget();
  }
  s.finished = true;
  if (!s.file.Close() && s.kind != TSaveKind::Replace) {
    Fail(TFileAction::Write, s.name, GetLastError());
  }
}

void TPageSave::FlushFolder() noexcept {}

void TPageSave::Abort() noexcept {
  TState& s = *state_;
  if (s.finished) return;
  s.finished = true;
  s.RemoveTemp();
}

}  // namespace quelvar::platform
