#include <gtest/gtest.h>

#include <cmath>

#include "walltypes/steel/stahl.h"

using namespace kuvo;

namespace {

struct Steifigkeit {
  double k = 0, E = 0, A = 0, I = 0;
};

Steifigkeit Wand(const Stahl_Daten& r, double L, int beam, int posts, int diagonals) {
  Steifigkeit s;
  Get_Stahl_Steifigkeit_Wand(r, L, &s.k, &s.E, &s.A, &s.I, beam, posts, diagonals);
  return s;
}

}  // namespace

class SteelStiffnessTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_QList(); }
};

// Hand calculation, defaults (round bars d = 30 mm, H = 3.2 m, posts and beam
// IPE400 with A = 84.5 cm²), L = 4.0 m, E = 2.1e8 kN/m²:
//   A_d = π/4 · 0.030² = 7.0686e-4 m², D = √(4² + 3.2²) = 5.1225 m
//   diagonal: D (1 + H²/L²) / (E A_d) = 5.1225 · 1.64 / 148440.3 = 5.6594e-5 m/kN
//   posts:    2 H³ / (E A_p L²) = 65.536 / (2.1e8 · 0.00845 · 16) = 2.3083e-6
//   beam:     0.5 L / (E A_b) = 2 / 1774500 = 1.1271e-6
//   k = 1 / 6.0030e-5 = 16658.4 kN/m; A = 2 · 0.00845 = 0.0169 m²;
//   I = 0.5 · 0.00845 · 16 = 0.0676 m⁴.
// Partial switches: diagonals alone 1/5.6594e-5 = 17669.6;
// posts alone 1/2.3083e-6 = 433227.5; beam alone E A_b / (0.5 L) = 887250.
TEST_F(SteelStiffnessTest, BracingStiffnessByTheElasticitySwitches) {
  const Stahl_Daten r;
  struct Fall {
    int beam, posts, diagonals;
    double k;
  };
  const Fall cases[] = {
      {1, 1, 1, 16658.4}, {0, 0, 1, 17669.6}, {0, 1, 0, 433227.5}, {1, 0, 0, 887250.0},
  };
  for (const Fall& c : cases) {
    const Steifigkeit s = Wand(r, 4.0, c.beam, c.posts, c.diagonals);
    EXPECT_NEAR(s.k, c.k, 0.1) << c.beam << c.posts << c.diagonals;
    EXPECT_EQ(s.E, 210000000.0);
    EXPECT_NEAR(s.A, 0.0169, 1e-12);
    EXPECT_NEAR(s.I, 0.0676, 1e-12);
  }
}

TEST_F(SteelStiffnessTest, NoStiffnessLeavesTheCallersZeros) {
  Stahl_Daten r;
  EXPECT_EQ(Wand(r, 4.0, 0, 0, 0).k, 0.0);
  EXPECT_EQ(Wand(r, 4.0, 0, 0, 0).A, 0.0);
  EXPECT_EQ(Wand(r, 0.0, 1, 1, 1).k, 0.0);
  EXPECT_EQ(Wand(r, -2.0, 1, 1, 1).E, 0.0);
  r.Hoehe = 0.0;
  EXPECT_EQ(Wand(r, 4.0, 1, 1, 1).k, 0.0);
  r = Stahl_Daten{};
  r.Stiel_Profil = 1;  // outside the list: no section, area 0
  EXPECT_EQ(Wand(r, 4.0, 1, 1, 1).I, 0.0);
  r = Stahl_Daten{};
  r.Diagonale_Art = 7;  // unknown kind
  EXPECT_EQ(Wand(r, 4.0, 1, 1, 1).k, 0.0);
}

// Diagonal areas: round bar π/4 · 30² mm² = 7.0686e-4 m²; flat bar
// 90 · 8 mm² = 7.2e-4 m²; the list entry IPE400 84.5 cm²; kind 3 80 cm².
TEST_F(SteelStiffnessTest, DiagonalAreaByKind) {
  Stahl_Daten r;
  const double expected[4] = {7.0686e-4, 7.2e-4, 84.5e-4, 0.008};
  for (int kind = 0; kind < 4; ++kind) {
    r.Diagonale_Art = kind;
    EXPECT_NEAR(Get_Stahl_Diagonale_A(r), expected[kind], 1e-8) << kind;
  }
  r.Diagonale_Art = 2;
  r.Diagonale_Profil = 5;
  EXPECT_EQ(Get_Stahl_Diagonale_A(r), 0.0);
}

