// Fatigue check and its driver: records, EN 1992-1-1 6.8 formulas, stress
// ranges of the bars with the raising of the reinforcement, groups.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "concrete/checks/ermued.h"
#include "concrete/checks/gzt.h"
#include "concrete/checks/gzt_fixture.h"
#include "concrete/checks/gzt_treiber.h"
#include "concrete/checks/kriech.h"

namespace kuvo {
namespace {

TEST(Schwingnachweis, RecordStartValues) {
  Swing15 r;
  r.design_mode = 0;
  r.alpha_stirrups = 0.0;
  r.As_bottom = 3.0;
  Init0_Swing15_Struct(&r);
  EXPECT_EQ(r.alpha_stirrups, 90.0);
  EXPECT_EQ(r.design_mode, 1);
  EXPECT_EQ(r.N_list, nullptr);
  EXPECT_EQ(r.M_list, nullptr);
  EXPECT_EQ(r.V_list, nullptr);
  EXPECT_EQ(r.material, nullptr);
  EXPECT_EQ(r.As_bottom, 0.0);
  Schub_Torsion_Daten s;
  s.N = 5.0;
  Init0_Schub15_Struct(&s);
  EXPECT_EQ(s.alpha, 90.0);
  EXPECT_EQ(s.sigma_s, 300.0);
  EXPECT_EQ(s.fuge_index, 2);
  EXPECT_EQ(s.vmin_pruefen, 1);
  EXPECT_EQ(s.N, 0.0);
  EXPECT_EQ(s.k_gurt_o, 0.0);
}

// EN 1992-1-1 Eq. (6.76): fck 30, αcc 0.85, γc 1.5, k1 0.85, βcc(28) = 1:
//   fcd,fat = 0.85·1.0·17.0·(1 - 30/250) = 0.85·17·0.88 = 12.716 N/mm².
// Eq. (6.72): σc,min 5, σc,max 10: E = 10/12.716 = 0.786411, R = 0.5,
//   E + (3/7)·√0.5 = 0.786411 + 0.303046 = 1.089457.
// 6.8.7 (2): σc,min/fcd,fat = 0.9 → 0.5 + 0.405 = 0.905 > 0.9 + 0.001 → -1.0;
//   0.8 → 0.86, E/0.86; fck 60: limit 0.8, 0.86 → -1.0.
TEST(Schwingnachweis, ConcreteFormulas) {
  EXPECT_NEAR(Calc_fcd_fat(0.85, 1.0, 0.85, 30.0, 1.5), 12.716, 1e-12);
  EXPECT_NEAR(Calc_Ermuedung_Beton_6_72(5.0, 10.0, 12.716), 1.089457, 1e-6);
  double rhs = 0.0;
  EXPECT_EQ(Calc_Ermuedung_Vereinfacht(0.5, 0.9, 30.0, &rhs), -1.0);
  EXPECT_NEAR(rhs, 0.905, 1e-12);
  EXPECT_NEAR(Calc_Ermuedung_Vereinfacht(0.5, 0.8, 30.0, &rhs), 0.5 / 0.86, 1e-12);
  EXPECT_EQ(Calc_Ermuedung_Vereinfacht(0.5, 0.8, 60.0, &rhs), -1.0);
}

// Growth of the reinforcement: As 0.1 with r 4: √4 = 2 equals the lower
// bound 1 + 0.1/0.1: first pass at most 1.1 (0.11 cm²), later 2 (0.2 cm²,
// As ≤ 0.001·A); r 2.25: √ = 1.5 below the bound 2 → 2 in any pass; As 5
// (above 0.001·A = 2) with r 4 in a later pass → at most 1.5.
TEST(Schwingnachweis, GrowthFactor) {
  EXPECT_NEAR(0.1 * Calc_Gzt_Wachstum(4.0, 0.1, 0.1, true, 2000.0), 0.11, 1e-12);
  EXPECT_NEAR(0.1 * Calc_Gzt_Wachstum(4.0, 0.1, 0.1, false, 2000.0), 0.2, 1e-12);
  EXPECT_DOUBLE_EQ(Calc_Gzt_Wachstum(2.25, 0.1, 0.1, true, 2000.0), 2.0);
  EXPECT_DOUBLE_EQ(Calc_Gzt_Wachstum(4.0, 5.0, 0.1, false, 2000.0), 1.5);
}

struct Zustaende {
  double N[3] = {200.0, 100.0, 100.0};
  double M[3] = {0.0, 0.0, 0.0};
};

Swing15 Wand(StahlBeton_Struct* m, Zustaende& z, int n, double adm) {
  Swing15 r;
  Init0_Swing15_Struct(&r);
  r.n_states = n;
  r.N_list = z.N;
  r.M_list = z.M;
  r.kind = 5;
  r.b = 100.0;
  r.h = 20.0;
  r.d_top = r.d_bottom = 4.0;
  r.material = m;
  r.check_steel = 1;
  r.dsigma_s_adm = adm;
  r.As_bottom = r.As_top = 5.0;
  return r;
}

// Central tension 200 and 100 kN on 2 × 5 cm² (γF,fat 1.0): per layer
// ΔN = 50 kN, Δσ = 500/As = 100 N/mm².
//   admissible 141.3 (162.5/1.15): satisfied, σs,max 200, σs,min 100.
//   admissible 80: As,req = 500/80 = 6.25; r = 6.25/As per pass, the same
//   sequence as the stress check: 5 → 5.5 → 5.863020 → 6.053418 →
//   6.153418 → 6.253418.
// Identical states: nothing varies, areas unchanged, result 0. One state:
// failure, -1.0 both, result 1.
TEST(Schwingnachweis, SteelStressRanges) {
  Gzt_Material m;
  {
    Zustaende z;
    Swing15 r = Wand(&m.s, z, 2, 162.5 / 1.15);
    EXPECT_EQ(Schwingnachweis(1, &r), 0);
    EXPECT_EQ(r.As_bottom, 5.0);
    EXPECT_NEAR(r.sigma_s_max[0], 200.0, 0.01);
    EXPECT_NEAR(r.sigma_s_min[0], 100.0, 0.01);
    EXPECT_NEAR(r.sigma_s_max_given[1], 200.0, 0.01);
  }
  {
    Zustaende z;
    Swing15 r = Wand(&m.s, z, 2, 80.0);
    EXPECT_EQ(Schwingnachweis(1, &r), 0);
    EXPECT_NEAR(r.As_bottom, 6.253418, 1e-4);
    EXPECT_NEAR(r.As_top, 6.253418, 1e-4);
    EXPECT_NEAR(r.sigma_s_max_given[0], 200.0, 0.01);
  }
  {
    Zustaende z;
    z.N[0] = 100.0;
    Swing15 r = Wand(&m.s, z, 2, 80.0);
    EXPECT_EQ(Schwingnachweis(1, &r), 0);
    EXPECT_EQ(r.As_bottom, 5.0);
    EXPECT_EQ(r.sigma_s_max[0], 0.0);
  }
  {
    Zustaende z;
    Swing15 r = Wand(&m.s, z, 1, 80.0);
    EXPECT_EQ(Schwingnachweis(1, &r), 1);
    EXPECT_EQ(r.As_bottom, -1.0);
    EXPECT_EQ(r.As_top, -1.0);
  }
}

// Groups of kind 5 (m = 4) with three load cases (12 entries): group 0 is
// entries 0, 4, 8, group 1 entries 1, 5, 9.
TEST(Schwingnachweis15, Groups) {
  int idx[12];
  ASSERT_EQ(Get_Schwing_Gruppe(0, 4, 12, idx), 3);
  EXPECT_EQ(idx[0], 0);
  EXPECT_EQ(idx[1], 4);
  EXPECT_EQ(idx[2], 8);
  ASSERT_EQ(Get_Schwing_Gruppe(1, 4, 12, idx), 3);
  EXPECT_EQ(idx[0], 1);
  EXPECT_EQ(idx[1], 5);
  EXPECT_EQ(idx[2], 9);
}

// The driver: fcd,fat with t0 = 0 (28 days, βcc = 1), the annex αcc 0.85
// and k1 0.85: 12.716 N/mm² (γc of the fatigue options 1.5); γc, γs and αcc of the
// material are back after the call. Kind 5 with one load case (4 entries <
// 2·4): -3.0, result 0.
TEST(Schwingnachweis15, StrengthAndTooFewStates) {
  auto e = std::make_unique<Btn015_Eingabe>();
  Fill_Gzt_Material(&e->Material);
  e->Material.gamma_c = 1.5;
  e->Material.gamma_s = 1.15;
  e->Material.Niveau_Polynom = 1;
  e->Material.NAD_EC2->alpha_cc = 0.85;
  Last15 l[4];
  Nachweis15_Optionen& o = e->Optionen;
  o.Schwing_Lastquelle = 2;
  o.Schwing_Stahl = 1;
  o.Schwing_gamma_c = 1.5;
  o.Lasten_Schwing.Last15_Eintraege = l;
  o.Lasten_Schwing.Anzahl_Last15 = 4;
  e->Querschnittstyp = 5;
  double As[4] = {1.0, 1.0, 1.0, 1.0};
  EXPECT_EQ(Schwingnachweis_15(e.get(), l, 4, 4, As), 0);
  EXPECT_EQ(As[0], -3.0);
  EXPECT_NEAR(e->Ergebnis.Schwing_fcd_fat, 0.85 * 17.0 * 0.88, 1e-9);
  EXPECT_EQ(e->Material.gamma_c, 1.5);
  EXPECT_EQ(e->Material.gamma_s, 1.15);
  EXPECT_EQ(e->Material.Beton[0].alpha_cc, 0.85);
  Free_StahlBeton_Struct(&e->Material);
}

}  // namespace
}  // namespace kuvo

