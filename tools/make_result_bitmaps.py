#!/usr/bin/python3
"""Draws the pictures of the result tabs 3 and 5 into data/ as 24-bit BMP.

The sizes and the places of labels follow the positions at which the pages
write their values (distribution/tab3.cpp, tab5.cpp, pages*.cpp,
plangraphics.cpp). The pages draw most of them transparently with the page
colour RGB 255, 251, 240, which is therefore the paper of every picture.
Run: /usr/bin/python3 tools/make_result_bitmaps.py (needs python3-pil).
"""
import math
import os
from PIL import Image, ImageDraw
from bitmaplib import font, new, save, text, text_index  # shared helpers

PAPER = (255, 251, 240)
INK = (0, 0, 0)
BLUE = (62, 124, 187)
FRAME = (150, 150, 150)
HEAD = (234, 241, 247)
ORANGE = (207, 97, 44)


def card_head(d, w, h):
    d.rounded_rectangle([0, 0, w - 1, h - 1], radius=6, fill=(250, 250, 250), outline=FRAME)
    d.rectangle([1, 1, w - 2, 22], fill=HEAD)
    d.line([1, 23, w - 2, 23], fill=FRAME)
    d.rectangle([39, 34, 266, 141], outline=(200, 200, 200), fill=(255, 255, 255))


def error_bmp():
    img, d = new(462, 252)
    d.polygon([(231, 20), (341, 210), (121, 210)], fill=(255, 236, 200), outline=ORANGE)
    d.polygon([(231, 34), (328, 202), (134, 202)], outline=ORANGE)
    d.rectangle([224, 80, 238, 160], fill=ORANGE)
    d.ellipse([222, 172, 240, 190], fill=ORANGE)
    text(d, 231, 240, "Berechnung nicht möglich", 15, True, ORANGE, "ms")
    save(img, "Error.bmp")


def info_results_bmp():
    img, d = new(710, 434)
    d.rounded_rectangle([0, 0, 709, 433], radius=8, outline=FRAME)
    text(d, 20, 40, "Allgemeine Informationen zur Lastverteilung", 15, True, BLUE)
    text(d, 152, 78, "x", 11, True)
    text(d, 218, 78, "y", 11, True)
    text(d, 20, 99, "Schwerpunkt S:")
    text(d, 20, 116, "Schubmittelpunkt M:")
    d.line([15, 140, 695, 140], fill=FRAME)
    text(d, 20, 170, "Verformungen der starren Platte infolge Einheitslasten (Nachgiebigkeitsmatrix)", 12, True, BLUE)
    heads = ["Hx", "Hy", "Vz", "Mx", "My", "Mz"]
    # The rows carry the names of the document's chapter "Einheitsverformungen
    # der starren Platte": the index names the point (M shear centre, S
    # centroid) and the axis.
    rows = ["u_{Mx}", "u_{My}", "u_{Sz}", "θ_{Sx}", "θ_{Sy}", "θ_{Mz}"]
    for j, hname in enumerate(heads):
        text(d, 137 + 60 * j - 22, 205, hname, 11, True)
    for i, r in enumerate(rows):
        text_index(d, 46, 227 + 18 * i, r, 11, True)
    d.rectangle([80, 190, 460, 323], outline=FRAME)
    d.line([80, 212, 460, 212], fill=FRAME)
    # The line "Tabellenwerte × 10^n ergeben ..." below the table is written
    # by the page with the exponent raised (distribution/tab3.cpp).
    grey = (90, 90, 90)
    text_index(d, 20, 380, "Zeilen: Verschiebungen u_{Mx}, u_{My} (am Schubmittelpunkt), u_{Sz} (am Schwerpunkt)", 10, fill=grey)
    text_index(d, 20, 398, "und Verdrehungen θ_{Sx}, θ_{Sy} (um den Schwerpunkt), θ_{Mz} (um den Schubmittelpunkt)", 10, fill=grey)
    save(img, "InfoResults.bmp")


