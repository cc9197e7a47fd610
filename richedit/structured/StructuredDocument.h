// The structured document: what an RTF file holds beyond the control's
// characters, for the HTML5 page. In: built by the structured builder from
// the reader's events. Out: blocks (paragraphs, tables) with inline content,
// lists, links, pictures and notes, all text in UTF-8 with the style sheet
// already applied. Not promised: anything of printed pages (headers, footers,
// page and section layout) and hidden text, which the builder leaves out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "markup/TextAttr.h"

namespace quelvar::structured {

inline constexpr TColor kNoColor = clWindowText;  // automatic: write no colour

// Inlines address the text in 32 bits. Inputs are far smaller (a file is
// read up to 1 GiB, and a byte gives at most 3 bytes of UTF-8); text past
// this is not kept.
inline constexpr std::size_t kMaxStructuredText = 0xFFFFFFFF;

enum class TVerticalAlign : std::uint8_t { Baseline, Super, Sub };

// The resolved character format of a run: style sheet, then direct formatting.
struct TCharFormat {
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool Strike = false;
  bool Caps = false;       // \caps: text-transform
  bool SmallCaps = false;  // \scaps: font-variant
  TVerticalAlign Vertical = TVerticalAlign::Baseline;
  std::string Face;              // UTF-8; empty: the page's default face
  std::int32_t HalfPoints = 0;   // 0: the page's default size
  TColor Color = kNoColor;       // 0x00BBGGRR
  TColor Background = kNoColor;  // \highlight, \cb, \chcbpat

  bool operator==(const TCharFormat&) const = default;
};

enum class TInlineKind : std::uint8_t {
  Text,       // Start, Length: UTF-8 bytes in TStructuredDocument::Text; Format
  LineBreak,  // \line
  LinkStart,  // Index into Links; always closed by a LinkEnd in the same paragraph
  LinkEnd,
  Bookmark,  // Index into Bookmarks: an anchor at this place
  Picture,   // Index into Pictures
  NoteRef,   // Index into Notes: the reference mark where \chftn stands
};

struct TInline {
  TInlineKind Kind = TInlineKind::Text;
  std::uint32_t Format = 0;  // Text: index into Formats
  std::uint32_t Index = 0;   // LinkStart, Bookmark, Picture, NoteRef
  // Text; 32 bits halve the inlines of a densely formatted document, and
  // the text stays below kMaxStructuredText.
  std::uint32_t Start = 0;
  std::uint32_t Length = 0;
};

enum class TListFormat : std::uint8_t {
  Decimal,
  UpperRoman,
  LowerRoman,
  UpperLetter,
  LowerLetter,
  Bullet,
  None,
};

struct TListLevel {
  TListFormat Format = TListFormat::Bullet;
  std::int32_t StartAt = 1;
};

// One list as the document's list tables (or a legacy \pn) define it; the
// numbering of a list continues across interruptions, so the writer counts
// its items per list and level.
struct TList {
  std::vector<TListLevel> Levels;  // index: \ilvl, 0 to 8
};

struct TParaStyle {
  TAlignment Alignment = taLeftJustify;
  std::int32_t LeftIndent = 0;    // twips (\li)
  std::int32_t RightIndent = 0;   // twips (\ri)
  std::int32_t FirstIndent = 0;   // twips (\fi), negative for a hanging indent
  std::int32_t SpaceBefore = 0;   // twips (\sb)
  std::int32_t SpaceAfter = 0;    // twips (\sa)
  std::uint8_t HeadingLevel = 0;  // 1 to 6 for <h1> to <h6>; 0: a paragraph

  bool operator==(const TParaStyle&) const = default;
};

inline constexpr std::uint32_t kNoList = 0xFFFFFFFF;

struct TParagraph {
  TParaStyle Style;
  std::uint32_t List = kNoList;  // index into Lists
  std::uint8_t ListLevel = 0;
  std::size_t FirstInline = 0;  // range in TStructuredDocument::Inlines
  std::size_t InlineCount = 0;  // 0: an empty paragraph, a visible blank line
};

enum class TBlockKind : std::uint8_t { Paragraph, Table };

struct TBlock {
  TBlockKind Kind = TBlockKind::Paragraph;
  std::uint32_t Index = 0;  // into Paragraphs or Tables
};

struct TCell {
  std::vector<TBlock> Blocks;  // paragraphs and nested tables
  std::uint32_t ColSpan = 1;
  std::uint32_t RowSpan = 1;
  // Covered by a merge from the left or from above: not written.
  bool Covered = false;
  TAlignment Alignment = taLeftJustify;
  std::int32_t Width = 0;  // twips, from \cellx; 0: unknown
  bool Borders = false;
};

struct TRow {
  std::vector<TCell> Cells;
};

struct TTable {
  std::vector<TRow> Rows;
};

struct TLink {
  std::string Target;  // the URL as written (UTF-8), unfiltered; empty with an anchor alone
  std::string Anchor;  // \l "anchor": a bookmark name
  std::string Tip;     // \o "tip"
};

enum class TPictureKind : std::uint8_t { Png, Jpeg, Wmf, Emf, Unknown };

struct TPicture {
  TPictureKind Kind = TPictureKind::Unknown;
  std::string Data;  // the picture's bytes, decoded from hex or \bin
  // CSS pixels at 96 dpi: \picwgoal and \pichgoal scaled by \picscalex and
  // \picscaley; 0 when the document gives no size.
  std::int32_t Width = 0;
  std::int32_t Height = 0;
};

struct TNote {
  bool Endnote = false;
  std::vector<TBlock> Blocks;
};

struct TStructuredDocument {
  std::string Title;     // \info \title, UTF-8; empty when there is none
  std::string Language;  // BCP 47 tag from \deflang or \lang ("cs" for 1029); may be empty
  std::string Text;      // the UTF-8 text of all Text inlines, one after another
  std::vector<TCharFormat> Formats;  // distinct formats, each once
  std::vector<TInline> Inlines;
  std::vector<TParagraph> Paragraphs;
  std::vector<TTable> Tables;
  std::vector<TList> Lists;
  std::vector<TLink> Links;
  std::vector<std::string> Bookmarks;  // names, UTF-8
  std::vector<TPicture> Pictures;
  std::vector<TNote> Notes;  // in reference order
  std::vector<TBlock> Body;  // the document's blocks in order
};

}  // namespace quelvar::structured
