/*
 * Copies the text, since a later strerror call may overwrite it.
 */
#include <cstring>

#include "platform/Files.h"

namespace quelvar::platform {

std::string ErrorText(int systemError) {
  return std::strerror(systemError);
}

}  // namespace quelvar::platform
