// A field instruction read as a hyperlink. In: the instruction text of a
// field, UTF-8. Out: the link when it is HYPERLINK "target" with its \l
// "anchor" and \o "tip" switches, as written (unfiltered); nothing for any
// other field.
#pragma once

#include <optional>
#include <string_view>

#include "richedit/structured/StructuredDocument.h"

namespace quelvar::structured {

std::optional<TLink> ParseHyperlink(std::string_view instruction);

}  // namespace quelvar::structured
