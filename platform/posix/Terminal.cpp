/*
 * Tells whether a standard stream is a terminal, how wide it is and whether escape sequences suit
 * it, from isatty, the window size call and TERM.
 */
#include "platform/Terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace quelvar::platform {

namespace {

constexpr int kDefaultColumns = 80;

int FdOf(TStream stream) {
  switch (stream) {
    case TStream::Input:
      return STDIN_FILENO;
    case TStream::Output:
      return STDOUT_FILENO;
    case TStream::Error:
      break;
  }
  return STDERR_FILENO;
}

}  // namespace

bool IsTerminal(TStream stream) {
  return isatty(FdOf(stream)) == 1;
}

int TerminalColumns(TStream stream) {
  winsize size = {};
  // A terminal whose size was not set can report 0 columns; that falls back to 80, as a failed
  // call does.
  if (ioctl(FdOf(stream), TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return kDefaultColumns;
}

bool TerminalTakesEscapes() {
  const char* term = std::getenv("TERM");
  return term && *term && std::string_view(term) != "dumb";
}

}  // namespace quelvar::platform
