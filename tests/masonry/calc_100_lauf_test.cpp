// Masonry proof engine: set-up and the proofs, on walls worked by hand.
//
// Unless a test says otherwise: a wall held at head and foot, d = 24 cm,
// l = 2.0 m, h = 2.5 m, loads per metre; free material f_k = 5, E = 5000,
// f_b = 12, f_bt = 0.4, f_vk0 = 0.2 N/mm², no creep; buckling value 1.0.
// A = 200·24 = 4800 cm² (k_A = 1.0).
//   DIN and German annex: f_d = ζ·f_k/γ_M = 0.85·5/1.5 = 2.8333 N/mm²
//   general rules:        f_d = 1.0·5/1.5 = 3.3333 N/mm²
//   A·f_d·0.1 = 1360 kN (DIN), 1600 kN (general rules)
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "masonry/calc_100.h"
#include "masonry_fixture.h"

namespace kuvo {
namespace {

class Mwk100Lauf : public test::MasonryTest {
 protected:
  void SetUp() override {
    MasonryTest::SetUp();
    eingabe = std::make_unique<Data_Mwk100>();
    d = eingabe.get();
    Init_Data_Mwk100(d);
    o = &d->Optionen;
    test::Pruef_Optionen(o, 0.2);
    o->Knickwert = 1.0;
    d->Halterung = 1;
    d->Dicke = 24.0; d->Laenge = 2.0; d->Hoehe = 2.5;
  }
  // EN 1996-1-1 with the fixture's annex block (rules switch as given).
  void EC6(int rules) {
    Use_Annex(rules);
  }
  void Last(double N, double My, double Mz = 0.0, double Vy = 0.0, double Vz = 0.0, int art = 0) {
    Add_Last_Mwk100(d, 0, Last_Mwk100{art, N, Mz, Vy, My, Vz});
  }
  void Selten(double N, double My, double Mz = 0.0, int art = 0) {
    Add_Last_Mwk100(d, 1, Last_Mwk100{art, N, Mz, 0.0, My, 0.0});
  }
  // A run asked for the proofs switched on in the options.
  int Lauf() {
    lauf = std::make_unique<Lauf_Mwk100>(Calc_Mwk100(*d, Mwk100_Nachweise_der_Optionen(*o), regeln_));
    return lauf->Antwort;
  }
  Result_Mwk100& R() { return lauf->Ergebnis; }
  const Nachweis_LF_Mwk100& LF(int k = 0) { return lauf->Ergebnis.LF[k]; }

