// Strain state of a check section under given N and M: Powell's hybrid
// method with a finite-difference Jacobian and its retries, a bracketing
// search when that fails, the limit state as the last resort; the state
// found is tested against the ultimate strains (EN 1992-1-1 6.1 (5), (6)).
#include <algorithm>
#include <cmath>

#include "common/nonlinear/nonlinear.h"
#include "common/ttool.h"
#include "concrete/section/qm.h"
#include "concrete/section/qm_internal.h"

namespace kuvo {

namespace {

// The residual function's record of one solve (handed to the driver as its
// context): the task, the targets and where the residual test stopped.
struct Dehnung_Kontext {
  Qm_Dehnung_Aufgabe a;
  double N = 0.0, M = 0.0;
  double tol2 = 0.0;
  // The point at which the residual test stopped the driver and its
  // residuals: the driver hands back its last accepted iterate, not the
  // point that met the test.
  bool stopped = false;
  double x_stop[2] = {0.0, 0.0};
  double f_stop[2] = {0.0, 0.0};
  int evaluations = 0;  // calls with flag 1 of the running solve
};

double Signum_Unendlich(double v) { return v < 0.0 ? -kQm_Unendlich : kQm_Unendlich; }

// Ratio a·b/c with the sentinel for c = 0.
double Skaliert(double a, double b, double c) {
  if (c == 0.0) return a == 0.0 ? 0.0 : Signum_Unendlich(b);
  return a * b / c;
}

// Residual of the Powell solve: the resultants at εa = x0 - x1, εb = x0 + x1
// minus the targets; stops the driver (flag -1) when the squared norm meets
// the tolerance.
void Dehnung_Residuum(void* kontext, std::int32_t* n, double* x, double* fvec, std::int32_t* iflag) {
  Dehnung_Kontext& c = *static_cast<Dehnung_Kontext*>(kontext);
  if (*iflag == 1) ++c.evaluations;
  const double epsA = x[0] - x[1];
  const double epsB = x[0] + x[1];
  double Nr = 0.0, Mr = 0.0;
  Calc_Qm_Spannungsresultierende(c.a.q, c.a.AsZ, c.a.zAsZ, c.a.nZ, epsA, epsB, c.a.layout, &Nr, &Mr);
  fvec[0] = Nr - c.N;
  fvec[1] = Mr - c.M;
  if (fvec[0] * fvec[0] + fvec[1] * fvec[1] <= c.tol2) {
    c.stopped = true;
    for (int i = 0; i < *n && i < 2; ++i) {
      c.x_stop[i] = x[i];
      c.f_stop[i] = fvec[i];
    }
    *iflag = -1;
  }
}

}  // namespace

int Solve_Qm_Dehnungszustand(const Qm_Dehnung_Aufgabe& a, double N, double M, double x0, double x1, int maxfev,
                             double tol, double faktor, double* x0_out, double* x1_out, int* evaluations,
                             double* residual, int* code) {
  Dehnung_Kontext c;
  c.a = a;
  c.N = N;
  c.M = M;
  c.tol2 = tol * tol;
  std::int32_t n = 2;
  double x[2] = {x0, x1};
  double fvec[2] = {0.0, 0.0};
  double xtol = tol * 0.001;
  std::int32_t limit = maxfev;
  double epsfcn = faktor * 0.0001;
  std::int32_t info = 0;
  double wa[19] = {};
  std::int32_t lwa = 19;
  std::int32_t count = 0;
  Solve_Nonlinear_System_FD(&Dehnung_Residuum, &c, &n, x, fvec, &xtol, &limit, &epsfcn, &info, wa, &lwa, &count);
  const double* f = fvec;
  if (info < 0 && c.stopped) {
    x[0] = c.x_stop[0];
    x[1] = c.x_stop[1];
    f = c.f_stop;
    info = -1;
  }
  *x0_out = x[0];
  *x1_out = x[1];
  *evaluations = c.evaluations;
  *residual = std::sqrt(f[0] * f[0] + f[1] * f[1]);
  *code = info + 1;
  return info == -1 && c.stopped ? 1 : 0;
}

int Calc_Qm_Dehnungszustand(const Qm* q, const double* AsZ, const double* zAsZ, int nZ, double N, double M,
                            int Bewehrungsart, double* epsA, double* epsB, int* auswertungen) {
  int gezaehlt = 0;
  int& zaehler = auswertungen != nullptr ? *auswertungen : gezaehlt;
  zaehler = 0;
  *epsA = *epsB = 0.0;
  if (!Qm_Staebe_Zulaessig(q, nZ)) return kQm_Zu_Viele_Staebe;
  const Qm_Beton& b = q->Beton;
  double x0 = (N > 0.0 && M == 0.0) ? 0.01 * Qm_Stahlgrenze(q, Bewehrungsart, false) : 0.01 * b.epsCu;
  double x1 = M > 0.0 ? -0.02 * b.epsCu : (M < 0.0 ? 0.02 * b.epsCu : 0.0);

  const Qm_Dehnung_Aufgabe aufgabe{q, AsZ, zAsZ, nZ, Bewehrungsart};
  double faktor = 1.0;
  bool found = false;
  double ea = 0.0, eb = 0.0;
  int status = 0;
  for (int retry = 0;; ++retry) {
    double r0 = 0.0, r1 = 0.0, residual = 0.0;
    int evaluations = 0, code = 0;
    const int stopped = Solve_Qm_Dehnungszustand(aufgabe, N, M, x0, x1, 1000, 0.0025, faktor, &r0, &r1,
                                                 &evaluations, &residual, &code);
    zaehler += evaluations;
    if (stopped) {
      ea = r0 - r1;
      eb = r0 + r1;
      found = true;
      break;
    }
    if (code != 5 || retry >= 5) break;
    if (retry == 0) {
      double Nr = 0.0, Mr = 0.0;
      Calc_Qm_Spannungsresultierende(q, AsZ, zAsZ, nZ, x0 - x1, x0 + x1, Bewehrungsart, &Nr, &Mr);
      x0 = Skaliert(x0, N, Nr);
      x1 = Skaliert(x1, M, Mr);
    } else if (retry == 1) {
      double lambda = 0.0, la = 0.0, lb = 0.0;
      Qm_Grenz_Protokoll protokoll;
      Calc_Qm_Grenzzustand(q, AsZ, zAsZ, nZ, N, M, Bewehrungsart, &lambda, &la, &lb, &protokoll);
      zaehler += protokoll.auswertungen;
      if (lambda <= 0.0) break;
      x0 = (la + lb) / 2.0 / lambda;
      x1 = (lb - la) / lambda;
    } else {
      faktor *= 10.0;
    }
  }
  if (!found) {
    int gesucht = 0;
    const int s = Search_Qm_Dehnungszustand(q, AsZ, zAsZ, nZ, N, M, Bewehrungsart, &ea, &eb, &gesucht);
    zaehler += gesucht;
    status = s > 0 ? 1 : 0;
  }

  // Limit strains of the state.
  const double h = q->h;
  const bool top = ea < eb;
  double zs;
  if (nZ > 0) {
    zs = zAsZ[0];
    for (int i = 1; i < nZ; ++i) zs = top ? std::max(zs, zAsZ[i]) : std::min(zs, zAsZ[i]);
  } else {
    zs = top ? q->zAsUnten : q->zAsOben;
  }
  const double pivot = top ? (1.0 - b.epsC / b.epsCu) * h : (b.epsC / b.epsCu) * h;
  const double e_comp = top ? ea : eb;
  const double e_other = top ? eb : ea;
  const double z_comp = top ? 0.0 : h;
  const double z_other = top ? h : 0.0;
  const double L = e_other > b.epsC ? b.epsCu : Qm_Dehnung_Linie(z_other, e_other, pivot, b.epsC, z_comp);
  if (e_comp < 1.001 * L) status = 2;
  if (Qm_Dehnung_Linie(0.0, ea, h, eb, zs) > 1.001 * q->StahlOben.epsUZ) status = 2;
  *epsA = ea;
  *epsB = eb;
  return status;
}

// ---------------------------------------------------------------------------
// Bracketing search: x the mean strain, d so that εa = x + d, εb = x - d.

namespace {

struct Suche {
  const Qm* q;
  const double* AsZ;
  const double* zAsZ;
  int nZ;
  int layout;
  double N, M;
  int* zaehler;  // the caller's count of evaluations
  int evaluations = 0;
  double fN = 0.0, fM = 0.0;
  double Nr = 0.0, Mr = 0.0;
  bool zero_case_allowed = false;

