// Feeds arbitrary bytes to the RTF reader, in its exact and its structured
// reading, and checks that both documents keep their models' promises.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "richedit/DocumentInvariants.h"
#include "richedit/rtf/RtfReader.h"
#include "richedit/structured/StructuredInvariants.h"
#include "richedit/structured/StructuredReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto doc = quelvar::ReadRtf({reinterpret_cast<const char*>(data), size});
  if (quelvar::BrokenInvariant(doc)) __builtin_trap();
  const auto structured =
      quelvar::structured::ReadStructuredRtf({reinterpret_cast<const char*>(data), size});
  if (quelvar::structured::BrokenInvariant(structured)) __builtin_trap();
  return 0;
}
