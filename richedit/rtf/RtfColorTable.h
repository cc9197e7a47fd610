// The \colortbl of a document. In: colour components and the ';' that ends
// each entry. Out: the colour of an index, automatic where none is given.
#pragma once

#include <vector>

#include "markup/TextAttr.h"

namespace quelvar::rtf {

class TColorTable {
 public:
  // shift: 0 red, 8 green, 16 blue.
  void SetComponent(int shift, int value);
  void EndEntry();
  // \cf0, an empty entry and an index past the table are the automatic colour.
  TColor Color(int index) const;
  // Grows with each entry; a colour of an index never changes otherwise.
  std::size_t Size() const { return colors_.size(); }

 private:
  std::vector<TColor> colors_;
  TColor entry_ = 0;
  bool entrySet_ = false;
};

}  // namespace quelvar::rtf
