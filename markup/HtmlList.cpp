#include "markup/HtmlList.h"

#include <algorithm>
#include <utility>

namespace quelvar {

namespace {

thread_local THtmlList::TBlockSink* nextListSink = nullptr;

}  // namespace

THtmlList::TSinkForNextList::TSinkForNextList(TBlockSink& sink)
    : previous_(std::exchange(nextListSink, &sink)) {}

THtmlList::TSinkForNextList::~TSinkForNextList() {
  nextListSink = previous_;
}

THtmlList::THtmlList() : sink_(std::exchange(nextListSink, nullptr)) {}

THtmlList::THtmlList(THtmlList&& other) noexcept
    : blocks_(std::move(other.blocks_)),
      count_(std::exchange(other.count_, 0)),
      sink_(std::exchange(other.sink_, nullptr)) {}

THtmlList& THtmlList::operator=(THtmlList&& other) noexcept {
  blocks_ = std::move(other.blocks_);
  count_ = std::exchange(other.count_, 0);
  sink_ = std::exchange(other.sink_, nullptr);
  return *this;
}

THtmlList::THtmlList(const THtmlList& other)
    : blocks_(other.blocks_), count_(other.count_), sink_(nullptr) {}

THtmlList& THtmlList::operator=(const THtmlList& other) {
  blocks_ = other.blocks_;
  count_ = other.count_;
  sink_ = nullptr;
  return *this;
}

void THtmlList::Add(std::string_view entry) {
  const std::size_t needed = entry.size() + 2;
  if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < needed) {
    if (sink_ && !blocks_.empty()) sink_->BlockFull(blocks_.back());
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
