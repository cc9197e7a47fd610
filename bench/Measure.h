// Runs a piece of work in a child process, so that its peak memory is its
// own, and reports how long it took and how much memory it used at most.
#pragma once

#include <functional>
#include <string>

namespace quelvar::bench {

struct TMeasurement {
  double Seconds = 0;
  double PeakMiB = 0;
  bool Ok = false;
};

// Best time of `runs` runs; peak memory of the largest run.
TMeasurement MeasureInChild(const std::function<void()>& work, int runs);
// The same, for work that times the part of itself that counts and returns
// those seconds.
TMeasurement MeasurePartInChild(const std::function<double()>& work, int runs);

// Seconds on a steady clock.
double Now();

// Runs a shell command `runs` times; best wall time.
TMeasurement MeasureCommand(const std::string& command, int runs);

}  // namespace quelvar::bench
