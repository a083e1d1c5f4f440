// The example building with user-defined walls only (tests/shell/haus1, the
// first version of examples/haus1): load it, calculate, and compare every
// result chapter with its golden file. Beside the byte comparison a few
// numbers are checked against values worked out by hand from its input
// (9 user-defined walls, E = 3000 MN/m², shear
// stiffness k = G·A/h with G = 1000 MN/m², h = 2.75 m; 2 columns E = 31000
// MN/m², 25 × 25 cm; slab dead load 5.0 + 1.5 kN/m², live load 2.0 kN/m²;
// 12 × 10 m plan; slab bending stiffness 50 %, warping 0 %).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "host/text_limits.h"
#include "codes/appdef.h"
#include "codes/nad.h"
#include "common/cp850.h"
#include "distribution/calc.h"
#include "distribution/ergebnisstand.h"
#include "distribution/chapter_otherloads.h"
#include "distribution/chapter_results.h"
#include "distribution/extremes.h"
#include "distribution/pages.h"
#include "distribution/splitting.h"
#include "distribution/vloadsum.h"
#include "loads/actions.h"
#include "common/files/kfile.h"
#include "model/undo.h"
#include "loads/lastschema.h"
#include "document/document.h"
#include "model/objekt.h"
#include "document/printprops.h"
#include "model/project.h"
#include "common/usermsg.h"
#include "shell/startup.h"
#include "walltypes/concrete/stahlbeton.h"
#include "walltypes/concrete/stahlbeton_result.h"
#include "walltypes/requests.h"
#include "walltypes/masonry/mauerwerk.h"
#include "walltypes/solidtimber/vollholz.h"
#include "walltypes/steel/sonderquerschnitt.h"
#include "tests/distribution/chapter_golden.h"
#include "tests/document_check.h"
#include "tests/shell/example_in_process.h"


namespace {

using namespace kuvo;
using kuvo_test::Write_Chapter;

// The chapters of the splitting with the values of the program's pass, as
// the document writes them.
void Load_Distribution(FILE* doc) { Print_Load_Distribution(doc, Get_Calc_Ergebnisse().kennwerte); }
void Non_Sway_Check(FILE* doc) { Print_LabilityValues(doc, Get_Calc_Ergebnisse().kennwerte); }
void Other_Horizontal_Loads(FILE* doc) { Print_OtherHLoads(doc, Get_Calc_Ergebnisse().kennwerte); }

std::vector<std::string>& Shown() { return kuvo_test::Shown_Texts(); }

class Haus1_Test : public kuvo_test::Example_In_Process {
 protected:
  // The project file, below the source folder.
  const char* Source_File() const override { return "/tests/shell/haus1/HAUS1.INP"; }
  User_Message_Hook Message_Hook() const override {
    Shown().clear();
    return &kuvo_test::Capture_Shown;
  }

  static const Objekt* Find(int number) {
    for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next)
      if (o->Nummer == number) return o;
    return nullptr;
  }
};

TEST_F(Haus1_Test, CalculatesWithoutError) {
  EXPECT_EQ(Get_Calc_Error_Code(), 0);
  EXPECT_EQ(Get_Objekt_Count(), 11);
  for (const std::string& s : Shown()) ADD_FAILURE() << "message shown: " << s;
}

// Each result chapter byte for byte (code page 850 on disk). The golden
// files were read against the chapter definitions and spot-checked by the
// hand values of the tests below.
TEST_F(Haus1_Test, ChaptersMatchGoldenFiles) {
  ASSERT_EQ(Get_Calc_Error_Code(), 0);
  struct Chapter {
    void (*writer)(FILE*);
    const char* file;
  };
  const Chapter chapters[] = {
      {&Print_System, "haus1/building_model.qdl"},
      {&Other_Horizontal_Loads, "haus1/other_horizontal_loads.qdl"},
      {&Print_Tafeln, "haus1/walls_and_columns.qdl"},
      {&Load_Distribution, "haus1/load_distribution.qdl"},
      {&Print_Total_VLoads, "haus1/vertical_load_sums.qdl"},
      {&Print_LagerValues, "haus1/support_forces.qdl"},
      {&Print_Extremes_of_Einwirk, "haus1/extremes_of_actions.qdl"},
      {&Print_Extremes, "haus1/extreme_design_loads.qdl"},
      {&Print_Deformations, "haus1/extreme_deformations.qdl"},
      {&Non_Sway_Check, "haus1/non_sway_check.qdl"},
      {&Print_NachweisResults, "haus1/material_results.qdl"},
  };
  for (const Chapter& c : chapters) {
    SCOPED_TRACE(c.file);
    kuvo_test::Expect_Golden(Write_Chapter(c.writer), c.file);
  }
}

// S is the centroid of the axial stiffnesses E·A (Σ E·A = 36131 MN): walls
// E·A = 3000·L·0.24, columns 31000·0.0625 = 1937.5 MN. By hand:
// xS = 213489.4 / 36131 = 5.9088 m, yS = 181941.7 / 36131 = 5.0356 m.
// The walls stand along x or y only, so M lies at the C-weighted means:
// xM = Σ C·x of the y walls / Σ C = 12984.3 / 1923.49 = 6.5336 m,
// yM = Σ C·y of the x walls / Σ C = 9718.7 / 1986.33 = 4.8928 m.
TEST_F(Haus1_Test, CentresOfTheSplitting) {
  ASSERT_EQ(Get_Calc_Error_Code(), 0);
  const Splitting_Kennwerte& k = Get_Calc_Ergebnisse().kennwerte;
  EXPECT_NEAR(k.xS, 5.90876, 1e-4);
  EXPECT_NEAR(k.yS, 5.03562, 1e-4);
  EXPECT_NEAR(k.xM, 6.53358, 1e-4);
  EXPECT_NEAR(k.yM, 4.89279, 1e-4);
  const std::string text = Write_Chapter(&Load_Distribution);
  EXPECT_NE(text.find(" Schwerpunkt (S)           5.909 m      5.036 m\n"), std::string::npos);
  EXPECT_NE(text.find(" Schubmittelpunkt (M)      6.534 m      4.893 m\n"), std::string::npos);
}

// Hx = 1 kN goes to the five x walls in proportion to C (MN/m): 392.7273,
// 436.3636 (walls 2 and 3), 349.0909, 371.7818, Σ = 1986.3272. Wall 1 takes
// 392.7273 / 1986.3272 = 0.19772 kN = 197.72 N; the slab moves by
// 1 / 1986327 kN/m = 5.0344e-7 m = 5.0344 · 10⁻⁴ mm; wall 8 (along y) takes
// nothing of Hx.
TEST_F(Haus1_Test, ShareOfHxAndCompliance) {
  ASSERT_EQ(Get_Calc_Error_Code(), 0);
  const Objekt* w1 = Find(1);
  const Objekt* w8 = Find(8);
  ASSERT_NE(w1, nullptr);
  ASSERT_NE(w8, nullptr);
  EXPECT_NEAR(w1->Einheitskraefte[0][0], 0.197715, 1e-6);
  EXPECT_NEAR(w8->Einheitskraefte[0][0], 0.0, 1e-12);
  EXPECT_NEAR(Get_Calc_Ergebnisse().kennwerte.F[0][0], 5.03443e-7, 1e-11);
  const std::string text = Write_Chapter(&Load_Distribution);
  EXPECT_NE(text.find(" die Tabellenwerte sind mit 10╬/-4╬r zu multiplizieren\n"), std::string::npos);
  EXPECT_NE(text.find(" Hx = 1 kN      5.0344"), std::string::npos);
  EXPECT_NE(text.find("    1     197.72 "), std::string::npos);
}

