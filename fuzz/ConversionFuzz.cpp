// Feeds arbitrary bytes through the whole conversion, as a file's content:
// the load (RTF or plain text) and the walk that writes the page. The page
// must always be whole.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "convert/PageWriter.h"
#include "convert/QuietHost.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quelvar::TRichEdit edit;
  edit.LoadFromBytes({reinterpret_cast<const char*>(data), size});
  quelvar::TQuietHost host("fuzz");
  const std::string page = quelvar::WritePage(edit, host).Bytes();
  if (!page.ends_with("</body>\r\n\r\n</html>\r\n")) __builtin_trap();
  return 0;
}
