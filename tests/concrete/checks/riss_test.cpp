// Crack check on the section engine: strain state, steel stresses, tension
// zones, raising of the reinforcement and the minimum-reinforcement stage.
#include <gtest/gtest.h>

#include "concrete/checks/riss.h"
#include "concrete/checks/gzt_fixture.h"

namespace kuvo {
namespace {

using Riss_Material = Gzt_Material;

// Wall strip 100 × 20 cm, φ 12 at d1 = 4 cm in both faces, c = 3 cm,
// wk 0.3 mm, central restraint with Nr = fctm·A = 580 kN.
Riss15 Wand(StahlBeton_Struct* m, double N, double M, double As, int method, int mode) {
  Riss15 r;
  Init0_Riss15_Struct(&r);
  r.N = N;
  r.M = M;
  r.kind = 5;
  r.b = 100.0;
  r.h = 20.0;
  r.d_bottom = r.d_top = 4.0;
  r.c_bottom = r.c_top = 3.0;
  r.material = m;
  r.width_method = method;
  r.min_method = 1;
  r.restraint = 1;
  r.N_restraint = 580.0;
  r.plate = 1;
  r.design_mode = mode;
  r.kzt = r.kzt0 = 1.0;
  r.wk_bottom = r.wk_top = 0.3;
  r.As[0] = r.As[1] = As;
  r.diameter[0] = r.diameter[1] = 12.0;
  return r;
}

TEST(Rissnachweis, RecordStartValues) {
  Riss15 r;
  r.As[0] = 3.0;
  r.design_mode = 0;
  Init0_Riss15_Struct(&r);
  EXPECT_EQ(r.As[0], 0.0);
  EXPECT_EQ(r.design_mode, 1);
  EXPECT_EQ(r.material, nullptr);
}

// Central tension N = 200 kN on 2 × 5 cm²: σs = 100 kN / 5 cm² = 200 N/mm²,
// εs = 1 ‰ at both edges. Entirely in tension: Act = b·min(h/2, 2.5·d1)
// = 1000 cm², kc 1.0. Method 4 (EN 1992-1-1 7.3.4), ρp,eff = 5/1000:
//   σs - 0.4·(200 + 6.0606)·2.9 = -39.03 < 0.6·200 → σd = 120, εsm - εcm = 0.6 ‰
//   k2 = (ε1 + ε2)/(2ε1) = 1; sr,max = 3.4·30 + 0.8·1·0.425·12/0.005 = 918 mm
//   w = 918·0.6e-3 = 0.5508 mm; φlim = (0.3/0.0006 - 102)·0.005/0.34 = 5.853 mm
// Check only (mode 0): the areas stay, the results stand in the record. The
// minimum stage gives 2.9·1000/280 = 10.357 cm² per face.
TEST(Rissnachweis, CentralTensionMethodFour) {
  Riss_Material m;
  Riss15 r = Wand(&m.s, 200.0, 0.0, 5.0, 4, 0);
  EXPECT_EQ(Rissnachweis(1, &r), 0);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(r.As[i], 5.0);
    EXPECT_NEAR(r.sigma_s[i], 200.0, 0.01);
    EXPECT_NEAR(r.eps_diff[i], 0.6, 1e-4);
    EXPECT_NEAR(r.sr_max[i], 918.0, 0.01);
    EXPECT_NEAR(r.eps_term[i], 0.5508, 1e-4);
    EXPECT_NEAR(r.diameter[i], 5.853, 0.001);
    EXPECT_NEAR(r.Act_w[i], 1000.0, 1e-9);
    EXPECT_NEAR(r.As_min[i], 10.357, 0.001);
  }
  EXPECT_NEAR(r.eps_bottom, 1.0, 1e-3);
  EXPECT_NEAR(r.eps_top, 1.0, 1e-3);
  EXPECT_NEAR(r.fct_eff, 2.9, 1e-12);
  EXPECT_NEAR(r.fct_eff_min, 2.9, 1e-12);
}

// Design (mode 1), method 1 after Table 7.2N, same tension on 2 × 3.5 cm²:
//   pass 0: σs = 1000/3.5 = 285.71, φ*s = 10 + 2·34.29/40 = 11.714 < 12;
//   ratio 12/11.714 = 1.0244, √ = 1.0121 below max(1 + 0.1/3.5, 1.001)
//   = 1.02857 → As = 3.6 cm²
//   pass 1: σs = 277.78, φ*s = 12 + 4·2.22/40 = 12.222 ≥ 12 → satisfied.
// No reinforcement, concrete without tension (fctm 0) and N = 5 kN, check
// only, method 0: both tensioned layers start with 0.1 cm²;
// σs = 2.5 kN / 0.1 cm² = 250 N/mm², εs = 250/200000 = 1.25 ‰.
TEST(Rissnachweis, RaisesUntilTheDiameterIsAdmissible) {
  Riss_Material m;
  Riss15 r = Wand(&m.s, 200.0, 0.0, 3.5, 1, 1);
  EXPECT_EQ(Rissnachweis(1, &r), 0);
  EXPECT_NEAR(r.As[0], 3.6, 1e-9);
  EXPECT_NEAR(r.As[1], 3.6, 1e-9);
  EXPECT_NEAR(r.sigma_s[0], 1000.0 / 3.6, 0.01);
  EXPECT_NEAR(r.diameter[0], 12.222, 0.001);

  m.s.Beton[0].fctm = 0.0;
  Riss15 s = Wand(&m.s, 5.0, 0.0, 0.0, 0, 0);
  s.restraint = 2;
  EXPECT_EQ(Rissnachweis(1, &s), 0);
  EXPECT_NEAR(s.As[0], 0.1, 1e-12);
  EXPECT_NEAR(s.As[1], 0.1, 1e-12);
  EXPECT_NEAR(s.sigma_s[0], 250.0, 0.01);
  EXPECT_NEAR(s.diameter[0], 1.25, 1e-5);
}

// N = M = 0 skips the crack-width stage (areas as handed in) but gives the
// minimum reinforcement; the equal-faces switch gives both faces the larger
// value; an unsupported kind ends with -1.0 and no minimum stage.
TEST(Rissnachweis, OnlyMinimumAndRefusal) {
  Riss_Material m;
  Riss15 r = Wand(&m.s, 0.0, 0.0, 2.5, 1, 1);
  r.diameter[1] = 10.0;
  r.symmetric = 1;
  EXPECT_EQ(Rissnachweis(1, &r), 0);
  EXPECT_EQ(r.As[0], 2.5);
  EXPECT_EQ(r.diameter[0], 0.0);
  // top face φ 10: Table 7.2N, wk 0.3: 10 mm ↔ 320 N/mm², 2.9·1000/320 = 9.0625;
  // equal faces: both take the larger 10.357
  EXPECT_NEAR(r.As_min[0], 10.357, 0.001);
  EXPECT_NEAR(r.As_min[1], 10.357, 0.001);

  Riss15 k = Wand(&m.s, 100.0, 0.0, 2.5, 1, 1);
  k.kind = 4;
  EXPECT_EQ(Rissnachweis(1, &k), 1);
  EXPECT_EQ(k.As[0], -1.0);
  EXPECT_EQ(k.As_min[0], 0.0);
}

}  // namespace
}  // namespace kuvo

