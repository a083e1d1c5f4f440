// Failure of a section along a force direction: the strain-plane solve, the
// solve on the failure boundary (t, angle), the load-multiplier search with
// equilibrium solves, and the equilibrium with its fallback from the failure
// state.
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

// Finds the load multiplier at which a section reaches a given utilisation along the direction of
// F. Calc_BTN_Dehnungszustand chains three methods, each used when the one before gives no usable
// result: a solve for the strain plane, a solve on the failure boundary, and a search over
// multipliers with equilibrium solves. The first two compare only directions, by projecting the
// unit resultant on vectors perpendicular to the target. Calc_BTN_Gleichgewicht goes the other way
// and scales a failure state down to get new start planes when its own solve fails.
double Laenge(const double* v, int n) {
  double s = 0.0;
  for (int i = 0; i < n; ++i) s += v[i] * v[i];
  return std::sqrt(s);
}

double Dot(const double* a, const double* b, int n) {
  double s = 0.0;
  for (int i = 0; i < n; ++i) s += a[i] * b[i];
  return s;
}

// Load factor (R . F) / (F . F) over n components, capped at 1e10.
double Lastfaktor(const double* R, const double* F, int n) {
  const double rf = Dot(R, F, n), ff = Dot(F, F, n);
  // The comparison is written without a division, so a zero F also ends here with 1e10 instead of
  // dividing by 0.
  if (std::fabs(rf) >= 1e10 * ff) return 1e10;
  return rf / ff;
}

// Builds the direction vectors at the first callback of a solve. They come from c.target, so it
// must be shifted to the reference point before the solver starts.
void Basis_bereitstellen(BTN_Loeserkontext& c) {
  if (c.basis_valid) return;
  Build_BTN_Richtungsbasis(c.target, c.d, c.b1, c.b2, c.b3);
  c.basis_valid = 1;
}

double Ausnutzung(BTN_Querschnitt* q, const BTN_Dehnungsebene& plane, bool* ok) {
  BTN_Dehnungsausnutzung u;
  *ok = Calc_BTN_Dehnungsausnutzung(q, &plane, &u) != 0;
  return *ok ? u.v[2] : 0.0;
}

// Plane scaled in eps0, kappa and w, angle kept.
BTN_Dehnungsebene Skaliert(BTN_Dehnungsebene p, double s) {
  p.eps0 *= s;
  p.kappa *= s;
  p.w *= s;
  return p;
}

// Interpolation of two planes (curvature vectors combined).
BTN_Dehnungsebene Interpoliert(const BTN_Dehnungsebene& a, const BTN_Dehnungsebene& b, double tau) {
  // Curvatures are added as vectors: at tau = 0.5, equal curvatures with opposite angles cancel to
  // kappa 0, and phi is then set to 0.
  const double ky = (1.0 - tau) * a.kappa * std::cos(a.phi) + tau * b.kappa * std::cos(b.phi);
  const double kz = (1.0 - tau) * a.kappa * std::sin(a.phi) + tau * b.kappa * std::sin(b.phi);
  BTN_Dehnungsebene r;
  r.kappa = std::sqrt(ky * ky + kz * kz);
  r.phi = r.kappa > 0.0 ? std::atan2(kz, ky) : 0.0;
  r.eps0 = (1.0 - tau) * a.eps0 + tau * b.eps0;
  r.w = (1.0 - tau) * a.w + tau * b.w;
  return r;
}

// ---------------------------------------------------------------------------
// Failure boundary

void Bruchrand_f(const BTN_Loeserkontext& c, const double* x, double* f, bool* ok) {
  // The parameter record holds the angle first and then t, while the solver's x holds t first.
  BTN_Grenzdehnungsparameter par = {x[1], x[0]};
  double R[4];
  f[0] = f[1] = 0.0;
  *ok = Calc_BTN_Grenzresultierende(c.section, &par, c.D, R) != 0;
  if (!*ok) return;
  Shift_BTN_Schnittgroessen(c, R);
  double e[3] = {R[0], R[1], R[2]};
  const double len = Laenge(e, 3);
  if (len > 0.0) {
    for (double& v : e) v /= len;
  } else {
    // A zero resultant has no direction, so a purely axial one is chosen from t: negative below
    // 16, positive from there on.
    e[0] = x[0] < 16.0 ? -1.0 : 1.0;
    e[1] = e[2] = 0.0;
  }
  // Both components vanish when the resultant is parallel to the target, but also when it points
  // the opposite way. Callers therefore check the sign of the load factor as well.
  f[0] = Dot(c.b1, e, 3);
  f[1] = Dot(c.b2, e, 3);
}

