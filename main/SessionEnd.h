// The end of the session (logout, shutdown: SIGTERM or SIGHUP) ends the
// program the normal way, so the main window is destroyed and saves its
// position, and the exit code is 0.
#pragma once

namespace quelvar {

void QuitWhenTheSessionEnds();

}  // namespace quelvar
