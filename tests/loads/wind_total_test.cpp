// Total wind force from force coefficients: cf,0 (EN 1991-1-4 Fig. 7.23),
// slenderness λ (Tab. 7.16), end-effect factor ψλ (Fig. 7.36), and a
// slender building worked by hand in both design codes.
#include <gtest/gtest.h>

#include "loads/wind_calc.h"
#include "loads/wind_test_tables.h"

namespace kuvo {
namespace {

TEST(WindTotal, ForceCoefficientOverPlanRatio) {
  struct Case {
    double d_b, cf0, tol;
  };
  const Case cases[] = {
      {0.1, 2.0, 1e-12},   // below 0.2 constant
      {0.2, 2.00, 1e-4},   // 0.3193 ln 0.2 + 2.5139 = 2.00001
      {0.7, 2.40, 1e-4},   // both fits meet at 2.40
      {1.0, 2.146, 1e-12},
      {3.0, 1.363678, 1e-6},  // -0.7121 ln 3 + 2.146
      {5.0, 1.0, 1e-4},
      {10.0, 0.9, 1e-12},
      {40.0, 0.9, 1e-12},
  };
  for (const Case& c : cases) EXPECT_NEAR(Calc_Wind_cf0(c.d_b), c.cf0, c.tol) << "d/b " << c.d_b;
  // The fits meet at the band bounds: no jump of more than 1e-4.
  for (double r : {0.2, 0.7, 5.0, 10.0})
    EXPECT_NEAR(Calc_Wind_cf0(r * (1 - 1e-12)), Calc_Wind_cf0(r), 1e-4) << "bound " << r;
}

TEST(WindTotal, SlendernessAndEndEffectFactor) {
  struct Case {
    double l, b, lambda, psi;
  };
  const Case cases[] = {
      {5.0, 10.0, 1.0, 0.63},          // 2 l/b
      {10.0, 10.0, 2.0, 0.630103},     // 0.7 + 0.1 (log 2 - 1)
      {28.5, 6.0, 7.571429, 0.687918}, // between 15 and 50 m interpolated
      {60.0, 1.0, 70.0, 0.911275},     // 1.4 l/b = 84, capped at 70
      {10.0, 0.1, 70.0, 0.911275},     // 2 l/b = 200, capped at 70
      // Between 15 and 50 m the two capped end values are interpolated
      // (EN 1991-1-4 Tab. 7.16): both are 70 here, so λ is 70, not 235.7.
      {30.0, 0.2, 70.0, 0.911275},
  };
  for (const Case& c : cases) {
    const double lambda = Calc_Wind_Schlankheit(c.l, c.b);
    EXPECT_NEAR(lambda, c.lambda, 1e-6) << "l " << c.l << " b " << c.b;
    EXPECT_NEAR(Calc_Wind_psi_lambda(lambda), c.psi, 1e-6) << "l " << c.l << " b " << c.b;
  }
  EXPECT_DOUBLE_EQ(Calc_Wind_psi_lambda(100.0), 0.95);
  EXPECT_DOUBLE_EQ(Calc_Wind_psi_lambda(150.0), 0.975);
  EXPECT_DOUBLE_EQ(Calc_Wind_psi_lambda(250.0), 1.0);
}

// A tower 4 m × 6 m, walls of the storey 3 m from the ground, 30 m high,
// wind along x (d = 4, b = 6), profile "Binnenland" with q_ref 0.39:
// hu = 1.5, l = 28.5, ze = 1.5 + 0.6 · 28.5 = 18.6, A_ref = 171 m²,
// cf,0 = 0.3193 ln(2/3) + 2.5139 = 2.384435, λ = 5 + 13.5 (70/6 - 5)/35 =
// 7.571429, ψλ = 0.7 + 0.1 (log 7.571429 - 1) = 0.687918.
// EC: q(h = 30) = 0.663 · 3^0.37 = 0.995516 → R = 279.233 kN;
// DIN: q(ze) = 0.663 · 1.86^0.37 = 0.834129 → R = 233.965 kN;
// M = (ze - h_W) R with h_W = 3.
TEST(WindTotal, SlenderTowerByHand) {
  Wind_Gebaeude g = wind_test::Building_10x20(0, 0.0, kCode_Eurocode);
  g.Gebaeudelaenge_x = 4.0;
  g.Gebaeudelaenge_y = 6.0;
  g.Hoehe_oberhalb = 27.0;
  const Wind_Daten w = wind_test::Inland_Zone2();
  struct Case {
    int code;
    double q, R, M;
  };
  const Case cases[] = {{kCode_Eurocode, 0.995516, 279.2329, 4356.0326},
                        {kCode_DIN, 0.834129, 233.9653, 3649.8587}};
  for (const Case& c : cases) {
    g.Design_Code = c.code;
    const Wind_Gesamtkraft_Ergebnis r = Calc_Gesamtwindkraft_Werte(g, w, 1);
    EXPECT_NEAR(r.ze, 18.6, 1e-12);
    EXPECT_NEAR(r.A_ref, 171.0, 1e-12);
    EXPECT_NEAR(r.cf0, 2.384435, 1e-6);
    EXPECT_NEAR(r.lambda, 7.571429, 1e-6);
    EXPECT_NEAR(r.psi, 0.687918, 1e-6);
    EXPECT_NEAR(r.q, c.q, 1e-6) << "code " << c.code;
    EXPECT_NEAR(r.R, c.R, 1e-3) << "code " << c.code;
    EXPECT_NEAR(r.M, c.M, 1e-3) << "code " << c.code;
  }
}

}  // namespace
}  // namespace kuvo
