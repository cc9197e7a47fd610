// The promises of TRichDocument, checked in one place for the fuzz targets
// and the tests. In: a document. Out: the first promise it breaks, or
// nullptr when it keeps them all.
#pragma once

#include <vector>

#include "richedit/RichDocument.h"

namespace quelvar {

namespace invariants_detail {

template <typename Run>
bool RunsCover(const std::vector<Run>& runs, std::size_t textSize) {
  if (runs.empty() || runs.front().Start != 0) return false;
  for (std::size_t i = 1; i < runs.size(); ++i) {
    if (runs[i - 1].Start >= runs[i].Start || runs[i].Start > textSize) return false;
  }
  return true;
}

}  // namespace invariants_detail

inline const char* BrokenInvariant(const TRichDocument& doc) {
  using invariants_detail::RunsCover;
  if (!RunsCover(doc.Paras, doc.Text.size())) return "paragraph runs";
  if (!RunsCover(doc.Chars, doc.Text.size())) return "character runs";
  for (const TCharRun& run : doc.Chars) {
    if (run.Attr >= doc.Attrs.size()) return "a character run's attributes";
  }
  bool first = true;
  TTextOffset before = 0;
  for (const TWideChar& wide : doc.Wide) {
    if (wide.Pos >= doc.Text.size() || doc.Text[wide.Pos] != '?') return "a wide character";
    if (!first && before >= wide.Pos) return "wide characters out of order";
    first = false;
    before = wide.Pos;
  }
  return nullptr;
}

}  // namespace quelvar
