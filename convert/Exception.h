// The program's failures: an exception that carries the message the user
// sees (UTF-8) and, apart from it, the reason in the system's words, which
// a front end shows after the message where there is room for it.
#pragma once

#include <stdexcept>
#include <string>

namespace quelvar {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message, std::string reason = {})
      : std::runtime_error(message), reason_(std::move(reason)) {}
  // Empty when the message says it all.
  const std::string& Reason() const { return reason_; }
  // The message, then the reason in parentheses.
  std::string WithReason() const {
    return reason_.empty() ? what() : std::string(what()) + " (" + reason_ + ")";
  }

 private:
  std::string reason_;
};

}  // namespace quelvar
