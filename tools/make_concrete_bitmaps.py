#!/usr/bin/python3
"""Draws the pictures of the reinforced-concrete pages and result panels
into data/ (the option pages' pictures into data/tools/, where the pages name
them as "tools\\<name>": the host looks a picture up below the data folder).

Sizes and places follow walltypes/concrete/stahlbeton_panels.cpp: the panel
draws the picture at (10, 5) of the panel, with RGB 255, 251, 240
transparent. The wall panel writes the values of design point (i, j) centred
at x = 87 + 44 i of the panel, four lines from y = 49 + 88 j (base lines,
22 pixels apart: a_sh, a_sv, sigma_1d, U); the column panel writes A_s
centred at (189, 106).

The material page of a wall (walltypes/concrete/stahlbeton_seiten.cpp) draws
"Beton-Props.bmp" at (15, 0) of the page with the page's paper colour
transparent; its fields stand on the picture, so the labels are drawn beside
the field places of that page. The option pages
(concrete/options_dialog/) draw their pictures with white transparent
(the crack picture of the wall page with the paper colour).
Run: /usr/bin/python3 tools/make_concrete_bitmaps.py (needs python3-pil).
"""
from bitmaplib import INK, GREY, new, save, text, text_c, text_index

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


STEEL = (40, 60, 150)
FIRE = (220, 60, 20)
FLAME = (250, 170, 40)
WHITE = (255, 255, 255)


def dim_v(d, x, y1, y2, tick=4):
    """A vertical dimension line with ticks at both ends."""
    d.line([x, y1, x, y2], fill=INK)
    for y in (y1, y2):
        d.line([x - tick, y + tick, x + tick, y - tick], fill=INK)


def wall_props():
    # 691 x 530 at (15, 0) of the page: P(x) is the picture x of page x.
    # Field places of the page (base lines): concrete choice (509, 181),
    # steel choice (509, 227), its note "= B500A" (509, 250), axis distances
    # (565, 279) and (565, 300), basic reinforcement (565, 348) and
    # (565, 369), thickness (37, 311), maximum ratio (565, 417), check box
    # "Ankerkraft berechnen" (522, 450). Fields reach 7 pixels left of their
    # x and about 45 right of it; labels end before, units start after.
    img, d = new(691, 530)

    def P(x):
        return x - 15

    text(d, P(30), 40, "Baustoffe und Bewehrung der Stahlbetonwand", 13, True)
    d.line([P(30), 48, P(700), 48], fill=GREY)
    # Grades.
    text(d, P(495), 181, "Betongüte", 11, anchor="rs")
    text(d, P(495), 227, "Betonstahl", 11, anchor="rs")
    # Axis distances of the two layers from the wall face.
    text(d, P(330), 258, "Achsabstand der Bewehrung", 11, True)
    for y, name, sym in ((279, "horizontal", "d_{1,h}"), (300, "vertikal", "d_{1,v}")):
        text(d, P(420), y, name, 11)
        text_index(d, P(510), y, sym, 11)
        text(d, P(616), y, "cm", 11)
    # Basic reinforcement of each face.
    text(d, P(330), 327, "Grundbewehrung je Wandseite", 11, True)
    for y, name, sym in ((348, "horizontal", "a_{sh}"), (369, "vertikal", "a_{sv}")):
        text(d, P(420), y, name, 11)
        text_index(d, P(516), y, sym, 11)
        text(d, P(616), y, "cm\u00b2/m", 11)
    text(d, P(330), 396, "Bewehrungsgrad", 11, True)
    text(d, P(420), 417, "maximal", 11)
    text(d, P(510), 417, "max \u03c1", 11)
    text(d, P(616), 417, "%", 11)
    # The wall cut horizontally: thickness d, the horizontal bars along both
    # faces (outer layer, d1,h) and the vertical bars cut (inner layer, d1,v).
    x1, x2, y1, y2 = P(110), P(300), 271, 351
    d.rectangle([x1, y1, x2, y2], fill=(200, 210, 200), outline=(120, 135, 120))
    for y in (y1 + 10, y2 - 10):
        d.line([x1 + 4, y, x2 - 4, y], fill=STEEL, width=2)
    for y in (y1 + 17, y2 - 17):
        for x in range(x1 + 12, x2 - 5, 24):
            d.ellipse([x - 3, y - 3, x + 3, y + 3], fill=STEEL)
    dim_v(d, P(100), y1, y2)
    text(d, P(37), 292, "Dicke d", 11)
    text(d, P(82), 311, "cm", 11)
    dim_v(d, P(312), y1, y1 + 10, 3)
    text_index(d, P(318), y1 + 11, "d_{1,h}", 11)
    dim_v(d, P(312), y2 - 17, y2, 3)
    text_index(d, P(318), y2 - 2, "d_{1,v}", 11)
    text(d, P(110), 374, "Schnitt durch die Wand", 10, fill=GREY)
    d.line([P(110), 392, P(140), 392], fill=STEEL, width=2)
    text(d, P(148), 396, "horizontale Bewehrung", 10)
    d.ellipse([P(125) - 3, 410 - 3, P(125) + 3, 410 + 3], fill=STEEL)
    text(d, P(148), 414, "vertikale Bewehrung", 10)
    save(img, "Beton-Props.bmp")


