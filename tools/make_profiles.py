#!/usr/bin/env python3
"""Writes the profile files data/PROFIL and data/ProfilData.bin.

The dimensions come from the tables in data/profiles/ (EN 10365, EN 10056-1,
EN 10210-2, EN 10058, EN 10060). The section values are computed here from
the true outline: the outline polygon with its root and toe fillets rounded
(arcs of 256 chords) is integrated exactly (Green's theorem), the plastic
moduli by cutting the outline at the neutral axis of equal areas. Torsion
and warping constants of I-sections come from the formulas of the rolled
section tables (fillet term with D of the web-flange junction), of hollow
sections from EN 10210-2 Annex B. The torsion constants of channels and
angles are the exact St. Venant values of the true outline (Prandtl's stress
function solved on two grids, root and toe fillets and the flange taper
included); the warping constant of a channel is that of its tapered flanges
about the shear centre, of an angle the thin-wall value (see data/README.md).

PROFIL: 160-byte records sorted by name: 16 name bytes (blank padded),
35 little-endian floats, a 4-byte code whose last character is the type
letter.

ProfilData.bin: 200-byte records sorted by primary name (A to Z without
regard to case): byte 0 = type code << 4 | key, byte 1 n1, byte 2 n2,
byte 3 series, byte 4 flags and sub-values, 39 name bytes, 39 floats.
The name bytes are scrambled per byte with the 4-bit key k:
    stored = ((plain XOR (0x5A + 17 k)) + 3 k + 1) mod 256
and read back by the reverse: plain = ((stored - 3 k - 1) mod 256) XOR (0x5A + 17 k).

Both files carry what makes a damaged or cut file known (the program reads a
file only when the whole of it is sound): PROFIL in the values 28 and 34 of
each record the record count and the low 24 bits of the record's CRC-32;
ProfilData.bin in the filler of the name bytes the record count (bytes 38,
39) and the record's CRC-32 (bytes 40 to 43).

Run: python3 tools/make_profiles.py  (from the repository root).
"""
import csv
import math
import os
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLES = os.path.join(ROOT, "data", "profiles")
TYPE_LETTERS = "DUTLRKZEFO"

# Our series numbers (README: data/profiles).
SERIES = {"IPE": 1, "HEA": 2, "HEB": 3, "HEM": 4, "UPN": 15, "LEQ": 20, "LUNEQ": 21,
          "RHS": 30, "SHS": 31, "CHS": 40, "FL": 50, "RD": 57}

ARC_CHORDS = 64


def scramble_byte(b, k):
    return (((b ^ ((0x5A + 17 * k) & 0xFF)) + 3 * k + 1) & 0xFF)


def unscramble_byte(b, k):
    return (((b - 3 * k - 1) & 0xFF) ^ ((0x5A + 17 * k) & 0xFF))


# ---------------------------------------------------------------------------
# Outline geometry (mm)

def round_corners(points, radii):
    """Polygon with the corners i rounded by radii[i] (0 = sharp)."""
    out = []
    n = len(points)
    for i in range(n):
        p = points[i]
        r = radii[i]
        if r <= 0:
            out.append(p)
            continue
        a = points[i - 1]
        b = points[(i + 1) % n]
        ux, uy = a[0] - p[0], a[1] - p[1]
        lu = math.hypot(ux, uy)
        ux, uy = ux / lu, uy / lu
        vx, vy = b[0] - p[0], b[1] - p[1]
        lv = math.hypot(vx, vy)
        vx, vy = vx / lv, vy / lv
        cos_phi = max(-1.0, min(1.0, ux * vx + uy * vy))
        half = math.acos(cos_phi) / 2.0
        d = r / math.tan(half)
        t1 = (p[0] + ux * d, p[1] + uy * d)
        t2 = (p[0] + vx * d, p[1] + vy * d)
        bx, by = ux + vx, uy + vy
        lb = math.hypot(bx, by)
        c = (p[0] + bx / lb * r / math.sin(half), p[1] + by / lb * r / math.sin(half))
        a1 = math.atan2(t1[1] - c[1], t1[0] - c[0])
        a2 = math.atan2(t2[1] - c[1], t2[0] - c[0])
        da = a2 - a1
        while da > math.pi:
            da -= 2 * math.pi
        while da < -math.pi:
            da += 2 * math.pi
        for j in range(ARC_CHORDS + 1):
            ang = a1 + da * j / ARC_CHORDS
            out.append((c[0] + r * math.cos(ang), c[1] + r * math.sin(ang)))
    return out


