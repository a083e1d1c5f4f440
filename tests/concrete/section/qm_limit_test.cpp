// Load factor to the ultimate limit state of a check section.
#include <gtest/gtest.h>

#include <cmath>

#include "concrete/section/qm.h"
#include "qm_fixture.h"

namespace kuvo {
namespace {

// Hand check after EN 1992-1-1 (parabola-rectangle, fcd = 11.333 MN/m²,
// fyd = 434.78 MN/m²), rectangle b = 0.25, h = 0.60, As = 12 cm² at
// d = 0.55, pure bending M = 150 kNm.
//   Fs = 12e-4·434 780 = 521.74 kN (steel yielding).
//   Stress block for εcu2 = -3.5 ‰: αR = 0.8095, ka = 0.416.
//   x = Fs/(αR·b·fcd) = 521.74/(0.8095·0.25·11 333) = 0.2275 m.
//   εs = 3.5 ‰·(0.55 - 0.2275)/0.2275 = 4.96 ‰ > εyd = 2.17 ‰: yields.
//   Bottom edge: 3.5 ‰·(0.60 - 0.2275)/0.2275 = 5.73 ‰.
//   MRd = Fs·(d - ka·x) = 521.74·(0.55 - 0.0946) = 237.6 kNm.
//   λ = 237.6/150 = 1.584.
struct QmHandrechnung : ::testing::Test {
  Qm_Material m;
  Qm q;
  void SetUp() override {
    Make_Qm_Rechteck(&q, 25, 60, 5, 5, &m.s);
    q.As[0] = 12e-4;  // own bar 0 at zAsUnten = 0.55
  }
};

TEST_F(QmHandrechnung, PureBendingLimitState) {
  double lambda = 0, ea = 0, eb = 0;
  EXPECT_EQ(Calc_Qm_Grenzzustand(&q, nullptr, nullptr, 0, 0.0, 150.0, 0, &lambda, &ea, &eb), 0);
  EXPECT_NEAR(lambda, 1.584, 0.002);
  EXPECT_NEAR(ea, -0.0035, 0.00002);
  EXPECT_NEAR(eb, 0.00573, 0.00003);
}

// The same section as an added bar and with a small axial force: the
// general angle search. N = -10 kN, M = 150 kNm: a little more compression
// raises the lever of the steel force only slightly; λ stays near 1.58.
TEST_F(QmHandrechnung, AngleSearchMatchesTheBendingCase) {
  q.As[0] = 0.0;
  const double As[1] = {12e-4};
  const double z[1] = {0.55};
  double lambda = 0, ea = 0, eb = 0;
  EXPECT_EQ(Calc_Qm_Grenzzustand(&q, As, z, 1, 0.0, 150.0, 1, &lambda, &ea, &eb), 0);
  EXPECT_NEAR(lambda, 1.584, 0.002);
  // With N: the state found has internal forces λ·(N, M).
  EXPECT_EQ(Calc_Qm_Grenzzustand(&q, As, z, 1, -100.0, 150.0, 1, &lambda, &ea, &eb), 0);
  double N, M;
  Calc_Qm_Spannungsresultierende(&q, As, z, 1, ea, eb, 1, &N, &M);
  EXPECT_NEAR(N, -100.0 * lambda, 0.5);
  EXPECT_NEAR(M, 150.0 * lambda, 0.5);
  EXPECT_NEAR(ea, -0.0035, 1e-6);
  // Its bending resistance grows with the compression: above 1.584.
  EXPECT_GT(lambda, 1.6);
}

// Uniform compression of the concrete alone: 0.25·0.60·11 333 = 1700 kN at
// εc2 = -2 ‰; N = -1000 -> λ = 1.700.
TEST_F(QmHandrechnung, PureCompression) {
  q.As[0] = 0.0;
  double lambda = 0, ea = 0, eb = 0;
  EXPECT_EQ(Calc_Qm_Grenzzustand(&q, nullptr, nullptr, 0, -1000.0, 0.0, 0, &lambda, &ea, &eb), 0);
  EXPECT_NEAR(lambda, 1.7, 0.0005);
  EXPECT_NEAR(ea, -0.002, 1e-6);
  EXPECT_NEAR(eb, -0.002, 1e-6);
}

// Pure tension with 12 cm² at the bottom and 12 cm² at the top: both yield,
// 2·521.74 = 1043.5 kN; N = 500 -> λ = 2.087.
TEST_F(QmHandrechnung, PureTension) {
  q.As[1] = 12e-4;
  q.As[0] = 12e-4;
  double lambda = 0, ea = 0, eb = 0;
  EXPECT_EQ(Calc_Qm_Grenzzustand(&q, nullptr, nullptr, 0, 500.0, 0.0, 0, &lambda, &ea, &eb), 0);
  EXPECT_NEAR(lambda, 1043.47 / 500.0, 0.001);
}

TEST_F(QmHandrechnung, NegligibleLoad) {
  double lambda = 0, ea = 1, eb = 1;
  EXPECT_EQ(Calc_Qm_Grenzzustand(&q, nullptr, nullptr, 0, 1e-6, -1e-6, 0, &lambda, &ea, &eb), 0);
  EXPECT_EQ(lambda, 1e100);
  EXPECT_EQ(ea, 0.0);
  EXPECT_EQ(eb, 0.0);
}

// A negative moment compresses the bottom: the mirror of the first case.
TEST_F(QmHandrechnung, NegativeMomentMirrors) {
  q.As[0] = 0.0;
  q.As[1] = 12e-4;  // own bar 1 at zAsOben = 0.05
  double lambda = 0, ea = 0, eb = 0;
  EXPECT_EQ(Calc_Qm_Grenzzustand(&q, nullptr, nullptr, 0, 0.0, -150.0, 0, &lambda, &ea, &eb), 0);
  EXPECT_NEAR(lambda, 1.584, 0.002);
  EXPECT_NEAR(eb, -0.0035, 0.00002);
  EXPECT_NEAR(ea, 0.00573, 0.00003);
}

// Pure bending of plain concrete without tension has no limit state: the
// single-force search answers a failure code, never 0 with λ 0.
TEST_F(QmHandrechnung, SingleForceWithoutResistanceIsAFailure) {
  q.As[0] = 0.0;
  double lambda = 9, ea = 9, eb = 9;
  const int r = Calc_Qm_Grenzzustand_Einzelkraft(&q, nullptr, nullptr, 0, 0.0, 150.0, 0, &lambda, &ea, &eb);
  EXPECT_GT(r, 0);
  EXPECT_EQ(lambda, 0.0);
  EXPECT_EQ(ea, 0.0);
}

TEST_F(QmHandrechnung, TooManyBarsAreRefused) {
  double As[65] = {}, z[65] = {};
  double lambda, ea, eb;
  EXPECT_EQ(Calc_Qm_Grenzzustand(&q, As, z, 65, -10.0, 10.0, 1, &lambda, &ea, &eb), kQm_Zu_Viele_Staebe);
  q.nAs = 51;
  EXPECT_EQ(Calc_Qm_Grenzzustand(&q, As, z, 0, -10.0, 10.0, 1, &lambda, &ea, &eb), kQm_Zu_Viele_Staebe);
}

}  // namespace
}  // namespace kuvo

