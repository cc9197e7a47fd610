// Broken and hostile input: ReadRtf keeps what it could read and returns.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "RtfTestSupport.h"
#include "richedit/DocumentInvariants.h"
#include "richedit/rtf/RtfReader.h"

namespace quelvar::test {
namespace {

// Groups keep their own state to a depth of a thousand, the document's own
// group counted: real documents nest a few dozen deep (tables in tables,
// fields in list text), and a thousand states bound the memory a hostile
// file can claim. Written out here, so that a change of the limit shows.
constexpr std::size_t kGroupsWithState = 1000;

std::string Repeat(std::string_view part, std::size_t times) {
  std::string out;
  out.reserve(part.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += part;
  return out;
}

const TTextCase kBroken[] = {
    {"MissingClosingBraces", R"({\rtf1 abc{\b def)", "abcdef"},
    {"ExtraClosingBraces", R"({\rtf1 a}}})", "a"},
    {"TruncatedInHexEscape", R"({\rtf1 ab\'e)", "ab"},
    {"TruncatedAfterBackslash", R"({\rtf1 ab\)", "ab"},
    {"TruncatedInControlWord", R"({\rtf1 ab\pa)", "ab"},
    {"TruncatedInParameter", R"({\rtf1 ab\fs2)", "ab"},
    {"BrokenHexEscapeIsDropped", R"({\rtf1 a\'3?b})", "a?b"},
    {"ThousandLetterWord", "{\\rtf1 a\\" + Repeat("b", 1000) + " c}", "ac"},
    {"OverlongWordMatchesNothing", "{\\rtf1 a\\" + Repeat("x", 40) + "par b}", "ab"},
    {"HundredDigitParameter", "{\\rtf1 a\\fs" + Repeat("9", 100) + " b}", "ab"},
    {"HugeNegativeParameter", "{\\rtf1 a\\u-" + Repeat("9", 100) + " b}", "a"},
    {"BinPastTheEnd", R"({\rtf1 a\bin99999 xyz})", "a"},
    {"BinNegative", R"({\rtf1 a\bin-5 b})", "ab"},
    {"BinWithoutLength", R"({\rtf1 a\bin b})", "ab"},
    {"UcHugeIsCapped", "{\\rtf1 {\\uc99999\\u269 " + Repeat("a", 20) + "}}",
     "\xE8"
     "aaaa"},
    {"NulBytesAreNotText", std::string("{\\rtf1 a\0b\0}", 12), "ab"},
    {"DeepNestingKeepsItsText",
     "{\\rtf1 a" + Repeat("{", 1000000) + "b" + Repeat("}", 1000000) + "c}", "abc"},
    {"DeepestGroupWithStateKeepsItsFormatting",
     "{\\rtf1 a" + Repeat("{", kGroupsWithState - 1) + "b\\v x" +
         Repeat("}", kGroupsWithState - 1) + "c}",
     "abc"},
    {"NextGroupKeepsTextNotFormatting",
     "{\\rtf1 a" + Repeat("{", kGroupsWithState) + "b\\v x" + Repeat("}", kGroupsWithState) + "c}",
     "abxc"},
    {"UnclosedNesting", "{\\rtf1 a" + Repeat("{\\b ", 900) + "b", "ab"},
};
INSTANTIATE_TEST_SUITE_P(Broken, RtfText, testing::ValuesIn(kBroken), CaseName());

TEST(RtfRandom, RandomBytesAfterHeaderKeepTheModelsPromises) {
  std::mt19937 random(20260101);
  for (int round = 0; round < 200; ++round) {
    std::string rtf = "{\\rtf";
    const std::string_view alphabet = "{}\\'abu0123456789- ;*\x80\xff\r\n";
    for (int i = 0; i < 2000; ++i) {
      rtf += random() % 4 ? alphabet[random() % alphabet.size()] : static_cast<char>(random());
    }
    const char* broken = BrokenInvariant(ReadRtf(rtf));
    ASSERT_EQ(broken, nullptr) << "round " << round << ": " << broken;
  }
}

// Words amid random formatting, groups and paragraph ends all reach the
// text, in their order.
TEST(RtfRandom, TextAmidRandomFormattingIsKept) {
  const std::string_view controls[] = {"{",          "}",       "\\b ",   "\\i0 ",   "\\ul ",
                                       "\\fs30 ",    "\\cf1 ",  "\\qc ",  "\\pard ", "\\plain ",
                                       "\\par ",     "\\line ", "\\tab ", "\\f1 ",   "\\uc0 ",
                                       "{\\*\\x y}", "\\cell ", "\\row "};
  std::mt19937 random(7);
  for (int round = 0; round < 100; ++round) {
    std::string rtf = "{\\rtf1{\\fonttbl{\\f1 A;}}{\\colortbl;\\red1\\green2\\blue3;}";
    std::vector<std::string> words;
    int open = 0;
    for (int i = 0; i < 300; ++i) {
      if (random() % 3 == 0) {
        words.emplace_back(1, 'w');
        words.back() += std::to_string(i);
        rtf += words.back() + " ";
        continue;
      }
      const std::string_view control = controls[random() % std::size(controls)];
      if (control == "}" && open == 0) continue;
      open += control == "{" ? 1 : control == "}" ? -1 : 0;
      rtf += control;
    }
    rtf += Repeat("}", static_cast<std::size_t>(open) + 1);
    const auto doc = ReadRtf(rtf);
    ASSERT_EQ(BrokenInvariant(doc), nullptr);
    std::size_t at = 0;
    for (const std::string& word : words) {
      at = doc.Text.find(word, at);
      ASSERT_NE(at, std::string::npos) << "round " << round << ": " << word;
    }
  }
}

}  // namespace
}  // namespace quelvar::test
