#!/usr/bin/env python3
"""Writes the .ico files of quelvar.exe into OUT_DIR.

quelvar.ico (MAINICON: 32 and 16 px) and info.ico come from the window's
16-colour PNGs in resources/icons; the stock glyphs of the OK, Cancel and
Close buttons, which Windows does not have, are drawn here from the pixel
maps below. Each image is stored as a 32-bit bitmap with its mask, the form
every Windows version reads.
Run: python3 win32/make_icons.py resources/icons OUT_DIR
"""
import os
import struct
import sys
import zlib

GLYPH_COLOURS = {
    '.': None,
    'G': (0, 128, 0), 'g': (0, 200, 0),
    'R': (128, 0, 0), 'r': (230, 0, 0),
    'K': (0, 0, 0), 'Y': (192, 128, 0), 'y': (255, 224, 96),
}

OK_GLYPH = """
................
................
................
.............G..
............Gg..
...........Ggg..
..........Ggg...
..G......Ggg....
..Gg....Ggg.....
..Ggg..Ggg......
...gggggg.......
....gggg........
.....gg.........
................
................
................
"""

CANCEL_GLYPH = """
................
................
...RR......RR...
...Rrr....Rrr...
....Rrr..Rrr....
.....Rrrrrr.....
......Rrrr......
......Rrrr......
.....Rrrrrr.....
....Rrr..Rrr....
...Rrr....Rrr...
...rr......rr...
................
................
................
................
"""

CLOSE_GLYPH = """
................
..KKKKKKKK......
..KyyyyyyK......
..KyYYYYyK......
..KyYYYYyK..G...
..KyYYYYyK..Gg..
..KyYYKYyKGgggg.
..KyYYYYyK..Gg..
..KyYYYYyK..G...
..KyYYYYyK......
..KyYYYYyK......
..KyYYYYyK......
..KKKKKKKK......
................
................
................
"""


def glyph_pixels(art):
    rows = art.strip().splitlines()
    return [[GLYPH_COLOURS[c] for c in row] for row in rows]


def png_pixels(path):
    """Decodes a palette PNG (1, 2, 4 or 8 bits) into rows of RGB or None."""
    data = open(path, 'rb').read()
    assert data[:8] == b'\x89PNG\r\n\x1a\n', path
    pos, idat, palette, alpha = 8, b'', [], b''
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour_type = struct.unpack('>IIBB', body[:10])
            assert colour_type == 3, 'palette images only: ' + path
        elif kind == b'PLTE':
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b'tRNS':
            alpha = body
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = (width * depth + 7) // 8
    rows, previous, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        unfilter(kind, line, previous)
        indices = []
        for x in range(width):
            bit = x * depth
            indices.append((line[bit // 8] >> (8 - depth - bit % 8)) & ((1 << depth) - 1))
        rows.append([None if i < len(alpha) and alpha[i] == 0 else palette[i] for i in indices])
        previous = line
    return rows


def unfilter(kind, line, previous):
    for i in range(len(line)):
        left = line[i - 1] if i else 0
        up, corner = previous[i], previous[i - 1] if i else 0
        if kind == 1:
            line[i] = (line[i] + left) & 255
        elif kind == 2:
            line[i] = (line[i] + up) & 255
        elif kind == 3:
            line[i] = (line[i] + (left + up) // 2) & 255
        elif kind == 4:
            p = left + up - corner
            pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
            best = left if pa <= pb and pa <= pc else up if pb <= pc else corner
            line[i] = (line[i] + best) & 255


def bitmap_entry(pixels):
    """One icon image: BITMAPINFOHEADER, bottom-up BGRA rows, AND mask."""
    size = len(pixels)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colour, mask = b'', b''
    mask_stride = ((size + 31) // 32) * 4
    for row in reversed(pixels):
        bits = 0
        for x, rgb in enumerate(row):
            colour += struct.pack('<BBBB', *(rgb[::-1] + (255,))) if rgb else b'\0\0\0\0'
            if rgb is None:
                bits |= 1 << (size - 1 - x)
        mask += bits.to_bytes(size // 8, 'big').ljust(mask_stride, b'\0')
    return header + colour + mask


def write_ico(path, images):
    entries = [bitmap_entry(pixels) for pixels in images]
    out = struct.pack('<HHH', 0, 1, len(entries))
    offset = 6 + 16 * len(entries)
    for pixels, entry in zip(images, entries):
        size = len(pixels)
        out += struct.pack('<BBBBHHII', size, size, 0, 0, 1, 32, len(entry), offset)
        offset += len(entry)
    with open(path, 'wb') as f:
        f.write(out + b''.join(entries))


def main():
    icons, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    write_ico(os.path.join(out, 'quelvar.ico'),
              [png_pixels(os.path.join(icons, 'mainicon-%d.png' % s)) for s in (32, 16)])
    write_ico(os.path.join(out, 'info.ico'), [png_pixels(os.path.join(icons, 'info-16.png'))])
    for name, art in (('ok', OK_GLYPH), ('cancel', CANCEL_GLYPH), ('close', CLOSE_GLYPH)):
        write_ico(os.path.join(out, name + '.ico'), [glyph_pixels(art)])


if __name__ == '__main__':
    main()
