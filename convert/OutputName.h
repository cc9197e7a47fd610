// The page's name: the source name with its extension replaced by ".htm".
// The extension starts at the last "." that no path separator ("\", "/" or
// ":") follows; a name without one gets ".htm" appended.
#pragma once

#include <string>
#include <string_view>

namespace quelvar {

std::string OutputName(std::string_view sourceName);

}  // namespace quelvar
