// Chapter "Nachweis der Unverschieblichkeit" for a storey worked by hand.
#include <gtest/gtest.h>

#include <string>

#include "codes/ec2.h"
#include "codes/nad.h"
#include "distribution/chapter_results.h"
#include "distribution/splitting.h"
#include "distribution/vloadsum.h"
#include "loads/actions.h"
#include "document/printprops.h"
#include "model/project.h"
#include "steel/profil.h"
#include "walltypes/steel/stahl.h"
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
    // DIN: V(selten), characteristic, 5000 kN → ΣV = 5.000 MN, F_ED = 7.963 MN;
    // Eurocode: the design row "selten" 6750 kN → ΣV = 6.750 MN,
    // F_ED = 1.5926·6.75 = 10.750 MN;
    // φ = 1e-7 rad/kNm → φ' = 1e-4 rad/MNm, EI = 2.75/1e-4 = 27500 MNm².
    Wall(1, 0, 0, 4, 0);
    kennwerte_.F[4][4] = 1e-7;
    kennwerte_.F[3][3] = 1e-4;  // direction 2: EI = 27.5 MNm²
    Vertical_Loads_Selten(5000.0, 6750.0);
    saved_annex_ = *Get_NAD_EC2_Params();
    Annex_Recommended();
  }
  void TearDown() override {
    *Get_NAD_EC2_Params() = saved_annex_;
    VLoad_Sum_Char() = {};
    VLoad_Sum_Design() = {};
    Reset_PrintProps();
    Calc_Test::TearDown();
  }
  // The chapter with the test's splitting values.
  std::string Chapter() {
    return Write_Chapter([this](FILE* doc) { Print_LabilityValues(doc, kennwerte_); });
  }
  // The EC2 block in use: the recommended values (γ_cE = 1.2) or the
  // German ones (γ_cE = 1.5; every design code other than 4 and 21 takes
  // them).
  static void Annex_Recommended() { Init_NAD_EC2_Params(Get_NAD_EC2_Params()); }
  static void Annex_German() { Init_NAD_EC2_Params_Norm(0, Get_NAD_EC2_Params()); }

  NAD_EC2_Params saved_annex_;
};

TEST_F(Chapter_Lability_Test, DinLines) {
  // DIN limit 1/0.6 = 1.67; direction 1: √(27500/7.963)/10.75 = 5.467 ≥ 1.67;
  // direction 2: √(27.5/7.963)/10.75 = 0.173 < 1.67.
  Basics().Norm = 0;
  const std::string text = Chapter();
  const char* const lines[] = {
      " h╬\\ges╬r = h╬\\o╬r + h╬\\G╬r + h╬\\UK╬r + h╬\\F╬r = 4.00 + 2.75 + 1.00 + 3.00 = 10.75 m     "
      "(h╬\\UK╬r: Gelände - UK Wandscheiben;  h╬\\F╬r: Höhe OK Fundament - Gelände)\n",
      " ı = h╬\\ges╬r/(h╬\\o╬r+h╬\\G╬r) = 1.59;     Anzahl Geschosse: n╬\\s╬r = 5\n",
      " ▓V = 5.000 MN (seltene Kombination, charakteristische Werte; vgl. Summe der V-Lasten, Zeile \"selten\");"
      "     F╬\\ED╬r = ı▓V = 7.963 MN\n0 0 1\n",
      "0 1800 305 0\n27 0 0 %FONT%\\Labil1.ocm\n",
      "7 4\n2 440  47 «0.0001 1/MNm *)»\n2 440 141 «27500 MNm²»\n2 440  255  «5.467  >  1.67»\n7 3\n"
      "2 440  295  «Nachweis erbracht»\n",
      "7 4\n2 1380  47 «0.1 1/MNm *)»\n2 1380 141 «28 MNm²»\n2 1380  255  «0.173  <  1.67»\n7 3\n"
      "2 1380  295  «Nachweis NICHT erbracht»\n -1\n",
  };
  for (const char* l : lines) EXPECT_NE(text.find(l), std::string::npos) << l;
  // The partial factor of the modulus belongs to the Eurocode criterion only.
  EXPECT_EQ(text.find("└"), std::string::npos);
  // No rare-combination extremes: the chapter ends after the stiffness table
  // and the key of its column "Ansatz".
  EXPECT_EQ(text.find("Lasten aus seltener Kombination"), std::string::npos);
  const std::string key_end = "eine Platte mit G = E/2.4).\n 0 0 0 0 0\n";
  EXPECT_EQ(text.substr(text.size() - key_end.size()), key_end);
}

