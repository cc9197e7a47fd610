/*
 * Writes one paragraph's inlines into the context's current line, keeping track of which elements
 * are open. Text moves from one format to the next by closing and opening only what differs, using
 * the layer codes that the context worked out per format. Links and note references close the
 * formatting first, and the next text opens it again on the other side. WriteInlines sends each
 * item through Write, and Finish then closes whatever is left open.
 */
#include "html5/InlineWriter.h"

#include <algorithm>
#include <string_view>

#include "html5/LinkTarget.h"
#include "html5/Pictures.h"
#include "html5/TextEscape.h"

namespace quelvar::html5 {

namespace {

using namespace structured;

// Both tables are indexed by layer code and must keep the order in which LayersOf in
// PageContext.cpp gives out codes 1 to 6. Entry 0 only fills the place.
constexpr std::string_view kOpenTags[] = {"", "<strong>", "<em>", "<u>", "<s>", "<sup>", "<sub>"};
constexpr std::string_view kCloseTags[] = {"",     "</strong>", "</em>", "</u>",
                                           "</s>", "</sup>",    "</sub>"};

// The writer lives for one paragraph. open_ holds the codes of the open elements, outermost first,
// and has to match what was written to line_.
class TInlineWriter {
 public:
  explicit TInlineWriter(TPageContext& ctx) : ctx_(ctx), line_(ctx.Line) {}

  void Write(const TInline& item);
  // Must be the last call: it also closes a link whose end never came, and leaves linkOpen_ set.
  void Finish() {
    CloseLayers(0);
    if (linkOpen_) line_ += "</a>";
  }
  bool Visible() const { return visible_; }

 private:
  void WriteText(const TInline& item);
  void SetLayers(const TFormatLayers& layers);
  void CloseLayers(std::size_t keep);
  void StartLink(std::uint32_t index);
  void EndLink();
  void WriteBookmark(std::uint32_t index);
  void WriteNoteRef(std::uint32_t index);

