// Analysis modes of a section handed by the caller: one call, one fixed
// result record of 535 doubles (all zero when the mode fails).
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <cstring>

#include "concrete/section/internal.h"
#include "concrete/section/xmasque.h"

namespace kuvo {

namespace {

// Runs one of five analysis modes on a section and gathers the answer in one flat record. The
// dispatcher at the end clears the record, finds the concrete centroid, converts the caller's
// moments and hands over to one mode function, which finds a strain plane and fills in the entries
// derived from it. Mode functions may stop halfway and leave partial entries; the dispatcher wipes
// them on failure. Solvers work with moments about the section origin, the record with moments
// about the centroid. The meaning of some entries depends on the mode.
const double kGrad = 45.0 / std::atan(1.0);  // degrees per radian
// Shared by the solver calls of all modes here, so a change affects equilibrium, limit state and
// design together.
const BTN_Iterationssteuerung kSteuerung = {1e-6, 100};

// Sample points of a section in group order: points of a point group, start
// nodes of an area's edges, 32 points of a circle, both end nodes of a line
// group's edges. visit(group, y, z) answers false to stop. False when a
// group of kind 0, 1 or 3 has no entries or an entry is null.
template <class Visit>
bool Stichpunkte(BTN_Querschnitt* q, Visit visit) {
  // The visitor's answer is not looked at, so one that has enough must ignore further calls
  // itself, as Calc_BTN_Punktzustaende does. A false result can come after some points have been
  // visited. A section without groups gives true with no visit.
  const double pi = 4.0 * std::atan(1.0);
  for (std::int32_t i = 0; i < Get_BTN_Anzahl_Querschnittsgruppen(q); ++i) {
    const Querschnittsgruppe* g = Get_BTN_Querschnittsgruppe(q, i);
    if (g == nullptr) return false;
    switch (g->kind) {
      case 0: {
        const std::int32_t n = Get_BTN_Anzahl_Querschnittspunkte(g);
        if (n == 0) return false;
        for (std::int32_t k = 0; k < n; ++k) {
          const BTN_Querschnittspunkt* p = Get_BTN_Querschnittspunkt(g, k);
          if (p == nullptr || p->knoten == nullptr) return false;
          visit(g, p->knoten->y, p->knoten->z);
        }
        break;
      }
      case 1: {
        const std::int32_t n = Get_BTN_Anzahl_Flaechenkanten(g);
        if (n == 0) return false;
        for (std::int32_t k = 0; k < n; ++k) {
          const Querschnittskante* e = Get_BTN_Flaechenkante(g, k);
          if (e == nullptr || e->anf == nullptr) return false;
          visit(g, e->anf->y, e->anf->z);
        }
        break;
      }
      case 2: {
        const int n = 32;
        // Equal areas require n/2 * r^2 * sin(delta) = pi * R^2, hence the root below. For 32
        // points it is about 1.0032, so a radius of 100 gives corners at about 100.32.
        double delta = 2.0 * pi / n;
        // Radius of the 32-gon with the disc's area.
        double r = std::fabs(g->radius * std::sqrt(delta / std::sin(delta)));
        // The size was taken without its sign above; the sign survives only as the direction in
        // which the corners are visited.
        if (g->radius < 0.0) delta = -delta;
        const Querschnittsknoten* m = g->teil.zentrum;
        if (m == nullptr) return false;
        for (int k = 0; k < n; ++k) visit(g, m->y + r * std::cos(k * delta), m->z + r * std::sin(k * delta));
        break;
      }
      case 3: {
        const std::int32_t n = Get_BTN_Anzahl_Querschnittslinien(g);
        if (n == 0) return false;
        for (std::int32_t k = 0; k < n; ++k) {
          const BTN_Querschnittslinie* e = Get_BTN_Querschnittslinie(g, k);
          if (e == nullptr || e->kante == nullptr || e->kante->anf == nullptr || e->kante->end == nullptr)
            return false;
          visit(g, e->kante->anf->y, e->kante->anf->z);
          visit(g, e->kante->end->y, e->kante->end->z);
        }
        break;
      }
      // Groups of any other kind add no points and do not fail the sampling.
      default: break;
    }
  }
  return true;
}

// Entries 1 and 2 of the section values serve as the centroid's y and z throughout the modes.
void Zentrum_Beton(BTN_Querschnitt* q, double* ys, double* zs) {
  BTN_Querschnittswerte v;
  Calc_BTN_Querschnittswerte(q, 1, 1, &v);
  *ys = v.v[1];
  *zs = v.v[2];
}

// Resultants of a plane into entries 3 to 5 (moments about the concrete
// centroid), divided by f.
void Resultierende_Eintragen(BTN_Querschnitt* q, const BTN_Dehnungsebene& plane, double D, double f, double ys,
                             double zs, double* v) {
  // f is multiplied in, so a caller that wants to divide by a load factor passes its reciprocal.
  // The moments are shifted from the origin to the centroid: with R = {-100, 5, 0}, ys = 0 and zs
  // = 0.1, entry 4 becomes 5 + 10 = 15 for f = 1.
  double R[4];
  Calc_BTN_Spannungsresultierende(q, &plane, D, R);
  v[3] = f * R[0];
  v[4] = f * (R[1] - zs * R[0]);
  v[5] = f * (R[2] + ys * R[0]);
}

bool Randdehnungen_Eintragen(BTN_Querschnitt* q, const BTN_Dehnungsebene& plane, double* v) {
  BTN_Randdehnungen E;
  if (!Calc_BTN_Randdehnungen(q, &plane, &E)) return false;
  // The record keeps the edge strains in another order than the source (3, 1, 2, 4), so a block
  // copy would mix them up.
  v[14] = E.v[3];
  v[15] = E.v[1];
  v[16] = E.v[2];
  v[17] = E.v[4];
  return true;
}

// Puts the axis angle in degrees into entry 9 and the axis point nearest the origin into 10 and
// 11.
bool Nulllinie_Eintragen(BTN_Querschnitt* q, const BTN_Dehnungsebene& plane, double* v) {
  BTN_Nulllinie a;
  if (!Calc_BTN_Nulllinie(q, &plane, &a)) return false;
  v[9] = a.angle * kGrad;
  v[10] = a.y;
  v[11] = a.z;
  return true;
}

// Mode 1: the plane follows directly from the given edge strains, with no iteration. The direction
// in edge[0] arrives in radians. The centroid is written here because the dispatcher fills entries
// 20 and 21 only for modes 2 to 4.
int Modus_Randdehnungen(BTN_Querschnitt* q, const double* edge, std::int32_t flag, BTN_Modusergebnis* out) {
  double* v = out->v;
  BTN_Dehnungsebene plane;
  if (!Calc_BTN_Dehnungsebene_aus_Randdehnungen(q, edge, flag, &plane)) return 0;
  v[12] = plane.eps0;
  v[8] = plane.phi * kGrad;
  double ys, zs;
  Zentrum_Beton(q, &ys, &zs);
  v[20] = ys;
  v[21] = zs;
  Resultierende_Eintragen(q, plane, 1.0, 1.0, ys, zs, v);
  if (!Randdehnungen_Eintragen(q, plane, v)) return 0;
  if (!Nulllinie_Eintragen(q, plane, v)) return 0;
  return Calc_BTN_Punktzustaende(q, &plane, out);
}

// Mode 2: looks for the plane whose resultants balance F, which must be given about the section
// origin; ys and zs are used only to write the moments about the centroid.
int Modus_Gleichgewicht(BTN_Querschnitt* q, double* F, double ys, double zs, BTN_Modusergebnis* out) {
  double* v = out->v;
  BTN_Gleichgewichtszustand state;
  std::memset(&state, 0, sizeof state);
  if (!Calc_BTN_Gleichgewicht(q, F, 1.0, &kSteuerung, &state, 0)) return 0;
  BTN_Dehnungsebene plane = state.plane;
  BTN_Dehnungsausnutzung u;
  if (!Calc_BTN_Dehnungsausnutzung(q, &plane, &u)) return 0;
  // A utilisation above 1 means the plane found exceeds the strain limits. Up to 1.2 the limit
  // state is tried instead and accepted if it still carries practically the full load. So 1.1 with
  // lambda 0.998 passes and continues with the limit plane, 1.1 with lambda 0.99 fails, and 1.2
  // fails at once.
  if (u.v[2] > 1.0) {
    if (u.v[2] >= 1.2) return 0;
    BTN_Grenzzustand g;
    std::memset(&g, 0, sizeof g);
    // Written as a negated comparison so that a lambda that is not a number is also refused.
    if (!Calc_BTN_Grenzzustand(q, F, 1.0, &kSteuerung, &g, 0) || !(g.lambda > 0.995)) return 0;
    plane = g.plane;
  }
  v[12] = plane.eps0;
  v[8] = plane.phi * kGrad;
  if (!Randdehnungen_Eintragen(q, plane, v)) return 0;
  Resultierende_Eintragen(q, plane, 1.0, 1.0, ys, zs, v);
  if (!Nulllinie_Eintragen(q, plane, v)) return 0;
  return Calc_BTN_Punktzustaende(q, &plane, out);
}

// Mode 3: scales the load up or down until the section reaches its limit and reports the factor in
// entry 6.
int Modus_Grenzzustand(BTN_Querschnitt* q, double* F, double ys, double zs, BTN_Modusergebnis* out) {
  double* v = out->v;
  BTN_Grenzzustand g;
  std::memset(&g, 0, sizeof g);
  if (!Calc_BTN_Grenzzustand(q, F, 1.0, &kSteuerung, &g, 0)) return 0;
  // The solver's resultants belong to the scaled load. Dividing by lambda brings them back to the
  // applied level: with lambda = 2 and R[0] = -200, entry 3 becomes -100. A lambda of 0 gives
  // zeros instead of a division by zero.
  const double f = g.lambda != 0.0 ? 1.0 / g.lambda : 0.0;
  v[3] = f * g.R[0];
  v[4] = f * (g.R[1] - zs * g.R[0]);
  v[5] = f * (g.R[2] + ys * g.R[0]);
  v[6] = g.lambda;
  v[8] = g.plane.phi * kGrad;
  v[12] = g.plane.eps0;
  if (!Randdehnungen_Eintragen(q, g.plane, v)) return 0;
  if (!Nulllinie_Eintragen(q, g.plane, v)) return 0;
  return Calc_BTN_Punktzustaende(q, &g.plane, out);
}

// Result of a design state at steel scale D.
int Bemessung_Eintragen(BTN_Querschnitt* q, const BTN_Grenzzustand& g, double D, double ys, double zs,
                        BTN_Modusergebnis* out) {
  // The resultants are computed afresh with the steel scaled by D, then divided by lambda as in
  // the limit state mode. The neutral axis is not entered, so entries 9 to 11 stay 0 in a design.
  double* v = out->v;
  v[6] = g.lambda;
  v[8] = g.plane.phi * kGrad;
  v[12] = g.plane.eps0;
  v[18] = D;
  Resultierende_Eintragen(q, g.plane, D, g.lambda != 0.0 ? 1.0 / g.lambda : 0.0, ys, zs, v);
  if (!Randdehnungen_Eintragen(q, g.plane, v)) return 0;
  return Calc_BTN_Punktzustaende(q, &g.plane, out);
}

// First try of the design with the given reinforcement ratio.
int Calc_BTN_Bemessung_Vorgabe(BTN_Querschnitt* q, double* F, const BTN_Bemessungsvorgabe& in, double Ac,
                               double ys, double zs, BTN_Modusergebnis* out) {
  // Here lambda_min is the steel scale that yields the requested ratio. Without a usable scale,
  // steel area or concrete area the try is refused, and Modus_Bemessung goes on to the full
  // design.
  const double k0 = in.lambda_min;
  if (k0 < 0.0001 || in.area <= 0.0 || Ac < 0.0001) return 0;
  BTN_Grenzzustand g;
  std::memset(&g, 0, sizeof g);
  if (!Calc_BTN_Grenzzustand(q, F, k0, &kSteuerung, &g, 0)) return 0;
  double gamma = in.gamma0;
  // A safety factor of practically 0 means that none was given; it is then derived from the fourth
  // edge strain of the limit plane just found.
  if (gamma < 0.0001) {
    BTN_Randdehnungen E;
    if (!Calc_BTN_Randdehnungen(q, &g.plane, &E)) return 0;
    gamma = Calc_BTN_Sicherheitsbeiwert_Stahldehnung(0.0, E.v[4]);
  }
  // Without reserve over the required safety the given steel does not suffice. Otherwise the scale
  // is reduced by the reserve: k0 = 0.8, gamma = 1.5 and lambda = 2 give 0.6, and the limit state
  // is solved again for it.
  if (g.lambda / gamma <= 1.0) return 0;
  const double k1 = k0 * gamma / g.lambda;
  if (!Calc_BTN_Grenzzustand(q, F, k1, &kSteuerung, &g, 0)) return 0;
  return Bemessung_Eintragen(q, g, k1, ys, zs, out);
}

int Modus_Bemessung(BTN_Querschnitt* q, double* F, const BTN_Bemessungsvorgabe& in, double Ac, double ys, double zs,
                    BTN_Modusergebnis* out) {
  if (Calc_BTN_Bemessung_Vorgabe(q, F, in, Ac, ys, zs, out)) return 1;
  // The try above may have written part of its entries before failing, and they would mix with
  // those of the full design.
  std::memset(out->v, 0, sizeof out->v);
  out->v[20] = ys;
  out->v[21] = zs;
  BTN_Bemessungsergebnis r;
  std::memset(&r, 0, sizeof r);
  // Bit 0x1000 in the result flags counts as failure even though the solver itself reported
  // success.
  if (!Calc_BTN_Bemessung(q, F, &in, &kSteuerung, &r, 0) || (r.flags & 0x1000)) return 0;
  return Bemessung_Eintragen(q, r.state, r.lambda, ys, zs, out);
}

// Mode 5: tension and compression resultants with their lever arm. Entries 3 to 8 take two triples
// of force and position, and entry 9 the distance between the positions, or 0 when one force is
// missing. Entries 13 to 16 hold point coordinates here, not edge strains as in the other modes.
int Modus_Hebelarm(BTN_Querschnitt* q, const double* edge, std::int32_t flag, BTN_Modusergebnis* out) {
  double* v = out->v;
  BTN_Dehnungsebene plane;
  if (!Calc_BTN_Dehnungsebene_aus_Randdehnungen(q, edge, flag, &plane)) return 0;
  double r[6];
  Calc_BTN_Zug_Druck_Resultierende(q, &plane, 1.0, r);
  for (int i = 0; i < 6; ++i) v[3 + i] = r[i];
  const double Ft = r[0], Fc = r[3];
  v[9] = (Ft != 0.0 && Fc != 0.0) ? std::hypot(r[1] - r[4], r[2] - r[5]) : 0.0;
  // With no force at all there is no lever arm to describe; this is a valid result, and the
  // remaining entries stay 0.
  if (Ft == 0.0 && Fc == 0.0) return 1;
  BTN_Nulllinie a;
  Calc_BTN_Nulllinie(q, &plane, &a);
  const double phi = a.angle;
  // 1e10 marks the entries as unwritten. Find_BTN_Extrempunkte can leave them alone even when it
  // returns 1, so the marks are tested instead of its result.
  for (int i = 13; i <= 16; ++i) v[i] = 1e10;
  Find_BTN_Extrempunkte(q, &plane, out);
  for (int i = 13; i <= 16; ++i)
    if (v[i] == 1e10) return 0;
  const double Y1 = v[13], Z1 = v[14], Y2 = v[15], Z2 = v[16];
  // Both values are measured at right angles to the neutral axis, starting from the first point.
  // With the axis at 90 degrees the sine is 1 and the cosine 0: for a.y = 0.05, Y1 = -0.25 and Y2
  // = 0.2 the results are 0.30 and 0.45.
  v[10] = std::sin(phi) * (a.y - Y1) - std::cos(phi) * (a.z - Z1);
  v[11] = std::sin(phi) * (Y2 - Y1) - std::cos(phi) * (Z2 - Z1);
  return 1;
}

}  // namespace

// Strain of the bare plane. Pre-strains of group and line are left out, unlike in
// Calc_BTN_Punkt_Zustand.
int Calc_BTN_Dehnung_Polar(const BTN_Dehnungsebene* plane, double y, double z, double* strain) {
  if (plane == nullptr || strain == nullptr) return 0;
  *strain = plane->eps0 + plane->kappa * (y * std::cos(plane->phi) + z * std::sin(plane->phi));
  return 1;
}

// Stress and strain at the sample points. The record holds 256 points; the
// sampling stops there and never writes past the record.
int Calc_BTN_Punktzustaende(BTN_Querschnitt* q, const BTN_Dehnungsebene* plane, BTN_Modusergebnis* out) {
  if (q == nullptr || plane == nullptr || out == nullptr) return 0;
  // Brings the section's derived data up to date before the point states are read.
  Update_BTN_Querschnitt(q, 0);
  int index = 0;
  return Stichpunkte(q, [&](const Querschnittsgruppe* g, double y, double z) {
           // Further points are dropped without an error, so the result can still be 1 for a
           // section with more points than the record holds.
           if (index >= kBTN_Stichpunkte) return;
           double eps = 0.0, sigma = 0.0;
           Calc_BTN_Punkt_Zustand(q, g, plane, y, z, &eps, &sigma);
           // Stresses fill entries 22 to 277 and strains 278 to 533. The third point, index 2,
           // goes to 24 and 280.
           out->v[22 + index] = sigma;
           out->v[22 + kBTN_Stichpunkte + index] = eps;
           ++index;
         })
             ? 1
             : 0;
}

// Finds the point of least strain among areas and circles and the point of greatest strain among
// the other groups. On equal strains the first point visited wins.
int Find_BTN_Extrempunkte(BTN_Querschnitt* q, const BTN_Dehnungsebene* plane, BTN_Modusergebnis* out) {
  if (q == nullptr || plane == nullptr || out == nullptr) return 0;
  double least = 1e10, greatest = -1e10;
  double yl = 0.0, zl = 0.0, yg = 0.0, zg = 0.0;
  const bool ok = Stichpunkte(q, [&](const Querschnittsgruppe* g, double y, double z) {
    double eps;
    Calc_BTN_Dehnung_Polar(plane, y, z, &eps);
    if (g->kind == 1 || g->kind == 2) {
      if (eps < least) {
        least = eps;
        yl = y;
        zl = z;
      }
    } else if (eps > greatest) {
      greatest = eps;
      yg = y;
      zg = z;
    }
  });
  if (!ok) return 0;
  double* v = out->v;
  // Only a negative least and a positive greatest strain count as found; a missing side is set to
  // the origin. The start values take part: without point or line groups, greatest stays at -1e10
  // and the second case applies. If no case fits, for instance least < 0 with greatest exactly 0,
  // the entries stay untouched.
  if (least < 0.0 && greatest > 0.0) {
    v[13] = yl, v[14] = zl, v[15] = yg, v[16] = zg;
  } else if (greatest < 0.0) {
    v[13] = yl, v[14] = zl, v[15] = 0.0, v[16] = 0.0;
  } else if (least > 0.0) {
    v[13] = 0.0, v[14] = 0.0, v[15] = yg, v[16] = zg;
  }
  return 1;
}

// The return value is 1 in all cases. A caller recognises a failure, a null input or an unknown
// mode by a record full of zeros.
int Calc_BTN_Querschnitt_Modus(BTN_Querschnitt* q, bool momente_um_schwerpunkt, std::int32_t mode,
                               const BTN_Modusvorgabe* in, BTN_Modusergebnis* out) {
  if (out == nullptr) return 1;
  std::memset(out->v, 0, sizeof out->v);
  if (q == nullptr || in == nullptr || mode < 1 || mode > 5) return 1;
  // Has to come before the first evaluation, so that the centroid is not taken from values kept
  // from an earlier state of the section.
  Invalidate_BTN_Querschnitt(q, 0x10007);
  double ys, zs;
  Zentrum_Beton(q, &ys, &zs);
  double F[4] = {in->in[0], in->in[1], in->in[2], 0.0};
  // Moments given about the origin are moved to the centroid, the form that goes into entries 0 to
  // 2. For N = -100, a first moment of 20 and zs = 0.1 the record shows 30; the reverse shift
  // further down returns 20 for the solvers.
  if (!momente_um_schwerpunkt) {
    F[1] -= F[0] * zs;
    F[2] += F[0] * ys;
  }
  double* v = out->v;
  int ok = 0;
  if (mode == 1 || mode == 5) {
    const double pi = 4.0 * std::atan(1.0);
    // In modes 1 and 5 the same inputs mean something else: a direction in degrees and two edge
    // strains, with input 3 equal to exactly 1.0 as a switch.
    const double edge[3] = {in->in[0] * pi / 180.0, in->in[1], in->in[2]};
    const std::int32_t flag = in->in[3] == 1.0 ? 0x10 : 0;
    ok = mode == 1 ? Modus_Randdehnungen(q, edge, flag, out) : Modus_Hebelarm(q, edge, flag, out);
  } else {
    v[0] = F[0];
    v[1] = F[1];
    v[2] = F[2];
    v[20] = ys;
    v[21] = zs;
    // The solvers take moments about the section origin.
    F[1] += F[0] * zs;
    F[2] -= F[0] * ys;
    if (mode == 2) {
      ok = Modus_Gleichgewicht(q, F, ys, zs, out);
    } else if (mode == 3) {
      ok = Modus_Grenzzustand(q, F, ys, zs, out);
    } else {
      BTN_Querschnittswerte Ac, As;
      Calc_BTN_Querschnittswerte(q, 1, 0, &Ac);
      Calc_BTN_Querschnittswerte(q, 2, 0, &As);
      BTN_Bemessungsvorgabe d;
      // Turns a ratio in percent of the concrete area into a scale for the existing steel: 2
      // percent with Ac = 0.5 and As = 0.005 gives 2.0. Without steel it is 0, which makes the
      // first design try give up at once.
      d.lambda_min = As.v[0] > 0.0 ? in->in[4] * 0.01 * Ac.v[0] / As.v[0] : 0.0;
      d.lambda_max = in->in[5] * Ac.v[0] * 100.0;
      d.area = As.v[0];
      d.gamma0 = in->in[3];
      ok = Modus_Bemessung(q, F, d, Ac.v[0], ys, zs, out);
    }
  }
  if (!ok) std::memset(out->v, 0, sizeof out->v);
  return 1;
}

}  // namespace kuvo
