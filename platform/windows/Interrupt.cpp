#include "platform/Interrupt.h"

#include <windows.h>

#include <atomic>

#include "platform/windows/PendingFiles.h"

namespace quelvar::platform {

namespace {

// The exit code of a console program that Ctrl+C ended; cmd.exe then stops
// a batch file too.
constexpr UINT kControlCExit = 0xC000013A;

std::atomic<bool> caught{false};
HANDLE mainThread = nullptr;

// Runs on a thread of the system's. Ctrl+C and Ctrl+Break become a cancel
// request and break off a wait for input; the console closing or the session
// ending takes the temporary files along before the system ends the process.
BOOL WINAPI OnConsoleEvent(DWORD event) {
  caught = true;
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
    if (mainThread) CancelSynchronousIo(mainThread);
    return TRUE;
  }
  RemovePendingFiles();
  return FALSE;
}

}  // namespace

void CatchInterrupts() {
  DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &mainThread, 0,
                  FALSE, DUPLICATE_SAME_ACCESS);
  SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

bool InterruptRequested() {
  return caught;
}

void EndByInterrupt() {
  ExitProcess(kControlCExit);
}

}  // namespace quelvar::platform
