#!/usr/bin/python3
"""Draws the pictures of the main sheet, the building model page, the walls
tab, the print menu and the Import/Export sheet into data/ as 24-bit BMP.

The sizes and cell layouts are the ones the program expects (shell/*.cpp):
button pictures hold four cells side by side (inactive, normal, mouse over,
pressed); RGB 192, 192, 192 is the transparent colour where a picture is
drawn transparently. Run: /usr/bin/python3 tools/make_bitmaps.py (needs the Debian package
python3-pil).
"""
import os
from PIL import Image, ImageDraw
from bitmaplib import *  # noqa: F401,F403  shared colours and helpers

# ---------------------------------------------------------------------------
# Small symbols (drawn into a w x h cell at x, y; c overrides the colours)

def sym_wall(d, x, y, w, h, c, plus=False, pencil=False):
    d.rectangle([x + 6, y + 16, x + 30, y + 24], fill=c or (205, 92, 72), outline=c or INK)
    if plus:
        d.rectangle([x + 26, y + 6, x + 29, y + 17], fill=c or GREEN)
        d.rectangle([x + 22, y + 10, x + 33, y + 13], fill=c or GREEN)
    if pencil:
        d.line([(x + 18, y + 33), (x + 33, y + 8)], fill=c or BLUE, width=3)
        d.polygon([(x + 16, y + 36), (x + 17, y + 31), (x + 20, y + 33)], fill=c or INK)


def sym_magnifier(d, x, y, w, h, c, sign):
    d.ellipse([x + 7, y + 6, x + 25, y + 24], outline=c or INK, width=2)
    d.line([(x + 23, y + 22), (x + 33, y + 33)], fill=c or INK, width=4)
    if sign in "+-":
        d.line([(x + 11, y + 15), (x + 21, y + 15)], fill=c or BLUE, width=2)
    if sign == "+":
        d.line([(x + 16, y + 10), (x + 16, y + 20)], fill=c or BLUE, width=2)
    if sign == "[":
        d.rectangle([x + 11, y + 10, x + 21, y + 20], outline=c or BLUE)


