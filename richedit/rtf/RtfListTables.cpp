/*
 * Stores lists and overrides as they are read and later resolves an override number and a level to
 * one level description. The setters work on the entry begun last, so a Begin call must come
 * before the words that describe it; a setter with nothing to work on does nothing. Lookups go
 * from the override number to the override, and from there to its list by id.
 */
#include "richedit/rtf/RtfListTables.h"

namespace quelvar::rtf {

namespace {

constexpr int kBulletFormat = 23;  // \levelnfc23: the level shows a bullet
// A level's number text is a few characters; longer is no document's.
constexpr std::size_t kMaxLevelText = 64;

}  // namespace

void TListTables::BeginList() {
  lists_.emplace_back();
}

void TListTables::BeginOverride() {
  overrides_.emplace_back();
}

void TListTables::BeginLevel(bool ofOverride) {
  levelOfOverride_ = ofOverride;
  if (ofOverride && !overrides_.empty()) overrides_.back().Levels.emplace_back();
  if (!ofOverride && !lists_.empty()) lists_.back().Levels.emplace_back();
}

void TListTables::SetListId(bool ofOverride, int id) {
  if (ofOverride && !overrides_.empty()) overrides_.back().ListId = id;
  if (!ofOverride && !lists_.empty()) {
    lists_.back().Id = id;
    // The first list with an id keeps it; a later one is stored but not found by that id.
    listById_.try_emplace(id, lists_.size() - 1);
  }
}

void TListTables::SetOverrideNumber(int number) {
  if (!overrides_.empty()) overrideByNumber_.try_emplace(number, overrides_.size() - 1);
}

void TListTables::SetLevelFormat(bool inLevel, int format) {
  if (!inLevel) {
    // Kept apart from the levels, since the override may have none; LevelOf falls back on it.
    if (!overrides_.empty()) overrides_.back().Format = format;
    return;
  }
  if (TLevel* last = LastLevel()) last->Format = format;
}

void TListTables::SetLevelStart(int start) {
  if (TLevel* last = LastLevel()) last->StartAt = start;
}

void TListTables::SetLevelFollow(int follow) {
  if (TLevel* last = LastLevel()) last->Follow = follow;
}

void TListTables::AddLevelText(char32_t c) {
  TLevel* last = LastLevel();
  if (last && last->Text.size() < kMaxLevelText) last->Text += c;
}

void TListTables::AddLevelNumber(char32_t c) {
  TLevel* last = LastLevel();
  if (last && last->Numbers.size() < kMaxLevelText) last->Numbers += c;
}

// The pointer leads into a vector, so it is good only until the next level, list or override is
// begun.
TListTables::TLevel* TListTables::LastLevel() {
  std::vector<TLevel>* levels = nullptr;
  if (levelOfOverride_ && !overrides_.empty()) levels = &overrides_.back().Levels;
  if (!levelOfOverride_ && !lists_.empty()) levels = &lists_.back().Levels;
  return levels && !levels->empty() ? &levels->back() : nullptr;
}

TListTables::TLevel TListTables::LevelAt(const std::vector<TLevel>& levels, int level) {
  // A level out of range gives a default one, whose kNoFormat tells LevelOf to look further.
  if (level < 0 || static_cast<std::size_t>(level) >= levels.size()) return {};
  return levels[static_cast<std::size_t>(level)];
}

// The format comes from the override's own level, then from the override as a whole, then from the
// list it names. In the last case the list's level is taken whole, with its start and text. An
// override with format 23 and no levels is thus a bullet at each level.
TListTables::TLevel TListTables::LevelOf(int number, int level) const {
  const auto found = overrideByNumber_.find(number);
  if (found == overrideByNumber_.end()) return {};
  const TOverride& over = overrides_[found->second];
  TLevel result = LevelAt(over.Levels, level);
  if (result.Format == kNoFormat) result.Format = over.Format;
  if (result.Format == kNoFormat) {
    const auto list = listById_.find(over.ListId);
    if (list != listById_.end()) result = LevelAt(lists_[list->second].Levels, level);
  }
  return result;
}

bool TListTables::IsBullet(int number, int level) const {
  return LevelOf(number, level).Format == kBulletFormat;
}

}  // namespace quelvar::rtf
