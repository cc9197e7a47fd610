// Ctrl+C and the end of a session as a cancel request for a command-line
// run. After CatchInterrupts, such a signal (SIGINT, SIGTERM, SIGHUP here)
// removes the temporary files of unfinished saves, sets the flag that
// InterruptRequested reads and breaks off any wait (a pipe, a terminal, a
// named pipe), so the run stops at its next check. A signal the process was
// started to ignore stays ignored. A write past the file-size limit then
// fails as a write (EFBIG) instead of ending the process (SIGXFSZ), so that
// it is reported and cleaned up like a full disk.
#pragma once

namespace quelvar::platform {

void CatchInterrupts();
bool InterruptRequested();
// Ends the process the way the interrupt would have ended it, once the
// program has cleaned up: a shell loop around it then stops too.
[[noreturn]] void EndByInterrupt();

}  // namespace quelvar::platform
