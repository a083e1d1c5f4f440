// Confined columns of DIN 1045 (1988) 17.3.2: the terms of the spiral and the
// gain in normal force of a load case (see calc15_regeln.h).
#include <algorithm>
#include <cmath>

#include "concrete/checks/calc15_regeln.h"

namespace kuvo {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kGamma_Zentrisch = 2.1;  // DIN 1045 (1988) 17.2.2: global factor in compression
constexpr double kKraftNull = 0.001;      // kN
}  // namespace

Umschnuerung_Betonwerte_15 Get_Umschnuerung_Betonwerte_15(int beton_index) {
  // B25, B35, B45, B55 (B15 carries no confinement).
  static const double c1[4] = {1.6, 1.7, 1.8, 1.9};
  static const double c2[4] = {0.42, 0.39, 0.37, 0.36};
  if (beton_index < 1 || beton_index > 4) return {};
  return {c1[beton_index - 1], c2[beton_index - 1]};
}

Umschnuerung_Stahlwerte_15 Get_Umschnuerung_Stahlwerte_15(int stahl_index) {
  // BSt 220/340, BSt 420 S, BSt 500 S.
  static const double fs[3] = {220.0, 420.0, 500.0};
  static const double s2[3] = {220.0, 420.0, 420.0};
  if (stahl_index < 0 || stahl_index > 2) return {};
  return {fs[stahl_index], s2[stahl_index]};
}

// λ = l0/i, i = d/4 = r/2 of a solid circle: λ = l0·100/(r/2) = 200·l0/r.
double Get_Umschnuerung_Schlankheit_15(double l0_m, double r_cm) {
  const double lambda = r_cm > 0.0 ? 200.0 * l0_m / r_cm : 0.0;
  if (lambda < 10.0) return 10.0;
  return std::min(lambda, 20.0);
}

double Get_Umschnuerung_Abminderung_15(double lambda, double c1) {
  return (30.0 - lambda) * c1 * 0.5 * 0.1;
}

// Asw = π·ds²/4 (mm² → m²), Aw = Asw·π·dk/sw, force Aw·βS,w (MN → kN).
double Calc_Umschnuerung_Wendel_kN(double ds_mm, double sw_cm, double dk_m, double fs_MPa) {
  if (sw_cm <= 0.0) return 0.0;
  const double Asw_m2 = kPi * ds_mm * ds_mm * 0.25 * 0.01 * 0.0001;
  return Asw_m2 * kPi * dk_m / (sw_cm * 0.01) * fs_MPa * 1000.0;
}

double Calc_Umschnuerung_Beton_kN(double A_m2, double Ak_m2, double c2, double betaR_MPa) {
  return (2.3 * A_m2 - 1.4 * Ak_m2) * c2 * betaR_MPa * 1000.0;
}

Umschnuerung_15 Calc_Umschnuerung_15(const Umschnuerung_Eingabe_15& e) {
  Umschnuerung_15 u;
  const Umschnuerung_Betonwerte_15 c = Get_Umschnuerung_Betonwerte_15(e.beton_index);
  const Umschnuerung_Stahlwerte_15 s = Get_Umschnuerung_Stahlwerte_15(e.stahl_index);
  if (e.r_cm <= 0.0 || e.rk_cm <= 0.0 || e.rk_cm >= e.r_cm || e.ds_mm <= 0.0 || e.sw_cm <= 0.0 ||
      e.l0_m < 0.0 || e.A_m2 <= 0.0 || e.betaR_MPa <= 0.0 || c.c1 <= 0.0 || s.fs <= 0.0)
    return u;
  u.aktiv = true;
  u.dk_m = 2.0 * e.rk_cm * 0.01;
  u.Ak_m2 = kPi * e.rk_cm * e.rk_cm * 0.0001;
  u.A_m2 = e.A_m2;
  u.betaR_MPa = e.betaR_MPa;
  u.lambda = Get_Umschnuerung_Schlankheit_15(e.l0_m, e.r_cm);
  u.Abminderung = Get_Umschnuerung_Abminderung_15(u.lambda, c.c1);
  u.Wendel_kN = Calc_Umschnuerung_Wendel_kN(e.ds_mm, e.sw_cm, u.dk_m, s.fs);
  u.Beton_kN = Calc_Umschnuerung_Beton_kN(e.A_m2, u.Ak_m2, c.c2, e.betaR_MPa);
  u.Stahlterm_kN_m2 = c.c2 * s.s2 * 1000.0;
  return u;
}

double Calc_Umschnuerung_dN_15(const Umschnuerung_15& u, double N_kN, double M_kNm, double f2, double N2_kN,
                               double M2_kNm) {
  if (!u.aktiv) return 0.0;
  const double N_gamma = N_kN * kGamma_Zentrisch + f2 * N2_kN;
  if (N_gamma >= -kKraftNull) return 0.0;
  const double e_m = -std::fabs(M_kNm * kGamma_Zentrisch + f2 * M2_kNm) / N_gamma;
  if (8.0 * e_m >= u.dk_m) return 0.0;
  const double gewinn = u.Abminderung * u.Wendel_kN - (u.A_m2 - u.Ak_m2) * u.betaR_MPa * 1000.0;
  const double dN = (1.0 - 8.0 * e_m / u.dk_m) * gewinn * (1.0 / kGamma_Zentrisch);
  if (dN <= 0.0) return 0.0;
  return std::min(dN, -N_gamma / kGamma_Zentrisch);
}

}  // namespace kuvo
