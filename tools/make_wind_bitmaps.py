#!/usr/bin/python3
"""Draws the pictures of the wind pages and of the annex selection sheets.

Wind0.bmp, Wind1.bmp (628 x 471): the page picture of the wind basics page,
without and with the user-defined profile. The items of the page stand on it
at the positions of loads/wind_pages.cpp (Fill_Wind_Page); the picture holds
their captions. Check boxes put their box 20 pixels left of the item's x and
10 pixels above its base line; number fields and choices write their text at
the item's x with the base line at its y. The constants below are the same
numbers as in the code.

Windbasics1.bmp: the six sketches of the roughness profiles, 278 x 183 each,
the sketch of profile p with its left edge at 281 p. White is transparent.

ECWindRedFac.bmp (201 x 51): the formula of the reduction factor on the
eccentricity page.

NAD/EuroFlags.bmp: the flags of the annex list, 26 x 19 pixels per set
number n at rows 19 n to 19 n + 18 (n = 0 to 99): 18 the German flag, 19
the European flag, every other number a neutral flag that shows its number.

NAD/Buttons.bmp: the buttons of the annex sheets, four cells side by side
(inactive, normal, mouse over, pressed), the top row of the cells being the
picture number that codes/nadsheet.cpp hands to the area: 577 (40 x 9) and
587 (12 x 9) in the head of the selection sheet, 598 (40 x 41) on the
warning sheet.

Run: /usr/bin/python3 tools/make_wind_bitmaps.py (needs python3-pil).
"""
import math
import os

from PIL import Image, ImageDraw
from bitmaplib import FACE, GREY, INK, OUT, PAPER, bevel, font, new, save, text

WHITE = (255, 255, 255)
TEAL = (85, 147, 146)
FRAME = (170, 170, 170)
PLAN = (232, 238, 222)
PLAN_EDGE = (110, 130, 80)
ARROW = (40, 90, 190)
SKETCH_FILL = (224, 237, 247)

# Item positions of Fill_Wind_Page (relative to the picture's upper left).
DIR_LEFT = (40, 130)      # direction 1
DIR_RIGHT = (262, 130)    # direction 2
DIR_BOTTOM = (167, 212)   # direction 3
DIR_TOP = (167, 52)       # direction 4
PROFILE_SWITCH = (40, 268)
ZIMP_AREA = (330, 20, 610, 200)
FIELD_X = 500             # number fields and the zone choice
ROUGHNESS_X = 376         # roughness choice
SWITCH_X = 600            # the three "automatic" switches
ROW_ZONE, ROW_PROFILE = 240, 265
ROW_QREF, ROW_NN, ROW_FACTOR, ROW_QEFF = 305, 330, 355, 380
ROW_Q0, ROW_QH = 412, 437
SKETCH = (20, 285)        # profile sketch, 278 x 183
POINT_ROWS = (300, 325, 350)
POINT_Z_X, POINT_Q_X = 420, 510


def sub(d, x, y, base, index, size=11, bold=False, fill=INK):
    """A symbol with a lowered index; answers the x behind it."""
    f = font(size, bold)
    d.text((x, y), base, font=f, fill=fill, anchor="ls")
    x += d.textlength(base, font=f)
    fi = font(max(7, size - 3), bold)
    d.text((x, y + 3), index, font=fi, fill=fill, anchor="ls")
    return x + d.textlength(index, font=fi)


def sup(d, x, y, base, exponent, size=10, fill=INK):
    """A text with a raised exponent; answers the x behind it."""
    f = font(size)
    d.text((x, y), base, font=f, fill=fill, anchor="ls")
    x += d.textlength(base, font=f)
    fe = font(max(7, size - 3))
    d.text((x, y - 5), exponent, font=fe, fill=fill, anchor="ls")
    return x + d.textlength(exponent, font=fe)


def arrow(d, x1, y1, x2, y2, colour=ARROW, width=3, head=8):
    """An arrow from (x1, y1) to its tip (x2, y2)."""
    d.line([x1, y1, x2, y2], fill=colour, width=width)
    a = math.atan2(y2 - y1, x2 - x1)
    pts = [(x2, y2)]
    for s in (-1, 1):
        pts.append((x2 - head * math.cos(a) + s * head * 0.6 * math.sin(a),
                    y2 - head * math.sin(a) - s * head * 0.6 * math.cos(a)))
    d.polygon(pts, fill=colour)


