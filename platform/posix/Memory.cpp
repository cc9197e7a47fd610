#include "platform/Memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace quelvar::platform {

namespace {

// The whole pages of size page inside the buffer: those at its ends may hold
// others' bytes, and those are present already or come at their first touch.
void AdviseWholePages(void* data, std::size_t bytes, std::uintptr_t page, int advice) {
  const auto begin = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t first = (begin + page - 1) & ~(page - 1);
  const std::uintptr_t last = (begin + bytes) & ~(page - 1);
  if (last > first) madvise(reinterpret_cast<void*>(first), last - first, advice);
}

// The large page of x86-64 and of most systems with them.
constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;

void PreferLargePages(void* data, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
  AdviseWholePages(data, bytes, kLargePage, MADV_HUGEPAGE);
#else
  (void)data;
  (void)bytes;
#endif
}

}  // namespace

void PrepareForWriting(void* data, std::size_t bytes) noexcept {
#ifdef MADV_POPULATE_WRITE
  static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  if (bytes >= 2 * kLargePage) PreferLargePages(data, bytes);
  AdviseWholePages(data, bytes, page, MADV_POPULATE_WRITE);
#else
  (void)data;
  (void)bytes;
#endif
}

}  // namespace quelvar::platform
