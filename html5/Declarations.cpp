/*
 * Turns the document's twips, half-points, colours and flags into CSS declarations. DominantLook
 * weighs the text first, and its result feeds BodyRule and CharDeclarations, so a format states a
 * face or size only where it departs from the body's. Character, paragraph and cell declarations
 * are each gathered in one string by small Append helpers, which leave the string as it was when
 * there is nothing to say. An empty result therefore means that no style is needed.
 */
#include "html5/Declarations.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <vector>

#include "html5/TextEscape.h"

namespace quelvar::html5 {

namespace {

constexpr std::int32_t kTwipsPerPoint = 20;

// Twips as points with at most two decimals (a twip is 0.05 pt).
void AppendPoints(std::string& out, std::int32_t twips) {
  // The sign is written apart because the whole part can be zero: -10 twips is "-0.5pt".
  if (twips < 0) out += '-';
  // Widened before taking the magnitude, as the lowest 32-bit value has no positive counterpart in
  // 32 bits.
  const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(twips));
  out += std::to_string(magnitude / kTwipsPerPoint);
  // The remainder, 0 to 19, becomes 0 to 95 hundredths: 25 twips leave 5, giving "1.25pt"; 21
  // leave 1, giving "1.05pt"; 30 leave 10, giving "1.5pt".
  const std::int64_t hundredths = magnitude % kTwipsPerPoint * 5;
  if (hundredths != 0) {
    out += '.';
    out += static_cast<char>('0' + hundredths / 10);
    if (hundredths % 10 != 0) out += static_cast<char>('0' + hundredths % 10);
  }
  out += "pt";
}

void AppendDeclaration(std::string& out, std::string_view property) {
  // The separator comes before every declaration but the first, so the caller must append the
  // value before it starts another declaration.
  if (!out.empty()) out += ';';
  out += property;
  out += ':';
}

void AppendLength(std::string& out, std::string_view property, std::int32_t twips) {
  // Zero says nothing new: the base rules already take paragraph margins away, and a cell without
  // a width is left to the browser.
  if (twips == 0) return;
  AppendDeclaration(out, property);
  AppendPoints(out, twips);
}

void AppendColor(std::string& out, std::string_view property, TColor color) {
  // A system colour (the top bit set) is the reader's automatic colour.
  if (color & 0x80000000u) return;
  static constexpr char kHex[] = "0123456789abcdef";
  AppendDeclaration(out, property);
  out += '#';
  // Red is the lowest byte, so these shifts give CSS order: 0x000000FF becomes "#ff0000".
  for (const int shift : {0, 8, 16}) {
    const unsigned byte = color >> shift & 0xFF;
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
  }
}

// Keeps a face name inside its CSS string and inside the <style> element.
std::string SafeFaceName(std::string_view face) {
  std::string kept;
  for (const char c : face) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up are kept, so names in UTF-8 stay whole, while a name such as A;B comes
    // out as AB.
    const bool breaksOut = std::string_view("\"'\\<>;{}").find(c) != std::string_view::npos;
    if (byte >= 0x20 && byte != 0x7F && !breaksOut) kept += c;
  }
  std::string valid;
  AppendText(valid, kept);
  return valid;
}

// Left alignment gives an empty value, which AppendAlignment takes as nothing to declare.
std::string_view AlignmentValue(TAlignment alignment) {
  switch (alignment) {
    case taRightJustify:
      return "right";
    case taCenter:
      return "center";
    case taJustify:
      return "justify";
    case taLeftJustify:
      break;
  }
  return "";
}

void AppendAlignment(std::string& out, TAlignment alignment) {
  const std::string_view value = AlignmentValue(alignment);
  if (value.empty()) return;
  AppendDeclaration(out, "text-align");
  out += value;
}

// On a tie the smallest key wins, since max_element returns the first of equals and a map is in
// key order. An empty map gives a default key: an empty face or size 0.
template <typename Key>
Key MostWeighty(const std::map<Key, std::size_t>& weights) {
  const auto heaviest = std::ranges::max_element(
      weights, [](const auto& a, const auto& b) { return a.second < b.second; });
  return heaviest == weights.end() ? Key{} : heaviest->first;
}

void AppendFace(std::string& out, std::string_view face) {
  const std::string safe = SafeFaceName(face);
  // Tested after cleaning, so a name made up only of dropped characters gives no declaration.
  if (safe.empty()) return;
  AppendDeclaration(out, "font-family");
  out += '"';
  out += safe;
  out += '"';
}

