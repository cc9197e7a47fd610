// The output list of one conversion: page entries in order. Saved, every
// entry is followed by CR LF, so the list keeps the file itself, in blocks:
// adding an entry is an append, and a growing page is never copied whole.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

class THtmlList {
 public:
  void Add(std::string_view entry);
  std::size_t Count() const { return count_; }
  // The file as it is saved, block after block.
  const std::vector<std::string>& Blocks() const { return blocks_; }
  std::string Bytes() const;

 private:
  static constexpr std::size_t kBlockSize = 1 << 20;

  std::vector<std::string> blocks_;
  std::size_t count_ = 0;
};

}  // namespace quelvar
