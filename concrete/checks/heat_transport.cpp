// Explicit finite-difference heat transport through a concrete section under
// the standard fire (EN 1992-1-2 Annex A: temperature profiles; thermal
// actions by convection and radiation after EN 1991-1-2 3.1).
//
// Every grid point owns a cell (a half, quarter or three-quarter cell on the
// outline). Conduction between neighbours uses the start-of-step
// temperatures; a cell's own properties and its surface flows are iterated
// on the new temperature. All memory of a run is obtained once at its start.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/mem.h"
#include "common/cformat.h"
#include "concrete/checks/heat.h"

namespace kuvo {

namespace {

constexpr int kFlaechenbits = kHeat_Rand_MinusY | kHeat_Rand_PlusY | kHeat_Rand_PlusZ | kHeat_Rand_MinusZ;

double Standard_Lambda(double theta, const BetonHeatInput& in) {
  return Calc_Beton_Waermeleitfaehigkeit(theta, in.zuschlag, in.lambda_grenze, in.regelwerk, in.lambda_modus,
                                         in.lambda_gewicht);
}

double Standard_RhoC(double theta, const BetonHeatInput& in) {
  return Calc_Beton_Rohdichte(theta, in.rohdichte, in.regelwerk) *
         Calc_Beton_Waermekapazitaet(theta, in.feuchte, in.zuschlag, in.regelwerk);
}

// Cell types of the balance.
enum Zelltyp : std::int32_t { kInaktiv = 0, kBilanz = 1, kVorgegeben = 2 };

// What one active cell needs in every step: its conduction terms, area and
// exposed surface length, decided once from its boundary bits.
struct Zellplan {
  std::int32_t typ;
  std::int32_t anzahl;   // conduction terms used
  std::int32_t nb[4];    // neighbour indices
  double c[4];           // geometric factors (dz/dy, dy/dz, with weights)
  double flaeche;        // A in cm²
  double oberflaeche;    // exposed length in cm for S = q·length, 0 none
  std::int32_t umgebung; // 1: exchanges with θ_0 (ring inside)
};

// Working memory of one run, released on every return.
struct Lauf {
  BetonHeatZelle* zellen = nullptr;
  double* start = nullptr;
  double* sicherung = nullptr;
  double* neu = nullptr;
  double* lambda0 = nullptr;
  double* rhoc0 = nullptr;
  Zellplan* plan = nullptr;
  ~Lauf() {
    Mem_Free(KUVO_HERE, zellen);
    Mem_Free(KUVO_HERE, start);
    Mem_Free(KUVO_HERE, sicherung);
    Mem_Free(KUVO_HERE, neu);
    Mem_Free(KUVO_HERE, lambda0);
    Mem_Free(KUVO_HERE, rhoc0);
    Mem_Free(KUVO_HERE, plan);
  }
};

struct Wartebox_Offen {
  Wartebox_Offen() { Open_Wartebox(); }
  ~Wartebox_Offen() { Close_Wartebox(); }
};

bool Fehlt(const BetonHeatZelle* z, std::int32_t k) { return k < 0 || z[k].aktiv == 0; }

void Show_Zeit(double t) {
  char text[64];
  Format_C(text, sizeof text, "Temperaturprofil .. %.0f min", t);
  Show_Wartebox_Text(text);
}

// Grid spacing and the overall width B and height H; false for bad input.
bool Calc_Raster(BetonHeatInput* in, double* dy, double* dz, double* B, double* H, bool* streifen) {
  const double ty = in->teilung_y;
  const double tz = in->teilung_z;
  *streifen = false;
  switch (in->form) {
    case 0: {
      *dy = in->b1 / ty;
      *dz = in->h1 / tz;
      *B = in->b1;
      *H = in->h1;
      if (!(*dy >= 0.01) || !(*dz >= 0.01)) return false;
      const bool z_brand = (in->brandseiten & (kHeat_Rand_PlusZ | kHeat_Rand_MinusZ)) != 0;
      if (z_brand && *dz > 2.0 * *dy) {
        const double grenze = 2.0 * *dy;
        while (*dz > grenze) *dz /= 2.0;
      } else if (*dy > 2.0 * *dz) {
        const double grenze = 2.0 * *dz;
        while (*dy > grenze) *dy /= 2.0;
      }
      *streifen = !z_brand;
      break;
    }
    case 1:
      *dy = *dz = in->b1 / ty;
      *B = *H = in->b1;
      break;
    case 2: {
      const double dy0 = std::max(in->b1, in->b2) / ty;
      *H = in->h1 + in->h2;
      *dz = *H / tz;
      // A flange within one cell of the web width is widened by two cells.
      if (in->b1 - dy0 / 2.0 < in->b2 && in->b2 < in->b1 + dy0) {
        in->b2 = in->b1 + 2.0 * dy0;
      } else if (in->b2 - dy0 / 2.0 < in->b1 && in->b1 < in->b2 + dy0) {
        in->b1 = in->b2 + 2.0 * dy0;
      }
      *B = std::max(in->b1, in->b2);
      *dy = *B / ty;
      break;
    }
    case 3: {
      const double dy0 = std::max({in->b1, in->b2, in->b3}) / ty;
      *H = in->h1 + in->h2 + in->h3;
      *dz = *H / tz;
      if (in->b1 - dy0 / 2.0 < in->b2 && in->b2 < in->b1 + dy0) in->b2 = in->b1 + 2.0 * dy0;
      if (in->b1 - dy0 / 2.0 < in->b3 && in->b3 < in->b1 + dy0) in->b3 = in->b1 + 2.0 * dy0;
      *B = std::max({in->b1, in->b2, in->b3});
      *dy = *B / ty;
      break;
    }
    default:
      return false;
  }
  return *dy >= 0.01 && *dz >= 0.01 && std::isfinite(*B) && std::isfinite(*H);
}

// Activation of the cells by shape (δ = dy/2, yc = B/2).
bool Aktiviere(const BetonHeatInput* in, BetonHeatZelle* z, int n, double dy, double B) {
  const double d = dy / 2.0;
  const double yc = B / 2.0;
  switch (in->form) {
    case 0:
      for (int k = 0; k < n; ++k) z[k].aktiv = 1;
      return true;
    case 1: {
      const double c = in->b1 / 2.0;
      const double R = in->b1 / 2.0;
      const double Ri = in->h1 / 2.0;
      for (int k = 0; k < n; ++k) {
        const double r = std::hypot(z[k].y - c, z[k].z - c);
        z[k].aktiv = (Ri - d <= r && r <= R + d) ? 1 : 0;
      }
      // A cell without an active neighbour on one axis is dropped, deciding
      // for all cells on the state before this pass.
      auto* vorher = static_cast<std::int32_t*>(Mem_Calloc(KUVO_HERE, static_cast<std::size_t>(n), sizeof(std::int32_t)));
      if (vorher == nullptr) return false;
      for (int k = 0; k < n; ++k) vorher[k] = z[k].aktiv;
      auto an = [&](std::int32_t j) { return j >= 0 && vorher[j] != 0; };
      for (int k = 0; k < n; ++k) {
        if (vorher[k] == 0) continue;
        if ((!an(z[k].oben) && !an(z[k].unten)) || (!an(z[k].links) && !an(z[k].rechts))) z[k].aktiv = 0;
      }
      Mem_Free(KUVO_HERE, vorher);
      return true;
    }
    case 2:
      for (int k = 0; k < n; ++k) {
        const double y = z[k].y, zz = z[k].z;
        const bool flansch = zz > in->h1 - d && yc - in->b2 / 2.0 - d < y && y < yc + in->b2 / 2.0 + d;
        const bool steg = zz < in->h1 + d && yc - in->b1 / 2.0 - d < y && y < yc + in->b1 / 2.0 + d;
        z[k].aktiv = (flansch || steg) ? 1 : 0;
      }
      return true;
    case 3:
      for (int k = 0; k < n; ++k) {
        const double ay = std::fabs(z[k].y - yc), zz = z[k].z;
        const bool oben = zz > in->h3 + in->h1 - d && ay < in->b2 / 2.0 + d;
        const bool unten = zz < in->h3 + d && ay < in->b3 / 2.0 + d;
        const bool steg = in->h3 - d < zz && zz < in->h3 + in->h1 + d && ay < in->b1 / 2.0 + d;
        z[k].aktiv = (oben || unten || steg) ? 1 : 0;
      }
      return true;
    default:
      return false;
  }
}

void Klassifiziere_Rand(BetonHeatZelle* z, int n) {
  for (int k = 0; k < n; ++k) {
    BetonHeatZelle& c = z[k];
    if (c.aktiv == 0) continue;
    std::int32_t r = 0;
    if (Fehlt(z, c.unten)) r |= kHeat_Rand_MinusZ;
    if (Fehlt(z, c.oben)) r |= kHeat_Rand_PlusZ;
    if (Fehlt(z, c.links)) r |= kHeat_Rand_MinusY;
    if (Fehlt(z, c.rechts)) r |= kHeat_Rand_PlusY;
    if (r == 0) {
      // All four neighbours present: a missing diagonal marks a re-entrant corner.
      for (std::int32_t j : {c.links, c.rechts}) {
        if (Fehlt(z, z[j].oben)) r |= kHeat_Rand_PlusZ;
        if (Fehlt(z, z[j].unten)) r |= kHeat_Rand_MinusZ;
      }
      for (std::int32_t j : {c.oben, c.unten}) {
        if (Fehlt(z, z[j].links)) r |= kHeat_Rand_MinusY;
        if (Fehlt(z, z[j].rechts)) r |= kHeat_Rand_PlusY;
      }
    }
    const std::int32_t yb = kHeat_Rand_MinusY | kHeat_Rand_PlusY;
    const std::int32_t zb = kHeat_Rand_PlusZ | kHeat_Rand_MinusZ;
    if ((r & yb) == yb && (r & zb) != 0) r &= ~yb;
    if ((r & zb) == zb && (r & yb) != 0) r &= ~zb;
    c.rand = r;
  }
  for (int k = 0; k < n; ++k) {
    BetonHeatZelle& c = z[k];
    if (c.aktiv == 0) continue;
    if ((c.rand & (kHeat_Rand_MinusY | kHeat_Rand_PlusY)) == 0 ||
        (c.rand & (kHeat_Rand_PlusZ | kHeat_Rand_MinusZ)) == 0)
      continue;
    const bool fehlt = Fehlt(z, c.links) || Fehlt(z, c.rechts) || Fehlt(z, c.oben) || Fehlt(z, c.unten);
    c.rand |= fehlt ? kHeat_Aussenecke : kHeat_Innenecke;
  }
}

void Markiere_Form(BetonHeatInput* in, BetonHeatZelle* z, int n, double dy, double dz, double B, bool streifen) {
  const std::int32_t m = in->brandseiten;
  const double yc = B / 2.0;
  switch (in->form) {
    case 0:
      if (!streifen) return;
      // Fire on the y faces only: three rows form a strip whose top and
      // bottom exchange no heat.
      for (int k = 0; k < n; ++k) {
        BetonHeatZelle& c = z[k];
        if (c.aktiv == 0) continue;
        if (c.z > 2.5 * dz) {
          c.aktiv = 0;
        } else if (c.z > 1.5 * dz) {
          c.rand = c.rand != 0 ? (c.rand | kHeat_Rand_PlusZ | kHeat_Aussenecke) : kHeat_Rand_PlusZ;
        }
      }
      return;
    case 1: {
      const double grenze = (in->b1 / 2.0 + in->h1 / 2.0) / 2.0;
      const double c0 = in->b1 / 2.0;
      for (int k = 0; k < n; ++k) {
        BetonHeatZelle& c = z[k];
        if (c.aktiv == 0 || c.rand == 0) continue;
        if (std::hypot(c.y - c0, c.z - c0) < grenze) c.rand |= kHeat_Innenrand;
      }
      return;
    }
    case 2:
      for (int k = 0; k < n; ++k) {
        BetonHeatZelle& c = z[k];
        if (c.aktiv == 0 || c.rand == 0) continue;
        if ((m & 15) == 15) {
          if (c.y < dy / 2.0 || c.y > B - dy / 2.0) c.rand |= kHeat_Kein_Austausch;
        } else {
          const bool aussen = c.y < yc - in->b2 / 2.0 + dy / 2.0 || c.y > yc + in->b2 / 2.0 - dy / 2.0;
          const bool beide = (c.rand & 12) == 12 && (m & 12) == 12;
          if (aussen && !beide) c.rand |= kHeat_Kein_Austausch;
        }
      }
      return;
    case 3: {
      if ((m & 15) == 15) return;
      const bool seite = (m & 3) != 0;
      for (int k = 0; k < n; ++k) {
        BetonHeatZelle& c = z[k];
        if (c.aktiv == 0 || c.rand == 0) continue;
        bool kein = false;
        if (c.rand & kHeat_Rand_PlusZ) {
          if (c.z < in->h3 + dz / 2.0) kein = kein || ((m & 4) != 0 && !seite);
          else kein = kein || ((m & 4) == 0 && seite);
        }
        if (c.rand & kHeat_Rand_MinusZ) {
          if (c.z > in->h3 + in->h1 - dz / 2.0) kein = kein || ((m & 8) != 0 && !seite);
          else kein = kein || ((m & 8) == 0 && seite);
        }
        if (kein) c.rand |= kHeat_Kein_Austausch;
      }
      if (seite) in->brandseiten = 15;
      return;
    }
    default:
      return;
  }
}

// The conduction terms, area and exposed length of every active cell. False
// when a cell lacks a neighbour its boundary type needs: such a cell would
// have no balance, and a made-up temperature would cool its neighbours.
bool Plane_Zellen(const BetonHeatInput* in, const BetonHeatZelle* z, int n, double dy, double dz, Zellplan* p) {
  const std::int32_t m = in->brandseiten;
  const bool vorgegeben = in->alpha_c < 0.001 && in->emission < 0.001;
  const double gy = dz / dy;  // factor of a y neighbour
  const double gz = dy / dz;  // factor of a z neighbour
  auto plane = [&](int k) -> bool {
    Zellplan& q = p[k];
    q = Zellplan{kInaktiv, 0, {-1, -1, -1, -1}, {0, 0, 0, 0}, 0.0, 0.0, 0};
    const BetonHeatZelle& c = z[k];
    if (c.aktiv == 0) return true;
    const std::int32_t r = c.rand;
    q.typ = kBilanz;
    q.umgebung = (r & kHeat_Innenrand) ? 1 : 0;
    if (vorgegeben && !(r & kHeat_Kein_Austausch) && (r & m & kFlaechenbits) != 0) q.typ = kVorgegeben;
    auto add = [&](std::int32_t j, double f) {
      q.nb[q.anzahl] = j;
      q.c[q.anzahl] = f;
      ++q.anzahl;
    };
    // A held face cell needs no balance; any other cell without a neighbour
    // its type needs ends the run.
    auto fehlend = [&]() {
      q.anzahl = 0;
      return q.typ == kVorgegeben;
    };
    const bool hat_l = !Fehlt(z, c.links), hat_r = !Fehlt(z, c.rechts);
    const bool hat_o = !Fehlt(z, c.oben), hat_u = !Fehlt(z, c.unten);
    const std::int32_t ny_nb = hat_l ? c.links : (hat_r ? c.rechts : -1);
    const std::int32_t nz_nb = hat_o ? c.oben : (hat_u ? c.unten : -1);
    // Open face of a face cell: the side away from the neighbour used.
    const double sy = (hat_l ? (m & kHeat_Rand_PlusY) : (m & kHeat_Rand_MinusY)) ? dz : 0.0;
    const double sz = (hat_o ? (m & kHeat_Rand_MinusZ) : (m & kHeat_Rand_PlusZ)) ? dy : 0.0;
    if (r & kHeat_Aussenecke) {
      if (ny_nb < 0 || nz_nb < 0) return fehlend();
      add(ny_nb, 0.5 * gy);
      add(nz_nb, 0.5 * gz);
      q.flaeche = dy * dz / 4.0;
      q.oberflaeche = sy / 2.0 + sz / 2.0;
    } else if (r & kHeat_Innenecke) {
      if (!(hat_l && hat_r && hat_o && hat_u)) return fehlend();
      const bool ry = (r & 3) != 0, rz = (r & 12) != 0;
      add(c.links, gy * ((r & kHeat_Rand_MinusY) && rz ? 0.5 : 1.0));
      add(c.rechts, gy * ((r & kHeat_Rand_PlusY) && rz ? 0.5 : 1.0));
      add(c.oben, gz * ((r & kHeat_Rand_PlusZ) && ry ? 0.5 : 1.0));
      add(c.unten, gz * ((r & kHeat_Rand_MinusZ) && ry ? 0.5 : 1.0));
      q.flaeche = 0.75 * dy * dz;
      if ((r & kHeat_Rand_MinusY) && (m & kHeat_Rand_MinusY)) q.oberflaeche += dz / 2.0;
      else if ((r & kHeat_Rand_PlusY) && (m & kHeat_Rand_PlusY)) q.oberflaeche += dz / 2.0;
      if ((r & kHeat_Rand_MinusZ) && (m & kHeat_Rand_MinusZ)) q.oberflaeche += dy / 2.0;
      else if ((r & kHeat_Rand_PlusZ) && (m & kHeat_Rand_PlusZ)) q.oberflaeche += dy / 2.0;
    } else if (r & (kHeat_Rand_MinusY | kHeat_Rand_PlusY)) {
      if (ny_nb < 0 || !hat_o || !hat_u) return fehlend();
      add(ny_nb, gy);
      add(c.oben, 0.5 * gz);
      add(c.unten, 0.5 * gz);
      q.flaeche = dy * dz / 2.0;
      q.oberflaeche = sy;
    } else if (r & (kHeat_Rand_PlusZ | kHeat_Rand_MinusZ)) {
      if (nz_nb < 0 || !hat_l || !hat_r) return fehlend();
      add(nz_nb, gz);
      add(c.links, 0.5 * gy);
      add(c.rechts, 0.5 * gy);
      q.flaeche = dy * dz / 2.0;
      q.oberflaeche = sz;
    } else {
      if (!(hat_l && hat_r && hat_o && hat_u)) return fehlend();
      add(c.links, gy);
      add(c.rechts, gy);
      add(c.oben, gz);
      add(c.unten, gz);
      q.flaeche = dy * dz;
    }
    if (r & kHeat_Kein_Austausch) q.oberflaeche = 0.0;
    return true;
  };
  for (int k = 0; k < n; ++k) {
    if (!plane(k)) return false;
  }
  return true;
}

enum Schritt { kWeiter, kNeustart, kFehler };

}  // namespace

const BetonHeatStoffwerte& BetonHeat_Standard_Stoffwerte() {
  static const BetonHeatStoffwerte standard{Standard_Lambda, Standard_RhoC, Calc_ETK_Temperatur};
  return standard;
}

void Init_BetonHeatZellen(BetonHeatZelle* cells, int n) {
  if (cells == nullptr) return;
  for (int k = 0; k < n; ++k) cells[k] = BetonHeatZelle{0, 0, 0, 0.0, 0.0, 0.0, -1, -1, -1, -1};
}

void Init_BetonHeatProfil(BetonHeatProfil* p) {
  if (p == nullptr) return;
  p->status = 0;
  if (p->zellen != nullptr) Mem_Free(KUVO_HERE, p->zellen);
  p->zellen = nullptr;
  p->anzahl = 0;
  p->winkel = 0;
  p->dy = p->dz = p->dt = 0.0;
}

void Init_BetonHeatInput(BetonHeatInput* in) {
  if (in == nullptr) return;
  in->form = 0;
  in->b1 = in->h1 = in->b2 = in->h2 = 0.0;
  in->teilung_y = in->teilung_z = 0;
  in->brandseiten = 0;
  in->feuchte = 1.5;
  in->branddauer = 30.0;
  in->theta_0 = 20.0;
  in->rohdichte = 2300.0;
  in->alpha_c = 25.0;
  in->emission = 0.7;
  in->stahlklasse = 1;
  in->lambda_modus = 0;
  in->lambda_gewicht = 0.0;
  Init_BetonHeatProfil(&in->profil);
}

int BetonHeatTransport(BetonHeatInput* in) { return BetonHeatTransport(in, BetonHeat_Standard_Stoffwerte()); }

namespace {

// The cells of the raster (ny across, nz up) with their neighbours, and the
// work arrays of the run. False when the memory is not there.
bool Zellen_Anlegen(Lauf& lauf, int ny, int nz, double dy, double dz) {
  const int n = ny * nz;
  const auto un = static_cast<std::size_t>(n);
  lauf.zellen = static_cast<BetonHeatZelle*>(Mem_Calloc(KUVO_HERE, un, sizeof(BetonHeatZelle)));
  lauf.start = static_cast<double*>(Mem_Calloc(KUVO_HERE, un, sizeof(double)));
  lauf.sicherung = static_cast<double*>(Mem_Calloc(KUVO_HERE, un, sizeof(double)));
  lauf.neu = static_cast<double*>(Mem_Calloc(KUVO_HERE, un, sizeof(double)));
  lauf.lambda0 = static_cast<double*>(Mem_Calloc(KUVO_HERE, un, sizeof(double)));
  lauf.rhoc0 = static_cast<double*>(Mem_Calloc(KUVO_HERE, un, sizeof(double)));
  lauf.plan = static_cast<Zellplan*>(Mem_Calloc(KUVO_HERE, un, sizeof(Zellplan)));
  if (!lauf.zellen || !lauf.start || !lauf.sicherung || !lauf.neu || !lauf.lambda0 || !lauf.rhoc0 || !lauf.plan)
    return false;
  BetonHeatZelle* z = lauf.zellen;
  Init_BetonHeatZellen(z, n);
  for (int j = 0; j < nz; ++j) {
    for (int i = 0; i < ny; ++i) {
      const int k = j * ny + i;
      z[k].nummer = k + 1;
      z[k].y = i * dy;
      z[k].z = j * dz;
      if (i > 0) z[k].links = k - 1;
      if (i < ny - 1) z[k].rechts = k + 1;
      if (j < nz - 1) z[k].oben = k + ny;
      if (j > 0) z[k].unten = k - ny;
    }
  }
  return true;
}

// The time integration of one run: the temperatures at the start of the
// step and the new ones, the material values at the start of the step, the
// cell plan and the step dt (minutes).
struct Zeitlauf {
  const BetonHeatInput* in = nullptr;
  const BetonHeatStoffwerte* stoffe = nullptr;
  const Zellplan* plan = nullptr;
  double* start = nullptr;
  double* neu = nullptr;
  double* lam0 = nullptr;
  double* rc0 = nullptr;
  int n = 0;
  double d2 = 0;  // the smaller squared mesh width
  double theta_0 = 0, alpha_c = 0, emission = 0;
  double dt = 1.0;
};

// The conductivity and heat capacity of every active cell at its start
// temperature.
void Stoffwerte(Zeitlauf& L) {
  for (int k = 0; k < L.n; ++k) {
    if (L.plan[k].typ == kInaktiv) continue;
    L.lam0[k] = L.stoffe->lambda(L.start[k], *L.in);
    L.rc0[k] = L.stoffe->rho_c(L.start[k], *L.in);
  }
}

// New temperature of cell k with the gas temperature theta_g: the heat flow
// from the neighbours and the surface, with the material values at the mean
// of the start and the estimated temperature, iterated. kNeustart (with the
// smaller step in dt_neu) when the step exceeds the stability limit of the
// explicit scheme or the iteration swings.
Schritt Zelle(Zeitlauf& L, int k, double theta_g, double* dt_neu) {
  const Zellplan& q = L.plan[k];
  const BetonHeatStoffwerte& stoffe = *L.stoffe;
  const double gas = q.umgebung ? L.theta_0 : theta_g;
  if (q.typ == kVorgegeben) {
    L.neu[k] = gas;
    return kWeiter;
  }
  const double dt = L.dt;
  const double tk = L.start[k];
  const double l0 = L.lam0[k], r0 = L.rc0[k];
  double schaetz = tk;
  double tneu = tk;
  for (int pass = 0; pass < 1000; ++pass) {
    double s = 0.0;
    if (q.oberflaeche > 0.0) {
      const double qf = Calc_BetonHeat_Konvektion_Gas(schaetz, gas, L.alpha_c) +
                        Calc_BetonHeat_Strahlung_Gas(schaetz, gas, L.emission);
      s = qf * q.oberflaeche;
    }
    double rc = r0, lk = l0;
    if (schaetz != tk) {
      rc = r0 + 0.5 * (stoffe.rho_c(schaetz, *L.in) - r0);
      lk = l0 + 0.5 * (stoffe.lambda(schaetz, *L.in) - l0);
    }
    if (!(rc > 0.0)) return kFehler;
    if (lk > 0.0) {
      // Stability limit of the explicit scheme (minutes, lengths in cm).
      const double grenze = 2.0 * L.d2 * rc / (9600000.0 * lk);
      if (grenze + 0.0001 < dt) {
        *dt_neu = grenze;
        return kNeustart;
      }
    }
    double f = 0.0;
    for (int a = 0; a < q.anzahl; ++a) {
      const int j = q.nb[a];
      const double lj = L.lam0[j];
      const double summe = lk + lj;
      const double lkj = summe > 0.0 ? 2.0 * lk * lj / summe : 0.0;
      f += q.c[a] * lkj * (tk - L.start[j]);
    }
    tneu = tk - dt * 6000.0 * (100.0 * f + s) / (rc * q.flaeche);
    if (tneu < 0.0) break;
    const double d = std::fabs(tneu - schaetz);
    if (d < 0.000001) break;
    if (std::fabs(tneu - tk) < d) {
      *dt_neu = 0.9 * dt;
      return kNeustart;
    }
    schaetz = tneu;
  }
  L.neu[k] = tneu;
  return kWeiter;
}

// One time step from t: every active cell; a cell that asks for a smaller
// step starts the step again with it. Answers kWeiter with t advanced, or
// kFehler (a cell failed or the step became too small).
Schritt Zeitschritt(Zeitlauf& L, double& t) {
  for (;;) {
    if (L.dt < 0.0001) return kFehler;
    t += L.dt;
    const double theta_g = L.stoffe->gas(L.theta_0, t);
    double dt_neu = L.dt;
    Schritt ergebnis = kWeiter;
    for (int k = 0; k < L.n && ergebnis == kWeiter; ++k) {
      if (L.plan[k].typ != kInaktiv) ergebnis = Zelle(L, k, theta_g, &dt_neu);
    }
    if (ergebnis == kFehler) return kFehler;
    if (ergebnis == kWeiter) return kWeiter;
    t -= L.dt;
    L.dt = dt_neu;
    for (int k = 0; k < L.n; ++k) L.neu[k] = L.start[k];
  }
}

// The time integration over the fire duration, the time shown each minute
// (the user may end it there). 1 done, 0 failure, -1 ended by the user.
int Zeitintegration(Zeitlauf& L) {
  double t = 0.0, marke = 1.0;
  Show_Zeit(0.0);
  while (t < L.in->branddauer + 0.001) {
    if (t > marke) {
      Show_Zeit(t);
      marke += 1.0;
      if (Ask_Abbruch_Taste("Soll die Temperaturermittlung abgebrochen werden?", 27) == 1) return -1;
    }
    if (Zeitschritt(L, t) == kFehler) return 0;
    std::swap(L.start, L.neu);
    for (int k = 0; k < L.n; ++k) L.neu[k] = L.start[k];
    Stoffwerte(L);
  }
  return 1;
}

// The strip's top row stands for every row above it.
void Streifen_Uebertragen(BetonHeatZelle* z, int n, int ny) {
  for (int i = 0; i < ny; ++i) {
    for (int k = i; k >= 0 && k < n; k = z[k].oben) {
      BetonHeatZelle& c = z[k];
      if (!(c.rand & kHeat_Rand_PlusZ) || c.oben < 0) continue;
      BetonHeatZelle& o = z[c.oben];
      o.rand |= c.rand & (kHeat_Rand_PlusZ | kHeat_Aussenecke);
      o.temperatur = c.temperatur;
      o.aktiv = c.aktiv;
      c.rand &= ~(kHeat_Rand_PlusZ | kHeat_Aussenecke);
    }
  }
}

}  // namespace

int BetonHeatTransport(BetonHeatInput* in, const BetonHeatStoffwerte& stoffe) {
  if (in == nullptr) return 0;
  Init_BetonHeatProfil(&in->profil);
  if (in->teilung_y == 0 || in->teilung_z == 0) return 0;
  Wartebox_Offen box;

  double dy = 0, dz = 0, B = 0, H = 0;
  bool streifen = false;
  if (!Calc_Raster(in, &dy, &dz, &B, &H, &streifen)) return 0;
  const double ny_d = std::trunc((B + 0.001) / dy) + 1.0;
  const double nz_d = std::trunc((H + 0.001) / dz) + 1.0;
  if (!(ny_d * nz_d < 5.0e7)) return 0;
  const int ny = static_cast<int>(ny_d);
  const int nz = static_cast<int>(nz_d);
  const int n = ny * nz;

  Lauf lauf;
  if (!Zellen_Anlegen(lauf, ny, nz, dy, dz)) return 0;
  BetonHeatZelle* z = lauf.zellen;
  if (!Aktiviere(in, z, n, dy, B)) return 0;
  Klassifiziere_Rand(z, n);
  Markiere_Form(in, z, n, dy, dz, B, streifen);
  if (!Plane_Zellen(in, z, n, dy, dz, lauf.plan)) return 0;

  // Time integration.
  Zeitlauf L;
  L.in = in;
  L.stoffe = &stoffe;
  L.plan = lauf.plan;
  L.start = lauf.start;
  L.neu = lauf.neu;
  L.lam0 = lauf.lambda0;
  L.rc0 = lauf.rhoc0;
  L.n = n;
  L.theta_0 = in->theta_0;
  for (int k = 0; k < n; ++k) L.start[k] = lauf.sicherung[k] = L.neu[k] = L.theta_0;
  L.d2 = std::min(dy * dy, dz * dz);
  L.alpha_c = in->alpha_c;
  L.emission = in->emission;
  Stoffwerte(L);
  const int ende = Zeitintegration(L);
  if (ende != 1) return ende;

  Show_Wartebox_Text("Temperaturprofil fertig");
  for (int k = 0; k < n; ++k) z[k].temperatur = L.start[k];
  if (streifen) Streifen_Uebertragen(z, n, ny);
  in->profil.status = 2;
  in->profil.anzahl = n;
  in->profil.zellen = z;
  lauf.zellen = nullptr;
  in->profil.dy = dy;
  in->profil.dz = dz;
  in->profil.dt = L.dt;
  return 1;
}

}  // namespace kuvo
