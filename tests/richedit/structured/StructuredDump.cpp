/*
 * Walks a structured document from its body down and writes it as one line that tests can compare
 * as a string. Blocks and inlines hold indexes into the document's flat lists, so they must fit
 * those lists. A block leads to a paragraph or a table, a table to its cells, and a cell back to
 * blocks, which is how nested tables come out inside their cells. Everything is appended to one
 * string, so the order of the calls is the order of the output.
 */
#include "StructuredDump.h"

#include <cstdio>

namespace quelvar::test {

namespace {

using namespace structured;

// A name and a number; appending, since GCC 12 misreads literal + string.
std::string Tag(const char* name, long long number) {
  std::string tag(name);
  tag += std::to_string(number);
  return tag;
}

// Six digits is the least width, not the most; a 32-bit value takes up to eight, which the buffer
// holds with its terminator.
std::string Hex(TColor color) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%06x", color);
  return buffer;
}

// The non-default parts of a format.
std::string DumpFormat(const TCharFormat& f) {
  std::string out;
  // The comma goes in only when something is already there, so bold superscript gives "b,sup" and
  // a default format gives an empty string, which the caller then leaves out with its slash.
  const auto add = [&](bool on, const std::string& part) {
    if (on) out += (out.empty() ? "" : ",") + part;
  };
  add(f.Bold, "b");
  add(f.Italic, "i");
  add(f.Underline, "u");
  add(f.Strike, "s");
  add(f.Caps, "caps");
  add(f.SmallCaps, "scaps");
  add(f.Vertical == TVerticalAlign::Super, "sup");
  add(f.Vertical == TVerticalAlign::Sub, "sub");
  add(!f.Face.empty(), std::string("face=") + f.Face);
  // Both 0 and 24 half-points count as the default and print nothing, so a dump can't tell them
  // apart.
  add(f.HalfPoints != 0 && f.HalfPoints != 24, Tag("hp=", f.HalfPoints));
  add(f.Color != kNoColor, std::string("color=") + Hex(f.Color));
  add(f.Background != kNoColor, std::string("bg=") + Hex(f.Background));
  return out;
}

class TDumper {
 public:
  explicit TDumper(const TStructuredDocument& doc) : doc_(doc) {}

  // Call it once for each dumper: the output is kept in out_, so a second call would add the whole
  // document again.
  std::string Run() {
    Blocks(doc_.Body);
    // Notes come in index order, so the note0 of a reference in the body matches the note0{...}
    // after it; an endnote shows as note0e{...}.
    for (std::size_t i = 0; i < doc_.Notes.size(); ++i) {
      out_ += Tag(" note", static_cast<long long>(i));
      out_ += doc_.Notes[i].Endnote ? "e{" : "{";
      Blocks(doc_.Notes[i].Blocks);
      out_ += "}";
    }
    return out_;
  }

 private:
  void Blocks(const std::vector<TBlock>& blocks) {
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      if (i) out_ += ' ';
      if (blocks[i].Kind == TBlockKind::Paragraph) {
        Paragraph(doc_.Paragraphs[blocks[i].Index]);
      } else {
        Table(doc_.Tables[blocks[i].Index]);
      }
    }
  }

  void Paragraph(const TParagraph& p) {
    out_ += "P";
    std::string style;
    const auto add = [&](const std::string& part) { style += (style.empty() ? "" : " ") + part; };
    const TParaStyle& s = p.Style;
    // Zero prints nothing, while a negative value keeps its sign: a first-line indent of -360
    // shows as fi-360.
    if (s.HeadingLevel) add(Tag("h", s.HeadingLevel));
    if (s.Alignment != taLeftJustify) add(AlignmentName(s.Alignment));
    if (s.LeftIndent) add(Tag("li", s.LeftIndent));
    if (s.RightIndent) add(Tag("ri", s.RightIndent));
    if (s.FirstIndent) add(Tag("fi", s.FirstIndent));
    if (s.SpaceBefore) add(Tag("sb", s.SpaceBefore));
    if (s.SpaceAfter) add(Tag("sa", s.SpaceAfter));
    // List 0 is a real list, so the test is against kNoList and not zero; list 0 at level 1 gives
    // list0.1.
    if (p.List != kNoList) add(Tag("list", p.List) + Tag(".", p.ListLevel));
    if (!style.empty()) out_ += '[' + style + ']';
    out_ += "(";
    // A paragraph's inlines are a contiguous span of the shared list, InlineCount long from
    // FirstInline; a count of zero gives P().
    for (std::size_t i = 0; i < p.InlineCount; ++i) {
      if (i) out_ += ' ';
      Inline(doc_.Inlines[p.FirstInline + i]);
    }
    out_ += ")";
  }

  void Inline(const TInline& in) {
    switch (in.Kind) {
      case TInlineKind::Text: {
        out_ += '"';
        // Start and Length are a place in the document's one text; append throws if Start lies
        // past its end.
        out_.append(doc_.Text, in.Start, in.Length);
        out_ += '"';
        const std::string format = DumpFormat(doc_.Formats[in.Format]);
        if (!format.empty()) out_ += '/' + format;
        return;
      }
      case TInlineKind::LineBreak:
        out_ += "<br>";
        return;
      case TInlineKind::LinkStart:
        out_ += Tag("<a", in.Index);
        out_ += '>';
        return;
      case TInlineKind::LinkEnd:
        out_ += "</a>";
        return;
      case TInlineKind::Bookmark:
        out_ += '#' + doc_.Bookmarks[in.Index];
        return;
      case TInlineKind::Picture:
        out_ += Tag("img", in.Index);
        return;
      case TInlineKind::NoteRef:
        out_ += Tag("note", in.Index);
        return;
    }
  }

  void Table(const TTable& table) {
    out_ += "T(";
    for (std::size_t r = 0; r < table.Rows.size(); ++r) {
      out_ += r ? " R(" : "R(";
      for (std::size_t c = 0; c < table.Rows[r].Cells.size(); ++c) {
        if (c) out_ += ' ';
        Cell(table.Rows[r].Cells[c]);
      }
      out_ += ")";
    }
    out_ += ")";
  }

  void Cell(const TCell& cell) {
    out_ += "C";
    std::string attrs;
    const auto add = [&](const std::string& part) { attrs += (attrs.empty() ? "" : " ") + part; };
    // A covered cell is still printed, with its blocks, so every cell the row holds can be seen in
    // the dump.
    if (cell.Covered) add("covered");
    if (cell.ColSpan != 1) add(Tag("span", cell.ColSpan));
    if (cell.RowSpan != 1) add(Tag("rows", cell.RowSpan));
    if (cell.Alignment != taLeftJustify) add(AlignmentName(cell.Alignment));
    if (cell.Width) add(Tag("w", cell.Width));
    if (cell.Borders) add("border");
    if (!attrs.empty()) out_ += '[' + attrs + ']';
    out_ += "(";
    Blocks(cell.Blocks);
    out_ += ")";
  }

  static std::string AlignmentName(TAlignment alignment) {
    switch (alignment) {
      case taRightJustify:
        return "r";
      case taCenter:
        return "c";
      case taJustify:
        return "j";
      // Callers leave out left alignment before they ask, so "l" would show only for a value
      // outside the four named ones.
      default:
        return "l";
    }
  }

  // Held by reference, so the document must outlive the dumper; Dump uses it up within one call.
  const TStructuredDocument& doc_;
  std::string out_;
};

}  // namespace

std::string Dump(const TStructuredDocument& doc) {
  return TDumper(doc).Run();
}

}  // namespace quelvar::test
