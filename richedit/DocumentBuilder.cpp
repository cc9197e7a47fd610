/*
 * Builds a document from front to back as text bytes plus runs of character attributes and
 * paragraph formats, where a run records its start and lasts until the next one. Attributes are
 * interned, so character runs hold an index into a table. Finish closes the last paragraph and
 * moves the document out, so nothing may be appended afterwards.
 */
#include "richedit/DocumentBuilder.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "platform/Memory.h"
#include "richedit/codepages/CodePages.h"

namespace quelvar {

namespace {

// How far ahead of the filling the room's pages are asked for, and where
// that begins: below it a document takes its pages as it touches them.
constexpr std::size_t kPrepareAhead = 256 * 1024;

template <typename T>
void PrepareAhead(T* data, std::size_t used, std::size_t capacity, std::size_t& prepared) {
  const std::size_t filled = used * sizeof(T);
  // Does nothing until the filling reaches what was prepared, then asks for the next 256 KiB, cut
  // off at the capacity: 300 KiB filled of 1 MiB moves prepared to 556 KiB.
  if (filled < prepared) return;
  prepared = std::min(capacity * sizeof(T), filled + kPrepareAhead);
  if (prepared > filled) {
    platform::PrepareForWriting(reinterpret_cast<char*>(data) + filled, prepared - filled);
  }
}

}  // namespace

TTextAttr DefaultCharAttr() {
  return TTextAttr{clWindowText, "MS Sans Serif", 8, 0};
}

std::size_t TDocumentBuilder::AttrHash::operator()(const TTextAttr& a) const {
  std::size_t h = std::hash<std::string>{}(a.Name);
  h = h * 31 + a.Color;
  h = h * 31 + static_cast<std::uint32_t>(a.Size);
  return h * 31 + a.Style;
}

// In the body: the index map is constructed only after pending_.
TDocumentBuilder::TDocumentBuilder(const TTextAttr& initial)
    : textPrepared_(kPrepareAhead), runsPrepared_(kPrepareAhead) {
  pending_ = Intern(initial);
}

void TDocumentBuilder::ReserveText(std::size_t bytes) {
  // A new character run takes a control word of two bytes and a character.
  constexpr std::size_t kMinInputBytesPerRun = 3;
  doc_.Text.reserve(bytes);
  doc_.Chars.reserve(bytes / kMinInputBytesPerRun + 1);
}

std::uint32_t TDocumentBuilder::Intern(const TTextAttr& attr) {
  // The index stored is the table's size before the push, which is the place a new attribute then
  // gets; a known one keeps its index.
  const auto [it, added] =
      attrIndex_.try_emplace(attr, static_cast<std::uint32_t>(doc_.Attrs.size()));
  if (added) doc_.Attrs.push_back(attr);
  return it->second;
}

TTextOffset TDocumentBuilder::Offset() const {
  if (doc_.Text.size() > kMaxTextOffset) throw std::length_error("text too long");
  return static_cast<TTextOffset>(doc_.Text.size());
}

void TDocumentBuilder::StartCharRun() {
  pendingChanged_ = false;
  const std::uint32_t index = pending_;
  auto& runs = doc_.Chars;
  const TTextOffset here = Offset();
  // A run that starts here has no text yet and is replaced. If the run before it has the wanted
  // attributes, that one goes on: bold from 0, plain at 5 and bold again at 5 leave just the first
  // run.
  if (!runs.empty() && runs.back().Start == here) runs.pop_back();
  if (!runs.empty() && runs.back().Attr == index) return;
  runs.push_back({here, index});
  PrepareAhead(runs.data(), runs.size(), runs.capacity(), runsPrepared_);
}

void TDocumentBuilder::PrepareTextRoom() {
  PrepareAhead(doc_.Text.data(), doc_.Text.size(), doc_.Text.capacity(), textPrepared_);
}

void TDocumentBuilder::AppendByte(char byte) {
  StartCharRunIfChanged();
  doc_.Text += byte;
  endsWithParEnd_ = false;
}

void TDocumentBuilder::AppendCodePoint(char32_t codePoint) {
  const int byte = codepages::UnicodeToCp1250(codePoint);
  if (byte >= 0) {
    AppendByte(static_cast<char>(byte));
    return;
  }
  StartCharRunIfChanged();
  // The offset is taken before the '?' is added, so the entry points at its placeholder.
  doc_.Wide.Add(Offset(), codePoint);
  doc_.Text += '?';
  endsWithParEnd_ = false;
}

void TDocumentBuilder::EndLine() {
  // After text, a line end stays in that text's run and the change waits; on an empty line the
  // line end itself must carry it.
  if (LineEmpty()) StartCharRunIfChanged();
  doc_.Text += "\r\n";
  lineStart_ = Offset();
  endsWithParEnd_ = true;
}

void TDocumentBuilder::EndParagraph(const TParaFormat& format) {
  EndLine();
  // The run begins at paraStart_, so it is recorded before paraStart_ moves on.
  CloseParagraphRun(format);
  paraStart_ = lineStart_;
}

void TDocumentBuilder::CloseParagraphRun(const TParaFormat& format) {
  if (!doc_.Paras.empty() && doc_.Paras.back().Format == format) return;
  doc_.Paras.push_back({paraStart_, format});
}

TRichDocument TDocumentBuilder::Finish(const TParaFormat& format, bool dropFinalMark) {
  // A final line end leaves its paragraph open: it still takes format.
  const bool paragraphClosed = paraStart_ == doc_.Text.size();
  if (dropFinalMark && endsWithParEnd_) {
    doc_.Text.resize(doc_.Text.size() - 2);
    // Runs that covered only the dropped mark go too: in "a\r\n\r\n" the empty line's run at 3
    // falls away when the text shrinks to 3 bytes.
    while (!doc_.Chars.empty() && doc_.Chars.back().Start >= doc_.Text.size()) {
      doc_.Chars.pop_back();
    }
  }
  // Once the mark of an already closed paragraph is dropped, no open paragraph is left to take
  // format.
  if (!(dropFinalMark && endsWithParEnd_ && paragraphClosed)) CloseParagraphRun(format);
  // Even a document without text leaves with a character run, made from the pending attributes.
  if (doc_.Chars.empty()) {
    pendingChanged_ = true;
    StartCharRunIfChanged();
  }
  return std::move(doc_);
}

}  // namespace quelvar
