// Concrete material laws, checked against EN 1992-1-1 Table 3.1 and
// DIN 1045-1 Table 9 worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "concrete/materials/stbmat.h"

namespace kuvo {
namespace {

constexpr double kNormal = 2200.0;

// Hand check after EN 1992-1-1 Table 3.1, C25/30 (variant 4, index 8):
//   fcm  = fck + 8 = 25 + 8 = 33 N/mm²                         (table: 33)
//   fctm = 0.30·fck^(2/3) = 0.30·25^(2/3) = 0.30·8.5499 = 2.565  (table: 2.6)
//   Ecm  = 22·(fcm/10)^0.3 GPa = 22000·3.3^0.3 = 22000·1.43073 = 31 476 (table: 31 GPa)
//   εc1  = 0.7·fcm^0.31 = 0.7·33^0.31 = 0.7·2.9563 = 2.069 ‰     (table: 2.1)
//   εc2 = 2.0 ‰, εcu2 = 3.5 ‰, n = 2.0, εc3 = 1.75 ‰ (fck ≤ 50)
TEST(Werkstoffgesetz, C25_30_After_EN1992_Table_3_1) {
  EXPECT_DOUBLE_EQ(Calc_Beton_fcm(4, 25.0, kNormal), 33.0);
  EXPECT_NEAR(Calc_Beton_fctm(4, 8, 25.0, kNormal, 0.0), 2.565, 0.0005);
  EXPECT_NEAR(Calc_Beton_Ecm(4, 8, 25.0, kNormal, nullptr), 31476.0, 1.0);
  double u = 0;
  EXPECT_NEAR(Calc_Beton_eps_c1(4, 8, 25.0, kNormal, &u), -2.069, 0.0005);
  EXPECT_DOUBLE_EQ(u, -3.5);
  EXPECT_DOUBLE_EQ(Calc_Beton_eps_c2(4, 8, 25.0, kNormal, &u), -2.0);
  EXPECT_DOUBLE_EQ(u, -3.5);
  EXPECT_DOUBLE_EQ(Calc_Beton_n(4, 8, 25.0), 2.0);
  EXPECT_DOUBLE_EQ(Calc_Beton_eps_c3(4, 8, 25.0, kNormal, &u), -1.75);
  double second = 0;
  const double ecm = Calc_Beton_Ecm(4, 8, 25.0, kNormal, &second);
  EXPECT_NEAR(second, 1.05 * ecm, 1e-6);
}

// High-strength concrete after Table 3.1 (variant 4):
//   fck 50: n = 2.0, εc2 = 2.0, εcu2 = 3.5
//   fck 90: n = 1.4 + 23.4·0 = 1.4; εc2 = 2.0 + 0.085·40^0.53 = 2.6005 → cap 2.6;
//           εcu2 = 2.6 + 35·0 = 2.6
//   fck 100: εc2 capped at 2.6; εc3 = 1.75 + 0.55·50/40 = 2.4375 → cap 2.4;
//            εcu3 = 2.6 + 35·(−0.1)^4 = 2.6035
//   fck 60: fctm = 2.12·ln(1 + 68/10) = 2.12·2.05412 = 4.355 (table 4.4)
TEST(Werkstoffgesetz, HighStrengthAfterTable_3_1) {
  struct Fall {
    double fck, n, eps_c2, eps_cu2;
  };
  const Fall faelle[] = {{50.0, 2.0, -2.0, -3.5}, {90.0, 1.4, -2.6, -2.6}};
  for (const Fall& f : faelle) {
    double u = 0;
    EXPECT_NEAR(Calc_Beton_n(4, 13, f.fck), f.n, 1e-9) << f.fck;
    EXPECT_NEAR(Calc_Beton_eps_c2(4, 13, f.fck, kNormal, &u), f.eps_c2, 1e-9) << f.fck;
    EXPECT_NEAR(u, f.eps_cu2, 1e-9) << f.fck;
  }
  double u = 0;
  EXPECT_DOUBLE_EQ(Calc_Beton_eps_c2(4, 19, 100.0, kNormal, &u), -2.6);
  EXPECT_DOUBLE_EQ(Calc_Beton_eps_c3(4, 19, 100.0, kNormal, &u), -2.4);
  EXPECT_NEAR(u, -2.6035, 1e-9);
  EXPECT_NEAR(Calc_Beton_fctm(4, 15, 60.0, kNormal, 0.0), 4.3547, 0.0005);
  // Negative variants count as 4.
  EXPECT_NEAR(Calc_Beton_n(-1, 13, 90.0), 1.4, 1e-9);
}

// Lightweight concrete, ρ = 1600 (variant 4): fcm = fck + 5 + (fck−12)/8 +
// (fck−12)²/32 below fck 20: fck 16 → 16 + 5 + 0.5 + 0.5 = 22.0; fck 20 → 20 + 8 = 28.0.
// η1 = 0.4 + 0.6·1600/2200 = 0.83636; εlcu2 = 3.5·η1 = 2.9273 ‰; flctm = fctm·η1.
TEST(Werkstoffgesetz, Lightweight) {
  EXPECT_DOUBLE_EQ(Calc_Beton_fcm(4, 16.0, 1600.0), 22.0);
  EXPECT_DOUBLE_EQ(Calc_Beton_fcm(4, 20.0, 1600.0), 28.0);
  double u = 0;
  Calc_Beton_eps_c2(4, 7, 20.0, 1600.0, &u);
  EXPECT_NEAR(u, -2.92727, 1e-5);
  EXPECT_NEAR(Calc_Beton_fctm(4, 7, 20.0, 1600.0, 0.0), 0.3 * std::pow(20.0, 2.0 / 3.0) * 0.836364, 1e-5);
  // Tabular variants: εcu2 becomes −3.5·η1 where that is less negative.
  Calc_Beton_eps_c2(1, 7, 20.0, 1600.0, &u);
  EXPECT_NEAR(u, -2.92727, 1e-5);
}

TEST(Werkstoffgesetz, LowStrengthMeanIsCharacteristic) {
  for (int variant : {0, 1, 3, 4}) EXPECT_DOUBLE_EQ(Calc_Beton_fcm(variant, 10.0, kNormal), 10.0);
  EXPECT_DOUBLE_EQ(Calc_Beton_fcm(0, 25.0, kNormal), 30.0);
}

// Free grades take the row of their strength: fck 33 → first row whose
// fck + 0.1 exceeds 33 = row 5 (C35/45: εc1 −2.4); fck 120 → row 24 (Ö-B60).
TEST(Werkstoffgesetz, FreeGradeTableRow) {
  EXPECT_EQ(Get_Beton_Tabellenindex(33.0), 5);
  EXPECT_EQ(Get_Beton_Tabellenindex(30.0), 4);
  EXPECT_EQ(Get_Beton_Tabellenindex(120.0), 24);
  double u = 0;
  EXPECT_DOUBLE_EQ(Calc_Beton_eps_c1(1, 30, 33.0, kNormal, &u), -2.4);
  EXPECT_DOUBLE_EQ(Calc_Beton_eps_c1(1, 30, 120.0, kNormal, &u), -2.0);
  EXPECT_DOUBLE_EQ(u, -3.5);
  EXPECT_DOUBLE_EQ(Calc_Beton_n(1, 30, 75.0), 1.7);  // row of C80/95
}

// DIN 1045-1 Eq. (64), (65), variant 1, C20/25: fcm = 28;
// Ec0m = 9500·28^(1/3) = 9500·3.036589 = 28 847.6; αi = 0.8 + 0.2·28/88 = 0.863636;
// Ecm = αi·Ec0m = 24 913.8 (table 9: 24 900).
TEST(Werkstoffgesetz, ModulusAfterDIN1045_1) {
  EXPECT_NEAR(Get_Beton_alpha_i(1, 28.0), 0.863636, 1e-6);
  double ec0m = 0;
  EXPECT_NEAR(Calc_Beton_Ecm(1, 7, 20.0, kNormal, &ec0m), 24913.8, 0.1);
  EXPECT_NEAR(ec0m, 28847.6, 0.1);
  EXPECT_DOUBLE_EQ(Get_Beton_alpha_i(1, 100.0), 1.0);
  EXPECT_NEAR(Get_Beton_alpha_i(1, 5.0), 0.8 + 0.2 * 5.0 / 88.0, 1e-12);
  EXPECT_DOUBLE_EQ(Get_Beton_alpha_i(1, -10.0), 0.8);
  EXPECT_NEAR(Get_Beton_alpha_i(4, 33.0), 1.0 / 1.05, 1e-12);
  EXPECT_DOUBLE_EQ(Get_Beton_alpha_i(3, 33.0), 1.0);
}

TEST(Werkstoffgesetz, TabularVariants) {
  // ÖNORM (variant 3): Ö-B30 (index 23) from the tables; B25 from the old table.
  EXPECT_DOUBLE_EQ(Calc_Beton_Ecm(3, 23, 22.5, kNormal, nullptr), 30500.0);
  EXPECT_DOUBLE_EQ(Calc_Beton_fctm(3, 23, 22.5, kNormal, 0.0), 2.6);
  EXPECT_DOUBLE_EQ(Calc_Beton_Ecm(3, 1, 25.0, kNormal, nullptr), 30000.0);
  // DIN 1045 (7.88): βZ = 0.25·25^(2/3) = 2.1375; other grades keep the preset.
  EXPECT_NEAR(Calc_Beton_fctm(0, 1, 20.0, kNormal, 0.0), 0.25 * std::pow(25.0, 2.0 / 3.0), 1e-12);
  EXPECT_DOUBLE_EQ(Calc_Beton_fctm(0, 7, 20.0, kNormal, 1.23), 1.23);
  double second = -1;
  EXPECT_DOUBLE_EQ(Calc_Beton_Ecm(0, 7, 20.0, kNormal, &second), 0.0);
  EXPECT_DOUBLE_EQ(second, 0.0);
  // DIN 1045-1 table rows: C60/75 (index 15) εc2 −2.06, εcu2 −2.7, n 1.9.
  double u = 0;
  EXPECT_DOUBLE_EQ(Calc_Beton_eps_c2(1, 15, 60.0, kNormal, &u), -2.06);
  EXPECT_DOUBLE_EQ(u, -2.7);
  EXPECT_DOUBLE_EQ(Calc_Beton_n(1, 15, 60.0), 1.9);
  EXPECT_DOUBLE_EQ(Calc_Beton_eps_c3(1, 15, 60.0, kNormal, &u), -1.4);
}

// k = −Ecm·εc1/(1000·αi·fc), at least 1/αi (EN 1992-1-1 Eq. 3.14 with
// αi = 1/1.05): Ecm 31 476, εc1 −2.069, fcm 33 → 1.05·31 476·0.002069/33 = 2.0721.
TEST(Werkstoffgesetz, FactorK) {
  EXPECT_NEAR(Calc_Beton_k_Faktor(4, 33.0, 31476.0, -2.069), 2.0721, 0.0005);
  EXPECT_NEAR(Calc_Beton_k_Faktor(4, 33.0, 1000.0, -2.069), 1.05, 1e-12);
  // No strength: the lower bound, never inf.
  EXPECT_NEAR(Calc_Beton_k_Faktor(4, 0.0, 31476.0, -2.0), 1.05, 1e-12);
  EXPECT_NEAR(Calc_Beton_k_Faktor(4, -3.0, 31476.0, -2.0), 1.05, 1e-12);
}

// fct,eff: DIN 1045 0.25·35^(2/3) = 2.675; else 3.0 (lightweight 2.5).
// E_ct,R = 40000·(1 − e^(−fct/2.7)): fct 2.7 → 40000·0.632121 = 25 284.8.
TEST(Werkstoffgesetz, CrackTensileValues) {
  EXPECT_NEAR(Get_fct_eff_Min(0, 0), 2.675, 0.0005);
  EXPECT_DOUBLE_EQ(Get_fct_eff_Min(1, 1), 2.5);
  EXPECT_DOUBLE_EQ(Get_fct_eff_Min(4, 0), 3.0);
  EXPECT_NEAR(Calc_Ect_R(2.7, 99.0), 25284.8, 0.1);
}

TEST(Werkstoffgesetz, NoInfinityOrNaNOnBadInput) {
  for (double fck : {-5.0, 0.0}) {
    for (int variant : {0, 1, 3, 4}) {
      double u = 0;
      EXPECT_TRUE(std::isfinite(Calc_Beton_fctm(variant, 30, fck, kNormal, 0.0)));
      EXPECT_TRUE(std::isfinite(Calc_Beton_Ecm(variant, 30, fck, kNormal, &u)));
      EXPECT_TRUE(std::isfinite(u));
      EXPECT_TRUE(std::isfinite(Calc_Beton_eps_c1(variant, 30, fck, 1200.0, &u)));
      EXPECT_TRUE(std::isfinite(u));
    }
  }
}

}  // namespace
}  // namespace kuvo
