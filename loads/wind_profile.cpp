// Gust velocity pressure profile q(z): the six standard profiles of
// DIN 1055-4 Annex B (Tab. B.2 terrain categories, Tab. B.3 mixed profiles),
// scaled by the effective reference velocity pressure, or a natural cubic
// spline through three support points typed in by the user.
#include <algorithm>
#include <cmath>

#include "loads/wind_calc.h"

namespace kuvo {

const char* const Bodenrauhigkeitsprofil_Name[6] = {
    "Nordseeinsel",         "küstennah",           "Geländekategorie II",
    "Binnenland",           "Geländekategorie III", "Geländekategorie IV",
};

// Reference velocity pressure of the wind zones 1 to 4, kN/m²
// (DIN 1055-4 Tab. 1; DIN EN 1991-1-4/NA Tab. NA.A.1).
double Calc_qref_Windzone(int windzone) {
  switch (windzone) {
    case 0: return 0.32;
    case 1: return 0.39;
    case 2: return 0.47;
    case 3: return 0.56;
    default: return 0.0;
  }
}

// Sites above 800 m: factor (0.2 + H/1000) on q_ref (DIN 1055-4 Tab. B.3, note).
double Calc_Hoehenfaktor(double hoehe_ueber_NN) {
  if (hoehe_ueber_NN > 800.0) return 0.2 + 0.001 * hoehe_ueber_NN;
  return 1.0;
}

// Standard profiles. q = q_ref_eff, r = z/10; z below 1 m counts as 1 m.
// Profile 0 ("Nordseeinsel") gives absolute values in kN/m².
// The mixed profiles 1 and 3 (DIN 1055-4 Tab. B.3, DIN EN 1991-1-4/NA
// Tab. NA.B.3) change their formula at 50 m; the pure terrain categories
// 2, 4 and 5 (Tab. B.2 / NA.B.2) keep one power law from z_min up to 300 m.
double Calc_Profil_Standard(int profil, double q, double z) {
  if (z < 1.0) z = 1.0;
  const double r = 0.1 * z;
  switch (profil) {
    case 0:  // Nordseeinsel
      if (z <= 2.0) return 1.1;
      return 1.5 * std::pow(r, 0.19);
    case 1:  // küstennah
      if (z <= 4.0) return 1.8 * q;
      if (z <= 50.0) return 2.3 * q * std::pow(r, 0.27);
      return 2.6 * q * std::pow(r, 0.19);
    case 2:  // Geländekategorie II
      if (z <= 4.0) return 1.7 * q;
      return 2.1 * q * std::pow(r, 0.24);
    case 3:  // Binnenland
      if (z <= 7.0) return 1.5 * q;
      if (z <= 50.0) return 1.7 * q * std::pow(r, 0.37);
      return 2.1 * q * std::pow(r, 0.24);
    case 4:  // Geländekategorie III
      if (z <= 8.0) return 1.5 * q;
      return 1.6 * q * std::pow(r, 0.31);
    case 5:  // Geländekategorie IV
      if (z <= 16.0) return 1.3 * q;
      return 1.1 * q * std::pow(r, 0.40);
    default:
      return 0.0;
  }
}

// Natural cubic spline through three points (second derivative 0 at both
// ends). The points are sorted in a local copy; equal heights are separated
// by 0.01 m. Below the lowest point the answer is its value; above the
// highest the second cubic is continued.
double Calc_Profil_Spline(const double pz[3], const double pq[3], double z) {
  struct P { double z, q; };
  P p[3] = {{pz[0], pq[0]}, {pz[1], pq[1]}, {pz[2], pq[2]}};
  std::stable_sort(p, p + 3, [](const P& a, const P& b) { return a.z < b.z; });
  if (z <= p[0].z) return p[0].q;
  if (p[0].z == p[1].z) p[0].z -= 0.01;
  if (p[1].z == p[2].z) p[2].z += 0.01;
  const double z1 = p[0].z, z2 = p[1].z, z3 = p[2].z;
  const double q1 = p[0].q, q2 = p[1].q, q3 = p[2].q;
  const double h1 = z2 - z1, h2 = z3 - z2;
  const double c2 = 0.5 * (3.0 * (q3 - q2) / h2 - 3.0 * (q2 - q1) / h1) / (h1 + h2);
  const double b1 = (q2 - q1) / h1 - h1 * c2 / 3.0;
  const double b2 = (q3 - q2) / h2 - 2.0 * h2 * c2 / 3.0;
  const double d1 = c2 / (3.0 * h1);
  const double d2 = -c2 / (3.0 * h2);
  if (z <= z2) {
    const double t = z - z1;
    return q1 + b1 * t + d1 * t * t * t;  // c1 = 0
  }
  const double t = z - z2;
  return q2 + b2 * t + c2 * t * t + d2 * t * t * t;
}

void Refresh_Wind_Referenzwerte(Wind_Daten& w) {
  if (w.Profil_benutzerdefiniert) return;
  if (w.qref_nach_Windzone) w.q_ref = Calc_qref_Windzone(w.Windzone);
  if (w.Hoehenfaktor_nach_NN) w.Hoehenfaktor = Calc_Hoehenfaktor(w.Hoehe_ueber_NN);
  if (w.qref_eff_berechnen) w.q_ref_eff = w.Hoehenfaktor * w.q_ref;
}

double Calc_Wind_q(const Wind_Daten& w, double z) {
  if (w.Profil_benutzerdefiniert) return Calc_Profil_Spline(w.Profil_z, w.Profil_q, z);
  return Calc_Profil_Standard(w.Bodenrauhigkeitsprofil, w.q_ref_eff, z);
}

double Calc_Boeengeschwindigkeitsdruck(Wind_Daten& w, double z) {
  Refresh_Wind_Referenzwerte(w);
  return Calc_Wind_q(w, z);
}

}  // namespace kuvo
