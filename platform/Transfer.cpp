/*
 * Asks the check during a transfer and refuses oversized input.
 */
#include "platform/Transfer.h"

namespace quelvar::platform {

namespace {

// TTransfer keeps its check by reference, so the empty one needs static lifetime.
const TTransferCheck kNoCheck;

}  // namespace

void TTransfer::Ask() const {
  if (Check && Check(Done, Total)) throw TStopped();
}

TTransfer SaveProgress(const TTransferCheck& check, bool inPlace, std::uint64_t done,
                       std::uint64_t expected) {
  const bool pastReturn = inPlace && done > 0;
  return {pastReturn ? kNoCheck : check, done, expected};
}

void CheckInputSize(const std::string& name, std::uint64_t size) {
  // Exactly 1 GiB passes; one byte more throws, naming 1024 MiB.
  if (size > kMaxInputBytes) {
    throw TFileError(TFileAction::Read, name,
                     "larger than " + std::to_string(kMaxInputBytes >> 20) + " MiB, the limit");
  }
}

}  // namespace quelvar::platform
