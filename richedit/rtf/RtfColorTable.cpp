/*
 * Gathers colour components into one pending entry, which EndEntry stores and resets, so an
 * entry's components must be set before it ends.
 */
#include "richedit/rtf/RtfColorTable.h"

#include <algorithm>

namespace quelvar::rtf {

void TColorTable::SetComponent(int shift, int value) {
  const auto byte = static_cast<TColor>(std::clamp(value, 0, 255));
  entry_ = (entry_ & ~(TColor{0xFF} << shift)) | byte << shift;
  entrySet_ = true;
}

void TColorTable::EndEntry() {
  // The flag tells an explicit black, whose value is also 0, from an empty entry.
  colors_.push_back(entrySet_ ? entry_ : clWindowText);
  entry_ = 0;
  entrySet_ = false;
}

TColor TColorTable::Color(int index) const {
  if (index <= 0 || static_cast<std::size_t>(index) >= colors_.size()) return clWindowText;
  return colors_[static_cast<std::size_t>(index)];
}

}  // namespace quelvar::rtf
