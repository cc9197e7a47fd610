// A page's new file written while the page is made: each block of its list
// goes there as soon as it is full and starts on its way to the disk, so that
// the save writes only the last block and its flush waits for little. The
// file is opened at the first full block (a page of one block never is) by
// the host, with the decisions its save will make; the save takes it only
// where they still hold. Any failure is silent: the file is dropped at once
// and the save goes the way it goes without it. A file the save did not take
// is dropped with this object, leaving nothing behind.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "markup/HtmlList.h"
#include "platform/Files.h"

namespace quelvar {

class TEarlyPage final : public THtmlList::TBlockSink {
 public:
  // Nothing where the page is written only at its save.
  using TOpener = std::function<std::unique_ptr<platform::TPageSave>()>;

  explicit TEarlyPage(TOpener open) : open_(std::move(open)) {}

  void BlockFull(std::string_view block) noexcept override;
  // The file with the first BlocksWritten() blocks of html in it, for its
  // save to fileName to go on with; nothing, and the file dropped, where
  // html did not feed this or the save would now be prepared another way.
  std::unique_ptr<platform::TPageSave> Take(const THtmlList& html, const std::string& fileName);
  std::size_t BlocksWritten() const { return blocks_; }

 private:
  void Drop() noexcept;

  TOpener open_;
  std::unique_ptr<platform::TPageSave> save_;
  std::size_t blocks_ = 0;
  bool dropped_ = false;
};

}  // namespace quelvar
