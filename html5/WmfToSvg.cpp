#include "html5/WmfToSvg.h"

#include <libwmf/api.h>
#include <libwmf/svg.h>

#include <vector>

namespace quelvar::html5 {

namespace {

// Frees the player however the conversion ends.
class TWmfPlayer {
 public:
  TWmfPlayer() {
    wmfAPI_Options options{};
    options.function = wmf_svg_function;
    const unsigned long flags =
        WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&api_, flags, &options) != wmf_E_None) api_ = nullptr;
  }
  TWmfPlayer(const TWmfPlayer&) = delete;
  TWmfPlayer& operator=(const TWmfPlayer&) = delete;
  ~TWmfPlayer() {
    if (api_) wmf_api_destroy(api_);
  }
  wmfAPI* Api() const { return api_; }

 private:
  wmfAPI* api_ = nullptr;
};

// The display size at 96 dpi, as the page measures pictures.
constexpr double kDotsPerInch = 96;

// libwmf leaves out the namespaces, without which a browser does not draw the
// file as SVG, and the view box that lets the picture take the size the page
// gives it.
std::optional<std::string> Drawable(std::string svg, unsigned width, unsigned height) {
  const std::size_t root = svg.find("<svg");
  if (root == std::string::npos) return std::nullopt;
  const std::string size = std::to_string(width) + " " + std::to_string(height);
  svg.insert(root + 4,
             " xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\""
             " viewBox=\"0 0 " +
                 size + "\" preserveAspectRatio=\"none\"");
  return svg;
}

}  // namespace

std::optional<std::string> WmfToSvg(std::string_view wmf) {
  TWmfPlayer player;
  wmfAPI* api = player.Api();
  if (!api) return std::nullopt;
  std::vector<unsigned char> bytes(wmf.begin(), wmf.end());
  if (wmf_mem_open(api, bytes.data(), static_cast<long>(bytes.size())) != wmf_E_None) {
    return std::nullopt;
  }
  wmfD_Rect bounds;
  unsigned int width = 0;
  unsigned int height = 0;
  if (wmf_scan(api, 0, &bounds) != wmf_E_None ||
      wmf_display_size(api, &width, &height, kDotsPerInch, kDotsPerInch) != wmf_E_None) {
    return std::nullopt;
  }
  wmf_svg_t* svg = WMF_SVG_GetData(api);
  svg->out = wmf_stream_create(api, nullptr);
  svg->Description = nullptr;
  svg->bbox = bounds;
  svg->width = width;
  svg->height = height;
  // Bitmaps inside the metafile go into the SVG, not into files beside it.
  svg->flags |= WMF_SVG_INLINE_IMAGES;
  const bool played = svg->out && wmf_play(api, 0, &bounds) == wmf_E_None;
  char* text = nullptr;
  unsigned long length = 0;
  if (svg->out) wmf_stream_destroy(api, svg->out, &text, &length);
  if (!played || !text || width == 0 || height == 0) return std::nullopt;
  return Drawable(std::string(text, length), width, height);
}

}  // namespace quelvar::html5
