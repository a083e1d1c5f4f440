// Check-section record, material laws, resultants, root finder and the walk
// along the ultimate strain states.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "concrete/section/qm.h"
#include "qm_fixture.h"

namespace kuvo {
namespace {

// ---------------------------------------------------------------------------
// Steel law. Default: fy = 500 000 kN/m², E = 2.1e8 kN/m², εy = 2.381 ‰.
//   ε = -0.002: |ε·E| = 420 000 < fy -> elastic, σ = -420 000.
//   With the net concrete area the concrete stress at -2 ‰ (the end of the
//   parabola, -fc = -17 500) is taken off: -420 000 + 17 500 = -402 500.
//   Hardening k = 1.08 up to εu = 25 ‰: σ(25 ‰) = 540 000; at 35 ‰ the line
//   goes on: 500 000 + (0.035 - 0.0023810)·40 000/(0.025 - 0.0023810)
//   = 557 684.
TEST(QmStahl, StressTable) {
  Qm_Stahl s;
  Qm_Beton c;
  EXPECT_DOUBLE_EQ(Calc_Qm_Spannung(&s, nullptr, -0.002), -420000.0);
  EXPECT_DOUBLE_EQ(Calc_Qm_Spannung(&s, &c, -0.002), -420000.0);
  s.BetonAbzug = 1;
  EXPECT_DOUBLE_EQ(Calc_Qm_Spannung(&s, &c, -0.002), -402500.0);
  EXPECT_DOUBLE_EQ(Calc_Qm_Spannung(&s, nullptr, -0.002), -420000.0);
  s.BetonAbzug = 0;
  // Ideally plastic with k = 1, also beyond εu.
  EXPECT_DOUBLE_EQ(Calc_Qm_Spannung(&s, nullptr, 0.01), 500000.0);
  EXPECT_DOUBLE_EQ(Calc_Qm_Spannung(&s, nullptr, -0.05), -500000.0);
  s.kZ = s.kD = 1.08;
  s.epsUZ = s.epsUD = 0.025;
  EXPECT_NEAR(Calc_Qm_Spannung(&s, nullptr, 0.025), 540000.0, 1e-6);
  EXPECT_NEAR(Calc_Qm_Spannung(&s, nullptr, -0.025), -540000.0, 1e-6);
  EXPECT_NEAR(Calc_Qm_Spannung(&s, nullptr, 0.035), 557684.0, 1.0);
}

TEST(QmStahl, YieldingStartsHalfACentAboveFy) {
  Qm_Stahl s;
  // 0.004 kN/m² above fy: rounded to 2 decimals 0.00 -> still elastic.
  const double e1 = 500000.004 / 2.1e8;
  EXPECT_NEAR(Calc_Qm_Spannung(&s, nullptr, e1), 500000.004, 1e-6);
  // 0.006 above: rounds to 0.01 -> yielding at fy.
  const double e2 = 500000.006 / 2.1e8;
  EXPECT_DOUBLE_EQ(Calc_Qm_Spannung(&s, nullptr, e2), 500000.0);
}

TEST(QmStahl, VerticalHardeningBranchGivesSentinel) {
  Qm_Stahl s;
  s.epsUZ = s.epsUD = 500000.0 / 2.1e8;
  s.kZ = s.kD = 1.1;
  EXPECT_EQ(Calc_Qm_Spannung(&s, nullptr, 0.01), 1e100);
  EXPECT_EQ(Calc_Qm_Spannung(&s, nullptr, -0.01), -1e100);
  s.kZ = 1.0;
  EXPECT_EQ(Calc_Qm_Spannung(&s, nullptr, 0.01), 500000.0);
}

// ---------------------------------------------------------------------------
// Concrete law: parabola σ = -fc·(1 - (1 - ε/εc2)²) (EN 1992-1-1 Eq. 3.17),
// fc = 17 500: at -1 ‰ η = 0.5, σ = -17 500·0.75 = -13 125.
// Nonlinear law (Eq. 3.14) with k = 2.5 at η = 0.5: 0.5·2/(1 + 0.25) = 0.8.
TEST(QmBeton, StressTable) {
  Qm_Beton c;
  EXPECT_EQ(Eval_Qm_Spannungsdehnungslinie(&c, 0.0), 0.0);
  EXPECT_EQ(Eval_Qm_Spannungsdehnungslinie(&c, 0.001), 0.0);
  EXPECT_DOUBLE_EQ(Eval_Qm_Spannungsdehnungslinie(&c, -0.001), -13125.0);
  EXPECT_DOUBLE_EQ(Eval_Qm_Spannungsdehnungslinie(&c, -0.002), -17500.0);
  EXPECT_DOUBLE_EQ(Eval_Qm_Spannungsdehnungslinie(&c, -0.005), -17500.0);
  c.eps0 = 0.0005;
  EXPECT_EQ(Eval_Qm_Spannungsdehnungslinie(&c, -0.0005), 0.0);
  c = Qm_Beton{};
  c.Gesetz = 1;
  c.n = 2.5;
  EXPECT_DOUBLE_EQ(Eval_Qm_Spannungsdehnungslinie(&c, -0.001), -0.8 * 17500.0);
  // Tension: linear to fct = 2000 at 0.1 ‰, constant to 0.2 ‰, then nothing.
  c = Qm_Beton{};
  c.fct = 2000.0;
  c.epsCt = 0.0001;
  c.epsCtu = 0.0002;
  EXPECT_DOUBLE_EQ(Eval_Qm_Spannungsdehnungslinie(&c, 0.00005), 1000.0);
  EXPECT_DOUBLE_EQ(Eval_Qm_Spannungsdehnungslinie(&c, 0.00015), 2000.0);
  EXPECT_EQ(Eval_Qm_Spannungsdehnungslinie(&c, 0.00025), 0.0);
}

// DIN 1045 (7.88) 17.2.2: 1.75 from 3 ‰, 2.10 at 0 and in compression.
// At 1.5 ‰: 1.75 + 0.0015·0.35/0.003 = 1.925.
TEST(QmBeton, RequiredFactorByTheSteelStrain) {
  struct Case {
    double eps, gamma;
  } cases[] = {{0.005, 1.75}, {0.003, 1.75}, {0.0015, 1.925}, {0.0, 2.1}, {-0.001, 2.1}};
  for (const Case& c : cases) EXPECT_NEAR(gDIN(c.eps), c.gamma, 1e-12) << c.eps;
}

TEST(QmRecord, DefaultsAndKinds) {
  Qm q;
  Init_Qm_Defaults(&q);
  EXPECT_EQ(q.nZonen, 1);
  EXPECT_EQ(q.zUnten[0], 0.2);
  EXPECT_EQ(q.bAchse[0], 1.0);
  EXPECT_EQ(q.StahlPunkte.fyD, 500000.0);

  Qm_Material m;
  // T section 60 deep, web 30, flange 15 deep and 100 wide; covers 4 and 5.
  ASSERT_EQ(Set_Qm_Materialgesetze(&q, 1, 60, 30, 15, 100, 0, 0, 4, 5, 25, &m.s), 1);
  EXPECT_EQ(q.nZonen, 2);
  EXPECT_DOUBLE_EQ(q.zUnten[0], 0.15);
  EXPECT_DOUBLE_EQ(q.bAchse[0], 1.0);
  EXPECT_DOUBLE_EQ(q.zUnten[1], 0.60);
  EXPECT_DOUBLE_EQ(q.bOben[1], 0.30);
  EXPECT_DOUBLE_EQ(q.zAsOben, 0.04);
  EXPECT_DOUBLE_EQ(q.zAsUnten, 0.55);
  EXPECT_DOUBLE_EQ(q.zBezug, 0.25);
  EXPECT_EQ(q.nAs, 2);
  EXPECT_DOUBLE_EQ(q.zAs[0], 0.55);
  EXPECT_DOUBLE_EQ(q.zAs[1], 0.04);
  EXPECT_DOUBLE_EQ(q.Beton.fc, 11333.0);
  EXPECT_DOUBLE_EQ(q.Beton.epsCu, -0.0035);
  EXPECT_DOUBLE_EQ(q.StahlUnten.fyZ, 434780.0);
  EXPECT_DOUBLE_EQ(q.StahlUnten.epsUZ, 0.025);
  EXPECT_DOUBLE_EQ(q.StahlUnten.EZ, 2e8);
  EXPECT_DOUBLE_EQ(q.StahlUnten.kZ, 1.0);

  // An unknown kind changes nothing.
  const Qm before = q;
  EXPECT_EQ(Set_Qm_Materialgesetze(&q, 4, 10, 10, 0, 0, 0, 0, 1, 1, 5, &m.s), 0);
  EXPECT_EQ(std::memcmp(&before, &q, sizeof(Qm)), 0);
}

// A regular 128-gon of circumradius s·R, s = sqrt(Δφ/sin Δφ), has the area
// πR²: under uniform -3.5 ‰ a circle R = 0.25 carries
// N = -17 500·π·0.0625 = -3436.12 kN, M = 0 about the centre.
TEST(QmRecord, CircleLayersHaveTheCircleArea) {
  Qm q;
  Init_Qm_Defaults(&q);
  Qm_Material m;
  ASSERT_EQ(Set_Qm_Materialgesetze(&q, 3, 25, 0, 0, 0, 0, 0, 5, 5, -1, &m.s), 1);
  q.Beton = Qm_Beton{};
  EXPECT_EQ(q.nZonen, 64);
  EXPECT_DOUBLE_EQ(q.rAsAussen, 0.20);
  EXPECT_DOUBLE_EQ(q.rAsInnen, 0.05);
  double N, M;
  Calc_Qm_Spannungsresultierende(&q, nullptr, nullptr, 0, -0.0035, -0.0035, 0, &N, &M);
  EXPECT_NEAR(N, -17500.0 * M_PI * 0.0625, 1e-6);
  EXPECT_NEAR(M, 0.0, 1e-9);
  EXPECT_GT(q.Radiusversatz, 0.0);
}

// The radius shift belongs to the circle only: a rectangle built after a
// circle finds the tension centroid of its bar at the bar itself.
TEST(QmRecord, RectangleAfterCircleHasNoRadiusShift) {
  Qm_Material m;
  Qm q;
  Init_Qm_Defaults(&q);
  Set_Qm_Materialgesetze(&q, 3, 25, 0, 0, 0, 0, 0, 5, 5, -1, &m.s);
  Make_Qm_Rechteck(&q, 100, 20, 4, 4, &m.s);
  EXPECT_EQ(q.Radiusversatz, 0.0);
  const double As[1] = {1e-4};
  const double z[1] = {0.16};
  EXPECT_DOUBLE_EQ(Calc_Qm_Zugschwerpunkt(1, As, z, q.Beton, &q.StahlUnten, 0.0, 0.01, q.h, q.Radiusversatz), 0.16);
}

// ---------------------------------------------------------------------------
// Resultants of the default rectangle 0.20 x 1.00, fc = 17 500, zBezug 0.1.
//   Uniform -3.5 ‰: N = -17 500·0.2 = -3500 kN, M = 0.
//   -3.5 ‰ at the top, 0 at the bottom: plateau to the depth
//   0.2·1.5/3.5 = 0.085714 (force -1500 at 0.042857), parabola over
//   0.114286 (force -2/3·17 500·0.114286 = -1333.33 at 5/8 of its length
//   from the neutral axis: 0.2 - 0.071429 = 0.128571).
//   N = -2833.33 kN (= -0.8095·0.2·17 500, EN 1992-1-1 αR);
//   M = -1500·(0.042857 - 0.1) - 1333.33·(0.128571 - 0.1) = 47.619 kNm.
TEST(QmResultierende, HandCheckedRectangle) {
  Qm q;
  Init_Qm_Defaults(&q);
  struct Case {
    double ea, eb, N, M;
  } cases[] = {
      {-0.0035, -0.0035, -3500.0, 0.0},
      {-0.0035, 0.0, -2833.333, 47.619},
      {0.0, -0.0035, -2833.333, -47.619},
      {0.0, 0.0, 0.0, 0.0},
      {0.001, 0.003, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    double N, M;
    EXPECT_EQ(Calc_Qm_Spannungsresultierende(&q, nullptr, nullptr, 0, c.ea, c.eb, 0, &N, &M), 1);
    EXPECT_NEAR(N, c.N, 0.001) << c.ea << " " << c.eb;
    EXPECT_NEAR(M, c.M, 0.001) << c.ea << " " << c.eb;
  }
}

TEST(QmResultierende, ConcreteTensionOnlyWithinItsRange) {
  Qm q;
  Init_Qm_Defaults(&q);
  q.Beton.fct = 2000.0;
  q.Beton.epsCt = 0.0001;
  q.Beton.epsCtu = 0.0002;
  double N, M;
  // Uniform 0.15 ‰: the plateau 2000 over 0.2 m².
  Calc_Qm_Spannungsresultierende(&q, nullptr, nullptr, 0, 0.00015, 0.00015, 0, &N, &M);
  EXPECT_NEAR(N, 400.0, 1e-9);
  // 0 at the top, 0.4 ‰ at the bottom: rising to 0.05 m (force 2000·0.05/2
  // = 50), plateau 0.05 to 0.1 (100), nothing below: N = 150 kN.
  Calc_Qm_Spannungsresultierende(&q, nullptr, nullptr, 0, 0.0, 0.0004, 0, &N, &M);
  EXPECT_NEAR(N, 150.0, 1e-9);
  // Entirely beyond εctu: nothing.
  Calc_Qm_Spannungsresultierende(&q, nullptr, nullptr, 0, 0.0003, 0.0005, 0, &N, &M);
  EXPECT_EQ(N, 0.0);
}

TEST(QmResultierende, TwoAddedBarsAtOneDepth) {
  Qm q;
  Init_Qm_Defaults(&q);
  q.Beton.fc = 0.0;
  q.StahlOben.fyZ = 300000.0;
  const double As[2] = {1e-4, 2e-4};
  const double z[2] = {0.1, 0.1};
  double N, M;
  // Both yield in tension: bar 0 (StahlUnten) 50 kN, bar 1 (StahlOben) 60 kN.
  Calc_Qm_Spannungsresultierende(&q, As, z, 2, 0.01, 0.01, 0, &N, &M);
  EXPECT_NEAR(N, 110.0, 1e-9);
  // Any other layout: all StahlZusatz.
  Calc_Qm_Spannungsresultierende(&q, As, z, 2, 0.01, 0.01, 1, &N, &M);
  EXPECT_NEAR(N, 150.0, 1e-9);
}

TEST(QmResultierende, ZeroDepthPutsOwnBarsAtTheSentinel) {
  Qm q;
  Init_Qm_Defaults(&q);
  q.h = 0.0;
  q.nAs = 2;
  q.As[0] = q.As[1] = 1e-4;
  q.zAs[0] = 0.1;
  q.zAs[1] = -0.1;
  double N, M;
  // Strains +1e100 and -1e100: +50 and -50 kN; no concrete.
  Calc_Qm_Spannungsresultierende(&q, nullptr, nullptr, 0, -0.001, 0.001, 0, &N, &M);
  EXPECT_NEAR(N, 0.0, 1e-9);
  EXPECT_NEAR(M, 50.0 * 0.1 + 50.0 * 0.1, 1e-9);
}

TEST(QmResultierende, TooManyBarsAreRefused) {
  Qm q;
  Init_Qm_Defaults(&q);
  double As[65] = {}, z[65] = {};
  double N = 7, M = 7;
  EXPECT_EQ(Calc_Qm_Spannungsresultierende(&q, As, z, 65, 0, 0, 1, &N, &M), 0);
  EXPECT_EQ(N, 0.0);
  q.nAs = 51;
  EXPECT_EQ(Calc_Qm_Spannungsresultierende(&q, As, z, 0, 0, 0, 1, &N, &M), 0);
}

TEST(QmResultierende, TensionCentroid) {
  Qm_Beton c;
  Qm_Stahl laws[2];
  const double As[2] = {1e-4, 3e-4};
  const double z[2] = {0.04, 0.16};
  // Both in tension at the yield stress: (1·0.04 + 3·0.16)/4 = 0.13.
  EXPECT_NEAR(Calc_Qm_Zugschwerpunkt(2, As, z, c, laws, 0.01, 0.01, 0.2, 0.0), 0.13, 1e-12);
  // Only the lower bar in tension.
  EXPECT_NEAR(Calc_Qm_Zugschwerpunkt(2, As, z, c, laws, -0.004, 0.01, 0.2, 0.0), 0.16, 1e-12);
  // Every bar compressed.
  EXPECT_EQ(Calc_Qm_Zugschwerpunkt(2, As, z, c, laws, -0.002, -0.001, 0.2, 0.0), -1.0);
}

// The radius shift is the section's own: Δφ = 2π/128 = 0.0490874,
// s = sqrt(Δφ/sin Δφ) = sqrt(0.0490874/0.0490677) = 1.00020083, so
// R' - R = 0.20·0.00020083 = 4.0167e-5 m for R = 0.20 and 2.0083e-5 m for
// R = 0.10. Sections built alternately keep their values, and a plain
// rectangle built after a circle has none, so its tension centroid is the
// bar itself (0.16).
TEST(QmRecord, EachSectionKeepsItsOwnRadiusShift) {
  Qm a, b, c;
  Init_Qm_Defaults(&a);
  Init_Qm_Defaults(&b);
  Init_Qm_Defaults(&c);
  Set_Qm_Kreisschichten(&a, 0.20, 0.0);
  Init_Qm_Defaults(&b);
  Set_Qm_Kreisschichten(&c, 0.10, 0.0);
  EXPECT_NEAR(a.Radiusversatz, 4.0167e-5, 1e-9);
  EXPECT_EQ(b.Radiusversatz, 0.0);
  EXPECT_NEAR(c.Radiusversatz, 2.0083e-5, 1e-9);
  const double As[1] = {1e-4};
  const double z[1] = {0.16};
  Qm_Stahl law;
  EXPECT_DOUBLE_EQ(Calc_Qm_Zugschwerpunkt(1, As, z, b.Beton, &law, 0.0, 0.01, b.h, b.Radiusversatz), 0.16);
  EXPECT_NEAR(Calc_Qm_Zugschwerpunkt(1, As, z, a.Beton, &law, 0.0, 0.01, a.h, a.Radiusversatz), 0.16 - 4.0167e-5,
              1e-9);
}

// ---------------------------------------------------------------------------
// Root finder

int g_calls = 0;
double Cubic(double x, void*) {
  ++g_calls;
  return x * x * x - 2.0;
}
double Linear(double x, void*) {
  ++g_calls;
  return x - 1.0;
}

TEST(QmNullstelle, BrentCases) {
  int status = 0;
  g_calls = 0;
  double r = Find_Nullstelle(0.0, 2.0, Cubic, 100, 1e-14, 1e-12, nullptr, &status);
  EXPECT_GT(status, 0);
  EXPECT_NEAR(r, std::cbrt(2.0), 1e-12);
  EXPECT_LT(g_calls, 20);
  // A zero at an end brackets; after the first rotation it is returned.
  r = Find_Nullstelle(1.0, 3.0, Linear, 100, 1e-14, 0.0, nullptr, &status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(r, 1.0);
  // No bracket: two evaluations, 0.0, -3.
  g_calls = 0;
  r = Find_Nullstelle(2.0, 3.0, Cubic, 100, 1e-14, 1e-12, nullptr, &status);
  EXPECT_EQ(status, -3);
  EXPECT_EQ(r, 0.0);
  EXPECT_EQ(g_calls, 2);
  // No steps allowed.
  r = Find_Nullstelle(0.0, 2.0, Cubic, 0, 1e-14, 1e-12, nullptr, &status);
  EXPECT_EQ(status, -2);
  EXPECT_EQ(r, 0.0);
  // ftol 0: ends on the bracket width, the best end returned.
  r = Find_Nullstelle(0.0, 2.0, Cubic, 100, 1e-10, 0.0, nullptr, &status);
  EXPECT_EQ(status, -1);
  EXPECT_NEAR(r, std::cbrt(2.0), 1e-9);
}

// ---------------------------------------------------------------------------
// Walk along the ultimate strains of the 0.2 deep default section, top
// compressed: zA 0, steel z1 0.16, zB 0.2, pivot (1 - 2/3.5)·0.2 = 0.085714,
// εlim 5 ‰, εc2 -2 ‰, εcu -3.5 ‰.
const Qm_Grenzparameter kSeite1{0.0, 0.16, 0.2, (1.0 - 2.0 / 3.5) * 0.2, 0.005, -0.002, -0.0035};

TEST(QmGrenzweg, Regions) {
  EXPECT_EQ(Get_Qm_Grenzbereich(0.005, 0.005, kSeite1), 12);
  EXPECT_EQ(Get_Qm_Grenzbereich(-0.0035, 0.001, kSeite1), 34);
  EXPECT_EQ(Get_Qm_Grenzbereich(-0.002, -0.002, kSeite1), 5);
  EXPECT_EQ(Get_Qm_Grenzbereich(-0.001, -0.001, kSeite1), 0);
}

TEST(QmGrenzweg, StepsAcrossTheRegions) {
  // Region 12, t = -0.00425: εA += t·0.16/0.2, εB -= t·0.04/0.2.
  double a = 0.005, b = 0.005;
  EXPECT_EQ(Walk_Qm_Grenzdehnungen(&a, &b, kSeite1, -0.00425), 0);
  EXPECT_NEAR(a, 0.0016, 1e-15);
  EXPECT_NEAR(b, 0.00585, 1e-15);
  // Region 12 past εcu: εA = -3 ‰, εB = 7 ‰; t = -0.001 gives εA -3.8 ‰
  // (overshoot -0.3 ‰), εB 7.2 ‰; the overshoot moves εB: 6.9 ‰.
  a = -0.003;
  b = 0.007;
  ASSERT_EQ(Get_Qm_Grenzbereich(a, b, kSeite1), 12);
  EXPECT_EQ(Walk_Qm_Grenzdehnungen(&a, &b, kSeite1, -0.001), 0);
  EXPECT_DOUBLE_EQ(a, -0.0035);
  EXPECT_NEAR(b, 0.0069, 1e-15);
  EXPECT_EQ(Get_Qm_Grenzbereich(a, b, kSeite1), 34);
  // Past uniform compression: both at εc2, -2.
  a = b = -0.002;
  EXPECT_EQ(Walk_Qm_Grenzdehnungen(&a, &b, kSeite1, -0.01), -2);
  EXPECT_EQ(a, -0.002);
  EXPECT_EQ(b, -0.002);
  // Past pure tension: both at the steel limit, -1.
  a = b = 0.005;
  EXPECT_EQ(Walk_Qm_Grenzdehnungen(&a, &b, kSeite1, 0.001), -1);
  EXPECT_EQ(a, 0.005);
  EXPECT_EQ(b, 0.005);
  // Off the boundary: nothing moves.
  a = b = -0.001;
  EXPECT_EQ(Walk_Qm_Grenzdehnungen(&a, &b, kSeite1, 0.001), 1);
  EXPECT_EQ(a, -0.001);
}

TEST(QmGrenzweg, LoadAngleAndRatio) {
  Qm q;
  Init_Qm_Defaults(&q);
  double lambda = 0.0;
  // Uniform -3.5 ‰: (N, M) = (-3500, 0) against the load (-1000, 0).
  EXPECT_NEAR(Calc_Qm_Lastwinkel(&q, nullptr, nullptr, 0, -1000.0, 0.0, 0, -0.0035, -0.0035, &lambda), 0.0,
              1e-12);
  EXPECT_NEAR(lambda, 3.5, 1e-12);
  // Against (0, 100): atan2(0·0 - 100·(-3500), 0) = +90 degrees.
  EXPECT_NEAR(Calc_Qm_Lastwinkel(&q, nullptr, nullptr, 0, 0.0, 100.0, 0, -0.0035, -0.0035, &lambda), M_PI / 2,
              1e-12);
}

TEST(QmIndex, ExtremumAndSort) {
  const double v[4] = {1.0, 5.0, 5.0, 2.0};
  EXPECT_EQ(Find_Extremum_Index(4, v, 1), 1);
  EXPECT_EQ(Find_Extremum_Index(4, v, 0), 0);
  EXPECT_EQ(Find_Extremum_Index(1, v, 1), 0);
  const double w[3] = {3.0, 1.0, 2.0};
  int order[3];
  Sort_Index(w, order, 3);
  EXPECT_EQ(order[0], 1);
  EXPECT_EQ(order[1], 2);
  EXPECT_EQ(order[2], 0);
  // 0.5e-5 apart counts as equal: both orders allowed, the third last.
  const double x[3] = {1.000005, 1.0, 0.5};
  Sort_Index(x, order, 3);
  EXPECT_EQ(order[0], 2);
}

TEST(QmIndex, BracketTableKeepsTheFiveSmallestAngles) {
  Qm_Klammertabelle tabelle;
  Clear_Qm_Klammern(tabelle);
  const double thetas[6] = {0.5, -0.1, 0.3, 0.05, -0.4, 0.2};
  for (double t : thetas) Add_Qm_Klammer(tabelle, t, 0, 0, 1, 0.1);
  EXPECT_EQ(tabelle.Anzahl, 6);
  const Qm_Klammer* k = tabelle.Klammer;
  EXPECT_EQ(k[0].theta, 0.05);
  EXPECT_EQ(k[1].theta, -0.1);
  EXPECT_EQ(k[4].theta, -0.4);
}

}  // namespace
}  // namespace kuvo
