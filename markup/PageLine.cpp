/*
 * Moves the line into a larger buffer when an append does not fit.
 */
#include "markup/PageLine.h"

#include <algorithm>

namespace quelvar {

void TPageLine::Grow(std::size_t more) {
  // With 4096 bytes held and 5000 more, doubling gives only 8192, so 9096 is taken.
  const std::size_t capacity = std::max({kFirstCapacity, 2 * capacity_, size_ + more});
  auto data = std::make_unique_for_overwrite<char[]>(capacity);
  std::copy_n(data_.get(), size_, data.get());
  data_ = std::move(data);
  capacity_ = capacity;
}

}  // namespace quelvar
