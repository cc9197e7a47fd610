// Writes the page's blocks: paragraphs as <p>, headings as <h1> to <h6>,
// list items inside their lists, tables with their merged and nested cells,
// and the notes as a section at the end, each with a link back to its mark.
// An empty paragraph holds a <br>, so it stays a visible blank line.
#pragma once

#include <string_view>
#include <vector>

#include "html5/Lists.h"
#include "html5/PageContext.h"

namespace quelvar::html5 {

class TBlockWriter {
 public:
  explicit TBlockWriter(TPageContext& ctx) : ctx_(ctx), counters_(ctx.Doc) {}

  void WriteBody() { WriteBlocks(ctx_.Doc.Body, ""); }
  void WriteNotes();

 private:
  // trailer goes at the end of the last paragraph.
  void WriteBlocks(const std::vector<structured::TBlock>& blocks, std::string_view trailer);
  void WriteParagraph(std::uint32_t index, TOpenLists& lists, std::string_view trailer);
  void WriteTable(std::uint32_t index);
  void WriteCell(const structured::TCell& cell, TStyleId style);

  TPageContext& ctx_;
  TListCounters counters_;
};

}  // namespace quelvar::html5
