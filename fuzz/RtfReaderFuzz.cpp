// Feeds arbitrary bytes to the RTF reader and checks that the document it
// gives keeps the model's promises.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "richedit/DocumentInvariants.h"
#include "richedit/rtf/RtfReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto doc = quelvar::ReadRtf({reinterpret_cast<const char*>(data), size});
  if (quelvar::BrokenInvariant(doc)) __builtin_trap();
  return 0;
}
