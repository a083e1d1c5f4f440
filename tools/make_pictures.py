#!/usr/bin/env python3
"""Draws the document pictures (".ocm") and the mask library of data/font.

A picture is a drawing in the record language of the output document
(docs/document-format.md, "Document pictures"): its first line holds its
box in the units of the graphic that places it, the drawing records follow,
"-1" ends it. The writers place each picture with a record 27 at a point of
their graphic and write their own texts and values around it; every picture
here keeps to the box that leaves those places free (the box is checked by
the print tool's tests against the graphics of the writers).

Run: python3 tools/make_pictures.py   (writes data/font/*, code page 850)
"""
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "font")

MARK = "\u256c"  # the markup sign (byte 0xCE)


def sub(s):
    return MARK + "\\" + s + MARK + "r"


def sup(s):
    return MARK + "/" + s + MARK + "r"


def bold(s):
    return MARK + "b" + s + MARK + "r"


# Stand-in bytes of the document font (code page 850 character -> sign).
PHI = "\u2551"      # 0xBA  phi
GAMMA = "\u2514"    # 0xC0  gamma
SIGMA_SUM = "\u2593"  # 0xB2  Sigma
ALPHA = "\u00d3"    # 0xE0  alpha
LAMBDA = "\u253c"   # 0xC5  lambda
PSI = "\u00a9"      # 0xB8  psi
DELTA = "\u00fa"    # 0xA3  Delta
LE = "\u00be"       # 0xF3  less or equal
GE = "\u2017"       # 0xF2  greater or equal
ARROW = "\u00ea"    # 0x88  arrow
DOT = "\u00b7"      # middle dot


class Pic:
    """A picture: its box and its records."""

    def __init__(self, x1, y1, x2, y2):
        self.box = (x1, y1, x2, y2)
        self.rec = []
        self.size = None

    def _n(self, v):
        return ("%.3f" % v).rstrip("0").rstrip(".") if isinstance(v, float) else str(v)

    def raw(self, *fields):
        self.rec.append(" ".join(self._n(f) for f in fields))

    def font(self, n):
        if self.size != n:
            self.raw(7, n)
            self.size = n

    def width(self, w):
        self.raw(6, w)

    def colour(self, r, g, b):
        self.raw(50, r, g, b)

    def dash(self, on, off):
        self.raw(38, 2, on, off, 0)

    def solid(self):
        self.raw(38, 0, 0)

    def line(self, x1, y1, x2, y2):
        self.raw(1, x1, y1, x2, y2)

    def poly(self, pts):
        self.raw(71, len(pts), *[c for p in pts for c in p])

    def fill(self, pts):
        self.raw(18, len(pts), *[c for p in pts for c in p])

    def rect(self, x1, y1, x2, y2):
        self.poly([(x1, y1), (x2, y1), (x2, y2), (x1, y2), (x1, y1)])

    def arc(self, cx, cy, r, a1, a2):
        self.raw(70, cx, cy, r, a1, a2)

    def disc(self, cx, cy, r):
        self.raw(72, cx, cy, r)

    def text(self, x, y, s, size=None):
        if size is not None:
            self.font(size)
        self.rec.append("2 %s %s \u00ab%s\u00bb" % (self._n(x), self._n(y), s))

    def arrow(self, x1, y1, x2, y2, head):
        """A line with a filled head at (x2, y2)."""
        self.line(x1, y1, x2, y2)
        d = math.hypot(x2 - x1, y2 - y1)
        ux, uy = (x2 - x1) / d, (y2 - y1) / d
        bx, by = x2 - ux * head, y2 - uy * head
        nx, ny = -uy * head * 0.35, ux * head * 0.35
        self.fill([(x2, y2), (bx + nx, by + ny), (bx - nx, by - ny)])

    def dimension(self, x1, y1, x2, y2, tick):
        """A dimension line with slanted ticks at both ends."""
        self.line(x1, y1, x2, y2)
        for (x, y) in ((x1, y1), (x2, y2)):
            self.line(x - tick, y + tick, x + tick, y - tick)

    def hatch(self, x1, y1, x2, y2, step):
        """Hatching of a rectangle at 45 degrees."""
        w, h = x2 - x1, y2 - y1
        k = step
        while k < w + h:
            ax, ay = x1 + min(k, w), y2 - max(0, k - w)
            bx, by = x1 + max(0, k - h), y2 - min(k, h)
            self.line(ax, ay, bx, by)
            k += step

    def save(self, name):
        x1, y1, x2, y2 = self.box
        lines = ["%s %s %s %s" % tuple(self._n(v) for v in (x1, y1, x2, y2))]
        lines += self.rec
        lines.append("-1")
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(("\r\n".join(lines) + "\r\n").encode("cp850"))


# --- building sketches -------------------------------------------------------
# Placed at (50, 0) of the graphic "0 2150 1500 0" of the building model
# chapter; the chapter writes the heights at x = 0 (y = 375, 650, 790), the
# plan's offsets and lengths at (250, 1030), (0, 1150), (720, 1250),
# (385, 1480), and its text column from x = 960. The picture keeps to
# x 60 ... 880 of its own units (110 ... 930 of the graphic). The height
# chain stands at x 125 of the graphic, 2 mm right of the heights written at
# x = 0 ("  6.50 m" ends at about x 95, "100.00 m" at about 108).

