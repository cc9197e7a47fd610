// What the command line needs to know of its terminal: whether a stream is
// one, how wide it is and whether it takes cursor escapes.
#pragma once

namespace quelvar::platform {

enum class TStream { Input, Output, Error };

bool IsTerminal(TStream stream);
// Columns of the terminal on the stream; 80 when it does not say.
int TerminalColumns(TStream stream);
// False for a terminal that takes no escape sequences (TERM=dumb).
bool TerminalTakesEscapes();

}  // namespace quelvar::platform
