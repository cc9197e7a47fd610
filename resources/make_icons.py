#!/usr/bin/env python3
"""Draws Quelvar's pictures and writes them under resources/icons/.

One design on a 16-unit grid: a page with a folded corner, lines of text and a
red arrow into it. The 16 and 32 px application icon and the 16 px info glyph
are pixel-exact in the 16 colours of the classic Windows palette; the desktop
sizes are antialiased RGBA PNGs and an SVG of the same shapes.
Run: python3 resources/make_icons.py
"""
import os
import struct
import zlib

PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, MAROON, NAVY, SILVER, GREY, RED, BLUE, WHITE, TEAL = 0, 1, 4, 7, 8, 9, 12, 15, 6
TRANSPARENT = None


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


# (palette index, polygon in grid units), painted in order.
APP_ICON = [
    (BLACK, [(3, 0), (11, 0), (15, 4), (15, 16), (3, 16)]),
    (WHITE, [(4, 1), (10, 1), (14, 5), (14, 15), (4, 15)]),
    (SILVER, [(10, 1), (14, 5), (10, 5)]),
    (BLACK, rect(10, 1, 11, 5)),
    (BLACK, rect(10, 4, 14, 5)),
    (NAVY, rect(6, 3, 9, 4)),
    (NAVY, rect(6, 6, 13, 7)),
    (NAVY, rect(9, 8, 13, 9)),
    (NAVY, rect(9, 10, 13, 11)),
    (NAVY, rect(6, 12, 13, 13)),
    (MAROON, [(0, 7), (4, 7), (4, 5), (8, 9), (4, 13), (4, 11), (0, 11)]),
    (RED, [(1, 8), (5, 8), (5, 7.5), (6.5, 9), (5, 10.5), (5, 10), (1, 10)]),
]

# The info button's glyph: a blue disc with a white "i".
INFO_GLYPH = [
    (NAVY, [(5, 1), (11, 1), (15, 5), (15, 11), (11, 15), (5, 15), (1, 11), (1, 5)]),
    (BLUE, [(5.5, 2), (10.5, 2), (14, 5.5), (14, 10.5), (10.5, 14), (5.5, 14), (2, 10.5),
            (2, 5.5)]),
    (WHITE, rect(7, 4, 9, 6)),
    (WHITE, rect(7, 7, 9, 12)),
    (WHITE, rect(6, 7, 7, 8)),
    (WHITE, rect(6, 11, 10, 12)),
]


def inside(poly, x, y):
    hit = False
    j = len(poly) - 1
    for i in range(len(poly)):
        (xi, yi), (xj, yj) = poly[i], poly[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            hit = not hit
        j = i
    return hit


def colour_at(shapes, x, y):
    found = TRANSPARENT
    for index, poly in shapes:
        if inside(poly, x, y):
            found = index
    return found


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def png(width, height, colour_type, depth, rows, extra=b""):
    header = struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, 0)
    raw = b"".join(b"\0" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + extra +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def sixteen_colours(shapes, size):
    """A 4-bit palette PNG; index 16 would not fit, so transparency is a tRNS entry on
    a colour the design does not use (fuchsia)."""
    clear = 13
    scale = 16 / size
    rows = []
    for y in range(size):
        pixels = []
        for x in range(size):
            index = colour_at(shapes, (x + 0.5) * scale, (y + 0.5) * scale)
            pixels.append(clear if index is TRANSPARENT else index)
        rows.append(bytes((pixels[i] << 4) | pixels[i + 1] for i in range(0, size, 2)))
    plte = chunk(b"PLTE", b"".join(bytes(c) for c in PALETTE))
    trns = chunk(b"tRNS", bytes(255 if i != clear else 0 for i in range(16)))
    return png(size, size, 3, 4, rows, plte + trns)


def antialiased(shapes, size, samples=4):
    scale = 16 / size
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            r = g = b = a = 0
            for sy in range(samples):
                for sx in range(samples):
                    index = colour_at(shapes, (x + (sx + 0.5) / samples) * scale,
                                      (y + (sy + 0.5) / samples) * scale)
                    if index is not TRANSPARENT:
                        cr, cg, cb = PALETTE[index]
                        r, g, b, a = r + cr, g + cg, b + cb, a + 1
            n = samples * samples
            row += bytes((r // a, g // a, b // a, 255 * a // n) if a else (0, 0, 0, 0))
        rows.append(bytes(row))
    return png(size, size, 6, 8, rows)


def svg(shapes):
    lines = ['<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" '
             'viewBox="0 0 16 16">']
    for index, poly in shapes:
        points = " ".join(f"{x:g},{y:g}" for x, y in poly)
        lines.append('  <polygon fill="#%02x%02x%02x" points="%s"/>' % (*PALETTE[index], points))
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "icons")
    os.makedirs(out, exist_ok=True)
    files = {
        "mainicon-16.png": sixteen_colours(APP_ICON, 16),
        "mainicon-32.png": sixteen_colours(APP_ICON, 32),
        "info-16.png": sixteen_colours(INFO_GLYPH, 16),
    }
    for size in (48, 64, 128, 256):
        files[f"quelvar-{size}.png"] = antialiased(APP_ICON, size)
    for name, data in files.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)
    with open(os.path.join(out, "quelvar.svg"), "w") as f:
        f.write(svg(APP_ICON))


if __name__ == "__main__":
    main()
