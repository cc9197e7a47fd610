#include <windows.h>

#include "platform/Files.h"
#include "platform/windows/WideText.h"

namespace quelvar::platform {

// The system's text for a GetLastError code, without its closing period and
// line end, in the shape strerror gives on other systems.
std::string ErrorText(int systemError) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(systemError), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring message(text ? text : L"", length);
  LocalFree(text);
  while (!message.empty() && (message.back() == L'.' || iswspace(message.back()))) {
    message.pop_back();
  }
  if (message.empty()) return "system error " + std::to_string(systemError);
  return Narrow(message);
}

}  // namespace quelvar::platform
