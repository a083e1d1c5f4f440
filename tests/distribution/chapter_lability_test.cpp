// Chapter "Nachweis der Unverschieblichkeit" for a storey worked by hand.
#include <gtest/gtest.h>

#include <string>

#include "distribution/chapter_results.h"
#include "distribution/vloadsum.h"
#include "loads/actions.h"
#include "document/printprops.h"
#include "model/project.h"
#include "tests/distribution/calc_fixture.h"
#include "tests/distribution/chapter_golden.h"

namespace {

using namespace kuvo;
using kuvo_test::Write_Chapter;

class Chapter_Lability_Test : public kuvo_test::Calc_Test {
 protected:
  void SetUp() override {
    Calc_Test::SetUp();
    Reset_PrintProps();
    for (auto& k : Kapitel_Kommentare()) k.Drucken = 0;
    // Heights 4 + 2.75 + 1 + 3 = 10.75 m, α = 10.75/6.75 = 1.59, n = 5;
    // V(selten) = 5000 kN → ΣV = 5.000 MN, F_ED = 7.963 MN;
    // φ = 1e-7 rad/kNm → φ' = 1e-4 rad/MNm, EI = 2.75/1e-4 = 27500 MNm².
    Wall(1, 0, 0, 4, 0);
    kennwerte_.F[4][4] = 1e-7;
    kennwerte_.F[3][3] = 1e-4;  // direction 2: EI = 27.5 MNm²
    VLoad_Sum_Char()[3][0] = 5000.0;
  }
  void TearDown() override {
    VLoad_Sum_Char()[3][0] = 0.0;
    Reset_PrintProps();
    Calc_Test::TearDown();
  }
  // The chapter with the test's splitting values.
  std::string Chapter() {
    return Write_Chapter([this](FILE* doc) { Print_LabilityValues(doc, kennwerte_); });
  }
};

TEST_F(Chapter_Lability_Test, DinLines) {
  // DIN limit 1/0.6 = 1.67; direction 1: √(27500/7.963)/10.75 = 5.467 ≥ 1.67;
  // direction 2: √(27.5/7.963)/10.75 = 0.173 < 1.67.
  Basics().Norm = 0;
  const std::string text = Chapter();
  const char* const lines[] = {
      " h╬\\ges╬r = 10.75 m;     ı = h╬\\ges╬r/(h╬\\o╬r+h╬\\G╬r) = 1.59;     Anzahl Geschosse: n╬\\s╬r = 5\n",
      " ▓V = 5.000 MN (vgl. Summe der V-Lasten);     F╬\\ED╬r = ı▓V = 7.963 MN\n0 0 1\n",
      "0 1800 305 0\n27 0 0 %FONT%\\Labil1.ocm\n",
      "7 4\n2 440  47 «0.0001 1/MNm *)»\n2 440 141 «27500 MNm²»\n2 440  255  «5.467  >  1.67»\n7 3\n"
      "2 440  295  «Nachweis erbracht»\n",
      "7 4\n2 1380  47 «0.1 1/MNm *)»\n2 1380 141 «28 MNm²»\n2 1380  255  «0.173  <  1.67»\n7 3\n"
      "2 1380  295  «Nachweis NICHT erbracht»\n -1\n",
  };
  for (const char* l : lines) EXPECT_NE(text.find(l), std::string::npos) << l;
  // No rare-combination extremes: the chapter ends after the stiffness table.
  EXPECT_EQ(text.find("Lasten aus seltener Kombination"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 13), "#END_OF_TEXT\n");
}

TEST_F(Chapter_Lability_Test, EurocodeLines) {
  // EI = 27500/1.2 = 22917 MNm²; 0.31·5·22917/(6.6·10.75²) = 46.57 MN ≥ 7.963.
  // Direction 2: EI = 22.92, value 0.0466 < 7.963.
  Basics().Norm = 1;
  const std::string text = Chapter();
  // Both sides of the comparison with their values and units; the sign is
  // the document font's "≥" (byte 0xF2, "‗" here), never an ASCII ">=".
  const char* const lines[] = {
      "F╬\\ED╬r = ı▓V = 7.963 MN;       └╬\\CE╬r = 1.2\n",
      "27 0 0 %FONT%\\Labil1_EC.ocm\n",
      "2 440 141 «22917 MNm²»\n2 440  255  «46.57 MN  ‗  F╬\\ED╬r = 7.963 MN»\n7 3\n"
      "2 440  295  «Nachweis erbracht»\n",
      "2 1380  255  «0.05 MN  <  F╬\\ED╬r = 7.963 MN»\n7 3\n2 1380  295  «Nachweis NICHT erbracht»\n",
  };
  for (const char* l : lines) EXPECT_NE(text.find(l), std::string::npos) << l;
  EXPECT_EQ(text.find(">="), std::string::npos);
}

// The rotation under a unit moment in the document's notation: six
// significant digits as before; where printf would write "e-05" the power
// of ten is written out with a superscript exponent. φ = 2.47904e-5 rad/MNm
// (φ' = 2.47904e-8 rad/kNm) -> "2.47904·10⁻⁵ 1/MNm"; 1e-4 stays "0.0001"
// (printf's %g writes it without exponent); 0.1 stays "0.1".
TEST_F(Chapter_Lability_Test, RotationWithoutCExponent) {
  Basics().Norm = 1;
  kennwerte_.F[4][4] = 2.47904e-8;
  kennwerte_.F[3][3] = 1e-7;  // 1e-4 rad/MNm
  const std::string text = Chapter();
  EXPECT_NE(text.find("2 440  47 «2.47904·10╬/-5╬r 1/MNm *)»\n"), std::string::npos) << text;
  EXPECT_NE(text.find("2 1380  47 «0.0001 1/MNm *)»\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("e-0"), std::string::npos);
}

TEST_F(Chapter_Lability_Test, SwitchOffAndNoLoad) {
  Set_Print_Switch(85, 0);
  EXPECT_TRUE(Chapter().empty());
  Set_Print_Switch(85, 1);
  // Without vertical load the check is reported as not possible, never as
  // fulfilled.
  VLoad_Sum_Char()[3][0] = 0.0;
  for (int norm : {0, 1}) {
    Basics().Norm = norm;
    const std::string text = Chapter();
    EXPECT_EQ(text.find("Nachweis erbracht"), std::string::npos) << norm;
    EXPECT_NE(text.find("2 440  295  «Nachweis nicht möglich (keine lotrechten Lasten)»"), std::string::npos) << norm;
    // The value stands without a comparison sign.
    EXPECT_EQ(text.find("<»"), std::string::npos) << norm;
    EXPECT_EQ(text.find(">"), std::string::npos) << norm;
  }
}

}  // namespace
