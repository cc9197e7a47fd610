#include <gtest/gtest.h>

#include <string>
#include <vector>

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

class TCollected : public THtmlList::TBlockSink {
 public:
  void BlockFull(std::string_view block) noexcept override { Blocks.emplace_back(block); }
  std::vector<std::string> Blocks;
};

// Every block but the last reaches the sink, whole and in order, as soon as
// the next one starts; only the first list made while the sink is set feeds
// it, and a copy never does.
TEST(HtmlList, HandsEachFullBlockToTheSinkOfTheNextListMade) {
  TCollected sink;
  std::vector<THtmlList> lists;
  {
    const THtmlList::TSinkForNextList next(sink);
    lists.emplace_back();
    lists.emplace_back();
  }
  THtmlList fed = std::move(lists[0]);
  for (const std::size_t size : {700'000u, 900'000u, 3'000'000u, 5u}) {
    fed.Add(std::string(size, 'f'));
    lists[1].Add(std::string(size, 'o'));
  }
  THtmlList copy = fed;
  copy.Add(std::string(2'000'000, 'c'));
  lists[0].Add(std::string(2'000'000, 'm'));
  lists[0].Add("moved from");
  EXPECT_TRUE(fed.Feeds(sink));
  EXPECT_FALSE(copy.Feeds(sink));
  EXPECT_FALSE(lists[1].Feeds(sink));
  const std::vector<std::string> full(fed.Blocks().begin(), fed.Blocks().end() - 1);
  EXPECT_EQ(sink.Blocks, full);
  EXPECT_EQ(full.size(), 3u);
}

}  // namespace
}  // namespace quelvar
