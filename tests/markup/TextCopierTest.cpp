/*
 * Checks that TTextCopier copies plain stretches unchanged and writes markup and wide characters
 * as references. A helper alternates its two calls as a caller would: a plain stretch, then the
 * one character that stopped it.
 */
#include <gtest/gtest.h>

#include <string>

#include "markup/TextCopier.h"

namespace quelvar {
namespace {

std::string Copied(const TWideChars& wide, std::string_view text) {
  TTextCopier copier(wide);
  TPageLine out;
  for (std::size_t pos = 0; pos < text.size();) {
    // Returns where the stretch ended: at the limit or at a character needing care. That one goes
    // to Append, and the step past it keeps the loop moving even when the stretch was empty.
    pos = copier.AppendPlain(out, text, pos, text.size());
    if (pos == text.size()) break;
    copier.Append(out, text[pos], pos);
    ++pos;
  }
  return std::string(out.View());
}

// Every stretch length around the sixteen-byte blocks, ending at every kind
// of character that stops it, and at the end of the text.
TEST(TextCopier, StopsAtEveryCharacterThatNeedsCareWhereverItLies) {
  const struct {
    char stop;
    const char* written;
  } stops[] = {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'\r', "\r"}, {'\n', "\n"}};
  for (const auto& stop : stops) {
    for (std::size_t length = 0; length <= 40; ++length) {
      const std::string plain(length, 'x');
      // The "y" shows that copying resumes after the stop.
      EXPECT_EQ(Copied({}, plain + stop.stop + "y"), plain + stop.written + "y")
          << int{stop.stop} << " after " << length;
      EXPECT_EQ(Copied({}, plain), plain) << length;
    }
  }
}

TEST(TextCopier, PlainStretchEndsAtTheLimitGivenAndAtAWideCharacter) {
  std::string text(40, 'x');
  text[30] = '&';
  for (std::size_t from = 0; from <= 30; from += 5) {
    for (std::size_t to = from; to <= text.size(); ++to) {
      TTextCopier copier({});
      TPageLine out;
      // The "&" lies at 30, so a limit of 25 ends the stretch at 25 and a limit of 35 ends it at
      // 30. Where from equals to, nothing is written.
      const std::size_t end = std::min<std::size_t>(to, 30);
      EXPECT_EQ(copier.AppendPlain(out, text, from, to), end) << from << ".." << to;
      EXPECT_EQ(out.View(), text.substr(from, end - from));
    }
  }
  text[30] = 'x';
  TWideChars wide;
  wide.Add(3, U'\u20AC');
  wide.Add(21, U'\u20AC');
  wide.Add(22, U'\U0001F600');
  std::string withWide = text;
  // The text has a "?" at each wide position, and the reference replaces it. Positions 21 and 22
  // touch, so the stretch between them is empty.
  for (const std::size_t pos : {3, 21, 22}) withWide[pos] = '?';
  EXPECT_EQ(Copied(wide, withWide), std::string(3, 'x') + "&#8364;" + std::string(17, 'x') +
                                        "&#8364;&#128512;" + std::string(17, 'x'));
}

}  // namespace
}  // namespace quelvar
