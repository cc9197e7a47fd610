// The program's failures: an exception that carries the message the user
// sees (UTF-8).
#pragma once

#include <stdexcept>

namespace quelvar {

class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace quelvar
