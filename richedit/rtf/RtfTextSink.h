// Where the document text of an RTF file goes. In: characters with their
// attributes, number text for old readers, cell and row ends, paragraph
// ends. Out: the document. Number text is held until the paragraph's first
// character (or its end) and dropped for a bulleted paragraph, whose list the
// page writes itself. A cell end is a tab only when another cell follows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "richedit/DocumentBuilder.h"

namespace quelvar::rtf {

class TTextSink {
 public:
  explicit TTextSink(const TTextAttr& initial) : builder_(initial) {}

  void ReserveText(std::size_t bytes) { builder_.ReserveText(bytes); }
  void SetAttr(const TTextAttr& attr) { builder_.SetAttr(attr); }
  std::uint32_t Intern(const TTextAttr& attr) { return builder_.Intern(attr); }
  const TTextAttr& AttrAt(std::uint32_t index) const { return builder_.AttrAt(index); }
  void SetAttrIndex(std::uint32_t index) { builder_.SetAttrIndex(index); }
  // Windows-1250 bytes.
  void Bytes(std::string_view bytes);
  void CodePoint(char32_t c);

  void AddNumberText(const TTextAttr& attr, char32_t c);
  bool HasNumberText() const { return !numberText_.empty(); }
  void FlushNumberText(bool bulleted);

  void EndCell();
  void EndParagraph(const TParaFormat& format, bool endsRow);
  TRichDocument Finish(const TParaFormat& format);

 private:
  void BeforeContent();

  TDocumentBuilder builder_;
  struct TNumberText {
    TTextAttr Attr;
    std::u32string Text;
  };

  std::vector<TNumberText> numberText_;  // runs of equal attributes
  bool cellTabPending_ = false;
};

}  // namespace quelvar::rtf
