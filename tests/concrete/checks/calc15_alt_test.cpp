// The ultimate design of the 1988 edition of DIN 1045 in Calc_15: the
// confined column (17.3.2) and the second design of a case whose areas the
// engine raised to its minimum ratio.
#include <gtest/gtest.h>

#include <cmath>

#include "calc15_fixture.h"
#include "concrete/checks/calc15_regeln.h"

namespace kuvo {
namespace {

constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------------------
// Confined column, DIN 1045 (1988) 17.3.2, worked by hand.
//
// Solid circle r = 20 cm, core radius rk = 17 cm (dk = 0.34 m), spiral
// ds = 10 mm at a pitch sw = 5 cm of BSt 420 S (βS,w = 420, s2 = 420), B35
// (βR = 23 N/mm², c1 = 1.7, c2 = 0.39):
//   A  = π·0.20² = 0.125664 m²,  Ak = π·0.17² = 0.090792 m²
//   Asw = π·10²/4 = 78.54 mm² = 7.8540e-5 m²
//   Aw  = Asw·π·dk/sw = 7.8540e-5·π·0.34/0.05 = 1.67783e-3 m²
//   spiral term   Aw·βS,w = 1.67783e-3·420 000 = 704.690 kN
//                 (BSt 220/340: 369.123 kN, BSt 500 S: 838.916 kN)
//   concrete term (2.3·A − 1.4·Ak)·c2·βR = (0.289027 − 0.127109)·0.39·23 000
//                 = 1452.402 kN
//   third term    c2·s2·1000 = 0.39·420·1000 = 163 800
// Slenderness λ = 200·l0/r: l0 = 0.8 m → 8 → 10; 1.5 m → 15; 3.0 m → 30 → 20.
// Reduction (30 − λ')·c1/20: 1.7 (λ' 10), 1.275 (λ' 15), 0.85 (λ' 20).
// Gain before eccentricity: reduction·704.690 − (A − Ak)·βR
//   with (A − Ak)·βR = 0.034872·23 000 = 802.049 kN:
//   λ' 10: 1197.973 − 802.049 = 395.924 kN
//   λ' 15:  898.479 − 802.049 =  96.431 kN
//   λ' 20:  598.986 − 802.049 = −203.062 kN → ΔN = 0
// Case N = −1000 kN, M = 10 kNm at λ' 15: e = |2.1·10|/|2.1·(−1000)| = 0.01 m,
//   8e/dk = 0.08/0.34 = 0.235294, ΔN = 0.764706·96.431/2.1 = 35.115 kN.
// With f2 = 1, N2 = −200, M2 = 10 and N = −800, M = 5:
//   Nγ = −1680 − 200 = −1880, e = (10.5 + 10)/1880 = 0.010904 m,
//   ΔN = (1 − 8·0.010904/0.34)·96.431/2.1 = 34.138 kN.
// e = dk/8 = 0.0425 m (M = 42.5 with N = −1000) and beyond: ΔN = 0.
// Centric N = −30 kN at λ' 15: the gain 96.431/2.1 = 45.919 kN exceeds the
//   load; ΔN stops at 30 kN (the design force never turns into tension).

Umschnuerung_Eingabe_15 Saeule(double l0_m, int stahl = 1) {
  Umschnuerung_Eingabe_15 e;
  e.r_cm = 20.0;
  e.rk_cm = 17.0;
  e.l0_m = l0_m;
  e.ds_mm = 10.0;
  e.sw_cm = 5.0;
  e.A_m2 = kPi * 0.04;
  e.betaR_MPa = 23.0;
  e.beton_index = 2;
  e.stahl_index = stahl;
  return e;
}

TEST(Umschnuerung, TermsOfTheSpiralAndTheConcrete) {
  const Umschnuerung_15 u = Calc_Umschnuerung_15(Saeule(1.5));
  ASSERT_TRUE(u.aktiv);
  EXPECT_NEAR(u.dk_m, 0.34, 1e-12);
  EXPECT_NEAR(u.Ak_m2, 0.0907920, 1e-6);
  EXPECT_NEAR(u.Wendel_kN, 704.690, 0.001);
  EXPECT_NEAR(u.Beton_kN, 1452.402, 0.001);
  EXPECT_NEAR(u.Stahlterm_kN_m2, 163800.0, 1e-6);
  EXPECT_NEAR(Calc_Umschnuerung_15(Saeule(1.5, 0)).Wendel_kN, 369.123, 0.001);
  EXPECT_NEAR(Calc_Umschnuerung_15(Saeule(1.5, 2)).Wendel_kN, 838.916, 0.001);
}

TEST(Umschnuerung, SlendernessIsTakenBetweenTenAndTwenty) {
  struct Fall {
    double l0_m, lambda, abminderung;
  };
  const Fall faelle[] = {{0.8, 10.0, 1.7}, {1.5, 15.0, 1.275}, {2.0, 20.0, 0.85}, {3.0, 20.0, 0.85}, {0.0, 10.0, 1.7}};
  for (const Fall& f : faelle) {
    const Umschnuerung_15 u = Calc_Umschnuerung_15(Saeule(f.l0_m));
    EXPECT_NEAR(u.lambda, f.lambda, 1e-12) << f.l0_m;
    EXPECT_NEAR(u.Abminderung, f.abminderung, 1e-12) << f.l0_m;
  }
}

TEST(Umschnuerung, GainOfALoadCase) {
  struct Fall {
    double l0_m, N, M, f2, N2, M2, dN;
  };
  const Fall faelle[] = {
      {0.8, -2000.0, 0.0, 0.0, 0.0, 0.0, 395.924 / 2.1},  // λ' 10, centric
      {1.5, -1000.0, 10.0, 0.0, 0.0, 0.0, 35.115},        // 8e < dk
      {1.5, -1000.0, -10.0, 0.0, 0.0, 0.0, 35.115},       // |M| counts
      {1.5, -800.0, 5.0, 1.0, -200.0, 10.0, 34.138},      // second force pair
      {1.5, -1000.0, 42.5, 0.0, 0.0, 0.0, 0.0},           // 8e = dk
      {1.5, -1000.0, 60.0, 0.0, 0.0, 0.0, 0.0},           // 8e > dk
      {3.0, -1000.0, 0.0, 0.0, 0.0, 0.0, 0.0},            // negative gain
      {1.5, 500.0, 0.0, 0.0, 0.0, 0.0, 0.0},              // tension
      {1.5, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},                // no force
      {1.5, -30.0, 0.0, 0.0, 0.0, 0.0, 30.0},             // capped at |N|
  };
  for (const Fall& f : faelle) {
    const Umschnuerung_15 u = Calc_Umschnuerung_15(Saeule(f.l0_m));
    EXPECT_NEAR(Calc_Umschnuerung_dN_15(u, f.N, f.M, f.f2, f.N2, f.M2), f.dN, 0.001) << f.l0_m << " " << f.M;
  }
}

// Grades without code values and impossible geometry give no gain.
TEST(Umschnuerung, NoGainWithoutValidData) {
  Umschnuerung_Eingabe_15 e = Saeule(1.5);
  e.beton_index = 0;  // B15
  EXPECT_FALSE(Calc_Umschnuerung_15(e).aktiv);
  e = Saeule(1.5);
  e.beton_index = 9;  // C30/37
  EXPECT_FALSE(Calc_Umschnuerung_15(e).aktiv);
  e = Saeule(1.5, 4);  // B500B
  EXPECT_FALSE(Calc_Umschnuerung_15(e).aktiv);
  e = Saeule(1.5);
  e.sw_cm = 0.0;
  EXPECT_FALSE(Calc_Umschnuerung_15(e).aktiv);
  e = Saeule(1.5);
  e.rk_cm = 20.0;  // core not inside the column
  EXPECT_FALSE(Calc_Umschnuerung_15(e).aktiv);
  const Umschnuerung_15 u = Calc_Umschnuerung_15(e);
  EXPECT_DOUBLE_EQ(Calc_Umschnuerung_dN_15(u, -1000.0, 0.0, 0.0, 0.0, 0.0), 0.0);
  EXPECT_EQ(Get_Umschnuerung_Betonwerte_15(4).c2, 0.36);
  EXPECT_EQ(Get_Umschnuerung_Stahlwerte_15(2).s2, 420.0);
}

// ---------------------------------------------------------------------------
// Runs of the 1988 code: B25 (βR 17.5) or B35 (βR 23), BSt 420 S (βS 420,
// steel strain limit 5 ‰), global safety factors.
class Calc15Alt : public Calc15_Basis {
 protected:
  void SetUp() override {
    Calc15_Basis::SetUp();
    StahlBeton_Struct& m = e.Material;
    m.Norm_Neu = 0;
    m.EC2_NA = 0;
    m.gamma_c = m.gamma_s = 1.0;
    Beton(1, 17.5);
    for (int k = 0; k < 2; ++k) {
      StahlBeton_Stahl& t = m.Stahl[k];
      t.Guete = 1;
      t.fyk = t.fyk_Rechen = t.ftk = 420.0;
      t.fyd = t.ftd = 420.0;
      t.eps_uk = 5.0;
      t.eps_yd = 2.0;
      t.Es = 210000.0;
    }
  }
  void Beton(int guete, double betaR) {
    StahlBeton_Beton& b = e.Material.Beton[0];
    b.Guete = guete;
    b.fcd = betaR;
    b.fctm = 0.0;
  }
  // A run whose Qm record carries the engine's minimum ratio (%).
  int Lauf_Mindestgrad(double grad) {
    e.Optionen.As_Schicht[0] = e.Optionen.As_Schicht[1] = 0.0001;
    if (e.Optionen.Bewehrungsgrad_grenz < 0.001) e.Optionen.Bewehrungsgrad_grenz = 9.0;
    Destroy_Ulmo_Querschnitt(q);
    q = Create_Ulmo_Querschnitt(&e);
    EXPECT_NE(q, nullptr);
    q->MinBewehrung = grad;
    return Calc_15(&e, &q, 1, 2);
  }
  // The confined column of the hand calculation above, B35, l0 = 1.5 m.
  void Umschnuert() {
    Beton(2, 23.0);
    Kreis(20.0, 4.0);
    e.Umschnuerung = 1;
    e.Breite = 17.0;
    e.Gurt_unten_Dicke = 1.5;
    e.Gurt_oben_Breite = 10.0;
    e.Gurt_unten_Breite = 5.0;
    e.Optionen.Schub_Stahlguete = 1;
  }
};

// The confined column under N = −2000 kN, M = 10 kNm (γ 1.75):
//   e = 21/4200 = 0.005 m, 8e/dk = 0.117647,
//   ΔN = 0.882353·96.431/2.1 = 40.517 kN.
// The run designs it as the plain circle under N + ΔN = −1959.483 kN.
TEST_F(Calc15Alt, ConfinedColumnDesignsWithTheGain) {
  Umschnuert();
  Lasten({{1.75, -2000.0, 10.0}});
  ASSERT_EQ(Lauf_Mindestgrad(0.0), 0);
  const double* terme = e.Ergebnis.Umschnuerung_Terme;
  EXPECT_NEAR(terme[0], 704.690, 0.001);
  EXPECT_NEAR(terme[1], 1452.402, 0.001);
  EXPECT_NEAR(terme[2], 163800.0, 1e-6);
  const double As_umschnuert = R(0).As[0];
  EXPECT_GT(As_umschnuert, 1.0);

  e.Umschnuerung = 0;
  e.Lasten.Last15_Eintraege[0].Wert[1] = -2000.0 + 40.517;
  ASSERT_EQ(Lauf_Mindestgrad(0.0), 0);
  EXPECT_NEAR(R(0).As[0], As_umschnuert, 0.005);
  e.Lasten.Last15_Eintraege[0].Wert[1] = -2000.0;
  ASSERT_EQ(Lauf_Mindestgrad(0.0), 0);
  EXPECT_GT(R(0).As[0], As_umschnuert + 0.3);
}

// The confinement belongs to the 1988 code and a solid circle: a newer code
// or a ring leave the case and the terms alone.
TEST_F(Calc15Alt, ConfinementOnlyForSolidCircleOfOldCode) {
  Umschnuert();
  Lasten({{1.75, -2000.0, 10.0}});
  ASSERT_EQ(Lauf_Mindestgrad(0.0), 0);
  const double As_alt = R(0).As[0];
  e.Material.Norm_Neu = 1;
  ASSERT_EQ(Lauf_Mindestgrad(0.0), 0);
  EXPECT_DOUBLE_EQ(e.Ergebnis.Umschnuerung_Terme[0], 0.0);
  EXPECT_GT(R(0).As[0], As_alt + 0.3);
  e.Material.Norm_Neu = 0;
  e.Gurt_oben_Dicke = 5.0;  // a ring
  ASSERT_EQ(Lauf_Mindestgrad(0.0), 0);
  EXPECT_DOUBLE_EQ(e.Ergebnis.Umschnuerung_Terme[0], 0.0);
}

// Second design without the engine's minimum ratio. Rectangle 40 x 30 cm,
// d = 35 cm, B25 (βR 17.5, parabola-rectangle −2/−3.5 ‰), BSt 420 S,
// M = 50 kNm with γ = 1.75, ratio 1 % of Ac = 0.12 m².
// Design without the minimum: M·γ = 87.5 kNm, μ = 0.0875/(0.30·0.35²·17.5)
//   = 0.13605; at εs = 5 ‰ and εc = −3.5 ‰ μ would be 0.276, so the steel
//   limit governs: with ξ = εc/(εc + 5), αR = εc(6 − εc)/12 and
//   ka = (8 − εc)/(4(6 − εc)) (εc ≤ 2 ‰), μ = αR·ξ·(1 − ka·ξ) gives
//   εc = −1.660 ‰, ξ = 0.24929, αR = 0.60044, ka = 0.36522;
//   As = αR·ξ·b·d·βR/βS = 0.60044·0.24929·0.30·0.35·17 500/420 000
//      = 6.549 cm² (0.55 %), bottom edge −1.660 + 6.660·40/35 = 5.951 ‰.
// Minimum of the engine: 1 % of Ac = 12 cm² at the bottom carries
//   Fs = 504 kN, in equilibrium at εc = −2.808 ‰ (ξ = 0.35966, αR = 0.76264,
//   ka = 0.40336): MRd = 504·0.35·(1 − 0.40336·0.35966) = 151.04 kNm,
//   λ = 3.0207; scaled ratio 1 %·1.75/3.0207 = 0.5793 %, As = 6.952 cm²,
//   more than 6.549: raised. Its limit state: εc = −1.735 ‰ at εs = 5 ‰,
//   bottom edge −1.735 + 6.735·40/35 = 5.962 ‰.
TEST_F(Calc15Alt, MinimumRatioGovernsTheFirstPass) {
  Rechteck(40.0, 30.0, 5.0);
  Lasten({{1.75, 0.0, 50.0}});
  ASSERT_EQ(Lauf_Mindestgrad(0.0), 0);
  EXPECT_NEAR(R(0).As[0], 6.549, 0.01);
  EXPECT_NEAR(R(0).eps_Rand_1, -1.660, 0.01);
  EXPECT_FALSE(R(0).Flags[0] & 0x04);
}

// Shear design on, compressed edge: the areas of the first pass (6.952 cm²,
// bit 0x04 kept), the strains and positions of the design without the
// minimum (−1.660 ‰, x = 0.24929·35 = 8.725 cm, a = 0.36522·8.725 =
// 3.187 cm, z/d = 0.90896). The engine's ratio is restored.
TEST_F(Calc15Alt, SecondPassWithShearKeepsAreasTakesStrains) {
  Rechteck(40.0, 30.0, 5.0);
  e.Optionen.Schubbemessung = 1;
  e.Optionen.Schub_Stahlguete = 1;
  e.Optionen.Schub_Buegelwinkel = 90.0;
  Lasten({{1.75, 0.0, 50.0}});
  ASSERT_EQ(Lauf_Mindestgrad(1.0), 0);
  const Result15& r = R(0);
  EXPECT_NEAR(r.As[0], 6.952, 0.01);
  EXPECT_NEAR(r.As[1], 0.0, 0.001);
  EXPECT_TRUE(r.Flags[0] & 0x04);
  EXPECT_NEAR(r.eps_Rand_1, -1.660, 0.01);
  EXPECT_NEAR(r.eps_Rand_2, 5.951, 0.01);
  EXPECT_NEAR(r.d, 35.0, 0.01);
  EXPECT_NEAR(r.xd * r.d, 8.725, 0.03);
  EXPECT_NEAR(r.a, 3.187, 0.02);
  EXPECT_NEAR(r.zd, 0.90896, 0.001);
  EXPECT_NEAR(e.Ergebnis.As_erf[0], 6.952, 0.01);
  EXPECT_DOUBLE_EQ(q->MinBewehrung, 1.0);
}

// Shear design off: the record takes the areas of the second design
// (6.549 cm²) and loses bit 0x04; the run's required area keeps the larger
// area of the first pass.
TEST_F(Calc15Alt, SecondDesignWithoutShearTakesItsAreas) {
  Rechteck(40.0, 30.0, 5.0);
  Lasten({{1.75, 0.0, 50.0}});
  ASSERT_EQ(Lauf_Mindestgrad(1.0), 0);
  const Result15& r = R(0);
  EXPECT_NEAR(r.As[0], 6.549, 0.01);
  EXPECT_FALSE(r.Flags[0] & 0x04);
  EXPECT_TRUE(r.Flags[0] & 0x10);  // the case's own safety factor
  EXPECT_NEAR(r.eps_Rand_1, -1.660, 0.01);
  EXPECT_NEAR(r.zd, 0.90896, 0.001);
  EXPECT_NEAR(e.Ergebnis.As_erf[0], 6.952, 0.01);
  EXPECT_DOUBLE_EQ(q->MinBewehrung, 1.0);
}

// Minimum area of each layer (option 8 cm², given as an area): with a
// minimum ratio in the engine both layers of the first pass are raised to
// 8 cm² (bit 0x04). Shear on: the record keeps 8 and 8 cm²; shear off: the
// second design gives 6.549 and 0 cm², the run keeps 8 cm² per layer.
// Without a ratio in the engine the area is not applied.
TEST_F(Calc15Alt, MinimumAreaOfEachLayer) {
  Rechteck(40.0, 30.0, 5.0);
  e.Optionen.Mindestbewehrung_Prozent = 0;
  e.Optionen.Mindestbewehrung = 8.0;
  e.Optionen.Schub_Stahlguete = 1;
  e.Optionen.Schub_Buegelwinkel = 90.0;
  Lasten({{1.75, 0.0, 50.0}});
  e.Optionen.Schubbemessung = 1;
  ASSERT_EQ(Lauf_Mindestgrad(1.0), 0);
  EXPECT_NEAR(R(0).As[0], 8.0, 1e-9);
  EXPECT_NEAR(R(0).As[1], 8.0, 1e-9);
  EXPECT_TRUE(R(0).Flags[0] & 0x04);
  EXPECT_NEAR(R(0).eps_Rand_1, -1.660, 0.01);

  e.Optionen.Schubbemessung = 0;
  ASSERT_EQ(Lauf_Mindestgrad(1.0), 0);
  EXPECT_NEAR(R(0).As[0], 6.549, 0.01);
  EXPECT_NEAR(R(0).As[1], 0.0, 0.001);
  EXPECT_FALSE(R(0).Flags[0] & 0x04);
  EXPECT_NEAR(e.Ergebnis.As_erf[0], 8.0, 1e-9);
  EXPECT_NEAR(e.Ergebnis.As_erf[1], 8.0, 1e-9);

  ASSERT_EQ(Lauf_Mindestgrad(0.0), 0);
  EXPECT_NEAR(R(0).As[0], 6.549, 0.01);
  EXPECT_NEAR(e.Ergebnis.As_erf[1], 0.0, 0.001);
}

// Newer codes keep the result of the engine with its minimum.
TEST_F(Calc15Alt, NewCodeKeepsTheMinimumOfTheEngine) {
  e.Material.Norm_Neu = 1;
  Rechteck(40.0, 30.0, 5.0);
  Lasten({{1.75, 0.0, 50.0}});
  ASSERT_EQ(Lauf_Mindestgrad(1.0), 0);
  EXPECT_NEAR(R(0).As[0], 6.952, 0.01);
  EXPECT_TRUE(R(0).Flags[0] & 0x04);
  EXPECT_NEAR(R(0).eps_Rand_1, -1.735, 0.01);
}

}  // namespace
}  // namespace kuvo
