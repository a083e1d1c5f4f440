// Masonry proof formulas (see the header for the clauses).
#include "masonry/mwk_formeln.h"

#include <algorithm>
#include <cmath>

#include "common/ttool.h"

namespace kuvo {

// Turns plain numbers into masonry resistances, buckling lengths, load factors and edge strains.
// Nothing is kept between calls, so a caller chains results itself: a ρ2 goes into Mwk_rho3 or
// Mwk_rho4, and an action with its resistance ends in Mwk_Urteil. That verdict uses U = 10.0 as a
// marker when no quotient can be formed, and the negated test !(R_d > 0.0) also catches NaN. With
// the default limit, 100.05 over 100 is stored as exactly 1.0 and passes, while 100.2 over 100
// stays 1.002 and fails.
Mwk_Ausnutzung Mwk_Urteil(double E_d, double R_d, double aufrunden_ab) {
  if (!(R_d > 0.0)) return {10.0, true};
  const double U = E_d / R_d;
  if (!std::isfinite(U)) return {10.0, true};
  if (U > 1.001) return {U, true};
  if (U > aufrunden_ab) return {1.0, false};
  return {U, false};
}

double Mwk_Urteil(double E_d, double R_d, std::uint32_t* status, double aufrunden_ab) {
  const Mwk_Ausnutzung a = Mwk_Urteil(E_d, R_d, aufrunden_ab);
  // Bits are only added, so one status word can collect the verdicts of several proofs; a null
  // pointer just drops them.
  if (a.versagt && status != nullptr) *status |= 0x3;
  return a.U;
}

double Mwk_Phi_Querschnitt(double e_m, double t_m) { return 1.0 - 2.0 * e_m / t_m; }

// The 0.1 turns N/mm² times cm² into kN: 0.5 · 2400 cm² · 1.5 N/mm² gives 180 kN.
double Mwk_NRd(double Phi, double A_cm2, double fd) { return Phi * A_cm2 * fd * 0.1; }

double Mwk_hef_freistehend(double h_m, double r) {
  return 2.0 * h_m * std::sqrt((1.0 + 2.0 * r) / 3.0);
}

double Mwk_rho2_allgemein(double e_d, double d_m) {
  return e_d >= d_m / 4.0 + 0.0005 ? 1.0 : 0.75;
}

double Mwk_rho2_NA(double e_d, double d_m) {
  // Within 0.5 mm of either limit the end value is taken as it stands. For d = 0.24 m, e = 0.04
  // gives 0.75, e = 0.06 gives 0.875 and e = 0.08 gives 1.0.
  if (e_d < d_m / 6.0 + 0.0005) return 0.75;
  if (e_d > d_m / 3.0 - 0.0005) return 1.0;
  double rho = 0.75;
  Calc_Linear_Interpolation(d_m / 6.0, 0.75, d_m / 3.0, 1.0, e_d, &rho);
  return rho;
}

double Mwk_alpha_Steinformat(double ueberbinde_mm, double hoehe_mm, double laenge_mm, int seiten) {
  if (!(hoehe_mm > 0.0) || !(laenge_mm > 0.0) || ueberbinde_mm / hoehe_mm >= 0.4) return 1.0;
  const double q = hoehe_mm / laenge_mm;
  static const double kAlpha3[4] = {1.0, 0.9, 0.83, 0.75};
  static const double kAlpha4[4] = {1.0, 0.75, 0.67, 0.6};
  // The format ratio picks the column: 238/373 = 0.638 lies above 0.625, so index 2 gives 0.83
  // three-sided or 0.67 four-sided.
  const int i = q <= 0.5 ? 0 : q <= 0.625 ? 1 : q <= 1.0 ? 2 : 3;
  return seiten == 3 ? kAlpha3[i] : kAlpha4[i];
}

double Mwk_rho3(double rho2, double alpha3, double h_m, double l_m) {
  const double rho = rho2 / (1.0 + Calc_Square(alpha3 * rho2 * h_m / (3.0 * l_m)));
  return rho < 0.3 ? 0.3 : rho;
}

double Mwk_rho4(double rho2, double alpha4, double h_m, double l_m) {
  // The branch is chosen by α4·h/l without ρ2. At a ratio of 1 both forms give 0.5 for ρ2 = 1, but
  // 0.48 against 0.5 for ρ2 = 0.75.
  if (alpha4 * h_m / l_m <= 1.0) return rho2 / (1.0 + Calc_Square(alpha4 * rho2 * h_m / l_m));
  return l_m / (2.0 * alpha4 * h_m);
}

double Mwk_hef_DIN_dreiseitig(double beta, double h_m, double l_m) {
  const double hef = beta * h_m / (1.0 + Calc_Square(beta * h_m / (3.0 * l_m)));
  return std::max(hef, 0.3 * h_m);
}

double Mwk_hef_DIN_vierseitig(double beta, double h_m, double l_m) {
  if (h_m <= l_m) return beta * h_m / (1.0 + Calc_Square(beta * h_m / l_m));
  return 0.5 * l_m;
}

double Mwk_e_mk(double phi_end, double hef_m, double e0_m, double t_m) {
  // A negative e0 counts as 0, which keeps the root real and the creep share at 0.
  return 0.002 * phi_end * hef_m * std::sqrt(std::max(e0_m, 0.0) / t_m);
}

double Mwk_Phi_m_AnhangG(double hef_t, double fk, double E, double e_m, double t_m) {
  if (!(E > 0.0) || !(fk >= 0.0)) return 0.0;
  const double lambda_quer = hef_t * std::sqrt(fk / E);
  const double u = (lambda_quer - 0.063) / (0.73 - 1.17 * e_m / t_m);
  const double A1 = 1.0 - 2.0 * e_m / t_m;
  const double Phi = A1 * std::exp(-u * u / 2.0);
  // With t_m = 0 and a non-zero e_m, A1 becomes infinite; this check returns 0 instead, that is,
  // no resistance.
  return std::isfinite(Phi) ? Phi : 0.0;
}

double Mwk_Phi_m_DIN(double Phi0, double hef_t) { return 1.14 * Phi0 - 0.024 * hef_t; }

double Mwk_fvk_Reibung(double mu, double sigma_Dd, double kappa, double fvk0) {
  return mu * sigma_Dd + kappa * fvk0;
}

double Mwk_fvk1(double kappa, double fvk0, double sigma_Dd) { return kappa * fvk0 + 0.4 * sigma_Dd; }

double Mwk_fvk2(double fbt, double sigma_Dd) {
  if (!(fbt > 0.0)) return 0.0;
  return 0.45 * fbt * std::sqrt(1.0 + sigma_Dd / fbt);
}

double Mwk_fvk_Grenze_EC6(double fb, int stossfuge_unvermoertelt) {
  return (stossfuge_unvermoertelt != 0 ? 0.045 : 0.065) * fb;
}

double Mwk_c_Schub(double h_m, double l_m) {
  const double r = h_m / l_m;
  if (r < 1.0) return 1.0;
  if (r > 2.0) return 1.5;
  double c = 1.0;
  Calc_Linear_Interpolation(1.0, 1.0, 2.0, 1.5, r, &c);
  return c;
}

double Mwk_Ueberdrueckte_Laenge(double l_m, double e_m) {
  // Up to e = l/6 the whole length counts; for l = 6 m, e = 2 m leaves 3 m.
  return std::min(1.5 * (l_m - 2.0 * e_m), l_m);
}

double Mwk_VRd_Schubdruck(double fk, double t_m, double l_strich_m, double gamma_M, double NEd,
                          double r_ue, double c) {
  return (fk * t_m * l_strich_m * 1000.0 - gamma_M * NEd) * r_ue / (gamma_M * c);
}

double Mwk_VRd_Fugenversagen(double l_St_mm, double h_St_mm, double h_w_m, double NEd,
                             double gamma_M) {
  return 2.0 / 3.0 * (l_St_mm / h_St_mm + l_St_mm * 0.001 / h_w_m) * NEd / gamma_M;
}

double Mwk_beta_Randnah(double a1_cm, double l1_cm) {
  return std::min(1.0 + 0.1 * a1_cm / l1_cm, 1.5);
}

double Mwk_beta_Allgemein(double a1_cm, double hc_cm, double A_ratio) {
  return (1.0 + 0.3 * a1_cm / hc_cm) * (1.5 - 1.1 * A_ratio);
}

double Mwk_beta_Grenze(double a1_cm, double hc_cm) {
  return std::min(1.25 + a1_cm / (2.0 * hc_cm), 1.5);
}

double Mwk_mRd(double fxd, double t_m) { return fxd * t_m * t_m / 6.0 * 1000.0; }

double Mwk_Bogen_mRd(double fd, double t_m, double L_m) {
  const double q_lat = fd * Calc_Square(t_m / L_m);
  return q_lat * t_m * t_m / 6.0 * 1000.0;
}

double Mwk_fxk2_Rechenwert(double alpha, double fvk0, double sigma, double r_ue, double fbt) {
  const double fxk2_1 = (alpha * fvk0 + 0.6 * sigma) * r_ue;
  double fxk2_2 = 0.5 * fbt;
  if (fxk2_2 >= 0.70) fxk2_2 = 0.70;
  return fxk2_1 < fxk2_2 ? fxk2_1 : fxk2_2;
}

double Mwk_Schlankheit_erf(double A_cm2, double fk) { return 20.0 - 500.0 / (0.1 * A_cm2 * fk); }

double Mwk_Auflagertiefe_min(double d_m) {
  // Compared with a 1 mm tolerance because d_m is a floating-point length. 0.365 gives 0.164 m,
  // 0.24 gives 0.12 m and 0.175 the floor of 0.10 m.
  if (std::fabs(d_m - 0.365) < 0.001) return 0.45 * d_m;
  return std::max(d_m / 2.0, 0.10);
}

double Mwk_NRd_Mindestauflast(double q_Ewd, double h_m, double l_m, double a_m) {
  return 3.0 * q_Ewd * h_m * h_m * l_m / (16.0 * (a_m - h_m / 300.0));
}

double Mwk_beta_Keller(int halterung, double l_m, double h_m) {
  if (halterung <= 1) return 20.0;
  if (l_m < h_m) return 40.0;
  // Joins both neighbours without a step: 40 at l = h, 20 at l = 2h.
  if (l_m <= 2.0 * h_m) return 60.0 - 20.0 * l_m / h_m;
  return 20.0;
}

double Mwk_Faktor_Keller(int halterung, double l_m, double h_m) {
  if (halterung <= 1) return 1.0;
  if (l_m < h_m) return 0.5;
  if (l_m > 2.0 * h_m) return 1.0;
  double f = 1.0;
  Calc_Linear_Interpolation(h_m, 0.5, 2.0 * h_m, 1.0, l_m, &f);
  return f;
}

double Mwk_Randdehnung(double N_kN, double l_m, double lc_m, double t_m, double fk) {
  // Guards the divisions below; 10.0 lies far above any permissible strain, so a section without
  // compressed length cannot pass.
  if (lc_m == 0.0) return 10.0;
  // Peak of a triangular stress block, hence the factor 2. N = 100 kN, l_c = 2 m, t = 0.24 m give
  // 0.417 N/mm²; with f_k = 5 and l = 4 m the strain is 8.3·10⁻⁵.
  const double sigma_D = 2.0 * N_kN / (lc_m * t_m) * 0.001;
  const double eps_D = sigma_D / (1000.0 * fk);
  return eps_D * (l_m / lc_m - 1.0);
}

}  // namespace kuvo
