#!/usr/bin/python3
"""Draws the pictures of the masonry pages and result panels into data/.

Sizes and places follow walltypes/masonry/mauerwerk_panels.cpp (panels,
paper RGB 255, 251, 240 transparent) and mauerwerk_seiten.cpp (material
page of a wall, RGB 192, 192, 192 transparent; the choice lists stand right
of the picture, the thickness field at (53, 306) of the page, i.e. (43, 296)
of the picture).
Run: /usr/bin/python3 tools/make_masonry_bitmaps.py (needs python3-pil).
"""
from bitmaplib import KEY, PAPER, INK, GREY, new, save, text, text_c

BRICK = (221, 170, 162)
JOINT = (170, 120, 112)
POINT = (62, 124, 187)


def masonry(d, x1, y1, x2, y2, course=12, unit=36):
    """A masonry face: units in running bond."""
    d.rectangle([x1, y1, x2, y2], fill=BRICK, outline=JOINT)
    row = 0
    y = y1
    while y < y2:
        d.line([x1, y, x2, y], fill=JOINT)
        off = (unit // 2) if row % 2 else 0
        x = x1 + off
        while x < x2:
            d.line([x, y, x, min(y + course, y2)], fill=JOINT)
            x += unit
        y += course
        row += 1


def elastic_panel():
    # 300 x 190: the wall with its 5 x 3 design points; the panel writes the
    # compression value at (38 + 56 i, 42 + 58 j) and the shear value 16 lower.
    img, d = new(300, 190)
    masonry(d, 14, 22, 286, 182)
    for i in range(5):
        for j in range(3):
            cx, cy = 38 + 56 * i, 42 + 58 * j
            d.rectangle([cx - 24, cy - 14, cx + 24, cy + 20], fill=(255, 255, 255), outline=POINT)
    text(d, 14, 14, "Ð = 0", 10, fill=GREY)
    text(d, 286, 14, "Ð = l", 10, fill=GREY, anchor="rs")
    save(img, "Mauer-Results.bmp")


def axis_panel():
    # 90 x 190: the wall seen from its end with head, mid-height and foot.
    img, d = new(90, 190)
    masonry(d, 30, 20, 60, 170, course=10, unit=30)
    d.line([10, 20, 80, 20], fill=INK, width=2)
    d.line([10, 170, 80, 170], fill=INK, width=2)
    # Each design point's tick beside the wall, its name left of the wall
    # clear of the head and foot lines (20 and 170, 2 pixels wide).
    for y, name, label_y in ((28, "Kopf", 35), (98, "Mitte", 98), (166, "Fuß", 163)):
        d.line([62, y - 4, 72, y - 4], fill=POINT, width=2)
        text(d, 1, label_y, name, 9, fill=POINT)
    save(img, "Mauer-Mitte-Results.bmp")


def pier_panel():
    # 200 x 160: a pier between slab and floor; the panel's bar stands below.
    img, d = new(200, 160)
    d.rectangle([20, 8, 180, 18], fill=(200, 200, 200), outline=GREY)
    masonry(d, 80, 18, 120, 142, course=10, unit=20)
    d.rectangle([20, 142, 180, 152], fill=(200, 200, 200), outline=GREY)
    d.line([100, 0, 100, 14], fill=INK, width=2)
    d.polygon([(94, 8), (106, 8), (100, 16)], fill=INK)
    text(d, 108, 10, "N", 11, True)
    save(img, "Mauer-Stb-Results.bmp")


def props_picture():
    # 240 x 330, drawn at (10, 10) of the material page of a wall: the labels
    # of the five choice lists (page y 65, 90, ... at x 280) right-aligned
    # before them, and the wall section with its thickness field.
    img, d = new(240, 330, KEY)
    labels = ["Steinsorte", "Steinart", "Steinrohdichteklasse", "Steinfestigkeitsklasse", "Mörtelgruppe"]
    for k, s in enumerate(labels):
        text(d, 236, 55 + 25 * k, s, 11, anchor="rs")
    masonry(d, 60, 170, 130, 270, course=10, unit=70)
    d.line([60, 282, 130, 282], fill=INK)
    d.line([60, 276, 60, 288], fill=INK)
    d.line([130, 276, 130, 288], fill=INK)
    text(d, 36, 296, "t =", 11)
    text(d, 100, 296, "cm", 11)
    text_c(d, 95, 160, "Wandquerschnitt", 10, fill=GREY)
    save(img, "Mauer-Props.bmp")


if __name__ == "__main__":
    elastic_panel()
    axis_panel()
    pier_panel()
    props_picture()
