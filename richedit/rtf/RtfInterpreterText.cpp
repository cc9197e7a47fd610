// The characters of a document and the destination each one goes to.
#include <cstdint>
#include <cstring>

#include "richedit/rtf/RtfInterpreter.h"

namespace quelvar::rtf {

namespace {

// Only these destinations hold text the reader keeps.
bool TakesText(TWordId dest) {
  switch (dest) {
    case TWordId::Body:
    case TWordId::NumberText:
    case TWordId::FontTable:
    case TWordId::ColorTable:
    case TWordId::LevelText:
    case TWordId::LevelNumbers:
    case TWordId::StyleEntry:
    case TWordId::Title:
    case TWordId::FieldInstruction:
    case TWordId::Bookmark:
    case TWordId::ShapeName:
      return true;
    default:
      return false;
  }
}

// The first byte from i on that is not ASCII, or the end; eight at a time.
std::size_t AsciiEnd(std::string_view bytes, std::size_t i) {
  constexpr std::uint64_t kHigh = 0x8080808080808080;
  for (std::uint64_t word; i + sizeof word <= bytes.size(); i += sizeof word) {
    std::memcpy(&word, bytes.data() + i, sizeof word);
    if (word & kHigh) break;
  }
  while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80) ++i;
  return i;
}

// The first byte from i on that does not pass, or the end.
std::size_t PassEnd(std::string_view bytes, std::size_t i, const std::array<bool, 256>& passes) {
  for (;; ++i) {
    i = AsciiEnd(bytes, i);
    if (i == bytes.size() || !passes[static_cast<unsigned char>(bytes[i])]) return i;
  }
}

}  // namespace

void TInterpreter::LookUpCodePage() {
  const bool inFontTable = Destination() == TWordId::FontTable;
  codePageStale_ = false;
  int codePage = 0;
  if (inFontTable) {
    codePage = tables_.Fonts.EntryCodePage();
  } else {
    const int font = tables_.FontOf(State().Char);
    if (font >= 0) codePage = tables_.Fonts[font].CodePage;
  }
  decoder_.SetCodePage(codePage ? codePage : documentCodePage_);
  passes_ = decoder_.CodePage() == 1250 ? &codepages::Cp1250RoundTrips() : nullptr;
}

bool TInterpreter::TakesPassingText() {
  if (GroupsOpen(0) || overflowDepth_ || fallbackLeft_ > 0) return false;
  if (Destination() != TWordId::Body || State().Char.Hidden) return false;
  SelectCodePage();
  return passes_ != nullptr;
}

// Text and \'hh bytes that pass, up to the next group, control word or byte
// that does not, as one piece of text instead of a token each.
void TInterpreter::ReadPassingText(TTokenizer& tokenizer) {
  passingText_.Clear();
  if (tokenizer.ReadPassingText(passingText_, *passes_) == 0) return;
  FlushSurrogate();
  events_.Cp1250Text(passingText_.View(), State());
}

void TInterpreter::OnText(std::string_view bytes) {
  const TWordId dest = Destination();
  if (dest == TWordId::Picture) return picture_.AddHex(bytes);
  if (!TakesText(dest) || bytes.empty()) return;
  FlushSurrogate();
  SelectCodePage();
  const bool bulk = dest == TWordId::Body;
  std::size_t run = 0;  // start of the ASCII run not yet given out
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bulk && decoder_.PassesAscii()) {
      i = passes_ ? PassEnd(bytes, i, *passes_) : AsciiEnd(bytes, i);
      if (i == bytes.size()) break;
    }
    if (bulk) EmitBodyBytes(bytes.substr(run, i - run));
    run = i + 1;
    FeedByte(static_cast<unsigned char>(bytes[i]));
  }
  if (bulk) EmitBodyBytes(bytes.substr(run));
}

void TInterpreter::EmitBodyBytes(std::string_view bytes) {
  if (bytes.empty() || State().Char.Hidden) return;
  if (passes_) {
    events_.Cp1250Text(bytes, State());
  } else {
    events_.Text(bytes, State());
  }
}

void TInterpreter::OnByte(unsigned char byte) {
  const TWordId dest = Destination();
  if (!TakesText(dest)) return;
  SelectCodePage();
  if (dest == TWordId::Body && passes_ && (*passes_)[byte]) {
    FlushSurrogate();
    const char c = static_cast<char>(byte);
    EmitBodyBytes({&c, 1});
    return;
  }
  FeedByte(byte);
}

void TInterpreter::FeedByte(unsigned char byte) {
  decoder_.Feed(byte, [&](char32_t c) { EmitChar(c); });
}

// Picture-font characters written as U+F0xx, as Word does, by their meaning;
// one the font's table has no better code point for stays as it is.
char32_t TInterpreter::SymbolMeaning(char32_t unit) const {
  if (unit < 0xF000 || unit > 0xF0FF || Destination() == TWordId::FontTable) return unit;
  const int font = tables_.FontOf(stack_.back().Char);
  if (font < 0 || tables_.Fonts[font].PictureTable == 0) return unit;
  const int table = tables_.Fonts[font].PictureTable;
  const char32_t meaning = codepages::SingleByteToUnicode(table)[unit - 0xF000];
  return meaning == codepages::kUndefined ? unit : meaning;
}

void TInterpreter::OnUtf16(std::int32_t value) {
  const char32_t unit = SymbolMeaning(static_cast<std::uint16_t>(value));
  utf16_.Feed(unit, [&](char32_t c) { RouteChar(c); });
}

void TInterpreter::FlushSurrogate() {
  utf16_.Finish([&](char32_t c) { RouteChar(c); });
}

void TInterpreter::EmitChar(char32_t c) {
  FlushSurrogate();
  RouteChar(c);
}

void TInterpreter::RouteChar(char32_t c) {
  // A level's text and numbers hold small numbers, 0 among them.
  if (Destination() == TWordId::LevelText) return tables_.Lists.AddLevelText(c);
  if (Destination() == TWordId::LevelNumbers) return tables_.Lists.AddLevelNumber(c);
  if (c == 0) return;  // NUL is no text, however it is written
  switch (Destination()) {
    case TWordId::Body:
      if (!State().Char.Hidden) events_.Char(c, State());
      return;
    case TWordId::NumberText:
      events_.NumberText(c, State());
      return;
    case TWordId::FontTable:
      tables_.Fonts.AddNameChar(c);
      return;
    case TWordId::ColorTable:
      if (c == ';') tables_.Colors.EndEntry();
      return;
    default:
      return CollectChar(c);
  }
}

}  // namespace quelvar::rtf
