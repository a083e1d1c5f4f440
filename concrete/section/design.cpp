// Design of the steel scale factor: the factor on the scalable steel groups
// at which the section just fails under gamma F. An outer bracketing search
// on lambda with failure states, and a direct solve of plane and log lambda
// whenever the bracket is tight enough.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <cstring>

#include "concrete/section/internal.h"
#include "concrete/section/solver_context.h"
#include "concrete/section/xmasque.h"

namespace kuvo {

namespace {

// Searches the steel factor lambda at which the section's failure load equals gamma times F.
// Calc_BTN_Bemessung first tests the largest factor, then narrows a bracket by false position,
// calculating a failure state per trial. When the ends lie close enough in g, Solve_BTN_Bemessung
// solves for the plane and log lambda together, starting from the interpolated values. Its
// callback Bemessung_Residuen supplies residuals and Jacobian through the shared solver context.
// Working in log lambda keeps the factor positive, and clamping keeps it within the permitted
// range.
double Log_Grenze(double v) { return std::log(v <= 1e-10 ? 1e-10 : v); }

double Sicherheitsbeiwert_Ebene(BTN_Querschnitt* q, const BTN_Dehnungsebene& plane, double gamma0) {
  double gamma = gamma0;
  Calc_BTN_Sicherheitsbeiwert(q, &plane, gamma0, &gamma, nullptr);
  return gamma;
}

// Utilisation at the plane held in x. If it cannot be calculated, 1.0 is returned, which makes the
// fourth residual 0.
double Ausnutzung_x(const BTN_Loeserkontext& c, const double* x) {
  BTN_Dehnungsebene plane = BTN_Ebene_aus_x(x, 3);
  BTN_Dehnungsausnutzung u;
  if (!Calc_BTN_Dehnungsausnutzung(c.section, &plane, &u)) return 1.0;
  return u.v[2];
}

// Weighted resultants at (plane, lambda).
void Gewichtete_Resultierende(const BTN_Loeserkontext& c, const BTN_Dehnungsebene& plane, double lambda, double* R) {
  Calc_BTN_Spannungsresultierende(c.section, &plane, lambda, R);
  Transform_BTN_Schnittgroessen(c, R);
}

// Four equations for four unknowns: three weighted resultants must equal gamma times the weighted
// target, and the utilisation must be 1. Gamma is taken anew from each plane, since it may depend
// on the steel strain.
void Bemessung_f(const BTN_Loeserkontext& c, const double* x, double* f) {
  const BTN_Dehnungsebene plane = BTN_Ebene_aus_x(x, 3);
  const double lambda = Calc_BTN_Stahlfaktor_Exp(c.bereich, x[3]);
  const double gamma = Sicherheitsbeiwert_Ebene(c.section, plane, c.gamma0);
  double R[4];
  Gewichtete_Resultierende(c, plane, lambda, R);
  for (int i = 0; i < 3; ++i) f[i] = R[i] - gamma * c.target[i];
  f[3] = 1.0 - Ausnutzung_x(c, x);
}

// With iflag 1 it fills the residuals and may stop the solver through the convergence test; with
// iflag 2 it fills the Jacobian, stored by columns with stride ldfjac.
void Bemessung_Residuen(void* context, std::int32_t* n, double* x, double* fvec, double* fjac, std::int32_t* ldfjac,
                        std::int32_t* iflag) {
  (void)n;
  BTN_Loeserkontext& c = *static_cast<BTN_Loeserkontext*>(context);
  if (*iflag == 1) {
    ++c.evaluations;
    Bemessung_f(c, x, fvec);
    BTN_Konvergenztest(c, 4, x, fvec, iflag);
  } else if (*iflag == 2) {
    const int ld = *ldfjac;
    for (int i = 0; i < 16; ++i) fjac[(i % 4) + (i / 4) * ld] = 0.0;
    const BTN_Dehnungsebene plane = BTN_Ebene_aus_x(x, 3);
    const double lambda = Calc_BTN_Stahlfaktor_Exp(c.bereich, x[3]);
    BTN_Spannungsresultierende T;
    if (!Calc_BTN_Spannungsresultierende_Tangente(c.section, &plane, lambda, &T)) return;
    for (int j = 0; j < 3; ++j) {
      double row[4];
      std::memcpy(row, T.r[j + 1], sizeof row);
      Transform_BTN_Schnittgroessen(c, row);
      // The unknown x[0] is -eps0, so the derivative with respect to eps0 changes sign in column
      // 0.
      for (int i = 0; i < 3; ++i) fjac[i + j * ld] = j == 0 ? -row[i] : row[i];
    }
    double R0[4], R1[4];
    Gewichtete_Resultierende(c, plane, lambda, R0);
    Gewichtete_Resultierende(c, plane, 1.1 * lambda, R1);
    // The derivative with respect to log lambda is lambda times dR/dlambda. The latter is a secant
    // over a 10 percent step: for lambda = 2 the resultants at 2.2 and 2.0 are subtracted and
    // divided by 0.2.
    for (int i = 0; i < 3; ++i) fjac[i + 3 * ld] = lambda != 0.0 ? (R1[i] - R0[i]) / (0.1 * lambda) * lambda : 0.0;
    const double h = 0.001;
    double xm[4], xp[4];
    for (int j = 0; j < 3; ++j) {
      std::memcpy(xm, x, sizeof xm);
      std::memcpy(xp, x, sizeof xp);
      if (j == 0) {
        // column 0: u(eps0 + h) - u(eps0 - h) with x0 = -eps0
        xm[0] -= h;
        xp[0] += h;
        fjac[3] = (Ausnutzung_x(c, xm) - Ausnutzung_x(c, xp)) * 500.0;
      } else {
        xm[j] -= h;
        xp[j] += h;
        // The residual is 1 - u, hence lower minus upper value; the factor 500 is 1 / (2 h) for h
        // = 0.001.
        fjac[3 + j * ld] = (Ausnutzung_x(c, xm) - Ausnutzung_x(c, xp)) * 500.0;
      }
    }
    // The utilisation is calculated from the plane alone, so lambda has no influence on the fourth
    // residual.
    fjac[3 + 3 * ld] = 0.0;
  }
}

}  // namespace

BTN_Stahlfaktorbereich Make_BTN_Stahlfaktorbereich(double lmin, double lmax) {
  // Log_Grenze cuts its argument at 1e-10, so a lower limit of 0 becomes a finite logarithm of
  // about -23.03.
  return {lmin, lmax, Log_Grenze(lmin), Log_Grenze(lmax)};
}

BTN_Stahlfaktorbereich Make_BTN_Stahlfaktorbereich(const BTN_Bemessungsvorgabe& in) {
  // A negative minimum is raised to 0 and a maximum below the minimum is raised to it, so the
  // range is never inverted.
  const double lmin = std::max(in.lambda_min, 0.0);
  return Make_BTN_Stahlfaktorbereich(lmin, std::max(in.lambda_max, lmin));
}

double Calc_BTN_Stahlfaktor_Log(const BTN_Stahlfaktorbereich& r, double lambda) {
  const double l = std::min(r.lmax, std::max(r.lmin, lambda));
  return Log_Grenze(l);
}

double Calc_BTN_Stahlfaktor_Exp(const BTN_Stahlfaktorbereich& r, double x) {
  // Clamping the logarithm first means that a solver step far outside the range still gives a
  // permitted factor and cannot overflow exp.
  return std::exp(std::min(r.log_max, std::max(r.log_min, x)));
}

// Required safety factor after DIN 1045 (1988) 17.2.2: 1.75 for a steel
// strain of 3 per mille or more, 2.1 for 0 or less, linear in between.
double Calc_BTN_Sicherheitsbeiwert_Stahldehnung(double gamma0, double eps_s) {
  if (gamma0 > 0.0) return gamma0;
  // For a strain of 1.5 the line gives 2.1 - 0.175 = 1.925; the clamp below holds it between 1.75
  // and 2.1.
  const double g = 2.1 - 0.35 * eps_s / 3.0;
  return std::min(2.1, std::max(1.75, g));
}

// Edge strains are calculated only if the caller wants them or gamma depends on them, that is for
// gamma0 <= 0. A positive gamma0 is passed through.
int Calc_BTN_Sicherheitsbeiwert(BTN_Querschnitt* q, const BTN_Dehnungsebene* plane, double gamma0, double* gamma,
                                BTN_Randdehnungen* extremes) {
  if (q == nullptr || plane == nullptr) {
    if (gamma) *gamma = gamma0;
    return 0;
  }
  int r = 1;
  double g = gamma0;
  if (extremes != nullptr || gamma0 <= 0.0) {
    BTN_Randdehnungen own;
    BTN_Randdehnungen* E = extremes ? extremes : &own;
    r = Calc_BTN_Randdehnungen(q, plane, E);
    if (gamma0 <= 0.0) g = Calc_BTN_Sicherheitsbeiwert_Stahldehnung(gamma0, E->v[4]);
  }
  if (gamma) *gamma = g;
  return r;
}

// Bit 1 in flags takes the start plane from out->state.plane, bit 0x100 the start factor from
// out->lambda; otherwise a start plane is calculated and lambda_min is used. The return value is 1
// only when the residual test was met.
int Solve_BTN_Bemessung(BTN_Querschnitt* q, const double* F, const BTN_Bemessungsvorgabe* in,
                        const BTN_Iterationssteuerung* control, BTN_Bemessungsergebnis* out, std::int32_t flags) {
  if (out == nullptr) return 0;
  out->state.status = 1;
  if (q == nullptr || F == nullptr || in == nullptr) return 0;
  if (!(flags & 0x100)) out->lambda = in->lambda_min;
  const BTN_Iterationssteuerung ctl = BTN_Steuerung(control);
  BTN_Loeserkontext c;
  double target[4] = {F[0], F[1], F[2], F[3]};
  c.gamma0 = in->gamma0;
  c.bereich = Make_BTN_Stahlfaktorbereich(*in);
  // This shifts and weights target in place. F itself stays untouched and is needed unweighted for
  // the load factor at the end.
  BTN_Kontext_Gewichtet(c, q, 1.0, ctl.tol, target);
  if (!(flags & 1)) Calc_BTN_Startebene(q, F, &out->state.plane);
  double x[4];
  BTN_x_aus_Ebene(out->state.plane, x);
  x[3] = Calc_BTN_Stahlfaktor_Log(c.bereich, out->lambda);
  const BTN_Loeserlauf run = BTN_Loesen(c, Bemessung_Residuen, 4, x, ctl.tol, ctl.maxfev);
  out->state.status = run.status;
  out->state.residual = run.residual;
  out->state.evaluations = run.evaluations;
  out->lambda = Calc_BTN_Stahlfaktor_Exp(c.bereich, x[3]);
  out->flags = 0;
  out->state.plane = BTN_Ebene_aus_x(x, 3);
  Calc_BTN_Spannungsresultierende(q, &out->state.plane, out->lambda, out->state.R);
  const double ff = F[0] * F[0] + F[1] * F[1] + F[2] * F[2];
  const double rf = out->state.R[0] * F[0] + out->state.R[1] * F[1] + out->state.R[2] * F[2];
  // Load factor as the projection of R on F: F = (-100, 0, 0) and R = (-175, 0, 0) give 1.75. A
  // zero F gives 0.
  out->state.lambda = ff != 0.0 ? rf / ff : 0.0;
  return out->state.status == 0 ? 1 : 0;
}

int Calc_BTN_Bemessung(BTN_Querschnitt* q, const double* F, const BTN_Bemessungsvorgabe* in,
                       const BTN_Iterationssteuerung* control, BTN_Bemessungsergebnis* out, std::int32_t flags,
                       int max_steps) {
  if (out == nullptr) return 0;
  out->state.status = 1;
  if (q == nullptr || F == nullptr || in == nullptr) return 0;
  const BTN_Stahlfaktorbereich range = Make_BTN_Stahlfaktorbereich(*in);
  const double lmin = range.lmin, lmax = range.lmax;
  std::int32_t rflags = 0, total = 0;
  double lambda = lmax;
  auto finish = [&]() {
    out->flags = rflags;
    out->lambda = lambda;
    out->state.evaluations = total;
    return out->state.status == 0 ? 1 : 0;
  };

  if (!Calc_BTN_Grenzzustand(q, F, lmax, control, &out->state, 0)) {
    total += out->state.evaluations;
    rflags |= 0x1000;
    return finish();
  }
  total += out->state.evaluations;
  double gamma = Sicherheitsbeiwert_Ebene(q, out->state.plane, in->gamma0);
  const double r = out->state.lambda / gamma;
  // Even the largest factor does not carry gamma F. The state at lambda_max is returned with flag
  // 0x2, and status still reports a successful solve.
  if (r < 1.0 - 0.001) {
    rflags |= 0x2;
    return finish();
  }
  if (r <= 1.0 + 0.001) return finish();

  // Bracket g(lambda) = load factor / gamma - 1 between A (lambda 0, g -1)
  // and B (lambda_max).
  struct Punkt {
    double lambda, g;
    BTN_Grenzzustand state;
  };
  // A needs no solve: at lambda 0 the search assigns g = -1 and a plane without strain. Its
  // remaining state is only a copy of B's.
  Punkt A = {0.0, -1.0, out->state}, B = {lmax, r - 1.0, out->state};
  A.state.plane.eps0 = 0.0;
  A.state.plane.kappa = 0.0;
  // gA2 is the ordinate used for A in the interpolation. It is reduced separately, while A.g keeps
  // the value that belongs to A.
  double gA2 = -1.0;
  double threshold = 3.0;
  for (int step = 0;; ++step) {
    if (step >= max_steps) {
      // The search did not close its bracket: the result is not valid.
      rflags |= 0x1000;
      return finish();
    }
    const double llo = std::min(A.lambda, B.lambda), lhi = std::max(A.lambda, B.lambda);
    // Width tolerance, relative for large factors and absolute near 0: a lower end of 1 gives
    // 0.002.
    const double delta = 0.001 * (llo + 1.0);
    if (lhi - llo <= delta) {
      lambda = lhi;
      out->state = (lhi == A.lambda) ? A.state : B.state;
      return finish();
    }
    // The whole bracket lies at or below lambda_min, so the minimum governs and flag 0x1 is set.
    // If the upper end is not already close to it, the failure state is solved again at
    // lambda_min, first from the known plane and then from a fresh start.
    if (lhi <= lmin + delta) {
      const Punkt& P = (lhi == A.lambda) ? A : B;
      rflags |= 0x1;
      if (lhi >= lmin - delta) {
        lambda = lhi;
        out->state = P.state;
        return finish();
      }
      out->state.plane = P.state.plane;
      int ok = Calc_BTN_Grenzzustand(q, F, lmin, control, &out->state, 1);
      total += out->state.evaluations;
      if (!ok) {
        ok = Calc_BTN_Grenzzustand(q, F, lmin, control, &out->state, 0);
        total += out->state.evaluations;
      }
      if (ok) {
        lambda = lmin;
      } else {
        lambda = lhi;
        out->state = P.state;
      }
      return finish();
    }
    // Zero of the line through both ends. With B at lambda 3, g = 0.5 and A at 0, gA2 = -1, tau is
    // 1/3 and the trial factor is 2.
    const double tau = B.g / (B.g - gA2);
    const double lt = (1.0 - tau) * B.lambda + tau * A.lambda;
    BTN_Dehnungsebene trial;
    {
      const BTN_Dehnungsebene& a = A.state.plane;
      const BTN_Dehnungsebene& b = B.state.plane;
      // Curvatures are combined as vectors, because averaging the angles would fail where they
      // wrap around.
      const double ky = (1.0 - tau) * b.kappa * std::cos(b.phi) + tau * a.kappa * std::cos(a.phi);
      const double kz = (1.0 - tau) * b.kappa * std::sin(b.phi) + tau * a.kappa * std::sin(a.phi);
      trial.kappa = std::sqrt(ky * ky + kz * kz);
      trial.phi = trial.kappa > 0.0 ? std::atan2(kz, ky) : 0.0;
      trial.eps0 = (1.0 - tau) * b.eps0 + tau * a.eps0;
      trial.w = 0.0;
    }
    if (std::fabs(B.g - A.g) < threshold) {
      out->state.plane = trial;
      out->lambda = lt;
      // Bits 0x101 make the solve start from trial and lt. Success returns at once, with the flags
      // already set to 0 there; failure halves the threshold so that the next attempt waits for a
      // tighter bracket.
      if (Solve_BTN_Bemessung(q, F, in, control, out, flags | 0x101)) {
        out->state.evaluations += total;
        return 1;
      }
      threshold *= 0.5;
      total += out->state.evaluations;
    }
    out->state.plane = trial;
    int ok = Calc_BTN_Grenzzustand(q, F, lt, control, &out->state, 1);
    total += out->state.evaluations;
    if (!ok) {
      ok = Calc_BTN_Grenzzustand(q, F, lt, control, &out->state, 0);
      total += out->state.evaluations;
    }
    if (!ok) {
      rflags |= 0x1000;
      lambda = lt;
      return finish();
    }
    gamma = Sicherheitsbeiwert_Ebene(q, out->state.plane, in->gamma0);
    const double g = out->state.lambda / gamma - 1.0;
    lambda = lt;
    if (std::fabs(g) <= 0.001) return finish();
    // With a change of sign the old B becomes the opposite end. Otherwise A stays and its ordinate
    // is reduced as in the Anderson-Bjoerck method, so that one end cannot hold up the search: B.g
    // = 0.5 and g = 0.2 give the factor 0.6.
    if ((g < 0.0) != (B.g < 0.0)) {
      A = B;
      gA2 = B.g;
    } else {
      double m = 1.0 - g / B.g;
      if (m <= 0.0) m = 0.5;
      gA2 *= m;
    }
    B = {lt, g, out->state};
  }
}

}  // namespace kuvo
