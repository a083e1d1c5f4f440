// Force transformation into reinforcement directions: the transformation
// matrix of a skew mesh, the methods of Baumann, of EN 1992-1-1 (6.92)
// (Annex F) and of Thürlimann.
#include "concrete/checks/btn015_trafo.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kuvo {

namespace {

// 2·atan(1) is π/2, so dividing by 90 gives π/180 without a separate constant.
double Grad_zu_Rad(double grad) { return grad * (2.0 * std::atan(1.0) / 90.0); }

}  // namespace

// Both angles are absolute and in radians; b − a is the angle between the directions. If its sine
// is exactly zero, D and hence the whole matrix become zero, and so do the transformed forces.
// With a = 0 and b = π/2 the result is X = n_x, Y = n_y, Z = |n_xy|, up to rounding.
void Make_Transformationsmatrix(double a, double b, double T[9]) {
  const double s = std::sin(b - a);
  const double D = s != 0.0 ? 1.0 / (s * s) : 0.0;
  const double sa = std::sin(a), ca = std::cos(a), sb = std::sin(b), cb = std::cos(b);
  T[0] = D * sb * sb;
  T[1] = D * sa * sa;
  T[2] = -D * sa * sb;
  T[3] = D * cb * cb;
  T[4] = D * ca * ca;
  T[5] = -D * ca * cb;
  T[6] = -D * std::sin(2.0 * b);
  T[7] = -D * std::sin(2.0 * a);
  T[8] = D * std::sin(a + b);
}

// T is stored by load component: entries 0–2 belong to n_x, 3–5 to n_y and 6–8 to n_xy. Z loses
// its sign, so X + Z is never smaller than X − Z, which the callers rely on.
void Apply_Transformationsmatrix(const double T[9], double n_x, double n_y, double n_xy, double* X,
                                 double* Y, double* Z) {
  *X = T[0] * n_x + T[3] * n_y + T[6] * n_xy;
  *Y = T[1] * n_x + T[4] * n_y + T[7] * n_xy;
  *Z = std::fabs(T[2] * n_x + T[5] * n_y + T[8] * n_xy);
}

void Calc_Transformation_PlusMinus(double X1, double Y1, double Z1, double X2, double Y2, double Z2,
                                   double* X1p, double* X1m, double* X2p, double* X2m, double* Y1p,
                                   double* Y1m, double* Y2p, double* Y2m) {
  *X1p = X1 + Z1;
  *X1m = X1 - Z1;
  *X2p = X2 + Z2;
  *X2m = X2 - Z2;
  *Y1p = Y1 + Z1;
  *Y1m = Y1 - Z1;
  *Y2p = Y2 + Z2;
  *Y2m = Y2 - Z2;
}

// EN 1992-1-1 F.1: ftdx = nx + |nxy|, ftdy = ny + |nxy|; where one of them
// comes out in compression it carries none and the other takes ny − nxy²/nx
// (F.4/F.5 for a mesh along the transformed directions).
void Calc_Bewehrungskraefte_EC2(double X, double Y, double Z, double* s1, double* s2, int f) {
  *s1 = X + Z;
  *s2 = Y + Z;
  // With f == 0 the raw sums go back, negative ones included.
  if (f == 0) return;
  // Because Z is not negative, X must be negative here and −Z²/X adds tension to the other
  // direction. X = −100, Y = 50, Z = 40 gives s1 = −60, so s1 = 0 and s2 = 50 + 1600/100 = 66. If
  // both directions are in compression, the clamp leaves both at zero.
  if (*s1 < 0.0) {
    *s1 = 0.0;
    *s2 = X != 0.0 ? std::max(Y - Z * Z / X, 0.0) : 0.0;
    return;
  }
  if (*s2 < 0.0) {
    *s2 = 0.0;
    *s1 = Y != 0.0 ? std::max(X - Z * Z / Y, 0.0) : 0.0;
  }
}

