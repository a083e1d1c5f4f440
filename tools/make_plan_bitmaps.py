#!/usr/bin/python3
"""Draws the pictures of the wall table, the property sheet of walls and
columns and the raster sheet into data/ as 24-bit BMP:

  TabelHead.bmp    561 x 49   column titles above the rows of the wall table
                              (shell/walltable.cpp: drawn at 0,0 .. 560,48 with
                              RGB 255, 251, 240 transparent; the row fields
                              stand at x 37, 85, 157, 229, 301, the texts at
                              378, 442, 498)
  Props.bmp        290 x 168  property sheet (shell/wallsheet.cpp): rows 0, 30,
                              60 the three page tabs 290 x 30 with tab 1, 2 or 3
                              raised (the header's click areas x 334 .. 623);
                              rows 90, 116, 142 the buttons "abbrechen",
                              "Hilfe", "bestätigen", four cells of 36 x 26
  HKraft.bmp       101 x 101  page 1 of the property sheet; the red 19 x 19
                              cross lies over pixels 40 .. 58 (the centre)
  RasterSheet.bmp  550 x 451  background of the raster sheet (shell/planraster.cpp)

and the rows of the shared strips that belong to the wall table and the walls
list (called from make_bitmaps.py, which draws those strips):

  kaspo_buttons_table_cells: "Kaspo-Buttons.bmp" from row 640, four cells
      each, white transparent: sort 56 x 30 (640), properties 20 x 18 (670),
      delete 29 x 18 (688), new row 29 x 20 (706)
  kaspo_tools_plan_rows: "Kaspo-Tools.bmp" row 450, the heading picture of
      the walls list, 150 x 24 (one cell)

The positions are the ones the code uses; keep both in step.
Run: /usr/bin/python3 tools/make_plan_bitmaps.py (needs python3-pil).
"""
from PIL import Image, ImageDraw
from bitmaplib import *  # noqa: F401,F403  shared colours and helpers

WHITE = (255, 255, 255)
WALL = (205, 92, 72)
RASTER = (48, 207, 207)
HEAD = (222, 230, 181)
DARK = (16, 16, 16)  # ink of pictures drawn without a transparent colour

# Row offsets in "Kaspo-Buttons.bmp" (walltable.cpp uses the same numbers).
TABLE_SORT, TABLE_PROPS, TABLE_DELETE, TABLE_NEW = 640, 670, 688, 706
KASPO_BUTTONS_TABLE_HEIGHT = 726 - 640
KASPO_BUTTONS_WIDTH = 4 * 56
# Row offset in "Kaspo-Tools.bmp" (wallstab.cpp).
TOOLS_WALL_HEADING = 450
KASPO_TOOLS_PLAN_HEIGHT = 24


# ---------------------------------------------------------------------------
# Table editor

def make_tabel_head():
    """Column titles; every column box lies over its row field."""
    img, d = new(561, 49)  # paper = transparent
    line = (128, 128, 128)
    # (x1, x2, title, unit) per column; the boxes enclose the fields below.
    cols = [(28, 74, "Nr.", ""), (76, 143, "x", "[m]"), (148, 215, "y", "[m]"),
            (220, 287, "x", "[m]"), (292, 359, "y", "[m]"), (366, 430, "Länge", "[m]"),
            (434, 488, "Breite", "[m]"), (492, 554, "Winkel", "[°]")]
    for x1, x2, title, unit in cols:
        top = 22 if 76 <= x1 <= 292 else 2
        d.rectangle([x1, top, x2, 46], fill=HEAD, outline=line)
        if unit:
            text_c(d, (x1 + x2) / 2, (top + 46) / 2 - 6, title, 11, True, BLUE)
            text_c(d, (x1 + x2) / 2, (top + 46) / 2 + 7, unit, 10, False, DARK)
        else:
            text_c(d, (x1 + x2) / 2, (top + 46) / 2, title, 11, True, BLUE)
    # The point groups above x and y.
    for x1, x2, title in ((76, 215, "Anfangspunkt"), (220, 359, "Endpunkt")):
        d.rectangle([x1, 2, x2, 20], fill=HEAD, outline=line)
        text_c(d, (x1 + x2) / 2, 11, title, 11, True, BLUE)
    save(img, "TabelHead.bmp")


