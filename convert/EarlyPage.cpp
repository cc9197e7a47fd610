#include "convert/EarlyPage.h"

namespace quelvar {

void TEarlyPage::BlockFull(std::string_view block) noexcept {
  if (dropped_) return;
  try {
    if (!save_) save_ = open_();
    if (!save_) {
      Drop();
      return;
    }
    save_->Write(block);
    save_->StartFlush();
    ++blocks_;
  } catch (...) {
    Drop();
  }
}

std::unique_ptr<platform::TPageSave> TEarlyPage::Take(const THtmlList& html,
                                                      const std::string& fileName) {
  if (save_ && html.Feeds(*this) && save_->StillSaves(fileName)) return std::move(save_);
  Drop();
  return nullptr;
}

// At once: a full disk gets the space back before the save tries again.
void TEarlyPage::Drop() noexcept {
  save_.reset();
  dropped_ = true;
}

}  // namespace quelvar
