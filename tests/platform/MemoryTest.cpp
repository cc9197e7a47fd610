// Pages asked for ahead of writing, large ones for a large stretch: the
// bytes already in them stay, whatever the buffer's alignment and size, and
// the buffer takes writes after it.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "platform/Memory.h"

namespace quelvar::platform {
namespace {

TEST(PrepareForWriting, KeepsTheBytesAlreadyThereAndTakesWrites) {
  for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{4095},
                                 std::size_t{4097}, std::size_t{3 << 20}, std::size_t{9 << 20}}) {
    for (const std::size_t offset : {std::size_t{0}, std::size_t{1}, std::size_t{100}}) {
      SCOPED_TRACE(std::to_string(size) + " bytes at " + std::to_string(offset));
      std::string buffer(size + offset, 'x');
      for (std::size_t i = 0; i < buffer.size(); i += 997) buffer[i] = static_cast<char>(i);
      const std::string before = buffer;
      PrepareForWriting(buffer.data() + offset, size);
      EXPECT_EQ(buffer, before);
      if (size > 0) buffer[offset + size - 1] = 'y';
    }
  }
  PrepareForWriting(nullptr, 0);
}

}  // namespace
}  // namespace quelvar::platform
