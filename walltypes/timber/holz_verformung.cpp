// Horizontal deformation of a timber frame wall panel.
#include "walltypes/timber/holz_verformung.h"

#include <cmath>

#include "timber/holzformeln.h"
#include "timber/holzgueten.h"
#include "timber/steico.h"
#include "walltypes/timber/holz_verbindungen.h"

namespace kuvo {

namespace {

// Mean modulus parallel to the grain (N/mm²) of a member.
double E_mean(const timber::Holz_Regeln& regeln, int art, int guete) {
  double E = 0.0;
  timber::Get_Material_Steifigkeit(regeln, art, guete, 6, 0.0, &E, nullptr, nullptr, nullptr);
  return E / 1000.0;
}

}  // namespace

Holz_Verformung Calc_Holztafel_Verformungsteile(const timber::Holz_Regeln& regeln, const Holz_Daten& rec, double L, double H, double F_N,
                                                Holz_Verformungsansatz ansatz, double sigma_Schwelle) {
  Holz_Verformung v;
  const bool bemessung = ansatz == Holz_Verformungsansatz::Bemessung;
  const double gamma = bemessung ? rec.GammaM : 1.0;
  const double A_R = rec.Rippe_b * rec.Rippe_h * 100.0;
  const double A_G = rec.Gurt_b * rec.Rippe_h * 100.0;
  const double a = (rec.Rippenabstand - rec.Rippe_b) * 10.0;
  const int n = rec.Anzahl_Rippen;
  const double L_mm = L * 1000.0, H_mm = H * 1000.0;
  const double F = std::fabs(F_N);
  const int nkl = rec.Nutzungsklasse_Rippen;
  const double f_Lager = timber::Get_Material_Werte_VM(regeln, rec.Gurt_Art, rec.Gurt_Guete, nkl, rec.Gurt_Option) / 1000.0;
  double kc90 = timber::Get_kc90(rec.Gurt_Art, a, rec.Gurt_b * 10.0);
  if (rec.Gurt_Art == timber::HMT_Steico_LVL && nkl == 1) kc90 *= 1.2;
  // Length-weighted modulus and area of studs (n·H) and chords (2·L).
  const double l_ges = n * H_mm + 2.0 * L_mm;
  const double E_G = E_mean(regeln, rec.Gurt_Art, rec.Gurt_Guete);
  double E_R = E_mean(regeln, rec.Rippe_Art, rec.Rippe_Guete);
  if (const timber::Steico_Tabelle* t = Get_Holz_Produkttabelle(rec.Rippe_Art)) {
    E_R = rec.Rippe_Guete >= 0 && rec.Rippe_Guete < t->Anzahl ? t->Zeilen[rec.Rippe_Guete].E_eff / 1000.0 : 0.0;
  }
  if (l_ges <= 0.0) return v;
  double E_mittel = (E_R * n * H_mm + E_G * 2.0 * L_mm) / l_ges;
  const double A_mittel = (A_R * n * H_mm + A_G * 2.0 * L_mm) / l_ges;
  // Sheathed sides: shear moduli, spacings, thicknesses, joints and the slip
  // modulus of the fastener lines, length-weighted over the member cases.
  int m = 0, n_h = 0, n_v = 0;
  double G_sum = 0.0, s_sum = 0.0, t_sum = 0.0, K = 0.0;
  for (int s = 0; s < 2; ++s) {
    if (!Is_Holz_Seite_beplankt(rec, s)) continue;
    ++m;
    double G = 0.0;
    if (rec.Beplankung_Guete[s] == timber::kHolz_Frei_Code) {
      G = rec.Frei[s].G_mean[3] * 1000.0;
    } else {
      timber::Get_Material_Steifigkeit(regeln, rec.Beplankung_Art[s], rec.Beplankung_Guete[s], 5, rec.Beplankung_t[s],
                                       nullptr, &G, nullptr, nullptr);
    }
    G_sum += G;
    s_sum += rec.VM_Abstand[s];
    t_sum += rec.Beplankung_t[s];
    n_h = static_cast<int>(n_h + rec.Stoesse_horizontal[s]);
    n_v = static_cast<int>(n_v + rec.Stoesse_vertikal[s]);
    const double K0 = Get_Holz_VM_Ergebnis(rec, s, HVM_Rippe_aussen).Kser;
    const double K1 = Get_Holz_VM_Ergebnis(rec, s, HVM_Rippe_innen).Kser;
    const double K2 = Get_Holz_VM_Ergebnis(rec, s, HVM_Gurt_oben).Kser;
    const double K3 = Get_Holz_VM_Ergebnis(rec, s, HVM_Gurt_unten).Kser;
    K += (K0 * 2.0 * H_mm + (n > 2 ? (n - 2) * K1 * H_mm : 0.0) + K2 * L_mm + K3 * L_mm) / l_ges;
  }
  E_mittel /= gamma;
  if (bemessung) K = K * 2.0 / 3.0 / gamma;
  // Bearing of the edge stud on the sill (DIN 1052 10.6 (7)).
  double A_l = 0.0, A_r = 0.0;
  timber::Calc_Schwelle_Aef(rec.Ueberstand_links * 10.0, rec.Ueberstand_rechts * 10.0, rec.Rippe_b * 10.0,
                            rec.Rippe_b * 10.0, rec.Rippe_h * 10.0, &A_l, &A_r, nullptr);
  const double A_end = 0.5 * (A_l + A_r);
  const double sigma_c90 = bemessung ? sigma_Schwelle : (A_end > 0.0 ? F * H_mm / L_mm / A_end : 0.0);
  v.Schalter = 0;
  v.F = F;
  v.E_mittel = E_mittel;
  v.A_mittel = A_mittel;
  v.K_Schlupf = K;
  v.Eins = 1.0;
  v.sigma_c90 = sigma_c90;
  v.a_lichte = a;
  v.kc90 = kc90;
  v.f_Lager = f_Lager;
  v.u_zul = H_mm / (bemessung ? 100.0 : 150.0);
  if (L_mm <= 0.0 || H_mm <= 0.0) return v;
  // A part whose divisor is missing (no sheathed side, no slip modulus, no
  // modulus) counts 0 here; the stiffness refuses such a wall.
  if (m > 0) {
    const double s_mittel = s_sum / m;
    v.G_mittel = G_sum / m / 1000.0 / gamma;
    if (K > 0.0) v.u_k = timber::Calc_VerformungT_uk(L_mm, H_mm, n_h, n_v, s_mittel, K, F);
    if (v.G_mittel > 0.0 && t_sum > 0.0) v.u_G = timber::Calc_VerformungT_uG(L_mm, H_mm, v.G_mittel, t_sum, F);
  }
  if (E_mittel > 0.0 && A_mittel > 0.0) v.u_E = timber::Calc_VerformungT_uE(L_mm, H_mm, E_mittel, A_mittel, F);
  if (kc90 > 0.0 && f_Lager > 0.0)
    v.u_v = timber::Calc_VerformungT_uv(L_mm, H_mm, 1.0, sigma_c90, kc90, f_Lager, 1.0);
  v.u = v.u_k + v.u_G + v.u_E + v.u_v;
  v.Ausnutzung = v.u / v.u_zul;
  v.Steifigkeit = v.u > 0.0 ? F / v.u : 0.0;
  return v;
}

}  // namespace kuvo
