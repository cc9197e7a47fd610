#include "Measure.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace quelvar::bench {

double Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

namespace {

// One run in a child: its time goes back through a pipe, its peak memory
// comes from the kernel's accounting of the child.
bool RunOnce(const std::function<double()>& work, double& seconds, double& peakMiB) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    const double elapsed = work();
    const bool sent = write(fds[1], &elapsed, sizeof elapsed) == sizeof elapsed;
    _exit(sent ? 0 : 1);
  }
  close(fds[1]);
  const bool received = read(fds[0], &seconds, sizeof seconds) == sizeof seconds;
  close(fds[0]);
  int status = 0;
  struct rusage usage {};
  wait4(child, &status, 0, &usage);
  peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
  return received && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

TMeasurement MeasureInChild(const std::function<void()>& work, int runs) {
  return MeasurePartInChild(
      [&] {
        const double start = Now();
        work();
        return Now() - start;
      },
      runs);
}

TMeasurement MeasurePartInChild(const std::function<double()>& work, int runs) {
  TMeasurement m;
  m.Seconds = 1e9;
  for (int i = 0; i < runs; ++i) {
    double seconds = 0, peak = 0;
    if (!RunOnce(work, seconds, peak)) return m;
    m.Seconds = std::min(m.Seconds, seconds);
    m.PeakMiB = std::max(m.PeakMiB, peak);
  }
  m.Ok = true;
  return m;
}

TMeasurement MeasureCommand(const std::string& command, int runs) {
  return MeasureInChild(
      [&] {
        if (std::system(command.c_str()) != 0) _exit(1);
      },
      runs);
}

}  // namespace quelvar::bench
