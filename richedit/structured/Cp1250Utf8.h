// Windows-1250 text as UTF-8. In: bytes in Windows-1250. Out: their UTF-8
// appended; ASCII is copied in runs, the other bytes from a table.
#pragma once

#include <string>
#include <string_view>

namespace quelvar::structured {

void AppendCp1250AsUtf8(std::string& out, std::string_view bytes);

}  // namespace quelvar::structured
