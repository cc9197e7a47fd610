/*
 * Takes messages one by one through TakeMessage, shared by the main loop and the pump. A quit
 * message met in either sets the flag that ends Run.
 */
#include "win32/Application.h"

#include "platform/windows/WideText.h"
#include "resources/Product.h"
#include "windowmodel/ErrorText.h"

namespace quelvar::win32 {

using platform::Widen;

bool TApplication::TakeMessage() {
  MSG message;
  if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) return false;
  if (message.message == WM_QUIT) {
    terminated_ = true;
    return true;
  }
  // IsDialogMessageW has already translated and dispatched a message it accepts; passing it on
  // would handle it twice.
  if (mainWindow_ && IsDialogMessageW(mainWindow_, &message)) return true;
  TranslateMessage(&message);
  DispatchMessageW(&message);
  return true;
}

void TApplication::ProcessMessages() {
  while (TakeMessage()) {
  }
}

void TApplication::Run() {
  while (!terminated_) {
    // Waits only once the queue is empty, so an idle program uses no processor time.
    if (!TakeMessage()) WaitMessage();
  }
}

void TApplication::ShowException(std::exception_ptr error) {
  const std::wstring text = Widen(ErrorBoxText(error));
  // The box is modal to the main window while that is on screen.
  const HWND owner = mainWindow_ && IsWindowVisible(mainWindow_) ? mainWindow_ : nullptr;
  MessageBoxW(owner, text.c_str(), Widen(kProductName).c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace quelvar::win32
