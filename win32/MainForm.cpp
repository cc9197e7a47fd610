/*
 * Runs the converter's main dialog. The constructor creates it from the resource, and while
 * WM_INITDIALOG is handled the icons, controls, stored position and command-line file name are
 * set, all before the constructor gets its handle back. Later messages pass from DialogProc to
 * OnMessage, and button presses on to OnCommand. A conversion runs inside the convert button's
 * handler and reports through the TWindowView overrides; its message pump re-enters DialogProc,
 * which is how a press of cancel reaches the running command. Destroy ends the window once and
 * needs it alive until FormDestroy has read its position.
 */
#include "win32/MainForm.h"

#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>

#include <vector>

#include "platform/windows/WideText.h"
#include "resources/Product.h"
#include "win32/Application.h"
#include "win32/ControlText.h"
#include "win32/InfoDlg.h"
#include "win32/ResourceIds.h"
#include "windowmodel/CommandLine.h"

namespace quelvar::win32 {

using platform::Narrow;
using platform::Widen;

namespace {

// Room for a long path (the \\?\ form reaches 32767 characters).
constexpr DWORD kFileNameCapacity = 32768;

// Takes the size from the system metrics, so the image follows the user's display settings. The
// handle is loaded without LR_SHARED and is therefore not the system's to free.
HICON LoadIconSized(HINSTANCE instance, const wchar_t* name, int metricX, int metricY) {
  return static_cast<HICON>(LoadImageW(instance, name, IMAGE_ICON, GetSystemMetrics(metricX),
                                       GetSystemMetrics(metricY), LR_DEFAULTCOLOR));
}

void SetGlyph(HWND button, HINSTANCE instance, int glyph) {
  const HICON icon = LoadIconSized(instance, MAKEINTRESOURCEW(glyph), SM_CXSMICON, SM_CYSMICON);
  SendMessageW(button, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
}

// Where the system puts a new top-level window; a dialog has no such default
// of its own, so a probe window asks for it.
POINT SystemDefaultPlace(HINSTANCE instance) {
  // CW_USEDEFAULT works only for overlapped windows, hence the style. Without WS_VISIBLE the probe
  // never appears. If it cannot be created, rect stays zero and the place is 0, 0.
  const HWND probe =
      CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPED, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                      CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
  RECT rect{};
  GetWindowRect(probe, &rect);
  DestroyWindow(probe);
  return {rect.left, rect.top};
}

}  // namespace

TMainForm::TMainForm(HINSTANCE instance) : instance_(instance) {
  // The call returns only after WM_INITDIALOG has been handled, so InitControls and FormCreate
  // have already run by then, using the window_ that DialogProc stored.
  window_ = CreateDialogParamW(instance, MAKEINTRESOURCEW(IDD_MAINFORM), nullptr, DialogProc,
                               reinterpret_cast<LPARAM>(this));
  TApplication::SetMainWindow(window_);
}

TMainForm::~TMainForm() {
  Destroy();
  // The icons go after the window that shows them. Info also lends icon_ to the about box, which
  // leaves it to the form.
  if (icon_) DestroyIcon(icon_);
  if (smallIcon_) DestroyIcon(smallIcon_);
}

void TMainForm::Show(int showCommand) {
  ShowWindow(window_, showCommand);
}

void TMainForm::Destroy() {
  if (destroyed_ || !window_) return;
  // Set before any other step, so a second call does nothing: wWinMain calls Destroy after the
  // loop and the destructor calls it again.
  destroyed_ = true;
  ShowWindow(window_, SW_HIDE);
  // Must come before DestroyWindow, because SaveSettings reads the window's rectangle; hiding the
  // window does not change that.
  TApplication::Guard([this] { FormDestroy(); });
  TApplication::SetMainWindow(nullptr);
  DestroyWindow(window_);
}

INT_PTR CALLBACK TMainForm::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* form = reinterpret_cast<TMainForm*>(lParam);
    SetWindowLongPtrW(window, DWLP_USER, lParam);
    // CreateDialogParamW has not returned yet, so the constructor has not assigned window_;
    // Control and everything InitControls and FormCreate do depend on it.
    form->window_ = window;
    form->InitControls();
    TApplication::Guard([form] { form->FormCreate(); });
    return TRUE;  // the first tab stop, the file-name box, takes the focus
  }
  // Messages such as WM_SETFONT arrive before WM_INITDIALOG, when DWLP_USER is still zero; FALSE
  // leaves those to the dialog's default handling.
  auto* form = reinterpret_cast<TMainForm*>(GetWindowLongPtrW(window, DWLP_USER));
  return form ? form->OnMessage(message, wParam, lParam) : FALSE;
}

