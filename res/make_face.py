#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the calculator's face, face.bmp: 461 x 176 pixels, 24-bit uncompressed.

The keys are widgets of the window; this picture is only what lies under them: the textured
case, the dark title panel that frames the display, the key wells and the power switch whose
knob carries the close button (18, 46, 13 x 15). Run: python3 make_face.py [out.bmp]
The web face takes the same picture as an indexed PNG, each pixel drawn SCALE times as wide and
high for sharp edges on large screens: python3 make_face.py out.png [SCALE]
"""
import struct
import sys
import zlib
from pathlib import Path

from glyphs import draw_text, text_width

W, H = 461, 176

SURFACE = (206, 203, 194)
SURFACE_LIGHT = (238, 236, 229)
SURFACE_DARK = (138, 135, 127)
WELL = (188, 185, 176)
PANEL = (38, 42, 50)
PANEL_EDGE = (92, 98, 110)
PANEL_INK = (160, 168, 182)
ACCENT = (214, 120, 46)
WHITE = (250, 250, 250)
INK = (58, 56, 52)
SLOT = (46, 46, 48)
CELL = (70, 48, 36)
CELL_LINE = (104, 76, 58)


class Canvas:
    def __init__(self, width, height, colour):
        self.width, self.height = width, height
        self.pixels = [[colour] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def rect(self, left, top, right, bottom, colour):
        """Fills the pixels left..right-1, top..bottom-1."""
        for y in range(top, bottom):
            for x in range(left, right):
                self.put(x, y, colour)

    def rounded(self, left, top, right, bottom, radius, colour):
        for y in range(top, bottom):
            for x in range(left, right):
                if inside_rounded(x, y, left, top, right, bottom, radius):
                    self.put(x, y, colour)

    def bevel(self, left, top, right, bottom, light, dark):
        """A one-pixel frame: light on the top and left, dark on the bottom and right."""
        for x in range(left, right):
            self.put(x, top, light)
            self.put(x, bottom - 1, dark)
        for y in range(top, bottom):
            self.put(left, y, light)
            self.put(right - 1, y, dark)

    def text(self, x, y, string, colour, scale=1):
        draw_text(lambda px, py: self.put(px, py, colour), x, y, string, scale)

    def centred_text(self, centre, y, string, colour, scale=1):
        self.text(centre - text_width(string, scale) // 2, y, string, colour, scale)

    def bmp(self):
        row_size = (self.width * 3 + 3) // 4 * 4
        data = bytearray()
        for row in reversed(self.pixels):  # bottom-up rows
            line = bytearray()
            for r, g, b in row:
                line += bytes((b, g, r))
            line += b"\0" * (row_size - len(line))
            data += line
        header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, self.width, self.height, 1, 24, 0, len(data),
                           3780, 3780, 0, 0)
        return header + info + bytes(data)


    def png(self, scale=1):
        """An 8-bit indexed PNG; rows repeated for the scale are stored as 'up' filtered zeros."""
        palette = sorted({colour for row in self.pixels for colour in row})
        index = {colour: i for i, colour in enumerate(palette)}
        raw = bytearray()
        for row in self.pixels:
            line = bytes(index[colour] for colour in row for _ in range(scale))
            raw += b"\0" + line
            raw += (b"\2" + bytes(len(line))) * (scale - 1)
        header = struct.pack(">IIBBBBB", self.width * scale, self.height * scale, 8, 3, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header)
                + png_chunk(b"PLTE", b"".join(bytes(colour) for colour in palette))
                + png_chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + png_chunk(b"IEND", b""))


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def inside_rounded(x, y, left, top, right, bottom, radius):
    cx = min(max(x + 0.5, left + radius), right - radius)
    cy = min(max(y + 0.5, top + radius), bottom - radius)
    return (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= radius * radius


def shade(colour, amount):
    return tuple(max(0, min(255, c + amount)) for c in colour)


def texture(canvas):
    """A fine, fixed grain with faint horizontal brushing, the same on every run."""
    seed = 12345
    for y in range(canvas.height):
        brush = ((y * 7919) % 5) - 2
        for x in range(canvas.width):
            seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
            grain = (seed >> 16) % 7 - 3
            canvas.put(x, y, shade(SURFACE, grain + brush))


def case_edge(canvas):
    """Lights the upper left rim of the case and shades the lower right one."""
    radius = 7.5
    for y in range(H):
        for x in range(W):
            if not inside_rounded(x, y, 0, 0, W, H, radius):
                continue
            if not inside_rounded(x, y, 1, 1, W - 1, H - 1, radius - 1):
                dark = x > W - 12 or y > H - 12
                canvas.put(x, y, SURFACE_DARK if dark else SURFACE_LIGHT)


def title_panel(canvas):
    canvas.rounded(45, 5, 331, 89, 6, PANEL_EDGE)
    canvas.rounded(46, 6, 330, 88, 5, PANEL)
    canvas.centred_text(188, 11, "Quorvel", WHITE, scale=2)
    canvas.rect(56, 28, 320, 29, ACCENT)
    # The display's bezel: a dark recess one step wider than the display field.
    canvas.rect(74, 31, 303, 70, (22, 24, 28))
    canvas.bevel(74, 31, 303, 70, (16, 17, 20), PANEL_EDGE)
    canvas.centred_text(188, 75, "LABORATORY SOLUTION CALCULATOR", PANEL_INK)
    canvas.text(56, 12, "MODEL", PANEL_INK)
    canvas.text(56, 20, "LS-100", PANEL_INK)


def well(canvas, left, top, right, bottom):
    canvas.rounded(left, top, right, bottom, 4, WELL)
    canvas.bevel(left + 2, top, right - 2, bottom, SURFACE_DARK, SURFACE_LIGHT)


def solar_cell(canvas):
    canvas.rect(345, 9, 449, 29, CELL)
    canvas.bevel(344, 8, 450, 30, SURFACE_DARK, SURFACE_LIGHT)
    for x in range(370, 449, 26):
        canvas.rect(x, 9, x + 1, 29, CELL_LINE)


def power_switch(canvas):
    canvas.centred_text(25, 22, "POWER", INK)
    canvas.centred_text(25, 34, "ON", INK)
    canvas.rect(16, 44, 34, 82, SLOT)
    canvas.bevel(15, 43, 35, 83, SURFACE_DARK, SURFACE_LIGHT)
    # The knob, in the ON position; the close button lies on it.
    canvas.rect(18, 46, 31, 61, (176, 174, 168))
    canvas.bevel(18, 46, 31, 61, SURFACE_LIGHT, (90, 88, 84))
    for y in (50, 53, 56):
        canvas.rect(20, y, 29, y + 1, (120, 118, 112))
    canvas.centred_text(25, 87, "OFF", INK)


def face():
    canvas = Canvas(W, H, SURFACE)
    texture(canvas)
    case_edge(canvas)
    title_panel(canvas)
    solar_cell(canvas)
    well(canvas, 3, 100, 331, 168)
    well(canvas, 336, 35, 456, 168)
    power_switch(canvas)
    return canvas


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).with_name("face.bmp")
    if out.suffix == ".png":
        out.write_bytes(face().png(int(sys.argv[2]) if len(sys.argv) > 2 else 1))
    else:
        out.write_bytes(face().bmp())


if __name__ == "__main__":
    main()
