// Builds a TRichDocument while a reader goes through its input.
// In: characters with the character attributes in force, line ends, and
// paragraph ends with the format of the paragraph they end (all its lines).
// Out: the document with its runs. The characters of a line end carry the
// attributes of the character before them; the end of an empty line carries
// those in force at it.
#pragma once

#include <string_view>
#include <unordered_map>

#include "richedit/RichDocument.h"

namespace quelvar {

class TDocumentBuilder {
 public:
  explicit TDocumentBuilder(const TTextAttr& initial);

  // Room for the text and the character runs of an input of that many bytes,
  // so that they are never copied while they grow: a copy briefly needs the
  // old and the new block. Room not written to costs no memory.
  void ReserveText(std::size_t bytes);

  // The index of an attribute set in the document, added when new; equal
  // sets share one index, so a reader may compare indices instead of sets.
  std::uint32_t Intern(const TTextAttr& attr);
  const TTextAttr& AttrAt(std::uint32_t index) const { return doc_.Attrs[index]; }

  // The attributes for the characters that follow.
  void SetAttr(const TTextAttr& attr) { SetAttrIndex(Intern(attr)); }
  void SetAttrIndex(std::uint32_t index) {
    if (index == pending_) return;
    pending_ = index;
    pendingChanged_ = true;
  }
  std::uint32_t PendingAttr() const { return pending_; }

  // A Windows-1250 byte, taken as it is.
  void AppendByte(char byte);
  // Inline, with what a change of run or of the reserved room needs out of
  // line: a densely formatted text calls it for every few characters.
  void AppendBytes(std::string_view bytes) {
    if (bytes.empty()) return;
    if (pendingChanged_) StartCharRun();
    doc_.Text.append(bytes);
    endsWithParEnd_ = false;
    if (doc_.Text.size() >= textPrepared_) PrepareTextRoom();
  }
  // A Unicode character, transcoded to Windows-1250 or kept as a wide one.
  void AppendCodePoint(char32_t codePoint);
  // Ends the current paragraph with CR LF; format applies to all of it,
  // also to the lines that EndLine separated.
  void EndParagraph(const TParaFormat& format);
  // Ends a line with CR LF inside the paragraph, whose format is known only
  // at its end.
  void EndLine();

  // Closes the last paragraph with format. With dropFinalMark, a paragraph end
  // that closes the input is taken back, as the rich-edit control does for
  // the last \par of a document.
  TRichDocument Finish(const TParaFormat& format, bool dropFinalMark);

 private:
  struct AttrHash {
    std::size_t operator()(const TTextAttr& a) const;
  };

  // Where the next character goes; throws std::length_error past the
  // offsets that runs can hold.
  TTextOffset Offset() const;
  bool LineEmpty() const { return doc_.Text.size() == lineStart_; }
  void StartCharRunIfChanged() {
    if (pendingChanged_) StartCharRun();
  }
  void StartCharRun();
  // The pages of the text's reserved room asked for a stretch ahead of it.
  void PrepareTextRoom();
  void CloseParagraphRun(const TParaFormat& format);

  TRichDocument doc_;
  std::uint32_t pending_ = 0;
  bool pendingChanged_ = true;
  std::unordered_map<TTextAttr, std::uint32_t, AttrHash> attrIndex_;
  TTextOffset paraStart_ = 0;
  TTextOffset lineStart_ = 0;
  bool endsWithParEnd_ = false;
  // Bytes of the text's and the runs' room whose pages are asked for; a
  // small document faults in its few pages as it goes.
  std::size_t textPrepared_;
  std::size_t runsPrepared_;
};

}  // namespace quelvar