void Bruchrand_Residuen(void* context, std::int32_t* n, double* x, double* fvec, double* fjac, std::int32_t* ldfjac,
                        std::int32_t* iflag) {
  (void)n;
  BTN_Loeserkontext& c = *static_cast<BTN_Loeserkontext*>(context);
  if (*iflag == 1 || *iflag == 2) Basis_bereitstellen(c);
  if (*iflag == 1) {
    ++c.evaluations;
    bool ok;
    Bruchrand_f(c, x, fvec, &ok);
    BTN_Konvergenztest(c, 2, x, fvec, iflag);
  } else if (*iflag == 2) {
    const int ld = *ldfjac;
    fjac[0] = fjac[1] = fjac[ld] = fjac[1 + ld] = 0.0;
    double f[2], fa[2], fb[2];
    bool ok;
    Bruchrand_f(c, x, f, &ok);
    // If the boundary cannot be evaluated, the Jacobian columns not yet calculated stay 0.
    if (!ok) return;
    // The derivative by t is a backward difference, the one by the angle a central difference over
    // 0.002.
    double xt[2] = {x[0] - 0.001, x[1]};
    Bruchrand_f(c, xt, fa, &ok);
    if (!ok) return;
    fjac[0] = (f[0] - fa[0]) / 0.001;
    fjac[1] = (f[1] - fa[1]) / 0.001;
    double xm[2] = {x[0], x[1] - 0.001}, xp[2] = {x[0], x[1] + 0.001};
    Bruchrand_f(c, xm, fa, &ok);
    if (!ok) return;
    Bruchrand_f(c, xp, fb, &ok);
    if (!ok) return;
    fjac[ld] = (fb[0] - fa[0]) / 0.002;
    fjac[1 + ld] = (fb[1] - fa[1]) / 0.002;
  } else if (*iflag == 3) {
    // Step limitation: half-axes 0.35 in the angle, at most 2 in t (less near
    // the ends of its range).
    const double t = x[0];
    const double h_angle = 0.35;
    double h_t = 2.0;
    if (t <= 3.0) h_t = std::min(2.0, std::max(0.5 * std::fabs(t), 0.5));
    if (t >= 30.0) h_t = std::min(2.0, std::max(0.5 * std::fabs(33.0 - t), 0.5));
    // Here fvec carries the step. Both parts are divided by the same r, so its direction is kept:
    // near t = 16 a step of 4 in t alone gives r = 2 and is cut to 2. At t = 1 the half-axis is
    // only 0.5.
    const double r = std::sqrt((fvec[0] / h_t) * (fvec[0] / h_t) + (fvec[1] / h_angle) * (fvec[1] / h_angle));
    if (r > 1.0) {
      fvec[0] /= r;
      fvec[1] /= r;
    }
  }
}

// ---------------------------------------------------------------------------
// Limit state by the strain plane

void Grenzzustand_e(const BTN_Loeserkontext& c, const BTN_Dehnungsebene& plane, int n, double* R, double* e,
                    double* len) {
  // Shifts the caller's R in place and turns its first n components into a unit vector e. For a
  // zero resultant e is axial with the sign of eps0, so the direction residuals remain defined.
  Shift_BTN_Schnittgroessen(c, R);
  for (int i = 0; i < 4; ++i) e[i] = i < n ? R[i] : 0.0;
  *len = Laenge(e, n);
  if (*len > 0.0) {
    for (int i = 0; i < n; ++i) e[i] /= *len;
  } else {
    e[0] = plane.eps0 < 0.0 ? -1.0 : 1.0;
    e[1] = e[2] = e[3] = 0.0;
  }
}

void Grenzzustand_Richtungen(const BTN_Loeserkontext& c, const double* e, int n, double* f) {
  const double* b[3] = {c.b1, c.b2, c.b3};
  for (int i = 0; i < n - 1; ++i) f[i] = Dot(b[i], e, n);
}

