/*
 * Checks how the first argument is cut out of a raw command line whose first token is the program
 * path. One table of lines goes through both the single-byte and the wide overload, so the two
 * cannot drift apart in their rules. A last test gives the wide one characters beyond a single
 * byte, which the widened table cannot hold.
 */
#include "windowmodel/CommandLine.h"

#include <gtest/gtest.h>

namespace quelvar {
namespace {

struct TLineCase {
  const char* name;
  std::string line;
  std::string argument;
};

// The line is a std::string so that it can hold a NUL; that case passes its length, 5 + 1 + 9 =
// 15, because construction from the bare literal would stop after "q.exe". An empty expected
// argument means that none was found.
const TLineCase kLineCases[] = {
    {"plain", "q.exe dopis.rtf", "dopis.rtf"},
    {"quoted path with spaces arrives whole",
     "\"C:\\Program Files\\q.exe\" \"C:\\moje texty\\dopis.rtf\"", "C:\\moje texty\\dopis.rtf"},
    {"unquoted stops at the first space", "q.exe C:\\moje texty\\dopis.rtf", "C:\\moje"},
    {"empty quotes before the argument are skipped", "q.exe \"\" dopis.rtf", "dopis.rtf"},
    {"several empty pairs are skipped", "q.exe \"\" \"\"\"\" dopis.rtf", "dopis.rtf"},
    {"quotes inside a token are dropped, their spaces kept", "q.exe a\"b c\"d", "ab cd"},
    {"an empty pair inside a token is dropped", "q.exe a\"\"b", "ab"},
    {"an unclosed quote reaches the end of the line", "q.exe \"a b", "a b"},
    {"tabs and control characters separate",
     "q.exe\t\x01\x1f"
     "dopis.rtf",
     "dopis.rtf"},
    {"bytes above 127 belong to the token", "q.exe p\xf8\xedloha.rtf", "p\xf8\xedloha.rtf"},
    {"no argument", "q.exe", ""},
    {"only spaces after the path", "q.exe   \t ", ""},
    {"empty program path: the next token is the path", "\"\" dopis.rtf", ""},
    {"empty line", "", ""},
    {"a NUL ends the line", std::string("q.exe\0dopis.rtf", 15), ""},
    {"a token keeps its first 256 characters", "q.exe " + std::string(300, 'a'),
     std::string(256, 'a')},
    {"only the first argument is taken", "q.exe prvni.rtf druhy.rtf", "prvni.rtf"},
};

TEST(FirstCommandLineArgument, SingleByteLine) {
  for (const TLineCase& c : kLineCases) {
    EXPECT_EQ(FirstCommandLineArgument(std::string_view(c.line)), c.argument) << c.name;
  }
}

// The same rules for each case, with every byte widened to one UTF-16 unit.
TEST(FirstCommandLineArgument, WideLineFollowsTheSameRules) {
  auto widen = [](const std::string& bytes) {
    std::wstring wide;
    // Going through unsigned char keeps a byte such as 0xF8 at 0x00F8; where char is signed, a
    // direct conversion would sign-extend it to 0xFFF8 and the expected text would be wrong.
    for (char c : bytes) wide += wchar_t(static_cast<unsigned char>(c));
    return wide;
  };
  for (const TLineCase& c : kLineCases) {
    EXPECT_EQ(FirstCommandLineArgument(std::wstring_view(widen(c.line))), widen(c.argument))
        << c.name;
  }
}

TEST(FirstCommandLineArgument, WideLineKeepsCzechNamesWhole) {
  EXPECT_EQ(FirstCommandLineArgument(std::wstring_view(L"q.exe \"C:\\Dokumenty\\P\u0159\u00edloha "
                                                       L"\u010d. 1.rtf\"")),
            L"C:\\Dokumenty\\P\u0159\u00edloha \u010d. 1.rtf");
}

}  // namespace
}  // namespace quelvar
