// Closed formulas of the timber frame wall and timber column checks, against
// values worked by hand.
#include "walltypes/timber/holz_tafelwerte.h"

#include <gtest/gtest.h>

namespace kuvo {
namespace {

// Support forces, V = end reactions of the trapezoidal load, ΔV = Fh·H/L:
//  (a) qa = qe = 10, L 2.0, H 2.5, Fh 8: V_l = V_r = (2·10 + 10)·2/6 = 10;
//      ΔV = 8·2.5/2 = 10; A_l = 10 − 10 = 0, A_r = 10 + 10 = 20.
//  (b) the same with Fh = −8: A_l = 20, A_r = 0.
//  (c) qa 6, qe 12, L 3.0, Fh 0: V_l = (12 + 12)·3/6 = 12,
//      V_r = (6 + 24)·3/6 = 15 (sum 27 = (6 + 12)/2·3).
//  (d) edge field s = 0.625, qa = qe = 10: q1 = q2 = 10,
//      V = (20 + 10)·0.625/6 = 3.125 at both ends; Fh 8, H 2.5, L 2.0:
//      A_l = 3.125 − 10 = −6.875, A_r = 13.125.
//  (e) edge field s = 0.5, qa 0, qe 12, L 2.5: q1 = 0 + 12·0.5/2.5 = 2.4,
//      V_l = (0 + 2.4)·0.5/6 = 0.2; q2 = 12 − 12·0.2 = 9.6,
//      V_r = (24 + 9.6)·0.5/6 = 2.8.
TEST(HolzTafelwerte, SupportForcesOfThePanel) {
  struct Case {
    const char* name;
    double L, H, qa, qe, Fh, s;
    double V_l, V_r, A_l, A_r;
  };
  const Case cases[] = {
      {"a", 2.0, 2.5, 10, 10, 8, 0, 10, 10, 0, 20},
      {"b", 2.0, 2.5, 10, 10, -8, 0, 10, 10, 20, 0},
      {"c", 3.0, 2.5, 6, 12, 0, 0, 12, 15, 12, 15},
      {"d", 2.0, 2.5, 10, 10, 8, 0.625, 3.125, 3.125, -6.875, 13.125},
      {"e", 2.5, 2.5, 0, 12, 0, 0.5, 0.2, 2.8, 0.2, 2.8},
  };
  for (const Case& c : cases) {
    const Holztafel_Auflagerkraefte a = Calc_Holztafel_Auflagerkraefte(c.L, c.H, c.qa, c.qe, c.Fh, c.s);
    EXPECT_NEAR(a.V_links, c.V_l, 1e-12) << c.name;
    EXPECT_NEAR(a.V_rechts, c.V_r, 1e-12) << c.name;
    EXPECT_NEAR(a.A_links, c.A_l, 1e-12) << c.name;
    EXPECT_NEAR(a.A_rechts, c.A_r, 1e-12) << c.name;
  }
}

// Two sides R0 = 10, R1 = 6 N/mm:
//   EC equal panels 16; other panel, same fastener 10 + 0.75·6 = 14.5;
//   other fastener 10 + 0.5·6 = 13. DIN identical 16; any difference
//   10 + 0.8·6 = 14.8. The order of the sides does not matter.
TEST(HolzTafelwerte, CombinationOfTwoSheathedSides) {
  EXPECT_DOUBLE_EQ(Calc_Holztafel_Seiten_EC(10, 6, true, false), 16.0);
  EXPECT_DOUBLE_EQ(Calc_Holztafel_Seiten_EC(10, 6, false, true), 14.5);
  EXPECT_DOUBLE_EQ(Calc_Holztafel_Seiten_EC(6, 10, false, true), 14.5);
  EXPECT_DOUBLE_EQ(Calc_Holztafel_Seiten_EC(10, 6, false, false), 13.0);
  EXPECT_DOUBLE_EQ(Calc_Holztafel_Seiten_DIN(10, 6, true), 16.0);
  EXPECT_DOUBLE_EQ(Calc_Holztafel_Seiten_DIN(6, 10, false), 14.8);
}

// η_A 0.56 and η_B 0.42 act together: 0.56/0.7 = 0.8. Without the vertical
// part (η_B −1.0, EC mode, or below 0.001) η = η_A.
TEST(HolzTafelwerte, DiaphragmUtilisationFromItsTwoParts) {
  const double cases[][3] = {{0.56, 0.42, 0.8}, {0.56, -1.0, 0.56}, {0.56, 0.0005, 0.56}, {0.3, 0.49, 0.7}};
  for (const auto& c : cases) EXPECT_NEAR(Calc_Holztafel_Scheibe_eta(c[0], c[1]), c[2], 1e-12) << c[0] << " " << c[1];
}

TEST(HolzTafelwerte, FailureModeFromTheGoverningIndices) {
  const int A_gleich[2] = {1, 1}, A_ungleich[2] = {0, 2}, B[2] = {2, 2};
  // η_A > η_B: the horizontal indices; both sides agree on 1 → mode 2.
  EXPECT_EQ(Get_Holztafel_Versagensart(0, 0.9, 0.5, A_gleich, B, true, true), 2);
  // Sides disagree: the mode stays as it was.
  EXPECT_EQ(Get_Holztafel_Versagensart(3, 0.9, 0.5, A_ungleich, B, true, true), 3);
  // η_A ≤ η_B: the vertical indices (2 → buckling, mode 3).
  EXPECT_EQ(Get_Holztafel_Versagensart(0, 0.5, 0.5, A_ungleich, B, true, true), 3);
  // One side sheathed: its own index, whatever the other side holds.
  EXPECT_EQ(Get_Holztafel_Versagensart(0, 0.9, 0.5, A_ungleich, B, true, false), 1);
  EXPECT_EQ(Get_Holztafel_Versagensart(0, 0.9, 0.5, A_ungleich, B, false, true), 3);
}

// Rectangle 12 × 12 cm: A = 120·120 = 14 400 mm², i = 0.289·120 = 34.68 mm.
// Round d = 20 cm: A = π·200²/4 = 31 415.9 mm², i = 200/4 = 50 mm.
TEST(HolzTafelwerte, ColumnSections) {
  const Holzstuetze_Querschnitt r = Calc_Holzstuetze_Querschnitt(0, 12, 12);
  EXPECT_NEAR(r.A, 14400.0, 1e-9);
  EXPECT_NEAR(r.i_x, 34.68, 1e-9);
  EXPECT_NEAR(r.i_y, 34.68, 1e-9);
  const Holzstuetze_Querschnitt b = Calc_Holzstuetze_Querschnitt(0, 10, 16);
  EXPECT_NEAR(b.i_x, 28.9, 1e-9);
  EXPECT_NEAR(b.i_y, 46.24, 1e-9);
  const Holzstuetze_Querschnitt k = Calc_Holzstuetze_Querschnitt(1, 0, 20);
  EXPECT_NEAR(k.A, 31415.9265, 1e-4);
  EXPECT_NEAR(k.i_x, 50.0, 1e-12);
  EXPECT_NEAR(k.i_y, 50.0, 1e-12);
}

}  // namespace
}  // namespace kuvo
