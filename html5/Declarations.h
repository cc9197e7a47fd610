// The CSS declarations for what the structured document says about looks:
// character formats, paragraph styles, table cells, list markers and the
// frame that stands for a picture that cannot be shown. In: the document's
// values (twips, half-points, 0x00BBGGRR). Out: declarations as "a:b;c:d",
// empty when the browser's defaults (and the page's base rules) already say it.
// Face names lose the characters that could end a CSS string or the <style>
// element.
#pragma once

#include <cstdint>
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

// The face and size of most of the text: the page's own (the body's rule),
// so that only text that differs from them carries them.
struct TPageLook {
  std::string Face;
  std::int32_t HalfPoints = 0;
};

TPageLook DominantLook(const structured::TStructuredDocument& doc);
// The body's rule; empty when the text has no face or size of its own.
std::string BodyRule(const TPageLook& look);
std::string CharDeclarations(const structured::TCharFormat& format, const TPageLook& page);
// A list item's indents are the list's own, so they are left to the browser.
std::string ParaDeclarations(const structured::TParaStyle& style, bool listItem);
// A cell merged with the cells after it is as wide as all of them.
std::string CellDeclarations(const structured::TRow& row, std::size_t cell);
std::string_view MarkerDeclarations(structured::TListFormat format);
std::string PlaceholderDeclarations(const structured::TPicture& picture);

}  // namespace quelvar::html5