def circle(cx, cy, r, ccw=True, n=4 * ARC_CHORDS):
    pts = [(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n)) for i in range(n)]
    return pts if ccw else pts[::-1]


def ring_integrals(rings):
    """A, Sy = int y, Sz = int z, Iyy = int y^2, Izz = int z^2, Iyz = int yz."""
    A = Sy = Sz = Iyy = Izz = Iyz = 0.0
    for pts in rings:
        n = len(pts)
        for i in range(n):
            y0, z0 = pts[i]
            y1, z1 = pts[(i + 1) % n]
            c = y0 * z1 - y1 * z0
            A += c / 2
            Sy += (y0 + y1) * c / 6
            Sz += (z0 + z1) * c / 6
            Iyy += (y0 * y0 + y0 * y1 + y1 * y1) * c / 12
            Izz += (z0 * z0 + z0 * z1 + z1 * z1) * c / 12
            Iyz += (y0 * z1 + 2 * y0 * z0 + 2 * y1 * z1 + y1 * z0) * c / 24
    return A, Sy, Sz, Iyy, Izz, Iyz


def clip_below(pts, nx, ny, d):
    """The part of a ring with nx*y + ny*z <= d (Sutherland-Hodgman)."""
    out = []
    n = len(pts)
    for i in range(n):
        p = pts[i]
        q = pts[(i + 1) % n]
        fp = nx * p[0] + ny * p[1] - d
        fq = nx * q[0] + ny * q[1] - d
        if fp <= 0:
            out.append(p)
        if (fp < 0 < fq) or (fq < 0 < fp):
            t = fp / (fp - fq)
            out.append((p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])))
    return out


def plastic_modulus(rings, nx, ny):
    """Plastic modulus for bending with the neutral axis normal (nx, ny)."""
    total = ring_integrals(rings)[0]
    vals = [nx * y + ny * z for pts in rings for (y, z) in pts]
    lo, hi = min(vals), max(vals)
    for _ in range(60):
        mid = (lo + hi) / 2
        a = ring_integrals([clip_below(p, nx, ny, mid) for p in rings])[0]
        if a < total / 2:
            lo = mid
        else:
            hi = mid
    d = (lo + hi) / 2
    below = ring_integrals([clip_below(p, nx, ny, d) for p in rings])
    # first moments of both halves about the neutral axis
    m_below = d * below[0] - (nx * below[1] + ny * below[2])
    whole = ring_integrals(rings)
    m_above = (nx * whole[1] + ny * whole[2] - nx * below[1] - ny * below[2]) - d * (whole[0] - below[0])
    return m_below + m_above


def section_values(rings):
    """Centroid values, principal axes and moduli of the outline (mm units).

    The model of the profile loader is the outline turned by 180 degrees
    (y' = -y, z' = -z); moduli and fibre signs are given in that frame."""
    A, Sy, Sz, Iyy, Izz, Iyz = ring_integrals(rings)
    ys, zs = Sy / A, Sz / A
    I_y = Izz - A * zs * zs          # about the y axis: int z^2
    I_z = Iyy - A * ys * ys
    I_yz = Iyz - A * ys * zs
    if abs(I_yz) < 1e-9 * (I_y + I_z):
        alpha = 0.0
    elif abs(I_y - I_z) < 1e-9 * (I_y + I_z):
        alpha = -math.copysign(math.pi / 4, I_yz)
    else:
        alpha = 0.5 * math.atan(-2 * I_yz / (I_y - I_z))
    c, s = math.cos(alpha), math.sin(alpha)
    I_eta = c * c * I_y + s * s * I_z - 2 * c * s * I_yz
    I_zeta = s * s * I_y + c * c * I_z + 2 * c * s * I_yz
    eta, zeta = [], []
    for pts in rings:
        for (y, z) in pts:
            yt, zt = -(y - ys), -(z - zs)      # the loader's frame
            eta.append(yt * c + zt * s)
            zeta.append(-yt * s + zt * c)
    W_eta_pos = I_eta / max(zeta)
    W_eta_neg = I_eta / min(zeta)
    W_zeta_pos = I_zeta / max(eta)
    W_zeta_neg = I_zeta / min(eta)
    W_pl_y = plastic_modulus(rings, 0.0, 1.0)
    W_pl_z = plastic_modulus(rings, 1.0, 0.0)
    return dict(A=A, e_y=ys, e_z=zs, alpha=alpha, I_y=I_y, I_z=I_z, I_yz=I_yz, I_eta=I_eta, I_zeta=I_zeta,
                W_eta_pos=W_eta_pos, W_eta_neg=W_eta_neg, W_zeta_pos=W_zeta_pos, W_zeta_neg=W_zeta_neg,
                W_pl_y=W_pl_y, W_pl_z=W_pl_z)


