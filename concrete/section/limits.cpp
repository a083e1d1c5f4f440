// Limit strains: extreme fibre strains per material class, the limit strain
// plane over the failure parameter t (0 uniform compression ... 33 uniform
// tension), the plane through two edge strains and the strain utilisation.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "concrete/section/internal.h"
#include "concrete/section/xmasque.h"

namespace kuvo {

// Relates strain planes to the strains at the section's edges and measures these against the limit
// strains q->d[1] to q->d[4]. Gruppe_Extreme turns a plane into the least and greatest strain of
// one group, and Calc_BTN_Randdehnungen gathers these per class. The other functions build on that
// record: a plane with eps0 0 and kappa 1 makes the edge strains equal to the edge coordinates,
// which are then used to solve for a plane through two edges. Extents are read from yl, so the
// frame has to be turned to the plane's direction first.
int Get_BTN_Gruppe_Ausdehnung(const Querschnittsgruppe* g, double* y1, double* y2) {
  // Crossed start bounds mark an empty extent: if no point is taken, lo stays above hi and the
  // result is 0.
  double lo = kBTN_BIG, hi = -kBTN_BIG;
  auto take = [&](const Querschnittsknoten* k) {
    if (k == nullptr) return;
    lo = std::min(lo, k->yl);
    hi = std::max(hi, k->yl);
  };
  if (g != nullptr) {
    switch (g->kind) {
      case 0:
        for (std::int32_t i = 0; i < Get_BTN_Anzahl_Querschnittspunkte(g); ++i) {
          const BTN_Querschnittspunkt* p = Get_BTN_Querschnittspunkt(g, i);
          if (p) take(p->knoten);
        }
        break;
      case 1:
        for (std::int32_t i = 0; i < Get_BTN_Anzahl_Flaechenkanten(g); ++i) {
          const Querschnittskante* k = Get_BTN_Flaechenkante(g, i);
          if (k) {
            take(k->anf);
            take(k->end);
          }
        }
        break;
      case 2:
        if (g->teil.zentrum != nullptr) {
          lo = g->teil.zentrum->yl - g->radius;
          hi = g->teil.zentrum->yl + g->radius;
        }
        break;
      case 3:
        for (std::int32_t i = 0; i < Get_BTN_Anzahl_Querschnittslinien(g); ++i) {
          const BTN_Querschnittslinie* e = Get_BTN_Querschnittslinie(g, i);
          if (e && e->kante) {
            take(e->kante->anf);
            take(e->kante->end);
          }
        }
        break;
      default: break;
    }
  }
  *y1 = lo;
  *y2 = hi;
  return lo > hi ? 0 : 1;
}

namespace {

// Strains of a group at its extremes along the gradient; false when the group
// takes no part (other class or no extent).
bool Gruppe_Extreme(BTN_Querschnitt* q, const Querschnittsgruppe* g, const BTN_Dehnungsebene& plane, double* e_lo,
                    double* y_lo, double* e_hi, double* y_hi) {
  if (g == nullptr) return false;
  const std::uint32_t k = BTN_Klasse(g->linie);
  if (k != 1 && k != 2) return false;
  // The caller has already turned the frame to plane.phi, so the plane is restated with direction
  // 0 before a pre-strain is added to it.
  BTN_Dehnungsebene eff = {0.0, plane.eps0, plane.kappa, 0.0};
  double angle = 0.0;
  if ((q->begrenzung.flags & 0x2000) && Check_BTN_Vordehnung(q, &g->vordehnung) && plane.w != 0.0) {
    BTN_Vordehnung v;
    Transform_BTN_Vordehnung(&g->vordehnung, q->frame.y0, q->frame.z0, q->frame.alpha, &v);
    BTN_Dehnungsebene V;
    Convert_BTN_Vordehnung_Polar(&v, plane.w, &V);
    BTN_Dehnungsebene P = eff;
    Add_BTN_Dehnungsebene(&P, &V, &eff);
    // The sum of two planes can point in a new direction. The group is then measured in a frame
    // turned by that extra angle.
    if (eff.kappa != 0.0 && std::fabs(eff.phi) > 1e-10) angle = eff.phi;
  }
  BTN_Rahmendrehung turn(q, angle);
  double y1, y2;
  if (!Get_BTN_Gruppe_Ausdehnung(g, &y1, &y2)) return false;
  double e1 = eff.eps0 + eff.kappa * y1, e2 = eff.eps0 + eff.kappa * y2;
  if (e2 < e1) {
    std::swap(e1, e2);
    std::swap(y1, y2);
  }
  *e_lo = e1;
  *y_lo = y1;
  *e_hi = e2;
  *y_hi = y2;
  return true;
}

}  // namespace

int Calc_BTN_Randdehnungen(BTN_Querschnitt* q, const BTN_Dehnungsebene* plane, BTN_Randdehnungen* out) {
  if (q == nullptr || plane == nullptr || out == nullptr) return 0;
  const BTN_Dehnungsebene p = *plane;
  // v[0] is the direction, v[1] and v[2] the least and greatest strain of class 1, v[3] and v[4]
  // those of class 2, v[5] to v[8] the coordinates where these four occur.
  double* o = out->v;
  o[0] = p.phi;
  o[1] = o[3] = kBTN_BIG;
  o[2] = o[4] = -kBTN_BIG;
  for (int i = 5; i < 9; ++i) o[i] = 0.0;
  {
    BTN_Rahmendrehung turn(q, p.phi);
    for (std::int32_t i = 0; i < Get_BTN_Anzahl_Querschnittsgruppen(q); ++i) {
      const Querschnittsgruppe* g = Get_BTN_Querschnittsgruppe(q, i);
      double e_lo, y_lo, e_hi, y_hi;
      if (!Gruppe_Extreme(q, g, p, &e_lo, &y_lo, &e_hi, &y_hi)) continue;
      const int base = BTN_Klasse(g->linie) == 1 ? 1 : 3;
      if (e_lo < o[base]) {
        o[base] = e_lo;
        o[base + 4] = y_lo;
      }
      if (e_hi > o[base + 1]) {
        o[base + 1] = e_hi;
        o[base + 5] = y_hi;
      }
    }
  }
  // A class without groups still has crossed bounds and takes over the values of the other class;
  // with neither present all four strains become 0.
  if (o[1] > o[2]) {
    if (o[3] > o[4]) {
      o[1] = o[2] = o[3] = o[4] = 0.0;
    } else {
      o[1] = o[3];
      o[2] = o[4];
      o[5] = o[7];
      o[6] = o[8];
    }
  } else if (o[3] > o[4]) {
    o[3] = o[1];
    o[4] = o[2];
    o[7] = o[5];
    o[8] = o[6];
  }
  return 1;
}

int Calc_BTN_Grenzdehnungsebene(BTN_Querschnitt* q, const BTN_Grenzdehnungsparameter* par, BTN_Dehnungsebene* out) {
  if (q == nullptr || par == nullptr || out == nullptr) return 0;
  const double phi = par->angle;
  // With eps0 0 and kappa 1 strain equals y, and w 0 keeps pre-strain out, so E holds edge
  // coordinates.
  BTN_Dehnungsebene unit = {phi, 0.0, 1.0, 0.0};
  BTN_Randdehnungen E;
  if (!Calc_BTN_Randdehnungen(q, &unit, &E)) return 0;
  const double yc_min = E.v[1], yc_max = E.v[2], ys_max = E.v[4];
  const double d1 = q->d[1], d2 = q->d[2], d4 = q->d[4];
  double t = par->t;
  if (t < 0.0) t = 0.0;
  if (t > 33.0) t = 33.0;
  const double yA = yc_min;
  double eA, eB, yB;
  // From uniform d2 the plane turns about a fixed point until the far concrete edge reaches 0.
  // With d1 = -3.5, d2 = -2 and t = 2.5, eA is -2.75 and eB is -1, and 3/7 of the depth from yA
  // the strain is still -2.
  if (t <= 5.0) {
    eA = d2 + (t / 5.0) * (d1 - d2);
    eB = ((5.0 - t) / 5.0) * d2;
    yB = yc_max;
  } else if (t <= 6.0) {
    eA = d1;
    eB = 0.0;
    // Both strains stay put while the zero point moves from the concrete edge to the outermost
    // steel, which joins the neighbouring ranges without a jump.
    yB = (6.0 - t) * yc_max + (t - 5.0) * ys_max;
  } else if (t <= 16.0) {
    eA = d1;
    eB = (t - 6.0) * d4 / 10.0;
    yB = ys_max;
  } else {
    eA = d1 + (t - 16.0) * (d4 - d1) / 17.0;
    eB = d4;
    yB = ys_max;
  }
  double eps0 = 0.0, kappa = 0.0;
  if (yA < yB) {
    kappa = (eA - eB) / (yA - yB);
    eps0 = (eB * yA - eA * yB) / (yA - yB);
  }
  *out = {phi, eps0, kappa, 0.0};
  return 1;
}

int Calc_BTN_Grenzresultierende(BTN_Querschnitt* q, const BTN_Grenzdehnungsparameter* par, double D, double* out) {
  BTN_Dehnungsebene plane;
  if (out == nullptr || !Calc_BTN_Grenzdehnungsebene(q, par, &plane)) return 0;
  return Calc_BTN_Spannungsresultierende(q, &plane, D, out);
}

int Calc_BTN_Dehnungsebene_aus_Randdehnungen(BTN_Querschnitt* q, const double* edge, std::int32_t flags,
                                             BTN_Dehnungsebene* out) {
  if (q == nullptr || edge == nullptr || out == nullptr) return 0;
  const double phi = edge[0], a = edge[1], b = edge[2];
  *out = {phi, 0.0, 0.0, 0.0};
  const int lo = (flags & 0x2) ? 3 : 1;   // least fibre: concrete (1) or steel (3)
  const int hi = (flags & 0x10) ? 2 : 4;  // greatest fibre: steel (4) or concrete (2)
  BTN_Dehnungsebene uniform = {phi, 1.0, 0.0, 0.0}, unit = {phi, 0.0, 1.0, 0.0};
  BTN_Randdehnungen E;
  if (!Calc_BTN_Randdehnungen(q, &uniform, &E)) return 0;
  const double c1 = E.v[lo], c2 = E.v[hi];
  if (!Calc_BTN_Randdehnungen(q, &unit, &E)) return 0;
  const double y1 = E.v[lo], y2 = E.v[hi];
  // Cramer's rule for c1*eps0 + y1*kappa = a and c2*eps0 + y2*kappa = b. For y1 = -0.25, y2 = 0.2,
  // a = -3.5 and b = 5.5, det is 0.45, kappa 20 and eps0 1.5. If both edges share one coordinate
  // det is 0, and out keeps the zero plane set above.
  const double det = c1 * y2 - y1 * c2;
  if (det == 0.0) return 0;
  out->kappa = (b * c1 - a * c2) / det;
  out->eps0 = (a * y2 - b * y1) / det;
  return 1;
}

int Calc_BTN_Dehnungsausnutzung(BTN_Querschnitt* q, const BTN_Dehnungsebene* plane, BTN_Dehnungsausnutzung* out) {
  if (q == nullptr || plane == nullptr || out == nullptr) return 0;
  BTN_Randdehnungen E;
  if (!Calc_BTN_Randdehnungen(q, plane, &E)) return 0;
  const double E2 = E.v[2];
  const BTN_Dehnungsebene p = *plane;
  double* o = out->v;
  o[0] = o[1] = o[2] = 0.0;
  const double d1 = q->d[1], d2 = q->d[2], d3 = q->d[3], d4 = q->d[4];
  // A strain with the sign of its limit gives a positive ratio, kept as maximum in o[1]; opposite
  // signs give negative ones, kept as minimum in o[0].
  auto ratio = [o](double r) {
    if (r > 0.0 && r > o[1]) o[1] = r;
    if (r < 0.0 && r < o[0]) o[0] = r;
  };
  BTN_Rahmendrehung turn(q, p.phi);
  for (std::int32_t i = 0; i < Get_BTN_Anzahl_Querschnittsgruppen(q); ++i) {
    const Querschnittsgruppe* g = Get_BTN_Querschnittsgruppe(q, i);
    double e_lo, y_lo, e_hi, y_hi;
    if (!Gruppe_Extreme(q, g, p, &e_lo, &y_lo, &e_hi, &y_hi)) continue;
    if (BTN_Klasse(g->linie) == 1) {
      if (d2 < 0.0 && E2 <= 0.0 && e_hi <= 0.0) {
        // Whole concrete compressed: the limit strain moves from d1 towards
        // d2 as the least compressed fibre approaches uniform compression
        // (DIN 1045-1 Bild 23, EN 1992-1-1 Fig. 6.1, point C).
        const double A = (d1 - d2) * E2 / d2;
        double u;
        if (A >= 0.0) {
          u = e_lo / d1;
        } else {
          // r solves A*r*r - d1*r + e_lo = 0 and equals 1 on the limit planes for t up to 5: with
          // d1 = -3.5, d2 = -2, e_lo = -2.75 and E2 = -1, A is -0.75, D is 4 and r is 1.
          const double D = d1 * d1 - 4.0 * A * e_lo;
          if (D < 0.0) {
            u = e_lo / d2;
          } else {
            const double r = (std::sqrt(D) + d1) / (2.0 * A);
            if (r * d2 < e_lo) {
              u = e_lo / d2;
            } else if (r * d1 > e_lo) {
              u = e_lo / d1;
            } else {
              u = r;
            }
          }
        }
        o[1] = std::max(o[1], u);
      } else {
        if (d2 > 0.0) {
          ratio(e_lo / d2);
          ratio(e_hi / d2);
        }
        if (d1 < 0.0) {
          ratio(e_lo / d1);
          ratio(e_hi / d1);
        }
      }
    } else {
      if (d4 > 0.0) {
        ratio(e_lo / d4);
        ratio(e_hi / d4);
      }
      if (d3 < 0.0) {
        ratio(e_lo / d3);
        ratio(e_hi / d3);
      }
    }
    o[2] = o[1];
  }
  return 1;
}

}  // namespace kuvo
