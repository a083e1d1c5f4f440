// Formulas of the timber wall checks against values worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "timber/holzformeln.h"
#include "timber/holzgueten.h"
#include "timber_fixture.h"

namespace kuvo::timber {
namespace {

// The timber rules of the tests without a fixture of their own: DIN 1052.
constexpr Holz_Regeln regeln = Holz_Regeln::DIN();

using testing::TimberTest;

TEST(TimberFormulas, DeformationTermsOfAPanel) {
  // b = h = 2500 mm, F = 10 000 N.
  // u_k: joints n_h 0, n_v 1, a_v 50 mm, K 500 N/mm:
  //   (2·2500 + 3·2500)·50 / 500 / 2500² · 10 000 = 2.0 mm
  EXPECT_NEAR(Calc_VerformungT_uk(2500, 2500, 0, 1, 50, 500, 10000), 2.0, 1e-12);
  // u_G: G 1000 N/mm², t 15 mm: 10 000 / 1000 / 15 · 1 = 0.66667 mm
  EXPECT_NEAR(Calc_VerformungT_uG(2500, 2500, 1000, 15, 10000), 0.6666667, 1e-7);
  // u_E: E 11 000 N/mm², A 9600 mm²: (2500 + 2500)·(10 000·2/3 / 11 000 / 9600) = 0.315657 mm
  EXPECT_NEAR(Calc_VerformungT_uE(2500, 2500, 11000, 9600, 10000), 0.315657, 1e-6);
  // u_v: σ_c,90 2.5, k_c,90 1.25, f_c,90 2.5: 2·1·2.5 / 1.2 / 1.25 / 2.5 = 1.33333 mm
  EXPECT_NEAR(Calc_VerformungT_uv(2500, 2500, 1.0, 2.5, 1.25, 2.5, 1.0), 1.3333333, 1e-7);
}

TEST(TimberFormulas, SupportCoefficientsByNumberOfFields) {
  struct Row {
    int n;
    double innen, rand, innen_d, rand_d;
  };
  const Row rows[] = {
      {0, 1.141, 0.4, 0.0, 0.0},
      {1, 0.0, 0.5, 0.0, 0.3333333333333333},
      {2, 1.25, 0.375, 0.625, 0.354166},
      {3, 1.099, 0.4, 0.7992, 0.3663},
      {4, 1.141, 0.392, 0.884, 0.37352},
      {5, 1.132, 0.395, 0.934, 0.37765},
      {6, 1.141, 0.4, 0.969, 0.38118},
      {7, 1.141, 0.4, 7 * 0.1415882, 7 * 0.0546333},
      {-1, 1.141, 0.4, -0.1415882, -0.0546333},
  };
  for (const Row& r : rows) {
    EXPECT_DOUBLE_EQ(Get_Auflagerbeiwert_Innen(r.n), r.innen) << r.n;
    EXPECT_DOUBLE_EQ(Get_Auflagerbeiwert_Rand(r.n), r.rand) << r.n;
    EXPECT_NEAR(Get_Auflagerbeiwert_Innen_Dreieck(r.n), r.innen_d, 1e-12) << r.n;
    EXPECT_NEAR(Get_Auflagerbeiwert_Rand_Dreieck(r.n), r.rand_d, 1e-12) << r.n;
  }
}

TEST(TimberFormulas, SupportForces) {
  // L 2999.9 mm, s 625 mm: 2999 / 625 = 4.798 → n = 4 (truncated, not rounded).
  // Inner support, q 10 kN/m uniform: 10/1000 · 1.141 · 625 = 7.13125 kN.
  EXPECT_NEAR(Calc_Auflagerkraft_Innen(2500, 2999.9, 625, 0.0, 1.0, 0.0, 0.0, 10, 10), 7.13125, 1e-12);
  // With Δq = 6 kN/m: + 4·0.221 / 1000 · 6 · 625 = 3.315 kN.
  EXPECT_NEAR(Calc_Auflagerkraft_Innen(2500, 2999.9, 625, 0.0, 1.0, 0.0, 0.0, 10, 16), 10.44625, 1e-12);
  // A difference below 1e-5 kN/m is no linear part; 2e-5 is.
  const double uniform = 5.0 / 1000 * 1.141 * 625;
  EXPECT_DOUBLE_EQ(Calc_Auflagerkraft_Innen(2500, 2999.9, 625, 0, 1, 0, 0, 5.0, 5.000009), uniform);
  EXPECT_NEAR(Calc_Auflagerkraft_Innen(2500, 2999.9, 625, 0, 1, 0, 0, 5.0, 5.00002),
              uniform + 4 * 0.221 / 1000 * 0.00002 * 625, 1e-15);
  EXPECT_GT(Calc_Auflagerkraft_Innen(2500, 2999.9, 625, 0, 1, 0, 0, 5.0, 5.00002), uniform);
  // End support, overturning only: |H|·c/L·k_F = 8 · 2500 / 2000 = 10 kN, for H = ±8.
  EXPECT_NEAR(Calc_Auflagerkraft_Rand(2500, 2000, 625, 1.0, 1.0, -8.0, 0.0, 0, 0), 10.0, 1e-12);
  EXPECT_NEAR(Calc_Auflagerkraft_Rand(2500, 2000, 625, 1.0, 1.0, 8.0, 0.0, 0, 0), 10.0, 1e-12);
  // End support with n = 3 (2000/625 = 3.2), η 0.5, q 4 → 6 kN/m:
  // 0.5·4·625/1000·0.4 + 0.5·2·625/1000·3·0.1221 = 0.5 + 0.2289375 kN.
  EXPECT_NEAR(Calc_Auflagerkraft_Rand(2500, 2000, 625, 0.0, 0.5, 0.0, 0.0, 4, 6), 0.7289375, 1e-12);
  // A panel shorter than one field: n = 0, inner 1.141 and no linear part.
  EXPECT_NEAR(Calc_Auflagerkraft_Innen(2500, 600, 625, 0, 1, 0, 0, 10, 20), 10.0 / 1000 * 1.141 * 625, 1e-12);
  // n = 1: the inner support carries no line load.
  EXPECT_DOUBLE_EQ(Calc_Auflagerkraft_Innen(2500, 700, 625, 0, 1, 0, 0, 10, 20), 0.0);
}

TEST_F(TimberTest, PanelReductionFactor) {
  // DIN 1052: L = h/2 is no reduction; longer panels 0.75, sheathed on both sides 0.67.
  EXPECT_EQ(Get_Tafel_Abminderungsfaktor(regeln, 1250, 2500, 0), 1.0);
  EXPECT_EQ(Get_Tafel_Abminderungsfaktor(regeln, 1250.01, 2500, 0), 0.75);
  EXPECT_EQ(Get_Tafel_Abminderungsfaktor(regeln, 1250.01, 2500, 1), 0.67);
  EC();
  EXPECT_EQ(Get_Tafel_Abminderungsfaktor(regeln, 5000, 2500, 1), 1.0);
  EXPECT_EQ(Get_Tafel_Abminderungsfaktor(regeln, 5000, 2500, 0), 1.0);
}

TEST(TimberFormulas, SillContactAreas) {
  // w 60, l_R 60: an overhang counts up to 30 mm.
  double l = 0, r = 0, i = 0;
  Calc_Schwelle_Aef(30, 45, 60, 40, 60, &l, &r, &i);
  EXPECT_DOUBLE_EQ(l, 60 * (60 + 30 + 30.0));
  EXPECT_DOUBLE_EQ(r, l);
  EXPECT_DOUBLE_EQ(i, 60 * (40 + 60.0));
  Calc_Schwelle_Aef(10, 0, 60, 40, 60, &l, &r, nullptr);
  EXPECT_DOUBLE_EQ(l, 60 * (60 + 40.0));
  EXPECT_DOUBLE_EQ(r, 60 * (60 + 30.0));
  Calc_Schwelle_Aef(10, 0, 60, 40, 60, nullptr, nullptr, nullptr);  // no output, no fault
}

TEST_F(TimberTest, SillCapacityAndLoadShares) {
  // Softwood sill, h 60, l1 565, studs 60 wide on a 60 mm contact, overhangs 0:
  // edge areas 60·(60 + 30) = 5400 mm² each, inner 60·(60 + 60) = 7200 mm².
  const double kc90 = Get_kc90(HMT_Nadelholz, 565, 60);
  const double f = 1.5;
  const double R2 = Calc_Schwelle_Tragfaehigkeit(HMT_Nadelholz, f, 565, 60, 0, 0, 60, 60, 2);
  const double R5 = Calc_Schwelle_Tragfaehigkeit(HMT_Nadelholz, f, 565, 60, 0, 0, 60, 60, 5);
  EXPECT_NEAR(R2, kc90 * f * 10800, 1e-9);
  EXPECT_NEAR(R5, kc90 * f * (10800 + 3 * 7200), 1e-9);
  // DIN: the studs carry R / (L·f_v,90,d + R); L 2500, f_v,90,d 4 N/mm.
  const double R = Calc_Schwelle_Tragfaehigkeit(HMT_Nadelholz, 2.0, 565, 60, 0, 0, 60, 60, 5);
  const double share = R / (2500 * 4.0 + R);
  EXPECT_NEAR(Calc_Lastanteil_Rippen(R, 2500, 4.0), share, 1e-12);
  double s = 0;
  // V 20 000 N: s_v,90,d = 20 000·4 / (10 000 + R); u = s / 4.
  const double u = Calc_Lastanteil_Beplankung(20000, 2500, 4.0, R, &s);
  EXPECT_NEAR(s, 20000 * 4.0 / (10000 + R), 1e-9);
  EXPECT_NEAR(u, s / 4.0, 1e-12);
  EXPECT_NEAR(Calc_Lastanteil_Beplankung(20000, 2500, 4.0, R, nullptr), u, 1e-12);
}

TEST(TimberFormulas, ShearFlowOfAPanel) {
  // |−10 kN| over 250 cm: 10/250·100 = 4 N/mm; against 5 N/mm: 0.8.
  double s = 0;
  EXPECT_NEAR(Calc_Scheibe_Schubfluss_Ausnutzung(-10, 250, 5, &s), 0.8, 1e-12);
  EXPECT_NEAR(s, 4.0, 1e-12);
  EXPECT_NEAR(Calc_Scheibe_Schubfluss_Ausnutzung(10, 250, 5, nullptr), 0.8, 1e-12);
}

TEST_F(TimberTest, HorizontalShearFlowCapacityAndItsGoverningTerm) {
  // R_d 1000 N, a_v 50: r_V = 20 N/mm. f_v,d 2 < f_t,d 3, t 10, k_v2 1: r_S = 20.
  // r_B = 2·35·10²/a_r: a_r 350 → 20, a_r 400 → 17.5.
  struct Case {
    double a_r;
    double value;
    int index;
  };
  const Case cases[] = {{350, 20.0, 1}, {400, 17.5, 2}, {200, 20.0, 1}};
  for (const Case& c : cases) {
    int index = -1;
    double V = 0, S = 0, B = 0;
    EXPECT_NEAR(Calc_Beplankung_Schubfluss_R_B(regeln, 1000, 2, 3, 10, 1, 1, 50, c.a_r, 1250, 2500, &index, &V, &S, &B),
                c.value, 1e-12)
        << c.a_r;
    EXPECT_EQ(index, c.index) << c.a_r;
    EXPECT_NEAR(V, 20.0, 1e-12);
    EXPECT_NEAR(S, 20.0, 1e-12);
    EXPECT_NEAR(B, 7000.0 / c.a_r, 1e-12);
  }
  // Fasteners govern: R_d 500 → r_V 10.
  int index = -1;
  EXPECT_NEAR(Calc_Beplankung_Schubfluss_R_B(regeln, 500, 2, 3, 10, 1, 1, 50, 350, 625, 2500, &index, nullptr, nullptr,
                                             nullptr),
              10.0, 1e-12);
  EXPECT_EQ(index, 0);
  // DIN ignores b_i; under the Eurocodes b_i = h/4 halves the fastener term (c_i 0.5).
  EC();
  double V = 0;
  Calc_Beplankung_Schubfluss_R_B(regeln, 500, 2, 3, 10, 1, 1, 50, 350, 625, 2500, &index, &V, nullptr, nullptr);
  EXPECT_NEAR(V, 5.0, 1e-12);
  Calc_Beplankung_Schubfluss_R_B(regeln, 500, 2, 3, 10, 1, 1, 50, 350, 1250, 2500, &index, &V, nullptr, nullptr);
  EXPECT_NEAR(V, 10.0, 1e-12);
}

TEST_F(TimberTest, VerticalShearFlowCapacity) {
  // R_d 1000, a_v 100: r_V 10; k_v2 0.5, f_c,d 3, t 10: r_S 15; r_B = 0.5·3·20·100/a_r.
  int index = -1;
  double B = 0;
  EXPECT_NEAR(Calc_Beplankung_Schubfluss_R_A(1000, 3, 10, 0.5, 100, 625, &index, nullptr, nullptr, &B), 4.8, 1e-12);
  EXPECT_EQ(index, 2);
  EXPECT_NEAR(B, 3000.0 / 625, 1e-12);
  EXPECT_NEAR(Calc_Beplankung_Schubfluss_R_A(1000, 3, 10, 0.5, 100, 100, &index, nullptr, nullptr, nullptr), 10.0,
              1e-12);
  EXPECT_EQ(index, 0);
  EC();  // no design-code switch
  EXPECT_NEAR(Calc_Beplankung_Schubfluss_R_A(1000, 3, 10, 0.5, 100, 625, &index, nullptr, nullptr, nullptr), 4.8,
              1e-12);
}

TEST(TimberFormulas, BucklingChainOfAC24Stud) {
  // EN 1995-1-1 6.3.2: stud 80/160 C24, l 2.5 m about the strong axis,
  // i = 160/√12 = 46.188 mm, λ = 2500/46.188 = 54.127;
  // λ_rel,c = 54.127/π·√(21/7400) = 0.91781;
  // k = 0.5·(1 + 0.2·(0.91781 − 0.3) + 0.91781²) = 0.98297;
  // k_c = 1/(0.98297 + √(0.98297² − 0.91781²)) = 0.74911.
  const double lambda = 2500 / (160 / std::sqrt(12.0));
  EXPECT_NEAR(lambda, 54.13, 0.005);
  const double rel = Calc_Schlankheitsgrad_rel(lambda, 21, 7400);
  EXPECT_NEAR(rel, 0.9178, 5e-5);
  const double k = Calc_Knickbeiwert_k(Get_Imperfektionsbeiwert(HMT_Nadelholz), rel);
  EXPECT_NEAR(k, 0.9830, 5e-5);
  EXPECT_NEAR(Calc_Knickbeiwert_kc(k, rel), 0.7491, 5e-5);
  // λ_rel,c 0: k = 0.5·(1 − 0.06) = 0.47, k_c 1/0.94 capped to 1.0.
  EXPECT_NEAR(Calc_Knickbeiwert_k(0.2, 0.0), 0.47, 1e-15);
  EXPECT_EQ(Calc_Knickbeiwert_kc(0.47, 0.0), 1.0);
}

TEST(TimberFormulas, ImperfectionFactorByMaterial) {
  const struct {
    int typ;
    double beta;
  } rows[] = {{HMT_Nadelholz, 0.2}, {HMT_Laubholz, 0.2}, {HMT_BSH_EC, 0.1},       {HMT_BSH_DIN, 0.1},
              {HMT_OSB, 0.1},       {HMT_Steico_Wall, 0.1}, {HMT_Vollholz_C24, 0.1}};
  for (const auto& r : rows) EXPECT_EQ(Get_Imperfektionsbeiwert(r.typ), r.beta) << r.typ;
}

TEST(TimberFormulas, RootTerm) {
  // 1000·√(0.8·0.9)/1.3 = 652.714 N.
  EXPECT_NEAR(Calc_Wurzelterm(1000, 0.8, 0.9, 1.3), 652.714, 5e-4);
}

}  // namespace
}  // namespace kuvo::timber
