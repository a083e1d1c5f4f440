#!/usr/bin/python3
"""Draws the pictures of the load structure into data/ as 24-bit BMP.

Load-Buttons.bmp serves every page that cuts pictures from it:
- the tree pictures of the loads tab (Draw_Load_Button in
  loads/actions_tab.cpp): 19 x 16 pictures with their left edge at x = 201,
  183 x 30 headers with their left edge at x = 248, at the y of kTreeY;
- picture buttons (four cells side by side: inactive, normal, mouse over,
  pressed; the number handed to Add_Button_to_Area is the top row of the
  cells): the buttons of the loads tab and of the automatic-loads sheet
  (rows named in loads/actions_tab.h), the turn buttons of result tab 3
  (distribution/tab3.cpp, 28 x 28 at rows 255, 283, 311, 339), the text
  buttons of the extreme-load pages (distribution/pages.cpp, 26 x 15 at
  row 469), the buttons of the timber floor diaphragm page (39 x 27 at row
  570, 28 x 27 at row 603) and two 180 x 24 buttons of the user-defined wind
  profile (rows 840 and 864).
The background is the page colour RGB 255, 251, 240, which the tree pictures
are drawn transparent with.

LoadsInput.bmp and StuetzInput.bmp are the heads of the wall and column
tables of the page "Lasten"; AutoVLoads.bmp and AutoVLoadq.bmp hold the
captions of the automatic-loads sheet at the places where
loads/actions_vloads_sheet.cpp puts its fields (text base lines); remark.bmp
marks a ψE reduced for the number of storeys.

Run: /usr/bin/python3 tools/make_loads_bitmaps.py (needs python3-pil).
"""
from PIL import Image, ImageDraw
from bitmaplib import (BLUE, GREEN, GREY, INK, PAPER, RED, button_cells, font, label_icon, new,
                       save, text)

BROWN = (150, 90, 40)
PURPLE = (120, 60, 160)
ORANGE = (220, 120, 30)
FRAME = (170, 170, 170)
HEAD = (230, 238, 224)

# Tree pictures: top edge y of pictures 0 ... 29 (11 ... 20 are headers).
TREE_Y = [1, 19, 37, 55, 73, 109, 91, 127, 145, 289, 307, 33, 1, 65, 97,
          1, 1, 1, 1, 1, 1, 163, 181, 199, 217, 235, 253, 271, 325, 343]
TREE_X, HEAD_X = 201, 248

# Button rows (top row of the four cells) and sizes; the same numbers stand
# in loads/actions_tab.h.
BUTTONS = [
    # row, width, height, caption
    (367, 170, 24, "neue Einwirkung erzeugen"),
    (391, 170, 24, "neuen Lastfall erzeugen"),
    (415, 170, 24, "löschen"),
    (439, 150, 30, "im Baumfenster nach\nunten verschieben"),
    (484, 150, 30, "im Baumfenster nach\noben verschieben"),
    (514, 130, 36, "abbrechen"),
    (630, 130, 36, "bestätigen\nund anwenden"),
    (666, 160, 24, "Automatik aktivieren"),
    (690, 160, 24, "Automatik deaktivieren"),
    (714, 160, 24, "bearbeiten"),
    (738, 160, 34, "Imperfektionslasten\naktualisieren"),
    (772, 160, 34, "Erdbebenlasten\naktualisieren"),
    (806, 160, 34, "Wann sollte\naktualisiert werden?"),
    (840, 180, 24, "Funktionsverlauf ansehen"),
    (864, 180, 24, "Hilfe"),
]


# ---- tree pictures ----------------------------------------------------------

