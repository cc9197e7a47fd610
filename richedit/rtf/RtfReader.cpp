#include "richedit/rtf/RtfReader.h"

#include "richedit/rtf/RtfInterpreter.h"

namespace quelvar {

TRichDocument ReadRtf(std::string_view bytes) {
  return rtf::TInterpreter().Read(bytes);
}

}  // namespace quelvar
