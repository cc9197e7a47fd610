/*
 * Maps the name of an RTF control word to a fixed row that says how the reader should act on it.
 * The rows are written by hand as constants, and a hash table over them is filled while compiling,
 * so nothing is set up at run time. Filling and lookup share one hash function and one probing
 * order, and must go on doing so, or listed words would no longer be found. A lookup hands out a
 * pointer into the constant rows, which stays valid for the whole run.
 */
#include "richedit/rtf/RtfControlWords.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "markup/TextAttr.h"
#include "richedit/rtf/RtfRowDefs.h"
#include "richedit/rtf/RtfState.h"
#include "richedit/structured/StructuredDocument.h"

namespace quelvar::rtf {

namespace {

using enum TWordKind;
using enum TWordId;

// Stores the same id as Id and as Default, so the structured and the exact reading treat the group
// alike: fonttbl is FontTable in both.
constexpr TControlWord Dest(std::string_view name, TWordId id) {
  return {name, Destination, id, static_cast<std::int32_t>(id)};
}
constexpr TControlWord Skipped(std::string_view name) {
  return Dest(name, Skip);
}
// A destination of the structured reading; the exact one reads it as exact.
constexpr TControlWord Rich(std::string_view name, TWordId id, TWordId exact = Unknown) {
  // Id serves the structured reading and Default the exact one. So pict is Picture in one and Skip
  // in the other, while shp, given no third argument, is Shape in one and Unknown in the other.
  return {name, Destination, id, static_cast<std::int32_t>(exact)};
}
// All picture words share the id PictureKind, and only Default tells them apart. Formats without a
// kind of their own, such as macpict, carry TPictureKind::Unknown.
constexpr TControlWord PictureOf(std::string_view name, structured::TPictureKind kind) {
  return {name, Flag, PictureKind, static_cast<std::int32_t>(kind)};
}
constexpr TControlWord Merge(std::string_view name, TCellMerge merge) {
  return {name, Flag, CellMerge, static_cast<std::int32_t>(merge)};
}
constexpr TControlWord Raised(std::string_view name, TVertical vertical) {
  return {name, Flag, Vertical, static_cast<std::int32_t>(vertical)};
}
// The cast loses nothing, as Unicode ends at 0x10FFFF, far below the limit of a signed 32-bit
// number.
constexpr TControlWord Sym(std::string_view name, char32_t codePoint) {
  return {name, Symbol, Char, static_cast<std::int32_t>(codePoint)};
}

// Lookup does not depend on the order of the rows, but each name may stand here only once. A row
// that leaves out Default gets 0, so cf without a parameter means colour 0, while fs without one
// means 24. The border rows carry one bit each, so that sides can be combined; cell and row words
// agree on 1 for bottom, 2 for left, 4 for right and 8 for top.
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
    Skipped("aftncn"),
    Skipped("aftnsep"),
    Skipped("aftnsepc"),
    Skipped("annotation"),
    {"ansi", Flag, DocCodePage, 1252},
    {"ansicpg", Value, AnsiCodePage},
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
    {"b", Toggle, Style, fsBold},
    Skipped("bkmkend"),
    Rich("bkmkstart", Bookmark, Skip),
    {"blue", Value, Blue},
    {"brdrnil", Flag, BorderNone},
    {"brdrnone", Flag, BorderNone},
    {"bullet", Symbol, Char, 0x2022},
    {"caps", Toggle, Effect, kCaps},
    {"cb", Value, Background},
    {"cell", Symbol, CellEnd},
    {"cellx", Value, CellRight},
    {"cf", Value, Color},
    {"chcbpat", Value, Background},
    {"chftn", Symbol, NoteMark},
    {"clbrdrb", Flag, CellBorder, 1},
    {"clbrdrl", Flag, CellBorder, 2},
    {"clbrdrr", Flag, CellBorder, 4},
    {"clbrdrt", Flag, CellBorder, 8},
    Merge("clmgf", TCellMerge::First),
    Merge("clmrg", TCellMerge::Merged),
    Merge("clvmgf", TCellMerge::VerticalFirst),
    Merge("clvmrg", TCellMerge::VerticalMerged),
    Skipped("colorschememapping"),
    Dest("colortbl", ColorTable),
    Skipped("comment"),
    {"cpg", Value, FontCodePage},
    {"cs", Value, CharStyle},
    Skipped("datastore"),
    {"deff", Value, DefaultFont},
    {"deflang", Value, DefaultLanguage},
    PictureOf("dibitmap", structured::TPictureKind::Unknown),
    {"dn", Value, Lower, 6},
    Skipped("do"),
    {"ds", Value, OtherStyle},
    Sym("emdash", 0x2014),
    PictureOf("emfblip", structured::TPictureKind::Emf),
    Sym("emspace", ' '),
    Sym("endash", 0x2013),
    Sym("enspace", ' '),
    {"f", Value, Font},
    Skipped("falt"),
    {"fcharset", Value, FontCharset},
    {"fi", Value, FirstIndent},
    Rich("field", Field, Keep),
    Skipped("filetbl"),
    Rich("fldinst", FieldInstruction, Skip),
    Dest("fldrslt", Keep),
    Skipped("fontemb"),
    Skipped("fontfile"),
    Dest("fonttbl", FontTable),
    Skipped("footer"),
    Skipped("footerf"),
    Skipped("footerl"),
    Skipped("footerr"),
    Rich("footnote", Note, Skip),
    {"fs", Value, FontSize, 24},
    {"ftnalt", Flag, Endnote},
    Skipped("ftncn"),
    Skipped("ftnsep"),
    Skipped("ftnsepc"),
    Skipped("generator"),
    {"green", Value, Green},
    Skipped("header"),
    Skipped("headerf"),
    Skipped("headerl"),
    Skipped("headerr"),
    {"highlight", Value, Background},
    {"i", Toggle, Style, fsItalic},
    {"ilvl", Value, ListLevelNumber},
    Rich("info", Info, Skip),
    {"intbl", Flag, InTable},
    {"itap", Value, NestLevel, 1},
    PictureOf("jpegblip", structured::TPictureKind::Jpeg),
    {"lang", Value, Language},
    Skipped("latentstyles"),
    Sym("ldblquote", 0x201C),
    {"levelfollow", Value, LevelFollow},
    {"levelnfc", Value, LevelFormat},
    {"levelnfcn", Value, LevelFormat},
    Dest("levelnumbers", LevelNumbers),
    {"levelstartat", Value, LevelStart, 1},
    Dest("leveltext", LevelText),
    {"li", Value, LeftIndent},
    {"lin", Value, LeftIndent},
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
    PictureOf("macpict", structured::TPictureKind::Unknown),
    {"nestcell", Symbol, NestedCellEnd},
    {"nestrow", Symbol, NestedRowEnd},
    Dest("nesttableprops", Keep),  // starred, yet it holds \nestrow
    Skipped("nonesttables"),
    Skipped("nonshppict"),
    Raised("nosupersub", TVertical::Baseline),
    Skipped("objdata"),
    Dest("object", Keep),
    {"outlinelevel", Value, OutlineLevel},
    {"page", Symbol, ParagraphEnd},
    {"par", Symbol, ParagraphEnd},
    {"pard", Flag, Pard},
    {"pc", Flag, DocCodePage, 437},
    {"pca", Flag, DocCodePage, 850},
    {"pich", Value, PictureHeight},
    {"pichgoal", Value, PictureGoalHeight},
    {"picscalex", Value, PictureScaleX, 100},
    {"picscaley", Value, PictureScaleY, 100},
    Rich("pict", Picture, Skip),
    {"picw", Value, PictureWidth},
    {"picwgoal", Value, PictureGoalWidth},
    {"plain", Flag, Plain},
    PictureOf("pmmetafile", structured::TPictureKind::Unknown),
    Dest("pn", ParaNumbering),
    {"pncard", Flag, PnFormat, 0},
    {"pndec", Flag, PnFormat, 0},
    PictureOf("pngblip", structured::TPictureKind::Png),
    {"pnlcltr", Flag, PnFormat, 4},
    {"pnlcrm", Flag, PnFormat, 2},
    {"pnlvl", Value, PnLevel, 1},
    {"pnlvlblt", Flag, BulletLevel},
    {"pnord", Flag, PnFormat, 0},
    Skipped("pnseclvl"),
    {"pnstart", Value, PnStart, 1},
    Dest("pntext", NumberText),
    Skipped("pntxta"),
    Skipped("pntxtb"),
    {"pnucltr", Flag, PnFormat, 3},
    {"pnucrm", Flag, PnFormat, 1},
    {"qc", Flag, Alignment, taCenter},
    {"qj", Flag, Alignment, taJustify},
    {"ql", Flag, Alignment, taLeftJustify},
    Sym("qmspace", ' '),
    {"qr", Flag, Alignment, taRightJustify},
    Sym("rdblquote", 0x201D),
    {"red", Value, Red},
    Dest("result", Keep),
    Skipped("revtbl"),
    {"ri", Value, RightIndent},
    {"rin", Value, RightIndent},
    {"row", Symbol, RowEnd},
    Sym("rquote", 0x2019),
    Skipped("rsidtbl"),
    {"s", Value, ParaStyle},
    {"sa", Value, SpaceAfter},
    {"sb", Value, SpaceBefore},
    {"sbasedon", Value, BasedOn},
    {"scaps", Toggle, Effect, kSmallCaps},
    {"sect", Symbol, ParagraphEnd},
    Rich("shp", Shape),
    Rich("shpinst", Keep),
    Rich("shppict", Keep, Skip),
    Rich("shprslt", ShapeResult),
    Rich("sn", ShapeName),
    Rich("sp", ShapeProperty),
    {"strike", Toggle, Style, fsStrikeOut},
    {"striked", Toggle, Style, fsStrikeOut},
    Rich("stylesheet", StyleSheet, Skip),
    Raised("sub", TVertical::Sub),
    Raised("super", TVertical::Super),
    Rich("sv", ShapeValue),
    Sym("tab", '\t'),
    Skipped("tc"),
    Skipped("template"),
    Skipped("themedata"),
    Rich("title", Title),
    {"trbrdrb", Flag, RowBorder, 1},
    {"trbrdrh", Flag, RowBorder, 16},
    {"trbrdrl", Flag, RowBorder, 2},
    {"trbrdrr", Flag, RowBorder, 4},
    {"trbrdrt", Flag, RowBorder, 8},
    {"trbrdrv", Flag, RowBorder, 32},
    {"trowd", Flag, RowDefaults},
    {"ts", Value, OtherStyle},
    Skipped("txe"),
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
    {"up", Value, Raise, 6},
    Skipped("userprops"),
    {"v", Toggle, Hidden},
    PictureOf("wbitmap", structured::TPictureKind::Unknown),
    PictureOf("wmetafile", structured::TPictureKind::Wmf),
    Skipped("xe"),
    Skipped("xmlnstbl"),
    {"zwbo", Symbol, Nothing},
    {"zwj", Symbol, Nothing},
    {"zwnbo", Symbol, Nothing},
    {"zwnj", Symbol, Nothing},
});

