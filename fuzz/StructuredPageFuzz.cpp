// Feeds arbitrary bytes through the structured reading and the HTML5 writer.
// The page must be whole and valid UTF-8, and no link on it may lead to a
// scheme other than those the page allows.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "html5/Html5Writer.h"
#include "richedit/Utf.h"
#include "richedit/structured/StructuredReader.h"

namespace {

bool ValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    char32_t c;
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
    } else if (!quelvar::NextUtf8Char(text, i, c)) {
      return false;
    }
  }
  return true;
}

// What precedes the first ':' of each href, when it holds only scheme characters.
bool LinksAllowed(std::string_view page) {
  static constexpr std::string_view kHref = "<a href=\"";
  for (std::size_t at = page.find(kHref); at != std::string_view::npos;
       at = page.find(kHref, at + 1)) {
    const std::string_view value =
        page.substr(at + kHref.size(), page.find('"', at + kHref.size()));
    const std::size_t colon = value.find(':');
    if (colon == std::string_view::npos) continue;
    std::string scheme(value.substr(0, colon));
    if (!std::ranges::all_of(scheme, [](char c) {
          return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
        }))
      continue;
    std::ranges::transform(scheme, scheme.begin(),
                           [](char c) { return std::tolower(static_cast<unsigned char>(c)); });
    if (scheme != "http" && scheme != "https" && scheme != "mailto" && scheme != "ftp")
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string page =
      quelvar::html5::WriteHtml5(quelvar::structured::ReadStructured(bytes), {}).Html.Bytes();
  if (!page.ends_with("</body>\r\n</html>\r\n") || !ValidUtf8(page) || !LinksAllowed(page)) {
    __builtin_trap();
  }
  return 0;
}