def kompass_bmp():
    img, d = new(91, 91)
    d.ellipse([6, 6, 84, 84], outline=FRAME, fill=(245, 245, 240))
    d.line([45, 10, 45, 80], fill=(200, 200, 200))
    d.line([10, 45, 80, 45], fill=(200, 200, 200))
    save(img, "Kompass.bmp")


def einw_extr_load_bmp():
    img, d = new(332, 154)
    card_head(d, 332, 154)
    save(img, "EinwExtrLoad.bmp")


def extr_load_st_bmp():
    img, d = new(300, 201)
    d.rounded_rectangle([0, 0, 299, 46], radius=4, outline=FRAME, fill=(255, 255, 255))
    text(d, 8, 13, "max V =")
    text(d, 8, 31, "min V =")
    text(d, 130, 13, "kN")
    text(d, 130, 31, "kN")
    save(img, "ExtrLoadSt.bmp")


def einw_extr_load_st_bmp():
    img, d = new(332, 546)
    card_head(d, 332, 154)
    for top, title in ((180, "Extremale (charakteristisch)"), (385, "Extremale (faktorisiert)")):
        text(d, 0, top, title, 13, True)
        d.rounded_rectangle([0, top + 8, 331, top + 50], radius=4, outline=FRAME, fill=(255, 255, 255))
        text(d, 8, top + 23, "max V =")
        text(d, 8, top + 41, "min V =")
        text(d, 130, top + 23, "kN")
        text(d, 130, top + 41, "kN")
    save(img, "EinwExtrLoadSt.bmp")


def extr_def_bmp():
    img, d = new(298, 908)
    d.rounded_rectangle([0, 0, 297, 907], radius=6, outline=FRAME, fill=(250, 250, 250))
    d.rectangle([1, 1, 296, 22], fill=HEAD)
    # Plan of the slab with its four corners (markers drawn by the page).
    d.rectangle([81, 44, 196, 122], outline=INK, fill=(234, 234, 234))
    text(d, 60, 40, "1", 10)
    text(d, 205, 40, "2", 10)
    text(d, 60, 130, "3", 10)
    text(d, 205, 130, "4", 10)
    text(d, 138, 160, "x →", 10, anchor="ms")
    names = ["quasiständige Kombination", "häufige Kombination", "seltene Kombination", "Erdbebenkombination"]
    for c, name in enumerate(names):
        off = 190 * c
        text(d, 8, 198 + off, name, 12, True, BLUE)
        for j, h in enumerate(["ux", "uy", "uz"]):
            text(d, 125 + 78 * j - 20, 219 + off, h + " [mm]", 10, True, anchor="rs")
        for half, lab in ((0, "max"), (1, "min")):
            for r, comp in enumerate(["ux", "uy", "uz"]):
                y = 262 + 55 * half + 18 * r + off - 20
                text(d, 8, y, lab + " " + comp, 10)
            d.line([5, 242 + 55 * half + off, 292, 242 + 55 * half + off], fill=(220, 220, 220))
    save(img, "ExtrDef.bmp")


def total_vloads_bmp():
    img, d = new(458, 543)
    d.rounded_rectangle([0, 0, 457, 542], radius=8, outline=FRAME)
    text(d, 15, 30, "Summe der lotrechten Lasten", 15, True, BLUE)
    text(d, 15, 50, "in Höhe der Kopfplatte des nachzuweisenden Geschosses", 10, fill=(90, 90, 90))
    # Row 5 ("Erdbeben") is labelled by the panel, only when it shows values.
    labels = ["ständig", "quasiständig", "häufig", "selten", "maximal"]
    for top, title in ((159 - 25, "charakteristische Werte"), (355 - 25, "Bemessungswerte")):
        text(d, 15, top - 45, title, 12, True)
        for x, h in ((200 - 25, "ΣV [kN]"), (289 - 25, "Masse [t]"), (365 - 25, "xg [m]"), (441 - 25, "yg [m]")):
            text(d, x, top - 22, h, 10, True, anchor="rs")
        d.line([10, top - 16, 445, top - 16], fill=FRAME)
        for r, lab in enumerate(labels):
            text(d, 15, top + 18 * r, lab, 11)
    save(img, "Total-VLoads.bmp")


