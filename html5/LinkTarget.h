// Which hyperlinks the page keeps as links. In: a link as the document gives
// it. Out: the address for href, or nothing when the link would run code or
// reach outside the web (javascript:, vbscript:, data:, file: and any other
// scheme than http, https, mailto and ftp); relative addresses and anchors
// are kept. The scheme is read as a browser reads it: surrounding spaces and
// control characters dropped, tabs and line ends inside removed, case ignored.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "richedit/structured/StructuredDocument.h"

namespace quelvar::html5 {

std::optional<std::string> LinkHref(const structured::TLink& link);

// A bookmark name as an id and as what follows "#": ids cannot hold spaces.
std::string AnchorId(std::string_view name);

}  // namespace quelvar::html5
