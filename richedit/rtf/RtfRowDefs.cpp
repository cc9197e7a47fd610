/*
 * Builds row definitions from words that come one at a time. Cell properties gather in pending_
 * until EndCell stores them with the right edge, since the edge comes last; row borders go
 * straight to the current level. Begin chooses that level and clears what was left unfinished.
 */
#include "richedit/rtf/RtfRowDefs.h"

#include <algorithm>

namespace quelvar::rtf {

int TRowDefs::Clamp(int level) {
  return std::clamp(level, 1, kMaxTableNesting);
}

TRowDef& TRowDefs::Current() {
  // Levels are made when first used; growing may move them, so references from At do not outlast
  // it.
  if (levels_.size() <= current_) levels_.resize(current_ + 1);
  return levels_[current_];
}

void TRowDefs::Begin(int level) {
  current_ = static_cast<std::size_t>(Clamp(level) - 1);
  Current() = {};
  pending_ = {};
  lastSide_ = 0;
}

void TRowDefs::SetMerge(TCellMerge merge) {
  const bool vertical = merge == TCellMerge::VerticalFirst || merge == TCellMerge::VerticalMerged;
  (vertical ? pending_.Vertical : pending_.Horizontal) = merge;
}

void TRowDefs::AddBorder(bool ofCell, int side) {
  lastSide_ = static_cast<std::uint8_t>(side);
  lastOfCell_ = ofCell;
  (ofCell ? pending_.BorderSides : Current().BorderSides) |= lastSide_;
}

void TRowDefs::ClearLastBorder() {
  (lastOfCell_ ? pending_.BorderSides : Current().BorderSides) &=
      static_cast<std::uint8_t>(~lastSide_);
  // With no side remembered, a second call clears nothing.
  lastSide_ = 0;
}

void TRowDefs::EndCell(std::int32_t right) {
  pending_.Right = right;
  Current().Cells.push_back(pending_);
  pending_ = {};
  lastSide_ = 0;
}

const TRowDef& TRowDefs::At(int level) const {
  static const TRowDef kNone;
  const auto index = static_cast<std::size_t>(Clamp(level) - 1);
  return index < levels_.size() ? levels_[index] : kNone;
}

}  // namespace quelvar::rtf