# ---------------------------------------------------------------------------
# Outlines per shape, in the frame of the drawing: outer faces from y = 0
# and z = 0, y to the right, z upwards.

def outline_i(h, b, tw, tf, r):
    yl, yr = (b - tw) / 2, (b + tw) / 2
    pts = [(0, 0), (b, 0), (b, tf), (yr, tf), (yr, h - tf), (b, h - tf), (b, h), (0, h), (0, h - tf),
           (yl, h - tf), (yl, tf), (0, tf)]
    radii = [0, 0, 0, r, r, 0, 0, 0, 0, r, r, 0]
    return [round_corners(pts, radii)]


def nominal_flange_point(h, b, tw):
    """Where the nominal flange thickness t_f of a tapered channel lies, from
    the tip of the flange: at b/2 for the channels with 8 % taper (h <= 300
    mm), at (b - t_w)/2 for those with 5 % taper (DIN 1026-1, EN 10279)."""
    return b / 2 if h <= 300 else (b - tw) / 2


def outline_u(h, b, tw, tf, r1, r2, slope):
    # web at the left; inner flange faces sloped, nominal thickness at e
    # from the tip (nominal_flange_point)
    e = nominal_flange_point(h, b, tw)
    s = slope / 100.0
    t_tip = tf - e * s
    t_root = tf + (b - tw - e) * s
    pts = [(0, 0), (b, 0), (b, t_tip), (tw, t_root), (tw, h - t_root), (b, h - t_tip), (b, h), (0, h)]
    radii = [0, 0, r2, r1, r1, r2, 0, 0]
    return [round_corners(pts, radii)]


def outline_l(h, b, t, r1, r2):
    pts = [(0, 0), (b, 0), (b, t), (t, t), (t, h), (0, h)]
    radii = [0, 0, r2, r1, r2, 0]
    return [round_corners(pts, radii)]


def outline_rhs(h, b, t):
    ro, ri = 1.5 * t, 1.0 * t
    outer = round_corners([(0, 0), (b, 0), (b, h), (0, h)], [ro] * 4)
    inner = round_corners([(t, t), (t, h - t), (b - t, h - t), (b - t, t)], [ri] * 4)
    return [outer, inner]


# ---------------------------------------------------------------------------
# Torsion and warping

def torsion_i(h, b, tw, tf, r):
    """I_t of a rolled I-section with the fillet term of the web-flange junction [mm^4]."""
    D = ((tf + r) ** 2 + tw * (r + tw / 4)) / (2 * r + tf)
    return (2.0 / 3.0 * (b - 0.63 * tf) * tf ** 3 + 1.0 / 3.0 * (h - 2 * tf) * tw ** 3
            + 2 * (tw / tf) * (0.145 + 0.1 * r / tf) * D ** 4)


def _crossings(rings, vertical, value):
    """Where the line x = value (vertical) or y = value meets the outline, sorted."""
    out = []
    for pts in rings:
        n = len(pts)
        for i in range(n):
            p, q = pts[i], pts[(i + 1) % n]
            a, b = (p[0], q[0]) if vertical else (p[1], q[1])
            if (a <= value < b) or (b <= value < a):
                t = (value - a) / (b - a)
                out.append(p[1] + t * (q[1] - p[1]) if vertical else p[0] + t * (q[0] - p[0]))
    out.sort()
    return out


