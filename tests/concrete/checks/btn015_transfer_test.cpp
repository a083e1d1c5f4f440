// Formulas of the result transfer: slenderness limit, second-order
// eccentricity, unreinforced column, two-direction values, direction ratio.
#include <gtest/gtest.h>

#include <cmath>

#include "concrete/checks/btn015_transfer.h"

namespace kuvo {
namespace {

// DIN 1045-1: n 0.64 → 16/0.8 = 20 → at least 25; n 0.16 → 16/0.4 = 40.
// EN 1992-1-1: n 0.25 → 10.78/0.5 = 21.56; n 0 → 0.
TEST(Transfer, LimitSlenderness) {
  NAD_EC2_Params nad;
  EXPECT_DOUBLE_EQ(Calc_Grenzschlankheit(true, 0.64, &nad), 25.0);
  EXPECT_DOUBLE_EQ(Calc_Grenzschlankheit(true, 0.16, &nad), 40.0);
  EXPECT_DOUBLE_EQ(Calc_Grenzschlankheit(true, 0.0, &nad), 25.0);
  EXPECT_NEAR(Calc_Grenzschlankheit(false, 0.25, &nad), 21.56, 1e-12);
  EXPECT_DOUBLE_EQ(Calc_Grenzschlankheit(false, 0.0, &nad), 0.0);
  nad.F_lambda_lim = kEC2_Wert;
  nad.lambda_lim = 12.0;
  EXPECT_NEAR(Calc_Grenzschlankheit(false, 0.25, &nad), 24.0, 1e-12);
  // n = 1530/(0.09·17·1000) = 1.0
  EXPECT_NEAR(Calc_Normalkraft_bezogen(-1530.0, 0.09, 17.0), 1.0, 1e-12);
}

// λ 30, l0 6 m, fck 30, εyd 0.002175, d 0.45 m:
//   1/r = 2·0.002175/(0.9·0.45) = 0.0107407
//   without Eurocode: K1 = 30/10 − 2.5 = 0.5, c = 9.6:
//     e2 = 0.5·0.0107407·36/9.6 = 0.0201389 m
//   Eurocode, recommended rules: K1 = 1, c = π²: e2 = 0.0107407·36/9.8696 = 0.039178 m
//   Eurocode, national rules: K1 = 0.5: 0.019589 m
//   Eurocode with φef 2: β = 0.35 + 0.15 − 0.2 = 0.3, Kφ = 1.6: 0.062685 m
TEST(Transfer, SecondOrderEccentricity) {
  struct Fall {
    int ec, nat;
    double phi, e2;
  };
  const Fall faelle[] = {{0, 0, 0.0, 0.0201389}, {1, 0, 0.0, 0.039178}, {1, 1, 0.0, 0.019589}, {1, 0, 2.0, 0.062685}};
  for (const Fall& f : faelle)
    EXPECT_NEAR(Calc_Zusatzausmitte(f.ec, f.nat, 30.0, 6.0, 30.0, f.phi, 0.002175, 0.45), f.e2, 2e-6)
        << f.ec << f.nat << f.phi;
}

// Orthogonal directions 0 and 90, θ 45: both projections take the factor
// 1/sin 45 = √2: A = 3, B = 5 → 4.24264 and 7.07107, mean 5.65685.
TEST(Transfer, ValueInDirection) {
  struct Fall {
    double theta;
    int mode;
    double wert;
  };
  const Fall faelle[] = {{45.0, 0, 5.656854}, {45.0, 1, 7.071068}, {45.0, -1, 4.242641},
                         {90.0, 0, 5.0},      {0.0, 1, 3.0},       {0.0, -1, 3.0}};
  for (const Fall& f : faelle) {
    double r = -9.0;
    Calc_Wert_in_Richtung(3.0, 5.0, 0.0, 90.0, f.theta, &r, f.mode);
    EXPECT_NEAR(r, f.wert, 1e-6) << f.theta << " " << f.mode;
  }
}

TEST(Transfer, DirectionRatio) {
  struct Fall {
    double r, a1, a2, e1, e2;
  };
  const Fall faelle[] = {{0.2, 10, 1, 10, 2}, {0.2, 1, 10, 2, 10}, {0.2, 10, 5, 10, 5},
                         {0.0005, 10, 1, 10, 1}, {0.2, -1, 10, -1, 10}};
  for (const Fall& f : faelle) {
    double a1 = f.a1, a2 = f.a2;
    Apply_Richtungsverhaeltnis(f.r, &a1, &a2);
    EXPECT_DOUBLE_EQ(a1, f.e1);
    EXPECT_DOUBLE_EQ(a2, f.e2);
  }
}

// Column 0.30 × 0.30 m, fc 17 MN/m²:
//   centric, not slender: NRd = −1·0.3·0.3·17·1·1000 = −1530 kN
//   fck 60: α = 1 − 10·0.005 = 0.95 → −1453.5; fck 100: α = 0
//   e = 0.05 m: Φ = 1 − 0.1/0.3 = 0.66667 → −1020
//   slender, ei 0.02, l0 3 m: Φ0 = 1 − 0.04/0.3 = 0.86667,
//     Φ = 1.14·0.86667 − 0.02·10 = 0.788 → −0.09·17·0.788·1000 = −1205.64, etot 20 mm
//   slender, l0 30 m: Φ below 0 → 0
TEST(Transfer, UnreinforcedColumn) {
  struct Fall {
    double fck, e, ei, l0;
    bool schlank;
    double NRd, etot_mm;
  };
  const Fall faelle[] = {
      {30.0, 0.0, 0.0, 3.0, false, -1530.0, 0.0},   {60.0, 0.0, 0.0, 3.0, false, -1453.5, 0.0},
      {100.0, 0.0, 0.0, 3.0, false, 0.0, 0.0},      {30.0, 0.05, 0.0, 3.0, false, -1020.0, 50.0},
      {30.0, 0.0, 0.02, 3.0, true, -1205.64, 20.0}, {30.0, 0.0, 0.02, 30.0, true, 0.0, 20.0},
  };
  for (const Fall& f : faelle) {
    const Unbewehrt_Ergebnis r = Calc_NRd_Unbewehrt(0.3, 0.3, 17.0, f.fck, f.e, f.ei, f.l0, f.schlank);
    EXPECT_NEAR(r.NRd_kN, f.NRd, 1e-6) << f.fck << " " << f.e << " " << f.l0;
    EXPECT_NEAR(r.etot_mm, f.etot_mm, 1e-9);
  }
}

}  // namespace
}  // namespace kuvo
