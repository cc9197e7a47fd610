// UTF-8, the engine's text, to and from UTF-16, the text of Windows calls.
// Invalid sequences become U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace quelvar::win32 {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace quelvar::win32
