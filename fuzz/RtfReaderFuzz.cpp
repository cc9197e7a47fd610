// Feeds arbitrary bytes to the RTF reader, in its exact and its structured
// reading, and checks that the documents keep their models' promises.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "StructuredInvariants.h"
#include "richedit/rtf/RtfReader.h"
#include "richedit/structured/StructuredReader.h"

namespace {

void Require(bool ok) {
  if (!ok) __builtin_trap();
}

template <typename Run>
void RequireRuns(const std::vector<Run>& runs, std::size_t textSize) {
  Require(!runs.empty() && runs.front().Start == 0);
  for (std::size_t i = 1; i < runs.size(); ++i) {
    Require(runs[i - 1].Start < runs[i].Start && runs[i].Start <= textSize);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto doc = quelvar::ReadRtf({reinterpret_cast<const char*>(data), size});
  RequireRuns(doc.Paras, doc.Text.size());
  RequireRuns(doc.Chars, doc.Text.size());
  for (const auto& run : doc.Chars) Require(run.Attr < doc.Attrs.size());
  for (const auto& wide : doc.Wide)
    Require(wide.Pos < doc.Text.size() && doc.Text[wide.Pos] == '?');
  const auto structured =
      quelvar::structured::ReadStructuredRtf({reinterpret_cast<const char*>(data), size});
  Require(quelvar::structured::BrokenInvariant(structured).empty());
  return 0;
}
