// quelvar.exe: the main window, its message loop and the end of the program.
#include <windows.h>

#include <commctrl.h>

#include "win32/Application.h"
#include "win32/MainForm.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  using namespace quelvar::win32;
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                      ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS};
  InitCommonControlsEx(&controls);
  TMainForm form(instance);
  form.Show(showCommand);
  TApplication::Run();
  form.Destroy();
  return 0;
}