// The first n - 1 residuals are the components of the unit resultant across the target, the last
// is LF minus the utilisation. The size of F plays no part, only its direction.
void Grenzzustand_Residuen(void* context, std::int32_t* nn, double* x, double* fvec, double* fjac,
                           std::int32_t* ldfjac, std::int32_t* iflag) {
  BTN_Loeserkontext& c = *static_cast<BTN_Loeserkontext*>(context);
  const int n = *nn;
  if (*iflag == 1 || *iflag == 2) Basis_bereitstellen(c);
  const BTN_Dehnungsebene plane = BTN_Ebene_aus_x(x, n);
  if (*iflag == 1) {
    ++c.evaluations;
    bool ok;
    double u = Ausnutzung(c.section, plane, &ok);
    // If the utilisation is unknown it is taken as LF, which makes the last residual 0 and leaves
    // the direction residuals to decide.
    if (!ok) u = c.LF;
    double R[4], e[4], len;
    Calc_BTN_Spannungsresultierende(c.section, &plane, c.D, R);
    Grenzzustand_e(c, plane, n, R, e, &len);
    Grenzzustand_Richtungen(c, e, n, fvec);
    fvec[n - 1] = c.LF - u;
    BTN_Konvergenztest(c, n, x, fvec, iflag);
  } else if (*iflag == 2) {
    const int ld = *ldfjac;
    BTN_Spannungsresultierende T;
    if (!Calc_BTN_Spannungsresultierende_Tangente(c.section, &plane, c.D, &T)) {
      for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) fjac[i + j * ld] = 0.0;
      return;
    }
    double R[4], e[4], len, f[4];
    // T.r[0] holds the resultant that belongs to the tangent, so no separate calculation of R is
    // needed.
    std::memcpy(R, T.r[0], sizeof R);
    Grenzzustand_e(c, plane, n, R, e, &len);
    Grenzzustand_Richtungen(c, e, n, f);
    const double inv = len > 0.0 ? 1.0 / len : 1.0;
    const double* b[3] = {c.b1, c.b2, c.b3};
    for (int j = 0; j < n; ++j) {
      double g[4];
      std::memcpy(g, T.r[j + 1], sizeof g);
      Shift_BTN_Schnittgroessen(c, g);
      const double eg = Dot(e, g, n);
      for (int i = 0; i < n - 1; ++i) {
        // Derivative of a normalised vector: the part of g along e only changes the length, so its
        // share f[i] * eg is removed before dividing by the length. Column 0 is negated for the
        // unknown -eps0.
        const double v = (Dot(b[i], g, n) - f[i] * eg) * inv;
        fjac[i + j * ld] = j == 0 ? -v : v;
      }
      double xm[4], xp[4];
      std::memcpy(xm, x, sizeof(double) * n);
      std::memcpy(xp, x, sizeof(double) * n);
      xm[j] -= 0.001;
      xp[j] += 0.001;
      bool ok;
      const double um = Ausnutzung(c.section, BTN_Ebene_aus_x(xm, n), &ok);
      const double up = Ausnutzung(c.section, BTN_Ebene_aus_x(xp, n), &ok);
      // The residual is LF - u, so the central difference is taken as lower minus upper value.
      fjac[(n - 1) + j * ld] = (um - up) / 0.002;
    }
  }
}

// Start correction of the pre-strain factor w: least-squares fits of F by
// two scaled planes (F and resultants unshifted).
void Vordehnung_Startkorrektur(BTN_Querschnitt* q, const double* F, double D, double LF, BTN_Dehnungsebene* plane) {
  // The first of the two planes has no strain or curvature of its own, only w, with its sign
  // opposite to F[3]. It is then scaled to the utilisation LF where that can be calculated.
  BTN_Dehnungsebene P = {0.0, 0.0, 0.0, F[3] < 0.0 ? 10.0 : -10.0};
  bool ok;
  const double uP = Ausnutzung(q, P, &ok);
  if (ok && uP > 0.0) P.w *= LF / uP;
  double RP[4];
  Calc_BTN_Spannungsresultierende(q, &P, D, RP);
  for (int counter = 0;; ++counter) {
    const double u = Ausnutzung(q, *plane, &ok);
    // Without a positive utilisation the plane cannot be scaled to LF, and it is left as it
    // stands.
    if (!ok || u <= 0.0) return;
    const BTN_Dehnungsebene Q = Skaliert(*plane, LF / u);
    if (counter >= 10) return;
    double RQ[4];
    Calc_BTN_Spannungsresultierende(q, &Q, D, RQ);
    const double a = Dot_BTN_Vektor(RP, RP), b = Dot_BTN_Vektor(RP, RQ), cc = Dot_BTN_Vektor(RQ, RQ);
    const double d = Dot_BTN_Vektor(F, RP), e = Dot_BTN_Vektor(F, RQ);
    const double det = a * cc - b * b;
    // The two resultants are parallel or one is zero, so the fit has no unique solution.
    if (det == 0.0) return;
    // Solution of the 2 x 2 normal equations for alpha RP + beta RQ closest to F.
    const double alpha = (cc * d - b * e) / det, beta = (a * e - b * d) / det;
    const BTN_Dehnungsebene aP = Skaliert(P, alpha), bQ = Skaliert(Q, beta);
    Add_BTN_Dehnungsebene(&aP, &bQ, plane);
    // The scaled plane of this pass becomes the first plane of the next, so each fit after the
    // first uses the two latest planes. P and RP must change together.
    P = Q;
    std::memcpy(RP, RQ, sizeof RP);
  }
}

}  // namespace

