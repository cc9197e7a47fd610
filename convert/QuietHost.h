// A host for runs nobody watches or cancels: a fixed source name and the
// default load and save.
#pragma once

#include <string>

#include "convert/ConvertHost.h"

namespace quelvar {

class TQuietHost : public TConvertHost {
 public:
  explicit TQuietHost(std::string source = {}) : source_(std::move(source)) {}
  std::string SourceName() override { return source_; }
  bool Canceled() override { return false; }

 private:
  std::string source_;
};

}  // namespace quelvar
