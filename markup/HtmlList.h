// The output list of one conversion: page entries in order. Saved, every
// entry is followed by CR LF, so the list keeps the file itself, in blocks:
// adding an entry is an append, and a growing page is never copied whole.
// A list can hand each block on as soon as it is full, so that the page goes
// to its file while it is made. The walk makes its list itself, so the sink
// is given to the next list made on the thread (TSinkForNextList).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

class THtmlList {
 public:
  // Told of each block, in order, when the list starts the next one.
  class TBlockSink {
   public:
    virtual void BlockFull(std::string_view block) noexcept = 0;

   protected:
    ~TBlockSink() = default;
  };

  // While it lives, the first list made on this thread feeds sink.
  class TSinkForNextList {
   public:
    explicit TSinkForNextList(TBlockSink& sink);
    ~TSinkForNextList();
    TSinkForNextList(const TSinkForNextList&) = delete;
    TSinkForNextList& operator=(const TSinkForNextList&) = delete;

   private:
    TBlockSink* previous_;
  };

  THtmlList();
  // A moved list keeps feeding its sink, the list it left feeds none; a copy
  // feeds none.
  THtmlList(THtmlList&& other) noexcept;
  THtmlList& operator=(THtmlList&& other) noexcept;
  THtmlList(const THtmlList& other);
  THtmlList& operator=(const THtmlList& other);

  void Add(std::string_view entry);
  std::size_t Count() const { return count_; }
  // The file as it is saved, block after block.
  const std::vector<std::string>& Blocks() const { return blocks_; }
  std::string Bytes() const;
  // Whether every full block of this list went to sink.
  bool Feeds(const TBlockSink& sink) const { return sink_ == &sink; }

 private:
  static constexpr std::size_t kBlockSize = 1 << 20;

  std::vector<std::string> blocks_;
  std::size_t count_ = 0;
  TBlockSink* sink_;
};

}  // namespace quelvar
