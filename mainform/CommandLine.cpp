#include "mainform/CommandLine.h"

namespace quelvar {

namespace {

constexpr std::size_t kMaxTokenLength = 256;

bool IsSeparator(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code >= 1 && code <= 32;
}

class TTokenizer {
 public:
  // The line ends at its first NUL, as a C string would.
  explicit TTokenizer(std::string_view line) : line_(line.substr(0, line.find('\0'))) {}

  std::string Next() {
    SkipSeparators();
    std::string token;
    while (pos_ < line_.size() && !IsSeparator(line_[pos_])) {
      if (line_[pos_] == '"') {
        CollectQuoted(token);
      } else {
        Collect(token, line_[pos_++]);
      }
    }
    return token;
  }

 private:
  void SkipSeparators() {
    for (;;) {
      while (pos_ < line_.size() && IsSeparator(line_[pos_])) ++pos_;
      if (line_.substr(pos_, 2) != "\"\"") return;
      pos_ += 2;
    }
  }

  // From an opening quote to the closing one or the end of the line.
  void CollectQuoted(std::string& token) {
    ++pos_;
    while (pos_ < line_.size() && line_[pos_] != '"') Collect(token, line_[pos_++]);
    if (pos_ < line_.size()) ++pos_;
  }

  static void Collect(std::string& token, char c) {
    if (token.size() < kMaxTokenLength) token += c;
  }

  std::string_view line_;
  std::size_t pos_ = 0;
};

}  // namespace

std::string FirstCommandLineArgument(std::string_view commandLine) {
  TTokenizer tokens(commandLine);
  tokens.Next();  // the program's own path
  return tokens.Next();
}

}  // namespace quelvar
