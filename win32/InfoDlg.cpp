/*
 * Shows a modal information box with product texts, an icon and two clickable contact labels.
 * ShowInfoDlg keeps a TInfoDlg on its stack and passes its address to the dialog procedure, which
 * stores it in the window and forwards messages to it. Fill creates the fonts, brush and icon copy
 * that later painting uses. Pointer moves change the stored link colours and invalidate the
 * labels, and the colour message applies them at the next repaint.
 */
#include "win32/InfoDlg.h"

#include <shellapi.h>

#include <string>

#include "platform/windows/WideText.h"
#include "resources/Product.h"
#include "win32/ControlText.h"
#include "win32/ResourceIds.h"

namespace quelvar::win32 {

using platform::Widen;

namespace {

constexpr COLORREF kPanelColor = RGB(224, 224, 224);
constexpr COLORREF kLinkColor = RGB(0, 0, 255);
constexpr COLORREF kHoverColor = RGB(255, 0, 0);
// Neither value is 0 or -1, which DialogBoxParamW returns when it fails, so a box that could not
// open is not taken for a closed one.
constexpr INT_PTR kCloseResult = 1;
constexpr INT_PTR kCancelResult = 2;

// The views only borrow the caller's text, which is enough because the box is modal and the caller
// waits until it is gone.
struct TInfoContent {
  std::string_view Name;
  std::string_view Version;
  std::string_view MakerLine;
  HICON Icon;
};

class TInfoDlg {
 public:
  explicit TInfoDlg(const TInfoContent& content) : content_(content) {}
  // Runs after the modal call has returned and the window is destroyed, so no control still uses
  // these objects. Handles stay null if the box never reached Fill.
  ~TInfoDlg() {
    if (icon_) DestroyIcon(icon_);
    if (linkFont_) DeleteObject(linkFont_);
    if (nameFont_) DeleteObject(nameFont_);
    if (panelBrush_) DeleteObject(panelBrush_);
  }
  TInfoDlg(const TInfoDlg&) = delete;
  TInfoDlg& operator=(const TInfoDlg&) = delete;

  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) SetWindowLongPtrW(window, DWLP_USER, lParam);
    auto* dialog = reinterpret_cast<TInfoDlg*>(GetWindowLongPtrW(window, DWLP_USER));
    // Messages such as WM_SETFONT arrive before WM_INITDIALOG, when no object is stored yet; they
    // get the default handling.
    if (!dialog) return FALSE;
    if (message == WM_INITDIALOG) dialog->window_ = window;
    return dialog->OnMessage(message, wParam, lParam);
  }

 private:
  HWND Control(int id) const { return GetDlgItem(window_, id); }

  INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
      case WM_INITDIALOG:
        Fill();
        return TRUE;
      case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam));
        return TRUE;
      case WM_CLOSE:
        // Closing by the title bar gives the cancel result, so ShowInfoDlg returns false; Esc
        // arrives as the IDCANCEL command instead and counts as the Close button.
        EndDialog(window_, kCancelResult);
        return TRUE;
      case WM_SETCURSOR:
        return OnSetCursor(reinterpret_cast<HWND>(wParam), HIWORD(lParam));
      case WM_CTLCOLORSTATIC:
        return OnStaticColor(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
      case WM_PAINT:
        PaintPanel();
        return TRUE;
      default:
        return FALSE;
    }
  }

  void Fill() {
    SetText(IDC_APPNAMELABEL, std::string(content_.Name));
    SetText(IDC_APPVERSIONLABEL, "Verze " + std::string(content_.Version));
    SetText(IDC_APPCOPYRIGHTLABEL, std::string(content_.MakerLine));
    SetText(IDC_EMAILLABEL, kContactEmail);
    SetText(IDC_WWWLABEL, kContactWeb);
    // The dialog's own copy: the caller's icon outlives the box untouched.
    icon_ = CopyIcon(content_.Icon);
    SendDlgItemMessageW(window_, IDC_APPICONIMAGE, STM_SETICON, WPARAM(icon_), 0);
    // Both fonts start from the dialog's own, so they keep its face and size. The one LOGFONTW
    // serves twice: underlined for the links, then with the underline taken off and the weight set
    // to bold for the name.
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window_, WM_GETFONT, 0, 0)), sizeof(font),
               &font);
    font.lfUnderline = TRUE;
    linkFont_ = CreateFontIndirectW(&font);
    panelBrush_ = CreateSolidBrush(kPanelColor);
    font.lfUnderline = FALSE;
    font.lfWeight = FW_BOLD;
    nameFont_ = CreateFontIndirectW(&font);
    SendDlgItemMessageW(window_, IDC_APPNAMELABEL, WM_SETFONT, WPARAM(nameFont_), FALSE);
    SendDlgItemMessageW(window_, IDC_EMAILLABEL, WM_SETFONT, WPARAM(linkFont_), FALSE);
    SendDlgItemMessageW(window_, IDC_WWWLABEL, WM_SETFONT, WPARAM(linkFont_), FALSE);
    // Labels take their text's size: a link's area is its text, and a long
    // name or maker line widens its label.
    for (int id : {IDC_APPNAMELABEL, IDC_APPVERSIONLABEL, IDC_APPCOPYRIGHTLABEL, IDC_LABEL3,
                   IDC_LABEL1, IDC_LABEL2, IDC_EMAILLABEL, IDC_WWWLABEL}) {
      // Must come after the texts and fonts are set, because the size is measured from both.
      FitToText(Control(id));
    }
  }

  void SetText(int id, const std::string& text) {
    SetDlgItemTextW(window_, id, Widen(text).c_str());
  }

  void OnCommand(int id, int code) {
    if (id == IDC_CLOSEBTN || id == IDCANCEL) {
      EndDialog(window_, kCloseResult);
    } else if (id == IDC_EMAILLABEL && code == STN_CLICKED) {
      ShellOpen("mailto:" + std::string(kContactEmail));
    } else if (id == IDC_WWWLABEL && code == STN_CLICKED) {
      ShellOpen(kContactWeb);
    }
  }

  // The shell's answer is not examined: without a mail program the box stays.
  void ShellOpen(const std::string& target) {
    ShellExecuteW(window_, nullptr, Widen(target).c_str(), nullptr, nullptr, SW_SHOW);
  }

  // Every pointer move over the box reaches here, with the window under the
  // pointer: a link turns red, the other blue; the "Kontakt:" label and the
  // etched lines change nothing; anywhere else both are blue.
  INT_PTR OnSetCursor(HWND under, UINT mouseMessage) {
    const HWND email = Control(IDC_EMAILLABEL);
    const HWND web = Control(IDC_WWWLABEL);
    const bool overLink = under == email || under == web;
    if (mouseMessage == WM_MOUSEMOVE) {
      if (overLink) {
        SetLinkColors(under == email ? kHoverColor : kLinkColor,
                      under == web ? kHoverColor : kLinkColor);
      } else if (under != Control(IDC_LABEL3) && under != Control(IDC_BEVEL1) &&
                 under != Control(IDC_BEVEL2)) {
        SetLinkColors(kLinkColor, kLinkColor);
      }
    }
    if (!overLink) return FALSE;
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
    // A dialog procedure's return value only says that the message was handled; the result itself
    // goes into DWLP_MSGRESULT. Without TRUE there, the default handling would set the arrow over
    // the hand.
    SetWindowLongPtrW(window_, DWLP_MSGRESULT, TRUE);
    return TRUE;
  }

  void SetLinkColors(COLORREF email, COLORREF web) {
    // A label is repainted only when its colour changes, or each pointer move would make it
    // flicker. InvalidateRect merely marks the area, so the new colours may be stored after it and
    // are still in place when the label asks for them.
    if (email != emailColor_) InvalidateRect(Control(IDC_EMAILLABEL), nullptr, TRUE);
    if (web != webColor_) InvalidateRect(Control(IDC_WWWLABEL), nullptr, TRUE);
    emailColor_ = email;
    webColor_ = web;
  }

  INT_PTR OnStaticColor(HDC dc, HWND label) {
    const int id = GetDlgCtrlID(label);
    const bool onPanel = id == IDC_LABEL1 || id == IDC_LABEL2 || id == IDC_LABEL3 ||
                         id == IDC_EMAILLABEL || id == IDC_WWWLABEL;
    // Zero leaves the name, version, maker line and icon with the default colours, as they lie
    // outside the grey band.
    if (!onPanel) return FALSE;
    if (id == IDC_EMAILLABEL) SetTextColor(dc, emailColor_);
    if (id == IDC_WWWLABEL) SetTextColor(dc, webColor_);
    SetBkColor(dc, kPanelColor);
    // This message is an exception: its result, the brush, is returned directly and not through
    // DWLP_MSGRESULT. The brush stays owned by the dialog object.
    return reinterpret_cast<INT_PTR>(panelBrush_);
  }

  // The contact band fills the width between the two etched lines.
  void PaintPanel() {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window_, &paint);
    RECT client{}, top{}, bottom{};
    GetClientRect(window_, &client);
    GetWindowRect(Control(IDC_BEVEL1), &top);
    GetWindowRect(Control(IDC_BEVEL2), &bottom);
    // GetWindowRect gives screen coordinates; a RECT is two points, so both corners are turned
    // into client coordinates in one call.
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&top), 2);
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&bottom), 2);
    // From the lower edge of the upper line to the upper edge of the lower one: lines at 100 to
    // 102 and 160 to 162 give a band from 102 to 160.
    const RECT band{client.left, top.bottom, client.right, bottom.top};
    FillRect(dc, &band, panelBrush_);
    EndPaint(window_, &paint);
  }

  TInfoContent content_;
  HWND window_ = nullptr;
  HICON icon_ = nullptr;
  HFONT linkFont_ = nullptr;
  HFONT nameFont_ = nullptr;
  HBRUSH panelBrush_ = nullptr;
  COLORREF emailColor_ = kLinkColor;
  COLORREF webColor_ = kLinkColor;
};

}  // namespace

bool ShowInfoDlg(HWND owner, std::string_view name, std::string_view version,
                 std::string_view makerLine, HICON icon) {
  TInfoDlg dialog({name, version, makerLine, icon});
  const INT_PTR result =
      DialogBoxParamW(reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE)),
                      MAKEINTRESOURCEW(IDD_INFODLG), owner, TInfoDlg::DialogProc,
                      reinterpret_cast<LPARAM>(&dialog));
  return result == kCloseResult;
}

}  // namespace quelvar::win32
