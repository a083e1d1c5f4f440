// Reinforcement of two bar groups for N and M at the ultimate limit state:
// the strain plane fixed by the limit strains (concrete edge at εcu or the
// tension bar at its limit) at which concrete and tension group carry the
// load, by regula falsi; a force couple of tension and compression bars when
// the tension group alone cannot reach the moment. Strains in per mille.
#include <algorithm>
#include <cmath>

#include "common/ttool.h"
#include "concrete/section/qm.h"
#include "concrete/section/qm_internal.h"

namespace kuvo {

void Clear_Qm_Bewehrungsergebnis(Qm_Bewehrungsergebnis* r, const Qm_Bewehrungsgruppe* oben,
                                 const Qm_Bewehrungsgruppe* unten) {
  r->epsRand = r->epsStab = r->zBeton = 0.0;
  for (int i = 0; i < oben->n && i < kQm_Zusatzstaebe; ++i) r->AsOben[i] = 0.0;
  for (int i = 0; i < unten->n && i < kQm_Zusatzstaebe; ++i) r->AsUnten[i] = 0.0;
}

int Fill_Qm_Bewehrungsgruppe(Qm_Bewehrungsergebnis* r, const Qm_Bewehrungsgruppe* g, int unten, double A,
                             double epsRand, double epsStab) {
  double* areas = unten != 0 ? r->AsUnten : r->AsOben;
  const int n = std::min<int>(g->n, kQm_Zusatzstaebe);
  double rest = A;
  for (int i = 0; i < n; ++i) {
    const double a = std::min(rest, g->Grenze[i]);
    areas[i] = a;
    rest -= areas[i];
  }
  int fits = 1;
  if (n > 0 && rest > 0.0) {
    areas[n - 1] += rest;
    fits = 0;
  }
  r->epsRand = epsRand;
  r->epsStab = epsStab;
  return fits;
}

namespace {

// Moment about the top edge of the own bars and of the group, which takes
// the force F still to be carried; the group's area through A.
double Calc_Qm_Stahlkraft_Gruppe(const Qm_Bewehrungsgruppe* g, const Qm_Beton* beton, const Qm_Stahl* law, double F,
                                 double e1, double z1, double e2, double z2, double* A, int nAs, const double* As,
                                 const double* zAs, double* areas) {
  const double k = z2 != z1 ? (e2 - e1) / (z2 - z1) : 0.0;
  const double v = e1 - k * z1;
  auto strain = [&](double z) { return (k * z + v) * 0.001; };
  double moment = 0.0;
  for (int i = 0; i < nAs; ++i) {
    const double f = Calc_Qm_Spannung(law, beton, strain(zAs[i])) * As[i];
    F -= f;
    moment += f * zAs[i];
  }
  *A = 0.0;
  const int n = std::min<int>(g->n, kQm_Zusatzstaebe);
  for (int i = 0; i < n; ++i) {
    const double sigma = Calc_Qm_Spannung(law, beton, strain(g->z[i]));
    double a;
    if (sigma > -1e-5 && sigma < 1e-5) {
      a = 0.0;
    } else if (sigma * g->Grenze[i] < F && i < n - 1) {
      a = g->Grenze[i];
    } else {
      a = F / sigma;
    }
    if (areas) areas[i] = a;
    *A += a;
    F -= a * sigma;
    moment += a * sigma * g->z[i];
    if (F <= 0.0 && i < n - 1) {
      for (int j = i + 1; j < n; ++j)
        if (areas) areas[j] = 0.0;
      break;
    }
  }
  return moment;
}

// One attempt in one layout: lower group in tension (top compressed) or
// the upper one.
struct Attempt {
  const Qm_Schnitt* s;
  Qm_Bewehrungsgruppe* oben;
  Qm_Bewehrungsgruppe* unten;
  const Qm_Grenzdehnungen* g;
  const Qm_Beton* beton;
  const Qm_Stahl* stahlOben;
  const Qm_Stahl* stahlUnten;
  double Nt, Mt;  // targets, moment about the top edge
  int nAs;
  const double* As;
  const double* zAs;
  Qm_Bewehrungsergebnis* r;
  double tolM = 0.001;

  bool lower = true;
  double zc = 0.0, area = 0.0;

  Qm_Bewehrungsgruppe* Tension() const { return lower ? unten : oben; }
  Qm_Bewehrungsgruppe* Compression() const { return lower ? oben : unten; }

  // Total moment of the plane (edge strain, bar strain).
  double Eval(double eEdge, double eBar) {
    const double zEdge = lower ? 0.0 : s->h;
    const double zBar = Tension()->z[0];
    double Nc = 0.0, Mc = 0.0;
    Calc_Qm_Betonresultierende(beton, s->nZonen, s->zOben, s->zUnten, s->bSteigung, s->bAchse, eEdge * 0.001,
                               eBar * 0.001, zEdge, zBar, &Nc, &Mc);
    zc = std::fabs(Nc) < 1e-5 ? 0.0 : std::fabs(Mc / Nc);
    const Qm_Stahl* law = lower ? stahlUnten : stahlOben;
    const double Ms =
        Calc_Qm_Stahlkraft_Gruppe(Tension(), beton, law, Nt - Nc, eEdge, zEdge, eBar, zBar, &area, nAs, As, zAs,
                                  nullptr);
    return Mc + Ms;
  }
  bool Beyond(double m) const { return lower ? m > Mt : m < Mt; }