def tree_icon(d, n, x, y):
    """Picture n in the 19 x 16 rectangle at (x, y)."""
    r = (x, y, x + 18, y + 15)
    if n == 0:  # "Gesamtbelastung": a sum sign on a blue plate
        d.rectangle(r, fill=BLUE)
        d.text((x + 9.5, y + 8), "Σ", font=font(13, True), fill=(255, 255, 255), anchor="mm")
    elif n == 1:  # an action: a folder of load arrows
        d.rectangle([x + 1, y + 3, x + 17, y + 14], fill=(255, 214, 120), outline=BROWN)
        d.rectangle([x + 1, y + 1, x + 8, y + 3], fill=(255, 214, 120), outline=BROWN)
        for ax in (x + 6, x + 12):
            d.line([ax, y + 5, ax, y + 11], fill=INK)
            d.polygon([(ax - 2, y + 10), (ax + 2, y + 10), (ax, y + 13)], fill=INK)
    elif n == 2:  # an ordinary load case: a sheet with a load arrow
        d.rectangle([x + 3, y + 1, x + 15, y + 14], fill=(255, 255, 255), outline=INK)
        d.line([x + 9, y + 3, x + 9, y + 10], fill=GREEN, width=2)
        d.polygon([(x + 6, y + 9), (x + 12, y + 9), (x + 9, y + 13)], fill=GREEN)
    elif n == 3:  # earthquake: a seismograph line
        d.line([(x + 1, y + 8), (x + 4, y + 8), (x + 6, y + 2), (x + 9, y + 14), (x + 12, y + 4),
                (x + 14, y + 11), (x + 16, y + 8), (x + 18, y + 8)], fill=RED, width=2)
    elif n in (4, 6):  # imperfection: an inclined column (action: on a plate)
        if n == 6:
            d.rectangle(r, fill=(235, 225, 245), outline=PURPLE)
        d.line([x + 6, y + 14, x + 12, y + 2], fill=PURPLE, width=3)
        d.line([x + 3, y + 14, x + 15, y + 14], fill=INK)
        d.line([x + 12, y + 2, x + 12, y + 14], fill=GREY)
    elif n == 5:  # wind: three gusts
        for k, (a, b) in enumerate(((2, 14), (4, 17), (2, 12))):
            yy = y + 3 + 5 * k
            d.line([x + a, yy, x + b, yy], fill=BLUE, width=2)
            d.arc([x + b - 4, yy - 4, x + b + 1, yy + 1], 270, 90, fill=BLUE)
    elif n == 7:  # braking: a horizontal force on a wheel
        d.ellipse([x + 9, y + 7, x + 17, y + 15], outline=INK, width=2)
        d.line([x + 1, y + 5, x + 12, y + 5], fill=RED, width=2)
        d.polygon([(x + 1, y + 5), (x + 5, y + 2), (x + 5, y + 8)], fill=RED)
    elif n == 29:  # earth pressure: a triangle of pressure against a wall
        d.rectangle([x + 14, y + 1, x + 17, y + 15], fill=GREY)
        d.polygon([(x + 13, y + 1), (x + 13, y + 15), (x + 2, y + 15)], fill=(205, 170, 120), outline=BROWN)
    else:  # pictures without a use: a neutral marker
        d.rectangle([x + 5, y + 4, x + 13, y + 11], outline=GREY)


def tree_header(d, x, y, n, caption):
    """Header n, 183 x 30 at (x, y), with its tree picture and caption."""
    d.rounded_rectangle([x, y, x + 182, y + 29], radius=5, fill=HEAD, outline=(120, 150, 110))
    tree_icon(d, n, x + 6, y + 7)
    text(d, x + 32, y + 20, caption, 12, True, INK)


# ---- small button faces -----------------------------------------------------

def arrow_icon(direction):
    def icon(d, x, y, w, h, c):
        col = c or BLUE
        cx, cy = x + w / 2, y + h / 2
        pts = {"up": [(cx, cy - 8), (cx - 7, cy + 4), (cx + 7, cy + 4)],
               "down": [(cx, cy + 8), (cx - 7, cy - 4), (cx + 7, cy - 4)],
               "left": [(cx - 8, cy), (cx + 4, cy - 7), (cx + 4, cy + 7)],
               "right": [(cx + 8, cy), (cx - 4, cy - 7), (cx - 4, cy + 7)]}[direction]
        d.polygon(pts, fill=col)
    return icon


def dots_icon(d, x, y, w, h, c):
    for k in range(3):
        d.rectangle([x + 7 + 5 * k, y + 9, x + 8 + 5 * k, y + 10], fill=c or INK)


def refresh_icon(d, x, y, w, h, c):
    col = c or GREEN
    d.arc([x + 10, y + 4, x + 29, y + 23], 30, 320, fill=col, width=3)
    d.polygon([(x + 27, y + 3), (x + 30, y + 11), (x + 22, y + 9)], fill=col)


def pencil_icon(d, x, y, w, h, c):
    col = c or BROWN
    d.line([x + 7, y + 20, x + 20, y + 7], fill=col, width=4)
    d.polygon([(x + 5, y + 23), (x + 6, y + 18), (x + 9, y + 21)], fill=c or INK)


def make_load_buttons():
    img = Image.new("RGB", (720, 888), PAPER)
    d = ImageDraw.Draw(img)
    for n in list(range(0, 11)) + list(range(21, 30)):
        tree_icon(d, n, TREE_X, TREE_Y[n])
    tree_header(d, HEAD_X, TREE_Y[11], 1, "Einwirkung")
    tree_header(d, HEAD_X, TREE_Y[12], 2, "Lastfall")
    tree_header(d, HEAD_X, TREE_Y[13], 4, "Imperfektionslastfall")
    tree_header(d, HEAD_X, TREE_Y[14], 6, "Imperfektionen")
    # Turn buttons of the perspective result views: up, down, left, right.
    for row, direction in ((255, "up"), (283, "down"), (311, "left"), (339, "right")):
        button_cells(img, 0, row, 28, 28, arrow_icon(direction))
    button_cells(img, 0, 469, 26, 15, dots_icon)   # text buttons of the extreme-load pages
    button_cells(img, 0, 570, 39, 27, refresh_icon)  # "alle Positionen aktualisieren"
    button_cells(img, 0, 603, 28, 27, pencil_icon)   # "Positionen bearbeiten"
    for row, w, h, caption in BUTTONS:
        button_cells(img, 0, row, w, h, label_icon(caption, 11))
    save(img, "Load-Buttons.bmp")


