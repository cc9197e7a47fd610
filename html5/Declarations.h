// The CSS declarations for what the structured document says about looks:
// character formats, paragraph styles, table cells, list markers and the
// frame that stands for a picture that cannot be shown. In: the document's
// values (twips, half-points, 0x00BBGGRR). Out: declarations as "a:b;c:d",
// empty when the browser's defaults (and the page's base rules) already say it.
// Face names lose the characters that could end a CSS string or the <style>
// element.
#pragma once

#include <string>
#include <string_view>

#include "richedit/structured/StructuredDocument.h"

namespace quelvar::html5 {

// What every page's <style> block holds before its classes.
inline constexpr std::string_view kBaseRules[] = {
    "p,h1,h2,h3,h4,h5,h6{margin:0}",
    "table{border-collapse:collapse}",
    "td{vertical-align:top}",
};

std::string CharDeclarations(const structured::TCharFormat& format);
// A list item's indents are the list's own, so they are left to the browser.
std::string ParaDeclarations(const structured::TParaStyle& style, bool listItem);
std::string CellDeclarations(const structured::TCell& cell);
std::string_view MarkerDeclarations(structured::TListFormat format);
std::string PlaceholderDeclarations(const structured::TPicture& picture);

}  // namespace quelvar::html5