// Gives d as the unit target and three unit vectors perpendicular to it and to one another, by
// Gram-Schmidt. A zero target uses the first axis as d.
void Build_BTN_Richtungsbasis(const double* target, double* d, double* b1, double* b2, double* b3) {
  const double len = Laenge(target, 4);
  for (int i = 0; i < 4; ++i) d[i] = len > 0.0 ? target[i] / len : (i == 0 ? 1.0 : 0.0);
  // Finds the axis closest to d and leaves it out, because its remainder after removing d could be
  // almost zero. For d = (0.6, 0.8, 0, 0) axis 1 is dropped and b1 becomes (0.8, -0.6, 0, 0).
  int k = 3;
  for (int i = 2; i >= 0; --i) {
    if (std::fabs(1.0 - d[i] * d[i]) < std::fabs(1.0 - d[k] * d[k])) k = i;
  }
  int axes[3], m = 0;
  for (int i = 0; i < 4; ++i)
    if (i != k) axes[m++] = i;
  double* b[3] = {b1, b2, b3};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 4; ++i) b[j][i] = (i == axes[j] ? 1.0 : 0.0) - d[axes[j]] * d[i];
  }
  auto normalise = [](double* v, int axis) {
    const double l = Laenge(v, 4);
    if (l > 0.0) {
      for (int i = 0; i < 4; ++i) v[i] /= l;
    } else {
      for (int i = 0; i < 4; ++i) v[i] = i == axis ? 1.0 : 0.0;
    }
  };
  auto project_off = [](double* v, const double* u) {
    const double p = Dot(v, u, 4);
    if (p != 0.0)
      for (int i = 0; i < 4; ++i) v[i] -= p * u[i];
  };
  // Axes are used in ascending order. If target[3] is 0, axis 3 therefore comes last, and b1 and
  // b2 have no fourth component. The solves with three force components, which use just these two,
  // then lose nothing.
  normalise(b1, axes[0]);
  project_off(b2, b1);
  normalise(b2, axes[1]);
  project_off(b3, b1);
  project_off(b3, b2);
  normalise(b3, axes[2]);
}

// Estimates angle and t of the boundary point for the direction of F, as a start for the solvers.
// It expects F unshifted and makes its own shifted copy for the moments.
int Find_BTN_Grenzdehnungsparameter(BTN_Querschnitt* q, const double* F, double D, double yr, double zr,
                                    BTN_Grenzdehnungsparameter* out) {
  if (q == nullptr || F == nullptr || out == nullptr) return 0;
  const double pi = 4.0 * std::atan(1.0);
  double Fs[4] = {F[0], F[1], F[2], F[3]};
  Shift_BTN_Schnittgroessen(yr, zr, Fs);
  const double My = Fs[1], Mz = Fs[2];
  const double M = std::sqrt(My * My + Mz * Mz);
  const double phi = (F[0] == 0.0 && M == 0.0) ? 0.0 : std::atan2(F[0], M);
  // t0 follows the ratio of axial force to moment: a pure moment gives 16 and pure compression 16
  // - 15 = 1. Pure tension would give 31 and is limited to 20.
  double t0 = 16.0 + 30.0 * phi / pi;
  t0 = std::min(20.0, std::max(1.0, t0));

  // Secant stiffness of moments against curvature from two probes.
  double K11 = 1.0, K12 = 0.0, K21 = 0.0, K22 = 1.0;
  auto probe = [&](double angle, double* R, double* kappa) {
    BTN_Grenzdehnungsparameter par = {angle, t0};
    BTN_Dehnungsebene plane;
    if (!Calc_BTN_Grenzresultierende(q, &par, D, R)) return false;
    if (!Calc_BTN_Grenzdehnungsebene(q, &par, &plane)) return false;
    Shift_BTN_Schnittgroessen(yr, zr, R);
    *kappa = plane.kappa;
    // A plane without curvature is refused because the stiffness is obtained by dividing by it;
    // the defaults of the unit matrix then stay in place.
    return plane.kappa != 0.0;
  };
  double R[4], kappa;
  // At 0 or pi the sine vanishes, so this probe yields the first column of the stiffness alone;
  // the probe at plus or minus pi / 2 yields the second.
  double angle = Mz >= 0.0 ? pi : 0.0;
  if (probe(angle, R, &kappa)) {
    K11 = R[1] / (kappa * std::cos(angle));
    K21 = R[2] / (kappa * std::cos(angle));
  }
  angle = My < 0.0 ? -pi / 2.0 : pi / 2.0;
  if (probe(angle, R, &kappa)) {
    K12 = R[1] / (kappa * std::sin(angle));
    K22 = R[2] / (kappa * std::sin(angle));
  }
  const double det = K11 * K22 - K21 * K12;
  double theta0 = 0.0;
  if (det != 0.0) {
    // Solves the stiffness for the curvature vector belonging to the moments. Only its direction
    // is used, as the angle theta0.
    const double cc = (My * K22 - Mz * K12) / det, s = (Mz * K11 - My * K21) / det;
    theta0 = (cc == 0.0 && s == 0.0) ? 0.0 : std::atan2(s, cc);
  } else if (M > 0.0) {
    theta0 = std::atan2(Mz, My) + pi / 2.0;
  }

  // Cosine of the angle between the boundary resultant and F, the measure of how well t fits. 0
  // stands for a failed calculation or a zero vector.
  auto cosine = [&](double t) {
    BTN_Grenzdehnungsparameter par = {theta0, t};
    double Rt[4];
    if (!Calc_BTN_Grenzresultierende(q, &par, D, Rt)) return 0.0;
    const double a = Laenge(Rt, 3), b = Laenge(F, 3);
    if (a == 0.0 || b == 0.0) return 0.0;
    return Dot(Rt, F, 3) / (a * b);
  };
  double t = t0;
  double c0 = cosine(t);
  // t is improved only if the resultant is more than 60 degrees off the direction of F.
  if (c0 < 0.5) {
    double step = F[0] > 0.0 ? 0.5 : -0.5;
    auto inside = [](double v) { return v >= 0.0 && v <= 33.0; };
    // A neighbour outside 0 to 33 counts as no improvement, so the walk cannot start in that
    // direction.
    double cp = inside(t + step) ? cosine(t + step) : c0;
    const double cm = inside(t - step) ? cosine(t - step) : c0;
    if (cm > cp) {
      cp = cm;
      step = -step;
    }
    if (cp > c0) {
      // Walks in steps of 0.5 while the cosine grows. The bounded range ends the loop at the
      // latest.
      for (;;) {
        const double tn = t + step;
        if (!inside(tn)) break;
        const double cn = cosine(tn);
        if (!(cn > c0)) break;
        t = tn;
        c0 = cn;
      }
    }
  }
  *out = {theta0, t};
  return 1;
}

