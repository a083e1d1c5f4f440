// Moduli, stiffness, dead weight, thickness and scene bodies of
// reinforced-concrete walls and columns, against values worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "model/project.h"
#include "model/model_fixture.h"
#include "walltypes/concrete/stahlbeton.h"
#include "walltypes/requests.h"

using namespace kuvo;
using kuvo_test::Model_Test;

namespace {

Stahlbeton_Daten Defaults() {
  Stahlbeton_Daten r;
  Init_Stahlbeton_Defaults_geprueft(r);
  return r;
}

}  // namespace

class StahlbetonSteifigkeitTest : public Model_Test {
 protected:
  void SetUp() override {
    Model_Test::SetUp();
    Basics().Norm = 1;  // Eurocode
  }
};

// Moduli by hand:
//   EN 1992-1-1 Table 3.1: Ecm = 22 (fcm/10)^0.3 GPa, fcm = fck + 8.
//     C20/25: 22 · 2.8^0.3 = 29.962 GPa → 29 961 951 kN/m².
//     C30/37: 22 · 3.8^0.3 = 32.837 GPa.
//   DIN 1045-1 Table 9: Ecm = αi · 9500 (fck + 8)^(1/3),
//     αi = 0.8 + 0.2 fcm/88 ≤ 1.0.
//     C30/37: 0.886364 · 9500 · 38^(1/3) = 0.886364 · 31 938.8 = 28 309 N/mm².
//   G = E / (2 (1 + 0.2)) = E / 2.4.
TEST_F(StahlbetonSteifigkeitTest, ModuliOfTheGradesByHand) {
  struct Case {
    int norm, position;
    double E_kN_m2;
  } cases[] = {
      {1, 8, 29961951.05},
      {1, 10, 22e6 * std::pow(3.8, 0.3)},
      {0, 10, (0.8 + 0.2 * 38.0 / 88.0) * 9500.0 * std::cbrt(38.0) * 1000.0},
  };
  for (const Case& c : cases) {
    Basics().Norm = c.norm;
    double E = -1.0, G = -1.0;
    EXPECT_EQ(Get_Stahlbeton_Moduln(c.position, 1800.0, &E, &G), 1);
    EXPECT_NEAR(E, c.E_kN_m2, c.E_kN_m2 * 1e-4) << c.norm << " " << c.position;
    EXPECT_NEAR(G, E / 2.4, 1e-6 * E);
  }
  Basics().Norm = 0;
  double E = 0.0;
  Get_Stahlbeton_Moduln(10, 2200.0, &E, nullptr);
  EXPECT_NEAR(E / 1000.0, 28309.0, 1.0);
}

// A normal-weight grade ignores the stored density (counts as 2200 kg/m³);
// separators and positions outside the list have no modulus.
TEST_F(StahlbetonSteifigkeitTest, DensityCountsForLightweightGradesOnly) {
  double E1800 = 0.0, E2200 = 0.0, G = 0.0;
  Get_Stahlbeton_Moduln(8, 1800.0, &E1800, &G);
  Get_Stahlbeton_Moduln(8, 2200.0, &E2200, &G);
  EXPECT_EQ(E1800, E2200);
  double El1 = 0.0, El2 = 0.0;
  Get_Stahlbeton_Moduln(25, 1600.0, &El1, nullptr);
  Get_Stahlbeton_Moduln(25, 2000.0, &El2, nullptr);
  EXPECT_GT(El1, 0.0);
  EXPECT_LT(El1, El2);
  for (int position : {5, 21, 33, -1}) {
    double e = 7.0, g = 7.0;
    EXPECT_EQ(Get_Stahlbeton_Moduln(position, 2200.0, &e, &g), 0) << position;
    EXPECT_EQ(e, 0.0);
    EXPECT_EQ(g, 0.0);
  }
}

// Wall L = 5 m, t = 20 cm, h = 3.0 m, C20/25 (Eurocode):
//   A = 5 · 0.20 = 1.0 m², I = A L² / 12 = 1.0 · 25 / 12 = 2.08333 m⁴
//   E = 29 961 951 kN/m², G = E / 2.4 = 12 484 146 kN/m²
//   bending: K_b = 3 E I / h³ = 3 · 29 961 951 · 2.08333 / 27 = 6 935 637 kN/m
//   shear:   K_s = G A / h   = 12 484 146 · 1.0 / 3          = 4 161 382 kN/m
//   both:    K = 1 / (1/K_b + 1/K_s)                          = 2 600 864 kN/m
//   dead weight: γ = 25 kN/m³ · 0.20 m · 3.0 m = 15.0 kN/m
TEST_F(StahlbetonSteifigkeitTest, WallStiffnessWithBothSwitches) {
  Stahlbeton_Daten r = Defaults();
  r.Dicke = 20.0;
  struct Case {
    int biegung, schub;
    double K;
  } cases[] = {{1, 1, 2600864.0}, {1, 0, 6935637.0}, {0, 1, 4161382.0}, {0, 0, 0.0}};
  for (const Case& c : cases) {
    double K = -1, E = -1, A = -1, I = -1;
    Get_Stahlbeton_Steifigkeit_Wand(r, 5.0, 3.0, &K, &E, &A, &I, c.biegung, c.schub);
    EXPECT_NEAR(K, c.K, 1.0) << c.biegung << c.schub;
    EXPECT_DOUBLE_EQ(A, 1.0);
    EXPECT_NEAR(I, 2.0833, 1e-4);
    EXPECT_NEAR(E, 29961951.0, 5.0);
  }
  EXPECT_NEAR(Get_Stahlbetonwand_Eigengewicht(&r, 5.0, 3.0), 15.0, 1e-9);
  EXPECT_DOUBLE_EQ(Get_Stahlbeton_Wanddicke(&r), 0.20);
}

