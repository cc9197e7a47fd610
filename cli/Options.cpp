#include "cli/Options.h"

#include <filesystem>

#include "convert/OutputName.h"

namespace quelvar::cli {

namespace {

// Handles one option that takes a value; returns false when it was not one.
bool TakeValueOption(const std::vector<std::string>& args, std::size_t& i, TParseResult& result) {
  const std::string& arg = args[i];
  std::optional<std::string>* slot = nullptr;
  if (arg == "-o" || arg == "--output") slot = &result.Options.OutputFile;
  if (arg == "-d" || arg == "--directory") slot = &result.Options.OutputDir;
  if (!slot) return false;
  if (i + 1 >= args.size()) {
    result.Error = "option " + arg + " needs a value";
  } else {
    *slot = args[++i];
  }
  return true;
}

bool TakeFlag(const std::string& arg, TOptions& options) {
  if (arg == "-h" || arg == "--help") return options.Help = true;
  if (arg == "-V" || arg == "--version") return options.Version = true;
  if (arg == "-n" || arg == "--no-clobber") return options.NoClobber = true;
  if (arg == "-q" || arg == "--quiet") return options.Quiet = true;
  return false;
}

std::string CheckCombination(const TOptions& options) {
  if (options.Help || options.Version) return "";
  if (options.Sources.empty()) return "no input file";
  if (options.OutputFile && options.OutputDir) return "-o and -d cannot be used together";
  if (options.OutputFile && options.Sources.size() > 1) return "-o takes one input file only";
  return "";
}

}  // namespace

TParseResult ParseOptions(const std::vector<std::string>& args) {
  TParseResult result;
  bool onlySources = false;
  for (std::size_t i = 0; i < args.size() && result.Error.empty(); ++i) {
    const std::string& arg = args[i];
    if (onlySources || arg == "-" || !arg.starts_with("-")) {
      result.Options.Sources.push_back(arg);
    } else if (arg == "--") {
      onlySources = true;
    } else if (!TakeValueOption(args, i, result) && !TakeFlag(arg, result.Options)) {
      result.Error = "unknown option " + arg;
    }
  }
  if (result.Error.empty()) result.Error = CheckCombination(result.Options);
  return result;
}

bool PageToStdout(const TOptions& options, const std::string& source) {
  return options.OutputFile ? *options.OutputFile == "-" : source == "-" && !options.OutputDir;
}

std::string PageNameFor(const TOptions& options, const std::string& source) {
  if (options.OutputFile) return *options.OutputFile;
  const std::string page = OutputName(source == "-" ? "stdin" : source);
  if (!options.OutputDir) return page;
  const std::filesystem::path name = std::filesystem::path(page).filename();
  return (std::filesystem::path(*options.OutputDir) / name).string();
}

std::string UsageText() {
  return "Usage: quelvar-convert [OPTION]... FILE...\n"
         "Convert each RTF (or plain-text) FILE into an HTML 4.01 page in Windows-1250,\n"
         "written beside it under the same name with the extension \".htm\".\n"
         "With FILE \"-\", read standard input and write the page to standard output.\n"
         "\n"
         "  -o, --output FILE     write the page of the one input FILE to FILE (\"-\": stdout)\n"
         "  -d, --directory DIR   write the pages into DIR instead of beside their sources\n"
         "  -n, --no-clobber      do not replace a page that already exists\n"
         "  -q, --quiet           no progress bar\n"
         "  -h, --help            show this help and exit\n"
         "  -V, --version         show the version and exit\n"
         "\n"
         "Exit status:\n"
         "  0  every file was converted\n"
         "  1  at least one file could not be read or its page not written\n"
         "  2  wrong usage\n";
}

}  // namespace quelvar::cli
