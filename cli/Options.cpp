/*
 * Turns the command line into TOptions or one error message, and works out where a source's page
 * goes. ParseOptions walks the arguments with an index that TakeLong and TakeShort move on when an
 * option uses up the next argument as its value. Both look options up in two tables whose entries
 * point at the TOptions member to set. The first error ends the walk; without one,
 * CheckCombination judges the options together.
 */
#include "cli/Options.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string_view>

#include "convert/OutputName.h"
#include "platform/Paths.h"

namespace quelvar::cli {

namespace {

// Slot points at the member that receives the value, so a new option of this kind needs a table
// entry and no parsing code. Short is 0 for an option with a long form only.
struct TValueOption {
  char Short;
  std::string_view Long;
  std::optional<std::string> TOptions::*Slot;
};
constexpr TValueOption kValueOptions[] = {
    {'o', "--output", &TOptions::OutputFile},
    {'d', "--directory", &TOptions::OutputDir},
    {'t', "--to", &TOptions::Format},
    {0, "--extract-media", &TOptions::MediaDir},
};

struct TFlag {
  char Short;
  std::string_view Long;
  bool TOptions::*Slot;
};
// The same scheme for options without a value; finding one sets its member to true.
constexpr TFlag kFlags[] = {
    {'h', "--help", &TOptions::Help},
    {'V', "--version", &TOptions::Version},
    {'n', "--no-clobber", &TOptions::NoClobber},
    {'q', "--quiet", &TOptions::Quiet},
    {0, "--fragment", &TOptions::Fragment},
};

// Stores the value written after the option, or else the next argument.
void TakeValue(const TValueOption& option, const std::string& name,
               std::optional<std::string> attached, const std::vector<std::string>& args,
               std::size_t& i, TParseResult& result) {
  // Moving the caller's index keeps the value from being read again as a source. The next argument
  // is taken even when it begins with "-", which lets "-o -" name standard output.
  if (!attached && i + 1 < args.size()) attached = args[++i];
  if (attached) {
    result.Options.*option.Slot = *attached;
  } else {
    result.Error = "option " + name + " needs a value";
  }
}

// "--name" or, for an option with a value, "--name=VALUE".
void TakeLong(const std::vector<std::string>& args, std::size_t& i, TParseResult& result) {
  const std::string& arg = args[i];
  const std::size_t equals = arg.find('=');
  // Without "=" the position is npos and substr returns the whole argument.
  const std::string name = arg.substr(0, equals);
  for (const TValueOption& option : kValueOptions) {
    if (name != option.Long) continue;
    std::optional<std::string> attached;
    // Only the first "=" separates: "--output=a=b" gives "a=b". "--output=" gives an empty value,
    // which still counts as given.
    if (equals != std::string::npos) attached = arg.substr(equals + 1);
    return TakeValue(option, name, attached, args, i, result);
  }
  for (const TFlag& flag : kFlags) {
    // Compares the whole argument, so "--quiet=1" matches no flag and ends as an unknown option.
    if (arg != flag.Long) continue;
    result.Options.*flag.Slot = true;
    return;
  }
  result.Error = "unknown option " + arg;
}

// A group of short options as in "-nq" or "-nd DIR"; a value may follow its
// letter directly, as in "-dDIR".
void TakeShort(const std::vector<std::string>& args, std::size_t& i, TParseResult& result) {
  const std::string& arg = args[i];
  for (std::size_t at = 1; at < arg.size(); ++at) {
    const std::string name = std::string("-") + arg[at];
    const auto isLetter = [&](const auto& option) { return option.Short == arg[at]; };
    const auto* option = std::ranges::find_if(kValueOptions, isLetter);
    if (option != std::end(kValueOptions)) {
      std::optional<std::string> attached;
      // In "-nd DIR" the d is the last letter, so the value comes from the next argument; in
      // "-dDIR" the rest of the group is the value. Either way the group ends here.
      if (at + 1 < arg.size()) attached = arg.substr(at + 1);
      return TakeValue(*option, name, attached, args, i, result);
    }
    const auto* flag = std::ranges::find_if(kFlags, isLetter);
    if (flag == std::end(kFlags)) {
      result.Error = "unknown option " + name;
      return;
    }
    result.Options.*flag->Slot = true;
  }
}

// Returns the first conflict found, or an empty string when the options fit together.
std::string CheckCombination(const TOptions& options) {
  // Comes first so that --help and --version work without an input file.
  if (options.Help || options.Version) return "";
  if (options.Sources.empty()) return "no input file";
  if (options.OutputFile && options.OutputDir) return "-o and -d cannot be used together";
  if (options.OutputFile && options.Sources.size() > 1) return "-o takes one input file only";
  // With no --to given, Format is empty and the exact page is meant, so there is no name to check.
  if (options.Format && *options.Format != kExactFormat && !Structured(options)) {
    return "unknown page format " + *options.Format + " (html4 or html5)";
  }
  if ((options.Fragment || options.MediaDir) && !Structured(options)) {
    return "--fragment and --extract-media need --to=html5";
  }
  return "";
}

}  // namespace

TParseResult ParseOptions(const std::vector<std::string>& args, bool stdinIsTerminal) {
  TParseResult result;
  bool onlySources = false;
  for (std::size_t i = 0; i < args.size() && result.Error.empty(); ++i) {
    const std::string& arg = args[i];
    // After "--" each argument is a source, even one like "-q.rtf"; a lone "-" is a source too,
    // not an option.
    if (onlySources || arg == "-" || !arg.starts_with("-")) {
      result.Options.Sources.push_back(arg);
    } else if (arg == "--") {
      onlySources = true;
    } else if (arg.starts_with("--")) {
      TakeLong(args, i, result);
    } else {
      TakeShort(args, i, result);
    }
  }
  // As other converters do: with nothing named, a pipe or file on standard input is the input.
  if (result.Options.Sources.empty() && !stdinIsTerminal) result.Options.Sources.push_back("-");
  // Runs after "-" was added for piped input; earlier, such a call would be refused with "no input
  // file". An error from the walk is kept.
  if (result.Error.empty()) result.Error = CheckCombination(result.Options);
  return result;
}

// -o decides when given; otherwise the page of standard input goes to standard output, also with
// -d.
bool PageToStdout(const TOptions& options, const std::string& source) {
  return options.OutputFile ? *options.OutputFile == "-" : source == "-";
}

std::string PageNameFor(const TOptions& options, const std::string& source) {
  if (options.OutputFile) return *options.OutputFile;
  const std::string page = OutputName(source == "-" ? "stdin" : source);
  if (!options.OutputDir) return page;
  // Only the file name is kept: with -d out, a page named in/a.htm becomes out/a.htm. Sources of
  // the same name from two folders therefore get one target, which TConsoleHost refuses to
  // overwrite within a run.
  const std::filesystem::path name = platform::PathFromUtf8(page).filename();
  return platform::Utf8FromPath(platform::PathFromUtf8(*options.OutputDir) / name);
}

// Written by hand, so a change to kValueOptions or kFlags must be repeated here.
std::string UsageText() {
  return "Usage: quelvar-convert [OPTION]... [FILE]...\n"
         "Convert each RTF (or plain-text) FILE into an HTML 4.01 page in Windows-1250\n"
         "(or, with --to=html5, an HTML5 page in UTF-8), written beside it under the\n"
         "same name with the extension \".htm\".\n"
         "With FILE \"-\", or with no FILE when standard input is not a terminal, read\n"
         "standard input and write the page to standard output.\n"
         "\n"
         "  -o, --output=FILE     write the page of the one input FILE to FILE (\"-\": stdout)\n"
         "  -d, --directory=DIR   write the pages into DIR (made when missing) instead of\n"
         "                        beside their sources\n"
         "  -n, --no-clobber      keep a page that already exists (not a failure)\n"
         "  -q, --quiet           no progress bar\n"
         "  -t, --to=FORMAT       html4: the exact page (the default); html5: the structured\n"
         "                        page, with tables, links, pictures, notes and lists\n"
         "      --fragment        html5: write the body's content alone, styles inline\n"
         "      --extract-media=DIR  html5: write the pictures as files into DIR\n"
         "  -h, --help            show this help and exit\n"
         "  -V, --version         show the version and exit\n"
         "\n"
         "Exit status:\n"
         "  0  every file was converted\n"
         "  1  at least one file could not be read or its page not written\n"
         "  2  wrong usage\n";
}

// QUELVAR_VERSION must be a string literal, as it is joined to its neighbours at compile time.
std::string VersionText() {
  return "quelvar-convert (Quelvar) " QUELVAR_VERSION
         "\n"
         "Copyright (c) 2026 The Quelvar developers\n"
         "License: MIT; this is free software, provided without warranty.\n";
}

}  // namespace quelvar::cli
