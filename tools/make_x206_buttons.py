#!/usr/bin/python3
"""Draws the button strip X206-Buts.bmp of the two ESKO exchange sheets
(exchange/esko_export.cpp, exchange/esko_import.cpp) into data/.

The pages cut their 46-pixel-wide buttons from the strip: column 0 the
inactive button, column 1 the active one; the picture tops are 0 (choose a
plate component), 47 (help), 93 (wall presets), 139 (column presets) and
184 (finish), each 46 pixels high. The pages draw the strip with white as the
transparent colour.

Run /usr/bin/python3 tools/make_x206_buttons.py (python3-pil).
"""
from PIL import Image, ImageDraw

import bitmaplib as bl

W, H = 46, 46
TOPS = (0, 47, 93, 139, 184)
WHITE = (255, 255, 255)
WALL = (190, 94, 80)
PLATE = (64, 163, 191)


def plate(d, x, y, c):  # a folder with a plate on it
    d.polygon([(x + 8, y + 14), (x + 18, y + 14), (x + 21, y + 18), (x + 38, y + 18), (x + 38, y + 36),
               (x + 8, y + 36)], fill=c or (230, 190, 80), outline=bl.INK)
    d.polygon([(x + 12, y + 26), (x + 30, y + 22), (x + 36, y + 28), (x + 18, y + 32)], fill=c or PLATE,
              outline=bl.INK)


def help_(d, x, y, c):
    d.ellipse([x + 9, y + 9, x + 37, y + 37], outline=c or bl.BLUE, width=2)
    bl.text_c(d, x + 23, y + 22, "?", 18, True, c or bl.BLUE)


def wall(d, x, y, c):  # a brick wall
    for row in range(4):
        yy = y + 12 + 6 * row
        off = 0 if row % 2 == 0 else 5
        for k in range(3):
            xx = x + 8 + off + 10 * k
            d.rectangle([xx, yy, xx + 9, yy + 5], fill=c or WALL, outline=bl.INK)


def column(d, x, y, c):  # a column under a beam
    d.rectangle([x + 10, y + 8, x + 36, y + 12], fill=c or bl.GREY, outline=bl.INK)
    d.rectangle([x + 19, y + 12, x + 27, y + 36], fill=c or WALL, outline=bl.INK)
    d.rectangle([x + 14, y + 36, x + 32, y + 39], fill=c or bl.GREY, outline=bl.INK)


def finish(d, x, y, c):  # a check mark
    d.line([(x + 10, y + 24), (x + 19, y + 33), (x + 36, y + 12)], fill=c or bl.GREEN, width=4)


def main():
    img = Image.new("RGB", (2 * W, TOPS[-1] + H), WHITE)
    d = ImageDraw.Draw(img)
    for top, icon in zip(TOPS, (plate, help_, wall, column, finish)):
        for col in (0, 1):
            x = col * W
            d.rectangle([x + 2, top + 2, x + W - 3, top + H - 4], fill=bl.FACE)
            bl.bevel(d, x + 2, top + 2, x + W - 3, top + H - 4)
            icon(d, x, top, bl.GREY if col == 0 else None)
    bl.save(img, "X206-Buts.bmp")


main()
