/*
 * Writes a document's blocks as HTML, building each line in ctx_.Line and ending it with
 * ctx_.AddLine. WriteBlocks sends paragraphs to WriteParagraph and tables to WriteTable, whose
 * cells come back to WriteBlocks through WriteCell, so tables can nest. WriteNotes uses the same
 * path for each note and passes the link back to its mark as the trailer. Styles are looked up by
 * index in arrays of ctx_ that must be filled beforehand.
 */
#include "html5/BlockWriter.h"

#include <algorithm>
#include <string>

#include "html5/InlineWriter.h"

namespace quelvar::html5 {

namespace {

using namespace structured;

constexpr std::uint8_t kDeepestHeading = 6;

// U+21A9, the arrow that leads back from a note to its mark.
constexpr std::string_view kBackArrow = "\xE2\x86\xA9";

}  // namespace

void TBlockWriter::WriteBlocks(const std::vector<TBlock>& blocks, std::string_view trailer) {
  // Each call has its own open lists, so a list inside a cell or note ends there.
  TOpenLists lists(ctx_, counters_);
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const TBlock& block = blocks[i];
    if (block.Kind == TBlockKind::Paragraph && block.Index < ctx_.Doc.Paragraphs.size()) {
      WriteParagraph(block.Index, lists, i + 1 == blocks.size() ? trailer : "");
    } else if (block.Kind == TBlockKind::Table && block.Index < ctx_.Doc.Tables.size()) {
      lists.CloseAll();
      WriteTable(block.Index);
    }
  }
  lists.CloseAll();
  // After a table, or with no blocks, no paragraph has taken the trailer, so it gets its own.
  if (!trailer.empty() && (blocks.empty() || blocks.back().Kind != TBlockKind::Paragraph)) {
    ctx_.Line += "<p>";
    ctx_.Line += trailer;
    ctx_.Line += "</p>";
    ctx_.AddLine();
  }
}

void TBlockWriter::WriteParagraph(std::uint32_t index, TOpenLists& lists,
                                  std::string_view trailer) {
  const TParagraph& para = ctx_.Doc.Paragraphs[index];
  const TStyleId style = ctx_.ParaStyles[index];
  // Level 9 becomes h6; 0 means no heading.
  const std::uint8_t heading = std::min(para.Style.HeadingLevel, kDeepestHeading);
  const bool listItem = para.List < ctx_.Doc.Lists.size();
  if (listItem) {
    // A heading carries the style on its own element inside the item, so the item must not repeat
    // it.
    lists.OpenItem(para, heading != 0 ? kNoStyle : style);
  } else {
    lists.CloseAll();
  }
  std::string& line = ctx_.Line;
  std::string element = listItem ? "" : "p";
  if (heading != 0) element = {'h', static_cast<char>('0' + heading)};
  if (!element.empty()) {
    line += '<';
    line += element;
    line += ctx_.Styles.Attribute(style);
    line += '>';
  }
  const bool visible = WriteInlines(ctx_, para);
  line += trailer;
  // A paragraph with nothing in it would collapse in the browser; the break keeps its blank line.
  if (!visible && trailer.empty()) line += "<br>";
  if (!element.empty()) {
    line += "</";
    line += element;
    line += '>';
  }
  ctx_.AddLine();
}

void TBlockWriter::WriteTable(std::uint32_t index) {
  const TTable& table = ctx_.Doc.Tables[index];
  std::size_t cellStyle = ctx_.FirstCellStyle[index];
  ctx_.Line += "<table>";
  ctx_.AddLine();
  for (const TRow& row : table.Rows) {
    ctx_.Line += "<tr>";
    ctx_.AddLine();
    for (const TCell& cell : row.Cells) {
      // Covered cells have a style entry too, so the index moves on before the test; otherwise
      // later cells would take their neighbours' styles.
      const TStyleId style = ctx_.CellStyles[cellStyle++];
      if (!cell.Covered) WriteCell(cell, style);
    }
    ctx_.Line += "</tr>";
    ctx_.AddLine();
  }
  ctx_.Line += "</table>";
  ctx_.AddLine();
}

void TBlockWriter::WriteCell(const TCell& cell, TStyleId style) {
  std::string& line = ctx_.Line;
  line += "<td";
  // A span of 1 is HTML's default.
  if (cell.ColSpan > 1) line += " colspan=\"" + std::to_string(cell.ColSpan) + '"';
  if (cell.RowSpan > 1) line += " rowspan=\"" + std::to_string(cell.RowSpan) + '"';
  line += ctx_.Styles.Attribute(style);
  line += '>';
  // A cell's one empty paragraph is the cell's own emptiness, not a blank line.
  const bool empty = cell.Blocks.empty() ||
                     (cell.Blocks.size() == 1 && cell.Blocks[0].Kind == TBlockKind::Paragraph &&
                      cell.Blocks[0].Index < ctx_.Doc.Paragraphs.size() &&
                      ctx_.Doc.Paragraphs[cell.Blocks[0].Index].InlineCount == 0);
  if (!empty) {
    ctx_.AddLine();
    WriteBlocks(cell.Blocks, "");
  }
  line += "</td>";
  ctx_.AddLine();
}

void TBlockWriter::WriteNotes() {
  const std::vector<TNote>& notes = ctx_.Doc.Notes;
  if (notes.empty()) return;
  for (const std::string_view opening : {"<section class=\"footnotes\">", "<hr>", "<ol>"}) {
    ctx_.Line += opening;
    ctx_.AddLine();
  }
  for (std::uint32_t i = 0; i < notes.size(); ++i) {
    const std::string number = std::to_string(i + 1);
    ctx_.Line += "<li id=\"fn";
    ctx_.Line += number;
    ctx_.Line += "\">";
    ctx_.AddLine();
    std::string backLink = " <a href=\"#fnref";
    backLink += number;
    backLink += "\">";
    backLink += kBackArrow;
    backLink += "</a>";
    // Set before the blocks, so that what is written through ctx_ belongs to this note; kNoList is
    // put back after the last one.
    ctx_.CurrentNote = i;
    WriteBlocks(notes[i].Blocks, backLink);
    ctx_.Line += "</li>";
    ctx_.AddLine();
  }
  ctx_.CurrentNote = kNoList;
  for (const std::string_view closing : {"</ol>", "</section>"}) {
    ctx_.Line += closing;
    ctx_.AddLine();
  }
}

}  // namespace quelvar::html5
