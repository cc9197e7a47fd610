/*
 * Collects font table entries one at a time. Begin opens an entry; the character set and code page
 * setters and the name characters then act on that open entry, and the ';' that ends the name
 * settles its picture table. Entries are only appended, so an index from Find stays valid for the
 * table's life.
 */
#include "richedit/rtf/RtfFontTable.h"

#include <array>
#include <utility>

#include "richedit/Utf.h"
#include "richedit/codepages/CodePages.h"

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
  pictureFont_ = false;
  nameLength_ = 0;
  // A repeated number keeps its first entry.
  const bool added = Find(number) < 0;
  // With -1 here Entry() returns null, so the character set and name of a repeated number are
  // dropped too.
  entry_ = added ? static_cast<int>(fonts_.size()) : -1;
  if (!added) return;
  if (number >= 0 && number < kDirectFontNumbers) {
    byDirectNumber_[number] = entry_;
  } else {
    byNumber_.emplace(number, entry_);
  }
  fonts_.emplace_back();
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
  pictureFont_ = font->CodePage == codepages::kSymbolCodePage;
}

void TFontTable::SetCodePage(int codePage) {
  TFont* font = Entry();
  if (!font) return;
  font->CodePage = codePage;
  // The name is then decoded in this code page, and the closing ';' no longer replaces it with a
  // picture table.
  pictureFont_ = false;
}

int TFontTable::EntryCodePage() const {
  if (entry_ < 0 || pictureFont_) return 0;
  return fonts_[static_cast<std::size_t>(entry_)].CodePage;
}

void TFontTable::AddNameChar(char32_t c) {
  TFont* font = Entry();
  if (!font || nameDone_) return;
  ++nameVersion_;
  std::string& name = font->Name;
  if (c == ';') {
    nameDone_ = true;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    const int named = codepages::PictureFontCodePage(name);
    if (pictureFont_) font->CodePage = named ? named : codepages::kSymbolCodePage;
    // A font named like a picture font but declared \fcharset0 keeps 1252 for its bytes; the table
    // then serves only its U+F0xx characters.
    font->PictureTable = pictureFont_ ? font->CodePage : named;
    return;
  }
  if ((c == ' ' && name.empty()) || nameLength_ >= kMaxFaceLength) return;
  ++nameLength_;
  AppendUtf8(name, c);
}

int TFontTable::FindOther(int number) const {
  const auto it = byNumber_.find(number);
  return it == byNumber_.end() ? -1 : it->second;
}

}  // namespace quelvar::rtf
