// Saves a page. The whole page goes to a new file beside the target that then
// replaces it, so a failed save leaves the previous page as it was and never
// a half-written one; the target keeps its permissions. A target that is not
// a regular file (a device, say) is written in place.
// Throws Exception "Cannot create file <name>" when the target is read-only
// or cannot be created, "Stream write error" when not every byte was written.
#pragma once

#include <string>

#include "markup/HtmlList.h"

namespace quelvar {

void SaveToFile(const THtmlList& html, const std::string& fileName);

std::string CannotCreateMessage(const std::string& fileName);
inline constexpr const char* kStreamWriteError = "Stream write error";

}  // namespace quelvar