TEST_F(StahlbetonSteifigkeitTest, WallWithoutThicknessLeavesE) {
  Stahlbeton_Daten r = Defaults();
  r.Dicke = 0.0;
  double K = -1, E = 123.0, A = -1, I = -1;
  Get_Stahlbeton_Steifigkeit_Wand(r, 5.0, 3.0, &K, &E, &A, &I, 1, 1);
  EXPECT_EQ(K, 0.0);
  EXPECT_EQ(A, 0.0);
  EXPECT_EQ(I, 0.0);
  EXPECT_EQ(E, 123.0);
  // A separator grade: E = 0, so no stiffness.
  r = Defaults();
  Set_Stahlbeton_Beton(r, 0, 5);
  Get_Stahlbeton_Steifigkeit_Wand(r, 5.0, 3.0, &K, &E, &A, &I, 1, 1);
  EXPECT_EQ(E, 0.0);
  EXPECT_EQ(K, 0.0);
  EXPECT_EQ(Get_Stahlbeton_Wanddicke(nullptr), 0.0);
}

// Column: rectangle 30 × 40 cm: A = 0.12 m²; circle d = 40 cm:
// A = π 0.40² / 4 = 0.12566 m². Dead weight of the circle over h = 3 m:
// 25 · 0.125664 · 3 = 9.4248 kN. Lightweight LC25/28 (position 25) of
// 1850 kg/m³: γ = 1850/100 + 1 = 19.5 kN/m³.
TEST_F(StahlbetonSteifigkeitTest, ColumnAreaModulusAndWeight) {
  Stahlbeton_Daten r = Defaults();
  r.Stuetze_b = 30.0;
  r.Stuetze_d = 40.0;
  double E = -1, A = -1;
  Get_Stahlbeton_Steifigkeit_Stuetze(r, &E, &A);
  EXPECT_NEAR(A, 0.12, 1e-12);
  EXPECT_NEAR(E, 22e6 * std::pow(3.8, 0.3), 5.0);  // C30/37
  r.Stuetze_Form = 1;
  Get_Stahlbeton_Steifigkeit_Stuetze(r, &E, &A);
  EXPECT_NEAR(A, 0.12566, 1e-5);
  EXPECT_NEAR(Get_Stahlbetonstuetze_Eigengewicht(&r, 3.0), 9.42478, 1e-4);
  EXPECT_EQ(Get_Stahlbetonstuetze_Eigengewicht(&r, 0.001), 0.0);
  EXPECT_EQ(Get_Stahlbetonwand_Eigengewicht(&r, 5.0, 0.001), 0.0);
  EXPECT_EQ(Get_Stahlbetonstuetze_Eigengewicht(nullptr, 3.0), 0.0);
  r.Stuetze_Form = 2;
  Get_Stahlbeton_Steifigkeit_Stuetze(r, &E, &A);
  EXPECT_EQ(A, 0.0);
  EXPECT_DOUBLE_EQ(Get_Stahlbeton_Wichte(25, 1850.0), 19.5);
  EXPECT_DOUBLE_EQ(Get_Stahlbeton_Wichte(8, 1850.0), 25.0);
}

// The requests of the calculation reach the module (material code 2).
TEST_F(StahlbetonSteifigkeitTest, RequestsOfTheCalculation) {
  Objekt* w = Add_Wall(1, 0, 0, 5, 0, MAT_STAHLBETON, 0.20);
  Init_Stahlbeton_Defaults_geprueft(w->Eigenschaften.Stahlbeton);
  w->Eigenschaften.Stahlbeton.Dicke = 20.0;
  Steifigkeit_Werte out;
  ASSERT_TRUE(Request_Steifigkeit(*w, 5.0, 3.0, Steifigkeit_Schalter{}, out));
  EXPECT_NEAR(out.C, 2600864.0, 1.0);
  double g = 0.0;
  ASSERT_TRUE(Request_Eigengewicht(*w, 5.0, 3.0, g));
  EXPECT_NEAR(g, 15.0, 1e-9);
  EXPECT_DOUBLE_EQ(Get_Eigenschaften_Wanddicke(w->Eigenschaften), 0.20);
}

TEST_F(StahlbetonSteifigkeitTest, SceneBodies) {
  Stahlbeton_Daten r = Defaults();
  const auto scene = [](auto write) {
    std::vector<char> buffer(200000, '\0');
    FILE* f = fmemopen(buffer.data(), buffer.size(), "w");
    write(f);
    std::fclose(f);
    return std::string(buffer.data());
  };
  const std::string wall = scene([&](FILE* f) { Write_Stahlbetonwand_Foto(f, r, 0, 0, 5, 0, 3.0); });
  EXPECT_FALSE(wall.empty());
  const std::string box = scene([&](FILE* f) { Write_Stahlbetonstuetze_Foto(f, r, 1, 1, 3.0); });
  r.Stuetze_Form = 1;
  const std::string cylinder = scene([&](FILE* f) { Write_Stahlbetonstuetze_Foto(f, r, 1, 1, 3.0); });
  EXPECT_FALSE(box.empty());
  EXPECT_GT(cylinder.size(), box.size());  // 32 mantle faces against 6 box faces
  r.Stuetze_Form = 7;
  EXPECT_TRUE(scene([&](FILE* f) { Write_Stahlbetonstuetze_Foto(f, r, 1, 1, 3.0); }).empty());
}
