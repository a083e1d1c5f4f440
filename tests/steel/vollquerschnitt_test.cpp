// Solid flat bar and round bar section values.
//
// Rectangle b = 4, h = 10 cm:
//   A = 40 cm²; I_y = 40·10²/12 = 333.333 cm⁴; I_z = 40·4²/12 = 53.333 cm⁴
//   W_y = 333.333/5 = 66.667; W_z = 53.333/2 = 26.667 cm³; A_v = 2·40/3 = 26.667 cm²
//   torsion, s = 10, t = 4, k = π/2·2.5 = 3.9270:
//   S1 = tanh(k) + tanh(3k)/3⁵ + 1/5⁵ + 1/7⁵ + 1/9⁵ + 1/11⁵
//      = 0.999224 + 0.004115 + 0.000320 + 0.0000595 + 0.0000169 + 0.0000062 = 1.003742
//   I_T = 10·4³/3 · (1 − 192·4·1.003742/(π⁵·10)) = 213.333 · 0.748097 = 159.59 cm⁴
//   S2 = 1/cosh(k) + 1/(9 cosh 3k) + … = 0.039385
//   W_T = 159.59/4 / (1 − 8·0.039385/π²) = 39.898/0.968076 = 41.21 cm³
// Solid circle D = 10 cm, R = 5:
//   A = π·25 = 78.540 cm²; I = π/4·625 = 490.874 cm⁴; I_T = 2I = 981.748 cm⁴
//   W_T = 981.748/5 = 196.350 cm³; W = 490.874/5 = 98.175 cm³; A_v = 0.75·A = 58.905 cm²
// Tube D = 10, d = 6 cm:
//   A = π·(25 − 9) = 50.265 cm²; I = π/4·(625 − 81) = 427.257 cm⁴; A_v = 0.5·A = 25.133 cm²
#include <gtest/gtest.h>

#include <vector>

#include "steel/vollquerschnitt.h"