namespace {

// The record of an unweighted solve (failure boundary, limit state) of q
// about the reference point (yr, zr): all weights 1, no basis built yet.
BTN_Loeserkontext Ungewichteter_Kontext(BTN_Querschnitt* q, double D, double tol, double yr, double zr,
                                        double* target) {
  BTN_Loeserkontext c;
  c.section = q;
  c.D = D;
  // Only the pointer is stored and the basis is built later, so callers can still shift target
  // after this call.
  c.target = target;
  c.tol2 = tol * tol;
  c.yr = yr;
  c.zr = zr;
  return c;
}

}  // namespace

// Solves for the boundary point whose resultant about (yr, zr) is parallel to F. Bit 1 in flags
// starts from result->pair instead of an estimate.
int Solve_BTN_Bruchrand(BTN_Querschnitt* q, const double* F, double D, const BTN_Iterationssteuerung* control,
                        double yr, double zr, BTN_Bruchrandzustand* result, std::int32_t flags) {
  if (result == nullptr) return 0;
  result->status = 1;
  if (q == nullptr || F == nullptr) return 0;
  const BTN_Iterationssteuerung ctl = BTN_Steuerung(control);
  double target[4] = {F[0], F[1], F[2], F[3]};
  BTN_Loeserkontext c = Ungewichteter_Kontext(q, D, ctl.tol, yr, zr, target);
  if (!(flags & 1)) Find_BTN_Grenzdehnungsparameter(q, F, D, yr, zr, &result->pair);
  // The estimate above shifts F itself, so target is shifted separately, before the solver builds
  // its basis from it.
  Shift_BTN_Schnittgroessen(c, target);
  double x[2] = {result->pair.t, result->pair.angle};
  const BTN_Loeserlauf run = BTN_Loesen(c, Bruchrand_Residuen, 2, x, ctl.tol, ctl.maxfev);
  result->status = run.status;
  result->residual = run.residual;
  const double two_pi = 8.0 * std::atan(1.0);
  result->pair.t = x[0];
  // The solver's angle is unbounded. fmod keeps the sign, so a negative rest gets a full turn
  // added: -pi / 2 becomes 3 pi / 2.
  double a = std::fmod(x[1], two_pi);
  if (a < 0.0) a += two_pi;
  result->pair.angle = a;
  Calc_BTN_Grenzresultierende(q, &result->pair, D, result->R);
  // R is calculated about the origin and compared with the original F, using the three components
  // that the boundary solve covers.
  result->lambda = Lastfaktor(result->R, F, 3);
  result->evaluations = run.evaluations;
  return result->status == 0 ? 1 : 0;
}

// Solves for the plane with utilisation LF whose resultant is parallel to F. Bit 1 in flags starts
// from result->plane; otherwise the estimated boundary plane is used.
int Solve_BTN_Grenzzustand(BTN_Querschnitt* q, const double* F, double D, const BTN_Iterationssteuerung* control,
                           double yr, double zr, BTN_Grenzzustand* result, std::int32_t flags, double LF) {
  if (result == nullptr) return 0;
  result->status = 1;
  if (q == nullptr || F == nullptr) return 0;
  Update_BTN_Querschnitt(q, 0);
  const int n = Check_BTN_Querschnitt_Vordehnung(q) ? 4 : 3;
  const BTN_Iterationssteuerung ctl = BTN_Steuerung(control);
  double target[4] = {F[0], F[1], F[2], F[3]};
  BTN_Loeserkontext c = Ungewichteter_Kontext(q, D, ctl.tol, yr, zr, target);
  c.LF = LF;
  if (!(flags & 1)) {
    result->plane = {0.0, 0.0, 0.0, 0.0};
    BTN_Grenzdehnungsparameter par;
    BTN_Dehnungsebene plane;
    Find_BTN_Grenzdehnungsparameter(q, F, D, yr, zr, &par);
    if (Calc_BTN_Grenzdehnungsebene(q, &par, &plane)) {
      result->plane = {plane.phi, plane.eps0, plane.kappa, 0.0};
      // The boundary plane starts with w = 0. The correction is needed only if w is an unknown and
      // F[3] asks for a share of it.
      if (n == 4 && F[3] != 0.0) Vordehnung_Startkorrektur(q, F, D, LF, &result->plane);
    }
  }
  Shift_BTN_Schnittgroessen(c, target);
  double x[4];
  BTN_x_aus_Ebene(result->plane, x);
  const BTN_Loeserlauf run = BTN_Loesen(c, Grenzzustand_Residuen, n, x, ctl.tol, ctl.maxfev);
  result->plane = BTN_Ebene_aus_x(x, n);
  result->residual = run.residual;
  result->status = run.status;
  Calc_BTN_Spannungsresultierende(q, &result->plane, D, result->R);
  result->lambda = Lastfaktor(result->R, F, 4);
  // This is the requested utilisation, not one calculated from the plane, so it says something
  // only when the status is 0.
  result->utilisation = LF;
  result->evaluations = run.evaluations;
  return result->status == 0 ? 1 : 0;
}