// Vz = 1 kN is shared by E·A alone: a wall takes E·A / Σ E·A spread over its
// length, so every wall has q = 3000·0.24 / 36131 = 0.019927 kN/m per kN
// (19.93 N/m) at both ends, and a column 1937.5 / 36131 = 0.053625 kN
// (53.62 N).
TEST_F(Haus1_Test, ShareOfVz) {
  ASSERT_EQ(Get_Calc_Error_Code(), 0);
  for (int n = 1; n <= 9; ++n) {
    const Objekt* w = Find(n);
    ASSERT_NE(w, nullptr);
    EXPECT_NEAR(w->Einheitskraefte[1][2], 0.0199275, 1e-6) << n;
    EXPECT_NEAR(w->Einheitskraefte[2][2], 0.0199275, 1e-6) << n;
  }
  EXPECT_NEAR(Find(10)->Einheitskraefte[1][2], 0.0536243, 1e-6);
  const std::string text = Write_Chapter(&Load_Distribution);
  EXPECT_NE(text.find("   10       53.62\n"), std::string::npos);
}

// Vertical load sums. Dead load: the slab of 12 × 10 m = 120 m² carries
// (5.0 + 1.5) kN/m² = 780 kN; the walls weigh 11.88 kN/m over Σ L = 44.80 m
// (532.22 kN), the columns 4.2969 kN each: G = 1320.82 kN. Live load
// 2.0 kN/m² · 120 m² = 240 kN with ψ0 0.7, ψ1 0.5, ψ2 0.3; being the only
// variable action it leads in rows "häufig" and "selten".
// Rows: G; G + 0.3·240 = 1392.82; G + 0.5·240 = 1440.82; G + 240 = 1560.82
// twice. Design: 1.35·G = 1783.10 and 1.35·G + 1.5·240 = 2143.10 kN.
TEST_F(Haus1_Test, VerticalLoadSums) {
  ASSERT_EQ(Get_Calc_Error_Code(), 0);
  const auto& c = VLoad_Sum_Char();
  const double G = 6.5 * 120.0 + 11.88 * 44.80 + 2.0 * 4.2969;
  EXPECT_NEAR(G, 1320.82, 0.005);
  EXPECT_NEAR(c[0][0], G, 0.01);
  EXPECT_NEAR(c[1][0], G + 0.3 * 240.0, 0.01);
  EXPECT_NEAR(c[2][0], G + 0.5 * 240.0, 0.01);
  EXPECT_NEAR(c[3][0], G + 240.0, 0.01);
  EXPECT_NEAR(c[4][0], G + 240.0, 0.01);
  EXPECT_NEAR(VLoad_Sum_Design()[0][0], 1.35 * G, 0.01);
  EXPECT_NEAR(VLoad_Sum_Design()[4][0], 1.35 * G + 1.5 * 240.0, 0.01);
  const std::string text = Write_Chapter(&Print_Total_VLoads);
  EXPECT_NE(text.find(" ständig           1321      132.1 "), std::string::npos);
  EXPECT_NE(text.find(" selten            1561      156.1 "), std::string::npos);
  EXPECT_NE(text.find("      2143      214.3 "), std::string::npos);
}

// Every load case hands its whole load to the walls and columns: under the
// live load Σ (qa + qe)/2 · L + Σ V = 240 kN. The dead load of a wall is its
// own weight 11.88 kN/m plus the same slab share scaled by 6.5 / 2.0, so
// wall 7 (qa = qe = 3.32 kN/m live) carries 11.88 + 3.25·3.32 = 22.67 kN/m.
TEST_F(Haus1_Test, WallSharesOfTheVerticalLoadCases) {
  ASSERT_EQ(Get_Calc_Error_Code(), 0);
  const Einwirkung* g = Get_Loadstructure().head;
  ASSERT_NE(g, nullptr);
  const Einwirkung* q = g->next;
  ASSERT_NE(q, nullptr);
  const Lastfall* lg = g->first_lastfall;
  const Lastfall* lq = q->first_lastfall;
  ASSERT_NE(lg, nullptr);
  ASSERT_NE(lq, nullptr);
  ASSERT_EQ(lg->wandlasten.size(), lq->wandlasten.size());
  double total_q = 0.0;
  for (size_t i = 0; i < lq->wandlasten.size(); ++i) {
    const Lastfall_Wandlast& wq = lq->wandlasten[i];
    const Lastfall_Wandlast& wg = lg->wandlasten[i];
    ASSERT_NE(wq.objekt, nullptr);
    ASSERT_EQ(wq.objekt, wg.objekt);
    if (wq.objekt->Eigenschaften.Stuetze != 0) {
      total_q += wq.qa;
      EXPECT_NEAR(wg.qa, 4.2969 + 3.25 * wq.qa, 1e-6) << wq.objekt->Nummer;
    } else {
      total_q += 0.5 * (wq.qa + wq.qe) * wq.objekt->Laenge;
      EXPECT_NEAR(wg.qa, 11.88 + 3.25 * wq.qa, 1e-6) << wq.objekt->Nummer;
      EXPECT_NEAR(wg.qe, 11.88 + 3.25 * wq.qe, 1e-6) << wq.objekt->Nummer;
    }
  }
  EXPECT_NEAR(total_q, 240.0, 1e-6);
  EXPECT_NEAR(lq->resultants[2], 240.0, 1e-6);
  const std::string text = Write_Chapter(&Print_LagerValues);
  EXPECT_NE(text.find("    7      22.67     22.67     22.67       22.67     22.67     22.67       0.00      0.00\n"),
            std::string::npos);
}

// Support forces carry the head loads down to the base joint: wall 1
// (L = 4.5 m, h = 2.75 m) under wind, in the state of its largest qa at the
// head (qa = 3.95, qe = -3.44 kN/m, H = -11.40 kN, from the extremes
// chapter): t = H·6·h / L² = -11.40·16.5 / 20.25 = -9.289 kN/m, so
// qa' = 3.95 + 9.289 = 13.24 and qe' = -3.44 - 9.289 = -12.73 kN/m. The
// largest qm comes from the state of max V (0.44, 0.43, H 0.72):
// t = 0.587, qm = (0.44 - 0.587 + 0.43 + 0.587) / 2 = 0.435 kN/m.
TEST_F(Haus1_Test, SupportForceOfAWallUnderWind) {
  ASSERT_EQ(Get_Calc_Error_Code(), 0);
  const std::string extremes = Write_Chapter(&Print_Extremes_of_Einwirk);
  EXPECT_NE(extremes.find("     1   ╬Hmax qa╬r  ╬H      3.95╬r      -3.44     -11.40   ╬D╬H[6]╬r\n"), std::string::npos);
  const std::string text = Write_Chapter(&Print_LagerValues);
  EXPECT_NE(text.find("    1      13.23      0.43     12.73      -13.23     -0.43    -12.73      11.40    -11.40\n"),
            std::string::npos);
}

// Design loads of wall 1 in the persistent and transient situation, from
// the characteristic head loads of its actions (qe: dead 38.66, live 8.24,
// wind 3.44 kN/m with H = 11.40 kN in load case 3, -3.44 in load case 6):
// max qe = 1.35·38.66 + 1.5·8.24 + 0.6·1.5·3.44 = 67.65 kN/m with
// H = 0.6·1.5·11.40 = 10.26 kN; min qe = 1.0·38.66 - 1.5·3.44 = 33.50 kN/m.
TEST_F(Haus1_Test, DesignLoadsOfAWall) {
  ASSERT_EQ(Get_Calc_Error_Code(), 0);
  const std::string text = Write_Chapter(&Print_Extremes);
  EXPECT_NE(text.find("         ╬Hmax qe╬r       12.51 ╬H     67.65╬r      10.26   "
                      "╬D1.35*╬H[1]╬r+1.50*╬H[2]╬r+0.60*1.50*╬H[3]╬r\n"),
            std::string::npos);
  EXPECT_NE(text.find("         ╬Hmin qe╬r       17.82 ╬H     33.50╬r     -17.09   ╬D╬H[1]╬r+1.50*╬H[6]╬r\n"),
            std::string::npos);
}