def tool_icon(n):
    def icon(d, x, y, w, h, c):
        if n == 1:
            sym_wall(d, x, y, w, h, c, plus=True)
        elif n == 2:
            sym_wall(d, x, y, w, h, c, pencil=True)
        elif n == 3:
            d.rectangle([x + 7, y + 10, x + 32, y + 28], outline=c or BLUE)
            d.line([(x + 12, y + 14), (x + 27, y + 25)], fill=c or INK, width=2)
            d.line([(x + 27, y + 14), (x + 12, y + 25)], fill=c or INK, width=2)
        elif n == 4:
            d.line([(x + 10, y + 10), (x + 30, y + 30)], fill=c or RED, width=4)
            d.line([(x + 30, y + 10), (x + 10, y + 30)], fill=c or RED, width=4)
        elif n == 5:
            for k in range(4):
                d.line([(x + 8 + 8 * k, y + 8), (x + 8 + 8 * k, y + 32)], fill=c or (107, 119, 40))
                d.line([(x + 8, y + 8 + 8 * k), (x + 32, y + 8 + 8 * k)], fill=c or (107, 119, 40))
        elif n == 6:
            text_c(d, x + w / 2, y + h / 2, "DXF", 12, True, c or BLUE)
        elif n == 7:
            sym_magnifier(d, x, y, w, h, c, "+")
        elif n == 8:
            sym_magnifier(d, x, y, w, h, c, "-")
        elif n == 9:
            sym_magnifier(d, x, y, w, h, c, "[")
        elif n == 10:
            d.arc([x + 8, y + 9, x + 32, y + 33], 180, 360, fill=c or BLUE, width=3)
            d.polygon([(x + 4, y + 19), (x + 14, y + 19), (x + 9, y + 27)], fill=c or BLUE)
        elif n == 11:
            d.rectangle([x + 8, y + 10, x + 20, y + 16], fill=c or (205, 92, 72), outline=c or INK)
            d.rectangle([x + 18, y + 22, x + 32, y + 28], fill=c or (205, 92, 72), outline=c or INK)
            d.rectangle([x + 5, y + 6, x + 35, y + 32], outline=c or GREEN)
        elif n == 12:
            d.polygon([(x + 8, y + 14), (x + 22, y + 8), (x + 33, y + 13), (x + 19, y + 19)],
                      fill=c or (230, 200, 160), outline=c or INK)
            d.polygon([(x + 8, y + 14), (x + 19, y + 19), (x + 19, y + 33), (x + 8, y + 28)],
                      fill=c or (205, 92, 72), outline=c or INK)
            d.polygon([(x + 19, y + 19), (x + 33, y + 13), (x + 33, y + 27), (x + 19, y + 33)],
                      fill=c or (160, 70, 55), outline=c or INK)
        elif n == 13:
            text_c(d, x + w / 2, y + h / 2, "1 2\n3 4", 10, True, c or BLUE)
        elif n == 14:  # kopieren
            d.rectangle([x + 8, y + 7, x + 24, y + 27], fill=(255, 255, 255), outline=c or INK)
            d.rectangle([x + 15, y + 13, x + 31, y + 33], fill=(255, 255, 255), outline=c or INK)
        elif n == 15:  # ausschneiden
            d.ellipse([x + 8, y + 24, x + 16, y + 32], outline=c or INK, width=2)
            d.ellipse([x + 24, y + 24, x + 32, y + 32], outline=c or INK, width=2)
            d.line([(x + 14, y + 25), (x + 27, y + 6)], fill=c or INK, width=2)
            d.line([(x + 26, y + 25), (x + 13, y + 6)], fill=c or INK, width=2)
        elif n == 16:  # einfügen
            d.rectangle([x + 9, y + 9, x + 29, y + 33], fill=c or (214, 170, 110), outline=c or INK)
            d.rectangle([x + 15, y + 6, x + 23, y + 11], fill=c or GREY, outline=c or INK)
            d.rectangle([x + 13, y + 15, x + 25, y + 29], fill=(255, 255, 255), outline=c or INK)
    return icon


def make_kaspo_buttons():
    from make_plan_bitmaps import (KASPO_BUTTONS_TABLE_HEIGHT, KASPO_BUTTONS_WIDTH,
                                   kaspo_buttons_table_cells)  # wall table, rows 640 ...
    from make_steel_bitmaps import (KASPO_BUTTONS_STEEL_HEIGHT, KASPO_BUTTONS_STEEL_WIDTH,
                                    kaspo_buttons_steel_cells)  # steel pages, rows 726 ...
    img = Image.new("RGB", (max(KASPO_BUTTONS_WIDTH, KASPO_BUTTONS_STEEL_WIDTH),
                            16 * 40 + KASPO_BUTTONS_TABLE_HEIGHT + KASPO_BUTTONS_STEEL_HEIGHT), KEY)
    for n in range(1, 17):
        button_cells(img, 0, (n - 1) * 40, 40, 40, tool_icon(n))
    kaspo_buttons_table_cells(img)
    kaspo_buttons_steel_cells(img)
    save(img, "Kaspo-Buttons.bmp")


