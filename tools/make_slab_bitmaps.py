#!/usr/bin/python3
"""Draws the pictures of the slab load schemes into data/ as 24-bit BMP.

  MissAreaSel.bmp        picture strip of the 13 opening shapes for the
                         picture choice of "Fehlfläche erzeugen": cells of
                         62 x 49, column 0 active, column 1 inactive, row k
                         shape k; white is transparent.
  MissAreaButs.bmp       the five buttons of "Fehlflächen definieren": one
                         row of 26 x 26 cells per button (new, delete,
                         calculator, help, confirm), four cells side by side
                         (inactive, normal, mouse over, pressed).
  MissAreaProp.bmp       preview of each shape: 303 x 302 tiles at x 0, 304,
                         608, 912 and y 0, 305, 610, 915; shape s in column
                         s mod 4, row s div 4; the inactive mark at 304, 915;
                         white is transparent. The dimension captions stand
                         beside the places of the number fields, which
                         loads/lastschema_view.cpp keeps in the same table
                         (FIELDS below; --table prints it as C++).
  PlateShemeDirectData.bmp  241 x 61 head of the entry panel of directly
                         given ordinates, over the columns of its fields;
                         drawn with the panel colour RGB 255, 251, 240 as
                         transparent colour.

Run: /usr/bin/python3 tools/make_slab_bitmaps.py [--table]
"""
import sys
from PIL import Image, ImageDraw
from bitmaplib import font, save, text, button_cells, new, INK, GREY, RED, GREEN, BLUE

WHITE = (255, 255, 255)
SLAB = (220, 220, 220)        # slab fill of the slab view
HOLE = (166, 202, 240)        # opening, light blue as the list icons
HOLE_OFF = (205, 205, 205)
DIM = (0, 64, 160)            # dimension lines and captions
PANEL = (255, 251, 240)       # colour of the view areas

# ---------------------------------------------------------------------------
# Geometry of the shapes (slab rectangle xL, xR, yO, yU; y downwards)


def polygon(form, xL, xR, yO, yU, x0, b, y0, h):
    return {
        0: [(xL, yO), (xL + x0, yO), (xL, yO + y0)],
        1: [(xR - x0, yO), (xR, yO), (xR, yO + y0)],
        2: [(xR, yU - y0), (xR, yU), (xR - x0, yU)],
        3: [(xL, yU - y0), (xL + x0, yU), (xL, yU)],
        4: [(xL, yO), (xL + x0, yO), (xL + x0, yO + y0), (xL, yO + y0)],
        5: [(xR - x0, yO), (xR, yO), (xR, yO + y0), (xR - x0, yO + y0)],
        6: [(xR - x0, yU - y0), (xR, yU - y0), (xR, yU), (xR - x0, yU)],
        7: [(xL, yU - y0), (xL + x0, yU - y0), (xL + x0, yU), (xL, yU)],
        8: [(xL + x0, yO), (xL + x0 + b, yO), (xL + x0 + b, yO + h), (xL + x0, yO + h)],
        9: [(xR - b, yO + y0), (xR, yO + y0), (xR, yO + y0 + h), (xR - b, yO + y0 + h)],
        10: [(xL + x0, yU - h), (xL + x0 + b, yU - h), (xL + x0 + b, yU), (xL + x0, yU)],
        11: [(xL, yO + y0), (xL + b, yO + y0), (xL + b, yO + y0 + h), (xL, yO + y0 + h)],
        12: [(xL + x0, yO + y0), (xL + x0 + b, yO + y0), (xL + x0 + b, yO + y0 + h),
             (xL + x0, yO + y0 + h)],
    }[form]


INNER = {0: [1], 1: [2], 2: [2], 3: [0], 4: [1, 2], 5: [2, 3], 6: [0, 3], 7: [0, 1],
         8: [1, 2, 3], 9: [0, 2, 3], 10: [0, 1, 3], 11: [0, 1, 2], 12: [0, 1, 2, 3]}

# ---------------------------------------------------------------------------
# Picture strip of the picture choice: 62 x 49 cells