// Utilisation of wall 7 (limits H 133.28 kN, qa 180 kN/m from its record):
// H = 1.5·25.98 = 38.97 kN with wind leading, 38.97 / 133.28 = 29 %;
// qa = 1.35·22.67 + 1.5·3.14 + 0.7·1.5·3.32 = 38.80 kN/m, 38.80 / 180 = 22 %.
TEST_F(Haus1_Test, UtilisationOfAWall) {
  ASSERT_EQ(Get_Calc_Error_Code(), 0);
  const std::string text = Write_Chapter(&Print_NachweisResults);
  EXPECT_NE(text.find("    7     29     29     22      0      22       0  ╬H     29╬r\n"), std::string::npos);
  // Summary strip: 29 % and the bar to 0.2924·400 + 610 = 726.
  EXPECT_NE(text.find("«  7»\n7 4\n 2 100 16 «benutzerdef. Wand»\n7 7\n 2 480 16 «  29%»\n"), std::string::npos);
  EXPECT_NE(text.find(" 24 611 40 726 17\n"), std::string::npos);
}

// Non-sway check under the Eurocodes: h_ges = 6.50 + 2.75 + 3.00 + 2.75 =
// 15.00 m, α = 15 / 9.25 = 1.62, ΣV = 2.143 MN (design value of the
// fundamental combination, 1.35·G + 1.5·240 kN above), F_ED =
// 1.6216·2.1431 = 3.475 MN; the torsion limit √(4.6 / 0.93) = 2.22. Wall 1
// lies 4.8928 - 0.12 = 4.77 m from M: EIa² = 3000·1.8225·4.7728² = 124547
// MNm⁴; I_T = 4.5·0.24³/3 = 0.0207 m⁴, GI_T = 1250·0.020736 = 25.9 MNm².
TEST_F(Haus1_Test, NonSwayCheck) {
  ASSERT_EQ(Get_Calc_Error_Code(), 0);
  const std::string text = Write_Chapter(&Non_Sway_Check);
  // The height below the walls is h_UK, apart from the wind's h_u (the
  // middle of the walls).
  EXPECT_NE(text.find("h╬\\ges╬r = h╬\\o╬r + h╬\\G╬r + h╬\\UK╬r + h╬\\F╬r = 6.50 + 2.75 + 3.00 + 2.75 = 15.00 m"),
            std::string::npos);
  EXPECT_NE(text.find("ı = h╬\\ges╬r/(h╬\\o╬r+h╬\\G╬r) = 1.62;     Anzahl Geschosse: n╬\\s╬r = 3"), std::string::npos);
  // Under the Eurocode the design value of the fundamental combination
  // (the design row "selten" of the vertical load sums, 2143 kN):
  // F_ED = 15.00/9.25 · 2.143 = 1.6216 · 2.143 = 3.475 MN.
  EXPECT_NE(text.find("▓V = 2.143 MN (Grundkombination, Bemessungswerte; vgl. Summe der V-Lasten, Zeile \"selten\");"
                      "     F╬\\ED╬r = ı▓V = 3.475 MN;"),
            std::string::npos);
  // Torsion under the Eurocode with design stiffnesses (γcE = 1.5 in the
  // German annex): E_cd = 3000/1.5 = 2000 MN/m², G_cd = 2000/2.4 = 833.3,
  // E·I·a² = 124547/1.5 ≈ 83032 (from the unrounded values; mean values
  // 124547), G·I_T = 25.9/1.5 = 17.3; the user-defined wall is a plate.
  EXPECT_NE(text.find("    1     2000.0    1.823    4.77       83032      833.3     0.0207    17.3   Platte\n"),
            std::string::npos);
  EXPECT_NE(text.find("Lasten aus Grundkombination (max V, ständige und vorübergehende Bemessungssituation):"),
            std::string::npos);
  EXPECT_NE(text.find("  >  2.22»"), std::string::npos);
}

// The corners of a plan without offsets are printed as 0.00, never -0.00.
TEST_F(Haus1_Test, CornerCoordinatesWithoutNegativeZero) {
  ASSERT_EQ(Get_Calc_Error_Code(), 0);
  const std::string text = Write_Chapter(&Print_Deformations);
  EXPECT_EQ(text.find("-0.00   "), std::string::npos);
  EXPECT_NE(text.find("x =   0.00   ╬Hmax ux╬r"), std::string::npos);
  EXPECT_NE(text.find("y =   0.00   ╬Hmax uy╬r"), std::string::npos);
}

// The example building with three masonry elements added (bracing walls
// 12 and 13, pier 14; tests/shell/masonry/HAUS1_MWK.INP): wall 12 typed
// masonry of the defaults (Mauerziegel, Vollstein, density class "0.8",
// units "16", mortar IIIa: γ = 10 kN/m³), wall 13 free parameters (f_k 4.0,
// E 4000, G 1600, f_bk 10.0, f_bz 0.33, f_vk0 0.20 MN/m², perpend joints
// not filled, γ 16 kN/m³), pier 14 of 36.5 × 30 cm Kalksandstein, density
// class "1.8" (γ 18 kN/m³).
class Haus1_Mauerwerk_Test : public Haus1_Test {
 protected:
  const char* Source_File() const override { return "/tests/shell/masonry/HAUS1_MWK.INP"; }
  void TearDown() override {
    Basics().Mauerwerk_Wandmittelachse = 1;
    Haus1_Test::TearDown();
  }
  static const Mauerwerkswand_Result* Wand(int n) {
    return dynamic_cast<const Mauerwerkswand_Result*>(Find(n)->Eigenschaften.Result.get());
  }
  static const Mauerwerkspfeiler_Result* Pfeiler(int n) {
    return dynamic_cast<const Mauerwerkspfeiler_Result*>(Find(n)->Eigenschaften.Result.get());
  }
};

// Both walls and the pier are proved in the wall axis (the records hold
// option 1). With elastic checks at the 5 × 3 design points the far end of
// wall 12 (ξ = 1, and ξ = 3/4 at the foot) comes into tension under the
// horizontal load, n_y = q(ξ) + (z/h)·c·(1 − 2ξ) > 0, which masonry cannot
// carry: the wall fails at its first such point (3, 2) and the document
// shows no "Nachweis erfüllt". With "Zugnormalkräfte ignorieren" those
// points count 0 and the wall is proved.
TEST_F(Haus1_Mauerwerk_Test, MasonryElementsCalculateInBothModes) {
  ASSERT_EQ(Get_Calc_Error_Code(), 0);
  for (const std::string& s : Shown()) ADD_FAILURE() << "message shown: " << s;
  ASSERT_EQ(Basics().Mauerwerk_Wandmittelachse, 1);
  const auto proved = [](const Mauerwerkswand_Result* r, int n) {
    ASSERT_NE(r, nullptr) << n;
    EXPECT_EQ(r->Zustand, 0) << n;
    EXPECT_GT(r->Umax, 0.0) << n;
    EXPECT_LT(r->Umax, 1.0) << n;
  };
  for (int n : {12, 13}) {
    proved(Wand(n), n);
    EXPECT_EQ(Wand(n)->UD_i, 2) << n;  // the axis values stand in the middle section
  }
  const Mauerwerkspfeiler_Result* p = Pfeiler(14);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Zustand, 0);
  EXPECT_GT(p->U, 0.0);
  EXPECT_LT(p->N, 0.0);  // compression, the engine's sign

  Basics().Mauerwerk_Wandmittelachse = 0;
  Start_Calculation();
  ASSERT_EQ(Get_Calc_Error_Code(), 0);
  proved(Wand(13), 13);
  const Mauerwerkswand_Result* w = Wand(12);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Zustand, 1);
  EXPECT_EQ(w->Umax, -1.0);
  EXPECT_EQ(w->UD_i, 3);
  EXPECT_EQ(w->UD_j, 2);
  EXPECT_GT(w->ny_D[4][2], 0.0);
  EXPECT_TRUE(w->Flags[4][2] & 0x4000);  // tension
  EXPECT_EQ(Get_Overview_Werte(*Find(12)).u, -1.0);
  const std::string text = Write_Chapter(&Print_NachweisResults);
  const size_t walls = text.find(" Mauerwerkswandergebnisse"), piers = text.find(" Mauerwerkspfeilerergebnisse");
  ASSERT_NE(walls, std::string::npos);
  ASSERT_NE(piers, std::string::npos);
  EXPECT_EQ(text.substr(walls, piers - walls).find("Nachweis erfüllt"), std::string::npos);
  EXPECT_NE(text.find("Nachweis erfüllt", piers), std::string::npos);  // the pier is proved
  // Wall 12 has no result, and the summary names why: n_yy > 0 at the foot.
  EXPECT_NE(text.find("«nicht nachgewiesen: Zug n╬\\yy╬r > 0»"), std::string::npos) << text;

  Objekt* w12 = const_cast<Objekt*>(Find(12));
  Stab_MwkOps ops = Get_Mauerwerk_Optionen(w12->Eigenschaften.Mauerwerk);
  ops.Zug_ignorieren = 1;
  Set_Mauerwerk_Optionen(w12->Eigenschaften.Mauerwerk, ops);
  Start_Calculation();
  ASSERT_EQ(Get_Calc_Error_Code(), 0);
  proved(Wand(12), 12);
}

