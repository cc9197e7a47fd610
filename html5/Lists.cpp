/*
 * Opens and closes list elements around items and works out their numbers. OpenItem closes what
 * the new item ends, takes its number from the counters, opens the missing levels and writes the
 * item's opening tag. The counters outlive the open lists, so a list closed by CloseAll later goes
 * on counting. Each item stays open until the next one, or a close, ends it, so deeper lists nest
 * inside it.
 */
#include "html5/Lists.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace quelvar::html5 {

namespace {

using namespace structured;

// A level the list does not define gets the defaults of TListLevel; the list index itself must be
// valid.
TListLevel LevelOf(const TStructuredDocument& doc, std::uint32_t list, std::size_t level) {
  const std::vector<TListLevel>& levels = doc.Lists[list].Levels;
  return level < levels.size() ? levels[level] : TListLevel{};
}

// The type attribute of an ordered list; empty for a list with symbols.
std::string_view OrderedType(TListFormat format) {
  switch (format) {
    case TListFormat::Decimal:
      return "1";
    case TListFormat::UpperRoman:
      return "I";
    case TListFormat::LowerRoman:
      return "i";
    case TListFormat::UpperLetter:
      return "A";
    case TListFormat::LowerLetter:
      return "a";
    case TListFormat::Bullet:
    case TListFormat::None:
      break;
  }
  return "";
}

}  // namespace

TListCounters::TListCounters(const TStructuredDocument& doc)
    : doc_(doc), levels_(doc.Lists.size()) {}

// Counts on from the last item, or begins at StartAt, and makes deeper levels begin again. With
// StartAt 1, items at levels 0, 1, 1, 0, 1 get 1, 1, 2, 2, 1.
std::int64_t TListCounters::Take(std::uint32_t list, std::size_t level) {
  std::array<TLevel, kListLevels>& levels = levels_[list];
  TLevel& at = levels[level];
  const std::int64_t number = at.Started ? at.Next : LevelOf(doc_, list, level).StartAt;
  at.Next = number + 1;
  at.Started = true;
  for (std::size_t deeper = level + 1; deeper < kListLevels; ++deeper) {
    levels[deeper].Started = false;
  }
  return number;
}

void TOpenLists::CloseDeeperThan(std::size_t level, std::string& closing) {
  // Passing kListLevels closes everything; any lower value keeps that level and those above it.
  while (!open_.empty() && (open_.back().Level > level || level == kListLevels)) {
    closing += open_.back().Ordered ? "</li></ol>" : "</li></ul>";
    open_.pop_back();
  }
}

void TOpenLists::CloseAll() {
  if (open_.empty()) return;
  CloseDeeperThan(kListLevels, ctx_.Line);
  ctx_.AddLine();
  list_ = kNoList;
}

void TOpenLists::OpenLevel(std::uint32_t list, std::size_t level, std::int64_t start) {
  const TListFormat format = LevelOf(ctx_.Doc, list, level).Format;
  const std::string_view type = OrderedType(format);
  std::string& line = ctx_.Line;
  line += type.empty() ? "<ul" : "<ol";
  if (!type.empty()) {
    line += " type=\"";
    line += type;
    line += '"';
    // Browsers start at 1 by themselves, so only another number is written.
    if (start != 1) line += " start=\"" + std::to_string(start) + '"';
  }
  line += ctx_.Styles.Attribute(ctx_.MarkerStyles[static_cast<std::size_t>(format)]);
  line += '>';
  open_.push_back({level, !type.empty(), start});
}

void TOpenLists::OpenItem(const TParagraph& para, TStyleId itemStyle) {
  // Levels past the last one are held at 8, which keeps them inside the counters' arrays.
  const std::size_t level = std::min<std::size_t>(para.ListLevel, kListLevels - 1);
  std::string closing;
  if (para.List != list_) CloseDeeperThan(kListLevels, closing);
  list_ = para.List;
  CloseDeeperThan(level, closing);
  // A list still open at this level holds the previous item, which ends here.
  if (!open_.empty() && open_.back().Level == level) closing += "</li>";
  if (!closing.empty()) {
    ctx_.Line += closing;
    ctx_.AddLine();
  }
  // Taken before any level is opened, since a new list needs it as its start.
  const std::int64_t number = counters_.Take(para.List, level);
  const TStyleId noMarker = ctx_.MarkerStyles[static_cast<std::size_t>(TListFormat::None)];
  // Opens one level at a time. Going from level 0 to 2 opens level 1 with an item without a
  // marker, then level 2 inside it. The browser counts that holding item too, hence the increment.
  while (open_.empty() || open_.back().Level < level) {
    const std::size_t next = open_.empty() ? 0 : open_.back().Level + 1;
    OpenLevel(para.List, next, next == level ? number : 1);
    if (next == level) break;
    ctx_.Line += "<li";
    ctx_.Line += ctx_.Styles.Attribute(noMarker);
    ctx_.Line += '>';
    ++open_.back().BrowserNext;
  }
  TOpenLevel& item = open_.back();
  ctx_.Line += "<li";
  // The value is written only where the browser would count differently: after a holding item it
  // expects 2, so a first real item at that level says 1.
  if (item.Ordered && number != item.BrowserNext)
    ctx_.Line += " value=\"" + std::to_string(number) + '"';
  item.BrowserNext = number + 1;
  ctx_.Line += ctx_.Styles.Attribute(itemStyle);
  ctx_.Line += '>';
}

}  // namespace quelvar::html5