INT_PTR TMainForm::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      // Notifications share WM_COMMAND, and the high word tells them apart: BN_CLICKED is 0, while
      // the edit box's EN_ codes are not and are dropped here.
      if (HIWORD(wParam) == BN_CLICKED) OnCommand(LOWORD(wParam));
      return TRUE;
    case WM_CLOSE:
      // Closing asks the application to end; a running conversion finishes first.
      TApplication::Terminate();
      return TRUE;
    case WM_DROPFILES:
      TApplication::Guard([&] { WMDropFiles(reinterpret_cast<HDROP>(wParam)); });
      return TRUE;
    // An edit control asks for its colours with WM_CTLCOLOREDIT while enabled and with
    // WM_CTLCOLORSTATIC once disabled or read-only, so both are needed. For these messages a
    // dialog procedure returns the brush itself; FALSE keeps the default colours of the other
    // controls.
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
      if (reinterpret_cast<HWND>(lParam) != Control(IDC_FILENAMEEDIT)) return FALSE;
      return reinterpret_cast<INT_PTR>(FileNameEditBrush(reinterpret_cast<HDC>(wParam)));
    case WM_ENDSESSION:
      // Logging off or shutting down: the end sequence now, position included.
      if (wParam) {
        // ExitProcess does not unwind the stack, so neither the rest of wWinMain nor the form's
        // destructor would run to do this.
        Destroy();
        ExitProcess(0);
      }
      return TRUE;
    default:
      return FALSE;
  }
}

void TMainForm::InitControls() {
  // Only the starting place: FormCreate runs next, and LoadSettings moves the window again if a
  // position is stored.
  const POINT place = SystemDefaultPlace(instance_);
  SetWindowPos(window_, nullptr, place.x, place.y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  icon_ = LoadIconSized(instance_, L"MAINICON", SM_CXICON, SM_CYICON);
  smallIcon_ = LoadIconSized(instance_, L"MAINICON", SM_CXSMICON, SM_CYSMICON);
  SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
  SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));
  SetGlyph(Control(IDC_CONVERTBTN), instance_, IDI_OK_GLYPH);
  SetGlyph(Control(IDC_CANCELBTN), instance_, IDI_CANCEL_GLYPH);
  SetGlyph(Control(IDC_INFOBTN), instance_, IDI_INFO_GLYPH);
  SetGlyph(Control(IDC_QUITBTN), instance_, IDI_CLOSE_GLYPH);
  // Holds until a conversion sets its own maximum through SetProgressMax.
  SendMessageW(Control(IDC_CONVERTBAR), PBM_SETRANGE32, 0, 100);
  FitToText(Control(IDC_FILENAMELABEL));
  FitToText(Control(IDC_CONVERTLABEL));
}

void TMainForm::OnCommand(int id) {
  // Enter and Esc arrive here as well; a disabled button takes neither.
  const HWND button = Control(id);
  // The dialog manager can send the command for Enter or Esc whatever the button's state. Without
  // this test Enter could start a second conversion from within the pump of the first.
  if (button && !IsWindowEnabled(button)) return;
  switch (id) {
    case IDC_CONVERTBTN:
      return TApplication::Guard([this] { Convert(); });
    case IDC_CANCELBTN:
      return Cancel();
    case IDC_INFOBTN:
      return TApplication::Guard([this] { Info(); });
    case IDC_FILENAMEBTN:
      return TApplication::Guard([this] { FileNameBtnClick(); });
    case IDC_QUITBTN:
      // Takes the same way out as the close box, once this handler has returned.
      PostMessageW(window_, WM_CLOSE, 0, 0);
      return;
    default:
      return;
  }
}

void TMainForm::FormCreate() {
  // LoadSettings only moves the window, and a file name given on the command line fills the box
  // before drops are accepted.
  LoadSettings();
  const std::wstring first = FirstCommandLineArgument(std::wstring_view(GetCommandLineW()));
  if (!first.empty()) SetFileName(first);
  DragAcceptFiles(window_, TRUE);
}

void TMainForm::FormDestroy() {
  SaveSettings();
}

void TMainForm::Convert() {
  // Returns only when the conversion is over; meanwhile other handlers of this form run from
  // ProcessMessages.
  Command.Run(*this, RTFEdit);
}

void TMainForm::Cancel() {
  Command.Cancel();
}

void TMainForm::Info() {
  ShowInfoDlg(window_, kProductName, kProductVersion, kMakerLine, icon_);
}

