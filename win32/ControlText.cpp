/*
 * Reads a control's text and resizes a label to it, measuring in the label's own font.
 */
#include "win32/ControlText.h"

namespace quelvar::win32 {

std::wstring WindowText(HWND window) {
  // One more character makes room for the terminating NUL; the resize then cuts the string to the
  // count really copied.
  std::wstring text(std::size_t(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(std::size_t(GetWindowTextW(window, text.data(), int(text.size()))));
  return text;
}

void FitToText(HWND label) {
  const std::wstring text = WindowText(label);
  const HDC dc = GetDC(label);
  // A fresh device context has the system font, so the label's own must be selected before
  // measuring and the previous one put back before release.
  const HGDIOBJ previous =
      SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(label, WM_GETFONT, 0, 0)));
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &size);
  SelectObject(dc, previous);
  ReleaseDC(label, dc);
  SetWindowPos(label, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace quelvar::win32