SX = -50  # picture x = graphic x + SX

LEVEL_ROOF = 300      # eaves: top of the storeys above
LEVEL_WALLS = 420     # top of the walls' storey
LEVEL_BELOW = 700     # bottom of the walls' storey
LEVEL_GROUND = 820    # bottom of the storeys below
BX1, BX2 = 300 + SX, 700 + SX
PLAN_TOP, PLAN_BOTTOM = 1090, 1400   # the plan's outline, picture y
ORIGIN = (340, 1180)                 # the origin of the plan's coordinates


def roof_elevation(p, form):
    """The roof over the eaves line of the elevation, as seen from the front."""
    top = 160
    mid = (BX1 + BX2) / 2
    if form == 0:
        p.rect(BX1 - 10, LEVEL_ROOF - 20, BX2 + 10, LEVEL_ROOF)
    elif form in (1, 2):
        if form == 1:
            p.poly([(BX1 - 20, LEVEL_ROOF), (mid, top), (BX2 + 20, LEVEL_ROOF)])
        else:
            p.poly([(BX1 - 20, LEVEL_ROOF), (BX1 - 20, top + 40), (BX2 + 20, top + 40),
                    (BX2 + 20, LEVEL_ROOF)])
            p.line(BX1 - 20, LEVEL_ROOF, BX2 + 20, LEVEL_ROOF)
    elif form in (3, 4):
        p.poly([(BX1 - 20, top + 20), (mid, LEVEL_ROOF - 50), (BX2 + 20, top + 20),
                (BX2 + 20, LEVEL_ROOF), (BX1 - 20, LEVEL_ROOF), (BX1 - 20, top + 20)])
    elif form in (5, 6):
        d = 110 if form == 5 else 60
        p.poly([(BX1 - 20, LEVEL_ROOF), (BX1 + d, top + 20), (BX2 - d, top + 20),
                (BX2 + 20, LEVEL_ROOF)])
    else:
        # Mono-pitch roofs: high side left (7), right (8), back (9), front (X).
        if form == 7:
            p.poly([(BX1 - 20, top), (BX2 + 20, LEVEL_ROOF - 40), (BX2 + 20, LEVEL_ROOF)])
            p.line(BX1 - 20, top, BX1 - 20, LEVEL_ROOF)
        elif form == 8:
            p.poly([(BX2 + 20, top), (BX1 - 20, LEVEL_ROOF - 40), (BX1 - 20, LEVEL_ROOF)])
            p.line(BX2 + 20, top, BX2 + 20, LEVEL_ROOF)
        else:
            y = top + 30 if form == 9 else LEVEL_ROOF - 60
            p.rect(BX1 - 20, y, BX2 + 20, LEVEL_ROOF)
            if form == 9:
                p.line(BX1 - 20, y + 25, BX2 + 20, y + 25)
        p.line(BX1 - 20, LEVEL_ROOF, BX2 + 20, LEVEL_ROOF)


def system_sketch(form):
    p = Pic(60, 120, 880, 1500)
    p.width(0.02)
    # Elevation: the storeys above, the walls' storey (hatched walls, the
    # rigid slab on top) and the storeys below, the ground line.
    roof_elevation(p, form)
    p.rect(BX1, LEVEL_ROOF, BX2, LEVEL_WALLS)
    p.colour(90, 90, 90)
    p.width(0.01)
    for x in (BX1, BX1 + 180, BX2 - 40):
        p.hatch(x, LEVEL_WALLS, x + 40, LEVEL_BELOW, 30)
    p.colour(0, 0, 0)
    p.width(0.02)
    for x in (BX1, BX1 + 180, BX2 - 40):
        p.rect(x, LEVEL_WALLS, x + 40, LEVEL_BELOW)
    p.width(0.04)
    p.line(BX1 - 20, LEVEL_WALLS, BX2 + 20, LEVEL_WALLS)
    p.width(0.02)
    p.rect(BX1, LEVEL_BELOW, BX2, LEVEL_GROUND)
    p.width(0.03)
    p.line(BX1 - 90, LEVEL_GROUND, BX2 + 90, LEVEL_GROUND)
    p.width(0.01)
    for x in range(BX1 - 80, BX2 + 90, 40):
        p.line(x, LEVEL_GROUND, x - 25, LEVEL_GROUND + 25)
    # Height chain left of the building, the chapter's values beside it.
    p.width(0.01)
    xd = 125 + SX
    p.line(xd, LEVEL_ROOF, xd, LEVEL_GROUND)
    for y in (LEVEL_ROOF, LEVEL_WALLS, LEVEL_BELOW, LEVEL_GROUND):
        p.line(xd - 12, y + 12, xd + 12, y - 12)
        p.line(xd - 15, y, BX1 - 25, y)
    # Plan of the storey below: building outline, origin, offsets, lengths.
    # The plan is drawn as the model tab shows it, x to the right and y
    # downwards: the building spans -ox ... Lx - ox and -oy ... Ly - oy, so
    # the origin stands ox right of its left edge and oy below its upper
    # edge, inside the outline.
    PY1, PY2 = PLAN_TOP, PLAN_BOTTOM
    p.width(0.02)
    p.rect(BX1, PY1, BX2, PY2)
    p.width(0.01)
    p.dash(0.1, 0.06)
    p.line(BX1 + 20, PY1 + 20, BX2 - 20, PY1 + 20)
    p.line(BX1 + 20, PY1 + 20, BX1 + 20, PY2 - 20)
    p.solid()
    ox, oy = ORIGIN                # the origin of the coordinates
    p.disc(ox, oy, 8)
    p.arrow(ox, oy, ox + 90, oy, 18)
    p.arrow(ox, oy, ox, oy + 80, 18)
    p.text(ox + 96, oy + 8, "x", 3)
    p.text(ox + 8, oy + 100, "y", 3)
    # ox: from the outline's left edge to the origin, above the plan under
    # the chapter's value
    p.dimension(BX1, 1055, ox, 1055, 10)
    p.line(BX1, 1045, BX1, PY1 - 8)
    p.line(ox, 1045, ox, oy - 10)
    # oy: from the outline's upper edge down to the origin, right of the
    # chapter's value
    p.dimension(225 + SX, PY1, 225 + SX, oy, 10)
    p.line(215 + SX, PY1, BX1 - 8, PY1)
    p.line(215 + SX, oy, ox - 10, oy)
    # Ly at the right, Lx below
    p.dimension(710 + SX, PY1, 710 + SX, PY2, 10)
    p.dimension(BX1, 1430, BX2, 1430, 10)
    p.line(BX1, PY2 + 8, BX1, 1440)
    p.line(BX2, PY2 + 8, BX2, 1440)
    return p


