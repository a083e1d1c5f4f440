#include <gtest/gtest.h>

#include "codes/stguete.h"
#include "walltypes/steel/stahl.h"

using namespace kuvo;

class SteelBucklingTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_QList(); }
};

// IPE400 (A 84.5 cm², I_z 1320 cm⁴, h/b = 40/18 = 2.22 > 1.2, t_f 13.5 mm),
// L = 3.2 m, buckling about z-z: curve b (α 0.34), i = √(1320/84.5) = 3.9524 cm.
// EN 1993-1-1 (S235, f_y 235): λ1 = π √(210000/235) = 93.91,
//   λ̄ = 320 / (3.9524 · 93.91) = 0.8621, Φ = 0.5 (1 + 0.34 · 0.6621 + 0.8621²)
//   = 0.98417, χ = 1 / (0.98417 + √(0.98417² − 0.8621²)) = 0.6854.
// DIN 18800 (St 37, f_y 240): λ1 = 92.93, λ̄ = 0.8712, Φ = 0.99360, κ = 0.6796.
TEST_F(SteelBucklingTest, IPE400InS235AfterBothCodes) {
  struct Fall {
    int code;
    double lambda, chi;
  };
  const Fall cases[] = {{1, 0.8621, 0.6854}, {0, 0.8712, 0.6796}};
  for (const Fall& c : cases) {
    Stahl_Daten r;
    r.Stiel_Guete = 0;
    ASSERT_EQ(Calc_Stahl_Knickbeiwert(r, c.code), 1);
    EXPECT_NEAR(r.Schlankheit, c.lambda, 5e-5) << c.code;
    EXPECT_NEAR(r.Abminderungsfaktor, c.chi, 5e-5) << c.code;
    EXPECT_EQ(r.Knicklinie, 2) << c.code;  // b
  }
}

// The buckling length is the record's height `Hoehe` (the system length of
// the posts or the column, entered on the material page), not the storey
// height, which the member checks do not receive for buckling.
// IPE400 in S450 (f_y 440 N/mm² for t ≤ 40 mm, EN 1993-1-1 Table 3.1), curve
// b (α 0.34) as above, i = 3.9524 cm, λ1 = π √(210000/440) = 68.633:
//   L 3.20 m: λ̄ = 320 / (3.9524 · 68.633) = 1.17966,
//     Φ = 0.5 (1 + 0.34 · 0.97966 + 1.39160) = 1.36235,
//     χ = 1 / (1.36235 + √(1.36235² − 1.39160)) = 0.4893;
//   L 2.75 m: λ̄ = 1.01377, Φ = 1.15221, χ = 1 / (1.15221 + 0.54759) = 0.5883.
TEST_F(SteelBucklingTest, IPE400InS450BucklesOverTheRecordsHeight) {
  struct Fall {
    double hoehe, lambda, chi;
  };
  const Fall cases[] = {{3.20, 1.17966, 0.4893}, {2.75, 1.01377, 0.5883}};
  for (const Fall& c : cases) {
    Stahl_Daten r;
    r.Stiel_Guete = 3;  // S450
    r.Hoehe = c.hoehe;
    ASSERT_EQ(Calc_Stahl_Knickbeiwert(r, 1), 1);
    EXPECT_EQ(r.Knicklinie, 2) << c.hoehe;  // b
    EXPECT_NEAR(r.Schlankheit, c.lambda, 5e-5) << c.hoehe;
    EXPECT_NEAR(r.Abminderungsfaktor, c.chi, 5e-5) << c.hoehe;
  }
}

TEST_F(SteelBucklingTest, GradeCodesSelectTheTableOfTheDesignCode) {
  EXPECT_EQ(Get_Stahl_Werkstoff_Code(0, 1), 0x10005);
  EXPECT_EQ(Get_Stahl_Werkstoff_Code(11, 0), 13);
  EXPECT_EQ(Get_Stahl_Werkstoff_Code(12, 0), 5);  // outside: S235
  EXPECT_EQ(Get_Stahl_Werkstoff_Code(-1, 1), 0x10005);
  EXPECT_DOUBLE_EQ(Get_StGuete_fy(Get_Stahl_Werkstoff_Code(0, 1), 13.5), 235.0);
  EXPECT_DOUBLE_EQ(Get_StGuete_fy(Get_Stahl_Werkstoff_Code(0, 0), 13.5), 240.0);
}

