// The build without libwmf: no metafile can be shown.
#include "html5/WmfToSvg.h"

namespace quelvar::html5 {

std::optional<std::string> WmfToSvg(std::string_view) {
  return std::nullopt;
}

}  // namespace quelvar::html5
