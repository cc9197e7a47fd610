// Runs the real quelvar-convert as a child process with the wiring a test
// needs: standard input from a file, a pipe or a terminal, standard error on
// a terminal of a given width, another user, signals sent while it runs. A
// child that does not end within the timeout is killed and reported, so a
// hang fails the test instead of stalling it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace quelvar::testing {

struct TChildSetup {
  std::vector<std::string> Args = {};
  std::string StdinFile = "/dev/null";
  bool StdinTerminal = false;   // a terminal instead of StdinFile
  bool StdinIdlePipe = false;   // a pipe nobody writes to
  bool StderrTerminal = false;  // standard error (and the bar) on a terminal
  unsigned short Columns = 80;
  std::vector<std::string> Env = {};  // NAME=value, added to the test's own
  std::optional<uid_t> User = {};
  std::optional<unsigned long> FileSizeLimit = {};  // bytes, as ulimit -f sets it
};

class TChild {
 public:
  explicit TChild(const TChildSetup& setup);
  ~TChild();
  TChild(const TChild&) = delete;
  TChild& operator=(const TChild&) = delete;

  // Waits until what the terminal received contains text; false on timeout
  // or when the child ended first.
  bool WaitForTerminal(const std::string& text,
                       std::chrono::seconds timeout = std::chrono::seconds(20));
  void Signal(int signal) const;
  // Waits until the program handles signal itself (see WaitUntilCatching).
  bool Catching(int signal) const;
  // Ctrl+C typed on the terminal: the terminal sends SIGINT and echoes ^C.
  void PressCtrlC() const;
  // The wait status; -1 when the child had to be killed after the timeout.
  int Wait(std::chrono::seconds timeout = std::chrono::seconds(20));

  std::string Out() const;
  std::string Err() const;  // standard error when it is not a terminal
  const std::string& Terminal() const { return terminal_; }

 private:
  void Drain(int timeoutMs);

  pid_t pid_ = -1;
  int master_ = -1;       // the terminal's other end
  int idleWriter_ = -1;   // the idle pipe's write end, kept open
  std::string capture_;   // folder of the captured output
  std::string terminal_;  // bytes the terminal received
  bool ended_ = false;
  int status_ = 0;
};

bool ExitedWith(int status, int code);
bool KilledBy(int status, int signal);

}  // namespace quelvar::testing
