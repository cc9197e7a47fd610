/*
 * Turns one picture of the document into markup at the end of the page's current line.
 * WritePicture asks Showable for bytes and a type that a browser can draw. If there are some,
 * AppendSource supplies the address and AppendSize the dimensions; otherwise a titled span stands
 * in and the page's count goes up.
 */
#include "html5/Pictures.h"

#include <optional>
#include <string_view>

#include "html5/Base64.h"
#include "html5/Declarations.h"
#include "html5/TextEscape.h"
#include "html5/UrlPath.h"
#include "html5/WmfToSvg.h"

namespace quelvar::html5 {

namespace {

using namespace structured;

// Views only: Bytes points into the document's picture or the caller's converted SVG, so both must
// outlive the image.
struct TImage {
  std::string_view Mime;
  std::string_view Extension;
  std::string_view Bytes;
};

std::string_view KindName(TPictureKind kind) {
  switch (kind) {
    case TPictureKind::Png:
      return "PNG";
    case TPictureKind::Jpeg:
      return "JPEG";
    case TPictureKind::Wmf:
      return "WMF";
    case TPictureKind::Emf:
      return "EMF";
    case TPictureKind::Unknown:
      break;
  }
  return "unknown";
}

// What a browser can show of the picture; svg keeps a converted metafile.
std::optional<TImage> Showable(const TPicture& picture, std::optional<std::string>& svg) {
  if (picture.Data.empty()) return std::nullopt;
  switch (picture.Kind) {
    case TPictureKind::Png:
      return TImage{"image/png", ".png", picture.Data};
    case TPictureKind::Jpeg:
      return TImage{"image/jpeg", ".jpg", picture.Data};
    case TPictureKind::Wmf:
      // The SVG goes into the caller's string because a local one would be gone when the returned
      // view is read.
      svg = WmfToSvg(picture.Data);
      if (svg) return TImage{"image/svg+xml", ".svg", *svg};
      return std::nullopt;
    case TPictureKind::Emf:
    case TPictureKind::Unknown:
      break;
  }
  return std::nullopt;
}

void AppendSource(TPageContext& ctx, const TImage& image, std::uint32_t index) {
  const THtml5Options& options = ctx.Options;
  if (!options.SaveMedia) {
    ctx.Line += "data:";
    ctx.Line += image.Mime;
    ctx.Line += ";base64,";
    AppendBase64(ctx.Line, image.Bytes);
    return;
  }
  // Names count from one: a PNG at index 0 gets the base name plus "1.png". The file is saved
  // under the plain name; only the address is percent-encoded.
  const std::string name =
      options.MediaBaseName + std::to_string(index + 1) + std::string(image.Extension);
  options.SaveMedia(name, image.Bytes);
  AppendAttribute(ctx.Line, options.MediaSource + PathAsUrl(name));
}

void AppendSize(std::string& line, const TPicture& picture) {
  // Unless both dimensions are positive neither attribute is written, and the browser uses the
  // image's own size.
  if (picture.Width <= 0 || picture.Height <= 0) return;
  line += " width=\"" + std::to_string(picture.Width) + "\" height=\"" +
          std::to_string(picture.Height) + '"';
}

}  // namespace

void WritePicture(TPageContext& ctx, std::uint32_t index) {
  const TPicture& picture = ctx.Doc.Pictures[index];
  std::optional<std::string> svg;
  if (const std::optional<TImage> image = Showable(picture, svg)) {
    ctx.Line += "<img src=\"";
    AppendSource(ctx, *image, index);
    ctx.Line += '"';
    AppendSize(ctx.Line, picture);
    ctx.Line += " alt=\"\">";
    return;
  }
  ++ctx.Page.PicturesNotShown;
  ctx.Line += "<span title=\"";
  ctx.Line += KindName(picture.Kind);
  ctx.Line += " picture, not shown\" style=\"";
  ctx.Line += PlaceholderDeclarations(picture);
  ctx.Line += "\"></span>";
}

}  // namespace quelvar::html5
