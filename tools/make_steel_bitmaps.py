#!/usr/bin/python3
"""Draws the pictures of the steel bracings and steel columns into data/ as
24-bit BMP:

  Stahl-Props.bmp  241 x 241   material page of a steel bracing
                               (walltypes/steel/stahl_pages.cpp: drawn at
                               10, 10 .. 250, 250 of the page with RGB 192,
                               192, 192 transparent; the members' choices
                               stand right of it from x 270, the field
                               "Höhe" below it at page y 270): the braced
                               frame with its posts ("Stiel"), beam
                               ("Riegel") and crossed diagonals
                               ("Diagonalen"), hinged at the corners, and
                               its height ("Höhe")
  Stahl-Stutz.bmp  32 x 200    steel column of the results tab 5
                               (walltypes/steel/stahl_panel.cpp: drawn at its
                               own size 20 pixels right of the panel's text
                               column, RGB 192, 192, 192 transparent; the
                               texts start 8 pixels right of it): a pendulum
                               column hinged at both ends under its load N
  Anima1.bmp       1134 x 63   animation of the wait box of the profile
                               manager (steel/profilmanager.cpp): 18 frames of
                               63 x 63 side by side, frame f at x 63·f, drawn
                               without transparency into the box, on the
                               box's grey (the palette's colour nearest to
                               RGB 192, 192, 192: 188, 188, 188): an
                               I-section turning by
                               10° a frame (half a turn shows it again as at
                               the start, so frame 0 follows frame 17
                               smoothly)

and the rows of the shared strip "Kaspo-Buttons.bmp" that belong to the
steel pages (called from make_bitmaps.py, which draws the strip):

  kaspo_buttons_steel_cells: "Profilmanager" 110 x 24 at row 726 and
      "7R-Plav" 80 x 24 at row 750, four cells each (inactive, normal, mouse
      over, pressed)

The positions are the ones the code uses; keep both in step.
Run: /usr/bin/python3 tools/make_steel_bitmaps.py (needs python3-pil).
"""
import math

from PIL import Image, ImageDraw
from bitmaplib import KEY, INK, BLUE, GREY, FACE, button_cells, font, new, save, text, text_c

STEEL = (70, 96, 130)         # members in elevation
STEEL_FACE = (150, 172, 198)  # the section's face
BOX_GREY = (188, 188, 188)    # the wait box's fill: the host palette's nearest to 192, 192, 192
WHITE = (255, 255, 255)

# Row offsets in "Kaspo-Buttons.bmp" (stahl_pages.cpp uses the same numbers).
BUTTONS_PROFILMANAGER, BUTTONS_PLAV = 726, 750
KASPO_BUTTONS_STEEL_HEIGHT = 774 - 726
KASPO_BUTTONS_STEEL_WIDTH = 4 * 110


def text_up(img, x, y, s, size=11, fill=INK):
    """Writes s turned by 90° (read from bottom to top), centred on (x, y)."""
    f = font(size)
    w = int(math.ceil(ImageDraw.Draw(img).textlength(s, font=f))) + 2
    h = size + 6
    strip = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    ImageDraw.Draw(strip).text((1, h - 4), s, font=f, fill=fill, anchor="ls")
    up = strip.rotate(90, expand=True)
    img.paste(up, (int(x - up.width / 2), int(y - up.height / 2)), up)


def hinge(d, x, y, r=4):
    d.ellipse([x - r, y - r, x + r, y + r], fill=WHITE, outline=INK)


def support(d, x, y):
    """A pinned support under (x, y): triangle, ground line and hatching."""
    d.polygon([(x, y), (x - 8, y + 12), (x + 8, y + 12)], fill=WHITE, outline=INK)
    d.line([(x - 14, y + 12), (x + 14, y + 12)], fill=INK)
    for k in range(-12, 14, 5):
        d.line([(x + k, y + 13), (x + k - 4, y + 17)], fill=INK)


def arrow_down(d, x, y1, y2, fill=INK):
    d.line([(x, y1), (x, y2 - 6)], fill=fill, width=2)
    d.polygon([(x - 4, y2 - 7), (x + 4, y2 - 7), (x, y2)], fill=fill)


