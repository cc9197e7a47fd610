#!/usr/bin/env python3
"""Writes richedit/codepages/SingleByteTables.cpp and DoubleByteTables.cpp:
byte -> Unicode tables for the code pages that RTF documents name, and for
the fonts whose bytes are pictures (tools/dingbat_fonts.txt); and
UpperCase.cpp, the capital of each letter that has one capital. Run from the
project root; the output is committed, so the build needs no Python.
tools/check_codepages.py compares the output with glibc's iconv."""
import codecs
import pathlib
import unicodedata

# (Windows code page number, Python codec name)
SINGLE_BYTE = [
    (1250, "cp1250"), (1251, "cp1251"), (1252, "cp1252"), (1253, "cp1253"),
    (1254, "cp1254"), (1255, "cp1255"), (1256, "cp1256"), (1257, "cp1257"),
    (1258, "cp1258"), (874, "cp874"), (437, "cp437"), (850, "cp850"),
    (852, "cp852"), (866, "cp866"), (10000, "mac_roman"), (10029, "mac_latin2"),
    (10007, "mac_cyrillic"), (10006, "mac_greek"), (10081, "mac_turkish"),
]
DOUBLE_BYTE = [(932, "cp932"), (936, "gbk"), (949, "cp949"), (950, "cp950")]
UNDEFINED = 0xFFFD
FIRST_TRAIL = 0x40
NO_ROW = 0xFFFF

# Where Python's codecs differ from Windows, Windows' meaning (byte sequence
# -> code point); tools/codepages-vs-iconv.txt lists every difference.
WINDOWS = {
    936: {b"\x80": 0x20AC},
    # 950: 0x80 alone is U+0080; C6A1..C8FE are user-defined characters,
    # which Windows puts in the private use area from U+F6B1 on.
    950: {b"\x80": 0x0080, **{
        bytes([lead, trail]): 0xF6B1 + i
        for i, (lead, trail) in enumerate(
            (lead, trail) for lead in (0xC6, 0xC7, 0xC8)
            for trail in list(range(0x40, 0x7F)) + list(range(0xA1, 0xFF))
            if (lead, trail) >= (0xC6, 0xA1))}},
    # Windows keeps the older Mac Cyrillic: cent and currency sign.
    10007: {b"\xa2": 0x00A2, b"\xff": 0x00A4},
}

# The fonts whose bytes are pictures get table numbers below zero, which no
# document can name as a code page; Symbol keeps the number Windows gives it.
SYMBOL = 42
PICTURE_FONTS = "tools/dingbat_fonts.txt"
PRIVATE_USE = 0xF000

# The Symbol font's bytes 0x20-0x7E and 0xA0-0xFE by their Unicode meaning
# (Adobe's Symbol encoding); Python has no codec for it.
SYMBOL_LOW = (" !\u2200#\u2203%&\u220B()\u2217+,\u2212./0123456789:;<=>?"
              "\u2245\u0391\u0392\u03A7\u0394\u0395\u03A6\u0393\u0397\u0399"
              "\u03D1\u039A\u039B\u039C\u039D\u039F\u03A0\u0398\u03A1\u03A3"
              "\u03A4\u03A5\u03C2\u03A9\u039E\u03A8\u0396[\u2234]\u22A5_\u203E"
              "\u03B1\u03B2\u03C7\u03B4\u03B5\u03C6\u03B3\u03B7\u03B9\u03D5"
              "\u03BA\u03BB\u03BC\u03BD\u03BF\u03C0\u03B8\u03C1\u03C3\u03C4"
              "\u03C5\u03D6\u03C9\u03BE\u03C8\u03B6{|}\u223C")
SYMBOL_HIGH = ("\u20AC\u03D2\u2032\u2264\u2044\u221E\u0192\u2663\u2666\u2665"
               "\u2660\u2194\u2190\u2191\u2192\u2193\u00B0\u00B1\u2033\u2265"
               "\u00D7\u221D\u2202\u2022\u00F7\u2260\u2261\u2248\u2026\u23D0"
               "\u23AF\u21B5\u2135\u2111\u211C\u2118\u2297\u2295\u2205\u2229"
               "\u222A\u2283\u2287\u2284\u2282\u2286\u2208\u2209\u2220\u2207"
               "\u00AE\u00A9\u2122\u220F\u221A\u22C5\u00AC\u2227\u2228\u21D4"
               "\u21D0\u21D1\u21D2\u21D3\u25CA\u2329\u00AE\u00A9\u2122\u2211"
               "\u239B\u239C\u239D\u23A1\u23A2\u23A3\u23A7\u23A8\u23A9\u23AA"
               "\uFFFD\u232A\u222B\u2320\u23AE\u2321\u239E\u239F\u23A0\u23A4"
               "\u23A5\u23A6\u23AB\u23AC\u23AD")


def table(number, codec):
    out = []
    for byte in range(256):
        value = decode(codec, bytes([byte]), number)
        out.append(UNDEFINED if value is None else value)
    return out


def picture_fonts():
    """[(names, table)] from the data file: "font NAME | ALIAS...", then
    pairs "BYTE CODEPOINT"; unlisted bytes keep their private-use point."""
    fonts = []
    for line in pathlib.Path(PICTURE_FONTS).read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        if line.startswith("font "):
            names = [name.strip() for name in line[5:].split("|")]
            fonts.append((names, list(range(0x20)) + [PRIVATE_USE + b for b in range(0x20, 256)]))
            continue
        fields = line.split()
        for byte, code in zip(fields[::2], fields[1::2]):
            fonts[-1][1][int(byte, 16)] = int(code, 16)
    return fonts


