// Steel bracings and steel columns in the 3D scene "foto.inp": every member
// a straight prism of its section outline (cm in the section plane, m in the
// scene).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "walltypes/steel/stahl.h"
#include "walltypes/steel/stahl_foto.h"

namespace kuvo {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Vek {
  double x = 0, y = 0, z = 0;
};
Vek operator+(Vek a, Vek b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vek operator-(Vek a, Vek b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vek operator*(double k, Vek a) { return {k * a.x, k * a.y, k * a.z}; }
Vek Kreuz(Vek a, Vek b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Vek Einheit(Vek a) {
  const double n = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
  return n > 0.0 ? (1.0 / n) * a : a;
}

// Circle of a diameter (cm) as 32 corners.
std::vector<Stahl_Umrisspunkt> Kreis(double d) {
  std::vector<Stahl_Umrisspunkt> p;
  for (int k = 0; k < 32; ++k) p.push_back({0.5 * d * std::cos(k * kPi / 16.0), 0.5 * d * std::sin(k * kPi / 16.0)});
  return p;
}

std::vector<Stahl_Umrisspunkt> Rechteck(double b, double h) {
  return {{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}};
}

// Counter-clockwise order (positive area) for outward edge normals.
void Gegen_Uhrzeigersinn(std::vector<Stahl_Umrisspunkt>& p) {
  double area = 0.0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Stahl_Umrisspunkt& a = p[i];
    const Stahl_Umrisspunkt& b = p[(i + 1) % p.size()];
    area += a.u * b.v - b.u * a.v;
  }
  if (area < 0.0) std::vector<Stahl_Umrisspunkt>(p.rbegin(), p.rend()).swap(p);
}

void Punkt(FILE* f, int flag, Vek P, Vek n) {
  std::fprintf(f, " %d %.3f %.3f %.3f %.5f %.5f %.5f\n", flag, P.x, P.y, P.z, n.x, n.y, n.z);
}

struct Achsen {
  Vek a1, a2, a3;
};

Vek Global(Vek origin, const Achsen& A, const Stahl_Umrisspunkt& q) {
  return origin + 0.01 * (q.u * A.a2 + q.v * A.a3);
}

void Deckel(FILE* f, const std::vector<Stahl_Umrisspunkt>& p, Vek P, const Achsen& A, double sign) {
  const Vek n = sign * A.a1;
  std::fprintf(f, "%d 1 0\n", static_cast<int>(p.size()));
  std::fprintf(f, "%.5f %.5f %.5f\n", n.x, n.y, n.z);
  for (const Stahl_Umrisspunkt& q : p) Punkt(f, 1, Global(P, A, q), n);
}

// A prism of the outline from P1 to P2.
void Prisma(FILE* f, std::vector<Stahl_Umrisspunkt> p, Vek P1, Vek P2, const Achsen& A) {
  if (p.size() < 3) return;
  Gegen_Uhrzeigersinn(p);
  const size_t n = p.size();
  for (size_t j = 0; j < n; ++j) {
    const Stahl_Umrisspunkt& a = p[j];
    const Stahl_Umrisspunkt& b = p[(j + 1) % n];
    const double du = b.u - a.u, dv = b.v - a.v, len = std::hypot(du, dv);
    if (!(len > 0.0)) continue;
    const Vek normal = (dv / len) * A.a2 + (-du / len) * A.a3;
    std::fprintf(f, "4 1 1\n%.5f %.5f %.5f\n", normal.x, normal.y, normal.z);
    Punkt(f, 1, Global(P1, A, a), normal);
    Punkt(f, 1, Global(P1, A, b), normal);
    Punkt(f, 1, Global(P2, A, b), normal);
    Punkt(f, 1, Global(P2, A, a), normal);
  }
  Deckel(f, p, P1, A, -1.0);
  Deckel(f, p, P2, A, 1.0);
}

// A diagonal from P1 to P2: a1 along it, a2 horizontal across it.
Achsen Diagonal_Achsen(Vek P1, Vek P2) {
  Achsen A;
  A.a1 = Einheit(P2 - P1);
  A.a2 = Einheit(Vek{-A.a1.y, A.a1.x, 0.0});
  A.a3 = Kreuz(A.a1, A.a2);
  return A;
}

}  // namespace

std::vector<Stahl_Umrisspunkt> Get_Stahl_Umriss(int index) {
  int type = 0;
  if (Get_QList_Kind(index, &type) == 0) return {};
  double h = 0, b = 0, t = 0, s = 0;
  Get_QList_Abmessungen(index, nullptr, &h, &b, &t, &s);
  if (!(h > 0.0) || !(b > 0.0)) return {};
  if (!(t > 0.0) || !(s > 0.0)) type = 0;  // an imported section: its extents
  const double H = h / 2, B = b / 2;
  switch (type) {
    case 1:  // double-T
      return {{-B, -H}, {B, -H}, {B, -H + t}, {s / 2, -H + t}, {s / 2, H - t}, {B, H - t},
              {B, H},   {-B, H}, {-B, H - t}, {-s / 2, H - t}, {-s / 2, -H + t}, {-B, -H + t}};
    case 2:  // channel, web on the left
      return {{-B, -H}, {B, -H}, {B, -H + t}, {-B + s, -H + t}, {-B + s, H - t}, {B, H - t}, {B, H}, {-B, H}};
    case 3:  // T, flange on top
      return {{-B, -H}, {B, -H}, {B, -H + t}, {s / 2, -H + t}, {s / 2, H}, {-s / 2, H}, {-s / 2, -H + t}, {-B, -H + t}};
    case 4:  // angle
      return {{-B, -H}, {B, -H}, {B, -H + t}, {-B + t, -H + t}, {-B + t, H}, {-B, H}};
    case 5: return Kreis(h);  // circular tube, shown by its outer face
    case 7:  // Z
      return {{-s / 2, -H}, {B, -H}, {B, -H + t}, {s / 2, -H + t}, {s / 2, H}, {-B, H}, {-B, H - t}, {-s / 2, H - t}};
    default: return Rechteck(b, h);
  }
}

std::vector<Stahl_Umrisspunkt> Get_Stahl_Diagonal_Umriss(const Stahl_Daten& r) {
  switch (r.Diagonale_Art) {
    case 0: return Kreis(0.1 * r.Rundstahl_d);
    case 1: return Rechteck(0.1 * r.Flachstahl_b, 0.1 * r.Flachstahl_h);
    case 2: return Get_Stahl_Umriss(r.Diagonale_Profil);
    default: return Kreis(2.0 * std::sqrt(std::max(0.0, r.Diagonale_A) / kPi));
  }
}

void Write_Stahlstuetze_Foto(FILE* f, const Stahl_Daten& r, double x, double y, double height) {
  if (f == nullptr) return;
  const Achsen A{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
  Prisma(f, Get_Stahl_Umriss(r.Stiel_Profil), {x, y, 0.0}, {x, y, height}, A);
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
  Prisma(f, Get_Stahl_Umriss(r.Riegel_Profil), a + foot, e + foot, Achsen{d, n, up});
  // Posts, half their section inside the ends.
  const Vek p1 = a + 0.005 * h_p * d, p2 = e - 0.005 * h_p * d;
  const Vek bottom{0, 0, z - H + 0.005 * h_b}, top{0, 0, z};
  Prisma(f, Get_Stahl_Umriss(r.Stiel_Profil), p1 + bottom, p1 + top, Achsen{up, n, d});
  Prisma(f, Get_Stahl_Umriss(r.Stiel_Profil), p2 + bottom, p2 + top, Achsen{up, n, d});
  // Diagonals: the first stops 0.1 m below the top, the second reaches it.
  const Vek q1 = a + 0.01 * h_p * d, q2 = e - 0.01 * h_p * d;
  const std::vector<Stahl_Umrisspunkt> diagonal = Get_Stahl_Diagonal_Umriss(r);
  const Vek s1 = q1 + bottom, e1 = q2 + Vek{0, 0, z - 0.1};
  Prisma(f, diagonal, s1, e1, Diagonal_Achsen(s1, e1));
  const Vek s2 = q1 + top, e2 = q2 + bottom;
  Prisma(f, diagonal, s2, e2, Diagonal_Achsen(s2, e2));
}

}  // namespace kuvo
