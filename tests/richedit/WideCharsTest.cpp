// The packed list of wide characters gives back what went in, in order.
#include <gtest/gtest.h>

#include <vector>

#include "richedit/WideChars.h"

namespace quelvar::test {
namespace {

std::vector<TWideChar> RoundTrip(const std::vector<TWideChar>& chars) {
  TWideChars packed;
  for (const TWideChar& c : chars) packed.Add(c.Pos, c.CodePoint);
  EXPECT_EQ(packed.size(), chars.size());
  return {packed.begin(), packed.end()};
}

TEST(WideChars, GiveBackEveryCharacterInOrder) {
  const std::vector<TWideChar> cases[] = {
      {},
      {{0, 0xFFFD}},
      {{0, 0xFFFD}, {1, 0xFFFD}, {2, 0xFFFD}, {3, 0x4E2D}, {4, 0xFFFD}},
      {{7, 0x10FFFF}, {8, 0x10FFFF}, {200, 0x80}, {70000, 0x1F600}, {4'000'000'000u, 0x1F600}},
  };
  for (const auto& chars : cases) EXPECT_EQ(RoundTrip(chars), chars);
}

// Long stretches of one character close together, as malformed UTF-8 gives.
TEST(WideChars, ALongStretchOfOneCharacterComesBackWhole) {
  TWideChars packed;
  for (TTextOffset pos = 0; pos < 100'000; pos += 2) packed.Add(pos, 0xFFFD);
  std::size_t count = 0;
  for (const TWideChar& c : packed) count += c.CodePoint == 0xFFFD;
  EXPECT_EQ(count, 50'000u);
}

}  // namespace
}  // namespace quelvar::test
