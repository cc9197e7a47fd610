// The text an error box shows for an exception's message: a period is added
// when the message is not empty and its last byte, taken as unsigned, is above
// '.' (0x2E). So letters, digits, '?', ':' and every UTF-8 byte from 0x80 up
// get one; '.', '!', '\'', ')' and spaces do not.
#pragma once

#include <string>
#include <string_view>

namespace quelvar {

std::string ErrorBoxText(std::string_view message);

}  // namespace quelvar
