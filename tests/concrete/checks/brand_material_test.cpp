// Material values at elevated temperature, worked from EN 1992-1-2 Tables 3.1,
// 3.2a, 3.2b, 6.1N and Eqs. (3.1), (3.3), (3.5).
#include <gtest/gtest.h>

#include "concrete/checks/brand.h"

using namespace kuvo;

// Concrete strength factor k_c(θ), linear between the table nodes:
//   EN siliceous at 100.0005 °C: 1.0 - 0.05·0.0005/100 = 0.99999975
//   ENV siliceous at 100.0005 °C: 0.95 - 0.05·0.0005/100 = 0.94999975
//   EN siliceous 150 °C: (1.0 + 0.95)/2 = 0.975; calcareous (1.0 + 0.97)/2 = 0.985
//   high-strength class 2 at 250 °C: 0.75; class 3 at 350 °C: (0.65 + 0.45)/2 = 0.55
//   class 4 and above: 0 (EN); the ENV tables ignore the class.
TEST(BrandMaterial, ConcreteStrengthFactor) {
  struct Case {
    double T;
    int zuschlag, hochfest, regelwerk;
    double k;
  } cases[] = {
      {100.0005, 0, 0, 0, 0.99999975}, {100.0005, 0, 0, 1, 0.94999975}, {150, 0, 0, 0, 0.975},
      {150, 1, 0, 0, 0.985},           {150, 2, 0, 0, 0.975},           {250, 0, 2, 0, 0.75},
      {350, 0, 3, 0, 0.55},            {500, 0, 4, 0, 0.0},             {500, 0, 4, 1, 0.6},
      {10, 0, 0, 0, 1.0},              {1200, 1, 0, 0, 0.0},            {1500, 0, 0, 1, 0.0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Get_Brand_Beton_kfc(c.T, c.zuschlag, c.hochfest, c.regelwerk), c.k, 1e-12) << c.T;
}

// Inverse look-up: k = 0.6 at 500 °C, 0.675 halfway between 400 and 500 °C;
// k = 1 stops at the first node (20 °C); 0 and below give 1200 °C.
TEST(BrandMaterial, TemperatureOfStrengthFactor) {
  EXPECT_NEAR(Get_Brand_Beton_Temperatur(0.6, 0, 0), 500.0, 1e-9);
  EXPECT_NEAR(Get_Brand_Beton_Temperatur(0.675, 0, 0), 450.0, 1e-9);
  EXPECT_NEAR(Get_Brand_Beton_Temperatur(0.74, 1, 0), 500.0, 1e-9);
  EXPECT_DOUBLE_EQ(Get_Brand_Beton_Temperatur(1.0, 0, 0), 20.0);
  EXPECT_NEAR(Get_Brand_Beton_Temperatur(0.0, 0, 0), 1200.0, 1e-9);
  EXPECT_DOUBLE_EQ(Get_Brand_Beton_Temperatur(-0.5, 0, 0), 1200.0);
}

// Steel (Table 3.2a/b): hot-rolled kfy at 550 °C (0.78 + 0.47)/2 = 0.625;
// cold-worked at 450 °C (0.94 + 0.67)/2 = 0.805; class X at 450 °C
// (0.9 + 0.7)/2 = 0.8 under EN, while ENV keeps the class N table:
// (1.0 + 0.78)/2 = 0.89. kfp class X at 150 °C (1 + 0.87)/2 = 0.935; kEs
// cold-worked at 250 °C (0.87 + 0.72)/2 = 0.795.
TEST(BrandMaterial, SteelFactors) {
  EXPECT_NEAR(Get_Brand_Stahl_kfy(550, 0, 0, 0), 0.625, 1e-12);
  EXPECT_NEAR(Get_Brand_Stahl_kfy(450, 1, 0, 0), 0.805, 1e-12);
  EXPECT_NEAR(Get_Brand_Stahl_kfy(450, 0, 0, 1), 0.8, 1e-12);
  EXPECT_NEAR(Get_Brand_Stahl_kfy(450, 0, 1, 1), 0.89, 1e-12);
  EXPECT_NEAR(Get_Brand_Stahl_kfp(150, 0, 1), 0.935, 1e-12);
  EXPECT_NEAR(Get_Brand_Stahl_kEs(250, 1, 0), 0.795, 1e-12);
  EXPECT_DOUBLE_EQ(Get_Brand_Stahl_kEs(1300, 0, 0), 0.0);
}

// Simplified curves (EN: 0.7 - 0.3·(θ-400)/300 up to 400 °C, ...):
//   EN 250 °C: 0.85; 400 °C: 0.7 (lower range); 450 °C: 0.57 + 0.065 = 0.635;
//   600 °C: 0.1 + 0.235 = 0.335; 950 °C: 0.1·250/500 = 0.05.
//   ENV 250 °C: 850/1000 = 0.85; 500 °C: (8300 - 6000)/5000 = 0.46;
//   800 °C: 400/5500 = 0.0727273.
TEST(BrandMaterial, SimplifiedSteelCurves) {
  struct Case {
    double T;
    int regelwerk;
    double k;
  } cases[] = {{100, 0, 1.0}, {250, 0, 0.85}, {400, 0, 0.7},    {450, 0, 0.635},      {600, 0, 0.335},
               {950, 0, 0.05}, {1300, 0, 0.0}, {250, 1, 0.85},  {500, 1, 0.46},       {800, 1, 400.0 / 5500}};
  for (const Case& c : cases) EXPECT_NEAR(Calc_Brand_Stahl_kfy_Kurve(c.T, c.regelwerk), c.k, 1e-12) << c.T;
}

// Bundles: strains in per mille. Steel at 500 °C: -2.416e-4 + 6e-3 + 1e-3 =
// 6.7584 ‰. With the simplified curves both kfy and kfp must be asked for.
TEST(BrandMaterial, Bundles) {
  double kfy = -1, kfp = -1, kEs = -1, eps = -1;
  Calc_Brand_Stahl_Kennwerte(500, 0, 0, 0, 0, &kfy, &kfp, &kEs, &eps);
  EXPECT_NEAR(kfy, 0.78, 1e-12);
  EXPECT_NEAR(kfp, 0.36, 1e-12);
  EXPECT_NEAR(kEs, 0.6, 1e-12);
  EXPECT_NEAR(eps, 6.7584, 1e-9);
  kfy = kfp = -1;
  Calc_Brand_Stahl_Kennwerte(500, 0, 0, 1, 0, &kfy, &kfp, nullptr, nullptr);
  EXPECT_NEAR(kfy, 0.57 - 0.0, 1e-12);
  EXPECT_NEAR(kfp, 0.57, 1e-12);
  kfy = -1;
  Calc_Brand_Stahl_Kennwerte(500, 0, 0, 1, 0, &kfy, nullptr, nullptr, nullptr);
  EXPECT_DOUBLE_EQ(kfy, -1.0);
  EXPECT_DOUBLE_EQ(Calc_Brand_Stahl_Waermedehnung(800), 0.011);
  EXPECT_NEAR(Calc_Brand_Stahl_Waermedehnung(1000), 0.0138, 1e-12);
  EXPECT_DOUBLE_EQ(Calc_Brand_Stahl_Waermedehnung(15), 0.0);

  // Concrete at 450 °C, EN: k_c (0.75 + 0.6)/2 = 0.675; k_ct 1 - 0.002·350 =
  // 0.3; ε_c1 (0.01 + 0.015)/2 = 12.5 ‰; ε_cu1 (0.03 + 0.0325)/2 = 31.25 ‰;
  // thermal strain -1.8e-4 + 4.05e-3 + 2.3e-11·450³ = 5.965875 ‰.
  double kfc = -1, kct = -1, e1 = -1, eu = -1, et = -1;
  Calc_Brand_Beton_Kennwerte(450, 0, 0, 0, &kfc, &kct, &e1, &eu, &et);
  EXPECT_NEAR(kfc, 0.675, 1e-12);
  EXPECT_NEAR(kct, 0.3, 1e-12);
  EXPECT_NEAR(e1, 12.5, 1e-9);
  EXPECT_NEAR(eu, 31.25, 1e-9);
  EXPECT_NEAR(et, 5.965875, 1e-9);
  EXPECT_DOUBLE_EQ(Calc_Brand_Beton_kct(700), 0.0);
  // ENV ε_c1 at 450 °C: (0.0075 + 0.0095)/2; ε_cu between 1100 and 1200 °C falls to 0.
  EXPECT_NEAR(Get_Brand_Beton_epsc1(450, 1), 0.0085, 1e-12);
  EXPECT_NEAR(Get_Brand_Beton_epscu(1150, 0), 0.02375, 1e-12);
}

// Thermal strain of concrete at 20 °C, siliceous: -1.8e-4 + 1.8e-4 +
// 2.3e-11·8000 = 1.84e-7, i.e. 1.84·10⁻⁴ ‰. Calcareous at 805 °C and above
// 0.012; lightweight 8e-6·(θ - 20).
TEST(BrandMaterial, ConcreteThermalStrain) {
  EXPECT_NEAR(1000.0 * Calc_Brand_Beton_Waermedehnung(20, 0), 1.84e-4, 1e-12);
  EXPECT_DOUBLE_EQ(Calc_Brand_Beton_Waermedehnung(700, 0), 0.014);
  EXPECT_DOUBLE_EQ(Calc_Brand_Beton_Waermedehnung(805, 1), 0.012);
  EXPECT_NEAR(Calc_Brand_Beton_Waermedehnung(520, 2), 0.004, 1e-15);
  EXPECT_DOUBLE_EQ(Calc_Brand_Beton_Waermedehnung(19, 0), 0.0);
  EXPECT_DOUBLE_EQ(Calc_Brand_Beton_Waermedehnung(500, 4), 0.0);
}

// The inverse search lands half a 0.01 step below the first grid
// temperature whose strain reaches the target: the strain of 400 °C
// (-0.18 + 3.6 + 1.472 = 4.892 ‰) gives 399.995 °C.
TEST(BrandMaterial, TemperatureOfThermalStrain) {
  double e = 4.892;
  EXPECT_NEAR(Find_Brand_Temperatur_Dehnung(&e, 0), 399.995, 0.0101);
  EXPECT_NEAR(e, 1000.0 * Calc_Brand_Beton_Waermedehnung(399.995, 0), 1e-3);
  e = 4.0;  // lightweight: 20 + 4/0.008 = 520 °C
  EXPECT_NEAR(Find_Brand_Temperatur_Dehnung(&e, 2), 519.995, 0.0101);
}

// A target at or below the strain of 20 °C ended at -111.105 °C before: a
// cold section now answers 20 °C with the strain of 20 °C written back.
TEST(BrandMaterial, ColdTargetAnswersTwentyDegrees) {
  struct Case {
    double ziel;
    int zuschlag;
    double strain20;
  } cases[] = {{0.0, 0, 1.84e-4}, {-1.0, 0, 1.84e-4}, {1.84e-4, 0, 1.84e-4}, {0.0, 2, 0.0}, {0.0, 1, 0.112e-3}};
  for (const Case& c : cases) {
    double e = c.ziel;
    EXPECT_DOUBLE_EQ(Find_Brand_Temperatur_Dehnung(&e, c.zuschlag), 20.0) << c.ziel;
    EXPECT_NEAR(e, c.strain20, 1e-12);
  }
}

TEST(BrandMaterial, CompressiveStrain) {
  EXPECT_DOUBLE_EQ(Calc_Brand_Druckdehnung(0.5, 99.0), -0.001);
  EXPECT_DOUBLE_EQ(Calc_Brand_Druckdehnung(0.0, 1.0), 0.0);
  EXPECT_DOUBLE_EQ(Calc_Brand_Druckdehnung(-2.0, 1.0), 0.0);
}
