// Documents for the benchmark that the shared generator does not make: RTF
// whose formatting changes at every character, plain text that claims to be
// UTF-8 but is not, and batches of small RTF files. Same size, same bytes.
#pragma once

#include <cstddef>
#include <string>

namespace quelvar::bench {

// "colour": the colour alternates at every character; "bold": bold turns on
// and off at every character.
std::string EveryCharacterRtf(const std::string& kind, std::size_t bytes);

// A UTF-8 byte-order mark before Windows-1250 Czech text, so that every
// accented letter is a malformed sequence.
std::string InvalidUtf8Text(std::size_t bytes);

}  // namespace quelvar::bench