def make_kaspo_tools():
    from make_plan_bitmaps import KASPO_TOOLS_PLAN_HEIGHT, kaspo_tools_plan_rows  # row 450
    img = Image.new("RGB", (600, 258 + 6 * 32 + KASPO_TOOLS_PLAN_HEIGHT), KEY)
    button_cells(img, 0, 0, 140, 34, label_icon("weitere\nVoreinstellungen", 11))
    button_cells(img, 0, 34, 70, 22, label_icon("ausführen", 11))
    button_cells(img, 0, 56, 150, 34, label_icon("Parameter der nationalen\nAnwendungsdokumente", 10))

    def scheme(kind):
        def icon(d, x, y, w, h, c):
            d.rectangle([x + 8, y + 10, x + 34, y + 30], fill=c or (241, 244, 223), outline=c or INK)
            if kind == "neu":
                d.rectangle([x + 28, y + 4, x + 31, y + 16], fill=c or GREEN)
                d.rectangle([x + 24, y + 8, x + 35, y + 11], fill=c or GREEN)
            elif kind == "name":
                text_c(d, x + 21, y + 20, "Ab", 10, True, c or BLUE)
            else:
                d.line([(x + 10, y + 12), (x + 32, y + 28)], fill=c or RED, width=3)
                d.line([(x + 32, y + 12), (x + 10, y + 28)], fill=c or RED, width=3)
        return icon
    button_cells(img, 0, 90, 44, 40, scheme("neu"))
    button_cells(img, 0, 130, 44, 40, scheme("name"))
    button_cells(img, 0, 170, 44, 40, scheme("loeschen"))
    button_cells(img, 0, 210, 140, 24, label_icon("Aussparungen", 11))
    button_cells(img, 0, 234, 140, 24, label_icon("Lasteinflussflächen", 11))
    from make_eq_bitmaps import kaspo_tools_eq_rows  # earthquake page buttons, rows 258 + 32·k
    kaspo_tools_eq_rows(img, 258)
    kaspo_tools_plan_rows(img)
    save(img, "Kaspo-Tools.bmp")


def make_main_menue():
    img = Image.new("RGB", (203, 31), KEY)
    d = ImageDraw.Draw(img)
    for x1, x2 in ((2, 45), (52, 85), (89, 122), (126, 159), (163, 196)):
        d.rectangle([x1, 0, x2, 28], fill=FACE)
        bevel(d, x1, 0, x2, 28)
    # Import/Export: two arrows
    d.line([(8, 9), (38, 9)], fill=BLUE, width=3)
    d.polygon([(38, 4), (44, 9), (38, 14)], fill=BLUE)
    d.line([(9, 19), (39, 19)], fill=GREEN, width=3)
    d.polygon([(9, 14), (3, 19), (9, 24)], fill=GREEN)
    # speichern: disk
    d.rectangle([58, 4, 79, 25], fill=(40, 70, 140), outline=INK)
    d.rectangle([62, 4, 75, 11], fill=(230, 230, 230))
    d.rectangle([61, 16, 76, 25], fill=(255, 255, 255))
    # drucken: printer
    d.rectangle([97, 4, 114, 12], fill=(255, 255, 255), outline=INK)
    d.rectangle([93, 11, 118, 21], fill=(150, 150, 150), outline=INK)
    d.rectangle([97, 18, 114, 26], fill=(255, 255, 255), outline=INK)
    # Hilfe
    text_c(d, 142.5, 13.5, "?", 18, True, BLUE)
    # Ende
    d.rectangle([171, 4, 186, 25], fill=(180, 140, 90), outline=INK)
    d.line([(178, 10), (192, 10)], fill=RED, width=2)
    d.polygon([(190, 6), (195, 10), (190, 14)], fill=RED)
    save(img, "MainMenue.bmp")


def make_register():
    img = Image.new("RGB", (748, 23), KEY)
    d = ImageDraw.Draw(img)
    members = [(5, 207, "Gebäudemodell"), (208, 417, "Wandscheiben"), (418, 542, "Lastverteilung"),
               (543, 648, "Lastfälle"), (649, 760, "Nachweise")]
    for x1, x2, name in members:
        a, b = max(x1 - 13, 0) + 2, x2 - 13 - 2
        d.rounded_rectangle([a, 1, b, 30], radius=5, fill=FACE, outline=(128, 128, 128))
        d.line([(a + 1, 2), (b - 1, 2)], fill=(255, 255, 255))
        text_c(d, (a + b) / 2, 12, name, 12, True, BLUE)
    save(img, "Register.bmp")


# ---------------------------------------------------------------------------
# Building model page

