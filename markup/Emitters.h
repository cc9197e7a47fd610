// The tag emitters. Each reads the run state and appends opening or closing
// markup to its Line; none writes another field or decides when it runs.
// Opening emitters read the current character's values, closing emitters the
// previous character's.
#pragma once

#include "markup/RunState.h"

namespace quelvar {

void OpenParagraph(TRunState& s);
void CloseParagraph(TRunState& s);
void OpenFont(TRunState& s);
void CloseFont(TRunState& s);
void OpenStyle(TRunState& s);
void CloseStyle(TRunState& s);
void ChangeStyle(TRunState& s);

}  // namespace quelvar
