#include "cli/ConsoleHost.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <iterator>

#include "convert/Exception.h"
#include "convert/PageFile.h"

namespace quelvar::cli {

namespace {

volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int) {
  interrupted = 1;
}

std::string ReadStandardInput() {
  std::ios::sync_with_stdio(false);
  std::string bytes(std::istreambuf_iterator<char>(std::cin), {});
  if (std::cin.bad()) throw Exception("cannot read standard input");
  return bytes;
}

void WriteStandardOutput(const THtmlList& html) {
  for (const std::string& block : html.Blocks()) {
    if (std::fwrite(block.data(), 1, block.size(), stdout) != block.size()) {
      throw Exception(kStreamWriteError);
    }
  }
  if (std::fflush(stdout) != 0) throw Exception(kStreamWriteError);
}

}  // namespace

TConsoleHost::TConsoleHost(const TOptions& options, std::string source, TProgressBar& bar)
    : options_(options), source_(std::move(source)), bar_(bar) {
  if (Structured(options_)) structured_.emplace(options_, source_);
}

TPageMaker TConsoleHost::PageMaker() {
  if (!structured_) return WritePage;
  return [this](TRichEdit&, TConvertHost&) { return structured_->Write(); };
}

void TConsoleHost::CatchInterrupt() {
  std::signal(SIGINT, OnInterrupt);
}

void TConsoleHost::SetProgressMax(std::size_t max) {
  bar_.Start(source_, max);
}

bool TConsoleHost::Interrupted() {
  return interrupted != 0;
}

bool TConsoleHost::Canceled() {
  return Interrupted();
}

void TConsoleHost::LoadSource(TRichEdit& edit, const std::string& sourceName) {
  if (structured_) {
    structured_->Load(sourceName);
  } else if (sourceName == "-") {
    edit.LoadFromBytes(ReadStandardInput());
  } else {
    TConvertHost::LoadSource(edit, sourceName);
  }
}

void TConsoleHost::SavePage(const THtmlList& html, const std::string& sourceName) {
  bar_.Clear();
  if (PageToStdout(options_, sourceName)) {
    if (structured_) structured_->SaveMedia();
    WriteStandardOutput(html);
    return;
  }
  const std::string page = PageNameFor(options_, sourceName);
  std::error_code error;
  if (options_.NoClobber && std::filesystem::exists(page, error)) {
    throw Exception(page + " exists, not replaced");
  }
  if (structured_) structured_->SaveMedia();
  SaveToFile(html, page);
}

}  // namespace quelvar::cli
