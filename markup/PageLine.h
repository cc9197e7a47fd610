// The page line under construction. Appends are copies into room the line
// keeps from one line to the next, so after the longest line a page's lines
// cost no allocation, and a short tag costs a few moves instead of a call.
// In: text pieces, in order. Out: the line so far, as a view.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace quelvar {

class TPageLine {
 public:
  // Inlined also where the walk appends at many places in one function: a
  // call would cost more than the copy of a short tag.
  [[gnu::always_inline]] TPageLine& operator+=(std::string_view text) {
    if (capacity_ - size_ < text.size()) Grow(text.size());
    std::memcpy(data_.get() + size_, text.data(), text.size());
    size_ += text.size();
    return *this;
  }
  TPageLine& operator+=(char c) { return *this += std::string_view(&c, 1); }

  std::string_view View() const { return {data_.get(), size_}; }
  std::size_t Size() const { return size_; }
  bool Empty() const { return size_ == 0; }
  void Clear() { size_ = 0; }

 private:
  static constexpr std::size_t kFirstCapacity = 4096;

  // Room for more bytes beyond the line so far; rare, so kept out of line.
  void Grow(std::size_t more);

  std::unique_ptr<char[]> data_ = std::make_unique_for_overwrite<char[]>(kFirstCapacity);
  std::size_t size_ = 0;
  std::size_t capacity_ = kFirstCapacity;
};

}  // namespace quelvar
