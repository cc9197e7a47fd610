// What the parts of one structured page share: the document, the options,
// the styles registered before the head is written (the <style> block comes
// first, so every class is known before the body), the lines and the ids
// written so far.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "html5/Declarations.h"
#include "html5/Html5Writer.h"
#include "html5/StyleSheet.h"

namespace quelvar::html5 {

// The elements a character format opens, outermost first: a span for its
// class, then strong, em, u, s and sup or sub. Codes below kSpanCode are
// elements; a span's code is kSpanCode plus its style.
struct TFormatLayers {
  static constexpr std::uint32_t kSpanCode = 16;
  std::array<std::uint32_t, 6> Codes{};
  std::uint8_t Count = 0;
};

struct TPageContext {
  TPageContext(const structured::TStructuredDocument& doc, const THtml5Options& options);

  void AddLine() {
    Page.Html.Add(Line);
    Line.clear();
  }

  const structured::TStructuredDocument& Doc;
  const THtml5Options& Options;
  TStyleSheet Styles;
  TPageLook Look;
  std::vector<TFormatLayers> FormatLayers;  // by format
  std::vector<TStyleId> ParaStyles;         // by paragraph
  std::vector<std::size_t> FirstCellStyle;  // by table: its first cell in CellStyles
  std::vector<TStyleId> CellStyles;         // every table's cells, row by row
  std::array<TStyleId, 7> MarkerStyles{};   // by list format
  THtml5Page Page;
  std::string Line;
  std::unordered_set<std::string> Ids;  // bookmarks written, so each id is unique
  // The note whose text is being written: its own mark there is the list's number.
  std::uint32_t CurrentNote = structured::kNoList;
};

}  // namespace quelvar::html5
