#!/usr/bin/env python3
"""Writes samples/ukazka.rtf: a short Czech letter with headings, styles,
colours, sizes and a bulleted list, as a word processor would save it."""
import pathlib

from rtf_text import rtf_text


def par(body, props=r"\pard\ql"):
    return props + " " + body + r"\par" + "\r\n"


def bullet(text):
    return (r"{\pntext\f1\'b7\tab}{\*\pn\pnlvlblt\pnf1\pnindent360{\pntxtb\'b7}}"
            r"\fi-360\li720 " + rtf_text(text) + r"\par" + "\r\n")


doc = (
    r"{\rtf1\ansi\ansicpg1250\deff0\deflang1029"
    r"{\fonttbl{\f0\froman\fcharset238 Times New Roman;}{\f1\fnil\fcharset2 Symbol;}"
    r"{\f2\fswiss\fcharset238 Arial;}}"
    r"{\colortbl ;\red192\green0\blue0;\red0\green0\blue160;}" "\r\n"
    + par(r"\f2\fs32\b\cf2 " + rtf_text("Ukázkový dopis") + r"\b0\cf0\fs24\f0", r"\pard\qc")
    + par(rtf_text("Vážená paní Nováková,"))
    + par(rtf_text("děkujeme za Vaši objednávku. ") + r"\b " + rtf_text("Příliš žluťoučký kůň")
          + r"\b0  " + rtf_text("úpěl ") + r"\i " + rtf_text("ďábelské ódy") + r"\i0 "
          + rtf_text(" a ") + r"\ul " + rtf_text("podtržené") + r"\ulnone "
          + rtf_text(" slovo; značky < & > zůstanou vidět."))
    + par(r"\cf1 " + rtf_text("V balíčku najdete:") + r"\cf0 ")
    + bullet("převodník dokumentů RTF,")
    + bullet("návod k použití,")
    + bullet("záruční list.")
    + par(rtf_text("S pozdravem"), r"\pard\qr")
    + par(r"\i " + rtf_text("Jiří Černý") + r"\i0 ", r"\pard\qr")
    + "}"
)
pathlib.Path("samples/ukazka.rtf").write_bytes(doc.encode("ascii"))