  // Regula falsi on one strain between two ends on both sides of Mt.
  int Falsi(bool onEdge, double xlo, double mlo, double xhi, double mhi, double fixed, double mstart) {
    double tol = tolM;
    const double wide = 1e-4 * std::fabs(Mt - mstart);
    if (tol < wide) tol = std::min(1000.0 * tol, wide);
    for (int step = 0; step < 10000; ++step) {
      if (std::fabs(mhi - mlo) < 1e-15) return 0;
      const double x = xlo + (xhi - xlo) * (Mt - mlo) / (mhi - mlo);
      if (x > 5e99) return 0;
      const double eEdge = onEdge ? x : fixed;
      const double eBar = onEdge ? fixed : x;
      const double m = Eval(eEdge, eBar);
      if (std::fabs(m - Mt) <= tol) {
        r->zBeton = zc;
        return Fill_Qm_Bewehrungsgruppe(r, Tension(), lower ? 1 : 0, area, eEdge, eBar);
      }
      if ((m > Mt) == (mlo > Mt) && m != Mt) {
        xlo = x;
        mlo = m;
      } else if ((m > Mt) == (mhi > Mt) && m != Mt) {
        xhi = x;
        mhi = m;
      }
    }
    return 0;
  }

  // Couple of tension and compression bars for the missing moment.
  int Couple(double missing, double eEdge, double eBar) {
    const double zEdge = lower ? 0.0 : s->h;
    const double zBar = Tension()->z[0];
    const double k = zBar != zEdge ? (eBar - eEdge) / (zBar - zEdge) : 0.0;
    auto strain = [&](double z) { return eEdge + k * (z - zEdge); };
    Qm_Bewehrungsgruppe* t = Tension();
    Qm_Bewehrungsgruppe* c = Compression();
    double* at = lower ? r->AsUnten : r->AsOben;
    double* ac = lower ? r->AsOben : r->AsUnten;
    auto stress = [&](const Qm_Bewehrungsgruppe* g, double z, double sign) {
      return std::min(sign * strain(z) * g->EZ, g->fyZ);
    };
    int it = 0, ic = 0;
    for (int step = 0; step < 10000; ++step) {
      while (it < t->n && at[it] >= t->Grenze[it]) ++it;
      while (ic < c->n && ac[ic] >= c->Grenze[ic]) ++ic;
      if (it >= t->n || ic >= c->n) return 0;
      const double st = stress(t, t->z[it], 1.0);
      const double sc = stress(c, c->z[ic], -1.0);
      if (st <= 0.0 || sc <= 0.0) return 0;
      double F = std::min((t->Grenze[it] - at[it]) * st, (c->Grenze[ic] - ac[ic]) * sc);
      // Moment of the couple about the top edge, in the sense of the layout.
      const double lever = t->z[it] - c->z[ic];
      const double m = F * lever;
      if (std::fabs(m) >= std::fabs(missing)) {
        F = std::fabs(missing / lever);
        at[it] += F / st;
        ac[ic] += F / sc;
        return -1;
      }
      at[it] += F / st;
      ac[ic] += F / sc;
      missing -= m;
    }
    return 0;
  }

  int Run() {
    const double e1 = g->e[2], e2 = g->e[4], e3 = g->e[6];
    const double m1 = Eval(e1, e2);
    const double a1 = area, z1 = zc;
    if (Beyond(m1)) {
      double m0 = Eval(0.0, e2);
      if (Beyond(m0)) m0 = 0.0;
      return Falsi(true, 0.0, m0, e1, m1, e2, m1);
    }
    const double m3 = Eval(e1, e3);
    if (Beyond(m3)) return Falsi(false, e2, m1, e3, m3, e1, m1);
    (void)a1;
    (void)z1;
    r->zBeton = zc;
    if (Fill_Qm_Bewehrungsgruppe(r, Tension(), lower ? 1 : 0, area, e1, e3) == 0) return 0;
    return Couple(Mt - m3, e1, e3);
  }
};

}  // namespace

int Design_Qm_Bewehrungsgruppen(const Qm_Schnitt* s, Qm_Bewehrungsgruppe* oben, Qm_Bewehrungsgruppe* unten,
                                const Qm_Grenzdehnungen* g, const Qm_Beton* beton, const Qm_Stahl* stahlOben,
                                const Qm_Stahl* stahlUnten, int Seite, double N, double M, double gamma, int nAs,
                                const double* As, const double* zAs, Qm_Bewehrungsergebnis* r) {
  if (std::fabs(M) < 1e-4) M = 0.0;
  Attempt a{s, oben, unten, g, beton, stahlOben, stahlUnten, gamma * N, gamma * (N * s->zBezug + M),
            nAs, As, zAs, r};
  Clear_Qm_Bewehrungsergebnis(r, oben, unten);
  if (M == 0.0 && uRound_(std::fabs(N), 3) == 0.0) return 1;
  a.lower = M > 0.0 ? true : (M < 0.0 ? false : Seite == 1);
  int result = a.Run();
  if (result == 0) {
    Clear_Qm_Bewehrungsergebnis(r, oben, unten);
    a.lower = Seite == 1;
    result = a.Run();
  }
  return result;
}

}  // namespace kuvo