def sel_bmp():
    cw, ch = 62, 49
    img = Image.new("RGB", (2 * cw, 13 * ch), WHITE)
    d = ImageDraw.Draw(img)
    # A small slab of 50 x 36 pixels with a typical opening of each shape.
    sizes = {k: (22, 0, 18, 0) for k in range(8)}
    sizes.update({8: (14, 20, 0, 14), 9: (0, 14, 9, 16), 10: (14, 20, 0, 14), 11: (0, 14, 9, 16),
                  12: (14, 20, 10, 14)})
    for col in range(2):
        for k in range(13):
            ox, oy = col * cw, k * ch
            xL, xR, yO, yU = ox + 6, ox + 55, oy + 6, oy + 42
            x0, b, y0, h = sizes[k]
            fill_slab = SLAB if col == 0 else (235, 235, 235)
            line = INK if col == 0 else GREY
            d.rectangle([xL, yO, xR, yU], fill=fill_slab)
            p = polygon(k, xL, xR, yO, yU, x0, b, y0, h)
            d.polygon(p, fill=HOLE if col == 0 else HOLE_OFF)
            d.rectangle([xL, yO, xR, yU], outline=line)
            n = len(p)
            for i in INNER[k]:
                d.line([p[i], p[(i + 1) % n]], fill=line)
    save(img, "MissAreaSel.bmp")

# ---------------------------------------------------------------------------
# Buttons of the openings sheet: five rows of four 26 x 26 cells


def buts_bmp():
    s = 26
    img = Image.new("RGB", (4 * s, 5 * s), (192, 192, 192))

    def new_icon(d, x, y, w, h, c):
        d.rectangle([x + 5, y + 8, x + 18, y + 19], fill=(235, 235, 235) if c else HOLE,
                    outline=c or INK)
        d.rectangle([x + 15, y + 3, x + 17, y + 13], fill=c or GREEN)
        d.rectangle([x + 11, y + 7, x + 21, y + 9], fill=c or GREEN)

    def delete_icon(d, x, y, w, h, c):
        d.rectangle([x + 5, y + 8, x + 18, y + 19], fill=(235, 235, 235) if c else HOLE,
                    outline=c or INK)
        col = c or RED
        d.line([x + 8, y + 5, x + 20, y + 17], fill=col, width=3)
        d.line([x + 20, y + 5, x + 8, y + 17], fill=col, width=3)

    def calc_icon(d, x, y, w, h, c):
        d.rectangle([x + 6, y + 3, x + 19, y + 22], fill=(250, 250, 250) if not c else (235, 235, 235),
                    outline=c or INK)
        d.rectangle([x + 8, y + 5, x + 17, y + 8], fill=c or (120, 170, 120))
        for r in range(3):
            for q in range(3):
                d.rectangle([x + 8 + 3 * q, y + 11 + 3 * r, x + 9 + 3 * q, y + 12 + 3 * r],
                            fill=c or INK)

    def help_icon(d, x, y, w, h, c):
        f = font(17, True)
        d.text((x + 13, y + 13), "?", font=f, fill=c or (0, 0, 160), anchor="mm")

    def ok_icon(d, x, y, w, h, c):
        col = c or GREEN
        d.line([(x + 6, y + 13), (x + 11, y + 19), (x + 20, y + 6)], fill=col, width=3)

    for row, icon in enumerate([new_icon, delete_icon, calc_icon, help_icon, ok_icon]):
        button_cells(img, 0, row * s, s, s, icon)
    save(img, "MissAreaButs.bmp")

# ---------------------------------------------------------------------------
# Preview tiles with dimension lines; the number fields of the sheet stand
# at FIELDS[shape][parameter] = (x, base line y) in the tile.

TW, TH = 303, 302
XL, XR, YO, YU = 78, 225, 40, 262   # slab in the tile
NOMINAL = {  # x0, b, y0, h in tile pixels
    0: (100, 0, 130, 0), 1: (100, 0, 130, 0), 2: (100, 0, 130, 0), 3: (100, 0, 130, 0),
    4: (85, 0, 110, 0), 5: (85, 0, 110, 0), 6: (85, 0, 110, 0), 7: (85, 0, 110, 0),
    8: (40, 70, 0, 90), 9: (0, 80, 60, 100), 10: (40, 70, 0, 90), 11: (0, 80, 60, 100),
    12: (35, 75, 55, 95),
}
NAMES = ["x0", "b", "y0", "h"]
FIELD_CHARS = 5          # "%5.2f" in the 7-pixel font
FIELD_W = 7 * FIELD_CHARS


