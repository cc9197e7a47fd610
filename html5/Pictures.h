// Writes one picture into the current line: PNG, JPEG and metafiles that
// libwmf can draw as <img> with the document's size, embedded as a data:
// address or handed out as a file; anything else as an empty frame of that
// size with a title that says what is missing, counted on the page.
#pragma once

#include <cstdint>

#include "html5/PageContext.h"

namespace quelvar::html5 {

void WritePicture(TPageContext& ctx, std::uint32_t index);

}  // namespace quelvar::html5
