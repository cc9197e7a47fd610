// Waiting again on POSIX after a signal broke off a call or a stream was not
// ready.
#pragma once

#include "platform/Transfer.h"

namespace quelvar::platform {

// After a call on fd failed with error: true to try again (an interrupted
// call, a stream not ready yet, waited for), false for a real failure.
// Asks the transfer's check first, which may stop it.
bool RetryAfter(const TTransfer& transfer, int fd, short events, int error);

}  // namespace quelvar::platform
