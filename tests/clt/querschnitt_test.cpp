// Section values of a CLT build-up, checked against values worked by hand.
#include "clt/bsp_querschnitt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "bsp_aufbau.h"
#include "timber/holz_regeln.h"

namespace kuvo::clt {
namespace {

// The timber rules of the tests without a fixture of their own: DIN 1052.
constexpr timber::Holz_Regeln regeln = timber::Holz_Regeln::DIN();

// A build-up of C24 layers (softwood grade 5, DIN 1052 table: E0,mean
// 11 000, Gmean 690, fc,0,k 21 N/mm²) with the given thicknesses (mm) and
// directions, narrow faces not glued, rolling shear modulus 50 N/mm².
BSP_Produkt Aufbau(const std::vector<std::pair<double, int>>& lagen, int verleimt = 0) {
  BSP_Produkt p = test::C24_Lagen(lagen);
  p.Schmalflaechen_verleimt = verleimt;
  p.Rollschubmodul = 50000.0;
  Calc_BSP_Produkt(regeln, &p);
  return p;
}

BSP_Lage Lage(int holzart, int guete, int richtung, double dicke) {
  BSP_Lage l{};
  l.Holzart = holzart;
  l.Guete = guete;
  l.Ausrichtung = richtung;
  l.Dicke = dicke;
  return l;
}

// Three layers of 20 mm, x / z / x:
//   Dicke_x = 40, Dicke_z = 20, Dicke = 60; both centroids at 30 mm, so the
//   layer centres lie at 20, 0, −20 mm from it.
//   Scheibenschubsteifigkeit = Σ G/1000·t = 690·60 = 41 400 kN/m, × 0.25
//   without glued narrow faces = 10 350.
//   EI_x = 11 000 N/mm² · 2 · (20³/12 + 20·20²) · 1000 = 11 000 · 17 333.33
//   · 1000 = 1.906667e11 N·mm²; I_x = 17 333.33 mm⁴/mm.
//   GA_x = (690·20 + 50·20 + 690·20) · 1000 = 2.86e7 N.
//   Static moments of x (t' = 0.02 m, z' = ±0.02 m, E' = 11 000):
//   layer 0: upper 0; centre −11 000·0.01·(0.02 + 0.005) = −2.75;
//   lower −11 000·0.02·0.02 = −4.4. Layer 1 (cross) carries −4.4. Layer 2:
//   upper −4.4, centre −4.4 − 11 000·0.01·(−0.02 + 0.005) = −2.75, lower 0.
//   Buckling factor for x, L = 3000 mm: sqrt(1 + π²·1.906667e11 /
//   (0.15462 · 2.86e7 · 3000²)) = sqrt(1.047283) = 1.02337.
//   G mean of x: (690 000·40 + 50 000·20)/60 = 476 666.7 × 0.25 = 119 166.7.
//   Dead weight 500 · 60 = 30 000, i.e. 30 000/1000/100 = 0.3 kN/m per m.
TEST(BSPQuerschnitt, ThreeLayersByHand) {
  const BSP_Produkt p = Aufbau({{20, 0}, {20, 1}, {20, 0}});
  EXPECT_DOUBLE_EQ(p.Dicke_x, 40.0);
  EXPECT_DOUBLE_EQ(p.Dicke_z, 20.0);
  EXPECT_DOUBLE_EQ(p.Dicke, 60.0);
  EXPECT_DOUBLE_EQ(p.Schwerpunkt_x, 30.0);
  EXPECT_DOUBLE_EQ(p.Schwerpunkt_z, 30.0);
  EXPECT_DOUBLE_EQ(p.Lagen[0].Abstand_Schwerpunkt, 20.0);
  EXPECT_DOUBLE_EQ(p.Lagen[1].Abstand_Schwerpunkt, 0.0);
  EXPECT_DOUBLE_EQ(p.Lagen[2].Abstand_Schwerpunkt, -20.0);
  EXPECT_NEAR(p.Scheibenschubsteifigkeit, 10350.0, 1e-9);
  EXPECT_NEAR(Calc_BSP_Biegesteifigkeit(&p, 0), 1.906667e11, 1e5);
  EXPECT_NEAR(Calc_BSP_Schubsteifigkeit_GA(&p, 0), 2.86e7, 1e-3);
  EXPECT_NEAR(Calc_BSP_Traegheitsmoment(&p, 0), 17333.33, 0.01);
  EXPECT_NEAR(p.Schubkorrektur_x, 0.15462, 5e-6);
  EXPECT_NEAR(p.Schubkorrektur_z, 0.72785, 5e-6);
  EXPECT_NEAR(Calc_BSP_Knicklaengenfaktor(&p, 0, 3000.0), 1.02337, 5e-6);
  const double S[3][3] = {{0.0, -2.75, -4.4}, {-4.4, -4.4, -4.4}, {-4.4, -2.75, 0.0}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(p.Lagen[i].S_x_oben, S[i][0], 1e-12) << i;
    EXPECT_NEAR(p.Lagen[i].S_x_mitte, S[i][1], 1e-12) << i;
    EXPECT_NEAR(p.Lagen[i].S_x_unten, S[i][2], 1e-12) << i;
  }
  EXPECT_NEAR(Calc_BSP_Schubmodul_Richtung(&p, 0), 119166.7, 0.05);
  EXPECT_DOUBLE_EQ(Calc_BSP_Mittlere_Steifigkeit(regeln, &p, 0), 11000000.0);
  EXPECT_DOUBLE_EQ(Calc_BSP_Mittlere_Festigkeit(regeln, &p, 0, 1), 21000.0);
  EXPECT_DOUBLE_EQ(Calc_BSP_Eigengewicht(&p), 30000.0);
  EXPECT_DOUBLE_EQ(Calc_BSP_Eigengewicht(&p) / 1000.0 / 100.0, 0.3);
  EXPECT_DOUBLE_EQ(Calc_BSP_Traegheitsmoment(nullptr, 0), 0.0);
}

// Glued narrow faces: the full in-plane shear stiffness 41 400 kN/m, and the
// cross layer enters the mean modulus with the library's E0,mean (kind 7
// for softwood gives E0,mean too): (11 000 000 · 60)/60.
TEST(BSPQuerschnitt, GluedNarrowFacesCountEverything) {
  const BSP_Produkt p = Aufbau({{20, 0}, {20, 1}, {20, 0}}, 1);
  EXPECT_NEAR(p.Scheibenschubsteifigkeit, 41400.0, 1e-9);
  EXPECT_DOUBLE_EQ(Calc_BSP_Mittlere_Steifigkeit(regeln, &p, 0), 11000000.0);
  EXPECT_NEAR(Calc_BSP_Schubmodul_Richtung(&p, 0), 476666.7, 0.05);
}

// Four layers of 20 mm, x / z / z / x: the centroid lies on the face between
// the middle layers, each walk ends with the whole layer next to it.
TEST(BSPQuerschnitt, FourLayersShearCorrection) {
  const BSP_Produkt p = Aufbau({{20, 0}, {20, 1}, {20, 1}, {20, 0}});
  EXPECT_DOUBLE_EQ(p.Schwerpunkt_x, 40.0);
  EXPECT_DOUBLE_EQ(p.Lagen[1].Abstand_Schwerpunkt, 10.0);
  EXPECT_DOUBLE_EQ(p.Lagen[2].Abstand_Schwerpunkt, -10.0);
  EXPECT_NEAR(p.Schubkorrektur_x, 0.15897, 5e-6);
  EXPECT_NEAR(p.Schubkorrektur_z, 0.77703, 5e-6);
  // Symmetric: the lower face of the last layer closes at 0.
  EXPECT_NEAR(p.Lagen[3].S_x_unten, 0.0, 1e-12);
}

// ∫ from e to d of (c + a·b/2·(ζ² − e²))² dζ. With a = 0 it is c²·(d − e);
// with c = 0, e = 0: (a·b/2)²·d⁵/5 = a²b²·3d⁵/60.
TEST(BSPQuerschnitt, ShearIntegralClosedForm) {
  EXPECT_DOUBLE_EQ(Calc_BSP_Schubintegral(0.0, 1000.0, 3.0, 5.0, 1.0), 36.0);
  EXPECT_DOUBLE_EQ(Calc_BSP_Schubintegral(2.0, 1.0, 0.0, 1.0, 0.0), 0.2);
  EXPECT_DOUBLE_EQ(Calc_BSP_Schubintegral(0.0, 1000.0, 3.0, 1.0, 5.0), -36.0);
}

TEST(BSPQuerschnitt, NoRollingShearModulusTakesATenthOfG) {
  BSP_Produkt p = Aufbau({{20, 0}, {20, 1}, {20, 0}});
  p.Rollschubmodul = 0.01;
  // (690·20 + 69·20 + 690·20) · 1000
  EXPECT_NEAR(Calc_BSP_Schubsteifigkeit_GA(&p, 0), 2.898e7, 1e-3);
}

TEST(BSPQuerschnitt, StaticMomentsOfAnUnknownDirectionChangeNothing) {
  BSP_Produkt p = Aufbau({{20, 0}, {20, 1}, {20, 0}});
  const BSP_Produkt vorher = p;
  Calc_BSP_Statische_Momente(&p, 2);
  EXPECT_EQ(std::memcmp(&p, &vorher, sizeof p), 0);
}

// A layer the library does not know (grade 40) keeps the values it had.
TEST(BSPQuerschnitt, UnknownGradeKeepsItsValues) {
  BSP_Produkt p{};
  p.Anzahl_Lagen = 3;
  for (int i = 0; i < 3; ++i) p.Lagen[i] = Lage(0, 5, i == 1 ? 1 : 0, 20.0);
  p.Lagen[1].Guete = 40;
  p.Lagen[1].E_Modul = 123.0;
  p.Lagen[1].f_m = 7.0;
  p.Rollschubmodul = 50000.0;
  Calc_BSP_Produkt(regeln, &p);
  EXPECT_DOUBLE_EQ(p.Lagen[1].E_Modul, 123.0);
  EXPECT_DOUBLE_EQ(p.Lagen[1].f_m, 7.0);
  EXPECT_DOUBLE_EQ(p.Lagen[0].E_Modul, 11000000.0);
}

bool Endlich(double v) { return std::isfinite(v); }

// A direction without layers, or one of zero modulus, divides by nothing:
// centroid at half the thickness, κ and the means 0, buckling factor 1.0.
TEST(BSPQuerschnitt, DirectionWithoutLayersGivesNoNaN) {
  const BSP_Produkt p = Aufbau({{20, 0}, {30, 0}, {20, 0}});
  EXPECT_DOUBLE_EQ(p.Schwerpunkt_z, 35.0);
  EXPECT_DOUBLE_EQ(p.Schubkorrektur_z, 0.0);
  EXPECT_DOUBLE_EQ(Calc_BSP_Knicklaengenfaktor(&p, 1, 3000.0), 1.0);
  EXPECT_DOUBLE_EQ(Calc_BSP_Mittlere_Steifigkeit(regeln, &p, 1), 0.0);
  EXPECT_DOUBLE_EQ(Calc_BSP_Mittlere_Festigkeit(regeln, &p, 1, 1), 0.0);
  EXPECT_TRUE(Endlich(p.Schubkorrektur_x));

  BSP_Produkt leer{};
  Calc_BSP_Produkt(regeln, &leer);
  EXPECT_DOUBLE_EQ(leer.Schwerpunkt_x, 0.0);
  EXPECT_DOUBLE_EQ(leer.Schubkorrektur_x, 0.0);
  EXPECT_DOUBLE_EQ(Calc_BSP_Schubmodul_Richtung(&leer, 0), 0.0);
  EXPECT_DOUBLE_EQ(Calc_BSP_Knicklaengenfaktor(&leer, 0, 3000.0), 1.0);

  BSP_Produkt null_e{};  // layers of a code the library does not know
  null_e.Anzahl_Lagen = 3;
  for (int i = 0; i < 3; ++i) null_e.Lagen[i] = Lage(12, 0, i == 1 ? 1 : 0, 20.0);
  Calc_BSP_Produkt(regeln, &null_e);
  EXPECT_DOUBLE_EQ(null_e.Schwerpunkt_x, 30.0);
  EXPECT_DOUBLE_EQ(null_e.Schubkorrektur_x, 0.0);
  EXPECT_DOUBLE_EQ(null_e.Schubkorrektur_z, 0.0);
  EXPECT_DOUBLE_EQ(Calc_BSP_Knicklaengenfaktor(&null_e, 0, 3000.0), 1.0);
}

}  // namespace
}  // namespace kuvo::clt
