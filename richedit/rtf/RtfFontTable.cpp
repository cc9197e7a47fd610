#include "richedit/rtf/RtfFontTable.h"

#include <array>
#include <utility>

#include "richedit/codepages/CodePages.h"
#include "richedit/structured/AppendUtf8.h"

namespace quelvar::rtf {

namespace {

// \fcharsetN -> the code page of the font's text.
constexpr auto kCharsetCodePages = std::to_array<std::pair<int, int>>({
    {0, 1252},
    {2, codepages::kSymbolCodePage},
    {77, 10000},
    {128, 932},
    {129, 949},
    {134, 936},
    {136, 950},
    {161, 1253},
    {162, 1254},
    {163, 1258},
    {177, 1255},
    {178, 1256},
    {186, 1257},
    {204, 1251},
    {222, 874},
    {238, 1250},
    {255, 437},
});

}  // namespace

void TFontTable::Begin(int number) {
  nameDone_ = false;
  const auto [it, added] = byNumber_.try_emplace(number, static_cast<int>(fonts_.size()));
  // A repeated number keeps its first entry.
  entry_ = added ? it->second : -1;
  if (added) fonts_.emplace_back();
}

TFont* TFontTable::Entry() {
  return entry_ < 0 ? nullptr : &fonts_[static_cast<std::size_t>(entry_)];
}

void TFontTable::SetCharset(int charset) {
  TFont* font = Entry();
  if (!font) return;
  for (const auto& [set, codePage] : kCharsetCodePages) {
    if (set == charset) font->CodePage = codePage;
  }
}

void TFontTable::SetCodePage(int codePage) {
  if (TFont* font = Entry()) font->CodePage = codePage;
}

int TFontTable::EntryCodePage() const {
  return entry_ < 0 ? 0 : fonts_[static_cast<std::size_t>(entry_)].CodePage;
}

void TFontTable::AddNameChar(char32_t c) {
  TFont* font = Entry();
  if (!font || nameDone_) return;
  ++nameVersion_;
  std::string& name = font->Name;
  if (c == ';') {
    nameDone_ = true;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    while (!font->Face.empty() && font->Face.back() == ' ') font->Face.pop_back();
    return;
  }
  if (c != ' ' || !font->Face.empty()) structured::AppendUtf8(font->Face, c);
  if ((c == ' ' && name.empty()) || name.size() >= kMaxFaceLength) return;
  const int byte = codepages::UnicodeToCp1250(c);
  name += byte > 0 ? static_cast<char>(byte) : '?';
}

int TFontTable::Find(int number) const {
  const auto it = byNumber_.find(number);
  return it == byNumber_.end() ? -1 : it->second;
}

}  // namespace quelvar::rtf
