// A file path as the address of a page's picture: every byte but letters,
// digits, "-._~" and "/" percent-encoded, so spaces, "#", "?" and "%" in a
// name cannot change what the address means.
#pragma once

#include <string>
#include <string_view>

namespace quelvar::html5 {

std::string PathAsUrl(std::string_view path);

}  // namespace quelvar::html5
