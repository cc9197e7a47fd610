// File names are UTF-8 strings in the engine and its front ends, while
// std::filesystem takes a plain string in the system's narrow encoding, which
// on Windows is the ANSI code page, not UTF-8. These two cross between them
// without loss on every system.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quelvar::platform {

inline std::filesystem::path PathFromUtf8(std::string_view name) {
#ifdef _WIN32
  return std::filesystem::path(std::u8string(name.begin(), name.end()));
#else
  return std::filesystem::path(name);
#endif
}

inline std::string Utf8FromPath(const std::filesystem::path& path) {
#ifdef _WIN32
  const std::u8string name = path.u8string();
  return std::string(name.begin(), name.end());
#else
  return path.string();
#endif
}

}  // namespace quelvar::platform