def roof_picture(form):
    """The roof in a small view from above and aside; placed at (960, 0),
    above "Dachform" at y = 300."""
    p = Pic(0, 0, 520, 250)
    p.width(0.02)
    x1, x2, y1, y2 = 60, 420, 150, 235      # eaves rectangle in perspective
    dx = 80
    eaves = [(x1, y2), (x2, y2), (x2 + dx, y1), (x1 + dx, y1), (x1, y2)]
    if form == 0:
        p.poly(eaves)
    elif form in (1, 2):
        if form == 1:
            a, b = ((x1 + x1 + dx) / 2, 60), ((x2 + x2 + dx) / 2, 60)
        else:
            a, b = ((x1 + x2) / 2, y2 - 110), ((x1 + x2) / 2 + dx, y1 - 110)
        p.poly(eaves)
        if form == 1:
            p.poly([(x1, y2), a, (x1 + dx, y1)])
            p.poly([(x2, y2), b, (x2 + dx, y1)])
            p.line(a[0], a[1], b[0], b[1])
        else:
            p.poly([(x1, y2), a, (x2, y2)])
            p.poly([(x1 + dx, y1), b, (x2 + dx, y1)])
            p.line(a[0], a[1], b[0], b[1])
    elif form in (3, 4):
        p.poly(eaves)
        lift = 70
        p.poly([(x1, y2 - lift), (x2, y2 - lift), (x2 + dx, y1 - lift), (x1 + dx, y1 - lift),
                (x1, y2 - lift)])
        for (x, y) in eaves[:4]:
            p.line(x, y, x, y - lift)
        p.line((x1 + x2) / 2, y2, (x1 + x2) / 2 + dx, y1)
    elif form in (5, 6):
        p.poly(eaves)
        k = 90 if form == 5 else 50
        a, b = (x1 + k + dx / 2, 70), (x2 - k + dx / 2, 70)
        for (x, y) in eaves[:4]:
            t = a if x < (x1 + x2 + dx) / 2 else b
            p.line(x, y, t[0], t[1])
        p.line(a[0], a[1], b[0], b[1])
    else:
        high = {7: "left", 8: "right", 9: "back", 10: "front"}[form]
        lift = 110
        top = [list(q) for q in eaves[:4]]
        idx = {"left": (0, 3), "right": (1, 2), "back": (2, 3), "front": (0, 1)}[high]
        for i in idx:
            top[i][1] -= lift
        p.poly(eaves)
        p.poly([tuple(q) for q in top] + [tuple(top[0])])
        for i in idx:
            p.line(eaves[i][0], eaves[i][1], top[i][0], top[i][1])
    return p


def flag_picture(ok):
    """The switch flag before a text row: its foot on the row's base line."""
    p = Pic(0, -34, 50, 4)
    p.width(0.01)
    p.rect(2, -30, 30, 0)
    if ok:
        p.width(0.03)
        p.poly([(7, -15), (14, -6), (27, -27)])
    else:
        p.width(0.025)
        p.line(8, -24, 24, -6)
        p.line(8, -6, 24, -24)
    return p


# --- walls and other loads ----------------------------------------------------

