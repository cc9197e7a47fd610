#include "richedit/rtf/RtfListTables.h"

namespace quelvar::rtf {

namespace {

constexpr int kBulletFormat = 23;  // \levelnfc23: the level shows a bullet

}  // namespace

void TListTables::BeginList() {
  lists_.emplace_back();
}

void TListTables::BeginOverride() {
  overrides_.emplace_back();
}

void TListTables::BeginLevel(bool ofOverride) {
  levelOfOverride_ = ofOverride;
  if (ofOverride && !overrides_.empty()) overrides_.back().Formats.push_back(kNoFormat);
  if (!ofOverride && !lists_.empty()) lists_.back().Formats.push_back(kNoFormat);
}

void TListTables::SetListId(bool ofOverride, int id) {
  if (ofOverride && !overrides_.empty()) overrides_.back().ListId = id;
  if (!ofOverride && !lists_.empty()) {
    lists_.back().Id = id;
    listById_.try_emplace(id, lists_.size() - 1);
  }
}

void TListTables::SetOverrideNumber(int number) {
  if (!overrides_.empty()) overrideByNumber_.try_emplace(number, overrides_.size() - 1);
}

void TListTables::SetLevelFormat(bool inLevel, int format) {
  if (!inLevel) {
    if (!overrides_.empty()) overrides_.back().Format = format;
    return;
  }
  std::vector<int>* formats = nullptr;
  if (levelOfOverride_ && !overrides_.empty()) formats = &overrides_.back().Formats;
  if (!levelOfOverride_ && !lists_.empty()) formats = &lists_.back().Formats;
  if (formats && !formats->empty()) formats->back() = format;
}

int TListTables::LevelFormat(const std::vector<int>& formats, int level) {
  if (level < 0 || static_cast<std::size_t>(level) >= formats.size()) return kNoFormat;
  return formats[static_cast<std::size_t>(level)];
}

bool TListTables::IsBullet(int number, int level) const {
  const auto found = overrideByNumber_.find(number);
  if (found == overrideByNumber_.end()) return false;
  const TOverride& over = overrides_[found->second];
  int format = LevelFormat(over.Formats, level);
  if (format == kNoFormat) format = over.Format;
  if (format == kNoFormat) {
    const auto list = listById_.find(over.ListId);
    if (list != listById_.end()) format = LevelFormat(lists_[list->second].Formats, level);
  }
  return format == kBulletFormat;
}

}  // namespace quelvar::rtf