TEST_F(Chapter_Lability_Test, EurocodeLines) {
  // Recommended annex values, γ_cE = 1.2:
  // EI = 27500/1.2 = 22917 MNm²; 0.31·5·22917/(6.6·10.75²) = 46.57 MN ≥ 10.750.
  // Direction 2: EI = 22.92, value 0.0466 < 10.750.
  Basics().Norm = 1;
  const std::string text = Chapter();
  // Both sides of the comparison with their values and units; the sign is
  // the document font's "≥" (byte 0xF2, "‗" here), never an ASCII ">=".
  const char* const lines[] = {
      " ▓V = 6.750 MN (Grundkombination, Bemessungswerte; vgl. Summe der V-Lasten, Zeile \"selten\");"
      "     F╬\\ED╬r = ı▓V = 10.750 MN;       └╬\\cE╬r = 1.20\n",
      "27 0 0 %FONT%\\Labil1_EC.ocm\n",
      "2 440 141 «22917 MNm²»\n2 440  255  «46.57 MN  ‗  F╬\\ED╬r = 10.750 MN»\n7 3\n"
      "2 440  295  «Nachweis erbracht»\n",
      "2 1380  255  «0.05 MN  <  F╬\\ED╬r = 10.750 MN»\n7 3\n2 1380  295  «Nachweis NICHT erbracht»\n",
  };
  for (const char* l : lines) EXPECT_NE(text.find(l), std::string::npos) << l;
  EXPECT_EQ(text.find(">="), std::string::npos);
}

