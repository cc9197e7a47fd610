/*
 * Splits Windows-1250 text, for consumers that do not override this, into ASCII runs and single
 * decoded characters, passed on in their original order.
 */
#include "richedit/rtf/RtfEvents.h"

#include "richedit/codepages/CodePages.h"

namespace quelvar::rtf {

void TReaderEvents::Cp1250Text(std::string_view bytes, const TGroupState& state) {
  const char32_t* table = codepages::SingleByteToUnicode(1250);
  std::size_t run = 0;  // start of the ASCII not yet given out
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte < 0x80) continue;
    // Nothing lies between two neighbouring high bytes, so no empty run is reported.
    if (i > run) Text(bytes.substr(run, i - run), state);
    Char(table[byte], state);
    run = i + 1;
  }
  if (run < bytes.size()) Text(bytes.substr(run), state);
}

}  // namespace quelvar::rtf