  std::unique_ptr<Data_Mwk100> eingabe;
  std::unique_ptr<Lauf_Mwk100> lauf;
  Data_Mwk100* d = nullptr;
  Stab_MwkOps* o = nullptr;
};

TEST_F(Mwk100Lauf, UnbrauchbareEingabe) {
  d->Dicke = 0.0;
  EXPECT_EQ(Lauf(), 1);
  d->Dicke = 24.0;
  o->fk = 0.0;  // material cannot be completed
  EXPECT_EQ(Lauf(), 1);
  o->fk = 5.0;
  EXPECT_EQ(Lauf(), 0);
  EXPECT_EQ(R().Status & kMwk_Keine_Lasten, kMwk_Keine_Lasten);  // no proof on
}

// N = −100 kN/m, My = 0: e = 0.05·0.24 = 0.012 m, Φ_s = 1 − 0.024/0.24 = 0.9;
// N_Ed = 200 kN, N_Rd = 0.9·1360 = 1224 kN, U = 0.16340. In the plane a wall
// has no minimum: Φ_p = 1, N_Rd = 1360, U = 0.14706.
TEST_F(Mwk100Lauf, DruckMindestausmitte) {
  o->Nw_Druck = 1;
  Last(-100.0, 0.0);
  ASSERT_EQ(Lauf(), 0);
  EXPECT_NEAR(LF().Druck_e_s, 0.012, 1e-12);
  EXPECT_NEAR(LF().Druck_Phi_s, 0.9, 1e-12);
  EXPECT_NEAR(LF().Druck_NEd, 200.0, 1e-9);
  EXPECT_NEAR(LF().Druck_NRd_s, 1224.0, 1e-6);
  EXPECT_NEAR(LF().Druck_U_s, 0.163399, 1e-6);
  EXPECT_NEAR(LF().Druck_Phi_p, 1.0, 1e-12);
  EXPECT_NEAR(LF().Druck_U_p, 0.147059, 1e-6);
  EXPECT_EQ(LF().Druck_U_2R, 0.0);  // e_p below 0.001: not required
  EXPECT_EQ(R().Status & kMwk_Versagen, 0u);
}

// e_y = 2/100 = 0.02 m, e_init = 2.5/450 = 0.005556 m:
//   general rules: e = 0.025556, Φ = 1 − 2·0.025556/0.24 = 0.787037
//   German annex and DIN: e = 0.02, Φ = 0.833333
TEST_F(Mwk100Lauf, DruckAnfangsausmitteNachPfad) {
  o->Nw_Druck = 1;
  Last(-100.0, -2.0);
  struct Fall { int pfad; double Phi; };  // 0 DIN, 1 annex rules, 2 general rules
  for (const Fall f : {Fall{0, 0.833333}, Fall{1, 0.833333}, Fall{2, 0.787037}}) {
    if (f.pfad == 0) Use_DIN();
    else EC6(f.pfad == 1 ? 1 : 0);
    ASSERT_EQ(Lauf(), 0);
    EXPECT_NEAR(LF().Druck_Phi_s, f.Phi, 1e-6) << f.pfad;
  }
}

// Tension N = +5: U −1.0 in both directions, 0x40001; N = 0 stores only the
// forces.
TEST_F(Mwk100Lauf, DruckZugUndNull) {
  o->Nw_Druck = 1;
  Last(5.0, 1.0, 2.0);
  Last(0.0, 1.0);
  ASSERT_EQ(Lauf(), 0);
  EXPECT_EQ(LF(0).Druck_U_s, -1.0);
  EXPECT_EQ(LF(0).Druck_U_p, -1.0);
  EXPECT_EQ(R().Status & 0x40001u, 0x40001u);
  EXPECT_NEAR(LF(0).Druck_NEd, -10.0, 1e-12);
  EXPECT_NEAR(LF(0).Druck_MEd_y, 2.0, 1e-12);
  EXPECT_NEAR(LF(0).Druck_MEd_z, 4.0, 1e-12);
  EXPECT_EQ(LF(1).Druck_U_s, 0.0);
  EXPECT_NEAR(LF(1).Druck_MEd_y, 2.0, 1e-12);
}

// Direction switch, free-standing wall and cut-back.
TEST_F(Mwk100Lauf, DruckRichtungFreistehendKappung) {
  o->Nw_Druck = 1;
  Last(-100.0, 0.0);
  o->Schnittgroessen_Richtung = 1;
  ASSERT_EQ(Lauf(), 0);
  EXPECT_GT(LF().Druck_U_s, 0.0);
  EXPECT_EQ(LF().Druck_U_p, 0.0);
  o->Schnittgroessen_Richtung = 2;
  ASSERT_EQ(Lauf(), 0);
  EXPECT_EQ(LF().Druck_U_s, 0.0);
  EXPECT_GT(LF().Druck_U_p, 0.0);
  o->Schnittgroessen_Richtung = 0;
  // Free-standing: no minimum eccentricity, e_init 0 → Φ_s = 1.
  d->Halterung = 0;
  ASSERT_EQ(Lauf(), 0);
  EXPECT_NEAR(LF().Druck_Phi_s, 1.0, 1e-12);
  EXPECT_EQ(R().e_init, 0.0);
  // Cut-back: e = 10/100 = 0.1 > d/3 → 0.08, Φ = 1/3, M' = −200·0.08 = −16 kNm,
  // −8 kNm/m.
  d->Halterung = 1;
  d->e_begrenzen = 1;
  d->Lasten[0].My = -10.0;
  ASSERT_EQ(Lauf(), 0);
  EXPECT_NEAR(LF().Druck_Phi_s, 1.0 / 3.0, 1e-12);
  EXPECT_NEAR(LF().Druck_My_Ansatz, -8.0, 1e-12);
  EXPECT_EQ(LF().Druck_korrigiert_s, 1);
  EXPECT_EQ(R().Status & kMwk_e_begrenzt, kMwk_e_begrenzt);
}

// Buckling, N = −100, My = −1 (e_y = 0.01), λ = 10.4167, e_init = 0.005556:
//   DIN: Φm = 0.742222 (see the formula test), N_Rd = 0.742222·1360 = 1009.42,
//        U = 200/1009.42 = 0.198133
//   general rules (Annex G): Φm = 0.801108, U = 200/(0.801108·1600) = 0.156034
TEST_F(Mwk100Lauf, Knicken) {
  o->Nw_Knicken = 1;
  Last(-100.0, -1.0);
  ASSERT_EQ(Lauf(), 0);
  EXPECT_NEAR(R().Schlankheit, 10.416667, 1e-6);
  EXPECT_NEAR(LF().Knick_Phi_m_s, 0.742222, 1e-6);
  EXPECT_NEAR(LF().Knick_U_s, 0.198133, 1e-6);
  EXPECT_EQ(LF().Knick_U_p, 0.0);  // walls: perpendicular only
  EXPECT_EQ(R().Status & kMwk_Versagen, 0u);
  EC6(0);
  ASSERT_EQ(Lauf(), 0);
  EXPECT_NEAR(LF().Knick_Phi_m_s, 0.801108, 1e-6);
  EXPECT_NEAR(LF().Knick_U_s, 0.156034, 1e-6);
}

// Creep: φ∞ 1.5, λ_c 10 < λ: e_m = 0.0155556 + 0.0019094 = 0.017465 (DIN).
// Top and foot cases are skipped; with only those the run has no loads.
TEST_F(Mwk100Lauf, KnickenKriechenUndPositionen) {
  o->Nw_Knicken = 1;
  o->phi_Ende = 1.5;
  o->Grenzschlankheit = 10.0;
  Last(-100.0, -1.0);
  ASSERT_EQ(Lauf(), 0);
  EXPECT_NEAR(LF().Knick_em_s, 0.0155556 + 0.0019094, 1e-6);
  d->Lasten[0].Art = 1;
  Last(-100.0, 0.0, 0.0, 0.0, 0.0, 2);
  ASSERT_EQ(Lauf(), 0);
  EXPECT_EQ(R().Status & kMwk_Keine_Lasten, kMwk_Keine_Lasten);
  EXPECT_EQ(LF(0).Knick_U_s, 0.0);
}

// Combined (DIN), N = −100, My = −1, Mz = −50: Φ_b,p = 1 − 2·0.5/2 = 0.5,
// U_b,p = 200/680 = 0.294 > U_k,s = 0.198 → pairing A: Φ = 0.742222·0.5 =
// 0.371111, U = 200/(0.371111·1360) = 0.396266.
TEST_F(Mwk100Lauf, KombiniertePaarung) {
  o->Nw_Druck = o->Nw_Knicken = o->Nw_Biegung_Knicken = 1;
  Last(-100.0, -1.0, -50.0);
  ASSERT_EQ(Lauf(), 0);
  EXPECT_NEAR(LF().Komb_Phi_m, 0.371111, 1e-6);
  EXPECT_NEAR(LF().Komb_U, 0.396266, 1e-6);
  EXPECT_NEAR(LF().Komb_MEd_z, -100.0, 1e-9);
  // No in-plane moment: not required.
  d->Lasten[0].Mz = 0.0;
  ASSERT_EQ(Lauf(), 0);
  EXPECT_EQ(LF().Komb_U, 0.0);
}

// Partial area under DIN, plate 10×10 cm (A1 = 0.01 m² < 2·0.24²), e1 = 0,
// F = 20 kN: σ_1d = 2.0 N/mm².
//   a1 = 2·l1 = 20 cm: β = 1.2, σ_Rd = 3.4, U = 0.588235
//   a1 = 3·l1 = 30 cm: still the near-end rule, β = 1.3
TEST_F(Mwk100Lauf, TeilflaecheRandnah) {
  o->Nw_Teilflaechenpressung = 1;
  o->l1 = 10.0; o->d1 = 10.0; o->e1 = 0.0;
  d->F_Teilflaeche = 20.0;
  struct Fall { double a1, beta; };
  for (const Fall f : {Fall{20.0, 1.2}, Fall{30.0, 1.3}}) {
    o->a1 = f.a1;
    ASSERT_EQ(Lauf(), 0);
    EXPECT_NEAR(R().Teilfl_sigma_1d, 2.0, 1e-12);
    EXPECT_NEAR(R().Teilfl_beta, f.beta, 1e-12) << f.a1;
    EXPECT_NEAR(R().Teilfl_U, 2.0 / (f.beta * 0.85 * 5.0 / 1.5), 1e-9);
  }
  // An eccentric plate stops the proof with the failure bit.
  o->e1 = 7.0;
  ASSERT_EQ(Lauf(), 0);
  EXPECT_EQ(R().Status & 0x100001u, 0x100001u);
  EXPECT_EQ(R().Teilfl_U, 0.0);
}

// The plate's eccentricity counts by its amount, towards either face. DIN,
// plate 10×10 cm at a1 = 20 cm, d = 24 cm: the near-end rule needs the load
// within the core, |e1| < d / 6 = 4 cm (d/4 = 6 cm stops the proof):
//   e1 = ±3 cm: |e1| < 4 → β = 1 + 0.1·20/10 = 1.2
//   e1 = ±5 cm: |e1| ≥ 4 → β = 1 (−5 cm was taken as inside the core: 1.2)
//   U = 2.0 / (β·2.8333): 0.588235 (β 1.2), 0.705882 (β 1)
TEST_F(Mwk100Lauf, TeilflaecheAusmitteNachBeidenSeiten) {
  o->Nw_Teilflaechenpressung = 1;
  o->l1 = 10.0; o->d1 = 10.0; o->a1 = 20.0;
  d->F_Teilflaeche = 20.0;
  struct Fall { double e1, beta; };
  for (const Fall f : {Fall{3.0, 1.2}, Fall{-3.0, 1.2}, Fall{5.0, 1.0}, Fall{-5.0, 1.0}}) {
    o->e1 = f.e1;
    ASSERT_EQ(Lauf(), 0);
    EXPECT_EQ(R().Status & kMwk_Versagen, 0u) << f.e1;
    EXPECT_NEAR(R().Teilfl_beta, f.beta, 1e-12) << f.e1;
    EXPECT_NEAR(R().Teilfl_U, 2.0 / (f.beta * 0.85 * 5.0 / 1.5), 1e-9) << f.e1;
  }
  // Beyond d / 4 on the other face the proof stops as on this one.
  o->e1 = -7.0;
  ASSERT_EQ(Lauf(), 0);
  EXPECT_EQ(R().Status & 0x100001u, 0x100001u);
}

// General rule (general EC 6 rules), wall l = 0.30 m, plate l1 = 20, d1 = 21.6
// cm (A1 = 0.0432 m²), a1 = 0, h = 2.5: l_efm = 0 + 20 + min(10, 72.2) = 30 cm
// = the wall length; A_ef = 0.3·0.24 = 0.072; A1/A_ef = 0.6 → 0.45;
// β = (1 + 0)·(1.5 − 1.1·0.45) = 1.005 (≥ 1, below β_zul = 1.25).
TEST_F(Mwk100Lauf, TeilflaecheAllgemein) {
  EC6(0);
  o->Nw_Teilflaechenpressung = 1;
  d->Laenge = 0.30;
  o->l1 = 20.0; o->d1 = 21.6; o->a1 = 0.0;
  d->F_Teilflaeche = 20.0;
  ASSERT_EQ(Lauf(), 0);
  EXPECT_NEAR(R().Teilfl_beta, 1.005, 1e-9);
}

// Plate bending under DIN with m_xEd = 1 kNm/m and no f_xk1: f_x1d = 0,
// m_xRd = 0, U_mx = 10, failure.
TEST_F(Mwk100Lauf, PlatteDINOhneBiegezugfestigkeit) {
  o->Nw_Zug = 1;
  d->Mx_Platte = 1.0;
  Last(-50.0, 0.0);
  ASSERT_EQ(Lauf(), 0);
  EXPECT_EQ(R().Platte_fx1d, 0.0);
  EXPECT_EQ(R().Platte_U_mx, 10.0);
  EXPECT_EQ(R().Status & 0x3u, 0x3u);
  EXPECT_EQ(R().Platte_LF, 0);
}

// A case without compressed depth (e = 6/10 = 0.6 m > d/2) is no candidate of
// the least stress and marks 0x10001; the second case governs.
TEST_F(Mwk100Lauf, PlatteOhneUeberdrueckteDicke) {
  o->Nw_Zug = 1;
  d->Mx_Platte = 0.1;
  o->fxk1 = 0.2;
  Last(-10.0, -6.0);
  Last(-50.0, 0.0);
  ASSERT_EQ(Lauf(), 0);
  EXPECT_EQ(R().Platte_LF, 1);
  EXPECT_EQ(R().Status & 0x10001u, 0x10001u);
  // σ_min = 100·0.001/(0.24·2.0) = 0.208333; f_x1d = (0.2 + 0.208333)/1.5
  EXPECT_NEAR(R().Platte_fx1d, (0.2 + 0.208333) / 1.5, 1e-6);
}

// Vertical arching (German annex): h = 20.05·0.24 = 4.812 m counts as λ 20;
// σ_min = 96·0.001/(0.24·2.0) = 0.2 N/mm²; m_bRd = 2.8333·(0.24/4.812)²·
// 0.24²/6·1000 = 0.067661 kNm/m; m_xEd 0.05 → U = 0.738975.
TEST_F(Mwk100Lauf, PlatteBogenwirkung) {
  EC6(1);
  o->Nw_Zug = 1;
  o->fxk1 = 0.1;
  d->Hoehe = 20.05 * 0.24;
  d->Mx_Platte = 0.05;
  Last(-48.0, 0.0);
  ASSERT_EQ(Lauf(), 0);
  EXPECT_NEAR(R().Platte_mbRd_v, 0.067661, 1e-6);
  EXPECT_NEAR(R().Platte_U_bv, 0.738975, 1e-6);
  // m_zEd only on a wall of l/d = 25: horizontal arching impossible.
  d->Mx_Platte = 0.0;
  d->Mz_Platte = 0.01;
  d->Hoehe = 2.5;
  d->Laenge = 25.0 * 0.24;
  ASSERT_EQ(Lauf(), 0);
  EXPECT_EQ(R().Platte_U_bh, 10.0);
  EXPECT_EQ(R().Status & 0x3u, 0x3u);
}

// Accidental actions (DIN): two-sided wall 11.5 cm, l = 1.5 m, A = 1725 cm².
//   λ 18, f_k 5: erf λ = 19.42 ≥ λ → 0x200 only
//   λ 19.8, f_k 2: erf λ = 18.55 < λ → 0x200 and 0x400
TEST_F(Mwk100Lauf, Aussergewoehnlich) {
  o->Nw_Horizontallast = 1;
  d->Dicke = 11.5;
  d->Laenge = 1.5;
  struct Fall { double lambda, fk, erf; std::uint32_t bits; };
  for (const Fall f : {Fall{18.0, 5.0, 19.42, 0x200}, Fall{19.8, 2.0, 18.55, 0x600}}) {
    d->Hoehe = f.lambda * 0.115;
    o->fk = f.fk;
    ASSERT_EQ(Lauf(), 0);
    EXPECT_NEAR(R().Schlankheit_erf, f.erf, 5e-3);
    EXPECT_EQ(R().Status & 0x600u, f.bits) << f.lambda;
  }
  d->Halterung = 2;  // three-sided: no precondition, no bit
  ASSERT_EQ(Lauf(), 0);
  EXPECT_EQ(R().Status & 0x600u, 0u);
}

// Minimum vertical load (DIN), d = 30, h = 2.75, l = 1.0, q_Ewd = 0.5:
//   a = 0.15 m; N_hm,Rd = 3·0.5·2.75²·1/(16·(0.15 − 2.75/300)) = 5.0342 kN
//   head load 10 kN/m → 10 kN, t = 1.99; 4 kN/m → t = 0.795, 0x4001
// d = 24 cm, h = 3.00 m > 12·0.24 = 2.88 m: not admissible.
TEST_F(Mwk100Lauf, Mindestauflast) {
  o->Nw_Mindestauflast = 1;
  o->w_Ed = 0.5;
  d->Dicke = 30.0; d->Hoehe = 2.75; d->Laenge = 1.0;
  Last(-10.0, 0.0, 0.0, 0.0, 0.0, 1);
  ASSERT_EQ(Lauf(), 0);
  EXPECT_NEAR(R().Auflast_a, 0.15, 1e-12);
  EXPECT_NEAR(R().Auflast_NRd, 5.034209, 1e-6);
  EXPECT_EQ(R().Status & 0x4001u, 0u);
  d->Lasten[0].N = -4.0;
  ASSERT_EQ(Lauf(), 0);
  EXPECT_EQ(R().Status & 0x4001u, 0x4001u);
  d->Dicke = 24.0; d->Hoehe = 3.0;
  ASSERT_EQ(Lauf(), 0);
  EXPECT_EQ(R().Status & 0x1000001u, 0x1000001u);
  EXPECT_EQ(R().Auflast_NRd, 0.0);
}

// Basement wall under DIN without soil unit weight: d 30, h_e 2.0, l 4,
// two-sided: table 30 kN/m · 4 m = 120 kN. N = −40 kN/m → 160 kN, t = 1.333;
// N_1,Rd = 0.33·2.8333·0.30·1000·4 = 1122 kN, U = 0.142602.
// h = 2.60 m passes, 2.61 m is not admissible.
TEST_F(Mwk100Lauf, KellerwandDIN) {
  o->Nw_Kellerwand = 1;
  o->Bodenwichte = 0.0;
  o->Anschuetthoehe = 2.0;
  d->Dicke = 30.0; d->Laenge = 4.0;
  Last(-40.0, 0.0);
  struct Fall { double h; std::uint32_t bits; };
  for (const Fall f : {Fall{2.60, 0u}, Fall{2.61, 0x8001u}}) {
    d->Hoehe = f.h;
    ASSERT_EQ(Lauf(), 0);
    EXPECT_EQ(R().Status & 0x8001u, f.bits) << f.h;
  }
  d->Hoehe = 2.5;
  ASSERT_EQ(Lauf(), 0);
  EXPECT_NEAR(R().Keller_N_lim, 120.0, 1e-9);
  EXPECT_NEAR(R().Keller_NEd_inf, 160.0, 1e-9);
  EXPECT_NEAR(R().Keller_NRd, 1122.0, 1e-6);
  EXPECT_NEAR(R().Keller_U, 0.142602, 1e-6);
}

// Basement wall, German annex, four-sided l = 1.5·h (h 2.5, l 3.75), γ_e 19,
// K_gh 0.39, h_e 2.0, d 30: N_lim = 0.39·19·2.5·4/(7.8·0.3)·3.75 = 118.75 kN;
// f = 0.75; N = −40 kN/m → 150 kN; t = 150/(0.75·118.75) = 1.684.
TEST_F(Mwk100Lauf, KellerwandAnhang) {
  EC6(1);
  o->Nw_Kellerwand = 1;
  o->Bodenwichte = 19.0; o->Erddruckbeiwert = 0.39; o->Anschuetthoehe = 2.0;
  d->Dicke = 30.0; d->Laenge = 3.75; d->Hoehe = 2.5;
  d->Halterung = 3;
  Last(-40.0, 0.0);
  ASSERT_EQ(Lauf(), 0);
  EXPECT_NEAR(R().Keller_Faktor, 0.75, 1e-12);
  EXPECT_NEAR(R().Keller_N_lim, 118.75, 1e-9);
  EXPECT_NEAR(R().Keller_t_inf, 150.0 / (0.75 * 118.75), 1e-9);
  EXPECT_GT(R().Keller_NRd, 0.0);
}

// Eccentricity limit (DIN, rare list): e_y = 0.08 + 0.0004 is accepted and
// stored as d/3 (U = 1.0); German annex with cut-back: e = 0.12 → 0.08,
// M' = −200·0.08 = −16 kNm → −8 kNm/m, no failure.
TEST_F(Mwk100Lauf, Exzentrizitaet) {
  o->Nw_Exzentrizitaet = 1;
  Selten(-100.0, -100.0 * 0.0804);
  ASSERT_EQ(Lauf(), 0);
  EXPECT_NEAR(R().LF_GZG[0].Exz_e_y, 0.08, 1e-12);
  EXPECT_NEAR(R().LF_GZG[0].Exz_U_y, 1.0, 1e-12);
  EXPECT_EQ(R().Status & 0x5u, 0u);
  d->Lasten_Selten[0].My = -12.0;
  ASSERT_EQ(Lauf(), 0);
  EXPECT_EQ(R().Status & 0x5u, 0x5u);
  EC6(1);
  d->e_begrenzen = 1;
  ASSERT_EQ(Lauf(), 0);
  EXPECT_EQ(R().Status & 0x5u, 0u);
  EXPECT_EQ(R().Status & kMwk_e_begrenzt, kMwk_e_begrenzt);
  EXPECT_NEAR(R().LF_GZG[0].Exz_My_Ansatz, -8.0, 1e-12);
  EXPECT_EQ(R().LF_GZG[0].Exz_korrigiert_y, 1);
}

// Edge strain (German annex), wall l = 4, d = 24, f_k = 5, e = 1.0 m:
//   N_Ed 100 kN: ε_Z = 0.0185 ‰ → passes
//   N_Ed 540 kN: ε_Z = 5.4·0.0185185 ‰ = 0.1000 ‰ = ε_R → passes
//   N_Ed 545 kN: ε_Z = 0.1009 ‰ > 1.001·ε_R → 0x101
//   e = 1.5 m > l/3: 0x2001, no strain
TEST_F(Mwk100Lauf, Randdehnung) {
  EC6(1);
  o->Nw_Randdehnung = 1;
  d->Laenge = 4.0;
  struct Fall { double NEd, e; std::uint32_t bits; };
  for (const Fall f : {Fall{100.0, 1.0, 0u}, Fall{540.0, 1.0, 0u}, Fall{545.0, 1.0, 0x101u},
                       Fall{100.0, 1.5, 0x2001u}}) {
    d->n_Lasten_Selten = 0;
    const double N = -f.NEd / 4.0;
    Selten(N, 0.0, -N * f.e);
    ASSERT_EQ(Lauf(), 0);
    EXPECT_EQ(R().Status & 0x2101u, f.bits) << f.NEd << " " << f.e;
  }
}

// Shear with the general rules, wall in its plane: N = −500 kN/m → 1000 kN,
// l_c = 2.0, A_c = 0.48, σ = 2.083; f_vk1 = 0.2 + 0.833 = 1.033;
// f_vk ≤ 0.065·f_b = 0.78 → f_vd = 0.52; V_Rd = 2.0·0.52·0.24·1000 = 249.6 kN;
// V = 50 kN/m → 100 kN, U = 0.400641. (0.065·f_bt would give 0.026 and U 8.)
TEST_F(Mwk100Lauf, SchubGrenzeEC6AusSteinfestigkeit) {
  EC6(0);
  o->Nw_Schub = 1;
  Last(-500.0, 0.0, 0.0, 50.0);
  ASSERT_EQ(Lauf(), 0);
  EXPECT_NEAR(LF().Schub_fvd_p, 0.52, 1e-12);
  EXPECT_NEAR(LF().Schub_VRd_p, 249.6, 1e-9);
  EXPECT_NEAR(LF().Schub_U_p, 0.400641, 1e-6);
  EXPECT_EQ(R().Status & kMwk_Versagen, 0u);
}

// f_bt = 0 under DIN: f_vk2 = 0, so V_Rd = 0 and U = 10 (failure), never NaN.
TEST_F(Mwk100Lauf, SchubOhneSteinzugfestigkeit) {
  o->Nw_Schub = 1;
  o->fbt = 0.0;
  Last(-100.0, 0.0, 0.0, 10.0);
  ASSERT_EQ(Lauf(), 0);
  EXPECT_EQ(LF().Schub_fvd_p, 0.0);
  EXPECT_EQ(LF().Schub_U_p, 10.0);
  EXPECT_EQ(R().Status & 0x3u, 0x3u);
}

// German annex, element masonry with thin-bed mortar (ü/h_St = 100/498 = 0.2):
// with N_Ed = 5000 kN on a 1 m wall, γ_M·N_Ed exceeds f_k·t·l'·1000, the
// shear-compression resistance is negative: U 10, failure (never a pass).
TEST_F(Mwk100Lauf, SchubdruckNegativerWiderstand) {
  EC6(1);
  o->Nw_Schub = 1;
  o->Freie_Parameter = 0;
  o->Festigkeitsklasse = 5; o->Moertelgruppe = 5; o->Steinsorte = 1; o->Lochbild = 2;
  o->Katalogstein = -1;
  o->Elementmauerwerk = 1;
  o->Ueberbindemass = 100.0; o->Steinhoehe = 498.0; o->Steinlaenge = 498.0;
  d->Laenge = 1.0;
  Last(-5000.0, 0.0, 0.0, 10.0);
  ASSERT_EQ(Lauf(), 0);
  ASSERT_GT(R().Material.fk, 0.0);
  EXPECT_LT(LF().Schub_VRd_p, 0.0);
  EXPECT_EQ(LF().Schub_U_p, 10.0);
  EXPECT_EQ(R().Status & 0x3u, 0x3u);
}

// German annex, plate shear with in-plane shear whose compressed length is 0
// (e_p = 100/100 = 1.0 m = l/2): the plate shear ends like the in-plane shear with
// 0x10001 and no resistance.
TEST_F(Mwk100Lauf, PlattenschubOhneUeberdrueckteLaenge) {
  EC6(1);
  o->Nw_Schub = 1;
  Last(-100.0, 0.0, -100.0, 5.0, 5.0);
  ASSERT_EQ(Lauf(), 0);
  EXPECT_EQ(R().Status & 0x10001u, 0x10001u);
  EXPECT_EQ(LF().Schub_VRd_s, 0.0);
  EXPECT_EQ(LF().Schub_U_s, 0.0);
  EXPECT_EQ(LF().Schub_U_p, 0.0);
}

// A run with both serviceability proofs only goes straight to them; a pier
// gets neither edge strain nor basement wall.
TEST_F(Mwk100Lauf, SchalterregelnPfeiler) {
  EC6(0);
  o->Nw_Druck = o->Nw_Knicken = o->Nw_Biegung_Knicken = o->Nw_Exzentrizitaet = o->Nw_Randdehnung = 1;
  o->Nw_Kellerwand = o->Nw_Horizontallast = 1;
  d->Pfeiler = 1;
  Last(-100.0, 0.0);
  ASSERT_EQ(Lauf(), 0);
  EXPECT_EQ(R().Nachweise, kMwk_Nw_Druck | kMwk_Nw_Knicken);
  EC6(1);
  d->Pfeiler = 0;
  ASSERT_EQ(Lauf(), 0);
  EXPECT_EQ(R().Nachweise, kMwk_Nw_Druck | kMwk_Nw_Knicken | kMwk_Nw_Biegung_Knicken | kMwk_Nw_Exzentrizitaet |
                               kMwk_Nw_Randdehnung | kMwk_Nw_Kellerwand);
}

// Pier 24 × 49 cm (A = 1176 cm², A·f_d·0.1 = 333.2 kN), German annex, h = h_ef
// = 2.5 m, N = −200 kN, no moments; e_init = 0.005556.
//   perpendicular: e_m = 0.05·0.24 = 0.012, Φ0 = 0.9, Φm = 1.14·0.9 − 0.024·10.4167
//     = 0.776, U = 200/258.563 = 0.773505
//   in the plane: λ_z = 2.5/0.49 = 5.10204, e_m = 0.05·0.49 = 0.0245, Φ0 = 0.9;
//     Annex G with E = 700·f_k: λ̄ = 5.10204·√(1/700) = 0.192839,
//     u = 0.129839/(0.73 − 1.17·0.05) = 0.193357, Φm = 0.9·e^(−0.018694) = 0.883332,
//     U = 200/294.326 = 0.679518
//   both directions: Φ = 0.776·0.883332 = 0.685466, U = 0.875667
TEST_F(Mwk100Lauf, KnickenPfeilerAnhang) {
  EC6(1);
  o->Nw_Knicken = 1;
  d->Pfeiler = 1;
  d->Laenge = 0.49;
  Last(-200.0, 0.0);
  ASSERT_EQ(Lauf(), 0);
  EXPECT_NEAR(LF().Knick_Phi_m_s, 0.776, 1e-9);
  EXPECT_NEAR(LF().Knick_U_s, 0.773505, 1e-6);
  EXPECT_NEAR(LF().Knick_em_p, 0.0245, 1e-12);
  EXPECT_NEAR(LF().Knick_Phi_m_p, 0.883332, 1e-6);
  EXPECT_NEAR(LF().Knick_U_p, 0.679518, 1e-6);
  EXPECT_NEAR(LF().Knick_Phi_m_2R, 0.685466, 1e-6);
  EXPECT_NEAR(LF().Knick_U_2R, 0.875667, 1e-6);
  EXPECT_EQ(R().Status & kMwk_Versagen, 0u);
}

// Plate shear under DIN, N = −100 kN/m, V_z = 10 kN/m, e_s = 0: d_c = 0.24,
// A_c = 0.24·2.0 = 0.48 m², σ = 0.2/0.48 = 0.416667; f_vk = 0.6·0.416667 + 0.2
// = 0.45, f_vd = 0.3; c = 1.5 (c_Schub not given); V_Rd = 0.24·0.3·2.0/1.5·1000
// = 96 kN; V_Ed = 20 kN, U = 0.208333. Shear only perpendicular leaves U_p 0.
TEST_F(Mwk100Lauf, PlattenschubDIN) {
  o->Nw_Schub = 1;
  Last(-100.0, 0.0, 0.0, 0.0, 10.0);
  ASSERT_EQ(Lauf(), 0);
  EXPECT_NEAR(LF().Schub_Ac_s, 0.48, 1e-12);
  EXPECT_NEAR(LF().Schub_fvd_s, 0.3, 1e-12);
  EXPECT_NEAR(LF().Schub_VRd_s, 96.0, 1e-9);
  EXPECT_NEAR(LF().Schub_U_s, 0.208333, 1e-6);
  EXPECT_EQ(LF().Schub_U_p, 0.0);
}

// Set-up: a three-sided wall longer than 15·d becomes two-sided with the
// length 15·d (0x800); the height limit of the general rules reads the
// switches after the set-up's rules (eccentricity limit and edge strain are
// off there), so it never cuts the height; a pier held on three sides is
// marked 0x800.
TEST_F(Mwk100Lauf, SetupRandabstandUndHoehe) {
  o->Nw_Druck = 1;
  Last(-100.0, 0.0);
  d->Halterung = 2;
  d->Laenge = 5.0;
  ASSERT_EQ(Lauf(), 0);
  EXPECT_EQ(R().Halterung, 1);
  EXPECT_NEAR(R().Laenge, 3.6, 1e-12);
  EXPECT_EQ(R().Status & kMwk_Halterung_reduziert, kMwk_Halterung_reduziert);
  EC6(0);
  o->Nw_Exzentrizitaet = 1;
  d->Halterung = 1;
  d->Hoehe = 40.0 * 0.24;
  ASSERT_EQ(Lauf(), 0);
  EXPECT_NEAR(R().Hoehe, 9.6, 1e-12);
  EXPECT_EQ(R().Status & kMwk_Hoehe_begrenzt, 0u);
  d->Hoehe = 2.5;
  d->Pfeiler = 1;
  d->Laenge = 0.49;
  d->Halterung = 2;
  ASSERT_EQ(Lauf(), 0);
  EXPECT_EQ(R().Halterung, 1);
  EXPECT_EQ(R().Status & kMwk_Halterung_reduziert, kMwk_Halterung_reduziert);
}

// Automatic buckling length (DIN, slab bearing): the head eccentricity is
// the largest |My/N| of the cases not at the foot or mid-height: 0.5/100 =
// 0.005 < d/6 → β 0.75, h_ef = 1.875; with `Auflager_zentrieren` the slab
// bearing is cleared, h_ef = 2.5.
TEST_F(Mwk100Lauf, KnicklaengeAutomatisch) {
  o->Nw_Druck = 1;
  o->Knickwert = 0.0;
  o->Massivdecke = 1;
  Last(-100.0, 0.5);
  Last(-100.0, 30.0, 0.0, 0.0, 0.0, 2);  // at the foot: not counted
  ASSERT_EQ(Lauf(), 0);
  EXPECT_NEAR(R().hk, 1.875, 1e-12);
  EXPECT_EQ(R().Status & kMwk_Knicklaenge_berechnet, kMwk_Knicklaenge_berechnet);
  o->Auflager_zentrieren = 1;
  ASSERT_EQ(Lauf(), 0);
  EXPECT_NEAR(R().hk, 2.5, 1e-12);
}

// Every run works on a copy of its own and hands back a record of its own:
// after a run with five load cases a run with one has zeros in the rows of
// the others and equals, byte for byte, a run on a fresh copy of the same
// input; the caller's input keeps its values (a count above 100 is bounded
// in the run's copy only).
TEST_F(Mwk100Lauf, JederLaufEinFrischesErgebnis) {
  o->Nw_Druck = o->Nw_Knicken = o->Nw_Schub = o->Nw_Exzentrizitaet = 1;
  for (int k = 0; k < 5; ++k) Last(-100.0 - 20.0 * k, 2.0 + k, 0.0, 0.0, 3.0);
  for (int k = 0; k < 3; ++k) Selten(-80.0 - 10.0 * k, 1.0 + k);
  ASSERT_EQ(Lauf(), 0);
  EXPECT_GT(LF(4).Druck_U_s, 0.0);
  EXPECT_GT(R().LF_GZG[2].Exz_U_y, 0.0);
  d->n_Lasten = 1;
  d->n_Lasten_Selten = 0;
  d->Lasten[0].N = -50.0;
  ASSERT_EQ(Lauf(), 0);
  EXPECT_EQ(LF(4).Druck_U_s, 0.0);
  EXPECT_EQ(R().LF_GZG[2].Exz_U_y, 0.0);
  {
    const auto frisch = std::make_unique<Data_Mwk100>(*d);
    const auto ref = std::make_unique<Lauf_Mwk100>(Calc_Mwk100(*frisch, Mwk100_Nachweise_der_Optionen(*o), Mwk_Regeln{}));
    EXPECT_EQ(std::memcmp(&ref->Ergebnis, &R(), sizeof(Result_Mwk100)), 0);
  }
  const double gamma_M = o->gamma_M;
  o->Auflager_zentrieren = 1;
  o->Massivdecke = 1;
  d->n_Lasten = 250;
  ASSERT_EQ(Lauf(), 0);
  EXPECT_EQ(d->n_Lasten, 250);
  EXPECT_EQ(o->Massivdecke, 1);
  EXPECT_EQ(o->gamma_M, gamma_M);
}

// The proofs come from the argument, not from the switches of the options:
// with every switch of the options on and only compression asked for, the
// run makes compression alone (N = −100 kN/m: U_s = 0.163399 as above).
TEST_F(Mwk100Lauf, NachweiseAusDemArgument) {
  o->Nw_Druck = o->Nw_Knicken = o->Nw_Schub = o->Nw_Exzentrizitaet = o->Nw_Zug = 1;
  Last(-100.0, 0.0, 0.0, 0.0, 3.0);
  Mwk100_Nachweise nur_Druck;
  nur_Druck.Druck = true;
  const auto x = std::make_unique<Lauf_Mwk100>(Calc_Mwk100(*d, nur_Druck, Mwk_Regeln{}));
  ASSERT_EQ(x->Antwort, 0);
  EXPECT_EQ(x->Ergebnis.Nachweise, kMwk_Nw_Druck);
  EXPECT_NEAR(x->Ergebnis.LF[0].Druck_U_s, 0.163399, 1e-6);
  EXPECT_EQ(x->Ergebnis.LF[0].Knick_U_s, 0.0);
  EXPECT_EQ(x->Ergebnis.LF[0].Schub_U_s, 0.0);
}

// A series of runs on one result record: each run leaves what a run on a
// fresh record gives, below its own counts. Compression only, three ULS
// cases, then one; with Φ_s = 0.9 and N_Rd = 1224 kN (as above):
//   N = −100 kN/m: N_Ed = 200 kN, U = 200/1224 = 0.163399
//   N = −150 kN/m: N_Ed = 300 kN, U = 300/1224 = 0.245098
//   N = −200 kN/m: N_Ed = 400 kN, U = 400/1224 = 0.326797
// A second run with only N = −50 kN/m: U = 100/1224 = 0.081699, and no
// failure bit left over from a failed run before it (d = 0: answer 1).
TEST_F(Mwk100Lauf, SerieVonLaeufen) {
  Mwk100_Nachweise nur_Druck;
  nur_Druck.Druck = true;
  const auto serie = std::make_unique<Mwk100_Serie>();
  Last(-100.0, 0.0);
  Last(-150.0, 0.0);
  Last(-200.0, 0.0);
  auto w = std::make_unique<Data_Mwk100>(*d);
  ASSERT_EQ(serie->Lauf(*w, nur_Druck, Mwk_Regeln{}), 0);
  const double U3[3] = {0.163399, 0.245098, 0.326797};
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(serie->Ergebnis().LF[k].Druck_U_s, U3[k], 1e-6) << k;
  EXPECT_EQ(serie->Ergebnis().Nachweise, kMwk_Nw_Druck);

  *w = *d;
  w->Dicke = 0.0;
  ASSERT_EQ(serie->Lauf(*w, nur_Druck, Mwk_Regeln{}), 1);
  EXPECT_EQ(serie->Ergebnis().LF[0].Druck_U_s, 0.0);
  EXPECT_EQ(serie->Ergebnis().Nachweise, 0u);

  *w = *d;
  w->n_Lasten = 1;
  w->Lasten[0].N = -50.0;
  o->Nw_Schub = 1;  // the switches of the options are not read
  ASSERT_EQ(serie->Lauf(*w, nur_Druck, Mwk_Regeln{}), 0);
  EXPECT_NEAR(serie->Ergebnis().LF[0].Druck_U_s, 0.081699, 1e-6);
  EXPECT_NEAR(serie->Ergebnis().LF[0].Druck_NEd, 100.0, 1e-9);
  EXPECT_EQ(serie->Ergebnis().LF[0].Schub_U_s, 0.0);
  EXPECT_EQ(serie->Ergebnis().Status & kMwk_Versagen, 0u);
  // The run worked on the record it was handed: γ_M of the situation set.
  EXPECT_EQ(w->Optionen.gamma_M, 1.5);
}

}  // namespace
}  // namespace kuvo
