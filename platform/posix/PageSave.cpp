#include <fcntl.h>
#include <linux/magic.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <vector>

#include "platform/Files.h"
#include "platform/posix/Fd.h"
#include "platform/posix/Folders.h"
#include "platform/posix/PagePath.h"
#include "platform/posix/PendingFiles.h"
#include "platform/posix/Transfer.h"

namespace quelvar::platform {

namespace {

constexpr int kTempNameAttempts = 100;

[[noreturn]] void Fail(TFileAction action, const std::string& name, int error) {
  throw TFileError(action, name, ErrorText(error));
}

TFileId IdOf(const struct stat& st) {
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

// One file, with the same permissions and owner.
bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_mode == b.st_mode &&
         a.st_uid == b.st_uid && a.st_gid == b.st_gid;
}

// The umask, read from /proc where it can be: setting it to read it opens a
// moment in which another thread would create files without it.
mode_t CurrentUmask() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("Umask:")) {
      return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
    }
  }
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

mode_t NewFileMode() {
  return 0666 & ~CurrentUmask();
}

std::string TempName() {
  static std::minstd_rand random(std::random_device{}());
  return ".quelvar-" + std::to_string(getpid()) + "-" + std::to_string(random()) + ".tmp";
}

bool FolderNotWritable(int error) {
  return error == EACCES || error == EPERM || error == EROFS;
}

// An unnamed file needs /proc to be given a name at the end.
bool CanLinkUnnamed() {
  static const bool proc = access("/proc/self/fd", X_OK) == 0;
  return proc;
}

// File systems whose syncfs makes every file as durable as the file's own
// fsync would (FUSE, for one, may pass neither on to where the data lives).
bool SyncsEveryFile(int fd) {
  struct statfs system;
  if (fstatfs(fd, &system) != 0) return false;
  switch (system.f_type) {
    case EXT4_SUPER_MAGIC:  // also ext2 and ext3
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
      return true;
    default:
      return false;
  }
}

// The file's own write-back ended without an error: the one place that tells
// this file's failure apart from another's after a flush of them all. Told
// once: a later fsync of the file would not tell it again.
bool WrittenOut(int fd) {
  return sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WAIT_BEFORE) == 0;
}

std::string ProcPath(int fd) {
  char path[32];
  std::snprintf(path, sizeof path, "/proc/self/fd/%d", fd);
  return path;
}

}  // namespace

struct TPageSave::TState {
  std::string name;  // as the caller gave it, for messages
  TTransferCheck check;
  std::uint64_t expected = 0;
  std::uint64_t done = 0;
  std::uint64_t started = 0;  // bytes on their way to the disk
  TSaveKind kind = TSaveKind::Replace;
  std::shared_ptr<const TFolder> folder;
  std::string base;  // the replaced file's name in folder
  bool exists = false;
  struct stat old = {};
  TFd file;
  TFileId written;
  std::string tempName;  // empty while the new file has no name
  std::unique_ptr<TPendingFile> pending;
  bool attributesSet = false;
  bool flushed = false;
  int flushError = 0;  // told by a flush together, which the file's fsync no longer tells
  bool finished = false;

  int Folder() const { return folder->Fd.Get(); }

  void Prepare(const TSaveTarget& target);
  void Examine(const TSaveTarget& target);
  bool SameTarget(const TState& other) const;
  void OpenStream(int noFollow);  // O_NOFOLLOW, or 0 through a link
  bool Streams(const TSaveTarget& target) const;
  bool OpenNewFile();
  void OpenInPlace();
  void Identify();
  int CreateNamed();
  bool LinkUnderTempName();
  void ForgetTemp();
  void SetFinalAttributes(mode_t newFileMode);
  void ReplaceTarget();
  TTransfer Progress() const {
    return SaveProgress(check, kind == TSaveKind::InPlace, done, expected);
  }
};

void TPageSave::TState::Prepare(const TSaveTarget& target) {
  Examine(target);
  if (target.StreamThroughLink) {
    OpenStream(0);
  } else if (Streams(target)) {
    OpenStream(O_NOFOLLOW);
  } else if (!OpenNewFile()) {
    OpenInPlace();
  }
}

