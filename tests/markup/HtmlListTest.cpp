#include <gtest/gtest.h>

#include "markup/HtmlList.h"

namespace quelvar {
namespace {

TEST(HtmlList, KeepsEntriesInOrderAcrossBlocks) {
  THtmlList html;
  std::string expected;
  for (const std::size_t size : {700'000u, 0u, 900'000u, 3'000'000u, 5u}) {
    const std::string entry(size, static_cast<char>('a' + size % 26));
    html.Add(entry);
    expected += entry + "\r\n";
  }
  EXPECT_EQ(html.Count(), 5u);
  EXPECT_GT(html.Blocks().size(), 1u);
  EXPECT_EQ(html.Bytes(), expected);
}

}  // namespace
}  // namespace quelvar
