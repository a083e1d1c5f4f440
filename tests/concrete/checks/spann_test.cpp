// Stress-limit check of a wall strip 100 × 20 cm (d1 = d2 = 4 cm).
#include <gtest/gtest.h>

#include "concrete/checks/gzt_fixture.h"
#include "concrete/checks/spann.h"

namespace kuvo {
namespace {

Spann15 Wand(StahlBeton_Struct* m, double N, double limS, double limC) {
  Spann15 r;
  Init0_Spann15_Struct(&r);
  r.N = r.N_2 = N;
  r.kind = 5;
  r.b = 100.0;
  r.h = 20.0;
  r.d_top = r.d_bottom = 4.0;
  r.material = m;
  r.sigma_s_limit_bottom = r.sigma_s_limit_top = limS;
  r.sigma_c_limit = limC;
  r.As_bottom = r.As_top = 5.0;
  return r;
}

TEST(Spannungsnachweis, RecordStartValues) {
  Spann15 r;
  r.N = 3.0;
  r.design_mode = 0;
  Init0_Spann15_Struct(&r);
  EXPECT_EQ(r.N, 0.0);
  EXPECT_EQ(r.design_mode, 1);
  EXPECT_EQ(r.material, nullptr);
}

// Central tension 200 kN on 2 × 5 cm²: σs = 100 kN/5 cm² = 200 N/mm², 1 ‰.
// Limit 300: satisfied, areas unchanged. No limits at all: nothing computed.
TEST(Spannungsnachweis, SatisfiedAndNoLimits) {
  Gzt_Material m;
  Spann15 r = Wand(&m.s, 200.0, 300.0, 0.0);
  EXPECT_EQ(Spannungsnachweis(&r), 0);
  EXPECT_EQ(r.As_bottom, 5.0);
  EXPECT_NEAR(r.sigma_s[0], 200.0, 0.01);
  EXPECT_NEAR(r.sigma_s[1], 200.0, 0.01);
  EXPECT_NEAR(r.eps_bottom_1, 1.0, 1e-4);
  Spann15 s = Wand(&m.s, 200.0, 0.0, 0.0);
  EXPECT_EQ(Spannungsnachweis(&s), 0);
  EXPECT_EQ(s.sigma_s[0], 0.0);
}

// Limit 160 N/mm²: As,req = 100 kN / 16 kN/cm² = 6.25 cm² per layer;
// σs = 1000/As, ratio r = 6.25/As.
//   pass 0: √(6.25/5) = 1.118, at most 1.1 in the first pass → 5.5
//   pass 1: √(6.25/5.5) = 1.066004 → 5.863020
//   pass 2: √1.066004 = 1.032475 → 6.053418
//   pass 3: √1.032475 = 1.016108 below 1 + 0.1/6.053418 = 1.016520 → 6.153418
//   pass 4: √1.015696 = 1.007818 below 1.016251 → 6.253418
//   pass 5: 6.25/6.253418 = 0.99945, satisfied; σs = 159.913
TEST(Spannungsnachweis, RaisesTheSteel) {
  Gzt_Material m;
  Spann15 r = Wand(&m.s, 200.0, 160.0, 0.0);
  EXPECT_EQ(Spannungsnachweis(&r), 0);
  EXPECT_NEAR(r.As_bottom, 6.253418, 1e-4);
  EXPECT_NEAR(r.As_top, 6.253418, 1e-4);
  EXPECT_NEAR(r.sigma_s[0], 159.913, 0.01);
}

// Concrete growth: ratio 1.05 → 1.1, 1.3 → 1.3, 2.0 → 1.5. The linear
// (uncracked) model with transformed areas: N = 600 kN on 2000 + 10·(200000/
// 33000 - 1) = 2050.6 cm², σc = 2.926 N/mm², σs = αe·σc = 17.733 N/mm²; it is
// only evaluated: above a steel limit of 10 the check fails (-1.0 both);
// below a limit of 20 it holds.
TEST(Spannungsnachweis, ConcreteFactorAndLinearModel) {
  EXPECT_DOUBLE_EQ(Calc_Spann_Betonfaktor(1.05), 1.1);
  EXPECT_DOUBLE_EQ(Calc_Spann_Betonfaktor(1.3), 1.3);
  EXPECT_DOUBLE_EQ(Calc_Spann_Betonfaktor(2.0), 1.5);
  Gzt_Material m;
  Spann15 l = Wand(&m.s, 600.0, 20.0, 0.0);
  l.opt_a = 1;
  l.opt_b = 2;
  EXPECT_EQ(Spannungsnachweis(&l), 0);
  EXPECT_NEAR(l.sigma_s[0], 17.733, 0.001);
  Spann15 r = Wand(&m.s, 600.0, 10.0, 0.0);
  r.opt_a = 1;
  r.opt_b = 2;
  EXPECT_EQ(Spannungsnachweis(&r), 1);
  EXPECT_EQ(r.As_bottom, -1.0);
  EXPECT_EQ(r.As_top, -1.0);
  EXPECT_EQ(r.sigma_s[0], 0.0);
}

// Concrete compression of combination 2: N2 = -1000 kN centric on the
// section 100 × 20 with 2 × 5 cm²: ε below -0.5 ‰ gives σc from the
// parabola; with the limit 20 N/mm² (above fcd 17) nothing is raised.
TEST(Spannungsnachweis, ConcreteCompression) {
  Gzt_Material m;
  Spann15 r = Wand(&m.s, 0.0, 0.0, 20.0);
  r.M = 1.0;  // a load in combination 1
  r.N_2 = -1000.0;
  EXPECT_EQ(Spannungsnachweis(&r), 0);
  EXPECT_LT(r.sigma_c_min, -1.0);
  EXPECT_GT(r.sigma_c_min, -17.0);
  EXPECT_EQ(r.As_bottom, 5.0);
}

}  // namespace
}  // namespace kuvo
