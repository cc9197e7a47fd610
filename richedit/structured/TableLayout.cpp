#include "richedit/structured/TableLayout.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace quelvar::structured {

namespace {

using rtf::TCellMerge;

// The right edges of all rows' cells, ascending, each once.
std::vector<std::int32_t> GridEdges(const std::vector<rtf::TRowDef>& definitions) {
  std::vector<std::int32_t> edges;
  for (const rtf::TRowDef& row : definitions) {
    for (const rtf::TCellDef& cell : row.Cells) edges.push_back(cell.Right);
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  return edges;
}

std::uint32_t EdgesUpTo(const std::vector<std::int32_t>& edges, std::int32_t x) {
  return static_cast<std::uint32_t>(std::upper_bound(edges.begin(), edges.end(), x) -
                                    edges.begin());
}

struct TPlaced {
  std::uint32_t Column = 0;  // the first grid column the cell covers
  TCellMerge Vertical = TCellMerge::None;
};

// Widths, borders, column spans and horizontal merges of one row; returns
// where each cell stands in the grid.
std::vector<TPlaced> LayOutRow(TRow& row, const rtf::TRowDef& def,
                               const std::vector<std::int32_t>& edges) {
  std::vector<TPlaced> placed(row.Cells.size());
  std::int32_t left = def.Cells.empty() ? 0 : std::min(0, def.Cells.front().Right);
  std::uint32_t column = 0;
  TCell* mergeOrigin = nullptr;
  for (std::size_t i = 0; i < row.Cells.size(); ++i) {
    TCell& cell = row.Cells[i];
    placed[i].Column = column;
    if (i >= def.Cells.size()) {
      // More cells than definitions: one column each, past the grid.
      column += 1;
      continue;
    }
    const rtf::TCellDef& cellDef = def.Cells[i];
    const std::int32_t right = std::max(cellDef.Right, left);
    cell.Width = right - left;
    cell.Borders = cellDef.BorderSides != 0 || def.BorderSides != 0;
    column = std::max(EdgesUpTo(edges, right), column + 1);
    cell.ColSpan = column - placed[i].Column;
    placed[i].Vertical = cellDef.Vertical;
    left = right;
    if (cellDef.Horizontal == TCellMerge::Merged && mergeOrigin) {
      mergeOrigin->ColSpan += cell.ColSpan;
      cell.Covered = true;
    } else {
      mergeOrigin = &cell;
    }
  }
  return placed;
}

}  // namespace

void LayOutTable(TTable& table, const std::vector<rtf::TRowDef>& definitions,
                 const std::vector<std::uint32_t>& rowDefinitions) {
  const std::vector<std::int32_t> edges = GridEdges(definitions);
  // Per grid column, the cell that began a vertical merge there.
  std::unordered_map<std::uint32_t, TCell*> origins;
  for (std::size_t r = 0; r < table.Rows.size(); ++r) {
    TRow& row = table.Rows[r];
    const std::vector<TPlaced> placed = LayOutRow(row, definitions[rowDefinitions[r]], edges);
    for (std::size_t i = 0; i < row.Cells.size(); ++i) {
      TCell& cell = row.Cells[i];
      const auto origin = origins.find(placed[i].Column);
      if (placed[i].Vertical == TCellMerge::VerticalMerged && origin != origins.end()) {
        ++origin->second->RowSpan;
        cell.Covered = true;
      } else if (placed[i].Vertical == TCellMerge::VerticalFirst) {
        origins[placed[i].Column] = &cell;
      } else if (!cell.Covered) {
        origins.erase(placed[i].Column);
      }
    }
  }
}

}  // namespace quelvar::structured
