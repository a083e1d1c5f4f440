// Partial safety factors, strengths, basic shear values and x/d limits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "codes/ec2.h"
#include "concrete/materials/stbmat.h"

namespace kuvo {
namespace {

struct GammaFall {
  int code;
  double fck;
  int situation;
  double gamma_c, gamma_s;
};

// DIN 1045-1 5.3.3: γc = 1.5/f (accidental 1.3/f), f = 1.1 − 0.002·fck ≤ 1.0:
//   fck 60: f = 1.1 − 0.12 = 0.98 → γc = 1.5/0.98 = 1.5306, γs = 1.15
//   fck 40: f = 1.02 → 1.0 → γc = 1.5;  accidental fck 40: 1.3, 1.0
//   fck 600: f = −0.1 < 0.001 → 1.0, 1.0
// EN 1992-1-1 Table 2.1N without annex: 1.5/1.15, accidental 1.2/1.0,
// further situations 1.0/1.0. DIN 1045 (7.88): 1.0/1.0.
TEST(Teilsicherheitsbeiwerte, ReinforcedConcreteWithoutAnnex) {
  const GammaFall faelle[] = {
      {1, 60.0, 0, 1.5 / 0.98, 1.15}, {1, 40.0, 0, 1.5, 1.15}, {1, 40.0, 1, 1.3, 1.0},
      {1, 600.0, 0, 1.0, 1.0},        {2, 60.0, 1, 1.3 / 0.98, 1.0}, {1, 40.0, 3, 1.0, 1.0},
      {4, 60.0, 0, 1.5, 1.15},        {4, 30.0, 1, 1.2, 1.0},  {4, 30.0, 3, 1.0, 1.0},
      {21, 30.0, 1, 1.2, 1.0},        {0, 30.0, 0, 1.0, 1.0},
  };
  for (const GammaFall& f : faelle) {
    double gc = -1, gs = -1;
    Get_GammaC_GammaS(f.code, f.fck, f.situation, &gc, &gs, nullptr);
    EXPECT_NEAR(gc, f.gamma_c, 1e-9) << "code " << f.code << " fck " << f.fck << " sit " << f.situation;
    EXPECT_NEAR(gs, f.gamma_s, 1e-9) << "code " << f.code << " fck " << f.fck << " sit " << f.situation;
  }
  EXPECT_NEAR(1.5 / 0.98, 1.531, 0.0005);
}

TEST(Teilsicherheitsbeiwerte, GivenFactorsOfSituationTwo) {
  double gc = 1.7, gs = 1.3;
  Get_GammaC_GammaS(4, 30.0, 2, &gc, &gs, nullptr);
  EXPECT_DOUBLE_EQ(gc, 1.7);
  EXPECT_DOUBLE_EQ(gs, 1.3);
  // DIN: the given γc divided by f (fck 60 → 0.98), γs unchanged.
  Get_GammaC_GammaS(1, 60.0, 2, &gc, &gs, nullptr);
  EXPECT_NEAR(gc, 1.7 / 0.98, 1e-12);
  EXPECT_DOUBLE_EQ(gs, 1.3);
}

// With an annex record (the German defaults of the EC 2 block: accidental
// γc 1.3): persistent from its first pair, accidental from its accidental
// pair, the further situation from the serviceability pair.
TEST(Teilsicherheitsbeiwerte, FromAnnexRecord) {
  NAD_EC2_Params nad;
  Init_NAD_EC2_Params_Norm(1, &nad);
  nad.gamma_c[0] = 1.45;
  nad.gamma_s[0] = 1.1;
  nad.gamma_c_ser = 1.05;
  double gc = 0, gs = 0;
  Get_GammaC_GammaS(4, 30.0, 0, &gc, &gs, &nad);
  EXPECT_DOUBLE_EQ(gc, 1.45);
  EXPECT_DOUBLE_EQ(gs, 1.1);
  Get_GammaC_GammaS(4, 30.0, 1, &gc, &gs, &nad);
  EXPECT_DOUBLE_EQ(gc, 1.3);
  EXPECT_DOUBLE_EQ(gs, 1.0);
  Get_GammaC_GammaS(4, 30.0, 4, &gc, &gs, &nad);
  EXPECT_DOUBLE_EQ(gc, 1.05);
  EXPECT_DOUBLE_EQ(gs, 1.0);
  // EN 1992-2 reads the bridge table.
  nad.gamma_c_Bruecke[0] = 1.6;
  Get_GammaC_GammaS(21, 30.0, 0, &gc, &gs, &nad);
  EXPECT_DOUBLE_EQ(gc, 1.6);
}

// Plain concrete (DIN 1045-1 Table 2): γc = 1.8/f; fck 20: f = 1.06 → 1.0 →
// 1.8; fck 70: f = 1.1 − 0.14 = 0.96 → 1.8/0.96 = 1.875; accidental 1.55/f.
TEST(Teilsicherheitsbeiwerte, PlainConcrete) {
  EXPECT_DOUBLE_EQ(Get_GammaC_Unbewehrt(0, 20.0, 0.0), 1.8);
  EXPECT_NEAR(Get_GammaC_Unbewehrt(0, 70.0, 0.0), 1.875, 1e-12);
  EXPECT_DOUBLE_EQ(Get_GammaC_Unbewehrt(1, 20.0, 0.0), 1.55);
  EXPECT_DOUBLE_EQ(Get_GammaC_Unbewehrt(2, 70.0, 1.5), 1.8);
  EXPECT_DOUBLE_EQ(Get_GammaC_Unbewehrt(3, 20.0, 1.5), 1.0);
  EXPECT_DOUBLE_EQ(Get_GammaC_Unbewehrt(0, 600.0, 1.7), 1.7);
}

class XdGrenze : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Make_StahlBeton_Struct(&s, 1, 1), 0);
    s.Norm_Neu = 1;
  }
  void TearDown() override { Free_StahlBeton_Struct(&s); }
  StahlBeton_Struct s;
};