// Protocol chapter: dead weights γ·t·h of the walls and γ·b·d·h of the pier
// (h = 2.75 m): wall 12 10·0.24·2.75 = 6.60 kN/m, wall 13 16·0.24·2.75 =
// 10.56 kN/m, pier 14 18·0.365·0.30·2.75 = 5.42 kN; the material row of
// wall 13 as entered.
TEST_F(Haus1_Mauerwerk_Test, ProtocolTablesOfTheMasonryElements) {
  ASSERT_EQ(Get_Calc_Error_Code(), 0);
  const std::string text = Write_Chapter(&Print_Tafeln);
  EXPECT_NE(text.find("      6.60\n"), std::string::npos);
  EXPECT_NE(text.find("   12 "), std::string::npos);
  EXPECT_NE(text.find("     10.56\n"), std::string::npos);
  EXPECT_NE(text.find("      5.42\n"), std::string::npos);
  for (const char* part : {" Beschreibung der Mauerwerkswände\n", " Nachweisoptionen der Mauerwerkswände\n",
                           " Beschreibung der Mauerwerkspfeiler\n", " Nachweisoptionen der Mauerwerkspfeiler\n",
                           " Materialparameter für Mauerwerk\n", "@1.3. Mauerwerkswände", "@1.4. Mauerwerkspfeiler",
                           "   13   2.500 2.750  24.0 ------ frei, s. Materialparameter ------\n",
                           "   13      4.00  4000.0  1600.0   10.00    0.33    0.20 unvermörtelt   16.00\n",
                           "   14   36.5  30.0 2.750 Kalksandstein    Vollstein      1.8     16     IIIa  "}) {
    EXPECT_NE(text.find(part), std::string::npos) << part;
  }
  // The materials follow each other: masonry before the user-defined walls.
  EXPECT_LT(text.find("Materialparameter für Mauerwerk"), text.find("Benutzerdefinierte Wände"));
}

// Result chapter: the masonry groups with their tables and the summary
// strips of the masonry elements.
TEST_F(Haus1_Mauerwerk_Test, ResultTablesOfTheMasonryElements) {
  ASSERT_EQ(Get_Calc_Error_Code(), 0);
  const std::string text = Write_Chapter(&Print_NachweisResults);
  for (const char* part : {" Mauerwerkswandergebnisse", " Mauerwerkspfeilerergebnisse\n", "«Mauerwerkswand»",
                           "«Mauerwerkspfeiler»", "Nachweis erfüllt\n"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part;
  }
  EXPECT_EQ(text.find("  *** "), std::string::npos);
}

// The result panel of a wall and of the pier in the wall axis.
TEST_F(Haus1_Mauerwerk_Test, ResultPanelsOfTheMasonryElements) {
  ASSERT_EQ(Get_Calc_Error_Code(), 0);
  const Objekt* w = Find(12);
  const Mauerwerk_Panel_Daten wand{2.75, &w->Eigenschaften.Mauerwerk, w->Eigenschaften.Result.get()};
  const auto texte = Mauerwerkswand_Panel_Texte(wand);
  ASSERT_FALSE(texte.empty());
  EXPECT_EQ(texte.front().text, "Drucknachweis am Wandkopf:");
  const Objekt* p = Find(14);
  const Mauerwerk_Panel_Daten pfeiler{2.75, &p->Eigenschaften.Mauerwerk, p->Eigenschaften.Result.get()};
  EXPECT_EQ(Mauerwerkspfeiler_Panel_Texte(pfeiler).size(), 1u);
}

}  // namespace

namespace {

// The bundled example building (examples/haus1): the building above with
// an element of every material added — masonry walls 12, 13 and pier 14 as
// in tests/shell/masonry, timber frame wall 15 and timber column 16 (the
// defaults: 12 × 12 cm C24), a cross-laminated wall 17 (120 mm, 5 layers), a
// nail-laminated wall 18 (lamellae 60 mm, nails 4.2 × 120), a steel bracing
// 19 and a steel column 20 (IPE400), a reinforced-concrete wall 21 and column
// 22 (the defaults: 24 cm, 30 × 30 cm, C20/25, B500). It calculates without
// a message, every element is proved (the concrete elements designed), and
// its chapters are kept as golden files.
class Haus1_Beispiel_Test : public Haus1_Test {
 protected:
  const char* Source_File() const override { return "/examples/haus1/HAUS1.INP"; }

  // Edits made in the records as an editor or a page makes them, shared by
  // the tests of the kept results.
  static void Wand_8_laenger() {
    Objekt* o = const_cast<Objekt*>(Find(8));
    o->ye += 0.5;
    o->Laenge += 0.5;
    Calc_Objekt_Outline(o);
  }

  static void Lastschema_Rand_links() {
    Select_Lastschema(0);
    Lastschema_Working().Rand_links = 0.5;
    Store_Lastschema_Working();
  }

  static void Nutzlast_2_5() {
    Lastfall* l = Get_Loadstructure().head->next->first_lastfall;
    ASSERT_NE(l->automatik, nullptr);
    l->automatik->Lastordinate = 2.5;
  }
};

// Every element is proved but the steel members that buckle on an IPE 400
// in S450 with their c/t check on (bracing 19's posts, column 20): in the
// buckling check the class-3 limit is that of EN 1993-1-1 Table 5.2 without
// the raise (5.5.2(10)), web c/t = (400 − 2·13.5 − 2·21)/8.6 = 38.488 above
// 42ε = 42·√(235/440) = 30.694 (125 %, class 4). They stand in the overview
// without a utilisation, with the short reason.
TEST_F(Haus1_Beispiel_Test, EveryElementIsProvedButTheSteelMembersOfClass4) {
  ASSERT_EQ(Get_Calc_Error_Code(), 0);
  EXPECT_EQ(Get_Objekt_Count(), 22);
  for (const std::string& s : Shown()) ADD_FAILURE() << "message shown: " << s;
  for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    const Overview_Werte w = Get_Overview_Werte(*o);
    if (o->Nummer == 19 || o->Nummer == 20) {
      EXPECT_EQ(w.u, -1.0) << o->Nummer;
      EXPECT_EQ(Get_Grund_ohne_Ergebnis(*o), "c/t über grenz (c/t)") << o->Nummer;
      continue;
    }
    EXPECT_LE(w.u, 1.0) << o->Nummer;
    if (o->Eigenschaften.Material == MAT_STAHLBETON) {
      // Designed: a reinforcement for every element, no failure (-1).
      EXPECT_GE(w.u, 0.0) << o->Nummer;
      EXPECT_GT(w.a_sh, 0.0) << o->Nummer;
      if (o->Eigenschaften.Stuetze == 0) {
        // Wall 21 (24 cm, C20/25, EC 2 with αcc 0.85, fak 0.75): the
        // governing point carries nyy = -124.4 kN/m and no shear, so
        // σ1d = 124.4/240 = 0.5183 N/mm², σRd = 0.75·0.85·20/1.5 = 8.5 N/mm²,
        // U = 0.0610.
        EXPECT_NEAR(w.u, 124.4 / 240.0 / 8.5, 5e-4) << o->Nummer;
      }
    } else {
      EXPECT_GT(w.u, 0.0) << o->Nummer;
    }
  }
}