# Roof shapes as polygons in a unit box (x over the building width, y from
# the ridge 0 down to the eaves 1); extra lines for the second orientations.
ROOFS = {
    0: ([(0, 0.85), (1, 0.85), (1, 1), (0, 1)], []),
    1: ([(0, 1), (0.5, 0), (1, 1)], []),
    2: ([(0, 1), (0.06, 0), (0.94, 0), (1, 1)], [((0.06, 0.02), (0.94, 0.02))]),
    3: ([(0, 0.15), (0.5, 0.75), (1, 0.15), (1, 1), (0, 1)], []),
    4: ([(0, 0.4), (1, 0.4), (1, 1), (0, 1)], [((0, 0.7), (1, 0.7))]),
    5: ([(0, 1), (0.3, 0), (0.7, 0), (1, 1)], [((0.3, 0), (0.3, 1)), ((0.7, 0), (0.7, 1))]),
    6: ([(0, 1), (0.5, 0), (1, 1)], [((0.5, 0), (0.5, 1))]),
    7: ([(0, 1), (0, 0.6), (1, 0), (1, 1)], []),
    8: ([(0, 1), (0, 0), (1, 0.6), (1, 1)], []),
    9: ([(0, 0), (1, 0), (1, 1), (0, 1)], [((0, 0.05), (1, 0.05))]),
    10: ([(0, 0.6), (1, 0.6), (1, 1), (0, 1)], [((0, 0.95), (1, 0.95))]),
}
ROOF_NAMES = ["Flachdach", "Satteldach", "Satteldach", "Trogdach", "Trogdach", "Walmdach",
              "Walmdach", "Pultdach", "Pultdach", "Pultdach", "Pultdach"]


def draw_roof(d, shape, x1, y1, x2, y2, fill=(170, 60, 45)):
    poly, lines = ROOFS[shape]
    pt = lambda p: (x1 + p[0] * (x2 - x1), y1 + p[1] * (y2 - y1))
    d.polygon([pt(p) for p in poly], fill=fill, outline=INK)
    for a, b in lines:
        d.line([pt(a), pt(b)], fill=(90, 30, 20))


def make_roof_pictures():
    for shape in range(11):
        img = Image.new("RGB", (499, 123), PAPER)
        d = ImageDraw.Draw(img)
        draw_roof(d, shape, 125, 28, 375, 122)
        d.text((8, 6), "Dachform: " + ROOF_NAMES[shape], font=font(12, True), fill=BLUE)
        d.text((8, 24), "(anklicken zum Ändern)", font=font(10), fill=GREY)
        d.text((400, 16), "Dachneigung [°]", font=font(11), fill=INK)
        name = "ModellX.bmp" if shape == 10 else "Modell%d.bmp" % shape
        save(img, name)


def dim_v(d, x, y1, y2):
    d.line([(x, y1), (x, y2)], fill=INK)
    for y in (y1, y2):
        d.line([(x - 4, y), (x + 4, y)], fill=INK)


def dim_h(d, y, x1, x2):
    d.line([(x1, y), (x2, y)], fill=INK)
    for x in (x1, x2):
        d.line([(x, y - 4), (x, y + 4)], fill=INK)


