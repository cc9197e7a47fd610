// The output list of one conversion: page entries in order. Saved, every
// entry is followed by CR LF, so the list keeps the whole file as one buffer
// and adding an entry is an append.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quelvar {

class THtmlList {
 public:
  void Add(std::string_view entry) {
    bytes_ += entry;
    bytes_ += "\r\n";
    ++count_;
  }
  std::size_t Count() const { return count_; }
  // The file as it is saved.
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
  std::size_t count_ = 0;
};

}  // namespace quelvar
