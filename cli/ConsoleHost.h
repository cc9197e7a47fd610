// Drives one conversion from the command line: the source named on it (or
// standard input), the page to a file or standard output, progress through
// reading, conversion and saving, and Ctrl+C (or the end of the session) as
// a cancel at every step and every wait. The page never replaces a file the
// run reads, nor one it wrote a moment before. A page of more than one block
// goes to its file while it is made, unless it goes to standard output or -n
// keeps the page that is there.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/Options.h"
#include "cli/ProgressBar.h"
#include "cli/StructuredPage.h"
#include "convert/Conversion.h"
#include "convert/PageBatch.h"
#include "convert/PageFile.h"
#include "platform/Files.h"

namespace quelvar::cli {

// What the whole run must not write over.
struct TRunFiles {
  std::vector<platform::TFileId> Inputs;
  std::vector<platform::TFileId> Created;
};

class TConsoleHost : public TConvertHost {
 public:
  // With a batch, a small page waits in it to be flushed with the others.
  TConsoleHost(const TOptions& options, std::string source, TProgressBar& bar, TRunFiles& files,
               TPageBatch* batch = nullptr);

  std::string SourceName() override { return source_; }
  void SetProgressMax(std::size_t max) override { walkLength_ = max; }
  void SetProgressPosition(std::size_t position) override;
  bool Canceled() override;
  void LoadSource(TRichEdit& edit, const std::string& sourceName) override;
  std::unique_ptr<platform::TPageSave> OpenPageEarly(const std::string& sourceName) override;
  void SavePage(const THtmlList& html, const std::string& sourceName, TEarlyPage& early) override;
  // The exact page, or the structured page that the options ask for.
  TPageMaker PageMaker();
  std::size_t PicturesNotShown() const { return structured_ ? structured_->PicturesNotShown() : 0; }

  // The page's name ("-" for standard output), and what became of it.
  const std::string& PageName() const { return page_; }
  bool PageWritten() const { return written_; }
  bool PageKept() const { return kept_; }
  bool WrittenInPlace() const { return inPlace_; }
  // Stopped after part of the page went to a stream (standard output, a pipe).
  bool PagePartlySent() const { return partial_; }

 private:
  bool Progress(std::string_view phase, std::uint64_t done, std::uint64_t total);
  std::filesystem::file_status PageStatus() const;
  bool KeepsPage(const std::filesystem::file_status& there) const;
  TSaveRules Rules() const;
  void Approve(const platform::TFileId& replaced) const;
  bool Batched(const THtmlList& html) const;
  void SaveInBatch(const THtmlList& html, const TSaveRules& rules);
  void Saved(const TSaveResult& saved);

  const TOptions& options_;
  std::string source_;
  TProgressBar& bar_;
  TRunFiles& files_;
  TPageBatch* batch_;
  std::string page_;
  std::optional<TStructuredPage> structured_;
  std::size_t walkLength_ = 0;
  bool written_ = false;
  bool kept_ = false;
  bool inPlace_ = false;
  std::uint64_t sent_ = 0;
  bool partial_ = false;
};

}  // namespace quelvar::cli