def make_modell():
    img = Image.new("RGB", (550, 420), PAPER)
    d = ImageDraw.Draw(img)
    f = font(11)
    # side view: storeys above, the storey of the walls, below
    d.rectangle([150, 128, 400, 200], fill=(235, 228, 210), outline=INK)
    d.rectangle([150, 200, 400, 262], fill=(250, 210, 190), outline=INK)
    d.rectangle([150, 262, 400, 300], fill=(225, 225, 225), outline=INK)
    # Two rows of windows with a free band between them for the label
    # "oberhalb" (its letters stand 158 to 170).
    for x in range(160, 400, 40):
        d.rectangle([x, 134, x + 18, 152], outline=GREY)
        d.rectangle([x, 176, x + 18, 194], outline=GREY)
    d.line([(130, 300), (420, 300)], fill=(107, 119, 40), width=2)
    text_c(d, 275, 164, "oberhalb", 11, False, GREY)
    text_c(d, 275, 231, "Geschoss der Wandscheiben", 11, True, (160, 50, 30))
    text_c(d, 275, 281, "unterhalb", 11, False, GREY)
    dim_v(d, 120, 128, 200)
    dim_v(d, 120, 200, 262)
    dim_v(d, 120, 262, 300)
    # The indices of the heights as real indices of a readable size (the
    # Unicode index letters come out 2 to 3 pixels high).
    d.text((10, 208), "h [m]", font=font(10), fill=INK)
    for y, s in ((150, "h_{o} [m]"), (255, "h_{u} [m]")):
        text_index(d, 10, y + 7, s, 10)
    # plan with the origin offsets
    d.text((10, 302), "Grundriss", font=font(12, True), fill=BLUE)
    d.rectangle([130, 330, 440, 395], fill=(241, 244, 223), outline=(107, 119, 40), width=2)
    dim_h(d, 326, 130, 440)
    d.text((200, 306), "Lx [m]", font=f, fill=INK)
    dim_v(d, 448, 330, 395)
    d.text((458, 340), "Ly [m]", font=f, fill=INK)
    ox, oy = 160, 350
    d.line([(ox, oy), (ox + 40, oy)], fill=RED, width=2)
    d.polygon([(ox + 40, oy - 4), (ox + 47, oy), (ox + 40, oy + 4)], fill=RED)
    d.line([(ox, oy), (ox, oy + 30)], fill=RED, width=2)
    d.polygon([(ox - 4, oy + 30), (ox, oy + 37), (ox + 4, oy + 30)], fill=RED)
    d.text((ox + 48, oy - 7), "x", font=f, fill=RED)
    d.text((ox + 6, oy + 26), "y", font=f, fill=RED)
    dim_h(d, 402, 130, ox)
    dim_v(d, 122, 330, oy)
    d.text((10, 390), "ox [m]", font=font(10), fill=INK)
    d.text((10, 328), "oy [m]", font=font(10), fill=INK)
    save(img, "Modell.bmp")

    more = Image.new("RGB", (550, 60), PAPER)
    d = ImageDraw.Draw(more)
    d.line([(5, 4), (545, 4)], fill=(196, 203, 150))
    d.text((10, 25), "Anzahl der Geschosse", font=f, fill=INK)
    # The height from the top of the foundation to the ground (not a storey
    # height): its label ends 8 pixels before the field at x 462, at the
    # size of the height labels of the side view.
    label = "Höhe OK Fundament – Gelände h_{F} [m]"
    width = text_index(d, 0, -100, label, 10)
    text_index(d, round(454 - width), 34, label, 10)
    save(more, "MoreModell.bmp")


def make_dachformen():
    img = Image.new("RGB", (472, 314), PAPER)
    d = ImageDraw.Draw(img)
    d.text((12, 8), "Bitte die Dachform anklicken", font=font(12, True), fill=BLUE)
    rects = [(23, 47, 114, 105), (138, 44, 221, 102), (136, 122, 221, 173), (246, 45, 331, 103),
             (247, 117, 330, 175), (356, 56, 440, 107), (358, 125, 441, 173), (29, 218, 113, 272),
             (134, 217, 218, 271), (245, 228, 329, 273), (354, 218, 435, 272)]
    # Each shape's name stands inside its click rectangle, below the
    # house: the rectangles of shapes 3 and 4 are only 14 pixels apart.
    for shape, (x1, y1, x2, y2) in enumerate(rects):
        d.rectangle([x1, y1, x2, y2], fill=(250, 246, 228), outline=(196, 203, 150))
        wall_top = y1 + (y2 - 15 - y1) * 0.55
        d.rectangle([x1 + 12, wall_top, x2 - 12, y2 - 15], fill=(235, 228, 210), outline=INK)
        draw_roof(d, shape, x1 + 12, y1 + 4, x2 - 12, wall_top)
        text_c(d, (x1 + x2) / 2, y2 - 7, "%d %s" % (shape, ROOF_NAMES[shape]), 9)
    save(img, "Dachformen.bmp")


