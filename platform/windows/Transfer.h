// The loop parts that reading and writing share on Windows: the chunk size
// and asking the check between chunks.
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
  void Ask() const {
    if (Check && Check(Done, Total)) throw TStopped();
  }
};

}  // namespace quelvar::platform