def lability_bmp(ec):
    img, d = new(600, 254)
    # The frame holds the bending part only: the rows of the torsion table
    # are written below the picture (from y 267 on), under its heads.
    d.rounded_rectangle([0, 0, 599, 168], radius=6, outline=FRAME)
    text(d, 46, 12, "hges =", anchor="rs")  # the value stands at x 50
    text(d, 130, 12, "κ = hges/(ho+hG) =")
    text(d, 400, 12, "Geschosse ns =")
    text(d, 10, 37, "ΣV =")
    text(d, 95, 37, "MN")
    text(d, 300, 37, "FED = κ·ΣV =")
    text(d, 440, 37, "MN")
    for base, name in ((0, "Verschiebung in x"), (298, "Verschiebung in y")):
        text(d, base + 10, 55, name, 11, True, BLUE)
        text(d, base + 10, 68, "φ' =")
        text(d, base + 230, 68, "1/MNm")
        text(d, base + 10, 98, "EI =" if not ec else "EI/γcE =")
        text(d, base + 230, 98, "MNm²")
        crit = "0,31·ns·EI / ((ns+1,6)·hges²)" if ec else "1/hges · √(EI/FED)  >  1/k"
        text(d, base + 10, 120, crit, 10, fill=(90, 90, 90))
    d.line([298, 48, 298, 160], fill=(220, 220, 220))
    text(d, 10, 185, "Verdrehung um die z-Achse", 12, True, BLUE)
    heads = [(38, "Wand"), (120, "E"), (173, "I"), (227, "a"), (301, "EIa²"), (383, "G"), (445, "IT"), (500, "GIT"),
             (588, "Ansatz")]
    units = [(38, "-"), (120, "MN/m²"), (173, "m⁴"), (227, "m"), (301, "MNm⁴"), (383, "MN/m²"), (445, "m⁴"), (500, "MNm²"),
             (588, "-")]
    for x, h in heads:
        text(d, x, 218, h, 10, True, anchor="rs")
    for x, u in units:
        text(d, x, 234, u, 9, anchor="rs")
    d.line([5, 240, 595, 240], fill=FRAME)
    save(img, "LabilityResultEC.bmp" if ec else "LabilityResult.bmp")


def lability2_bmp():
    # Drawn from (30, top) to (629, top + 101): the page writes the title of
    # the load table (which combination, up to 84 characters from x 40, to
    # 628) at top + 55 and the first row at top + 114, below the picture.
    img, d = new(600, 102)
    d.line([5, 4, 595, 4], fill=FRAME)
    text(d, 200, 19, "EIω =", 10, anchor="rs")
    text(d, 420, 19, "GIT =", 10, anchor="rs")
    for x, h in ((38, "Wand"), (125, "qa"), (193, "qe"), (262, "qm"), (307, "l"), (363, "r"), (425, "κqm·l·r²")):
        text(d, x, 81, h, 10, True, anchor="rs")
    for x, u in ((125, "kN/m"), (193, "kN/m"), (262, "kN/m"), (307, "m"), (363, "m"), (425, "MNm²")):
        text(d, x, 96, u, 9, anchor="rs")
    d.line([5, 100, 595, 100], fill=FRAME)
    save(img, "LabilityResult2.bmp")


def lability3_bmp():
    img, d = new(469, 68)
    d.line([5, 4, 464, 4], fill=FRAME)
    text(d, 360, 19, "Σ FED,j·r² =", 10, anchor="rs")
    for x, h in ((38, "Stütze"), (125, "V"), (183, "r"), (250, "κ·V·r²")):
        text(d, x, 48, h, 10, True, anchor="rs")
    for x, u in ((125, "kN"), (183, "m"), (250, "MNm²")):
        text(d, x, 62, u, 9, anchor="rs")
    save(img, "LabilityResult3.bmp")