  TPageContext& ctx_;
  std::string& line_;
  TFormatLayers open_;
  std::size_t linkDepth_ = 0;  // links started and not yet ended
  bool linkOpen_ = false;      // an <a> is open, started at depth 1
  // The whole opening tag is kept so that WriteNoteRef can open the same link again.
  std::string linkTag_;
  bool visible_ = false;
};

void TInlineWriter::Write(const TInline& item) {
  switch (item.Kind) {
    case TInlineKind::Text:
      WriteText(item);
      return;
    case TInlineKind::LineBreak:
      line_ += "<br>";
      visible_ = true;
      return;
    case TInlineKind::LinkStart:
      StartLink(item.Index);
      return;
    case TInlineKind::LinkEnd:
      EndLink();
      return;
    case TInlineKind::Bookmark:
      WriteBookmark(item.Index);
      return;
    case TInlineKind::Picture:
      // A picture index out of range writes nothing and does not make the paragraph visible. Links
      // and bookmarks do not count as visible either, only what stands in them.
      if (item.Index >= ctx_.Doc.Pictures.size()) return;
      WritePicture(ctx_, item.Index);
      visible_ = true;
      return;
    case TInlineKind::NoteRef:
      WriteNoteRef(item.Index);
      return;
  }
}

void TInlineWriter::WriteText(const TInline& item) {
  if (item.Length == 0) return;
  static const TFormatLayers kPlain;
  SetLayers(item.Format < ctx_.FormatLayers.size() ? ctx_.FormatLayers[item.Format] : kPlain);
  AppendText(line_, std::string_view(ctx_.Doc.Text).substr(item.Start, item.Length));
  visible_ = true;
}

// Keeps the elements both formats open, closes the rest and opens the new ones.
void TInlineWriter::SetLayers(const TFormatLayers& layers) {
  // Only a common start can stay open, as elements must nest. From bold and italic to bold and
  // underline, the bold stays; from bold and italic to italic alone, nothing matches at the first
  // place, so both close and the italic opens anew.
  std::size_t same = 0;
  while (same < open_.Count && same < layers.Count && open_.Codes[same] == layers.Codes[same]) {
    ++same;
  }
  CloseLayers(same);
  for (std::size_t i = same; i < layers.Count; ++i) {
    const std::uint32_t code = layers.Codes[i];
    if (code >= TFormatLayers::kSpanCode) {
      line_ += "<span";
      line_ += ctx_.Styles.Attribute(code - TFormatLayers::kSpanCode);
      line_ += '>';
    } else {
      line_ += kOpenTags[code];
    }
    open_.Codes[open_.Count++] = code;
  }
}

void TInlineWriter::CloseLayers(std::size_t keep) {
  // Closes from the innermost outwards, down to the first keep elements.
  while (open_.Count > keep) {
    const std::uint32_t code = open_.Codes[--open_.Count];
    line_ += code >= TFormatLayers::kSpanCode ? "</span>" : kCloseTags[code];
  }
}

void TInlineWriter::StartLink(std::uint32_t index) {
  // Every start is counted, even one that opens nothing, so that each end finds its own start. A
  // link inside a refused link has depth 2 and is not opened either.
  if (++linkDepth_ != 1 || index >= ctx_.Doc.Links.size()) return;
  const TLink& link = ctx_.Doc.Links[index];
  const std::optional<std::string> href = LinkHref(link);
  if (!href) return;
  // Formatting opened before the link would otherwise be closed inside it; the next text opens its
  // layers within the link.
  CloseLayers(0);
  linkTag_ = "<a href=\"";
  AppendAttribute(linkTag_, *href);
  linkTag_ += '"';
  if (!link.Tip.empty()) {
    linkTag_ += " title=\"";
    AppendAttribute(linkTag_, link.Tip);
    linkTag_ += '"';
  }
  linkTag_ += '>';
  line_ += linkTag_;
  linkOpen_ = true;
}

void TInlineWriter::EndLink() {
  // An end without a start is ignored, which keeps the unsigned depth from wrapping.
  if (linkDepth_ == 0) return;
  if (--linkDepth_ != 0 || !linkOpen_) return;
  CloseLayers(0);
  line_ += "</a>";
  linkOpen_ = false;
}

void TInlineWriter::WriteBookmark(std::uint32_t index) {
  if (index >= ctx_.Doc.Bookmarks.size()) return;
  const std::string id = AnchorId(ctx_.Doc.Bookmarks[index]);
  // The first bookmark to claim an id keeps it; later ones with the same id are left out, so links
  // lead to the first.
  if (id.empty() || !ctx_.Ids.insert(id).second) return;
  line_ += "<span id=\"";
  AppendAttribute(line_, id);
  line_ += "\"></span>";
}

// The reference links to its note, so it cannot stand inside another link:
// the link is closed around it and opened again after it.
void TInlineWriter::WriteNoteRef(std::uint32_t index) {
  // A reference to a note from within that same note is left out.
  if (index >= ctx_.Doc.Notes.size() || index == ctx_.CurrentNote) return;
  if (linkOpen_) {
    CloseLayers(0);
    line_ += "</a>";
  }
  const std::string number = std::to_string(index + 1);
  line_ += "<sup><a href=\"#fn" + number + "\" id=\"fnref" + number + "\">" + number + "</a></sup>";
  // The link goes on with the same address and tip, and linkOpen_ has stayed true throughout, so
  // EndLink closes this new element.
  if (linkOpen_) line_ += linkTag_;
  visible_ = true;
}

}  // namespace

// Leaves the markup in ctx.Line and does not end the line; that is up to the caller.
bool WriteInlines(TPageContext& ctx, const TParagraph& para) {
  TInlineWriter writer(ctx);
  const std::size_t end = std::min(para.FirstInline + para.InlineCount, ctx.Doc.Inlines.size());
  for (std::size_t i = para.FirstInline; i < end; ++i) writer.Write(ctx.Doc.Inlines[i]);
  writer.Finish();
  return writer.Visible();
}

}  // namespace quelvar::html5
