// Creep coefficient, shrinkage strain, βcc and kh.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/qdl/qdl_text.h"
#include "concrete/checks/kriech.h"

namespace kuvo {
namespace {

class Kriech : public ::testing::Test {};

// EN 1992-1-1 Annex B, cement 42.5 N (group N, α = 0), RH 50 %, h0 200 mm,
// t0 = 28 d, t = 25550 d:
//   h0^(1/3) = 5.8480; (1 − 0.5)/(0.1·5.8480) = 0.8550
//   t0,eff = 28 (α = 0); β(t0) = 1/(0.1 + 28^0.2) = 1/(0.1 + 1.9473) = 0.48845
//   fcm 38 (C30/37): α1 = (35/38)^0.7 = 0.94406, α2 = (35/38)^0.2 = 0.98369,
//     α3 = (35/38)^0.5 = 0.95971
//     φRH = (1 + 0.8550·0.94406)·0.98369 = 1.77770; β(fcm) = 16.76/√38 = 2.71883
//     βH = 1.5·(1 + 0.6^18)·200 + 250·0.95971 = 539.96
//     βc = (25522/(539.96 + 25522))^0.3 = 0.99374
//     φ = 1.77770·2.71883·0.48845·0.99374 = 2.346
//   fcm 28 (C20/25, B.8: α1 = α2 = α3 = 1 below 35): φRH = 1.8550,
//     β(fcm) = 16.76/√28 = 3.1673 (the real fcm), βH = 550.03, βc = 0.99362
//     φ = 1.8550·3.1673·0.48845·0.99362 = 2.852
//   fcm 28 under DIN 1045-1 (no raise): α1 = 1.25^0.7 = 1.16907,
//     α2 = 1.04564, α3 = 1.11803; φRH = (1 + 0.8550·1.16907)·1.04564 = 2.09082,
//     βH = 300.03 + 279.51 = 579.54, βc = 0.99329; φ = 3.213
// Cement 42.5 R (group R, α = 1), RH 80 %, h0 100 mm, t0 = 7 d, t = 365 d,
// fcm 38, Eurocode:
//   t0,eff = 7·(9/(2 + 7^1.2) + 1) = 7·1.72990 = 12.109; β(t0) = 0.57250
//   φRH = (1 + 0.2/0.46416·0.94406)·0.98369 = 1.38384
//   βH = 1.5·(1 + 0.96^18)·100 + 239.93 = 461.87; βc = (358/819.87)^0.3 = 0.77993
//   φ = 1.38384·2.71883·0.57250·0.77993 = 1.680
TEST_F(Kriech, CreepCoefficientAfterAnnexB) {
  struct Fall {
    int norm;
    double RH, h0, t0, t, fcm;
    int zement;
    double phi;
  };
  const Fall faelle[] = {
      {4, 50.0, 200.0, 28.0, 25550.0, 38.0, 2, 2.346},
      {4, 50.0, 200.0, 28.0, 25550.0, 28.0, 2, 2.852},
      {1, 50.0, 200.0, 28.0, 25550.0, 28.0, 2, 3.213},
      {4, 80.0, 100.0, 7.0, 365.0, 38.0, 3, 1.680},
      {4, 50.0, 200.0, 28.0, 30000.0, 38.0, 2, 2.346},  // t beyond 70 years counts as 25550
      {4, 50.0, 200.0, 400.0, 365.0, 38.0, 2, 0.0},     // t0 beyond t: βc = 0
      {4, 50.0, 0.0, 28.0, 25550.0, 38.0, 2, 0.0},      // no notional size
  };
  for (const Fall& f : faelle) {
    EXPECT_NEAR(Calc_Kriechzahl(f.norm, f.RH, f.zement, f.h0, f.t0, f.t, f.fcm, nullptr), f.phi, 0.0006)
        << "norm " << f.norm << " fcm " << f.fcm << " t " << f.t;
  }
}

// Shrinkage, cement 42.5 N (αds1 = 4), RH 50 %, h0 200 mm, ts = 7 d, t = 25550 d,
// fck 30, fcm 38:
// EN 1992-1-1 (αds2 = 0.12): βRH = 1.55·(1 − 0.125) = 1.35625
//   εcd,0 = 0.85·660·e^(−0.456)·10⁻⁶·1.35625 = 0.482242 ‰
//   βds = 25543/(25543 + 0.04·200^1.5) = 25543/25656.14 = 0.99559; kh = 0.85
//   εcd = 0.482242·0.99559·0.85 = 0.40810 ‰; εca = 2.5·20·10⁻⁶·βas(≈1) = 0.05 ‰
//   εcs = −0.45810 ‰ (Table 3.2 interpolated: about 0.48 ‰ for εcd,0)
// fck 10: εca = 0, εcs = −0.40810 ‰. RH 100: βRH = 0, εcs = −0.05 ‰.
// DIN 1045-1 (αas = 700, αds2 = 0.12):
//   εcas0 = 700·(38/98)^2.5·10⁻⁶ = 0.065538 ‰
//   εcds0 = 660·e^(−0.456)·10⁻⁶ = 0.418317 ‰; βs1 = (35/38)^0.1 = 0.99181 ≤ 1
//   99·βs1 = 98.2 > 50: βRH = 1.35625
//   βds = √(25543/(350·4 + 25543)) = 0.973673
//   εcd = 0.418317·1.35625·0.973673 = 0.552406 ‰; εcs = −0.61794 ‰
// DIN, RH 100 with fcm 28 (βs1 = 1): βRH = 0.25,
//   εcas0 = 700·(28/88)^2.5·10⁻⁶ = 0.039975 ‰, εcds0 = 660·e^(−0.336)·10⁻⁶ = 0.471651 ‰
//   εcd = 0.471651·0.25·0.973673 = 0.114808 ‰; εcs = −0.154783 ‰
TEST_F(Kriech, ShrinkageStrainInBothForms) {
  struct Fall {
    int norm;
    double RH, fcm, fck, eps_cs;
  };
  const Fall faelle[] = {
      {4, 50.0, 38.0, 30.0, -0.45810},
      {4, 50.0, 38.0, 10.0, -0.40810},
      {4, 100.0, 38.0, 30.0, -0.05000},
      {1, 50.0, 38.0, 30.0, -0.61794},
      {1, 100.0, 28.0, 20.0, -0.15478},
  };
  for (const Fall& f : faelle) {
    EXPECT_NEAR(Calc_Schwindmass(f.norm, f.RH, 2, 200.0, 7.0, 25550.0, f.fcm, f.fck, nullptr), f.eps_cs, 0.0002)
        << "norm " << f.norm << " RH " << f.RH << " fck " << f.fck;
  }
  EXPECT_DOUBLE_EQ(Calc_Schwindmass(4, 50.0, 2, 0.0, 7.0, 25550.0, 38.0, 30.0, nullptr), 0.0);
  // ts beyond t: βds = 0, only the autogenous part remains (βas(365) = 1 − e^(−3.821) = 0.97809).
  EXPECT_NEAR(Calc_Schwindmass(4, 50.0, 2, 200.0, 400.0, 365.0, 38.0, 30.0, nullptr), -0.05 * 0.97809, 1e-5);
}

// EN 1992-1-1 (3.2): βcc = exp(s·(1 − √(28/t))); t = 7: √4 = 2.
//   S (s 0.38): e^(−0.38) = 0.683861; N (0.25): e^(−0.25) = 0.778801; R (0.20): 0.818731.
//   DIN forms: s = 0.2 for every class. t = 28: 1.
TEST_F(Kriech, StrengthDevelopment) {
  EXPECT_NEAR(Get_Beta_cc(4, 0, 7.0), 0.683861, 1e-6);
  EXPECT_NEAR(Get_Beta_cc(4, 2, 7.0), 0.778801, 1e-6);
  EXPECT_NEAR(Get_Beta_cc(4, 5, 7.0), 0.818731, 1e-6);
  EXPECT_DOUBLE_EQ(Get_Beta_cc(4, 1, 28.0), 1.0);
  EXPECT_NEAR(Get_Beta_cc(1, 0, 7.0), 0.818731, 1e-6);
  EXPECT_DOUBLE_EQ(Get_Beta_cc(1, 0, 0.0), 0.0);
  // The two codes alternately: each call its own form.
  EXPECT_NEAR(Get_Beta_cc(4, 0, 7.0), 0.683861, 1e-6);
  EXPECT_NEAR(Get_Beta_cc(1, 0, 7.0), 0.818731, 1e-6);
}

// EN 1992-1-1 Table 3.3: 100 → 1.0, 200 → 0.85, 300 → 0.75, ≥ 500 → 0.70.
TEST_F(Kriech, NotionalSizeCoefficient) {
  const double faelle[][2] = {{50.0, 1.0},  {100.0, 1.0},  {150.0, 0.925}, {200.0, 0.85},
                              {250.0, 0.80}, {400.0, 0.725}, {500.0, 0.70},  {600.0, 0.70}};
  for (const auto& f : faelle) EXPECT_NEAR(Get_kh_Beiwert(f[0]), f[1], 1e-12) << f[0];
  EXPECT_DOUBLE_EQ(Calc_Zweipunkt_Interpolation(0.0, 1.0, 2.0, 3.0, 4.0), 5.0);
}

TEST_F(Kriech, CementClassesAndGroups) {
  EXPECT_STREQ(Get_Zement_Name(0), "32.5 N");
  EXPECT_STREQ(Get_Zement_Name(5), "52.5 R");
  const char gruppen[] = {'S', 'N', 'N', 'R', 'R', 'R'};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(Get_Zementgruppe(k), gruppen[k]) << k;
}

std::string Dokument_von(FILE* f) {
  std::string s;
  std::rewind(f);
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
  return s;
}

// The protocol names the values of the first creep case above; the DIN
// shrinkage form writes nothing.
TEST_F(Kriech, ProtocolWrittenIntoTheDocument) {
  Reset_Doc_Text_Stream_For_Test();
  FILE* doc = std::tmpfile();
  ASSERT_NE(doc, nullptr);
  Calc_Kriechzahl(4, 50.0, 2, 200.0, 28.0, 25550.0, 38.0, doc);
  Calc_Schwindmass(4, 50.0, 2, 200.0, 7.0, 25550.0, 38.0, 30.0, doc);
  End_Doc_Text(doc);
  const std::string text = Dokument_von(doc);
  EXPECT_NE(text.find("╬_Kriechzahl╬r: ┌╬\\ý╬r = ┌╬\\0╬r╬/.╬r╗╬\\c╬r = 2.346  mit"), std::string::npos) << text;
  EXPECT_NE(text.find("║ = 0 für Zementgruppe N, ║╬\\1╬r = f╬\\cm╬r╬/0.7╬r = 0.94"), std::string::npos);
  EXPECT_NE(text.find("t╬\\0,eff╬r = t╬\\0╬r╬/.╬r(9/(2+t╬\\0╬r╬/1.2╬r)+1)╬/║╬r = 28.0 d"), std::string::npos);
  EXPECT_NE(text.find("= -(¥╬\\cas╬r+¥╬\\cds╬r) = -0.458ë  wobei"), std::string::npos);
  EXPECT_NE(text.find("k╬\\h╬r = 0.85 für h╬\\0╬r = 20.0 cm, ║╬\\ds1╬r = 4.0 und ║╬\\ds2╬r = 0.12 für Zementgruppe N"),
            std::string::npos);
  EXPECT_NE(text.find("út = t-t╬\\s╬r = 25543 d"), std::string::npos);
  std::fclose(doc);

  Reset_Doc_Text_Stream_For_Test();
  FILE* din = std::tmpfile();
  ASSERT_NE(din, nullptr);
  Calc_Schwindmass(1, 50.0, 2, 200.0, 7.0, 25550.0, 38.0, 30.0, din);
  EXPECT_TRUE(Dokument_von(din).empty());
  std::fclose(din);
  Reset_Doc_Text_Stream_For_Test();
}

}  // namespace
}  // namespace kuvo
