#include "platform/posix/MappedInput.h"

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>

#include "platform/Transfer.h"

namespace quelvar::platform {

namespace {

// The mappings the guard looks after; a load maps one file at a time, so a
// few slots are plenty, and a load that finds none reads its file instead.
struct TGuardedRange {
  std::atomic<std::uintptr_t> Begin{0};
  std::atomic<std::uintptr_t> End{0};
  std::atomic<bool> Lost{false};
};
constexpr std::size_t kGuardedRanges = 16;
std::array<TGuardedRange, kGuardedRanges> guardedRanges;
std::mutex rangesLock;  // taking and giving back a slot; the guard only reads

std::uintptr_t pageSize = 0;
struct sigaction previousBusAction;

// As the signal would have been handled without the guard.
void PassOn(int signal, siginfo_t* info, void* context) {
  if (previousBusAction.sa_flags & SA_SIGINFO)
    return previousBusAction.sa_sigaction(signal, info, context);
  if (previousBusAction.sa_handler != SIG_DFL && previousBusAction.sa_handler != SIG_IGN) {
    return previousBusAction.sa_handler(signal);
  }
  // The faulting access comes again and ends the program as it would have.
  ::signal(signal, SIG_DFL);
}

void OnBusError(int signal, siginfo_t* info, void* context) {
  const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
  for (TGuardedRange& range : guardedRanges) {
    const std::uintptr_t end = range.End.load();
    if (address < range.Begin.load() || address >= end) continue;
    const std::uintptr_t page = address & ~(pageSize - 1);
    void* zeros = mmap(reinterpret_cast<void*>(page), end - page, PROT_READ,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    if (zeros == MAP_FAILED) break;
    range.Lost.store(true);
    return;
  }
  PassOn(signal, info, context);
}

bool InstallGuard() {
  static const bool installed = [] {
    pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    struct sigaction action = {};
    action.sa_sigaction = OnBusError;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    return sigaction(SIGBUS, &action, &previousBusAction) == 0;
  }();
  return installed;
}

class TFileMapping final : public TInputBytes::TMapping {
 public:
  TFileMapping(void* data, std::size_t size) : data_(static_cast<char*>(data)), size_(size) {}
  ~TFileMapping() override {
    if (range_) {
      std::lock_guard lock(rangesLock);
      range_->Begin.store(0);
      range_->End.store(0);
    }
    munmap(data_, MappedLength());
  }
  TFileMapping(const TFileMapping&) = delete;
  TFileMapping& operator=(const TFileMapping&) = delete;

  std::string_view View() const override { return {data_, size_}; }
  bool Intact() const override { return !range_->Lost.load(); }

  // False when every slot is taken.
  bool Guard() {
    std::lock_guard lock(rangesLock);
    for (TGuardedRange& range : guardedRanges) {
      if (range.End.load() != 0) continue;
      range.Lost.store(false);
      range.Begin.store(reinterpret_cast<std::uintptr_t>(data_));
      range.End.store(reinterpret_cast<std::uintptr_t>(data_) + MappedLength());
      range_ = &range;
      return true;
    }
    return false;
  }

  // Reads the pages in, a chunk between two checks; false where the system
  // cannot (a kernel without it, a file cut short meanwhile).
  bool ReadIn(const TTransferCheck& check) const {
#ifdef MADV_POPULATE_READ
    TTransfer transfer{check, 0, size_};
    transfer.Ask();
    madvise(data_, size_, MADV_WILLNEED);
    while (transfer.Done < size_) {
      const std::size_t chunk = std::min<std::uint64_t>(kTransferChunk, size_ - transfer.Done);
      if (madvise(data_ + transfer.Done, chunk, MADV_POPULATE_READ) != 0) return false;
      transfer.Done += chunk;
      transfer.Ask();
    }
    return true;
#else
    (void)check;
    return false;
#endif
  }

 private:
  std::size_t MappedLength() const {
    return (size_ + pageSize - 1) & ~(pageSize - 1);
  }

  char* data_;
  std::size_t size_;
  TGuardedRange* range_ = nullptr;
};

}  // namespace

std::unique_ptr<TInputBytes::TMapping> MapInput(int fd, std::uint64_t size,
                                                const TTransferCheck& check) {
  if (size < kMapInputBytes || !InstallGuard()) return nullptr;
  void* data = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  if (data == MAP_FAILED) return nullptr;
  auto mapping = std::make_unique<TFileMapping>(data, size);
  if (!mapping->Guard() || !mapping->ReadIn(check)) return nullptr;
  return mapping;
}

}  // namespace quelvar::platform
