/*
 * Builds one shell command from the program, the caller's arguments and three redirections, runs
 * it, and reads both outputs back from a temporary folder before that folder goes.
 */
#include "CliRunner.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "TempDir.h"

namespace quelvar::testing {

std::string Quoted(const std::string& path) {
  std::string quoted = "'";
  // Nothing can be escaped inside single quotes, so a quote closes them, adds an escaped one and
  // opens them again: a'b becomes 'a'\''b'.
  for (const char c : path) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string ConvertProgram() {
  // A variable that is set but empty counts as unset.
  const char* other = std::getenv("QUELVAR_CONVERT_UNDER_TEST");
  return other && *other ? other : QUELVAR_CONVERT_EXE;
}

TCliResult RunCli(const std::string& arguments, const std::string& stdinFile) {
  TTempDir capture;
  const std::string command = Quoted(ConvertProgram()) + " " + arguments + " <" +
                              Quoted(stdinFile.empty() ? "/dev/null" : stdinFile) + " >" +
                              Quoted(capture.File("out")) + " 2>" + Quoted(capture.File("err"));
  TCliResult result;
  const int status = std::system(command.c_str());
  // Exit stays -1 when the status shows no normal exit.
  result.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.Out = capture.Read("out");
  result.Err = capture.Read("err");
  return result;
}

}  // namespace quelvar::testing