def _torsion_on_grid(rings, h):
    """2 * integral of Prandtl's stress function (laplace phi = -2, phi = 0 on the
    outline) on a square grid of spacing h [mm^4]. Nodes next to the outline take
    their true distance to it along the grid line (Shortley-Weller), so the
    error falls with h squared; solved by over-relaxation."""
    xs = [p[0] for pts in rings for p in pts]
    ys = [p[1] for pts in rings for p in pts]
    nx = int((max(xs) - min(xs)) / h) + 2
    ny = int((max(ys) - min(ys)) / h) + 2
    x0 = (min(xs) + max(xs)) / 2 - nx * h / 2
    y0 = (min(ys) + max(ys)) / 2 - ny * h / 2
    gx = [x0 + (i + 0.5) * h for i in range(nx)]
    gy = [y0 + (j + 0.5) * h for j in range(ny)]
    rows = [_crossings(rings, False, y) for y in gy]
    cols = [_crossings(rings, True, x) for x in gx]

    def gap(cuts, v):
        below = [c for c in cuts if c < v]
        above = [c for c in cuts if c > v]
        inside = len(below) % 2 == 1
        return inside, (v - below[-1] if below else h), (above[0] - v if above else h)

    index = {}
    for j in range(ny):
        for i in range(nx):
            if gap(rows[j], gx[i])[0]:
                index[(i, j)] = len(index)
    nodes = sorted(index, key=index.get)
    stencil = []
    for (i, j) in nodes:
        _, west, east = gap(rows[j], gx[i])
        _, south, north = gap(cols[i], gy[j])
        arms = []
        for dist, nb in ((east, (i + 1, j)), (west, (i - 1, j)), (north, (i, j + 1)), (south, (i, j - 1))):
            arms.append((max(min(dist, h), 1e-9 * h), index.get(nb) if dist >= h else None))
        (he, ne), (hw, nw), (hn, nn), (hs, ns) = arms
        weights = [(2 / (he * (he + hw)), ne), (2 / (hw * (he + hw)), nw),
                   (2 / (hn * (hn + hs)), nn), (2 / (hs * (hn + hs)), ns)]
        stencil.append((sum(w for w, _ in weights), [(n, w) for w, n in weights if n is not None]))
    phi = [0.0] * len(nodes)
    for _ in range(100000):
        change = 0.0
        for k, (diag, nbs) in enumerate(stencil):
            new = (2.0 + sum(w * phi[n] for n, w in nbs)) / diag
            d = new - phi[k]
            phi[k] += 1.9 * d
            change = max(change, abs(d))
        if change <= 1e-11 * max(phi):
            break
    return 2.0 * sum(phi) * h * h


def torsion_exact(rings, t):
    """St. Venant torsion constant of the outline [mm^4]: the grid solutions with
    t/12 and t/24 (t the thinnest wall) extrapolated to spacing 0 (error ~ h^2;
    L 50x50x4 gives 2342 mm^4, the same to 0.1 per mille as t/64)."""
    coarse = _torsion_on_grid(rings, t / 12.0)
    fine = _torsion_on_grid(rings, t / 24.0)
    return (4.0 * fine - coarse) / 3.0


def _warping_about_shear_centre(plates):
    """Warping constant of a thin-walled open section [mm^6]: plates (y0, z0, y1,
    z1, t0, t1) in one chain along the midline, the thickness varying linearly;
    the sectorial coordinate about the pole that makes it smallest (the shear
    centre), normalised."""
    pieces = []
    for (y0, z0, y1, z1, t0, t1) in plates:
        n = 200
        for i in range(n):
            a, b = i / n, (i + 1) / n
            pieces.append((y0 + (y1 - y0) * a, z0 + (z1 - z0) * a, y0 + (y1 - y0) * b, z0 + (z1 - z0) * b,
                           t0 + (t1 - t0) * (a + b) / 2))

    def normalised(py, pz):
        w = A = Sw = Iw = 0.0
        for (ya, za, yb, zb, t) in pieces:
            w1 = w + (ya - py) * (zb - pz) - (yb - py) * (za - pz)
            dA = math.hypot(yb - ya, zb - za) * t
            A += dA
            Sw += dA * (w + w1) / 2
            Iw += dA * (w * w + w * w1 + w1 * w1) / 3
            w = w1
        return Iw - Sw * Sw / A

    # The normalised constant is a quadratic in the pole: its minimum from six values.
    d = 10.0
    f0, fyp, fym = normalised(0, 0), normalised(d, 0), normalised(-d, 0)
    fzp, fzm, fyz = normalised(0, d), normalised(0, -d), normalised(d, d)
    a = (fyp + fym - 2 * f0) / (2 * d * d)
    b = (fzp + fzm - 2 * f0) / (2 * d * d)
    gy, gz = (fyp - fym) / (2 * d), (fzp - fzm) / (2 * d)
    c = (fyz - f0 - a * d * d - b * d * d - gy * d - gz * d) / (d * d)
    det = 4 * a * b - c * c
    return normalised((-2 * b * gy + c * gz) / det, (-2 * a * gz + c * gy) / det)


