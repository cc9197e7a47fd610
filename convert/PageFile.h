// Saves a page through the platform's atomic save: the whole page goes to a
// new file that then replaces the target, so a failed or stopped save leaves
// the previous page as it was; see platform/Files.h for links, permissions
// and the in-place fallback. Before anything is replaced, approve is asked
// about the file the page would replace and may throw to refuse it.
// Throws Exception "Cannot create file <name>" when the target cannot be
// created or replaced, "Stream write error" when not every byte was written,
// each with the system's reason; platform::TStopped when check asked to stop.
// A page may have gone to its new file while it was made (TEarlyPage): the
// save then goes on with that file where it is still the one it would make,
// asking approve and check as always, and otherwise writes the page anew.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "convert/EarlyPage.h"
#include "convert/Exception.h"
#include "markup/HtmlList.h"
#include "platform/Files.h"

namespace quelvar {

struct TSaveRules {
  std::function<void(const platform::TFileId& replaced)> Approve;
  platform::TTransferCheck Check;
};

struct TSaveResult {
  platform::TSaveKind Kind = platform::TSaveKind::Replace;
  platform::TFileId Written{};
};

TSaveResult SaveToFile(const THtmlList& html, const std::string& fileName,
                       const TSaveRules& rules = {}, TEarlyPage* early = nullptr);
// The same save for bytes that are not lines: a picture beside its page.
TSaveResult SaveToFile(std::string_view bytes, const std::string& fileName,
                       const TSaveRules& rules = {});

// The new file that a save to fileName would write the page into, opened
// before the page is whole (for TEarlyPage); nothing where the save would
// write no new file (a stream, in place) or the system cannot tell at the
// end that the target is as it was. Throws what SaveToFile throws for a
// target it refuses, approve's refusal included.
std::unique_ptr<platform::TPageSave> OpenPageFile(const std::string& fileName,
                                                  const TSaveRules& rules);

// SaveToFile in two halves: the page written to its new file, then flushed
// and put in place; between them a batch may keep it waiting (TPageBatch).
std::unique_ptr<platform::TPageSave> WritePageFile(const THtmlList& html,
                                                   const std::string& fileName,
                                                   const TSaveRules& rules = {},
                                                   TEarlyPage* early = nullptr);
TSaveResult CommitPageFile(platform::TPageSave& save, const std::string& fileName);
// What SaveToFile throws for a failure of the platform's save.
Exception SaveFailure(const platform::TFileError& error, const std::string& fileName);

std::string CannotCreateMessage(const std::string& fileName);
inline constexpr const char* kStreamWriteError = "Stream write error";

}  // namespace quelvar
