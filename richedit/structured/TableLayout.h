// The grid of a table read from RTF. In: its rows of cells in order, the
// distinct row definitions, and for each row the index of the one in force
// at its \row. Out: each cell's
// width, borders and spans: a cell that covers several columns of the grid
// that all rows' \cellx edges make spans them, a \clmrg cell is covered by
// the cell on its left, a \clvmrg cell by the one above that began the merge.
#pragma once

#include <cstdint>
#include <vector>

#include "richedit/rtf/RtfRowDefs.h"
#include "richedit/structured/StructuredDocument.h"

namespace quelvar::structured {

void LayOutTable(TTable& table, const std::vector<rtf::TRowDef>& definitions,
                 const std::vector<std::uint32_t>& rowDefinitions);

}  // namespace quelvar::structured
