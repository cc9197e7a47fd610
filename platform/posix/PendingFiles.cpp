/*
 * Keeps a doubly linked list of temporary files, threaded through the TPendingFile objects
 * themselves, so that a signal handler can walk it without allocating. The constructor links an
 * object in at the head and the destructor unlinks it, both with the interrupt signals blocked in
 * the calling thread. RemovePendingFiles deletes each file by name within its folder and leaves
 * the list as it is.
 */
#include "platform/posix/PendingFiles.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

namespace quelvar::platform {

namespace {

TPendingFile* volatile pendingHead = nullptr;
volatile std::sig_atomic_t removed = 0;

// Keeps the interrupt signals away while the list is changed.
class TSignalsHeld {
 public:
  TSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&held, signal);
    pthread_sigmask(SIG_BLOCK, &held, &previous_);
  }
  ~TSignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  TSignalsHeld(const TSignalsHeld&) = delete;
  TSignalsHeld& operator=(const TSignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

}  // namespace

TPendingFile::TPendingFile(int folderFd, const std::string& name) : folderFd_(folderFd) {
  std::copy_n(name.begin(), std::min(name.size(), name_.size() - 1), name_.begin());
  // The name is filled in before the object is linked, so a handler that walks the list finds it
  // complete.
  TSignalsHeld held;
  next_ = pendingHead;
  if (next_) next_->prev_ = this;
  pendingHead = this;
}

TPendingFile::~TPendingFile() {
  TSignalsHeld held;
  if (prev_) prev_->next_ = next_;
  if (next_) next_->prev_ = prev_;
  if (pendingHead == this) pendingHead = next_;
}

void RemovePendingFiles() noexcept {
  removed = 1;
  for (TPendingFile* file = pendingHead; file; file = file->next_) {
    unlinkat(file->folderFd_, file->name_.data(), 0);
  }
}

bool PendingFilesRemoved() noexcept {
  return removed != 0;
}

}  // namespace quelvar::platform
