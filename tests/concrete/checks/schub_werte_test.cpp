// Gross section values, principal stresses, the dispatcher, the check
// without shear reinforcement, the resistance of shear reinforcement and the
// minimum shear reinforcement ratio.
#include <gtest/gtest.h>

#include <cmath>

#include "concrete/checks/schub.h"

#include "schub_material.h"

namespace kuvo {
namespace {

const double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------------------
// Gross section values

// Rectangle 30 × 60 (b = 30, h = 60):
//   A = 30·60 = 1800 cm², z_s = 30 cm,
//   I_y = 30·60³/12 = 540 000 cm⁴, I_z = 60·30³/12 = 135 000 cm⁴.
// T with a flange of width 0 (h 60, web 30, flange 10 thick): the web alone,
//   30 × 50 below the depth 10: A = 1500, z_s = 10 + 25 = 35,
//   I_y = 30·50³/12 = 312 500, I_z = 50·30³/12 = 112 500.
// T h 60, web 20, flange 80 × 15:
//   flange 1200 cm² at 7.5, web 20·45 = 900 cm² at 37.5; A = 2100,
//   z_s = (1200·7.5 + 900·37.5)/2100 = 42750/2100 = 20.357,
//   I_y = 80·15³/12 + 1200·12.857² + 20·45³/12 + 900·17.143² = 22500 + 198367
//       + 151875 + 264490 = 637 232 (to 1 cm⁴).
// I-section h 60, web 20, flanges 80 × 15 on top and 40 × 10 at the bottom:
//   A = 1200 + 20·35 + 400 = 2300; z_s = (1200·7.5 + 700·32.5 + 400·55)/2300
//       = 53750/2300 = 23.370.
// Full circle R = 10 (outer radius first): A = 100π = 314.16, I = π·10⁴/4 =
//   7853.98, z_s = 10; ring R 10, r 5: A = 75π = 235.62, I = π(10⁴ − 5⁴)/4 =
//   7363.11.
TEST(Bruttowerte, StandardShapes) {
  struct Fall {
    int kind;
    double h, b, h_f, b_f, h_u, b_u;
    double A, I_y, z_s, I_z, tol_I;
  };
  const Fall faelle[] = {
      {0, 60, 30, 0, 0, 0, 0, 1800, 540000, 30, 135000, 1e-6},
      {1, 60, 30, 10, 0, 0, 0, 1500, 312500, 35, 112500, 1e-6},
      {1, 60, 20, 15, 80, 0, 0, 2100, 637232, 20.357, 15.0 * 80 * 80 * 80 / 12 + 45.0 * 8000 / 12, 2.0},
      {3, 10, 0, 0, 0, 0, 0, 100 * kPi, kPi * 1e4 / 4, 10, kPi * 1e4 / 4, 1e-6},
      {3, 10, 0, 5, 0, 0, 0, 75 * kPi, kPi * (1e4 - 625) / 4, 10, kPi * (1e4 - 625) / 4, 1e-6},
  };
  for (const Fall& f : faelle) {
    double A = -1, I_y = -1, z_s = -1, I_z = -1, I_yz = -1;
    EXPECT_EQ(Calc_Bruttowerte_Standard(f.kind, f.h, f.b, f.h_f, f.b_f, f.h_u, f.b_u, &A, &I_y, &z_s, &I_z, &I_yz), 1);
    EXPECT_NEAR(A, f.A, 1e-6) << f.kind;
    EXPECT_NEAR(I_y, f.I_y, f.tol_I) << f.kind;
    EXPECT_NEAR(z_s, f.z_s, 1e-3) << f.kind;
    EXPECT_NEAR(I_z, f.I_z, 1e-6) << f.kind;
    EXPECT_EQ(I_yz, 0.0);
  }
  double A = -1, I_y = -1, z_s = -1;
  Calc_Bruttowerte_Standard(2, 60, 20, 15, 80, 10, 40, &A, &I_y, &z_s, nullptr, nullptr);
  EXPECT_NEAR(A, 2300, 1e-9);
  EXPECT_NEAR(z_s, 23.370, 1e-3);
}

TEST(Bruttowerte, NoAreaAndKind4GiveZeros) {
  double A = -1, I_y = -1, z_s = -1, I_z = -1, I_yz = -1;
  EXPECT_EQ(Calc_Bruttowerte_Standard(1, 0, 0, 0, 0, 0, 0, &A, &I_y, &z_s, &I_z, &I_yz), 1);
  EXPECT_EQ(A + I_y + z_s + I_z + I_yz, 0.0);
  A = I_y = z_s = I_z = I_yz = -1;
  EXPECT_EQ(Calc_Bruttowerte_Standard(4, 60, 30, 0, 0, 0, 0, &A, &I_y, &z_s, &I_z, &I_yz), 0);
  EXPECT_EQ(A + I_y + z_s + I_z + I_yz, 0.0);
}

// ---------------------------------------------------------------------------
// Principal stresses

// Rectangle 30 × 60 under V = 100 kN alone: τ_max at the centroid (level 5)
//   = 1.5·V/(b·h)·10 = 1.5·100/1800·10 = 0.8333 N/mm²; σ1 = τ, σ2 = −τ,
//   |σ1| + |σ2| = 1.6667.
// Under M = 54 kNm alone: edge stress M·z/I·1000 = 54·30/540000·1000 = 3.0;
//   σ1_max = 3.0, σ2_min = −3.0, τ_max = 0.
// Under N = −360 kN alone: σ = −360/1800·10 = −2.0 everywhere: σ1_max = 0.
// Full circle R = 10 under V = 50: τ at the centre 1.5·50/314.16·10 = 2.3873.
// Ring R 10, r 5 under V = 50: τ at the centre 2·50/235.62·10 = 4.2441.
TEST(Hauptspannungen, HandValues) {
  struct Fall {
    int kind;
    double h, b, h_f, N, M, V;
    double s1, s2, tau, summe;
  };
  const Fall faelle[] = {
      {0, 60, 30, 0, 0, 0, 100, 0.83333, -0.83333, 0.83333, 1.66667},
      {0, 60, 30, 0, 0, 54, 0, 3.0, -3.0, 0.0, 3.0},
      {0, 60, 30, 0, -360, 0, 0, 0.0, -2.0, 0.0, 2.0},
      {3, 10, 0, 0, 0, 0, 50, 2.38732, -2.38732, 2.38732, 4.77465},
      {3, 10, 0, 5, 0, 0, 50, 4.24413, -4.24413, 4.24413, 8.48826},
  };
  for (const Fall& f : faelle) {
    double s1 = -1, s2 = -1, tau = -1, summe = -1;
    EXPECT_EQ(Calc_Hauptspannungen_Standard(f.kind, f.h, f.b, f.h_f, 0, 0, 0, f.N, f.M, f.V, &s1, &s2, &tau, &summe), 1);
    EXPECT_NEAR(s1, f.s1, 1e-4) << f.kind << " " << f.V;
    EXPECT_NEAR(s2, f.s2, 1e-4);
    EXPECT_NEAR(tau, f.tau, 1e-4);
    EXPECT_NEAR(summe, f.summe, 1e-4);
  }
}

TEST(Hauptspannungen, Kind4CannotBeFormed) {
  double s1 = -1, s2 = -1, tau = -1, summe = -1;
  EXPECT_EQ(Calc_Hauptspannungen_Standard(4, 60, 30, 0, 0, 0, 0, 0, 10, 100, &s1, &s2, &tau, &summe), 0);
  EXPECT_EQ(s1 + s2 + tau + summe, 0.0);
  EXPECT_EQ(Calc_Hauptspannungen_Schub(4, 60, 30, 0, 0, 0, 0, 0, 0, 0, 10, 100, &s1, &summe, &tau, &s2), 1);
  EXPECT_EQ(s1 + s2 + tau + summe, 0.0);
}

// The shear entry leaves the bottom flange out: an I-section through it
// gives the values of the T with the same top flange, and it takes |V|.
TEST(Hauptspannungen, ShearEntryDropsBottomFlange) {
  double t_s1, t_s2, t_tau, t_sum;
  Calc_Hauptspannungen_Standard(1, 60, 20, 15, 80, 0, 0, -100, 30, 80, &t_s1, &t_s2, &t_tau, &t_sum);
  double i_s1, i_s2, i_tau, i_sum;
  Calc_Hauptspannungen_Standard(2, 60, 20, 15, 80, 10, 40, -100, 30, 80, &i_s1, &i_s2, &i_tau, &i_sum);
  double s1, s2, tau, summe;
  EXPECT_EQ(Calc_Hauptspannungen_Schub(2, 60, 20, 15, 80, 10, 9, 9, 9, -100, 30, -80, &s1, &summe, &tau, &s2), 0);
  EXPECT_DOUBLE_EQ(s1, t_s1);
  EXPECT_DOUBLE_EQ(s2, t_s2);
  EXPECT_DOUBLE_EQ(tau, t_tau);
  EXPECT_DOUBLE_EQ(summe, t_sum);
  EXPECT_NE(tau, i_tau);
}

// ---------------------------------------------------------------------------
// Dispatcher

TEST(Dispatcher, BadInputFlagsByForces) {
  Material m(Norm::EN1);
  struct Fall {
    double V, T;
    int wort;
  };
  // d = 0 fails the input check: 1, plus 8 with V, 32 with T, 64 with both.
  const Fall faelle[] = {{10, 5, 105}, {10, 0, 9}, {0, 5, 33}, {0, 0, 1}};
  for (const Fall& f : faelle) {
    Schub_Torsion_Daten r = Rechteck(m.get(), 30, 60, 0);
    r.V = f.V;
    r.T = f.T;
    EXPECT_EQ(Calc_Schub_Torsion(1, &r), f.wort) << f.V << " " << f.T;
    EXPECT_EQ(r.a_sw[0], 0.0);
    EXPECT_EQ(r.tau0[0], -1.0);
    EXPECT_EQ(r.theta, -1.0);
    EXPECT_EQ(r.z_fuge, -1.0);
    EXPECT_EQ(r.v_Edi, -1.0);
  }
}

// A record without a material (or without a concrete entry) is rejected like
// bad input, by every entry.
TEST(Dispatcher, MissingMaterialIsRejected) {
  Schub_Torsion_Daten r = Rechteck(nullptr, 30, 60, 55);
  r.V = 10;
  EXPECT_EQ(Calc_Schub_Torsion(0, &r), 9);
  EXPECT_EQ(Calc_Schub_Torsion(1, &r), 9);
  EXPECT_EQ(Calc_Schub_Unbewehrt(&r), 9);
  EXPECT_EQ(Calc_Schub_Torsion_DIN1045(&r), 41);
  EXPECT_EQ(Calc_Schub_Torsion_Neu(&r), 41);
}

TEST(Dispatcher, NewGradeUnderDIN1045_788IsRejected) {
  Material m(Norm::DIN1045_788);
  m.beton().Guete = 8;
  Schub_Torsion_Daten r = Rechteck(m.get(), 30, 60, 55);
  r.lastfaktor = 1.75;
  r.V = 10;
  r.T = 5;
  EXPECT_EQ(Calc_Schub_Torsion(0, &r), 105);
  EXPECT_EQ(r.tau0[0], -1.0);
  EXPECT_EQ(r.lastfaktor, 1.75);  // no variant ran
}

TEST(Dispatcher, CircleNeedsNoTopCover) {
  Material m(Norm::EN1);
  Schub_Torsion_Daten r;
  r.typ = 3;
  r.h = 40;
  r.b_w = 30;
  r.h_fo = 20;
  r.d = 34;
  r.c_o = 0;
  r.c_u = 5;
  r.A_brutto = 400 * kPi;
  r.I_brutto = kPi * 160000 / 4;
  r.material = m.get();
  EXPECT_EQ(Calc_Schub_Torsion(1, &r) & kSchub_Versagen, 0);
  r.typ = 0;
  r.c_o = 0;
  EXPECT_EQ(Calc_Schub_Torsion(1, &r), 1);
}

// An upside-down T (flange 20 narrower than web 40, h 60, flange 15 thick)
// is turned: web 20, flange 40, flange thickness 60 − 15 = 45, covers and
// wall thicknesses swapped, centroid depth 60 − 25 = 35, and the moment
// changes its sign so that the same fibre stays compressed.
TEST(Dispatcher, TurnsUpsideDownT) {
  Material m(Norm::DIN1045_788);
  Schub_Torsion_Daten r = Rechteck(m.get(), 40, 60, 55);
  r.typ = 1;
  r.b_fo = 20;
  r.h_fo = 15;
  r.c_o = 3;
  r.c_u = 5;
  r.z_schwerpunkt = 25;
  r.t_gurt_o = 1;
  r.t_gurt_u = 2;
  r.t_steg1 = 3;
  r.t_steg2 = 4;
  r.M = 100;
  r.lastfaktor = 1.75;
  Calc_Schub_Torsion(0, &r);
  EXPECT_EQ(r.b_w, 20);
  EXPECT_EQ(r.b_fo, 40);
  EXPECT_EQ(r.h_fo, 45);
  EXPECT_EQ(r.c_o, 5);
  EXPECT_EQ(r.c_u, 3);
  EXPECT_EQ(r.z_schwerpunkt, 35);
  EXPECT_EQ(r.t_gurt_o, 2);
  EXPECT_EQ(r.t_gurt_u, 1);
  EXPECT_EQ(r.t_steg1, 4);
  EXPECT_EQ(r.t_steg2, 3);
  EXPECT_EQ(r.M, -100);
}

// ---------------------------------------------------------------------------
// Sections without shear reinforcement

// Limits: DIN 1045 (7.88) βR/2.1 = 17.5/2.1 = 8.3333 N/mm²; newer codes
// k_pl·η1·fcd = 0.8·1.0·11.33 = 9.064 N/mm².
// A 10 × 10 cm column under N alone has σ2 = N/A·10 = N/10 N/mm².
TEST(Unbewehrt, CompressionAgainstTheLimit) {
  struct Fall {
    Norm norm;
    double fcd, N;
    int wort;
    double sigma;
  };
  const double f_din = 17.5 / 2.1, f_neu = 0.8 * 11.33;
  const Fall faelle[] = {
      {Norm::DIN1045_788, 17.5, -10 * (f_din - 1.0), 0, f_din - 1.0},
      {Norm::DIN1045_788, 17.5, -10 * (f_din + 0.005), 0, f_din},
      {Norm::DIN1045_788, 17.5, -10 * (f_din + 0.02), 9, f_din + 0.02},
      {Norm::EN1, 11.33, -10 * (f_neu + 0.005), 0, f_neu},
      {Norm::EN1, 11.33, -10 * (f_neu + 0.02), 9, f_neu + 0.02},
      {Norm::EN1, 11.33, 50.0, 0, 0.0},  // pure tension: no compression at all
  };
  for (const Fall& f : faelle) {
    Material m(f.norm);
    m.beton().fcd = f.fcd;
    Schub_Torsion_Daten r = Rechteck(m.get(), 10, 10, 8);
    r.bewehrungsart = -1;
    r.k_pl = 0.8;
    r.N = f.N;
    r.lastfaktor = 1.75;
    EXPECT_EQ(Calc_Schub_Torsion(f.norm == Norm::DIN1045_788 ? 0 : 1, &r), f.wort) << f.N;
    EXPECT_NEAR(r.limit, f.norm == Norm::DIN1045_788 ? f_din : f_neu, 1e-9);
    EXPECT_NEAR(r.sigma_or_strut, f.sigma, 1e-9);
    EXPECT_EQ(r.a_sw[0], 0.0);
  }
}

// A box or trapezoid has no principal stresses: the check cannot be made
// and must not pass.
TEST(Unbewehrt, Kind4FailsWithMarker) {
  Material m(Norm::EN1);
  Schub_Torsion_Daten r = Rechteck(m.get(), 30, 60, 55);
  r.typ = 4;
  r.b_fo = 40;
  r.bewehrungsart = -1;
  r.k_pl = 0.8;
  r.N = -100;
  EXPECT_EQ(Calc_Schub_Torsion(1, &r), 9);
  EXPECT_EQ(r.sigma_or_strut, -1.0);
}

// ---------------------------------------------------------------------------
// Resistance of shear reinforcement

// EN 1992-1-1 Eq. (6.13), vertical stirrups: a = 5 cm²/m, fyd = 500/1.15 =
// 434.78, z = 45 cm, θ = 40° (cot 1.19175):
//   V = 5·434.78·45·1.19175·0.001 = 116.6 kN.
// α = 45°: (cot θ + 1)·sin 45° = 2.19175·0.70711 = 1.54981 →
//   5·434.78·45·1.54981·0.001 = 151.6 kN.
// Joint reinforcement, Eq. (6.25), rough joint μ = 0.7, α = 90°:
//   (0.7·1 + 0)·5·434.78·0.1 = 152.2 kN/m; German annex 1.2·μ: 182.6 kN/m.
TEST(Widerstand, StirrupsAndJoint) {
  Material m(Norm::EN1);
  Schub_Torsion_Daten r = Rechteck(m.get(), 30, 60, 55);
  r.stahl_buegel = 4;
  r.z = 45;
  r.theta = 40;
  r.fuge_index = 1;
  const double fyd = 500 / 1.15;
  const double cot40 = 1.0 / std::tan(40 * kPi / 180);
  EXPECT_NEAR(Calc_Schub_Widerstand_Bewehrung(&r, 5, 0), 5 * fyd * 45 * cot40 * 0.001, 1e-9);
  EXPECT_NEAR(Calc_Schub_Widerstand_Bewehrung(&r, 5, 0), 116.6, 0.05);
  EXPECT_NEAR(Calc_Schub_Widerstand_Bewehrung(&r, 5, 1), 152.17, 0.01);
  m.nad().Variant = 1;
  EXPECT_NEAR(Calc_Schub_Widerstand_Bewehrung(&r, 5, 1), 182.61, 0.01);
  r.alpha = 45;
  EXPECT_NEAR(Calc_Schub_Widerstand_Bewehrung(&r, 5, 0), 151.6, 0.05);
}

TEST(Widerstand, InclinationIsCorrected) {
  Material m(Norm::EN1);
  struct Fall {
    double alpha, danach;
  };
  const Fall faelle[] = {{0, 90}, {30, 45}, {89.5, 89.5}, {60, 60}};
  Schub_Torsion_Daten r = Rechteck(m.get(), 30, 60, 55);
  r.stahl_buegel = 4;
  r.z = 45;
  r.theta = 40;
  r.alpha = 90;
  const double senkrecht = Calc_Schub_Widerstand_Bewehrung(&r, 5, 0);
  for (const Fall& f : faelle) {
    r.alpha = f.alpha;
    const double v = Calc_Schub_Widerstand_Bewehrung(&r, 5, 0);
    EXPECT_EQ(r.alpha, f.danach) << f.alpha;
    if (f.alpha == 0 || f.alpha == 89.5) {
      EXPECT_DOUBLE_EQ(v, senkrecht);
    }
  }
}

TEST(Widerstand, NotApplicableAndZero) {
  Material en(Norm::EN1), din(Norm::DIN1045_788), oe(Norm::Oenorm);
  Schub_Torsion_Daten r = Rechteck(en.get(), 30, 60, 55);
  r.stahl_buegel = 4;
  r.z = 45;
  r.theta = 40;
  EXPECT_EQ(Calc_Schub_Widerstand_Bewehrung(&r, 0.0005, 0), 0.0);
  EXPECT_EQ(Calc_Schub_Widerstand_Bewehrung(&r, 0.0005, 1), 0.0);
  r.stahl_buegel = 14;
  EXPECT_EQ(Calc_Schub_Widerstand_Bewehrung(&r, 5, 0), -1.0);
  r.stahl_buegel = 4;
  r.material = din.get();
  EXPECT_EQ(Calc_Schub_Widerstand_Bewehrung(&r, 5, 0), -1.0);
  r.material = oe.get();
  EXPECT_EQ(Calc_Schub_Widerstand_Bewehrung(&r, 5, 0), -1.0);
}

// Free steel: the design value stored in the first steel entry is fyd.
TEST(Widerstand, FreeSteelUsesStoredDesignValue) {
  Material m(Norm::EN1);
  m.get()->Stahl[0].fyd = 400;
  Schub_Torsion_Daten r = Rechteck(m.get(), 30, 60, 55);
  r.stahl_buegel = 13;
  r.z = 45;
  r.theta = 45;
  EXPECT_NEAR(Calc_Schub_Widerstand_Bewehrung(&r, 5, 0), 5 * 400 * 45 * 0.001, 1e-9);
}

// ---------------------------------------------------------------------------
// Minimum shear reinforcement ratio
//   EN 1992-1-1 Eq. (9.5N): 0.08·√30/500 = 0.000876;
//   German annex: 0.16·fctm/fyk = 0.16·2.9/500 = 0.000928;
//   ÖNORM B 4700: 0.15·2.9/500 = 0.00087; DIN 1045-1 (k 0.16 of the
//   German block): 0.000928; DIN 1045 (7.88) and fy 0: 0.
TEST(Mindestbewehrungsgrad, PerCode) {
  NAD_EC2_Params en;  // recommended values
  NAD_EC2_Params de;
  Init_NAD_EC2_Params_Norm(1, &de);
  NAD_EC2_Params en_de = en;
  en_de.Variant = 1;
  struct Fall {
    int code;
    const NAD_EC2_Params* annex;
    double fy, rho;
  };
  const Fall faelle[] = {
      {4, &en, 500, 0.08 * std::sqrt(30.0) / 500}, {21, &en, 500, 0.08 * std::sqrt(30.0) / 500},
      {4, &en_de, 500, 0.16 * 2.9 / 500},          {3, &en, 500, 0.15 * 2.9 / 500},
      {1, &de, 500, 0.16 * 2.9 / 500},             {2, &de, 500, 0.16 * 2.9 / 500},
      {0, &de, 500, 0.0},                          {4, &en, 0.0005, 0.0},
  };
  for (const Fall& f : faelle) EXPECT_NEAR(Calc_Schub_Mindestbewehrungsgrad(f.code, 30, 2.9, f.fy, f.annex), f.rho, 1e-12) << f.code;
  EXPECT_NEAR(Calc_Schub_Mindestbewehrungsgrad(4, 30, 2.9, 500, &en), 0.000876, 5e-7);
}

}  // namespace
}  // namespace kuvo
