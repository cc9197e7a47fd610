/*
 * Works out every style before any markup is written, so that the head can print the rules. The
 * results lie in arrays parallel to the document's formats, paragraphs and cells, which the
 * writers read by index.
 */
#include "html5/PageContext.h"

#include "html5/Declarations.h"

namespace quelvar::html5 {

namespace {

using namespace structured;

// The order of the codes is the nesting order: the span is outermost, then bold and the rest.
// Codes from kSpanCode up carry a style id, the lower ones index the tag tables in
// InlineWriter.cpp.
TFormatLayers LayersOf(const TCharFormat& format, const TPageLook& look, TStyleSheet& styles) {
  TFormatLayers layers;
  const auto add = [&](std::uint32_t code) { layers.Codes[layers.Count++] = code; };
  const TStyleId span = styles.Add(CharDeclarations(format, look));
  if (span != kNoStyle) add(TFormatLayers::kSpanCode + span);
  if (format.Bold) add(1);
  if (format.Italic) add(2);
  if (format.Underline) add(3);
  if (format.Strike) add(4);
  if (format.Vertical == TVerticalAlign::Super) add(5);
  if (format.Vertical == TVerticalAlign::Sub) add(6);
  return layers;
}

}  // namespace

TPageContext::TPageContext(const TStructuredDocument& doc, const THtml5Options& options)
    : Doc(doc), Options(options), Styles(options.Fragment), Look(DominantLook(doc)) {
  FormatLayers.reserve(doc.Formats.size());
  for (const TCharFormat& format : doc.Formats) {
    FormatLayers.push_back(LayersOf(format, Look, Styles));
  }
  ParaStyles.reserve(doc.Paragraphs.size());
  bool anyList = false;
  for (const TParagraph& para : doc.Paragraphs) {
    // A list index outside the document's lists makes this an ordinary paragraph, which keeps its
    // own indents.
    const bool listItem = para.List < doc.Lists.size();
    anyList = anyList || listItem;
    ParaStyles.push_back(Styles.Add(ParaDeclarations(para.Style, listItem)));
  }
  for (const TTable& table : doc.Tables) {
    // Cells are numbered row after row from here. Covered cells take a place too, so after a first
    // row of 3 cells the second row starts at this index plus 3.
    FirstCellStyle.push_back(CellStyles.size());
    for (const TRow& row : table.Rows) {
      for (std::size_t cell = 0; cell < row.Cells.size(); ++cell) {
        const bool written = !row.Cells[cell].Covered;
        CellStyles.push_back(written ? Styles.Add(CellDeclarations(row, cell)) : kNoStyle);
      }
    }
  }
  // A page without list items gets no marker rules.
  if (!anyList) return;
  for (std::size_t format = 0; format < MarkerStyles.size(); ++format) {
    MarkerStyles[format] =
        Styles.Add(std::string(MarkerDeclarations(static_cast<TListFormat>(format))));
  }
}

}  // namespace quelvar::html5