// Delivers the reference point for the shifted moments and, in ref, a typical size for each force
// component: the larger of the load itself and the resultant of a limit state in that direction.
// Probes that fail leave the load's own value.
int Calc_BTN_Bezugswerte(BTN_Querschnitt* q, const double* F, double D, double* ref, double* yr_out, double* zr_out) {
  if (q == nullptr || F == nullptr) return 0;
  // Reference point: the line of action of the axial limit state's
  // resultant (the origin when its axial force is negligible).
  double yr = 0.0, zr = 0.0;
  const bool pre = Check_BTN_Querschnitt_Vordehnung(q) != 0;
  double rN = std::fabs(F[0]), rW = std::fabs(F[3]);
  const double pi = 4.0 * std::atan(1.0);
  double R[4];
  // t = 33 is the tension end of the boundary and 0 the compression end.
  BTN_Grenzdehnungsparameter axial = {0.0, F[0] > 0.0 ? 33.0 : 0.0};
  if (Calc_BTN_Grenzresultierende(q, &axial, D, R)) {
    if (std::fabs(R[0]) > 0.000001 * std::sqrt(R[1] * R[1] + R[2] * R[2])) {
      // Chosen so that the moments of this axial limit state become 0 after the shift. The test
      // above avoids dividing by a negligible axial force, which would put the point far away.
      yr = -R[2] / R[0];
      zr = R[1] / R[0];
    }
    rN = std::max(rN, std::fabs(R[0]));
    rW = std::max(rW, std::fabs(R[3]));
  }
  if (pre) {
    BTN_Dehnungsebene P = {0.0, 0.0, 0.0, F[3] >= 0.0 ? -10.0 : 10.0};
    BTN_Dehnungsausnutzung u;
    // Scales the plane with w alone to utilisation 1, so that its R[3] is a limit value.
    if (Calc_BTN_Dehnungsausnutzung(q, &P, &u) && u.v[2] > 0.0) P.w /= u.v[2];
    if (Calc_BTN_Spannungsresultierende(q, &P, D, R)) rW = std::max(rW, std::fabs(R[3]));
  }
  double Fs[4] = {F[0], F[1], F[2], F[3]};
  Shift_BTN_Schnittgroessen(yr, zr, Fs);
  double rMy = std::fabs(Fs[1]), rMz = std::fabs(Fs[2]);
  // The moments are compared about the new reference point, so the load was shifted first and each
  // probe is shifted before its value is used.
  BTN_Grenzdehnungsparameter by = {Fs[1] < 0.0 ? -pi / 2.0 : pi / 2.0, 12.0};
  if (Calc_BTN_Grenzresultierende(q, &by, D, R)) {
    Shift_BTN_Schnittgroessen(yr, zr, R);
    rMy = std::max(rMy, std::fabs(R[1]));
  }
  BTN_Grenzdehnungsparameter bz = {Fs[2] >= 0.0 ? pi : 0.0, 12.0};
  if (Calc_BTN_Grenzresultierende(q, &bz, D, R)) {
    Shift_BTN_Schnittgroessen(yr, zr, R);
    rMz = std::max(rMz, std::fabs(R[2]));
  }
  if (ref) {
    ref[0] = rN;
    ref[1] = rMy;
    ref[2] = rMz;
    ref[3] = rW;
  }
  if (yr_out) *yr_out = yr;
  if (zr_out) *zr_out = zr;
  return 1;
}

// Factor that lifts a very small load to a thousandth of the reference size. With r = 1000 and f =
// 0.5 it is 2. It is limited to 1000000, which also covers f = 0 when r is positive.
double Calc_BTN_Lastskalierung(const double* F, const double* ref) {
  const double f = Laenge(F, 4), r = Laenge(ref, 4);
  if (f >= 0.001 * r) return 1.0;
  if (f * 1000000.0 <= 0.001 * r) return 1000000.0;
  return 0.001 * r / f;
}

