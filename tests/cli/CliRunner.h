// Runs the real quelvar-convert and collects what it did.
#pragma once

#include <string>

namespace quelvar::testing {

struct TCliResult {
  int Exit = -1;
  std::string Out;
  std::string Err;
};

// The program under test; QUELVAR_CONVERT_UNDER_TEST names another build
// (an older one, to see the tests fail on it).
std::string ConvertProgram();

// arguments are passed to the shell as written; stdinFile may be empty.
TCliResult RunCli(const std::string& arguments, const std::string& stdinFile = "");

// Quotes a path for the shell.
std::string Quoted(const std::string& path);

}  // namespace quelvar::testing
