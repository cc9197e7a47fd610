// The about box "Info": the program's name, version, maker line and icon and
// the two contact links, which turn red under the pointer and open through the
// shell. Modal; true when closed with "Zavřít", Enter or Esc, false with the
// close box or Alt+F4. The caller keeps its icon.
#pragma once

#include <windows.h>

#include <string_view>

namespace quelvar::win32 {

bool ShowInfoDlg(HWND owner, std::string_view name, std::string_view version,
                 std::string_view makerLine, HICON icon);

}  // namespace quelvar::win32
