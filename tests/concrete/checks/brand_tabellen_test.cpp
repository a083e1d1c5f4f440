// Fire resistance from tabulated data (EN 1992-1-2 Tables 5.2a, 5.4 and the
// older tables) and from the column formula (EN 1992-1-2 (5.7)).
#include <gtest/gtest.h>

#include <cmath>

#include "concrete/checks/brand.h"

using namespace kuvo;

namespace {

// Shorthands: a column of 8 bars, A_s = 10, A_c = 1000 (1 %), l_0,fi = 3 m.
double Auslastung(int code, int staebe, double b, double a, int klasse, double l0fi = 3.0, double As = 10.0,
                  int schnittform = 0, int alt = 0) {
  return Calc_Brand_Tabelle_Auslastung(alt, code, schnittform, l0fi, As, 1000.0, staebe, b, a, klasse);
}

// Table 5.2a, first alternative, 8 bars: b = 200, a = 32 meets R 30 in every
// row (200/25, 200/25, 200/32): the whole range up to 0.7. With a = 25 the
// required axis distance rises above 25 beyond μ_fi = 0.5 (25 → 32 up to 0.7).
TEST(BrandTabelle, Table52aFirstAlternative) {
  EXPECT_NEAR(Auslastung(521, 8, 200, 32, 0), 0.7, 0.002);
  EXPECT_NEAR(Auslastung(521, 8, 200, 25, 0), 0.5, 0.002);
  // 6 bars, 350/45, R 120: the cells marked "minimum 8 bars" (R 120 above 0.2,
  // R 180, R 240) are out of reach, so only the first row serves: 0.2.
  EXPECT_NEAR(Auslastung(521, 6, 350, 45, 3), 0.2, 0.002);
  EXPECT_NEAR(Auslastung(521, 8, 350, 45, 3), 0.5, 0.002);
  // A width equal to the tabulated minimum meets the class.
  EXPECT_EQ(Get_Brand_Tabelle_Klasse(0, 521, 0.2, 0, 3.0, 10, 1000, 8, 250.0, 40.0), 3);
  EXPECT_EQ(Get_Brand_Tabelle_Klasse(0, 521, 0.2, 0, 3.0, 10, 1000, 8, 249.8, 40.0), 2);
  // Outside the validity: l_0,fi 3.5 m, A_s above 4 % of A_c.
  EXPECT_DOUBLE_EQ(Auslastung(521, 8, 450, 80, 0, 3.5), -1.0);
  EXPECT_DOUBLE_EQ(Auslastung(522, 8, 450, 80, 0, 3.0, 41.0), -1.0);
  // R 240 is out of reach above μ_fi = 0.5 (no cell at 0.7).
  EXPECT_NEAR(Auslastung(521, 8, 450, 80, 5), 0.5, 0.002);
}

// Table 5.2a, second alternative: with fewer than 8 bars the cells marked
// "minimum 8 bars" are out of reach as in the first alternative (R 90 at 0.7:
// 450/40**). 450/40 reaches R 90 up to 0.7 with 8 bars, up to 0.5 with 6.
TEST(BrandTabelle, Table52aSecondAlternativeNeedsEightBars) {
  EXPECT_NEAR(Auslastung(522, 8, 450, 40, 2), 0.7, 0.002);
  EXPECT_NEAR(Auslastung(522, 6, 450, 40, 2), 0.5, 0.002);
  // R 120 (350/35 at 0.2; 450/40** at 0.5): 6 bars keep the first row only.
  EXPECT_NEAR(Auslastung(522, 6, 450, 40, 3), 0.2, 0.002);
  EXPECT_NEAR(Auslastung(522, 8, 450, 40, 3), 0.5, 0.002);
  // R 180 needs 8 bars in every row.
  EXPECT_DOUBLE_EQ(Auslastung(522, 6, 450, 70, 4), -1.0);
  EXPECT_NEAR(Auslastung(522, 8, 450, 70, 4), 0.7, 0.002);
}

// Table 5.4, walls: 140/25 on two sides reaches R 90 up to μ_fi 0.35 (140/10)
// and R 60 over the whole range; interpolation: b_req(90) = 140 + 30·(x-0.35)/0.35.
TEST(BrandTabelle, Table54Walls) {
  EXPECT_NEAR(Auslastung(542, 1, 140, 25, 2), 0.35, 0.002);
  EXPECT_NEAR(Auslastung(542, 1, 140, 25, 1), 0.7, 0.002);
  EXPECT_NEAR(Auslastung(541, 1, 270, 60, 5), 0.7, 0.002);
  double b[6], a[6];
  ASSERT_EQ(Get_Brand_Tabelle_Werte(0, 542, 0.525, 0, 0, 0, 0, 1, b, a, 6), 0);
  EXPECT_NEAR(b[2], 155.0, 1e-9);
  EXPECT_NEAR(a[2], 17.5, 1e-9);
  EXPECT_EQ(Get_Brand_Tabelle_Werte(0, 542, 0.75, 0, 0, 0, 0, 1, b, a, 6), 1);
}

// Code 31, interpolated in l_0,fi: at 4 m (halfway between 2 and 6 m) the row
// 0.2 reads b = 120, 120, 165, 210, 265 and a = 34, 34, 35.5, 37, 38.5. Five
// classes only: class 5 is left 0 and never reached.
TEST(BrandTabelle, ColumnTableInEffectiveLength) {
  double b[6], a[6];
  ASSERT_EQ(Get_Brand_Tabelle_Werte(0, 31, 0.2, 0, 4.0, 10, 1000, 4, b, a, 6), 0);
  const double b_erw[5] = {120, 120, 165, 210, 265}, a_erw[5] = {34, 34, 35.5, 37, 38.5};
  for (int k = 0; k < 5; ++k) {
    EXPECT_NEAR(b[k], b_erw[k], 1e-9) << k;
    EXPECT_NEAR(a[k], a_erw[k], 1e-9) << k;
  }
  EXPECT_DOUBLE_EQ(b[5], 0.0);
  EXPECT_DOUBLE_EQ(Auslastung(31, 4, 600, 80, 5, 4.0), -1.0);
  EXPECT_EQ(Get_Brand_Tabelle_Werte(0, 31, 0.2, 0, 6.5, 10, 1000, 4, b, a, 6), 1);
  EXPECT_EQ(Get_Brand_Tabelle_Werte(0, 31, 0.2, 2, 4.0, 10, 1000, 4, b, a, 6), 1);
  // Older table (switch set): 200/40 reaches R 120 only in the row 0.3.
  EXPECT_NEAR(Auslastung(31, 4, 200, 40, 3, 0.0, 0.0, 0, 1), 0.3, 0.005);
}

TEST(BrandTabelle, OtherSectionsAndCodes) {
  // schnittform 2: the first row decides for every level: top of the range.
  EXPECT_NEAR(Auslastung(35, 1, 120, 10, 3, 0, 0, 2), 1.0, 0.006);
  EXPECT_DOUBLE_EQ(Auslastung(35, 1, 110, 10, 3, 0, 0, 2), -1.0);
  EXPECT_DOUBLE_EQ(Auslastung(57, 8, 300, 40, 0), 0.0);
  EXPECT_DOUBLE_EQ(Auslastung(912, 8, 300, 40, 0), 0.0);
  EXPECT_NEAR(Auslastung(36, 1, 300, 55, 4), 1.0, 0.006);
}

// Column formula, 30 × 30, d1 = 4 cm, l_0,fi = 3 m, 8 bars, A_s = 20 cm²,
// f_yd = 434.8, f_cd = 17.0, α_cc = 0.85, μ_fi = 0.5:
//   ω = 2000·434.8/(90000·17.0) = 0.568;
//   R_ηfi = 83·(1 - 0.5·(1 + ω)/(0.85/0.85 + ω)) = 41.5;
//   R_a = 1.6·(40 - 30) = 16; R_l = 9.6·(5 - 3) = 19.2; R_b = 0.09·300 = 27;
//   R_n = 12; S = 115.7; R = 120·(115.7/120)^1.8 = 112.37 min.
TEST(BrandStuetze, FormulaValue) {
  EXPECT_NEAR(Calc_Brand_Stuetze_R(0, 30, 30, 4, 3.0, 8, 20, 434.8, 17.0, 0.85, 0.5), 112.37, 0.01);
  // d1 = 10 cm counts as a = 80 mm: R_a = 80; l_0,fi 1.5 m as 2 m.
  const double S = 41.5 + 1.6 * 50 + 9.6 * 3 + 27 + 12;
  EXPECT_NEAR(Calc_Brand_Stuetze_R(0, 30, 30, 10, 1.5, 8, 20, 434.8, 17.0, 0.85, 0.5),
              120.0 * std::pow(S / 120.0, 1.8), 1e-9);
  // Exactly 4 bars: R_n = 0; 5 bars: 12.
  const double r4 = Calc_Brand_Stuetze_R(0, 30, 30, 4, 3.0, 4, 20, 434.8, 17.0, 0.85, 0.5);
  EXPECT_NEAR(r4, 120.0 * std::pow(103.7 / 120.0, 1.8), 1e-9);
  EXPECT_NEAR(Calc_Brand_Stuetze_R(0, 30, 30, 4, 3.0, 5, 20, 434.8, 17.0, 0.85, 0.5), 112.37, 0.01);
}

TEST(BrandStuetze, OutsideTheFormula) {
  struct Case {
    int form;
    double b, h, d1, l0fi, As, mu;
  } cases[] = {
      {0, 30, 30, 2.4, 3.0, 20, 0.5},  // a < 25 mm
      {0, 30, 30, 4, 6.5, 20, 0.5},    // l_0,fi > 6 m
      {0, 15, 20, 4, 3.0, 5, 0.5},     // b' < 200 mm
      {0, 50, 60, 4, 3.0, 20, 0.5},    // b' > 450 mm
      {0, 30, 30, 4, 3.0, 37, 0.5},    // A_s > 4 % A_c
      {0, 30, 30, 4, 3.0, 20, 1.01},   // μ_fi > 1
      {2, 30, 30, 4, 3.0, 20, 0.5},    // no such form
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(Calc_Brand_Stuetze_R(c.form, c.b, c.h, c.d1, c.l0fi, 8, c.As, 434.8, 17.0, 0.85, c.mu), -1.0)
        << c.b << " " << c.d1 << " " << c.l0fi;
  // Never applicable: -1 after the 1000 evaluations of the search.
  EXPECT_DOUBLE_EQ(Calc_Brand_Stuetze_Auslastung(0, 30, 30, 2.4, 3.0, 8, 20, 434.8, 17.0, 0.85, 0), -1.0);
  EXPECT_DOUBLE_EQ(Calc_Brand_Stuetze_Auslastung(0, 30, 30, 4, 3.0, 8, 20, 434.8, 17.0, 0.85, 6), 0.7);
}

// h > 1.5·b: EN 1992-1-2 (5.7) limits h to 1.5·b in b' = 2·A_c/(b + h).
// 30 × 50 cm: b' = 2·300·450/(300 + 450) = 360 mm (= 1.2·b), not
// 2·150000/750 = 400 mm from the full area; 30 × 60 cm: also 360 mm, so the
// formula applies (b' ≤ 450). ω keeps the real A_c = 300·500:
//   ω = 2000·434.8/(150000·17) = 0.341; R_ηfi = 41.5; R_b = 0.09·360 = 32.4;
//   S = 41.5 + 16 + 19.2 + 32.4 + 12 = 121.1; R = 120·(121.1/120)^1.8.
TEST(BrandStuetze, LongSideLimitedInEffectiveWidth) {
  EXPECT_NEAR(Calc_Brand_Stuetze_R(0, 30, 50, 4, 3.0, 8, 20, 434.8, 17.0, 0.85, 0.5),
              120.0 * std::pow(121.1 / 120.0, 1.8), 1e-9);
  EXPECT_NEAR(Calc_Brand_Stuetze_R(0, 30, 60, 4, 3.0, 8, 20, 434.8, 17.0, 0.85, 0.5),
              120.0 * std::pow(121.1 / 120.0, 1.8), 1e-9);
  EXPECT_NEAR(Calc_Brand_Stuetze_R(0, 50, 30, 4, 3.0, 8, 20, 434.8, 17.0, 0.85, 0.5),
              120.0 * std::pow(121.1 / 120.0, 1.8), 1e-9);
  // Circle of 40 cm: b' = 400 mm, A_c = π/4·400².
  const double Ac = std::acos(-1.0) / 4.0 * 400.0 * 400.0;
  const double om = 2000.0 * 434.8 / (Ac * 17.0);
  const double S = 83.0 * (1.0 - 0.5 * (1.0 + om) / (1.0 + om)) + 16 + 19.2 + 36 + 12;
  EXPECT_NEAR(Calc_Brand_Stuetze_R(1, 40, 0, 4, 3.0, 8, 20, 434.8, 17.0, 0.85, 0.5),
              120.0 * std::pow(S / 120.0, 1.8), 1e-9);
}

// Admissible load level for R 90 of the 30 × 30 column: R(0.661) = 90.10 and
// R(0.662) = 89.97 min, so the search ends at 0.661. R 30 is met even at 0.7.
TEST(BrandStuetze, AdmissibleLoadLevel) {
  EXPECT_NEAR(Calc_Brand_Stuetze_Auslastung(0, 30, 30, 4, 3.0, 8, 20, 434.8, 17.0, 0.85, 2), 0.661, 1e-9);
  EXPECT_NEAR(Calc_Brand_Stuetze_Auslastung(0, 30, 30, 4, 3.0, 8, 20, 434.8, 17.0, 0.85, 0), 0.709, 1e-9);
  // R 240 only without load: a negative load level, a failure to the caller.
  EXPECT_LT(Calc_Brand_Stuetze_Auslastung(0, 30, 30, 4, 3.0, 8, 20, 434.8, 17.0, 0.85, 5), 0.0);
}

}  // namespace
