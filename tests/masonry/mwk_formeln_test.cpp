// Masonry proof formulas, each against values worked by hand from the
// standards' equations.
#include "masonry/mwk_formeln.h"

#include <gtest/gtest.h>

#include <cmath>

#include "masonry/calc_100.h"
#include "masonry_fixture.h"

namespace kuvo {
namespace {

// Verdict: U = E/R; above 1.001 fails (0x3); from 1.0 to 1.001 stored as 1.0;
// a resistance of 0 or less, or a U that is not finite, fails with 10.0.
TEST(MwkFormeln, Urteil) {
  struct Fall { double E, R; double U; bool versagt; };
  const Fall faelle[] = {
      {1.0005, 1.0, 1.0, false},
      {1.002, 1.0, 1.002, true},
      {0.5, 1.0, 0.5, false},
      {1.001, 1.0, 1.0, false},
      {1.0, 0.0, 10.0, true},
      {1.0, -3.0, 10.0, true},    // negative resistance: never a pass
      {1.0, 1e-320, 10.0, true},  // quotient not finite
      {NAN, 1.0, 10.0, true},
  };
  for (const Fall& f : faelle) {
    std::uint32_t status = 0;
    const double U = Mwk_Urteil(f.E, f.R, &status);
    EXPECT_NEAR(U, f.U, 1e-12) << f.E << " / " << f.R;
    EXPECT_EQ(status, f.versagt ? 0x3u : 0u) << f.E << " / " << f.R;
  }
  // Plate bending stores 0.9995 as 1.0 as well.
  EXPECT_DOUBLE_EQ(Mwk_Urteil(0.9995, 1.0, 0.999).U, 1.0);
  EXPECT_DOUBLE_EQ(Mwk_Urteil(0.9995, 1.0).U, 0.9995);
}

// Buckling-length factors.
//   ρ2 (German annex, DIN β_k1), d = 0.24 m: d/6 = 0.04, d/3 = 0.08
//     e_d = 0.03 < 0.04 → 0.75; e_d = 0.06 → 0.75 + 0.25·(0.02/0.04) = 0.875;
//     e_d = 0.09 > 0.08 → 1.0
//   ρ4 with α4 = 1, h = 2.75, l = 2.0: α4·h/l = 1.375 > 1 → ρ = 2.0/(2·2.75) = 0.3636
//   DIN three-sided, β = 1, h = 3.0, l = 0.3: 3/(1 + (3/0.9)²) = 0.248 < 0.3·h → 0.9
//   free-standing, r = 1: 2·h·√(3/3) = 2·h
TEST(MwkFormeln, Knicklaengenfaktoren) {
  struct Fall { double e_d, rho2; };
  for (const Fall f : {Fall{0.03, 0.75}, Fall{0.06, 0.875}, Fall{0.09, 1.0}})
    EXPECT_NEAR(Mwk_rho2_NA(f.e_d, 0.24), f.rho2, 1e-9) << f.e_d;
  EXPECT_DOUBLE_EQ(Mwk_rho2_allgemein(0.03, 0.24), 0.75);
  EXPECT_DOUBLE_EQ(Mwk_rho2_allgemein(0.061, 0.24), 1.0);
  EXPECT_NEAR(Mwk_rho4(1.0, 1.0, 2.75, 2.0), 0.364, 5e-4);
  EXPECT_NEAR(Mwk_hef_DIN_dreiseitig(1.0, 3.0, 0.3), 0.9, 1e-12);
  EXPECT_NEAR(Mwk_hef_freistehend(3.0, 1.0), 6.0, 1e-12);
  // α of the unit format: overlap 100/248 = 0.40 → 1.0; 80/248 = 0.32 with
  // h_St/l_St = 248/248 = 1.0 → α3 0.83, α4 0.67.
  EXPECT_DOUBLE_EQ(Mwk_alpha_Steinformat(100, 248, 248, 4), 1.0);
  EXPECT_DOUBLE_EQ(Mwk_alpha_Steinformat(80, 248, 248, 3), 0.83);
  EXPECT_DOUBLE_EQ(Mwk_alpha_Steinformat(80, 248, 248, 4), 0.67);
}

// Shear distribution factor c from h/l: 1.5 → 1.0 + 0.5·0.5 = 1.25; 0.8 → 1.0;
// 2.4 → 1.5.
TEST(MwkFormeln, SchubverteilungC) {
  struct Fall { double h, l, c; };
  for (const Fall f : {Fall{3.0, 2.0, 1.25}, Fall{2.4, 3.0, 1.0}, Fall{2.4, 1.0, 1.5}})
    EXPECT_NEAR(Mwk_c_Schub(f.h, f.l), f.c, 1e-12) << f.h / f.l;
}

// f_vk2 = 0.45·f_bt·√(1 + σ/f_bt): f_bt 0.4, σ 0.625 → 0.18·√2.5625 = 0.288141;
// f_bt 0 → 0 (the limit), never NaN. EC 6 limit 0.065·f_b = 0.78 for f_b 12,
// 0.045·12 = 0.54 with unfilled joints.
TEST(MwkFormeln, Schubfestigkeit) {
  EXPECT_NEAR(Mwk_fvk2(0.4, 0.625), 0.288141, 1e-6);
  EXPECT_EQ(Mwk_fvk2(0.0, 0.625), 0.0);
  EXPECT_EQ(Mwk_fvk2(0.0, 0.0), 0.0);
  EXPECT_NEAR(Mwk_fvk_Grenze_EC6(12.0, 0), 0.78, 1e-12);
  EXPECT_NEAR(Mwk_fvk_Grenze_EC6(12.0, 1), 0.54, 1e-12);
  EXPECT_NEAR(Mwk_fvk1(0.5, 0.22, 0.5), 0.31, 1e-12);
}

// Partial-area factors: near the end, a1 = 2·l1 → 1 + 0.1·2 = 1.2; a1 = 8·l1
// → 1.8 cut to 1.5. General rule with a1 = 0 and the ratio 0.45:
// (1 + 0)·(1.5 − 0.495) = 1.005; β_zul = 1.25 + 100/(2·250) = 1.45, with a1 = 300:
// 1.25 + 0.6 → 1.5.
TEST(MwkFormeln, Teilflaechenfaktor) {
  EXPECT_NEAR(Mwk_beta_Randnah(20.0, 10.0), 1.2, 1e-12);
  EXPECT_NEAR(Mwk_beta_Randnah(80.0, 10.0), 1.5, 1e-12);
  EXPECT_NEAR(Mwk_beta_Allgemein(0.0, 250.0, 0.45), 1.005, 1e-12);
  EXPECT_NEAR(Mwk_beta_Grenze(100.0, 250.0), 1.45, 1e-12);
  EXPECT_NEAR(Mwk_beta_Grenze(300.0, 250.0), 1.5, 1e-12);
}

// f_xk2 = min((α·f_vk0 + 0.6·σ)·ü/h_St, 0.5·f_bt ≤ 0.70):
//   f_bt 1.6: 0.5·1.6 = 0.80 → 0.70; (0.22 + 0.6·2.0)·1.0 = 1.42 → 0.70
//   f_bt 0.4: 0.20; (0.5·0.22 + 0)·0.4 = 0.044 → 0.044
TEST(MwkFormeln, Biegezugfestigkeit) {
  EXPECT_NEAR(Mwk_fxk2_Rechenwert(1.0, 0.22, 2.0, 1.0, 1.6), 0.70, 1e-12);
  EXPECT_NEAR(Mwk_fxk2_Rechenwert(0.5, 0.22, 0.0, 0.4, 0.4), 0.044, 1e-12);
  // m_Rd = f_xd·t²/6·1000: 0.2·0.0576/6·1000 = 1.92 kNm/m
  EXPECT_NEAR(Mwk_mRd(0.2, 0.24), 1.92, 1e-12);
}

// Special proofs:
//   a_min: 36.5 cm → 0.45·0.365 = 0.164; 30 cm → 0.15; 17.5 cm → 0.10
//   erf λ = 20 − 500/(0.1·1725·5) = 20 − 0.5797 = 19.42
//   β of basement walls, four-sided with l = 1.5·h: 60 − 20·1.5 = 30;
//   two-axis factor f: 0.5 + 0.5·(1.5h − h)/h = 0.75
TEST(MwkFormeln, Sondernachweise) {
  EXPECT_NEAR(Mwk_Auflagertiefe_min(0.365), 0.16425, 1e-12);
  EXPECT_NEAR(Mwk_Auflagertiefe_min(0.30), 0.15, 1e-12);
  EXPECT_NEAR(Mwk_Auflagertiefe_min(0.175), 0.10, 1e-12);
  EXPECT_NEAR(Mwk_Schlankheit_erf(1725.0, 5.0), 19.42, 5e-3);
  EXPECT_NEAR(Mwk_Schlankheit_erf(1725.0, 2.0), 18.55, 5e-3);
  EXPECT_NEAR(Mwk_beta_Keller(3, 3.75, 2.5), 30.0, 1e-12);
  EXPECT_NEAR(Mwk_beta_Keller(1, 3.75, 2.5), 20.0, 1e-12);
  EXPECT_NEAR(Mwk_beta_Keller(3, 2.0, 2.5), 40.0, 1e-12);
  EXPECT_NEAR(Mwk_Faktor_Keller(3, 3.75, 2.5), 0.75, 1e-12);
  EXPECT_NEAR(Mwk_Faktor_Keller(1, 1.0, 2.5), 1.0, 1e-12);
}

// Edge strain, l = 4 m, e = 1.0 m, N = 100 kN, t = 0.24 m, f_k = 5:
//   l_c = 1.5·(4 − 2) = 3.0 m; σ_D = 2·100/(3.0·0.24)·0.001 = 0.278 N/mm²
//   ε_D = 0.278/5000 = 0.0556 ‰; ε_Z = 0.0556·(4/3 − 1) = 0.0185 ‰
TEST(MwkFormeln, Randdehnung) {
  const double lc = Mwk_Ueberdrueckte_Laenge(4.0, 1.0);
  EXPECT_NEAR(lc, 3.0, 1e-12);
  EXPECT_NEAR(Mwk_Randdehnung(100.0, 4.0, lc, 0.24, 5.0), 0.0185e-3, 0.00005e-3);
  EXPECT_DOUBLE_EQ(Mwk_Randdehnung(100.0, 4.0, 0.0, 0.24, 5.0), 10.0);
}

// Buckling reduction factors, λ = 2.5/0.24 = 10.4167, e_m = 0.0155556, t = 0.24:
//   DIN: Φ0 = 1 − 2·0.0155556/0.24 = 0.870370; Φm = 1.14·0.870370 − 0.024·10.4167
//        = 0.742222
//   Annex G with f_k 5, E 5000: λ̄ = 10.4167·√0.001 = 0.329404;
//        u = (0.329404 − 0.063)/(0.73 − 1.17·0.0648148) = 0.407242;
//        Φm = 0.870370·e^(−0.082923) = 0.801108
//   creep: e_mk = 0.002·1.5·2.5·√(0.0155556/0.24) = 0.0019094
TEST(MwkFormeln, Knicken) {
  const double lambda = 2.5 / 0.24, e = 0.01 + 2.5 / 450.0;
  EXPECT_NEAR(Mwk_Phi_m_DIN(Mwk_Phi_Querschnitt(e, 0.24), lambda), 0.742222, 1e-6);
  EXPECT_NEAR(Mwk_Phi_m_AnhangG(lambda, 5.0, 5000.0, e, 0.24), 0.801108, 1e-6);
  EXPECT_EQ(Mwk_Phi_m_AnhangG(lambda, 5.0, 0.0, e, 0.24), 0.0);
  EXPECT_NEAR(Mwk_e_mk(1.5, 2.5, e, 0.24), 0.0019094, 1e-7);
}

// Buckling length through the engine's function.
class MwkKnicklaenge : public test::MasonryTest {
 protected:
  void SetUp() override {
    MasonryTest::SetUp();
    o = Make_Stab_MwkOps(9);
    ASSERT_NE(o, nullptr);
    o->Knickwert = 0.0;
    o->Massivdecke = 0;
  }
  void TearDown() override {
    Free_Stab_MwkOps(o);
    MasonryTest::TearDown();
  }
  Stab_MwkOps* o = nullptr;
};

TEST_F(MwkKnicklaenge, KnickwertInBeidenNormen) {
  o->Knickwert = 0.8;
  EXPECT_NEAR(Calc_Mwk_Knicklaenge(1, 0.24, 3.0, 4.0, 1.0, 0.0, o, nullptr), 2.4, 1e-12);
  Use_Annex(1);
  EXPECT_NEAR(Calc_Mwk_Knicklaenge(1, 0.24, 3.0, 4.0, 1.0, 0.0, o, &annex_), 2.4, 1e-12);
}

TEST_F(MwkKnicklaenge, Regeln) {
  // Free-standing, r = 1: 2·h, both codes.
  EXPECT_NEAR(Calc_Mwk_Knicklaenge(0, 0.24, 3.0, 4.0, 1.0, 0.0, o, nullptr), 6.0, 1e-12);
  // DIN three-sided floor 0.3·h.
  EXPECT_NEAR(Calc_Mwk_Knicklaenge(2, 0.24, 3.0, 0.3, 1.0, 0.0, o, nullptr), 0.9, 1e-12);
  // DIN four-sided h > l: 0.5·l.
  EXPECT_NEAR(Calc_Mwk_Knicklaenge(3, 0.24, 3.0, 2.0, 1.0, 0.0, o, nullptr), 1.0, 1e-12);
  // Slab bearing under DIN: β_k1 0.75 for a small head eccentricity.
  o->Massivdecke = 1;
  EXPECT_NEAR(Calc_Mwk_Knicklaenge(1, 0.24, 3.0, 4.0, 1.0, 0.01, o, nullptr), 2.25, 1e-12);
  // Knick_Eingabe on a held wall ignores the slab bearing.
  o->Knick_Eingabe = 1;
  EXPECT_NEAR(Calc_Mwk_Knicklaenge(1, 0.24, 3.0, 4.0, 1.0, 0.01, o, nullptr), 3.0, 1e-12);
  o->Knick_Eingabe = 0;

  // German annex, slab bearing: ρ2 0.75 / 0.875 / 1.0 → h_ef = ρ2·3.0.
  Use_Annex(1);
  struct Fall { double e_d, hef; };
  for (const Fall f : {Fall{0.03, 2.25}, Fall{0.06, 2.625}, Fall{0.09, 3.0}})
    EXPECT_NEAR(Calc_Mwk_Knicklaenge(1, 0.24, 3.0, 4.0, 1.0, f.e_d, o, &annex_), f.hef, 1e-9) << f.e_d;
  // Four-sided, h 2.75, l 2.0, no slab bearing, α4 = 1 (ü/h_St = 100/248):
  // ρ = 0.364, h_ef = 1.0.
  o->Massivdecke = 0;
  EXPECT_NEAR(Calc_Mwk_Knicklaenge(3, 0.24, 2.75, 2.0, 1.0, 0.0, o, &annex_) / 2.75, 0.364, 5e-4);
  // General rules: ρ2 0.75 with a slab bearing below t/4.
  Use_Annex(0);
  o->Massivdecke = 1;
  EXPECT_NEAR(Calc_Mwk_Knicklaenge(1, 0.24, 3.0, 4.0, 1.0, 0.03, o, &annex_), 2.25, 1e-12);
  EXPECT_NEAR(Calc_Mwk_Knicklaenge(1, 0.24, 3.0, 4.0, 1.0, 0.07, o, &annex_), 3.0, 1e-12);
}

}  // namespace
}  // namespace kuvo
