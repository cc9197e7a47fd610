#include "richedit/rtf/RtfControlWords.h"

#include <array>
#include <cstddef>

#include "markup/TextAttr.h"
#include "richedit/rtf/RtfState.h"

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
    Sym("_", 0x2011),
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
    {"caps", Toggle, Effect, kCaps},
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
    {"levelfollow", Value, LevelFollow},
    {"levelnfc", Value, LevelFormat},
    {"levelnfcn", Value, LevelFormat},
    Dest("levelnumbers", LevelNumbers),
    {"levelstartat", Value, LevelStart, 1},
    Dest("leveltext", LevelText),
    {"line", Symbol, LineBreak},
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
    {"scaps", Toggle, Effect, kSmallCaps},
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

// Open addressing over a power of two several times the rows, so that most
// words, and most words the reader ignores, cost one probe.
constexpr std::size_t kSlotCount = 1024;
static_assert(kRows.size() * 4 <= kSlotCount);

constexpr std::size_t Hash(std::string_view name) {
  std::size_t h = name.size();
  for (const char c : name) h = h * 131 + static_cast<unsigned char>(c);
  return h & (kSlotCount - 1);
}

// Row index plus one in each slot, 0 for an empty slot.
constexpr auto kSlots = [] {
  std::array<std::uint16_t, kSlotCount> slots{};
  for (std::size_t row = 0; row < kRows.size(); ++row) {
    std::size_t slot = Hash(kRows[row].Name);
    while (slots[slot] != 0) {
      // A name listed twice does not compile.
      if (kRows[slots[slot] - 1].Name == kRows[row].Name) throw "duplicate control word";
      slot = (slot + 1) & (kSlotCount - 1);
    }
    slots[slot] = static_cast<std::uint16_t>(row + 1);
  }
  return slots;
}();

}  // namespace

const TControlWord* FindControlWord(std::string_view name) {
  for (std::size_t slot = Hash(name);; slot = (slot + 1) & (kSlotCount - 1)) {
    const std::uint16_t row = kSlots[slot];
    if (row == 0) return nullptr;
    if (kRows[row - 1].Name == name) return &kRows[row - 1];
  }
}

std::span<const TControlWord> ControlWordTable() {
  return kRows;
}

}  // namespace quelvar::rtf
