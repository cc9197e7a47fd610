/*
 * Holds one document and answers caret queries from two run indices, one for paragraphs and one
 * for characters. Loading picks a reader by the first bytes, then Assign takes the result, counts
 * its lines and resets both indices. The attribute reads use the indices as SetCaret left them, so
 * it must run before a read at a new position.
 */
#include "richedit/RichEdit.h"

#include <algorithm>
#include <cstring>

#include "platform/Files.h"
#include "richedit/DocumentBuilder.h"
#include "richedit/PlainTextReader.h"
#include "richedit/rtf/RtfReader.h"

namespace quelvar {

namespace {

constexpr std::size_t kFirstLineLimit = 4096;

TRichDocument Read(std::string_view bytes) {
  return bytes.starts_with("{\\rtf") ? ReadRtf(bytes) : ReadPlainText(bytes);
}

std::size_t CountLines(std::string_view text) {
  if (text.empty()) return 0;
  // memchr skips the long stretches between line ends many bytes at a time.
  std::size_t breaks = 0;
  const char* const end = text.data() + text.size();
  for (const char* p = text.data();; ++p, ++breaks) {
    p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
    if (!p) break;
  }
  // Text after the last LF is a line too: "a\r\nb" gives 2, "a\r\n" gives 1.
  return breaks + (text.back() == '\n' ? 0 : 1);
}

// The index of the last run that starts at or before position; forward
// moves scan, backward ones search.
template <typename Run>
std::size_t SeekRun(const std::vector<Run>& runs, std::size_t current, std::size_t position) {
  if (runs[current].Start > position) {
    const auto after = std::upper_bound(runs.begin(), runs.end(), position,
                                        [](std::size_t p, const Run& r) { return p < r.Start; });
    // The run before the first one past position holds it; as the first run starts at 0, this
    // cannot wrap.
    return static_cast<std::size_t>(after - runs.begin()) - 1;
  }
  while (current + 1 < runs.size() && runs[current + 1].Start <= position) ++current;
  return current;
}

}  // namespace

TRichEdit::TRichEdit() {
  Assign(ReadPlainText({}));
}

void TRichEdit::LoadFromFile(const std::string& fileName) {
  const platform::TInputBytes bytes = platform::ReadInputFile(fileName);
  TRichDocument document = Read(bytes.View());
  // Checked after parsing, since a mapped file can shrink while it is read; a throw here leaves
  // the old document in place.
  platform::CheckIntact(bytes, fileName);
  Assign(std::move(document));
}

void TRichEdit::LoadFromBytes(std::string_view bytes) {
  Assign(Read(bytes));
}

void TRichEdit::Assign(TRichDocument document) {
  doc_ = std::move(document);
  lineCount_ = CountLines(doc_.Text);
  // An index kept from the old document could lie past the new runs.
  para_ = 0;
  char_ = 0;
}

std::string_view TRichEdit::FirstLine() const {
  const std::string_view text = doc_.Text;
  const std::size_t end = std::min(text.find("\r\n"), text.size());
  return text.substr(0, std::min(end, kFirstLineLimit));
}

void TRichEdit::SetCaret(std::size_t p) {
  para_ = SeekRun(doc_.Paras, para_, p);
  char_ = SeekRun(doc_.Chars, char_, p == 0 ? 0 : p - 1);
}

std::size_t TRichEdit::AttributesConstantUntil() const {
  // A paragraph run starting at 10 changes the answer at caret 10, so 9 is the last equal
  // position. A character run starting at 10 counts only from caret 11, because SetCaret looks up
  // p - 1, so 10 still holds.
  std::size_t until = doc_.Text.size();
  if (para_ + 1 < doc_.Paras.size())
    until = std::min<std::size_t>(until, doc_.Paras[para_ + 1].Start - 1);
  if (char_ + 1 < doc_.Chars.size())
    until = std::min<std::size_t>(until, doc_.Chars[char_ + 1].Start);
  return until;
}

}  // namespace quelvar
