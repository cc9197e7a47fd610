/*
 * Splits a field instruction into words and, when the first is HYPERLINK in any case, gathers
 * target, anchor and tip from the rest in one pass; each switch decides whether the word after it
 * is its argument.
 */
#include "richedit/structured/Hyperlink.h"

#include <string>

namespace quelvar::structured {

namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Reads the instruction's words: "quoted" (where \" and \\ stand for the
// character) or bare; a switch is a word that starts with a backslash.
class TInstructionWords {
 public:
  explicit TInstructionWords(std::string_view text) : text_(text) {}

  // False at the end.
  bool Next(std::string& word, bool& isSwitch) {
    while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
    if (pos_ == text_.size()) return false;
    word.clear();
    isSwitch = false;
    if (text_[pos_] == '"') {
      ReadQuoted(word);
    } else {
      isSwitch = text_[pos_] == '\\';
      // A quote also ends a bare word, so \l"top" gives \l and then top.
      while (pos_ < text_.size() && !IsSpace(text_[pos_]) && text_[pos_] != '"') {
        word += text_[pos_++];
      }
    }
    return true;
  }

 private:
  void ReadQuoted(std::string& word) {
    ++pos_;
    while (pos_ < text_.size() && text_[pos_] != '"') {
      // Any other backslash stays as it is: "C:\dir" and "C:\\dir" both read as C:\dir.
      if (text_[pos_] == '\\' && pos_ + 1 < text_.size() &&
          (text_[pos_ + 1] == '"' || text_[pos_ + 1] == '\\')) {
        ++pos_;
      }
      word += text_[pos_++];
    }
    if (pos_ < text_.size()) ++pos_;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

bool IsHyperlinkWord(std::string_view word) {
  constexpr std::string_view kName = "hyperlink";
  if (word.size() != kName.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char c = word[i];
    if ((c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c) != kName[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<TLink> ParseHyperlink(std::string_view instruction) {
  TInstructionWords words(instruction);
  std::string word;
  bool isSwitch = false;
  if (!words.Next(word, isSwitch) || isSwitch || !IsHyperlinkWord(word)) return std::nullopt;
  TLink link;
  bool haveTarget = false;
  while (words.Next(word, isSwitch)) {
    if (!isSwitch) {
      // The first word that is neither a switch nor its argument is the target, even an empty "";
      // later ones are dropped.
      if (!haveTarget) link.Target = word;
      haveTarget = true;
      continue;
    }
    // \l and \o take the next word; \t and the frame switches too, unused.
    std::string* into = word == "\\l" ? &link.Anchor : word == "\\o" ? &link.Tip : nullptr;
    // An unknown switch takes no argument, so the word after it is read as usual and may become
    // the target.
    if (word != "\\l" && word != "\\o" && word != "\\t") continue;
    std::string argument;
    bool argumentIsSwitch = false;
    if (!words.Next(argument, argumentIsSwitch)) break;
    if (into) *into = argument;
  }
  // Target stays empty when only an anchor was given, as in HYPERLINK \l "top".
  return link;
}

}  // namespace quelvar::structured