// Automatic curves, EN 1993-1-1 Table 6.2 and DIN 18800-2 Tab. 5: hot-finished
// hollow a (S460 a0); cold-formed hollow c after EN 1993-1-1 for every grade,
// b after DIN 18800-2; channel c; double-T with t_f > 40 mm or h/b <= 1.2 c
// about z.
TEST_F(SteelBucklingTest, AutomaticCurveBySection) {
  const int tube = Add_QList_Standard("RO168.3x8", 5, 40.3, 1297, 1297, 16.83, 16.83, 0.8, 0.8);
  const int channel = Add_QList_Standard("U200", 2, 32.2, 1910, 148, 20, 7.5, 1.15, 0.85);
  const int heavy = Add_QList_Standard("HD400x1086", 1, 1386, 595700, 198500, 56.9, 45.4, 12.5, 7.8);
  const int stocky = Add_QList_Standard("HEM300", 1, 303.1, 59200, 19400, 34, 31, 3.9, 2.1);
  struct Fall {
    int section, grade, manufacture, code, curve;
  };
  const Fall cases[] = {
      {tube, 0, 1, 1, 1},    {tube, 7, 1, 1, 0},    {tube, 11, 1, 1, 0},  {tube, 0, 2, 1, 3},
      {tube, 7, 2, 1, 3},    {tube, 0, 2, 0, 2},    {channel, 0, 1, 1, 3}, {channel, 7, 1, 1, 3},
      {heavy, 0, 1, 1, 3},   {stocky, 0, 1, 1, 3},  {0, 0, 1, 0, 2},
  };
  for (const Fall& c : cases) {
    Stahl_Daten r;
    r.Stiel_Profil = c.section;
    r.Stiel_Guete = c.grade;
    r.Hohlprofil_Fertigung = c.manufacture;
    ASSERT_EQ(Calc_Stahl_Knickbeiwert(r, c.code), 1);
    EXPECT_EQ(r.Knicklinie, c.curve) << c.section << " " << c.grade << " " << c.manufacture;
    EXPECT_EQ(r.Knicklinie_Wahl, 1);
  }
}

// A shape without a rule (type 0) switches to the given curve and keeps it:
// IPE400 values with curve c (α 0.49), λ̄ 0.8621:
// Φ = 0.5 (1 + 0.49 · 0.6621 + 0.74322) = 1.03383,
// χ = 1 / (1.03383 + √(1.06880 − 0.74322)) = 1 / (1.03383 + 0.57060) = 0.6233.
TEST_F(SteelBucklingTest, ShapeWithoutRuleTakesTheGivenCurve) {
  const int other = Add_QList_Standard("X400", 0, 84.5, 23130, 1320, 40, 18, 1.35, 0.86);
  Stahl_Daten r;
  r.Stiel_Guete = 0;
  r.Stiel_Profil = other;
  r.Knicklinie = 3;
  ASSERT_EQ(Calc_Stahl_Knickbeiwert(r, 1), 1);
  EXPECT_EQ(r.Knicklinie_Wahl, 2);
  EXPECT_EQ(r.Knicklinie, 3);
  EXPECT_NEAR(r.Abminderungsfaktor, 0.6233, 5e-5);
}

