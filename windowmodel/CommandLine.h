// The first argument of a raw command line, for platforms that hand over the
// whole line rather than argv: bytes of a single-byte line, or UTF-16 units
// of a wide one. The first token is the program's own path. Characters 1 to
// 32 separate tokens, an empty pair of quotes before a token is skipped,
// quotes group characters (spaces included) and are dropped, and a token
// keeps at most 256 characters. Empty when the line holds no argument.
#pragma once

#include <string>
#include <string_view>

namespace quelvar {

std::string FirstCommandLineArgument(std::string_view commandLine);
std::wstring FirstCommandLineArgument(std::wstring_view commandLine);

}  // namespace quelvar
