// The loop parts that reading and writing share: asking the check, and
// waiting again after a signal broke off a call or a stream was not ready.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/Files.h"

namespace quelvar::platform {

// Chunks between two checks: small enough that Ctrl+C is felt at once.
inline constexpr std::size_t kTransferChunk = std::size_t{1} << 20;

struct TTransfer {
  const TTransferCheck& Check;
  std::uint64_t Done = 0;
  std::uint64_t Total = 0;

  // Throws TStopped when the check asks to stop.
  void Ask() const;
  // After a call on fd failed with error: true to try again (an interrupted
  // call, a stream not ready yet, waited for), false for a real failure.
  bool Retry(int fd, short events, int error) const;
};

}  // namespace quelvar::platform