void Calc_Transformation_EC2(double n_x, double n_y, double n_xy, double alpha_deg, double beta_deg,
                             double* s1p, double* s2p, double* s1m, double* s2m, double* cp,
                             double* cm, int f) {
  // beta is measured from the first direction, not from the x axis, hence a + b for the second.
  const double a = Grad_zu_Rad(alpha_deg);
  const double b = Grad_zu_Rad(beta_deg);
  double T[9];
  Make_Transformationsmatrix(a, a + b, T);
  double X, Y, Z;
  Apply_Transformationsmatrix(T, n_x, n_y, n_xy, &X, &Y, &Z);
  // With f == 0, *cp is formed from these plus sums and is not recomputed when s1 and s2 are
  // replaced further down.
  Calc_Bewehrungskraefte_EC2(X, Y, Z, s1p, s2p, f);
  *cp = (n_x + n_y) - *s1p - *s2p;
  // The second set comes from the same load with all signs reversed, each set clamped to tension.
  // Without f, both sets share one value: X = −30, Z = 10 gives X + Z = −20, so X − Z = −40 is
  // stored.
  if (f != 0) {
    double Xr, Yr, Zr;
    Apply_Transformationsmatrix(T, -n_x, -n_y, -n_xy, &Xr, &Yr, &Zr);
    Calc_Bewehrungskraefte_EC2(Xr, Yr, Zr, s1m, s2m, f);
    *cm = (-n_x - n_y) - *s1m - *s2m;
    return;
  }
  // One sign: a face in compression keeps the larger compression.
  *s1p = *s1m = X + Z >= 0.0 ? X + Z : X - Z;
  *s2p = *s2m = Y + Z >= 0.0 ? Y + Z : Y - Z;
  *cm = *cp;
}

void Calc_Transformation_Baumann(double n_x, double n_y, double n_xy, double alpha_deg,
                                 double beta_deg, double* s1p, double* s2p, double* s1m,
                                 double* s2m, double* cp, double* cm, int f) {
  const double a = Grad_zu_Rad(alpha_deg);
  const double b = Grad_zu_Rad(beta_deg);
  const double ab = a + b;
  const double sb = std::sin(b);
  const double D = sb != 0.0 ? 1.0 / (sb * sb) : 0.0;
  const double p = n_x * std::sin(a) - n_xy * std::cos(a);
  const double q = n_y * std::cos(a) - n_xy * std::sin(a);
  const double sab = std::sin(ab), cab = std::cos(ab);
  // N1, N2 and t are the same quantities as X, Y and Z from the transformation matrix, written out
  // directly with a and a + b.
  const double N1 = D * (n_x * sab * sab + n_y * cab * cab - n_xy * std::sin(2.0 * ab));
  const double N2 = D * (p * std::sin(a) + q * std::cos(a));
  const double t = std::fabs(D * (p * sab + q * cab));

  if (f != 0) {
    // Both signs, reinforcement in tension only.
    double u1 = N1, u2 = N2;
    // The case is normalised so that u2 ≥ |u1|: e swaps the two directions, g reverses the load
    // sign. Only u1 can then be in compression, which leaves two tests instead of a branch for
    // each sign and direction.
    const bool e = std::fabs(u1) > std::fabs(u2);
    if (e) std::swap(u1, u2);
    const bool g = u2 < 0.0;
    if (g) {
      u1 = -u1;
      u2 = -u2;
    }
    double r1, r2, w1, w2;
    // u1 is below −t and so negative, which makes the division valid and −t²/u1 an addition to r2.
    if (u1 < -t) {
      r1 = 0.0;
      r2 = u2 - t * t / u1;
    } else {
      r1 = u1 + t;
      r2 = u2 + t;
    }
    // Reversed load: u2 now acts as compression. In the other branch u1 ≤ u2 ≤ t, so neither w1
    // nor w2 can be negative.
    if (u2 > t) {
      w2 = 0.0;
      w1 = std::max(t * t / u2 - u1, 0.0);
    } else {
      w1 = t - u1;
      w2 = t - u2;
    }
    // Undoes the normalisation: e exchanges directions within each set, g exchanges the sets. N1 =
    // −100, N2 = 50, t = 40 becomes u1 = −50, u2 = 100 with r = (0, 132) and w = (66, 0); swapped
    // back, s1p = 0, s2p = 66, s1m = 132, s2m = 0.
    if (e) {
      std::swap(r1, r2);
      std::swap(w1, w2);
    }
    if (g) {
      std::swap(r1, w1);
      std::swap(r2, w2);
    }
    *s1p = r1;
    *s2p = r2;
    *s1m = w1;
    *s2m = w2;
    *cp = (n_x + n_y) - r1 - r2;
    *cm = (-n_x - n_y) - w1 - w2;
    return;
  }

  // One sign, compression kept, with the residual stresses of the concrete.
  double r1 = N1 + t, r2 = N2 + t;
  double c = (n_x + n_y) - r1 - r2;
  // N1 or N2 is below −t in its branch, so the divisor cannot be zero. Subtracting the steel
  // forces from the load leaves the concrete's share rho, whose smaller principal value is
  // sigma_II.
  if (r1 < 0.0 || r2 < 0.0) {
    if (r1 < 0.0) {
      r1 = 0.0;
      r2 = std::max(N2 + t * t / std::fabs(N1), 0.0);
    } else {
      r2 = 0.0;
      r1 = std::max(N1 + t * t / std::fabs(N2), 0.0);
    }
    const double ca = std::cos(a), sa = std::sin(a);
    const double rho_x = n_x - r1 * ca * ca - r2 * cab * cab;
    const double rho_y = n_y - r1 * sa * sa - r2 * sab * sab;
    const double rho_xy = n_xy - r1 * ca * sa - r2 * cab * sab;
    const double R = std::sqrt(0.25 * (rho_x - rho_y) * (rho_x - rho_y) + rho_xy * rho_xy);
    const double sigma_II = 0.5 * (rho_x + rho_y) - R;
    const double sigma_1 = rho_x * ca * ca + rho_y * sa * sa + 2.0 * rho_xy * ca * sa;
    const double sigma_2 = rho_x * cab * cab + rho_y * sab * sab + 2.0 * rho_xy * cab * sab;
    // A direction without tension reports the concrete compression instead of zero. For a
    // right-angled mesh at a = 0 with n_x = −100, n_y = 50, n_xy = 40: r2 = 66, rho = (−100, −16,
    // 40), R = 58 and sigma_II = −116, which becomes both r1 and c.
    if (std::fabs(r1) < 0.001) r1 = std::min(sigma_1, sigma_II);
    if (std::fabs(r2) < 0.001) r2 = std::min(sigma_2, sigma_II);
    c = sigma_II;
  }
  *s1p = *s1m = r1;
  *s2p = *s2m = r2;
  *cp = *cm = c;
}