def panel(d, x1, y1, x2, y2, title=None):
    d.rounded_rectangle([x1, y1, x2, y2], radius=6, outline=FRAME)
    if title:
        text(d, x1 + 10, y1 + 17, title, 12, True, TEAL)


def directions_panel(d):
    panel(d, 8, 6, 314, 238, "Windrichtungen")
    d.rectangle([115, 90, 205, 160], fill=PLAN, outline=PLAN_EDGE)
    text(d, 160, 129, "Grundriss", 9, False, GREY, "ms")
    # Axes of the plan as on the building-model page: x right, y down.
    arrow(d, 121, 96, 146, 96, (200, 40, 40), 1, 5)
    arrow(d, 121, 96, 121, 118, (200, 40, 40), 1, 5)
    text(d, 149, 100, "x", 9, False, (200, 40, 40))
    text(d, 125, 122, "y", 9, False, (200, 40, 40))
    arrow(d, 78, 125, 111, 125)     # from the left
    arrow(d, 236, 125, 209, 125)    # from the right
    arrow(d, 160, 62, 160, 86)      # from behind (top)
    arrow(d, 160, 194, 160, 164)    # from the front (bottom)
    for (x, y), caption in ((DIR_LEFT, "links"), (DIR_RIGHT, "rechts"),
                            (DIR_TOP, "hinten"), (DIR_BOTTOM, "vorne")):
        text(d, x, y, caption, 11)
    text(d, 20, 228, "Nur angekreuzte Richtungen werden berechnet.", 9, False, GREY)


def zimp_panel(d):
    x1, y1, x2, y2 = ZIMP_AREA
    panel(d, x1, y1, x2, y2, "Windzone nach Standort")
    # A stylised map with four zone bands, the coast at the top.
    zones = [(196, 222, 240), (160, 200, 230), (120, 170, 215), (80, 140, 200)]
    mx1, my1, mx2, my2 = x1 + 20, y1 + 30, x1 + 130, y2 - 15
    band = (my2 - my1) / 4
    for i, c in enumerate(zones):
        d.rectangle([mx1, my1 + i * band, mx2, my1 + (i + 1) * band], fill=c)
        text(d, mx1 + 6, my1 + (i + 0.5) * band + 4, "Zone %d" % (4 - i), 9)
    d.rectangle([mx1, my1, mx2, my2], outline=FRAME)
    tx = x1 + 142
    for k, line in enumerate(["Windzone und", "Geländekategorie", "des Standorts", "mit dem Zonen-",
                              "programm ZIMP", "ermitteln:"]):
        text(d, tx, y1 + 48 + 16 * k, line, 11)
    text(d, tx, y1 + 160, "hier anklicken", 11, True, ARROW)


def caption_row(d, y, caption, index=None, unit=""):
    x = 330
    if index:
        x = sub(d, x, y, caption, index)
        text(d, x + 4, y, unit, 11)
    else:
        text(d, x, y, caption + ("  " + unit if unit else ""), 11)


def wind0():
    img, d = new(628, 471)
    directions_panel(d)
    zimp_panel(d)
    panel(d, 318, 204, 620, 462)
    text(d, 330, 221, "Böengeschwindigkeitsdruck", 12, True, TEAL)
    caption_row(d, ROW_ZONE, "Windzone")
    caption_row(d, ROW_PROFILE, "Profil")
    text(d, SWITCH_X - 13, 286, "autom.", 9, False, GREY, "ms")
    caption_row(d, ROW_QREF, "q", "ref", "[kN/m²]")
    caption_row(d, ROW_NN, "Höhe über NN", None, "[m]")
    caption_row(d, ROW_FACTOR, "Höhenfaktor", None, "[-]")
    caption_row(d, ROW_QEFF, "q", "ref,eff", "[kN/m²]")
    d.line([330, 392, 610, 392], fill=FRAME)
    caption_row(d, ROW_Q0, "q(0)", None, "[kN/m²]")
    caption_row(d, ROW_QH, "q(h)", None, "[kN/m²]")
    text(d, 330, 452, "h = Gesamthöhe des Gebäudes", 9, False, GREY)
    save(img, "Wind0.bmp")


