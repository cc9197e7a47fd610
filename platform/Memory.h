// Memory about to be filled: its pages made present in one system call where
// the system has one for it, instead of a page fault for every 4 KiB as the
// bytes arrive (a large page costs thousands of them). Only a hint: where
// the call is missing or fails, the pages come as they are touched.
#pragma once

#include <cstddef>

namespace quelvar::platform {

// A stretch of a few large pages is asked for in them where the system
// gives them on request: a 2 MiB page is one fault where 4 KiB pages are
// 512, and each fault is dear in a virtual machine. Only for memory filled
// at once: a large page takes its memory whole.
void PrepareForWriting(void* data, std::size_t bytes) noexcept;

}  // namespace quelvar::platform
