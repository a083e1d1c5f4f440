// Section design run: frame, set-up, per-case preparation, the ultimate
// design of the longitudinal reinforcement (design mode 0), the failure test
// and the order of the stages.
#include "concrete/checks/calc15.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "codes/ec2.h"
#include "common/mem.h"
#include "concrete/checks/btn015_lauf.h"
#include "concrete/checks/calc15_brand.h"
#include "concrete/checks/calc15_intern.h"
#include "concrete/checks/calc15_regeln.h"
#include "concrete/checks/gzt_treiber.h"

namespace kuvo {

namespace {

constexpr const char* kModul = "calc_15";

bool Ist_Flaeche(int typ) { return typ == 5 || typ == 6 || typ == 7; }

// Section values, design depth and width (set-up step 3).
void Set_Querschnittswerte(Calc15_Lauf& L) {
  Btn015_Eingabe& e = *L.e;
  Querschnittswerte_15 w;
  switch (L.typ) {
    case 1: w = Calc_Plattenbalken_Werte_15(e.Hoehe, e.Breite, e.Gurt_oben_Dicke, e.Gurt_oben_Breite); break;
    case 2:
      w = Calc_Plattenbalken_Werte_15(e.Hoehe, e.Breite, e.Gurt_oben_Dicke, e.Gurt_oben_Breite, e.Gurt_unten_Dicke,
                                      e.Gurt_unten_Breite);
      break;
    case 3: w = Calc_Kreis_Werte_15(e.Hoehe, e.Gurt_oben_Dicke); break;
    default: w = Calc_Rechteck_Werte_15(e.Hoehe, e.Breite); break;
  }
  e.Traegheitsmoment = w.traegheitsmoment;
  e.Schwerpunktabstand = w.schwerpunktabstand;
  L.I = w.traegheitsmoment;
  L.zs = w.schwerpunktabstand;
  L.D = L.kreis ? 2.0 * e.Hoehe : e.Hoehe;
  L.B = L.kreis ? 2.0 * e.Hoehe : e.Breite;
  if (L.typ == 1 && e.Gurt_oben_Breite < e.Breite) L.B = e.Gurt_oben_Breite;
  // Moments about the centroid; the circle's reference is its centre.
  if (!L.kreis) L.q->zBezug = L.zs * 0.01;
}

// Bars of a circle: the outer ring with layer 1, an inner ring with layer 2
// when the ring section carries it (set-up step 4).
void Set_Kreisstaebe(Calc15_Lauf& L, double As1, double As2) {
  Qm* q = L.q;
  const double pi = 4.0 * std::atan(1.0);
  int innen = 0;
  if (L.ring && As2 > 0.00001 && As1 > As2 - 0.001) innen = Get_Ring_Stabanzahl_15(As1, As2);
  L.nStaebe = 0;
  for (int k = 0; k < innen; ++k, ++L.nStaebe) {
    L.z[L.nStaebe] = q->zBezug + q->rAsInnen * std::sin(2.0 * pi * k / innen);
    L.As[L.nStaebe] = As2 / innen;
  }
  for (int k = 0; k < kC15_Ring; ++k, ++L.nStaebe) {
    L.z[L.nStaebe] = q->zBezug + q->rAsAussen * std::sin(2.0 * pi * k / kC15_Ring);
    L.As[L.nStaebe] = As1 / kC15_Ring;
  }
  q->zAsOben = q->zBezug - q->rAsAussen;
  q->zAsUnten = q->zBezug + q->rAsAussen;
}

void Set_Zwei_Staebe(Calc15_Lauf& L, double As1, double As2) {
  L.nStaebe = 2;
  L.z[0] = L.q->zAsUnten;
  L.z[1] = L.q->zAsOben;
  L.As[0] = As1;
  L.As[1] = As2;
}

// Robustness load cases: the cracking moments of the section (set-up step 5).
void Set_Robustheitsfaelle(Calc15_Lauf& L) {
  if (L.robust >= L.anzahl) return;
  const StahlBeton_Beton* b = L.e->Material.Anzahl_Beton > 0 ? L.e->Material.Beton : nullptr;
  double Mp = 0, Mn = 0;
  Get_Robustheit_Momente_15(L.I, L.zs, L.D, b != nullptr ? b->fctm : 0.0, &Mp, &Mn);
  for (int k = 0; k < L.n && L.robust + k < L.anzahl; ++k) {
    double* w = L.e->Lasten.Last15_Eintraege[L.robust + k].Wert;
    w[1] = 0.0;
    const bool paar = k < 2 || L.typ == 5 || L.typ == 7;
    w[2] = paar ? (k % 2 == 0 ? Mp : Mn) : 0.0;
  }
}

// Confined column of the 1988 code (set-up step 7): the terms of the spiral
// into the result block, 0 for any other section. The concrete entry's
// design strength is βR under that code; the spiral takes the grade of the
// transverse (stirrup) steel.
void Set_Umschnuerung(Calc15_Lauf& L, bool umschnuert) {
  double* terme = L.e->Ergebnis.Umschnuerung_Terme;
  L.umschnuerung = Umschnuerung_15{};
  for (int k = 0; k < 4; ++k) terme[k] = 0.0;
  if (!umschnuert) return;
  const Btn015_Eingabe& e = *L.e;
  const StahlBeton_Beton* b = e.Material.Anzahl_Beton > 0 ? e.Material.Beton : nullptr;
  Umschnuerung_Eingabe_15 u;
  u.r_cm = e.Hoehe;
  u.rk_cm = e.Breite;
  u.l0_m = e.Gurt_unten_Dicke;
  u.ds_mm = e.Gurt_oben_Breite;
  u.sw_cm = e.Gurt_unten_Breite;
  u.A_m2 = e.Flaeche;
  u.betaR_MPa = b != nullptr ? b->fcd : 0.0;
  u.beton_index = b != nullptr ? b->Guete : -1;
  u.stahl_index = e.Optionen.Schub_Stahlguete;
  L.umschnuerung = Calc_Umschnuerung_15(u);
  terme[0] = L.umschnuerung.Wendel_kN;
  terme[1] = L.umschnuerung.Beton_kN;
  terme[2] = L.umschnuerung.Stahlterm_kN_m2;
}

// Steel laws of the first (bottom, added, own bars) and the second steel.
Qm_Stahl* Stahl_1(Qm* q, int k) {
  Qm_Stahl* s[3] = {&q->StahlUnten, &q->StahlZusatz, &q->StahlPunkte};
  return s[k];
}

// Steel strain limit of a case: every steel law of the section takes it;
// the limits of the laws come back after the engine call.
struct Stahlgrenzen {
  double eps[4];
};
Stahlgrenzen Get_Stahlgrenzen(const Qm* q) {
  return {{q->StahlUnten.epsUZ, q->StahlZusatz.epsUZ, q->StahlPunkte.epsUZ, q->StahlOben.epsUZ}};
}
void Set_Stahlgrenzen(Qm* q, const Stahlgrenzen& g) {
  for (int k = 0; k < 3; ++k) Stahl_1(q, k)->epsUZ = g.eps[k];
  q->StahlOben.epsUZ = g.eps[3];
}
void Set_Stahlgrenze(Qm* q, double eps) { Set_Stahlgrenzen(q, {{eps, eps, eps, eps}}); }

// Characteristic steel values of a robustness entry: strength × γs, no
// hardening; the design values come back after the call.
void Set_Stahl_Charakteristisch(Qm* q, const StahlBeton_Struct& mat, bool charakteristisch) {
  if (mat.Stahl == nullptr || mat.Anzahl_Stahl < 1) return;
  auto setze = [&](Qm_Stahl* s, const StahlBeton_Stahl& t) {
    const double f = charakteristisch ? t.fyd * mat.gamma_s : t.fyd;
    const double k = charakteristisch ? 1.0 : (t.fyd != 0.0 ? t.ftd / t.fyd : 1.0);
    s->fyZ = s->fyD = f * 1000.0;
    s->kZ = s->kD = k;
  };
  for (int k = 0; k < 3; ++k) setze(Stahl_1(q, k), mat.Stahl[0]);
  setze(&q->StahlOben, mat.Anzahl_Stahl > 1 ? mat.Stahl[1] : mat.Stahl[0]);
}

// Strains, effective depth, resultant position and tension side of a
// designed case (mode 0 steps 12 and 13).
void Set_Dehnungen_Mode0(Calc15_Lauf& L, Result15& r, const Qm_Ergebnis& g) {
  const double e1 = g.epsOben, e2 = g.epsUnten;
  const double D = L.D;
  const double rad = L.e->Hoehe;
  if (e1 == 0.0 && e2 == 0.0) {
    r.eps_Rand_1 = r.eps_Rand_2 = r.eps_Stahl_max = r.eps_Stahl_min = 0.0;
    r.Druckseite_Winkel = 0.0;
    r.Zugseite = 0;
    r.a = 0.0;
    r.d = L.kreis ? rad : D - std::max(L.oben, L.unten);
    return;
  }
  Get_Stabdehnungen_15(L, e1, e2, &r.eps_Stahl_max, &r.eps_Stahl_min);
  r.eps_Rand_1 = std::min(e1, e2) * 1000.0;
  r.eps_Rand_2 = std::max(e1, e2) * 1000.0;
  if (std::min(e1, e2) < 0.0) {
    const bool rand1 = e1 <= e2;
    r.Druckseite_Winkel = rand1 ? 90.0 : 270.0;
    r.Zugseite = rand1 ? 0 : 1;
    const double zug = g.zZugkraft * 100.0;
    if (g.zZugkraft >= 0.0) r.d = rand1 ? zug : D - zug;
    else r.d = D - (rand1 ? L.unten : L.oben);
    r.a = rand1 ? g.zBetonkraft * 100.0 : D - g.zBetonkraft * 100.0;
  } else {
    r.Druckseite_Winkel = 0.0;
    r.d = L.kreis ? rad : D - L.oben - L.unten;
    r.a = 0.0;
    r.Zugseite = g.AsOben > g.AsUnten ? 1 : 0;
  }
  if (r.d < 0.001) r.d = L.kreis ? D - L.e->Achsabstand_2 : D - 0.5 * (L.oben + L.unten);
  if (r.d > D) r.d = D;
}

// x/d, z/d and the chord of a designed case (mode 0 step 17).
void Set_Hebelarm_Mode0(Calc15_Lauf& L, Result15& r) {
  const Btn015_Eingabe& e = *L.e;
  const double emin = r.eps_Rand_1, emax = r.eps_Rand_2;
  if (emin == 0.0 && emax == 0.0) r.xd = 0.0;
  else if (emin == emax) r.xd = r.eps_Stahl_max < kC15_Eps ? L.D / r.d : 0.0;
  else r.xd = Get_xd_15(emin, emax, L.D, r.d);
  const double grenze = e.Optionen.Druckzonengrenze;
  if (L.neu && grenze > kC15_Null && grenze < 1.0 && std::fabs(r.xd - e.Material.xd_Grenze) < 0.001)
    Setze(r, 0, 0x01);
  if (emin >= 0.0 || r.eps_Stahl_max >= kC15_Eps) {
    r.zd = r.d > 0.0 ? (r.d - r.a) / r.d : 0.0;
  } else {
    const double zc = L.kreis ? Get_Kreis_Hebelarm_Voll_cm(e.Hoehe, e.Gurt_oben_Dicke) : 2.0 / 3.0 * L.D;
    r.zd = r.d > 0.0 ? zc / r.d : 0.0;
    if (L.typ != 6) Setze(r, 2, 0x40);
  }
  if (r.zd < 0.001) r.zd = 0.0;
  if (L.kreis) {
    bool aus = false;
    r.Sehne = Get_Kreis_Sehne_Regel_15(L.D, e.Achsabstand_2, r.xd * r.d, r.zd * r.d, r.a, L.neu, e.Gurt_oben_Dicke,
                                       &aus);
    if (aus) Setze(r, 3, 0x40);
  }
}

// Engine design of one case in mode 0 (steps 2 to 10, with the γ iteration
// of the 1988 code). Writes the final forces; answers false when the case
// failed (the record is marked).
bool Bemesse_Fall(Calc15_Lauf& L, int i, Qm_Ergebnis& g, double* N_out, double* M_out) {
  Btn015_Eingabe& e = *L.e;
  Nachweis15_Optionen& o = e.Optionen;
  Qm* q = L.q;
  Result15& r = L.R(i);
  const double* w = L.W(i);
  const double gamma_fall = w[0];
  double gamma = Get_Lastfall_Gamma_15(gamma_fall);
  const double untere = L.neu ? 0.001 : o.Bewehrungsgrad_min + 0.001;
  const double f2 = L.neu ? 0.0 : w[3];
  const bool robust = L.neu && i >= L.robust;
  r.Zugseite = -1;
  r.zd = 1.0;
  double N = 0, M = 0;
  int art = L.art;
  for (int wiederholung = 0;; ++wiederholung) {
    if (wiederholung > 10) {
      Setze(r, 1, 0x08);
      Set_Fall_Versagt_15(L, i, gamma_fall);
      return false;
    }
    if (gamma < kC15_Eps) {
      Set_Fall_Versagt_15(L, i, gamma_fall);
      return false;
    }
    N = w[1] + L.dN[i] + f2 * w[4] / gamma;
    M = w[2] + L.dM[i] + f2 * w[5] / gamma;
    // Steel strain limit (step 3) and the eccentricity class (step 4).
    double eps_grenze = L.art == 1 ? L.eps_stahl_2 : L.eps_stahl_1;
    art = L.art;
    if (!L.kreis && (L.art == 0 || L.art == 1)) {
      const Ausmitte_Klasse_15 k = Classify_Ausmitte_15(N, M, L.D, L.verh_grenze);
      if (k.symmetrisch) {
        art = 3;
        Setze(r, 0, 0x02);
        Setze(r, 5, 0x08);
        Setze(r, 3, 0x04);
      } else if (k.byte5_08) {
        Setze(r, 5, 0x08);
      }
      if (N > kC15_Null && L.art == 1 && std::fabs(N) > 0.0) {
        const double lage = M / N * 100.0 + L.zs;
        if (lage > L.oben + kC15_Eps && lage < L.D - L.unten - kC15_Eps) eps_grenze = L.eps_stahl_1;
      }
    }
    const Stahlgrenzen grenzen = Get_Stahlgrenzen(q);
    Set_Stahlgrenze(q, eps_grenze);
    // Design variant (step 5).
    int variante;
    if (L.kreis) {
      variante = 3;
      q->AnteilInnen = art == 3 ? 1.0 : 0.0;
    } else {
      variante = art == 3 ? 1 : 0;
    }
    // Robustness entries with characteristic steel values (step 6).
    const bool charakteristisch = robust && L.typ != 6;
    if (charakteristisch) Set_Stahl_Charakteristisch(q, e.Material, true);
    int status = Calc_Qm_Bemessung(q, N, M, gamma, variante, &g, L.zusatzstaebe);
    if (charakteristisch) Set_Stahl_Charakteristisch(q, e.Material, false);
    Set_Stahlgrenzen(q, grenzen);
    // Step 8.
    if (status > 0) {
      Set_Fall_Versagt_15(L, i, gamma_fall);
      return false;
    }
    if (status == -1 && !L.kreis) {
      Setze(r, 1, 0x04);
      const double gross = std::max(g.AsOben, g.AsUnten);
      g.AsOben = g.AsUnten = gross;
      g.AsGesamt = 2.0 * gross;
      Set_Zwei_Staebe(L, gross, gross);
      double ea = 0, eb = 0;
      if (Calc_Qm_Dehnungszustand(q, L.As, L.z, L.nStaebe, N, M, 0, &ea, &eb) > 0) {
        Set_Fall_Versagt_15(L, i, gamma_fall);
        return false;
      }
      g.epsOben = ea;
      g.epsUnten = eb;
    }
    if (status == -4 || (L.e->Unbewehrt != 0 && g.AsGesamt > kC15_Eps)) {
      Set_Fall_Versagt_15(L, i, gamma_fall);
      return false;
    }
    // Step 9.
    const double A = e.Flaeche > 0.0 ? e.Flaeche : 1.0;
    const double grad = (L.kreis ? g.AsGesamt : g.AsOben + g.AsUnten) / A * 100.0;
    if (g.Flags & 1) Setze(r, 0, 0x04);
    // Step 10: γ iteration of the 1988 code.
    if (L.neu || grad > o.Bewehrungsgrad_grenz - 0.001 || grad < untere ||
        std::fabs(g.gammaVorh - gamma) < 0.001 || f2 < kC15_Eps)
      break;
    gamma = g.gammaVorh;
  }
  *N_out = N;
  *M_out = M;
  return true;
}

// Step 11: safety factor used and the areas of the engine (cm²).
void Set_Flaechen_Mode0(Calc15_Lauf& L, Result15& r, const Qm_Ergebnis& g, int i) {
  const double gamma_fall = L.W(i)[0];
  const bool robust = L.neu && i >= L.robust;
  r.gamma = gamma_fall > kC15_Null ? gamma_fall : g.gammaVorh;
  if (gamma_fall > kC15_Null && robust) Setze(r, 0, 0x04);
  auto cm2 = [](double v) { return v > kC15_Eps ? v * 10000.0 : v; };
  if (L.kreis) {
    r.As[0] = cm2(g.AsGesamt / (g.VerhaeltnisInnen + 1.0));
    r.As[1] = g.VerhaeltnisInnen * r.As[0];
  } else {
    r.As[0] = cm2(g.AsUnten);
    r.As[1] = cm2(g.AsOben);
  }
}

// Steps 12 and 13: strains, positions and the eccentricity flags of the
// final forces.
void Set_Lage_Mode0(Calc15_Lauf& L, Result15& r, const Qm_Ergebnis& g, int i, double N, double M) {
  Set_Dehnungen_Mode0(L, r, g);
  if (!L.kreis) {
    const Ausmitte_Klasse_15 k = Classify_Ausmitte_15(N, M, L.D, L.verh_grenze);
    if (k.byte5_08) Setze(r, 5, 0x08);
    if (k.byte3_04) Setze(r, 3, 0x04);
  }
  if (N > kC15_Null && Get_Ausmitte_Verhaeltnis_15(N, M, L.D) < kCalc15_Zuggrenze) Setze(r, 3, 0x20);
  L.eps_promille_max[i] = r.eps_Stahl_max;
}

// Step 15: the run's required areas, the ratio and compression-layer flags;
// robustness entries keep their areas as minimum.
void Set_Lauf_Flaechen_Mode0(Calc15_Lauf& L, Result15& r, int i, double N, double M) {
  Btn015_Eingabe& e = *L.e;
  const Nachweis15_Optionen& o = e.Optionen;
  Btn015_Resultate& R = e.Ergebnis;
  const double A = e.Flaeche > 0.0 ? e.Flaeche : 1.0;
  if (L.neu && i >= L.robust) {
    r.As_min[0] = r.As[0];
    r.As_min[1] = r.As[1];
    return;
  }
  for (int j = 0; j < 2; ++j) R.As_erf[L.k0 + j] = std::max(R.As_erf[L.k0 + j], r.As[j]);
  const double grad = (r.As[0] + r.As[1]) * 0.0001 / A * 100.0;
  if (grad > o.Bewehrungsgrad_grenz - 0.001) Setze(r, 0, 0x08);
  if (!L.kreis && r.Zugseite >= 0) {
    const double zug = r.As[r.Zugseite], druck = r.As[1 - r.Zugseite];
    bool gross = druck > zug + 0.001;
    if (!L.neu && std::fabs(N) > kC15_Null && std::fabs(M / N) / L.D > 0.0035)
      gross = gross || druck > L.D * L.B * 0.01 + 0.001;
    if (gross) Setze(r, 0, 0x20);
  }
}

// Step 16: a case of the 1988 code whose areas the engine raised to its
// minimum ratio (byte 0 bit 0x04) is designed again without that ratio.
// A compressed case of a run with shear design keeps the areas of the first
// pass and takes only the strains and positions of the design without the
// minimum (the lever arm of the shear design belongs to the load, not to
// the minimum steel); any other case takes the areas of the second design
// and loses the bit. The ratio of the Qm record is restored afterwards.
void Design_Ohne_Mindestgrad(Calc15_Lauf& L, int i, Qm_Ergebnis& g) {
  Result15& r = L.R(i);
  if (L.neu || !Hat(r, 0, kR15_B0_Grenze) || Hat(r, 1, 0x01)) return;
  Qm* q = L.q;
  const bool nur_lage = r.eps_Rand_1 < 0.0 && L.e->Optionen.Schubbemessung != 0;
  const double grad = q->MinBewehrung;
  q->MinBewehrung = 0.0;
  if (!nur_lage) r.Flags[0] &= static_cast<std::uint8_t>(~kR15_B0_Grenze);
  double N = 0, M = 0;
  const bool ok = Bemesse_Fall(L, i, g, &N, &M);
  q->MinBewehrung = grad;
  if (!ok) return;
  if (!nur_lage) Set_Flaechen_Mode0(L, r, g, i);
  Set_Lage_Mode0(L, r, g, i, N, M);
  if (!nur_lage) Set_Lauf_Flaechen_Mode0(L, r, i, N, M);
}

// Design of one case in mode 0 (steps 1 to 17).
void Design_Fall(Calc15_Lauf& L, int i, Qm_Ergebnis& g) {
  Result15& r = L.R(i);
  double N = 0, M = 0;
  if (!Bemesse_Fall(L, i, g, &N, &M)) return;
  Set_Flaechen_Mode0(L, r, g, i);
  Set_Lage_Mode0(L, r, g, i, N, M);
  // Step 14 (first pass only).
  Apply_Mindestregeln_15(L, i, N);
  Set_Lauf_Flaechen_Mode0(L, r, i, N, M);
  Design_Ohne_Mindestgrad(L, i, g);
  if (Hat(r, 0, 0x40)) return;
  // Step 17.
  Set_Hebelarm_Mode0(L, r);
}

// Mode 0: every load case (steps 1 to 18 of the ultimate design).
void Calc_Modus0(Calc15_Lauf& L, Qm_Ergebnis& g) {
  for (int i = 0; i < L.anzahl; ++i) {
    if (L.neu && i == L.robust) Select_Robustheit_15(L);
    if (i >= L.anzahl) break;
    Prepare_Fall_15(L, i, true);
    Design_Fall(L, i, g);
    L.q->Beton.epsC = L.eps_zentrisch;
  }
}

// Failure test of mode 0: a record with a bit of 0x0a48 fails the run.
bool Test_Versagen(Calc15_Lauf& L) {
  std::uint16_t alle = 0;
  for (int i = 0; i < L.anzahl; ++i) alle |= Flagwort(L.R(i));
  if ((alle & kCalc15_Fehlerbits) == 0) return false;
  Btn015_Resultate& R = L.e->Ergebnis;
  const Nachweis15_Optionen& o = L.e->Optionen;
  for (int k = 0; k < L.n; ++k) {
    R.As_erf[k] = -1.0;
    R.As_gesamt[k] = -1.0;
    if (o.Riss_Lastquelle != 0) R.As_Riss[k] = -1.0;
    if (o.Schwing_Lastquelle != 0) R.As_Schwing[k] = -1.0;
    if (o.Spann_Lastquelle != 0) R.As_Spann[k] = -1.0;
    if (o.Dicht_Lastquelle != 0) R.As_Dicht[k] = -1.0;
    if (o.Brandbemessung != 0) R.As_Brand[k] = -1.0;
    if (alle & 0x0b40) R.As_gesichert[k] = -1.0;
  }
  R.As_Summe = -1.0;
  return true;
}

}  // namespace

int Calc15_Lauf::Richtung(int i) const {
  if (!flaeche || richtungen < 2) return 0;
  if (neu && i >= robust) return i >= robust + n / richtungen ? 1 : 0;
  return (i % m) >= m / richtungen ? 1 : 0;
}

void Get_Stabdehnungen_15(const Calc15_Lauf& L, double e1, double e2, double* maxi, double* mini) {
  const double hq = L.q->h > 0.0 ? L.q->h : 1.0;
  double hi = -kC15_Gross, lo = kC15_Gross;
  for (int k = 0; k < L.nStaebe; ++k) {
    const double eps = e1 + (e2 - e1) / hq * L.z[k];
    hi = std::max(hi, eps);
    lo = std::min(lo, eps);
  }
  *maxi = L.nStaebe > 0 ? hi * 1000.0 : -kC15_Gross;
  *mini = L.nStaebe > 0 ? lo * 1000.0 : kC15_Gross;
}

void Set_Fall_Versagt_15(Calc15_Lauf& L, int i, double gamma) {
  Result15& r = L.R(i);
  Setze(r, 0, 0x40);
  r.eps_Rand_1 = r.eps_Rand_2 = r.eps_Stahl_max = r.eps_Stahl_min = 0.0;
  r.As[0] = r.As[1] = -1.0;
  r.xd = r.zd = -1.0;
  r.d = 0.0;
  r.gamma = gamma;
}

void Prepare_Fall_15(Calc15_Lauf& L, int i, bool neuer_fall) {
  Btn015_Eingabe& e = *L.e;
  const Nachweis15_Optionen& o = e.Optionen;
  Qm* q = L.q;
  Result15& r = L.R(i);
  const double* w = L.W(i);
  // Step 1: layers of the case's direction.
  const int richtung = L.Richtung(i);
  L.k0 = richtung * 2;
  L.oben = richtung == 0 ? e.Achsabstand_1 : e.Achsabstand_3;
  L.unten = richtung == 0 ? e.Achsabstand_2 : e.Achsabstand_4;
  if (!L.kreis) {
    q->zAsOben = L.oben * 0.01;
    q->zAsUnten = (e.Hoehe - L.unten) * 0.01;
  }
  // Step 2: centric-compression limit.
  const double N = w[1], M = w[2];
  const StahlBeton_Beton* b = e.Material.Anzahl_Beton > 0 ? e.Material.Beton : nullptr;
  const bool eigene_grenze = b != nullptr && b->eps_c2 < -kC15_Null && std::fabs(b->eps_c2 + 2.0) > 0.001;
  bool gesenkt = false;
  q->Beton.epsC = L.eps_zentrisch;
  if (L.neu && !L.norm_c && L.national && !eigene_grenze) {
    const double grenze = Get_Zentrisch_Grenzdehnung_15(N, M, L.D, L.eps_zentrisch);
    gesenkt = grenze != L.eps_zentrisch;
    q->Beton.epsC = grenze;
  }
  // Step 3: flags of a case that starts.
  if (neuer_fall) {
    for (int k = 0; k < 8; ++k) r.Flags[k] = 0;
    if (!L.neu && w[0] > kC15_Null) Setze(r, 0, 0x10);
    if (gesenkt) Setze(r, 2, 0x10);
  }
  // Step 4: confined column of the 1988 code.
  L.dN[i] = Calc_Umschnuerung_dN_15(L.umschnuerung, N, M, w[3], w[4], w[5]);
  // Step 5: minimum moment of the Eurocode families.
  L.dM[i] = 0.0;
  if (o.Bemessungsmodus == 0 && L.eurocode() && !L.flaeche && o.Mindestausmitte != 0 && N < -kC15_Null) {
    bool negativ = false;
    if (std::fabs(M) < kC15_Null && L.typ != 0 && !L.kreis && L.zs > 0.0 && L.D - L.zs > 0.0)
      negativ = L.I / L.zs < L.I / (L.D - L.zs) - 0.001;
    L.dM[i] = Get_Mindestmoment_Zuschlag_15(N, M, L.D, negativ);
    if (std::fabs(L.dM[i]) > kC15_Null) Setze(r, 5, 0x20);
  }
  // Step 6: bars.
  const double As1 = o.As_Schicht[L.k0], As2 = o.As_Schicht[L.k0 + 1];
  if (L.kreis) Set_Kreisstaebe(L, As1, As2);
  else Set_Zwei_Staebe(L, As1, As2);
}

int Calc_15(Btn015_Eingabe* e, Qm** qm, int m, int n) {
  if (e == nullptr || qm == nullptr || *qm == nullptr || e->Ergebnis.Result15_Speicher == nullptr ||
      (e->Lasten.Anzahl_Last15 > 0 && e->Lasten.Last15_Eintraege == nullptr))
    return 1;
  Nachweis15_Optionen& o = e->Optionen;
  StahlBeton_Struct& mat = e->Material;
  Calc15_Lauf L;
  L.e = e;
  L.q = *qm;
  L.m = std::max(m, 1);
  L.n = n == 4 ? 4 : 2;
  L.richtungen = L.n / 2;
  L.typ = e->Querschnittstyp;
  L.kreis = L.typ == 3;
  L.ring = L.kreis && e->Gurt_oben_Dicke >= 0.001;
  L.flaeche = Ist_Flaeche(L.typ);
  L.neu = mat.Norm_Neu != 0;
  L.norm_a = mat.Neue_Ausgabe != 0;
  L.norm_c = mat.Oenorm != 0;
  L.norm_ec = mat.EC2_NA != 0;
  L.norm_d = mat.EC2_NA_2 != 0;
  L.national = !L.eurocode() || (mat.NAD_EC2 != nullptr && mat.NAD_EC2->Variant != 0);
  L.art = o.Bewehrungsart;
  L.anzahl = std::max(e->Lasten.Anzahl_Last15, 0);
  L.dN.assign(L.anzahl + 1, 0.0);
  L.dM.assign(L.anzahl + 1, 0.0);
  L.eps_promille_max.assign(L.anzahl + 1, -kC15_Gross);
  L.verh_grenze = Get_Verhaeltnisgrenze_15(L.norm_ec, L.norm_d);
  const bool bewehrt = e->Unbewehrt == 0;

  // Set-up.
  L.eps_zentrisch = L.q->Beton.epsC;
  L.mind_modus = Get_Mindestbewehrungsmodus_15(mat.Norm_Neu, o.Bemessungsmodus, bewehrt, o.Mindestbewehrung);
  Set_Querschnittswerte(L);
  L.eps_stahl_1 = L.q->StahlUnten.epsUZ;
  L.eps_stahl_2 = L.q->StahlUnten.epsX;
  const bool robust = L.neu && (L.mind_modus == 1 || L.mind_modus == 2) && !L.norm_c && L.national &&
                      o.Bemessungsmodus == 0;
  L.robust = robust && L.anzahl >= L.n ? L.anzahl - L.n : L.anzahl;
  Set_Robustheitsfaelle(L);
  Set_Umschnuerung(L, e->Umschnuerung != 0 && L.kreis && !L.ring && o.Bemessungsmodus == 0 && !L.neu);
  if (L.kreis) Set_Kreisstaebe(L, o.As_Schicht[0], o.As_Schicht[1]);

  auto* g = static_cast<Qm_Ergebnis*>(Mem_Calloc(kModul, __LINE__, "Calc_15", 1, sizeof(Qm_Ergebnis)));
  if (g == nullptr) return 2;
  new (g) Qm_Ergebnis;
  int status = 0;
  Btn015_Resultate& R = e->Ergebnis;
  const int modus = o.Bemessungsmodus;
  if (modus == 0 && o.Heissbemessung != 0) {
    status = Calc15_Heissbemessung(e, qm, L.m, L.n);
    if (status == 0) status = Calc15_Brandtabellen(e, qm, L.m, L.n);
  } else if (modus == 1) {
    status = Calc15_Modus1(L);
  } else if (modus == 3) {
    status = Calc15_Modus3(L);
  } else if (modus == 2) {
    for (int k = 0; k < L.n; ++k) R.As_erf[k] = 0.0;
    status = Calc15_Modus2(L);
    Aggregate_Mindest_15(L);
    if (Calc_Gzt_Summen_15(e, L.n) != 0) status = 1;
  } else if (modus == 4) {
    status = Calc_Gzt_Kette_15(e, L.m, L.n, e->Lagen_Mindestflaeche);
    if (status == 0 && Calc_Gzt_Summen_15(e, L.n) != 0) status = 1;
  } else if (modus == 0) {
    for (int k = 0; k < L.n; ++k) R.As_erf[k] = 0.0;
    Calc_Modus0(L, *g);
    Aggregate_Mindest_15(L);
    if (L.flaeche) Check_Platten_Bewehrungsgrad_15(L);
    if (o.Schubbemessung != 0) Calc15_Schubstufe(L);
    if (Test_Versagen(L)) {
      status = 1;
    } else {
      status = Calc_Gzt_Kette_15(e, L.m, L.n, e->Lagen_Mindestflaeche);
      if (status == 0 && Calc_Gzt_Summen_15(e, L.n) != 0) status = 1;
      if (status == 0 && o.Brandbemessung != 0) status = Calc15_Brandtabellen(e, qm, L.m, L.n);
      if (status == 0 && o.Dicht_Lastquelle != 0 && o.Dicht_Variante == 0)
        Calc_Dicht_Variante0_15(e, L.q, L.neu ? L.robust : L.anzahl, L.m, L.n);
    }
  }
  L.q->Beton.epsC = L.eps_zentrisch;
  g->~Qm_Ergebnis();
  Mem_Free(kModul, __LINE__, "Calc_15", g);
  return status;
}

}  // namespace kuvo
