#include "markup/HtmlList.h"

#include <algorithm>
#include <utility>

#include "platform/Memory.h"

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
    const bool large = !blocks_.empty();
    std::string& block = blocks_.emplace_back();
    block.reserve(std::max(kBlockSize, needed));
    // A page past its first block is a large one: its next block is filled
    // whole, so its pages are asked for at once. A small page faults in only
    // the few it touches.
    if (large) platform::PrepareForWriting(block.data(), block.capacity());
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