int Calc_BTN_Dehnungszustand(BTN_Querschnitt* q, const double* F, double D, const BTN_Iterationssteuerung* control,
                             BTN_Grenzzustand* result, std::int32_t flags, double LF) {
  if (result == nullptr || q == nullptr || F == nullptr) return 0;
  // A negative multiplier marks the result as unusable until a method provides a valid one.
  result->lambda = -1.0;
  std::int32_t total = 0;
  double Fc[4] = {F[0], F[1], F[2], F[3]};
  double ref[4], yr = 0.0, zr = 0.0;
  Calc_BTN_Bezugswerte(q, Fc, D, ref, &yr, &zr);
  const double s = Calc_BTN_Lastskalierung(Fc, ref);
  if (s != 1.0) Scale_BTN_Vektor(Fc, s);
  auto finish = [&](int r) {
    result->evaluations = total;
    // The methods below work with s times F, so their multiplier refers to the scaled load: with s
    // = 2 a multiplier of 3 means 6 for the original F.
    result->lambda *= s;
    return r;
  };
  double mu0 = 1.0, best = 0.1;

  // Method 1: the strain plane.
  int ok = Solve_BTN_Grenzzustand(q, Fc, D, control, yr, zr, result, flags, LF);
  total += result->evaluations;
  // A converged solve with a negative multiplier has found the opposite direction and is rejected.
  if (ok && result->lambda >= 0.0) return finish(1);
  if (!ok && result->lambda > 0.0 && result->residual < best) {
    // A nearly converged solve still tells roughly where failure lies. Half its multiplier starts
    // the search of method 3 below that load.
    mu0 = 0.5 * result->lambda;
    best = result->residual;
  }

  // Method 2: the failure boundary.
  if (!(flags & 6)) {
    BTN_Bruchrandzustand b;
    std::memset(&b, 0, sizeof b);
    // b holds no start values, so bit 1 is removed and the solve makes its own estimate.
    const int ok2 = Solve_BTN_Bruchrand(q, Fc, D, control, yr, zr, &b, flags & ~1);
    total += b.evaluations;
    if (ok2 && b.lambda >= 0.0) {
      BTN_Dehnungsebene plane;
      BTN_Dehnungsausnutzung u;
      // The boundary point is accepted only if the utilisation recalculated from its plane is 1
      // within 0.001.
      if (Calc_BTN_Grenzdehnungsebene(q, &b.pair, &plane) && Calc_BTN_Dehnungsausnutzung(q, &plane, &u) &&
          std::fabs(u.v[2] - 1.0) <= 0.001) {
        result->plane = plane;
        std::memcpy(result->R, b.R, sizeof b.R);
        result->residual = b.residual;
        result->lambda = b.lambda;
        result->status = 0;
        result->utilisation = u.v[2];
        return finish(1);
      }
    } else if (!ok2 && b.lambda > 0.0 && b.residual < best) {
      mu0 = 0.5 * b.lambda;
    }
  }
  // Bit 2 limits the call to the strain plane; bit 4 skips only the failure boundary.
  if (flags & 2) return finish(0);

  // Method 3: load-multiplier search with equilibrium solves.
  double mu = mu0;
  // -1 marks an end of the bracket that has not been found yet. The low end holds a state with
  // utilisation up to LF, the high end one above it.
  double u_lo = -1.0, mu_lo = -1.0, u_hi = -1.0, mu_hi = -1.0, res_lo = 0.0;
  BTN_Dehnungsebene plane_lo = {}, plane_hi = {};
  bool retry = false;
  for (int iteration = 0; iteration < 100; ++iteration) {
    double G[4] = {Fc[0], Fc[1], Fc[2], Fc[3]};
    Scale_BTN_Vektor(G, mu);
    BTN_Gleichgewichtszustand state;
    std::memset(&state, 0, sizeof state);
    int start = 1;
    // The start plane is interpolated between both ends, or scaled in proportion to the load from
    // the one known end. Without either, the equilibrium solve makes its own.
    if (u_lo >= 0.0 && u_hi >= 0.0) {
      state.plane = Interpoliert(plane_lo, plane_hi, (mu - mu_lo) / (mu_hi - mu_lo));
    } else if (mu_lo > 0.0) {
      state.plane = Skaliert(plane_lo, mu / mu_lo);
    } else if (mu_hi > 0.0) {
      state.plane = Skaliert(plane_hi, mu / mu_hi);
    } else {
      start = 0;
    }
    const int solved = Solve_BTN_Gleichgewicht(q, G, D, control, &state, start);
    total += state.evaluations;
    if (!solved) {
      // No equilibrium was found, so the load is probably too large. The multiplier moves three
      // quarters of the way back to the low end, for example from 2 to 1.25 with mu_lo = 1, or
      // drops to a quarter.
      mu = u_lo >= 0.0 ? 0.25 * mu + 0.75 * mu_lo : 0.25 * mu;
      continue;
    }
    BTN_Dehnungsausnutzung ua;
    const bool have_u = Calc_BTN_Dehnungsausnutzung(q, &state.plane, &ua) != 0;
    if (have_u) {
      const double u = ua.v[2];
      // Once a state with utilisation up to 4 LF has been seen, retry stays set, and each solved
      // step also offers its plane to the strain-plane solve as a start.
      if (!retry && std::fabs(LF - u) <= 3.0 * LF) retry = true;
      if (u > LF) {
        u_hi = u;
        mu_hi = mu;
        plane_hi = state.plane;
      } else {
        u_lo = u;
        mu_lo = mu;
        plane_lo = state.plane;
        res_lo = state.residual;
      }
    }
    if (retry) {
      result->plane = state.plane;
      // This overwrites result even when it fails, so the final state is filled in again from the
      // low end after the loop.
      const int ok1 = Solve_BTN_Grenzzustand(q, Fc, D, control, yr, zr, result, flags | 1, LF);
      total += result->evaluations;
      if (ok1 && result->lambda >= 0.0) return finish(1);
    }
    if (u_hi < 0.0) {
      if (u_lo < 0.0) {
        mu *= 2.0;
      } else {
        // Only a low end is known: the multiplier is extrapolated in proportion to the
        // utilisation. mu_lo = 0.5 with u_lo = 0.4 and LF = 1 gives 1.25. If that is no increase,
        // 1.25 mu forces one.
        const double mu_e = u_lo > 0.0 ? mu_lo * LF / u_lo : 2.0 * mu;
        mu = mu_e > mu ? mu_e : 1.25 * mu;
      }
    } else if (u_lo < 0.0) {
      // Only a high end is known: the same proportion downwards, or 0.75 mu if it would not reduce
      // the load.
      const double mu_e = mu_hi * LF / u_hi;
      mu = mu_e < mu ? mu_e : 0.75 * mu;
    } else {
      // The bracket is closed when the multipliers differ by less than 1 percent or the low end
      // comes within 1 percent of LF.
      if (mu_hi - mu_lo < 0.01 * mu_lo || LF - u_lo < 0.01 * LF) break;
      const double tau = (LF - u_lo) / (u_hi - u_lo);
      mu = (1.0 - tau) * mu_lo + tau * mu_hi;
    }
  }
  // The low end is returned because its utilisation does not exceed LF. Without one there is no
  // usable state.
  if (u_lo < 0.0) return finish(0);
  result->plane = plane_lo;
  Calc_BTN_Spannungsresultierende(q, &plane_lo, D, result->R);
  const double ff = Dot(Fc, Fc, 4);
  result->lambda = ff != 0.0 ? Dot(result->R, Fc, 4) / ff : 0.0;
  result->status = 0;
  result->residual = res_lo;
  result->utilisation = u_lo;
  return finish(1);
}