# ---------------------------------------------------------------------------
# Walls tab pictures

def make_plate_tools():
    # Drawn at (8, y) of the slab list; the four edge-distance fields stand
    # on it (frames in picture pixels): "oben" 45..101 x 7..26, "links"
    # 1..57 x 53..72, "rechts" 91..147 x 53..72, "unten" 45..101 x 99..118.
    # The slab lies between them inside the building's outer skin, each
    # label beside its field.
    img = Image.new("RGB", (150, 120), PAPER)
    d = ImageDraw.Draw(img)
    d.rectangle([59, 29, 88, 97], outline=GREY)
    d.rectangle([63, 33, 84, 93], fill=(241, 244, 223), outline=(107, 119, 40), width=2)
    label = Image.new("RGBA", (40, 14), (0, 0, 0, 0))
    ImageDraw.Draw(label).text((20, 7), "Platte", font=font(9), fill=INK, anchor="mm")
    label = label.rotate(90, expand=True)
    img.paste(label, (67, 43), label)
    d.text((2, 49), "links", font=font(9), fill=INK, anchor="ls")
    d.text((147, 49), "rechts", font=font(9), fill=INK, anchor="rs")
    d.text((106, 20), "oben", font=font(9), fill=INK, anchor="ls")
    d.text((106, 112), "unten", font=font(9), fill=INK, anchor="ls")
    save(img, "Plate-Tools.bmp")


def make_tabel_sketch():
    img = Image.new("RGB", (150, 120), PAPER)
    d = ImageDraw.Draw(img)
    d.rectangle([10, 10, 140, 110], fill=(255, 255, 255), outline=INK)
    d.rectangle([10, 10, 140, 26], fill=(224, 224, 224), outline=INK)
    for y in range(26, 110, 14):
        d.line([(10, y), (140, y)], fill=GREY)
    for x in (34, 70, 105):
        d.line([(x, 10), (x, 110)], fill=GREY)
    text_c(d, 75, 18, "Nr   xa   ya   L", 9, True)
    save(img, "TabelSketch.bmp")


# ---------------------------------------------------------------------------
# Print menu and options

def make_print_menue():
    img = Image.new("RGB", (210, 70), KEY)
    d = ImageDraw.Draw(img)
    for i in range(3):
        x = i * 70
        d.rectangle([x + 1, 1, x + 68, 68], fill=FACE)
        bevel(d, x + 1, 1, x + 68, 68)
    for k in range(4):  # options: check list
        d.rectangle([12, 12 + 11 * k, 20, 20 + 11 * k], fill=(255, 255, 255), outline=INK)
        d.line([(24, 16 + 11 * k), (56, 16 + 11 * k)], fill=GREY, width=2)
        if k != 2:
            d.line([(13, 16 + 11 * k), (16, 19 + 11 * k), (20, 12 + 11 * k)], fill=GREEN, width=2)
    d.rectangle([84, 8, 116, 58], fill=(255, 255, 255), outline=INK)  # viewer
    for k in range(5):
        d.line([(88, 16 + 7 * k), (112, 16 + 7 * k)], fill=GREY)
    d.ellipse([104, 32, 124, 52], outline=BLUE, width=3)
    d.line([(121, 49), (130, 60)], fill=BLUE, width=4)
    d.rectangle([158, 12, 190, 28], fill=(255, 255, 255), outline=INK)  # printer
    d.rectangle([150, 26, 198, 46], fill=(150, 150, 150), outline=INK)
    d.rectangle([158, 40, 190, 60], fill=(255, 255, 255), outline=INK)
    save(img, "PrintMenue.bmp")


