/*
 * Assembles the page from a structured document. WriteHtml5 builds the context first, since that
 * registers the styles the head prints, then writes the head, the body's blocks and the notes into
 * the same list of lines. A fragment goes without the head and the closing tags. Without a title
 * in the document, the head takes the first line of the text.
 */
#include "html5/Html5Writer.h"

#include <algorithm>

#include "html5/BlockWriter.h"
#include "html5/Declarations.h"
#include "html5/PageContext.h"
#include "html5/TextEscape.h"

namespace quelvar::html5 {

namespace {

using namespace structured;

// As the exact page's title: the first line, at most this many characters.
constexpr std::size_t kTitleLimit = 4096;
// BCP 47 tags are short; anything longer is not a language tag.
constexpr std::size_t kLanguageLimit = 35;

void AppendParagraphLine(const TStructuredDocument& doc, const TParagraph& para,
                         std::string& line) {
  // The paragraph's range is cut to the inlines that exist, so a count that is too large reads
  // nothing past the end.
  const std::size_t end = std::min(para.FirstInline + para.InlineCount, doc.Inlines.size());
  for (std::size_t i = para.FirstInline; i < end; ++i) {
    const TInline& item = doc.Inlines[i];
    if (item.Kind == TInlineKind::LineBreak) return;
    if (item.Kind == TInlineKind::Text) line.append(doc.Text, item.Start, item.Length);
  }
}

// The first line of the blocks as the control's text has it: a paragraph up
// to its first line break; a table's first row, its cells apart by tabs.
void AppendFirstLine(const TStructuredDocument& doc, const std::vector<TBlock>& blocks,
                     std::string& line) {
  // An empty body or cell adds nothing, but in a table the tab before the cell is still written. A
  // cell may begin with a table of its own, which the recursion follows.
  if (blocks.empty()) return;
  const TBlock& first = blocks.front();
  if (first.Kind == TBlockKind::Paragraph) {
    if (first.Index < doc.Paragraphs.size()) {
      AppendParagraphLine(doc, doc.Paragraphs[first.Index], line);
    }
    return;
  }
  if (first.Index >= doc.Tables.size() || doc.Tables[first.Index].Rows.empty()) return;
  const std::vector<TCell>& cells = doc.Tables[first.Index].Rows.front().Cells;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line += '\t';
    AppendFirstLine(doc, cells[i].Blocks, line);
  }
}

std::string FirstLine(const TStructuredDocument& doc) {
  std::string line;
  AppendFirstLine(doc, doc.Body, line);
  std::size_t characters = 0;
  for (std::size_t at = 0; at < line.size(); ++at) {
    // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are passed
    // over. The cut falls just before the first byte of character 4097, so no character is split.
    const bool lead = (static_cast<unsigned char>(line[at]) & 0xC0) != 0x80;
    if (lead && ++characters > kTitleLimit) {
      line.resize(at);
      break;
    }
  }
  return line;
}

// The language goes into the attribute unescaped, so only letters, digits and hyphens may pass:
// "en-US" is used, while "en_US" leaves the page without a lang attribute.
bool IsLanguageTag(std::string_view tag) {
  const auto allowed = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
  };
  return !tag.empty() && tag.size() <= kLanguageLimit && std::ranges::all_of(tag, allowed);
}

void WriteHead(TPageContext& ctx) {
  THtmlList& html = ctx.Page.Html;
  html.Add("<!DOCTYPE html>");
  const std::string& language = ctx.Doc.Language;
  html.Add(IsLanguageTag(language) ? "<html lang=\"" + language + "\">" : "<html>");
  html.Add("<head>");
  html.Add("<meta charset=\"utf-8\">");
  const std::string title = ctx.Doc.Title.empty() ? FirstLine(ctx.Doc) : ctx.Doc.Title;
  if (!title.empty()) {
    std::string line = "<title>";
    AppendText(line, title);
    html.Add(line + "</title>");
  }
  html.Add("<meta name=\"generator\" content=\"Quelvar " QUELVAR_VERSION "\">");
  html.Add("<style>");
  for (const std::string_view rule : kBaseRules) html.Add(rule);
  if (const std::string body = BodyRule(ctx.Look); !body.empty()) html.Add(body);
  // Prints the rules registered so far; the context's constructor has already added those of
  // formats, paragraphs, cells and list markers.
  for (TStyleId id = 1; id < ctx.Styles.Count(); ++id) html.Add(ctx.Styles.Rule(id));
  html.Add("</style>");
  html.Add("</head>");
  html.Add("<body>");
}

}  // namespace

THtml5Page WriteHtml5(const TStructuredDocument& doc, const THtml5Options& options) {
  TPageContext ctx(doc, options);
  if (!options.Fragment) WriteHead(ctx);
  // One writer does both body and notes, so they share its list counters.
  TBlockWriter blocks(ctx);
  blocks.WriteBody();
  blocks.WriteNotes();
  if (!options.Fragment) {
    ctx.Page.Html.Add("</body>");
    ctx.Page.Html.Add("</html>");
  }
  // A member of a local object is not moved on return by itself, so the move is spelled out to
  // avoid copying the lines.
  return std::move(ctx.Page);
}

}  // namespace quelvar::html5