namespace kuvo {
namespace {

// Members without stirrups, simplified rule of 6.8.7 (4), with the VRd,c of
// the shear design at the two extreme states:
//   same sign (V 50 and 100): E = 100/VRd,c(max), right-hand side
//   0.5 + 0.45·50/VRd,c(min), utilisation E/rhs when rhs ≤ 0.9 + 0.001;
//   alternating (V -50 and 100): rhs = 0.5 - 50/VRd,c(min);
//   all of one size (100 and 100.0005 with Vmin/Vmax ≥ 0.999): 0.
TEST(Schwingnachweis, ShearWithoutStirrups) {
  Gzt_Material m;
  m.s.Beton[0].eta1 = 1.0;
  struct Fall {
    double V0, V1;
  };
  const Fall faelle[] = {{50.0, 100.0}, {-50.0, 100.0}, {100.0, 100.0005}};
  for (const Fall& f : faelle) {
    double N[2] = {0.0, 0.0}, M[2] = {10.0, 20.0}, V[2] = {f.V0, f.V1};
    Swing15 r;
    Init0_Swing15_Struct(&r);
    r.n_states = 2;
    r.N_list = N;
    r.M_list = M;
    r.V_list = V;
    r.kind = 0;
    r.b = 100.0;
    r.h = 20.0;
    r.d_top = r.d_bottom = 4.0;
    r.material = &m.s;
    r.check_concrete = 1;
    r.simplified = 1;
    r.shear_on = 1;
    r.fcd_fat = 12.716;
    r.As_bottom = r.As_top = 5.0;
    EXPECT_EQ(Schwingnachweis(1, &r), 0) << f.V0;
    if (f.V0 == 100.0) {
      EXPECT_EQ(r.eta_v, 0.0);
      continue;
    }
    ASSERT_GT(r.VRdc_low, 1.0);
    ASSERT_GT(r.VRdc_high, 1.0);
    const double E = 100.0 / r.VRdc_high;
    const double rhs = f.V0 > 0.0 ? 0.5 + 0.45 * 50.0 / r.VRdc_low : 0.5 - 50.0 / r.VRdc_low;
    EXPECT_NEAR(r.E_v, E, 1e-12);
    EXPECT_NEAR(r.eta_v_limit, rhs, 1e-12);
    EXPECT_NEAR(r.eta_v, rhs <= 0.901 && rhs >= 0.001 ? E / rhs : -1.0, 1e-12);
    EXPECT_EQ(r.shear_high, 100.0);
  }
}

}  // namespace
}  // namespace kuvo