def props_picture():
    # 241 x 241 at (10, 10) of the page. The frame: posts at x 62 and 192,
    # beam at y 44, feet at y 200.
    img, d = new(241, 241, KEY)
    xl, xr, yt, yb = 62, 192, 44, 200
    # Diagonals first, the posts and the beam over them.
    d.line([(xl, yt), (xr, yb)], fill=STEEL, width=2)
    d.line([(xr, yt), (xl, yb)], fill=STEEL, width=2)
    d.rectangle([xl - 3, yt, xl + 3, yb], fill=STEEL)
    d.rectangle([xr - 3, yt, xr + 3, yb], fill=STEEL)
    d.rectangle([xl, yt - 3, xr, yt + 3], fill=STEEL)
    for x, y in ((xl, yt), (xr, yt), (xl, yb), (xr, yb)):
        hinge(d, x, y)
    support(d, xl, yb + 4)
    support(d, xr, yb + 4)
    # Member names: the beam above, the posts beside, the diagonals in the
    # lower triangle of the cross.
    text_c(d, (xl + xr) / 2, yt - 16, "Riegel", 11, False, BLUE)
    text_up(img, xl - 14, (yt + yb) / 2, "Stiel", 11, BLUE)
    text_up(img, xr + 14, (yt + yb) / 2, "Stiel", 11, BLUE)
    text_c(d, (xl + xr) / 2, yb - 14, "Diagonalen", 11, False, BLUE)
    # The height from the top of the foot to the beam's axis.
    xd = 16
    d.line([(xd - 6, yt), (xl - 8, yt)], fill=GREY)
    d.line([(xd - 6, yb), (xl - 22, yb)], fill=GREY)
    d.line([(xd, yt + 1), (xd, yb - 1)], fill=INK)
    d.polygon([(xd, yt + 1), (xd - 3, yt + 9), (xd + 3, yt + 9)], fill=INK)
    d.polygon([(xd, yb - 1), (xd - 3, yb - 9), (xd + 3, yb - 9)], fill=INK)
    text_up(img, xd - 9, (yt + yb) / 2, "Höhe", 11, INK)
    save(img, "Stahl-Props.bmp")


def stutz_picture():
    # 32 x 200: the load N on top, hinges at y 14 and 178, a pinned support.
    img, d = new(32, 200, KEY)
    x = 13
    arrow_down(d, x, 0, 9)
    text(d, 20, 10, "N", 10, True)
    d.rectangle([x - 4, 14, x + 4, 178], fill=STEEL_FACE, outline=STEEL)
    d.line([(x, 18), (x, 174)], fill=STEEL)  # the web seen edge-on
    hinge(d, x, 14)
    hinge(d, x, 178)
    d.polygon([(x, 182), (x - 7, 192), (x + 7, 192)], fill=WHITE, outline=INK)
    d.line([(0, 192), (27, 192)], fill=INK)
    for k in range(1, 27, 5):
        d.line([(k + 3, 193), (k, 197)], fill=INK)
    save(img, "Stahl-Stutz.bmp")


def i_section(cx, cy, angle, h=44, b=30, tf=6, tw=6):
    """Outline of an I-section of height h and width b about (cx, cy),
    turned by angle degrees."""
    pts = [(-b / 2, -h / 2), (b / 2, -h / 2), (b / 2, -h / 2 + tf), (tw / 2, -h / 2 + tf),
           (tw / 2, h / 2 - tf), (b / 2, h / 2 - tf), (b / 2, h / 2), (-b / 2, h / 2),
           (-b / 2, h / 2 - tf), (-tw / 2, h / 2 - tf), (-tw / 2, -h / 2 + tf), (-b / 2, -h / 2 + tf)]
    c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    return [(cx + x * c - y * s, cy + x * s + y * c) for x, y in pts]


def anima_picture():
    # 18 frames of 63 x 63, drawn four times larger and scaled down so that
    # the turned edges are smooth.
    scale = 4
    big = Image.new("RGB", (18 * 63 * scale, 63 * scale), BOX_GREY)
    d = ImageDraw.Draw(big)
    for f in range(18):
        cx, cy = (63 * f + 31.5) * scale, 31.5 * scale
        pts = i_section(cx, cy, 10 * f, 44 * scale, 30 * scale, 6 * scale, 6 * scale)
        d.polygon(pts, fill=STEEL_FACE, outline=STEEL, width=scale)
    img = big.resize((18 * 63, 63), Image.LANCZOS)
    save(img, "Anima1.bmp")


def kaspo_buttons_steel_cells(img):
    """The buttons of the steel material pages in "Kaspo-Buttons.bmp"."""
    def section(d, x, y, c):
        # A small I-section before the button's text.
        d.rectangle([x, y, x + 10, y + 2], fill=c or STEEL)
        d.rectangle([x + 4, y + 2, x + 6, y + 11], fill=c or STEEL)
        d.rectangle([x, y + 11, x + 10, y + 13], fill=c or STEEL)

    def section_icon(name):
        # The section, then the button's name.
        def icon(d, x, y, w, h, c):
            section(d, x + 7, y + 5, c)
            text(d, x + 22, y + 16, name, 11, False, c or INK)
        return icon

    button_cells(img, 0, BUTTONS_PROFILMANAGER, 110, 24, section_icon("Profilmanager"))
    button_cells(img, 0, BUTTONS_PLAV, 80, 24, section_icon("7R-Plav"))


if __name__ == "__main__":
    props_picture()
    stutz_picture()
    anima_picture()
