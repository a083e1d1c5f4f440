// Formulas of the result transfer of the check driver.
#include "concrete/checks/btn015_transfer.h"

#include <algorithm>
#include <cmath>

namespace kuvo {

namespace {

double Pi() { return 4.0 * std::atan(1.0); }

}  // namespace

// The sign of N is dropped, so tension and compression of equal size give the same n. Example: 900
// kN on 0.09 m² with fc = 20 gives 900/1800 = 0.5.
double Calc_Normalkraft_bezogen(double N_max_kN, double Ac_m2, double fc_MN_m2) {
  const double nenner = Ac_m2 * fc_MN_m2 * 1000.0;
  return nenner > 0.0 ? std::fabs(N_max_kN) / nenner : 0.0;
}

double Calc_Grenzschlankheit(bool national, double n, const NAD_EC2_Params* nad) {
  if (national) {
    // DIN 1045-1 (8.6.3): λlim = 16/√n, at least 25.
    const double l = n > 0.0 ? 16.0 / std::sqrt(n) : 0.0;
    // The floor of 25 governs once n exceeds 0.4096: n = 0.25 gives 32, while n = 0.64 gives 20
    // and is raised to 25.
    return std::max(l, 25.0);
  }
  // EN 1992-1-1 (5.13N) with A = 0.7, B = 1.1, C = 0.7: 20·A·B·C = 10.78.
  double zaehler = 10.78;
  // Without an annex block the numerator stays 10.78; a value from the block replaces the whole
  // product 20·A·B·C.
  if (nad != nullptr && nad->F_lambda_lim != kEC2_Formel) zaehler = nad->lambda_lim;
  return n > 0.0 ? zaehler / std::sqrt(n) : 0.0;
}

double Calc_Zusatzausmitte(int eurocode, int national, double lambda, double l0_m, double fck, double phi_ef,
                           double eps_yd, double d_m) {
  // DIN 1045-1 (8.6.5): K1 = λ/10 − 2.5 for 25 ≤ λ ≤ 35, else 1.
  double K1 = std::min(1.0, lambda / 10.0 - 2.5);
  if (eurocode != 0 && national == 0) K1 = 1.0;
  // e2 = K1·(1/r)·l0²/c: c = 10 ≈ π² under EN 1992-1-1 5.8.8.2 (4); 9.6
  // under DIN 1045-1.
  const double c_kehr = eurocode != 0 ? 1.0 / (Pi() * Pi()) : 1.0 / 9.6;
  // EN 1992-1-1 (5.36): Kr = (nu − n)/(nu − nbal) ≤ 1, taken as 1.
  const double nu = 1.0, n = 0.0;
  // With n = 0 the quotient is 1/0.6 ≈ 1.67, so the cap sets Kr to 1 on every call.
  const double Kr = std::min(1.0, (nu - n) / (nu - 0.4 * nu));
  // EN 1992-1-1 (5.37): Kφ = 1 + β·φef ≥ 1, β = 0.35 + fck/200 − λ/150.
  const double beta = std::max(0.0, 0.35 + fck / 200.0 - lambda / 150.0);
  // Example: fck = 30 and λ = 60 give β = 0.10, and φef = 2 then gives Kφ = 1.2.
  const double K_phi = std::max(1.0, 1.0 + beta * phi_ef);
  // EN 1992-1-1 (5.34): 1/r0 = εyd/(0.45·d).
  if (d_m <= 0.0) return 0.0;
  const double r_kehr = Kr * K_phi * 2.0 * eps_yd / (0.9 * d_m);
  return K1 * r_kehr * l0_m * l0_m * c_kehr;
}

void Calc_Wert_in_Richtung(double A, double B, double alpha1, double alpha2, double theta, double* result,
                           int mode) {
  if (result == nullptr) return;
  const double a = (theta - alpha1) * Pi() / 180.0;
  const double b = (alpha2 - theta) * Pi() / 180.0;
  // Both direction tests must precede the divisions below, which use sin(b) and sin(a) as
  // denominators.
  if (std::fabs(std::sin(b)) < 1e-8) {
    *result = B;
    return;
  }
  if (std::fabs(std::sin(a)) < 1e-8) {
    *result = A;
    return;
  }
  // a + b is α2 − α1, independent of θ. Example: directions 0° and 90°, θ = 45°, A = 2, B = 4 give
  // vA ≈ 2.83 and vB ≈ 5.66, mean 4.24.
  const double s = std::fabs(std::sin(a + b));
  const double vA = A * s / std::fabs(std::sin(b));
  const double vB = B * s / std::fabs(std::sin(a));
  if (mode == 0) *result = 0.5 * (vA + vB);
  else if (mode > 0) *result = std::max(vA, vB);
  else *result = std::min(vA, vB);
}

void Apply_Richtungsverhaeltnis(double r, double* a1, double* a2) {
  // A ratio up to 0.001 switches the rule off, and one negative value leaves both unchanged.
  if (a1 == nullptr || a2 == nullptr || r <= 0.001 || *a1 < 0.0 || *a2 < 0.0) return;
  if (*a1 < r * *a2) *a1 = r * *a2;
  else if (*a2 < r * *a1) *a2 = r * *a1;
}

Unbewehrt_Ergebnis Calc_NRd_Unbewehrt(double b_m, double h_m, double fc, double fck, double e_m, double ei_m,
                                      double l0_m, bool schlank) {
  Unbewehrt_Ergebnis r;
  if (h_m <= 0.0) return r;
  double etot, Phi, alpha = 1.0;
  if (!schlank) {
    etot = std::fabs(e_m);
    Phi = 1.0 - 2.0 * etot / h_m;
    // DIN 1045-1 10.3.3 / EN 1992-1-1 12.3.1: high-strength concrete
    if (fck > 99.0) alpha = 0.0;
    else if (fck > 54.0) alpha = 1.0 - (fck - 50.0) * 0.005;
  } else {
    // EN 1992-1-1 (12.11): Φ = 1.14·(1 − 2·etot/hw) − 0.02·l0/hw ≤ 1 − 2·etot/hw
    etot = std::fabs(e_m) + ei_m;
    const double Phi0 = 1.0 - 2.0 * etot / h_m;
    // The upper bound is held at 0 or above because std::clamp needs ordered bounds. Example: h =
    // 0.3, etot = 0.03, l0 = 3 give Φ0 = 0.8 and Φ = 0.912 − 0.2 = 0.712.
    Phi = std::clamp(1.14 * Phi0 - 0.02 * l0_m / h_m, 0.0, std::max(Phi0, 0.0));
  }
  r.etot_mm = 1000.0 * etot;
  r.Phi = Phi;
  r.alpha = alpha;
  // Compression is negative here; the factor 1000 turns MN into kN.
  r.NRd_kN = -alpha * b_m * h_m * fc * Phi * 1000.0;
  return r;
}

}  // namespace kuvo