// Dead weight, L = 4, H = 3.2, both diagonals:
//   defaults: (2·0.00845·3.2 + 0.00845·4 + 2·7.0686e-4·5.1225) · 78.5 / 4
//           = (0.05408 + 0.0338 + 0.0072418) · 19.625 = 1.8668 kN/m
//   kind 3, 80 cm²: (0.05408 + 0.0338 + 2·0.008·5.1225) · 19.625 = 3.3331 kN/m
// Column IPE400 over 3.0 m: 0.00845 · 3 · 78.5 = 1.98998 kN.
TEST_F(SteelStiffnessTest, DeadWeights) {
  Stahl_Daten r;
  EXPECT_NEAR(Get_Stahlverband_Eigengewicht(&r, 4.0, 2.5), 1.8668, 5e-5);
  r.Diagonale_Art = 3;
  EXPECT_NEAR(Get_Stahlverband_Eigengewicht(&r, 4.0, 2.5), 3.3331, 5e-5);
  EXPECT_EQ(Get_Stahlverband_Eigengewicht(&r, 0.0, 2.5), 0.0);  // no division by 0
  EXPECT_EQ(Get_Stahlverband_Eigengewicht(nullptr, 4.0, 2.5), 0.0);
  EXPECT_NEAR(Get_Stahlstuetze_Eigengewicht(&r, 3.0), 1.98998, 1e-5);
  r.Stiel_Profil = 3;
  EXPECT_EQ(Get_Stahlstuetze_Eigengewicht(&r, 3.0), 0.0);
}

TEST_F(SteelStiffnessTest, ColumnTakesEAndTheAreaOfItsSection) {
  Stahl_Daten r;
  double E = 0, A = 0;
  Get_Stahl_Steifigkeit_Stuetze(r, &E, &A);
  EXPECT_EQ(E, 210000000.0);
  EXPECT_NEAR(A, 0.00845, 1e-12);
  r.Stiel_Profil = 9;
  A = 0.5;
  Get_Stahl_Steifigkeit_Stuetze(r, &E, &A);
  EXPECT_EQ(A, 0.5);  // untouched outside the list
}

// Plan width = flange width of the beam: IPE400 18 cm → 0.18 m; HEB300
// (b = 30 cm) as a second entry → 0.30 m; outside the list 0.
TEST_F(SteelStiffnessTest, PlanWidthIsTheBeamsFlangeWidth) {
  Stahl_Daten r;
  EXPECT_DOUBLE_EQ(Get_Stahl_Wanddicke(&r), 0.18);
  const int heb = Add_QList_Standard("HEB300", 1, 149.1, 25170, 8563, 30, 30, 1.9, 1.1);
  ASSERT_EQ(heb, 1);
  EXPECT_EQ(Add_QList_Standard("HEB300", 1, 149.1, 25170, 8563, 30, 30, 1.9, 1.1), 1);
  r.Riegel_Profil = heb;
  EXPECT_DOUBLE_EQ(Get_Stahl_Wanddicke(&r), 0.30);
  r.Riegel_Profil = 2;
  EXPECT_EQ(Get_Stahl_Wanddicke(&r), 0.0);
  r.Riegel_Profil = -1;
  EXPECT_EQ(Get_Stahl_Wanddicke(&r), 0.0);
  EXPECT_EQ(Get_Stahl_Wanddicke(nullptr), 0.0);
}

TEST_F(SteelStiffnessTest, ListIsRefusedBeyondItsEntries) {
  char name[16];
  for (int i = 1; i < kQList_Max; ++i) {
    std::snprintf(name, sizeof name, "P%d", i);
    EXPECT_EQ(Add_QList_Standard(name, 0, 1, 1, 1, 1, 1, 0.1, 0.1), i);
  }
  EXPECT_EQ(Add_QList_Standard("P49", 0, 1, 1, 1, 1, 1, 0.1, 0.1), -1);
  EXPECT_EQ(Get_QList_Count(), kQList_Max);
  EXPECT_STREQ(Get_QList_Name(0), "IPE400");
  EXPECT_EQ(Get_QList_Name(kQList_Max), nullptr);
}

// γM0 and γM1 come from the EC3 block; without a block nothing is invented
// and the outs keep their values.
TEST_F(SteelStiffnessTest, PartialFactorsFromTheEC3Block) {
  NAD_EC3_Params block;
  block.Teil1.GammaM[0] = 1.0;
  block.Teil1.GammaM[1] = 1.1;
  block.Teil1.GammaM_Acc[0] = 1.05;
  block.Teil1.GammaM_Acc[1] = 1.0;
  double g0s = -1, g0a = -1, g1s = -1, g1a = -1;
  EXPECT_EQ(Get_Stahl_GammaM_aus(&block, &g0s, &g0a, &g1s, &g1a), 1);
  EXPECT_EQ(g0s, 1.0);
  EXPECT_EQ(g0a, 1.05);
  EXPECT_EQ(g1s, 1.1);
  EXPECT_EQ(g1a, 1.0);
  g0s = g0a = g1s = g1a = -1;
  EXPECT_EQ(Get_Stahl_GammaM_aus(nullptr, &g0s, &g0a, &g1s, &g1a), 0);
  EXPECT_EQ(g0s, -1);
  EXPECT_EQ(g1a, -1);
}