bool TPageSave::TState::Streams(const TSaveTarget& target) const {
  return target.StreamThroughLink || (exists && !S_ISREG(old.st_mode) && !S_ISLNK(old.st_mode));
}

// The folder and the file the save would replace, refused where it may not.
void TPageSave::TState::Examine(const TSaveTarget& target) {
  base = target.Base;
  folder = target.Folder;
  if (base.empty()) Fail(TFileAction::Create, name, EISDIR);
  exists = target.LookError == 0;
  if (!exists && target.LookError != ENOENT) Fail(TFileAction::Create, name, target.LookError);
  old = target.Found;
  if (exists && S_ISDIR(old.st_mode)) Fail(TFileAction::Create, name, EISDIR);
  if (exists && S_ISREG(old.st_mode)) {
    // No write bits means read-only also for root, whom access() lets through.
    if ((old.st_mode & 0222) == 0) Fail(TFileAction::Create, name, EACCES);
    if (faccessat(Folder(), base.c_str(), W_OK, AT_EACCESS) != 0) {
      Fail(TFileAction::Create, name, errno);
    }
  }
}

// The same name in the same folder, replacing the same file or none. The
// folder's permissions count: they decide between a new file and in place.
bool TPageSave::TState::SameTarget(const TState& other) const {
  struct stat mine, theirs;
  return base == other.base && fstat(Folder(), &mine) == 0 && fstat(other.Folder(), &theirs) == 0 &&
         SameFile(mine, theirs) && exists == other.exists && (!exists || SameFile(old, other.old));
}

// Without blocking: a named pipe nobody reads fails at once instead of
// waiting; the writes then wait, as any writer to a pipe does.
void TPageSave::TState::OpenStream(int noFollow) {
  kind = TSaveKind::Stream;
  file =
      TFd(openat(Folder(), base.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC | noFollow));
  if (!file.Valid()) Fail(TFileAction::Create, name, errno);
  fcntl(file.Get(), F_SETFL, fcntl(file.Get(), F_GETFL) & ~O_NONBLOCK);
}

