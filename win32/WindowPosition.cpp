// The main window's outer top-left corner, kept in the per-user registry
// under the program's version as two REG_DWORD values.
#include <optional>

#include "convert/Exception.h"
#include "platform/windows/WideText.h"
#include "resources/Product.h"
#include "win32/MainForm.h"
#include "windowmodel/ErrorText.h"

namespace quelvar::win32 {

using platform::Widen;

namespace {

constexpr char kLeftName[] = "MainForm.Left";
constexpr char kTopName[] = "MainForm.Top";

// The version is the last part of the path, so each version keeps a position of its own.
std::wstring KeyPath() {
  return Widen(std::string("Software\\") + kSettingsOrganization + "\\" + kSettingsApplication +
               "\\" + kProductVersion);
}

// The key, opened and created if missing; closed, not flushed, at the end.
class TPositionKey {
 public:
  TPositionKey() {
    // A failure leaves no open key and throws nothing: loading and saving then both skip their
    // work, and the window keeps the system's place.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, KeyPath().c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, &key_, nullptr) != ERROR_SUCCESS) {
      key_ = nullptr;
    }
  }
  ~TPositionKey() {
    if (key_) RegCloseKey(key_);
  }
  // A copy would close the same handle a second time.
  TPositionKey(const TPositionKey&) = delete;
  TPositionKey& operator=(const TPositionKey&) = delete;

  bool IsOpen() const { return key_ != nullptr; }

  // A value that is missing, longer than 4 bytes or not a REG_DWORD is none.
  std::optional<int> Read(const char* name) const {
    DWORD type = 0;
    DWORD data = 0;
    DWORD size = sizeof(data);
    const LONG result = RegQueryValueExW(key_, Widen(name).c_str(), nullptr, &type,
                                         reinterpret_cast<BYTE*>(&data), &size);
    // A longer value already fails with ERROR_MORE_DATA; the size test catches the shorter ones.
    if (result != ERROR_SUCCESS || type != REG_DWORD || size != sizeof(data)) return std::nullopt;
    return static_cast<int>(data);
  }

  void Write(const char* name, int value) const {
    // Coordinates left of or above the primary monitor are negative. The casts keep their bits: -8
    // is stored as 0xFFFFFFF8 and Read returns -8.
    const DWORD data = static_cast<DWORD>(value);
    if (RegSetValueExW(key_, Widen(name).c_str(), 0, REG_DWORD,
                       reinterpret_cast<const BYTE*>(&data), sizeof(data)) != ERROR_SUCCESS) {
      throw Exception(SetDataFailedMessage(name));
    }
  }

 private:
  HKEY key_ = nullptr;
};

// Screen coordinates with the frame included, the same that SetWindowPos takes for a top-level
// window, so a saved position is restored without drift.
RECT OuterRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

}  // namespace

void TMainForm::LoadSettings() {
  const TPositionKey key;
  if (!key.IsOpen()) return;
  const RECT rect = OuterRect(window_);
  const std::optional<int> left = key.Read(kLeftName);
  const std::optional<int> top = key.Read(kTopName);
  // With just one value present the other coordinate stays as it is: a stored left of 300 and no
  // top moves the window sideways only.
  if (!left && !top) return;
  SetWindowPos(window_, nullptr, left.value_or(rect.left), top.value_or(rect.top), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TMainForm::SaveSettings() {
  const TPositionKey key;
  if (!key.IsOpen()) return;
  const RECT rect = OuterRect(window_);
  // Write throws on failure, so if the left value fails the top one is not attempted; the key is
  // closed either way.
  key.Write(kLeftName, rect.left);
  key.Write(kTopName, rect.top);
}

}  // namespace quelvar::win32
