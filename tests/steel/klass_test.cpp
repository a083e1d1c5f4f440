// c/t limits of plate parts after EN 1993-1-1 Table 5.2 and DIN 18800-1.
//
// With f_y = 235 (EN) or 240 (DIN) N/mm² and E = 210000: ε = 1; without a
// design strength ε₃ = ε.
// Uniform compression, ψ = 1, α = 1:
//   outstand, free edge compressed: k_σ = 0.57 − 0.21 + 0.07 = 0.43;
//     EN 9ε/α = 9, 10ε/α = 10, 21ε₃√0.43 = 13.77062
//   internal: k_σ = 8.2/2.05 = 4.0; EN 396/(13 − 1) = 33, 456/12 = 38,
//     42/(0.67 + 0.33) = 42; DIN 32, 37, 27.1367·√4·(1 − 0.278 − 0.025)
//     = 27.1367·2·0.697 = 37.8286
//   tube: EN 50, 70, 90; DIN class 3 90 − 10·(1 + 1) = 70
// Pure bending of an internal part, ψ = −1: α = 1/(1 + 1) = 0.5, not above
//   0.5: EN 36/0.5 = 72, 41.5/0.5 = 83, 42/(0.67 − 0.33) = 123.5294;
//   k_σ = 7.81 + 6.29 + 9.78 = 23.88
// ψ = −2 is taken as −1.
// Outstand given with its free edge at the first end, the first end less
//   compressed (−50 against −100 N/mm²): the ends are exchanged, so the free
//   edge lies at the less compressed end; ψ = 0.5, k_σ = 0.578/0.84 =
//   0.688095; EN 9, 10, 21·0.829515 = 17.41982.
// f_y = 355 EN: ε = √(235/355) = 0.813616; with σ_Rd = 355 and
//   σ_1 = 100: ε₃ = 0.813616·1.884144 = 1.532971.
#include <gtest/gtest.h>

#include <vector>

#include "steel/klass.h"

