#!/usr/bin/python3
"""Writes the example building examples/haus1/HAUS1.INP (code page 850).

A storey of a residential building, 12 m x 10 m, 24 cm masonry walls given
as user-defined walls (admissible design loads after a separate masonry
check), two pendulum columns of reinforced concrete 25 x 25 cm, gable roof,
wind from all four sides.
"""
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "examples", "haus1", "HAUS1.INP")

T = 0.24        # wall thickness, m
H_WALL = 2.75   # storey height, m
# Walls: number, start and end point of the centre line (m).
WALLS = [
    (1, 0.00, 0.12, 4.50, 0.12),
    (2, 7.00, 0.12, 12.00, 0.12),
    (3, 0.00, 9.88, 5.00, 9.88),
    (4, 8.00, 9.88, 12.00, 9.88),
    (5, 0.12, 0.24, 0.12, 4.00),
    (6, 0.12, 6.00, 0.12, 9.76),
    (7, 11.88, 0.24, 11.88, 9.76),
    (8, 6.00, 2.00, 6.00, 7.00),
    (9, 0.24, 5.00, 4.50, 5.00),
]
COLUMNS = [(10, 9.00, 5.00), (11, 3.00, 7.50)]


def wall_record(L):
    # User-defined wall of masonry, E = 3000 MN/m², G = 1200 MN/m²:
    # shear stiffness k = G A / (1.2 h) in MN/m, A = t L, I = t L³ / 12.
    A = T * L
    I = T * L ** 3 / 12.0
    k = 1200.0 * A / (1.2 * H_WALL)
    weight = 18.0 * T * H_WALL  # kN/m, masonry 18 kN/m³
    H = 14.0 * L                # admissible horizontal design load, kN
    return ("    1 %.4f %.4f %.4f %.4f %.4f\n" % (k, 3000.0, A, I, 900.0) +
            "    %.4f %.4f %.4f %.4f %.4f %.4f\n" % (T * 100, H, -H, 180.0, -20.0, 180.0) +
            "    %.4f %.4f %.4f 1 %.4f 0\n" % (-20.0, 200.0, -200.0, weight))


def column_record():
    # 25 x 25 cm concrete column, E = 31000 MN/m², 625 cm², weight 25 kN/m³.
    weight = 25.0 * 0.25 * 0.25 * H_WALL
    return ("    1 %.4f %.4f %.4f %.4f %.4f\n" % (1000.0, 31000.0, 0.6, 0.1333, 625.0) +
            "    %.4f %.4f %.4f %.4f %.4f %.4f\n" % (25.0, 0.0, 0.0, 0.0, 0.0, 0.0) +
            "    %.4f %.4f %.4f 1 %.4f 0\n" % (0.0, 450.0, 0.0, weight))


def main():
    out = []
    out.append("#BASICS\n")
    out.append(" 1 1 1 1 0 1 1 3 1 1 1 1 1 0 0 0\n")
    out.append(" 6.500 2.750 3.000 0.000 0.000 12.000 10.000 35.000\n")
    out.append(" 0.670 0.390 60.000 1.000 0.390 3.750 0.240 0.000\n")
    out.append(" 0.000 0.000 1\n")
    out.append(" 0 0 0 0 1 1 1 1 1 1 1 1 1 1 1 50 0 0 1 3 2.750 1 1 1\n")
    out.append(" 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 1\n")
    out.append(" 0 5.000000 10.000000 15.000000 0.800000 1.000000 1.150000 0\n")
    out.append("\n#OBJECTS\n")
    for n, xa, ya, xe, ye in WALLS:
        L = math.hypot(xe - xa, ye - ya)
        angle = math.degrees(math.atan2(ye - ya, xe - xa))
        out.append(" %d -1 0 0 0 %f %f %f %f %f %f %f 1 0 4 0\n" % (n, L, T, angle, xa, ya, xe, ye))
    for n, x, y in COLUMNS:
        out.append(" %d -1 0 0 0 0.000000 0.250000 0.000000 %f %f 0.000000 0.000000 1 1 4 0\n"
                   % (n, x, y))
    out.append("-1\n")
    out.append("\n#MATERIAL\n")
    for n, xa, ya, xe, ye in WALLS:
        out.append("%d 1 0 4\n" % n)
        out.append(wall_record(math.hypot(xe - xa, ye - ya)))
    for n, x, y in COLUMNS:
        out.append("%d 1 1 4\n" % n)
        out.append(column_record())
    out.append("#PLATESHEMES\n 1\n«Decke über EG» 0 0.000 0.000 0.000 0.000 0\n")
    # Load structure: both standard actions take their vertical loads
    # automatically from the slab above the storey (scheme 0):
    # permanent: dead weights of walls and columns from their records, slab
    # 20 cm reinforced concrete 5.0 kN/m² plus floor finish 1.5 kN/m²;
    # imposed: residential floor, category A, 2.0 kN/m² (1.5 kN/m² plus an
    # allowance for light partitions).
    n_obj = len(WALLS) + len(COLUMNS)
    out.append("\n#LOADS\n")
    out.append(" «%-44s»\n" % "ständige Lasten")
    out.append(" 1 1 0 1 0 0 1 1 0 1\n")
    out.append(" 1.00 1.00 1.00 1.35 1.00 0.00 0.00 1 1 1.00 0\n")
    out.append("   «%-44s»\n" % "Eigengewicht")
    out.append("   1 2 0 %d 1 1 1 0\n" % n_obj)
    out.append("   1 1 1 1 1 0 0\n")
    out.append("   0.00 0.00 1.00 0.00 0.00 1.00 5.00\n")
    out.append("   1.50 1.00 0.00 0.00 0.00 0.00 0\n")
    out.append("   *\n")
    out.append(" «%-44s»\n" % "Verkehrslasten")
    out.append(" 2 1 1 1 0 2 1 1 0 1\n")
    out.append(" 0.70 0.50 0.30 1.50 0.00 0.00 0.00 1 1 0.24 0\n")
    out.append("   «%-44s»\n" % "Verkehr")
    out.append("   2 2 1 %d 1 1 1 0\n" % n_obj)
    out.append("   0 0 1 0 0 0 0\n")
    out.append("   0.00 0.00 0.00 0.00 0.00 0.00 0.00\n")
    out.append("   0.00 0.00 2.00 1.00 0.00 0.00 0\n")
    out.append("   *\n")
    out.append(" *\n")
    out.append("\nACTIV_NADNAME\n«Deutschland»\n")
    text = "".join(out)
    with open(OUT, "wb") as f:
        f.write(text.encode("cp850"))


if __name__ == "__main__":
    main()
