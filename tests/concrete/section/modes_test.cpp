#include <gtest/gtest.h>

#include <cstring>

#include "concrete/section/xmasque.h"
#include "section_fixture.h"

namespace kuvo {
namespace {

bool Alle_Null(const BTN_Modusergebnis& r) {
  for (double v : r.v)
    if (v != 0.0) return false;
  return true;
}

struct Modus : ::testing::Test {
  Querschnitt s;
  BTN_Modusergebnis out;
};

TEST_F(Modus, UnknownModesAndNoSectionGiveZeros) {
  BTN_Modusvorgabe in = {{-100, 0, 0, 0, 0, 0}};
  EXPECT_EQ(Calc_BTN_Querschnitt_Modus(nullptr, false, 2, &in, &out), 1);
  EXPECT_TRUE(Alle_Null(out));
  s.Rechteck(s.Linie("C25/30"), -0.15, -0.15, 0.3, 0.3);
  for (std::int32_t mode : {0, 6}) {
    std::memset(&out, 0xff, sizeof out);
    EXPECT_EQ(Calc_BTN_Querschnitt_Modus(s.q, false, mode, &in, &out), 1);
    EXPECT_TRUE(Alle_Null(out)) << mode;
  }
}

// The concrete centroid lies at (0, 2); with the moment flag false the given
// moments refer to the origin: N -5, My -10 about the origin is
// My = -10 - (-5) * 2 = 0 about the centroid (plain concrete needs
// compression to carry anything).
TEST_F(Modus, MomentsAboutTheConcreteCentroid) {
  s.Rechteck(s.Linie("C25/30"), -0.5, 1.5, 1.0, 1.0);
  BTN_Modusvorgabe in = {{-5.0, -10.0, 0.0, 0, 0, 0}};
  ASSERT_EQ(Calc_BTN_Querschnitt_Modus(s.q, false, 3, &in, &out), 1);
  EXPECT_EQ(out.v[0], -5.0);
  // Capacity 1.0 * 17500 = 17500 kN against 5 kN.
  EXPECT_NEAR(out.v[6], 3500.0, 5.0);
  EXPECT_NEAR(out.v[1], 0.0, 1e-12);
  EXPECT_NEAR(out.v[20], 0.0, 1e-12);
  EXPECT_NEAR(out.v[21], 2.0, 1e-12);
  // With the flag set the moment is taken as given (about the centroid).
  in.in[1] = -0.1;
  Calc_BTN_Querschnitt_Modus(s.q, true, 3, &in, &out);
  EXPECT_EQ(out.v[1], -0.1);
}

// Each call works on the section it is handed: two sections asked in turn
// answer their own capacity under centric compression (mode 3):
//   0.30 x 0.30 m: N_Rd = 0.09 m² * 17 500 kN/m² = 1575 kN, λ = 1575 / 1000 = 1.575
//   0.30 x 0.60 m: N_Rd = 0.18 m² * 17 500 kN/m² = 3150 kN, λ = 3150 / 1000 = 3.150
// and their own concrete centroid (entry 21): 0 and 0.15 m. The moments
// are given about the centroid (0), so the force is centric in both.
TEST_F(Modus, EachCallWorksOnTheSectionItIsHanded) {
  s.Rechteck(s.Linie("C25/30"), -0.15, -0.15, 0.30, 0.30);
  Querschnitt t;
  t.Rechteck(t.Linie("C25/30"), -0.15, -0.15, 0.30, 0.60);
  const BTN_Modusvorgabe in = {{-1000.0, 0.0, 0.0, 0, 0, 0}};
  struct Fall {
    BTN_Querschnitt* q;
    double lambda, zs;
  } faelle[] = {{s.q, 1.575, 0.0}, {t.q, 3.150, 0.15}, {s.q, 1.575, 0.0}};
  for (const Fall& f : faelle) {
    ASSERT_EQ(Calc_BTN_Querschnitt_Modus(f.q, true, 3, &in, &out), 1);
    EXPECT_NEAR(out.v[6], f.lambda, 0.001 * f.lambda) << f.lambda;
    EXPECT_NEAR(out.v[21], f.zs, 1e-12) << f.lambda;
  }
}

// A circle of radius 1 is sampled on the 32-gon of equal area:
// r' = sqrt((2 pi / 32) / sin(2 pi / 32)) = 1.0032.
TEST_F(Modus, CircleSampling) {
  s.Kreis(s.Linie("C25/30"), 0.0, 0.0, 1.0);
  BTN_Modusvorgabe in = {{0.0, -1.0, 1.0, 1.0, 0, 0}};  // mode 1: -1 ‰ at y = -1, +1 ‰ at y = +1 (concrete)
  ASSERT_EQ(Calc_BTN_Querschnitt_Modus(s.q, false, 1, &in, &out), 1);
  const double d = 2 * kPi / 32, r = std::sqrt(d / std::sin(d));
  EXPECT_NEAR(r, 1.0032, 0.00005);
  // Plane eps = y; point 0 lies at (r, 0), point 8 at (0, r), point 16 at (-r, 0).
  EXPECT_NEAR(out.v[278 + 0], r, 1e-12);
  EXPECT_NEAR(out.v[278 + 8], 0.0, 1e-12);
  EXPECT_NEAR(out.v[278 + 16], -r, 1e-12);
  EXPECT_EQ(out.v[278 + 32], 0.0);
  // Point 16 is compressed by 1.0032 ‰: -17500 x (2 - x), x = 0.5016.
  const double x = r / 2;
  EXPECT_NEAR(out.v[22 + 16], -17500 * x * (2 - x), 1e-6);
}

// More sample points than the record holds: 9 circles of 32 points each
// (288 points); the sampling stops at 256 and writes nothing past the record.
TEST_F(Modus, SamplingStopsAt256Points) {
  Spannungsdehnungslinie* c = s.Linie("C25/30");
  for (int i = 0; i < 9; ++i) s.Kreis(c, i * 2.0, 0.0, 0.5);
  BTN_Modusvorgabe in = {{0.0, -2.0, -1.0, 1.0, 0, 0}};
  struct {
    BTN_Modusergebnis r;
    double guard[64];
  } block;
  for (double& g : block.guard) g = 12345.0;
  ASSERT_EQ(Calc_BTN_Querschnitt_Modus(s.q, false, 1, &in, &block.r), 1);
  EXPECT_NE(block.r.v[277], 0.0);  // stress of point 256
  EXPECT_NE(block.r.v[533], 0.0);  // strain of point 256
  EXPECT_EQ(block.r.v[534], 0.0);
  for (double g : block.guard) EXPECT_EQ(g, 12345.0);
}

// Mode 1 refers b to the greatest concrete fibre with in3 = 1.0, to the
// greatest steel fibre otherwise. Concrete y -0.2 .. 0.2, bar at y = 0.15.
TEST_F(Modus, EdgeStrainsOfMode1) {
  s.Rechteck(s.Linie("C25/30"), -0.2, -0.25, 0.4, 0.5);
  s.Punkte(s.Linie("BSt 500 S"), {{0.15, 0.0}}, 1e-4);
  BTN_Modusvorgabe concrete = {{0.0, -3.5, 1.0, 1.0, 0, 0}};
  ASSERT_EQ(Calc_BTN_Querschnitt_Modus(s.q, false, 1, &concrete, &out), 1);
  EXPECT_NEAR(out.v[15], -3.5, 1e-12);
  EXPECT_NEAR(out.v[16], 1.0, 1e-12);
  BTN_Modusvorgabe steel = {{0.0, -3.5, 1.0, 0.999, 0, 0}};
  ASSERT_EQ(Calc_BTN_Querschnitt_Modus(s.q, false, 1, &steel, &out), 1);
  EXPECT_NEAR(out.v[17], 1.0, 1e-12);
  // Neutral axis at right angles to the gradient: angle 90°.
  EXPECT_NEAR(out.v[9], 90.0, 1e-12);
}

// Mode 5 on a section in pure compression: no tension, P2 = (0, 0), the
// effective depth measured to the origin.
TEST_F(Modus, LeverArmInPureCompression) {
  s.Rechteck(s.Linie("C25/30"), -0.2, -0.25, 0.4, 0.5);
  s.Punkte(s.Linie("BSt 500 S"), {{0.15, 0.0}}, 1e-4);
  BTN_Modusvorgabe in = {{0.0, -3.0, -1.0, 0.0, 0, 0}};
  ASSERT_EQ(Calc_BTN_Querschnitt_Modus(s.q, false, 5, &in, &out), 1);
  EXPECT_EQ(out.v[3], 0.0);
  EXPECT_LT(out.v[6], 0.0);
  EXPECT_EQ(out.v[9], 0.0);
  EXPECT_NEAR(out.v[13], -0.2, 1e-12);  // P1 at the most compressed fibre
  EXPECT_EQ(out.v[15], 0.0);
  EXPECT_EQ(out.v[16], 0.0);
  // Effective depth: sin(pi/2) (0 - (-0.2)) = 0.2.
  EXPECT_NEAR(out.v[11], 0.2, 1e-12);
}

// Mode 4 as the fire check calls it: column 0.30 x 0.30 "C25/30" with four
// scalable bars "BSt 500 S" of 1 cm² at 0.05 from the edges, N -1500 kN,
// gamma 1.0, first try with 1 % reinforcement (lower bound), upper bound
// 10 * Ac * 100. Concrete alone carries 1575 kN, so the first try (As =
// 0.01 * 0.09 = 9 cm²: lambda0 = 9 / 4 = 2.25) carries more than needed;
// the design scales to 1 exactly: k1 = k0 * gamma / lambda.
TEST_F(Modus, DesignOfTheSteelFactor) {
  s.Rechteck(s.Linie("C25/30"), -0.15, -0.15, 0.3, 0.3);
  s.Punkte(s.Linie("BSt 500 S"), {{-0.1, -0.1}, {0.1, -0.1}, {0.1, 0.1}, {-0.1, 0.1}}, 1e-4, 1);
  BTN_Modusvorgabe in = {{-2500.0, 0.0, 0.0, 1.0, 1.0, 10.0}};
  ASSERT_EQ(Calc_BTN_Querschnitt_Modus(s.q, false, 4, &in, &out), 1);
  // Capacity needed 2500 kN = 1575 + As * 500000 (steel yields at -2 ‰ <
  // -2.381? no: at -2 ‰ the steel carries 2 / 2.381 * 500000 = 419 992 kN/m²)
  //   As = 925 / 419992 = 22.02 cm², lambda = 22.02 / 4 = 5.51.
  EXPECT_NEAR(out.v[18], 925.0 / (2.0 / 2.381 * 500000.0) / 4e-4, 0.02);
  EXPECT_NEAR(out.v[6], 1.0, 0.002);
  EXPECT_NEAR(out.v[3], -2500.0, 5.0);
}

// The same column with the safety factor by the steel strain (in3 = 0):
// centric compression, steel at -2 ‰ -> gamma = 2.1 (DIN 1045 17.2.2).
// N = -1000 kN: 2100 = 1575 + As * 419 992 -> As = 12.50 cm², lambda =
// 12.50 / 4 = 3.125. The first try with 1 % (lambda0 = 2.25) carries only
// (1575 + 9e-4 * 419992) / 1000 = 1.953 < 2.1, so the bracketing design runs.
TEST_F(Modus, DesignWithTheSafetyFactorByTheSteelStrain) {
  s.Rechteck(s.Linie("C25/30"), -0.15, -0.15, 0.3, 0.3);
  s.Punkte(s.Linie("BSt 500 S"), {{-0.1, -0.1}, {0.1, -0.1}, {0.1, 0.1}, {-0.1, 0.1}}, 1e-4, 1);
  BTN_Modusvorgabe in = {{-1000.0, 0.0, 0.0, 0.0, 1.0, 10.0}};
  ASSERT_EQ(Calc_BTN_Querschnitt_Modus(s.q, false, 4, &in, &out), 1);
  const double sigma_s = 2.0 / 2.381 * 500000.0;
  EXPECT_NEAR(out.v[18], (2100.0 - 1575.0) / sigma_s / 4e-4, 0.02);
  EXPECT_NEAR(out.v[6], 2.1, 0.005);
  EXPECT_NEAR(out.v[17], -2.0, 0.01);
}

TEST(BtnBemessung, TheBracketingSearchHasAStepLimit) {
  Querschnitt s;
  s.Balken();
  const double F[4] = {0.0, -200.0, 0.0, 0.0};
  BTN_Bemessungsvorgabe in = {0.01, 10.0, 20e-4, 1.0};
  BTN_Bemessungsergebnis out;
  std::memset(&out, 0, sizeof out);
  EXPECT_EQ(kBTN_Bemessung_Max_Schritte, 200);
  Calc_BTN_Bemessung(s.q, F, &in, nullptr, &out, 0, 0);
  EXPECT_EQ(out.flags & 0x1000, 0x1000);
  EXPECT_EQ(out.lambda, 10.0);
}

}  // namespace
}  // namespace kuvo
