// The makers' rules of the CLT product tables, at their edges.
#include "clt/bsp_regeln.h"

#include <gtest/gtest.h>

namespace kuvo::clt {
namespace {

TEST(BSPRegeln, BendingFactorsByLayerCount) {
  struct Fall {
    int n;
    double teiler, system_a, system_b;
  } faelle[] = {
      // max(1, 1.1 − 0.025 n); min(1.2, 0.975 + 0.025 n); min(1.2, 1 + 0.025 n)
      {1, 1.075, 1.0, 1.025},
      {3, 1.025, 1.05, 1.075},
      {4, 1.0, 1.075, 1.1},
      {5, 1.0, 1.1, 1.125},
      {8, 1.0, 1.175, 1.2},
      {9, 1.0, 1.2, 1.2},
      {11, 1.0, 1.2, 1.2},
  };
  for (const Fall& f : faelle) {
    EXPECT_NEAR(Calc_BSP_Biegeteiler_A(f.n), f.teiler, 1e-12) << f.n;
    EXPECT_NEAR(Calc_BSP_Biegeteiler_B(f.n), f.teiler, 1e-12) << f.n;
    EXPECT_NEAR(Calc_BSP_Biegeteiler_C(f.n), f.teiler, 1e-12) << f.n;
    EXPECT_NEAR(Calc_BSP_Systembeiwert_A(f.n), f.system_a, 1e-12) << f.n;
    EXPECT_NEAR(Calc_BSP_Systembeiwert_B(f.n), f.system_b, 1e-12) << f.n;
  }
  // CL36 three layers: 36 000 / 1.025 = 35 121.95 kN/m²; best wood 3 and 9
  // layers: 24 000 · 1.05 = 25 200 and 24 000 · 1.2 = 28 800.
  EXPECT_NEAR(36000.0 / Calc_BSP_Biegeteiler_A(3), 35121.95, 0.005);
  EXPECT_NEAR(24000.0 * Calc_BSP_Systembeiwert_A(3), 25200.0, 1e-9);
  EXPECT_NEAR(24000.0 * Calc_BSP_Systembeiwert_A(9), 28800.0, 1e-9);
  EXPECT_NEAR(24000.0 * Calc_BSP_Systembeiwert_B(3), 25800.0, 1e-9);
}

TEST(BSPRegeln, RollingShearByThickness) {
  struct Fall {
    double d;
    int verleimt;
    double f;
  } dicke[] = {{25, 0, 1.1}, {120, 0, 1.1}, {25, 1, 1.3}, {30, 1, 1.3},
               {35, 1, 1.25}, {40, 1, 1.2}, {120, 1, 1.2}};
  for (const Fall& f : dicke)
    EXPECT_NEAR(Calc_Rollschubfestigkeit_Dicke(f.d, f.verleimt), f.f, 1e-12) << f.d;
  EXPECT_DOUBLE_EQ(Calc_Rollschubfestigkeit_Gesamtdicke(115.01), 0.85);
  EXPECT_DOUBLE_EQ(Calc_Rollschubfestigkeit_Gesamtdicke(115.02), 0.7);
  const double lage[][2] = {{19, 1.1}, {20, 1.1}, {30, 1.05}, {40, 1.0}, {41, 1.0}};
  for (const auto& f : lage)
    EXPECT_NEAR(Calc_Rollschubfestigkeit_Lagendicke(f[0]), f[1], 1e-12) << f[0];
}

BSP_Produkt Drei_Lagen(double t0, double t1, double t2) {
  BSP_Produkt p{};
  p.Anzahl_Lagen = 3;
  const double t[3] = {t0, t1, t2};
  for (int i = 0; i < 3; ++i) {
    p.Lagen[i].Ausrichtung = i == 1 ? 1 : 0;
    p.Lagen[i].Dicke = t[i];
  }
  return p;
}

// Three layers of 20 mm, x / z / x, w = 185 mm: t_x 40, t_z 20, T 60,
// m 20. Only layer 0 is looked at for changes: q = 2 · 185 = 370.
// 8 m/T = 2.6667; 5/12 · 370/60 = 2.5694. Flag 0: 2.5694, else 2.6667.
// Board widths 185/185: r2 = 2.5 · 2 · (185² + 185²)/(6 · 60 · 185) =
// 342 250/66 600 = 5.1389, so min(3.5, 2.6667, 5.1389) = 2.6667.
TEST(BSPRegeln, ShearStrengthOfThePanel) {
  BSP_Produkt p = Drei_Lagen(20, 20, 20);
  EXPECT_NEAR(Calc_BSP_Schubfestigkeit_Lagenwechsel(&p, 185.0, 0), 2.5694, 5e-5);
  EXPECT_NEAR(Calc_BSP_Schubfestigkeit_Lagenwechsel(&p, 185.0, 1), 2.6667, 5e-5);
  EXPECT_NEAR(Calc_Schubfestigkeit_Lagenwechsel(20, 10, 1000, 1), 4.0, 1e-12);
  p.Brettbreite_x = p.Brettbreite_z = 185.0;
  EXPECT_NEAR(2.5 * 2 * (185.0 * 185.0 * 2) / (6 * 60 * 185.0), 5.1389, 5e-5);
  EXPECT_NEAR(Calc_BSP_Schubfestigkeit_Brettbreite_A(&p), 2.6667, 5e-5);
  EXPECT_NEAR(Calc_BSP_Schubfestigkeit_Brettbreite_B(&p), 2.6667, 5e-5);
  // 100 and 200 mm in either order give the same.
  p.Brettbreite_x = 100.0;
  p.Brettbreite_z = 200.0;
  const double a = Calc_BSP_Schubfestigkeit_Brettbreite_A(&p);
  std::swap(p.Brettbreite_x, p.Brettbreite_z);
  EXPECT_DOUBLE_EQ(Calc_BSP_Schubfestigkeit_Brettbreite_A(&p), a);
  EXPECT_NEAR(a, 2.6667, 5e-5);
  // r2 governs with narrow boards: n 3, a = b = 20: 2.5·2·800/(6·60·20) = 0.5556.
  EXPECT_NEAR(Calc_Schubfestigkeit_Brettbreite_A(3, 20, 60, 20, 20), 0.5556, 5e-5);
  EXPECT_DOUBLE_EQ(Calc_Schubfestigkeit_Brettbreite_B(3, 30, 60, 500, 500), 3.5);
}

TEST(BSPRegeln, BoardWidthsFromTheThinnestLayer) {
  BSP_Produkt p = Drei_Lagen(40, 20, 40);
  Set_BSP_Brettbreiten(&p);
  EXPECT_DOUBLE_EQ(p.Brettbreite_x, 80.0);
  EXPECT_DOUBLE_EQ(p.Brettbreite_z, 80.0);
  EXPECT_DOUBLE_EQ(p.Brettachsabstand_x, 80.0);
  EXPECT_DOUBLE_EQ(p.Brettachsabstand_z, 80.0);
  Set_BSP_Brettbreiten(nullptr);  // nothing happens
}

}  // namespace
}  // namespace kuvo::clt
