#include "html5/WmfToSvg.h"

#include <libwmf/api.h>
#include <libwmf/svg.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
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

struct TSize {
  unsigned Width = 0;
  unsigned Height = 0;
};

std::string SizeAttributes(TSize size) {
  return "width=\"" + std::to_string(size.Width) + "\" height=\"" + std::to_string(size.Height) +
         "\"";
}

// libwmf gives a bitmap the size of its place on the canvas and then scales
// it once more by its pixels: the scale alone (no turn, no shift) goes. The
// bitmap fills its place as the metafile stretches it, whatever its shape.
void FitBitmaps(std::string& svg) {
  static constexpr std::string_view kScale = "transform=\"matrix(";
  static constexpr std::string_view kImage = "<image ";
  for (std::size_t image = svg.find(kImage); image != std::string::npos;
       image = svg.find(kImage, image + 1)) {
    svg.insert(image + kImage.size(), "preserveAspectRatio=\"none\" ");
    const std::size_t end = svg.find('>', image);
    const std::size_t at = svg.find(kScale, image);
    if (at == std::string::npos || at > end) continue;
    const std::size_t close = svg.find(")\"", at);
    if (close == std::string::npos || close > end) continue;
    double a, b, c, d, e, f;
    const std::string matrix = svg.substr(at + kScale.size(), close - at - kScale.size());
    if (std::sscanf(matrix.c_str(), "%lf %lf %lf %lf %lf %lf", &a, &b, &c, &d, &e, &f) != 6 ||
        b != 0 || c != 0 || e != 0 || f != 0) {
      continue;
    }
    svg.erase(at, close + 2 - at);
  }
}

// libwmf leaves out the namespaces, without which a browser does not draw the
// file as SVG. It draws in the metafile's own units (drawn), and the view box
// maps them onto the picture's size (shown), which the page may change.
std::optional<std::string> Drawable(std::string svg, TSize drawn, TSize shown) {
  const std::size_t root = svg.find("<svg ");
  if (root == std::string::npos) return std::nullopt;
  const std::size_t size = svg.find(SizeAttributes(drawn), root);
  if (size == std::string::npos || size > svg.find('>', root)) return std::nullopt;
  svg.replace(size, SizeAttributes(drawn).size(),
              "xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\""
              " viewBox=\"0 0 " +
                  std::to_string(drawn.Width) + " " + std::to_string(drawn.Height) +
                  "\" preserveAspectRatio=\"none\" " + SizeAttributes(shown));
  FitBitmaps(svg);
  return svg;
}

// libwmf reads the metafile in C, and broken metafiles have crashed it or
// kept it busy before; it runs in a child process that may take this long.
constexpr unsigned kSecondsPerMetafile = 10;

std::optional<std::string> Convert(std::string_view wmf) {
  TWmfPlayer player;
  wmfAPI* api = player.Api();
  if (!api) return std::nullopt;
  std::vector<unsigned char> bytes(wmf.begin(), wmf.end());
  if (wmf_mem_open(api, bytes.data(), static_cast<long>(bytes.size())) != wmf_E_None) {
    return std::nullopt;
  }
  wmfD_Rect bounds;
  TSize shown;
  if (wmf_scan(api, 0, &bounds) != wmf_E_None ||
      wmf_display_size(api, &shown.Width, &shown.Height, kDotsPerInch, kDotsPerInch) !=
          wmf_E_None) {
    return std::nullopt;
  }
  // One device unit per metafile unit: the view box does the scaling.
  const TSize drawn{static_cast<unsigned>(std::ceil(bounds.BR.x - bounds.TL.x)),
                    static_cast<unsigned>(std::ceil(bounds.BR.y - bounds.TL.y))};
  if (drawn.Width == 0 || drawn.Height == 0 || shown.Width == 0 || shown.Height == 0) {
    return std::nullopt;
  }
  wmf_svg_t* svg = WMF_SVG_GetData(api);
  svg->out = wmf_stream_create(api, nullptr);
  svg->Description = nullptr;
  svg->bbox = bounds;
  svg->width = drawn.Width;
  svg->height = drawn.Height;
  // Bitmaps inside the metafile go into the SVG, not into files beside it.
  svg->flags |= WMF_SVG_INLINE_IMAGES;
  const bool played = svg->out && wmf_play(api, 0, &bounds) == wmf_E_None;
  char* text = nullptr;
  unsigned long length = 0;
  if (svg->out) wmf_stream_destroy(api, svg->out, &text, &length);
  if (!played || !text) return std::nullopt;
  return Drawable(std::string(text, length), drawn, shown);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::string ReadAll(int fd) {
  std::string bytes;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

bool ExitedWell(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::optional<std::string> WmfToSvg(std::string_view wmf) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    alarm(kSecondsPerMetafile);
    const std::optional<std::string> svg = Convert(wmf);
    _exit(svg && WriteAll(pipeEnds[1], *svg) ? 0 : 1);
  }
  close(pipeEnds[1]);
  std::string svg = child > 0 ? ReadAll(pipeEnds[0]) : std::string();
  close(pipeEnds[0]);
  if (child < 0 || !ExitedWell(child) || svg.empty()) return std::nullopt;
  return svg;
}

}  // namespace quelvar::html5
