// Brent's root finder, the walk along the ultimate strain states (steel at
// its limit, concrete edge at εcu, pivot at εc2: EN 1992-1-1 6.1, Fig. 6.1),
// the angle between the internal forces and the load, the bracket table of
// the limit-state search and two index helpers.
#include <cmath>
#include <cstdlib>

#include "common/ttool.h"
#include "common/nonlinear/brent.h"
#include "concrete/section/qm.h"
#include "concrete/section/qm_internal.h"

namespace kuvo {

// ---------------------------------------------------------------------------
// Root finder

double Find_Nullstelle(double a, double b, Qm_Funktion f, int maxIt, double tol, double ftol, void* context,
                       int* Status) {
  // Both ends are evaluated here, before the search starts, and f is called directly, so this
  // variant needs a non-null f.
  const double fa = f(a, context);
  const double fb = f(b, context);
  return Find_Nullstelle_Brent(a, fa, b, fb, f, maxIt, tol, ftol, context, Status);
}

namespace {

// Packs f and its context into the single pointer Find_Root_Brent hands back to its callback. It
// lives on the caller's stack and is valid only during that call.
struct Qm_Brent_Aufruf {
  Qm_Funktion f;
  void* context;
};

double Qm_Brent_Wert(double x, void* aufruf, std::int32_t*) {
  const auto* c = static_cast<const Qm_Brent_Aufruf*>(aufruf);
  return c->f(x, c->context);
}

}  // namespace

double Find_Nullstelle_Brent(double a, double fa, double b, double fb, Qm_Funktion f, int maxIt, double tol,
                             double ftol, void* context, int* Status) {
  Qm_Brent_Aufruf aufruf{f, context};
  std::int32_t status = -3;
  // A null f is passed on as null; wrapped in Qm_Brent_Wert it would look valid and be called
  // through.
  const double x = Find_Root_Brent(a, fa, b, fb, f != nullptr ? &Qm_Brent_Wert : nullptr, maxIt, tol, ftol, &aufruf,
                                   &status, nullptr);
  *Status = status;
  return x;
}

// ---------------------------------------------------------------------------
// Ultimate-strain boundary

namespace {

bool Gleich8(double a, double b) { return uRound_(a - b, 8) == 0.0; }

double Strain_At(double eA, double eB, const Qm_Grenzparameter& p, double z) {
  return Qm_Dehnung_Linie(p.zA, eA, p.zB, eB, z);
}

// Into region 5 from a far-edge strain below 0: eB scaled to the pivot, eA on
// the line through (zB, eB) and (z2, εc2).
void Into_Region_5(double* eA, double* eB, const Qm_Grenzparameter& p, double L) {
  *eB = L != 0.0 ? *eB * std::fabs(p.zB - p.z2) / L : *eB;
  *eA = Qm_Dehnung_Linie(p.zB, *eB, p.z2, p.epsC, p.zA);
}

}  // namespace

// The order of the tests settles the corners: a plane with both the steel at epsLim and eA at εcu
// counts as 12, and one with eA at εcu and eB = 0 counts as 34, even though it may also pass
// through the εc2 pivot.
int Get_Qm_Grenzbereich(double eA, double eB, const Qm_Grenzparameter& p) {
  if (Gleich8(Strain_At(eA, eB, p, p.z1), p.epsLim)) return 12;
  if (Gleich8(eA, p.epsCu) && eB >= 0.0) return 34;
  if (Gleich8(Strain_At(eA, eB, p, p.z2), p.epsC)) return 5;
  return 0;
}

// Positive t moves towards full tension (5, 34, 12), negative t towards uniform compression. The
// start region picks the pivot, and a step that overshoots it is carried into the neighbouring
// one. Returns 0 on the boundary, -1 at the tension end, -2 at the compression end, and 1 with the
// strains unchanged if the start plane lies on no boundary region.
int Walk_Qm_Grenzdehnungen(double* eA, double* eB, const Qm_Grenzparameter& p, double t) {
  const double L = std::fabs(p.zA - p.zB);
  const int region = Get_Qm_Grenzbereich(*eA, *eB, p);
  // A ratio of depths over L; the sentinel for a section without depth.
  auto share = [&](double dz) { return L != 0.0 ? dz / L : (dz < 0.0 ? -kQm_Unendlich : kQm_Unendlich); };
  switch (region) {
    // The two edges share t by their distance from z1: with zA = 0, z1 = 0.45, zB = 0.5 and t =
    // 0.001, eA rises by 0.0009 and eB falls by 0.0001.
    case 12: {
      // Rotation about the reinforcement at its limit strain.
      const double dB = t * share(std::fabs(p.zB - p.z1));
      *eA += t * share(std::fabs(p.zA - p.z1));
      *eB -= dB;
      if (*eA > p.epsLim) {
        *eA = *eB = p.epsLim;
        return -1;
      }
      if (*eA >= p.epsCu) return 0;
      double r = *eA - p.epsCu;
      // If the overshoot equals dB, adding it would put eB back at its old value and the step
      // would be lost; the extra 1 % keeps the walk moving.
      if (Gleich8(r, dB)) r *= 1.01;
      *eB += r;
      *eA = p.epsCu;
      if (*eB < 0.0) Into_Region_5(eA, eB, p, L);
      return 0;
    }
    case 34: {
      // Rotation about the compressed edge at εcu.
      *eB += t;
      if (Strain_At(*eA, *eB, p, p.z1) > p.epsLim) {
        // The part of the step beyond the steel limit goes to the other edge: if eB reached 0.030
        // and the limit line allows 0.028, eA rises by 0.002.
        const double old = *eB;
        *eB = Qm_Dehnung_Linie(p.zA, *eA, p.z1, p.epsLim, p.zB);
        *eA += old - *eB;
      } else if (*eB < 0.0) {
        Into_Region_5(eA, eB, p, L);
      }
      return 0;
    }
    case 5: {
      // Rotation about the pivot at εc2.
      *eB += t * share(std::fabs(p.zB - p.z2));
      *eA = Qm_Dehnung_Linie(p.zB, *eB, p.z2, p.epsC, p.zA);
      // With the far edge in tension, eA is held at εcu, so the plane now meets the test for
      // region 34.
      if (*eB > 0.0) {
        *eA = p.epsCu;
      } else if (*eB < p.epsC) {
        *eA = *eB = p.epsC;
        // Uniform εc2 still passes the region 5 test, so a later positive t can walk back from
        // here.
        return -2;
      }
      return 0;
    }
    default:
      return 1;
  }
}

// Returns the signed angle from (N0, M0) to (N, M) and sets lambda to the projection on the load:
// load (-100, 50) and resultants (-200, 100) give angle 0 and lambda 2. Opposed forces give ±π and
// a negative lambda. The load must not be zero, since lambda divides by its squared length.
double Calc_Qm_Lastwinkel(const Qm* q, const double* AsZ, const double* zAsZ, int nZ, double N0, double M0,
                          int alleZusatz, double epsA, double epsB, double* lambda) {
  double N = 0.0, M = 0.0;
  Calc_Qm_Spannungsresultierende(q, AsZ, zAsZ, nZ, epsA, epsB, alleZusatz, &N, &M);
  *lambda = (N * N0 + M * M0) / (N0 * N0 + M0 * M0);
  return std::atan2(N0 * M - M0 * N, N0 * N + M0 * M);
}

// Has the Qm_Funktion form, so the root finder can search for the t where the angle vanishes. Only
// copies of the stored strains are walked; each t therefore counts from the same start plane.
double Calc_Qm_Pfadwinkel(double t, void* pfad) {
  const Qm_Pfad& r = *static_cast<const Qm_Pfad*>(pfad);
  double eA = r.Tausch != 0 ? r.eOben : r.eUnten;
  double eB = r.Tausch != 0 ? r.eUnten : r.eOben;
  Walk_Qm_Grenzdehnungen(&eA, &eB, r.p, t);
  const double top = r.Tausch != 0 ? eA : eB;
  const double bottom = r.Tausch != 0 ? eB : eA;
  double lambda = 0.0;
  return Calc_Qm_Lastwinkel(r.q, r.AsZ, r.zAsZ, r.nZ, r.N0, r.M0, r.alleZusatz, top, bottom, &lambda);
}

// ---------------------------------------------------------------------------
// Bracket table

void Clear_Qm_Klammern(Qm_Klammertabelle& t) {
  // The sentinel angle makes empty rows sort behind real ones in Add_Qm_Klammer.
  for (Qm_Klammer& k : t.Klammer) k = Qm_Klammer{kQm_Unendlich, 0.0, 0.0, 0.0, 0.0};
  t.Anzahl = 0;
}

// Keeps the kQm_Klammern rows with the smallest |theta|: the new row is appended, all are sorted
// and the last is dropped. Anzahl counts every addition, so it can exceed the number of rows held.
void Add_Qm_Klammer(Qm_Klammertabelle& t, double theta, double eA, double eB, double lambda, double ds) {
  Qm_Klammer all[kQm_Klammern + 1];
  double key[kQm_Klammern + 1];
  for (int i = 0; i < kQm_Klammern; ++i) all[i] = t.Klammer[i];
  all[kQm_Klammern] = Qm_Klammer{theta, eA, eB, lambda, ds};
  for (int i = 0; i <= kQm_Klammern; ++i) key[i] = std::fabs(all[i].theta);
  int order[kQm_Klammern + 1];
  Sort_Index(key, order, kQm_Klammern + 1);
  for (int i = 0; i < kQm_Klammern; ++i) t.Klammer[i] = all[order[i]];
  ++t.Anzahl;
}

void Start_Qm_Grenzpunkte(Qm_Klammertabelle& t) {
  // Keeps the first point of a new scan from being paired with the last point of the previous one;
  // the rows found so far stay.
  t.erster_Punkt = true;
  t.theta = kQm_Unendlich;
}

double Eval_Qm_Grenzpunkt(Qm_Klammertabelle& t, const Qm* q, const double* AsZ, const double* zAsZ, int nZ,
                          double N0, double M0, int alleZusatz, double epsA, double epsB, double ds) {
  double lambda = 0.0;
  const double theta = Calc_Qm_Lastwinkel(q, AsZ, zAsZ, nZ, N0, M0, alleZusatz, epsA, epsB, &lambda);
  const double prev = t.theta;
  t.theta = theta;
  if (std::fabs(theta) > 5e99) return theta;
  if (!t.erster_Punkt) {
    const bool sign_changed = (prev >= 0.0) != (theta >= 0.0);
    // The angle also changes sign when it jumps between +π and -π, where the forces oppose the
    // load; requiring lambda >= 0 at both points drops those jumps. Angle and lambda both 0 mean
    // no resultant, not an alignment with the load.
    if (sign_changed && !(prev == 0.0 && t.lambda == 0.0) && !(theta == 0.0 && lambda == 0.0) &&
        t.lambda >= 0.0 && lambda >= 0.0 && std::fabs(prev) <= 5e99) {
      // The row holds the point before the change, from which a walk of ds is to cross the zero.
      Add_Qm_Klammer(t, prev, t.eA, t.eB, t.lambda, ds);
    }
  }
  t.erster_Punkt = false;
  t.eA = epsA;
  t.eB = epsB;
  t.lambda = lambda;
  return theta;
}

// ---------------------------------------------------------------------------
// Index helpers

int Find_Extremum_Index(int n, const double* v, int Maximum) {
  if (n <= 1) return 0;
  int best = 0;
  for (int i = 1; i < n; ++i) {
    // The strict comparison keeps the first of equal values: {2, 5, 5} gives index 1 for the
    // maximum.
    if (Maximum != 0 ? v[i] > v[best] : v[i] < v[best]) best = i;
  }
  return best;
}

namespace {

// Order of two indices by their values (the values come as the sort's
// argument); values within 1e-5 count as equal.
int Compare_Index(const void* x, const void* y, void* values) {
  const double* v = static_cast<const double*>(values);
  const double d = v[*static_cast<const int*>(x)] - v[*static_cast<const int*>(y)];
  if (d > -1e-5 && d < 1e-5) return 0;
  return d < 0.0 ? -1 : 1;
}

}  // namespace

// Leaves v as it is and fills index with the ascending order: {3, 1, 2} gives {1, 2, 0}.
void Sort_Index(const double* v, int* index, int n) {
  for (int i = 0; i < n; ++i) index[i] = i;
  if (n <= 1) return;
  qsort_r(index, static_cast<std::size_t>(n), sizeof(int), Compare_Index, const_cast<double*>(v));
}

}  // namespace kuvo
