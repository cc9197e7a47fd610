#include "platform/Memory.h"

namespace quelvar::platform {

// Windows commits the pages as they are touched; nothing to ask for here.
void PrepareForWriting(void* /*data*/, std::size_t /*bytes*/) noexcept {}

// Large pages there need a privilege users do not have.
void PreferLargePages(void* /*data*/, std::size_t /*bytes*/) noexcept {}

}  // namespace quelvar::platform