// DIN 1045-1 8.2 (3): x/d ≤ 0.45 up to C50/60, 0.35 above and for
// lightweight concrete; second table 0.30 / 0.23.
TEST_F(XdGrenze, ByGradeAndPreset) {
  s.Beton[0].fck = 30.0;
  EXPECT_DOUBLE_EQ(Get_xd_Grenzwert(&s, 0.0), 0.45);
  EXPECT_DOUBLE_EQ(Get_xd_Grenzwert(&s, 0.40), 0.40);
  EXPECT_DOUBLE_EQ(Get_xd_Grenzwert(&s, 0.50), 0.45);
  s.Beton[0].fck = 60.0;
  EXPECT_DOUBLE_EQ(Get_xd_Grenzwert(&s, 0.0), 0.35);
  s.Beton[0].fck = 30.0;
  s.Beton[0].Leichtbeton = 1;
  EXPECT_DOUBLE_EQ(Get_xd_Grenzwert(&s, 0.0), 0.35);
  s.Beton[0].Leichtbeton = 0;
  s.EC2_NA_2 = 1;
  EXPECT_DOUBLE_EQ(Get_xd_Grenzwert(&s, 0.0), 0.30);
  s.Norm_Neu = 0;
  EXPECT_DOUBLE_EQ(Get_xd_Grenzwert(&s, 0.62), 0.62);
}

TEST(Festigkeit, ByKindAndIndex) {
  EXPECT_DOUBLE_EQ(Get_Beton_Festigkeit(0, 7), 0.0);
  EXPECT_DOUBLE_EQ(Get_Beton_Festigkeit(1, 2), 28.0);  // B35
  EXPECT_DOUBLE_EQ(Get_Beton_Festigkeit(0, 2), 35.0);
  EXPECT_DOUBLE_EQ(Get_Beton_Festigkeit(1, 8), 25.0);
  EXPECT_DOUBLE_EQ(Get_Beton_Festigkeit(4, 22), 18.8);
  EXPECT_DOUBLE_EQ(Get_Beton_Festigkeit(1, 30), 0.0);
  EXPECT_DOUBLE_EQ(Get_Beton_Festigkeit(1, -1), 0.0);
  // τ: ÖNORM table for Ö-B30; otherwise 0.09·fck^(1/3) = 0.09·25^(1/3) = 0.26316.
  EXPECT_DOUBLE_EQ(Get_Beton_Tau_Basis(23, 22.5), 0.26);
  EXPECT_NEAR(Get_Beton_Tau_Basis(8, 25.0), 0.26316, 1e-5);
}

}  // namespace
}  // namespace kuvo
