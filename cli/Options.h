// The command line of quelvar-convert. In: the arguments after the program
// name. Out: what to convert and where, or a usage error.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quelvar::cli {

struct TOptions {
  std::vector<std::string> Sources;  // "-" is standard input
  std::optional<std::string> OutputFile;
  std::optional<std::string> OutputDir;
  std::optional<std::string> Format;    // --to: kExactFormat or kStructuredFormat
  std::optional<std::string> MediaDir;  // --extract-media
  bool Fragment = false;
  bool NoClobber = false;
  bool Quiet = false;
  bool Help = false;
  bool Version = false;
};

inline constexpr const char* kExactFormat = "html4";
inline constexpr const char* kStructuredFormat = "html5";

// Whether the options ask for the structured page instead of the exact one.
inline bool Structured(const TOptions& options) {
  return options.Format == kStructuredFormat;
}

struct TParseResult {
  TOptions Options;
  std::string Error;  // empty when the arguments are usable
};

// With no FILE and standard input not a terminal, standard input is the input.
TParseResult ParseOptions(const std::vector<std::string>& args, bool stdinIsTerminal = true);

// The page name for a source under the options (not for standard output).
std::string PageNameFor(const TOptions& options, const std::string& source);
// Whether the page for a source goes to standard output.
bool PageToStdout(const TOptions& options, const std::string& source);

std::string UsageText();
// The program, its package and version, and the licence.
std::string VersionText();

}  // namespace quelvar::cli