def riss_picture():
    # 200 x 80 at (12, y) of the wall's options page (paper transparent):
    # the two diameter fields stand at (40, 24) and (140, 24) of the
    # picture (base lines); under each the direction it belongs to.
    img, d = new(200, 80)
    for x0, name, horizontal in ((0, "-1- horizontal", True), (100, "-2- vertikal", False)):
        text(d, x0 + 18, 24, "\u00f8", 11)
        text(d, x0 + 76, 24, "mm", 11)
        text_c(d, x0 + 50, 40, name, 10)
        d.rectangle([x0 + 22, 50, x0 + 78, 76], fill=(200, 210, 200), outline=(120, 135, 120))
        if horizontal:
            for y in (56, 63, 70):
                d.line([x0 + 25, y, x0 + 75, y], fill=STEEL, width=2)
        else:
            for x in (32, 44, 56, 68):
                d.line([x0 + x, 53, x0 + x, 73], fill=STEEL, width=2)
    save(img, "tools/fwbemop_Riss1.bmp")


def law_axes(d, x0, y0, x1, y1):
    d.line([x0, y0, x1, y0], fill=INK)
    d.polygon([(x1, y0), (x1 - 6, y0 - 3), (x1 - 6, y0 + 3)], fill=INK)
    d.line([x0, y0, x0, y1], fill=INK)
    d.polygon([(x0, y1), (x0 - 3, y1 + 6), (x0 + 3, y1 + 6)], fill=INK)


def concrete_law():
    # 361 x 196, white transparent: the parabola-rectangle law of a free
    # concrete grade beside its fields f_ck, eps_c2, eps_c2u, n and E_cm.
    img, d = new(361, 196, WHITE)
    x0, y0 = 40, 160  # origin
    xe2, xeu = 200, 300  # strains eps_c2, eps_cu2
    yk, yd = 40, 80  # f_ck and f_cd
    law_axes(d, x0, y0, 340, 20)
    text_index(d, 8, 26, "\u03c3_{c}", 11)
    text_index(d, 326, y0 + 16, "\u03b5_{c}", 11)
    for fy, n in ((yk, 2.0), (yd, 2.0)):
        pts = []
        for i in range(41):
            e = i / 40.0
            pts.append((x0 + e * (xe2 - x0), y0 - (y0 - fy) * (1.0 - (1.0 - e) ** n)))
        d.line(pts, fill=INK if fy == yd else GREY, width=2 if fy == yd else 1)
        d.line([xe2, fy, xeu, fy], fill=INK if fy == yd else GREY, width=2 if fy == yd else 1)
    d.line([xeu, yd, xeu, y0], fill=INK, width=2)
    for fy, s in ((yk, "f_{ck}"), (yd, "f_{cd}")):
        d.line([x0 - 3, fy, x0 + 3, fy], fill=INK)
        text_index(d, 6, fy + 4, s, 11)
    for x, s in ((xe2, "\u03b5_{c2}"), (xeu, "\u03b5_{cu2}")):
        d.line([x, y0 - 3, x, y0 + 3], fill=INK)
        text_index(d, x - 12, y0 + 18, s, 11)
    d.line([x0, y0, x0 + 45, y0 - 90], fill=GREY)  # tangent E_cm
    text_index(d, x0 + 48, y0 - 88, "E_{cm}", 11, fill=GREY)
    text_index(d, 112, 118, "Exponent n", 10)
    text_index(d, 200, 64, "f_{cd} = \u03b1_{cc} f_{ck} / \u03b3_{c}", 10, fill=GREY)
    save(img, "tools/bemop_fcd.bmp")