def wind1():
    img, d = new(628, 471)
    directions_panel(d)
    zimp_panel(d)
    # Left: what the user-defined profile is.
    panel(d, 8, 282, 314, 462, "benutzerdefiniertes Profil")
    lines = ["Die drei Stützstellen (z, q) sind Punkte",
             "einer natürlichen Splinefunktion q(z).",
             "Unterhalb der niedrigsten Stützstelle",
             "gilt deren Wert; oberhalb der höchsten",
             "wird die Funktion fortgesetzt."]
    for k, line in enumerate(lines):
        text(d, 20, 318 + 16 * k, line, 10)
    # A small curve through three points.
    ox, oy = 40, 448
    pts = [(ox + 30, oy - 8), (ox + 75, oy - 22), (ox + 130, oy - 30)]
    d.line([ox, oy, ox + 200, oy], fill=INK)
    d.line([ox, oy, ox, oy - 40], fill=INK)
    d.line([(ox, oy - 8)] + pts + [(ox + 195, oy - 35)], fill=ARROW, width=2)
    for i, (x, y) in enumerate(pts):
        d.rectangle([x - 2, y - 2, x + 2, y + 2], fill=(255, 0, 0))
        text(d, x + 4, y - 4, str(i + 1), 9)
    # Right: the support points and the two buttons below them.
    panel(d, 318, 204, 620, 462)
    text(d, 330, 221, "Stützstellen", 12, True, TEAL)
    text(d, 345, 270, "i", 11, True)
    text(d, POINT_Z_X - 4, 270, "z [m]", 11, True)
    text(d, POINT_Q_X - 4, 270, "q(z) [kN/m²]", 11, True)
    d.line([330, 278, 610, 278], fill=FRAME)
    for i, y in enumerate(POINT_ROWS):
        text(d, 345, y, str(i + 1), 11)
    save(img, "Wind1.bmp")


# Roughness profiles: name, z_min, constant, middle formula, upper formula
# (factor, exponent) on q_ref; profile 0 gives kN/m² directly. Only the two
# mixed profiles change their formula at 50 m; a single terrain category has
# one power law from z_min up to 300 m (DIN EN 1991-1-4/NA, Tab. NA.B.2).
PROFILES = [
    ("Nordseeinsel", 2, 1.1, (1.5, "0.19"), None),
    ("küstennah", 4, 1.8, (2.3, "0.27"), (2.6, "0.19")),
    ("Geländekategorie II", 4, 1.7, (2.1, "0.24"), None),
    ("Binnenland", 7, 1.5, (1.7, "0.37"), (2.1, "0.24")),
    ("Geländekategorie III", 8, 1.5, (1.6, "0.31"), None),
    ("Geländekategorie IV", 16, 1.3, (1.1, "0.40"), None),
]


def profile_q(p, z):
    name, zmin, c, mid, up = PROFILES[p]
    if z <= zmin:
        return c
    f, e = mid if (up is None or z <= 50) else up
    return f * (0.1 * z) ** float(e)


