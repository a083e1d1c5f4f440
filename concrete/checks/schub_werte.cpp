// Gross section values and principal stresses of the uncracked standard
// shapes (rectangle, T, I, circle or ring).
//
// Dimensions in cm in the order h, b, h_f, b_f, h_u, b_u; circles take the
// outer radius as h and the inner radius as h_f. Depths run downward from the
// top edge; N in kN (tension positive), M in kNm (positive: tension at the
// bottom), V in kN; stresses in N/mm² (×10 for kN/cm², ×1000 for kNm/cm³).
#include <algorithm>
#include <cmath>

#include "concrete/checks/schub.h"

namespace kuvo {

namespace {

const double kPi = 4.0 * std::atan(1.0);

struct Rechteck {
  double b, h, z;  // width, height, centroid depth below the top edge
};

// First moment about the centroidal axis of a strip of width w from the top
// of its part down to the depth s within the part, the part's top lying e
// above the centroid: w·s·(e − s/2).
double Streifen_Moment(double w, double s, double e) { return w * s * (e - 0.5 * s); }

}  // namespace

int Calc_Bruttowerte_Standard(int kind, double h, double b, double h_f, double b_f, double h_u,
                              double b_u, double* A, double* I_y, double* z_s, double* I_z,
                              double* I_yz) {
  double a = 0, iy = 0, zs = 0, iz = 0;
  int ok = 1;
  switch (kind) {
    case 0:
      a = b * h;
      zs = 0.5 * h;
      iy = b * h * h * h / 12.0;
      iz = h * b * b * b / 12.0;
      break;
    case 1:
    case 2: {
      const double hu = kind == 2 ? h_u : 0.0;
      const double bu = kind == 2 ? b_u : 0.0;
      const double h_w = h - h_f - hu;
      const Rechteck teile[3] = {{b_f, h_f, 0.5 * h_f}, {b, h_w, h_f + 0.5 * h_w}, {bu, hu, h_f + h_w + 0.5 * hu}};
      double s_a = 0, s_az = 0;
      bool flaeche = false;
      for (const Rechteck& t : teile) {
        if (t.b * t.h > 0.0) flaeche = true;
        s_a += t.b * t.h;
        s_az += t.b * t.h * t.z;
      }
      if (!flaeche) break;  // every output stays 0, result 1
      a = s_a;
      zs = s_az / a;
      for (const Rechteck& t : teile) {
        const double ai = t.b * t.h;
        iy += t.b * t.h * t.h * t.h / 12.0 + ai * (zs - t.z) * (zs - t.z);  // Steiner
        iz += t.h * t.b * t.b * t.b / 12.0;
      }
      break;
    }
    case 3: {
      const double R = h, r = h_f;
      a = kPi * (R * R - r * r);
      iy = iz = kPi * (std::pow(R, 4) - std::pow(r, 4)) / 4.0;
      zs = R;
      break;
    }
    default:
      ok = 0;
      break;
  }
  if (A) *A = a;
  if (I_y) *I_y = iy;
  if (z_s) *z_s = zs;
  if (I_z) *I_z = iz;
  if (I_yz) *I_yz = 0.0;
  return ok;
}

int Calc_Hauptspannungen_Standard(int kind, double h, double b, double h_f, double b_f, double h_u,
                                  double b_u, double N, double M, double V, double* sigma1_max,
                                  double* sigma2_min, double* tau_max, double* summe_max) {
  double s1 = 0, s2 = 0, tm = 0, sm = 0;
  double A = 0, I_y = 0, z_s = 0;
  int ok = Calc_Bruttowerte_Standard(kind, h, b, h_f, b_f, h_u, b_u, &A, &I_y, &z_s, nullptr, nullptr);
  if (ok && (A <= 0.0 || I_y <= 0.0)) ok = 0;  // no section to stress
  if (ok) {
    // Circles: the levels run over the diameter.
    const double hoehe = kind == 3 ? 2.0 * h : h;
    for (int k = 0; k <= 10; ++k) {
      const double z = -z_s + k * hoehe / 10.0;
      const double t = z_s + z;
      double S = 0, breite = b;
      double tau = 0;
      switch (kind) {
        case 0:
          S = Streifen_Moment(b, t, z_s);
          break;
        case 1:
        case 2: {
          const double unten = kind == 2 ? h - h_u : h;
          S = Streifen_Moment(b_f, std::min(t, h_f), z_s);
          breite = b_f;
          if (t > h_f + 0.0001) {
            S += Streifen_Moment(b, std::min(t, unten) - h_f, z_s - h_f);
            breite = b;
          }
          if (kind == 2 && t > unten + 0.0001) {
            S += Streifen_Moment(b_u, t - unten, z_s - unten);
            breite = b_u;
          }
          break;
        }
        default:
          break;
      }
      if (kind == 3) {
        const double R = h, r = h_f;
        if (r > 0.0001) {  // ring: τ = 2·V/A·√(1 − ρ²)
          const double rho = std::clamp(z / (0.5 * (R + r)), -1.0, 1.0);
          tau = 2.0 * V / A * std::sqrt(1.0 - rho * rho) * 10.0;
        } else {  // full circle: τ = 1.5·V/A·(1 − ρ²)
          const double rho = std::clamp(z / R, -1.0, 1.0);
          tau = 1.5 * V / A * (1.0 - rho * rho) * 10.0;
        }
      } else {
        tau = breite > 0.0 ? V * S / (I_y * breite) * 10.0 : 0.0;
      }
      const double sigma = N / A * 10.0 + M * z / I_y * 1000.0;
      const double wurzel = std::sqrt(sigma * sigma + 4.0 * tau * tau);
      const double sig1 = 0.5 * (sigma + wurzel);
      const double sig2 = 0.5 * (sigma - wurzel);
      s1 = std::max(s1, sig1);
      sm = std::max(sm, std::fabs(sig1) + std::fabs(sig2));
      tm = std::max(tm, tau);
      s2 = std::min(s2, sig2);
    }
  }
  if (sigma1_max) *sigma1_max = s1;
  if (sigma2_min) *sigma2_min = s2;
  if (tau_max) *tau_max = tm;
  if (summe_max) *summe_max = sm;
  return ok;
}

int Calc_Hauptspannungen_Schub(int kind, double h, double b, double h_f, double b_f, double /*unused1*/,
                               double /*unused2*/, double /*unused3*/, double /*unused4*/, double N,
                               double M, double V, double* sigma1_max, double* summe_max,
                               double* tau_max, double* sigma2_min) {
  double s1 = 0, s2 = 0, tm = 0, sm = 0;
  const int ok = Calc_Hauptspannungen_Standard(kind, h, b, h_f, b_f, 0.0, 0.0, N, M, std::fabs(V), &s1,
                                               &s2, &tm, &sm);
  if (sigma1_max) *sigma1_max = s1;
  if (summe_max) *summe_max = sm;
  if (tau_max) *tau_max = tm;
  if (sigma2_min) *sigma2_min = s2;
  return ok ? 0 : 1;
}

}  // namespace kuvo
