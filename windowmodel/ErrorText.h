// The texts of the windows' error boxes. ErrorBoxText adds a period when the
// message is not empty and its last byte, taken as unsigned, is above '.'
// (0x2E): letters, digits, '?', ':' and every UTF-8 byte from 0x80 up get
// one; '.', '!', '\'', ')' and spaces do not.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace quelvar {

std::string ErrorBoxText(std::string_view message);
// The same for an exception: its what(), or empty for one that is not a
// std::exception.
std::string ErrorBoxText(std::exception_ptr error);

// A remembered window coordinate that could not be stored; names the value.
std::string SetDataFailedMessage(std::string_view valueName);

}  // namespace quelvar
