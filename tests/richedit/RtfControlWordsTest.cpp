// The word table as a whole: every row is found by its name and by no other,
// and a word of each kind does what its row says when a document uses it.
#include <gtest/gtest.h>

#include <cctype>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

#include "RtfTestSupport.h"
#include "richedit/codepages/CodePages.h"
#include "richedit/rtf/RtfControlWords.h"
#include "richedit/rtf/RtfReader.h"
#include "richedit/rtf/RtfTokenizer.h"

namespace quelvar::rtf {
namespace {

using test::AttrAt;
using test::FormatAt;

// How a document names the word: a control symbol has no delimiter.
std::string Written(const TControlWord& word) {
  const bool symbol =
      word.Name.size() == 1 && !std::isalpha(static_cast<unsigned char>(word.Name[0]));
  std::string written = "\\";
  written += word.Name;
  if (!symbol) written += ' ';
  return written;
}

TEST(ControlWords, EveryRowIsFoundByItsNameOnly) {
  std::set<std::string_view> names;
  for (const TControlWord& word : ControlWordTable()) {
    SCOPED_TRACE(std::string(word.Name));
    EXPECT_EQ(FindControlWord(word.Name), &word);
    EXPECT_TRUE(names.insert(word.Name).second) << "listed twice";
    EXPECT_LE(word.Name.size(), kMaxWordLength);
    const std::string longer = std::string(word.Name) + "x";  // \cell and \cellx are two
    const TControlWord* found = FindControlWord(longer);
    EXPECT_TRUE(!found || found->Name == longer);
  }
}

TEST(ControlWords, LookalikesFindNothing) {
  // std::string_view{}: the name of a word too long to be one, without data.
  for (const std::string_view name : std::initializer_list<std::string_view>{
           std::string_view{}, "", "pa", "parr", "PAR", "Par", "par0", "bb", "fss", "fonttb",
           "fonttblx", "langx", "sab", "fii", "lii", "ul ", "'"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(FindControlWord(name), nullptr);
  }
}

// Each row, used in a document, acts as its kind and id say; a destination
// as its exact reading says, where one the exact reading does not know acts
// as an unknown word.
TEST(ControlWords, EveryRowActsAsItsKind) {
  for (const TControlWord& word : ControlWordTable()) {
    SCOPED_TRACE(std::string(word.Name));
    const std::string name = Written(word);
    const auto exact = static_cast<TWordId>(word.Default);
    if (word.Kind == TWordKind::Destination && exact == TWordId::Skip) {
      EXPECT_EQ(ReadRtf("{\\rtf1 a{" + name + "gone}b}").Text, "ab");
      EXPECT_EQ(ReadRtf("{\\rtf1 a{\\*" + name + "gone}b}").Text, "ab");
    } else if (word.Kind == TWordKind::Destination && exact == TWordId::Keep) {
      EXPECT_EQ(ReadRtf("{\\rtf1 a{" + name + "kept}b}").Text, "akeptb");
    } else if (word.Kind == TWordKind::Destination && exact == TWordId::Unknown) {
      EXPECT_EQ(ReadRtf("{\\rtf1 a{" + name + "kept}b}").Text, "akeptb");
      EXPECT_EQ(ReadRtf("{\\rtf1 a{\\*" + name + "gone}b}").Text, "ab");
    } else if (word.Kind == TWordKind::Toggle && word.Id == TWordId::Style) {
      const auto doc = ReadRtf("{\\rtf1 " + name + "x\\" + std::string(word.Name) + "0 y}");
      EXPECT_EQ(AttrAt(doc, 0).Style, word.Default);
      EXPECT_EQ(AttrAt(doc, 1).Style, 0);
    } else if (word.Kind == TWordKind::Toggle && word.Id == TWordId::Effect) {
      EXPECT_EQ(ReadRtf("{\\rtf1 " + name + "x\\" + std::string(word.Name) + "0 y}").Text, "Xy");
    } else if (word.Kind == TWordKind::Flag && word.Id == TWordId::Alignment) {
      EXPECT_EQ(FormatAt(ReadRtf("{\\rtf1 " + name + "x}"), 0).Alignment, word.Default);
    } else if (word.Kind == TWordKind::Symbol && word.Id == TWordId::Char) {
      const auto doc = ReadRtf("{\\rtf1 a" + name + "b}");
      ASSERT_EQ(doc.Text.size(), 3u);
      const auto c = static_cast<char32_t>(word.Default);
      const int byte = codepages::UnicodeToCp1250(c);
      if (byte >= 0) {
        EXPECT_EQ(static_cast<unsigned char>(doc.Text[1]), byte);
      } else {
        ASSERT_EQ(doc.Wide.size(), 1u);
        EXPECT_EQ(doc.Wide.begin()->CodePoint, c);
      }
    } else if (word.Kind == TWordKind::Symbol && word.Id == TWordId::Nothing) {
      EXPECT_EQ(ReadRtf("{\\rtf1 a" + name + "b}").Text, "ab");
    } else if (word.Kind == TWordKind::Symbol &&
               (word.Id == TWordId::ParagraphEnd || word.Id == TWordId::LineBreak)) {
      EXPECT_EQ(ReadRtf("{\\rtf1 a" + name + "b}").Text, "a\r\nb");
    }
  }
}

}  // namespace
}  // namespace quelvar::rtf
