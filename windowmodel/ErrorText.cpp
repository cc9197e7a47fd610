/*
 * Builds the error box texts; an exception is rethrown to learn its type, and its what() then
 * takes the string path.
 */
#include "windowmodel/ErrorText.h"

namespace quelvar {

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  // Without the cast a signed char would make UTF-8 bytes negative and leave out their period.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

std::string ErrorBoxText(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return ErrorBoxText(e.what());
  } catch (...) {
    return {};
  }
}

std::string SetDataFailedMessage(std::string_view valueName) {
  return "Failed to set data for '" + std::string(valueName) + "'";
}

}  // namespace quelvar
