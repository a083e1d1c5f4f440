// Horizontal deformation of a timber frame wall panel.
#include "walltypes/timber/holz_verformung.h"

#include <cmath>

#include "timber/holzformeln.h"
#include "timber/holzgueten.h"
#include "timber/fasteners/vm_berechnung.h"
#include "timber/steico.h"
#include "walltypes/timber/holz_tafelchecks.h"
#include "walltypes/timber/holz_verbindungen.h"
#include "walltypes/timber/holztafel.h"

namespace kuvo {

namespace {

// Mean modulus parallel to the grain (N/mm²) of a member: a product stud's
// own (its product row), else its material's.
double E_mean(const timber::Holz_Regeln& regeln, int art, int guete) {
  if (const timber::Steico_Tabelle* t = Get_Holz_Produkttabelle(art))
    return guete >= 0 && guete < t->Anzahl ? t->Zeilen[guete].E_eff / 1000.0 : 0.0;
  double E = 0.0;
  timber::Get_Material_Steifigkeit(regeln, art, guete, 6, 0.0, &E, nullptr, nullptr, nullptr);
  return E / 1000.0;
}

// One member kind of the frame: modulus (N/mm², design value where asked),
// area (mm²) and the length it has in the panel (mm).
struct Glied {
  double E, A, l;
};

}  // namespace

Holz_Verformung Calc_Holztafel_Verformungsteile(const timber::Holz_Regeln& regeln, const Holz_Daten& rec, double L, double H, double F_N,
                                                Holz_Verformungsansatz ansatz, double sigma_Schwelle) {
  Holz_Verformung v;
  // The design check takes the design stiffnesses of EN 1995-1-1 2.4.1
  // (2.15), (2.16) and 2.2.2 (K_u = 2/3·K_ser), each divided by the partial
  // factor of its own member or connection; the stiffness run the mean
  // values.
  const bool bemessung = ansatz == Holz_Verformungsansatz::Bemessung;
  // A stiffness over its partial factor γ_M in the design check; a factor
  // not above 0 leaves the stiffness undetermined (0, named by the check)
  // rather than infinite.
  const auto bemessungswert = [&](double wert, double gamma_M) {
    if (!bemessung) return wert;
    return gamma_M > 0.0 ? wert / gamma_M : 0.0;
  };
  const auto E_d = [&](int art, int guete) {
    return bemessungswert(E_mean(regeln, art, guete), Get_Holz_GammaM_Glied(regeln, art, guete));
  };
  const double a = (rec.Rippenabstand - rec.Rippe_b) * 10.0;
  const int n = rec.Anzahl_Rippen;
  const double L_mm = L * 1000.0, H_mm = H * 1000.0;
  const double F = std::fabs(F_N);
  const int nkl = rec.Nutzungsklasse_Rippen;
  // The edge stud bears on the sill (the bottom chord): its strength across
  // the grain and its k_c,90 with its own depth.
  const double f_Lager =
      timber::Get_Material_Werte_VM(regeln, rec.Gurt_unten_Art, rec.Gurt_unten_Guete, nkl, rec.Gurt_unten_Option) / 1000.0;
  const double kc90 = Get_Holz_Schwelle_kc90(rec, a);
  // Length-weighted modulus and area of the members, each with its own
  // material and section: two outer studs and n − 2 inner studs of the
  // height H, the top and the bottom chord of the length L.
  const Glied glieder[4] = {
      {E_d(rec.Rippe_Art, rec.Rippe_Guete), rec.Rippe_b * rec.Rippe_h * 100.0, 2.0 * H_mm},
      {E_d(rec.Rippe_innen_Art, rec.Rippe_innen_Guete), rec.Rippe_innen_b * rec.Rippe_h * 100.0,
       n > 2 ? (n - 2) * H_mm : 0.0},
      {E_d(rec.Gurt_Art, rec.Gurt_Guete), rec.Gurt_b * rec.Rippe_h * 100.0, L_mm},
      {E_d(rec.Gurt_unten_Art, rec.Gurt_unten_Guete), rec.Gurt_unten_b * rec.Rippe_h * 100.0, L_mm}};
  double l_ges = 0.0, El = 0.0, Al = 0.0;
  for (const Glied& g : glieder) {
    l_ges += g.l;
    El += g.E * g.l;
    Al += g.A * g.l;
  }
  if (l_ges <= 0.0) return v;
  const double E_mittel = El / l_ges;
  const double A_mittel = Al / l_ges;
  // Sheathed sides: shear moduli, spacings, thicknesses, joints and the slip
  // modulus of the fastener lines, length-weighted over the member cases.
  int m = 0, n_h = 0, n_v = 0;
  double G_sum = 0.0, s_sum = 0.0, t_sum = 0.0, K = 0.0;
  for (int s = 0; s < 2; ++s) {
    if (!Is_Holz_Seite_beplankt(rec, s)) continue;
    ++m;
    // The side's shear modulus, of its free material whichever code marks
    // it, over the side's own γ_M.
    double G = 0.0;
    if (Is_Holz_Seite_frei(rec, s)) {
      G = rec.Frei[s].G_mean[3] * 1000.0;
    } else {
      timber::Get_Material_Steifigkeit(regeln, rec.Beplankung_Art[s], rec.Beplankung_Guete[s], 5, rec.Beplankung_t[s],
                                       nullptr, &G, nullptr, nullptr);
    }
    G_sum += bemessungswert(G, Get_Holz_GammaM_Beplankung(regeln, rec, s, 0));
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
  // The slip modulus over the partial factor of connections.
  K = bemessungswert(bemessung ? K * 2.0 / 3.0 : K, timber::Get_gammaM_Verbindungsmittel(regeln));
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
    v.G_mittel = G_sum / m / 1000.0;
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