namespace kuvo {
namespace {

std::vector<double> Werte(int shape, double a, double b, int count = kVoll_Werte) {
  const double dims[2] = {a, b};
  std::vector<double> out(count > 0 ? count : 1, -7.0);
  EXPECT_EQ(Calc_Vollquerschnitt_Werte(shape, dims, out.data(), count), 0);
  return out;
}

TEST(Vollquerschnitt, Rectangle4x10) {
  const auto v = Werte(kVoll_Rechteck, 4.0, 10.0);
  const double expected[kVoll_Werte] = {40.0,    41.21,   66.667, -66.667, 26.667, -26.667,
                                        26.667,  26.667,  333.333, 53.333, 159.59, 0.0,
                                        5.0,     -2.0,    2.0,    0.0,     10.0};
  for (int i = 0; i < kVoll_Werte; ++i) EXPECT_NEAR(v[i], expected[i], 0.005) << "output " << i;
}

TEST(Vollquerschnitt, Circles) {
  const auto solid = Werte(kVoll_Kreis, 10.0, 0.0);
  const double expected[kVoll_Werte] = {78.540, 196.350, 98.175, -98.175, 98.175, -98.175,
                                        58.905, 58.905,  490.874, 490.874, 981.748, 0.0,
                                        5.0,    -5.0,    5.0,     0.0,     10.0};
  for (int i = 0; i < kVoll_Werte; ++i) EXPECT_NEAR(solid[i], expected[i], 0.0005) << "output " << i;
  EXPECT_EQ(Werte(kVoll_Kreis, 10.0, -1.0), solid);  // d <= 0: solid
  const auto tube = Werte(kVoll_Kreis, 10.0, 6.0);
  EXPECT_NEAR(tube[0], 50.265, 0.0005);
  EXPECT_NEAR(tube[8], 427.257, 0.0005);
  EXPECT_NEAR(tube[9], 427.257, 0.0005);
  EXPECT_NEAR(tube[10], 854.513, 0.0005);
  EXPECT_NEAR(tube[1], 854.513 / 5.0, 0.0005);
  EXPECT_NEAR(tube[6], 25.133, 0.0005);
  EXPECT_NEAR(tube[7], 25.133, 0.0005);
}

TEST(Vollquerschnitt, TorsionDoesNotDependOnTheOrderOfTheSides) {
  double I_T_ab = 0.0, I_T_ba = 0.0;
  const double W_ab = Calc_Rechteck_Torsion(4.0, 10.0, &I_T_ab);
  const double W_ba = Calc_Rechteck_Torsion(10.0, 4.0, &I_T_ba);
  EXPECT_NEAR(I_T_ab, 159.59, 0.005);
  EXPECT_NEAR(W_ab, 41.21, 0.005);
  EXPECT_DOUBLE_EQ(I_T_ab, I_T_ba);
  EXPECT_DOUBLE_EQ(W_ab, W_ba);
  // Square a = 1: I_T = 0.1406 a⁴, W_T = 0.208 a³ (classical coefficients).
  double I_T_sq = 0.0;
  EXPECT_NEAR(Calc_Rechteck_Torsion(1.0, 1.0, &I_T_sq), 0.208, 0.0005);
  EXPECT_NEAR(I_T_sq, 0.1406, 0.0001);
}

TEST(Vollquerschnitt, RectangleWithASideZeroHasNoTorsion) {
  double I_T = -1.0;
  EXPECT_EQ(Calc_Rechteck_Torsion(0.0, 10.0, &I_T), 0.0);
  EXPECT_EQ(I_T, 0.0);
  EXPECT_EQ(Calc_Rechteck_Torsion(4.0, -1.0, &I_T), 0.0);
  EXPECT_EQ(Calc_Rechteck_Torsion(4.0, 10.0, nullptr), Calc_Rechteck_Torsion(10.0, 4.0, nullptr));
  const auto v = Werte(kVoll_Rechteck, 0.0, 10.0);
  EXPECT_EQ(v[0], 0.0);   // A
  EXPECT_EQ(v[1], 0.0);   // W_T
  EXPECT_EQ(v[4], 0.0);   // no division by the side 0
  EXPECT_EQ(v[8], 0.0);   // I_y
  EXPECT_EQ(v[9], 0.0);   // I_z
  EXPECT_EQ(v[10], 0.0);  // I_T
  EXPECT_EQ(v[16], 10.0);
}

TEST(Vollquerschnitt, CountOfOutputs) {
  const auto full = Werte(kVoll_Rechteck, 4.0, 10.0);
  const auto three = Werte(kVoll_Rechteck, 4.0, 10.0, 3);
  EXPECT_EQ(std::vector<double>(full.begin(), full.begin() + 3), three);
  const auto longer = Werte(kVoll_Rechteck, 4.0, 10.0, 20);
  EXPECT_EQ(std::vector<double>(longer.begin(), longer.begin() + 17), full);
  EXPECT_EQ(longer[17], 0.0);
  EXPECT_EQ(longer[19], 0.0);
  EXPECT_EQ(Werte(kVoll_Rechteck, 4.0, 10.0, 0)[0], -7.0);  // nothing written
}

// No section: all outputs 0 instead of negative areas.
TEST(Vollquerschnitt, NoSectionGivesZeros) {
  const std::vector<double> zeros(kVoll_Werte, 0.0);
  EXPECT_EQ(Werte(kVoll_Kreis, 10.0, 10.0), zeros);
  EXPECT_EQ(Werte(kVoll_Kreis, 10.0, 12.0), zeros);
  EXPECT_EQ(Werte(kVoll_Kreis, 0.0, 0.0), zeros);
  EXPECT_EQ(Werte(kVoll_Rechteck, -4.0, 10.0), zeros);
  EXPECT_EQ(Werte(2, 4.0, 10.0), zeros);
}

}  // namespace
}  // namespace kuvo
