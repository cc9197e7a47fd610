#include "html5/WmfToSvg.h"

#include <libwmf/api.h>
#include <libwmf/svg.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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