def warping_u(h, b, tw, tf, slope):
    """Warping constant of a channel with tapered flanges [mm^6]: web and flanges
    on their midlines, each flange sloping with its inner face from the tip to
    the web's axis, its thickness growing linearly (nominal t_f at e from the
    tip, as in outline_u)."""
    e = nominal_flange_point(h, b, tw)
    s = slope / 100.0
    bw = b - tw / 2                      # flange length from the web's axis
    t_tip, t_web = tf - e * s, tf + (bw - e) * s
    z_tip, z_web = h / 2 - t_tip / 2, h / 2 - t_web / 2
    return _warping_about_shear_centre([(bw, z_tip, 0, z_web, t_tip, t_web), (0, z_web, 0, -z_web, tw, tw),
                                        (0, -z_web, bw, -z_tip, t_web, t_tip)])


def warping_i(h, b, tf):
    return tf * b ** 3 * (h - tf) ** 2 / 24.0


def torsion_rhs(h, b, t):
    """EN 10210-2 Annex B: I_t and W_t of a rectangular hollow section [mm^4, mm^3]."""
    ro, ri = 1.5 * t, 1.0 * t
    rc = (ro + ri) / 2
    hp = 2 * ((b - t) + (h - t)) - 2 * rc * (4 - math.pi)
    Ah = (b - t) * (h - t) - rc * rc * (4 - math.pi)
    K = 2 * Ah * t / hp
    It = t ** 3 * hp / 3 + 2 * K * Ah
    Wt = It / (t + K / t)
    return It, Wt


# ---------------------------------------------------------------------------
# Records

class Profile:
    def __init__(self, name, second, letter, series):
        self.name = name
        self.second = second
        self.letter = letter
        self.series = series
        self.c = [0.0] * 39


def fill_common(p, sv, mm_dims, It, Iw, radii, slope=0.0):
    """Catalogue values c0 ... c38 in cm units from the values in mm."""
    c = p.c
    for i, v in enumerate(mm_dims):
        c[i] = v / 10.0
    A = sv["A"]
    c[4] = A / 100.0
    c[5] = A * 1e-6 * 7850.0                       # mass kg/m
    c[6] = sv["e_z"] / 10.0
    c[7] = sv["e_y"] / 10.0
    c[8] = math.tan(sv["alpha"])
    c[10] = sv["I_y"] / 1e4
    c[11] = sv["I_z"] / 1e4
    c[12] = math.sqrt(sv["I_y"] / A)                # radius of gyration in mm (read as cm: * 0.1)
    c[13] = math.sqrt(sv["I_z"] / A)
    c[14] = sv["I_eta"] / 1e4
    c[15] = sv["W_eta_neg"] / 1e3
    c[16] = sv["W_eta_pos"] / 1e3
    c[17] = math.sqrt(sv["I_eta"] / A) / 10.0
    c[18] = sv["W_pl_y"] / 1e3
    c[19] = sv["I_zeta"] / 1e4
    c[20] = sv["W_zeta_neg"] / 1e3
    c[21] = sv["W_zeta_pos"] / 1e3
    c[22] = math.sqrt(sv["I_zeta"] / A) / 10.0
    c[23] = sv["W_pl_z"] / 1e3
    c[24] = It / 1e4
    c[25] = Iw / 1e6
    for i, r in enumerate(radii):
        c[26 + i] = r / 10.0
    c[29] = sv["I_yz"] / 1e4
    c[37] = slope