def wandgeo():
    """Wall geometry over the wall protocol table: graphic "0 897 320 0".
    The axes as the plan above it draws them: x to the right, y downwards;
    the angle alpha turns from x towards +y."""
    p = Pic(0, 0, 897, 320)
    p.width(0.01)
    # axes of the plan
    p.arrow(40, 30, 420, 30, 16)
    p.arrow(40, 30, 40, 300, 16)
    p.text(405, 58, "x", 3)
    p.text(52, 300, "y")
    # the wall from (xa, ya) to (xe, ye), its axis dash-dotted; alpha is
    # positive here (the wall runs towards +y)
    xa, ya, xe, ye = 110, 90, 330, 230
    ang = math.atan2(ye - ya, xe - xa)
    nx, ny = -math.sin(ang) * 14, math.cos(ang) * 14
    p.width(0.02)
    p.poly([(xa + nx, ya + ny), (xe + nx, ye + ny), (xe - nx, ye - ny), (xa - nx, ya - ny),
            (xa + nx, ya + ny)])
    p.width(0.01)
    p.disc(xa, ya, 5)
    p.disc(xe, ye, 5)
    # "(xa; ya)" over the start point, ending just left of it (the label is
    # about 33 units wide at 6 pt), clear of the wall's upper corner.
    p.text(xa - 40, ya - 14, "(x" + sub("a") + "; y" + sub("a") + ")", 3)
    p.text(xe + 16, ye + 22, "(x" + sub("e") + "; y" + sub("e") + ")")
    p.dash(0.06, 0.04)
    p.line(xa, ya, xa + 190, ya)
    p.solid()
    p.arc(xa, ya, 80, 0, math.degrees(ang))
    p.text(xa + 90, ya + 30, ALPHA)
    p.text((xa + xe) / 2 + 14, (ya + ye) / 2 - 24, "l")
    p.text(xe - 24, ye + 24, "b")
    # legend
    p.font(4)
    rows = [("Nr.", "Nummer der Wandscheibe"), ("Typ", "Wandtyp (Material)"),
            ("x" + sub("a") + ", y" + sub("a"), "Anfangspunkt der Wandachse"),
            ("x" + sub("e") + ", y" + sub("e"), "Endpunkt der Wandachse"),
            ("l", "Länge der Wandscheibe"), ("b", "Breite (Dicke) der Wandscheibe"),
            (ALPHA, "Winkel der Wandachse zur x-Achse")]
    for i, (a, b) in enumerate(rows):
        y = 40 + 40 * i
        p.text(500, y, a)
        p.text(600, y, b)
    return p


def other_hloads():
    """Storey loads of the other horizontal actions: graphic "0 1124 523 0",
    placed at (50, 0); the tables below give x, Py, y, Px and h."""
    p = Pic(0, 0, 1074, 523)
    p.width(0.02)
    # an isometric storey with a load at (x, y) in height h
    ox, oy = 80, 450
    def iso(x, y, z):
        return (ox + x + 0.5 * y, oy - 0.35 * y - z)
    corners = [(0, 0), (340, 0), (340, 240), (0, 240)]
    for z in (0, 260):
        pts = [iso(x, y, z) for (x, y) in corners]
        p.poly(pts + [pts[0]])
    for (x, y) in corners:
        a, b = iso(x, y, 0), iso(x, y, 260)
        p.line(a[0], a[1], b[0], b[1])
    p.width(0.01)
    o = iso(0, 0, 0)
    ax = iso(430, 0, 0)
    ay = iso(0, 320, 0)
    p.arrow(o[0], o[1], ax[0], ax[1], 16)
    p.arrow(o[0], o[1], ay[0], ay[1], 16)
    p.text(ax[0] + 6, ax[1] + 6, "x", 3)
    p.text(ay[0] + 8, ay[1] + 4, "y")
    # the point of the load, its height and the two components
    lx, ly, h = 200, 120, 200
    base, top = iso(lx, ly, 0), iso(lx, ly, h)
    p.dash(0.06, 0.04)
    px, _ = iso(lx, 0, 0)
    p.line(base[0], base[1], iso(lx, 0, 0)[0], iso(lx, 0, 0)[1])
    p.line(base[0], base[1], iso(0, ly, 0)[0], iso(0, ly, 0)[1])
    p.solid()
    p.line(base[0], base[1], top[0], top[1])
    p.disc(top[0], top[1], 6)
    p.width(0.025)
    p.arrow(top[0] - 150, top[1], top[0] - 8, top[1], 18)
    q = iso(lx, ly - 170, h)
    p.arrow(q[0], q[1], top[0] - 5, top[1] + 4, 18)
    p.width(0.01)
    p.text(top[0] - 150, top[1] - 12, "P" + sub("x"), 4)
    p.text(q[0] - 46, q[1] + 4, "P" + sub("y"))
    p.text(base[0] + 8, (base[1] + top[1]) / 2 + 40, "h")
    m = iso(lx, 0, 0)
    p.text(m[0] - 12, m[1] + 32, "x")
    m = iso(0, ly, 0)
    p.text(m[0] - 40, m[1] + 8, "y")
    # legend
    rows = [("x, y", "Angriffspunkt im Grundriss"),
            ("P" + sub("x") + ", P" + sub("y"), "Lastkomponenten in x- und y-Richtung"),
            ("h", "Höhe über der Einspannebene")]
    for i, (a, b) in enumerate(rows):
        y = 150 + 50 * i
        p.text(640, y, a, 4)
        p.text(740, y, b)
    return p