void AppendSize(std::string& out, std::int32_t halfPoints) {
  // Zero or less counts as no size given. An odd count ends in a half: 23 half-points are
  // "11.5pt".
  if (halfPoints <= 0) return;
  AppendDeclaration(out, "font-size");
  out += std::to_string(halfPoints / 2);
  if (halfPoints % 2 != 0) out += ".5";
  out += "pt";
}

}  // namespace

// Adds up text length per format, then per face and per size, so formats that share a face count
// together: 10 and 5 in face A outweigh 12 in face B. Face and size are chosen independently, so
// the pair need not occur in any one format.
TPageLook DominantLook(const structured::TStructuredDocument& doc) {
  std::vector<std::size_t> textOf(doc.Formats.size());
  for (const structured::TInline& item : doc.Inlines) {
    if (item.Kind == structured::TInlineKind::Text && item.Format < textOf.size()) {
      textOf[item.Format] += item.Length;
    }
  }
  std::map<std::string_view, std::size_t> faces;
  std::map<std::int32_t, std::size_t> sizes;
  for (std::size_t i = 0; i < textOf.size(); ++i) {
    faces[doc.Formats[i].Face] += textOf[i];
    sizes[doc.Formats[i].HalfPoints] += textOf[i];
  }
  // The map's keys are views into doc.Formats, so the winning face is copied into a string that
  // the look owns.
  return {std::string(MostWeighty(faces)), MostWeighty(sizes)};
}

std::string BodyRule(const TPageLook& look) {
  std::string declarations;
  AppendFace(declarations, look.Face);
  AppendSize(declarations, look.HalfPoints);
  return declarations.empty() ? "" : "body{" + declarations + "}";
}

std::string CharDeclarations(const structured::TCharFormat& format, const TPageLook& page) {
  std::string out;
  if (format.Face != page.Face) AppendFace(out, format.Face);
  if (format.HalfPoints != page.HalfPoints) AppendSize(out, format.HalfPoints);
  AppendColor(out, "color", format.Color);
  AppendColor(out, "background-color", format.Background);
  if (format.Caps) {
    AppendDeclaration(out, "text-transform");
    out += "uppercase";
  }
  if (format.SmallCaps) {
    AppendDeclaration(out, "font-variant");
    out += "small-caps";
  }
  return out;
}

std::string ParaDeclarations(const structured::TParaStyle& style, bool listItem) {
  std::string out;
  AppendAlignment(out, style.Alignment);
  if (!listItem) {
    AppendLength(out, "margin-left", style.LeftIndent);
    // A negative first indent is a hanging one: -360 twips give "-18pt".
    AppendLength(out, "text-indent", style.FirstIndent);
  }
  AppendLength(out, "margin-right", style.RightIndent);
  AppendLength(out, "margin-top", style.SpaceBefore);
  AppendLength(out, "margin-bottom", style.SpaceAfter);
  return out;
}

std::string CellDeclarations(const structured::TRow& row, std::size_t index) {
  const structured::TCell& cell = row.Cells[index];
  std::int32_t width = cell.Width;
  // Adds the covered cells to the right, stopping at the span's end or at the first cell that is
  // not covered. With ColSpan 2 and widths 1000 and 500 the sum is 1500 twips, "75pt". A first
  // cell without a positive width is not widened.
  for (std::size_t next = index + 1; width > 0 && next < row.Cells.size() &&
                                     next - index < cell.ColSpan && row.Cells[next].Covered;
       ++next) {
    width += row.Cells[next].Width;
  }
  std::string out;
  AppendAlignment(out, cell.Alignment);
  AppendLength(out, "width", width);
  if (cell.Borders) {
    AppendDeclaration(out, "border");
    out += "1px solid";
  }
  return out;
}

std::string_view MarkerDeclarations(structured::TListFormat format) {
  using structured::TListFormat;
  switch (format) {
    case TListFormat::Decimal:
      return "list-style-type:decimal";
    case TListFormat::UpperRoman:
      return "list-style-type:upper-roman";
    case TListFormat::LowerRoman:
      return "list-style-type:lower-roman";
    case TListFormat::UpperLetter:
      return "list-style-type:upper-alpha";
    case TListFormat::LowerLetter:
      return "list-style-type:lower-alpha";
    case TListFormat::Bullet:
      return "list-style-type:disc";
    case TListFormat::None:
      break;
  }
  return "list-style-type:none";
}

std::string PlaceholderDeclarations(const structured::TPicture& picture) {
  std::string out = "display:inline-block;border:1px dashed gray";
  // A side of unknown size gets 1em, so that the frame still shows.
  const auto side = [](std::int32_t pixels) {
    return pixels > 0 ? std::to_string(pixels) + "px" : std::string("1em");
  };
  out += ";width:" + side(picture.Width) + ";height:" + side(picture.Height);
  return out;
}

}  // namespace quelvar::html5
