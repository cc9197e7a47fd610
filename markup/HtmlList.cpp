#include "markup/HtmlList.h"

#include <algorithm>

namespace quelvar {

void THtmlList::Add(std::string_view entry) {
  const std::size_t needed = entry.size() + 2;
  if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < needed) {
    blocks_.emplace_back().reserve(std::max(kBlockSize, needed));
  }
  std::string& block = blocks_.back();
  block += entry;
  block += "\r\n";
  ++count_;
}

std::string THtmlList::Bytes() const {
  std::string bytes;
  for (const std::string& block : blocks_) bytes += block;
  return bytes;
}

}  // namespace quelvar
