#include "html5/TextEscape.h"

#include <array>
#include <cstdint>

#include "markup/Formatters.h"
#include "richedit/Utf.h"

namespace quelvar::html5 {

namespace {

enum TByteClass : std::uint8_t { Plain, Markup, Quote, Control, NonAscii };

constexpr std::array<TByteClass, 256> kByteClass = [] {
  std::array<TByteClass, 256> classes{};
  for (int c = 0; c < 0x20; ++c) classes[c] = Control;
  for (const unsigned char c : {'\t', '\n', '\r'}) classes[c] = Plain;
  for (const unsigned char c : {'&', '<', '>'}) classes[c] = Markup;
  classes['"'] = Quote;
  classes[0x7F] = Control;
  for (int c = 0x80; c < 0x100; ++c) classes[c] = NonAscii;
  return classes;
}();

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool AllowedInPage(char32_t c) {
  const bool c1Control = c >= 0x80 && c < 0xA0;
  const bool nonCharacter = (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
  return !c1Control && !nonCharacter;
}

void AppendEscaped(std::string& out, std::string_view text, bool attribute) {
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t start = i;
    TByteClass kind = Plain;
    for (; i < text.size(); ++i) {
      kind = kByteClass[static_cast<unsigned char>(text[i])];
      if (kind != Plain && (kind != Quote || attribute)) break;
    }
    out.append(text.data() + start, i - start);
    if (i == text.size()) return;
    if (kind == Markup || kind == Quote) {
      AppendAttributeText(out, text.substr(i++, 1));
    } else if (kind == Control) {
      out += kReplacement;
      ++i;
    } else {
      const std::size_t lead = i;
      char32_t c;
      const bool valid = NextUtf8Char(text, i, c);
      if (valid && AllowedInPage(c)) {
        out.append(text.data() + lead, i - lead);
      } else {
        out += kReplacement;
      }
    }
  }
}

}  // namespace

void AppendText(std::string& out, std::string_view text) {
  AppendEscaped(out, text, false);
}

void AppendAttribute(std::string& out, std::string_view text) {
  AppendEscaped(out, text, true);
}

}  // namespace quelvar::html5
