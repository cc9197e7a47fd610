// The \fonttbl of a document. In: its entries as the reader meets them (font
// number, character set or code page, name characters). Out: a font's face
// name in UTF-8 and the code page its text is written in: a \fcharset2
// font's text is in its picture font's table, chosen by the face name
// (Symbol's for a name without one of its own).
#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

namespace quelvar::rtf {

// The control keeps face names of at most 31 characters.
inline constexpr std::size_t kMaxFaceLength = 31;
// Writers number their fonts from 0 up; those numbers are looked up at every
// \f without hashing.
inline constexpr int kDirectFontNumbers = 256;

struct TFont {
  std::string Name;  // UTF-8
  int CodePage = 0;  // 0: the document's
  // The picture font table its U+F0xx characters mean, 0 for none: that of
  // its name, also when the document gives it a text character set.
  int PictureTable = 0;
};

class TFontTable {
 public:
  void Begin(int number);
  void SetCharset(int charset);
  void SetCodePage(int codePage);
  // A character of the entry's name; ';' ends the name.
  void AddNameChar(char32_t c);
  // The code page of the entry's name, 0 for the document's: a picture
  // font's name is in the document's code page, unlike its text.
  int EntryCodePage() const;

  bool Empty() const { return fonts_.empty(); }
  // The index of font number, or -1.
  int Find(int number) const {
    if (number >= 0 && number < kDirectFontNumbers) return byDirectNumber_[number];
    return FindOther(number);
  }
  const TFont& operator[](int index) const { return fonts_[static_cast<std::size_t>(index)]; }
  // Changes whenever a face name does.
  unsigned NameVersion() const { return nameVersion_; }

 private:
  int FindOther(int number) const;
  TFont* Entry();
  static constexpr std::array<int, kDirectFontNumbers> MakeEmptyDirect() {
    std::array<int, kDirectFontNumbers> direct{};
    direct.fill(-1);
    return direct;
  }

  std::vector<TFont> fonts_;
  std::array<int, kDirectFontNumbers> byDirectNumber_ = MakeEmptyDirect();
  std::unordered_map<int, int> byNumber_;  // the other numbers
  int entry_ = -1;
  bool nameDone_ = false;
  bool pictureFont_ = false;    // the entry is \fcharset2
  std::size_t nameLength_ = 0;  // in characters
  unsigned nameVersion_ = 0;
};

}  // namespace quelvar::rtf
