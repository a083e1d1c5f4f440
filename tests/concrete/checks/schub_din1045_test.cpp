// Shear and torsion design after DIN 1045 (7.88): shear zones, reduced
// shear coverage, slabs, joints, uncracked sections in compression,
// torsion and interaction.
//
// All cases use B 25 (Table 13: τ012 0.75, τ02 1.8, τ03 3.0; slabs τ011
// 0.5 (member kind 1) and 0.35 (member kind 2), τ02 1.8), stirrups BSt 500
// (βS = 500 N/mm²) and the load factor f = 1.75, so that the design forces
// are the record's forces. Stirrups a_sw = 1.75·τ·b·100/βS (cm²/m).
#include <gtest/gtest.h>

#include <cmath>

#include "concrete/checks/schub.h"

#include "schub_material.h"

namespace kuvo {
namespace {

Schub_Torsion_Daten Balken(StahlBeton_Struct* m, double b, double h, double d, double V) {
  Schub_Torsion_Daten r = Rechteck(m, b, h, d);
  r.lastfaktor = 1.75;
  r.stahl_buegel = 2;
  r.xi = 0.3;
  r.V = V;
  r.V_red = V;
  return r;
}

// Beam b 20, h 45, d 40: z = 0.875·40 = 35 cm, τ0 = V/(20·35)·10 = V/70.
//   V 42: τ0 0.6 < 0.75: zone 1; full coverage τ = 0.6, a_sw = 1.75·0.6·20·100/500
//         = 4.2; reduced coverage τ = 0.4·0.6 = 0.24, a_sw 1.68.
//   V 84: τ0 1.2: zone 2; full τ 1.2, a_sw 8.4; reduced τ = max(0.48,
//         1.2²/1.8 = 0.8) = 0.8, a_sw 5.6.
//   V 84 with V_red 42: ρ_V = 0.5, full τ = 0.6, a_sw 4.2.
//   V 140: τ0 2.0 ≥ 1.8: zone 3 (h ≥ 30), τ 2.0, a_sw 14.0, limit τ03 3.0.
//   V 217: τ0 3.1 ≥ τ03: bit 8 (word 9), zone 3.
// Beam b 20, h 25, d 20: z = 17.5, τ0 = V/35; V 70: τ0 2.0 needs zone 3,
//   which h < 30 cm does not allow: word 9, zone 2, limit τ02 1.8.
TEST(DIN1045_Schub, BeamZones) {
  struct Fall {
    double h, d, V, V_red;
    int deckung;
    int wort, zone;
    double tau0, tau, limit, a_sw;
  };
  const Fall faelle[] = {
      {45, 40, 42, 42, 0, 0, 1, 0.6, 0.6, 0.75, 4.2},    {45, 40, 42, 42, 1, 0, 1, 0.6, 0.24, 0.75, 1.68},
      {45, 40, 84, 84, 0, 0, 2, 1.2, 1.2, 1.8, 8.4},     {45, 40, 84, 84, 1, 0, 2, 1.2, 0.8, 1.8, 5.6},
      {45, 40, 84, 42, 0, 0, 2, 1.2, 0.6, 1.8, 4.2},     {45, 40, 140, 140, 0, 0, 3, 2.0, 2.0, 3.0, 14.0},
      {45, 40, 217, 217, 0, 9, 3, 3.1, -1, 3.0, 0.0},    {25, 20, 70, 70, 0, 9, 2, 2.0, -1, 1.8, 0.0},
  };
  Material m(Norm::DIN1045_788);
  for (const Fall& f : faelle) {
    Schub_Torsion_Daten r = Balken(m.get(), 20, f.h, f.d, f.V);
    r.V_red = f.V_red;
    r.schubdeckung = f.deckung;
    EXPECT_EQ(Calc_Schub_Torsion(0, &r), f.wort) << f.V << " " << f.deckung;
    EXPECT_EQ(r.schubbereich[0], f.zone) << f.V;
    EXPECT_NEAR(r.tau0[0], f.tau0, 1e-9);
    EXPECT_NEAR(r.tau[0], f.tau, 1e-9);
    EXPECT_NEAR(r.limit, f.limit, 1e-9);
    EXPECT_NEAR(r.a_sw[0], f.a_sw, 1e-9);
    EXPECT_NEAR(r.z, 0.875 * f.d, 1e-9);
    EXPECT_NEAR(r.lastfaktor, r.z, 1e-12);  // the slot holds z afterwards
  }
}

// No shear force: results 0, zones 1.
TEST(DIN1045_Schub, NoShear) {
  Material m(Norm::DIN1045_788);
  Schub_Torsion_Daten r = Balken(m.get(), 20, 45, 40, 0);
  EXPECT_EQ(Calc_Schub_Torsion(0, &r), 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(r.tau0[i], 0.0);
    EXPECT_EQ(r.a_sw[i], 0.0);
    EXPECT_EQ(r.schubbereich[i], 1);
  }
  EXPECT_EQ(r.theta, 0.0);
  EXPECT_EQ(r.limit, 0.0);
}

// Slabs (rectangle, member kind 1): b 100, h 60, d 56, z = 49, τ0 = V/490.
//   Reduction of τ011 without staggering: r = 20/60 + 0.33 = 0.6633,
//   r·0.5 = 0.3317; with staggering r = 12/60 + 0.6 = 0.8, r·0.5 = 0.4.
//   τ0 0.33 (V 161.7): zone 1, limit 0.5; τ0 0.335 (V 164.15): zone 2,
//   limit 1.8; staggered τ0 0.335: zone 1. With reduced coverage zone 1 needs
//   no stirrups.
//   Slab h 20, d 17: r = 20/20 + 0.33 = 1.33 → 1.0; z = 14.875,
//   τ0 = V/148.75; τ0 0.49 (V 72.8875) < 0.5: zone 1.
//   τ0 1.9 ≥ 1.8 (V 931): zone 3 not allowed in slabs: word 9, zone 2.
TEST(DIN1045_Schub, SlabZonesAndReduction) {
  struct Fall {
    double h, d, V, staffel;
    int deckung, wort, zone;
    double limit, tau;
  };
  const Fall faelle[] = {
      {60, 56, 161.7, 0, 0, 0, 1, 0.5, 0.33},  {60, 56, 164.15, 0, 0, 0, 2, 1.8, 0.335},
      {60, 56, 164.15, 1, 0, 0, 1, 0.5, 0.335}, {60, 56, 161.7, 0, 1, 0, 1, 0.5, 0.0},
      {20, 17, 72.8875, 0, 0, 0, 1, 0.5, 0.49}, {60, 56, 931, 0, 0, 9, 2, 1.8, -1},
  };
  Material m(Norm::DIN1045_788);
  for (const Fall& f : faelle) {
    Schub_Torsion_Daten r = Balken(m.get(), 100, f.h, f.d, f.V);
    r.bauteilart = 1;
    r.staffelung = f.staffel;
    r.schubdeckung = f.deckung;
    EXPECT_EQ(Calc_Schub_Torsion(0, &r), f.wort) << f.h << " " << f.V;
    EXPECT_EQ(r.schubbereich[0], f.zone) << f.V;
    EXPECT_NEAR(r.limit, f.limit, 1e-9);
    EXPECT_NEAR(r.tau[0], f.tau, 1e-9);
    if (f.wort == 0) {
      EXPECT_NEAR(r.a_sw[0], 1.75 * f.tau * 100 * 100 / 500, 1e-9);
    }
  }
}

// Construction joint: the row becomes τ012 0, τ02 0.7·0.75 = 0.525, τ03 1.8
// for this call only. Beam 20 × 45, τ0 0.6: 0.525 ≤ 0.6 < 1.8: third zone,
// lowered to 2, limit 1.8. τ0 0.5: zone 2 lowered to 1, limit 0.525. The
// same call twice gives the same results, and a call without the joint
// afterwards finds the table unchanged (τ0 0.6 in zone 1).
TEST(DIN1045_Schub, JointRowIsACopy) {
  Material m(Norm::DIN1045_788);
  for (int lauf = 0; lauf < 2; ++lauf) {
    Schub_Torsion_Daten r = Balken(m.get(), 20, 45, 40, 42);
    r.fuge_pruefen = 1;
    EXPECT_EQ(Calc_Schub_Torsion(0, &r), 0);
    EXPECT_EQ(r.schubbereich[0], 2);
    EXPECT_NEAR(r.limit, 1.8, 1e-12);
    EXPECT_NEAR(r.a_sw[0], 4.2, 1e-9);
    Schub_Torsion_Daten s = Balken(m.get(), 20, 45, 40, 35);
    s.fuge_pruefen = 1;
    Calc_Schub_Torsion(0, &s);
    EXPECT_EQ(s.schubbereich[0], 1);
    EXPECT_NEAR(s.limit, 0.525, 1e-12);
  }
  Schub_Torsion_Daten r = Balken(m.get(), 20, 45, 40, 42);
  Calc_Schub_Torsion(0, &r);
  EXPECT_EQ(r.schubbereich[0], 1);
  EXPECT_NEAR(r.limit, 0.75, 1e-12);
}

// Axial force with the neutral axis outside the section (ξ = 0), beam
// 20 × 45, d 40, covers 5:
//   tension N 50: bit 4; z = 45 − 5 − 5 = 35; τ0 = V/70; V 42 → zone 1
//   with full coverage although reduced coverage was asked (τ 0.6); V 140 →
//   τ0 2.0 would need zone 3, not allowed in tension: 4 + 8 + 1 = 13.
//   compression N −450, V 60: bit 2; z = 2/3·45 = 30, τ0 = 60/(20·30)·10
//   = 1.0; σ = −450/900·10 = −5.0; the centroid level has τ = 1.5·60/900·10
//   = 1.0, σ1 = (−5 + √29)/2 = 0.1926, |σ1| + |σ2| = √29 = 5.385.
//   bewehrungsart 0: strut stress min(5.385, 2.9·1.0) = 2.9 ≤ 2·τ03 = 6.0,
//     θ 0; τ = max(0.1926, 0.4) = 0.4, a_sw = 1.75·0.4·20·100/500 = 2.8.
//   bewehrungsart 1: t = 0.1926/1.0; q = (1 − 0.6·1.8/1.0)·t < 0.4 → q = t;
//     θ = atan(0.1926) = 10.90°; strut stress τ0/(sin θ·cos θ) =
//     1.0·(1 + t²)/t = 5.385 ≤ 0.25·25 = 6.25.
TEST(DIN1045_Schub, AxisOutsideTheSection) {
  Material m(Norm::DIN1045_788);
  {
    Schub_Torsion_Daten r = Balken(m.get(), 20, 45, 40, 42);
    r.c_o = r.c_u = 5;
    r.xi = 0;
    r.N = 50;
    r.schubdeckung = 1;
    EXPECT_EQ(Calc_Schub_Torsion(0, &r), 4);
    EXPECT_NEAR(r.z, 35, 1e-12);
    EXPECT_NEAR(r.tau[0], 0.6, 1e-9);
    r = Balken(m.get(), 20, 45, 40, 140);
    r.c_o = r.c_u = 5;
    r.xi = 0;
    r.N = 50;
    EXPECT_EQ(Calc_Schub_Torsion(0, &r), 13);
  }
  const double s1 = (-5 + std::sqrt(29.0)) / 2;
  for (int art : {0, 1}) {
    Schub_Torsion_Daten r = Balken(m.get(), 20, 45, 40, 60);
    r.xi = 0;
    r.N = -450;
    r.bewehrungsart = art;
    EXPECT_EQ(Calc_Schub_Torsion(0, &r), 2) << art;
    EXPECT_NEAR(r.z, 30, 1e-12);
    EXPECT_NEAR(r.tau0[0], 1.0, 1e-9);
    EXPECT_NEAR(r.tau[0], 0.4, 1e-9);
    EXPECT_NEAR(r.a_sw[0], 2.8, 1e-9);
    EXPECT_EQ(r.schubbereich[0], 0);
    if (art == 0) {
      EXPECT_NEAR(r.sigma_or_strut, 2.9, 1e-9);
      EXPECT_NEAR(r.limit, 6.0, 1e-12);
      EXPECT_EQ(r.theta, 0.0);
    } else {
      EXPECT_NEAR(r.theta, std::atan(s1) * 180 / 3.14159265358979323846, 1e-6);
      EXPECT_NEAR(r.sigma_or_strut, std::sqrt(29.0), 1e-6);
      EXPECT_NEAR(r.limit, 6.25, 1e-12);
    }
  }
}

// T-beam web 20, flange 80 × 15, h 60, d 55, ξ 0.3 (x = 16.5 ≥ h_f):
//   z = 48.125, V 100: τ0 = 100/(20·48.125)·10 = 1.03896 (zone 2, limit 1.8).
//   M ≥ 0, compressed flange, overhang 30:
//     τ0_f = τ0·20·30/(80·15 + (16.5 − 15)·20) = τ0·600/1230 = 0.50681.
//   M < 0, flange on the tension side, share not given (−1) → 0.3:
//     τ0_f = τ0·20/15·0.3 = 0.41558; no overhang (flange 20 wide) → share 0.
TEST(DIN1045_Schub, FlangeConnections) {
  Material m(Norm::DIN1045_788);
  const double t0 = 100.0 / (20 * 48.125) * 10;
  struct Fall {
    double b_fo, M, tau0_f, k;
  };
  const Fall faelle[] = {{80, 10, t0 * 600 / 1230, -1}, {80, -10, t0 * 20 / 15 * 0.3, 0.3}, {20, -10, 0.0, 0.0}};
  for (const Fall& f : faelle) {
    Schub_Torsion_Daten r = Balken(m.get(), 20, 60, 55, 100);
    r.typ = 1;
    r.b_fo = f.b_fo;
    r.h_fo = 15;
    r.M = f.M;
    EXPECT_EQ(Calc_Schub_Torsion(0, &r), 0);
    EXPECT_NEAR(r.tau0[0], t0, 1e-9);
    EXPECT_NEAR(r.tau0[1], f.tau0_f, 1e-9) << f.M;
    EXPECT_EQ(r.k_gurt_o, f.k);
    EXPECT_NEAR(r.a_sw[1], 1.75 * r.tau[1] * 15 * 100 / 500, 1e-9);
  }
}

// The upside-down T of the dispatcher test with M = +100 (compression in the
// narrow stem, which after turning lies at the bottom): web 20, flange
// 40 × 45, overhang 10. The turned moment puts the flange on the tension
// side: share 0.3, τ0_f = τ0·20/45·0.3 with τ0 = 100/(20·48.125)·10.
TEST(DIN1045_Schub, TurnedTKeepsTheCompressedFlange) {
  Material m(Norm::DIN1045_788);
  Schub_Torsion_Daten r = Balken(m.get(), 40, 60, 55, 100);
  r.typ = 1;
  r.b_fo = 20;
  r.h_fo = 15;
  r.c_o = 3;
  r.c_u = 5;
  r.xi = 0.2;
  r.M = 100;
  Calc_Schub_Torsion(0, &r);
  const double t0 = 100.0 / (20 * 48.125) * 10;
  EXPECT_EQ(r.k_gurt_o, 0.3);
  EXPECT_NEAR(r.tau0[1], t0 * 20 / 45 * 0.3, 1e-9);
}

// ---------------------------------------------------------------------------
// Torsion

// Saint-Venant table: (20, 30): n 1.5, α 0.231: W_T = 0.231·20²·30 = 2772;
// (20, 20): 0.208·20³ = 1664, I_T = 0.140·20⁴ = 22400; (10, 120): n 12 ≥
// 10: 0.333·100·120 = 3996; (20, 25): n 1.25: 0.221·400·25 = 2210;
// (30, 52.5): n 1.75 between 1.5 and 2.0: α = 0.2385, W_T = 0.2385·900·52.5
// = 11269.1; below n 1 the row 1.0.
TEST(DIN1045_Torsion, RectangleTable) {
  struct Fall {
    double b, h, W, I;
  };
  const Fall faelle[] = {
      {20, 30, 2772, 0.196 * 8000 * 30}, {20, 20, 1664, 22400},          {10, 120, 3996, 0.333 * 1000 * 120},
      {20, 25, 2210, 0.171 * 8000 * 25}, {30, 52.5, 0.2385 * 900 * 52.5, 0.2125 * 27000 * 52.5},
      {20, 10, 0.208 * 400 * 10, 0.14 * 8000 * 10},
  };
  for (const Fall& f : faelle) {
    double W = -1, I = -1;
    Calc_Torsionswerte_Rechteck(f.b, f.h, &W, &I);
    EXPECT_NEAR(W, f.W, 1e-9) << f.b << " " << f.h;
    EXPECT_NEAR(I, f.I, 1e-9);
  }
}

// Rectangle 30 × 60, d 55, covers 4: W_T = 0.246·30²·60 = 13284 cm³ (n 2);
// T_s = 1000·T; τ_T = 1000·T/13284; τ02 = 1.8, a quarter 0.45.
// Core: 30 − 8 = 22 by 60 − 8 = 52: A_k = 1144 cm², u_k = 148 cm.
//   T 10: τ_T = 0.75279: a_sl = 1.75·(10000·0.5/1144)/500·100 = 1.52972
//         cm²/m (= 17.5 kNm/(2·A_k·βS)); A_sl = 1.52972·148·0.01 = 2.26399 cm².
//   T 5:  τ_T = 0.3764 < 0.45: bit 16, no reinforcement.
//   T 30: τ_T = 2.258 > 1.8: bit 32 (word 33).
// With V 90: τ0 = 90/(30·48.125)·10 = 0.62338 (zone 1); h ≥ 30:
//   η = τ_T/τ02 + τ0/τ03 = 0.75279/1.8 + 0.62338/3 = 0.62601.
TEST(DIN1045_Torsion, RectangleStressesAndReinforcement) {
  struct Fall {
    double T, V;
    int wort;
    double a_sl, A_sl, eta;
  };
  const Fall faelle[] = {
      {10, 0, 0, 1.75 * (10000 * 0.5 / 1144) / 500 * 100, 1.75 * (10000 * 0.5 / 1144) / 500 * 148, 0},
      {5, 0, 16, 0, 0, 0},
      {30, 0, 33, 0, 0, 0},
      {10, 90, 0, 1.75 * (10000 * 0.5 / 1144) / 500 * 100, 1.75 * (10000 * 0.5 / 1144) / 500 * 148,
       10000.0 / 13284 / 1.8 + 90.0 / (30 * 48.125) * 10 / 3},
  };
  Material m(Norm::DIN1045_788);
  for (const Fall& f : faelle) {
    Schub_Torsion_Daten r = Balken(m.get(), 30, 60, 55, f.V);
    r.c_o = r.c_u = 4;
    r.T = f.T;
    EXPECT_EQ(Calc_Schub_Torsion(0, &r), f.wort) << f.T << " " << f.V;
    EXPECT_NEAR(r.tau_T[0], 1000 * f.T / 13284, 1e-9);
    EXPECT_NEAR(r.a_sl_T[0], f.a_sl, 1e-9);
    EXPECT_NEAR(r.A_sl_T[0], f.A_sl, 1e-9);
    EXPECT_NEAR(r.interaktion[0], f.eta, 1e-9);
  }
  EXPECT_NEAR(1.75 * (10000 * 0.5 / 1144) / 500 * 100, 1.52972, 1e-5);
}

// Interaction of a low beam (h 25 < 30: η = (τ0 + τ_T)/τ02): b 20, d 21,
// covers 4, z = 18.375, V 36.75 → τ0 = 1.0; W_T = 2210 (n 1.25).
//   T 2.98129: τ_T = 1.349, η = 2.349/1.8 = 1.305 → reported 1.3, passes;
//   T 3.02107: τ_T = 1.367, η = 2.367/1.8 = 1.315 ≥ 1.31: bit 64 (word 65).
// Shear failing while torsion acts: bit 64 as well (V 140 at h 25: 9 + 64).
TEST(DIN1045_Torsion, Interaction) {
  struct Fall {
    double V, T;
    int wort;
    double eta;
  };
  const Fall faelle[] = {{36.75, 2.98129, 0, 1.3}, {36.75, 3.02107, 65, 2.367 / 1.8}, {140, 2.0, 73, 0.0}};
  Material m(Norm::DIN1045_788);
  for (const Fall& f : faelle) {
    Schub_Torsion_Daten r = Balken(m.get(), 20, 25, 21, f.V);
    r.c_o = r.c_u = 4;
    r.T = f.T;
    EXPECT_EQ(Calc_Schub_Torsion(0, &r), f.wort) << f.T;
    EXPECT_NEAR(r.interaktion[0], f.eta, 1e-5);
  }
}

// A ring whose bottom cover equals its outer radius has no core: bit 32.
// A T-beam whose flange core height h_fo − 2·c_o is not positive gets no
// flange torsion reinforcement.
TEST(DIN1045_Torsion, MissingCores) {
  Material m(Norm::DIN1045_788);
  Schub_Torsion_Daten r = Balken(m.get(), 30, 40, 35, 0);
  r.typ = 3;
  r.h_fo = 20;
  r.h_fu = 10;
  r.c_u = 20;
  r.T = 5;
  EXPECT_EQ(Calc_Schub_Torsion(0, &r), 33);

  Schub_Torsion_Daten t = Balken(m.get(), 20, 60, 55, 0);
  t.typ = 1;
  t.b_fo = 80;
  t.h_fo = 8;
  t.c_o = t.c_u = 4;
  t.T = 10;
  EXPECT_EQ(Calc_Schub_Torsion(0, &t), 0);
  EXPECT_GT(t.a_sl_T[0], 0.0);
  EXPECT_EQ(t.a_sl_T[1], 0.0);
}

}  // namespace
}  // namespace kuvo
