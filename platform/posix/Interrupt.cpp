#include "platform/Interrupt.h"

#include <signal.h>
#include <unistd.h>

#include <csignal>

#include "platform/posix/PendingFiles.h"

namespace quelvar::platform {

namespace {

constexpr int kInterrupts[] = {SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t caught = 0;

void OnInterrupt(int signal) {
  RemovePendingFiles();
  caught = signal;
}

}  // namespace

void CatchInterrupts() {
  struct sigaction action = {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  for (const int signal : kInterrupts) sigaddset(&action.sa_mask, signal);
  // No SA_RESTART: a read from an idle pipe or terminal returns, so the run
  // sees the request instead of waiting on.
  action.sa_flags = 0;
  for (const int signal : kInterrupts) {
    struct sigaction previous;
    if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
    sigaction(signal, &action, nullptr);
  }
  std::signal(SIGXFSZ, SIG_IGN);
}

bool InterruptRequested() {
  return caught != 0;
}

void EndByInterrupt() {
  const int signal = caught != 0 ? static_cast<int>(caught) : SIGINT;
  std::signal(signal, SIG_DFL);
  sigset_t unblock;
  sigemptyset(&unblock);
  sigaddset(&unblock, signal);
  sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
  raise(signal);
  _exit(128 + signal);
}

}  // namespace quelvar::platform