def stahlverband():
    """Steel bracing frame above its description table: "0 1099 391 0"."""
    p = Pic(0, 0, 1099, 391)
    x1, x2, y1, y2 = 120, 520, 60, 340
    p.width(0.03)
    p.line(x1, y1, x2, y1)            # beam
    p.line(x1, y1, x1, y2)            # posts
    p.line(x2, y1, x2, y2)
    p.width(0.015)
    p.line(x1, y1, x2, y2)            # diagonals
    p.line(x2, y1, x1, y2)
    p.width(0.02)
    for x in (x1, x2):
        p.poly([(x, y2), (x - 22, y2 + 30), (x + 22, y2 + 30), (x, y2)])
        p.line(x - 30, y2 + 30, x + 30, y2 + 30)
    p.width(0.01)
    p.text((x1 + x2) / 2 - 30, y1 - 14, "Riegel", 4)
    p.text(x1 - 100, (y1 + y2) / 2, "Stiel")
    p.text(x2 + 14, (y1 + y2) / 2, "Stiel")
    p.text((x1 + x2) / 2 + 60, (y1 + y2) / 2 + 10, "Diagonale")
    rows = ["Riegel: Profil und Material des oberen Randstabes",
            "Stiele: Profil und Material der senkrechten Randstäbe",
            "Diagonale: Rundstahl, Flachstahl, Profil oder beliebige",
            "Querschnittsfläche A, mit ihrem Material"]
    for i, t in enumerate(rows):
        p.text(640, 110 + 44 * i, t)
    return p


def beam_bem(biaxial):
    """Design properties of the members: cross-section with the axis
    distances and the basic reinforcement; graphic "0 18.0 3.3 0", placed at
    (0.2, 0.4)."""
    p = Pic(0, 0, 17.6, 2.8)
    p.width(0.02)
    if biaxial:
        x1, y1, x2, y2 = 0.8, 0.3, 3.0, 2.5
        p.rect(x1, y1, x2, y2)
        r = 0.09
        corners = [(x1 + 0.35, y1 + 0.35), (x2 - 0.35, y1 + 0.35), (x2 - 0.35, y2 - 0.35),
                   (x1 + 0.35, y2 - 0.35)]
        for i, (x, y) in enumerate(corners):
            p.disc(x, y, r)
        p.width(0.01)
        p.text(x1 + 0.5, y1 + 0.62, "(1)", 2)
        p.text(x2 - 0.95, y1 + 0.62, "(2)")
        p.text(x2 - 0.95, y2 - 0.45, "(3)")
        p.text(x1 + 0.5, y2 - 0.45, "(4)")
        p.text(x1 - 0.55, (y1 + y2) / 2, "links", 2)
        p.text(x2 + 0.1, (y1 + y2) / 2, "rechts")
        p.text((x1 + x2) / 2 - 0.2, y1 - 0.08, "oben")
        p.text((x1 + x2) / 2 - 0.25, y2 + 0.25, "unten")
        rows = ["Achsabstände: Abstand der Bewehrungsachse vom Rand oben, unten, links, rechts",
                "Grundbewehrung (1) ... (4): vorhandene Bewehrung in den vier Ecken",
                "S: Symmetriebedingung der Bewehrungsanordnung",
                "max: größter rechnerischer Bewehrungsgrad"]
    else:
        # T-beam: flange b_eff, web b_Steg, top and bottom reinforcement
        p.poly([(0.4, 0.3), (3.6, 0.3), (3.6, 0.8), (2.4, 0.8), (2.4, 2.5), (1.6, 2.5),
                (1.6, 0.8), (0.4, 0.8), (0.4, 0.3)])
        for x in (0.8, 1.3, 2.7, 3.2):
            p.disc(x, 0.5, 0.07)
        for x in (1.8, 2.2):
            p.disc(x, 2.25, 0.08)
        p.width(0.01)
        p.dimension(0.4, 0.12, 3.6, 0.12, 0.05)
        p.text(1.65, 0.05, "b" + sub("eff"), 2)
        p.dimension(1.6, 2.7, 2.4, 2.7, 0.05)
        p.text(2.55, 2.75, "b" + sub("Steg"))
        p.dimension(3.9, 0.3, 3.9, 0.5, 0.04)
        p.text(4.05, 0.55, "oben")
        p.dimension(3.9, 2.25, 3.9, 2.5, 0.04)
        p.text(4.05, 2.45, "unten")
        rows = ["Achsabstände: Abstand der Bewehrungsachse vom oberen und unteren Rand",
                "Grundbewehrung: vorhandene Bewehrung oben und unten",
                "S: Symmetriebedingung (Z = Zugbewehrung, S = symmetrisch)",
                "mitw. Breite b" + sub("eff") + " am Anfang und am Ende (nur Unter-/Überzüge)"]
    for i, t in enumerate(rows):
        p.text(5.4, 0.6 + 0.5 * i, t, 4)
    return p


# --- wind -------------------------------------------------------------------

def ausmitte_formel():
    """Eccentricity of the wind resultant, EN 1991-1-4 7.1.2 and the
    pressure coefficients of the faces D and E: graphic "0 1800 188 0"; the
    chapter writes " -> ex = ..., ey = ..." at (620, 138)."""
    p = Pic(0, 0, 1800, 188)
    p.font(4)
    p.text(10, 40, bold("Ausmitte der resultierenden Windkraft") + " (EN 1991-1-4, 7.1.2):")
    p.text(10, 90, "e = b " + DOT + " k   mit   k = c" + sub("pe") + "(D) / (6 c" + sub("pe") +
           "(D) - 12 c" + sub("pe") + "(E))   für c" + sub("pe") + "(D) > 0 und c" + sub("pe") +
           "(E) < 0,   sonst k = 0.1")
    p.text(10, 138, "b: Breite der angeströmten Fläche")
    return p


