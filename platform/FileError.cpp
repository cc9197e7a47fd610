#include "platform/Files.h"

namespace quelvar::platform {

TFileError::TFileError(TFileAction action, std::string fileName, std::string reason)
    : std::runtime_error(fileName + ": " + reason),
      action_(action),
      fileName_(std::move(fileName)),
      reason_(std::move(reason)) {}

}  // namespace quelvar::platform
