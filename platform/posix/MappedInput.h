// A large regular file mapped instead of read: its pages come straight from
// the system's cache, with no copy and no cleared memory to copy into. A
// program that cuts the file short while it is mapped would end ours with
// SIGBUS; a guard maps zero pages in place of the lost ones instead and
// marks the mapping as not intact.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/Files.h"

namespace quelvar::platform {

// Below this a file is read: a mapping costs more than the copy it saves.
inline constexpr std::uint64_t kMapInputBytes = std::uint64_t{1} << 20;

// The mapping of the size bytes of the open file fd, its pages read in a
// chunk at a time with check asked between them (TStopped); nothing where
// the file is small or the system does not map it or read it in, so that
// the caller reads it instead.
std::unique_ptr<TInputBytes::TMapping> MapInput(int fd, std::uint64_t size,
                                                const TTransferCheck& check);

}  // namespace quelvar::platform
