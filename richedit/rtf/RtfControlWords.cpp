#include "richedit/rtf/RtfControlWords.h"

#include <algorithm>
#include <array>

#include "markup/TextAttr.h"

namespace quelvar::rtf {

namespace {

using enum TWordKind;
using enum TWordId;

constexpr TControlWord Dest(std::string_view name, TWordId id) {
  return {name, Destination, id};
}
constexpr TControlWord Skipped(std::string_view name) {
  return {name, Destination, Skip};
}
constexpr TControlWord Sym(std::string_view name, char32_t codePoint) {
  return {name, Symbol, Char, static_cast<std::int32_t>(codePoint)};
}

constexpr auto kRows = std::to_array<TControlWord>({
    {"\n", Symbol, ParagraphEnd},
    {"\r", Symbol, ParagraphEnd},
    {"*", Flag, Ignorable},
    {"-", Symbol, Nothing},
    Sym("\\", '\\'),
    Sym("_", '-'),
    Sym("{", '{'),
    Sym("}", '}'),
    Sym("~", 0xA0),
    {"ansi", Flag, DocCodePage, 1252},
    {"ansicpg", Value, AnsiCodePage},
    Skipped("aftncn"),
    Skipped("aftnsep"),
    Skipped("aftnsepc"),
    Skipped("annotation"),
    Skipped("atnauthor"),
    Skipped("atndate"),
    Skipped("atnicn"),
    Skipped("atnid"),
    Skipped("atnparent"),
    Skipped("atnref"),
    Skipped("atntime"),
    Skipped("atrfend"),
    Skipped("atrfstart"),
    Skipped("author"),
    Skipped("bkmkend"),
    Skipped("bkmkstart"),
    {"b", Toggle, Style, fsBold},
    {"blue", Value, Blue},
    {"bullet", Symbol, Char, 0x2022},
    {"cell", Symbol, CellEnd},
    {"cf", Value, Color},
    Dest("colortbl", ColorTable),
    Skipped("colorschememapping"),
    Skipped("comment"),
    {"cpg", Value, FontCodePage},
    Skipped("datastore"),
    {"deff", Value, DefaultFont},
    Skipped("do"),
    Sym("emdash", 0x2014),
    Sym("emspace", ' '),
    Sym("endash", 0x2013),
    Sym("enspace", ' '),
    {"f", Value, Font},
    {"fcharset", Value, FontCharset},
    Dest("field", Keep),
    Skipped("fldinst"),
    Dest("fldrslt", Keep),
    Dest("fonttbl", FontTable),
    Skipped("footer"),
    Skipped("footerf"),
    Skipped("footerl"),
    Skipped("footerr"),
    Skipped("footnote"),
    {"fs", Value, FontSize, 24},
    Skipped("falt"),
    Skipped("filetbl"),
    Skipped("fontemb"),
    Skipped("fontfile"),
    Skipped("ftncn"),
    Skipped("ftnsep"),
    Skipped("ftnsepc"),
    Skipped("generator"),
    {"green", Value, Green},
    Skipped("header"),
    Skipped("headerf"),
    Skipped("headerl"),
    Skipped("headerr"),
    {"i", Toggle, Style, fsItalic},
    {"ilvl", Value, ListLevelNumber},
    Skipped("info"),
    Skipped("latentstyles"),
    Sym("ldblquote", 0x201C),
    Skipped("leveltext"),
    Skipped("levelnumbers"),
    {"levelnfc", Value, LevelFormat},
    {"levelnfcn", Value, LevelFormat},
    {"line", Symbol, ParagraphEnd},
    Dest("list", List),
    {"listid", Value, ListId},
    Dest("listlevel", ListLevel),
    Skipped("listname"),
    Dest("listoverride", ListOverride),
    Dest("listoverridetable", ListOverrideTable),
    Skipped("listpicture"),
    Dest("listtable", ListTable),
    Dest("listtext", NumberText),
    Sym("lquote", 0x2018),
    {"ls", Value, ListNumber},
    {"mac", Flag, DocCodePage, 10000},
    {"nestcell", Symbol, CellEnd},
    Dest("nesttableprops", Keep),  // starred, yet it holds \nestrow
    {"nestrow", Symbol, RowEnd},
    Skipped("nonesttables"),
    Skipped("nonshppict"),
    Dest("object", Keep),
    Skipped("objdata"),
    {"page", Symbol, ParagraphEnd},
    {"par", Symbol, ParagraphEnd},
    {"pard", Flag, Pard},
    {"pc", Flag, DocCodePage, 437},
    {"pca", Flag, DocCodePage, 850},
    Skipped("pict"),
    {"plain", Flag, Plain},
    Dest("pn", ParaNumbering),
    {"pnlvlblt", Flag, BulletLevel},
    Skipped("pnseclvl"),
    Dest("pntext", NumberText),
    Skipped("pntxta"),
    Skipped("pntxtb"),
    Sym("qmspace", ' '),
    {"qc", Flag, Alignment, taCenter},
    {"qj", Flag, Alignment, taJustify},
    {"ql", Flag, Alignment, taLeftJustify},
    {"qr", Flag, Alignment, taRightJustify},
    Sym("rdblquote", 0x201D),
    {"red", Value, Red},
    Dest("result", Keep),
    {"row", Symbol, RowEnd},
    Sym("rquote", 0x2019),
    Skipped("revtbl"),
    Skipped("rsidtbl"),
    {"sect", Symbol, ParagraphEnd},
    Skipped("shppict"),
    {"strike", Toggle, Style, fsStrikeOut},
    {"striked", Toggle, Style, fsStrikeOut},
    Skipped("stylesheet"),
    Sym("tab", '\t'),
    Skipped("tc"),
    Skipped("template"),
    Skipped("txe"),
    Skipped("themedata"),
    {"u", Value, Unicode},
    {"uc", Value, UnicodeSkip, 1},
    {"ul", Toggle, Style, fsUnderline},
    {"uld", Toggle, Style, fsUnderline},
    {"uldash", Toggle, Style, fsUnderline},
    {"uldashd", Toggle, Style, fsUnderline},
    {"uldashdd", Toggle, Style, fsUnderline},
    {"uldb", Toggle, Style, fsUnderline},
    {"ulhwave", Toggle, Style, fsUnderline},
    {"ulldash", Toggle, Style, fsUnderline},
    {"ulnone", Flag, UnderlineNone},
    {"ulth", Toggle, Style, fsUnderline},
    {"ulthd", Toggle, Style, fsUnderline},
    {"ulthdash", Toggle, Style, fsUnderline},
    {"ulthdashd", Toggle, Style, fsUnderline},
    {"ulthdashdd", Toggle, Style, fsUnderline},
    {"ulthldash", Toggle, Style, fsUnderline},
    {"ululdbwave", Toggle, Style, fsUnderline},
    {"ulw", Toggle, Style, fsUnderline},
    {"ulwave", Toggle, Style, fsUnderline},
    {"v", Toggle, Hidden},
    Skipped("userprops"),
    Skipped("xe"),
    Skipped("xmlnstbl"),
    {"zwbo", Symbol, Nothing},
    {"zwj", Symbol, Nothing},
    {"zwnbo", Symbol, Nothing},
    {"zwnj", Symbol, Nothing},
});

// Sorted by name when compiled, so a word is found by binary search.
constexpr auto kWords = [] {
  auto words = kRows;
  std::ranges::sort(words, {}, &TControlWord::Name);
  return words;
}();
static_assert(std::ranges::adjacent_find(kWords, {}, &TControlWord::Name) == kWords.end());

}  // namespace

const TControlWord* FindControlWord(std::string_view name) {
  const auto it = std::ranges::lower_bound(kWords, name, {}, &TControlWord::Name);
  return it != kWords.end() && it->Name == name ? &*it : nullptr;
}

}  // namespace quelvar::rtf
