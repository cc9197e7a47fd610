// The rich-edit control the conversion reads from, without a window.
// In: a file (RTF when it begins with "{\rtf", plain text otherwise).
// Out: the control's text and, for a caret position, the paragraph and
// character attributes there. Reads at ascending positions cost O(1)
// amortised; the text does not change between loads.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "richedit/RichDocument.h"

namespace quelvar {

class TRichEdit {
 public:
  TRichEdit();

  // Replaces the content with the file's (platform::ReadInputFile: regular
  // files only, up to its size limit). Throws platform::TFileError when the
  // file cannot be read, also when a mapped file was cut short while it was
  // read; the content is then unchanged.
  void LoadFromFile(const std::string& fileName);
  void LoadFromBytes(std::string_view bytes);
  void Assign(TRichDocument document);

  const TRichDocument& Document() const { return doc_; }
  std::string_view Text() const { return doc_.Text; }
  // Lines, where an empty last line does not count.
  std::size_t LineCount() const { return lineCount_; }
  // The first line without its CR LF, at most its first 4096 characters.
  std::string_view FirstLine() const;

  // An empty selection after the first p characters (0 <= p <= length).
  void SetCaret(std::size_t p);
  TAlignment ParaAlignment() const { return doc_.Paras[para_].Format.Alignment; }
  TNumbering ParaNumbering() const { return doc_.Paras[para_].Format.Numbering; }
  // The attributes of the character just before the caret (the first one at
  // position 0), as the document's attribute set: it stays put until the
  // next load.
  const TTextAttr& CharAttributes() const { return doc_.Attrs[CharRunId()]; }
  // Equal ids at two caret positions mean equal character attributes.
  std::uint32_t CharRunId() const { return doc_.Chars[char_].Attr; }
  // The last caret position, from the current one on, up to which all four
  // reads give what they give now; lets a reader skip unchanged stretches.
  std::size_t AttributesConstantUntil() const;

 private:
  TRichDocument doc_;
  std::size_t lineCount_ = 0;
  std::size_t para_ = 0;
  std::size_t char_ = 0;
};

}  // namespace quelvar
