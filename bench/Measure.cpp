/*
 * Times work in forked children and condenses the runs into medians. The public functions wrap the
 * work in TRuns, which calls RunOnce for each run and keeps the seconds and the highest peak. One
 * failed run ends the series, and the result then has Ok false and zeros.
 */
#include "Measure.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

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
    // _exit skips the parent's exit handlers and does not flush the stdio buffers copied by the
    // fork, which would print the parent's pending text twice.
    _exit(sent ? 0 : 1);
  }
  // The parent must drop its write end, or read would wait forever for a child that died without
  // sending.
  close(fds[1]);
  const bool received = read(fds[0], &seconds, sizeof seconds) == sizeof seconds;
  close(fds[0]);
  int status = 0;
  struct rusage usage {};
  wait4(child, &status, 0, &usage);
  // Linux gives ru_maxrss in KiB.
  peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
  return received && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  // 3, 1, 2 gives 2; 4, 1, 2, 3 gives 2.5. The list must not be empty.
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::function<double()> Timed(const std::function<void()>& work) {
  // Holds a reference, so the work must outlive the returned function.
  return [&work] {
    const double start = Now();
    work();
    return Now() - start;
  };
}

// Collects the runs of one measured piece of work.
class TRuns {
 public:
  explicit TRuns(std::function<double()> work) : work_(std::move(work)) {}
  bool Run() {
    double seconds = 0, peak = 0;
    if (!RunOnce(work_, seconds, peak)) return false;
    seconds_.push_back(seconds);
    peakMiB_ = std::max(peakMiB_, peak);
    return true;
  }
  double Last() const { return seconds_.back(); }
  TMeasurement Result(bool ok) const {
    return ok ? TMeasurement{Median(seconds_), peakMiB_, true} : TMeasurement{};
  }

 private:
  std::function<double()> work_;
  std::vector<double> seconds_;
  double peakMiB_ = 0;
};

}  // namespace

TMeasurement MeasureInChild(const std::function<void()>& work, int runs) {
  return MeasurePartInChild(Timed(work), runs);
}

TMeasurement MeasurePartInChild(const std::function<double()>& work, int runs) {
  TRuns measured(work);
  // With no runs the result is a failure, which also keeps Median from an empty list.
  bool ok = runs > 0;
  for (int i = 0; ok && i < runs; ++i) ok = measured.Run();
  return measured.Result(ok);
}

TPair MeasurePaired(const std::function<void()>& first, const std::function<void()>& second,
                    int runs) {
  TRuns a(Timed(first)), b(Timed(second));
  std::vector<double> ratios;
  bool ok = runs > 0;
  for (int i = 0; ok && i < runs; ++i) {
    ok = a.Run() && b.Run();
    if (ok) ratios.push_back(a.Last() / b.Last());
  }
  return {a.Result(ok), b.Result(ok), ok ? Median(ratios) : 0};
}

void RunCommand(const std::string& command) {
  // Makes RunOnce see a failed child, so the run does not count.
  if (std::system(command.c_str()) != 0) _exit(1);
}

}  // namespace quelvar::bench