void TMainForm::FileNameBtnClick() {
  std::vector<wchar_t> name(kFileNameCapacity, L'\0');
  const std::wstring preset = WindowText(Control(IDC_FILENAMEEDIT));
  // Copies at most 32767 characters, so the zero-filled buffer keeps a terminating NUL even for an
  // overlong text.
  preset.copy(name.data(), std::min<std::size_t>(preset.size(), name.size() - 1));
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = window_;
  // Pairs of label and pattern, each ended by a NUL. The list must end with two; the literal's own
  // terminator is the second.
  dialog.lpstrFilter = L"soubory RTF\0*.rtf\0v\u0161echny soubory\0*.*\0";
  dialog.nFilterIndex = filterIndex_;
  dialog.lpstrFile = name.data();
  dialog.nMaxFile = DWORD(name.size());
  dialog.Flags = OFN_HIDEREADONLY | OFN_EXPLORER;
  if (GetOpenFileNameW(&dialog)) {
    SetFileName(name.data());
    filterIndex_ = dialog.nFilterIndex;
  }
  // Runs after a cancelled choice too. WM_NEXTDLGCTL, unlike SetFocus, also keeps the default
  // button's border right.
  SendMessageW(window_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Control(IDC_FILENAMEEDIT)), TRUE);
}

void TMainForm::WMDropFiles(HDROP drop) {
  // The first item's whole name, however long; the others are ignored.
  const UINT length = DragQueryFileW(drop, 0, nullptr, 0);
  // The length excludes the NUL that DragQueryFileW writes: a name of 10 characters needs 11, and
  // the resize to the returned 10 drops the NUL again.
  std::wstring name(std::size_t(length) + 1, L'\0');
  name.resize(DragQueryFileW(drop, 0, name.data(), length + 1));
  // Frees the drop's memory, so the name has to be copied out first.
  DragFinish(drop);
  SetFileName(name);
}

void TMainForm::SetFileName(const std::wstring& name) {
  SetWindowTextW(Control(IDC_FILENAMEEDIT), name.c_str());
}

HBRUSH TMainForm::FileNameEditBrush(HDC dc) const {
  SetBkColor(dc, GetSysColor(fileNameEditColor_));
  SetTextColor(dc, GetSysColor(IsWindowEnabled(Control(IDC_FILENAMEEDIT)) ? COLOR_WINDOWTEXT
                                                                          : COLOR_GRAYTEXT));
  // A system colour brush belongs to the system and must not be deleted, so a new one can be
  // fetched at every paint.
  return GetSysColorBrush(fileNameEditColor_);
}

void TMainForm::ApplyState(const TWindowState& state) {
  // Read before any control is disabled, so the check at the end concerns the control that had the
  // focus when the change began.
  const HWND focused = GetFocus();
  const HWND cancel = Control(IDC_CANCELBTN);
  EnableWindow(Control(IDC_FILENAMELABEL), state.FileNameLabelEnabled);
  EnableWindow(Control(IDC_FILENAMEEDIT), state.FileNameEditEnabled);
  fileNameEditColor_ = static_cast<int>(state.FileNameEditColor);
  // The box asks for its colours only when it paints, so a new fileNameEditColor_ would not show
  // without this.
  InvalidateRect(Control(IDC_FILENAMEEDIT), nullptr, TRUE);
  EnableWindow(Control(IDC_FILENAMEBTN), state.FileNameBtnEnabled);
  ShowWindow(Control(IDC_CONVERTLABEL), state.ConvertLabelVisible ? SW_SHOWNA : SW_HIDE);
  EnableWindow(Control(IDC_CONVERTBTN), state.ConvertBtnEnabled);
  EnableWindow(cancel, state.CancelBtnEnabled);
  // A control that was disabled under the focus hands it on, so that Esc and
  // Enter keep reaching the window.
  if (focused && IsChild(window_, focused) && !IsWindowEnabled(focused)) {
    const HWND next = state.CancelBtnEnabled ? cancel : Control(IDC_FILENAMEEDIT);
    SendMessageW(window_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(next), TRUE);
  }
}

std::string TMainForm::FileName() {
  return Narrow(WindowText(Control(IDC_FILENAMEEDIT)));
}

void TMainForm::ShowStatus(std::string_view text) {
  const HWND label = Control(IDC_CONVERTLABEL);
  SetWindowTextW(label, Widen(text).c_str());
  FitToText(label);
}

void TMainForm::SetProgressMax(int max) {
  // The 32-bit message is needed because PBM_SETRANGE takes 16-bit limits, and a long text's
  // maximum may pass 65535.
  SendMessageW(Control(IDC_CONVERTBAR), PBM_SETRANGE32, 0, max);
}

void TMainForm::SetProgressPosition(int position) {
  SendMessageW(Control(IDC_CONVERTBAR), PBM_SETPOS, WPARAM(position), 0);
}

void TMainForm::ProcessMessages() {
  TApplication::ProcessMessages();
}

}  // namespace quelvar::win32