  // Evaluates (x, d); false when more than 100000 evaluations came before.
  bool Eval(double x, double d) {
    if (evaluations > 100000) return false;
    ++evaluations;
    ++*zaehler;
    Calc_Qm_Spannungsresultierende(q, AsZ, zAsZ, nZ, x + d, x - d, layout, &Nr, &Mr);
    fN = Nr - N;
    fM = Mr - M;
    return true;
  }
  bool Zero() const { return zero_case_allowed && uRound_(Nr, 5) == 0.0 && uRound_(Mr, 5) == 0.0; }
};

enum class Scan { Change, None, Limit, Zero };

// True when no strain state gives a tensile stress anywhere in the section:
// no bar has an area and the concrete law has no tensile branch (the
// resultants integrate tension only above the strain epsCtu).
bool Qm_Ohne_Zugtragwirkung(const Qm* q, const double* AsZ, int nZ) {
  for (int i = 0; i < nZ; ++i)
    if (AsZ[i] != 0.0) return false;
  for (int i = 0; i < q->nAs; ++i)
    if (q->As[i] != 0.0) return false;
  const Qm_Beton& b = q->Beton;
  return b.fc >= 0.0 && (b.fct <= 0.0 || b.epsCtu <= 0.0);
}

double Sign0(double v) { return v < 0.0 ? -1.0 : 1.0; }

// Scans one unknown from `from` to `to` in n steps for a sign change of fN
// (phase 1, which = 0) or fM (phase 2); the other unknown stays.
Scan Scan_Unknown(Suche& s, int which, double from, double to, int n, double other, double* v, double* lo,
                  double* hi) {
  auto eval = [&](double t) { return which == 0 ? s.Eval(t, other) : s.Eval(other, t); };
  auto f = [&]() { return which == 0 ? s.fN : s.fM; };
  double t = from;
  if (!eval(t)) return Scan::Limit;
  double prev = Sign0(f());
  const double step = (to - from) / n;
  for (int i = 0; i < n; ++i) {
    t += step;
    if (!eval(t)) return Scan::Limit;
    *v = t;
    *lo = t - step;
    *hi = t;
    if (s.Zero()) return Scan::Zero;
    const double sg = Sign0(f());
    if (sg != prev) return Scan::Change;
    prev = sg;
  }
  return Scan::None;
}

}  // namespace

int Search_Qm_Dehnungszustand(const Qm* q, const double* AsZ, const double* zAsZ, int nZ, double N, double M,
                              int Bewehrungsart, double* epsA, double* epsB, int* auswertungen) {
  int gezaehlt = 0;
  int& zaehler = auswertungen != nullptr ? *auswertungen : gezaehlt;
  zaehler = 0;
  *epsA = *epsB = 0.0;
  if (!Qm_Staebe_Zulaessig(q, nZ)) return kQm_Zu_Viele_Staebe;
  Suche s{q, AsZ, zAsZ, nZ, Bewehrungsart, N, M, &zaehler};
  double area = 0.0;
  for (int i = 0; i < nZ; ++i) area += AsZ[i];
  const bool no_area = uRound_(area, 7) == 0.0;
  s.zero_case_allowed = no_area;
  const double tolN = 0.0025, tolM = 0.0025;
  const Qm_Beton& b = q->Beton;
  const double h = q->h;
  const double epsS = Qm_Stahlgrenze(q, Bewehrungsart, false);
  const double dmax = std::max(h - q->zAsOben, h - q->zAsUnten);
  double epsFar;
  if (dmax == 0.0) {
    epsFar = epsS == b.epsCu ? b.epsCu : (h < 0.0 ? -kQm_Unendlich : kQm_Unendlich);
  } else {
    epsFar = b.epsCu + (epsS - b.epsCu) * h / dmax;
  }
  const double lo = 10.0 * b.epsCu;
  const double hi = 10.0 * epsFar;
  double x = 0.0, d = 0.0;
  int result = 0;
  bool found = false;
  // A section without any steel whose concrete takes no tension carries no
  // tensile normal force in any strain state: the search would only run to
  // its evaluation limit, so it is skipped and the call ends as a failed
  // search does.
  if (Qm_Ohne_Zugtragwirkung(q, AsZ, nZ) && N > tolN) result = 2;

  auto both = [&]() { return std::fabs(s.fN) < tolN && std::fabs(s.fM) < tolM; };

  // One phase: scans one unknown (0: x with d fixed, 1: d with x fixed) for
  // a sign change of its residual, rescanning the kept interval until the
  // residual is small against the other one. 0 done, -1 found, 1/2 failed.
  auto phase = [&](int which, double a, double bb, int& steps, double other, double* var) -> int {
    for (;;) {
      double ilo = 0.0, ihi = 0.0;
      const Scan r = Scan_Unknown(s, which, a, bb, steps, other, var, &ilo, &ihi);
      if (r == Scan::Limit) return 1;
      if (r == Scan::None) return 2;
      if (r == Scan::Zero) steps *= 10;
      if (both()) return -1;
      const double own = which == 0 ? s.fN : s.fM;
      const double cross = which == 0 ? s.fM : s.fN;
      const double tol = which == 0 ? tolN : tolM;
      if (std::fabs(own) < std::max(tol, 2.0 * tol * std::fabs(cross))) return 0;
      a = ilo;
      bb = ihi;
    }
  };

  // A pass of both phases; answers 0 to go on, 1/2 a failure, -1 found.
  auto pass = [&]() -> int {
    int nx = 10, nd = 10;
    const int r1 = phase(0, lo + d, hi - d, nx, d, &x);
    if (r1 != 0) return r1;
    const double rr = std::min(x - lo, hi - x);
    return phase(1, M >= 0.0 ? -rr : rr, M >= 0.0 ? rr : -rr, nd, x, &d);
  };

  for (int p = 0; result == 0; ++p) {
    const int r = pass();
    if (r == -1) {
      found = true;
      break;
    }
    if (r > 0) {
      result = r;
      break;
    }
    if (no_area ? s.evaluations >= 50000 : p >= 1) break;
  }

  double ea = x + d, eb = x - d;
  if (!found && result == 0) {
    // Correction stage from the last evaluated state: small steps on N (both
    // edges alike), then on M (rotation about the reference axis); a sign
    // change shortens the step in proportion.
    const double c = 15000.0 * 0.0025;
    auto correct = [&](int which) {
      double& f = which == 0 ? s.fN : s.fM;
      const double tol = which == 0 ? tolN : tolM;
      double delta = std::min(0.0015 * std::fabs(f) / c, 0.0015);
      while (std::fabs(f) > tol) {
        const double old = f;
        const double sg = f > 0.0 ? 1.0 : -1.0;
        if (which == 0) {
          ea -= sg * delta;
          eb -= sg * delta;
        } else {
          ea += sg * delta * q->zBezug / h;
          eb -= sg * delta * (h - q->zBezug) / h;
        }
        if (!s.Eval((ea + eb) / 2.0, (ea - eb) / 2.0)) return false;
        if (Sign0(f) != Sign0(old)) delta *= std::fabs(f) / (std::fabs(f) + std::fabs(old));
      }
      return true;
    };
    for (;;) {
      if (!correct(0)) {
        result = 1;
        break;
      }
      if (both()) {
        found = true;
        break;
      }
      if (!correct(1)) {
        result = 1;
        break;
      }
      if (both()) {
        found = true;
        break;
      }
    }
  }

  if (found) {
    // Limit strains, each difference rounded to 8 decimals.
    auto at = [&](double z) { return Qm_Dehnung_Linie(0.0, ea, h, eb, z); };
    const double eo = at(q->zAsOben), eu = at(q->zAsUnten);
    const double limO = Bewehrungsart == 0 ? q->StahlOben.epsUZ : q->StahlZusatz.epsUZ;
    const double limU = Bewehrungsart == 0 ? q->StahlUnten.epsUZ : q->StahlZusatz.epsUZ;
    if (uRound_(eo - limO, 8) > 0.0 || uRound_(eu - limU, 8) > 0.0) result = 3;
    const bool bottom = eu <= eo;
    const double e_comp = bottom ? eb : ea;
    const double e_other = bottom ? ea : eb;
    const double pivot = bottom ? (b.epsC / b.epsCu) * h : (1.0 - b.epsC / b.epsCu) * h;
    if (uRound_(e_comp - b.epsCu, 8) < 0.0) result = 3;
    if (uRound_(at(pivot) - b.epsC, 8) < 0.0 || uRound_(e_other - b.epsC, 8) < 0.0) result = 3;
  }
  if (!found || result != 0) {
    if (result == 0) result = 2;
    double lambda = 0.0;
    Qm_Grenz_Protokoll protokoll;
    const int r = Calc_Qm_Grenzzustand(q, AsZ, zAsZ, nZ, N, M, Bewehrungsart, &lambda, &ea, &eb, &protokoll);
    zaehler += protokoll.auswertungen;
    if (r <= 0 && lambda > 0.995 && lambda < 1.005) result = -1;
  }
  *epsA = uRound_(ea, 10);
  *epsB = uRound_(eb, 10);
  return result;
}

}  // namespace kuvo
