// Solid rectangle and solid or hollow circle: elastic section values and
// St-Venant torsion.
#include "steel/vollquerschnitt.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kuvo {
namespace {

const double kPi = 4.0 * std::atan(1.0);

// Rectangle b × h: A = b·h [cm²].
double Rechteck_A_cm2(double b_cm, double h_cm) { return b_cm * h_cm; }

// Second moment about the axis parallel to the side across which 'depth'
// runs: I = A·depth²/12 [cm⁴].
double Rechteck_I_cm4(double A_cm2, double depth_cm) { return A_cm2 * depth_cm * depth_cm / 12.0; }

// Elastic modulus I / (depth/2) [cm³]; 0 for a depth of 0.
double Randmodul_cm3(double I_cm4, double distance_cm) {
  return distance_cm != 0.0 ? I_cm4 / distance_cm : 0.0;
}

// Circular ring R, r: A = π (R² − r²) [cm²].
double Kreis_A_cm2(double R_cm, double r_cm) { return kPi * (R_cm * R_cm - r_cm * r_cm); }

// Circular ring: I_y = I_z = π/4 · (R⁴ − r⁴) [cm⁴].
double Kreis_I_cm4(double R_cm, double r_cm) {
  return kPi / 4.0 * (std::pow(R_cm, 4) - std::pow(r_cm, 4));
}

std::array<double, kVoll_Werte> Rechteck_Werte(double b_cm, double h_cm) {
  std::array<double, kVoll_Werte> v{};
  const double A = Rechteck_A_cm2(b_cm, h_cm);
  const double I_y = Rechteck_I_cm4(A, h_cm);
  const double I_z = Rechteck_I_cm4(A, b_cm);
  double I_T = 0.0;
  v[0] = A;
  v[1] = Calc_Rechteck_Torsion(b_cm, h_cm, &I_T);
  v[2] = Randmodul_cm3(I_y, h_cm / 2.0);
  v[3] = -v[2];
  v[4] = Randmodul_cm3(I_z, b_cm / 2.0);
  v[5] = -v[4];
  v[6] = v[7] = 2.0 * A / 3.0;  // shear areas of the rectangle
  v[8] = I_y;
  v[9] = I_z;
  v[10] = I_T;
  v[12] = h_cm / 2.0;
  v[13] = -b_cm / 2.0;
  v[14] = b_cm / 2.0;
  v[16] = h_cm;
  return v;
}

std::array<double, kVoll_Werte> Kreis_Werte(double D_cm, double d_cm) {
  std::array<double, kVoll_Werte> v{};
  const double R = D_cm / 2.0;
  const double r = d_cm > 0.0 ? d_cm / 2.0 : 0.0;
  const double A = Kreis_A_cm2(R, r);
  const double I = Kreis_I_cm4(R, r);
  const double I_T = 2.0 * I;  // polar moment of the ring
  v[0] = A;
  v[1] = Randmodul_cm3(I_T, R);
  v[2] = v[4] = Randmodul_cm3(I, R);
  v[3] = v[5] = -v[2];
  // Shear areas: 0.75·A of the solid bar, 0.5·A of the tube.
  v[6] = v[7] = (d_cm <= 0.0 ? 0.75 : 0.5) * A;
  v[8] = v[9] = I;
  v[10] = I_T;
  v[12] = R;
  v[13] = -D_cm / 2.0;
  v[14] = D_cm / 2.0;
  v[16] = D_cm;
  return v;
}

}  // namespace

double Calc_Rechteck_Torsion(double a_cm, double b_cm, double* I_T_cm4) {
  if (I_T_cm4) *I_T_cm4 = 0.0;
  if (!(a_cm > 0.0) || !(b_cm > 0.0)) return 0.0;
  const double s = std::max(a_cm, b_cm);  // longer side
  const double t = std::min(a_cm, b_cm);  // shorter side
  const double k = kPi / 2.0 * s / t;
  // Series of St-Venant's solution for the rectangle (Timoshenko/Goodier,
  // Theory of Elasticity): odd n below 30, until both terms are < 1e-5.
  double S1 = 0.0, S2 = 0.0;
  for (int n = 1; n < 30; n += 2) {
    const double term_1 = std::tanh(n * k) / std::pow(n, 5);
    const double term_2 = 1.0 / (static_cast<double>(n) * n * std::cosh(n * k));
    S1 += term_1;
    S2 += term_2;
    if (std::fabs(term_1) < 1e-5 && std::fabs(term_2) < 1e-5) break;
  }
  const double I_T = s * t * t * t / 3.0 * (1.0 - 192.0 * t * S1 / (std::pow(kPi, 5) * s));
  if (I_T_cm4) *I_T_cm4 = I_T;
  return I_T / t / (1.0 - 8.0 * S2 / (kPi * kPi));
}

int Calc_Vollquerschnitt_Werte(int shape, const double* dimensions_cm, double* output,
                               int count) {
  if (!output || count <= 0) return 0;
  // A negative side, a diameter <= 0 or a bore not inside the bar is no
  // section: all outputs 0 instead of negative areas.
  std::array<double, kVoll_Werte> v{};
  if (dimensions_cm && shape == kVoll_Rechteck && dimensions_cm[0] >= 0.0 && dimensions_cm[1] >= 0.0)
    v = Rechteck_Werte(dimensions_cm[0], dimensions_cm[1]);
  if (dimensions_cm && shape == kVoll_Kreis && dimensions_cm[0] > 0.0 && dimensions_cm[1] < dimensions_cm[0])
    v = Kreis_Werte(dimensions_cm[0], dimensions_cm[1]);
  for (int i = 0; i < count; ++i) output[i] = i < kVoll_Werte ? v[i] : 0.0;
  return 0;
}

}  // namespace kuvo
