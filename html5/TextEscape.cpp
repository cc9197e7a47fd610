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

// A two-byte character (most of Czech) that may stand in the page as it is.
inline bool KeptPair(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  if (lead < 0xC2 || lead >= 0xE0 || i + 1 >= text.size()) return false;
  const auto next = static_cast<unsigned char>(text[i + 1]);
  const bool c1Control = lead == 0xC2 && next < 0xA0;
  return (next & 0xC0) == 0x80 && !c1Control;
}

// The length of a longer character at text[i] that may stand as it is, else 0.
std::size_t KeptCharacterLength(std::string_view text, std::size_t i) {
  std::size_t end = i;
  char32_t c;
  return NextUtf8Char(text, end, c) && AllowedInPage(c) ? end - i : 0;
}

// Characters that go into the page unchanged stay one stretch, copied at once.
void AppendEscaped(std::string& out, std::string_view text, bool attribute) {
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t start = i;
    TByteClass kind = Plain;
    while (i < text.size()) {
      kind = kByteClass[static_cast<unsigned char>(text[i])];
      if (kind == Plain || (kind == Quote && !attribute)) {
        ++i;
      } else if (kind == NonAscii && KeptPair(text, i)) {
        i += 2;
      } else if (const std::size_t length = kind == NonAscii ? KeptCharacterLength(text, i) : 0) {
        i += length;
      } else {
        break;
      }
    }
    out.append(text.data() + start, i - start);
    if (i == text.size()) return;
    if (kind == Markup || kind == Quote) {
      AppendAttributeText(out, text.substr(i++, 1));
      continue;
    }
    // A control character, or a sequence that is not a character HTML allows.
    out += kReplacement;
    char32_t c;
    if (kind == Control) {
      ++i;
    } else {
      NextUtf8Char(text, i, c);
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
