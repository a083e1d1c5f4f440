"""Shared drawing helpers of the picture scripts in tools/ (make_*.py).

Every picture is a 24-bit BMP in data/. Button pictures hold four cells side
by side (inactive, normal, mouse over, pressed); RGB 192, 192, 192 is the
transparent colour where a picture is drawn transparently. Needs the Debian
package python3-pil; run the scripts with /usr/bin/python3.
"""
import os
import re
from PIL import Image, ImageDraw, ImageFont

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
FONT_DIR = "/usr/share/fonts/truetype/dejavu"
KEY = (192, 192, 192)
PAPER = (255, 251, 240)
FACE = (236, 233, 216)
INK = (0, 0, 0)
BLUE = (0, 64, 128)
GREEN = (64, 160, 64)
RED = (200, 40, 40)
GREY = (150, 150, 150)


def font(size, bold=False):
    name = "DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf"
    return ImageFont.truetype(os.path.join(FONT_DIR, name), size)


def save(img, name):
    """Writes data/<name>; a name with a folder ("tools/x.bmp") makes the
    folder below data/ when it is missing."""
    path = os.path.join(OUT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, format="BMP")


def text_c(d, cx, cy, s, size=11, bold=False, fill=INK):
    f = font(size, bold)
    lines = s.split("\n")
    h = size + 2
    y = cy - h * len(lines) / 2
    for line in lines:
        w = d.textlength(line, font=f)
        d.text((cx - w / 2, y), line, font=f, fill=fill)
        y += h


def bevel(d, x1, y1, x2, y2, raised=True):
    hi, lo = ((255, 255, 255), (128, 128, 128)) if raised else ((128, 128, 128), (255, 255, 255))
    d.line([(x1, y2), (x1, y1), (x2, y1)], fill=hi)
    d.line([(x1, y2), (x2, y2), (x2, y1)], fill=lo)


def button_cells(img, x, y, w, h, icon):
    """Four states of one button at (x, y); icon(d, x, y, w, h, colour)."""
    d = ImageDraw.Draw(img)
    for state in range(4):
        cx = x + state * w
        face = {0: FACE, 1: FACE, 2: (250, 246, 228), 3: (214, 208, 188)}[state]
        d.rectangle([cx, y, cx + w - 1, y + h - 1], fill=face)
        bevel(d, cx, y, cx + w - 1, y + h - 1, state != 3)
        if state == 2:
            d.rectangle([cx + 1, y + 1, cx + w - 2, y + h - 2], outline=(0, 120, 215))
        shift = 1 if state == 3 else 0
        icon(d, cx + shift, y + shift, w, h, GREY if state == 0 else None)


def label_icon(text, size=11, bold=False):
    def icon(d, x, y, w, h, c):
        text_c(d, x + w / 2, y + h / 2, text, size, bold, c or INK)
    return icon


def new(w, h, paper=PAPER):
    """A w x h picture filled with the paper colour and its drawing context."""
    img = Image.new("RGB", (w, h), paper)
    return img, ImageDraw.Draw(img)


def text(d, x, y, s, size=11, bold=False, fill=INK, anchor="ls"):
    d.text((x, y), s, font=font(size, bold), fill=fill, anchor=anchor)


def text_index(d, x, y, s, size=11, bold=False, fill=INK):
    """Writes s from (x, base line y) with every "_{...}" set as an index:
    two sizes smaller (at least 9, so that the index stays readable on the
    screen) and its base line 3 pixels lower. Answers the x after the text."""
    small = max(9, size - 2)
    for k, part in enumerate(re.split(r"_\{([^}]*)\}", s)):
        if not part:
            continue
        index = k % 2 == 1
        f = font(small if index else size, bold)
        d.text((x, y + (3 if index else 0)), part, font=f, fill=fill, anchor="ls")
        x += d.textlength(part, font=f)
    return x