// The partial factor of the modulus is the annex's (EN 1992-1-1, 5.8.6 (3),
// E_cd = E_cm/γ_cE, nationally determined): 1.2 recommended, 1.5 in the
// German annex. The example building: h_o = 6.50, h_G = 2.75, h_u = 3.00,
// h_F = 2.75 → h_ges = 15.00 m, κ = 15.00/9.25 = 1.6216, n_s = 3;
// The design value of the fundamental combination (design row "selten")
// 2323.8 kN → ΣV = 2.324 MN, F_ED = 1.6216·2.3238 = 3.768 MN.
// Unreduced stiffnesses E·I = 110930.4 MNm² (x) and 152281.2 MNm² (y):
// φ' = h_G/(E·I) = 2.75/110930.4 and 2.75/152281.2 rad/MNm.
// 0.31·n_s/(n_s + 1.6) = 0.93/4.6 = 0.2021739; h_ges² = 225.
//   γ_cE = 1.2: E_cd·I = 92442 and 126901 MNm²;
//               0.2021739·92442/225 = 83.06 MN, 0.2021739·126901/225 = 114.03 MN
//   γ_cE = 1.5: E_cd·I = 73953.6 → 73954 and 101520.8 → 101521 MNm²;
//               0.2021739·73953.6/225 = 66.45 MN, 0.2021739·101520.8/225 = 91.22 MN
// All four ≥ F_ED = 3.768 MN.
TEST_F(Chapter_Lability_Test, ModulusFactorOfTheAnnexInUse) {
  Basics().Norm = 1;
  Basics().Hoehe_oben = 6.5, Basics().Hoehe_Wand = 2.75, Basics().Hoehe_unten = 3.0;
  Basics().Hoehe_Fundament = 2.75;
  Basics().Anzahl_Geschosse = 3;
  VLoad_Sum_Char()[3][0] = 1694.8;
  VLoad_Sum_Design()[3][0] = 2323.8;
  kennwerte_.F[4][4] = 2.75 / 110930.4 / 1000.0;
  kennwerte_.F[3][3] = 2.75 / 152281.2 / 1000.0;
  struct Case {
    void (*annex)();
    const char* gamma;
    const char* x;
    const char* y;
  };
  const Case cases[] = {
      {&Annex_Recommended, "└╬\\cE╬r = 1.20\n",
       "2 440 141 «92442 MNm²»\n2 440  255  «83.06 MN  ‗  F╬\\ED╬r = 3.768 MN»\n",
       "2 1380 141 «126901 MNm²»\n2 1380  255  «114.03 MN  ‗  F╬\\ED╬r = 3.768 MN»\n"},
      {&Annex_German, "└╬\\cE╬r = 1.50\n",
       "2 440 141 «73954 MNm²»\n2 440  255  «66.45 MN  ‗  F╬\\ED╬r = 3.768 MN»\n",
       "2 1380 141 «101521 MNm²»\n2 1380  255  «91.22 MN  ‗  F╬\\ED╬r = 3.768 MN»\n"},
  };
  for (const Case& c : cases) {
    c.annex();
    const std::string text = Chapter();
    const std::string lines[] = {
        " h╬\\ges╬r = h╬\\o╬r + h╬\\G╬r + h╬\\UK╬r + h╬\\F╬r = 6.50 + 2.75 + 3.00 + 2.75 = 15.00 m     "
        "(h╬\\UK╬r: Gelände - UK Wandscheiben;  h╬\\F╬r: Höhe OK Fundament - Gelände)\n",
        " ı = h╬\\ges╬r/(h╬\\o╬r+h╬\\G╬r) = 1.62;     Anzahl Geschosse: n╬\\s╬r = 3\n",
        std::string(" ▓V = 2.324 MN (Grundkombination, Bemessungswerte; vgl. Summe der V-Lasten, Zeile \"selten\");"
                    "     F╬\\ED╬r = ı▓V = 3.768 MN;       ") +
            c.gamma,
        c.x,
        c.y,
    };
    for (const std::string& l : lines) EXPECT_NE(text.find(l), std::string::npos) << c.gamma << l;
  }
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
  VLoad_Sum_Design()[3][0] = 0.0;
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

// The torsion table names how each wall's I_T is taken, and the loads
// table the combination they come from. The storey of the sums test
// (LabilityTorsionAsTheWallsSectionGivesIt): M (3, 1), E = 1e4 MN/m²,
// I = 0.002 m⁴; wall 1 a plate (G·I_T = 4166.7·0.0106667 = 44.4 MNm²),
// wall 2 a steel bracing of IPE 400 posts (2·51.08 cm⁴ = 1.02·10⁻⁶ m⁴,
// G·I_T = 81000·1.0215·10⁻⁶ = 0.08 → "0.1" MNm²; under the Eurocode
// 67500·1.0215·10⁻⁶ = 0.07 → "0.1"), wall 3 a timber frame wall (not taken).
// Loads of one permanent action (γ_G = 1.35), wall 1 q_a 10: DIN 10.00,
// Eurocode the design value 13.50 kN/m.
TEST_F(Chapter_Lability_Test, TorsionTableNamesHowEachWallIsTaken) {
  setenv("JZT_DATA", KUVO_SOURCE_DIR "/data", 1);
  Get_Stahl_Profile().Vergessen();
  Objekt* a = Objekt_List().Kopf;
  Objekt* b = Wall(2, 6, -2, 6, 2);
  Objekt* c = Wall(3, 0, 3, 4, 3);
  b->Eigenschaften.Material = MAT_STAHL;
  b->Eigenschaften.Stahl.Stiel_Profil = 0;  // IPE400
  c->Eigenschaften.Material = MAT_HOLZ;
  Torsion_Storey({a, b, c});
  Einwirkung* g = kuvo_test::Factor_Action(EWT_STAENDIG, 0, 1.35, 1.0);
  Lastfall* l = New_Lastfall(LFA_NORMAL, g);
  for (int i = 0; i < 3; ++i) l->wandlasten.at(static_cast<size_t>(i)).qa = l->wandlasten.at(i).qe = 10.0;
  ASSERT_EQ(Calc_Extremes_of_Einwirkung(), 1);
  ASSERT_EQ(Calc_Extremes_of_All(), 1);
  struct Case {
    int norm;
    const char* plate;
    const char* bracing;
    const char* frame;
    const char* loads;
    const char* load_row;
  };
  const Case cases[] = {
      // E and I_T in 11 places: two blanks before the widest modulus and
      // after G (they stood against the rule and against G).
      {0, "    1    10000.0    0.002    1.00          20     4166.7     0.0107    44.4   Platte\n",
       "    2    10000.0    0.002    3.00         180    81000.0  1.02·10╬/-6╬r     0.1   Stiele\n",
       "    3    10000.0    0.002    2.00          80          -          -       -        -\n",
       " Lasten aus seltener Kombination (max V, Gebrauchstauglichkeit):\n",
       "    1     10.00     10.00     10.00    4.00"},
      {1, "    1     8333.3    0.002    1.00          17     3472.2     0.0107    37.0   Platte\n",
       "    2     8333.3    0.002    3.00         150    67500.0  1.02·10╬/-6╬r     0.1   Stiele\n",
       "    3     8333.3    0.002    2.00          67          -          -       -        -\n",
       " Lasten aus Grundkombination (max V, ständige und vorübergehende Bemessungssituation):\n",
       "    1     13.50     13.50     13.50    4.00"},
  };
  for (const Case& k : cases) {
    Basics().Norm = k.norm;
    const std::string text = Chapter();
    for (const char* line : {k.plate, k.bracing, k.frame, k.loads, k.load_row})
      EXPECT_NE(text.find(line), std::string::npos) << k.norm << "\n" << line << "\n" << text;
    EXPECT_NE(text.find(" Ansatz von I╬\\T╬r:  Platte: Vollquerschnitt L·t╬/3╬r/3;"), std::string::npos) << k.norm;
    EXPECT_NE(text.find(" -: nicht angesetzt; Holztafel: die Torsionssteifigkeit ist nicht berechenbar; "
                        "Vollholzwand: auf der sicheren Seite\n"
                        "    (geklebte Querlagen, gedübelte oder genagelte Bretter verdrillen weit leichter als "
                        "eine Platte mit G = E/2.4).\n"),
              std::string::npos);
  }
  unsetenv("JZT_DATA");
  Get_Stahl_Profile().Vergessen();
}

}  // namespace
