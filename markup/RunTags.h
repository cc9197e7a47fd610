// The tags around the runs of one document's attribute sets, for one walk.
// In: the document's attribute sets. Out: a key per set, equal for the sets
// that open the same font (colour, face and size as the control reports
// them, so 0x80000008 and 0x00000008 are two colours); the markup that opens
// a run in a set, as OpenFont then OpenStyle write it, made the first time
// and copied after; and the markup that closes a run, as CloseStyle then
// CloseFont write it. A densely formatted document opens the same few sets
// again and again, and each is then one copy.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "markup/RunState.h"

namespace quelvar {

class TRunTags {
 public:
  explicit TRunTags(const std::vector<TTextAttr>& attrs);

  std::uint32_t FontKey(std::uint32_t attr) const { return fontKeys_[attr]; }
  // Opens a run in s.CurAttr, which is the set at index attr.
  void Open(TRunState& s, std::uint32_t attr) {
    const TPiece& opening = openings_[attr];
    if (opening.Size == 0) return Make(s, attr);
    s.Line += std::string_view(made_.data() + opening.Start, opening.Size);
  }
  // Closes the run in s.PrevAttr.
  void Close(TRunState& s) const { s.Line += closings_[s.PrevAttr->Style]; }

 private:
  struct TPiece {
    std::size_t Start = 0;
    std::size_t Size = 0;  // 0 until made: an opening holds a font tag
  };

  // Opens the run as the emitters do and keeps what they wrote.
  void Make(TRunState& s, std::uint32_t attr);

  std::vector<std::uint32_t> fontKeys_;
  std::vector<TPiece> openings_;  // by set, in made_
  // Every opening made so far; a set's opening is made when the page gets
  // it, so this never outgrows the page.
  std::string made_;
  std::array<std::string, 1 << 8> closings_;  // by style bits
};

}  // namespace quelvar
