#!/usr/bin/python3
"""Draws the toolbar strip XK31-Buts.bmp of the floor diaphragm position
editor (exchange/kwex_editor.cpp) into data/ as a 24-bit BMP.

The editor draws the strip stretched into the rectangle from (9, 37) to the
sheet's right edge (771) and y 62, with RGB 208, 208, 208 transparent, and
lays its nine buttons (26 x 24, 30 pixels apart from x = 8) over it; so the
strip is 763 x 26 pixels and picture k (toolbar order: new, delete, name,
frame, walls, options, run, help, end) starts at x = 30k - 1, y = 0.

Plain Python, no libraries: run /usr/bin/python3 tools/make_xk31_buttons.py.
"""
import os
import struct

W, H = 763, 26
KEY = (208, 208, 208)
FACE = (236, 233, 216)
INK = (0, 0, 0)
BLUE = (38, 126, 206)
RED = (200, 40, 40)
GREEN = (40, 140, 40)
WALL = (190, 94, 80)
FRAME = (64, 163, 191)

pix = [[KEY for _ in range(W)] for _ in range(H)]


def put(x, y, c):
    if 0 <= x < W and 0 <= y < H:
        pix[y][x] = c


def rect(x1, y1, x2, y2, c, fill=True):
    for y in range(y1, y2 + 1):
        for x in range(x1, x2 + 1):
            if fill or x in (x1, x2) or y in (y1, y2):
                put(x, y, c)


def line(x1, y1, x2, y2, c):
    n = max(abs(x2 - x1), abs(y2 - y1), 1)
    for i in range(n + 1):
        put(round(x1 + (x2 - x1) * i / n), round(y1 + (y2 - y1) * i / n), c)


def cell(k):
    x = 30 * k - 1
    rect(x, 0, x + 25, 23, FACE)
    line(x, 0, x + 25, 0, (255, 255, 255))
    line(x, 0, x, 23, (255, 255, 255))
    line(x, 23, x + 25, 23, (128, 128, 128))
    line(x + 25, 0, x + 25, 23, (128, 128, 128))
    return x


def icons():
    x = cell(0)  # new position: frame with a plus
    rect(x + 5, 5, x + 17, 17, FRAME, False)
    rect(x + 17, 11, x + 23, 13, GREEN)
    rect(x + 19, 9, x + 21, 15, GREEN)
    x = cell(1)  # delete: frame crossed out
    rect(x + 5, 5, x + 19, 18, FRAME, False)
    for d in (0, 1):
        line(x + 7 + d, 7, x + 18 + d, 17, RED)
        line(x + 18 + d, 7, x + 7 + d, 17, RED)
    x = cell(2)  # name: a text line with a cursor
    for xx in (6, 9, 12, 15):
        rect(x + xx, 12, x + xx + 1, 16, INK)
    line(x + 19, 6, x + 19, 18, BLUE)
    x = cell(3)  # frame: dashed rectangle with the corner
    for xx in range(5, 21, 3):
        put(x + xx, 5, FRAME)
        put(x + xx, 18, FRAME)
    for yy in range(5, 19, 3):
        put(x + 5, yy, FRAME)
        put(x + 20, yy, FRAME)
    rect(x + 18, 16, x + 21, 19, INK)
    x = cell(4)  # walls: two walls under a frame
    rect(x + 4, 4, x + 21, 19, FRAME, False)
    rect(x + 6, 6, x + 8, 17, WALL)
    rect(x + 10, 15, x + 19, 17, WALL)
    x = cell(5)  # options: three sliders
    for i, yy in enumerate((7, 12, 17)):
        line(x + 5, yy, x + 20, yy, INK)
        rect(x + 7 + 4 * i, yy - 2, x + 9 + 4 * i, yy + 2, BLUE)
    x = cell(6)  # run: a play triangle
    for i in range(10):
        line(x + 8 + i, 6 + i // 2, x + 8 + i, 17 - i // 2, GREEN)
    x = cell(7)  # help: question mark
    for a, b, c_, d in ((9, 6, 16, 6), (16, 6, 17, 10), (17, 10, 13, 13), (13, 13, 13, 15)):
        line(x + a, b, x + c_, d, BLUE)
        line(x + a + 1, b, x + c_ + 1, d, BLUE)
    rect(x + 13, 17, x + 14, 18, BLUE)
    x = cell(8)  # end: door with an arrow
    rect(x + 6, 4, x + 14, 19, INK, False)
    line(x + 12, 12, x + 22, 12, RED)
    line(x + 19, 9, x + 22, 12, RED)
    line(x + 19, 15, x + 22, 12, RED)


def save(path):
    row = W * 3
    pad = (4 - row % 4) % 4
    data = bytearray()
    for y in range(H - 1, -1, -1):
        for (r, g, b) in pix[y]:
            data += bytes((b, g, r))
        data += b"\0" * pad
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


icons()
save(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "XK31-Buts.bmp"))