def symbol_table():
    assert len(SYMBOL_LOW) == 0x7F - 0x20 and len(SYMBOL_HIGH) == 0xFF - 0xA0
    out = list(range(0x20)) + [ord(c) for c in SYMBOL_LOW] + [UNDEFINED] * 0x21
    return out + [ord(c) for c in SYMBOL_HIGH] + [UNDEFINED]


def hex_rows(values, indent="         ", digits=4):
    return [indent + ", ".join(f"0x{v:0{digits}X}" for v in values[row:row + 8]) + ","
            for row in range(0, len(values), 8)]


def decode(codec, raw, number):
    """The code point of one byte sequence as Windows reads it, or None."""
    if raw in WINDOWS.get(number, {}):
        return WINDOWS[number][raw]
    try:
        text = raw.decode(codec)
    except UnicodeDecodeError:
        return None
    return ord(text) if len(text) == 1 else None


def double_byte(number, codec):
    """(single, rows, pairs): lone bytes, each lead byte's row, the rows."""
    single, row_of, pairs = [], [], []
    for byte in range(256):
        trails = [decode(codec, bytes([byte, t]), number) for t in range(FIRST_TRAIL, 0xFF)]
        lone = decode(codec, bytes([byte]), number)
        if lone is None and byte >= 0x80 and any(t is not None for t in trails):
            single.append(UNDEFINED)
            row_of.append(len(pairs) // len(trails))
            pairs += [UNDEFINED if t is None else t for t in trails]
        else:
            single.append(UNDEFINED if lone is None else lone)
            row_of.append(NO_ROW)
    return single, row_of, pairs


def literal_rows(values, width=48):
    """A u"" literal, split into lines; non-printing characters escaped."""
    def char(v):
        c = chr(v)
        return c if c.isprintable() and c not in '"\\?' and not 0xE000 <= v < 0xF900 else f"\\u{v:04X}"
    text = [char(v) for v in values]
    return ['     u"' + "".join(text[i:i + width]) + '"' for i in range(0, len(text), width)]


HEADER = [
    "// Generated by tools/gen_codepages.py; do not edit.",
    '#include "richedit/codepages/CodePages.h"',
    "",
    "namespace quelvar::codepages {",
    "",
]
FOOTER = ["}  // namespace quelvar::codepages", ""]


def write_double_byte():
    lines = HEADER + ["namespace {", ""]
    for number, codec in DOUBLE_BYTE:
        single, row_of, pairs = double_byte(number, codec)
        lines.append(f"const char16_t kSingle{number}[256] = {{")
        lines += hex_rows(single, "    ")
        lines += ["};", f"const std::uint16_t kRow{number}[256] = {{"]
        lines += hex_rows(row_of, "    ")
        lines += ["};", f"const char16_t kPairs{number}[] ="]
        lines += literal_rows(pairs)
        lines[-1] += ";"
        lines.append("")
    lines += ["}  // namespace", "", "extern const TDoubleByteTable kDoubleByteTables[] = {"]
    for number, _ in DOUBLE_BYTE:
        lines.append(f"    {{{number}, kSingle{number}, kRow{number}, kPairs{number}}},")
    lines += [
        "};",
        f"extern const int kDoubleByteTableCount = {len(DOUBLE_BYTE)};",
        "",
    ] + FOOTER
    path = pathlib.Path("richedit/codepages/DoubleByteTables.cpp")
    path.write_text("\n".join(lines), encoding="utf-8")


def single_byte_tables():
    """[(number, table)] of every single-byte table, the picture fonts last."""
    tables = [(number, table(number, codec)) for number, codec in SINGLE_BYTE]
    tables.append((SYMBOL, symbol_table()))
    for i, (_, values) in enumerate(picture_fonts()):
        tables.append((-1 - i, values))
    return tables


def write_single_byte():
    lines = HEADER + ["extern const TSingleByteTable kSingleByteTables[] = {"]
    tables = single_byte_tables()
    for number, values in tables:
        lines.append(f"    {{{number},")
        lines.append("     {")
        lines += hex_rows(values, digits=5 if max(values) > 0xFFFF else 4)
        lines.append("     }},")
    lines += [
        "};",
        "extern const int kSingleByteTableCount = "
        f"{len(tables)};",
        "",
        "extern const TPictureFont kPictureFonts[] = {",
        f'    {{"Symbol", {SYMBOL}}},',
    ]
    for i, (names, _) in enumerate(picture_fonts()):
        lines += [f'    {{"{name}", {-1 - i}}},' for name in names]
    lines += [
        "};",
        "extern const int kPictureFontCount = "
        f"{1 + sum(len(names) for names, _ in picture_fonts())};",
        "",
    ] + FOOTER
    path = pathlib.Path("richedit/codepages/SingleByteTables.cpp")
    path.write_text("\n".join(lines))


def write_upper_case():
    pairs = [(cp, ord(chr(cp).upper())) for cp in range(0x110000)
             if not 0xD800 <= cp < 0xE000 and len(chr(cp).upper()) == 1 and chr(cp).upper() != chr(cp)]
    lines = HEADER + [
        f"// Unicode {unicodedata.unidata_version}: (letter, capital), by letter.",
        "extern const TCasePair kUpperCase[] = {",
    ]
    for row in range(0, len(pairs), 6):
        lines.append("    " + " ".join(f"{{0x{a:04X}, 0x{b:04X}}}," for a, b in pairs[row:row + 6]))
    lines += ["};", f"extern const int kUpperCaseCount = {len(pairs)};", ""] + FOOTER
    pathlib.Path("richedit/codepages/UpperCase.cpp").write_text("\n".join(lines))


def main():
    write_single_byte()
    write_double_byte()
    write_upper_case()


if __name__ == "__main__":
    main()
