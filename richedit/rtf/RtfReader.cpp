/*
 * Runs one interpreter over the bytes, with tables and a sink made for this call, and returns the
 * sink's document.
 */
#include "richedit/rtf/RtfReader.h"

#include "richedit/rtf/RtfInterpreter.h"
#include "richedit/rtf/RtfTextSink.h"

namespace quelvar {

TRichDocument ReadRtf(std::string_view bytes) {
  rtf::TDocumentTables tables;
  rtf::TTextSink sink(tables, bytes.size());
  rtf::TInterpreter(tables, sink).Read(bytes);
  return sink.TakeDocument();
}

}  // namespace quelvar
