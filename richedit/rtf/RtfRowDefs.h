// The row definitions of a document's tables (\trowd ... \cellx), one per
// nesting level. In: the words of a definition as the reader meets them.
// Out: the cells of the row last defined at a level, each with its right
// edge, merge and borders. Levels past kMaxTableNesting share the deepest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quelvar::rtf {

// Deeper tables than this are read as tables of this level: no document
// nests so deep, and hostile nesting then costs no state per level.
inline constexpr int kMaxTableNesting = 32;

enum class TCellMerge : std::uint8_t { None, First, Merged, VerticalFirst, VerticalMerged };

struct TCellDef {
  std::int32_t Right = 0;  // twips from the row's origin (\cellx)
  TCellMerge Horizontal = TCellMerge::None;
  TCellMerge Vertical = TCellMerge::None;
  std::uint8_t BorderSides = 0;  // a bit per side that has a border

  bool operator==(const TCellDef&) const = default;
};

struct TRowDef {
  std::vector<TCellDef> Cells;
  std::uint8_t BorderSides = 0;  // \trbrdr*: a bit per edge

  bool operator==(const TRowDef&) const = default;
};

class TRowDefs {
 public:
  // Nesting level 1 for the outermost table; levels are clamped.
  static int Clamp(int level);

  // \trowd at level: the definition starts afresh.
  void Begin(int level);
  void SetMerge(TCellMerge merge);
  // A side of the cell being defined, or an edge of the row.
  void AddBorder(bool ofCell, int side);
  // \brdrnone: the border named last has none.
  void ClearLastBorder();
  void EndCell(std::int32_t right);

  // The definition of level; empty when none was given.
  const TRowDef& At(int level) const;

 private:
  TRowDef& Current();

  std::vector<TRowDef> levels_;  // index: level - 1
  std::size_t current_ = 0;
  TCellDef pending_;
  // The side named last, and whether of the cell or the row; 0: none.
  std::uint8_t lastSide_ = 0;
  bool lastOfCell_ = false;
};

}  // namespace quelvar::rtf
