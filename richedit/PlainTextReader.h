// The plain-text reader. In: any bytes. Out: a document in the control's
// default attributes, left-aligned, one paragraph per line. UTF-8 (with or
// without a byte-order mark) and UTF-16 with a byte-order mark are decoded;
// anything else is taken as Windows-1250 bytes. CR LF, a lone LF and a lone
// CR each end a paragraph; NUL bytes are dropped.
#pragma once

#include <string_view>

#include "richedit/RichDocument.h"

namespace quelvar {

TRichDocument ReadPlainText(std::string_view bytes);

}  // namespace quelvar