def _small_cells(img, x, y, w, h, icon):
    """Four cells on white (the transparent colour of the table's buttons):
    inactive, normal, mouse over, pressed."""
    d = ImageDraw.Draw(img)
    for state in range(4):
        cx = x + state * w
        d.rectangle([cx, y, cx + w - 1, y + h - 1], fill=WHITE)
        if state == 2:
            d.rectangle([cx, y, cx + w - 1, y + h - 1], outline=(0, 120, 215))
        if state == 3:
            d.rectangle([cx, y, cx + w - 1, y + h - 1], fill=(214, 208, 188), outline=GREY)
        shift = 1 if state == 3 else 0
        icon(d, cx + shift, y + shift, w, h, GREY if state == 0 else None)


def kaspo_buttons_table_cells(img):
    """The wall table's buttons in "Kaspo-Buttons.bmp" (rows 640 .. 725)."""
    def sort_icon(d, x, y, w, h, c):
        d.rectangle([x + 1, y + 1, x + w - 2, y + h - 2], outline=c or (128, 128, 128))
        for k, length in enumerate((20, 14, 8)):
            d.rectangle([x + 10, y + 7 + 6 * k, x + 10 + length, y + 9 + 6 * k], fill=c or BLUE)
        d.line([(x + 40, y + 5), (x + 40, y + 21)], fill=c or GREEN, width=3)
        d.polygon([(x + 35, y + 19), (x + 45, y + 19), (x + 40, y + 26)], fill=c or GREEN)

    def props_icon(d, x, y, w, h, c):
        d.rectangle([x + 2, y + 6, x + 17, y + 12], fill=c or WALL, outline=c or DARK)
        d.line([(x + 9, y + 16), (x + 17, y + 2)], fill=c or BLUE, width=2)

    def delete_icon(d, x, y, w, h, c):
        d.line([(x + 9, y + 3), (x + 19, y + 14)], fill=c or RED, width=3)
        d.line([(x + 19, y + 3), (x + 9, y + 14)], fill=c or RED, width=3)

    def new_icon(d, x, y, w, h, c):
        d.rectangle([x + 2, y + 8, x + 19, y + 14], fill=c or WALL, outline=c or DARK)
        d.rectangle([x + 21, y + 3, x + 23, y + 16], fill=c or GREEN)
        d.rectangle([x + 16, y + 8, x + 28, y + 10], fill=c or GREEN)

    _small_cells(img, 0, TABLE_SORT, 56, 30, sort_icon)
    _small_cells(img, 0, TABLE_PROPS, 20, 18, props_icon)
    _small_cells(img, 0, TABLE_DELETE, 29, 18, delete_icon)
    _small_cells(img, 0, TABLE_NEW, 29, 20, new_icon)


def kaspo_tools_plan_rows(img):
    """The heading picture at the top of the walls list (row 450)."""
    d = ImageDraw.Draw(img)
    y = TOOLS_WALL_HEADING
    d.rectangle([0, y, 149, y + 23], fill=PAPER)
    d.rectangle([3, y + 9, 27, y + 15], fill=WALL, outline=DARK)
    d.rectangle([24, y + 3, 26, y + 13], fill=GREEN)
    d.rectangle([20, y + 7, 30, y + 9], fill=GREEN)
    text(d, 36, y + 16, "neue Wandscheibe", 10, True, BLUE)
    d.line([(2, y + 22), (147, y + 22)], fill=(160, 160, 160))


# ---------------------------------------------------------------------------
# Property sheet

TABS = ((0, 85, "Lasten"), (86, 169, "Material"), (170, 289, "Nachweis"))


def make_props():
    img = Image.new("RGB", (290, 168), KEY)
    d = ImageDraw.Draw(img)
    for raised in range(3):
        row = Image.new("RGB", (290, 30), KEY)  # each look drawn apart, cut at its row
        d = ImageDraw.Draw(row)
        y = 0
        for k, (x1, x2, name) in enumerate(TABS):
            up = k == raised
            top = y + (1 if up else 6)
            face = PAPER if up else (226, 222, 206)
            d.rounded_rectangle([x1 + 1, top, x2 - 1, y + 33], radius=5, fill=face,
                                outline=(128, 128, 128))
            d.line([(x1 + 3, top + 1), (x2 - 3, top + 1)], fill=WHITE)
            text_c(d, (x1 + x2) / 2, (top + y + 29) / 2 + 1, name, 11 if up else 10, up,
                   BLUE if up else DARK)
        # The raised tab opens into the page below; the others stand on a line.
        d.line([(0, y + 29), (289, y + 29)], fill=(128, 128, 128))
        x1, x2, _ = TABS[raised]
        d.line([(x1 + 2, y + 29), (x2 - 2, y + 29)], fill=PAPER)
        img.paste(row, (0, raised * 30))
    d = ImageDraw.Draw(img)

    def cancel(d, x, y, w, h, c):
        d.line([(x + 12, y + 7), (x + 24, y + 19)], fill=c or RED, width=3)
        d.line([(x + 24, y + 7), (x + 12, y + 19)], fill=c or RED, width=3)

    def help_(d, x, y, w, h, c):
        text_c(d, x + w / 2, y + h / 2, "?", 16, True, c or BLUE)

    def confirm(d, x, y, w, h, c):
        d.line([(x + 10, y + 13), (x + 16, y + 19), (x + 27, y + 6)], fill=c or GREEN, width=3)

    button_cells(img, 0, 90, 36, 26, cancel)
    button_cells(img, 0, 116, 36, 26, help_)
    button_cells(img, 0, 142, 36, 26, confirm)
    save(img, "Props.bmp")


