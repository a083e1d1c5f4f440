// Evaluations of a temperature grid.
#include <gtest/gtest.h>

#include <cmath>

#include "concrete/checks/brand.h"
#include "concrete/checks/brand_fixture.h"
#include "concrete/section/section_fixture.h"

using namespace kuvo;
using kuvo::test::Raster;

namespace {

TEST(BrandFeld, RoundToGrid) {
  EXPECT_DOUBLE_EQ(Round_Brand_Raster(0.45), 1.0);
  EXPECT_DOUBLE_EQ(Round_Brand_Raster(0.44), 0.0);
  EXPECT_DOUBLE_EQ(Round_Brand_Raster(-1.44), -1.0);
  EXPECT_DOUBLE_EQ(Round_Brand_Raster(-1.45), -2.0);
  EXPECT_DOUBLE_EQ(Round_Brand_Raster(12.0), 12.0);
}

// A linear field θ = 20 + 10·y + 100·z is reproduced exactly by the bilinear
// interpolation: (0.5, 0.5) gives 20 + 5 + 50 = 75; beyond the last grid
// line y = 2 the field is mirrored: y = 2.5 reads y = 1.5.
TEST(BrandFeld, PointTemperature) {
  Raster r(3, 3, 1.0, 1.0, [](double y, double z) { return 20.0 + 10.0 * y + 100.0 * z; });
  EXPECT_DOUBLE_EQ(Get_Brand_Temperatur_Punkt(0.0, 0.0, r.n(), r.data()), 20.0);
  EXPECT_NEAR(Get_Brand_Temperatur_Punkt(0.5, 0.5, r.n(), r.data()), 75.0, 1e-9);
  EXPECT_NEAR(Get_Brand_Temperatur_Punkt(1.25, 1.75, r.n(), r.data()), 20.0 + 12.5 + 175.0, 1e-9);
  EXPECT_NEAR(Get_Brand_Temperatur_Punkt(2.5, 1.0, r.n(), r.data()), 20.0 + 15.0 + 100.0, 1e-9);
  EXPECT_DOUBLE_EQ(Get_Brand_Temperatur_Punkt(-0.1, 1.0, r.n(), r.data()), 0.0);
  EXPECT_DOUBLE_EQ(Get_Brand_Temperatur_Punkt(1.0, 1.0, 0, r.data()), 0.0);
  // An inactive cell hands over to its first active neighbour (-y first).
  r.at(1, 1).aktiv = 0;
  EXPECT_NEAR(Get_Brand_Temperatur_Punkt(1.0, 1.0, r.n(), r.data()), 20.0 + 100.0, 1e-9);
}

TEST(BrandFeld, MeanTemperature) {
  Raster r(3, 3, 1.0, 1.0, [](double y, double z) { return 20.0 + 10.0 * y + 100.0 * z; });
  // Row z = 1, inclusive bounds: (120 + 130 + 140)/3 = 130.
  EXPECT_NEAR(Get_Brand_Mitteltemperatur(0.0, 1.0, 2.0, 1.0, r.n(), r.data(), 0), 130.0, 1e-9);
  EXPECT_DOUBLE_EQ(Get_Brand_Mitteltemperatur(5.0, 5.0, 6.0, 6.0, r.n(), r.data(), 0), 0.0);
  r.at(2, 1).aktiv = 2;  // damaged zone
  EXPECT_NEAR(Get_Brand_Mitteltemperatur(0.0, 1.0, 2.0, 1.0, r.n(), r.data(), 1), 125.0, 1e-9);
  EXPECT_NEAR(Get_Brand_Mitteltemperatur(0.0, 1.0, 2.0, 1.0, r.n(), r.data(), 0), 130.0, 1e-9);
}

// All cells at 20 °C, siliceous: the strain of 20 °C, 1000·1.84e-7 ‰.
TEST(BrandFeld, MeanStrainOfColdGrid) {
  Raster r(4, 3, 2.0, 2.0, [](double, double) { return 20.0; });
  EXPECT_NEAR(Calc_Brand_Mittlere_Waermedehnung(r.n(), r.data(), 0), 1.84e-4, 1e-12);
  double e = -1;
  EXPECT_DOUBLE_EQ(Get_Brand_Ersatztemperatur(-0.01, -0.01, 6.01, 4.01, r.n(), r.data(), 0, &e), 20.0);
  EXPECT_DOUBLE_EQ(Calc_Brand_Mittlere_Waermedehnung(0, r.data(), 0), 0.0);
}

TEST(BrandFeld, UniformGridHasNoCurvature) {
  Raster r(5, 4, 1.0, 1.0, [](double, double) { return 400.0; });
  double e, k, d;
  Calc_Brand_Dehnungsebene(r.n(), r.data(), 0, 0, &e, &k, &d);
  EXPECT_NEAR(e, 4.892, 1e-9);  // -0.18 + 3.6 + 1.472 ‰
  EXPECT_DOUBLE_EQ(k, 0.0);
  EXPECT_DOUBLE_EQ(d, 0.0);
}

// Lightweight aggregate, θ = 20 + 100·y on 5 × 3 grid points at 1 cm:
// ε = 8e-4·y (grid-point y). Column areas (a·Σb = a·2): 1, 2, 2, 2, 1 at the
// centroids 0.25, 1, 2, 3, 3.75 → A = 8, y_s = 16/8 = 2.
//   Σ A·dy² = 2·1·1.75² + 2·2·1² = 10.125; Σ A·a²/12 = 2·0.25/12 + 3·2/12
//   = 0.541667; I_yy = 10.666667.
//   S_y = 8e-4·(1·0·(-1.75) + 2·1·(-1) + 2·3·1 + 1·4·1.75) = 8e-4·11 = 0.0088.
//   κ_y = 100·0.0088/10.666667 = 0.0825 1/m; angle 0 gives (-κ_y, -κ_z):
//   curvature 0.0825, direction atan2(0, -0.0825) = π.
//   Mean strain 8e-4·(0 + 2 + 4 + 6 + 4)/8 = 1.6e-3 = 1.6 ‰.
TEST(BrandFeld, StrainPlaneOfLinearField) {
  Raster r(5, 3, 1.0, 1.0, [](double y, double) { return 20.0 + 100.0 * y; });
  double e, k, d;
  Calc_Brand_Dehnungsebene(r.n(), r.data(), 0, 2, &e, &k, &d);
  EXPECT_NEAR(e, 1.6, 1e-9);
  EXPECT_NEAR(k, 0.0825, 1e-9);
  EXPECT_NEAR(d, std::acos(-1.0), 1e-9);
  double m, c1, c2;
  Calc_Brand_Dehnungsebene_Raster(r.n(), r.data(), 90, 2, 0, &m, &c1, &c2);
  EXPECT_NEAR(c1, 0.0, 1e-12);
  EXPECT_NEAR(c2, -0.0825, 1e-9);
  Calc_Brand_Dehnungsebene_Raster(r.n(), r.data(), 45, 2, 0, &m, &c1, &c2);
  EXPECT_DOUBLE_EQ(c1, 0.0);
  EXPECT_DOUBLE_EQ(c2, 0.0);
}

// Cells of the damaged zone at 800 °C, the rest at 20 °C: with the switch set
// they change neither the mean strain nor the curvature.
TEST(BrandFeld, DamagedZoneSwitch) {
  Raster r(5, 5, 1.0, 1.0, [](double y, double) { return y < 0.5 ? 800.0 : 20.0; });
  for (int j = 0; j < 5; ++j) r.at(0, j).aktiv = 2;
  double e, k, d;
  Calc_Brand_Dehnungsebene(r.n(), r.data(), 0, 0, &e, &k, &d, 1);
  EXPECT_NEAR(e, 1.84e-4, 1e-12);
  EXPECT_DOUBLE_EQ(k, 0.0);
  EXPECT_NEAR(Calc_Brand_Mittlere_Waermedehnung(r.n(), r.data(), 0, 1), 1.84e-4, 1e-12);
  Calc_Brand_Dehnungsebene(r.n(), r.data(), 0, 0, &e, &k, &d, 0);
  EXPECT_GT(e, 1.0);
  EXPECT_GT(k, 0.1);
}

TEST(BrandFeld, TransformCoordinates) {
  struct Case {
    int winkel, spiegeln;
    double y, z;
  } cases[] = {
      {0, 1, 15.0 - 5.0, 25.0 - 7.0}, {0, 0, 15.0 - 5.0, 50.0 - 7.0}, {90, 1, 25.0 - 7.0, 15.0 + 5.0},
      {90, 0, 50.0 - 7.0, 20.0},      {180, 1, 20.0, 32.0},           {180, 0, 20.0, 7.0},
      {270, 1, 32.0, 10.0},           {270, 0, 7.0, 10.0},            {33, 1, 5.0, 7.0},
  };
  for (const Case& c : cases) {
    double y = 5.0, z = 7.0;
    Transform_Brand_Koordinaten(&y, &z, c.winkel, c.spiegeln, 30.0, 50.0);
    EXPECT_DOUBLE_EQ(y, c.y) << c.winkel << " " << c.spiegeln;
    EXPECT_DOUBLE_EQ(z, c.z) << c.winkel << " " << c.spiegeln;
  }
}

// Bars of a 30 × 50 section (m, centred): mapped with angle 0 and mirroring
// into the grid frame: y' = 15 - 100·y, z' = 25 - 100·z.
TEST(BrandFeld, SteelTemperaturesAndShift) {
  Querschnitt s;
  s.Rechteck(s.Linie("C25/30"), -0.15, -0.25, 0.30, 0.50);
  s.Punkte(s.Linie("BSt 500 S"), {{-0.10, -0.20}, {0.10, -0.20}, {0.0, 0.20}}, 3e-4);
  Raster r(31, 51, 1.0, 1.0, [](double y, double z) { return 20.0 + y + 10.0 * z; });
  double t[3] = {0, 0, 0};
  EXPECT_EQ(Calc_Brand_Stahltemperaturen(30.0, 50.0, s.q, r.n(), r.data(), 0, 1, 3, t), 3);
  EXPECT_NEAR(t[0], 20.0 + 25.0 + 450.0, 1e-9);
  EXPECT_NEAR(t[1], 20.0 + 5.0 + 450.0, 1e-9);
  EXPECT_NEAR(t[2], 20.0 + 15.0 + 50.0, 1e-9);
  // The maximum reached inside a group stops at once.
  double u[3] = {-1, -1, -1};
  EXPECT_EQ(Calc_Brand_Stahltemperaturen(30.0, 50.0, s.q, r.n(), r.data(), 0, 1, 2, u), 2);
  EXPECT_DOUBLE_EQ(u[2], -1.0);

  Move_BTN_Querschnitt(s.q, 2.0, -5.0);
  Querschnittsgruppe* bars = Get_BTN_Querschnittsgruppe(s.q, 1);
  EXPECT_NEAR(Get_BTN_Querschnittspunkt(bars, 0)->knoten->y, -0.08, 1e-12);
  EXPECT_NEAR(Get_BTN_Querschnittspunkt(bars, 0)->knoten->z, -0.25, 1e-12);
  Querschnittsgruppe* area = Get_BTN_Querschnittsgruppe(s.q, 0);
  EXPECT_NEAR(Get_BTN_Flaechenkante(area, 0)->anf->y, -0.13, 1e-12);
  EXPECT_NEAR(Get_BTN_Flaechenkante(area, 0)->anf->z, -0.30, 1e-12);
}

}  // namespace