int Calc_BTN_Grenzzustand(BTN_Querschnitt* q, const double* F, double D, const BTN_Iterationssteuerung* control,
                          BTN_Grenzzustand* result, std::int32_t flags) {
  return Calc_BTN_Dehnungszustand(q, F, D, control, result, flags, 1.0);
}

int Calc_BTN_Gleichgewicht(BTN_Querschnitt* q, const double* F, double D, const BTN_Iterationssteuerung* control,
                           BTN_Gleichgewichtszustand* result, std::int32_t flags) {
  const int r = Solve_BTN_Gleichgewicht(q, F, D, control, result, flags);
  // The fallback runs only for a failed solve with valid arguments, and bit 2 in flags turns it
  // off.
  if (r == 1 || q == nullptr || F == nullptr || result == nullptr || (flags & 2)) return r;
  std::int32_t count = result->evaluations;
  BTN_Grenzzustand state;
  std::memset(&state, 0, sizeof state);
  const int ok = Calc_BTN_Grenzzustand(q, F, D, control, &state, 0);
  count += state.evaluations;
  // The multiplier is a divisor below, so 0 ends the fallback.
  if (!ok || state.lambda == 0.0) {
    result->evaluations = count;
    return 0;
  }
  int last = 0;
  for (double c : {8.0, 4.0, 2.0, 1.0}) {
    // The failure state carries about lambda times F, so 1 / lambda scales its plane to the load
    // F. The divisors 8, 4, 2 and 1 begin with much smaller strains and approach that plane:
    // lambda = 2 and c = 4 give g = 1/8.
    const double g = 1.0 / (state.lambda * c);
    result->plane = Skaliert(state.plane, g);
    Set_BTN_Linienvordehnungsfaktor(q, g);
    last = Solve_BTN_Gleichgewicht(q, F, D, control, result, 1);
    // The factor lives in the section and would affect later calculations, so it is set back to 1
    // right after the solve, before its result is examined.
    Set_BTN_Linienvordehnungsfaktor(q, 1.0);
    count += result->evaluations;
    if (last) break;
  }
  result->evaluations = count;
  return last;
}

}  // namespace kuvo
