// Minimum reinforcement for restraint cracking, worked by hand per layer.
#include <gtest/gtest.h>

#include <cmath>

#include "concrete/checks/riss.h"
#include "concrete/checks/schub_material.h"

namespace kuvo {
namespace {

// A wall strip b = 100 cm, h = 20 cm, both layers φ 12 at d1 = 4 cm.
struct Wand {
  double phi[2] = {12.0, 12.0};
  double c[2] = {3.4, 3.4};
  double Act[2] = {}, As_min[2] = {}, kc[2] = {}, Ac_eff[2] = {}, M_cr[2] = {}, sigma_s[2] = {};
  RissKern15 k;

  Wand(StahlBeton_Struct* m, int restraint, double Nr, double wk = 0.3) {
    Init0_RissKern15_Struct(&k);
    k.n = 2;
    k.method = 1;
    k.restraint = restraint;
    k.N_restraint = Nr;
    k.plate = 1;
    k.diameter = phi;
    k.cover = c;
    k.wk0 = k.wk1 = wk;
    k.kzt = 1.0;
    k.d1_top = k.d1_bottom = k.d1_top_copy = k.d1_bottom_copy = 4.0;
    k.b = 100.0;
    k.h = k.h_copy = 20.0;
    k.h_half = 10.0;
    k.A = 2000.0;
    k.I = 100.0 * 20.0 * 20.0 * 20.0 / 12.0;
    k.zs = 10.0;
    k.material = m;
    k.Act = Act;
    k.As_min = As_min;
    k.kc = kc;
    k.Ac_eff = Ac_eff;
    k.M_cr = M_cr;
    k.sigma_s = sigma_s;
  }
};

// C30/37 (fctm 2.9) with B500 (Es 200000).
struct C30_37 : Material {
  explicit C30_37(Norm norm) : Material(norm, 30.0, 2.9) {
    beton().Guete = 9;
    get()->Stahl[0].Es = 200000.0;
  }
};

// EN 1992-1-1 7.3.2, recommended values, central restraint:
//   Nr = fctm·A = 2.9 N/mm² · 0.2 m² · 1000 = 580 kN, σN = 10·580/2000 = 2.9
//   fct,eff = min(2.9, σN) = 2.9, k = 1.0 (h = 200 mm), kc = 1.0
//   Act = b·h / 2 per face = 1000 cm² (σN reaches fct,eff)
//   φ* = 12·2.9/2.9 = 12; hc = 2.5·d1 = 10 cm, Ac,eff = 1000 cm²,
//   m = 0.4·1·1·1000/1000 < 1 → 1; Table 7.2N, wk 0.3: φ 12 ↔ σs = 280
//   As,min = kc·k·fct,eff·Act/σs = 2.9·1000/280 = 10.357 cm² per face
// Bending restraint (Nr = 0): ht = z = 10 cm, σc(h/2) = 0 → kc = 0.4,
//   Act = 1000 cm², hcr = ht/3 = 3.33 < hc = 10 → hc = 3.33, then
//   hcr + 0.001 < d1 and hc < ht/2 → hc = 5, Ac,eff = 500 cm²;
//   m = 0.4·0.4·1000/500 < 1; σs = 280; As,min = 0.4·2.9·1000/280 = 4.143 cm²;
//   Mcr = fct·b·h²/6 = 2.9·1000·200²/6 Nmm = 19.33 kNm.
// German annex, bending, plate: k = 0.8·1.0, σs = √(wk·6·Es·2.9/φ*)
//   = √(0.3·6·200000·2.9/12) = √87000 = 294.958; As,min = 0.4·0.8·2.9·1000/294.958
//   = 3.1462 cm².
TEST(RissKern, EurocodeWallPerFace) {
  struct Fall {
    Norm norm;
    bool deutsch;
    int restraint;
    double Nr, As, kc, Act, Ac_eff, sigma;
  };
  const Fall faelle[] = {
      {Norm::EN1, false, 1, 580.0, 10.357, 1.0, 1000.0, 1000.0, 280.0},
      {Norm::EN1, false, 0, 0.0, 4.1429, 0.4, 1000.0, 500.0, 280.0},
      {Norm::EN1, true, 0, 0.0, 3.1462, 0.4, 1000.0, 500.0, 294.958},
  };
  for (const Fall& f : faelle) {
    C30_37 m(f.norm);
    m.nad().Variant = f.deutsch ? 1 : 0;
    Wand w(m.get(), f.restraint, f.Nr);
    EXPECT_EQ(Calc_Riss_Mindestbewehrung(&w.k), 1);
    for (int i = 0; i < 2; ++i) {
      EXPECT_NEAR(w.As_min[i], f.As, 0.001) << f.restraint << f.deutsch;
      EXPECT_NEAR(w.kc[i], f.kc, 1e-9);
      EXPECT_NEAR(w.Act[i], f.Act, 1e-6);
      EXPECT_NEAR(w.Ac_eff[i], f.Ac_eff, 1e-6);
      EXPECT_NEAR(w.sigma_s[i], f.sigma, 0.001);
    }
    EXPECT_NEAR(w.k.fct_eff, 2.9, 1e-9);
    if (f.restraint == 0) {
      EXPECT_NEAR(w.M_cr[0], 19.333, 0.001);
      EXPECT_NEAR(w.M_cr[1], -19.333, 0.001);
    }
  }
}

// k of EN 1992-1-1 7.3.2 (2) at h = 55 cm: 1 - 0.007·25 = 0.825; with the
// German annex on the plate thickness 0.8·0.825 = 0.66.
TEST(RissKern, FactorKAtFiftyFive) {
  for (const bool deutsch : {false, true}) {
    C30_37 m(Norm::EN1);
    m.nad().Variant = deutsch ? 1 : 0;
    Wand w(m.get(), 0, 0.0);
    w.k.h = w.k.h_copy = 55.0;
    w.k.zs = 27.5;
    w.k.A = 5500.0;
    w.k.I = 100.0 * 55.0 * 55.0 * 55.0 / 12.0;
    Calc_Riss_Mindestbewehrung(&w.k);
    EXPECT_NEAR(w.k.k, deutsch ? 0.66 : 0.825, 1e-12);
  }
}

// hc,ef/d1 of the German rules: r = h/d1 (×2 central): r ≤ 10 → 0.25·r,
// 10 < r ≤ 60 → 2.5 + 0.05·(r - 10), r > 60 → 5.0; other methods 2.5.
TEST(RissKern, WirkungsbereichFaktor) {
  struct Fall {
    double h, d1;
    int method, restraint;
    double F;
  };
  const Fall faelle[] = {
      {20, 4, 1, 0, 1.25}, {20, 4, 1, 1, 2.5},  {60, 4, 1, 0, 2.75}, {100, 1, 4, 1, 5.0},
      {20, 4, 2, 0, 2.5},  {20, 0, 1, 0, 2.5},  {20, 4, 1, 2, 2.5},
  };
  for (const Fall& f : faelle)
    EXPECT_DOUBLE_EQ(Get_Wirkungsbereich_Faktor(f.h, f.d1, f.method, f.restraint), f.F) << f.h << " " << f.d1;
}

// DIN 1045 (7.88) 17.6.2, B 25, central restraint, crack class 1 (row 1):
//   fct = 0.25·βWN^(2/3) = 0.25·25^(2/3) = 2.13747; φ* = 12 (h/(10·d1) = 0.5 → 1)
//   row 1: 12 mm ↔ 280 N/mm²; Act = b·h/2 = 1000 cm²
//   As,min = 1.0·2.13747/280·1000 = 7.6338 cm²; k = 0.83.
// ÖNORM B 4700, C20/25 (fc = 25), central: k = 0.8, Act = 1000, m = 0.5,
//   φ* = 8/0.5 = 16: 0.3 mm table 0.36 %, 0.15 mm table 0.54 %;
//   wk 0.3: ρ = 0.8·0.01·0.36·2 → 5.76 cm²; wk 0.25: ratio on the line over
//   wk 0.54 + (0.36 - 0.54)·10/15 = 0.42 → 6.72 cm².
TEST(RissKern, OlderCodesTables) {
  {
    Material m(Norm::DIN1045_788, 25.0, 2.6);
    m.get()->Stahl[0].Es = 200000.0;
    Wand w(m.get(), 1, 0.0);
    w.k.crack_class = 1;
    Calc_Riss_Mindestbewehrung(&w.k);
    EXPECT_NEAR(w.As_min[0], 7.6338, 0.0005);
    EXPECT_NEAR(w.As_min[1], 7.6338, 0.0005);
    EXPECT_DOUBLE_EQ(w.k.k, 0.83);
  }
  for (const double wk : {0.3, 0.25}) {
    Material m(Norm::Oenorm, 20.0, 2.2);
    m.beton().Guete = 7;
    m.get()->Stahl[0].Es = 200000.0;
    Wand w(m.get(), 1, 0.0, wk);
    w.phi[0] = w.phi[1] = 8.0;
    Calc_Riss_Mindestbewehrung(&w.k);
    EXPECT_NEAR(w.As_min[0], wk == 0.3 ? 5.76 : 6.72, 1e-9) << wk;
    EXPECT_DOUBLE_EQ(w.kc[0], 0.5);
  }
}

// Statuses and refusals: φ* ≥ 40 with wk 0.4 lies beyond Table 7.2N (-6.0);
// a negative crack class has no row of the DIN 1045 table (-6.0, never a
// row outside it); a restraint force of zero under central restraint leaves
// fct,eff = 0 (-1.0, never a division by zero); glass-fibre bars with the
// table method are refused (-1.0, answer 0); restraint kind 2 computes
// nothing; a layer without diameter gets nothing.
TEST(RissKern, StatusesAndRefusals) {
  {
    C30_37 m(Norm::EN1);
    Wand w(m.get(), 1, 580.0, 0.4);
    w.phi[0] = w.phi[1] = 40.0;
    EXPECT_EQ(Calc_Riss_Mindestbewehrung(&w.k), 1);
    EXPECT_EQ(w.As_min[0], -6.0);
  }
  {
    Material m(Norm::DIN1045_788, 25.0, 2.6);
    Wand w(m.get(), 1, 0.0);
    w.k.crack_class = -1;
    Calc_Riss_Mindestbewehrung(&w.k);
    EXPECT_EQ(w.As_min[0], -6.0);
  }
  {
    C30_37 m(Norm::EN1);
    Wand w(m.get(), 1, 0.0);
    Calc_Riss_Mindestbewehrung(&w.k);
    EXPECT_EQ(w.As_min[0], -1.0);
    EXPECT_TRUE(std::isfinite(w.As_min[1]));
  }
  {
    C30_37 m(Norm::EN1);
    m.get()->Stahl[0].Guete = 5;
    Wand w(m.get(), 1, 580.0);
    EXPECT_EQ(Calc_Riss_Mindestbewehrung(&w.k), 0);
    EXPECT_EQ(w.As_min[0], -1.0);
  }
  {
    C30_37 m(Norm::EN1);
    Wand w(m.get(), 2, 580.0);
    w.As_min[0] = w.Act[0] = 7.0;
    EXPECT_EQ(Calc_Riss_Mindestbewehrung(&w.k), 1);
    EXPECT_EQ(w.As_min[0], 0.0);
    EXPECT_EQ(w.Act[0], 0.0);
  }
  {
    C30_37 m(Norm::EN1);
    Wand w(m.get(), 1, 580.0);
    w.phi[1] = 0.0;
    Calc_Riss_Mindestbewehrung(&w.k);
    EXPECT_NEAR(w.As_min[0], 10.357, 0.001);
    EXPECT_EQ(w.As_min[1], 0.0);
    EXPECT_EQ(w.Act[1], 0.0);
  }
}

}  // namespace
}  // namespace kuvo
