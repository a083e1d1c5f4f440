#!/usr/bin/python3
"""Draws the icon strips of the plan editor's context menus into data/.

Each strip is one row of 26 x 26 pixel cells, cell i for entry i of its menu
(shell/planmenus.cpp draws cell i at the left of row i, transparently with
RGB 192, 192, 192):
  IndivFuncs.bmp  menu of one wall or column, 10 cells: duplizieren, kopieren,
                  ausschneiden, neue Länge, unterteilen, verschieben,
                  verdrehen, Eigenschaften, abwählen, löschen
  GroupFuncs.bmp  menu of a group, 7 cells: duplizieren, kopieren,
                  ausschneiden, Eigenschaften, auflösen, abwählen, löschen
  UniteFuncs.bmp  menu of two walls, 1 cell: vereinigen
Run: /usr/bin/python3 tools/make_menu_bitmaps.py (needs python3-pil).
"""
import math
from PIL import Image, ImageDraw
from bitmaplib import KEY, INK, BLUE, RED, save  # shared helpers

CELL = 26
WALL = (221, 170, 162)      # a wall as the plan draws masonry
WALL_EDGE = (120, 60, 50)
SHEET = (255, 255, 255)
SHEET_EDGE = (90, 90, 90)
GROUP = (166, 204, 150)
GROUP_EDGE = (60, 110, 50)


def wall(d, x1, y1, x2, y2, fill=WALL, edge=WALL_EDGE):
    d.rectangle([x1, y1, x2, y2], fill=fill, outline=edge)


def arrow(d, x1, y1, x2, y2, fill=BLUE, head=4, width=2):
    """A line from (x1, y1) to (x2, y2) with a filled head at the end."""
    d.line([x1, y1, x2, y2], fill=fill, width=width)
    a = math.atan2(y2 - y1, x2 - x1)
    left = (x2 - head * math.cos(a - 0.6), y2 - head * math.sin(a - 0.6))
    right = (x2 - head * math.cos(a + 0.6), y2 - head * math.sin(a + 0.6))
    d.polygon([(x2, y2), left, right], fill=fill)


def group(d, x, y):
    """Three small walls bound into a group."""
    wall(d, x + 3, y + 5, x + 22, y + 8, GROUP, GROUP_EDGE)
    wall(d, x + 3, y + 5, x + 6, y + 21, GROUP, GROUP_EDGE)
    wall(d, x + 3, y + 18, x + 22, y + 21, GROUP, GROUP_EDGE)


def duplicate(d, x, y, grouped=False):
    fill, edge = (GROUP, GROUP_EDGE) if grouped else (WALL, WALL_EDGE)
    wall(d, x + 2, y + 6, x + 16, y + 11, fill, edge)
    wall(d, x + 8, y + 14, x + 22, y + 19, fill, edge)
    d.line([x + 20, y + 3, x + 20, y + 9], fill=BLUE, width=2)
    d.line([x + 17, y + 6, x + 23, y + 6], fill=BLUE, width=2)


def copy(d, x, y, grouped=False):
    d.rectangle([x + 3, y + 3, x + 15, y + 18], fill=SHEET, outline=SHEET_EDGE)
    d.rectangle([x + 9, y + 8, x + 22, y + 23], fill=SHEET, outline=SHEET_EDGE)
    fill, edge = (GROUP, GROUP_EDGE) if grouped else (WALL, WALL_EDGE)
    wall(d, x + 11, y + 13, x + 20, y + 16, fill, edge)


def cut(d, x, y, grouped=False):
    # Scissors: two crossing blades and two rings.
    d.line([x + 7, y + 3, x + 16, y + 16], fill=INK, width=2)
    d.line([x + 18, y + 3, x + 9, y + 16], fill=INK, width=2)
    ring = GROUP_EDGE if grouped else RED
    d.ellipse([x + 4, y + 15, x + 11, y + 22], outline=ring, width=2)
    d.ellipse([x + 14, y + 15, x + 21, y + 22], outline=ring, width=2)


def new_length(d, x, y):
    wall(d, x + 2, y + 14, x + 23, y + 19)
    d.line([x + 2, y + 5, x + 2, y + 12], fill=INK)
    d.line([x + 23, y + 5, x + 23, y + 12], fill=INK)
    arrow(d, x + 12, y + 8, x + 4, y + 8, head=4, width=1)
    arrow(d, x + 12, y + 8, x + 21, y + 8, head=4, width=1)


