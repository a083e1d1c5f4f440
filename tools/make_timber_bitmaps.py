#!/usr/bin/python3
"""Draws the pictures of the timber wall pages into data/.

- "V-Mittel.bmp": the button "Verbindungsmittel" of the timber frame wall's
  check page and of the dowel- and nail-laminated wall's material page, four
  cells of 99 x 40 side by side (inactive, normal, mouse over, pressed).
- "haken.bmp", "bombe.bmp": the fastener status beside that button (28 x 40,
  RGB 128, 255, 255 transparent): the connection is taken / refused.
- "VollHolz-Props.bmp", "VollHolz-Props2.bmp", "VollHolz-Props3.bmp": the
  material pages of the cross-laminated wall with its cover layers in X
  (horizontal boards) and in Z (upright boards), and of the dowel- and
  nail-laminated wall, 676 x 540 at
  (0, 0) of the page (walltypes/solidtimber/vollholz_pages.cpp). The page
  draws them with its own background RGB 255, 251, 240 transparent, so the
  paper of the picture is that colour; the page's items stand on the free
  places: the options "Wandtyp" (x 15..150, y 15..90), the right column from
  x 470 (y up to 270), the thickness at (30, 383) / the thickness field at
  (17, 383) and the message line from y 500.
Run: /usr/bin/python3 tools/make_timber_bitmaps.py (needs python3-pil).
"""
from PIL import ImageDraw

from bitmaplib import GREY, INK, new, save, text, button_cells

STEEL = (120, 124, 130)
LIGHT = (200, 204, 210)
DARK = (60, 62, 66)
WOOD = (232, 205, 160)
WOOD_DARK = (214, 178, 122)
WOOD_LINE = (170, 128, 75)
CYAN = (128, 255, 255)
GREEN = (20, 140, 20)
POINT = (62, 124, 187)


# ---- the button and the status ------------------------------------------------

def fastener_icon(d, x, y, w, h, c):
    """A nail, a staple and a screw side by side, in a cell of w x h."""
    ink = c or DARK
    fill = c or LIGHT
    # nail: flat head, shank, point
    nx = x + 22
    d.rectangle([nx - 6, y + 7, nx + 6, y + 9], fill=fill, outline=ink)
    d.rectangle([nx - 1, y + 10, nx + 1, y + 28], fill=fill, outline=ink)
    d.polygon([(nx - 1, y + 29), (nx + 1, y + 29), (nx, y + 33)], fill=ink)
    # staple: a bridge and two legs
    sx = x + 49
    d.line([sx - 8, y + 9, sx + 8, y + 9], fill=ink, width=2)
    d.line([sx - 8, y + 9, sx - 8, y + 31], fill=ink, width=2)
    d.line([sx + 8, y + 9, sx + 8, y + 31], fill=ink, width=2)
    # screw: countersunk head, threaded shank
    cx = x + 77
    d.polygon([(cx - 7, y + 7), (cx + 7, y + 7), (cx + 2, y + 12), (cx - 2, y + 12)], fill=fill, outline=ink)
    d.line([cx - 3, y + 8, cx + 3, y + 8], fill=ink)
    d.rectangle([cx - 2, y + 12, cx + 2, y + 29], fill=fill, outline=ink)
    for ty in range(y + 15, y + 29, 3):
        d.line([cx - 4, ty, cx + 4, ty + 2], fill=ink)
    d.polygon([(cx - 2, y + 29), (cx + 2, y + 29), (cx, y + 34)], fill=ink)


def button():
    img, _ = new(4 * 99, 40)
    button_cells(img, 0, 0, 99, 40, fastener_icon)
    save(img, "V-Mittel.bmp")


def status_pictures():
    # Taken: a green tick in a ring.
    img, d = new(28, 40, CYAN)
    d.ellipse([1, 7, 26, 32], fill=(230, 250, 225), outline=GREEN, width=2)
    d.line([(7, 20), (12, 26), (21, 13)], fill=GREEN, width=3)
    save(img, "haken.bmp")
    # Refused: a bomb with a burning fuse.
    img, d = new(28, 40, CYAN)
    d.ellipse([2, 14, 25, 37], fill=(40, 40, 44), outline=(0, 0, 0))
    d.ellipse([7, 19, 12, 24], fill=(140, 140, 150))
    d.rectangle([11, 10, 16, 15], fill=(70, 70, 76), outline=(0, 0, 0))
    d.line([(14, 10), (16, 6), (20, 4)], fill=(120, 90, 40), width=2)
    for dx, dy in ((0, -3), (3, 0), (0, 3), (-3, 0), (2, -2), (2, 2), (-2, 2), (-2, -2)):
        d.line([(21, 4), (21 + dx, 4 + dy)], fill=(230, 40, 20))
    d.point((21, 4), fill=(255, 220, 0))
    save(img, "bombe.bmp")