# ---- table heads of the page "Lasten" -----------------------------------------

def table_head(w, columns):
    """Two-line head (name, unit) of a table; columns = (x, name, unit)."""
    img, d = new(w, 31)
    d.rectangle([0, 0, w - 1, 30], fill=HEAD, outline=FRAME)
    for x, name, unit in columns:
        text(d, x, 13, name, 11, True)
        text(d, x, 27, unit, 10, False, (90, 90, 90))
    return img


def make_table_heads():
    # Wall rows: number at x + 10, fields qa, qe, H at x + 60, 150, 240.
    save(table_head(331, [(10, "Wand", "-"), (64, "qa", "kN/m"), (154, "qe", "kN/m"),
                          (244, "H", "kN")]), "LoadsInput.bmp")
    # Column rows: number at x + 10, the force at x + 60.
    save(table_head(161, [(10, "Stütze", "-"), (64, "V", "kN")]), "StuetzInput.bmp")


# ---- the automatic-loads sheet ----------------------------------------------------
# Base lines and columns used by loads/actions_vloads_sheet.cpp.
CAPTION_X = 40
UNIT_X = 466
SUM_LINE = (40, 520)


def group_frame(d, y1, y2):
    # The sheet's view is 581 pixels wide beside its slider: the pictures
    # are 576 wide, their frames end at 570.
    d.rounded_rectangle([8, y1, 570, y2], radius=6, fill=(255, 255, 255), outline=FRAME)


def rows(d, y0, captions, units, sum_caption, sum_unit):
    for k, (cap, unit) in enumerate(zip(captions, units)):
        y = y0 + 24 * k
        text(d, CAPTION_X, y, cap, 11)
        if unit:
            text(d, UNIT_X, y, unit, 11)
    y_line = y0 + 24 * (len(captions) - 1) + 10
    d.line([SUM_LINE[0], y_line, SUM_LINE[1], y_line], fill=INK)
    y = y_line + 18
    text(d, CAPTION_X, y, sum_caption, 11, True)
    text(d, UNIT_X, y, sum_unit, 11, True)


def make_autovloads():
    img, d = new(576, 501)
    # walls: check boxes on line 24, rows from 50, sum on 126
    group_frame(d, 4, 138)
    rows(d, 50, ["Eigengewicht:", "zusätzlich (Putz o.ä.):", "Multiplikator (Anzahl Geschosse):"],
         ["kN/m", "kN/m", ""], "Summe (Wände):", "kN/m")
    # columns: 140 lower
    group_frame(d, 144, 278)
    rows(d, 190, ["Eigengewicht:", "zusätzlich (Putz o.ä.):", "Multiplikator (Anzahl Geschosse):"],
         ["kN", "kN", ""], "Summe (Stützen):", "kN")
    # slabs: check box on 304, scheme on 330, rows from 356, sum on 432
    group_frame(d, 284, 446)
    text(d, CAPTION_X, 330, "Verteilungsfunktion:", 11)
    rows(d, 356, ["Eigengewicht:", "zusätzlich (Putz, Estrich o.ä.):",
                  "Multiplikator (Anzahl Deckenplatten):"],
         ["kN/m²", "kN/m²", ""], "Summe (Deckenplatten):", "kN/m²")
    save(img, "AutoVLoads.bmp")

    img, d = new(576, 181)
    group_frame(d, 4, 130)
    text(d, CAPTION_X, 26, "Verteilungsfunktion:", 11)
    rows(d, 52, ["Lastordinate (eine Deckenplatte):", "Multiplikator (Anzahl Deckenplatten):"],
         ["kN/m²", ""], "Summe (Deckenplatten):", "kN/m²")
    save(img, "AutoVLoadq.bmp")


def make_remark():
    img, d = new(17, 17)
    d.ellipse([0, 0, 16, 16], fill=(255, 210, 60), outline=BROWN)
    d.text((8.5, 8.5), "!", font=font(12, True), fill=INK, anchor="mm")
    save(img, "remark.bmp")


if __name__ == "__main__":
    make_load_buttons()
    make_table_heads()
    make_autovloads()
    make_remark()