def make_hkraft():
    """A wall in elevation with a horizontal force H at its top."""
    img, d = new(101, 101, WHITE)
    # ground
    d.line([(18, 84), (96, 84)], fill=DARK, width=2)
    for x in range(20, 96, 7):
        d.line([(x, 86), (x - 5, 92)], fill=DARK)
    # wall diaphragm (its centre at 49, 49 where the cross lies)
    d.rectangle([30, 24, 88, 83], fill=(232, 190, 160), outline=DARK)
    for yy in range(30, 83, 8):  # courses of the masonry
        d.line([(31, yy), (87, yy)], fill=(190, 140, 110))
    # slab edge on top
    d.rectangle([26, 18, 92, 23], fill=(170, 170, 170), outline=DARK)
    # force H
    d.line([(3, 20), (22, 20)], fill=RED, width=3)
    d.polygon([(26, 20), (19, 15), (19, 25)], fill=RED)
    text(d, 6, 14, "H", 12, True, RED)
    save(img, "HKraft.bmp")


# ---------------------------------------------------------------------------
# Raster sheet

def make_raster_sheet():
    """Background of the raster sheet's area (550 x 451, drawn fixed): the
    fields stand on the left (x 16 .. 386); the sketch on the right shows what
    the values mean."""
    img, d = new(550, 451)
    x0, y0 = 404, 150  # sketch origin
    xs = [x0, x0 + 35, x0 + 85]
    ys = [y0, y0 + 50, y0 + 90]
    d.rectangle([392, 84, 528, 310], fill=WHITE, outline=(180, 180, 180))
    for x in xs:
        d.line([(x, ys[0] - 6), (x, ys[-1] + 6)], fill=RASTER, width=1)
    for y in ys:
        d.line([(xs[0] - 6, y), (xs[-1] + 6, y)], fill=RASTER, width=1)
    for x in xs:
        for y in ys:
            d.ellipse([x - 2, y - 2, x + 2, y + 2], fill=(0, 140, 140))
    # dimension chains above and at the right
    yd = y0 - 18
    d.line([(0 + x0, yd), (xs[-1], yd)], fill=DARK)
    for x in xs:
        d.line([(x, yd - 3), (x, yd + 3)], fill=DARK)
    text_c(d, (xs[0] + xs[1]) / 2, yd - 8, "dx1", 10, False, BLUE)
    text_c(d, (xs[1] + xs[2]) / 2, yd - 8, "dx2", 10, False, BLUE)
    xd = xs[-1] + 14
    d.line([(xd, ys[0]), (xd, ys[-1])], fill=DARK)
    for y in ys:
        d.line([(xd - 3, y), (xd + 3, y)], fill=DARK)
    text(d, xd + 4, (ys[0] + ys[1]) / 2 + 4, "dy1", 10, False, BLUE)
    text(d, xd + 4, (ys[1] + ys[2]) / 2 + 4, "dy2", 10, False, BLUE)
    # origin x0, y0: the first lines
    d.ellipse([xs[0] - 4, ys[0] - 4, xs[0] + 4, ys[0] + 4], outline=RED)
    text(d, 398, ys[-1] + 26, "o  x0, y0", 9, False, DARK)
    text(d, 398, ys[-1] + 40, "•  Fangpunkte", 9, False, DARK)
    text(d, 398, 102, "Maßlinien", 11, True, BLUE)
    save(img, "RasterSheet.bmp")


if __name__ == "__main__":
    make_tabel_head()
    make_props()
    make_hkraft()
    make_raster_sheet()
