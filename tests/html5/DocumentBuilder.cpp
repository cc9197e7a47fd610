/*
 * Puts together a structured document by hand, with no RTF involved. Text and Mark append inlines,
 * and Para then makes a paragraph of those added since the previous Para, so content comes before
 * its paragraph. Para and Table store their entry in Doc and return a block that refers to it by
 * index; placing that block is left to the caller.
 */
#include "DocumentBuilder.h"

#include <algorithm>

namespace quelvar::testing {

using namespace structured;

THandMadeDocument& THandMadeDocument::Text(std::string_view text, const TCharFormat& format) {
  auto at = std::ranges::find(Doc.Formats, format);
  // Equal formats share one entry. The result of insert is needed because growing the vector
  // invalidates the old iterator.
  if (at == Doc.Formats.end()) at = Doc.Formats.insert(Doc.Formats.end(), format);
  TInline item;
  item.Format = static_cast<std::uint32_t>(at - Doc.Formats.begin());
  // Must be read before the text is appended, as it is the offset where this run begins.
  item.Start = Doc.Text.size();
  item.Length = text.size();
  Doc.Text += text;
  Doc.Inlines.push_back(item);
  return *this;
}

THandMadeDocument& THandMadeDocument::Mark(TInlineKind kind, std::uint32_t index) {
  TInline item;
  item.Kind = kind;
  item.Index = index;
  Doc.Inlines.push_back(item);
  return *this;
}

TBlock THandMadeDocument::Para(const TParaStyle& style, std::uint32_t list, std::uint8_t level) {
  TParagraph para;
  para.Style = style;
  para.List = list;
  para.ListLevel = level;
  para.FirstInline = pending_;
  // With 5 inlines in Doc and pending_ at 3, the paragraph gets inlines 3 and 4, and the next
  // starts at 5.
  para.InlineCount = Doc.Inlines.size() - pending_;
  pending_ = Doc.Inlines.size();
  Doc.Paragraphs.push_back(para);
  return {TBlockKind::Paragraph, static_cast<std::uint32_t>(Doc.Paragraphs.size() - 1)};
}

TBlock THandMadeDocument::Table(std::vector<TRow> rows) {
  Doc.Tables.push_back({std::move(rows)});
  return {TBlockKind::Table, static_cast<std::uint32_t>(Doc.Tables.size() - 1)};
}

std::uint32_t THandMadeDocument::Link(std::string target, std::string anchor, std::string tip) {
  Doc.Links.push_back({std::move(target), std::move(anchor), std::move(tip)});
  return static_cast<std::uint32_t>(Doc.Links.size() - 1);
}

std::uint32_t THandMadeDocument::Picture(TPictureKind kind, std::string data, int width,
                                         int height) {
  Doc.Pictures.push_back({kind, std::move(data), width, height});
  return static_cast<std::uint32_t>(Doc.Pictures.size() - 1);
}

TCell Cell(std::vector<TBlock> blocks) {
  TCell cell;
  cell.Blocks = std::move(blocks);
  return cell;
}

}  // namespace quelvar::testing
