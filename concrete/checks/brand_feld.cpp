// Evaluations of a temperature field: point temperature, means, the
// equivalent temperature of a mean thermal strain, the thermal strain plane,
// reinforcement temperatures and the mapping of section coordinates.
#include <cmath>

#include "common/ttool.h"
#include "concrete/checks/brand.h"
#include "concrete/section/xmasque.h"

namespace kuvo {

namespace {

// All four edges are inclusive, so a cell exactly on the shared edge of two adjoining rectangles
// counts in both. The corners must be ordered: with y1 > y2 or z1 > z2 no cell matches.
bool Im_Rechteck(const BetonHeatZelle& c, double y1, double z1, double y2, double z2) {
  return y1 <= c.y && c.y <= y2 && z1 <= c.z && c.z <= z2;
}

// Cells marked 2 drop out only when ohne_randzone is exactly 1; any other value keeps them.
bool Zaehlt(const BetonHeatZelle& c, int ohne_randzone) {
  return c.aktiv != 0 && !(ohne_randzone == 1 && c.aktiv == 2);
}

// Bounding box of all cells, widened by 0.01 on each side.
void Umriss(int anzahl, const BetonHeatZelle* z, double* y1, double* z1, double* y2, double* z2) {
  *y1 = *y2 = z[0].y;
  *z1 = *z2 = z[0].z;
  // The box is seeded from z[0] before the loop, so the caller must guarantee at least one cell.
  for (int k = 1; k < anzahl; ++k) {
    *y1 = std::fmin(*y1, z[k].y);
    *y2 = std::fmax(*y2, z[k].y);
    *z1 = std::fmin(*z1, z[k].z);
    *z2 = std::fmax(*z2, z[k].z);
  }
  *y1 -= 0.01;
  *z1 -= 0.01;
  *y2 += 0.01;
  *z2 += 0.01;
}

// Tributary width a, height b and centroid of a cell by its boundary bits.
void Einzugsflaeche(const BetonHeatZelle* zellen, const BetonHeatZelle& c, double* a, double* b, double* yc,
                    double* zc) {
  // A negative index means there is no neighbour. The cell's own coordinate then stands in, which
  // makes that half distance zero.
  auto y_von = [&](std::int32_t j) { return j >= 0 ? zellen[j].y : c.y; };
  auto z_von = [&](std::int32_t j) { return j >= 0 ? zellen[j].z : c.z; };
  const double yp = y_von(c.rechts), ym = y_von(c.links), zp = z_von(c.oben), zm = z_von(c.unten);
  const double a_innen = (yp - c.y) / 2.0 + (c.y - ym) / 2.0;
  const double b_innen = (c.z - zm) / 2.0 + (zp - c.z) / 2.0;
  const std::int32_t r = c.rand;
  *yc = c.y;
  *zc = c.z;
  *a = *b = 0.0;
  // Outer corners are tested first because they carry edge bits too and would otherwise fall into
  // the edge branches below. Only the half spacing towards the interior counts, and the centroid
  // moves by half of it: a corner on the minus-y edge at y = 0 with its right neighbour at y = 2
  // gets a = 1 and yc = 0.5.
  if (r & kHeat_Aussenecke) {
    if (r & kHeat_Rand_MinusZ) {
      *b = (zp - c.z) / 2.0;
      *zc = c.z + *b / 2.0;
    } else if (r & kHeat_Rand_PlusZ) {
      *b = (c.z - zm) / 2.0;
      *zc = c.z - *b / 2.0;
    }
    if (r & kHeat_Rand_MinusY) {
      *a = (yp - c.y) / 2.0;
      *yc = c.y + *a / 2.0;
    } else if (r & kHeat_Rand_PlusY) {
      *a = (c.y - ym) / 2.0;
      *yc = c.y - *a / 2.0;
    }
  } else if ((r & 0x3F) == 0 || (r & kHeat_Innenecke)) {
    *a = a_innen;
    *b = b_innen;
  } else if (r & (kHeat_Rand_PlusZ | kHeat_Rand_MinusZ)) {
    *a = a_innen;
    // Along the edge the cell keeps its full tributary width; across it only the inner half
    // remains, and the centroid shifts inwards with it.
    if (r & kHeat_Rand_PlusZ) {
      *b = (c.z - zm) / 2.0;
      *zc = c.z - *b / 2.0;
    } else {
      *b = (zp - c.z) / 2.0;
      *zc = c.z + *b / 2.0;
    }
  } else if (r & (kHeat_Rand_MinusY | kHeat_Rand_PlusY)) {
    *b = b_innen;
    if (r & kHeat_Rand_MinusY) {
      *a = (yp - c.y) / 2.0;
      *yc = c.y + *a / 2.0;
    } else {
      *a = (c.y - ym) / 2.0;
      *yc = c.y - *a / 2.0;
    }
  }
}

}  // namespace

double Round_Brand_Raster(double x) {
  // Adding 5/9 instead of 1/2 lowers the rounding threshold to a fraction of 4/9: 2.45 gives 3,
  // 2.44 gives 2. Working on the absolute value keeps this symmetric, so -2.45 gives -3.
  const double r = std::trunc(std::fabs(x) + 5.0 / 9.0);
  return x < 0.0 ? -r : r;
}

// Interpolates bilinearly in the grid mesh around the point. The first cell must hold the smallest
// and the last cell the largest coordinates, with ascending order between them, because the bounds
// and the search rely on it. A result of 0.0 also stands for an empty field, a point below the
// grid or a spot without an active cell.
double Get_Brand_Temperatur_Punkt(double y, double z, int anzahl, const BetonHeatZelle* zellen) {
  if (anzahl <= 0 || zellen == nullptr) return 0.0;
  if (y < zellen[0].y || z < zellen[0].z) return 0.0;
  // Beyond the last grid line the field is mirrored at it.
  const double y_last = zellen[anzahl - 1].y, z_last = zellen[anzahl - 1].z;
  // With y_last = 10, a point at y = 12 is read at y = 8.
  if (y > y_last) y = 2.0 * y_last - y;
  if (z > z_last) z = 2.0 * z_last - z;
  // The search stops at the first cell that is not below the point in either direction, the upper
  // right corner of the enclosing mesh. The tolerance keeps a point on a grid line from slipping
  // to the next line through rounding.
  constexpr double eps = 1e-9;  // grid coordinates are products i·dy
  int k = 0;
  while (k < anzahl && !(zellen[k].y >= y - eps && zellen[k].z >= z - eps)) ++k;
  if (k >= anzahl) return 0.0;
  auto aktiv = [&](std::int32_t j) { return j >= 0 && j < anzahl && zellen[j].aktiv != 0; };
  if (zellen[k].aktiv == 0) {
    const BetonHeatZelle& o = zellen[k];
    std::int32_t ersatz = -1;
    // The order decides which temperature is used at a void: the first active neighbour of left,
    // right, lower and upper becomes the reference cell.
    for (std::int32_t j : {o.links, o.rechts, o.unten, o.oben}) {
      if (aktiv(j)) {
        ersatz = j;
        break;
      }
    }
    if (ersatz < 0) return 0.0;
    k = ersatz;
  }
  if (k == 0) return zellen[0].temperatur;
  const BetonHeatZelle& c = zellen[k];
  // Here c, a, b and d are the upper right, upper left, lower right and lower left corners. A
  // missing or inactive neighbour is replaced by the cell it was sought from. If b falls back to
  // c, d becomes a, so the lower row repeats the upper one.
  const BetonHeatZelle& a = aktiv(c.links) ? zellen[c.links] : c;
  const BetonHeatZelle& b = aktiv(c.unten) ? zellen[c.unten] : c;
  const BetonHeatZelle& d = aktiv(b.links) ? zellen[b.links] : b;
  double t1 = 0.0, t2 = 0.0, t = 0.0;
  // Both rows are interpolated along y, then the two results along z. With 100 and 200 in the
  // upper row and 300 and 400 in the lower one, the mesh centre gives 150, 350 and finally 250.
  Calc_Linear_Interpolation(a.y, a.temperatur, c.y, c.temperatur, y, &t1);
  Calc_Linear_Interpolation(d.y, d.temperatur, b.y, b.temperatur, y, &t2);
  Calc_Linear_Interpolation(b.z, t2, c.z, t1, z, &t);
  return t;
}

// This is a plain mean in which each counted cell has the same weight, whatever its tributary
// area. Without a matching cell the result is 0.0.
double Get_Brand_Mitteltemperatur(double y1, double z1, double y2, double z2, int anzahl,
                                  const BetonHeatZelle* zellen, int ohne_randzone) {
  double summe = 0.0;
  int n = 0;
  for (int k = 0; k < anzahl; ++k) {
    const BetonHeatZelle& c = zellen[k];
    if (!Zaehlt(c, ohne_randzone) || !Im_Rechteck(c, y1, z1, y2, z2)) continue;
    summe += c.temperatur;
    ++n;
  }
  return n > 0 ? summe / n : 0.0;
}

// Strains are averaged rather than temperatures because strain is not linear in temperature; the
// temperature with that mean strain is then searched. With zuschlag 0, two cells at 20 and 700 °C
// average about 7.0 per mille, which leads to about 492.5 °C instead of 360 °C.
double Get_Brand_Ersatztemperatur(double y1, double z1, double y2, double z2, int anzahl,
                                  const BetonHeatZelle* zellen, int zuschlag, double* mittlere_dehnung,
                                  int ohne_randzone) {
  double summe = 0.0;
  int n = 0;
  for (int k = 0; k < anzahl; ++k) {
    const BetonHeatZelle& c = zellen[k];
    if (!Zaehlt(c, ohne_randzone) || !Im_Rechteck(c, y1, z1, y2, z2)) continue;
    summe += 1000.0 * Calc_Brand_Beton_Waermedehnung(c.temperatur, zuschlag);
    ++n;
  }
  if (n == 0) {
    if (mittlere_dehnung != nullptr) *mittlere_dehnung = 0.0;
    return 0.0;
  }
  double e = summe / n;
  // The mean has to be handed out before the search, which overwrites e with the strain of the
  // temperature it found.
  if (mittlere_dehnung != nullptr) *mittlere_dehnung = e;
  return Find_Brand_Temperatur_Dehnung(&e, zuschlag);
}

double Get_Brand_Raster_Ersatztemperatur(int anzahl, const BetonHeatZelle* zellen, int zuschlag,
                                         double* mittlere_dehnung, int ohne_randzone) {
  // Umriss reads the first cell unconditionally, so an empty field must be turned away here.
  if (anzahl <= 0 || zellen == nullptr) {
    if (mittlere_dehnung != nullptr) *mittlere_dehnung = 0.0;
    return 0.0;
  }
  double y1, z1, y2, z2;
  Umriss(anzahl, zellen, &y1, &z1, &y2, &z2);
  return Get_Brand_Ersatztemperatur(y1, z1, y2, z2, anzahl, zellen, zuschlag, mittlere_dehnung, ohne_randzone);
}

double Calc_Brand_Mittlere_Waermedehnung(int anzahl, const BetonHeatZelle* zellen, int zuschlag,
                                         int ohne_randzone) {
  double e = 0.0;
  // Only the side output, in per mille, is wanted; the equivalent temperature is discarded.
  Get_Brand_Raster_Ersatztemperatur(anzahl, zellen, zuschlag, &e, ohne_randzone);
  return e;
}

// Area-weighted least-squares plane through the thermal strains of the
// counted cells; curvatures in 1/m (lengths in cm).
void Calc_Brand_Dehnungsebene_Raster(int anzahl, const BetonHeatZelle* zellen, int winkel, int zuschlag,
                                     int ohne_randzone, double* dehnung, double* kappa_1, double* kappa_2) {
  *dehnung = *kappa_1 = *kappa_2 = 0.0;
  if (anzahl <= 0 || zellen == nullptr) return;
  // The first pass finds the area and its centroid. The second measures from that centroid, which
  // separates the mean strain from the curvatures.
  double sa = 0.0, say = 0.0, saz = 0.0;
  for (int k = 0; k < anzahl; ++k) {
    const BetonHeatZelle& c = zellen[k];
    if (!Zaehlt(c, ohne_randzone)) continue;
    double a, b, yc, zc;
    Einzugsflaeche(zellen, c, &a, &b, &yc, &zc);
    sa += a * b;
    say += a * b * yc;
    saz += a * b * zc;
  }
  if (std::fabs(sa) < 0.001) return;
  const double ys = say / sa, zs = saz / sa;
  double A = 0.0, Izz = 0.0, Iyy = 0.0, N = 0.0, Sz = 0.0, Sy = 0.0;
  for (int k = 0; k < anzahl; ++k) {
    const BetonHeatZelle& c = zellen[k];
    if (!Zaehlt(c, ohne_randzone)) continue;
    double a, b, yc, zc;
    Einzugsflaeche(zellen, c, &a, &b, &yc, &zc);
    const double f = a * b;
    const double dy = yc - ys, dz = zc - zs;
    const double eps = Calc_Brand_Beton_Waermedehnung(c.temperatur, zuschlag);
    A += f;
    // The terms b²/12 and a²/12 are the own inertia of each cell rectangle. Without them a single
    // row of cells would have no inertia across its thickness and would fail the check after the
    // loop.
    Izz += (dz * dz + b * b / 12.0) * f;
    Iyy += (dy * dy + a * a / 12.0) * f;
    N += eps * f;
    Sz += eps * f * dz;
    Sy += eps * f * dy;
  }
  if (std::fabs(A) < 0.001 || std::fabs(Izz) < 0.001 || std::fabs(Iyy) < 0.001) return;
  *dehnung = N / A;
  // The factor 100 converts 1/cm to 1/m: a strain slope of 5e-5 per cm becomes 0.005 per m.
  const double kz = 100.0 * Sz / Izz;
  const double ky = 100.0 * Sy / Iyy;
  // The slopes are turned back from grid axes to section axes, matching the signs in
  // Transform_Brand_Koordinaten. At 90 the grid y falls with the section z and the grid z rises
  // with the section y, hence kz for kappa_1 and -ky for kappa_2. A change to either switch needs
  // the same change in the other.
  switch (winkel) {
    case 0:
      *kappa_1 = -ky;
      *kappa_2 = -kz;
      break;
    case 90:
      *kappa_1 = kz;
      *kappa_2 = -ky;
      break;
    case 180:
      *kappa_1 = ky;
      *kappa_2 = kz;
      break;
    case 270:
      *kappa_1 = -kz;
      *kappa_2 = ky;
      break;
    // Other angles leave both curvatures at zero, although the mean strain is already set.
    default:
      break;
  }
}

// Converts the plane to polar form. The units differ: strain in per mille, curvature in 1/m,
// direction in radians.
void Calc_Brand_Dehnungsebene(int anzahl, const BetonHeatZelle* zellen, int winkel, int zuschlag,
                              double* dehnung, double* kruemmung, double* richtung, int ohne_randzone) {
  double e = 0.0, c1 = 0.0, c2 = 0.0;
  Calc_Brand_Dehnungsebene_Raster(anzahl, zellen, winkel, zuschlag, ohne_randzone, &e, &c1, &c2);
  *dehnung = 1000.0 * e;
  const double k = std::hypot(c1, c2);
  // For a vanishing curvature atan2 would return an angle made of rounding noise, so the direction
  // is fixed at 0.
  if (k < 1e-8) {
    *kruemmung = 0.0;
    *richtung = 0.0;
  } else {
    *kruemmung = k;
    *richtung = std::atan2(c2, c1);
  }
}

// Maps section coordinates, in the same unit as B and H, to grid coordinates starting at a corner.
// The section y counts from mid-width; z counts from mid-height if spiegeln is 1, otherwise from
// the edge. With B = 30, H = 50, angle 0 and no mirroring, (5, 10) becomes (10, 40). Other angles
// change nothing.
void Transform_Brand_Koordinaten(double* y, double* z, int winkel, int spiegeln, double B, double H) {
  // Copies are needed because y is overwritten before z is computed, and at 90 and 270 z depends
  // on the old y.
  const double y0 = *y, z0 = *z;
  const bool m = spiegeln == 1;
  switch (winkel) {
    case 0:
      *y = B / 2.0 - y0;
      *z = m ? H / 2.0 - z0 : H - z0;
      break;
    case 90:
      *y = m ? H / 2.0 - z0 : H - z0;
      *z = B / 2.0 + y0;
      break;
    case 180:
      *y = B / 2.0 + y0;
      *z = m ? H / 2.0 + z0 : z0;
      break;
    case 270:
      *y = m ? H / 2.0 + z0 : z0;
      *z = B / 2.0 - y0;
      break;
    default:
      break;
  }
}

// Writes one temperature per usable bar point or bar line, in group order, and returns the number
// written. Skipped entries leave no gap, so an index in temperaturen matches a section point only
// if the same filters are applied.
int Calc_Brand_Stahltemperaturen(double B, double H, const BTN_Querschnitt* q, int anzahl,
                                 const BetonHeatZelle* zellen, int winkel, int spiegeln, int maximum,
                                 double* temperaturen) {
  int k = 0;
  if (q == nullptr || temperaturen == nullptr || maximum <= 0) return 0;
  auto punkt = [&](double y_m, double z_m) {
    // Section nodes are in metres, the temperature grid in centimetres.
    double y = 100.0 * y_m, z = 100.0 * z_m;
    Transform_Brand_Koordinaten(&y, &z, winkel, spiegeln, B, H);
    // The value is stored before the limit is compared, which is why a maximum of zero or less has
    // to be rejected at the start.
    temperaturen[k++] = Get_Brand_Temperatur_Punkt(y, z, anzahl, zellen);
    return k < maximum;
  };
  const int ng = Get_BTN_Anzahl_Querschnittsgruppen(q);
  for (int i = 0; i < ng; ++i) {
    const Querschnittsgruppe* g = Get_BTN_Querschnittsgruppe(q, i);
    if (g == nullptr || g->linie == nullptr || (g->linie->typ & 0x3FFF) != 2) continue;
    if (g->kind == 0) {
      const int n = Get_BTN_Anzahl_Querschnittspunkte(g);
      for (int j = 0; j < n; ++j) {
        const BTN_Querschnittspunkt* p = Get_BTN_Querschnittspunkt(g, j);
        if (p == nullptr || p->knoten == nullptr) continue;
        if (!punkt(p->knoten->y, p->knoten->z)) return k;
      }
    } else if (g->kind == 3) {
      const int n = Get_BTN_Anzahl_Querschnittslinien(g);
      for (int j = 0; j < n; ++j) {
        const BTN_Querschnittslinie* l = Get_BTN_Querschnittslinie(g, j);
        if (l == nullptr || l->kante == nullptr || l->kante->anf == nullptr || l->kante->end == nullptr) continue;
        const Querschnittsknoten* a = l->kante->anf;
        const Querschnittsknoten* e = l->kante->end;
        // A reinforcement line is represented by the temperature at the midpoint of its edge.
        if (!punkt((a->y + e->y) / 2.0, (a->z + e->z) / 2.0)) return k;
      }
    }
  }
  return k;
}

void Move_BTN_Querschnitt(BTN_Querschnitt* q, double dy, double dz) {
  if (q == nullptr) return;
  // The shift is given in centimetres, the nodes are kept in metres.
  const double sy = 0.01 * dy, sz = 0.01 * dz;
  auto schiebe = [&](Querschnittsknoten* k) {
    if (k != nullptr) Set_BTN_Querschnittsknoten(k, k->y + sy, k->z + sz);
  };
  const int ng = Get_BTN_Anzahl_Querschnittsgruppen(q);
  for (int i = 0; i < ng; ++i) {
    Querschnittsgruppe* g = Get_BTN_Querschnittsgruppe(q, i);
    if (g == nullptr) continue;
    switch (g->kind) {
      case 0:
        for (int j = 0; j < Get_BTN_Anzahl_Querschnittspunkte(g); ++j) {
          BTN_Querschnittspunkt* p = Get_BTN_Querschnittspunkt(g, j);
          if (p != nullptr) schiebe(p->knoten);
        }
        break;
      case 1:
        for (int j = 0; j < Get_BTN_Anzahl_Flaechenkanten(g); ++j) {
          Querschnittskante* e = Get_BTN_Flaechenkante(g, j);
          // Only the start node is shifted: in a closed outline it is also the end of the
          // preceding edge, and moving both ends would shift it twice.
          if (e != nullptr) schiebe(e->anf);
        }
        break;
      case 2:
        schiebe(g->teil.zentrum);
        break;
      case 3:
        for (int j = 0; j < Get_BTN_Anzahl_Querschnittslinien(g); ++j) {
          BTN_Querschnittslinie* l = Get_BTN_Querschnittslinie(g, j);
          if (l == nullptr || l->kante == nullptr) continue;
          schiebe(l->kante->anf);
          schiebe(l->kante->end);
        }
        break;
      default:
        break;
    }
  }
  // The update runs once, after all groups have moved, so that it works on the final node
  // positions.
  Update_BTN_Querschnitt(q, kBTN_Knoten | kBTN_Grenzen | kBTN_Segmente | kBTN_Vordehnung_getestet);
}

}  // namespace kuvo
