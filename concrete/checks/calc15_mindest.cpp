// Minimum reinforcement of a section design run: the wall, column and beam
// rules per load case, the robustness load cases that cover the cracking
// moment, and the transverse ratio of plates.
#include <algorithm>
#include <cmath>

#include "codes/codenames.h"
#include "codes/ec2.h"
#include "concrete/checks/calc15.h"
#include "concrete/checks/calc15_intern.h"
#include "concrete/checks/calc15_regeln.h"

namespace kuvo {

namespace {

bool Flaechenpaar(int typ) { return typ == 5 || typ == 7; }

// Strength value (N/mm²) of steel entry k: the design value.
double Stahl_fyd(const StahlBeton_Struct& mat, int k) {
  if (mat.Stahl == nullptr || mat.Anzahl_Stahl < 1) return 0.0;
  return mat.Stahl[std::min(k, mat.Anzahl_Stahl - 1)].fyd;
}

// Characteristic yield strength of the first steel.
double Stahl_fyk(const StahlBeton_Struct& mat) {
  if (mat.Stahl == nullptr || mat.Anzahl_Stahl < 1) return 0.0;
  const StahlBeton_Stahl& t = mat.Stahl[0];
  return t.fyk > 0.001 ? t.fyk : t.fyd * mat.gamma_s;
}

// Raises the layer areas of a record to a minimum per layer.
void Raise(Result15& r, const double minimum[2], double ab, int byte, std::uint8_t mask) {
  for (int j = 0; j < 2; ++j) {
    if (r.As[j] > ab && r.As[j] < minimum[j]) {
      r.As[j] = minimum[j];
      Setze(r, byte, mask);
    }
  }
}

Mindest_Norm_15 Norm(const Calc15_Lauf& L) {
  Mindest_Norm_15 m;
  m.norm_a = L.norm_a;
  m.norm_c = L.norm_c;
  m.norm_ec = L.norm_ec;
  m.norm_d = L.norm_d;
  m.nad = L.e->Material.NAD_EC2;
  return m;
}

// Mean width of the tension zone of a beam, cm.
double Zugbreite(const Calc15_Lauf& L) {
  const Btn015_Eingabe& e = *L.e;
  const double pi = 4.0 * std::atan(1.0);
  if (L.ring) return 2.0 * (e.Hoehe - e.Gurt_oben_Dicke);
  if (L.kreis) return pi * e.Hoehe / 4.0;
  return e.Breite;
}

// Minimum area of the 1988 code: with the option given as an area of each
// layer (cm², not as a ratio) and a minimum ratio in the engine, each layer
// is raised to that area (byte 0 bit 0x04; step 16 of the design then
// designs the case again without the engine's ratio).
void Apply_Mindestflaeche_Alt(const Calc15_Lauf& L, Result15& r) {
  const Nachweis15_Optionen& o = L.e->Optionen;
  if (L.neu || o.Mindestbewehrung_Prozent != 0 || L.q->MinBewehrung <= 0.001) return;
  const double mind[2] = {o.Mindestbewehrung, o.Mindestbewehrung};
  Raise(r, mind, -0.001, 0, kR15_B0_Grenze);
}

}  // namespace

double Get_Stuetze_Mindestbewehrung_cm2(const Mindest_Norm_15& norm, double N_kN, double A_m2, double f_MPa) {
  const double N = std::fabs(N_kN);
  const double a_cm2 = A_m2 * 10000.0;
  const bool ec = norm.norm_ec || norm.norm_d;
  if (!ec) {
    const double as = f_MPa > 0.0 ? 0.15 * N * 10.0 / f_MPa : 0.0;
    if (norm.norm_c) return std::max(as, a_cm2 * 0.0028);
    return norm.norm_a ? std::max(as, a_cm2 * 0.003) : as;
  }
  if (norm.nad == nullptr) return f_MPa > 0.0 ? 0.15 * N * 10.0 / f_MPa : 0.0;
  const double wert = norm.norm_d ? norm.nad->B_As_min_Stuetze : norm.nad->As_min_Stuetze;
  const double grenze = norm.norm_d ? norm.nad->B_As_min_Grenze : norm.nad->As_min_Stuetze_Grenze;
  const double as = f_MPa > 0.0 ? N * wert * 10.0 / f_MPa : 0.0;
  return std::max(as, grenze * a_cm2);
}

double Get_Balken_Mindestgrad(const Mindest_Norm_15& norm, double fctm_MPa, double f_MPa) {
  if (f_MPa <= 0.0) return 0.0;
  const bool ec = (norm.norm_ec || norm.norm_d) && norm.nad != nullptr;
  if (!ec) return norm.norm_c ? std::max(1.22 / f_MPa, 0.0028) : 0.0;
  return std::max(norm.nad->As_min_Balken * fctm_MPa / f_MPa, norm.nad->As_min_Balken_Grenze);
}

void Apply_Mindestregeln_15(Calc15_Lauf& L, int i, double N) {
  Btn015_Eingabe& e = *L.e;
  const Nachweis15_Optionen& o = e.Optionen;
  const StahlBeton_Struct& mat = e.Material;
  Result15& r = L.R(i);
  r.As_Zweit[0] = r.As[0];
  r.As_Zweit[1] = r.As[1];
  if (L.mind_modus == 0 || (L.neu && i >= L.robust)) {
    Apply_Mindestflaeche_Alt(L, r);
    return;
  }
  const int modus = L.mind_modus;
  const int bemart = o.Bemessungsart;
  const int richtung = L.Richtung(i);
  const bool richtung_passt = o.Bemessungsvariante == 0 || o.Bemessungsvariante == richtung + 1;
  const bool klein = r.As[0] < 0.005 && r.As[1] < 0.005;
  const bool b5_08 = Hat(r, 5, 0x08), b3_20 = Hat(r, 3, 0x20);

  // Wall rule.
  const bool wand_bed = modus == 3 || (modus == 1 && (b5_08 || b3_20)) ||
                        (modus == 1 && std::fabs(N) > kC15_Null && klein);
  if (bemart == 3 || L.typ == 6 || (L.typ == 7 && wand_bed)) {
    Wand_Mindest_Eingabe_15 w;
    w.N_kN = N;
    w.fcd_MPa = mat.Anzahl_Beton > 0 ? mat.Beton[0].fcd : 0.0;
    w.A_m2 = e.Flaeche;
    w.fyk_MPa = Stahl_fyd(mat, 0);
    w.norm_c = L.norm_c;
    w.norm_a = L.norm_a;
    w.aeltere_ausgabe = Get_Norm_Ausgabe() != 0;
    w.eurocode = L.eurocode();
    // The recommended values of EN 1992-1-1 9.6.2 (1) give the wall minimum
    // as a ratio of the section; the national rules take the formula.
    w.nad_variante1 = L.eurocode() && mat.NAD_EC2 != nullptr && mat.NAD_EC2->Variant == 0;
    w.nad_wand_cm2 = w.nad_variante1 ? mat.NAD_EC2->Asv_min_Wand * e.Flaeche * 10000.0 : 0.0;
    const double halb = 0.5 * Get_Wand_Mindestbewehrung_cm2(w);
    if (richtung_passt) {
      r.As_min[0] = r.As_min[1] = halb;
      const double mind[2] = {halb, halb};
      Raise(r, mind, -0.001, 2, 0x20);
    }
    return;
  }

  // Column rule.
  const bool stuetze_bed = modus == 3 || (modus == 1 && b5_08) || (modus == 1 && N < -kC15_Null && klein);
  if (bemart == 2 || (L.typ != 6 && L.typ != 7 && stuetze_bed)) {
    const Mindest_Norm_15 norm = Norm(L);
    double mind[2];
    for (int j = 0; j < 2; ++j) mind[j] = Get_Stuetze_Mindestbewehrung_cm2(norm, N, e.Flaeche, Stahl_fyd(mat, j));
    if (L.kreis && (!L.ring || std::fabs(r.As[1]) < 0.001)) {
      r.As_min[0] = mind[0];
      if (r.As[0] > -0.001 && r.As[0] < mind[0]) {
        r.As[0] = mind[0];
        Setze(r, 2, 0x20);
      }
      return;
    }
    mind[0] *= 0.5;
    mind[1] *= 0.5;
    r.As_min[0] = mind[0];
    r.As_min[1] = mind[1];
    Raise(r, mind, -0.001, 2, 0x20);
    return;
  }

  // Beam rule.
  if (bemart == 1 || ((modus == 1 || modus == 2) && !b5_08 && !b3_20)) {
    const double fctm = mat.Anzahl_Beton > 0 ? mat.Beton[0].fctm : 0.0;
    double rho = Get_Balken_Mindestgrad(Norm(L), fctm, Stahl_fyk(mat));
    if (rho <= 0.0) return;
    double d = r.d;
    if (!L.eurocode() || mat.NAD_EC2 == nullptr) {
      // ÖNORM B 4700: d from the centroid, ρ raised for high strengths.
      d = L.W(i)[2] <= 0.001 ? L.zs : L.D - L.zs;
      const double fck = mat.Anzahl_Beton > 0 ? mat.Beton[0].fck : 0.0;
      if (fck > 40.0) rho *= 1.0 + 0.3 * (std::min(fck, 60.0) - 40.0) / 20.0;
    }
    const double minimum = rho * d * Zugbreite(L);
    if (richtung_passt) {
      r.As_min[0] = r.As_min[1] = minimum;
      const double mind[2] = {minimum, minimum};
      Raise(r, mind, 0.01, 0, 0x04);
    }
  }
}

void Select_Robustheit_15(Calc15_Lauf& L) {
  if (L.robust >= L.anzahl) return;
  bool noetig[4] = {};
  for (int i = 0; i < L.robust; ++i) {
    const Result15& r = L.R(i);
    if (Hat(r, 2, 0x20) || std::max(r.As[0], r.As[1]) <= 0.005) continue;
    if (!(L.mind_modus == 2 || (!Hat(r, 3, 0x04) && !Hat(r, 3, 0x20) && r.eps_Stahl_max > 0.001))) continue;
    const int richtung = Flaechenpaar(L.typ) ? L.Richtung(i) : 0;
    const double M = L.W(i)[2];
    if (M > -kC15_Null) noetig[2 * richtung] = true;
    if (M < kC15_Null) noetig[2 * richtung + 1] = true;
  }
  Last15* liste = L.e->Lasten.Last15_Eintraege;
  if (Flaechenpaar(L.typ)) {
    for (int k = 0; k < 4 && L.robust + k < L.anzahl; ++k)
      if (!noetig[k]) liste[L.robust + k].Wert[2] = 0.0;
    return;
  }
  if (!noetig[0]) {
    if (L.robust + 1 < L.anzahl) liste[L.robust].Wert[2] = liste[L.robust + 1].Wert[2];
    --L.anzahl;
  }
  if (!noetig[1]) --L.anzahl;
  L.anzahl = std::max(L.anzahl, L.robust);
  L.e->Lasten.Anzahl_Last15 = L.anzahl;
}

void Aggregate_Mindest_15(Calc15_Lauf& L) {
  Btn015_Resultate& R = L.e->Ergebnis;
  const double k = L.e->Optionen.Richtungsverhaeltnis;
  if (L.neu) {
    for (int j = L.robust; j < L.anzahl; ++j) {
      const Result15& r = L.R(j);
      if (Hat(r, 0, 0x40)) continue;
      const int richtung = L.n == 4 && j - L.robust >= 2 ? 1 : 0;
      for (int l = 0; l < 2; ++l) {
        const double v = r.As[l];
        double& ziel = R.As_erf[2 * richtung + l];
        if (v <= -0.1 || ziel <= -0.1) continue;
        if (Flaechenpaar(L.typ) && k > kC15_Null && L.n == 4 && R.As_erf[2 * (1 - richtung) + l] > v + 0.001)
          continue;
        ziel = std::max(ziel, v);
      }
    }
  }
  if (L.n == 4 && k > kC15_Null) Apply_Richtungsverhaeltnis_15(k, R.As_erf);
}

}  // namespace kuvo
