// Brent's method: inverse quadratic interpolation, the secant and bisection
// on a bracketing interval (R. P. Brent, Algorithms for Minimization without
// Derivatives, 1973, ch. 4).
#include "common/nonlinear/brent.h"

#include <algorithm>
#include <cmath>

namespace kuvo {

namespace {

// Zero has no sign here, so an end value of exactly 0 passes as bracketed.
bool Gleiches_Vorzeichen(double a, double b) { return (a > 0.0 && b > 0.0) || (a < 0.0 && b < 0.0); }

}  // namespace

double Find_Root_Brent(double x_a, double f_a, double x_b, double f_b, Brent_Funktion function, int iteration_limit,
                       double x_tolerance, double f_tolerance, void* context, std::int32_t* status, double* f_value) {
  std::int32_t local_status = -3;
  std::int32_t& st = status != nullptr ? *status : local_status;
  st = -3;
  if (f_value != nullptr) *f_value = 0.0;
  if (Gleiches_Vorzeichen(f_a, f_b) || function == nullptr) return 0.0;
  double x_c = x_b, f_c = f_b;
  double d = x_b - x_a, e = d;
  st = -2;
  for (int iteration = 1; iteration <= iteration_limit; ++iteration) {
    // Restores the bracket: the root lies between x_b and x_c, so x_c returns to the previous
    // point when both signs agree.
    if (Gleiches_Vorzeichen(f_b, f_c)) {
      x_c = x_a;
      f_c = f_a;
      d = e = x_b - x_a;
    }
    // Keeps the smaller residual at x_b, the estimate that is answered.
    if (std::fabs(f_c) < std::fabs(f_b)) {
      x_a = x_b;
      x_b = x_c;
      x_c = x_a;
      f_a = f_b;
      f_b = f_c;
      f_c = f_a;
    }
    // Tested before any call, so a good end point gives status 1 without evaluating the function.
    if (std::fabs(f_b) <= f_tolerance) {
      st = iteration;
      if (f_value != nullptr) *f_value = f_b;
      return x_b;
    }
    const double tol1 = 2e-12 * std::fabs(x_b) + x_tolerance / 2.0;
    const double xm = (x_c - x_b) / 2.0;
    if (std::fabs(xm) <= tol1) {
      st = -1;
      if (f_value != nullptr) *f_value = f_b;
      return x_b;
    }
    if (std::fabs(e) >= tol1 && std::fabs(f_a) > std::fabs(f_b)) {
      // Inverse quadratic interpolation, or the secant when only two points.
      const double s = f_b / f_a;
      double p, q;
      // Secant example: f = -4 at 0 and 2 at 3 give s = -0.5, p = 1.5 and, after the sign change,
      // q = -1.5; the step -1 leads to 2.
      if (x_a == x_c) {
        p = 2.0 * xm * s;
        q = 1.0 - s;
      } else {
        const double qq = f_a / f_c, r = f_b / f_c;
        p = s * (2.0 * xm * qq * (qq - r) - (x_b - x_a) * (r - 1.0));
        q = (qq - 1.0) * (r - 1.0) * (s - 1.0);
      }
      if (p > 0.0) q = -q;
      p = std::fabs(p);
      // Accepts the step only within three quarters of the way to x_c and below half of e, the
      // step before last; otherwise the interval is halved.
      if (2.0 * p < std::min(3.0 * xm * q - std::fabs(tol1 * q), std::fabs(e * q))) {
        e = d;
        d = p / q;
      } else {
        d = e = xm;  // bisection
      }
    } else {
      d = e = xm;  // bisection
    }
    x_a = x_b;
    f_a = f_b;
    // Moves at least tol1 towards x_c, so that successive points stay distinguishable.
    if (std::fabs(d) > tol1)
      x_b += d;
    else
      x_b += xm >= 0.0 ? tol1 : -tol1;
    std::int32_t error = 0;
    f_b = function(x_b, context, &error);
    if (error != 0) {
      st = -4;
      return 0.0;
    }
  }
  st = -2;
  return 0.0;
}

}  // namespace kuvo
