// Integration kernels per group kind. The caller has turned the frame so that
// the strain gradient points along y' and written the plane in effect into
// the line: the strain of a point is eps0 + kappa y'. Every element is split
// where the law changes segment; pieces of constant stress are integrated in
// closed form, the others with Gauss-Legendre rules (3 points along lines and
// edges, 5 points in the angle of a disc), the tangent with the same rules.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "concrete/section/internal.h"
#include "concrete/section/xmasque.h"

namespace kuvo {

namespace {

const double kT3[3] = {0.1127016653792583, 0.5, 0.8872983346207417};
const double kW3[3] = {5.0 / 18.0, 4.0 / 9.0, 5.0 / 18.0};
const double kT5[5] = {0.04691007703066802, 0.23076534494715845, 0.5, 0.7692346550528415, 0.9530899229693319};
const double kW5[5] = {0.11846344252809454, 0.23931433524968324, 0.28444444444444444, 0.23931433524968324,
                       0.11846344252809454};

// Integrals of one element: stress and tangent moments.
struct Summen {
  double I = 0, Iy = 0, Iz = 0;
  double J = 0, Jy = 0, Jz = 0, Jyy = 0, Jyz = 0, Jzz = 0;
};

// Adds the sums, times d, to the record; with an active pre-strain block
// also the W column and the w row (the block's value is linear in y', z').
void Addiere(const Summen& S, double d, const BTN_Vordehnung* v, BTN_Spannungsresultierende* out,
             std::int32_t mode) {
  auto& r = out->r;
  if (mode & 1) {
    r[0][0] += d * S.I;
    r[0][1] += d * S.Iz;
    r[0][2] -= d * S.Iy;
  }
  if (mode & 2) {
    r[1][0] += d * S.J;
    r[1][1] += d * S.Jz;
    r[1][2] -= d * S.Jy;
    r[2][0] += d * S.Jy;
    r[2][1] += d * S.Jyz;
    r[2][2] -= d * S.Jyy;
    r[3][0] += d * S.Jz;
    r[3][1] += d * S.Jzz;
    r[3][2] -= d * S.Jyz;
  }
  // The caller hands a block only where it acts in its section.
  if (!Check_BTN_Vordehnungsblock(v)) return;
  const double p0 = v->p0, p1 = v->p1, p2 = v->p2;
  if (mode & 1) r[0][3] += d * (p0 * S.I + p1 * S.Iy + p2 * S.Iz);
  if (mode & 2) {
    const double JE = p0 * S.J + p1 * S.Jy + p2 * S.Jz;
    const double JEy = p0 * S.Jy + p1 * S.Jyy + p2 * S.Jyz;
    const double JEz = p0 * S.Jz + p1 * S.Jyz + p2 * S.Jzz;
    const double JEE = p0 * JE + p1 * JEy + p2 * JEz;
    r[1][3] += d * JE;
    r[2][3] += d * JEy;
    r[3][3] += d * JEz;
    r[4][0] -= d * JE;
    r[4][1] -= d * JEz;
    r[4][2] += d * JEy;
    r[4][3] -= d * JEE;
  }
}

// Strain walk over the segments from eps_lo to eps_hi: piece(segment,
// eps_s, eps_e, last) for every piece that a segment serves.
template <class Piece>
void Dehnungslauf(const Spannungsdehnungslinie* l, double eps_lo, double eps_hi, Piece piece) {
  double eps_s = eps_lo;
  for (int i = 0; i < l->nseg; ++i) {
    const Spannungsdehnungssegment& s = l->seg[i];
    if (eps_s >= s.ub) continue;
    const bool last = eps_hi <= s.ub;
    piece(s, eps_s, last ? eps_hi : s.ub, last);
    if (last) return;
    eps_s = s.ub;
  }
}

double Dehnung(const Spannungsdehnungslinie* l, double y) { return l->wirksam.eps0 + l->wirksam.kappa * y; }

// A straight element from (ya, za) to (yb, zb), ya <= yb: the point where the
// strain reaches eps (linear along the element).
void Punkt_bei(double ya, double za, double yb, double zb, double ea, double eb, double eps, double* y, double* z) {
  const double t = (eb > ea) ? (eps - ea) / (eb - ea) : 1.0;
  *y = ya + t * (yb - ya);
  *z = za + t * (zb - za);
}

}  // namespace

int Integrate_BTN_Punkt(const BTN_Vordehnung* v, const Spannungsdehnungslinie* l, const BTN_Querschnittspunkt* p,
                        double d, BTN_Spannungsresultierende* out, std::int32_t mode) {
  if (l == nullptr || p == nullptr || p->knoten == nullptr || out == nullptr) return 1;
  const double y = p->knoten->yl, z = p->knoten->zl;
  const double eps = Dehnung(l, y);
  const Spannungsdehnungssegment* s = nullptr;
  for (int i = 0; i < l->nseg; ++i) {
    if (l->seg[i].ub >= eps) {
      s = &l->seg[i];
      break;
    }
  }
  if (s == nullptr || s->kind < 0) return 1;
  const double A = p->flaeche;
  const double sigma = Calc_BTN_Segment_Spannung(*s, eps);
  const double Et = Calc_BTN_Segment_Tangente(*s, eps);
  Summen S;
  S.I = sigma * A;
  S.Iy = S.I * y;
  S.Iz = S.I * z;
  S.J = Et * A;
  S.Jy = S.J * y;
  S.Jz = S.J * z;
  S.Jyy = S.J * y * y;
  S.Jyz = S.J * y * z;
  S.Jzz = S.J * z * z;
  Addiere(S, d, v, out, mode);
  return 1;
}

int Integrate_BTN_Punktgruppe(const BTN_Vordehnung* v, const Spannungsdehnungslinie* l, const Querschnittsgruppe* g,
                              double d, BTN_Spannungsresultierende* out, std::int32_t mode) {
  int ok = 1;
  for (std::int32_t i = 0; i < Get_BTN_Anzahl_Querschnittspunkte(g); ++i) {
    if (!Integrate_BTN_Punkt(v, l, Get_BTN_Querschnittspunkt(g, i), d, out, mode)) ok = 0;
  }
  return ok;
}

// Edge of a polygon: Green's theorem with vertical strips, the area below the
// edge taken negatively when y' rises along it.
int Integrate_BTN_Flaechenkante(const BTN_Vordehnung* v, const Spannungsdehnungslinie* l, const Querschnittskante* k,
                                double d, BTN_Spannungsresultierende* out, std::int32_t mode) {
  if (l == nullptr || k == nullptr || k->anf == nullptr || k->end == nullptr || out == nullptr) return 1;
  double ya = k->anf->yl, za = k->anf->zl, yb = k->end->yl, zb = k->end->zl;
  if (ya == yb) return 1;
  if (ya > yb) {
    std::swap(ya, yb);
    std::swap(za, zb);
    d = -d;
  }
  const double ea = Dehnung(l, ya), eb = Dehnung(l, yb);
  Summen S;
  double ys = ya, zs = za;
  Dehnungslauf(l, ea, eb, [&](const Spannungsdehnungssegment& s, double, double eps_e, bool last) {
    double ye = yb, ze = zb;
    if (!last) Punkt_bei(ya, za, yb, zb, ea, eb, eps_e, &ye, &ze);
    const double D = ye - ys;
    if (s.kind == 0) {
      S.I += -D * s.a * (zs + ze) / 2.0;
      S.Iz += -D * s.a * (zs * zs + zs * ze + ze * ze) / 6.0;
      S.Iy += -D * s.a * (2.0 * ys * zs + ys * ze + ye * zs + 2.0 * ye * ze) / 6.0;
    } else if (s.kind > 0) {
      for (int j = 0; j < 3; ++j) {
        const double y = ys + kT3[j] * (ye - ys), z = zs + kT3[j] * (ze - zs);
        const double eps = Dehnung(l, y);
        const double sigma = Calc_BTN_Segment_Spannung(s, eps), Et = Calc_BTN_Segment_Tangente(s, eps);
        const double q = kW3[j] * z;
        S.I += -D * q * sigma;
        S.Iz += -D * 0.5 * q * sigma * z;
        S.Iy += -D * q * sigma * y;
        S.J += -D * q * Et;
        S.Jz += -D * 0.5 * q * Et * z;
        S.Jy += -D * q * Et * y;
        S.Jyy += -D * q * Et * y * y;
        S.Jyz += -D * 0.5 * q * Et * y * z;
        S.Jzz += -D * q * Et * z * z / 3.0;
      }
    }
    ys = ye;
    zs = ze;
  });
  Addiere(S, d, v, out, mode);
  return 1;
}

int Integrate_BTN_Flaeche(const BTN_Vordehnung* v, const Spannungsdehnungslinie* l, const Querschnittsgruppe* g,
                          double d, BTN_Spannungsresultierende* out, std::int32_t mode) {
  int ok = 1;
  for (std::int32_t i = 0; i < Get_BTN_Anzahl_Flaechenkanten(g); ++i) {
    if (!Integrate_BTN_Flaechenkante(v, l, Get_BTN_Flaechenkante(g, i), d, out, mode)) ok = 0;
  }
  return ok;
}

// Thin straight strip; its thickness arrives in d.
int Integrate_BTN_Linie(const BTN_Vordehnung*, const Spannungsdehnungslinie* l, const Querschnittskante* k, double d,
                        BTN_Spannungsresultierende* out, std::int32_t mode) {
  if (l == nullptr || k == nullptr || k->anf == nullptr || k->end == nullptr || out == nullptr) return 1;
  double ya = k->anf->yl, za = k->anf->zl, yb = k->end->yl, zb = k->end->zl;
  if (ya > yb) {
    std::swap(ya, yb);
    std::swap(za, zb);
  }
  const double ea = Dehnung(l, ya), eb = Dehnung(l, yb);
  Summen S;
  double ys = ya, zs = za;
  Dehnungslauf(l, ea, eb, [&](const Spannungsdehnungssegment& s, double, double eps_e, bool last) {
    double ye = yb, ze = zb;
    if (!last) Punkt_bei(ya, za, yb, zb, ea, eb, eps_e, &ye, &ze);
    const double L = std::sqrt((ye - ys) * (ye - ys) + (ze - zs) * (ze - zs));
    if (s.kind == 0) {
      S.I += L * s.a;
      S.Iz += L * s.a * (zs + ze) / 2.0;
      S.Iy += L * s.a * (ys + ye) / 2.0;
    } else if (s.kind > 0) {
      for (int j = 0; j < 3; ++j) {
        const double y = ys + kT3[j] * (ye - ys), z = zs + kT3[j] * (ze - zs);
        const double eps = Dehnung(l, y);
        const double sigma = Calc_BTN_Segment_Spannung(s, eps), Et = Calc_BTN_Segment_Tangente(s, eps);
        const double w = L * kW3[j];
        S.I += w * sigma;
        S.Iy += w * sigma * y;
        S.Iz += w * sigma * z;
        S.J += w * Et;
        S.Jy += w * Et * y;
        S.Jz += w * Et * z;
        S.Jyy += w * Et * y * y;
        S.Jyz += w * Et * y * z;
        S.Jzz += w * Et * z * z;
      }
    }
    ys = ye;
    zs = ze;
  });
  Addiere(S, d, nullptr, out, mode);
  return 1;
}

int Integrate_BTN_Liniengruppe(const BTN_Vordehnung* v, const Spannungsdehnungslinie* l, const Querschnittsgruppe* g,
                               double d, BTN_Spannungsresultierende* out, std::int32_t mode) {
  int ok = 1;
  for (std::int32_t i = 0; i < Get_BTN_Anzahl_Querschnittslinien(g); ++i) {
    const BTN_Querschnittslinie* e = Get_BTN_Querschnittslinie(g, i);
    if (e == nullptr) continue;
    if (!Integrate_BTN_Linie(v, l, e->kante, d * e->dicke, out, mode)) ok = 0;
  }
  return ok;
}

// Disc swept by the angle theta from 0 to pi: y' = yc - r cos(theta), strip
// of half chord h = r sin(theta) and area 2 h^2 dtheta.
int Integrate_BTN_Kreis(const BTN_Vordehnung*, const Spannungsdehnungslinie* l, const Querschnittsknoten* zentrum,
                        double r, double d, BTN_Spannungsresultierende* out, std::int32_t mode) {
  if (l == nullptr || zentrum == nullptr || out == nullptr || r == 0.0) return 1;
  if (r < 0.0) {
    d = -d;
    r = -r;
  }
  const double pi = 4.0 * std::atan(1.0);
  const double yc = zentrum->yl, zc = zentrum->zl;
  const double eps0 = l->wirksam.eps0, kappa = l->wirksam.kappa;
  Summen S;
  double ts = 0.0;
  Dehnungslauf(l, Dehnung(l, yc - r), Dehnung(l, yc + r), [&](const Spannungsdehnungssegment& s, double,
                                                               double eps_e, bool last) {
    double te = pi;
    if (!last) {
      const double y_ub = (eps_e - eps0) / kappa;
      const double D = yc - y_ub;
      const double h2 = r * r - D * D;
      te = std::atan2(h2 > 0.0 ? std::sqrt(h2) : 0.0, D);
    }
    const double dt = te - ts;
    if (s.kind == 0) {
      const double Q = dt - std::sin(dt) * std::cos(ts + te);
      const double sin_s = std::sin(ts), sin_e = std::sin(te);
      const double I = s.a * r * r * Q;
      S.I += I;
      S.Iy += s.a * (yc * r * r * Q + (2.0 * r * r * r / 3.0) * (sin_s * sin_s * sin_s - sin_e * sin_e * sin_e));
      S.Iz += zc * I;
    } else if (s.kind > 0) {
      for (int j = 0; j < 5; ++j) {
        const double t = ts + kT5[j] * dt;
        const double y = yc - r * std::cos(t);
        const double h2 = (y - (yc - r)) * ((yc + r) - y);
        const double g = 2.0 * dt * kW5[j] * h2;
        const double eps = eps0 + kappa * y;
        const double sigma = Calc_BTN_Segment_Spannung(s, eps), Et = Calc_BTN_Segment_Tangente(s, eps);
        S.I += g * sigma;
        S.Iy += g * sigma * y;
        S.Iz += zc * g * sigma;
        S.J += g * Et;
        S.Jy += g * Et * y;
        S.Jz += zc * g * Et;
        S.Jyy += g * Et * y * y;
        S.Jyz += zc * g * Et * y;
        S.Jzz += 2.0 * dt * kW5[j] * Et * (h2 * h2 / 3.0 + h2 * zc * zc);
      }
    }
    ts = te;
  });
  Addiere(S, d, nullptr, out, mode);
  return 1;
}

int Integrate_BTN_Kernel(const BTN_Vordehnung* v, const Spannungsdehnungslinie* l, const Querschnittsgruppe* g,
                         double d, BTN_Spannungsresultierende* out, std::int32_t mode) {
  if (g == nullptr) return 0;
  switch (g->kind) {
    case 0: return Integrate_BTN_Punktgruppe(v, l, g, d, out, mode);
    case 1: return Integrate_BTN_Flaeche(v, l, g, d, out, mode);
    case 2: return Integrate_BTN_Kreis(v, l, g->teil.zentrum, g->radius, d, out, mode);
    case 3: return Integrate_BTN_Liniengruppe(v, l, g, d, out, mode);
    default: return 0;
  }
}

}  // namespace kuvo