namespace kuvo {
namespace {

// Circle r = 20 cm, d1 = 5 cm, φ 12, central restraint, minimum only: the
// kernel sees the square of equal area s = √(π·20²) = 35.4491 cm,
// A = 1256.637 cm², Nr = 2.9·0.1256637·1000 = 364.425 kN, σN = 2.9;
// k = 1 - 0.007·5.4491 = 0.961856; Act = A/2 = 628.319 per layer;
// hc = 2.5·5 = 12.5 < ht/2, m < 1, σs = 280;
// per layer 0.961856·2.9·628.319/280 = 6.25936 cm², the whole 12.5187 cm²
// in layer 0 (the ring), 0 in layer 1.
TEST(Rissnachweis, CircleMinimumInTheRing) {
  Riss_Material m;
  Riss15 r = Wand(&m.s, 0.0, 0.0, 0.0, 1, 1);
  r.kind = 3;
  r.h = 20.0;
  r.b = 0.0;
  r.d_bottom = r.d_top = 5.0;
  r.N_restraint = 2.9 * 0.1256637 * 1000.0;
  EXPECT_EQ(Rissnachweis(1, &r), 0);
  EXPECT_NEAR(r.As_min[0], 12.5187, 0.001);
  EXPECT_EQ(r.As_min[1], 0.0);
  EXPECT_NEAR(r.k, 0.961856, 1e-6);
}

}  // namespace
}  // namespace kuvo