def subdivide(d, x, y):
    wall(d, x + 2, y + 10, x + 23, y + 16)
    for k in (9, 16):
        d.line([x + k, y + 5, x + k, y + 21], fill=RED, width=2)


def move(d, x, y):
    wall(d, x + 8, y + 10, x + 17, y + 15)
    cx, cy = x + 13, y + 13
    arrow(d, cx, cy - 4, cx, y + 2)
    arrow(d, cx, cy + 4, cx, y + 24)
    arrow(d, cx - 6, cy, x + 1, cy)
    arrow(d, cx + 6, cy, x + 24, cy)


def rotate(d, x, y):
    # A wall turned about its left end and the arc of the turn.
    d.polygon([(x + 3, y + 21), (x + 20, y + 6), (x + 22, y + 9), (x + 5, y + 24)],
              fill=WALL, outline=WALL_EDGE)
    d.arc([x - 6, y + 2, x + 24, y + 32], 270, 350, fill=BLUE, width=2)
    arrow(d, x + 21, y + 13, x + 23, y + 17, head=4, width=2)


def properties(d, x, y, grouped=False):
    d.rectangle([x + 4, y + 2, x + 21, y + 23], fill=SHEET, outline=SHEET_EDGE)
    head = GROUP_EDGE if grouped else BLUE
    d.rectangle([x + 5, y + 3, x + 20, y + 6], fill=head)
    for k in range(3):
        yy = y + 10 + 4 * k
        d.line([x + 7, yy, x + 11, yy], fill=INK)
        d.line([x + 13, yy, x + 18, yy], fill=SHEET_EDGE)


def deselect(d, x, y, grouped=False):
    fill, edge = (GROUP, GROUP_EDGE) if grouped else (WALL, WALL_EDGE)
    wall(d, x + 3, y + 9, x + 22, y + 16, fill, edge)
    # The dashed selection frame, crossed out.
    for k in range(x + 1, x + 25, 4):
        d.line([k, y + 5, k + 1, y + 5], fill=INK)
        d.line([k, y + 20, k + 1, y + 20], fill=INK)
    d.line([x + 6, y + 3, x + 19, y + 22], fill=RED, width=2)


def delete(d, x, y):
    d.line([x + 5, y + 5, x + 20, y + 20], fill=RED, width=4)
    d.line([x + 20, y + 5, x + 5, y + 20], fill=RED, width=4)


def dissolve(d, x, y):
    # The group's walls pulled apart.
    wall(d, x + 2, y + 3, x + 10, y + 6, GROUP, GROUP_EDGE)
    wall(d, x + 15, y + 3, x + 23, y + 6, GROUP, GROUP_EDGE)
    wall(d, x + 2, y + 19, x + 10, y + 22, GROUP, GROUP_EDGE)
    wall(d, x + 15, y + 19, x + 23, y + 22, GROUP, GROUP_EDGE)
    arrow(d, x + 12, y + 12, x + 4, y + 12, head=4, width=1)
    arrow(d, x + 13, y + 12, x + 22, y + 12, head=4, width=1)


def unite(d, x, y):
    wall(d, x + 1, y + 15, x + 11, y + 20)
    wall(d, x + 14, y + 15, x + 24, y + 20)
    arrow(d, x + 2, y + 8, x + 11, y + 8, head=4, width=1)
    arrow(d, x + 23, y + 8, x + 14, y + 8, head=4, width=1)


def strip(name, icons):
    img = Image.new("RGB", (CELL * len(icons), CELL), KEY)
    d = ImageDraw.Draw(img)
    for i, icon in enumerate(icons):
        icon(d, i * CELL, 0)
    save(img, name)


def main():
    strip("IndivFuncs.bmp", [duplicate, copy, cut, new_length, subdivide, move, rotate,
                             properties, deselect, delete])
    g = dict(grouped=True)
    strip("GroupFuncs.bmp", [lambda d, x, y: duplicate(d, x, y, **g),
                             lambda d, x, y: copy(d, x, y, **g),
                             lambda d, x, y: cut(d, x, y, **g),
                             lambda d, x, y: properties(d, x, y, **g),
                             dissolve,
                             lambda d, x, y: deselect(d, x, y, **g),
                             delete])
    strip("UniteFuncs.bmp", [unite])


if __name__ == "__main__":
    main()