def ec_wind_red_fac():
    """Reduction of the wind resultant in the eccentric load cases (the
    torsion cases of EN 1991-1-4, 7.1.2): the windward pressure (zone D)
    falls linearly to zero across the face while the full leeward suction
    (zone E) acts, which leaves (0.5 D - E)/(D - E) of the full resultant;
    graphic "0 1837 364 0", the table follows."""
    p = Pic(0, 0, 1837, 364)
    p.font(4)
    p.text(10, 40, bold("Abminderung der Windresultierenden für die Lastfälle mit Ausmitte") +
           " (vgl. EN 1991-1-4, 7.1.2)")
    p.text(10, 100, "Winddruck der Luvseite linear über die Breite auf null abfallend, Sog der "
           "Leeseite voll; R und M werden mit f" + sub("red") + " abgemindert:")
    p.text(60, 170, "f" + sub("red") + " = (0.5 c" + sub("pe") + "(D) - c" + sub("pe") +
           "(E)) / (c" + sub("pe") + "(D) - c" + sub("pe") + "(E))      für c" + sub("pe") +
           "(D) > 0 und c" + sub("pe") + "(E) < 0,   sonst f" + sub("red") + " = 1")
    p.text(60, 230, "R" + sub("red") + " = f" + sub("red") + " " + DOT + " R,      M" + sub("red") +
           " = f" + sub("red") + " " + DOT + " M")
    p.text(10, 300, "D: Luvseite,  E: Leeseite;  c" + sub("pe") + " nach EN 1991-1-4, Tabelle 7.1")
    # a small plan: on face D the pressure falls linearly to zero across
    # the face (its envelope drawn), on face E the full suction
    p.width(0.02)
    p.rect(1450, 150, 1700, 300)
    p.width(0.015)
    p.line(1330, 150, 1440, 300)
    for y in (175, 225, 275):
        p.arrow(1440 - 110 * (300 - y) / 150, y, 1440, y, 14)
        p.arrow(1710, y, 1800, y, 18)
    p.text(1420, 330, "D", 3)
    p.text(1705, 330, "E")
    p.text(1340, 140, "Wind")
    return p


PROFILES = [
    # (name, lines of the profile) with q = q_ref (effective), z in m
    ("Nordseeinsel", ["q(z) = 1.10 kN/m" + sup("2") + "   für z " + LE + " 2 m",
                      "q(z) = 1.5 " + DOT + " (z/10)" + sup("0.19") + " kN/m" + sup("2") +
                      "   für 2 m < z " + LE + " 300 m"]),
    ("küstennah", ["q(z) = 1.8 q" + sub("ref") + "   für z " + LE + " 4 m",
                   "q(z) = 2.3 q" + sub("ref") + " (z/10)" + sup("0.27") + "   für 4 m < z " +
                   LE + " 50 m",
                   "q(z) = 2.6 q" + sub("ref") + " (z/10)" + sup("0.19") + "   für 50 m < z " +
                   LE + " 300 m"]),
    ("Geländekategorie II", ["q(z) = 1.7 q" + sub("ref") + "   für z " + LE + " 4 m",
                             "q(z) = 2.1 q" + sub("ref") + " (z/10)" + sup("0.24") +
                             "   für 4 m < z " + LE + " 300 m"]),
    ("Binnenland", ["q(z) = 1.5 q" + sub("ref") + "   für z " + LE + " 7 m",
                    "q(z) = 1.7 q" + sub("ref") + " (z/10)" + sup("0.37") + "   für 7 m < z " +
                    LE + " 50 m",
                    "q(z) = 2.1 q" + sub("ref") + " (z/10)" + sup("0.24") + "   für 50 m < z " +
                    LE + " 300 m"]),
    ("Geländekategorie III", ["q(z) = 1.5 q" + sub("ref") + "   für z " + LE + " 8 m",
                              "q(z) = 1.6 q" + sub("ref") + " (z/10)" + sup("0.31") +
                              "   für 8 m < z " + LE + " 300 m"]),
    ("Geländekategorie IV", ["q(z) = 1.3 q" + sub("ref") + "   für z " + LE + " 16 m",
                             "q(z) = 1.1 q" + sub("ref") + " (z/10)" + sup("0.40") +
                             "   für 16 m < z " + LE + " 300 m"]),
]


def w_formeln(n):
    """Velocity-pressure profile of profile n (DIN 1055-4 Tab. B.2/B.3,
    DIN EN 1991-1-4/NA Tab. NA.B.2/NA.B.3); placed 0.4 below the profile's
    name in the graphic "0 12 4.5 0"; the arrow and q(0), q(h) follow at
    x >= 8.3 from 1.05 below the picture's point."""
    p = Pic(0, 0, 8.1, 1.6)
    p.font(4)
    for i, t in enumerate(PROFILES[n][1]):
        p.text(0.3, 0.3 + 0.42 * i, t)
    return p


