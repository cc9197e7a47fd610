// A host that records what the run asks of it, and can cancel at a pump.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "convert/ConvertHost.h"

namespace quelvar::testing {

class TRecordingHost : public TConvertHost {
 public:
  explicit TRecordingHost(std::string source) : source_(std::move(source)) {}

  std::vector<std::string> Events;
  bool CancelFlag = false;
  // Runs inside the pump with the pump's number, counted from 1.
  std::function<void(int)> OnPump;

  void EnterConvertingState() override { Events.push_back("converting"); }
  void ReturnToIdleState() override { Events.push_back("idle"); }
  std::string SourceName() override { return source_; }
  void ShowStatus(std::string_view text) override { Events.emplace_back(text); }
  void SetProgressMax(std::size_t max) override { Events.push_back("max " + std::to_string(max)); }
  void SetProgressPosition(std::size_t position) override {
    Events.push_back("position " + std::to_string(position));
  }
  void ProcessMessages() override {
    Events.push_back("pump");
    if (OnPump) OnPump(++pumps_);
  }
  bool Canceled() override { return CancelFlag; }

 private:
  std::string source_;
  int pumps_ = 0;
};

}  // namespace quelvar::testing
