// Text bound for the terminal with its control characters made visible: a
// file name may hold any byte but a slash, and an escape sequence or a
// line end in one must not act on the terminal or forge a message. C0
// controls and DEL become \xHH, the C1 controls of UTF-8 \u00HH; everything
// else, other UTF-8 included, passes unchanged.
#pragma once

#include <string>
#include <string_view>

namespace quelvar::cli {

std::string EscapeControls(std::string_view text);

}  // namespace quelvar::cli
