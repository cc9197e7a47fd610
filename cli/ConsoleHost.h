// Drives one conversion from the command line: the source named on it (or
// standard input), the page to a file or standard output, progress on the
// terminal, and Ctrl+C as cancel, so an interrupted run writes nothing.
#pragma once

#include <optional>
#include <string>

#include "cli/Options.h"
#include "cli/ProgressBar.h"
#include "cli/StructuredPage.h"
#include "convert/Conversion.h"

namespace quelvar::cli {

class TConsoleHost : public TConvertHost {
 public:
  TConsoleHost(const TOptions& options, std::string source, TProgressBar& bar);

  std::string SourceName() override { return source_; }
  void SetProgressMax(std::size_t max) override;
  void SetProgressPosition(std::size_t position) override { bar_.Update(position); }
  bool Canceled() override;
  void LoadSource(TRichEdit& edit, const std::string& sourceName) override;
  void SavePage(const THtmlList& html, const std::string& sourceName) override;
  // The exact page, or the structured page that the options ask for.
  TPageMaker PageMaker();

  // Makes Ctrl+C a cancel request instead of ending the process.
  static void CatchInterrupt();
  static bool Interrupted();

 private:
  const TOptions& options_;
  std::string source_;
  TProgressBar& bar_;
  std::optional<TStructuredPage> structured_;
};

}  // namespace quelvar::cli
