#!/usr/bin/python3
"""Draws the pictures of the pages of braking loads, earth pressure,
earthquake loads and imperfections, of the earthquake results page and of the
site-value sheet into data/ as 24-bit BMP.

The sizes are those of the rectangles in which the pages draw them
(loads/storey_pages.cpp, loads/eq_pages.cpp); the host stretches a picture to
its rectangle, so each picture has exactly that size. The pages draw them
transparently with the page colour RGB 255, 251, 240, the paper of these
pictures; the map frame of the site-value sheet is drawn with white as its
transparent colour. Where a page writes values into a picture, the places
below are the ones the page uses (the constants are repeated there).

The map of Germany is our own coarse outline, drawn in the projection of the
site marker of the sheet (degrees per pixel s from the grid of SapR0.csv,
latitude stretched by 1.6); it is shaded with the values of that grid, which
are sample values of this project, not the map of the national annex.

Run: /usr/bin/python3 tools/make_eq_bitmaps.py (needs python3-pil).
"""
import math
import os
from PIL import Image, ImageDraw
from bitmaplib import *  # noqa: F401,F403  shared colours and helpers

TEAL = (60, 110, 120)
SOIL = (176, 140, 96)
LIGHT = (230, 238, 226)
FRAME = (150, 150, 150)
WHITE = (255, 255, 255)


# ---------------------------------------------------------------------------
# Helpers

