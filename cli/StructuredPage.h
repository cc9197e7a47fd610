// The structured page on the command line: the source read whole as a
// structured document and written by the HTML5 writer, its pictures embedded
// or, with --extract-media, kept as files named after the page that are saved
// just before it, so an interrupted run writes neither. Pictures that could
// not be shown are told in one line on standard error.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "cli/Options.h"
#include "markup/HtmlList.h"
#include "richedit/structured/StructuredDocument.h"

namespace quelvar::cli {

class TStructuredPage {
 public:
  TStructuredPage(const TOptions& options, std::string source)
      : options_(options), source_(std::move(source)) {}

  // Throws platform::TFileError when the source cannot be read.
  void Load(const std::string& sourceName);
  THtmlList Write();
  // Throws Exception when the folder or a picture cannot be written.
  void SaveMedia() const;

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
