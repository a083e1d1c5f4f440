// The section design run Calc_15: ultimate design of columns and wall
// strips checked against equilibrium worked by hand, the flags of the
// design, the check modes and the angle functions of the plate cases.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>

#include "codes/ec2.h"
#include "concrete/checks/btn015_lauf.h"
#include "concrete/checks/btn015_trafo.h"
#include "concrete/checks/calc15.h"
#include "concrete/section/qm.h"
#include "gzt_fixture.h"

namespace kuvo {
namespace {

// A design input record for Calc_15 without the option validation: the
// material of gzt_fixture.h (C30/37, fcd 17.0; B500, fyd 434.78, no
// hardening), EN 1992-1-1 with the recommended values, a rectangle, given
// load cases, two layers of 1 cm² to start from.
class Calc15 : public ::testing::Test {
 protected:
  void SetUp() override { Fill_Gzt_Material(&e.Material); }
  void TearDown() override {
    Destroy_Ulmo_Querschnitt(q);
    Init0_Last15_Struct(&e.Lasten);
    Init0_Result15_Struct(&e.Ergebnis.Result15_Speicher);
    Free_StahlBeton_Struct(&e.Material);
  }
  void Rechteck(double h, double b, double a) {
    e.Querschnittstyp = 0;
    e.Hoehe = h;
    e.Breite = b;
    e.Flaeche = h * b * 1e-4;
    e.Achsabstand_1 = e.Achsabstand_2 = a;
  }
  void Kreis(double r, double a) {
    e.Querschnittstyp = 3;
    e.Hoehe = r;
    e.Breite = 2.0 * r;
    e.Flaeche = 4.0 * std::atan(1.0) * r * r * 1e-4;
    e.Achsabstand_1 = e.Achsabstand_2 = a;
  }
  // Load cases {γ, N, M}; V in the eighth value.
  void Lasten(std::initializer_list<std::array<double, 3>> faelle) {
    const int k = static_cast<int>(faelle.size());
    ASSERT_EQ(Alloc_Last15_Speicher(&e.Lasten.Last15_Eintraege, k), -1);
    ASSERT_EQ(Alloc_Result15_Speicher(&e.Ergebnis.Result15_Speicher, k), -1);
    e.Lasten.Anzahl_Last15 = k;
    int i = 0;
    for (const auto& f : faelle) {
      e.Lasten.Last15_Eintraege[i].Wert[0] = f[0];
      e.Lasten.Last15_Eintraege[i].Wert[1] = f[1];
      e.Lasten.Last15_Eintraege[i].Wert[2] = f[2];
      ++i;
    }
  }
  int Lauf(int m = 1, int n = 2) {
    e.Optionen.As_Schicht[0] = e.Optionen.As_Schicht[1] = 0.0001;
    if (e.Optionen.Bewehrungsgrad_grenz < 0.001) e.Optionen.Bewehrungsgrad_grenz = 8.0;
    Destroy_Ulmo_Querschnitt(q);
    q = Create_Ulmo_Querschnitt(&e);
    EXPECT_NE(q, nullptr);
    return Calc_15(&e, &q, m, n);
  }
  const Result15& R(int i) const { return e.Ergebnis.Result15_Speicher[i]; }

  Btn015_Eingabe e;
  Qm* q = nullptr;
};

// Column 40 (depth) x 30 cm, d1 = d2 = 5 cm, d = 35 cm, C30/37 (fcd 17.0),
// B500 (fyd 434.78), EN 1992-1-1 parabola-rectangle (εc2 −2 ‰, εcu2 −3.5 ‰),
// NEd = −500 kN, MEd = 120 kNm about the centroid.
//   Moment about the tension steel: Ms = 120 + 500·(0.35 − 0.20) = 195 kNm
//   μ = Ms/(b·d²·fcd) = 0.195/(0.30·0.35²·17.0) = 0.31213
//   Compression block at εc = −3.5 ‰: αR = 17/21 = 0.80952, ka = 0.41597
//   μ = αR·ξ·(1 − ka·ξ) → ξ = 0.4823 (below ξlim = 3.5/(3.5 + 2.174) = 0.617,
//   so no compression steel); εs1 = 3.5·(1 − ξ)/ξ = 3.76 ‰ > εyd: σs = fyd
//   Fc = αR·ξ·b·d·fcd = 0.80952·0.4823·0.30·0.35·17.0 MN = 696.9 kN
//   As1 = (Fc + NEd)/fyd = (696.9 − 500)/43.478 = 4.53 cm², As2 = 0
//   x = ξ·d = 16.88 cm, a = ka·x = 7.02 cm, z/d = (35 − 7.02)/35 = 0.7994
TEST_F(Calc15, ColumnDesignMatchesHandEquilibrium) {
  Rechteck(40.0, 30.0, 5.0);
  Lasten({{1.0, -500.0, 120.0}});
  ASSERT_EQ(Lauf(), 0);
  const Result15& r = R(0);
  EXPECT_NEAR(r.As[0], 4.53, 0.05);
  EXPECT_NEAR(r.As[1], 0.0, 0.02);
  EXPECT_NEAR(r.eps_Rand_1, -3.5, 0.01);
  EXPECT_NEAR(r.d, 35.0, 0.05);
  EXPECT_NEAR(r.xd * r.d, 16.88, 0.1);
  EXPECT_NEAR(r.zd, 0.7994, 0.003);
  EXPECT_EQ(r.Zugseite, 0);
  EXPECT_DOUBLE_EQ(r.Druckseite_Winkel, 90.0);
  EXPECT_NEAR(e.Ergebnis.As_erf[0], 4.53, 0.05);
  EXPECT_NEAR(e.Ergebnis.As_gesamt[0], 4.53, 0.05);
}

}  // namespace
}  // namespace kuvo