// Own weights (load case G minus the slab share 3.25 × the live-load share,
// as for the first building): masonry γ·t·h = 10 · 0.24 · 2.75 = 6.60 and
// 16 · 0.24 · 2.75 = 10.56 kN/m, pier 18 · 0.365 · 0.30 · 2.75 = 5.420 kN;
// timber frame wall (L 2.5 m, studs and chords 8 × 12 cm C24 at 62.5 cm:
// 5 studs of h_R = 2.75 − 2 · 0.08 = 2.59 m, both sides OSB 15 mm, ρ 550):
// studs 5 · 0.08 · 0.12 · 2.59 · 350 = 43.51 kg, chords 2 · 0.08 · 0.12 ·
// 2.5 · 350 = 16.80 kg, sheathing 2 · 2.5 · 2.75 · 0.015 · 550 = 113.44 kg,
// (43.51 + 16.80 + 113.44) / 2.5 / 100 = 0.6950 kN/m;
// timber column C24 (ρ 350 kg/m³) 3.5 · 0.12 · 0.12 · 2.75 = 0.1386 kN;
// cross-laminated wall 5.0 · 0.120 · 2.75 = 1.650 kN/m (ρ 500 kg/m³);
// nail-laminated wall of C24 lamellae 3.5 · 0.100 · 2.75 = 0.9625 kN/m;
// steel column IPE400 (A 84.5 cm²) 78.5 · 84.5·10⁻⁴ · 2.75 = 1.8241 kN;
// reinforced concrete (24 + 1 kN/m³): wall 25 · 0.24 · 2.75 = 16.50 kN/m,
// column 25 · 0.30 · 0.30 · 2.75 = 6.1875 kN.
// The live load of 2.0 kN/m² on 120 m² goes wholly to the walls and columns.
TEST_F(Haus1_Beispiel_Test, OwnWeightsAndLiveLoad) {
  ASSERT_EQ(Get_Calc_Error_Code(), 0);
  const Einwirkung* g = Get_Loadstructure().head;
  ASSERT_NE(g, nullptr);
  ASSERT_NE(g->next, nullptr);
  const Lastfall* lg = g->first_lastfall;
  const Lastfall* lq = g->next->first_lastfall;
  const struct {
    int nummer;
    double gewicht;
  } eigen[] = {{12, 6.60},  {13, 10.56},  {14, 5.420},  {15, 0.6950}, {16, 0.1386},
               {17, 1.650}, {18, 0.9625}, {20, 1.8241}, {21, 16.50},  {22, 6.1875}};
  double total_q = 0.0;
  for (size_t i = 0; i < lq->wandlasten.size(); ++i) {
    const Lastfall_Wandlast& wq = lq->wandlasten[i];
    const Lastfall_Wandlast& wg = lg->wandlasten[i];
    const Objekt& o = *wq.objekt;
    total_q += o.Eigenschaften.Stuetze != 0 ? wq.qa : 0.5 * (wq.qa + wq.qe) * o.Laenge;
    for (const auto& e : eigen) {
      if (e.nummer == o.Nummer) {
        EXPECT_NEAR(wg.qa - 3.25 * wq.qa, e.gewicht, 5e-4) << o.Nummer;
      }
    }
  }
  EXPECT_NEAR(total_q, 240.0, 1e-6);
}

// Reinforced-concrete wall 21 (24 cm, C20/25, B500, EC 2 with the German
// annex; axis distances 3.0 cm horizontal, 4.0 cm vertical; crack check
// with bars of 8 mm, w_k 0.30 mm, first cracking under centric restraint
// from within, k_zt 0.65). The overview shows the final reinforcement per
// face, the larger of design, crack check and basic reinforcement (0 here):
// - design: vertical minimum of a wall A_s,vmin = 0.0015·A_c, per face
//   0.0015·24·100/2 = 1.80 cm²/m; horizontal 20 % of it, 0.36 cm²/m;
// - crack check (German annex, 7.3.2 and 7.3.3): f_ct,eff = 0.65·f_ctm =
//   0.65·0.30·20^(2/3) = 0.65·2.2104 = 1.4368 N/mm²; φ* = 8·2.9/1.4368 =
//   16.147 mm; σs = √(0.30·3.48·10⁶/16.147) = 254.27 N/mm²; k = 0.8 (h ≤
//   300 mm, restraint from within), k_c = 1.0, A_ct per face 12·100 = 1200
//   cm²: A_s = k_c·k·f_ct,eff·A_ct/σs = 0.8·1.4368·1200/254.27 = 5.4245
//   cm²/m, limited for centric restraint to f_ct,eff·A_c,eff/σs (but not
//   below k·f_ct,eff·A_ct/f_yk = 2.759): vertical h_c,ef = 2.6·4.0 = 10.4 cm
//   gives 1.4368·1040/254.27 = 5.877, so 5.4245; horizontal h_c,ef = 2.8·3.0
//   = 8.4 cm gives 1.4368·840/254.27 = 4.7465.
// So the overview's a_sv 5.42 and a_sh 4.75 are the crack check's values,
// which the wall's second result table prints and the third sums up.
TEST_F(Haus1_Beispiel_Test, ConcreteWallFinalReinforcementIsTheCrackCheck) {
  ASSERT_EQ(Get_Calc_Error_Code(), 0);
  const Objekt* o = Find(21);
  ASSERT_NE(o, nullptr);
  const auto* r = dynamic_cast<const Stahlbetonwand_Result*>(o->Eigenschaften.Result.get());
  ASSERT_NE(r, nullptr);
  EXPECT_NEAR(r->asv_bem_max, 1.80, 1e-3);
  EXPECT_NEAR(r->ash_bem_max, 0.36, 1e-3);
  EXPECT_NEAR(r->asv_riss_max, 5.4245, 5e-4);
  EXPECT_NEAR(r->ash_riss_max, 4.7465, 5e-4);
  EXPECT_DOUBLE_EQ(r->asv_end_max, r->asv_riss_max);
  EXPECT_DOUBLE_EQ(r->ash_end_max, r->ash_riss_max);
  const Overview_Werte w = Get_Overview_Werte(*o);
  EXPECT_NEAR(w.a_sv, 5.4245, 5e-4);
  EXPECT_NEAR(w.a_sh, 4.7465, 5e-4);
  const std::string doc = Write_Chapter(&Print_NachweisResults);
  for (const char* part : {
           " Stahlbetonwandergebnisse (Rissnachweis)\n",
           " ╬{╬L}  21    0.00  0.00   -25.9    ---   4.75  5.42  max a╬\\sh╬r\n",
           "  maximale Bewehrung:  ╬Hmax a╬\\sh╬r╬H = 4.75 cm²/m╬r╬H  max a╬\\sv╬r╬H = 5.42 cm²/m╬r\n",
           " Stahlbetonwandergebnisse (Endergebnis)\n",
           " ╬{╬L}  21    0.00  0.00  4.75  5.42  max a╬\\sh╬r\n",
       })
    EXPECT_NE(doc.find(part), std::string::npos) << part;
}

TEST_F(Haus1_Beispiel_Test, ChaptersMatchGoldenFiles) {
  ASSERT_EQ(Get_Calc_Error_Code(), 0);
  struct Chapter {
    void (*writer)(FILE*);
    const char* file;
  };
  const Chapter chapters[] = {
      {&Print_System, "haus1_beispiel/building_model.qdl"},
      {&Print_Tafeln, "haus1_beispiel/walls_and_columns.qdl"},
      {&Load_Distribution, "haus1_beispiel/load_distribution.qdl"},
      {&Print_Total_VLoads, "haus1_beispiel/vertical_load_sums.qdl"},
      {&Print_LagerValues, "haus1_beispiel/support_forces.qdl"},
      {&Print_Extremes, "haus1_beispiel/extreme_design_loads.qdl"},
      {&Print_NachweisResults, "haus1_beispiel/material_results.qdl"},
  };
  for (const Chapter& c : chapters) {
    SCOPED_TRACE(c.file);
    kuvo_test::Expect_Golden(Write_Chapter(c.writer), c.file);
  }
}

