/*
 * Reads RTF into its text, and finds the character attributes or paragraph format at a position
 * through one search over sorted runs.
 */
#include "RtfTestSupport.h"

#include <algorithm>

#include "richedit/rtf/RtfReader.h"

namespace quelvar::test {

namespace {

template <typename Run>
const Run& RunAt(const std::vector<Run>& runs, std::size_t p) {
  // The runs must be sorted by Start and the first must start at or before p; with starts 0 and 5,
  // p = 5 gives the second.
  const auto after = std::upper_bound(runs.begin(), runs.end(), p,
                                      [](std::size_t q, const Run& r) { return q < r.Start; });
  return *(after - 1);
}

}  // namespace

std::string TextOf(std::string_view rtf) {
  return ReadRtf(rtf).Text;
}

const TTextAttr& AttrAt(const TRichDocument& doc, std::size_t p) {
  return doc.Attrs[RunAt(doc.Chars, p).Attr];
}

const TParaFormat& FormatAt(const TRichDocument& doc, std::size_t p) {
  return RunAt(doc.Paras, p).Format;
}

}  // namespace quelvar::test
