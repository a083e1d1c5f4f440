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

#include <tuple>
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

// An angle: two outstand legs (c/t of the line model, leg/t − 1.5), and the
// angle's own dimensions. EN 1993-1-1 Table 5.2 holds the angle in
// compression to h/t ≤ 15ε₃ and (b + h)/(2t) ≤ 11.5ε₃ for class 3 besides
// the outstand rule; classes 1 and 2 are the outstand rule alone; DIN 18800
// has no rule for the angle as a whole.
//   L 100×100×10 (h = b = 10, t = 1, c/t 8.5), EN f_y 355, σ_Rd 355, both
//     legs at −100 N/mm²: ε = 0.813617, ε₃ = 0.813617·√(355/100) = 1.532971.
//     Class 3: outstand 8.5/(21·1.532971·√0.43) = 8.5/21.1100 = 0.402653;
//     h/t 10/(15·1.532971) = 0.434885; (b+h)/2t 10/(11.5·1.532971) =
//     0.567242 → 0.567242, its ε 1.532971. Class 2: 8.5/(10·0.813617) =
//     1.044718; class 1: 8.5/(9·0.813617) = 1.160798 (outstand rule).
//   L 150×100×10 (c/t 13.5 and 8.5), EN f_y 440, σ_Rd 0: ε = ε₃ =
//     0.730815; outstand 13.5/(13.77062·0.730815) = 1.341444; h/t 15/(15ε)
//     = 1.368335; (b+h)/2t 12.5/(11.5ε) = 1.487321 → 1.487321.
//   L 100×100×10, EN f_y 235, leg 2 bent (free edge +100, corner −100): its
//     ends exchanged, the free edge at the less compressed end, ψ = −1,
//     k_σ = 1.7 + 5 + 17.1 = 23.8, 8.5/(21·√23.8) = 0.082968; leg 1 in
//     uniform compression 8.5/13.77062 = 0.617256; the angle is held to its
//     rule whatever the gradient (on the safe side): 10/11.5 = 0.869565.
//   DIN 18800, f_y 240 (ε = 1), −100 uniform: outstand rule alone,
//     8.5/(19.6876·√0.43) = 0.658403.
//   Tension on both legs: no compression, no limits, 0.
TEST(Klassifizierung, AnglesByTheirRule) {
  struct Fall {
    const char* name;
    std::int32_t norm, level;
    double f_y, sigma_Rd;
    std::vector<Linie> linien;
    Klass_Winkel winkel;
    double U_aussen, eps;
    std::int32_t regel;
  };
  const Klass_Winkel l100{10, 10, 1}, l150{15, 10, 1};
  const Fall faelle[] = {
      {"L100 EN 355 raised, class 3", kNorm_EN1993, 0, 355, 355,
       {{kTeil_Frei_Anfang, 8.5, -100, -100}, {kTeil_Frei_Anfang, 8.5, -100, -100}}, l100, 0.567242, 1.532971,
       kKlass_Regel_Winkel_bh},
      {"L100 EN 355, class 2", kNorm_EN1993, 1, 355, 355,
       {{kTeil_Frei_Anfang, 8.5, -100, -100}, {kTeil_Frei_Anfang, 8.5, -100, -100}}, l100, 1.044718, 0.813617,
       kKlass_Regel_ct},
      {"L100 EN 355, class 1", kNorm_EN1993, 2, 355, 355,
       {{kTeil_Frei_Anfang, 8.5, -100, -100}, {kTeil_Frei_Anfang, 8.5, -100, -100}}, l100, 1.160798, 0.813617,
       kKlass_Regel_ct},
      {"L150x100 EN 440", kNorm_EN1993, 0, 440, 0,
       {{kTeil_Frei_Anfang, 13.5, -100, -100}, {kTeil_Frei_Anfang, 8.5, -100, -100}}, l150, 1.487321, 0.730815,
       kKlass_Regel_Winkel_bh},
      {"L100 EN 235 bent leg", kNorm_EN1993, 0, 235, 0,
       {{kTeil_Frei_Anfang, 8.5, -100, -100}, {kTeil_Frei_Anfang, 8.5, 100, -100}}, l100, 0.869565, 1.0,
       kKlass_Regel_Winkel_bh},
      {"L100 DIN 240", kNorm_DIN18800, 0, 240, 0,
       {{kTeil_Frei_Anfang, 8.5, -100, -100}, {kTeil_Frei_Anfang, 8.5, -100, -100}}, l100, 0.658403, 1.0,
       kKlass_Regel_ct},
      {"L100 EN tension", kNorm_EN1993, 0, 235, 0,
       {{kTeil_Frei_Anfang, 8.5, 100, 100}, {kTeil_Frei_Anfang, 8.5, 100, 50}}, l100, 0.0, 0.0, kKlass_Regel_ct},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    g_linien = f.linien;
    double U_i = -1, U_a = -1, eps = -1;
    std::int32_t regel = -1;
    ASSERT_EQ(Check_Klassifizierung_Teile(Fixture_Teilart, 2, f.norm, f.level, f.f_y, 210000, f.sigma_Rd, &U_i, &U_a,
                                          &eps, &f.winkel, &regel),
              1);
    EXPECT_EQ(U_i, 0.0);
    EXPECT_NEAR(U_a, f.U_aussen, 2e-6);
    EXPECT_NEAR(eps, f.eps, 2e-6);
    EXPECT_EQ(regel, f.regel);
  }
}

// The limits themselves: 15ε₃ and 11.5ε₃ under EN 1993-1-1 (f_y 440, no
// raise: 10.96222 and 8.40438, the 10.96 and 8.40); none under DIN
// 18800, without compression or without thickness.
TEST(Klassifizierung, LimitsOfAnAngle) {
  const Klass_Winkel w{10, 10, 1};
  Klass_Winkel_Grenzwerte g;
  ASSERT_EQ(Calc_Winkel_Grenzwerte(kNorm_EN1993, 440, 210000, 0, 100, w, &g), 1);
  EXPECT_NEAR(g.eps, 0.730815, 1e-6);
  EXPECT_NEAR(g.eps_3, 0.730815, 1e-6);
  EXPECT_NEAR(g.grenze_h_t, 10.96222, 1e-5);
  EXPECT_NEAR(g.grenze_bh_2t, 8.40438, 1e-5);
  EXPECT_EQ(g.h_t, 10.0);
  EXPECT_EQ(g.bh_2t, 10.0);
  for (const auto& [norm, s_1, t] : {std::tuple{kNorm_DIN18800, 100.0, 1.0}, std::tuple{kNorm_EN1993, 0.0, 1.0},
                                     std::tuple{kNorm_EN1993, 100.0, 0.0}}) {
    ASSERT_EQ(Calc_Winkel_Grenzwerte(norm, 440, 210000, 0, s_1, Klass_Winkel{10, 10, t}, &g), 1);
    EXPECT_EQ(g.grenze_h_t + g.grenze_bh_2t, 0.0);
  }
}

}  // namespace
}  // namespace kuvo
