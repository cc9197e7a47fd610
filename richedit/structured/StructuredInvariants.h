// The promises of TStructuredDocument, checked in one place for the fuzz
// target and the tests. In: a document. Out: the first promise it breaks,
// or nullptr when it keeps them all.
#pragma once

#include "richedit/structured/StructuredDocument.h"

namespace quelvar::structured {

const char* BrokenInvariant(const TStructuredDocument& doc);

}  // namespace quelvar::structured
