// The files the engine touches, behind one face that every system implements
// (posix/ here): an input read whole, the atomic save of a page, the identity
// of a file and the system's error texts. Names are in the system's encoding.
// Failures throw TFileError with the file's name and the system's reason; a
// transfer whose check asks to stop throws TStopped. Nothing else in the
// engine calls the system for files.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace quelvar::platform {

// Larger inputs are refused before a byte is read: the document and its page
// are held in memory, at their peak about three times the input.
inline constexpr std::uint64_t kMaxInputBytes = std::uint64_t{1} << 30;

// What was being done when the system refused.
enum class TFileAction { Read, Create, Write };

class TFileError : public std::runtime_error {
 public:
  TFileError(TFileAction action, std::string fileName, std::string reason);
  TFileAction Action() const { return action_; }
  const std::string& FileName() const { return fileName_; }
  // The system's text (or a short English one for a refused kind of file).
  const std::string& Reason() const { return reason_; }

 private:
  TFileAction action_;
  std::string fileName_;
  std::string reason_;
};

// A transfer ended early because its check asked it to.
class TStopped : public std::runtime_error {
 public:
  TStopped() : std::runtime_error("stopped") {}
};

// Asked between chunks of a transfer and after every interrupted wait, with
// the bytes done and the bytes expected (0 when not known); true stops it.
using TTransferCheck = std::function<bool(std::uint64_t done, std::uint64_t total)>;

// The bytes of an input, held in memory or, for a large regular file where
// the system allows, mapped from the file (no copy into memory that must
// first be cleared). The view lasts as long as this object.
class TInputBytes {
 public:
  class TMapping {
   public:
    virtual ~TMapping() = default;
    virtual std::string_view View() const = 0;
    virtual bool Intact() const = 0;
  };

  TInputBytes() = default;
  explicit TInputBytes(std::string bytes) : held_(std::move(bytes)) {}
  explicit TInputBytes(std::unique_ptr<TMapping> mapping) : mapping_(std::move(mapping)) {}

  std::string_view View() const { return mapping_ ? mapping_->View() : std::string_view(held_); }
  // False once part of a mapped file was lost while it was read (the file
  // was cut short by another program, or a page could not be read back):
  // that part then reads as zero bytes instead of ending the program.
  bool Intact() const { return !mapping_ || mapping_->Intact(); }

 private:
  std::string held_;
  std::unique_ptr<TMapping> mapping_;
};

// Reads a regular file whole, or standard input for "-". Files are opened
// without blocking; other kinds (named pipes, devices, folders) and files
// above kMaxInputBytes are refused before they are read; a file that reports
// the size 0 (as /proc files do) is read to its end.
// A large regular file is mapped and read to the size it had when opened.
TInputBytes ReadInputFile(const std::string& name, const TTransferCheck& check = {});
// Throws TFileError (Read) for the file name when bytes were not read intact.
void CheckIntact(const TInputBytes& bytes, const std::string& name);

// Device and file number: two names give equal ids when they name one file.
struct TFileId {
  std::uint64_t Device = 0;
  std::uint64_t Node = 0;
  bool operator==(const TFileId&) const = default;
};
// The file a name leads to, links followed; nothing when there is none.
std::optional<TFileId> IdentifyFile(const std::string& name);

// How a save reaches its target.
enum class TSaveKind {
  Replace,  // a new file renamed over the target: the old page or the new one
  InPlace,  // the folder is not writable but the page is: rewritten, not atomic
  Stream,   // not a regular file (a device, a named pipe): written to as it is
};

// When a Commit makes its rename durable: at once, or with FlushFolder, which
// a batch calls once its pages are all in place.
enum class TFolderFlush { Now, Later };

// The save of one page: Write all its bytes, Flush, then Commit replaces the
// target; a save that is destroyed or aborted before Commit leaves the target
// as it was (InPlace: as it was until the first byte was written). Write and
// Flush touch only the save's own file, so many saves can be flushed before
// any of them commits. A link at the target is followed only where the kernel
// itself would follow it in a folder others write to (the link is the user's
// or the folder's owner's, or the folder is not sticky and world-writable);
// otherwise the link is replaced. The new page is never readable by others
// while it is written; it gets the old page's permissions (without setuid or
// setgid), group and, where the process may, owner. A new file's name always
// fits the folder, and it is removed when the run is interrupted; where the
// file system allows, it has no name at all until Commit. The target "-" is
// standard output, a Stream. A save may begin before the page is whole (its
// first bytes written while the rest is made): StillSaves then tells at the
// end whether it is still the save that would be prepared now.
class TPageSave {
 public:
  // Prepares the save of expectedSize bytes; check is asked as the bytes go
  // out. Throws TFileError (Create) when the target cannot be written.
  TPageSave(const std::string& target, std::uint64_t expectedSize, TTransferCheck check = {});
  // The save of a new file that replaces target, prepared before the page is
  // whole; nothing, and nothing opened, where the save would be of another
  // kind or the system cannot tell later whether it still holds (Windows).
  static std::unique_ptr<TPageSave> NewFileFor(const std::string& target);
  ~TPageSave();
  TPageSave(const TPageSave&) = delete;
  TPageSave& operator=(const TPageSave&) = delete;

  TSaveKind Kind() const;
  // The file that Commit replaces, when there is one.
  std::optional<TFileId> ReplacedFile() const;
  // The file that the page is written into.
  TFileId WrittenFile() const;

  // From now on the save expects expectedSize bytes in all and asks check.
  void Expect(std::uint64_t expectedSize, TTransferCheck check);
  // Whether a save prepared a while ago for target is the one that would be
  // prepared now: a new file replacing the same file (or none), with the same
  // permissions and owner, in the same folder.
  bool StillSaves(const std::string& target) const;

  void Write(std::string_view bytes);  // TFileError (Write) or TStopped
  // Starts the way to the disk of the bytes written since the last call and
  // returns at once, so that a batch's pages, or the blocks of a page written
  // while it is made, go out early and Flush then waits for less.
  void StartFlush() noexcept;
  void Flush();  // TFileError (Write)
  // Flushes the new files of many saves at once, by one flush of each file
  // system they are on where that makes every file as durable as its own
  // Flush would; a save it cannot vouch for is left to its own Flush, which
  // then tells that save's failure.
  static void FlushTogether(std::span<TPageSave* const> saves);
  void Commit(TFolderFlush folder = TFolderFlush::Now);  // TFileError (Create) or TStopped
  void FlushFolder() noexcept;
  void Abort() noexcept;

 private:
  TPageSave();

  struct TState;
  std::unique_ptr<TState> state_;
};

// The system's text for one of its error numbers.
std::string ErrorText(int systemError);

}  // namespace quelvar::platform