TEST_F(SteelBucklingTest, NoBucklingCheckOrNoSection) {
  Stahl_Daten r;
  r.Biegeknicken = 0;
  r.Abminderungsfaktor = 0.3;
  EXPECT_EQ(Calc_Stahl_Knickbeiwert(r, 1), 1);
  EXPECT_EQ(r.Abminderungsfaktor, 1.0);
  // Short member: λ̄ = 0.8621 · 0.5 / 3.2 = 0.135 < 0.2 gives exactly 1.
  r = Stahl_Daten{};
  r.Hoehe = 0.5;
  EXPECT_EQ(Calc_Stahl_Knickbeiwert(r, 1), 1);
  EXPECT_EQ(r.Abminderungsfaktor, 1.0);
  // No section, or a section without area: no χ, the member cannot be proven.
  r = Stahl_Daten{};
  r.Stiel_Profil = 4;
  EXPECT_EQ(Calc_Stahl_Knickbeiwert(r, 1), 0);
  EXPECT_EQ(r.Abminderungsfaktor, 0.0);
  r = Stahl_Daten{};
  r.Stiel_Profil = Add_QList_Standard("LEER", 1, 0.0, 0.0, 0.0, 10, 10, 1, 1);
  EXPECT_EQ(Calc_Stahl_Knickbeiwert(r, 1), 0);
  EXPECT_EQ(r.Abminderungsfaktor, 0.0);
}

// L = 4, H = 3.2, q_a = q_e = 10 kN/m, F = 20 kN: beam reactions A = B = 20;
// e = F H / L = 16; A_V = 20 − 16 = 4, B_V = 36; diagonal 1 = 20 √(1 + 0.64)
// = 25.612; posts −20 and −36; A_H = −20; M_5 = q L² / 8 = 20; Q_0 = 20, Q_10 = −20.
TEST_F(SteelBucklingTest, BracingMemberForcesByHand) {
  const Stahlverband_Kraefte k = Calc_Stahlverband_Kraefte(4.0, 3.2, 10.0, 10.0, 20.0);
  EXPECT_NEAR(k.A_V, 4.0, 1e-9);
  EXPECT_NEAR(k.B_V, 36.0, 1e-9);
  EXPECT_NEAR(k.A_H, -20.0, 1e-9);
  EXPECT_EQ(k.B_H, 0.0);
  EXPECT_NEAR(k.N_Riegel, -20.0, 1e-9);
  EXPECT_NEAR(k.N_Diagonale_1, 25.61, 0.005);
  EXPECT_EQ(k.N_Diagonale_2, 0.0);
  EXPECT_NEAR(k.N_Stiel_links, -20.0, 1e-9);
  EXPECT_NEAR(k.N_Stiel_rechts, -36.0, 1e-9);
  EXPECT_NEAR(k.M[5], 20.0, 1e-9);
  EXPECT_NEAR(k.M[0], 0.0, 1e-9);
  EXPECT_NEAR(k.Q[0], 20.0, 1e-9);
  EXPECT_NEAR(k.Q[10], -20.0, 1e-9);
  // F < 0 loads diagonal 2 and the left post: e = −16, left post −20 − 16.
  const Stahlverband_Kraefte m = Calc_Stahlverband_Kraefte(4.0, 3.2, 10.0, 10.0, -20.0);
  EXPECT_NEAR(m.N_Diagonale_2, 25.61, 0.005);
  EXPECT_EQ(m.N_Diagonale_1, 0.0);
  EXPECT_NEAR(m.N_Stiel_links, -36.0, 1e-9);
  EXPECT_NEAR(m.N_Stiel_rechts, -20.0, 1e-9);
  EXPECT_NEAR(m.B_H, -20.0, 1e-9);
  EXPECT_NEAR(m.A_V, 36.0, 1e-9);
}

// Triangular load q_a = 0, q_e = 12 kN/m on L = 3: A = 12·3/6 = 6, B = 24·3/6 = 12;
// M at mid-span = L² (0.5 − 0.125) · 12 / 6 = 6.75 kNm; Q_10 = 6 − 1.5 · 12 = −12.
TEST_F(SteelBucklingTest, BracingUnderTriangularLoad) {
  const Stahlverband_Kraefte k = Calc_Stahlverband_Kraefte(3.0, 3.0, 0.0, 12.0, 0.0);
  EXPECT_NEAR(k.A_V, 6.0, 1e-9);
  EXPECT_NEAR(k.B_V, 12.0, 1e-9);
  EXPECT_NEAR(k.M[5], 6.75, 1e-9);
  EXPECT_NEAR(k.Q[10], -12.0, 1e-9);
  EXPECT_EQ(Calc_Stahlverband_Kraefte(0.0, 3.0, 1.0, 1.0, 5.0).A_V, 0.0);
}