# --- lability ---------------------------------------------------------------

def labil1(ec):
    """Displacements of the non-sway check: graphic "0 1800 305 0"; the
    chapter writes both directions at x = 440 and x = 1380 in the rows
    y = 47, 141, 255 and 295 (under the Eurocodes the whole comparison
    "value MN >= F_ED = value MN" in row 255)."""
    p = Pic(0, 0, 1800, 305)
    p.font(4)
    p.text(10, 47, "Verdrehung " + PHI + " =")
    if ec:
        p.text(10, 141, "EI = h" + sub("G") + "/(" + PHI + " " + GAMMA + sub("cE") + ") =")
    else:
        p.text(10, 141, "EI = h" + sub("G") + " / " + PHI + " =")
    p.text(440, 94, "Richtung x", 3)
    p.text(1380, 94, "Richtung y")
    p.font(4)
    if ec:
        p.text(10, 255, "0.31 n" + sub("s") + "/(n" + sub("s") + "+1.6) " + DOT + " EI/h" +
               sub("ges") + sup("2") + " =")
        p.text(10, 295, "EN 1992-1-1, 5.8.3.3 (1)", 3)
    else:
        p.text(10, 255, "1/h" + sub("ges") + " " + DOT + " (EI/F" + sub("ED") + ")" + sup("0.5") +
               " =")
        p.text(10, 295, "nach DIN 1045-1", 3)
    return p


def labil2():
    """Torsion of the non-sway check: graphic "0 1020 140 0" (DIN) or
    "0 1300 140 0" (Eurocode); the chapter writes at (750, 70) and
    (750, 120)."""
    p = Pic(0, 0, 730, 140)
    p.font(4)
    p.text(10, 30, bold("Verdrehung um die z-Achse:"))
    p.text(10, 70, "(EI" + sub("\u00f0") + "/" + SIGMA_SUM + "F" + sub("ED,j") + "r" + sup("2") +
           ")" + sup("0.5") + "/h" + sub("ges") + " + (GI" + sub("T") + "/" + SIGMA_SUM + "F" +
           sub("ED,j") + "r" + sup("2") + ")" + sup("0.5") + "/2.28 =")
    return p


def vbiegesteif():
    """Vertical loads of the slab: graphic "0 1317 506 0"; the chapter writes
    A, xs, ys, xc, yc at x = 625 (y = 44, 113, 161, 223, 272) and the two
    weights of the slab models at (237, 496) and (544, 496): 1 - p/100 of the
    bending-soft slab (load influence areas) and p/100 of the bending-stiff
    slab (elastic splitting), p the slab-stiffness share of the building
    model. Every wall and column gets its load from both models so weighted.
    (xs, ys) is the centroid of the loaded slab area; (xc, yc) the point S
    of the elastic splitting (the centroid of the axial stiffnesses, named
    "Schwerpunkt (S)" in its chapter), about which the slab load's moments
    are taken. The picture is the same for every building and draws no
    points: the plan beside it does not show them."""
    p = Pic(0, 0, 1317, 506)
    p.font(3)
    p.text(330, 44, "Deckenfläche A =")
    p.text(330, 113, "Schwerpunkt der Deckenfläche x =")
    p.text(330, 161, "Schwerpunkt der Deckenfläche y =")
    p.text(330, 223, "Schwerpunkt (S) x" + sub("S") + " =")
    p.text(330, 272, "Schwerpunkt (S) y" + sub("S") + " =")
    p.text(20, 325, "S: Schwerpunkt (vgl. Ergebnis der Lastverteilung, Kennwerte); auf ihn "
           "beziehen sich die Momente der Deckenlast.")
    p.text(20, 380, "Gewichtung der Plattenmodelle (Wände und Stützen):")
    p.text(20, 440, "Modell biegeweiche Platte")
    p.text(400, 440, "Modell biegesteife Platte")
    p.text(60, 496, "1 - p/100 =")
    p.text(440, 496, "p/100 =")
    return p


# --- earthquake ---------------------------------------------------------------

def earthquake():
    """Single-mass oscillator: placed at (0, 1.5) of "0 17.5 4.0 0"; the
    chapter writes its texts from x = 2.8."""
    p = Pic(0, 0, 2.7, 2.5)
    p.width(0.03)
    p.line(1.2, 0.45, 1.2, 2.1)
    p.disc(1.2, 0.35, 0.18)
    p.width(0.02)
    p.line(0.4, 2.1, 2.0, 2.1)
    p.width(0.01)
    for i in range(8):
        x = 0.5 + 0.2 * i
        p.line(x, 2.1, x - 0.15, 2.3)
    p.arrow(1.5, 0.35, 2.3, 0.35, 0.15)
    p.text(1.45, 0.25, "M", 3)
    p.dimension(0.4, 0.35, 0.4, 2.1, 0.05)
    p.text(0.1, 1.3, "h" + sub("i"))
    return p