def steel_law():
    # 361 x 143, white transparent: the bilinear law of a free reinforcing
    # steel beside its fields f_yk, f_tk, eps_su and E_s.
    img, d = new(361, 143, WHITE)
    x0, y0 = 40, 115
    xy, xu = 90, 300
    yy, yt = 50, 30
    law_axes(d, x0, y0, 340, 12)
    text_index(d, 8, 20, "\u03c3_{s}", 11)
    text_index(d, 326, y0 + 16, "\u03b5_{s}", 11)
    d.line([(x0, y0), (xy, yy), (xu, yt)], fill=INK, width=2)
    d.line([xu, yt, xu, y0], fill=GREY)
    for fy, s in ((yy, "f_{yk}"), (yt, "f_{tk}")):
        d.line([x0 - 3, fy, x0 + 3, fy], fill=INK)
        d.line([x0, fy, xy if fy == yy else xu, fy], fill=GREY)
        text_index(d, 6, fy + 4, s, 11)
    d.line([xu, y0 - 3, xu, y0 + 3], fill=INK)
    text_index(d, xu - 10, y0 + 18, "\u03b5_{su}", 11)
    text_index(d, x0 + 26, y0 - 20, "E_{s}", 11)
    save(img, "tools/bemop_fyk.bmp")


def section(d, w, h):
    """A rectangular concrete section with its corner bars."""
    d.rectangle([6, 5, w - 7, h - 6], fill=(200, 200, 200), outline=INK)
    for x in (14, w - 15):
        for y in (13, h - 14):
            d.ellipse([x - 3, y - 3, x + 3, y + 3], fill=INK)


def fire_pictures():
    # The section and the flames of the fire block of the column options
    # page (white transparent): the section 60 x 50 (A = 741: any side may
    # burn; A = 734: the two long sides alike, marked by the axis), the
    # flame above it 60 x 20 ("edt_flammo.bmp") and the flame of the other
    # sides ("edt_flamme.bmp", drawn 20 x 50 beside the section and 60 x 20
    # below it: tongues of even height, so that either stretch reads).
    img, d = new(60, 50, WHITE)
    section(d, 60, 50)
    save(img, "edt_brand.bmp")
    img, d = new(60, 50, WHITE)
    section(d, 60, 50)
    d.line([30, 0, 30, 49], fill=GREY)
    d.line([2, 25, 57, 25], fill=GREY)
    save(img, "edt_brand_1.bmp")
    img, d = new(60, 20, WHITE)
    for k in range(5):
        x = 3 + 11 * k
        d.polygon([(x, 19), (x + 5, 2), (x + 10, 19)], fill=FIRE)
        d.polygon([(x + 3, 19), (x + 5, 9), (x + 7, 19)], fill=FLAME)
    save(img, "edt_flammo.bmp")
    img, d = new(20, 50, WHITE)
    d.rounded_rectangle([2, 2, 17, 47], 6, fill=FIRE)
    d.rounded_rectangle([6, 8, 13, 41], 3, fill=FLAME)
    save(img, "edt_flamme.bmp")


if __name__ == "__main__":
    wall_panel()
    column_panel()
    wall_props()
    riss_picture()
    concrete_law()
    steel_law()
    fire_pictures()