// False where the folder takes no new file but the page could be rewritten.
bool TPageSave::TState::OpenNewFile() {
  int fd = -1;
  if (CanLinkUnnamed()) fd = openat(Folder(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0 && !FolderNotWritable(errno)) fd = CreateNamed();
  if (fd >= 0) {
    file = TFd(fd);
    return true;
  }
  const int error = errno;
  if (!FolderNotWritable(error) || !exists || !S_ISREG(old.st_mode)) {
    Fail(TFileAction::Create, name, error);
  }
  return false;
}

void TPageSave::TState::OpenInPlace() {
  kind = TSaveKind::InPlace;
  file = TFd(openat(Folder(), base.c_str(), O_WRONLY | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
  if (!file.Valid()) Fail(TFileAction::Create, name, errno);
}

// A new file under a temporary name that a signal handler can remove.
int TPageSave::TState::CreateNamed() {
  for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
    tempName = TempName();
    pending = std::make_unique<TPendingFile>(Folder(), tempName);
    const int fd = openat(Folder(), tempName.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) return fd;
    const int error = errno;
    ForgetTemp();
    errno = error;
    if (error != EEXIST) return -1;
  }
  return -1;
}

// Gives the unnamed file a temporary name; false with errno when it fails.
bool TPageSave::TState::LinkUnderTempName() {
  for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
    tempName = TempName();
    pending = std::make_unique<TPendingFile>(Folder(), tempName);
    if (linkat(AT_FDCWD, ProcPath(file.Get()).c_str(), Folder(), tempName.c_str(),
               AT_SYMLINK_FOLLOW) == 0) {
      return true;
    }
    const int error = errno;
    ForgetTemp();
    errno = error;
    if (error != EEXIST) return false;
  }
  return false;
}

void TPageSave::TState::ForgetTemp() {
  pending.reset();
  tempName.clear();
}

// The old page's permissions without setuid and setgid, its owner and group
// where the process may give them; set before the page gets its name.
void TPageSave::TState::SetFinalAttributes(mode_t newFileMode) {
  if (attributesSet) return;
  attributesSet = true;
  mode_t mode = newFileMode;
  if (exists && S_ISREG(old.st_mode)) {
    if (fchown(file.Get(), old.st_uid, old.st_gid) != 0) {
      [[maybe_unused]] const int ignored = fchown(file.Get(), static_cast<uid_t>(-1), old.st_gid);
    }
    mode = old.st_mode & 0777;
  }
  fchmod(file.Get(), mode);
}

void TPageSave::TState::ReplaceTarget() {
  bool named = !tempName.empty();
  if (!named) {
    // A new page can be linked in under its own name in one step.
    if (!exists && linkat(AT_FDCWD, ProcPath(file.Get()).c_str(), Folder(), base.c_str(),
                          AT_SYMLINK_FOLLOW) == 0) {
      return;
    }
    named = (exists || errno == EEXIST) && LinkUnderTempName();
  }
  if (named && renameat(Folder(), tempName.c_str(), Folder(), base.c_str()) == 0) {
    ForgetTemp();
    return;
  }
  const int error = errno;
  Progress().Ask();  // a signal that removed the temporary file is a stop, no failure
  if (named && error == ENOENT && PendingFilesRemoved()) {
    // A save that asks nothing (one of a batch) learns of the stop only here.
    throw TFileError(TFileAction::Create, name, "interrupted before it was put in place");
  }
  Fail(TFileAction::Create, name, error);
}

TPageSave::TPageSave(const std::string& target, std::uint64_t expectedSize, TTransferCheck check)
    : state_(std::make_unique<TState>()) {
  TState& s = *state_;
  s.name = target;
  s.check = std::move(check);
  s.expected = expectedSize;
  if (target == "-") {
    s.kind = TSaveKind::Stream;
    s.file = TFd(dup(STDOUT_FILENO));
    if (!s.file.Valid()) Fail(TFileAction::Create, target, errno);
  } else {
    s.Prepare(ResolveTarget(target));
  }
  s.Identify();
}

TPageSave::TPageSave() : state_(std::make_unique<TState>()) {}

std::unique_ptr<TPageSave> TPageSave::NewFileFor(const std::string& target) {
  if (target == "-") return nullptr;
  std::unique_ptr<TPageSave> save(new TPageSave());
  TState& s = *save->state_;
  s.name = target;
  const TSaveTarget resolved = ResolveTarget(target);
  s.Examine(resolved);
  if (s.Streams(resolved) || !s.OpenNewFile()) return nullptr;
  s.Identify();
  return save;
}

void TPageSave::TState::Identify() {
  struct stat st;
  if (fstat(file.Get(), &st) != 0) Fail(TFileAction::Create, name, errno);
  written = IdOf(st);
}

TPageSave::~TPageSave() {
  Abort();
}

TSaveKind TPageSave::Kind() const {
  return state_->kind;
}

std::optional<TFileId> TPageSave::ReplacedFile() const {
  if (!state_->exists) return std::nullopt;
  return IdOf(state_->old);
}

TFileId TPageSave::WrittenFile() const {
  return state_->written;
}

void TPageSave::Expect(std::uint64_t expectedSize, TTransferCheck check) {
  state_->expected = expectedSize;
  state_->check = std::move(check);
}

bool TPageSave::StillSaves(const std::string& target) const {
  const TState& s = *state_;
  if (target != s.name || s.kind != TSaveKind::Replace || s.finished) return false;
  try {
    const TSaveTarget now = ResolveTarget(target);
    TState examined;
    examined.name = target;
    examined.Examine(now);
    return !now.StreamThroughLink && examined.SameTarget(s);
  } catch (const TFileError&) {
    return false;
  }
}

void TPageSave::Write(std::string_view bytes) {
  TState& s = *state_;
  if (s.kind == TSaveKind::InPlace && s.done == 0 && !bytes.empty()) {
    s.Progress().Ask();
    if (ftruncate(s.file.Get(), 0) != 0) Fail(TFileAction::Write, s.name, errno);
  }
  while (!bytes.empty()) {
    const ssize_t count = write(s.file.Get(), bytes.data(), std::min(bytes.size(), kTransferChunk));
    if (count < 0 && RetryAfter(s.Progress(), s.file.Get(), POLLOUT, errno)) continue;
    if (count <= 0) Fail(TFileAction::Write, s.name, count == 0 ? ENOSPC : errno);
    bytes.remove_prefix(static_cast<std::size_t>(count));
    s.done += static_cast<std::uint64_t>(count);
    s.Progress().Ask();
  }
}

void TPageSave::StartFlush() noexcept {
#ifdef SYNC_FILE_RANGE_WRITE
  TState& s = *state_;
  if (s.flushed || s.kind == TSaveKind::Stream || s.done == s.started) return;
  // Only a hint: Flush still waits for the page and reports its failure.
  sync_file_range(s.file.Get(), static_cast<off_t>(s.started),
                  static_cast<off_t>(s.done - s.started), SYNC_FILE_RANGE_WRITE);
  s.started = s.done;
#endif
}

// One syncfs instead of a flush of each file (each a wait for the disk's
// cache); where there is none the writes at least all start before the first
// file's own Flush waits.
void TPageSave::FlushTogether(std::span<TPageSave* const> saves) {
  const mode_t newFileMode = NewFileMode();
  std::map<std::uint64_t, std::vector<TPageSave*>> byFileSystem;
  for (TPageSave* const save : saves) {
    TState& s = *save->state_;
    if (s.flushed || s.kind != TSaveKind::Replace) continue;
    s.SetFinalAttributes(newFileMode);
    byFileSystem[s.written.Device].push_back(save);
  }
  for (const auto& [device, group] : byFileSystem) {
    const int someFile = group.front()->state_->file.Get();
    if (!SyncsEveryFile(someFile)) {
      for (TPageSave* const save : group) save->StartFlush();
    } else if (syncfs(someFile) != 0) {
      // What the failed syncfs wrote of a file's inode may not be on the
      // disk, and the file's fsync would find nothing left to write: the
      // attributes set anew make it write the inode again.
      for (TPageSave* const save : group) save->state_->attributesSet = false;
    } else {
      for (TPageSave* const save : group) {
        TState& s = *save->state_;
        s.flushed = WrittenOut(s.file.Get());
        if (!s.flushed) s.flushError = errno;
      }
    }
  }
}

void TPageSave::Flush() {
  TState& s = *state_;
  if (s.flushed || s.kind == TSaveKind::Stream) return;
  if (s.flushError != 0) Fail(TFileAction::Write, s.name, s.flushError);
  if (s.kind == TSaveKind::Replace) s.SetFinalAttributes(NewFileMode());
  if (fsync(s.file.Get()) != 0) Fail(TFileAction::Write, s.name, errno);
  s.flushed = true;
}

void TPageSave::Commit(TFolderFlush folder) {
  TState& s = *state_;
  if (s.finished) return;
  Flush();
  if (s.kind == TSaveKind::Replace) {
    s.Progress().Ask();
    s.ReplaceTarget();
    if (folder == TFolderFlush::Now) FlushFolder();
  }
  s.finished = true;
  if (!s.file.Close() && s.kind != TSaveKind::Replace) Fail(TFileAction::Write, s.name, errno);
}

// The rename itself reaches the disk only with its folder.
void TPageSave::FlushFolder() noexcept {
  const TState& s = *state_;
  if (s.kind == TSaveKind::Replace) fsync(s.Folder());
}

void TPageSave::Abort() noexcept {
  TState& s = *state_;
  if (s.finished) return;
  s.finished = true;
  if (!s.tempName.empty()) unlinkat(s.Folder(), s.tempName.c_str(), 0);
  s.ForgetTemp();
  s.file.Close();
}

}  // namespace quelvar::platform