def eq_formeln(ec):
    """Terms of the earthquake table: placed at (7.0, 3.3) of
    "0 17.5 4.0 0"."""
    p = Pic(0, 0, 10.5, 0.7)
    p.font(3)
    p.text(0, 0.25, "T" + sub("1") + ": Grundschwingzeit,  S" + sub("d") +
           "(T" + sub("1") + "): Ordinate des Bemessungsspektrums,")
    norm = "EN 1998-1, 4.3.3.2" if ec else "DIN 4149, 6.2.2"
    p.text(0, 0.6, "F" + sub("b") + " = S" + sub("d") + "(T" + sub("1") + ") " + DOT + " M " +
           DOT + " " + LAMBDA + "   (" + norm + ")")
    return p


def eq_mess():
    """Earthquake check not needed: placed at (7.0, 0.1) of the site
    graphic; the chapter writes S at (7.7, 0.93), gamma_I at (7.7, 1.30) and
    0.4 S_aP,R gamma_I S at (10.5, 1.85)."""
    p = Pic(0, 0, 10.4, 2.7)
    p.font(4)
    p.text(0, 0.3, bold("Nachweis für Erdbeben nicht erforderlich"))
    p.text(0, 0.83, "S =")
    p.text(0, 1.2, GAMMA + sub("I") + " =")
    p.text(0, 1.75, "a" + sub("g") + DOT + "S = 0.4" + DOT + "S" + sub("aP,R") + DOT + GAMMA +
           sub("I") + DOT + "S =")
    p.text(4.6, 1.75, "m/s" + sup("2"))
    return p


# --- icons -----------------------------------------------------------------

def einwirkung():
    """Action icon of the action tree: upper left corner at the point of the
    stripe graphic (its y runs upwards)."""
    p = Pic(0, -55, 80, -5)
    p.width(0.01)
    p.colour(148, 20, 20)
    p.fill([(6, -50), (74, -50), (74, -10), (6, -10)])
    p.colour(255, 255, 255)
    p.width(0.02)
    for x in (22, 40, 58):
        p.line(x, -16, x, -42)
        p.fill([(x, -46), (x - 6, -36), (x + 6, -36)])
    return p


def loadcase():
    p = Pic(0, -50, 80, -5)
    p.width(0.01)
    p.colour(20, 80, 148)
    p.fill([(6, -46), (74, -46), (74, -10), (6, -10)])
    p.colour(255, 255, 255)
    p.width(0.02)
    p.line(18, -18, 62, -18)
    p.line(18, -28, 62, -28)
    p.line(18, -38, 50, -38)
    return p


def user_comment_logo():
    """Logo before a user comment: graphic "0.0 1.2 1.2 0.0"."""
    p = Pic(0, 0, 1.2, 1.2)
    p.width(0.02)
    p.colour(0, 100, 0)
    p.poly([(0.1, 0.1), (1.0, 0.1), (1.0, 0.75), (0.45, 0.75), (0.25, 1.0), (0.3, 0.75),
            (0.1, 0.75), (0.1, 0.1)])
    p.width(0.015)
    for y in (0.28, 0.42, 0.56):
        p.line(0.25, y, 0.85, y)
    return p


# --- masks ------------------------------------------------------------------

MASKS = {
    # centimetres around the point of a record 34, y downwards
    "STUETZE": ["18 4 -0.08 -0.08 0.08 -0.08 0.08 0.08 -0.08 0.08"],
    "GELE": ["6 0.015", "70 0 0 0.07 0 360"],
    "OK_HAKEN": ["6 0.04", "71 3 0.02 0.12 0.09 0.2 0.24 0.02"],
    "Global_Node_Mask": ["72 0 0 0.04"],
    "QDLDOT": ["72 0 0 0.04"],
}


def masken():
    lines = []
    for name, recs in MASKS.items():
        lines.append("#MASK " + name)
        lines += recs
        lines.append("-1")
    with open(os.path.join(OUT, "MASKEN.QDL"), "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp850"))


def main():
    os.makedirs(OUT, exist_ok=True)
    for form in range(10):
        system_sketch(form).save("System%d.ocm" % form)
        roof_picture(form).save("Dach%d.ocm" % form)
    system_sketch(10).save("SystemX.ocm")
    roof_picture(10).save("DachX.ocm")
    flag_picture(True).save("OK-Flag.ocm")
    flag_picture(False).save("NO-Flag.ocm")
    wandgeo().save("WandGeo.ocm")
    other_hloads().save("OtherHLoads.ocm")
    stahlverband().save("Stahlverband.ocm")
    beam_bem(False).save("BEAM_BEM_P.OCM")
    beam_bem(True).save("BEAM_BEM.OCM")
    ausmitte_formel().save("Ausmitte-Formel.ocm")
    ec_wind_red_fac().save("ECWindRedFac0.ocm")
    for n in range(6):
        w_formeln(n).save("W_Formeln%d.ocm" % n)
    labil1(False).save("Labil1.ocm")
    labil1(True).save("Labil1_EC.ocm")
    labil2().save("Labil2.ocm")
    vbiegesteif().save("Vbiegesteif.ocm")
    earthquake().save("Earthquake.ocm")
    eq_formeln(False).save("EQ-Formeln.ocm")
    eq_formeln(True).save("EQ-Formeln_ec.ocm")
    eq_mess().save("EQ_Mess.ocm")
    einwirkung().save("EINWIRKUNG.OCM")
    loadcase().save("LOADCASE.OCM")
    user_comment_logo().save("UserCommentLogo.ocm")
    masken()


if __name__ == "__main__":
    main()