namespace kuvo {
namespace {

Klass_Grenzwerte Grenzen(std::int32_t norm, std::int32_t kind, double s1, double s2, double f_y = 235.0,
                         double sigma_Rd = 0.0) {
  Klass_Teil part{norm, f_y, 210000.0, sigma_Rd, kind, s1, s2};
  Klass_Grenzwerte g;
  EXPECT_EQ(Calc_cd_Grenzwerte(&part, &g), 1);
  return g;
}

struct Fall {
  const char* name;
  std::int32_t norm, kind;
  double s1, s2, f_y;
  double psi, alpha, k_sigma, g1, g2, g3;
};

TEST(Klassifizierung, LimitsOfThePartKinds) {
  const Fall faelle[] = {
      {"EN outstand psi 1", kNorm_EN1993, kTeil_Frei_Anfang, -100, -100, 235, 1, 1, 0.43, 9, 10, 13.77062},
      {"EN internal psi 1", kNorm_EN1993, kTeil_Innen, -100, -100, 235, 1, 1, 4.0, 33, 38, 42},
      {"DIN internal psi 1", kNorm_DIN18800, kTeil_Innen, -100, -100, 240, 1, 1, 4.0, 32, 37,
       27.1367 * 2 * 0.697},
      {"EN tube", kNorm_EN1993, kTeil_Rohr, -100, -100, 235, 1, 1, 1, 50, 70, 90},
      {"DIN tube", kNorm_DIN18800, kTeil_Rohr, -100, -100, 240, 1, 1, 1, 50, 70, 70},
      {"EN internal psi -1", kNorm_EN1993, kTeil_Innen, -100, 100, 235, -1, 0.5, 23.88, 72, 83, 42 / 0.34},
      {"EN internal psi -2", kNorm_EN1993, kTeil_Innen, -100, 200, 235, -1, 0.5, 23.88, 72, 83, 42 / 0.34},
      {"EN outstand swapped", kNorm_EN1993, kTeil_Frei_Anfang, -50, -100, 235, 0.5, 1, 0.688095, 9, 10,
       17.41982},
  };
  for (const Fall& f : faelle) {
    const Klass_Grenzwerte g = Grenzen(f.norm, f.kind, f.s1, f.s2, f.f_y);
    EXPECT_NEAR(g.eps, 1.0, 1e-12) << f.name;
    EXPECT_NEAR(g.psi, f.psi, 1e-12) << f.name;
    EXPECT_NEAR(g.alpha, f.alpha, 1e-12) << f.name;
    EXPECT_NEAR(g.k_sigma, f.k_sigma, 1e-5) << f.name;
    EXPECT_NEAR(g.grenze[0], f.g1, 1e-4) << f.name;
    EXPECT_NEAR(g.grenze[1], f.g2, 1e-4) << f.name;
    EXPECT_NEAR(g.grenze[2], f.g3, 1e-4) << f.name;
  }
}

TEST(Klassifizierung, TensionAndUnclassifiedPartsHaveNoLimits) {
  const Klass_Grenzwerte t = Grenzen(kNorm_EN1993, kTeil_Innen, 100, 50);
  EXPECT_EQ(t.psi, -1000.0);
  EXPECT_EQ(t.alpha, 0.0);
  EXPECT_EQ(t.grenze[0] + t.grenze[1] + t.grenze[2], 0.0);
  const Klass_Grenzwerte n = Grenzen(kNorm_EN1993, kTeil_Keine, -100, -100);
  EXPECT_EQ(n.eps, 1.0);
  EXPECT_EQ(n.psi, 1.0);
  EXPECT_EQ(n.grenze[2], 0.0);
}

TEST(Klassifizierung, EpsilonOfClassThreeFollowsTheStress) {
  const Klass_Grenzwerte g = Grenzen(kNorm_EN1993, kTeil_Innen, -100, -100, 355.0, 355.0);
  EXPECT_NEAR(g.eps, 0.813616, 1e-6);
  EXPECT_NEAR(g.eps_3, 1.532971, 1e-6);
  EXPECT_NEAR(g.grenze[0], 33 * 0.813616, 1e-4);
  EXPECT_NEAR(g.grenze[2], 42 * 1.532971, 1e-4);
}

// A section of four lines: an outstand flange (c/t 8, uniform −235), an
// internal web in pure bending (c/t 40), a line without part kind and a
// flange in tension. EN, f_y 235, ε = 1:
//   flange: 8/9 = 0.888889, 8/10 = 0.8, 8/13.77062 = 0.580947
//   web: 40/72 = 0.555556, 40/83 = 0.481928, 40/123.5294 = 0.323810
struct Linie {
  std::int32_t kind;
  double c_t, s1, s2;
};
std::vector<Linie> g_linien;

int Fixture_Teilart(int i, double* c_t, double* s1, double* s2) {
  const Linie& l = g_linien.at(static_cast<size_t>(i));
  *c_t = l.c_t;
  *s1 = l.s1;
  *s2 = l.s2;
  return l.kind;
}

class KlassSection : public ::testing::Test {
 protected:
  void SetUp() override {
    g_linien = {{kTeil_Frei_Anfang, 8, -235, -235},
                {kTeil_Innen, 40, -235, 235},
                {kTeil_Keine, 99, -235, -235},
                {kTeil_Frei_Ende, 30, 100, 100}};
  }
};

TEST_F(KlassSection, UtilisationsPerClassAndPartGroup) {
  Klass_Eingabe input{kNorm_EN1993, 235.0, 210000.0, 0.0, 4, Fixture_Teilart};
  Klass_Ausgabe out{};
  ASSERT_EQ(Calc_Klassifizierung(&input, &out), 1);
  const double expected[kKlass_Werte] = {0.888889, 0.8, 0.580947, 0.555556, 0.481928, 0.323810, 0.888889,
                                         0.8,      0.580947, 0, 0, 0, 1, 1, 1};
  for (int i = 0; i < kKlass_Werte; ++i) EXPECT_NEAR(out.werte[i], expected[i], 1e-6) << "slot " << i;
  EXPECT_EQ(Calc_Klassifizierung(nullptr, &out), 0);
  EXPECT_EQ(Calc_Klassifizierung(&input, nullptr), 0);
}

TEST_F(KlassSection, BehaviourLevelSelectsTheClass) {
  struct {
    std::int32_t level;
    double innen, aussen;
  } const faelle[] = {{0, 0.323810, 0.580947}, {1, 0.481928, 0.8}, {2, 0.555556, 0.888889}};
  for (const auto& f : faelle) {
    double U_i = -1, U_a = -1, eps = -1;
    EXPECT_EQ(Check_Klassifizierung_Teile(Fixture_Teilart, 4, kNorm_EN1993, f.level, 235, 210000, 0, &U_i, &U_a, &eps),
              1);
    EXPECT_NEAR(U_i, f.innen, 1e-6) << f.level;
    EXPECT_NEAR(U_a, f.aussen, 1e-6) << f.level;
    EXPECT_NEAR(eps, 1.0, 1e-12) << f.level;
  }
  double U_i = -1, U_a = -1, eps = -1;
  EXPECT_EQ(Check_Klassifizierung_Teile(Fixture_Teilart, 4, kNorm_EN1993, 3, 235, 210000, 0, &U_i, &U_a, &eps), 0);
  EXPECT_EQ(U_i + U_a + eps, 0.0);
}

TEST_F(KlassSection, SectionInTensionOrWithoutPartsAnswersZero) {
  g_linien = {{kTeil_Innen, 40, 100, 50}, {kTeil_Frei_Anfang, 8, 10, 10}};
  double U_i = -1, U_a = -1, eps = -1;
  EXPECT_EQ(Check_Klassifizierung_Teile(Fixture_Teilart, 2, kNorm_EN1993, 0, 235, 210000, 235, &U_i, &U_a, &eps), 1);
  EXPECT_EQ(U_i, 0.0);
  EXPECT_EQ(U_a, 0.0);
  EXPECT_EQ(Check_Klassifizierung_Teile(Fixture_Teilart, 0, kNorm_EN1993, 0, 235, 210000, 235, &U_i, &U_a, &eps), 1);
  EXPECT_EQ(U_i + U_a, 0.0);
}

}  // namespace
}  // namespace kuvo
