// The main window of quelvar.exe, a modeless dialog from quelvar.rc: the
// file-name box, the convert, cancel, about and quit buttons, the progress
// bar and phase label of a running conversion, and the document the
// conversion loads into. The convert command and its states come from the
// window model; this class is the Win32 side of them and the handlers.
#pragma once

#include <windows.h>

#include <string>

#include "richedit/RichEdit.h"
#include "windowmodel/ConvertCommand.h"

namespace quelvar::win32 {

class TMainForm : public TWindowView {
 public:
  // Creates the window hidden and runs FormCreate; Show puts it on screen.
  explicit TMainForm(HINSTANCE instance);
  ~TMainForm() override;
  TMainForm(const TMainForm&) = delete;
  TMainForm& operator=(const TMainForm&) = delete;

  HWND Handle() const { return window_; }
  void Show(int showCommand);
  // The end of the program: hides the window, runs FormDestroy (the position
  // is saved) and destroys it. Runs once, also at log-off.
  void Destroy();

  TRichEdit RTFEdit;
  TConvertCommand Command;

  void LoadSettings();
  void SaveSettings();

  // TWindowView
  void ApplyState(const TWindowState& state) override;
  std::string FileName() override;
  void ShowStatus(std::string_view text) override;
  void SetProgressMax(int max) override;
  void SetProgressPosition(int position) override;
  void ProcessMessages() override;

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void InitControls();
  void OnCommand(int id);

  void FormCreate();
  void FormDestroy();
  void Convert();
  void Cancel();
  void Info();
  void FileNameBtnClick();
  void WMDropFiles(HDROP drop);
  HBRUSH FileNameEditBrush(HDC dc) const;

  HWND Control(int id) const { return GetDlgItem(window_, id); }
  void SetFileName(const std::wstring& name);

  HINSTANCE instance_;
  HWND window_ = nullptr;
  HICON icon_ = nullptr;
  HICON smallIcon_ = nullptr;
  int fileNameEditColor_ = COLOR_WINDOW;
  // The filter entry of the last confirmed choice, for the next opening.
  DWORD filterIndex_ = 1;
  bool destroyed_ = false;
};

}  // namespace quelvar::win32