namespace kuvo {
namespace {

// Plain concrete without tension under a tensile load has no ultimate state
// in the load direction. The walk step starts at -(5 ‰ + 3.5 ‰)/2 =
// -0.00425 and shrinks tenfold: without added area the side alternates and
// the search gives up at the fifth reduction (4.25e-8 < 1e-7), after the
// passes with 4.25e-3 ... 4.25e-7; with added area each step runs on both
// sides and the fourth reduction (4.25e-7 < 1e-6) ends it after eight
// passes.
TEST(QmGrenzzustand, StepReductionsUntilGivenUp) {
  Qm q;
  Init_Qm_Defaults(&q);
  double lambda = 7, ea = 7, eb = 7;
  Qm_Grenz_Protokoll p;
  EXPECT_EQ(Calc_Qm_Grenzzustand(&q, nullptr, nullptr, 0, 100.0, 10.0, 0, &lambda, &ea, &eb, &p), 2);
  EXPECT_EQ(lambda, 0.0);
  EXPECT_EQ(ea, 0.0);
  EXPECT_EQ(p.durchgaenge, 5);
  EXPECT_NEAR(p.schritt, -4.25e-7, 1e-20);

  // Added bars at the top whose area carries nothing: StahlZusatz with
  // no strength.
  q.StahlZusatz.fyZ = q.StahlZusatz.fyD = 0.0;
  q.StahlZusatz.EZ = q.StahlZusatz.ED = 1.0;
  const double As[1] = {1e-4};
  const double z[1] = {0.03};
  EXPECT_EQ(Calc_Qm_Grenzzustand(&q, As, z, 1, 100.0, 10.0, 1, &lambda, &ea, &eb, &p), 2);
  EXPECT_EQ(p.durchgaenge, 8);
  EXPECT_NEAR(p.schritt, -4.25e-6, 1e-20);
}

}  // namespace
}  // namespace kuvo
