#!/usr/bin/env python3
"""Writes the documents that the profile-guided build converts to learn which
way the reader's and the writer's branches go: text formatted at every few
characters, long plain paragraphs, tables, lists, links, notes, a picture,
Unicode text, and plain text files. Usage: make_training.py FOLDER"""
import pathlib
import random
import sys

from rtf_text import rtf_text

WORDS = ("příliš žluťoučký kůň úpěl ďábelské ódy a v noci se nad městem "
         "rozhořelo světlo když tiše padal sníh na střechy domů okno dveře "
         "stůl kniha řeka most Praha Brno léto zima jaro podzim").split()

HEADER = (r"{\rtf1\ansi\ansicpg1250\deff0\deflang1029"
          r"{\fonttbl{\f0\froman\fcharset238 Times New Roman;}{\f1\fnil\fcharset2 Symbol;}"
          r"{\f2\fswiss\fcharset238 Arial;}{\f3\fmodern\fcharset238 Courier New;}}"
          r"{\colortbl ;\red0\green0\blue0;\red192\green0\blue0;\red0\green128\blue0;"
          r"\red0\green0\blue255;}"
          r"{\stylesheet{\s0 Normal;}{\s1\b\fs32 heading 1;}}"
          r"{\info{\title Cvi\'e8n\'fd dokument}}" "\r\n")

LIST_TABLES = (r"{\*\listtable{\list\listtemplateid1{\listlevel\levelnfc0\levelstartat1"
               r"{\leveltext\'02\'00.;}{\levelnumbers\'01;}\fi-360\li720}\listid1}"
               r"{\list\listtemplateid2{\listlevel\levelnfc23{\leveltext\'01\u8226 ?;}"
               r"{\levelnumbers;}\fi-360\li720}\listid2}}"
               r"{\*\listoverridetable{\listoverride\listid1\ls1}{\listoverride\listid2\ls2}}")


def words(rng, count):
    return " ".join(rng.choice(WORDS) for _ in range(count))


def formatted_paragraph(rng):
    """Formatting that changes every few characters, as a word processor
    writes densely styled text."""
    out = [r"\pard\plain" + rng.choice((r"\ql", r"\qc", r"\qr", r"\qj")) + r"\sa120\f0\fs24 "]
    for _ in range(rng.randint(20, 40)):
        kind = rng.random()
        text = rtf_text(words(rng, rng.randint(1, 3)) + " ")
        if kind < 0.3:
            word = rng.choice((r"\b", r"\i", r"\ul", r"\b0", r"\i0", r"\ulnone", r"\strike"))
            out.append(word + " " + text)
        elif kind < 0.55:
            out.append(r"\fs%d\cf%d " % (rng.choice((16, 20, 22, 24, 32)), rng.randint(0, 4)) + text)
        elif kind < 0.8:
            out.append(r"{\f%d\b " % rng.randint(0, 3) + text + "}")
        elif kind < 0.9:
            out.append(r"\u%d\'3f " % rng.choice((945, 8364, 8220, 8221, 1046)) + text)
        else:
            out.append(r"\plain\f0\fs24 " + text)
    return "".join(out) + r"\par" + "\r\n"


def plain_paragraph(rng):
    return r"\pard\plain\f0\fs24 " + rtf_text(words(rng, rng.randint(60, 200))) + r"\par" + "\r\n"


def table(rng):
    out = []
    for _ in range(rng.randint(2, 5)):
        cells = rng.randint(2, 4)
        out.append(r"\trowd" + "".join(r"\clbrdrt\brdrs\cellx%d" % (2000 * (c + 1))
                                        for c in range(cells)))
        for _ in range(cells):
            out.append(r"\pard\intbl " + rtf_text(words(rng, 3)) + r"\cell")
        out.append(r"\row" + "\r\n")
    return "".join(out) + r"\pard" + "\r\n"


def list_paragraphs(rng):
    ls = rng.choice((1, 2))
    return "".join(r"{\listtext %d.\tab}\pard\ls%d\ilvl0\fi-360\li720 " % (i + 1, ls)
                   + rtf_text(words(rng, 6)) + r"\par" + "\r\n" for i in range(4))


def link_and_note(rng):
    return (r"\pard " + rtf_text(words(rng, 4)) +
            r" {\field{\*\fldinst HYPERLINK \"https://example.org/\"}{\fldrslt odkaz}}"
            r" {\*\bkmkstart misto}" + rtf_text(words(rng, 2)) + r"{\*\bkmkend misto}"
            r"{\super\chftn}{\footnote\pard{\super\chftn} " + rtf_text(words(rng, 5)) + "}"
            r"\line " + rtf_text(words(rng, 3)) + r"\tab konec\par" + "\r\n")


# A PNG of one white pixel, as hex digits the way writers store a picture.
PNG = ("89504e470d0a1a0a0000000d49484452000000010000000108060000001f15c489"
       "0000000d4944415478da63f8ffff3f0005fe02fea7d6a5e80000000049454e44ae426082")


def picture():
    return (r"\pard{\pict\pngblip\picw1\pich1\picwgoal240\pichgoal240 " + PNG + r"}\par" + "\r\n")


def rtf_document(rng, paragraphs, mix):
    body = []
    for _ in range(paragraphs):
        body.append(rng.choices((formatted_paragraph, plain_paragraph, table, list_paragraphs,
                                 link_and_note), mix)[0](rng))
    body.append(picture())
    return (HEADER + LIST_TABLES + "".join(body) + "}").encode("ascii")


def main():
    folder = pathlib.Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    rng = random.Random(1029)
    (folder / "formatted.rtf").write_bytes(rtf_document(rng, 1500, (10, 1, 1, 1, 1)))
    (folder / "mixed.rtf").write_bytes(rtf_document(rng, 800, (3, 4, 1, 1, 1)))
    (folder / "plain.rtf").write_bytes(rtf_document(rng, 600, (0, 1, 0, 0, 0)))
    text = "\r\n".join(words(rng, rng.randint(5, 40)) for _ in range(4000))
    (folder / "text-utf8.txt").write_bytes(text.encode("utf-8"))
    (folder / "text-1250.txt").write_bytes(text.encode("cp1250"))


if __name__ == "__main__":
    main()