def comment_icon(d, x, y, w, h, c):
    # "Anmerkungen bearbeiten": a note (three lines) and a pencil.
    for k in range(3):
        d.line([(x + 5, y + 4 + 3 * k), (x + 17, y + 4 + 3 * k)], fill=c or GREY)
    d.line([(x + 19, y + 11), (x + 27, y + 3)], fill=c or BLUE, width=2)
    d.point((x + 18, y + 12), fill=c or INK)


def make_printer_opts():
    # Rows 0 to 39: the six buttons of the options sheet's strip; rows 40 to
    # 54: the chapter rows' button "Anmerkungen bearbeiten", 32 x 15 in four
    # cells (inactive, normal, mouse over, pressed).
    img = Image.new("RGB", (304, 55), KEY)
    d = ImageDraw.Draw(img)
    for i in range(6):
        x = i * 44
        d.rectangle([x, 0, x + 39, 39], fill=FACE)
        bevel(d, x, 0, x + 39, 39)
    # named sets: list with a disk
    for k in range(3):
        d.line([(6, 9 + 8 * k), (24, 9 + 8 * k)], fill=BLUE, width=2)
    d.rectangle([20, 18, 34, 32], fill=(40, 70, 140), outline=INK)
    # load desk-global: folder with arrow
    d.rectangle([50, 14, 80, 32], fill=(230, 200, 110), outline=INK)
    d.line([(65, 4), (65, 24)], fill=GREEN, width=3)
    d.polygon([(59, 18), (65, 26), (71, 18)], fill=GREEN)
    # save desk-global: disk with arrow
    d.rectangle([96, 12, 122, 34], fill=(40, 70, 140), outline=INK)
    d.rectangle([101, 12, 117, 20], fill=(230, 230, 230))
    d.polygon([(103, 8), (109, 2), (115, 8)], fill=RED)
    # bestätigen
    d.line([(142, 20), (150, 30), (166, 8)], fill=GREEN, width=4)
    # alle / keine
    for k in range(3):
        d.rectangle([184, 6 + 10 * k, 191, 13 + 10 * k], fill=(255, 255, 255), outline=INK)
        d.line([(185, 10 + 10 * k), (187, 12 + 10 * k), (191, 6 + 10 * k)], fill=GREEN, width=2)
        d.rectangle([223, 6 + 10 * k, 230, 13 + 10 * k], fill=(255, 255, 255), outline=INK)
    d.text((195, 14), "alle", font=font(9), fill=INK)
    d.text((233, 14), "keine", font=font(8), fill=INK)
    button_cells(img, 0, 40, 32, 15, comment_icon)
    save(img, "PrinterOptsButs.bmp")


def make_xio():
    img = Image.new("RGB", (360, 180), KEY)

    def icon(kind):
        def draw(d, x, y, w, h, c):
            if kind == 0:
                for k in range(3):
                    d.rectangle([x + 12 + 22 * k, y + 14, x + 30 + 22 * k, y + 44],
                                fill=c or (214, 170, 110), outline=c or INK)
                text_c(d, x + 45, y + 52, "KWEX", 9, True, c or BLUE)
            else:
                d.rectangle([x + 30, y + 10, x + 60, y + 40], fill=(255, 255, 255), outline=c or INK)
                text_c(d, x + 45, y + 25, "ESKO", 9, True, c or BLUE)
                ax = (x + 6, x + 26) if kind == 1 else (x + 64, x + 84)
                d.line([(ax[0], y + 48), (ax[1], y + 48)], fill=c or GREEN, width=3)
                d.polygon([(ax[1], y + 43), (ax[1] + 6, y + 48), (ax[1], y + 53)], fill=c or GREEN)
        return draw
    for i in range(3):
        button_cells(img, 0, i * 60, 90, 60, icon(i))
    save(img, "XIO-Buts.bmp")


if __name__ == "__main__":
    make_main_menue()
    make_register()
    make_kaspo_buttons()
    make_kaspo_tools()
    make_roof_pictures()
    make_modell()
    make_dachformen()
    make_plate_tools()
    make_tabel_sketch()
    make_print_menue()
    make_printer_opts()
    make_xio()
