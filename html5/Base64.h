// Base64 (RFC 4648, with padding) for pictures embedded as data: addresses.
#pragma once

#include <string>
#include <string_view>

namespace quelvar::html5 {

void AppendBase64(std::string& out, std::string_view bytes);

}  // namespace quelvar::html5
