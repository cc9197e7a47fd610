// The promises of a structured document, checked: what the fuzz target and
// the corpus tests require of every document the structured reading gives.
// In: a document. Out: the first promise it breaks, or an empty string.
#pragma once

#include <string>

#include "richedit/structured/StructuredDocument.h"

namespace quelvar::structured {

std::string BrokenInvariant(const TStructuredDocument& doc);

}  // namespace quelvar::structured