namespace kuvo {
namespace {

// βcc(t0) of the fatigue strength follows the run's code, not the code the
// creep pages set last: a Eurocode run with t0 = 7 days and cement class 0
// (group S, s = 0.38, EN 1992-1-1 Eq. (3.2)) while the creep code is 1:
//   βcc = exp(0.38·(1 - √(28/7))) = exp(-0.38) = 0.683861
//   fcd,fat = 0.85·0.683861·17.0·0.88 = 8.69598 N/mm²
// (the DIN form s = 0.2 would give 10.411).
TEST(Schwingnachweis15, BetaCcOfTheRunsCode) {
  auto e = std::make_unique<Btn015_Eingabe>();
  Fill_Gzt_Material(&e->Material);
  e->Material.gamma_c = 1.5;
  e->Material.Niveau_Polynom = 1;
  e->Material.NAD_EC2->alpha_cc = 0.85;
  Last15 l[2];
  Nachweis15_Optionen& o = e->Optionen;
  o.Schwing_Lastquelle = 2;
  o.Schwing_Stahl = 1;
  o.Schwing_gamma_c = 1.5;
  o.Schwing_t0 = 7.0;
  o.Lasten_Schwing.Last15_Eintraege = l;
  o.Lasten_Schwing.Anzahl_Last15 = 1;
  double As[2] = {1.0, 1.0};
  Schwingnachweis_15(e.get(), l, 1, 2, As);
  EXPECT_NEAR(e->Ergebnis.Schwing_fcd_fat, 8.69598, 1e-4);
  Free_StahlBeton_Struct(&e->Material);
}

}  // namespace
}  // namespace kuvo
