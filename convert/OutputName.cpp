/*
 * Turns a source name into its page's name by string work alone, without touching the disk.
 */
#include "convert/OutputName.h"

namespace quelvar {

std::string OutputName(std::string_view sourceName) {
  const std::size_t dot = sourceName.rfind('.');
  // "a.b/c" gives "a.b/c.htm".
  const bool hasExtension = dot != std::string_view::npos &&
                            sourceName.find_first_of("\\/:", dot) == std::string_view::npos;
  std::string name(hasExtension ? sourceName.substr(0, dot) : sourceName);
  return name + ".htm";
}

}  // namespace quelvar
