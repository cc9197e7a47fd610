// quelvar-convert: converts each file named on the command line to its page.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "cli/ConsoleHost.h"
#include "cli/Options.h"
#include "convert/Conversion.h"

namespace {

constexpr int kExitConverted = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

void Complain(const std::string& message) {
  std::fprintf(stderr, "quelvar-convert: %s\n", message.c_str());
}

// Converts one source; false when it failed (already reported).
bool ConvertOne(const quelvar::cli::TOptions& options, const std::string& source,
                quelvar::cli::TProgressBar& bar, quelvar::TRichEdit& edit) {
  quelvar::cli::TConsoleHost host(options, source, bar);
  try {
    quelvar::Convert(host, edit, host.PageMaker());
  } catch (const std::exception& error) {
    bar.Clear();
    Complain(error.what());
    return false;
  }
  if (!host.Canceled()) return true;
  Complain(source + ": interrupted, nothing written");
  return false;
}

// Help and version go to standard output; a write that fails must not pass as done.
int Print(const std::string& text) {
  if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
    Complain(std::string("standard output: ") + std::strerror(errno));
    return kExitFailed;
  }
  return kExitConverted;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace quelvar::cli;
  const TParseResult parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  const TOptions& options = parsed.Options;
  if (!parsed.Error.empty()) {
    Complain(parsed.Error);
    std::fprintf(stderr, "Try 'quelvar-convert --help' for more information.\n");
    return kExitUsage;
  }
  if (options.Help) return Print(UsageText());
  if (options.Version) return Print(std::string(kVersionText) + "\n");
  TConsoleHost::CatchInterrupt();
  TProgressBar bar(stderr, !options.Quiet && isatty(STDERR_FILENO));
  quelvar::TRichEdit edit;
  bool allConverted = true;
  for (const std::string& source : options.Sources) {
    allConverted = ConvertOne(options, source, bar, edit) && allConverted;
    if (TConsoleHost::Interrupted()) break;
  }
  return allConverted ? kExitConverted : kExitFailed;
}
