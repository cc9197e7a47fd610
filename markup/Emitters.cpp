#include "markup/Emitters.h"

#include <string>
#include <string_view>

#include "markup/Formatters.h"

namespace quelvar {

using namespace std::string_view_literals;

namespace {

// The style tags of each set of the three tagged style bits (strike-out has
// none), bold outermost: closings run in reverse so that the tags nest.
static_assert(fsBold == 1 && fsItalic == 2 && fsUnderline == 4);
constexpr TFontStyles kTaggedStyles = fsBold | fsItalic | fsUnderline;
constexpr std::string_view kStyleOpenings[] = {"",    "<b>",    "<i>",    "<b><i>",
                                               "<u>", "<b><u>", "<i><u>", "<b><i><u>"};
constexpr std::string_view kStyleClosings[] = {"",     "</b>",     "</i>",     "</i></b>",
                                               "</u>", "</u></b>", "</u></i>", "</u></i></b>"};

std::string_view DivisionOpening(TAlignment align) {
  switch (align) {
    case taLeftJustify:
      return "\r\n<div align=\"left\">\r\n";
    case taCenter:
      return "\r\n<div align=\"center\">\r\n";
    case taRightJustify:
      return "\r\n<div align=\"right\">\r\n";
    case taJustify:
      return "\r\n<div align=\"justify\">\r\n";
  }
  return "";
}

// A change of style often closes or opens nothing.
void CloseStyles(TPageLine& line, TFontStyles styles) {
  if (styles & kTaggedStyles) line += kStyleClosings[styles & kTaggedStyles];
}

void OpenStyles(TPageLine& line, TFontStyles styles) {
  if (styles & kTaggedStyles) line += kStyleOpenings[styles & kTaggedStyles];
}

}  // namespace

void OpenParagraph(TRunState& s) {
  s.Line += DivisionOpening(s.CurAlign);
  if (s.CurNumbering == NumberingBullet) s.Line += "<ul>"sv;
}

void CloseParagraph(TRunState& s) {
  if (s.PrevNumbering == NumberingBullet) s.Line += "</ul>"sv;
  s.Line += "\r\n</div>\r\n"sv;
}

void OpenFont(TRunState& s) {
  // The face name comes from the document, so it must not end the attribute.
  std::string face;
  AppendAttributeText(face, s.CurAttr->Name);
  s.Line += "<font color=\""sv;
  s.Line += ColorToHtml(s.CurAttr->Color);
  s.Line += "\" face=\""sv;
  s.Line += face;
  s.Line += "\" size=\""sv;
  s.Line += SizeToHtml(s.CurAttr->Size);
  s.Line += "\">"sv;
}

void CloseFont(TRunState& s) {
  s.Line += "</font>"sv;
}

void OpenStyle(TRunState& s) {
  OpenStyles(s.Line, s.CurAttr->Style);
}

void CloseStyle(TRunState& s) {
  CloseStyles(s.Line, s.PrevAttr->Style);
}

void ChangeStyle(TRunState& s) {
  const TFontStyles prev = s.PrevAttr->Style;
  const TFontStyles cur = s.CurAttr->Style;
  CloseStyles(s.Line, prev & ~cur);
  OpenStyles(s.Line, cur & ~prev);
}

}  // namespace quelvar