def dims(form):
    """Dimension lines of a shape: (parameter, kind, a, b, at)."""
    x0, b, y0, h = NOMINAL[form]
    top, bottom, left, right = YO - 8, YU + 8, XL - 12, XR + 12
    if form in (0, 4):
        return [(0, "h", XL, XL + x0, top), (2, "v", YO, YO + y0, left)]
    if form in (1, 5):
        return [(0, "h", XR - x0, XR, top), (2, "v", YO, YO + y0, right)]
    if form in (2, 6):
        return [(0, "h", XR - x0, XR, bottom), (2, "v", YU - y0, YU, right)]
    if form in (3, 7):
        return [(0, "h", XL, XL + x0, bottom), (2, "v", YU - y0, YU, left)]
    if form == 8:
        return [(0, "h", XL, XL + x0, top), (1, "hi", XL + x0, XL + x0 + b, YO + h + 8),
                (3, "vi", YO, YO + h, XL + x0 + b + 10)]
    if form == 10:
        return [(0, "h", XL, XL + x0, bottom), (1, "ha", XL + x0, XL + x0 + b, YU - h - 8),
                (3, "vi", YU - h, YU, XL + x0 + b + 10)]
    if form == 9:
        return [(2, "v", YO, YO + y0, right), (3, "v", YO + y0, YO + y0 + h, right),
                (1, "hi", XR - b, XR, YO + y0 + h + 8)]
    if form == 11:
        return [(2, "v", YO, YO + y0, left), (3, "v", YO + y0, YO + y0 + h, left),
                (1, "hi", XL, XL + b, YO + y0 + h + 8)]
    return [(0, "h", XL, XL + x0, top), (1, "hi", XL + x0, XL + x0 + b, YO + y0 + h + 8),
            (2, "v", YO, YO + y0, left), (3, "vi", YO + y0, YO + y0 + h, XL + x0 + b + 10)]


