#include "cli/ConsoleHost.h"

#include <algorithm>
#include <filesystem>

#include "convert/Conversion.h"
#include "convert/Exception.h"
#include "convert/PageFile.h"
#include "platform/Interrupt.h"
#include "platform/Paths.h"

namespace quelvar::cli {

namespace {

constexpr std::string_view kReading = "reading";
constexpr std::string_view kParsing = "parsing";
constexpr std::string_view kConverting = "converting";
constexpr std::string_view kSaving = "saving";

bool Contains(const std::vector<platform::TFileId>& ids, const platform::TFileId& id) {
  return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

TConsoleHost::TConsoleHost(const TOptions& options, std::string source, TProgressBar& bar,
                           TRunFiles& files, TPageBatch* batch)
    : options_(options),
      source_(std::move(source)),
      bar_(bar),
      files_(files),
      batch_(batch),
      page_(PageToStdout(options_, source_) ? "-" : PageNameFor(options_, source_)) {
  bar_.Start(source_);
  if (Structured(options_)) structured_.emplace(options_, source_);
}

TPageMaker TConsoleHost::PageMaker() {
  if (!structured_) return WritePage;
  return [this](TRichEdit&, TConvertHost&) { return structured_->Write(); };
}

bool TConsoleHost::Progress(std::string_view phase, std::uint64_t done, std::uint64_t total) {
  bar_.Show(phase, done, total);
  return Canceled();
}

void TConsoleHost::SetProgressPosition(std::size_t position) {
  if (position > 0) Progress(kConverting, position, walkLength_);
}

bool TConsoleHost::Canceled() {
  return platform::InterruptRequested();
}

void TConsoleHost::LoadSource(TRichEdit& edit, const std::string& sourceName) {
  const platform::TInputBytes input = platform::ReadInputFile(
      sourceName,
      [this](std::uint64_t done, std::uint64_t total) { return Progress(kReading, done, total); });
  const std::string_view bytes = input.View();
  bar_.Show(kParsing, bytes.size(), 0);
  if (structured_) {
    structured_->Load(bytes);
  } else {
    edit.LoadFromBytes(bytes);
  }
  platform::CheckIntact(input, sourceName);
}

void TConsoleHost::Approve(const platform::TFileId& replaced) const {
  if (Contains(files_.Inputs, replaced)) {
    throw Exception(CannotCreateMessage(page_), kPageIsASource);
  }
  if (Contains(files_.Created, replaced)) {
    throw Exception("will not overwrite just-created '" + page_ + "' with '" + source_ + "'");
  }
}

// -n keeps a page that is there, also a link that leads nowhere.
bool TConsoleHost::KeepsPage(const std::filesystem::file_status& there) const {
  return options_.NoClobber && page_ != "-" && std::filesystem::exists(there);
}

TSaveRules TConsoleHost::Rules() const {
  TSaveRules rules;
  rules.Approve = [this](const platform::TFileId& replaced) { Approve(replaced); };
  return rules;
}

std::unique_ptr<platform::TPageSave> TConsoleHost::OpenPageEarly(const std::string&) {
  if (page_ == "-" || KeepsPage(PageStatus())) return nullptr;
  return OpenPageFile(page_, Rules());
}

std::filesystem::file_status TConsoleHost::PageStatus() const {
  std::error_code error;
  return std::filesystem::symlink_status(platform::PathFromUtf8(page_), error);
}

void TConsoleHost::SavePage(const THtmlList& html, const std::string&, TEarlyPage& early) {
  const auto there = PageStatus();
  if (KeepsPage(there)) {
    kept_ = true;
    return;
  }
  TSaveRules rules = Rules();
  // The page's pictures go first: a page is never left pointing at none.
  if (structured_) structured_->SaveMedia(rules, files_.Created);
  // A page waiting in the batch for this target is put in place first, so
  // this one finds it there, as one page at a time would.
  if (batch_ && page_ != "-") batch_->Prepare(page_);
  if (Batched(html) && !std::filesystem::is_symlink(there)) {
    SaveInBatch(html, rules);
    return;
  }
  rules.Check = [this](std::uint64_t done, std::uint64_t total) {
    sent_ = done;
    return Progress(kSaving, done, total);
  };
  bar_.Show(kSaving, 0, 0);  // before the first write, which may wait on a pipe
  TSaveResult saved;
  try {
    saved = SaveToFile(html, page_, rules, &early);
  } catch (const platform::TStopped&) {
    // Bytes sent down a pipe or to a device cannot be called back.
    std::error_code error;
    partial_ = sent_ > 0 && (page_ == "-" || !std::filesystem::is_regular_file(
                                                 platform::PathFromUtf8(page_), error));
    throw;
  }
  Saved(saved);
}

// A page of one block is small: its flush costs more than its writing.
bool TConsoleHost::Batched(const THtmlList& html) const {
  return batch_ && page_ != "-" && html.Blocks().size() <= 1;
}

// The page waits in the batch when it replaces its target by a rename;
// written in place or to a stream, it is finished at once.
void TConsoleHost::SaveInBatch(const THtmlList& html, const TSaveRules& rules) {
  auto save = WritePageFile(html, page_, rules);
  if (save->Kind() != platform::TSaveKind::Replace) {
    Saved(CommitPageFile(*save, page_));
    return;
  }
  Saved({save->Kind(), save->WrittenFile()});
  batch_->Add(std::move(save), page_);
}

void TConsoleHost::Saved(const TSaveResult& saved) {
  written_ = true;
  inPlace_ = saved.Kind == platform::TSaveKind::InPlace;
  if (saved.Kind != platform::TSaveKind::Stream) files_.Created.push_back(saved.Written);
}

}  // namespace quelvar::cli
