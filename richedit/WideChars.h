// The characters of a text that Windows-1250 lacks, in text order, packed:
// each takes a byte or two for the distance from the one before and, only
// when it differs from that one, a few for its code point. Text full of
// malformed UTF-8 (a U+FFFD at every other character) then costs about a
// byte a character, not eight. In: characters at ascending offsets. Out:
// the same characters, read front to back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

namespace quelvar {

// A text offset; a reader refuses text beyond kMaxTextOffset.
using TTextOffset = std::uint32_t;

struct TWideChar {
  TTextOffset Pos;
  char32_t CodePoint;
  bool operator==(const TWideChar&) const = default;
};

class TWideChars {
 public:
  class TIterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = TWideChar;
    using difference_type = std::ptrdiff_t;
    using pointer = const TWideChar*;
    using reference = const TWideChar&;

    TIterator() = default;
    const TWideChar& operator*() const { return current_; }
    const TWideChar* operator->() const { return &current_; }
    TIterator& operator++();
    TIterator operator++(int) {
      TIterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const TIterator& other) const { return left_ == other.left_; }

   private:
    friend class TWideChars;
    TIterator(const unsigned char* next, std::size_t left);

    const unsigned char* next_ = nullptr;
    std::size_t left_ = 0;  // characters from this one on
    TWideChar current_{0, 0};
  };

  // pos must follow the last character added.
  void Add(TTextOffset pos, char32_t codePoint);
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  TIterator begin() const;
  TIterator end() const { return {}; }

 private:
  std::basic_string<unsigned char> bytes_;
  std::size_t count_ = 0;
  TTextOffset lastPos_ = 0;
  char32_t lastCodePoint_ = 0;
};

}  // namespace quelvar
