/*
 * Forks the program with its standard streams wired to files, a pipe or a pseudo-terminal, then
 * watches it from the parent. A failed redirection, user switch or exec ends the child with 126,
 * 125 or 127. Both waiting methods poll for the child's end and read the terminal in between; they
 * share ended_ and status_, so whichever reaps the child leaves its status for the other. Output
 * sent to files lies in a temporary folder that goes with the object, so it must be read before
 * then.
 */
#include "Child.h"

#include "CliRunner.h"
#include "Scratch.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace quelvar::testing {

namespace {

// A file that does not exist reads as an empty string, as Err does when standard error was a
// terminal.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs in the forked child, so a failure leaves through _exit: the test's own exit handlers and
// buffered output must not run a second time there.
void RedirectFile(const std::string& path, int flags, int to) {
  const int fd = open(path.c_str(), flags, 0600);
  if (fd < 0 || dup2(fd, to) < 0) _exit(126);
  close(fd);
}

// In the child: becomes the session leader with the terminal as its
// controlling one, so Ctrl+C behaves as on a real terminal.
void TakeTerminal(int slave) {
  // The order matters: a process can take a controlling terminal only as a session leader that has
  // none yet.
  setsid();
  ioctl(slave, TIOCSCTTY, 0);
}

}  // namespace

TChild::TChild(const TChildSetup& setup) {
  char pattern[] = "/tmp/quelvar-child-XXXXXX";
  if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
  capture_ = pattern;
  std::filesystem::permissions(capture_, std::filesystem::perms(0777));
  int slave = -1;
  const bool terminal = setup.StdinTerminal || setup.StderrTerminal;
  if (terminal) {
    winsize size = {};
    size.ws_col = setup.Columns;
    size.ws_row = 24;
    if (openpty(&master_, &slave, nullptr, nullptr, &size) != 0) {
      throw std::runtime_error("openpty failed");
    }
  }
  int idle[2] = {-1, -1};
  if (setup.StdinIdlePipe && pipe(idle) != 0) throw std::runtime_error("pipe failed");
  std::vector<std::string> args = {ConvertProgram()};
  args.insert(args.end(), setup.Args.begin(), setup.Args.end());
  pid_ = fork();
  if (pid_ == 0) {
    // An ignored signal stays ignored across exec, so a test run started with SIGINT ignored would
    // pass that on.
    std::signal(SIGINT, SIG_DFL);
    if (terminal) TakeTerminal(slave);
    if (setup.StdinTerminal) {
      dup2(slave, STDIN_FILENO);
    } else if (setup.StdinIdlePipe) {
      dup2(idle[0], STDIN_FILENO);
    } else {
      RedirectFile(setup.StdinFile, O_RDONLY, STDIN_FILENO);
    }
    RedirectFile(capture_ + "/out", O_WRONLY | O_CREAT | O_TRUNC, STDOUT_FILENO);
    if (setup.StderrTerminal) {
      dup2(slave, STDERR_FILENO);
    } else {
      RedirectFile(capture_ + "/err", O_WRONLY | O_CREAT | O_TRUNC, STDERR_FILENO);
    }
    // putenv keeps the pointer it is given, hence the copy; exec then replaces the whole memory.
    for (const std::string& variable : setup.Env) putenv(strdup(variable.c_str()));
    // The limit holds for every regular file the child writes, its captured output included.
    if (setup.FileSizeLimit) {
      const rlimit limit = {*setup.FileSizeLimit, *setup.FileSizeLimit};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Groups go first and the user last, since a process that has given up root may no longer
    // change its groups. A failure stops here rather than run the test as the wrong user.
    if (setup.User &&
        (setgroups(0, nullptr) != 0 || setresgid(*setup.User, *setup.User, *setup.User) != 0 ||
         setresuid(*setup.User, *setup.User, *setup.User) != 0)) {
      _exit(125);
    }
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  // With the parent's copy closed, the terminal's other end reports a hangup once the child's
  // copies are gone.
  if (slave >= 0) close(slave);
  // The write end stays open in the parent, so a read in the child waits instead of meeting the
  // end of the file.
  if (setup.StdinIdlePipe) {
    close(idle[0]);
    idleWriter_ = idle[1];
  }
}

TChild::~TChild() {
  // A child still running gets no more time: it is killed and reaped, so no process outlives the
  // test.
  if (!ended_) Wait(std::chrono::seconds(0));
  if (master_ >= 0) close(master_);
  if (idleWriter_ >= 0) close(idleWriter_);
  std::filesystem::remove_all(capture_);
}

// Takes at most one read of 4096 bytes. Without a terminal it just sleeps for the timeout, which
// paces the loop in Wait.
void TChild::Drain(int timeoutMs) {
  if (master_ < 0) {
    if (timeoutMs > 0) poll(nullptr, 0, timeoutMs);
    return;
  }
  pollfd ready = {master_, POLLIN, 0};
  if (poll(&ready, 1, timeoutMs) <= 0) return;
  char buffer[4096];
  const ssize_t got = read(master_, buffer, sizeof buffer);
  if (got > 0) terminal_.append(buffer, static_cast<std::size_t>(got));
}

bool TChild::WaitForTerminal(const std::string& text, std::chrono::seconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (terminal_.find(text) == std::string::npos) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    if (!ended_ && waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
    Drain(ended_ ? 0 : 5);
    // The program may have printed the text just before it ended, so what the terminal still holds
    // is read before the answer is given.
    if (ended_ && terminal_.find(text) == std::string::npos) {
      Drain(0);
      return terminal_.find(text) != std::string::npos;
    }
  }
  return true;
}

void TChild::Signal(int signal) const {
  kill(pid_, signal);
}

bool TChild::Catching(int signal) const {
  return WaitUntilCatching(pid_, signal);
}

void TChild::PressCtrlC() const {
  [[maybe_unused]] const ssize_t written = write(master_, "\x03", 1);
}

int TChild::Wait(std::chrono::seconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!ended_) {
    // Polls instead of blocking in waitpid, because a child that fills the terminal's buffer would
    // stop until someone reads it.
    if (waitpid(pid_, &status_, WNOHANG) == pid_) {
      ended_ = true;
      break;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status_, 0);
      ended_ = true;
      return -1;
    }
    Drain(5);
  }
  // Output can still be buffered after the end. Reading goes on until a round brings nothing new,
  // for at most 100 rounds.
  for (int i = 0; i < 100 && master_ >= 0; ++i) {
    const std::size_t before = terminal_.size();
    Drain(10);
    if (terminal_.size() == before) break;
  }
  return status_;
}

std::string TChild::Out() const {
  return ReadAll(capture_ + "/out");
}

std::string TChild::Err() const {
  return ReadAll(capture_ + "/err");
}

bool ExitedWith(int status, int code) {
  // -1 is the mark Wait gives for a timeout, not a wait status, so it is ruled out before the
  // macros decode it. KilledBy does the same, so a child killed for its timeout does not pass as
  // killed by SIGKILL.
  return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == code;
}

bool KilledBy(int status, int signal) {
  return status != -1 && WIFSIGNALED(status) && WTERMSIG(status) == signal;
}

}  // namespace quelvar::testing