// Normal forces and moments are transformed separately and nothing is clamped to tension. All 16
// pointers in r are written, so none may be null. The minus moments change sign: X2 = 20, Z2 = 5
// gives 25 for r[2] and −15 for r[8].
void Calc_Transformation_Thuerlimann(double n_x, double n_y, double n_xy, double m_x, double m_y,
                                     double m_xy, double alpha_deg, double beta_deg, double* r[16]) {
  const double a = Grad_zu_Rad(alpha_deg);
  const double b = Grad_zu_Rad(beta_deg);
  double T[9];
  Make_Transformationsmatrix(a, a + b, T);
  double X1, Y1, Z1, X2, Y2, Z2;
  Apply_Transformationsmatrix(T, n_x, n_y, n_xy, &X1, &Y1, &Z1);
  Apply_Transformationsmatrix(T, m_x, m_y, m_xy, &X2, &Y2, &Z2);
  double X1p, X1m, X2p, X2m, Y1p, Y1m, Y2p, Y2m;
  Calc_Transformation_PlusMinus(X1, Y1, Z1, X2, Y2, Z2, &X1p, &X1m, &X2p, &X2m, &Y1p, &Y1m, &Y2p, &Y2m);
  *r[0] = *r[6] = X1p;   // n1+, n1+′
  *r[1] = *r[7] = X1m;   // n1−, n1−′
  *r[3] = *r[9] = Y1p;   // n2+, n2+′
  *r[4] = *r[10] = Y1m;  // n2−, n2−′
  *r[2] = std::max(X2p, X2m);    // m1+
  *r[8] = -std::min(X2p, X2m);   // m1−
  *r[5] = std::max(Y2p, Y2m);    // m2+
  *r[11] = -std::min(Y2p, Y2m);  // m2−
  *r[12] = (n_x + n_y) - X1p - Y1p;     // cn+
  *r[14] = (n_x + n_y) - X1m - Y1m;     // cn−
  *r[13] = (m_x + m_y) - X2p - Y2p;     // cm+
  *r[15] = -((m_x + m_y) - X2m - Y2m);  // cm−
}

double Make_Winkel_Positiv(double winkel_deg) {
  // Minus infinity would never leave the loop below. Angles of 360 and more also pass unchanged;
  // −30 becomes 330.
  if (!std::isfinite(winkel_deg)) return winkel_deg;
  while (winkel_deg < 0.0) winkel_deg += 360.0;
  return winkel_deg;
}

// Resolves v into two oblique components by the sine rule. v = 100 at 30° between directions at 0°
// and 90° gives 86.6 and 50.
void Split_Schubkraft(double v, double theta_deg, double alpha1_deg, double alpha2_deg,
                      double* out_1, double* out_2) {
  const double d1 = Grad_zu_Rad(Make_Winkel_Positiv(theta_deg - alpha1_deg));
  const double d2 = Grad_zu_Rad(Make_Winkel_Positiv(alpha2_deg - theta_deg));
  const double s = std::sin(d1 + d2);
  // d1 + d2 equals alpha2 − alpha1 up to full turns, so s vanishes for parallel or opposite
  // directions whatever theta is. Each direction then receives the full v instead of a division by
  // nearly zero.
  if (std::fabs(s) > 1.1920928955078125e-07) {
    *out_1 = v * std::sin(d2) / s;
    *out_2 = v * std::sin(d1) / s;
  } else {
    *out_1 = *out_2 = v;
  }
}

}  // namespace kuvo
