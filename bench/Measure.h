// Runs a piece of work in a child process, so that its peak memory is its
// own, and reports how long it took and how much memory it used at most.
// The machine is shared, so every figure is the median of several runs, and
// two things compared are run in pairs, one right after the other.
#pragma once

#include <functional>
#include <string>

namespace quelvar::bench {

struct TMeasurement {
  double Seconds = 0;
  double PeakMiB = 0;
  bool Ok = false;
};

// Median time of `runs` runs; peak memory of the largest run.
TMeasurement MeasureInChild(const std::function<void()>& work, int runs);
// The same, for work that times the part of itself that counts and returns
// those seconds.
TMeasurement MeasurePartInChild(const std::function<double()>& work, int runs);

struct TPair {
  TMeasurement First;
  TMeasurement Second;
  double Ratio = 0;  // median of first's time over second's, run by run
};

// Runs first and second alternately `runs` times each.
TPair MeasurePaired(const std::function<void()>& first, const std::function<void()>& second,
                    int runs);

// Runs a shell command; exits the child with failure when the command fails.
void RunCommand(const std::string& command);

// Seconds on a steady clock.
double Now();

}  // namespace quelvar::bench
