// Fire resistance of a design run by the tables of EN 1992-1-2 and the
// column formula: load level, admissible level, raising of the
// reinforcement, failure.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "concrete/checks/calc15_brand.h"
#include "concrete/checks/calc15_brand_intern.h"
#include "concrete/section/qm.h"
#include "gzt_fixture.h"

using namespace kuvo;

namespace {

// Column 30 × 30 cm, axis distance 4 cm on both faces, C30/37 (fcd 17.0),
// B500 (Es 200000), 5 cm² per face from the ultimate design.
class Brandtabellen : public ::testing::Test {
 protected:
  void SetUp() override {
    e_ = std::make_unique<Btn015_Eingabe>();
    Btn015_Eingabe& e = *e_;
    Fill_Gzt_Material(&e.Material);
    e.Querschnittstyp = 0;
    e.Hoehe = e.Breite = 30.0;
    e.Achsabstand_1 = e.Achsabstand_2 = 4.0;
    e.Flaeche = 0.09;
    Alloc_Last15_Speicher(&e.Lasten.Last15_Eintraege, 1);
    Alloc_Result15_Speicher(&e.Ergebnis.Result15_Speicher, 1);
    e.Lasten.Anzahl_Last15 = 1;
    e.Lasten.Last15_Eintraege[0].Wert[0] = 1.0;
    e.Ergebnis.As_gesamt[0] = e.Ergebnis.As_gesamt[1] = 5.0;
    e.Ergebnis.As_Summe = 10.0;
    Nachweis15_Optionen& o = e.Optionen;
    o.Brandbemessung = 1;
    o.Brand_Option = 1;
    o.Brand_Verfahren = 521;
    o.Brand_Eta = 0.7;
    o.Brand_Lastfaktor = 0.0;
    o.Brand_Lastniveau_zul = 1.0;
    o.Brand_Tabellenwert = 3.0;  // l0,fi = 3 m
    o.Brand_Seite = 2;           // R 90
    q_ = std::make_unique<Qm>();
    Init_Qm_Defaults(q_.get());
    Set_Qm_Materialgesetze(q_.get(), 0, 30.0, 30.0, 0, 0, 0, 0, 4.0, 4.0, -1.0, &e.Material);
    q_->zBezug = 0.15;
    qp_ = q_.get();
  }
  void TearDown() override {
    Free_Last15_Speicher(&e_->Lasten.Last15_Eintraege);
    Init0_Result15_Struct(&e_->Ergebnis.Result15_Speicher);
    Free_StahlBeton_Struct(&e_->Material);
  }
  int Lauf(double N, double M = 0.0) {
    e_->Lasten.Last15_Eintraege[0].Wert[1] = N;
    e_->Lasten.Last15_Eintraege[0].Wert[2] = M;
    return Calc15_Brandtabellen(e_.get(), &qp_, 1, 2);
  }
  const Result15& Fall() const { return e_->Ergebnis.Result15_Speicher[0]; }
  std::unique_ptr<Btn015_Eingabe> e_;
  std::unique_ptr<Qm> q_;
  Qm* qp_ = nullptr;
};

// Resistance to centric compression at the limit strain εc2 = −2.0 ‰
// (EN 1992-1-1 3.1.7, recommended values: no −2.2 ‰):
//   concrete 17.0 N/mm² · 900 cm² = 1530 kN,
//   steel σ = 200000 · 0.002 = 400 N/mm² < fyd, 10 cm² → 400 kN,
//   N_Rd = 1930 kN, each further cm² 40 kN.
// Table 5.2a method A (code 521), b = 300 mm, a = 40 mm, 4 bars, R 90:
// between μfi 0.2 (200/31) and 0.5 (300/45) the axis distance needs
// 31 + (μ − 0.2)/0.3 · 14 < 40 + 0.01 → μ < 0.3931; scanned in steps of
// 0.003 the largest level is 0.392; admissible 0.7 · 0.392 = 0.2744.
constexpr double kNRd = 1930.0;
constexpr double kZul521 = 0.7 * 0.392;

TEST_F(Brandtabellen, ColumnByTable52aWithinTheAdmissibleLevel) {
  // N_Ed = −700 kN, fire forces ηfi · N_Ed = −490 kN: μ = 490/1930 = 0.2539.
  EXPECT_EQ(Lauf(-700.0), 0);
  EXPECT_NEAR(Fall().Lastniveau, 490.0 / kNRd, 1e-4);
  EXPECT_NEAR(e_->Ergebnis.Brand_Verhaeltnis, 490.0 / kNRd, 1e-4);
  EXPECT_NEAR(e_->Ergebnis.Heiss_Werte[kBrand_Zulaessig], kZul521, 1e-6);
  EXPECT_DOUBLE_EQ(e_->Ergebnis.As_gesamt[0], 5.0);
  EXPECT_DOUBLE_EQ(e_->Ergebnis.As_gesamt[1], 5.0);
  EXPECT_DOUBLE_EQ(e_->Ergebnis.As_Summe, 10.0);
  EXPECT_EQ(Fall().Flags[4] & kR15_B4_Brand_Erhoeht, 0);
}

// N_Ed = −1000 kN: N_fi = −700 kN, μ = 700/1930 = 0.363 > 1.1 · 0.2744:
// steps of 1.0 cm² on both faces (centric: equal edge strains) while
// 700/(1930 + 80 k) > 1.1 · 0.2744 = 0.3018 → k = 5 (As 10 + 10 per face,
// N_Rd 2330, μ 0.3004); then 0.1 cm² per face (8 kN) until μ ≤ 0.2744 +
// 0.001: N_Rd ≥ 2541.8 → 27 steps, N_Rd 2546, 12.7 cm² per face. The
// second pass finds μ = 700/2546 = 0.2749, within 0.001 of the admissible
// level, so the run reports the admissible level.
TEST_F(Brandtabellen, TablesRaiseTheReinforcement) {
  EXPECT_EQ(Lauf(-1000.0), 0);
  EXPECT_NEAR(e_->Ergebnis.As_gesamt[0], 12.7, 1e-9);
  EXPECT_NEAR(e_->Ergebnis.As_gesamt[1], 12.7, 1e-9);
  EXPECT_NEAR(e_->Ergebnis.As_Brand[0], 7.7, 1e-9);
  EXPECT_NEAR(e_->Ergebnis.As_Summe, 25.4, 1e-9);
  EXPECT_NEAR(Fall().Lastniveau, 700.0 / 2546.0, 1e-4);
  EXPECT_NEAR(e_->Ergebnis.Brand_Verhaeltnis, kZul521, 1e-6);
  EXPECT_EQ(Fall().Flags[4] & kR15_B4_Brand_Erhoeht, kR15_B4_Brand_Erhoeht);
}

// Admissible level 1.0 (Brand_Option 0), no ηfi: μ = |N|/1930.
//   μ 1.05 (N = −2026.5): steps of 0.1 cm² per face (μ ≤ 1.1): N_Rd ≥
//   2026.5/1.001 = 2024.5 → 12 steps, 6.2 cm² per face.
//   μ 1.5 (N = −2895): 1.0 cm² per face while μ > 1.1 → 9 steps (N_Rd
//   2650, μ 1.092), then 0.1 cm²: N_Rd ≥ 2892.1 → 31 steps, 17.1 cm².
TEST_F(Brandtabellen, StepsByTheLoadLevel) {
  e_->Optionen.Brand_Option = 0;
  e_->Optionen.Brand_Lastniveau_zul = 0.5;  // not read with option 0
  const struct {
    double N, As;
  } faelle[] = {{-1.05 * kNRd, 6.2}, {-1.5 * kNRd, 17.1}, {-0.9 * kNRd, 5.0}};
  for (const auto& f : faelle) {
    e_->Ergebnis.As_gesamt[0] = e_->Ergebnis.As_gesamt[1] = 5.0;
    e_->Ergebnis.As_Summe = 10.0;
    e_->Ergebnis.As_Brand[0] = e_->Ergebnis.As_Brand[1] = 0.0;
    EXPECT_EQ(Lauf(f.N), 0);
    EXPECT_NEAR(e_->Ergebnis.As_gesamt[0], f.As, 1e-9) << f.N;
    EXPECT_NEAR(e_->Ergebnis.As_gesamt[1], f.As, 1e-9) << f.N;
    EXPECT_DOUBLE_EQ(e_->Ergebnis.Heiss_Werte[kBrand_Zulaessig], 1.0);
  }
}

// Bending with the bottom in tension: only layer 1 (the bottom face) grows.
TEST_F(Brandtabellen, BendingRaisesTheTensionFace) {
  e_->Optionen.Brand_Option = 0;
  EXPECT_EQ(Lauf(0.0, 80.0), 0);
  EXPECT_GT(e_->Ergebnis.As_gesamt[0], 5.0);
  EXPECT_DOUBLE_EQ(e_->Ergebnis.As_gesamt[1], 5.0);
  EXPECT_LE(Fall().Lastniveau, 1.001);
  EXPECT_GT(Fall().Lastniveau, 0.9);
}

// Column formula (code 57), R 90, 4 bars, a = 40 mm, l0,fi = 3 m, αcc
// 0.85: ω cancels, Rηfi = 83 (1 − μ); Ra = 16, Rl = 19.2, Rb = 0.09 · 300 =
// 27, Rn = 0; R = 120 ((Rηfi + 62.2)/120)^1.8 ≥ 90 → S ≥ 102.28 →
// μ ≤ 0.5171 → searched 0.517; admissible 0.7 · 0.517 = 0.3619.
// N_Ed = −900 kN: μ = 630/1930 = 0.3264, admissible.
TEST_F(Brandtabellen, ColumnFormula) {
  e_->Optionen.Brand_Option = 3;
  e_->Optionen.Brand_Verfahren = 57;
  EXPECT_EQ(Lauf(-900.0), 0);
  EXPECT_NEAR(e_->Ergebnis.Heiss_Werte[kBrand_Zulaessig], 0.7 * 0.517, 1e-6);
  EXPECT_NEAR(Fall().Lastniveau, 630.0 / kNRd, 1e-4);
  EXPECT_DOUBLE_EQ(e_->Ergebnis.As_gesamt[0], 5.0);
}

// EN 1992-1-2 5.3.2 (5.7), worked example: 30 × 30 cm, a 40 mm, l0,fi 3 m,
// 8 bars, As 20 cm², fyd 434.8, fcd 17.0, αcc 0.85: Ra 16, Rl 19.2, Rb 27,
// Rn 12; R 90 needs S ≥ 102.28, Rηfi = 83 (1 − μ) ≥ 28.08 → μ ≤ 0.6617,
// searched 0.661.
TEST(Brandformel, AdmissibleLevelForR90) {
  EXPECT_NEAR(Calc_Brand_Stuetzenformel(0, 30.0, 30.0, 4.0, 3.0, 8, 0.002, 434.8, 17.0, 0.85, 2), 0.661, 1e-6);
  // A wall has no formula.
  EXPECT_LT(Calc_Brand_Stuetzenformel(2, 30.0, 30.0, 4.0, 3.0, 8, 0.002, 434.8, 17.0, 0.85, 2), 0.0);
  // The table wrapper takes As in m² against Ac in cm²: 4 % of 900 cm² is
  // 36 cm²; 40 cm² lies outside the validity of Table 5.2a.
  EXPECT_NEAR(Get_Brand_Tabellenwert(0, 0, 521, 3.0, 0.0010, 900.0, 4, 300.0, 40.0, 2), 0.392, 1e-6);
  EXPECT_LT(Get_Brand_Tabellenwert(0, 0, 521, 3.0, 0.0040, 900.0, 4, 300.0, 40.0, 2), 0.0);
}

// No table value (l0,fi 3.5 m beyond Table 5.2a): the run fails, the layer
// totals and the run total become −1.0.
TEST_F(Brandtabellen, NoTableValueFailsTheRun) {
  e_->Optionen.Brand_Tabellenwert = 3.5;
  EXPECT_EQ(Lauf(-700.0), 1);
  EXPECT_DOUBLE_EQ(e_->Ergebnis.As_gesamt[0], -1.0);
  EXPECT_DOUBLE_EQ(e_->Ergebnis.As_gesamt[1], -1.0);
  EXPECT_DOUBLE_EQ(e_->Ergebnis.As_Summe, -1.0);
}

TEST_F(Brandtabellen, StageOffAndCaseWithoutLoad) {
  e_->Optionen.Brand_Option = 2;
  EXPECT_EQ(Lauf(-700.0), 0);
  EXPECT_DOUBLE_EQ(Fall().Lastniveau, 0.0);
  e_->Optionen.Brand_Option = 1;
  EXPECT_EQ(Lauf(0.0), 0);
  EXPECT_DOUBLE_EQ(Fall().Lastniveau, 0.0);
  EXPECT_DOUBLE_EQ(e_->Ergebnis.As_Summe, 10.0);
  EXPECT_EQ(Calc15_Brandtabellen(e_.get(), nullptr, 1, 2), 1);
}

}  // namespace
