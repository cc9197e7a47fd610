// Turns a loaded document into the lines of its page: the head, the walk over
// every character and the closing. Pumps and polls for cancel through the
// host every 100 characters; a cancelled walk still gets its closing.
#pragma once

#include "convert/ConvertHost.h"
#include "markup/HtmlList.h"
#include "richedit/RichEdit.h"

namespace quelvar {

THtmlList WritePage(TRichEdit& edit, TConvertHost& host);

}  // namespace quelvar
