// Shear and torsion design after the partial-safety codes, worked by hand
// from EN 1992-1-1 6.2, 6.2.4, 6.2.5, 6.3 and DIN 1045-1 10.3, 10.4.
#include <gtest/gtest.h>

#include <cmath>

#include "concrete/checks/schub.h"
#include "concrete/materials/anwendung.h"

#include "schub_material.h"

namespace kuvo {
namespace {

const double kPi = 3.14159265358979323846;
double Grad(double rad) { return rad * 180.0 / kPi; }

// The beam of the hand calculation: b_w 25, h 50, d 45 cm (covers 5),
// C25/30 (fck 25, fctm 2.6, fcd = 25/1.5 = 16.667), A_sl 8 cm², stirrups
// B500 (fyd = 434.78) at 90°, ξ 0.3 (the neutral axis inside).
Schub_Torsion_Daten EN_Balken(StahlBeton_Struct* m, double V) {
  Schub_Torsion_Daten r = Rechteck(m, 25, 50, 45);
  r.A_sl = 8;
  r.stahl_buegel = 4;
  r.xi = 0.3;
  r.V = V;
  r.V_red = V;
  r.mindestbewehrung = 1;
  return r;
}

// EN 1992-1-1 with the recommended values (C_Rd,c = 0.18/γc = 0.12, k1 0.15,
// v_min = 0.035·k^1.5·fck^0.5, ν1 = 0.6·(1 − fck/250), cot θ 1 … 2.5,
// ρw,min = 0.08·√fck/fyk), z = 0.9·d = 405 mm, V_Ed = 200 kN.
//
//   6.2.2 (1):  k = 1 + √(200/450) = 1.6667 ≤ 2.0
//               ρl = 800/(250·450) = 0.007111
//               v = 0.12·1.6667·(100·0.007111·25)^(1/3) = 0.2·17.778^(1/3)
//                 = 0.2·2.61009 = 0.52202 N/mm²
//               v_min = 0.035·1.6667^1.5·25^0.5 = 0.37654 < v
//     N = 0:    V_Rd,c = 0.52202·250·450 = 58 723 N = 58.72 kN
//     N = −200 kN on 25 × 50: σcp = 200·10/1250 = 1.6 N/mm² (< 0.2·fcd = 3.33)
//               V_Rd,c = (0.52202 + 0.15·1.6)·112 500 = 85 723 N = 85.72 kN
//   6.2.3:      cot θ = 2.5 (θ = 21.80°), ν1 = 0.6·(1 − 25/250) = 0.54
//               V_Rd,max = 250·405·0.54·16.667/(2.5 + 0.4) = 314 224 N
//               A_sw/s = 200 000/(405·434.78·2.5) = 0.45432 mm²/mm
//                      = 4.543 cm²/m
//               ΔFtd = 0.5·200·(2.5 − 0) = 250 kN
//   9.2.2 (5):  ρw,min = 0.08·√25/500 = 0.0008,
//               a_sw,min = 0.0008·250·1000 = 200 mm²/m = 2.00 cm²/m
//   V_Ed 50 kN < V_Rd,c: no computed stirrups, the minimum governs (bit 2).
TEST(EN_Schub, HandCaseOfTheBeam) {
  struct Fall {
    double N, V;
    int wort;
    double V_Rd_c, a_sw;
  };
  const double v = 0.12 * (1 + std::sqrt(200.0 / 450)) * std::cbrt(100 * 800.0 / (250 * 450) * 25);
  const Fall faelle[] = {
      {0, 200, 0, v * 250 * 450 / 1000, 200000 / (405 * 500 / 1.15 * 2.5) * 10},
      {-200, 200, 0, (v + 0.15 * 1.6) * 250 * 450 / 1000, 200000 / (405 * 500 / 1.15 * 2.5) * 10},
      {0, 50, 2, v * 250 * 450 / 1000, 2.0},
  };
  EXPECT_NEAR(faelle[0].V_Rd_c, 58.72, 0.01);
  EXPECT_NEAR(faelle[1].V_Rd_c, 85.72, 0.01);
  EXPECT_NEAR(faelle[0].a_sw, 4.543, 0.001);
  for (const Fall& f : faelle) {
    Material m(Norm::EN1);
    m.nad().alpha_ct = 0.85;  // the hand case takes αct = 0.85 from the annex block
    Schub_Torsion_Daten r = EN_Balken(m.get(), f.V);
    r.N = f.N;
    EXPECT_EQ(Calc_Schub_Torsion(1, &r), f.wort) << f.N << " " << f.V;
    EXPECT_NEAR(r.tau0[0], f.V_Rd_c, 1e-6);
    EXPECT_NEAR(r.limit, 314.224138, 1e-5);
    EXPECT_NEAR(r.theta, Grad(std::atan(0.4)), 1e-9);
    EXPECT_NEAR(r.z, 40.5, 1e-12);
    EXPECT_NEAR(r.a_sw[0], f.a_sw, 1e-9);
    EXPECT_NEAR(r.a_sw_min, 2.0, 1e-9);
    EXPECT_NEAR(r.tau[0], 100 * 800.0 / (250 * 450), 1e-9);  // ρl in percent
    EXPECT_NEAR(r.sigma_or_strut, 0.5 * f.V * 2.5, 1e-9);
    EXPECT_EQ(r.schubbereich[0], 1);
    EXPECT_NEAR(r.f_ctd, 0.85 * 0.7 * 2.6 / 1.5, 1e-12);
    EXPECT_NEAR(r.rand_seitlich, 25, 1e-12);  // b_w without torsion
    EXPECT_EQ(r.alpha, 90);
  }
}

// αct of fctd = αct·fctk;0.05/γc (EN 1992-1-1 3.1.6 (2)) comes from the
// annex block. C20/25: fctm = 0.30·20^(2/3) = 2.21, fctk;0.05 = 0.7·2.21
// = 1.547 N/mm², γc 1.5:
//   recommended block, αct 1.0:      fctd = 1.0·1.547/1.5  = 1.0313
//   block with αct 0.85:             fctd = 0.85·1.547/1.5 = 0.8766
//   German annex, its block as delivered (NDP αct = 0.85): 0.8766
//   EN 1992-2, bridge αct 1.0 / 0.9: 1.0313 / 0.9·1.547/1.5 = 0.9282
//   lightweight concrete, αlct 0.85 (11.3.5 (2), recommended): 0.8766
TEST(EN_Schub, AlphaCtOfTheAnnexBlock) {
  struct Fall {
    Norm norm;
    int deutsch;
    bool leicht;
    double alpha_ct, B_alpha_ct, f_ctd;
  };
  const Fall faelle[] = {
      {Norm::EN1, 0, false, 1.0, 1.0, 1.0313},  {Norm::EN1, 0, false, 0.85, 1.0, 0.8766},
      {Norm::EN1, 1, false, 0.85, 1.0, 0.8766},  {Norm::EN2, 0, false, 0.85, 1.0, 1.0313},
      {Norm::EN2, 0, false, 1.0, 0.9, 0.9282},  {Norm::EN1, 0, true, 1.0, 1.0, 0.8766},
  };
  for (const Fall& f : faelle) {
    Material m(f.norm, 20.0, 2.21);
    m.nad().Variant = f.deutsch;
    m.nad().alpha_ct = f.alpha_ct;
    m.nad().B_alpha_ct = f.B_alpha_ct;
    m.beton().Leichtbeton = f.leicht ? 1 : 0;
    Schub_Torsion_Daten r = EN_Balken(m.get(), 100);
    Calc_Schub_Torsion(1, &r);
    EXPECT_NEAR(r.f_ctd, f.f_ctd, 0.0001) << f.alpha_ct << " " << f.deutsch << " " << f.leicht;
  }
}

// 6.2.2 (1) details:
//   d = 10 cm: k = 1 + √(200/100) = 2.41 → 2.0; ρl = 500/(1000·100) = 0.005;
//     v = 0.12·2·(0.5·25)^(1/3) = 0.24·2.32079 = 0.55699; V_Rd,c = 55.70 kN
//     (b 100).
//   ρl = 5000/(250·450) = 0.0444 → 0.02 (reported 2 %): v = 0.12·1.6667·50^(1/3)
//     = 0.2·3.68403 = 0.73681; V_Rd,c = 82.89 kN.
//   A T-section takes its web b_w·h for σcd: T 25/105, h 50, N −200 gives
//     the 85.72 kN of the rectangle.
TEST(EN_Schub, ScaleFactorRatioCapAndWebArea) {
  Material m(Norm::EN1);
  Schub_Torsion_Daten r = Bemessung(m.get(), 100, 12, 10, 10);
  r.A_sl = 5;
  r.vmin_pruefen = 1;
  Calc_Schub_Torsion(1, &r);
  EXPECT_NEAR(r.tau0[0], 0.24 * std::cbrt(12.5) * 1000 * 100 / 1000, 1e-9);

  Schub_Torsion_Daten s = EN_Balken(m.get(), 100);
  s.A_sl = 50;
  Calc_Schub_Torsion(1, &s);
  EXPECT_NEAR(s.tau[0], 2.0, 1e-12);
  EXPECT_NEAR(s.tau0[0], 0.12 * (1 + std::sqrt(200.0 / 450)) * std::cbrt(50.0) * 112500 / 1000, 1e-9);

  Schub_Torsion_Daten t = EN_Balken(m.get(), 200);
  t.typ = 1;
  t.b_fo = 105;
  t.h_fo = 15;
  t.N = -200;
  Calc_Schub_Torsion(1, &t);
  EXPECT_NEAR(t.tau0[0], 85.723, 0.001);
}

// Lower bound v_min = κ/γc·k^1.5·√fck with A_sl = 0 (v = 0, so v_min
// governs, bit 65536); b 30, fck 30, V_Rd,c = v_min·300·d.
//   DIN 1045-1:2008: κ = 0.0525 − 0.000075·(700 − 600) = 0.045 (d 700).
//   German annex to EN 1992-1-1: κ 0.0525 (d 600), 0.045 (d 700, midway
//     between 600 and 800), 0.0375 (d 800).
TEST(EN_Schub, LowerBoundKappa) {
  struct Fall {
    Norm norm;
    int deutsch;
    double d, kappa;
  };
  const Fall faelle[] = {
      {Norm::DIN1045_1, 0, 70, 0.045},
      {Norm::EN1, 1, 60, 0.0525},
      {Norm::EN1, 1, 70, 0.045},
      {Norm::EN1, 1, 80, 0.0375},
  };
  Ausgabe neu(0);
  for (const Fall& f : faelle) {
    Material m(f.norm, 30, 2.9);
    m.nad().Variant = f.deutsch;
    Schub_Torsion_Daten r = Bemessung(m.get(), 30, f.d + 5, f.d, 10);
    r.vmin_pruefen = 1;
    const int wort = Calc_Schub_Torsion(1, &r);
    const double k = 1 + std::sqrt(200 / (10 * f.d));
    EXPECT_EQ(wort & 65536, 65536) << f.d;
    EXPECT_NEAR(r.tau0[0], f.kappa / 1.5 * std::pow(k, 1.5) * std::sqrt(30.0) * 300 * 10 * f.d / 1000, 1e-9) << f.d;
  }
}

// DIN 1045-1 10.3.4 (2): z = 0.9·d = 270 mm, limited by
// d − c_v,l − min(c_v,l, 30) = 300 − 40 − 30 = 230 mm.
TEST(EN_Schub, LeverArmCoverRule) {
  Material m(Norm::DIN1045_1);
  Schub_Torsion_Daten r = Bemessung(m.get(), 30, 35, 30, 50);
  r.c_vl = 4;
  Calc_Schub_Torsion(1, &r);
  EXPECT_NEAR(r.z, 23.0, 1e-12);
  r = Bemessung(m.get(), 30, 35, 30, 50);
  Calc_Schub_Torsion(1, &r);
  EXPECT_NEAR(r.z, 27.0, 1e-12);
}

// Axial force with ξ = 0 (axis outside): N +50 → z = 10·(h − c_o − c_u) and
// the member is in tension (EN: cot θ at its lower limit 1.0, bit 4);
// N −50 → z = 2/3·h and A_sl is ignored (ρl 0).
TEST(EN_Schub, AxialForceOutsideTheSection) {
  Material m(Norm::EN1);
  Schub_Torsion_Daten r = EN_Balken(m.get(), 100);
  r.xi = 0;
  r.z_zu_d = 0.9;
  r.N = 50;
  r.mindestbewehrung = 0;
  EXPECT_EQ(Calc_Schub_Torsion(1, &r), 4);
  EXPECT_NEAR(r.z, 40, 1e-12);
  EXPECT_NEAR(r.theta, 45, 1e-9);
  r = EN_Balken(m.get(), 100);
  r.xi = 0;
  r.z_zu_d = 0.9;
  r.N = -50;
  Calc_Schub_Torsion(1, &r);
  EXPECT_NEAR(r.z, 50 * 2.0 / 3.0, 1e-12);
  EXPECT_EQ(r.tau[0], 0.0);
}

// Inclination written back: 0 → 90, 30 → 45, 135 (−90 = 45) → 45, 89.5 → 90.
TEST(EN_Schub, InclinationNormalised) {
  struct Fall {
    double alpha, danach;
  };
  const Fall faelle[] = {{0, 90}, {30, 45}, {135, 45}, {89.5, 90}, {60, 60}};
  Material m(Norm::EN1);
  for (const Fall& f : faelle) {
    Schub_Torsion_Daten r = EN_Balken(m.get(), 100);
    r.alpha = f.alpha;
    Calc_Schub_Torsion(1, &r);
    EXPECT_EQ(r.alpha, f.danach) << f.alpha;
  }
}

// Shear in two directions of a rectangle 30 × 60 with V = 0 and V_y = 100:
// designed on the rotated width, b_w,mm = 600 (reported as the wall
// thickness without torsion, 60 cm).
TEST(EN_Schub, BiaxialShearRotatesTheWidth) {
  Material m(Norm::EN1);
  Schub_Torsion_Daten r = Rechteck(m.get(), 30, 60, 55);
  r.stahl_buegel = 4;
  r.xi = 0.3;
  r.V_y = 100;
  r.V_red = 100;
  Calc_Schub_Torsion(1, &r);
  EXPECT_NEAR(r.rand_seitlich, 60, 1e-9);
}

// Strut angle limits: small V (no cracks from shear) gives the upper limit.
//   EN with German rules: cot θ from DIN 1045-1 Eq. (72) capped at 2.5
//     (θ 21.80°); lightweight concrete under EN 1992-1-1 with German rules:
//     2.0 (θ 26.57°); DIN-Fachbericht 102: 1.75 (θ 29.74°).
TEST(EN_Schub, StrutAngleLimits) {
  struct Fall {
    Norm norm;
    int deutsch, leicht;
    double cot;
  };
  const Fall faelle[] = {{Norm::EN1, 1, 0, 2.5}, {Norm::EN1, 1, 1, 2.0}, {Norm::Fachbericht, 0, 0, 1.75}};
  for (const Fall& f : faelle) {
    Material m(f.norm);
    m.nad().Variant = f.deutsch;
    m.beton().Leichtbeton = f.leicht;
    Schub_Torsion_Daten r = EN_Balken(m.get(), 10);
    Calc_Schub_Torsion(1, &r);
    EXPECT_NEAR(r.theta, Grad(std::atan(1 / f.cot)), 1e-9) << f.cot;
  }
}

// Steeper strut (vertical stirrups, no given angle), EN with cot θ ≤ 3 and
// the V_lim check lifted (ν = 10 as a plain value):
//   V_0 = b·z·ν1·fcd = 250·405·0.54·16.667 = 911 250 N; at cot θ = 3 the
//   strut factor is 1/(3 + 1/3) = 0.3, V_Rd,max = 273.375 kN.
//   V = 2·V_0: sin 2θ = 4 → 1, θ 45°, V_Rd,max = 0.5·V_0 < V: bit 8 (word
//     9), the capacity at cot 3 stays reported.
//   V = 0.4·V_0 = 364.5 kN: sin 2θ = 0.8, tan θ = 0.5, θ = 26.565°, V_Rd,max
//     = V: bit 512; a_sw = 364 500/(405·434.78·2)·10 = 10.35 cm²/m.
TEST(EN_Schub, SteeperStrut) {
  struct Fall {
    double V;
    int wort;
    double limit, theta;
  };
  const double V0 = 250 * 405 * 0.54 * 25 / 1.5;
  const Fall faelle[] = {{2 * V0 / 1000, 9, V0 * 0.3 / 1000, Grad(std::atan(1 / 3.0))},
                         {0.4 * V0 / 1000, 512, 0.4 * V0 / 1000, Grad(std::atan(0.5))}};
  for (const Fall& f : faelle) {
    Material m(Norm::EN1);
    m.nad().cot_max = 3.0;
    m.nad().nu_V = 10;
    m.nad().F_nu = kEC2_Wert;
    Schub_Torsion_Daten r = EN_Balken(m.get(), f.V);
    r.mindestbewehrung = 0;
    EXPECT_EQ(Calc_Schub_Torsion(1, &r), f.wort) << f.V;
    EXPECT_NEAR(r.limit, f.limit, 1e-6);
    EXPECT_NEAR(r.theta, f.theta, 1e-9);
    if (f.wort == 512) {
      EXPECT_NEAR(r.a_sw[0], 0.4 * V0 / (405 * 500 / 1.15 * 2) * 10, 1e-9);
    }
  }
}

// DIN 1045-1 13.2.3 with member kind 1 (slab strip), b/h = 90/20 = 4.5:
// f_min interpolated between 1.0 at 4 and 0.6 at 5 (stirrups required):
// 0.8. ρw = 0.16·2.6/500 = 0.000832; a_sw,min = 0.000832·0.8·900·10 =
// 5.990 cm²/m, more than the computed stirrups: bit 2.
TEST(EN_Schub, MinimumFactorOfSlabStrips) {
  Material m(Norm::DIN1045_1);
  Schub_Torsion_Daten r = Bemessung(m.get(), 90, 20, 17, 10);
  r.bauteilart = 1;
  r.mindestbewehrung = 1;
  EXPECT_EQ(Calc_Schub_Torsion(1, &r), 2);
  EXPECT_NEAR(r.a_sw_min, 0.16 * 2.6 / 500 * 0.8 * 900 * 10, 1e-9);
  EXPECT_NEAR(r.a_sw[0], r.a_sw_min, 1e-12);
  EXPECT_LT(r.a_sw_rechn, r.a_sw_min);
}

// Uncracked section (EN 1992-1-1 6.2.2 (2)), 25 × 50, N −1000, V 50, z/d
// given (no x/d limit), ξ 0:
//   σ = −8.0; τ at the centroid 1.5·50/1250·10 = 0.6; σ1 = (−8 + √(64 +
//   1.44))/2 = 0.045 < fctd = 0.85·0.7·2.6/1.5 = 1.03133: uncracked.
//   σcp = min(8.0, 0.2·16.667) = 3.333; σc,lim = fcd − 2·√(fctd·(fctd +
//   fcd)) = 16.667 − 2·4.27226 = 8.1221 > σcp;
//   V_Rd,c = (I·b/S)·√(fctd² + σcp·fctd) = 1250·100/1.5·√4.50143 = 176.80 kN.
// With T 5 kNm as well: torsion in an uncracked section is not designed.
TEST(EN_Schub, UncrackedSection) {
  Material m(Norm::EN1);
  m.nad().alpha_ct = 0.85;  // the hand case takes αct = 0.85 from the annex block
  auto gedrueckt = [&m](double T) {
    Schub_Torsion_Daten r = EN_Balken(m.get(), 50);
    r.xi = 0;
    r.z_zu_d = 0.9;
    r.N = -1000;
    r.ungerissen_pruefen = 1;
    r.T = T;
    return r;
  };
  Schub_Torsion_Daten r = gedrueckt(0);
  EXPECT_EQ(Calc_Schub_Torsion(1, &r), 32768);
  const double fctd = 0.85 * 0.7 * 2.6 / 1.5;
  EXPECT_NEAR(r.tau0[0], 1250 * 100 / 1.5 * std::sqrt(fctd * fctd + 10.0 / 3 * fctd) / 1000, 1e-6);
  EXPECT_NEAR(r.tau0[0], 176.80, 0.01);
  r = gedrueckt(5);
  EXPECT_EQ(Calc_Schub_Torsion(1, &r), 32768 + 16384 + 32 + 1);
}

// ---------------------------------------------------------------------------
// Joint (EN 1992-1-1 6.2.5) of the hand-case beam, rough surface (class 1 of
// the annex table: c 0.4, μ 0.7), β = 1, V 200 kN, z = 405 mm, b_i = 250:
//   v_Edi = 200 000/405 = 493.83 N/mm (1.975 N/mm²)
//   fctd = 0.85·0.7·2.6/1.5 = 1.03133; c·fctd·b_i = 103.13 N/mm; σn = 0
//   cot θ_j = min(cot θ, 1.0) = 1.0: θ_j 45°
//   v_Rdi,max = 0.5·ν·fcd·b_i = 0.5·0.54·16.667·250 = 1125 N/mm
//   a_s = (493.83 − 103.13)/(0.7·434.78)·10 = 12.837 cm²/m
// Tension across the joint (n 100 kN/m, c = 0): in this application σn is
// set to 0 (bit 524288): a_s = 493.83/(0.7·434.78)·10 = 16.226; in the
// application 50 σn = −100/250 = −0.4 stays: v_Rdi,c = 0.7·(−0.4)·250 =
// −70, a_s = (493.83 + 70)/(0.7·434.78)·10 = 18.526.
TEST(EN_Fuge, HandCaseAndTension) {
  const double fyd = 500 / 1.15, v = 200000.0 / 405, fctd = 0.85 * 0.7 * 2.6 / 1.5;
  struct Fall {
    int anwendung;
    double beta, n;
    int bit;
    double v_c, a_s;
  };
  const Fall faelle[] = {
      {0, 1.0, 0, 0, 0.4 * fctd * 250, (v - 0.4 * fctd * 250) / (0.7 * fyd) * 10},
      {0, 1.5, 0, 0, 0.4 * fctd * 250, (v - 0.4 * fctd * 250) / (0.7 * fyd) * 10},
      {0, 1.0, 100, 524288, 0.0, v / (0.7 * fyd) * 10},
      {50, 1.0, 100, 0, -70.0, (v + 70) / (0.7 * fyd) * 10},
  };
  for (const Fall& f : faelle) {
    Material m(Norm::EN1);
    m.nad().alpha_ct = 0.85;  // the hand case takes αct = 0.85 from the annex block
    Schub_Torsion_Daten r = EN_Balken(m.get(), 200);
    r.fuge_pruefen = 1;
    r.fuge_index = 1;
    r.beta_fuge = f.beta;
    r.n_fuge = f.n;
    int wort;
    if (f.anwendung != 0) {
      Anwendung app(f.anwendung);
      wort = Calc_Schub_Torsion(1, &r);
    } else {
      wort = Calc_Schub_Torsion(1, &r);
    }
    EXPECT_EQ(wort, f.bit) << f.anwendung << " " << f.n;
    EXPECT_EQ(r.beta_fuge, 1.0);
    EXPECT_NEAR(r.v_Edi, v, 1e-9);
    EXPECT_NEAR(r.v_Rdi_c, f.v_c, 1e-9);
    EXPECT_NEAR(r.theta_fuge_erg, 45, 1e-9);
    EXPECT_NEAR(r.v_Rdi_max, 1125, 1e-6);
    EXPECT_NEAR(r.a_s_fuge, f.a_s, 1e-9);
    EXPECT_NEAR(r.z_fuge, 40.5, 1e-12);
    EXPECT_EQ(r.fugenbereich, 1);
  }
  EXPECT_NEAR(faelle[0].a_s, 12.837, 0.001);
}

// Dynamic loading across the joint: EN with German rules c = 0, without
// them c/2 (6.2.5 (5)): v_Rdi,c = 0.2·1.03133·250 = 51.567 N/mm.
TEST(EN_Fuge, DynamicAdhesion) {
  for (int deutsch : {0, 1}) {
    Material m(Norm::EN1);
    m.nad().Variant = deutsch;
    m.nad().alpha_ct = 0.85;  // the hand case takes αct = 0.85 from the annex block
    Schub_Torsion_Daten r = EN_Balken(m.get(), 200);
    r.fuge_pruefen = 1;
    r.fuge_index = 1;
    r.beta_fuge = 1;
    r.fuge_dynamisch = 1;
    Calc_Schub_Torsion(1, &r);
    EXPECT_NEAR(r.v_Rdi_c, deutsch ? 0.0 : 0.2 * 0.85 * 0.7 * 2.6 / 1.5 * 250, 1e-9) << deutsch;
  }
}

// ---------------------------------------------------------------------------
// Flange connections (EN 1992-1-1 6.2.4) of the hand-case beam as T and I:
// Δx = 1 m, ΔM = 100 kNm, z = 405 mm: ΔM/z = 246 913.6 N.
//   Compressed top flange 105 × 15 (overhang 400 mm, M > 0):
//     ΔFd = 246 913.6·400/(2·400 + 250) = 94 062.3 N; v = 94 062/(150·1000)
//     = 0.627 > k·fctd = 0.4·1.03133 = 0.4125: transverse steel with
//     cot θf = 1.2: A_sf/s = 10·94 062/(434.78·1000·1.2) = 1.8029 cm²/m;
//     strut: 150·1000·0.54·16.667/(1.2 + 1/1.2) = 663.93 kN.
//   I-section, M < 0: top flange in tension (share 0.3): ΔFd = 74 074.1 N,
//     v = 0.494 > 0.4125, cot θf = 1.0: 10·74 074/(434.78·1000) = 1.7037
//     cm²/m, strut 150·1000·0.54·16.667/2 = 675 kN; bottom flange 65 × 20
//     compressed (overhang 200): ΔFd = 246 913.6·200/650 = 75 973.4 N,
//     v = 0.380 ≤ 0.4125: no steel, V_ct = 0.4125·200·1000 = 82.507 kN.
//   Under EN both flanges report their forces over h_f·Δx·10⁻⁶ (m²):
//   0.15 m² on top, 0.20 m² at the bottom.
TEST(EN_Gurt, CompressionAndTensionFlanges) {
  const double fctd = 0.85 * 0.7 * 2.6 / 1.5, fyd = 500 / 1.15, dMz = 1e8 / 405;
  Material m(Norm::EN1);
  m.nad().alpha_ct = 0.85;  // the hand case takes αct = 0.85 from the annex block
  Schub_Torsion_Daten r = EN_Balken(m.get(), 200);
  r.typ = 1;
  r.b_fo = 105;
  r.h_fo = 15;
  r.M = 100;
  r.dx_gurt = 1;
  r.dM_gurt = 100;
  EXPECT_EQ(Calc_Schub_Torsion(1, &r), 0);
  const double dF = dMz * 400 / 1050;
  EXPECT_NEAR(r.a_sw[1], 10 * dF / (fyd * 1000 * 1.2), 1e-9);
  EXPECT_NEAR(r.a_sw[1], 1.8029, 1e-4);
  EXPECT_NEAR(r.tau[1], 1.2, 1e-12);
  EXPECT_NEAR(r.tau0[1], 150000 * 0.54 * 25 / 1.5 / (1.2 + 1 / 1.2) / 1000 / 0.15, 1e-6);
  EXPECT_NEAR(r.tau_T[1], dF / 1000 / 0.15, 1e-6);

  Schub_Torsion_Daten s = EN_Balken(m.get(), 200);
  s.typ = 2;
  s.b_fo = 105;
  s.h_fo = 15;
  s.b_fu = 65;
  s.h_fu = 20;
  s.M = -100;
  s.dx_gurt = 1;
  s.dM_gurt = -100;
  EXPECT_EQ(Calc_Schub_Torsion(1, &s), 0);
  EXPECT_EQ(s.k_gurt_o, 0.3);
  EXPECT_NEAR(s.a_sw[1], 10 * dMz * 0.3 / (fyd * 1000), 1e-9);
  EXPECT_NEAR(s.tau0[1], 150000 * 0.54 * 25 / 1.5 / 2 / 1000 / 0.15, 1e-6);
  EXPECT_NEAR(s.tau_T[1], dMz * 0.3 / 1000 / 0.15, 1e-6);
  EXPECT_EQ(s.a_sw[2], 0.0);
  EXPECT_NEAR(s.tau0[2], 0.4 * fctd * 200 * 1000 / 1000 / 0.2, 1e-6);
  EXPECT_NEAR(s.tau_T[2], dMz * 200 / 650 / 1000 / 0.2, 1e-6);
}

// With M = 0 and the axis inside no flange is checked; the flange values
// stay 0.
TEST(EN_Gurt, NoMomentNoCheck) {
  Material m(Norm::EN1);
  Schub_Torsion_Daten r = EN_Balken(m.get(), 200);
  r.typ = 1;
  r.b_fo = 105;
  r.h_fo = 15;
  r.dx_gurt = 1;
  r.dM_gurt = 100;
  Calc_Schub_Torsion(1, &r);
  EXPECT_EQ(r.a_sw[1], 0.0);
  EXPECT_EQ(r.tau0[1], 0.0);
  EXPECT_EQ(r.tau_T[1], 0.0);
}

// ---------------------------------------------------------------------------
// Torsion (EN 1992-1-1 6.3) of a rectangle 30 × 60, d 55, covers 5, A_sl 10:
//   t = A/u = 1800/180 = 10 cm; A_k = (600 − 100)·(300 − 100) = 100 000 mm²,
//   u_k = 2·(500 + 200) = 1400 mm.
//   cot θ = 2.5, strut factor 1/2.9 = 0.344828, ν = 0.6·0.9 = 0.54.
//   V_Rd,max = 300·495·0.54·16.667/2.9 = 460 862 N;
//   T_Rd,max = 2·ν·fcd·A_k·t/2.9 = 2·0.54·16.667·100 000·100/2.9 = 62.069 kNm.
//   Interaction (6.29), linear without German rules:
//     V 0.5·460.862, T 0.505·62.069: 1.005 → reported 1.0, passes;
//     T 0.52·62.069: 1.02 → bit 64.
//   Pure torsion T 10 (no shear force): no member design, interaction −1;
//     A_sw/s = T/(2·A_k·fyd·cot θ) = 10⁷/(2·10⁵·434.78·2.5) = 0.046 mm²/mm
//     = 0.46 cm²/m; ΣA_sl = T·u_k·cot θ/(2·A_k·fyd) = 402.5 mm².
TEST(EN_Torsion, InteractionAndPureTorsion) {
  const double VRdmax = 300 * 495 * 0.54 * 25 / 1.5 / 2.9, TRdmax = 2 * 0.54 * 25 / 1.5 * 1e5 * 100 / 2.9;
  const double fyd = 500 / 1.15;
  struct Fall {
    double V, T;
    int wort;
    double eta;
  };
  const Fall faelle[] = {
      {0.5 * VRdmax / 1000, 0.505 * TRdmax / 1e6, 0, 1.0},
      {0.5 * VRdmax / 1000, 0.52 * TRdmax / 1e6, 65, 1.02},
      {0, 10, 0, -1.0},
  };
  for (const Fall& f : faelle) {
    Material m(Norm::EN1);
    Schub_Torsion_Daten r = Bemessung(m.get(), 30, 60, 55, f.V);
    r.c_o = r.c_u = 5;
    r.A_sl = 10;
    r.T = f.T;
    EXPECT_EQ(Calc_Schub_Torsion(1, &r), f.wort) << f.T;
    EXPECT_NEAR(r.T_Rd_max, TRdmax / 1e6, 1e-9);
    EXPECT_NEAR(r.interaktion[0], f.eta, 1e-9);
    EXPECT_NEAR(r.a_sl_T[0], 10 * f.T * 1e6 / (fyd * 2e5 * 2.5), 1e-9);
    EXPECT_NEAR(r.A_sl_T[0], f.T * 1e6 * 1400 * 2.5 / (2e5 * fyd) / 100, 1e-9);
    EXPECT_NEAR(r.rand_seitlich, 10, 1e-12);
  }
}

// A box in DIN 1045-1 (2001 rules) takes the linear interaction. Box 60 ×
// 60, walls 10, d 55, covers 5, C25/30 (fcd 16.667 here), V 100, T 20:
//   b_w = 10 + 10 = 20; t = c_o + c_u = 10 cm; A_k = 500·500 = 250 000 mm²,
//   z_i = 500; V_w = V·100/200 = 50 kN, V_T = T·z_i/(2·A_k) = 20 kN.
//   Eq. (73): V_Rd,c = 0.24·25^(1/3)·100·495 = 34 738 N < 70 000 N:
//   cot θ = 1.2/(1 − 34 738/70 000) = 2.38218.
//   V_Rd,max = 200·495·0.75·16.667/(cot θ + tan θ) = 1 237 500·0.356888
//            = 441.65 kN;
//   T_Rd,max = 0.7·0.75·16.667·2·250 000·100·0.356888 = 156.14 kNm;
//   interaction 100/441.65 + 20/156.14 = 0.22642 + 0.12809 = 0.35451 (the
//   quadratic form would give 0.0677).
TEST(EN_Torsion, BoxUsesLinearInteraction) {
  Material m(Norm::DIN1045_1);
  Schub_Torsion_Daten r = Bemessung(m.get(), 60, 60, 55, 100);
  r.typ = 4;
  r.b_fo = 60;
  r.c_o = r.c_u = 5;
  r.t_steg1 = r.t_steg2 = r.t_gurt_o = r.t_gurt_u = 10;
  r.T = 20;
  EXPECT_EQ(Calc_Schub_Torsion(1, &r), 0);
  EXPECT_EQ(r.b_w, 20);
  const double Vc = 0.24 * std::cbrt(25.0) * 100 * 495, cot = 1.2 / (1 - Vc / 70000), f = 1 / (cot + 1 / cot);
  EXPECT_NEAR(r.theta, Grad(std::atan(1 / cot)), 1e-9);
  const double VRdmax = 200 * 495 * 0.75 * 25 / 1.5 * f, TRdmax = 0.7 * 0.75 * 25 / 1.5 * 2 * 250000 * 100 * f;
  EXPECT_NEAR(r.limit, VRdmax / 1000, 1e-9);
  EXPECT_NEAR(r.T_Rd_max, TRdmax / 1e6, 1e-9);
  EXPECT_NEAR(r.interaktion[0], 100000 / VRdmax + 20e6 / TRdmax, 1e-9);
  EXPECT_NEAR(r.interaktion[0], 0.35451, 1e-4);
}

// DIN 1045-1 10.4.1 (6): torsion needs no reinforcement when T ≤ V·b_w/4.5
// and V·(1 + 4.5·T/(V·b_w)) ≤ V_Rd,ct. 2001 rules (C = 0.10): rectangle
// 30 × 60, d 55, A_sl 20: ρl = 2000/165 000 = 0.012121, k = 1.60302,
// v = 0.1·1.60302·(1.2121·30)^(1/3) = 0.53107, V_Rd,ct = 87.63 kN.
// V 40, T = V·b/5 = 40 000·300/5 = 2.4 kNm: 1.9·V = 76 kN < 87.63: bit 16.
TEST(EN_Torsion, DINTorsionWithoutReinforcement) {
  Material m(Norm::DIN1045_1, 30, 2.9);
  Schub_Torsion_Daten r = Bemessung(m.get(), 30, 60, 55, 40);
  r.c_o = r.c_u = 5;
  r.A_sl = 20;
  r.T = 2.4;
  EXPECT_EQ(Calc_Schub_Torsion(1, &r), 16);
  EXPECT_NEAR(r.tau0[0], 0.1 * (1 + std::sqrt(200.0 / 550)) * std::cbrt(100 * 2000.0 / 165000 * 30) * 165000 / 1000, 1e-9);
  EXPECT_NEAR(r.V_Rd_c_T, 76, 1e-9);
  EXPECT_NEAR(r.T_Rd_c, 40000 * 300 / 4.5 / 1e6, 1e-12);
  EXPECT_EQ(r.a_sl_T[0], 0.0);
}

// DIN 1045-1:2008 (German block: ν1 = 0.75, αcw 1, cot θ ≤ 3.0, ρw = 0.16·
// fctm/fyk), C30/37 (fck 30, fctm 2.9, fcd = 0.85·30/1.5 = 17.0), rectangle
// 30 × 60, d 55, z = 0.9·d = 495 mm, V_Ed = 300 kN, N = 0:
//   Eq. (73): V_Rd,c = 0.24·30^(1/3)·300·495 = 0.24·3.10723·148 500 = 110 742 N
//   Eq. (72): cot θ = 1.2/(1 − 110 742/300 000) = 1.90216 (θ 27.73°)
//   Eq. (76): V_Rd,max = 300·495·0.75·17.0/(1.90216 + 0.52572) = 779.85 kN
//   Eq. (75): a_sw = 300 000/(495·434.78·1.90216)·10 = 7.328 cm²/m
//   class: 0.3·779.85 = 234 < 300 ≤ 0.6·779.85: 2
//   minimum: 0.16·2.9/500·300·10 = 2.784 cm²/m
// Joint (10.3.6), rough (c 0.4, μ 0.7, ν 0.5), β 1:
//   v_Ed = 300 000/495 = 606.06 N/mm; fctd = 0.7·2.9/γc,pl with γc,pl =
//   1.8/1.0 = 1.8: 1.12778; v_Rdi,c = 0.4·1.12778·300 = 135.33 N/mm;
//   v_max = 0.5·17.0·0.5·300 = 1275 N/mm (< V_Rd,max/z = 1575);
//   a_s = (606.06 − 135.33)/(1.2·0.7·434.78)·10 = 12.889 cm²/m; class 2.
TEST(DIN1045_1_Schub, HandCaseWithJoint) {
  Ausgabe neu(0);
  Material m(Norm::DIN1045_1, 30, 2.9);
  m.beton().fcd = 17.0;
  Schub_Torsion_Daten r = Bemessung(m.get(), 30, 60, 55, 300);
  r.A_sl = 10;
  r.mindestbewehrung = 1;
  r.fuge_pruefen = 1;
  r.fuge_index = 1;
  r.beta_fuge = 1;
  EXPECT_EQ(Calc_Schub_Torsion(1, &r), 0);
  const double Vc = 0.24 * std::cbrt(30.0) * 300 * 495, cot = 1.2 / (1 - Vc / 300000);
  EXPECT_NEAR(cot, 1.90216, 1e-5);
  EXPECT_NEAR(r.theta, Grad(std::atan(1 / cot)), 1e-9);
  EXPECT_NEAR(r.limit, 300 * 495 * 0.75 * 17.0 / (cot + 1 / cot) / 1000, 1e-9);
  EXPECT_NEAR(r.limit, 779.85, 0.01);
  EXPECT_NEAR(r.a_sw[0], 300000 / (495 * 500 / 1.15 * cot) * 10, 1e-9);
  EXPECT_NEAR(r.a_sw[0], 7.328, 0.001);
  EXPECT_EQ(r.schubbereich[0], 2);
  EXPECT_NEAR(r.a_sw_min, 0.16 * 2.9 / 500 * 300 * 10, 1e-9);
  const double fctd = 0.7 * 2.9 / 1.8, v = 300000.0 / 495;
  EXPECT_NEAR(r.f_ctd, fctd, 1e-12);
  EXPECT_NEAR(r.v_Rdi_c, 0.4 * fctd * 300, 1e-9);
  EXPECT_NEAR(r.v_Rdi_max, 1275, 1e-9);
  EXPECT_NEAR(r.a_s_fuge, (v - 0.4 * fctd * 300) / (1.2 * 0.7 * 500 / 1.15) * 10, 1e-9);
  EXPECT_NEAR(r.a_s_fuge, 12.889, 0.001);
  EXPECT_EQ(r.fugenbereich, 2);
}

// ÖNORM B 4700 with the hand-case beam (fcd 16.667, no steel stress given):
//   τRd = 0.09·25^(1/3) = 0.26321; V_Rd1 = τRd·(1.2 + 40·0.007111)·250·450
//       = 0.26321·1.48444·112 500 = 43.955 kN
//   cot θ limits 0.625 … 5/3: cot θ = 5/3; ν = 0.7 − 1.5·16.667/200 = 0.575
//   V_Rd2 = 250·405·0.575·16.667/(5/3 + 0.6) = 428.08 kN; class 2 (0.2 ·
//   428 < 200 ≤ 2/3·428)
//   a_sw = 200 000/(405·434.78·5/3)·10 = 6.815 cm²/m; minimum 0.15·2.6/434.78
//   ·250·10 = 2.242 cm²/m.
TEST(Oenorm_Schub, HandCase) {
  Material m(Norm::Oenorm);
  Schub_Torsion_Daten r = EN_Balken(m.get(), 200);
  EXPECT_EQ(Calc_Schub_Torsion(1, &r), 0);
  const double tau_Rd = 0.09 * std::cbrt(25.0), fyd = 500 / 1.15;
  EXPECT_NEAR(r.tau0[0], tau_Rd * (1.2 + 40 * 800.0 / 112500) * 112500 / 1000, 1e-9);
  EXPECT_NEAR(r.theta, Grad(std::atan(0.6)), 1e-9);
  EXPECT_NEAR(r.limit, 250 * 405 * 0.575 * 25 / 1.5 / (5.0 / 3 + 0.6) / 1000, 1e-9);
  EXPECT_EQ(r.schubbereich[0], 2);
  EXPECT_NEAR(r.a_sw[0], 200000 / (405 * fyd * 5 / 3) * 10, 1e-9);
  EXPECT_NEAR(r.a_sw_min, 0.15 * 2.6 / fyd * 250 * 10, 1e-9);
}

// ---------------------------------------------------------------------------
// Flag words: inputs → word.
TEST(EN_Flaggen, StopsAndLimits) {
  struct Fall {
    const char* was;
    int stahl, frei_stahl;
    double V;
    int wort;
  };
  const Fall faelle[] = {
      {"glass-fibre stirrups", 5, 4, 100, 41},
      {"free steel holding glass-fibre bars", 13, 5, 100, 41},
      {"stirrup index past the free grade", 14, 4, 100, 41},
      {"V_Ed above 0.5·b·d·ν·fcd = 506.25 kN", 4, 4, 600, 9},
      {"hand case", 4, 4, 200, 0},
  };
  for (const Fall& f : faelle) {
    Material m(Norm::EN1);
    m.get()->Stahl[0].Guete = f.frei_stahl;
    Schub_Torsion_Daten r = EN_Balken(m.get(), f.V);
    r.stahl_buegel = f.stahl;
    EXPECT_EQ(Calc_Schub_Torsion(1, &r), f.wort) << f.was;
    if (f.wort == 9) {
      EXPECT_NEAR(r.limit, 0.5 * 250 * 450 * 0.54 * 25 / 1.5 / 1000, 1e-9);
    }
  }
}

}  // namespace
}  // namespace kuvo
