// Writes one paragraph's content into the current line: text in its
// formatting elements, line breaks, links, bookmarks, pictures and note
// references. Formatting elements are closed at every link boundary, and a
// link inside a link is left out (its text kept), so the markup always nests.
// Returns whether anything visible was written.
#pragma once

#include "html5/PageContext.h"

namespace quelvar::html5 {

bool WriteInlines(TPageContext& ctx, const structured::TParagraph& para);

}  // namespace quelvar::html5
