/*
 * Builds the message of a file error and turns an input damaged during reading into one.
 */
#include "platform/Files.h"

namespace quelvar::platform {

// The base is initialised first, so it copies both strings before the members move them away.
TFileError::TFileError(TFileAction action, std::string fileName, std::string reason)
    : std::runtime_error(fileName + ": " + reason),
      action_(action),
      fileName_(std::move(fileName)),
      reason_(std::move(reason)) {}

void CheckIntact(const TInputBytes& bytes, const std::string& name) {
  if (!bytes.Intact()) {
    throw TFileError(TFileAction::Read, name, "changed or became unreadable while it was read");
  }
}

}  // namespace quelvar::platform
