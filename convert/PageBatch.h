// The pages of one run saved together. Each page is in its new file when it
// is added; at Finish the new files go to the disk together, then each
// replaces its target, so that many small pages do not wait for the disk one
// after another. Every page still lands whole or not at all. At most
// kMaxWaiting pages wait (each holds its new file open); a page for a target
// that a waiting page has makes those waiting finish first, so that it finds
// the earlier page in place, as it would one page at a time. A target that
// is a link is for a page saved on its own: where it leads is the save's
// decision.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "convert/Exception.h"
#include "platform/Files.h"

namespace quelvar {

class TPageBatch {
 public:
  // Each waiting page holds its new file open: well within the usual limit
  // of 1024 open files, and each flush of the batch serves that many pages.
  static constexpr std::size_t kMaxWaiting = 512;
  // Told of each page that could not be flushed or put in place.
  using TOnFailure = std::function<void(const Exception&)>;

  explicit TPageBatch(TOnFailure onFailure) : onFailure_(std::move(onFailure)) {}

  // Before a page for target is written, in the batch or saved on its own:
  // a page waiting for the same target is put in place first.
  void Prepare(const std::string& target);
  // A page written to its new file, neither flushed nor committed, without a
  // transfer check (it is committed after its conversion has ended).
  void Add(std::unique_ptr<platform::TPageSave> save, const std::string& target);
  // Flushes the waiting pages together, then commits each.
  void Finish();

 private:
  struct TWaiting {
    std::unique_ptr<platform::TPageSave> Save;
    std::string Target;
  };

  const std::string& FullFolder(const std::string& folder);
  std::string Place(const std::string& target);

  TOnFailure onFailure_;
  std::vector<TWaiting> waiting_;
  std::set<std::string> places_;  // the waiting pages' targets, their folders resolved
  std::map<std::string, std::string> fullFolders_;
};

}  // namespace quelvar
