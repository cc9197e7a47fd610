// The structured page on the command line: the source read whole as a
// structured document and written by the HTML5 writer, its pictures embedded
// or, with --extract-media, kept as files named after the page that are saved
// just before it, so an interrupted run writes neither; it counts the pictures
// that could not be shown, for the run's one line about them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "cli/Options.h"
#include "convert/PageFile.h"
#include "markup/HtmlList.h"
#include "richedit/structured/StructuredDocument.h"

namespace quelvar::cli {

class TStructuredPage {
 public:
  TStructuredPage(const TOptions& options, std::string source)
      : options_(options), source_(std::move(source)) {}

  void Load(std::string_view bytes);
  THtmlList Write();
  // Saves the pictures under the page's rules, adding each to created; throws
  // Exception when the folder or a picture cannot be written, or a picture's
  // name is taken under --no-clobber.
  void SaveMedia(const TSaveRules& rules, std::vector<platform::TFileId>& created) const;
  std::size_t PicturesNotShown() const { return picturesNotShown_; }

 private:
  std::string PageStem() const;
  std::string MediaAddress() const;

  const TOptions& options_;
  std::string source_;
  structured::TStructuredDocument doc_;
  std::vector<std::pair<std::string, std::string>> media_;
  std::size_t picturesNotShown_ = 0;
};

}  // namespace quelvar::cli
