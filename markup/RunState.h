// The run state of one conversion: the attributes of the current and the
// previous character, and the output line under construction. The driver
// writes every field; the emitters only append to Line.
#pragma once

#include <string>

#include "markup/HtmlList.h"
#include "markup/TextAttr.h"

namespace quelvar {

struct TRunState {
  TTextAttr CurAttr;
  TTextAttr PrevAttr;
  TAlignment CurAlign = taLeftJustify;
  TAlignment PrevAlign = taLeftJustify;
  TNumbering CurNumbering = NumberingNone;
  TNumbering PrevNumbering = NumberingNone;
  std::string Line;
  THtmlList Html;
};

}  // namespace quelvar