# ---- the material pages ---------------------------------------------------------

def arrow(d, x1, y1, x2, y2, fill=INK):
    """A line with an arrow head at (x2, y2) (horizontal or vertical)."""
    d.line([x1, y1, x2, y2], fill=fill)
    if y1 == y2:
        s = 1 if x2 > x1 else -1
        d.polygon([(x2, y2), (x2 - 7 * s, y2 - 3), (x2 - 7 * s, y2 + 3)], fill=fill)
    else:
        s = 1 if y2 > y1 else -1
        d.polygon([(x2, y2), (x2 - 3, y2 - 7 * s), (x2 + 3, y2 - 7 * s)], fill=fill)


def axes(d, x, y):
    """The wall's axes: X along the wall, Z upwards, from (x, y)."""
    arrow(d, x, y, x + 44, y, POINT)
    arrow(d, x, y, x, y - 44, POINT)
    text(d, x + 48, y + 4, "X", 11, True, POINT)
    text(d, x - 4, y - 50, "Z", 11, True, POINT)


def dimension_v(d, x, y1, y2, x_from):
    """A vertical dimension line at x from y1 to y2, with extension lines
    from x_from."""
    d.line([x_from, y1, x - 4, y1], fill=INK)
    d.line([x_from, y2, x - 4, y2], fill=INK)
    arrow(d, x, (y1 + y2) // 2, x, y1)
    arrow(d, x, (y1 + y2) // 2, x, y2)


def dimension_h(d, y, x1, x2, y_from):
    """A horizontal dimension line at y from x1 to x2, extension lines from
    y_from."""
    d.line([x1, y_from, x1, y + 4], fill=INK)
    d.line([x2, y_from, x2, y + 4], fill=INK)
    d.line([x1 - 10, y, x2 + 10, y], fill=INK)
    for x in (x1, x2):
        d.line([x - 3, y + 3, x + 3, y - 3], fill=INK, width=2)


def leader(d, x1, y1, x2, y2):
    """A pointer line ending in a dot at (x2, y2)."""
    d.line([x1, y1, x2, y2], fill=INK)
    d.ellipse([x2 - 2, y2 - 2, x2 + 2, y2 + 2], fill=INK)


def board_rows(d, x1, y1, x2, y2, step, fill=WOOD):
    """Horizontal boards with their joints and a little grain."""
    d.rectangle([x1, y1, x2, y2], fill=fill, outline=WOOD_LINE)
    for y in range(y1 + step, y2, step):
        d.line([x1, y, x2, y], fill=WOOD_LINE)
    k = 0
    for y in range(y1, y2 - step + 1, step):
        for x in range(x1 + 40 + (k % 3) * 23, x2 - 20, 90):
            d.arc([x - 14, y + 3, x + 14, y + step - 3], 200, 340, fill=WOOD_DARK)
        k += 1


def board_columns(d, x1, y1, x2, y2, step, fill=WOOD):
    """Upright boards side by side."""
    d.rectangle([x1, y1, x2, y2], fill=fill, outline=WOOD_LINE)
    for x in range(x1 + step, x2, step):
        d.line([x, y1, x, y2], fill=WOOD_LINE)
    k = 0
    for x in range(x1, x2 - step + 1, step):
        for y in range(y1 + 30 + (k % 3) * 17, y2 - 20, 70):
            d.arc([x + 3, y - 12, x + step - 3, y + 12], 110, 250, fill=WOOD_DARK)
        k += 1


def clt_props(cover_in_z, name):
    """The cross-laminated wall with its cover layers in X (horizontal
    boards) or in Z (upright boards)."""
    img, d = new(676, 540)
    # Elevation: the cover layer, cut open at the lower right to show the
    # crossing layer below it.
    text(d, 170, 104, "Ansicht", 11, True)
    x1, y1, x2, y2 = 170, 114, 440, 290
    if cover_in_z:
        board_rows(d, x1, y1, x2, y2, 18, WOOD_DARK)  # the crossing layer (X)
    else:
        board_columns(d, x1, y1, x2, y2, 22, WOOD_DARK)  # the crossing layer (Z)
    cut = [(x1, y1), (x2, y1), (x2, y1 + 70), (x2 - 110, y2), (x1, y2)]
    layer = new(676, 540)[0]
    ld = ImageDraw.Draw(layer)
    if cover_in_z:
        board_columns(ld, x1, y1, x2, y2, 22)  # the cover layer (Z)
    else:
        board_rows(ld, x1, y1, x2, y2, 18)  # the cover layer (X)
    mask = new(676, 540, (0, 0, 0))[0].convert("L")
    ImageDraw.Draw(mask).polygon(cut, fill=255)
    img.paste(layer, (0, 0), mask)
    d.line([(x2, y1 + 70), (x2 - 110, y2)], fill=INK, width=2)
    d.rectangle([x1, y1, x2, y2], outline=WOOD_LINE)
    axes(d, 120, 290)
    text(d, 215, 322, "Decklage", 11)
    leader(d, 250, 312, 262, 262)
    text(d, 380, 322, "Querlage", 11)
    leader(d, 400, 312, 410, 270)

    # Section: five layers across the thickness, a horizontal cut: the
    # layers whose boards run in X are cut lengthwise, those in Z across.
    text(d, 110, 346, "Schnitt", 11, True)
    sx1, sx2, top = 110, 440, 356
    layers = 5
    h = 12
    for k in range(layers):
        y = top + k * h
        if (k % 2 == 0) != cover_in_z:  # boards in X, cut lengthwise
            d.rectangle([sx1, y, sx2, y + h - 1], fill=WOOD, outline=WOOD_LINE)
            for x in range(sx1 + 60 + k * 13, sx2, 110):
                d.line([x, y, x, y + h - 1], fill=WOOD_LINE)
        else:  # boards in Z cut across: their end grain
            for x in range(sx1, sx2, 22):
                xe = min(x + 21, sx2)
                d.rectangle([x, y, xe, y + h - 1], fill=WOOD_DARK, outline=WOOD_LINE)
                d.arc([x + 4, y + 2, x + 18, y + h + 6], 200, 340, fill=WOOD_LINE)
    bottom = top + layers * h - 1
    dimension_v(d, 98, top, bottom, sx1 - 2)
    text(d, 30, 365, "Wanddicke", 11)
    text(d, 110, 450, "Lagenaufbau nach Hersteller und Typ oder als freies Material", 10, fill=GREY)
    save(img, name)


def nail_laminated_props():
    img, d = new(676, 540)
    # Elevation: upright lamellae; the nails that join each lamella to the
    # next lie inside, across the joints (hidden lines, staggered rows).
    text(d, 170, 104, "Ansicht", 11, True)
    x1, y1, x2, y2 = 170, 114, 440, 290
    step = 18
    board_columns(d, x1, y1, x2, y2, step)
    k = 0
    for y in range(y1 + 20, y2 - 10, 34):
        for x in range(x1 + step * (1 + k % 2), x2 - 4, 2 * step):
            for xs in range(x - 10, x + 12, 6):
                d.line([xs, y, xs + 3, y], fill=DARK)
        k += 1
    axes(d, 120, 290)
    text(d, 215, 322, "Lamellen", 11)
    leader(d, 240, 312, 250, 262)
    text(d, 340, 322, "Verbindungsmittel", 11)
    leader(d, 380, 312, 372, 271)

    # Section: the lamellae side by side, the nails across two of them.
    text(d, 110, 346, "Schnitt", 11, True)
    sx1, sx2, top, bottom = 110, 440, 356, 415
    lam = 22
    for x in range(sx1, sx2, lam):
        d.rectangle([x, top, min(x + lam - 1, sx2), bottom], fill=WOOD, outline=WOOD_LINE)
    k = 0
    for x in range(sx1 + lam, sx2 - lam, lam):
        y = top + (18 if k % 2 == 0 else 41)
        d.line([x - 12, y, x + 14, y], fill=DARK, width=2)
        d.line([x - 12, y - 3, x - 12, y + 3], fill=DARK, width=2)  # head
        k += 1
    dimension_v(d, 98, top, bottom, sx1 - 2)
    text(d, 17, 364, "Wanddicke", 11)
    dimension_h(d, 440, sx1 + lam, sx1 + 2 * lam, bottom + 2)
    text(d, sx1 + 2 * lam + 16, 444, "Lamellendicke", 11)
    save(img, "VollHolz-Props3.bmp")


if __name__ == "__main__":
    button()
    status_pictures()
    clt_props(False, "VollHolz-Props.bmp")
    clt_props(True, "VollHolz-Props2.bmp")
    nail_laminated_props()
