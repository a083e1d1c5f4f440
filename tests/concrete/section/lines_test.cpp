#include <gtest/gtest.h>

#include <cstring>

#include "concrete/section/xmasque.h"
#include "section_fixture.h"

namespace kuvo {
namespace {

double Spannung(const char* name, double eps) {
  double s = -1.0;
  EXPECT_EQ(Calc_BTN_Spannung(Find_BTN_Standard_Spannungsdehnungslinie(name), eps, &s), 1);
  return s;
}

// Parabola-rectangle law of "B35" (betaR = 23 000 kN/m², epsD = -2 ‰):
//   eps = -1.0: x = -1 / -2 = 0.5, sigma = -23000 * 0.5 * (2 - 0.5) = -17 250
//   eps = -2.5, -4.0: plateau -23 000 (beyond epsu the law keeps its stress)
//   eps = +1.0: no tensile strength, 0
// Bilinear "BSt 500 S" (500 000 kN/m² at 2.381 ‰):
//   eps = 1.0: 500000 / 2.381 = 209 995.8; beyond the yield strain +-500 000.
TEST(BtnLinien, StressesOfTheBuiltInLines) {
  struct Fall {
    const char* name;
    double eps, sigma, tol;
  };
  const Fall faelle[] = {
      {"B35", -1.0, -17250.0, 1e-9},     {"B35", -2.5, -23000.0, 1e-9},     {"B35", -4.0, -23000.0, 1e-9},
      {"B35", 1.0, 0.0, 0.0},            {"BSt 500 S", 1.0, 209995.8, 0.05}, {"BSt 500 S", 4.0, 500000.0, 1e-9},
      {"BSt 500 S", 6.0, 500000.0, 1e-9}, {"BSt 500 S", -6.0, -500000.0, 1e-9},
      {"C25/30", -2.0, -17500.0, 1e-9},  {"C25/30", -0.7916, -0.7916 / 2 * (2 - 0.7916 / 2) * 17500.0, 1e-6},
  };
  for (const Fall& f : faelle) EXPECT_NEAR(Spannung(f.name, f.eps), f.sigma, f.tol) << f.name << " " << f.eps;
}

TEST(BtnLinien, BuiltInLinesMergeToThreeSegments) {
  for (const char* name : {"B35", "BSt 500 S"}) {
    Spannungsdehnungslinie* l = Copy_BTN_Spannungsdehnungslinie(Find_BTN_Standard_Spannungsdehnungslinie(name));
    ASSERT_EQ(Build_BTN_Spannungsdehnungssegmente(l, nullptr), 1);
    EXPECT_EQ(l->nseg, 3) << name;
    Destroy_BTN_Spannungsdehnungslinie(l);
  }
}

// Residual slope with the setting {1, 0.01}: d0 = 0.01 * (500000 + 500000) /
// (2.381 + 2.381) = 2099.958; at 6 ‰ (1 ‰ beyond epsu = 5):
// 500000 + 2099.958 = 502 099.96.
TEST(BtnLinien, ResidualSlopeBeyondTheLimits) {
  Spannungsdehnungslinie* l = Copy_BTN_Spannungsdehnungslinie(Find_BTN_Standard_Spannungsdehnungslinie("BSt 500 S"));
  Dehnungsbegrenzung s = {1, 0.01};
  ASSERT_EQ(Build_BTN_Spannungsdehnungssegmente(l, &s), 1);
  auto sigma = [l](double eps) {
    for (int i = 0; i < l->nseg; ++i)
      if (eps <= l->seg[i].ub) return Calc_BTN_Segment_Spannung(l->seg[i], eps);
    return 0.0;
  };
  EXPECT_NEAR(sigma(6.0), 502099.96, 0.01);
  EXPECT_NEAR(sigma(-6.0), -502099.96, 0.01);
  Destroy_BTN_Spannungsdehnungslinie(l);
}

TEST(BtnLinien, RigidPlasticLaw) {
  const double w[10] = {1000, 400, -2, 2, 5, 0, 10000, 0, 0, 0};
  Spannungsdehnungslinie* l = Create_BTN_Spannungsdehnungslinie(7, 2, "rp", w);
  double s;
  Calc_BTN_Spannung(l, -0.001, &s);
  EXPECT_EQ(s, -1000.0);
  Calc_BTN_Spannung(l, 0.0, &s);
  EXPECT_EQ(s, -1000.0);
  Calc_BTN_Spannung(l, 3.0, &s);
  EXPECT_EQ(s, 400.0);
  Destroy_BTN_Spannungsdehnungslinie(l);
}

TEST(BtnLinien, LookupIsExactAndCaseSensitive) {
  EXPECT_EQ(Find_BTN_Standard_Spannungsdehnungslinie("bst 500 s"), nullptr);
  EXPECT_EQ(Find_BTN_Standard_Spannungsdehnungslinie(nullptr), nullptr);
  const Spannungsdehnungslinie* l = Get_Standard_Spannungsdehnungslinie("C25/30");
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(GetObjectId(l), -2530);
  EXPECT_EQ(l->typ, 0x8001u);
  // A copy keeps the header words and owns its name.
  Spannungsdehnungslinie* c = Copy_BTN_Spannungsdehnungslinie(l);
  EXPECT_EQ(GetObjectId(c), -2530);
  EXPECT_EQ(c->header.ref_count, 1);
  EXPECT_NE(c->name, l->name);
  EXPECT_STREQ(c->name, "C25/30");
  Destroy_BTN_Spannungsdehnungslinie(c);
  // The shared built-in record is never destroyed nor overwritten, not even
  // by a caller that casts its constness away.
  Spannungsdehnungslinie* gecastet = const_cast<Spannungsdehnungslinie*>(l);
  Destroy_BTN_Spannungsdehnungslinie(gecastet);
  double w[10] = {1, 1, -1, 1, 1, 0, 1, 0, 0, 0};
  EXPECT_EQ(Set_BTN_Spannungsdehnungslinie(nullptr, gecastet, w), 0);
  EXPECT_EQ(Get_Standard_Spannungsdehnungslinie("C25/30")->p[0], 17500.0);
}

// Without a group (or a group without a line) the words are those of the
// built-in "B35": betaD = betaZ = 23 000 kN/m² (DIN 1045 design strength),
// epsD -2 ‰, epsZ 0, epsu -3.5 ‰, exponent 2 of the parabola.
TEST(BtnLinien, ParametersWithoutAGroupAreThoseOfB35) {
  const BTN_Linienparameter w = Get_BTN_Spannungsdehnungsparameter(nullptr);
  const double erwartet[10] = {23000, 23000, -2, 0, -3.5, 0, 2, 0, 0, 0};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(w.p[i], erwartet[i]) << i;
  EXPECT_EQ(Get_BTN_Standardlinie(2), Find_BTN_Standard_Spannungsdehnungslinie("B35"));
}

// Bilinear steel words: E 200 000, f 500 MN/m², epsu 0 -> 150 ‰, Eh 0:
// epsY = 500000 / 200000 = 2.5 ‰, betaD = 500 000.
TEST(BtnLinien, SteelWordsFromModulusAndStrength) {
  double w[10];
  ASSERT_EQ(Make_BTN_Stahl_Spannungsdehnungsparameter(200000, 500, 0, 0, w), 1);
  EXPECT_EQ(w[4], 150.0);
  EXPECT_DOUBLE_EQ(w[3], 2.5);
  EXPECT_DOUBLE_EQ(w[2], -2.5);
  EXPECT_DOUBLE_EQ(w[0], 500000.0);
  EXPECT_EQ(w[6], 1.0);
  EXPECT_EQ(Make_BTN_Stahl_Spannungsdehnungsparameter(200000, 500, 0, 0, nullptr), 0);
  // With hardening the law reaches fk at epsu: E 200000, f 500, epsu 50, Eh 1000:
  // epsY = (500000 - 50000) / 199000 = 2.2613 ‰.
  Make_BTN_Stahl_Spannungsdehnungsparameter(200000, 500, 50, 1000, w);
  Spannungsdehnungslinie* l = Create_BTN_Spannungsdehnungslinie(1, 2, nullptr, w);
  double s;
  Calc_BTN_Spannung(l, 50.0, &s);
  EXPECT_NEAR(s, 500000.0, 1e-6);
  Destroy_BTN_Spannungsdehnungslinie(l);
}

// Elevated-temperature steel law (EN 1992-1-2 Table 3.2a), fy 400000, fp
// 200000, epsY 20, epsT 150, epsU 200, E 100000 (epsP = 2 ‰): linear to fp,
// elliptic to fy at 20 ‰, plateau to 150 ‰, falling to 0 at 200 ‰ (form 6).
TEST(BtnLinien, ElevatedTemperatureSteel) {
  const double w[10] = {400000, 200000, 20, 150, 200, 0, 0, 100000, 0, 0};
  Spannungsdehnungslinie* l = Create_BTN_Spannungsdehnungslinie(1, 0x06000002u, nullptr, w);
  double s;
  Calc_BTN_Spannung(l, 1.0, &s);
  EXPECT_NEAR(s, 100000.0, 1e-6);
  Calc_BTN_Spannung(l, 2.0, &s);
  EXPECT_NEAR(s, 200000.0, 1e-6);
  Calc_BTN_Spannung(l, 20.0, &s);
  EXPECT_NEAR(s, 400000.0, 1e-6);
  Calc_BTN_Spannung(l, 100.0, &s);
  EXPECT_NEAR(s, 400000.0, 1e-6);
  Calc_BTN_Spannung(l, 175.0, &s);
  EXPECT_NEAR(s, 200000.0, 1e-6);
  Calc_BTN_Spannung(l, -175.0, &s);
  EXPECT_NEAR(s, -200000.0, 1e-6);
  Build_BTN_Spannungsdehnungssegmente(l, nullptr);
  EXPECT_LE(l->nseg, 10);
  // fp >= fy: no elliptic part; epsT = epsU drops the descending branches.
  const double w2[10] = {200000, 200000, 20, 200, 200, 0, 0, 100000, 0, 0};
  Spannungsdehnungslinie* l2 = Create_BTN_Spannungsdehnungslinie(1, 0x05000002u, nullptr, w2);
  Build_BTN_Spannungsdehnungssegmente(l2, nullptr);
  for (int i = 0; i < l2->nseg; ++i) EXPECT_NE(l2->seg[i].kind, 6);
  Calc_BTN_Spannung(l2, 50.0, &s);
  EXPECT_NEAR(s, 200000.0, 1e-6);
  Destroy_BTN_Spannungsdehnungslinie(l);
  Destroy_BTN_Spannungsdehnungslinie(l2);
}

TEST(BtnLinien, LimitTypes) {
  double lo, hi;
  EXPECT_EQ(Get_BTN_Linien_Grenzdehnungen(Find_BTN_Standard_Spannungsdehnungslinie("B35"), &lo, &hi), 1);
  EXPECT_EQ(lo, -3.5);
  EXPECT_EQ(hi, kBTN_BIG);
  EXPECT_EQ(Get_BTN_Linien_Grenzdehnungen(Find_BTN_Standard_Spannungsdehnungslinie("BSt 500 S"), &lo, &hi), 2);
  EXPECT_EQ(lo, -5.0);
  EXPECT_EQ(hi, 5.0);
  EXPECT_EQ(Get_BTN_Linien_Grenzdehnungen(nullptr, &lo, &hi), 0);
}

TEST(BtnLinien, CutDropsOneBranch) {
  Querschnitt s;
  Spannungsdehnungslinie* st = s.Linie("BSt 500 S");
  ASSERT_EQ(Cut_BTN_Segmente(s.q, 1), 1);
  Querschnittsgruppe* g = s.Punkte(st, {{0, 0}}, 1.0);
  double sigma;
  Calc_BTN_Punkt_Zustand(s.q, g, nullptr, 0, 0, nullptr, &sigma);
  // The compressive branch is dropped, also the compressed part of the
  // linear segment through zero (it is split at zero).
  BTN_Dehnungsebene p = {0, -1.0, 0, 0};
  Calc_BTN_Punkt_Zustand(s.q, g, &p, 0, 0, nullptr, &sigma);
  EXPECT_EQ(sigma, 0.0);
  p.eps0 = 1.0;
  Calc_BTN_Punkt_Zustand(s.q, g, &p, 0, 0, nullptr, &sigma);
  EXPECT_NEAR(sigma, 209995.8, 0.05);
  Cut_BTN_Segmente(s.q, 2);
  Calc_BTN_Punkt_Zustand(s.q, g, &p, 0, 0, nullptr, &sigma);
  EXPECT_EQ(sigma, 0.0);
  EXPECT_EQ(Cut_BTN_Segmente(nullptr, 1), 0);
}

}  // namespace
}  // namespace kuvo
