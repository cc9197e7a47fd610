#!/usr/bin/env python3
"""Compares the tables tools/gen_codepages.py makes with glibc's iconv and
prints every byte sequence where they differ, in the form of
tools/codepages-vs-iconv.txt, which lists and explains them. Run from the
project root on a glibc system."""
import ctypes
import ctypes.util
import sys

import gen_codepages as gen

# Our code page number -> glibc's name; the Mac Greek and Mac Turkish code
# pages have no glibc counterpart.
ICONV_NAMES = {
    1250: "CP1250", 1251: "CP1251", 1252: "CP1252", 1253: "CP1253", 1254: "CP1254",
    1255: "CP1255", 1256: "CP1256", 1257: "CP1257", 1258: "CP1258", 874: "CP874",
    437: "CP437", 850: "CP850", 852: "CP852", 866: "CP866", 10000: "MACINTOSH",
    10029: "MAC-CENTRALEUROPE", 10007: "CP10007",
    932: "CP932", 936: "CP936", 949: "CP949", 950: "CP950",
}

libc = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)
libc.iconv_open.restype = ctypes.c_void_p
libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
libc.iconv.restype = ctypes.c_size_t
libc.iconv.argtypes = [ctypes.c_void_p] + [ctypes.c_void_p] * 4


def iconv_decoder(name):
    handle = libc.iconv_open(b"UTF-32LE", name.encode())

    def decode(raw):
        """The one code point of raw, or None; stateful code pages (1255,
        1258) hold a letter back for a combining mark until flushed."""
        libc.iconv(handle, None, None, None, None)
        source = ctypes.create_string_buffer(raw, len(raw))
        inp, inl = ctypes.c_char_p(ctypes.addressof(source)), ctypes.c_size_t(len(raw))
        out = ctypes.create_string_buffer(16)
        outp, outl = ctypes.c_char_p(ctypes.addressof(out)), ctypes.c_size_t(16)
        refs = [ctypes.byref(inp), ctypes.byref(inl), ctypes.byref(outp), ctypes.byref(outl)]
        if libc.iconv(handle, *refs) == ctypes.c_size_t(-1).value or inl.value:
            return None
        libc.iconv(handle, None, None, refs[2], refs[3])
        text = out.raw[:16 - outl.value].decode("utf-32-le")
        return ord(text) if len(text) == 1 else None
    return decode


def differences():
    for number, table in gen.single_byte_tables():
        if number not in ICONV_NAMES:
            continue
        decode = iconv_decoder(ICONV_NAMES[number])
        for byte in range(256):
            theirs = decode(bytes([byte]))
            theirs = gen.UNDEFINED if theirs is None else theirs
            if theirs != table[byte]:
                yield number, f"{byte:02X}", table[byte], theirs
    for number, codec in gen.DOUBLE_BYTE:
        decode = iconv_decoder(ICONV_NAMES[number])
        for raw in [bytes([b]) for b in range(256)] + [
                bytes([lead, trail]) for lead in range(0x80, 256) for trail in range(gen.FIRST_TRAIL, 0xFF)]:
            ours = gen.decode(codec, raw, number)
            theirs = decode(raw)
            if ours != theirs and not (len(raw) == 1 and ours is None and theirs is None):
                yield (number, raw.hex().upper(), gen.UNDEFINED if ours is None else ours,
                       gen.UNDEFINED if theirs is None else theirs)


def main():
    for number, raw, ours, theirs in differences():
        print(f"{number} {raw} U+{ours:04X} iconv U+{theirs:04X}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
