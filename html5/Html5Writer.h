// The structured page: a structured document as HTML5 in UTF-8.
// In: the document and how to write it (a whole page or the body's content
// alone; pictures embedded as data: addresses or handed out as files).
// Out: the page's lines, and how many pictures could not be shown (EMF, a
// metafile without libwmf, an unknown kind); each of those is an empty
// element with a title saying so. Not promised: the exact page's looks.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "markup/HtmlList.h"
#include "richedit/structured/StructuredDocument.h"

namespace quelvar::html5 {

struct THtml5Options {
  // The body's content alone, its styles in style attributes, for pasting
  // into another page.
  bool Fragment = false;
  // Set: each picture is handed over as a file, named MediaBaseName, its
  // order among the pictures and its extension ("image1.png"); the page
  // refers to it as MediaSource (an address, "media/") and the name.
  std::function<void(const std::string& name, std::string_view bytes)> SaveMedia;
  std::string MediaSource;
  std::string MediaBaseName = "image";
};

struct THtml5Page {
  THtmlList Html;
  std::size_t PicturesNotShown = 0;
};

THtml5Page WriteHtml5(const structured::TStructuredDocument& doc, const THtml5Options& options);

}  // namespace quelvar::html5
