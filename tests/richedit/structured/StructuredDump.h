// The structured document as one short line, for tables of cases. Blocks
// are P(...) and T(R(C(...) ...) ...); a paragraph shows its non-default
// style in brackets ([h1 c li720 list0.1]), its inlines as "text"/format,
// <br>, <a0>, </a>, #name, img0, note0, where a format shows its non-default
// parts ("b,sup,face=Arial,hp=20"); a cell its spans, width and borders.
// A note's blocks follow the body as note0{...}.
#pragma once

#include <string>

#include "richedit/structured/StructuredDocument.h"

namespace quelvar::test {

std::string Dump(const structured::TStructuredDocument& doc);

}  // namespace quelvar::test
