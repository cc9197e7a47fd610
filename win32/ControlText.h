// Texts of controls: read whole, and labels sized to their caption in their
// own font, as the designer's auto-sizing labels are.
#pragma once

#include <windows.h>

#include <string>

namespace quelvar::win32 {

std::wstring WindowText(HWND window);
void FitToText(HWND label);

}  // namespace quelvar::win32