def field_place(kind, a, b, at):
    """Place of the number field (x, base line y) and of its caption."""
    mid = (a + b) // 2
    if kind in ("h", "hi", "ha"):      # caption and field in a row beside the line
        bx = mid - 38
        y = at - 10 if at < YO or kind == "ha" else at + 19   # above or below it
        return (bx + 40, y), ("row", bx + 30, y)
    if kind == "v":                    # caption above the field in the margin
        fx = 16 if at < XL else XR + 22
        return (fx, mid + 14), ("above", fx + FIELD_W // 2, mid - 6)
    bx = at + 6                          # "vi": beside a line inside the slab
    return (bx + 40, mid + 5), ("row", bx + 30, mid + 5)


FIELDS = {}
for _k in range(13):
    FIELDS[_k] = {}
    for (_p, _kind, _a, _b, _at) in dims(_k):
        FIELDS[_k][_p] = field_place(_kind, _a, _b, _at)[0]


def arrow_line(d, kind, a, b, at):
    if kind in ("h", "hi", "ha"):
        d.line([a, at, b, at], fill=DIM)
        for x in (a, b):
            d.line([x, at - 5, x, at + 5], fill=DIM)
            d.line([x - 3, at + 3, x + 3, at - 3], fill=DIM, width=2)
    else:
        d.line([at, a, at, b], fill=DIM)
        for y in (a, b):
            d.line([at - 5, y, at + 5, y], fill=DIM)
            d.line([at - 3, y + 3, at + 3, y - 3], fill=DIM, width=2)


def tile(d, ox, oy, form):
    x0, b, y0, h = NOMINAL[form]
    xL, xR, yO, yU = ox + XL, ox + XR, oy + YO, oy + YU
    d.rectangle([xL, yO, xR, yU], fill=SLAB)
    p = polygon(form, xL, xR, yO, yU, x0, b, y0, h)
    d.polygon(p, fill=HOLE)
    d.rectangle([xL, yO, xR, yU], outline=INK)
    n = len(p)
    for i in INNER[form]:
        d.line([p[i], p[(i + 1) % n]], fill=INK, width=2)
    for (par, kind, a, bb, at) in dims(form):
        if kind in ("h", "hi", "ha"):
            arrow_line(d, kind, ox + a, ox + bb, oy + at)
        else:
            arrow_line(d, kind, oy + a, oy + bb, ox + at)
        (fx, fy), (mode, cx, cy) = field_place(kind, a, bb, at)
        f = font(12, True)
        label = NAMES[par]
        if mode == "row":
            d.text((ox + cx, oy + cy), label + " =", font=f, fill=DIM, anchor="rs")
        else:
            d.text((ox + cx, oy + cy), label, font=f, fill=DIM, anchor="ms")
        # White place of the field (the field draws its own frame).
        d.rectangle([ox + fx - 5, oy + fy - 12, ox + fx + FIELD_W + 5, oy + fy + 4], fill=WHITE)


def inactive_tile(d, ox, oy):
    # Red diagonal cross over the slab and the word "inaktiv".
    xL, xR, yO, yU = ox + XL, ox + XR, oy + YO, oy + YU
    d.line([xL, yO, xR, yU], fill=(210, 0, 0), width=3)
    d.line([xR, yO, xL, yU], fill=(210, 0, 0), width=3)
    cx, cy = (xL + xR) // 2, (yO + yU) // 2
    d.rectangle([cx - 44, cy - 12, cx + 44, cy + 12], fill=(255, 235, 235), outline=(210, 0, 0))
    d.text((cx, cy), "inaktiv", font=font(15, True), fill=(210, 0, 0), anchor="mm")


def prop_bmp():
    img = Image.new("RGB", (912 + TW, 915 + TH), WHITE)
    d = ImageDraw.Draw(img)
    for k in range(13):
        tile(d, (k % 4) * 304, (k // 4) * 305, k)
    inactive_tile(d, 304, 915)
    save(img, "MissAreaProp.bmp")

# ---------------------------------------------------------------------------
# Head of the entry panel of direct ordinates: 241 x 61. The panel writes
# the numbers right-aligned at x 40, qa from x 60 and qe from x 150 (fields
# of eight characters of 7 pixels).


def direct_bmp():
    img, d = new(241, 61, PANEL)
    text(d, 40, 56, "Nr.", 11, True, INK, "rs")
    # Trapezoidal line load over a wall from x 60 to x 206.
    d.polygon([(64, 30), (202, 12), (202, 40), (64, 40)], fill=(215, 230, 250))
    d.line([(64, 30), (202, 12)], fill=DIM)
    for x in range(70, 202, 12):
        top = 30 - (x - 64) * 18 / 138
        d.line([x, top + 2, x, 38], fill=DIM)
        d.polygon([(x - 2, 36), (x + 2, 36), (x, 39)], fill=DIM)
    d.rectangle([60, 41, 206, 44], fill=INK)
    text(d, 62, 26, "qa", 12, True, DIM, "ls")
    text(d, 206, 9, "qe", 12, True, DIM, "rs")
    text(d, 88, 57, "qa [kN/m]", 10, False, INK, "ms")
    text(d, 178, 57, "qe [kN/m]", 10, False, INK, "ms")
    # A column's force V is entered in the qa column.
    for k, line in enumerate(["Stütze:", "V in", "Spalte qa"]):
        text(d, 2, 11 + 11 * k, line, 9, False, GREY)
    save(img, "PlateShemeDirectData.bmp")


def print_table():
    print("// Generated by tools/make_slab_bitmaps.py --table: x0, b, y0, h.")
    for k in range(13):
        row = []
        for p in range(4):
            row.append("{%d, %d}" % FIELDS[k][p] if p in FIELDS[k] else "{-1, -1}")
        print("    {{" + ", ".join(row) + "}},  // %d" % k)


if __name__ == "__main__":
    if "--table" in sys.argv:
        print_table()
    else:
        sel_bmp()
        buts_bmp()
        prop_bmp()
        direct_bmp()
