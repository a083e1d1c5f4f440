// Steel bracings and steel columns in the 3D scene "foto.inp": every member
// a straight prism of its section's outline rings (cm in the section plane,
// m in the scene).
#include "walltypes/steel/stahl_foto.h"
#include "common/cformat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "walltypes/steel/qlist_umriss.h"
#include "walltypes/steel/stahl.h"

namespace kuvo {
namespace {

constexpr double kPi = 3.14159265358979323846;

using Vek = Foto_Vektor;
Vek operator+(Vek a, Vek b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vek operator-(Vek a, Vek b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vek operator*(double k, Vek a) { return {k * a.x, k * a.y, k * a.z}; }
Vek Kreuz(Vek a, Vek b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Vek Einheit(Vek a) {
  const double n = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
  return n > 0.0 ? (1.0 / n) * a : a;
}

// A direction of the section plane turned into the scene, as a unit vector.
Vek Global_Richtung(const Foto_Achsen& A, const double N[3]) {
  return Einheit(N[0] * A.a1 + N[1] * A.a2 + N[2] * A.a3);
}

void Normale(FILE* f, Vek n) { Print_C(f, "%.5f %.5f %.5f\n", n.x, n.y, n.z); }

void Ecke(FILE* f, int flag, Vek P, Vek n) {
  Print_C(f, " %d %.3f %.3f %.3f %.5f %.5f %.5f\n", flag, P.x, P.y, P.z, n.x, n.y, n.z);
}

// One point of an outline ring in the scene: its flag, its position at the
// member end and its normal.
struct Ringpunkt {
  int flag = 1;
  Vek P, N;
};
bool Hole_Punkt(int index, int ring, int point, Vek origin, const Foto_Achsen& A, Ringpunkt* out) {
  int flag = 1;
  double P[3] = {0, 0, 0}, N[3] = {0, 0, 0};
  if (Get_QList_Outline_Point(index, ring, point, &flag, P, N) == 0) return false;
  *out = Ringpunkt{flag, Transform_Foto_Punkt(origin, A, P), Global_Richtung(A, N)};
  return true;
}

// The side faces of ring r from P1 to P2; false when a point or a normal
// could not be had.
bool Seiten(FILE* f, int index, int r, int n, Vek P1, Vek P2, const Foto_Achsen& A) {
  for (int j = 0; j < n; ++j) {
    double N[3] = {0, 0, 0};
    if (Get_QList_Outline_EdgeNormal(index, r, j, N) == 0) return false;
    Ringpunkt a1, b1, b2, a2;
    if (!Hole_Punkt(index, r, j, P1, A, &a1) || !Hole_Punkt(index, r, j + 1, P1, A, &b1) ||
        !Hole_Punkt(index, r, j + 1, P2, A, &b2) || !Hole_Punkt(index, r, j, P2, A, &a2))
      return false;
    std::fputs("4 1 1\n", f);
    Normale(f, Global_Richtung(A, N));
    for (const Ringpunkt* p : {&a1, &b1, &b2, &a2}) Ecke(f, p->flag, p->P, p->N);
  }
  return true;
}

// The corners of ring r on the cap at P (normal n); with `closing` point n
// again as a corner of flag 0 and the vector 0, which parts the rings of a
// cap over several rings.
bool Deckel_Ring(FILE* f, int index, int r, int n, Vek P, const Foto_Achsen& A, Vek normal, bool closing) {
  Ringpunkt p;
  for (int j = 0; j < n; ++j) {
    if (!Hole_Punkt(index, r, j, P, A, &p)) return false;
    Ecke(f, 1, p.P, normal);
  }
  if (closing) {
    if (!Hole_Punkt(index, r, n, P, A, &p)) return false;
    Ecke(f, 0, p.P, Vek{});
  }
  return true;
}

// The cap at P with the outward normal `normal`: one per ring for a
// thin-walled section, else one over all rings. Rings without segments
// are left out.
bool Deckel(FILE* f, int index, const std::vector<int>& segments, bool own_caps, Vek P, const Foto_Achsen& A,
            Vek normal) {
  const int rings = static_cast<int>(segments.size());
  if (own_caps) {
    for (int r = 0; r < rings; ++r) {
      if (segments[r] <= 0) continue;
      std::fprintf(f, "%d 1 0\n", segments[r]);
      Normale(f, normal);
      if (!Deckel_Ring(f, index, r, segments[r], P, A, normal, false)) return false;
    }
    return true;
  }
  int used = 0, corners = 0;
  for (int n : segments)
    if (n > 0) {
      ++used;
      corners += n;
    }
  if (used == 0) return true;
  const bool closing = used > 1;
  std::fprintf(f, "%d 1 0\n", corners + (closing ? used : 0));
  Normale(f, normal);
  for (int r = 0; r < rings; ++r)
    if (segments[r] > 0 && !Deckel_Ring(f, index, r, segments[r], P, A, normal, closing)) return false;
  return true;
}

// Axes of a diagonal from P1 to P2: a1 along it, a2 horizontal across it.
Foto_Achsen Diagonal_Achsen(Vek P1, Vek P2) {
  Foto_Achsen A;
  A.a1 = Einheit(P2 - P1);
  A.a2 = Einheit(Vek{-A.a1.y, A.a1.x, 0.0});
  A.a3 = Kreuz(A.a1, A.a2);
  return A;
}

// A column, post or beam of list entry `index` from P1 to P2: a catalogue
// profile by its catalogue outline through Write_QList_Foto, which draws
// every catalogue shape (flat bars, round bars as circles, elliptical
// sections, ...); an imported section, and a profile the catalogue does not
// hold, by the outline rings of the list entry.
void Write_Profil_Stab(FILE* f, int index, Vek P1, Vek P2, const Foto_Achsen& A) {
  if (Get_QList_Kind(index, nullptr) == 1) {
    const double a[3] = {P1.x, P1.y, P1.z}, b[3] = {P2.x, P2.y, P2.z};
    const double M[9] = {A.a1.x, A.a1.y, A.a1.z, A.a2.x, A.a2.y, A.a2.z, A.a3.x, A.a3.y, A.a3.z};
    if (Write_QList_Foto(f, index, 1, a, b, M) != 0) return;
  }
  Write_Stahl_Stab_Foto(f, index, P1, P2, A);
}

}  // namespace

Foto_Vektor Transform_Foto_Punkt(Foto_Vektor origin, const Foto_Achsen& A, const double L[3]) {
  return origin + 0.01 * (L[0] * A.a1 + L[1] * A.a2 + L[2] * A.a3);
}

void Write_Stahl_Stab_Foto(FILE* f, int index, Foto_Vektor P1, Foto_Vektor P2, const Foto_Achsen& A) {
  if (f == nullptr) return;
  // The ring count comes first: for an imported section it loads the lines.
  const int rings = Get_QList_Outline_RingCount(index);
  if (rings <= 0) return;
  std::vector<int> segments(static_cast<size_t>(rings));
  for (int r = 0; r < rings; ++r) segments[static_cast<size_t>(r)] = Get_QList_Outline_PointCount(index, r);
  for (int r = 0; r < rings; ++r)
    if (!Seiten(f, index, r, segments[static_cast<size_t>(r)], P1, P2, A)) return;
  const bool own_caps = Is_QList_Duennwandig(index) != 0;
  if (!Deckel(f, index, segments, own_caps, P1, A, -1.0 * A.a1)) return;
  Deckel(f, index, segments, own_caps, P2, A, A.a1);
}

int Set_Stahl_Diagonal_Foto(const Stahl_Daten& r) {
  switch (r.Diagonale_Art) {
    case 0: Set_Foto_Ersatzstab(1, 0.1 * r.Rundstahl_d, 0.0, 0.0); return -1;
    case 1: Set_Foto_Ersatzstab(2, 0.0, 0.1 * r.Flachstahl_h, 0.1 * r.Flachstahl_b); return -1;
    case 2: return r.Diagonale_Profil;
    default:  // a given area (cm²) as the round bar of that area
      Set_Foto_Ersatzstab(1, 2.0 * std::sqrt(std::max(0.0, r.Diagonale_A) / kPi), 0.0, 0.0);
      return -1;
  }
}

void Write_Stahlstuetze_Foto(FILE* f, const Stahl_Daten& r, double x, double y, double height) {
  if (f == nullptr) return;
  const Foto_Achsen A{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
  Write_Profil_Stab(f, r.Stiel_Profil, {x, y, 0.0}, {x, y, height}, A);
}

void Write_Stahlverband_Foto(FILE* f, const Stahl_Daten& r, double x1, double y1, double x2, double y2, double z) {
  if (f == nullptr) return;
  const Vek a{x1, y1, 0.0}, e{x2, y2, 0.0};
  const Vek d = Einheit(e - a);
  const Vek n{-d.y, d.x, 0.0};
  const Vek up{0, 0, 1};
  const double H = r.Hoehe;
  double h_p = 0, h_b = 0;
  Get_QList_Abmessungen(r.Stiel_Profil, nullptr, &h_p, nullptr, nullptr, nullptr);
  Get_QList_Abmessungen(r.Riegel_Profil, nullptr, &h_b, nullptr, nullptr, nullptr);
  const Vek foot{0, 0, z - H};
  // Beam along the wall at the foot of the frame's height.
  Write_Profil_Stab(f, r.Riegel_Profil, a + foot, e + foot, Foto_Achsen{d, n, up});
  // Posts, half their section inside the ends.
  const Vek p1 = a + 0.005 * h_p * d, p2 = e - 0.005 * h_p * d;
  const Vek bottom{0, 0, z - H + 0.005 * h_b}, top{0, 0, z};
  Write_Profil_Stab(f, r.Stiel_Profil, p1 + bottom, p1 + top, Foto_Achsen{up, n, d});
  Write_Profil_Stab(f, r.Stiel_Profil, p2 + bottom, p2 + top, Foto_Achsen{up, n, d});
  // Diagonals: the first stops 0.1 m below the top, the second reaches it.
  const Vek q1 = a + 0.01 * h_p * d, q2 = e - 0.01 * h_p * d;
  const int diagonal = Set_Stahl_Diagonal_Foto(r);
  const Vek s1 = q1 + bottom, e1 = q2 + Vek{0, 0, z - 0.1};
  Write_Stahl_Stab_Foto(f, diagonal, s1, e1, Diagonal_Achsen(s1, e1));
  const Vek s2 = q1 + top, e2 = q2 + bottom;
  Write_Stahl_Stab_Foto(f, diagonal, s2, e2, Diagonal_Achsen(s2, e2));
}

}  // namespace kuvo
