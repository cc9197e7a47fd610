/*
 * Splits a raw command line into tokens and returns the second one, with the same template serving
 * byte and wide lines. The tokenizer moves one position forward through the caller's text and
 * copies the token out, so the result does not depend on the line's lifetime.
 */
#include "windowmodel/CommandLine.h"

namespace quelvar {

namespace {

constexpr std::size_t kMaxTokenLength = 256;

template <typename Char>
class TTokenizer {
 public:
  using View = std::basic_string_view<Char>;
  using String = std::basic_string<Char>;

  // The line ends at its first NUL, as a C string would.
  explicit TTokenizer(View line) : line_(line.substr(0, line.find(Char(0)))) {}

  // Quotes may open in mid-token: "a b"c gives a bc. At the end of the line the token is empty.
  String Next() {
    SkipSeparators();
    String token;
    while (pos_ < line_.size() && !IsSeparator(line_[pos_])) {
      if (line_[pos_] == Char('"')) {
        CollectQuoted(token);
      } else {
        Collect(token, line_[pos_++]);
      }
    }
    return token;
  }

 private:
  static bool IsSeparator(Char c) {
    using Unsigned = std::make_unsigned_t<Char>;
    const auto code = static_cast<Unsigned>(c);
    return code >= 1 && code <= 32;
  }

  void SkipSeparators() {
    static constexpr Char kEmptyPair[] = {Char('"'), Char('"')};
    // Loops because a skipped pair may be followed by more separators or pairs.
    for (;;) {
      while (pos_ < line_.size() && IsSeparator(line_[pos_])) ++pos_;
      if (line_.substr(pos_, 2) != View(kEmptyPair, 2)) return;
      pos_ += 2;
    }
  }

  // From an opening quote to the closing one or the end of the line.
  void CollectQuoted(String& token) {
    ++pos_;
    while (pos_ < line_.size() && line_[pos_] != Char('"')) Collect(token, line_[pos_++]);
    // An unclosed quote runs to the end of the line, where there is nothing to step over.
    if (pos_ < line_.size()) ++pos_;
  }

  static void Collect(String& token, Char c) {
    // Callers advance past characters dropped here, so a program path of 300 characters is cut to
    // 256 yet the next token still starts in the right place.
    if (token.size() < kMaxTokenLength) token += c;
  }

  View line_;
  std::size_t pos_ = 0;
};

template <typename Char>
std::basic_string<Char> FirstArgument(std::basic_string_view<Char> commandLine) {
  TTokenizer<Char> tokens(commandLine);
  tokens.Next();  // the program's own path
  return tokens.Next();
}

}  // namespace

std::string FirstCommandLineArgument(std::string_view commandLine) {
  return FirstArgument(commandLine);
}

std::wstring FirstCommandLineArgument(std::wstring_view commandLine) {
  return FirstArgument(commandLine);
}

}  // namespace quelvar