// Results kept between calculations (the influence areas of the slab, the
// arrays of extremes) must never outlive an edit. After each edit, made in
// the records as an editor makes it, the calculation and the whole document
// must equal those of a calculation with nothing kept, and differ from those
// before the edit; an undo to the state before the edits brings back the
// first document.
TEST_F(Haus1_Beispiel_Test, KeptResultsFollowEveryEdit) {
  ASSERT_EQ(Get_Calc_Error_Code(), 0);
  auto document = [this](bool fresh) {
    if (fresh) {
      Forget_Lasteinfluss_Results();
      Release_All_Extremes();
    }
    Start_Calculation();
    EXPECT_EQ(Get_Calc_Error_Code(), 0);
    const std::string path = dir_ + "/DOC.QDL";
    EXPECT_EQ(Write_Document_To(path), 1);
    kuvo::test::Expect_Readable_Document_File(path);
    std::string bytes;
    EXPECT_TRUE(Read_File_Bytes(path, bytes));
    return bytes;
  };
  const std::string first = document(false);
  ASSERT_GT(first.size(), 100000u);
  ASSERT_TRUE(Store_Undo_Snapshot("vor den Änderungen"));
  struct Edit {
    const char* name;
    std::function<void()> make;
  };
  const Edit edits[] = {
      {"wall 8 half a metre longer", &Wand_8_laenger},
      {"slab scheme with 0.5 m edge distance on the left", &Lastschema_Rand_links},
      {"live load 2.5 kN/m²", &Nutzlast_2_5},
  };
  std::string before = first;
  for (const Edit& e : edits) {
    SCOPED_TRACE(e.name);
    e.make();
    const std::string kept = document(false);
    const std::string fresh = document(true);
    EXPECT_TRUE(kept == fresh);
    EXPECT_FALSE(kept == before);
    before = kept;
  }
  ASSERT_EQ(Undo_Redo(1), 1);
  const std::string undone = document(false);
  EXPECT_TRUE(undone == document(true));
  EXPECT_TRUE(undone == first);
  for (const std::string& s : Shown()) ADD_FAILURE() << "message shown: " << s;
}

// The results count as current from a calculation until any input of the
// calculation changes, and only then: each edit below (made in the records
// as an editor or a page makes it) takes the results out of date; the next
// call of Rechne_wenn_noetig calculates once and then holds the document of
// a fresh calculation; a call with nothing changed calculates nothing.
TEST_F(Haus1_Beispiel_Test, ResultsStayCurrentUntilAnInputChanges) {
  ASSERT_EQ(Get_Calc_Error_Code(), 0);
  auto document = [this] {
    const std::string path = dir_ + "/DOC.QDL";
    EXPECT_EQ(Write_Document_To(path), 1);
    kuvo::test::Expect_Readable_Document_File(path);
    std::string bytes;
    EXPECT_TRUE(Read_File_Bytes(path, bytes));
    return bytes;
  };
  auto fresh_document = [&] {
    Start_Calculation();
    return document();
  };
  ASSERT_TRUE(Ergebnisse_aktuell());
  uint64_t passes = Anzahl_Rechnungen();
  Rechne_wenn_noetig(Meldungen_der_Rechnung::wiederholen);
  EXPECT_EQ(Anzahl_Rechnungen(), passes);
  // Writing the document refreshes the derived q(h) of the wind record once.
  document();
  Rechne_wenn_noetig(Meldungen_der_Rechnung::wiederholen);
  ASSERT_TRUE(Ergebnisse_aktuell());

  struct Edit {
    const char* name;
    std::function<void()> make;
  };
  const Edit edits[] = {
      {"wall 8 half a metre longer", &Wand_8_laenger},
      {"wall 8 a hundredth of a millimetre back, with its undo snapshot",
       [] {
         ASSERT_TRUE(Store_Undo_Snapshot("Wand verschieben"));
         Objekt* o = const_cast<Objekt*>(Find(8));
         o->ye -= 1e-5;
         Calc_Objekt_Outline(o);
       }},
      {"storey height 3.0 m", [] { Basics().Hoehe_Wand = 3.0; }},
      {"slab scheme with 0.5 m edge distance on the left", &Lastschema_Rand_links},
      {"live load 2.5 kN/m²", &Nutzlast_2_5},
      {"the recommended annex chosen", [] { Set_Activ_NAD("EC-Standardparameter"); }},
      {"γM0 of the annex in force 1.05", [] { NAD_Process_Record().EC3.Teil1.GammaM[0] = 1.05; }},
      {"undo to the state of the last calculation",
       [] {
         ASSERT_TRUE(Store_Undo_Snapshot("vor der Änderung"));
         Basics().Hoehe_Wand = 2.9;
         ASSERT_EQ(Undo_Redo(1), 1);
       }},
      {"a special section imported (last: the record is no section the undo files could keep)",
       [] {
         Sonderquerschnitt_Import* rec = Create_Sonderquerschnitt_Import();
         rec->kind = kSQ_Duennwandig;
         rec->name = "PROBE";
         rec->text = "OBJECT 1 PROBE\n";
       }},
  };
  for (const Edit& e : edits) {
    SCOPED_TRACE(e.name);
    e.make();
    EXPECT_FALSE(Ergebnisse_aktuell());
    passes = Anzahl_Rechnungen();
    Rechne_wenn_noetig(Meldungen_der_Rechnung::wiederholen);
    EXPECT_EQ(Anzahl_Rechnungen(), passes + 1);
    EXPECT_TRUE(Ergebnisse_aktuell());
    const std::string held = document();
    Rechne_wenn_noetig(Meldungen_der_Rechnung::wiederholen);
    EXPECT_TRUE(held == fresh_document());
    EXPECT_TRUE(Ergebnisse_aktuell());
  }
  for (const std::string& s : Shown()) ADD_FAILURE() << "message shown: " << s;
}

// A message that the calculation shows each time is shown again where a
// calculation used to run (a tab switch, "Ende"), also when the results are
// current and nothing is computed; not where none ran (printing on tab 5).
TEST_F(Haus1_Beispiel_Test, MessagesOfTheCalculationAreShownAgainWithoutCalculating) {
  Get_Calc_Hooks().Refresh_Einwirkung_Factors = [] {
    Refresh_Einwirkung_Factors();
    Show_User_Message("Probe", {"eine Meldung der Rechnung"});
  };
  Shown().clear();
  Start_Calculation();
  ASSERT_EQ(Shown(), std::vector<std::string>{"Probe | eine Meldung der Rechnung"});
  const uint64_t passes = Anzahl_Rechnungen();
  Rechne_wenn_noetig(Meldungen_der_Rechnung::wiederholen);
  EXPECT_EQ(Shown().size(), 2u);
  Rechne_wenn_noetig(Meldungen_der_Rechnung::nicht_wiederholen);
  EXPECT_EQ(Shown().size(), 2u);
  EXPECT_EQ(Anzahl_Rechnungen(), passes);
  EXPECT_EQ(Shown().back(), "Probe | eine Meldung der Rechnung");
}

}  // namespace


