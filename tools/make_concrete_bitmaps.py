#!/usr/bin/python3
"""Draws the pictures of the reinforced-concrete result panels into data/.

Sizes and places follow walltypes/concrete/stahlbeton_panels.cpp: the panel
draws the picture at (10, 5) of the panel, with RGB 255, 251, 240
transparent. The wall panel writes the values of design point (i, j) centred
at x = 87 + 44 i of the panel, four lines from y = 49 + 88 j (base lines,
22 pixels apart: a_sh, a_sv, sigma_1d, U); the column panel writes A_s
centred at (189, 106).
Run: /usr/bin/python3 tools/make_concrete_bitmaps.py (needs python3-pil).
"""
from bitmaplib import INK, GREY, new, save, text, text_c

CONCRETE = (200, 210, 200)
EDGE = (120, 135, 120)
POINT = (62, 124, 187)
DX, DY = 10, 5  # the picture's place in the panel


def wall_panel():
    # 283 x 534: the wall face with a white cell per design point.
    img, d = new(283, 534)
    d.rectangle([48, 18, 282, 300], fill=CONCRETE, outline=EDGE)
    d.line([40, 18, 282, 18], fill=INK, width=2)    # slab at the head
    d.line([40, 300, 282, 300], fill=INK, width=3)  # foundation
    labels = ("a", "a", "\u03c3", "U")
    subs = ("sh", "sv", "1d", "%")
    for j in range(3):
        for line in range(4):
            y = 49 + 88 * j + 22 * line - DY
            text(d, 2, y, labels[line], 11, fill=POINT)
            text(d, 10, y + 3, subs[line], 8, fill=POINT)
        for i in range(5):
            cx = 87 + 44 * i - DX
            top = 49 + 88 * j - 16 - DY
            d.rectangle([cx - 20, top, cx + 20, top + 84], fill=(255, 255, 255), outline=POINT)
    text(d, 48, 14, "\u03b7 = 0", 10, fill=GREY)
    text(d, 282, 14, "\u03b7 = 1", 10, fill=GREY, anchor="rs")
    text(d, 150, 318, "Bewehrung je Seite in cm\u00b2/m,", 10, fill=GREY, anchor="ms")
    text(d, 150, 332, "\u03c3 1d in N/mm\u00b2, U in %", 10, fill=GREY, anchor="ms")
    save(img, "Beton-Results.bmp")


def column_panel():
    # 283 x 447: the column between slab and foundation and the label of A_s.
    img, d = new(283, 447)
    text(d, 40, 106 - DY, "erf. A", 12, fill=INK)
    text(d, 78, 109 - DY, "s", 9, fill=INK)
    text(d, 88, 106 - DY, "=", 12, fill=INK)
    text(d, 226 - DX, 106 - DY, "cm\u00b2", 12, fill=INK)
    d.line([40, 150, 240, 150], fill=INK, width=2)
    d.rectangle([115, 150, 165, 420], fill=CONCRETE, outline=EDGE)
    for x in (123, 157):  # longitudinal bars
        d.line([x, 154, x, 416], fill=POINT, width=2)
    d.line([40, 420, 240, 420], fill=INK, width=3)
    text_c(d, 140, 436, "gleichmäßig verteilt", 10, fill=GREY)
    save(img, "Beton-Stb-Results.bmp")


if __name__ == "__main__":
    wall_panel()
    column_panel()
