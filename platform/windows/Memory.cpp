#include "platform/Memory.h"

namespace quelvar::platform {

// Windows commits the pages as they are touched, and its large pages need a
// privilege users do not have; nothing to ask for here.
void PrepareForWriting(void* /*data*/, std::size_t /*bytes*/) noexcept {}

}  // namespace quelvar::platform
