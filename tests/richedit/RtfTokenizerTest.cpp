// The tokenizer's control words: a word's letters and number are scanned
// with fixed-width loads where the input has room, and byte by byte near its
// end, so every case is read both ways and must give the same token.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>

#include "richedit/codepages/CodePages.h"
#include "richedit/rtf/RtfTokenizer.h"

namespace quelvar::rtf {
namespace {

struct TWordCase {
  std::string_view Written;  // after the backslash
  std::string_view Name;
  bool HasParam;
  std::int32_t Param;
  std::string_view After;  // the text that follows the word
};

constexpr TWordCase kWords[] = {
    {"b", "b", false, 0, ""},
    {"b x", "b", false, 0, "x"},
    {"fs0", "fs", true, 0, ""},
    {"fs007 x", "fs", true, 7, "x"},
    {"fs12x", "fs", true, 12, "x"},
    {"fs12345678", "fs", true, 12345678, ""},
    {"fs123456789", "fs", true, 123456789, ""},
    {"fs2147483647", "fs", true, INT32_MAX, ""},
    {"fs2147483648", "fs", true, INT32_MAX, ""},
    // Digits past the tenth are read past without counting.
    {"fs99999999999999 x", "fs", true, INT32_MAX, "x"},
    {"fs-5", "fs", true, -5, ""},
    {"fs-2147483649", "fs", true, INT32_MIN, ""},
    {"fs-x", "fs", false, 0, "-x"},
    {"listoverridetable1", "listoverridetable", true, 1, ""},
    {"ABCdef9", "ABCdef", true, 9, ""},
    // Where letters, sign and digits fill one vector of input or run past it.
    {"abcdefg-12345678 x", "abcdefg", true, -12345678, "x"},
    {"abcdefg-123456789 x", "abcdefg", true, -123456789, "x"},
    {"abcdefg12345678 x", "abcdefg", true, 12345678, "x"},
    {"abcdefg123456789", "abcdefg", true, 123456789, ""},
    {"abcdefgh-1234567x", "abcdefgh", true, -1234567, "x"},
    {"abcdefghijklmno5", "abcdefghijklmno", true, 5, ""},
    {"abcdefghijklmnop", "abcdefghijklmnop", false, 0, ""},
    {"abcdefghijklmnopq-1", "abcdefghijklmnopq", true, -1, ""},
    // Longer than any word RTF defines: no name, so it matches nothing.
    {"abcdefghijklmnopqrstuvwxyzabcdefghijk2 x", "", true, 2, "x"},
};

TToken FirstWord(const std::string& input, std::string_view* rest) {
  TTokenizer tokenizer(input);
  const TToken word = tokenizer.Next();
  const TToken next = tokenizer.Next();
  *rest = next.Kind == TTokenKind::Text ? next.Data : std::string_view();
  return word;
}

TEST(Tokenizer, ControlWordsReadTheSameMidInputAndAtItsEnd) {
  for (const TWordCase& c : kWords) {
    std::string atEnd = "\\";
    atEnd += c.Written;
    // The padding gives the fixed-width loads room.
    std::string midInput = atEnd;
    midInput += "{                                }";
    for (const std::string& input : {atEnd, midInput}) {
      SCOPED_TRACE(input);
      std::string_view rest;
      const TToken word = FirstWord(input, &rest);
      EXPECT_EQ(word.Kind, TTokenKind::Word);
      EXPECT_EQ(word.Name, c.Name);
      EXPECT_EQ(word.HasParam, c.HasParam);
      EXPECT_EQ(word.Param, c.Param);
      EXPECT_EQ(word.Letters, PackedLetters(word.Name));
      EXPECT_EQ(rest, c.After);
    }
  }
}

TEST(Tokenizer, ControlSymbolsCarryTheirLetterForTheLookup) {
  for (const std::string input : {"\\{", "\\~", "\\'zz", "\\*\\x"}) {
    SCOPED_TRACE(input);
    TTokenizer tokenizer(input);
    const TToken symbol = tokenizer.Next();
    EXPECT_EQ(symbol.Kind, TTokenKind::Symbol);
    EXPECT_EQ(symbol.Letters, PackedLetters(symbol.Name));
  }
}

// Passing text is gathered a window of input at a time, and a vector of it
// is stored before its end is known: a long stretch with escapes, skipped
// line ends, raw high bytes and bytes the vector test only nearly stops at
// (a tab, '|') across many windows keeps every byte.
TEST(Tokenizer, PassingTextKeepsEveryByteAcrossWindows) {
  std::string input, expected;
  for (int i = 0; i < 3000; ++i) {
    input += "a\tbc\\'e8d|e\r\nf\x9A";
    expected +=
        "a\tbc\xE8"
        "d|ef\x9A";
  }
  for (const std::string_view end : {"\\par x", "", "\\'e"}) {
    SCOPED_TRACE(end);
    const std::string whole = input + std::string(end);
    TTokenizer tokenizer(whole);
    TGatheredText text;
    EXPECT_EQ(tokenizer.ReadPassingText(text, codepages::Cp1250RoundTrips()), expected.size());
    EXPECT_EQ(text.View(), expected);
    const TToken next = tokenizer.Next();
    EXPECT_EQ(next.Kind, end.empty()        ? TTokenKind::End
                         : end == "\\par x" ? TTokenKind::Word
                                            : TTokenKind::Symbol);
  }
}

}  // namespace
}  // namespace quelvar::rtf
