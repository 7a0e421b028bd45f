#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the program's icon, quorvel.png: 32 x 32 pixels, 16 colours (4-bit palette).

A small calculator: the light case, the dark panel with its display, and the key rows.
Run: python3 make_icon.py [out.png] [SIDE]; SIDE (an even number of pixels, 32 by default)
scales the drawing: the desktop's 48, 64 and 128 pixel icons, the web app's 192 and 512.
"""
import struct
import sys
import zlib
from pathlib import Path

SIZE = 32

# Index 0 is transparent; the palette has exactly 16 entries.
PALETTE = [
    (0, 0, 0), (206, 203, 194), (238, 236, 229), (138, 135, 127),
    (38, 42, 50), (92, 98, 110), (214, 120, 46), (250, 250, 250),
    (188, 185, 176), (170, 190, 150), (60, 70, 50), (120, 118, 112),
    (100, 100, 100), (160, 168, 182), (46, 46, 48), (255, 255, 255),
]
TRANSPARENT, CASE, LIGHT, SHADOW, PANEL, EDGE, ACCENT, KEY = range(8)
DISPLAY, DIGIT = 9, 10


def calculator(side=SIZE):
    """The icon at `side` pixels: the drawing is laid out on the 32 x 32 grid and scaled."""
    pixels = [[TRANSPARENT] * side for _ in range(side)]

    def box(left, top, right, bottom, index):
        at = [int(v * side / SIZE + 0.5) for v in (left, top, right, bottom)]
        for y in range(at[1], at[3]):
            for x in range(at[0], at[2]):
                pixels[y][x] = index

    box(2, 1, 30, 31, CASE)
    box(2, 1, 30, 2, LIGHT)  # lit from the top left
    box(2, 30, 30, 31, SHADOW)
    box(2, 1, 3, 31, LIGHT)
    box(29, 1, 30, 31, SHADOW)
    for corner_x, corner_y in ((2, 1), (29, 1), (2, 30), (29, 30)):
        box(corner_x, corner_y, corner_x + 1, corner_y + 1, TRANSPARENT)
    box(4, 3, 28, 14, PANEL)
    box(6, 5, 26, 11, DISPLAY)
    box(4, 12, 28, 13, ACCENT)
    for x in (18, 19, 21, 22, 24, 25):  # a few digits on the display
        box(x, 6, x + 1, 10, DIGIT)
    for row in range(3):
        for col in range(4):
            left, top = 5 + col * 6, 16 + row * 5
            box(left, top, left + 4, top + 3, KEY)
            box(left, top + 3, left + 4, top + 4, SHADOW)
    return pixels


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def png(pixels):
    raw = bytearray()
    for row in pixels:
        raw += b"\0" + bytes(row[x] << 4 | row[x + 1] for x in range(0, len(row), 2))  # no filter
    side = len(pixels)
    header = struct.pack(">IIBBBBB", side, side, 4, 3, 0, 0, 0)
    palette = b"".join(bytes(colour) for colour in PALETTE)
    alpha = bytes([0] + [255] * (len(PALETTE) - 1))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", palette)
            + chunk(b"tRNS", alpha) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).with_name("quorvel.png")
    out.write_bytes(png(calculator(int(sys.argv[2]) if len(sys.argv) > 2 else SIZE)))


if __name__ == "__main__":
    main()