def solid_values(p, kind, b, t):
    c = p.c
    if kind == "FL":
        # c0 thickness (along z), c1 width (along y), c2 = c3 thickness
        A = b * t
        I_y = b * t ** 3 / 12
        I_z = t * b ** 3 / 12
        sv = dict(A=A, e_y=b / 2, e_z=t / 2, alpha=0.0, I_y=I_y, I_z=I_z, I_yz=0.0, I_eta=I_y, I_zeta=I_z,
                  W_eta_pos=I_y / (t / 2), W_eta_neg=-I_y / (t / 2), W_zeta_pos=I_z / (b / 2),
                  W_zeta_neg=-I_z / (b / 2), W_pl_y=b * t * t / 4, W_pl_z=t * b * b / 4)
        s, k = max(b, t), min(b, t)
        kk = math.pi / 2 * s / k
        S1 = 0.0
        n = 1
        while n < 30:
            S1 += math.tanh(n * kk) / n ** 5
            n += 2
        It = s * k ** 3 / 3 * (1 - 192 * k * S1 / (math.pi ** 5 * s))
        fill_common(p, sv, [t, b, t, t], It, 0.0, [])
    else:
        d = b
        A = math.pi * d * d / 4
        I = math.pi * d ** 4 / 64
        sv = dict(A=A, e_y=d / 2, e_z=d / 2, alpha=0.0, I_y=I, I_z=I, I_yz=0.0, I_eta=I, I_zeta=I,
                  W_eta_pos=I / (d / 2), W_eta_neg=-I / (d / 2), W_zeta_pos=I / (d / 2), W_zeta_neg=-I / (d / 2),
                  W_pl_y=d ** 3 / 6, W_pl_z=d ** 3 / 6)
        fill_common(p, sv, [d, d, 0, 0], 2 * I, 0.0, [])


def read_table(name):
    rows = []
    with open(os.path.join(TABLES, name), newline="") as f:
        for row in csv.reader(f):
            if not row or row[0].startswith("#"):
                continue
            rows.append([x.strip() for x in row])
    return rows


def second_name(name, prefix, rest):
    return prefix + " " + rest


def build_profiles():
    out = []
    for table, series in (("ipe.csv", "IPE"), ("hea.csv", "HEA"), ("heb.csv", "HEB"), ("hem.csv", "HEM")):
        for name, *v in read_table(table):
            h, b, tw, tf, r = map(float, v)
            size = name[3:]
            second = "IPE " + size if series == "IPE" else "HE " + size + " " + series[2]
            p = Profile(name, second, "D", SERIES[series])
            sv = section_values(outline_i(h, b, tw, tf, r))
            fill_common(p, sv, [h, b, tw, tf], torsion_i(h, b, tw, tf, r), warping_i(h, b, tf), [r, 0.0])
            out.append(p)
    for name, *v in read_table("upn.csv"):
        h, b, tw, tf, r1, r2, slope = map(float, v)
        p = Profile(name, "UPN " + name[3:], "U", SERIES["UPN"])
        rings = outline_u(h, b, tw, tf, r1, r2, slope)
        sv = section_values(rings)
        It = torsion_exact(rings, min(tw, tf - nominal_flange_point(h, b, tw) * slope / 100.0))
        fill_common(p, sv, [h, b, tw, tf], It, warping_u(h, b, tw, tf, slope), [r1, r2], slope)
        out.append(p)
    for name, *v in read_table("angles.csv"):
        h, b, t, r1, r2 = map(float, v)
        series = "LEQ" if h == b else "LUNEQ"
        p = Profile(name, "L " + name[1:].replace("X", "x"), "L", SERIES[series])
        rings = outline_l(h, b, t, r1, r2)
        sv = section_values(rings)
        It = torsion_exact(rings, t)
        Iw = (h ** 3 + b ** 3) * t ** 3 / 36.0
        fill_common(p, sv, [h, b, t, 0.0], It, Iw, [r1, r2])
        out.append(p)
    for kind, name, *v in read_table("hollow.csv"):
        h, b, t = map(float, v)
        if kind == "CHS":
            D = h
            p = Profile(name, "CHS " + name[2:].replace("X", "x"), "K", SERIES["CHS"])
            d = D - 2 * t
            A = math.pi * (D * D - d * d) / 4
            I = math.pi * (D ** 4 - d ** 4) / 64
            sv = dict(A=A, e_y=D / 2, e_z=D / 2, alpha=0.0, I_y=I, I_z=I, I_yz=0.0, I_eta=I, I_zeta=I,
                      W_eta_pos=I / (D / 2), W_eta_neg=-I / (D / 2), W_zeta_pos=I / (D / 2),
                      W_zeta_neg=-I / (D / 2), W_pl_y=(D ** 3 - d ** 3) / 6, W_pl_z=(D ** 3 - d ** 3) / 6)
            fill_common(p, sv, [D, D, t, t], 2 * I, 0.0, [])
        else:
            label = "RHS " if kind == "RHS" else "SHS "
            p = Profile(name, label + name[2:].replace("X", "x"), "R", SERIES[kind])
            sv = section_values(outline_rhs(h, b, t))
            It, _ = torsion_rhs(h, b, t)
            fill_common(p, sv, [h, b, t, t], It, 0.0, [1.5 * t, 1.0 * t])
        out.append(p)
    for kind, name, *v in read_table("solid.csv"):
        b, t = map(float, v)
        if kind == "FL":
            p = Profile(name, "FL " + name[2:].replace("X", "x"), "F", SERIES["FL"])
        else:
            p = Profile(name, "RD " + name[2:], "O", SERIES["RD"])
        solid_values(p, kind, b, t)
        out.append(p)
    return out


