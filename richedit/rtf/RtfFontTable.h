// The \fonttbl of a document. In: its entries as the reader meets them (font
// number, character set or code page, name characters). Out: a font's face
// name in Windows-1250 (and whole in UTF-8) and the code page of its text.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace quelvar::rtf {

// The control keeps face names of at most 31 characters.
inline constexpr std::size_t kMaxFaceLength = 31;

struct TFont {
  std::string Name;
  std::string Face;  // the whole name in UTF-8, for the structured reading
  int CodePage = 0;  // 0: the document's
};

class TFontTable {
 public:
  void Begin(int number);
  void SetCharset(int charset);
  void SetCodePage(int codePage);
  // A character of the entry's name; ';' ends the name.
  void AddNameChar(char32_t c);
  // The code page of the entry being read, 0 when it has none.
  int EntryCodePage() const;

  bool Empty() const { return fonts_.empty(); }
  // The index of font number, or -1.
  int Find(int number) const;
  const TFont& operator[](int index) const { return fonts_[static_cast<std::size_t>(index)]; }
  // Changes whenever a face name does.
  unsigned NameVersion() const { return nameVersion_; }

 private:
  TFont* Entry();

  std::vector<TFont> fonts_;
  std::unordered_map<int, int> byNumber_;
  int entry_ = -1;
  bool nameDone_ = false;
  unsigned nameVersion_ = 0;
};

}  // namespace quelvar::rtf
