// Windows metafiles as SVG, through libwmf when the build has it.
// In: the metafile's bytes (a placeable header is optional). Out: an SVG
// document, or nothing when the build lacks libwmf or the metafile is broken.
// libwmf runs in a child process with a time limit, so a metafile that
// crashes it or keeps it busy costs the picture, not the conversion.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quelvar::html5 {

std::optional<std::string> WmfToSvg(std::string_view wmf);

}  // namespace quelvar::html5