def rich(d, x, y, parts, size=12, bold=False, fill=INK):
    """Writes a formula from (text, kind) parts at baseline y; kind "" is
    normal, "_" a subscript, "^" a superscript. Answers the end x."""
    for s, kind in parts:
        if kind == "":
            f = font(size, bold)
            d.text((x, y), s, font=f, fill=fill, anchor="ls")
        else:
            f = font(max(7, size * 3 // 4), bold)
            dy = 3 if kind == "_" else -5
            d.text((x, y + dy), s, font=f, fill=fill, anchor="ls")
        x += d.textlength(s, font=f)
    return x


def parse(s):
    """"h_o" style formula text: _x subscript of one word (until a blank or
    one of ",)/=·"), ^x superscript of one character."""
    parts, i, cur = [], 0, ""
    while i < len(s):
        c = s[i]
        if c in "_^" and i + 1 < len(s):
            if cur:
                parts.append((cur, ""))
                cur = ""
            j = i + 1
            if c == "^":
                j = i + 2
            else:
                while j < len(s) and s[j] not in " ,)/=·(+−-^|²³":
                    j += 1
            parts.append((s[i + 1:j], c))
            i = j
            continue
        cur += c
        i += 1
    if cur:
        parts.append((cur, ""))
    return parts


def ftext(d, x, y, s, size=12, bold=False, fill=INK):
    return rich(d, x, y, parse(s), size, bold, fill)


def arrow(d, x1, y1, x2, y2, fill=INK, width=2, head=7):
    d.line([(x1, y1), (x2, y2)], fill=fill, width=width)
    a = math.atan2(y2 - y1, x2 - x1)
    p1 = (x2 - head * math.cos(a - 0.4), y2 - head * math.sin(a - 0.4))
    p2 = (x2 - head * math.cos(a + 0.4), y2 - head * math.sin(a + 0.4))
    d.polygon([(x2, y2), p1, p2], fill=fill)


def hatch_ground(d, x1, x2, y, fill=INK):
    d.line([(x1, y), (x2, y)], fill=fill, width=2)
    for x in range(x1, x2, 7):
        d.line([(x, y + 1), (x - 6, y + 7)], fill=fill)


def title(d, s, y=22):
    text(d, 10, y, s, 15, True, BLUE)


def manual_strip(d, y0, w):
    """The strip of 40 rows under a page picture, shown only in manual mode."""
    d.line([(10, y0 + 2), (w - 10, y0 + 2)], fill=FRAME)
    text(d, 10, y0 + 18, "manuelle Eingabe, je Zeile ein Lastfall:", 12, True)
    ftext(d, 10, y0 + 35, "Lastpunkt x, y [m], Kräfte P_x, P_y [kN], Höhe h [m]", 11)
    # small plan with one load point
    x1, y1 = w - 80, y0 + 6
    d.rectangle([x1, y1, x1 + 66, y1 + 30], outline=INK)
    d.ellipse([x1 + 31, y1 + 18, x1 + 35, y1 + 22], fill=RED)
    arrow(d, x1 + 33, y1 + 20, x1 + 58, y1 + 20, RED, 2, 5)
    arrow(d, x1 + 33, y1 + 20, x1 + 33, y1 + 3, RED, 2, 5)
    ftext(d, x1 + 48, y1 + 16, "P_x", 9, fill=RED)
    ftext(d, x1 + 14, y1 + 12, "P_y", 9, fill=RED)


def building(d, x, y, w, h, storeys, fill=(232, 226, 210)):
    d.rectangle([x, y, x + w, y + h], fill=fill, outline=INK)
    for k in range(1, storeys):
        yy = y + h * k // storeys
        d.line([(x, yy), (x + w, yy)], fill=INK)


# ---------------------------------------------------------------------------
# Pages of the building-model tab

def earthquake_bmp():
    # 451 x 191; the pages show the top 151 rows (the options of the mode
    # stand on rows 132 to 150) and the strip below only in manual mode.
    img, d = new(451, 191)
    title(d, "Erdbebenlasten")
    text(d, 10, 46, "Horizontale Ersatzlasten aus Erdbeben, als", 12)
    text(d, 10, 62, "Geschosskräfte auf die starre Deckenscheibe;", 12)
    text(d, 10, 78, "je Kraft zwei Lastfälle (+ und − alternierend).", 12)
    text(d, 10, 124, "Art der Erdbebenlasten:", 12, True)
    d.line([(10, 128), (200, 128)], fill=FRAME)
    # building on shaking ground
    building(d, 320, 34, 70, 72, 3)
    hatch_ground(d, 290, 430, 106)
    for k in range(3):
        yy = 34 + 24 * k + 12
        arrow(d, 392, yy, 420, yy, RED, 2, 6)
        text(d, 424, yy + 4, "F", 11, True, RED)
    pts = [(300 + 8 * i, 124 + (4 if i % 2 else -4)) for i in range(17)]
    d.line(pts, fill=TEAL, width=2)
    arrow(d, 330, 118, 300, 118, TEAL, 1, 5)
    arrow(d, 380, 118, 410, 118, TEAL, 1, 5)
    manual_strip(d, 151, 451)
    save(img, "Earthquake.bmp")


def imperfekts_bmp():
    # 451 x 191; the pages show the top 151 rows (the options of the mode
    # stand on rows 132 to 150) and the strip below only in manual mode.
    img, d = new(451, 191)
    title(d, "Imperfektionen")
    text(d, 10, 46, "Ungewollte Schiefstellung des Gebäudes:", 12)
    ftext(d, 10, 64, "horizontale Ersatzlasten H = φ · G aus der", 12)
    text(d, 10, 80, "lotrechten Last G in halber Höhe des", 12)
    text(d, 10, 96, "Gebäudeteils oberhalb der Wandscheiben.", 12)
    text(d, 10, 124, "Art der Imperfektionslasten:", 12, True)
    d.line([(10, 128), (200, 128)], fill=FRAME)
    # leaning building
    base_y, top_y = 112, 36
    d.polygon([(330, base_y), (385, base_y), (400, top_y), (345, top_y)], fill=(232, 226, 210), outline=INK)
    d.line([(330, base_y), (330, top_y)], fill=GREY)
    d.line([(330, top_y + 24), (336, top_y + 24)], fill=GREY)
    text(d, 312, top_y + 30, "φ", 13, True, BLUE)
    hatch_ground(d, 310, 420, base_y)
    arrow(d, 372, top_y - 28, 372, top_y - 2, INK, 2, 6)
    text(d, 378, top_y - 14, "G", 12, True)
    arrow(d, 402, top_y + 10, 432, top_y + 10, RED, 2, 6)
    ftext(d, 410, top_y + 28, "H", 12, True, RED)
    manual_strip(d, 151, 451)
    save(img, "Imperfekts.bmp")


def imper_auto_bmp():
    # 451 x 121 under the options of the automatic mode.
    img, d = new(451, 121)
    d.rounded_rectangle([0, 0, 450, 120], radius=6, fill=LIGHT, outline=FRAME)
    text(d, 10, 20, "Automatische Imperfektionslasten (4 Lastfälle)", 12, True)
    ftext(d, 10, 42, "H_x = ± φ_x · G     H_y = ± φ_y · G", 12)
    ftext(d, 10, 62, "G: lotrechte Bemessungslast, im Schwerpunkt (x_g, y_g)", 11)
    ftext(d, 10, 80, "Höhe der Lasten: h = h_u + h_G + 0,5 · h_o", 11)
    text(d, 10, 110, "Schiefstellung in Promille und Grundlage von G:", 12, True)
    save(img, "ImperAuto.bmp")


def show_imper_auto_bmp():
    # 601 x 191 at (20, 10) of the result area; the page writes G at
    # (216, 54), φx and φy at (216, 84 / 110), Hx and Hy at (420, 84 / 110)
    # of the picture (see storey_pages.cpp).
    img, d = new(601, 191)
    title(d, "Automatisch ermittelte Imperfektionslasten")
    ftext(d, 10, 54, "lotrechte Bemessungslast  G =", 12)
    for y, ax in ((84, "x"), (110, "y")):
        ftext(d, 10, y, "Schiefstellung  φ_%s =" % ax, 12)
        ftext(d, 280, y, "H_%s = φ_%s · G =" % (ax, ax), 12, True)
    d.line([(10, 124), (420, 124)], fill=FRAME)
    text(d, 10, 146, "Je Richtung zwei Lastfälle (+H und −H), im Schwerpunkt der", 11)
    text(d, 10, 162, "lotrechten Lasten in halber Höhe des Gebäudeteils oberhalb.", 11)
    # leaning building
    d.polygon([(490, 170), (540, 170), (556, 50), (506, 50)], fill=(232, 226, 210), outline=INK)
    hatch_ground(d, 470, 590, 170)
    arrow(d, 531, 18, 531, 46, INK, 2, 6)
    text(d, 537, 34, "G", 12, True)
    arrow(d, 558, 80, 592, 80, RED, 2, 6)
    text(d, 566, 98, "H", 12, True, RED)
    save(img, "ShowImperAuto.bmp")


def brake_load_bmp():
    img, d = new(451, 151)
    title(d, "Bremslasten")
    text(d, 10, 46, "Horizontallasten aus Bremsen und Anfahren", 12)
    text(d, 10, 62, "von Fahrzeugen auf der Decke (z. B. Parkdeck),", 12)
    text(d, 10, 78, "je Zeile ein Lastfall \"Bremslast (n)\".", 12)
    text(d, 10, 142, "Anzahl der Bremslasten:", 12, True)
    # car on a slab
    d.rectangle([290, 104, 440, 112], fill=(200, 200, 200), outline=INK)
    d.polygon([(330, 98), (330, 80), (350, 66), (392, 66), (408, 80), (420, 82), (420, 98)],
              fill=(120, 160, 200), outline=INK)
    d.polygon([(354, 70), (388, 70), (400, 80), (346, 80)], fill=WHITE, outline=INK)
    for cx in (348, 402):
        d.ellipse([cx - 8, 90, cx + 8, 106], fill=(60, 60, 60), outline=INK)
    arrow(d, 320, 100, 286, 100, RED, 3, 8)
    text(d, 296, 92, "H", 12, True, RED)
    save(img, "BrakeLoad.bmp")


def erddruck_bmp():
    img, d = new(451, 151)
    title(d, "Erddruck")
    text(d, 10, 46, "Resultierende des Erddrucks auf das Gebäude", 12)
    text(d, 10, 62, "als horizontale Einzellast im Punkt (x, y)", 12)
    text(d, 10, 78, "in der Höhe h über Gelände.", 12)
    # wall, soil and the triangular pressure
    d.rectangle([300, 30, 312, 136], fill=(200, 200, 200), outline=INK)
    d.polygon([(312, 60), (440, 60), (440, 136), (312, 136)], fill=(226, 206, 170))
    for x in range(318, 440, 10):
        d.line([(x, 60), (x - 6, 66)], fill=SOIL)
    d.line([(312, 60), (440, 60)], fill=SOIL, width=2)
    d.polygon([(312, 60), (312, 136), (362, 136)], outline=RED)
    for yy in range(70, 136, 12):
        w = (yy - 60) * 50 // 76
        arrow(d, 312 + w, yy, 314, yy, RED, 1, 4)
    arrow(d, 392, 111, 316, 111, INK, 3, 8)
    text(d, 396, 116, "E", 13, True)
    d.line([(290, 111), (290, 136)], fill=INK)
    text(d, 272, 128, "h", 11, True)
    save(img, "Erddruck.bmp")


def spec_load_tab_bmp():
    # 451 x 25 over the rows of a storey table; the fields stand at the
    # area's x 70, 150, 240, 320, 400 (picture x 50, 130, 220, 300, 380),
    # the row number at 30 (picture 10).
    img, d = new(451, 25)
    d.rectangle([0, 0, 450, 24], fill=LIGHT)
    d.line([(0, 24), (450, 24)], fill=FRAME)
    heads = [(10, "Nr."), (50, "x [m]"), (130, "P_y [kN]"), (220, "y [m]"), (300, "P_x [kN]"),
             (380, "h [m]")]
    for x, s in heads:
        ftext(d, x, 17, s, 12, True)
    save(img, "Geschosslast-Kopf.bmp")


def spectrum_icon(d, x, y):
    d.line([(x, y + 40), (x + 70, y + 40)], fill=INK)
    d.line([(x, y + 40), (x, y)], fill=INK)
    pts = [(x, y + 26), (x + 8, y + 6), (x + 22, y + 6)] + \
          [(x + 22 + t, y + 6 + int(34 * t / (t + 18))) for t in range(0, 48, 4)]
    d.line(pts, fill=TEAL, width=2)


def earthquake_auto_bmps():
    for name, line1, line2 in (
            ("EarthquakeAuto.bmp", "Automatische Erdbebenlasten",
             "nach DIN 4149:2005-04, Einmassenschwinger"),
            ("EarthquakeAutoNew.bmp", "Automatische Erdbebenlasten",
             "nach DIN EN 1998-1 mit DIN EN 1998-1/NA:2021-07")):
        img, d = new(451, 61)
        text(d, 10, 18, line1, 13, True, BLUE)
        text(d, 10, 36, line2, 11)
        text(d, 10, 56, "Eingangswerte des Bemessungsspektrums:", 12, True)
        spectrum_icon(d, 372, 10)
        save(img, name)


def earthquake_auto_new0_bmp():
    img, d = new(451, 41)
    d.rounded_rectangle([0, 0, 450, 40], radius=5, fill=(243, 252, 237), outline=FRAME)
    d.ellipse([8, 8, 32, 32], fill=BLUE)
    text(d, 20, 27, "i", 16, True, WHITE, "ms")
    text(d, 42, 17, "Der Erdbebennachweis wird geführt, obwohl er wegen", 11)
    rich(d, 42, 33, [("a = S · γ", ""), ("I", "_"), (" · S", ""), ("aP,R", "_"),
                     (" / 2,5 ≤ 0,5 m/s² nicht erforderlich ist.", "")], 11)
    save(img, "EarthquakeAutoNew0.bmp")


def dyna_single_mass_bmp():
    # 151 x 100 beside the four values of the oscillator.
    img, d = new(151, 100)
    hatch_ground(d, 20, 100, 90)
    d.rectangle([52, 84, 68, 90], fill=INK)
    d.line([(60, 84), (60, 26)], fill=INK, width=3)
    d.ellipse([48, 8, 72, 32], fill=(120, 160, 200), outline=INK)
    text(d, 60, 25, "M", 12, True, WHITE, "ms")
    ftext(d, 66, 64, "EI", 12, True)
    d.line([(112, 20), (112, 90)], fill=INK)
    d.line([(107, 20), (117, 20)], fill=INK)
    d.line([(107, 90), (117, 90)], fill=INK)
    ftext(d, 118, 60, "h_i", 12, True)
    arrow(d, 76, 14, 100, 14, RED, 2, 6)
    save(img, "DynaSingleMass.bmp")


# The results page: 676 x 591 at (20, 5). Baselines and columns of the
# values, repeated in loads/eq_pages.cpp (there plus 20, 5).
ECHO_VALUE_X = 440          # single values of the first block
ECHO_ROWS1 = (48, 66, 84, 102, 120)
ECHO_COL = (400, 540)       # x and y direction
ECHO_ROWS2 = [180 + 18 * k for k in range(8)]
ECHO_ROWS3 = [364 + 18 * k for k in range(7)]


def echo_bmp(combined):
    img, d = new(676, 591)
    title(d, "Einmassenschwinger - vereinfachtes Antwortspektrenverfahren", 20)
    # building with its heights and the oscillator
    building(d, 30, 40, 60, 90, 3)
    d.rectangle([30, 130, 90, 150], fill=(210, 210, 210), outline=INK)
    hatch_ground(d, 15, 110, 150)
    d.line([(100, 40), (100, 150)], fill=INK)
    for yy in (40, 70, 100, 150):
        d.line([(96, yy), (104, yy)], fill=INK)
    ftext(d, 106, 58, "h_o", 10)
    ftext(d, 106, 88, "h_G", 10)
    ftext(d, 106, 130, "h_u+h_4", 10)
    rows1 = ["h_o, h_G, h_u + h_4 =", "Gesamthöhe ab OK Fundament  h =",
             "Masse der Lasten  M' = V_qs / 10 =", "Masse  M = M' · h / (h_o + h_G) =",
             "Höhe der Masse  h_i ="]
    for y, s in zip(ECHO_ROWS1, rows1):
        end = ftext(d, 170, y, s, 12)
        assert end < ECHO_VALUE_X - 4, s
    d.line([(10, 140), (666, 140)], fill=FRAME)
    for x, s in zip(ECHO_COL, ("x-Richtung", "y-Richtung")):
        text(d, x, 158, s, 12, True, BLUE)
    rows2 = ["Einheitsverformung der Kopfplatte  δ · 1000",
             "Biegesteifigkeit  EI = h_G / δ",
             "Federsteifigkeit  K = 3 · EI / h_i³",
             "Eigenkreisfrequenz  ω = √(K / M)  [1/s]",
             "Schwingungsperiode  T_1 = 2π / ω  [s]",
             "Bemessungsspektrum  S_d(T_1)  [m/s²]",
             "Gesamterdbebenkraft  F_b = S_d · M · λ  [kN]",
             "Geschosskraft  F = F_b · (h² − a²) / h²  [kN]"]
    for k, (y, s) in enumerate(zip(ECHO_ROWS2, rows2)):
        if k % 2 == 0:
            d.rectangle([10, y - 13, 666, y + 4], fill=(247, 242, 228))
    for y, s in zip(ECHO_ROWS2, rows2):
        end = ftext(d, 20, y, s, 12)
        assert end < ECHO_COL[0] - 4, s
    ftext(d, 20, 322, "λ = 0,85 für n > 2 und T_1 < 2 · T_C, sonst 1,0;   a = h − h_G − h_o", 10, fill=(90, 90, 90))
    d.line([(10, 328), (666, 328)], fill=FRAME)
    for x, s in zip(ECHO_COL, ("x-Richtung", "y-Richtung")):
        text(d, x, 346, s, 12, True, BLUE)
    text(d, 20, 346, "Ausmitten und Lastpunkte", 12, True, BLUE)
    rows3 = ["tatsächliche Ausmitte  e_0 = x_m − x_s",
             "zufällige Ausmitte  e_1 = 0,05 · L",
             "zusätzliche Ausmitte  e_2",
             "kleinste Ausmitte  e_min",
             "größte Ausmitte  e_max",
             "Lastpunkt 1 = x_s + e_max",
             "Lastpunkt 2 = x_s + e_min"]
    for k, y in enumerate(ECHO_ROWS3):
        if k % 2 == 0:
            d.rectangle([10, y - 13, 666, y + 4], fill=(247, 242, 228))
    for y, s in zip(ECHO_ROWS3, rows3):
        end = ftext(d, 20, y, s, 12)
        assert end < ECHO_COL[0] - 4, s
    d.line([(10, 484), (666, 484)], fill=FRAME)
    # scheme of the load cases, bottom right
    bx, by = 360, 492
    d.rounded_rectangle([bx, by, 670, 586], radius=5, fill=LIGHT, outline=FRAME)
    px, py = bx + 10, by + 12
    d.rectangle([px, py, px + 80, py + 64], outline=INK, fill=WHITE)
    if combined:
        for (qx, qy) in ((20, 16), (60, 16), (20, 48), (60, 48)):
            d.ellipse([px + qx - 3, py + qy - 3, px + qx + 3, py + qy + 3], fill=RED)
        text(d, bx + 100, by + 20, "16 Lastfälle (kombiniert):", 12, True)
        ftext(d, bx + 100, by + 40, "P_x = F_x  mit  P_y = ± 0,3 · F_y", 11)
        ftext(d, bx + 100, by + 56, "P_x = ± 0,3 · F_x  mit  P_y = F_y", 11)
        ftext(d, bx + 100, by + 72, "in den Lastpunkten x_1 oder x_2, y_1 oder y_2", 11)
    else:
        for qy in (16, 48):
            arrow(d, px + 2, py + qy, px + 30, py + qy, RED, 2, 5)
        for qx in (50, 70):
            arrow(d, px + qx, py + 62, px + qx, py + 34, BLUE, 2, 5)
        text(d, bx + 100, by + 20, "4 Lastfälle (nicht kombiniert):", 12, True)
        ftext(d, bx + 100, by + 40, "P_x = F_x  in den Lastpunkten y_1 und y_2", 11)
        ftext(d, bx + 100, by + 56, "P_y = F_y  in den Lastpunkten x_1 und x_2", 11)
        text(d, bx + 100, by + 72, "(ohne Kombination der Richtungen)", 11)
    save(img, "DynaSingleEcho.bmp" if combined else "DynaSingleEcho2.bmp")


# ---------------------------------------------------------------------------
# Site-value sheet

# Coarse outline of Germany (degrees east, degrees north), clockwise from
# the Danish border; our own simplification, good to some kilometres.
GERMANY = [
    (8.65, 54.91), (9.45, 54.83), (9.95, 54.78), (10.05, 54.50), (10.60, 54.35), (11.10, 54.45),
    (11.05, 54.10), (10.85, 53.98), (11.45, 53.95), (12.10, 54.18), (12.50, 54.45), (13.05, 54.35),
    (13.40, 54.65), (13.70, 54.35), (14.25, 53.93), (14.40, 53.30), (14.15, 52.85), (14.60, 52.60),
    (14.70, 52.10), (14.75, 51.60), (15.03, 51.25), (14.85, 50.87), (14.30, 51.05), (13.55, 50.70),
    (12.95, 50.40), (12.25, 50.20), (12.15, 50.30), (12.50, 49.80), (12.45, 49.65), (12.95, 49.35),
    (13.40, 48.97), (13.83, 48.77), (13.45, 48.55), (13.00, 48.28), (12.75, 48.08), (13.00, 47.85),
    (12.98, 47.48), (12.70, 47.68), (12.20, 47.60), (11.40, 47.45), (10.98, 47.40), (10.45, 47.55),
    (10.18, 47.27), (9.95, 47.54), (9.55, 47.54), (9.20, 47.66), (8.80, 47.72), (8.60, 47.65),
    (8.20, 47.60), (7.60, 47.58), (7.55, 47.85), (7.60, 48.15), (7.80, 48.55), (8.20, 48.97),
    (7.60, 49.05), (7.00, 49.15), (6.40, 49.45), (6.50, 49.80), (6.15, 50.15), (6.40, 50.33),
    (6.05, 50.72), (5.87, 51.05), (6.20, 51.35), (6.00, 51.60), (6.15, 51.85), (6.75, 51.92),
    (6.85, 52.12), (7.05, 52.25), (7.00, 52.45), (7.20, 52.60), (7.05, 53.00), (7.20, 53.25),
    (7.05, 53.55), (7.50, 53.70), (8.05, 53.70), (8.20, 53.45), (8.55, 53.55), (8.60, 53.85),
    (9.00, 53.87), (8.90, 54.10), (8.60, 54.30), (8.90, 54.60), (8.65, 54.91)]

CITIES = [("Berlin", 13.40, 52.52), ("Hamburg", 10.00, 53.55), ("München", 11.58, 48.14),
          ("Köln", 6.96, 50.94), ("Frankfurt", 8.68, 50.11), ("Stuttgart", 9.18, 48.78),
          ("Leipzig", 12.37, 51.34), ("Hannover", 9.73, 52.37)]


def read_grid():
    pts = []
    with open(os.path.join(OUT, "SapR0.csv")) as f:
        for line in f:
            try:
                x, y, v = (float(t) for t in line.split(","))
            except ValueError:
                break
            pts.append((x, y, v))
    return pts


def grid_value(pts, x, y):
    """Bilinear value of a regular grid (as the sheet interpolates)."""
    xs = sorted({p[0] for p in pts})
    ys = sorted({p[1] for p in pts})
    val = {(p[0], p[1]): p[2] for p in pts}
    x = min(max(x, xs[0]), xs[-1])
    y = min(max(y, ys[0]), ys[-1])
    i = max(0, min(len(xs) - 2, sum(1 for t in xs if t <= x) - 1))
    j = max(0, min(len(ys) - 2, sum(1 for t in ys if t <= y) - 1))
    tx = (x - xs[i]) / (xs[i + 1] - xs[i])
    ty = (y - ys[j]) / (ys[j + 1] - ys[j])
    a = val[(xs[i], ys[j])] * (1 - tx) + val[(xs[i + 1], ys[j])] * tx
    b = val[(xs[i], ys[j + 1])] * (1 - tx) + val[(xs[i + 1], ys[j + 1])] * tx
    return a * (1 - ty) + b * ty


def sapr_frame_bmp():
    # 300 x 399: the item of the sheet at (20, 20); the marker takes
    # s = max(x range / 300, y range / 399) degrees a pixel and draws the
    # site at px = (x - x min)/s, py = 398 - 1.6 (y - y min)/s.
    W, H = 300, 399
    pts = read_grid()
    xmin = min(p[0] for p in pts)
    xmax = max(p[0] for p in pts)
    ymin = min(p[1] for p in pts)
    ymax = max(p[1] for p in pts)
    s = max((xmax - xmin) / W, (ymax - ymin) / H)

    def pix(lon, lat):
        return ((lon - xmin) / s, (H - 1) - 1.6 * (lat - ymin) / s)

    img = Image.new("RGB", (W, H), WHITE)
    mask = Image.new("L", (W, H), 0)
    ImageDraw.Draw(mask).polygon([pix(x, y) for x, y in GERMANY], fill=255)
    vmin = min(p[2] for p in pts)
    vmax = max(p[2] for p in pts)
    px = img.load()
    m = mask.load()
    for j in range(H):
        lat = ymin + ((H - 1) - j) * s / 1.6
        for i in range(W):
            if m[i, j]:
                lon = xmin + i * s
                t = (grid_value(pts, lon, lat) - vmin) / max(vmax - vmin, 1e-9)
                # pale green (low) to orange (high)
                px[i, j] = (int(214 + 36 * t), int(236 - 80 * t), int(200 - 110 * t))
    d = ImageDraw.Draw(img)
    d.line([pix(x, y) for x, y in GERMANY], fill=(70, 70, 70), width=1)
    for name, lon, lat in CITIES:
        x, y = pix(lon, lat)
        d.rectangle([x - 1, y - 1, x + 1, y + 1], fill=INK)
        text(d, x + 4, y + 4, name, 9, fill=(40, 40, 40))
    d.rectangle([0, 0, W - 1, H - 1], outline=FRAME)
    # legend of the shading
    for k in range(60):
        t = k / 59
        d.line([(230 + k, 372), (230 + k, 380)], fill=(int(214 + 36 * t), int(236 - 80 * t), int(200 - 110 * t)))
    text(d, 230, 392, "%.2f" % vmin, 8, fill=(60, 60, 60))
    text(d, 290, 392, "%.2f" % vmax, 8, fill=(60, 60, 60), anchor="rs")
    rich(d, 230, 368, [("S", ""), ("aP,R", "_"), (" [m/s²]", "")], 9, fill=(60, 60, 60))
    img.save(os.path.join(OUT, "SapR-Frame.bmp"), format="BMP")


def sapr_func_bmp():
    # Button 32 x 32, four cells: search a place in the database.
    img = Image.new("RGB", (128, 32), KEY)

    def icon(d, x, y, w, h, c):
        d.polygon([(x + 9, y + 5), (x + 15, y + 5), (x + 17, y + 10), (x + 12, y + 19), (x + 7, y + 10)],
                  fill=c or RED)
        d.ellipse([x + 10, y + 7, x + 14, y + 11], fill=WHITE)
        d.ellipse([x + 13, y + 13, x + 25, y + 25], outline=c or INK, width=2)
        d.line([(x + 23, y + 23), (x + 29, y + 29)], fill=c or INK, width=3)
    button_cells(img, 0, 0, 32, 32, icon)
    save(img, "SapR-Func.bmp")


# ---------------------------------------------------------------------------
# Buttons of the automatic earthquake page: 32 x 32, four cells, rows
# 258 + 32·k of "Kaspo-Tools.bmp" (k = code − 1; the page cuts them there).
# make_bitmaps.py calls this when it draws that strip.

KASPO_EQ_Y = 258


def _icon_zimp(d, x, y, w, h, c):
    d.ellipse([x + 5, y + 5, x + 25, y + 25], fill=c or (170, 210, 235), outline=c or INK)
    d.line([(x + 5, y + 15), (x + 25, y + 15)], fill=c or BLUE)
    d.arc([x + 10, y + 5, x + 20, y + 25], 0, 360, fill=c or BLUE)
    text(d, x + 25, y + 29, "?", 12, True, c or RED, "ms")


def _icon_baugrund(d, x, y, w, h, c):
    for k, col in enumerate(((205, 180, 130), (170, 140, 95), (120, 110, 100))):
        d.rectangle([x + 5, y + 8 + 7 * k, x + 26, y + 14 + 7 * k], fill=c or col, outline=c or INK)


def _icon_bedeutung(d, x, y, w, h, c):
    d.rectangle([x + 7, y + 11, x + 25, y + 27], fill=c or WHITE, outline=c or INK)
    d.polygon([(x + 5, y + 12), (x + 16, y + 4), (x + 27, y + 12)], fill=c or (200, 80, 70), outline=c or INK)
    d.rectangle([x + 14, y + 14, x + 18, y + 24], fill=c or RED)
    d.rectangle([x + 11, y + 17, x + 21, y + 21], fill=c or RED)


def _icon_verhalten(d, x, y, w, h, c):
    d.line([(x + 5, y + 26), (x + 27, y + 26)], fill=c or INK)
    d.line([(x + 6, y + 27), (x + 6, y + 5)], fill=c or INK)
    d.line([(x + 6, y + 26), (x + 14, y + 10), (x + 26, y + 8)], fill=c or TEAL, width=2)
    text(d, x + 20, y + 22, "q", 12, True, c or BLUE, "ms")


def _icon_spektrum(d, x, y, w, h, c):
    d.line([(x + 5, y + 26), (x + 27, y + 26)], fill=c or INK)
    d.line([(x + 6, y + 27), (x + 6, y + 5)], fill=c or INK)
    pts = [(x + 6, y + 20), (x + 9, y + 8), (x + 14, y + 8)] + \
          [(x + 14 + t, y + 8 + int(17 * t / (t + 5))) for t in range(0, 14, 2)]
    d.line(pts, fill=c or TEAL, width=2)


def _icon_sapr(d, x, y, w, h, c):
    d.polygon([(x + 11, y + 4), (x + 21, y + 4), (x + 24, y + 11), (x + 16, y + 26), (x + 8, y + 11)],
              fill=c or RED, outline=c or INK)
    d.ellipse([x + 13, y + 7, x + 19, y + 13], fill=WHITE)
    d.line([(x + 4, y + 28), (x + 8, y + 25), (x + 12, y + 29), (x + 16, y + 25), (x + 20, y + 29),
            (x + 24, y + 25), (x + 28, y + 28)], fill=c or TEAL)


def kaspo_tools_eq_rows(img, y0=KASPO_EQ_Y):
    for k, icon in enumerate((_icon_zimp, _icon_baugrund, _icon_bedeutung, _icon_verhalten,
                              _icon_spektrum, _icon_sapr)):
        button_cells(img, 0, y0 + 32 * k, 32, 32, icon)


if __name__ == "__main__":
    earthquake_bmp()
    imperfekts_bmp()
    imper_auto_bmp()
    show_imper_auto_bmp()
    brake_load_bmp()
    erddruck_bmp()
    spec_load_tab_bmp()
    earthquake_auto_bmps()
    earthquake_auto_new0_bmp()
    dyna_single_mass_bmp()
    echo_bmp(True)
    echo_bmp(False)
    sapr_frame_bmp()
    sapr_func_bmp()