def windbasics1():
    w, h = 281 * 5 + 278, 183
    img = Image.new("RGB", (w, h), WHITE)
    d = ImageDraw.Draw(img)
    for p, (name, zmin, c, mid, up) in enumerate(PROFILES):
        x0 = 281 * p
        d.rectangle([x0, 0, x0 + 277, 182], outline=FRAME)
        text(d, x0 + 8, 16, name, 11, True, TEAL)
        # Plot: z from 0 to 70 m upwards, q to the right.
        ox, oy, pw, ph = x0 + 22, 168, 84, 132
        zs = [0.5 * k for k in range(141)]
        qmax = max(profile_q(p, z) for z in zs)
        pts = [(ox + pw * profile_q(p, z) / qmax, oy - ph * z / 70.0) for z in zs]
        d.polygon([(ox, oy)] + pts + [(ox, oy - ph)], fill=SKETCH_FILL)
        d.line(pts, fill=ARROW, width=2)
        arrow(d, ox, oy, ox, oy - ph - 10, INK, 1, 5)
        arrow(d, ox, oy, ox + pw + 12, oy, INK, 1, 5)
        text(d, ox - 14, oy - ph - 2, "z", 10)
        text(d, ox + pw - 6, oy + 12, "q(z)", 9)
        for zmark in (zmin, 50):
            y = oy - ph * zmark / 70.0
            d.line([ox - 3, y, ox + pw, y], fill=GREY)
            text(d, ox - 4, y + 3, "%d" % zmark, 8, False, GREY, "rs")
        # Formulas.
        q = "" if p == 0 else " q"
        unit = " kN/m²" if p == 0 else ""
        fx = x0 + 122
        rows = []
        rows.append(("z ≤ %d m:" % zmin, None))
        rows.append(("q = %.1f%s%s" % (c, q.replace(" q", " q_ref"), unit), None))
        if up is None and p == 0:
            rows.append(("z > %d m:" % zmin, None))
            rows.append(("q = %.1f (z/10)" % mid[0], mid[1]))
            rows.append(("kN/m²", None))
        elif up is None:
            rows.append(("z > %d m:" % zmin, None))
            rows.append(("q = %.1f q_ref (z/10)" % mid[0], mid[1]))
        else:
            rows.append(("%d m < z ≤ 50 m:" % zmin, None))
            rows.append(("q = %.1f q_ref (z/10)" % mid[0], mid[1]))
            rows.append(("z > 50 m:", None))
            rows.append(("q = %.1f q_ref (z/10)" % up[0], up[1]))
        y = 40
        for line, exponent in rows:
            is_cond = exponent is None and line.startswith(("z", "%d" % zmin))
            if line == "kN/m²":  # the unit of the formula above, behind it
                text(d, fx + 112, y - 21, line, 10)
                continue
            colour = GREY if is_cond else INK
            if "q_ref" in line:
                head, tail = line.split("q_ref", 1)
                x = fx
                f = font(10)
                d.text((x, y), head, font=f, fill=colour, anchor="ls")
                x += d.textlength(head, font=f)
                x = sub(d, x, y, "q", "ref", 10, False, colour)
                if exponent:
                    sup(d, x, y, tail, exponent, 10, colour)
                else:
                    d.text((x, y), tail, font=f, fill=colour, anchor="ls")
            elif exponent:
                sup(d, fx, y, line, exponent, 10, colour)
            else:
                text(d, fx, y, line, 10, False, colour)
            y += 15 if is_cond else 21
    img.save(os.path.join(OUT, "Windbasics1.bmp"), format="BMP")


def ec_wind_red_fac():
    img, d = new(201, 51)
    # R_F = (0.5 c_pe,10(D) - c_pe,10(E)) / (c_pe,10(D) - c_pe,10(E))
    x = sub(d, 4, 30, "R", "F", 11)
    text(d, x + 3, 30, "=", 11)
    fx = x + 16

    def cpe(x, y, zone):
        x = sub(d, x, y, "c", "pe,10", 10)
        d.text((x, y), "(%s)" % zone, font=font(10), fill=INK, anchor="ls")
        return x + d.textlength("(%s)" % zone, font=font(10))

    t = fx
    d.text((t, 20), "0.5", font=font(10), fill=INK, anchor="ls")
    t += d.textlength("0.5 ", font=font(10))
    t = cpe(t, 20, "D")
    d.text((t, 20), " − ", font=font(10), fill=INK, anchor="ls")
    t = cpe(t + d.textlength(" − ", font=font(10)), 20, "E")
    d.line([fx, 26, t, 26], fill=INK)
    b = fx + 18
    b = cpe(b, 42, "D")
    d.text((b, 42), " − ", font=font(10), fill=INK, anchor="ls")
    cpe(b + d.textlength(" − ", font=font(10)), 42, "E")
    save(img, "ECWindRedFac.bmp")


# A 3 x 5 pixel digit font for the numbered flags.
DIGITS = {
    "0": ["111", "101", "101", "101", "111"], "1": ["010", "110", "010", "010", "111"],
    "2": ["111", "001", "111", "100", "111"], "3": ["111", "001", "111", "001", "111"],
    "4": ["101", "101", "111", "001", "001"], "5": ["111", "100", "111", "001", "111"],
    "6": ["111", "100", "111", "101", "111"], "7": ["111", "001", "010", "010", "010"],
    "8": ["111", "101", "111", "101", "111"], "9": ["111", "101", "111", "001", "111"],
}


