// The RTF reader. In: the bytes of a file that begins with "{\rtf".
// Out: the document it holds, best effort: malformed, truncated or hostile
// input gives what could be read, never an error.
#pragma once

#include <string_view>

#include "richedit/RichDocument.h"

namespace quelvar {

TRichDocument ReadRtf(std::string_view bytes);

}  // namespace quelvar