// The nail-laminated wall 18 (C24 lamellae b = 60 mm, d = 100 mm) joined by
// a nail d = 5 mm, not pre-drilled: EN 1995-1-1 (8.19) asks t ≥ max(14·5,
// (13·5 − 30)·350/200) = 70 mm of the lamella, which has 60. The material
// page and tab 5 show the finding; the document names it where it prints
// the wall's results, in the shear-flow table in place of the values that
// check did not get (no F 0.00, R_d 0.0000, u "---"), and in the summary's
// row beside "??". The normal stress and the deformation do not need the
// fastener: their rows keep their values and utilisations (u 0.026 and
// 0.001, as in the example). A load eccentricity of 70 mm, more than half
// the thickness, keeps the wall from every check: every table of the wall
// names the rule, the support forces too.
TEST_F(Haus1_Beispiel_Test, NailLaminatedWallNamesTheReasonsOfItsChecks) {
  const std::string befund = "Seitenholz 2 zu dünn, Spaltgefahr gem. Gl. (8.19)";
  const std::string regel =
      "Lastausmitte e = 70 mm darf dem Betrag nach höchstens die halbe Wanddicke 100 / 2 = 50 mm betragen";
  const struct {
    const char* name;
    std::function<void(Vollholz_Daten&)> aendern;
    std::string grund;
    std::vector<const char*> ohne;  // the tables that name it in place of the wall's row
    std::vector<const char*> mit;   // rows of values that stay
  } faelle[] = {
      {"the fastener's finding",
       [](Vollholz_Daten& d) {
         Vollholz_VM_Einstellungen& v = d.VM_Einstellungen;
         v.VM_frei[0] = 1;
         v.VM_Typ[0] = 0;
         v.VM_d[0] = 5.0;
         v.VM_l[0] = 120.0;
       },
       befund,
       {" Brettstapelholzwand Schubfluss (Verbindungsmittel)\n"},
       {"\n   18    2.75    9.69   11.08   0.000    0.00    0.25   0.026\n",
        "\n   18    0.13   0.045  66.000   11000     0.0    27.5   0.001\n",
        "\n   18 ╬b  19.090╬r ╬b   11.738╬r  EQU "}},
      // The example's nail 4.2 × 120 at a_v 50 mm in two rows, with the
      // minimum thickness after (8.18): t ≥ max(7·4.2, 24.6·350/400) =
      // 29.4 mm of the 60 mm lamellae holds, but the edge distances become
      // a4 = 10·4.2 = 42 mm, and the rows need 42 + 5·4.2 + 42 = 105 mm of
      // the wall's 100 (the fastener sheet's and the material page's
      // finding; before, the shear flow was printed as checked).
      {"the fastener's layout",
       [](Vollholz_Daten& d) { d.VM_Einstellungen.VM_Option7[0] = 1; },
       "Horizontale Rippe/Lamelle zu schmal",
       {" Brettstapelholzwand Schubfluss (Verbindungsmittel)\n"},
       {"\n   18    2.75    9.69   11.08   0.000    0.00    0.25   0.026\n",
        "\n   18    0.13   0.045  66.000   11000     0.0    27.5   0.001\n",
        "\n   18 ╬b  19.090╬r ╬b   11.738╬r  EQU "}},
      {"a rule between two fields", [](Vollholz_Daten& d) { d.BSTH_Ausmitte = 70.0; }, regel,
       {" Brettstapelholzwand Drucknormalspannungen\n", " Brettstapelholzwand Schubfluss (Verbindungsmittel)\n",
        " Brettstapelholzwand Verformung\n", " Brettstapelholzwand minimale Auflagerkräfte\n"},
       {}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Objekt* w18 = const_cast<Objekt*>(Find(18));
    ASSERT_NE(w18, nullptr);
    const Vollholz_Daten vorher = w18->Eigenschaften.Vollholz;
    f.aendern(w18->Eigenschaften.Vollholz);
    Start_Calculation();
    ASSERT_EQ(Get_Calc_Error_Code(), 0);
    EXPECT_EQ(Get_Grund_ohne_Ergebnis(*w18), f.grund);
    const std::string doc = Write_Chapter(&Print_NachweisResults);
    for (const char* titel : f.ohne) {
      const std::size_t von = doc.find(titel);
      ASSERT_NE(von, std::string::npos) << titel;
      const std::string tabelle = doc.substr(von, doc.find("#END_OF_TEXT", von) - von);
      EXPECT_NE(tabelle.find("\n   18 ╬{╬Z}nicht nachgewiesen: " + f.grund + "\n"), std::string::npos) << tabelle;
      const std::string zeile = tabelle.substr(tabelle.find("\n   18 "));
      for (const char* stand_in : {"0.00", "---"}) EXPECT_EQ(zeile.find(stand_in), std::string::npos) << zeile;
    }
    for (const char* zeile : f.mit) EXPECT_NE(doc.find(zeile), std::string::npos) << zeile;
    // A table without forces names no compressed zone of them.
    EXPECT_EQ(doc.find("b = 0.00 l"), std::string::npos);
    // The summary's row of wall 18.
    const std::size_t nr = doc.find("2  0 16 « 18»");
    ASSERT_NE(nr, std::string::npos);
    const std::string streifen = doc.substr(nr, doc.find("2  0 16 «", nr + 1) - nr);
    EXPECT_NE(streifen.find("«  ??»"), std::string::npos) << streifen;
    // The reason in the column at x 665, in lines the page holds (at most
    // 90 characters; the rest in strips of their own below).
    std::string grund;
    const std::string kopf = " 2  665 16 «";
    for (std::size_t at = streifen.find(kopf); at != std::string::npos; at = streifen.find(kopf, at + 1)) {
      const std::size_t von_text = at + kopf.size();
      const std::string zeile = streifen.substr(von_text, streifen.find("»\n", von_text) - von_text);
      EXPECT_LE(Text_Characters(zeile), 90) << zeile;
      grund += (grund.empty() ? "" : " ") + zeile;
    }
    EXPECT_EQ(grund, "nicht nachgewiesen: " + f.grund) << streifen;
    w18->Eigenschaften.Vollholz = vorher;
  }
}

// Concrete wall 21 (t = 24 cm, C20/25, EC 2: α_cc 0.85, γ_c 1.5) with the
// factor of the principal compressive stress fak = 0.04: at (3.50, 2.75)
// the governing load set gives n_yy = -124.35 kN/m without shear,
//   σ1d = 124.35/240 = 0.5181 N/mm²,
//   σRd = fak·α_cc·f_ck/γ_c = 0.04·0.85·20/1.5 = 0.4533 N/mm²,
//   U = 0.5181/0.4533 = 1.143 (114 %): exceeded.
// The driver answers 1 for it; its reinforcement (the wall minimum 0.36 /
// 1.80 cm²/m) and the stress are results. The row prints the stress and
// its utilisation with the reinforcement, the summary names the exceeded
// principal compressive stress, no stand-in "-1.00" or "***"; the overview
// shows 114 % not fulfilled with the final reinforcement (crack check 4.75 /
// 5.42 cm²/m).
TEST_F(Haus1_Beispiel_Test, ConcreteWallWithTheExceededPrincipalStress) {
  Objekt* w21 = const_cast<Objekt*>(Find(21));
  ASSERT_NE(w21, nullptr);
  Stahlbeton_Wandoptionen(w21->Eigenschaften.Stahlbeton).sigma_Rdmax_Faktor_EC2 = 0.04;
  Start_Calculation();
  ASSERT_EQ(Get_Calc_Error_Code(), 0);
  const Overview_Werte w = Get_Overview_Werte(*w21);
  EXPECT_NEAR(w.u, 124.353 / 240.0 / (0.04 * 0.85 * 20.0 / 1.5), 5e-4);
  EXPECT_NEAR(w.a_sv, 5.4245, 5e-4);
  EXPECT_NEAR(w.a_sh, 4.7465, 5e-4);
  const std::string doc = Write_Chapter(&Print_NachweisResults);
  const std::size_t von = doc.find(" Stahlbetonwandergebnisse (Bemessung)\n");
  ASSERT_NE(von, std::string::npos);
  const std::string wand = doc.substr(von, doc.find("#BOOKMARK", von) - von);
  EXPECT_NE(wand.find(" ╬{╬L 0 -1 -1 1 1}        3.50  2.75  -124.4    ---   0.36  1.80    0.52  114   maßg. ╠╬\\1d╬r\n"),
            std::string::npos)
      << wand;
  EXPECT_NE(wand.find("  ╬HFehler bei der Bemessung\n  maximale Hauptdruckspannung überschritten  ê  Nachweis "
                      "╬Hnicht╬r erfüllt\n"),
            std::string::npos)
      << wand;
  EXPECT_EQ(wand.find("maximale Bewehrung nicht ermittelbar"), std::string::npos) << wand;
  for (const char* stand_in : {"-1.00", "***"}) EXPECT_EQ(wand.find(stand_in), std::string::npos) << stand_in;
  const std::size_t nr = doc.find("2  0 16 « 21»");
  ASSERT_NE(nr, std::string::npos);
  const std::string streifen = doc.substr(nr, doc.find("2  0 16 «", nr + 1) - nr);
  for (const char* teil : {"« 114%»", "«! ? ! ? !»", "«    5.42 cm²/m»", "«    4.75 cm²/m»"})
    EXPECT_NE(streifen.find(teil), std::string::npos) << teil << "\n" << streifen;
}

namespace {

// One table block of a document as the print tool reads it: the layout
// line's heading and unit lines are the head, the lines after them up to
// "#END_OF_TEXT" the rows.
struct Gelesene_Tabelle {
  int zeile = 0;  // line number of "#SHOWTABLE"
  std::string titel;
  std::vector<std::string> kopf, zeilen;
};

std::vector<std::string> Zeilen_von(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = text.find('\n', from);
    lines.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  return lines;
}

std::vector<double> Zahlen(const std::string& line) {
  std::vector<double> v;
  std::istringstream in(line);
  double d = 0.0;
  while (in >> d) v.push_back(d);
  return v;
}

std::vector<Gelesene_Tabelle> Tabellen_lesen(const std::string& doc) {
  const std::vector<std::string> lines = Zeilen_von(doc);
  std::vector<Gelesene_Tabelle> tables;
  std::size_t i = 0;
  auto text = [&](std::size_t k) { return k < lines.size() ? lines[k] : std::string(); };
  while (i < lines.size()) {
    if (lines[i] != "#SHOWTABLE") {
      ++i;
      continue;
    }
    Gelesene_Tabelle t;
    t.zeile = static_cast<int>(i) + 1;
    const std::vector<double> counts = Zahlen(text(++i));
    int titles = 0;
    for (double c : counts) titles += static_cast<int>(c);
    for (int k = 0; k < titles; ++k) {
      const std::string l = text(++i);
      if (t.titel.empty() && l.find_first_not_of(' ') != std::string::npos) t.titel = l;
    }
    ++i;
    while (i < lines.size() && lines[i].find_first_not_of(" \t") == std::string::npos) ++i;
    const std::vector<double> layout = Zahlen(text(i++));
    if (layout.size() >= 4 && layout[2] == 0 && layout[3] == 0) continue;  // titles only
    if (layout.size() < 4) {
      ADD_FAILURE() << "line " << i << ": layout line «" << text(i - 1) << "»";
      continue;
    }
    const int rules = layout.size() >= 5 ? static_cast<int>(layout[4]) : 0;
    if (rules > 0 || (i < lines.size() && lines[i].empty())) ++i;
    const int head = static_cast<int>(layout[0]) + static_cast<int>(layout[1]);
    for (int k = 0; k < head; ++k) t.kopf.push_back(text(i++));
    while (i < lines.size() && lines[i].rfind("#", 0) != 0) t.zeilen.push_back(lines[i++]);
    tables.push_back(t);
  }
  return tables;
}

// The text of a line without its inline markup ("╬" and its code, inline
// objects "╬{…}").
std::string Ohne_Markup(const std::string& line) {
  std::string out;
  const std::string mark = "╬";
  for (std::size_t k = 0; k < line.size();) {
    if (line.compare(k, mark.size(), mark) == 0) {
      k += mark.size();
      if (k < line.size() && line[k] == '{') {
        const std::size_t end = line.find('}', k);
        k = end == std::string::npos ? line.size() : end + 1;
      } else if (k < line.size()) {
        ++k;
      }
      continue;
    }
    out += line[k++];
  }
  return out;
}

// A value of a data row: a number with a decimal point ("0.00", "-59.8").
bool Ist_Dezimalzahl(const std::string& word) {
  std::size_t k = word[0] == '-' || word[0] == '+' ? 1 : 0;
  const std::size_t point = word.find('.');
  if (point == std::string::npos || point == k || point + 1 == word.size()) return false;
  for (; k < word.size(); ++k)
    if (k != point && !std::isdigit(static_cast<unsigned char>(word[k]))) return false;
  return true;
}

std::vector<std::string> Woerter(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(Ohne_Markup(line));
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

// A line of values: two numbers with a decimal point or more.
bool Wie_Datenzeile(const std::string& line) {
  int numbers = 0;
  for (const std::string& w : Woerter(line)) numbers += Ist_Dezimalzahl(w);
  return numbers >= 2;
}

// A line of units only: no digit and every word a unit of the tables.
bool Wie_Einheitenzeile(const std::string& line) {
  static const std::vector<std::string> kUnits = {"-",    "m",     "mm",   "cm",   "cm²",   "cm²/m", "kN",
                                                  "kN/m", "kNm",   "kNm/m", "N",   "N/mm", "N/mm²", "MN/m²",
                                                  "%",    "°",     "kN/m²", "mm²", "s",     "1/s",   "MNm2"};
  const std::vector<std::string> words = Woerter(line);
  if (words.size() < 2) return false;
  for (const std::string& w : words)
    if (std::find(kUnits.begin(), kUnits.end(), w) == kUnits.end()) return false;
  return true;
}

}  // namespace

// The head a table announces in its layout line is the head it writes: the
// print tool takes as many lines into the head (repeated on every page the
// table runs on) as the layout names. The whole document of the example at
// each detail level, with wall 21 at fak 0.04 (its principal stress
// exceeded: the detailed wall table with its stress lines), read table by
// table: no head line is a line of values, and no table's first row is a
// unit line left out of its head. At "ausführlich" the table of wall 21's
// design points announced three heading lines and a unit line but wrote a
// group, a heading and a unit line, so its first row of values became its
// unit line.
TEST_F(Haus1_Beispiel_Test, EveryTableAnnouncesTheHeadItWrites) {
  Objekt* w21 = const_cast<Objekt*>(Find(21));
  ASSERT_NE(w21, nullptr);
  Stahlbeton_Wandoptionen(w21->Eigenschaften.Stahlbeton).sigma_Rdmax_Faktor_EC2 = 0.04;
  for (int stufe = 1; stufe <= 3; ++stufe) {
    SCOPED_TRACE("Detailstufe " + std::to_string(stufe));
    Set_Print_Switch(DS_DETAILSTUFE, stufe);
    Start_Calculation();
    ASSERT_EQ(Get_Calc_Error_Code(), 0);
    const std::string path = dir_ + "/DOC.QDL";
    ASSERT_EQ(Write_Document_To(path), 1);
    kuvo::test::Expect_Readable_Document_File(path);
    std::string bytes;
    ASSERT_TRUE(Read_File_Bytes(path, bytes));
    const std::vector<Gelesene_Tabelle> tables = Tabellen_lesen(Cp850_To_Utf8(bytes));
    EXPECT_GT(tables.size(), 50u);
    bool detailed = false;
    for (const Gelesene_Tabelle& t : tables) {
      detailed |= t.titel == " Stahlbetonwandergebnisse (Wand 21)";
      for (const std::string& h : t.kopf)
        EXPECT_FALSE(Wie_Datenzeile(h)) << "line " << t.zeile << " " << t.titel << ": head line «" << h << "»";
      if (!t.zeilen.empty()) {
        EXPECT_FALSE(Wie_Einheitenzeile(t.zeilen[0]))
            << "line " << t.zeile << " " << t.titel << ": first row «" << t.zeilen[0] << "»";
      }
    }
    EXPECT_EQ(detailed, stufe == 3);
  }
}