def sort_key(name):
    return name.upper().encode("ascii")


def catalogue_record(p, index, count):
    """A record of ProfilData.bin; its name bytes' filler carries the record
    count (bytes 38, 39) and the CRC-32 of the record (bytes 40 to 43, taken
    with these four bytes at 0)."""
    key = index % 16
    n1 = len(p.name)
    n2 = len(p.second)
    assert n1 + n2 <= 33, p.name
    names = (p.name + p.second).encode("ascii")
    scrambled = bytes(scramble_byte(b, key) for b in names) + bytes(33 - n1 - n2)
    head = bytes([(TYPE_LETTERS.index(p.letter) << 4) | key, n1, n2, p.series, 0])
    c = list(p.c)
    c[12] = p.c[12]          # stored in mm: the reader multiplies c12 and c13 by 0.1
    c[13] = p.c[13]
    values = struct.pack("<39f", *c)
    rec = head + scrambled + struct.pack("<H", count) + bytes(4) + values
    rec = rec[:40] + struct.pack("<I", zlib.crc32(rec)) + rec[44:]
    assert len(rec) == 200
    return rec


def profil_values(p):
    """The 35 values of the older file from the catalogue values (as read)."""
    c = list(p.c)
    c[12] *= 0.1
    c[13] *= 0.1
    v = c[0:9] + [c[10], c[11], c[12], c[13], c[14], c[15], c[16], c[17], c[18], c[19], c[20], c[21], c[22],
                  c[23], c[24], c[25], c[26], c[27], c[29], 0.0, c[30], c[31], c[32], c[33], c[34], 0.0]
    assert len(v) == 35
    return v


def profil_record(p, count):
    """A record of PROFIL; value 28 carries the record count and value 34 the
    low 24 bits of the CRC-32 of the record (taken with value 34 at 0), both
    whole numbers a float holds exactly."""
    name = p.name.upper().encode("ascii")
    assert len(name) <= 15 and b" " not in name
    code = ("%03d" % p.series + p.letter).encode("ascii")
    v = profil_values(p)
    assert v[28] == 0.0 and v[34] == 0.0 and count < 1 << 24
    v[28] = float(count)
    rec = name.ljust(16, b" ") + struct.pack("<35f", *v) + code
    v[34] = float(zlib.crc32(rec) & 0xFFFFFF)
    return name.ljust(16, b" ") + struct.pack("<35f", *v) + code


def main():
    profiles = sorted(build_profiles(), key=lambda p: sort_key(p.name))
    names = [p.name.upper() for p in profiles] + [p.second.upper() for p in profiles]
    if len(set(names)) != len(names):
        sys.exit("duplicate profile names")
    data = os.path.join(ROOT, "data")
    with open(os.path.join(data, "ProfilData.bin"), "wb") as f:
        for i, p in enumerate(profiles):
            f.write(catalogue_record(p, i, len(profiles)))
    # Round bars have no type letter rule in the older file (R is a tube there).
    older = [p for p in profiles if p.letter != "O"]
    with open(os.path.join(data, "PROFIL"), "wb") as f:
        for p in older:
            f.write(profil_record(p, len(older)))
    if "-v" in sys.argv:
        for p in profiles:
            c = p.c
            print("%-14s A %8.2f Iy %10.1f Iz %9.1f It %8.2f Iw %10.1f Wply %8.1f e %.2f/%.2f tan %.3f" % (
                p.name, c[4], c[10], c[11], c[24], c[25], c[18], c[7], c[6], c[8]))
    print("%d catalogue records, %d records of PROFIL" % (len(profiles), len(older)))


if __name__ == "__main__":
    main()