// Open addressing over a power of two several times the rows, so that most
// words, and most words the reader ignores, cost one probe.
constexpr unsigned kSlotBits = 10;
constexpr std::size_t kSlotCount = std::size_t{1} << kSlotBits;
// With 1024 slots this allows up to 256 rows; beyond that kSlotBits has to grow. At least three
// quarters of the slots stay empty, which keeps probe runs short and makes sure that each search
// meets an empty slot and ends.
static_assert(kRows.size() * 4 <= kSlotCount);
// A name's slot and its first letters packed into one number.
struct TNameKey {
  // Below kSlotCount without a mask: the top 10 bits of a 64-bit hash, h >> 54, give 0 to 1023.
  std::size_t Slot;
  std::uint64_t Packed;
};

// packed must be PackedLetters(name), as it was when the slots were filled; another value would
// start the search at the wrong place and miss the word.
constexpr TNameKey KeyOf(std::string_view name, std::uint64_t packed) {
  std::uint64_t h = (packed ^ name.size()) * 0x9E3779B97F4A7C15;
  // Short names skip this loop and cost one multiplication. For longer ones it mixes in the
  // letters that packed does not hold, so that names with the same beginning and length can still
  // get different slots.
  for (std::size_t i = kPackedLetters; i < name.size(); ++i) {
    h = (h ^ static_cast<unsigned char>(name[i])) * 0x100000001B3;
  }
  // The top bits of a multiplication are its best mixed.
  return {static_cast<std::size_t>(h >> (64 - kSlotBits)), packed};
}

