/*
 * Sorts the error of a failed call into retry or failure, waiting in poll without a time limit for
 * a stream that is not ready.
 */
#include "platform/posix/Transfer.h"

#include <poll.h>

#include <cerrno>

namespace quelvar::platform {

bool RetryAfter(const TTransfer& transfer, int fd, short events, int error) {
  if (error == EINTR) {
    transfer.Ask();
    return true;
  }
  if (error != EAGAIN && error != EWOULDBLOCK) return false;
  pollfd ready = {fd, events, 0};
  // A signal that breaks off the wait is no failure: the check is asked and the caller tries
  // again.
  if (poll(&ready, 1, -1) < 0 && errno != EINTR) return false;
  transfer.Ask();
  return true;
}

}  // namespace quelvar::platform
