// Checks of a cross-laminated (BSPH) wall for one load set: compressive
// normal stress with buckling (EN 1995-1-1 6.1.4, 6.3.2; DIN EN 1995-1-1/NA
// NA.9.3.3), shear in the layers, torsional shear in the glued crossings of
// the boards, horizontal deformation. Each check keeps the values of the
// governing load set in its block. Shear, torsion and deformation take the
// magnitude of H: a load set pushing the other way is as severe.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "clt/bsp_querschnitt.h"
#include "timber/holzformeln.h"
#include "timber/holzgueten.h"
#include "walltypes/solidtimber/vollholz.h"
#include "walltypes/widerstand.h"

namespace kuvo {

namespace {

double Lagendicke(const clt::BSP_Produkt& p, int r) { return r == 0 ? p.Dicke_x : p.Dicke_z; }

// The names of the layer thicknesses along and across the load direction.
constexpr const char* kDicke_t_v = "Dicke der Brettlagen in Tragrichtung t_v";
constexpr const char* kDicke_t_h = "Dicke der Brettlagen quer zur Tragrichtung t_h";
constexpr const char* kGammaM = "Teilsicherheitsbeiwert des Materials";

// A utilisation that is not a finite number names its check.
bool Endlich(double eta, std::string* grund, const char* pruefung) {
  if (std::isfinite(eta)) return true;
  if (grund != nullptr) Grund_merken(*grund, std::string(pruefung) + " nicht bestimmbar");
  return false;
}

// f_d = k_mod · f_k / γ_M (EN 1995-1-1 (2.17)).
double Bemessungswert(double kmod, double f_k, double gammaM) { return kmod * f_k / gammaM; }

// DIN EN 1995-1-1/NA NA.9.3.3, (NA.150): h · √(N_d · γ_M / (E_d · I)) ≤ 1
// (h in mm, N in N/mm, E_d in N/mm², I in mm³ per mm, the value without
// unit): the wall may be designed without second-order effects while this
// stays at most 1. It is a criterion shown beside the check, not a
// utilisation: the buckling check with k_c (EN 1995-1-1 6.3.2) is the
// proof of the wall, so the value never enters η nor chooses the load set.
double NA_933_Wert(double h_mm, double N_Nmm, double gammaM, double E_d, double I_mm3) {
  return h_mm * std::sqrt(N_Nmm * gammaM / (E_d * I_mm3));
}

}  // namespace

void Check_BSPH_Normalspannung(const timber::Holz_Regeln& regeln, Vollholz_Daten& rec, const clt::BSP_Produkt& p, double kmod,
                               double l, double h, double qa, double qe, std::string* grund) {
  BSPH_Normalspannung_Block& B = rec.BSPH_Normalspannung;
  if (B.Schalter == 0) return;
  (void)l;
  BSPH_Normalspannung_Block w = B;
  w.N = std::max(qa, qe);
  if (!(w.N > 0.0)) return;  // no compression
  const int r = Vollholz_Tragrichtung(rec);
  w.t_v = Lagendicke(p, r);
  if (!Widerstaende_brauchbar(grund, {{kDicke_t_v, w.t_v}, {"Wanddicke d", rec.Wanddicke}, {kGammaM, rec.GammaM}}))
    return;
  w.sigma_c = w.N / w.t_v;  // kN/m / mm = N/mm²
  w.f_ck = clt::Calc_BSP_Mittlere_Festigkeit(regeln, &p, r, rec.Nutzungsklasse) / 1000.0;
  w.f_cd = Bemessungswert(kmod, w.f_ck, rec.GammaM);
  w.E_d = clt::Calc_BSP_Mittlere_Steifigkeit(regeln, &p, r) / 1000.0 / rec.GammaM;
  w.I = clt::Calc_BSP_Traegheitsmoment(&p, r);
  if (!Widerstaende_brauchbar(grund, {{"Druckfestigkeit f_c,0,d", w.f_cd},
                                      {"Elastizitätsmodul E_d", w.E_d},
                                      {"Flächenträgheitsmoment I", w.I}}))
    return;
  const double h_mm = h * 1000.0;
  w.NA_933 = NA_933_Wert(h_mm, w.N, rec.GammaM, w.E_d, w.I);
  w.h_d = h_mm / rec.Wanddicke;
  w.h_d_Empfehlung = w.h_d > 0.0 ? 20.0 / w.h_d : 0.0;
  w.k_c = 1.0;
  w.Knicklaengenfaktor = 1.0;
  if (B.Knicken != 0) {
    // EN 1995-1-1 6.3.2 with E_0,05 = 5/6 E and the buckling length
    // lengthened by the shear deformation of the build-up.
    w.E_005 = w.E_d * 5.0 / 6.0;
    w.beta_c = timber::Get_Imperfektionsbeiwert(timber::HMT_BSH_EC);
    w.i = std::sqrt(w.I / w.t_v);
    w.Knicklaengenfaktor = clt::Calc_BSP_Knicklaengenfaktor(&p, r, h_mm);
    w.lambda = h_mm / w.i * w.Knicklaengenfaktor;
    w.lambda_rel = timber::Calc_Schlankheitsgrad_rel(w.lambda, w.f_ck, w.E_005);
    w.k = timber::Calc_Knickbeiwert_k(w.beta_c, w.lambda_rel);
    w.k_c = timber::Calc_Knickbeiwert_kc(w.k, w.lambda_rel);
  }
  if (!Widerstaende_brauchbar(grund, {{"Knickbeiwert k_c", w.k_c}})) return;
  // σ_c,d / (k_c · f_c,d) ≤ 1 (EN 1995-1-1 (6.23)); the load set with the
  // largest of these governs, with the k_mod of its load-duration class.
  w.eta = w.sigma_c / w.k_c / w.f_cd;
  if (!Endlich(w.eta, grund, "Normalspannungsnachweis")) return;
  if (w.eta > B.eta) B = w;
}

void Check_BSPH_Schub(Vollholz_Daten& rec, const clt::BSP_Produkt& p, double kmod, double l,
                      double h, double H, std::string* grund) {
  BSPH_Schub_Block& B = rec.BSPH_Schub;
  (void)h;
  if (B.Schalter == 0 || std::fabs(H) < 1e-5) return;
  const int r = Vollholz_Tragrichtung(rec);
  BSPH_Schub_Block w = B;
  w.t_v = Lagendicke(p, r);
  w.t_h = Lagendicke(p, 1 - r);
  w.b_x = w.b_y = rec.Brett_b;
  w.e_x = w.e_y = rec.Brett_e;
  if (!Widerstaende_brauchbar(grund, {{"Wandlänge l", l},
                                      {kDicke_t_v, w.t_v},
                                      {kDicke_t_h, w.t_h},
                                      {"Brettbreite b", rec.Brett_b},
                                      {kGammaM, rec.GammaM}}))
    return;
  w.n_xyd = H / l;
  // Shear flow on the boards: the flow of the wall gathered on boards of
  // width b at the spacing e.
  const double schubfluss = w.n_xyd * rec.Brett_e / rec.Brett_b;  // N/mm
  w.tau_xyd = schubfluss / w.t_h;
  w.tau_yxd = schubfluss / w.t_v;
  w.f_vk = p.Schubfestigkeit;
  w.f_vd = Bemessungswert(kmod, w.f_vk, rec.GammaM);
  if (!Widerstaende_brauchbar(grund, {{"Schubfestigkeit f_v,d", w.f_vd}})) return;
  w.eta_xy = std::fabs(w.tau_xyd) / w.f_vd;
  w.eta_yx = std::fabs(w.tau_yxd) / w.f_vd;
  w.eta = std::max(w.eta_xy, w.eta_yx);
  if (!Endlich(w.eta, grund, "Schubnachweis")) return;
  if (w.eta > B.eta) B = w;
}

void Check_BSPH_Torsion(Vollholz_Daten& rec, const clt::BSP_Produkt& p, double kmod, double l,
                        double h, double H, std::string* grund) {
  BSPH_Torsion_Block& B = rec.BSPH_Torsion;
  (void)h;
  if (B.Schalter == 0 || std::fabs(H) < 1e-5) return;
  const int n = p.Anzahl_Lagen;
  const double b = rec.Brett_b;
  const double e = rec.Brett_e;
  // The crossings of two layers carry the torsion: one layer has none.
  if (n < 2) {
    if (grund != nullptr) Grund_merken(*grund, "Torsion: keine Kreuzungsfuge (weniger als zwei Brettlagen)");
    return;
  }
  if (!Widerstaende_brauchbar(grund, {{"Wandlänge l", l}, {"Brettbreite b", b}, {kGammaM, rec.GammaM}})) return;
  BSPH_Torsion_Block w = B;
  w.b_x = w.b_y = b;
  w.e_x = w.e_y = e;
  w.n_xyd = H / l;
  // Torsional moment of one crossing area b × b taking the flow of one
  // field e × e; polar moment of the square I_p = b⁴/12 + b⁴/12, lever b,
  // shared by the n − 1 glued joints.
  w.M_Td = w.n_xyd * e * e;  // N·mm
  w.I_p = std::pow(b, 4) / 12.0 + std::pow(b, 4) / 12.0;
  w.a = b;
  w.tau_tord = w.M_Td / w.I_p * w.a * 0.5 / (n - 1);
  w.f_tork = p.Torsionsschubfestigkeit;
  w.f_tord = Bemessungswert(kmod, w.f_tork, rec.GammaM);
  if (!Widerstaende_brauchbar(grund, {{"Torsionsschubfestigkeit f_tor,d", w.f_tord}})) return;
  w.eta = std::fabs(w.tau_tord) / w.f_tord;
  if (!Endlich(w.eta, grund, "Torsionsnachweis")) return;
  if (w.eta > B.eta) B = w;
}

int Check_BSPH_Verformung(const timber::Holz_Regeln& regeln, Vollholz_Daten& rec, const clt::BSP_Produkt& p, double l, double h,
                          double H, std::string* grund) {
  BSPH_Verformung_Block& B = rec.BSPH_Verformung;
  if (B.Schalter == 0 || std::fabs(H) < 1e-5) return 1;
  const int r = Vollholz_Tragrichtung(rec);
  const double A = Lagendicke(p, r) / 1000.0 * l;  // m²
  const double I = l * l * A / 12.0;                // m⁴
  const double E = clt::Calc_BSP_Mittlere_Steifigkeit(regeln, &p, r) / rec.GammaM_grund;  // kN/m²
  const double G = clt::Calc_BSP_Schubmodul_Richtung(&p, r) / rec.GammaM_grund;   // kN/m²
  const double S = p.Scheibenschubsteifigkeit;  // kN/m
  if (!Widerstaende_brauchbar(grund, {{"Querschnittsfläche A", A},
                                      {"Flächenträgheitsmoment I", I},
                                      {"Elastizitätsmodul E", E},
                                      {"Schubmodul G", G},
                                      {"Scheibenschubsteifigkeit S", S},
                                      {"Verformungsgrenze n (u_zul = h / n)", B.n},
                                      {"Wandhöhe h", h}}))
    return 1;
  // Cantilever of height h: shear part |H|/l/S · h, bending part
  // |H| h³/(3 E I) (m).
  const double u_G = std::fabs(H) / l / S * h;
  const double u_M = std::fabs(H) * h * h * h / (3.0 * E * I);
  const double u = u_G + u_M;
  const double u_zul = h / B.n;
  const double eta = u / u_zul;
  if (!Endlich(eta, grund, "Verformungsnachweis")) return 1;
  if (eta > B.eta) {
    B.H = H;
    B.l = l;
    B.h = h;
    B.u_zul = u_zul * 1000.0;
    B.u = u * 1000.0;
    B.u_M = u_M * 1000.0;
    B.u_G = u_G * 1000.0;
    B.eta = eta;
    B.A = A;
    B.I = I;
    B.E = E / 1000.0;
    B.G = G / 1000.0;
    // D_xy of the result table: the in-plane shear stiffness used (kN/m =
    // N/mm); the block keeps it in its spare slot.
    B.D_xy = S;
  }
  return 0;
}

}  // namespace kuvo