def lability4_bmp(ec):
    w = 467 if ec else 279
    img, d = new(w, 147)
    d.line([5, 4, w - 5, 4], fill=FRAME)
    text(d, 180, 19, "Σ FED,j·r² =", 10, anchor="rs")
    text(d, 10, 70, "Σ F·r² (Wände und Stützen) =", 10)
    crit = "1/hges·√(EIω/ΣFr²) + √(GIT/ΣFr²)/2,28  ≥  Grenzwert (EC: √((ns+1,6)/(0,31·ns)), DIN: 1/k)"
    text(d, 10, 100, crit, 9, fill=(90, 90, 90))
    save(img, "LabilityResult4.bmp")


def marker_bmp():
    img, d = new(95, 40)
    text(d, 47, 26, "1 kN", 16, True, (95, 148, 201), "ms")
    save(img, "1kN-Marker.bmp")


def rotation_bmp():
    img, d = new(256, 246)
    c = (116, 116)
    d.arc([c[0] - 90, c[1] - 90, c[0] + 90, c[1] + 90], 200, 520, fill=(95, 148, 201), width=6)
    a = math.radians(160)
    tip = (c[0] + 90 * math.cos(a), c[1] + 90 * math.sin(a))
    d.polygon([tip, (tip[0] - 14, tip[1] - 14), (tip[0] + 12, tip[1] - 16)], fill=(95, 148, 201))
    text(d, 150, 30, "1 kNm", 16, True, (95, 148, 201))
    save(img, "RotationArrow.bmp")


def elastic_split_props_bmp():
    """Page "Steifigkeiten": 558 x 549. The nine check boxes stand at
    x 40, y 60 + 30 i (box from x 20, text to about x 385); the three
    percentage fields at x 420, y 380 / 420 / 460 (boxes x 413..449)."""
    img, d = new(558, 549)
    d.rounded_rectangle([0, 0, 557, 548], radius=8, outline=FRAME)
    text(d, 15, 24, "Steifigkeiten der aussteifenden Bauteile", 15, True, BLUE)
    text(d, 15, 41, "Die horizontale Steifigkeit der Wandscheiben wird ermittelt aus:", 10, fill=(90, 90, 90))
    groups = (
        (0, 2, ("Stahlbetonwände", "und Mauerwerk:"), (236, 240, 236)),
        (2, 3, ("Stahlverbände:",), (232, 237, 244)),
        (5, 4, ("Holztafeln:",), (247, 241, 224)),
    )
    for first, count, caption, tint in groups:
        top = 60 + 30 * first - 15
        bottom = 60 + 30 * (first + count - 1) + 9
        d.rectangle([12, top, 392, bottom], fill=tint)
        d.line([398, top + 2, 398, bottom - 2], fill=FRAME, width=2)
        d.line([398, top + 2, 404, top + 2], fill=FRAME, width=2)
        d.line([398, bottom - 2, 404, bottom - 2], fill=FRAME, width=2)
        for k, line in enumerate(caption):
            text(d, 410, 60 + 30 * first + 14 * k, line, 11, True)
    d.line([12, 335, 545, 335], fill=FRAME)
    text(d, 15, 356, "Abschätzung der Plattensteifigkeit", 12, True, BLUE)
    for y, label in ((380, "zur Aufnahme der Biegemomente:"), (420, "zur Aufnahme der Vertikallasten:"),
                     (460, "Berücksichtigung der Wölbkraft:")):
        text(d, 40, y + 1, label, 11)
        for x in range(260, 404, 6):
            d.point((x, y), fill=FRAME)
        text(d, 456, y + 1, "%", 11)
    save(img, "ElasticSplitProp2.bmp")


if __name__ == "__main__":
    error_bmp()
    info_results_bmp()
    kompass_bmp()
    einw_extr_load_bmp()
    extr_load_st_bmp()
    einw_extr_load_st_bmp()
    extr_def_bmp()
    total_vloads_bmp()
    lability_bmp(True)
    lability_bmp(False)
    lability2_bmp()
    lability3_bmp()
    lability4_bmp(True)
    marker_bmp()
    elastic_split_props_bmp()
    rotation_bmp()
