// The run state of one conversion: the attributes of the current and the
// previous character, and the output line under construction. The driver
// writes every field; the emitters only append to Line. The attribute sets
// are the document's own, which outlive the run: a new run costs no copy.
#pragma once

#include "markup/HtmlList.h"
#include "markup/PageLine.h"
#include "markup/TextAttr.h"

namespace quelvar {

struct TRunState {
  const TTextAttr* CurAttr = nullptr;
  const TTextAttr* PrevAttr = nullptr;
  TAlignment CurAlign = taLeftJustify;
  TAlignment PrevAlign = taLeftJustify;
  TNumbering CurNumbering = NumberingNone;
  TNumbering PrevNumbering = NumberingNone;
  TPageLine Line;
  THtmlList Html;
};

}  // namespace quelvar
