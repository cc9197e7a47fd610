#include "platform/posix/Transfer.h"

#include <poll.h>

#include <cerrno>

namespace quelvar::platform {

void TTransfer::Ask() const {
  if (Check && Check(Done, Total)) throw TStopped();
}

bool TTransfer::Retry(int fd, short events, int error) const {
  if (error == EINTR) {
    Ask();
    return true;
  }
  if (error != EAGAIN && error != EWOULDBLOCK) return false;
  pollfd ready = {fd, events, 0};
  if (poll(&ready, 1, -1) < 0 && errno != EINTR) return false;
  Ask();
  return true;
}

}  // namespace quelvar::platform
