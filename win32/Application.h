// The application object of quelvar.exe: the message loop and the pump that
// a running conversion calls, both taking messages the same way (the main
// window's keyboard handling first), and the error reporting that shows every
// exception leaving a handler in a box captioned "Quelvar" and lets the
// program go on. One thread; nothing is locked.
#pragma once

#include <windows.h>

#include <exception>

namespace quelvar::win32 {

class TApplication {
 public:
  // The window whose Tab, Enter, Esc and accelerators the loop handles.
  static void SetMainWindow(HWND window) { mainWindow_ = window; }
  // Runs until the quit message is taken, by the loop or by a pump.
  static void Run();
  // Handles every pending message, never waits; a quit message sets
  // Terminated and the draining goes on.
  static void ProcessMessages();
  static void Terminate() { PostQuitMessage(0); }
  static bool Terminated() { return terminated_; }

  // The message with the period rule applied, MB_OK and the stop icon.
  static void ShowException(std::exception_ptr error);
  // Runs one handler; an exception that leaves it is shown.
  template <typename Handler>
  static void Guard(Handler&& handler) {
    try {
      handler();
    } catch (...) {
      ShowException(std::current_exception());
    }
  }

 private:
  // False when no message was waiting.
  static bool TakeMessage();

  static inline HWND mainWindow_ = nullptr;
  static inline bool terminated_ = false;
};

}  // namespace quelvar::win32
