/*
 * Builds benchmark input in memory by repeating a short Czech text until the wanted size is
 * reached. Both functions stop at the first piece that reaches it, so the result may run slightly
 * over. Nothing random goes in.
 */
#include "Documents.h"

#include <string_view>

namespace quelvar::bench {

namespace {

// Czech words in Windows-1250, as \'hh escapes and as raw bytes.
constexpr std::string_view kRtfLetters[] = {
    "P", "\\'f8", "\\'ed", "l", "i",     "\\'9a", " ", "\\'9e", "l",     "u", "\\'9d",
    "o", "u",     "\\'e8", "k", "\\'fd", " ",     "k", "\\'f9", "\\'f2", " "};
// Split where a letter would extend the hex escape before it.
constexpr std::string_view kRawText =
    "P\xf8\xedli\x9a \x9elu\x9dou\xe8k\xfd k\xf9\xf2 \xfap\xecl \xef\xe1"
    "belsk\xe9 \xf3"
    "dy.\r\n";

constexpr std::string_view kHeader =
    "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\froman\\fcharset238 Times New Roman;}}"
    "{\\colortbl ;\\red192\\green0\\blue0;\\red0\\green0\\blue255;}\r\n\\pard\\f0\\fs24 ";

}  // namespace

std::string EveryCharacterRtf(const std::string& kind, std::size_t bytes) {
  const bool colour = kind == "colour";
  std::string rtf(kHeader);
  rtf.reserve(bytes + 64);
  // The list has 21 entries, an odd number, so each letter meets both formats in turn: "P" is blue
  // at i = 0 and red at i = 21. A paragraph ends after 400 letters.
  for (std::size_t i = 0; rtf.size() < bytes; ++i) {
    if (colour) {
      rtf += i % 2 ? "\\cf1 " : "\\cf2 ";
    } else {
      rtf += i % 2 ? "\\b " : "\\b0 ";
    }
    rtf += kRtfLetters[i % std::size(kRtfLetters)];
    if (i % 400 == 399) rtf += "\\par\r\n";
  }
  return rtf += "}";
}

std::string InvalidUtf8Text(std::size_t bytes) {
  std::string text = "\xef\xbb\xbf";
  text.reserve(bytes + kRawText.size());
  while (text.size() < bytes) text += kRawText;
  return text;
}

}  // namespace quelvar::bench
