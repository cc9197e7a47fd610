// The word table's lookup: each listed word finds its own row, and a name
// that only resembles one finds none.
#include <gtest/gtest.h>

#include <string_view>

#include "richedit/rtf/RtfControlWords.h"

namespace quelvar::rtf {
namespace {

struct TFound {
  std::string_view Name;
  TWordKind Kind;
  TWordId Id;
  std::int32_t Default;
};

const TFound kListed[] = {
    {"\n", TWordKind::Symbol, TWordId::ParagraphEnd, 0},
    {"*", TWordKind::Flag, TWordId::Ignorable, 0},
    {"~", TWordKind::Symbol, TWordId::Char, 0xA0},
    {"b", TWordKind::Toggle, TWordId::Style, 1},
    {"f", TWordKind::Value, TWordId::Font, 0},
    {"fs", TWordKind::Value, TWordId::FontSize, 24},
    {"par", TWordKind::Symbol, TWordId::ParagraphEnd, 0},
    {"pard", TWordKind::Flag, TWordId::Pard, 0},
    {"u", TWordKind::Value, TWordId::Unicode, 0},
    {"uc", TWordKind::Value, TWordId::UnicodeSkip, 1},
    {"fonttbl", TWordKind::Destination, TWordId::FontTable, int(TWordId::FontTable)},
    {"fldinst", TWordKind::Destination, TWordId::FieldInstruction, int(TWordId::Skip)},
    {"title", TWordKind::Destination, TWordId::Title, int(TWordId::Unknown)},
    {"li", TWordKind::Value, TWordId::LeftIndent, 0},
    {"levelnfcn", TWordKind::Value, TWordId::LevelFormat, 0},
    {"colorschememapping", TWordKind::Destination, TWordId::Skip, int(TWordId::Skip)},
    {"ululdbwave", TWordKind::Toggle, TWordId::Style, 4},
    {"zwnj", TWordKind::Symbol, TWordId::Nothing, 0},
};

TEST(ControlWords, ListedWordsFindTheirRow) {
  for (const TFound& want : kListed) {
    SCOPED_TRACE(want.Name);
    const TControlWord* word = FindControlWord(want.Name);
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->Name, want.Name);
    EXPECT_EQ(word->Kind, want.Kind);
    EXPECT_EQ(word->Id, want.Id);
    EXPECT_EQ(word->Default, want.Default);
  }
}

TEST(ControlWords, LookalikesFindNothing) {
  for (const std::string_view name : {"", "pa", "parr", "PAR", "Par", "par0", "bb", "fss", "fonttb",
                                      "fonttblx", "langx", "sab", "fii", "lii", "ul ", "'"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(FindControlWord(name), nullptr);
  }
}

}  // namespace
}  // namespace quelvar::rtf
