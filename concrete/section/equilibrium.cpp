// Strain state for given internal forces: the equilibrium solve with its
// start plane and residual weights, the solver context and the vector helpers
// that all solvers of the engine share.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <cstring>

#include "concrete/section/internal.h"
#include "concrete/section/solver_context.h"
#include "concrete/section/xmasque.h"

namespace kuvo {

// Solves for the strain plane whose resultants equal given forces and provides the machinery the
// other solvers reuse. A solve fills the context with reference point, weights and weighted
// target, chooses a start plane and runs BTN_Loesen, which calls the residual function for values
// or Jacobian. The test here ends the iteration once the residual norm is within the tolerance: it
// stores the point in the context and sets the flag negative, and BTN_Loesen reads the point back
// from there.
void BTN_Konvergenztest(BTN_Loeserkontext& c, int n, const double* x, const double* f, std::int32_t* flag) {
  double s = 0.0;
  for (int i = 0; i < n; ++i) s += f[i] * f[i];
  if (s <= c.tol2) {
    c.stopped = true;
    for (int i = 0; i < n; ++i) {
      c.x_stop[i] = x[i];
      c.f_stop[i] = f[i];
    }
    *flag = -1;
  }
}

// Runs the nonlinear solver on x in place. The local work arrays hold at most four unknowns.
BTN_Loeserlauf BTN_Loesen(BTN_Loeserkontext& c, Nonlinear_System_Context_Callback fcn, int n, double* x, double tol,
                          std::int32_t maxfev) {
  c.stopped = false;
  c.evaluations = 0;
  std::int32_t nn = n, ld = n, info = 0, count = 0;
  std::int32_t lwa = Nonlinear_Jacobian_Work_Size(n);
  double fvec[4] = {}, fjac[16] = {}, wa[40] = {};
  double xtol = tol * 0.001;
  std::int32_t limit = maxfev;
  Solve_Nonlinear_System_Jacobian(fcn, &c, &nn, x, fvec, fjac, &ld, &xtol, &limit, &info, wa, &lwa, &count);
  BTN_Loeserlauf run;
  const double* f = fvec;
  // A stop by BTN_Konvergenztest is the only success: info is set to -1 so that status becomes 0,
  // the value callers check. The point is taken from the context, as that is the one the test
  // accepted.
  if (info < 0 && c.stopped) {
    for (int i = 0; i < n; ++i) x[i] = c.x_stop[i];
    f = c.f_stop;
    info = -1;
  }
  double s = 0.0;
  for (int i = 0; i < n; ++i) s += f[i] * f[i];
  run.residual = std::sqrt(s);
  run.status = info + 1;
  run.evaluations = c.evaluations;
  return run;
}

BTN_Iterationssteuerung BTN_Steuerung(const BTN_Iterationssteuerung* control) {
  return control ? *control : BTN_Iterationssteuerung{0.0001, 100};
}

void Scale_BTN_Vektor(double* v, double s) {
  for (int i = 0; i < 4; ++i) v[i] *= s;
}

double Dot_BTN_Vektor(const double* a, const double* b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
}

void Shift_BTN_Schnittgroessen(double yr, double zr, double* F) {
  F[1] -= zr * F[0];
  F[2] += yr * F[0];
}

void Shift_BTN_Schnittgroessen(const BTN_Loeserkontext& c, double* F) { Shift_BTN_Schnittgroessen(c.yr, c.zr, F); }

void Transform_BTN_Schnittgroessen(const BTN_Loeserkontext& c, double* F) {
  // The shift has to come first, since the weights k[1] and k[2] apply to moments about the
  // reference point.
  Shift_BTN_Schnittgroessen(c, F);
  for (int i = 0; i < 4; ++i) F[i] *= c.k[i];
}

// Weights for the residuals from area, inertia and the ninth section value. They are scaled so
// that F itself, with moments about the centroid, has the weighted norm 1, which makes the solver
// tolerance relative to the load. A zero F gives weights of 1.
void Calc_BTN_Residuengewichte(BTN_Querschnitt* q, const double* F, double* k) {
  BTN_Querschnittswerte v;
  Calc_BTN_Querschnittswerte(q, 0x0fffffff, 3, &v);
  const double A = v.v[0], yc = v.v[1], zc = v.v[2], I1 = v.v[6], I2 = v.v[7], Se = v.v[9];
  const double N = F[0];
  const double My = F[1] - zc * N, Mz = F[2] + yc * N;
  const double M2 = My * My + Mz * Mz;
  const double I = std::sqrt(I1 * I1 + I2 * I2);
  const double a = A > 0.0 ? 1.0 / A : 1.0;
  const double b = I > 0.0 ? 1.0 / I : 1.0;
  const double cc = Se > 0.0 ? 1.0 / Se : 1.0;
  const double s = a * N * N + b * M2 + cc * F[3] * F[3];
  if (s > 0.0) {
    k[0] = std::sqrt(a / s);
    k[1] = k[2] = std::sqrt(b / s);
    k[3] = std::sqrt(cc / s);
  } else {
    k[0] = k[1] = k[2] = k[3] = 1.0;
  }
}

// Smallest and largest eigenstrain eps0 among the groups whose line has class 1 or 2; both are 0
// if there is none.
void Get_BTN_Vordehnungsbereich(BTN_Querschnitt* q, double* out) {
  out[0] = out[1] = 0.0;
  if (q == nullptr) return;
  Update_BTN_Querschnitt(q, 0);
  bool first = true;
  for (std::int32_t i = 0; i < Get_BTN_Anzahl_Querschnittsgruppen(q); ++i) {
    const Querschnittsgruppe* g = Get_BTN_Querschnittsgruppe(q, i);
    if (g == nullptr) continue;
    const std::uint32_t k = BTN_Klasse(g->linie);
    if (k != 1 && k != 2) continue;
    const double v = g->linie->eigen.eps0;
    if (first) {
      out[0] = out[1] = v;
      first = false;
    } else if (v < out[0]) {
      out[0] = v;
    } else if (v > out[1]) {
      out[1] = v;
    }
  }
}

// Only the direction of the moments enters the start plane; its curvature comes from the size of
// the section.
void Calc_BTN_Startebene(BTN_Querschnitt* q, const double* F, BTN_Dehnungsebene* out) {
  *out = {0.0, -0.0001, 0.0, 0.0};
  BTN_Querschnittswerte v;
  Calc_BTN_Querschnittswerte(q, 0x0fffffff, 2, &v);
  const double A = v.v[0], yc = v.v[1], zc = v.v[2], I1 = v.v[6], I2 = v.v[7], alpha = v.v[8];
  double e[2];
  Get_BTN_Vordehnungsbereich(q, e);
  const double eps_c = -0.0001 - (e[0] + e[1]) / 2.0;
  const double My = F[1] - zc * F[0], Mz = F[2] + yc * F[0];
  const double m1 = My * std::cos(alpha) + Mz * std::sin(alpha);
  const double m2 = Mz * std::cos(alpha) - My * std::sin(alpha);
  const double k1 = m1 * (I1 > 0.0 ? 1.0 / I1 : 1.0);
  const double k2 = m2 * (I2 > 0.0 ? 1.0 / I2 : 1.0);
  if (k1 == 0.0 && k2 == 0.0) {
    *out = {0.0, eps_c, 0.0, 0.0};
    return;
  }
  // Dividing the moments in the principal axes by their inertias gives the curvature direction
  // there; adding alpha turns it back to the section axes.
  const double phi = alpha + std::atan2(k2, k1);
  double r = std::sqrt(std::sqrt(I1 * I1 + I2 * I2) * (A > 0.0 ? 1.0 / A : 1.0));
  // The lower bound keeps the curvature at 1 or less for tiny or empty sections; r = 0.1 gives
  // 0.1.
  if (r < 0.01) r = 0.01;
  const double kappa = 0.01 / r;
  out->phi = phi;
  out->kappa = kappa;
  // eps0 belongs to the origin, so the curvature's share at the centroid is subtracted to leave
  // the strain eps_c there.
  out->eps0 = eps_c - kappa * (yc * std::cos(phi) + zc * std::sin(phi));
  out->w = 0.0;
}

void BTN_Kontext_Gewichtet(BTN_Loeserkontext& c, BTN_Querschnitt* q, double D, double tol, double* target) {
  c.section = q;
  c.D = D;
  c.target = target;
  c.tol2 = tol * tol;
  BTN_Querschnittswerte v;
  Calc_BTN_Querschnittswerte(q, 0x0fffffff, 1, &v);
  c.yr = v.v[1];
  c.zr = v.v[2];
  // The weights need the unshifted forces, because Calc_BTN_Residuengewichte does its own shift to
  // the centroid. Only then may target be transformed in place. The context keeps just the
  // pointer, so the array must outlive the solve.
  Calc_BTN_Residuengewichte(q, target, c.k);
  Transform_BTN_Schnittgroessen(c, target);
}

void BTN_Gleichgewicht_Residuen(void* context, std::int32_t* n, double* x, double* fvec, double* fjac,
                                std::int32_t* ldfjac, std::int32_t* iflag) {
  BTN_Loeserkontext& c = *static_cast<BTN_Loeserkontext*>(context);
  const int m = *n;
  const BTN_Dehnungsebene plane = BTN_Ebene_aus_x(x, m);
  if (*iflag == 1) {
    ++c.evaluations;
    double R[4];
    if (!Calc_BTN_Spannungsresultierende(c.section, &plane, c.D, R)) {
      // Without resultants the residuals are set to 0, but the return skips the convergence test,
      // so this point is not taken for a solution.
      for (int i = 0; i < m; ++i) fvec[i] = 0.0;
      return;
    }
    Transform_BTN_Schnittgroessen(c, R);
    for (int i = 0; i < m; ++i) fvec[i] = R[i] - c.target[i];
    BTN_Konvergenztest(c, m, x, fvec, iflag);
  } else if (*iflag == 2) {
    const int ld = *ldfjac;
    BTN_Spannungsresultierende T;
    const bool ok = Calc_BTN_Spannungsresultierende_Tangente(c.section, &plane, c.D, &T) != 0;
    for (int j = 0; j < m; ++j) {
      double row[4];
      std::memcpy(row, T.r[j + 1], sizeof row);
      Transform_BTN_Schnittgroessen(c, row);
      // T.r[j + 1] holds the derivatives by the plane value j. Column 0 is negated because the
      // solver's unknown is -eps0.
      for (int i = 0; i < m; ++i) fjac[i + j * ld] = ok ? (j == 0 ? -row[i] : row[i]) : 0.0;
    }
  }
}

int Solve_BTN_Gleichgewicht(BTN_Querschnitt* q, const double* F, double D, const BTN_Iterationssteuerung* control,
                            BTN_Gleichgewichtszustand* result, std::int32_t flags) {
  BTN_Loeserkontext c;
  return Solve_BTN_Gleichgewicht(c, q, F, D, control, result, flags);
}

int Solve_BTN_Gleichgewicht(BTN_Loeserkontext& c, BTN_Querschnitt* q, const double* F, double D,
                            const BTN_Iterationssteuerung* control, BTN_Gleichgewichtszustand* result,
                            std::int32_t flags) {
  if (result == nullptr) return 0;
  result->status = 1;
  if (q == nullptr || F == nullptr) return 0;
  Update_BTN_Querschnitt(q, 0);
  // The factor w is a fourth unknown, matched with F[3], only if the section has an active
  // pre-strain; otherwise three equations are solved.
  const int n = Check_BTN_Querschnitt_Vordehnung(q) ? 4 : 3;
  const BTN_Iterationssteuerung ctl = BTN_Steuerung(control);
  double target[4] = {F[0], F[1], F[2], F[3]};
  BTN_Kontext_Gewichtet(c, q, D, ctl.tol, target);
  if (!(flags & 1)) Calc_BTN_Startebene(q, F, &result->plane);
  double x[4];
  BTN_x_aus_Ebene(result->plane, x);
  const BTN_Loeserlauf run = BTN_Loesen(c, BTN_Gleichgewicht_Residuen, n, x, ctl.tol, ctl.maxfev);
  result->plane = BTN_Ebene_aus_x(x, n);
  result->residual = run.residual;
  result->evaluations = run.evaluations;
  result->status = run.status;
  // target is local to this call while the context belongs to the caller, so the pointers are
  // cleared before they would dangle.
  c.section = nullptr;
  c.target = nullptr;
  return result->status == 0 ? 1 : 0;
}

}  // namespace kuvo
