// quelvar-convert: converts each file named on the command line to its page.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/ConsoleHost.h"
#include "cli/Options.h"
#include "cli/TerminalText.h"
#include "convert/Conversion.h"
#include "convert/Exception.h"
#include "platform/Interrupt.h"
#include "platform/Paths.h"
#include "platform/Terminal.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/windows/WideText.h"
#endif

namespace {

using namespace quelvar::cli;
namespace platform = quelvar::platform;

constexpr int kExitConverted = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

void Complain(const std::string& message) {
  std::fprintf(stderr, "quelvar-convert: %s\n", EscapeControls(message).c_str());
}

std::string ShownPage(const TConsoleHost& host) {
  return host.PageName() == "-" ? "standard output" : host.PageName();
}

// Says what became of the page after the run; false for a failure.
bool Report(const TConsoleHost& host, const std::string& source, TProgressBar& bar) {
  if (platform::InterruptRequested()) {
    bar.ClearForMessage();
    if (host.PageWritten()) {
      Complain(source + ": interrupted after " + ShownPage(host) + " was written");
    } else if (host.PagePartlySent()) {
      Complain(source + ": interrupted, " + ShownPage(host) + " got only part of the page");
    } else {
      Complain(source + ": interrupted, nothing written");
    }
    return false;
  }
  if (host.WrittenInPlace()) {
    Complain("warning: " + host.PageName() +
             " was rewritten in place, not atomically: its folder is not writable");
  }
  if (host.PageKept()) Complain(host.PageName() + " exists, not replaced");
  if (const std::size_t missing = host.PicturesNotShown(); missing > 0 && host.PageWritten()) {
    Complain(source + ": " + std::to_string(missing) + (missing == 1 ? " picture" : " pictures") +
             " not shown (EMF or another kind a browser cannot draw)");
  }
  return true;
}

// Converts one source; false when it failed (already reported).
bool ConvertOne(const TOptions& options, const std::string& source, TProgressBar& bar,
                TRunFiles& files, quelvar::TPageBatch* batch, quelvar::TRichEdit& edit) {
  TConsoleHost host(options, source, bar, files, batch);
  try {
    quelvar::Convert(host, edit, host.PageMaker());
  } catch (const quelvar::Exception& error) {
    bar.Clear();
    Complain(error.WithReason());
    return false;
  } catch (const std::exception& error) {
    bar.Clear();
    Complain(error.what());
    return false;
  }
  bar.Clear();
  return Report(host, source, bar);
}

// Help and version go to standard output; a write that fails must not pass as done.
int Print(const std::string& text) {
  if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
    Complain(std::string("standard output: ") + std::strerror(errno));
    return kExitFailed;
  }
  return kExitConverted;
}

bool MakeOutputFolder(const TOptions& options) {
  if (!options.OutputDir) return true;
  std::error_code error;
  std::filesystem::create_directories(platform::PathFromUtf8(*options.OutputDir), error);
  if (!error) return true;
  Complain("cannot create directory " + *options.OutputDir + " (" + error.message() + ")");
  return false;
}

TRunFiles InputsOf(const TOptions& options) {
  TRunFiles files;
  for (const std::string& source : options.Sources) {
    if (const auto id = platform::IdentifyFile(source)) files.Inputs.push_back(*id);
  }
  return files;
}

// The whole run over the arguments after the program's name, UTF-8.
int Run(const std::vector<std::string>& arguments) {
  const TParseResult parsed =
      ParseOptions(arguments, platform::IsTerminal(platform::TStream::Input));
  const TOptions& options = parsed.Options;
  if (!parsed.Error.empty()) {
    Complain(parsed.Error);
    std::fprintf(stderr, "Try 'quelvar-convert --help' for more information.\n");
    return kExitUsage;
  }
  if (options.Help) return Print(UsageText());
  if (options.Version) return Print(VersionText());
  platform::CatchInterrupts();
  if (!MakeOutputFolder(options)) return kExitFailed;
  const TTerminal terminal{platform::IsTerminal(platform::TStream::Error),
                           platform::TerminalTakesEscapes(),
                           [] { return platform::TerminalColumns(platform::TStream::Error); }};
  TProgressBar bar(stderr, terminal, options.Quiet);
  TRunFiles files = InputsOf(options);
  quelvar::TRichEdit edit;
  bool allConverted = true;
  // Many pages are flushed together; a single page keeps its own flush.
  quelvar::TPageBatch batch([&](const quelvar::Exception& error) {
    bar.Clear();
    Complain(error.WithReason());
    allConverted = false;
  });
  quelvar::TPageBatch* const shared = options.Sources.size() > 1 ? &batch : nullptr;
  for (const std::string& source : options.Sources) {
    allConverted = ConvertOne(options, source, bar, files, shared, edit) && allConverted;
    if (platform::InterruptRequested()) break;
  }
  // Pages whose conversion ended before an interrupt are written, as they
  // would have been one at a time.
  batch.Finish();
  std::fflush(stdout);
  if (platform::InterruptRequested()) platform::EndByInterrupt();
  return allConverted ? kExitConverted : kExitFailed;
}

}  // namespace

#ifdef _WIN32
// cmd.exe leaves "*.rtf" to the program: the C runtime expands it.
extern "C" {
int _dowildcard = -1;
}

// Windows hands the arguments over in UTF-16, whole whatever the code page;
// the console shows the program's UTF-8 messages as they are.
int wmain(int argc, wchar_t** argv) {
  SetConsoleOutputCP(CP_UTF8);
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(platform::Narrow(argv[i]));
  return Run(arguments);
}
#else
int main(int argc, char** argv) {
  return Run(std::vector<std::string>(argv + 1, argv + argc));
}
#endif
