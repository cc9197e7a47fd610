// Memory about to be filled: its pages made present in one system call where
// the system has one for it, instead of a page fault for every 4 KiB as the
// bytes arrive (a large page costs thousands of them). Only a hint: where
// the call is missing or fails, the pages come as they are touched.
#pragma once

#include <cstddef>

namespace quelvar::platform {

void PrepareForWriting(void* data, std::size_t bytes) noexcept;

}  // namespace quelvar::platform
