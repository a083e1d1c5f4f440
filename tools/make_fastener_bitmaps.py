#!/usr/bin/python3
"""Draws the pictures of the fastener dialog "Verbindungsmittel" into data/.

The fastener pictures stand in column 1 below the options (drawn into
154 x 101 pixels); "Results.bmp" (or "Results-Befund.bmp" when the sheet
refuses the fastener) and "Errors.bmp" lie under the result strip
at the foot of the page. The dialog draws them transparently with the view
area's colour RGB 255, 251, 240, which is therefore their paper.
Run: /usr/bin/python3 tools/make_fastener_bitmaps.py (needs python3-pil).
"""
from bitmaplib import new, save, text

STEEL = (120, 124, 130)
LIGHT = (200, 204, 210)
DARK = (60, 62, 66)
WOOD = (222, 190, 140)
WOOD_LINE = (190, 150, 95)
GREEN = (10, 110, 10)
ORANGE = (207, 97, 44)
FRAME = (150, 150, 150)

W, H = 154, 101


def timber(d):
    """Two members in section: the sheathing on top of the stud."""
    d.rectangle([10, 22, 143, 34], fill=WOOD, outline=WOOD_LINE)
    d.rectangle([10, 35, 143, 92], fill=(232, 205, 160), outline=WOOD_LINE)
    for y in (48, 62, 76):
        d.line([14, y, 139, y + 3], fill=WOOD_LINE)


def shank(d, x, top, bottom, r, thread=False, part=False):
    d.rectangle([x - r, top, x + r, bottom - 6], fill=LIGHT, outline=DARK)
    d.polygon([(x - r, bottom - 6), (x + r, bottom - 6), (x, bottom)], fill=LIGHT, outline=DARK)
    if thread:
        start = (top + bottom) // 2 if part else top + 4
        for y in range(start, bottom - 8, 4):
            d.line([x - r - 2, y, x + r + 2, y + 2], fill=DARK)


def nail(name, rings=False):
    img, d = new(W, H)
    timber(d)
    d.rectangle([67, 14, 87, 18], fill=STEEL, outline=DARK)  # flat head
    shank(d, 77, 18, 88, 3)
    if rings:
        for y in range(44, 80, 5):
            d.line([72, y, 82, y], fill=DARK)
    text(d, 6, 11, "Sondernagel" if rings else "Nagel", 10)
    save(img, name)


def screw(name, head, thread_part, label):
    img, d = new(W, H)
    timber(d)
    x = 77
    if head == "senk":
        d.polygon([(x - 10, 14), (x + 10, 14), (x + 4, 22), (x - 4, 22)], fill=STEEL, outline=DARK)
        top = 22
    elif head == "teller":
        d.rectangle([x - 14, 12, x + 14, 16], fill=STEEL, outline=DARK)
        d.polygon([(x - 14, 16), (x + 14, 16), (x + 4, 21), (x - 4, 21)], fill=STEEL, outline=DARK)
        top = 21
    else:  # cylinder head
        d.rectangle([x - 6, 10, x + 6, 21], fill=STEEL, outline=DARK)
        top = 21
    shank(d, x, top, 90, 4, thread=True, part=thread_part)
    text(d, 6, 11, label, 10)
    save(img, name)


def results():
    img, d = new(745, 126)
    d.rounded_rectangle([2, 12, 742, 123], radius=8, outline=FRAME)
    d.ellipse([704, 36, 730, 62], outline=GREEN, width=2)
    d.line([(710, 49), (716, 56), (726, 41)], fill=GREEN, width=3)
    save(img, "Results.bmp")


def results_with_finding():
    """The strip of a fastener the sheet refuses (a finding stands in it):
    the frame of "Results.bmp" with an orange exclamation mark where that
    picture has its tick, which would read as a valid fastener."""
    img, d = new(745, 126)
    d.rounded_rectangle([2, 12, 742, 123], radius=8, outline=ORANGE)
    d.ellipse([704, 36, 730, 62], outline=ORANGE, width=2)
    d.rectangle([715, 41, 719, 52], fill=ORANGE)
    d.ellipse([715, 55, 719, 59], fill=ORANGE)
    save(img, "Results-Befund.bmp")


def errors():
    img, d = new(749, 124)
    d.rounded_rectangle([2, 12, 746, 121], radius=8, fill=(255, 240, 228), outline=ORANGE)
    d.polygon([(55, 34), (95, 104), (15, 104)], fill=(255, 224, 190), outline=ORANGE)
    d.rectangle([52, 54, 58, 84], fill=ORANGE)
    d.ellipse([51, 90, 59, 98], fill=ORANGE)
    save(img, "Errors.bmp")


if __name__ == "__main__":
    nail("Nagel.bmp")
    nail("SonderNagel.bmp", rings=True)
    screw("Schraube.bmp", "senk", True, "Holzschraube")
    screw("SPAX_Teil_Senk.bmp", "senk", True, "SPAX Teilgewinde")
    screw("SPAX_Teil_Teller.bmp", "teller", True, "SPAX Tellerkopf")
    screw("SPAX_Voll.bmp", "zyl", False, "Vollgewinde")
    results()
    results_with_finding()
    errors()
