// Windows language identifiers (\deflangN, \langN) as BCP 47 tags. In: an
// LCID. Out: its tag, or an empty view for one the table does not hold.
#pragma once

#include <string_view>

namespace quelvar::structured {

std::string_view LanguageTag(int lcid);

}  // namespace quelvar::structured
