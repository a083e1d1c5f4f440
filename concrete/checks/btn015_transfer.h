// Formulas of the result transfer of the check driver: the slenderness
// limit, the second-order eccentricity of the model column method, the
// resistance of an unreinforced column, the combination of two-direction
// values and the least direction ratio of walls.
#pragma once

#include "codes/ec2.h"

namespace kuvo {

// Relative normal force n = |N|max / (Ac·fc·1000) (N in kN, Ac in m², fc
// in MN/m²); 0 when the denominator vanishes.
double Calc_Normalkraft_bezogen(double N_max_kN, double Ac_m2, double fc_MN_m2);
// Limit slenderness: DIN 1045-1 8.6.3 (national rules) λlim = 16/√n ≥ 25;
// EN 1992-1-1 5.8.3.1 (5.13N) λlim = 20·A·B·C/√n with the numerator of the
// annex block (10.78 with the formula switch). 0 for n = 0 under the
// Eurocode rule, 25 under the national rule.
double Calc_Grenzschlankheit(bool national, double n, const NAD_EC2_Params* nad);

// Second-order eccentricity e2 (m) of the model column method (DIN 1045-1
// 8.6.5, EN 1992-1-1 5.8.8.3 with 1/r = Kr·Kφ·εyd/(0.45·d)).
double Calc_Zusatzausmitte(int eurocode, int national, double lambda, double l0_m, double fck, double phi_ef,
                           double eps_yd, double d_m);

// Value of a two-direction quantity (A in direction α1, B in α2) in
// direction θ (degrees): mode 0 the mean of the two projections, a
// positive mode the larger, a negative mode the smaller.
void Calc_Wert_in_Richtung(double A, double B, double alpha1, double alpha2, double theta, double* result,
                           int mode);

// Least ratio r of the reinforcement of one direction to the other: the
// smaller of two non-negative values is raised to r times the larger.
void Apply_Richtungsverhaeltnis(double r, double* a1, double* a2);

// Design resistance of an unreinforced column (DIN 1045-1 10.3.3, EN
// 1992-1-1 12.6.5.2 (12.10)): NRd = −α·b·h·fc·Φ·1000 in kN (b, h in m, fc
// in MN/m²), with Φ = 1 − 2·etot/h (not slender) or 1.14·Φ0 − 0.02·l0/h
// within [0, Φ0] (slender, etot = |e| + ei); α = 1, for the not slender
// column 1 − (fck − 50)·0.005 above fck 54 and 0 above fck 99.
struct Unbewehrt_Ergebnis {
  double NRd_kN = 0;
  double etot_mm = 0;
  double Phi = 0;
  double alpha = 0;
};
Unbewehrt_Ergebnis Calc_NRd_Unbewehrt(double b_m, double h_m, double fc, double fck, double e_m, double ei_m,
                                      double l0_m, bool schlank);

}  // namespace kuvo