// A probe compares the packed letters and the length held in the slot; only
// a longer name reads its row's name.
struct TSlot {
  // Also 0 in an empty slot, so test Row, not this, to see whether a slot is taken.
  std::uint64_t Packed = 0;
  std::uint16_t Row = 0;  // row index plus one, 0 for an empty slot
  std::uint8_t Length = 0;
};

// Being constexpr, this runs in the compiler, where reaching a throw is an error that stops the
// build.
constexpr auto kSlots = [] {
  std::array<TSlot, kSlotCount> slots{};
  for (std::size_t row = 0; row < kRows.size(); ++row) {
    const TNameKey key = KeyOf(kRows[row].Name, PackedLetters(kRows[row].Name));
    // Length is a single byte: a name of 256 letters would be stored with length 0 and never be
    // found.
    if (kRows[row].Name.size() > UINT8_MAX) throw "control word too long";
    std::size_t slot = key.Slot;
    // Equal names start at the same slot and no entry is ever removed, so the walk for a second
    // copy must pass the first one and notice it.
    while (slots[slot].Row != 0) {
      // A name listed twice does not compile.
      if (kRows[slots[slot].Row - 1].Name == kRows[row].Name) throw "duplicate control word";
      // The mask wraps the walk round the end: after slot 1023 comes (1023 + 1) & 1023, which is
      // 0.
      slot = (slot + 1) & (kSlotCount - 1);
    }
    // Row 0 is stored as 1, which keeps it distinct from an empty slot; lookups subtract the one
    // again.
    slots[slot] = {key.Packed, static_cast<std::uint16_t>(row + 1),
                   static_cast<std::uint8_t>(kRows[row].Name.size())};
  }
  return slots;
}();

}  // namespace

const TControlWord* FindControlWord(std::string_view name, std::uint64_t packed) {
  const TNameKey key = KeyOf(name, packed);
  // The loop needs no bound of its own, because the size check on kRows guarantees empty slots.
  for (std::size_t slot = key.Slot;; slot = (slot + 1) & (kSlotCount - 1)) {
    const TSlot& s = kSlots[slot];
    // An empty slot proves the word is not listed, since filling the table along this same path
    // would have used it.
    if (s.Row == 0) return nullptr;
    // Long names can share their packed letters and differ only in length, so both are compared
    // before any row is read.
    if (s.Packed != key.Packed || s.Length != name.size()) continue;
    // Up to kPackedLetters, the packed letters and the length settle the match. A longer name may
    // still differ in its tail, and then the search moves on to the next slot.
    if (name.size() <= kPackedLetters || kRows[s.Row - 1].Name == name) return &kRows[s.Row - 1];
  }
}

std::span<const TControlWord> ControlWordTable() {
  return kRows;
}

}  // namespace quelvar::rtf
