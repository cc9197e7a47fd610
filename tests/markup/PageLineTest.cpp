/*
 * Appends strings and single characters to a TPageLine and compares it with a std::string built
 * alongside, twice over to show that a cleared line can be reused.
 */
#include <gtest/gtest.h>

#include <string>

#include "markup/PageLine.h"

namespace quelvar {
namespace {

TEST(PageLine, KeepsEveryPieceInOrderWhileItGrowsAndAfterClear) {
  TPageLine line;
  for (int round = 0; round < 2; ++round) {
    std::string expected;
    // Lengths run 0, 3, 24, 171, 1200, 2401 and on, mixing empty, short and long pieces.
    for (std::size_t length = 0; expected.size() < 20000; length = (length * 7 + 3) % 3001) {
      const std::string piece(length, static_cast<char>('a' + length % 26));
      line += piece;
      line += '|';
      expected += piece + '|';
    }
    EXPECT_EQ(line.View(), expected) << round;
    EXPECT_EQ(line.Size(), expected.size());
    line.Clear();
    EXPECT_TRUE(line.Empty());
  }
}

}  // namespace
}  // namespace quelvar
