// Masonry proof formulas: one function per equation of DIN 1053-100 and of
// EN 1996-1-1 with the German national annex, each with its units. The
// proof engine (calc_100) strings them together; the tests check them one by
// one against values worked by hand.
//
// Units: lengths in m unless the name says cm or mm, stresses in N/mm²,
// forces in kN (kN/m for walls per metre), moments in kNm (kNm/m).
#pragma once

#include <cstdint>

namespace kuvo {

// The three code paths of a masonry run.
enum class Mwk_Pfad {
  DIN,            // DIN 1053-100 (no annex block)
  NA_Deutschland, // EN 1996-1-1 with the rules of the German national annex
  EC6_Allgemein,  // EN 1996-1-1 with its general rules (annex rules switch 0)
};

// ---- Verdict ----------------------------------------------------------------

// A utilisation with its verdict.
struct Mwk_Ausnutzung {
  double U;
  bool versagt;  // U above 1.001, or no usable resistance
};

// U = E_d/R_d. A resistance of 0 or less, or a quotient that is not finite,
// fails with U = 10.0. U above 1.001 fails as it stands; a U between
// `aufrunden_ab` (normally 1.0) and 1.001 is stored as 1.0.
Mwk_Ausnutzung Mwk_Urteil(double E_d, double R_d, double aufrunden_ab = 1.0);
// The same, with the failure bits 0x3 ORed into `status`; answers U.
double Mwk_Urteil(double E_d, double R_d, std::uint32_t* status, double aufrunden_ab = 1.0);

// ---- Compression ------------------------------------------------------------

// Reduction factor of the cross section, Φ = 1 − 2·e/t (EN 1996-1-1,
// 6.1.2.2 (6.5); DIN 1053-100, 9.5.2).
double Mwk_Phi_Querschnitt(double e_m, double t_m);
// N_Rd = Φ·A·f_d [kN] with A in cm² and f_d in N/mm² (EN 1996-1-1, 6.1.2.1
// (6.2); DIN 1053-100, 9.5.1).
double Mwk_NRd(double Phi, double A_cm2, double fd);

// ---- Buckling length --------------------------------------------------------

// Free-standing wall, h_ef = 2·h·√((1 + 2·r)/3), r = N_od/N_ud
// (DIN 1053-100, 9.7.3; German annex NCI to 5.5.1.2).
double Mwk_hef_freistehend(double h_m, double r);
// ρ2 with the general rules of EN 1996-1-1, 5.5.1.2(10): 0.75 for a slab
// bearing, 1.0 when the head eccentricity reaches t/4.
double Mwk_rho2_allgemein(double e_d, double d_m);
// ρ2 / β_k1 after the German annex (NDP to 5.5.1.2) and DIN 1053-100, 9.7.2:
// 0.75 up to e = d/6, 1.0 from d/3, linear between.
double Mwk_rho2_NA(double e_d, double d_m);
// α3 or α4 of the unit format (German annex NCI to 5.5.1.2): 1.0 unless
// the overlap ratio ü/h_St is below 0.4. `seiten` 3 or 4.
double Mwk_alpha_Steinformat(double ueberbinde_mm, double hoehe_mm, double laenge_mm, int seiten);
// ρ3 = ρ2/(1 + (α3·ρ2·h/(3·l))²) ≥ 0.3 (EN 1996-1-1, 5.5.1.2 (5.6)).
double Mwk_rho3(double rho2, double alpha3, double h_m, double l_m);
// ρ4 = ρ2/(1 + (α4·ρ2·h/l)²) for α4·h/l ≤ 1, else l/(2·α4·h)
// (EN 1996-1-1, 5.5.1.2 (5.7), (5.8)).
double Mwk_rho4(double rho2, double alpha4, double h_m, double l_m);
// DIN 1053-100, 9.7.2: three-sided h_ef = β·h/(1 + (β·h/(3·l))²) ≥ 0.3·h.
double Mwk_hef_DIN_dreiseitig(double beta, double h_m, double l_m);
// DIN 1053-100, 9.7.2: four-sided h_ef = β·h/(1 + (β·h/l)²) for h ≤ l,
// else 0.5·l.
double Mwk_hef_DIN_vierseitig(double beta, double h_m, double l_m);

// ---- Buckling ---------------------------------------------------------------

// Creep eccentricity e_mk = 0.002·φ∞·h_ef·√(e_0/t) (EN 1996-1-1, 6.1.2.2
// (6.8); DIN 1053-100, 9.9.2).
double Mwk_e_mk(double phi_end, double hef_m, double e0_m, double t_m);
// Φ_m after EN 1996-1-1 Annex G (G.1)-(G.3): Φ_m = A1·e^(−u²/2),
// A1 = 1 − 2·e_m/t, u = (λ̄ − 0.063)/(0.73 − 1.17·e_m/t),
// λ̄ = h_ef/t·√(f_k/E). 0 when the values give no finite factor.
double Mwk_Phi_m_AnhangG(double hef_t, double fk, double E, double e_m, double t_m);
// Φ_m = 1.14·Φ0 − 0.024·h_ef/t (DIN 1053-100, 9.5.3 and German annex
// NCI to 6.1.2.2); not cut here.
double Mwk_Phi_m_DIN(double Phi0, double hef_t);

// ---- Shear ------------------------------------------------------------------

// f_vk = μ·σ_Dd + κ·f_vk0 for plate shear and piers (DIN 1053-100, 9.9.5;
// EN 1996-1-1, 3.6.2 (3.5) with μ = 0.4).
double Mwk_fvk_Reibung(double mu, double sigma_Dd, double kappa, double fvk0);
// f_vk1 = κ·f_vk0 + 0.4·σ_Dd (joint failure, DIN 1053-100, 9.9.5 (67a);
// German annex NCI to 3.6.2).
double Mwk_fvk1(double kappa, double fvk0, double sigma_Dd);
// f_vk2 = 0.45·f_bt·√(1 + σ_Dd/f_bt) (unit tensile failure, DIN 1053-100,
// 9.9.5 (67b); German annex NCI to 3.6.2); 0 for f_bt ≤ 0, the limit of the
// formula.
double Mwk_fvk2(double fbt, double sigma_Dd);
// Upper limit of f_vk with the general rules: 0.065·f_b, 0.045·f_b with
// unfilled perpend joints (EN 1996-1-1, 3.6.2(3), (3.5)).
double Mwk_fvk_Grenze_EC6(double fb, int stossfuge_unvermoertelt);
// Shear distribution factor c from h/l: 1.0 up to 1, 1.5 from 2, linear
// between (DIN 1053-100, 9.9.5; German annex NCI to 6.2).
double Mwk_c_Schub(double h_m, double l_m);
// Compressed length of a cracked section, l_c = 1.5·(l − 2·e) ≤ l
// (DIN 1053-100, 9.9.5; EN 1996-1-1, 6.2).
double Mwk_Ueberdrueckte_Laenge(double l_m, double e_m);
// V_Rd of shear-compression at the wall foot of element masonry,
// (f_k·t·l'·1000 − γ_M·N_Ed)·ü/h_St/(γ_M·c) [kN] (German annex NCI to 6.2).
double Mwk_VRd_Schubdruck(double fk, double t_m, double l_strich_m, double gamma_M, double NEd,
                          double r_ue, double c);
// V_Rd of gaping bed joints at mid-wall,
// 2/3·(l_St/h_St + l_St·0.001/h_w)·N_Ed/γ_M [kN] (German annex NCI to 6.2).
double Mwk_VRd_Fugenversagen(double l_St_mm, double h_St_mm, double h_w_m, double NEd,
                             double gamma_M);

// ---- Partial-area compression ----------------------------------------------

// β = 1 + 0.1·a1/l1 ≤ 1.5 near the wall end (DIN 1053-100, 9.9.4 (64);
// German annex NCI to 6.1.3).
double Mwk_beta_Randnah(double a1_cm, double l1_cm);
// β = (1 + 0.3·a1/h_c)·(1.5 − 1.1·A_b/A_ef) (EN 1996-1-1, 6.1.3 (6.10)).
double Mwk_beta_Allgemein(double a1_cm, double hc_cm, double A_ratio);
// Upper limit of β, 1.25 + a1/(2·h_c) ≤ 1.5 (EN 1996-1-1, 6.1.3 (6.10)).
double Mwk_beta_Grenze(double a1_cm, double hc_cm);

// ---- Plate bending ----------------------------------------------------------

// Moment resistance m_Rd = f_xd·t²/6·1000 [kNm/m] (EN 1996-1-1, 6.3.1 (6.15)).
double Mwk_mRd(double fxd, double t_m);
// Arching q_lat,d = f_d·(t/L)² (EN 1996-1-1, 6.3.2 (6.17)) and its moment
// q·t²/6·1000 [kNm/m].
double Mwk_Bogen_mRd(double fd, double t_m, double L_m);
// f_xk2 of the failure plane perpendicular to the bed joints after the
// German annex (NCI to 3.6.3) and DIN 1053-100, 9.9.6: the smaller of
// (α·f_vk0 + 0.6·σ)·ü/h_St and 0.5·f_bt ≤ 0.70.
double Mwk_fxk2_Rechenwert(double alpha, double fvk0, double sigma, double r_ue, double fbt);

// ---- Special proofs ---------------------------------------------------------

// Required slenderness for an unintended horizontal load of 0.5 kN,
// 20 − 1000·H/(A·f_k) with H in kN, A in m², f_k in MN/m² (DIN 1053-100,
// accidental horizontal load on slender walls); here A in cm².
double Mwk_Schlankheit_erf(double A_cm2, double fk);
// Least bearing depth a_min of the slab: 0.45·t for 36.5 cm, else
// max(t/2, 0.10 m) (minimum vertical load of wind-loaded walls, DIN 1053-100
// and the German annex).
double Mwk_Auflagertiefe_min(double d_m);
// N_hm,Rd = 3·q_Ewd·h²·l/(16·(a − h/300)) [kN] (same clause).
double Mwk_NRd_Mindestauflast(double q_Ewd, double h_m, double l_m, double a_m);
// β of EN 1996-1-1, 6.3.4 (6.20)/(6.21) basement walls: 20 two-sided,
// else 40 / 60 − 20·l/h / 20 by l/h.
double Mwk_beta_Keller(int halterung, double l_m, double h_m);
// Two-axis factor of DIN 1053-100 / German annex basement walls: 0.5 for
// l < h, 1.0 for l > 2h, linear between; 1.0 two-sided.
double Mwk_Faktor_Keller(int halterung, double l_m, double h_m);
// Edge tensile strain of a cracked wall in its plane, ε_Z = σ_D/(1000·f_k)·
// (l/l_c − 1) with σ_D = 2·N/(l_c·t)·0.001 (permissible edge strain of
// DIN 1053-100 and the German annex, ε_R = 10⁻⁴); 10.0 for l_c = 0.
double Mwk_Randdehnung(double N_kN, double l_m, double lc_m, double t_m, double fk);

}  // namespace kuvo
