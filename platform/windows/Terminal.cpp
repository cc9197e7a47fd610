/*
 * Answers questions about the standard streams through console calls, which fail for files and
 * pipes and so tell them from a console. TerminalTakesEscapes also changes the console: it
 * switches escape processing on and reports whether that worked.
 */
#include "platform/Terminal.h"

#include <windows.h>

namespace quelvar::platform {

namespace {

constexpr int kDefaultColumns = 80;

HANDLE HandleOf(TStream stream) {
  switch (stream) {
    case TStream::Input:
      return GetStdHandle(STD_INPUT_HANDLE);
    case TStream::Output:
      return GetStdHandle(STD_OUTPUT_HANDLE);
    case TStream::Error:
      break;
  }
  return GetStdHandle(STD_ERROR_HANDLE);
}

}  // namespace

bool IsTerminal(TStream stream) {
  DWORD mode = 0;
  return GetConsoleMode(HandleOf(stream), &mode) != 0;
}

int TerminalColumns(TStream stream) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(HandleOf(stream), &info)) return kDefaultColumns;
  // Both edges belong to the window, hence the 1: Left 0 and Right 119 give 120 columns. The
  // buffer's own width can be larger than what is visible.
  const int columns = info.srWindow.Right - info.srWindow.Left + 1;
  return columns > 0 ? columns : kDefaultColumns;
}

// A console takes escape sequences once asked to; older ones refuse.
bool TerminalTakesEscapes() {
  const HANDLE error = HandleOf(TStream::Error);
  DWORD mode = 0;
  if (!GetConsoleMode(error, &mode)) return false;
  return SetConsoleMode(error, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

}  // namespace quelvar::platform
