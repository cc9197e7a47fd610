// The lists around the paragraphs of one run of blocks: <ul> and <ol> nested
// by level, each item's number counted per list and level across the whole
// page, so that a list interrupted by other paragraphs goes on with its
// numbers (a start or value attribute says so), and an item restarts the
// levels below its own. A level entered without items above it gets an item
// without a marker to hold it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "html5/PageContext.h"

namespace quelvar::html5 {

inline constexpr std::size_t kListLevels = 9;  // \ilvl 0 to 8

// Each list's next number per level, for the whole page.
class TListCounters {
 public:
  explicit TListCounters(const structured::TStructuredDocument& doc);
  // The number of the next item of the list at the level.
  std::int64_t Take(std::uint32_t list, std::size_t level);

 private:
  struct TLevel {
    std::int64_t Next = 0;
    bool Started = false;
  };
  const structured::TStructuredDocument& doc_;
  std::vector<std::array<TLevel, kListLevels>> levels_;
};

class TOpenLists {
 public:
  TOpenLists(TPageContext& ctx, TListCounters& counters) : ctx_(ctx), counters_(counters) {}
  TOpenLists(const TOpenLists&) = delete;
  TOpenLists& operator=(const TOpenLists&) = delete;

  // Writes what ends and opens before the paragraph's item, up to its "<li>",
  // whose attributes end with itemStyle's.
  void OpenItem(const structured::TParagraph& para, TStyleId itemStyle);
  void CloseAll();

 private:
  struct TOpenLevel {
    std::size_t Level;
    bool Ordered;
    std::int64_t BrowserNext;  // the number a browser gives the next <li>
  };
  void CloseDeeperThan(std::size_t level, std::string& closing);
  void OpenLevel(std::uint32_t list, std::size_t level, std::int64_t start);

  TPageContext& ctx_;
  TListCounters& counters_;
  std::uint32_t list_ = structured::kNoList;
  std::vector<TOpenLevel> open_;
};

}  // namespace quelvar::html5