def digits(d, x, y, s, colour):
    for ch in s:
        for r, row in enumerate(DIGITS[ch]):
            for c, bit in enumerate(row):
                if bit == "1":
                    d.point((x + c, y + r), fill=colour)
        x += 4


def euro_flags():
    count = 100
    img = Image.new("RGB", (26, 19 * count), (90, 90, 90))
    d = ImageDraw.Draw(img)
    for n in range(count):
        y = 19 * n
        if n == 18:  # Deutschland
            d.rectangle([0, y, 25, y + 6], fill=(0, 0, 0))
            d.rectangle([0, y + 7, 25, y + 12], fill=(221, 0, 0))
            d.rectangle([0, y + 13, 25, y + 18], fill=(255, 206, 0))
        elif n == 19:  # European flag: twelve stars in a circle
            d.rectangle([0, y, 25, y + 18], fill=(0, 51, 153))
            for k in range(12):
                a = 2 * math.pi * k / 12
                sx, sy = 12.5 + 6.5 * math.sin(a), y + 9 + 6.5 * math.cos(a)
                d.point((round(sx), round(sy)), fill=(255, 204, 0))
                d.point((round(sx) + 1, round(sy)), fill=(255, 204, 0))
        else:  # a neutral flag with the set number
            d.rectangle([0, y, 25, y + 18], fill=(200, 205, 215))
            d.rectangle([0, y, 25, y + 18], outline=(120, 125, 140))
            s = str(n)
            digits(d, 13 - 2 * len(s), y + 7, s, (40, 50, 80))
    img.save(os.path.join(OUT, "NAD", "EuroFlags.bmp"), format="BMP")


def nad_buttons():
    img = Image.new("RGB", (160, 639), PAPER)
    d = ImageDraw.Draw(img)

    def cells(y, w, h, icon):
        for state in range(4):
            x = state * w
            face = {0: FACE, 1: FACE, 2: (250, 246, 228), 3: (214, 208, 188)}[state]
            d.rectangle([x, y, x + w - 1, y + h - 1], fill=face)
            bevel(d, x, y, x + w - 1, y + h - 1, state != 3)
            if state == 2:
                d.rectangle([x + 1, y + 1, x + w - 2, y + h - 2], outline=(0, 120, 215))
            s = 1 if state == 3 else 0
            icon(x + s, y + s, state == 0)

    def mini_flags(x, y, off):  # 577: three small flags, 40 x 9
        cols = [[(0, 51, 153)] * 3, [(0, 0, 0), (221, 0, 0), (255, 206, 0)],
                [(200, 205, 215)] * 3]
        for k, stripes in enumerate(cols):
            fx = x + 4 + 11 * k
            for r, c in enumerate(stripes):
                d.rectangle([fx, y + 2 + 2 * r, fx + 8, y + 3 + 2 * r], fill=GREY if off else c)

    def pencil(x, y, off):  # 587: a pencil, 12 x 9
        c = GREY if off else (40, 90, 190)
        d.line([x + 2, y + 7, x + 9, y + 1], fill=c, width=2)
        d.point((x + 2, y + 7), fill=INK)

    def choose(x, y, off):  # 598: a list with a flag and a pointer, 40 x 41
        c = GREY if off else INK
        d.rectangle([x + 6, y + 5, x + 33, y + 31], fill=WHITE, outline=c)
        for r in range(3):
            yy = y + 9 + 7 * r
            d.rectangle([x + 9, yy, x + 14, yy + 3],
                        fill=GREY if off else [(0, 51, 153), (221, 0, 0), (120, 125, 140)][r])
            d.line([x + 17, yy + 2, x + 30, yy + 2], fill=c)
        arrow(d, x + 34, y + 38, x + 24, y + 26, GREY if off else (40, 90, 190), 2, 6)

    cells(577, 40, 9, mini_flags)
    cells(587, 12, 9, pencil)
    cells(598, 40, 41, choose)
    img.save(os.path.join(OUT, "NAD", "Buttons.bmp"), format="BMP")


if __name__ == "__main__":
    wind0()
    wind1()
    windbasics1()
    ec_wind_red_fac()
    euro_flags()
    nad_buttons()
