/*
 * Walks a finished document and returns a message for the first broken rule it meets, or null when
 * all hold. Text, lists and pictures are checked first, then the blocks of the body and of the
 * notes; tables lead back into the block check for what their cells hold. The document is only
 * read, and the messages are string literals that the caller need not free.
 */
#include "richedit/structured/StructuredInvariants.h"

#include "richedit/Utf.h"
#include "richedit/rtf/RtfPicture.h"

namespace quelvar::structured {

namespace {

constexpr std::size_t kListLevels = 9;
constexpr std::uint8_t kMaxHeading = 6;

class TChecker {
 public:
  explicit TChecker(const TStructuredDocument& doc) : doc_(doc) {}

  const char* Run() {
    Require(IsValidUtf8(doc_.Text) && IsValidUtf8(doc_.Title), "text is not UTF-8");
    for (const TList& list : doc_.Lists) Require(list.Levels.size() == kListLevels, "list levels");
    for (const TPicture& picture : doc_.Pictures) {
      Require(picture.Width >= 0 && picture.Width <= rtf::kMaxPictureExtent &&
                  picture.Height >= 0 && picture.Height <= rtf::kMaxPictureExtent,
              "picture size");
    }
    Blocks(doc_.Body);
    for (const TNote& note : doc_.Notes) Blocks(note.Blocks);
    return broken_;
  }

 private:
  void Require(bool ok, const char* what) {
    // A failure is noted but does not stop the walk, and later ones do not replace it. Callers
    // must therefore guard any access that relies on the rule.
    if (!ok && !broken_) broken_ = what;
  }

  void Blocks(const std::vector<TBlock>& blocks) {
    for (const TBlock& block : blocks) {
      if (block.Kind == TBlockKind::Paragraph) {
        Require(block.Index < doc_.Paragraphs.size(), "paragraph index");
        // Asked again because Require returns even when the index is out of range.
        if (block.Index < doc_.Paragraphs.size()) Paragraph(doc_.Paragraphs[block.Index]);
      } else {
        Require(block.Index < doc_.Tables.size(), "table index");
        if (block.Index < doc_.Tables.size()) Table(doc_.Tables[block.Index]);
      }
    }
  }

  void Paragraph(const TParagraph& p) {
    // ListLevel is held against the fixed nine, as Run has already required that many levels of
    // each list.
    Require(p.List == kNoList || (p.List < doc_.Lists.size() && p.ListLevel < kListLevels),
            "list index");
    Require(p.Style.HeadingLevel <= kMaxHeading, "heading level");
    // Written as a subtraction so that a huge count cannot wrap round: with 10 inlines, a start of
    // 8 and a count of 3, 3 is more than the 2 left and fails.
    Require(p.FirstInline <= doc_.Inlines.size() &&
                p.InlineCount <= doc_.Inlines.size() - p.FirstInline,
            "inline range");
    // The loop below indexes Inlines unchecked, so it must not run on a bad range. An earlier
    // failure elsewhere also ends the check here.
    if (broken_) return;
    int openLinks = 0;
    for (std::size_t i = p.FirstInline; i < p.FirstInline + p.InlineCount; ++i) {
      const TInline& in = doc_.Inlines[i];
      switch (in.Kind) {
        case TInlineKind::Text:
          Require(in.Format < doc_.Formats.size(), "format index");
          Require(in.Start <= doc_.Text.size() && in.Length <= doc_.Text.size() - in.Start &&
                      in.Length > 0,
                  "text range");
          break;
        case TInlineKind::LinkStart:
          Require(in.Index < doc_.Links.size(), "link index");
          ++openLinks;
          break;
        case TInlineKind::LinkEnd:
          // The count drops on every LinkEnd, so a start followed by two ends reaches -1 and
          // fails.
          Require(--openLinks >= 0, "link end without start");
          break;
        case TInlineKind::Bookmark:
          Require(in.Index < doc_.Bookmarks.size(), "bookmark index");
          break;
        case TInlineKind::Picture:
          Require(in.Index < doc_.Pictures.size(), "picture index");
          break;
        case TInlineKind::NoteRef:
          Require(in.Index < doc_.Notes.size(), "note index");
          break;
        case TInlineKind::LineBreak:
          break;
      }
    }
    Require(openLinks == 0, "link left open");
  }

  void Table(const TTable& table) {
    Require(!table.Rows.empty(), "table without rows");
    for (std::size_t r = 0; r < table.Rows.size(); ++r) {
      for (const TCell& cell : table.Rows[r].Cells) {
        Require(cell.ColSpan >= 1 && cell.RowSpan >= 1, "span below one");
        // A span may reach the last row at most: in the second of three rows, r is 1 and RowSpan
        // may be up to 2.
        Require(cell.RowSpan <= table.Rows.size() - r, "row span past the table");
        Require(cell.Width >= 0, "cell width");
        Blocks(cell.Blocks);
      }
    }
  }

  const TStructuredDocument& doc_;
  const char* broken_ = nullptr;
};

}  // namespace

const char* BrokenInvariant(const TStructuredDocument& doc) {
  return TChecker(doc).Run();
}

}  // namespace quelvar::structured
