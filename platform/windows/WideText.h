// UTF-8, the text of the engine and its file names, to and from UTF-16,
// the text of Windows calls.
// Invalid sequences become U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace quelvar::platform {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace quelvar::platform
