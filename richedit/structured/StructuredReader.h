// The structured reading of a file, for the HTML5 page. In: the bytes of a
// file, RTF when they begin with "{\rtf", plain text otherwise. Out: its
// structured document; plain text gives one paragraph a line, in one
// default format. Best effort, as the exact reading: malformed, truncated or
// hostile input gives what could be read, never an error.
#pragma once

#include <string_view>

#include "richedit/structured/StructuredDocument.h"

namespace quelvar::structured {

TStructuredDocument ReadStructured(std::string_view bytes);
TStructuredDocument ReadStructuredRtf(std::string_view bytes);
TStructuredDocument ReadStructuredPlainText(std::string_view bytes);

}  // namespace quelvar::structured
