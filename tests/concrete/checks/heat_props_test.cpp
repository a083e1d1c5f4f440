// Thermal properties of concrete and the heat exchange with the standard fire.
#include <gtest/gtest.h>

#include <cmath>

#include "concrete/checks/heat.h"

using namespace kuvo;

// Standard fire, EN 1991-1-2 (3.4): θ_g = 20 + 345·log10(8·30 + 1)
//   = 20 + 345·2.38202 = 841.80 °C after 30 minutes.
// Flows against it from a surface at 20 °C (α_c 25, ε 0.7):
//   convection 25·(20 - 841.80) = -20544.9 W/m²,
//   radiation 0.7·5.6704e-8·(293.15⁴ - 1114.95⁴) = -61044.5 W/m².
TEST(HeatProps, StandardFireAndSurfaceFlows) {
  EXPECT_NEAR(Calc_ETK_Temperatur(20.0, 30.0), 841.80, 0.01);
  EXPECT_DOUBLE_EQ(Calc_ETK_Temperatur(20.0, 0.0), 20.0);
  EXPECT_NEAR(Calc_BetonHeat_Konvektion(20.0, 20.0, 30.0, 25.0), -20544.9, 0.2);
  EXPECT_NEAR(Calc_BetonHeat_Strahlung(20.0, 20.0, 30.0, 0.7), -61044.5, 0.5);
  // At t = 0 the gas is at θ_0: a surface at θ_0 exchanges nothing.
  EXPECT_DOUBLE_EQ(Calc_BetonHeat_Konvektion(20.0, 20.0, 0.0, 25.0), 0.0);
  EXPECT_DOUBLE_EQ(Calc_BetonHeat_Strahlung(20.0, 20.0, 0.0, 0.7), 0.0);
}

