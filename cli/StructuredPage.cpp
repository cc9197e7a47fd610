/*
 * Turns the source's bytes into an HTML5 page and, when a media folder is set, holds the pictures
 * in memory until they are saved. The calls go Load, Write, SaveMedia: Write uses up the loaded
 * document and fills the picture list that SaveMedia puts on disk.
 */
#include "cli/StructuredPage.h"

#include <filesystem>

#include "convert/Exception.h"
#include "convert/OutputName.h"
#include "convert/PageFile.h"
#include "html5/Html5Writer.h"
#include "html5/UrlPath.h"
#include "richedit/structured/StructuredReader.h"

namespace quelvar::cli {

namespace fs = std::filesystem;

void TStructuredPage::Load(std::string_view bytes) {
  doc_ = structured::ReadStructured(bytes);
}

THtmlList TStructuredPage::Write() {
  html5::THtml5Options options;
  options.Fragment = options_.Fragment;
  if (options_.MediaDir) {
    options.MediaSource = MediaAddress();
    options.MediaBaseName = PageStem() + "-";
    // Copies each picture, because it is written only later, in SaveMedia.
    options.SaveMedia = [this](const std::string& name, std::string_view bytes) {
      media_.emplace_back(name, bytes);
    };
  }
  html5::THtml5Page page = html5::WriteHtml5(doc_, options);
  picturesNotShown_ = page.PicturesNotShown;
  // Releases the document, so another Write needs another Load first.
  doc_ = {};
  return std::move(page.Html);
}

// The page's name without its folder and extension; "stdin" for standard input.
std::string TStructuredPage::PageStem() const {
  const std::string source = source_ == "-" ? "stdin" : source_;
  // stem() drops only the last extension: a page "a.b.htm" gives "a.b", and its pictures start
  // with "a.b-".
  const std::string page =
      PageToStdout(options_, source_) ? OutputName(source) : PageNameFor(options_, source_);
  return fs::path(page).stem().string();
}

// The media folder as seen from the page's folder.
std::string TStructuredPage::MediaAddress() const {
  // Only the folder of this path is used, so for standard output a bare name yields the current
  // directory.
  const fs::path page =
      PageToStdout(options_, source_) ? fs::path("page") : fs::path(PageNameFor(options_, source_));
  const fs::path from = fs::absolute(page).parent_path().lexically_normal();
  const fs::path media = fs::absolute(*options_.MediaDir).lexically_normal();
  fs::path relative = media.lexically_relative(from);
  // No relative path exists between different roots, such as two Windows drives; the absolute one
  // serves then.
  if (relative.empty()) relative = media;
  // The pictures lie beside the page and need no prefix. For page "out/a.htm", a folder "out/img"
  // gives "img/" and "img" gives "../img/".
  if (relative == ".") return "";
  std::string address = html5::PathAsUrl(relative.generic_string());
  if (!address.ends_with('/')) address += '/';
  return address;
}

void TStructuredPage::SaveMedia(const TSaveRules& rules,
                                std::vector<platform::TFileId>& created) const {
  if (media_.empty()) return;
  const fs::path folder(*options_.MediaDir);
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw Exception(CannotCreateMessage(folder.string()), error.message());
  for (const auto& [name, bytes] : media_) {
    const std::string file = (folder / name).string();
    if (options_.NoClobber && fs::exists(file, error))
      throw Exception(file + " exists, not replaced");
    const TSaveResult saved = SaveToFile(std::string_view(bytes), file, rules);
    // Added right after its save, so created is up to date when a later picture throws.
    if (saved.Kind != platform::TSaveKind::Stream) created.push_back(saved.Written);
  }
}

}  // namespace quelvar::cli
