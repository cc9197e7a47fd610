// Builds the structured document from the RTF reader's events. In: the
// events of one document and the tables its reader fills. Out: the
// TStructuredDocument, as its header describes it. Text goes into one
// string and formats are interned, so a run costs an inline, not a string.
// Tables nest by the paragraphs' \itap, at most rtf::kMaxTableNesting deep;
// a paragraph outside a table closes the tables open before it, and a row
// left open is still a row. A note read amid a paragraph is a flow of its
// own; a link open at a paragraph's end goes on in the next one. What the
// truncated end of a document leaves open is closed.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "richedit/rtf/RtfEvents.h"
#include "richedit/structured/StructuredDocument.h"

namespace quelvar::structured {

class TStructuredBuilder final : public rtf::TReaderEvents {
 public:
  explicit TStructuredBuilder(const rtf::TDocumentTables& tables);

  void CharFormatChanged() override { formatDirty_ = true; }
  void Text(std::string_view ascii, const rtf::TGroupState& state) override;
  void Char(char32_t c, const rtf::TGroupState& state) override;
  void Cp1250Text(std::string_view bytes, const rtf::TGroupState& state) override;
  void NumberText(char32_t c, const rtf::TGroupState& state) override;
  void LineBreak(const rtf::TGroupState& state) override;
  void ParagraphEnd(const rtf::TGroupState& state) override;
  void CellEnd(const rtf::TGroupState& state, int level) override;
  void RowEnd(const rtf::TGroupState& state, int level) override;
  void End(const rtf::TGroupState& state) override;

  void FieldStart() override;
  void FieldInstruction(std::string_view utf8) override;
  void FieldEnd() override;
  void NoteStart() override;
  void Endnote() override;
  void NoteEnd() override;
  void NoteMark(const rtf::TGroupState& state) override;
  void Bookmark(std::string_view utf8) override;
  void Picture(TPicture& picture) override;
  void Title(std::string_view utf8) override;

  // Room for a document of input bytes, so that the largest parts do not
  // grow by copying, which would hold them twice at the peak: the text
  // seldom exceeds the input, and a densely formatted document has an
  // inline every few bytes. Room never written costs no memory.
  void Reserve(std::size_t bytes);
  TStructuredDocument TakeDocument() { return std::move(doc_); }

 private:
  static constexpr std::uint32_t kNone = 0xFFFFFFFF;

  struct TOpenTable {
    TTable Table;
    std::vector<rtf::TRowDef> Definitions;      // distinct ones
    std::vector<std::uint32_t> RowDefinitions;  // per row, into Definitions
    TRow Row;                                   // the row being read
    TCell Cell;                                 // the cell being read
  };
  struct TField {
    std::uint32_t Link = kNone;
    bool Started = false;  // its LinkStart is in the paragraph being read
  };
  // The body, or a note: each has its own tables, fields and paragraph.
  struct TFlow {
    std::vector<TOpenTable> Tables;  // outermost first
    std::vector<TField> Fields;
    // The paragraph being read, taken into the document at its end, so
    // that a note read amid it keeps both paragraphs' inlines together.
    std::vector<TInline> Inlines;
    bool LinksToStart = false;
    // \listtext or \pntext: kept only when the paragraph's list cannot be
    // read, so that its number is not lost.
    std::string NumberText;
    std::uint32_t NumberFormat = 0;
  };

  // Inline content of the paragraph being read.
  void AddInline(const TInline& inline_);
  void ExtendText(std::size_t start, const rtf::TGroupState& state);
  void StartLinks();
  void EndLinks();
  bool ParagraphHasContent() const { return !flow_->Inlines.empty(); }

  // Paragraphs and tables.
  void EndParagraph(const rtf::TParaState& para, int level);
  void EndCell(const rtf::TParaState& para, int level);
  void EndRow(int level);
  void NestTo(int level);
  void CloseTable();
  std::vector<TBlock>& Container();
  TParaStyle StyleOf(const rtf::TParaState& para) const;
  void SetList(TParagraph& paragraph, const rtf::TParaState& para);
  void KeepNumberText(const rtf::TParaState& para);
  // The list of \lsN (legacy: 0) whose level's format and start are given.
  std::uint32_t ListOf(const std::array<int, 4>& key, const TList& list);

  std::uint32_t FormatIndex(const rtf::TCharState& ch);
  TCharFormat FormatOf(const rtf::TCharState& ch) const;
  void CloseFlow(const rtf::TParaState& para);

  const rtf::TDocumentTables& tables_;
  TStructuredDocument doc_;
  TFlow body_;
  TFlow note_;
  TFlow* flow_ = &body_;
  std::uint32_t noteIndex_ = kNone;    // the note being read
  std::uint32_t pendingNote_ = kNone;  // marked by \chftn, its text not yet read

  bool formatDirty_ = true;
  std::uint32_t format_ = 0;
  // What decides a format: the state as read, and the versions of the
  // tables that resolve it, so a change of formatting costs a probe of a
  // small cache of them (then of a map), not the building of a format.
  struct TFormatKey {
    int Font;
    int HalfPoints;
    int Color;
    int Background;
    int DefaultFont;
    unsigned FontNames;
    std::uint32_t Colors;
    std::uint8_t Style;
    std::uint8_t Effects;
    rtf::TVertical Vertical;
    bool operator==(const TFormatKey&) const = default;
  };
  struct TCachedFormat {
    TFormatKey Key;
    std::uint32_t Index = kNone;
  };
  struct TFormatKeyHash {
    std::size_t operator()(const TFormatKey& k) const;
  };
  static constexpr std::size_t kFormatCacheSize = 1024;  // a power of two
  std::array<TCachedFormat, kFormatCacheSize> formatCache_{};
  std::unordered_map<TFormatKey, std::uint32_t, TFormatKeyHash> formatByKey_;
  struct TFormatHash {
    std::size_t operator()(const TCharFormat& f) const;
  };
  std::unordered_map<TCharFormat, std::uint32_t, TFormatHash> formatIndex_;
  // Keys: {\lsN, 0, 0, 0} or, for a legacy \pn, {0, format, start, level}.
  std::map<std::array<int, 4>, std::uint32_t> lists_;
};

}  // namespace quelvar::structured