// Specific heat, EN set (EN 1992-1-2 3.3.2): u = 1.5 % gives the peak 1470
// from 100 to 115 °C, then a line to 1000 at 200 °C:
//   157.5 °C: 1470 - 470·42.5/85 = 1235; u = 3 %: 1470 + 366.6667·1.5 = 2020;
//   u = 0: 900 + (θ - 100), 950 at 150 °C; 200..400 °C: 1000 + (θ - 200)/2.
// Older set, X = θ/120, c_ENV = 900 + 80·X - 4·X²:
//   c_ENV(100) = 900 + 66.667 - 2.778 = 963.89; u = 2: the peak 1875 just
//   above 100 °C, a line to c_ENV(200) = 900 + 133.333 - 11.111 = 1022.22.
TEST(HeatProps, SpecificHeat) {
  struct Case {
    double theta, u;
    int zuschlag, regelwerk;
    double expected;
  } cases[] = {
      {20.0, 1.5, 0, 0, 900.0},      {100.0, 1.5, 0, 0, 900.0},     {100.5, 1.5, 0, 0, 1470.0},
      {115.0, 1.5, 1, 0, 1470.0},    {157.5, 1.5, 0, 0, 1235.0},    {200.0, 1.5, 0, 0, 1000.0},
      {110.0, 3.0, 0, 0, 2020.0},    {150.0, 0.0, 0, 0, 950.0},     {300.0, 1.5, 0, 0, 1050.0},
      {800.0, 1.5, 0, 0, 1100.0},    {1500.0, 1.5, 0, 0, 1100.0},   {100.0, 2.0, 0, 1, 963.89},
      {100.0001, 2.0, 0, 1, 1875.0}, {200.0, 2.0, 0, 1, 1022.22},   {20.0, 2.0, 0, 1, 900.0},
      {150.0, 2.0, 2, 0, 840.0},     {150.0, 2.0, 2, 1, 840.0},     {150.0, 2.0, 5, 0, 0.0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Calc_Beton_Waermekapazitaet(c.theta, c.u, c.zuschlag, c.regelwerk), c.expected, 0.01)
        << c.theta << " u " << c.u << " set " << c.regelwerk;
}

// Conductivity, EN 1992-1-2 3.3.3 at 20 °C (Y = 0.2): lower limit
// 1.36 - 0.0272 + 0.000228 = 1.333028, upper 2 - 0.04902 + 0.000428 = 1.951408;
// at 1200 °C (Y = 12): lower 0.5488, upper 0.5996. Older set at 500 °C
// (X = 4.1667): siliceous 2 - 1.0 + 0.20833 = 1.20833, calcareous 1.07222.
// Lightweight: 1 - θ/1600 up to 800 °C (0.75 at 400), 0.5 above.
TEST(HeatProps, Conductivity) {
  EXPECT_NEAR(Calc_Beton_Waermeleitfaehigkeit(20, 0, 0, 0, 1, 0.0), 1.333028, 1e-6);
  EXPECT_NEAR(Calc_Beton_Waermeleitfaehigkeit(20, 0, 1, 0, 1, 0.0), 1.951408, 1e-6);
  EXPECT_NEAR(Calc_Beton_Waermeleitfaehigkeit(20, 1, 0, 0, 0, 0.0), 1.333028, 1e-6);
  EXPECT_NEAR(Calc_Beton_Waermeleitfaehigkeit(20, 1, 0, 0, 0, 1.0), 1.951408, 1e-6);
  EXPECT_NEAR(Calc_Beton_Waermeleitfaehigkeit(20, 0, 0, 0, 0, 0.5), (1.333028 + 1.951408) / 2, 1e-6);
  EXPECT_NEAR(Calc_Beton_Waermeleitfaehigkeit(1300, 0, 0, 0, 1, 0.0), 0.5488, 1e-9);
  EXPECT_NEAR(Calc_Beton_Waermeleitfaehigkeit(1200, 0, 1, 0, 1, 0.0), 0.5996, 1e-9);
  EXPECT_NEAR(Calc_Beton_Waermeleitfaehigkeit(500, 0, 0, 1, 0, 0.0), 1.208333, 1e-6);
  EXPECT_NEAR(Calc_Beton_Waermeleitfaehigkeit(500, 1, 0, 1, 0, 0.0), 1.072222, 1e-6);
  EXPECT_DOUBLE_EQ(Calc_Beton_Waermeleitfaehigkeit(500, 3, 0, 1, 0, 0.0), 0.0);
  for (int set : {0, 1}) {
    EXPECT_DOUBLE_EQ(Calc_Beton_Waermeleitfaehigkeit(400, 2, 0, set, 0, 0.0), 0.75);
    EXPECT_DOUBLE_EQ(Calc_Beton_Waermeleitfaehigkeit(900, 2, 0, set, 0, 0.0), 0.5);
  }
}

// Density, EN 1992-1-2 3.3.2 (3), ρ_20 = 2300: 2300 up to 115 °C,
// 2300·0.98 = 2254 at 200, 2300·0.95 = 2185 at 400, 2300·0.88 = 2024 at 1200
// and above. The older set keeps ρ_20.
TEST(HeatProps, DensityAndMeans) {
  EXPECT_DOUBLE_EQ(Calc_Beton_Rohdichte(115, 2300, 0), 2300.0);
  EXPECT_NEAR(Calc_Beton_Rohdichte(200, 2300, 0), 2254.0, 1e-9);
  EXPECT_NEAR(Calc_Beton_Rohdichte(400, 2300, 0), 2185.0, 1e-9);
  EXPECT_NEAR(Calc_Beton_Rohdichte(1500, 2300, 0), 2024.0, 1e-9);
  EXPECT_DOUBLE_EQ(Calc_Beton_Rohdichte(800, 2300, 1), 2300.0);
  // Means: w = 0.5 between 20 and 1200 °C of the lower EN limit.
  EXPECT_NEAR(Calc_Beton_Lambda_Mittel(20, 1200, 0.5, 0, 0, 0, 1, 0.0), (1.333028 + 0.5488) / 2, 1e-6);
  EXPECT_NEAR(Calc_Beton_Lambda_Mittel(20, 1200, 1.0, 0, 0, 0, 1, 0.0), 0.5488, 1e-9);
  EXPECT_NEAR(Calc_Beton_Lambda_Mittel(20, 1200, 0.0, 0, 0, 0, 1, 0.0), 1.333028, 1e-6);
  // ρ·c_p at 20 °C: 2300·900; at 400 °C: 2185·1100.
  EXPECT_NEAR(Calc_Beton_RhoC_Mittel(20, 400, 0.5, 1.5, 2300, 0, 0), (2300.0 * 900 + 2185.0 * 1100) / 2, 1e-6);
  EXPECT_NEAR(Calc_Beton_RhoC_Mittel(20, 20, 0.5, 1.5, 2300, 0, 0), 2300.0 * 900, 1e-6);
}
