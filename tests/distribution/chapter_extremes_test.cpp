// Chapters of the extreme loads and deformations: the load-case cell text,
// the wall, column and corner tables and the switches.
#include <gtest/gtest.h>

#include <string>

#include "distribution/chapter_results.h"
#include "distribution/extremes.h"
#include "loads/actions.h"
#include "document/printprops.h"
#include "model/project.h"
#include "tests/distribution/calc_fixture.h"
#include "tests/distribution/chapter_golden.h"

namespace {

using namespace kuvo;
using kuvo_test::Write_Chapter;

TEST(LoadCase_Text_Test, CellTexts) {
  struct Case {
    const char* text;
    const char* cell;
  };
  const Case cases[] = {
      {"aus Lastfall:\n[3] + 1.35*[4]", "   ╬D╬H[3]╬r+1.35*╬H[4]╬r"},
      {"aus Lastfall:\n1.00 * ( [3] + [4] )\n", "   ╬D╬H[3]╬r+╬H[4]╬r"},
      {"aus Lastfall:\n1.50 * ( [3] )\n + 1.00 * ( [5] )\n", "   ╬D1.50*╬H[3]╬r+╬H[5]╬r"},
      // Only a whole factor 1.00 is dropped: 11.00 stays 11.00.
      {"aus Lastfall:\n11.00 * ( [2] )\n", "   ╬D11.00*╬H[2]╬r"},
      {"aus Lastfall:\n", "   ╬D"},
  };
  for (const Case& c : cases) EXPECT_EQ(Format_LoadCase_Text(c.text), c.cell) << c.text;
}

class Chapter_Extremes_Test : public kuvo_test::Calc_Test {
 protected:
  void SetUp() override {
    Calc_Test::SetUp();
    Reset_PrintProps();
    for (auto& k : Kapitel_Kommentare()) k.Drucken = 0;
  }
  void TearDown() override {
    Reset_PrintProps();
    Calc_Test::TearDown();
  }

  // Two walls and a column with one action "Eigenlast" whose
  // characteristic extremes are set by hand.
  Einwirkung* Storey(bool with_column = true) {
    Objekt* w1 = Wall(1, 0, 0, 2, 0);
    Objekt* w2 = Wall(2, 0, 5, 4, 5);
    Objekt* c3 = with_column ? Column(3, 6, 6) : nullptr;
    Einwirkung* e = New_Einwirkung();
    Set_Einwirkung_Name(e, "Eigenlast");
    Renew_Display_Text(e);
    auto& k = Get_Einwirkung_Extremes(*e).extremes_k;
    Objekt_Extremes r1;
    r1.objekt = w1;
    r1.flag[K_QA] = 1;  // one entry: all extremes from one load case
    r1.maxRow[K_QA] = {12.5, 7.25, 3.0, 0, 0, 0, 0, 0};
    r1.Set_Entry_Text(K_QA, std::string("aus Lastfall:\n[1] + [2]"));
    Objekt_Extremes r2;
    r2.objekt = w2;
    r2.flag[K_H] = 1;
    r2.flag[8 + K_QE] = 1;
    r2.maxRow[K_H] = {1.0, 2.0, 4.5, 0, 0, 0, 0, 0};
    r2.Set_Entry_Text(K_H, std::string("aus Lastfall:\n1.35*[1]"));
    r2.minRow[K_QE] = {-1.0, -2.5, 0.0, 0, 0, 0, 0, 0};
    r2.Set_Entry_Text(8 + K_QE, std::string("aus Lastfall:\n[2]"));
    k = {r1, r2};
    if (c3 != nullptr) {
      Objekt_Extremes r3;
      r3.objekt = c3;
      r3.maxRow[0][0] = 40.0;
      r3.Set_Entry_Text(0, std::string("aus Lastfall:\n[1]"));
      r3.minRow[0][0] = -5.0;
      k.push_back(r3);
    }
    return e;
  }
};

// Golden file read against the chapter's definition: heading, section
// "Einwirkung 1: Eigenlast", wall table (wall 1 one row "max qa" with qa in
// bold; wall 2 "max H" and "min qe"), column table (max 40.00, min -5.00);
// no design tables since extremes_d is absent.
TEST_F(Chapter_Extremes_Test, ActionChapterGolden) {
  Storey();
  kuvo_test::Expect_Golden(Write_Chapter(&Print_Extremes_of_Einwirk), "extremes_of_actions.qdl");
}

TEST_F(Chapter_Extremes_Test, NoColumnTableWithoutColumns) {
  Storey(false);
  const std::string text = Write_Chapter(&Print_Extremes_of_Einwirk);
  EXPECT_NE(text.find(" extremale Wandlasten (k) aus Einwirkung 1: Eigenlast\n"), std::string::npos);
  EXPECT_EQ(text.find("Stützenlasten"), std::string::npos);
}

TEST_F(Chapter_Extremes_Test, SwitchesOffMeanNoChapter) {
  Storey();
  for (int s = 54; s <= 57; ++s) Set_Print_Switch(s, 0);
  EXPECT_TRUE(Write_Chapter(&Print_Extremes_of_Einwirk).empty());
  for (int s = 59; s <= 70; ++s) Set_Print_Switch(s, 0);
  Set_Print_Switch(91, 0);
  Set_Print_Switch(92, 0);
  EXPECT_TRUE(Write_Chapter(&Print_Extremes).empty());
  for (int s : {72, 73, 74, 90}) Set_Print_Switch(s, 0);
  EXPECT_TRUE(Write_Chapter(&Print_Deformations).empty());
}

TEST_F(Chapter_Extremes_Test, NoSituationsFormedGivesHeadingOnly) {
  Storey();
  const std::string text = Write_Chapter(&Print_Extremes);
  EXPECT_NE(text.find("extremale Nachweislasten"), std::string::npos);
  EXPECT_EQ(text.find("#SHOWTABLE"), std::string::npos);
}

// Corners at (-ox, -oy), (Lx - ox, -oy), (-ox, Ly - oy), (Lx - ox, Ly - oy):
// with ox = oy = 0.35, Lx = 15, Ly = 12 the first is x = -0.35, y = -0.35,
// the last x = 14.65, y = 11.65.
TEST_F(Chapter_Extremes_Test, CornerTableCoordinates) {
  Basics().ox = 0.35;
  Basics().oy = 0.35;
  Basics().Lx = 15.0;
  Basics().Ly = 12.0;
  Set_Print_Switch(73, 0);
  Set_Print_Switch(74, 0);
  Set_Print_Switch(90, 0);
  const std::string text = Write_Chapter(&Print_Deformations);
  EXPECT_NE(text.find(" extremale Eckpunktverschiebungen (QS)\n für die quasiständige Kombination\n"),
            std::string::npos);
  EXPECT_NE(text.find(" ╬H    1╬r   x =  -0.35   ╬Hmax ux╬r  ╬H    0.0000╬r     0.0000     0.0000\n"),
            std::string::npos);
  EXPECT_NE(text.find("\n ╬{╬L}╬H    4╬r   x =  14.65   ╬Hmax ux╬r "), std::string::npos);
  EXPECT_NE(text.find("   y =  11.65   ╬Hmax uy╬r      0.0000 ╬H    0.0000╬r     0.0000\n"), std::string::npos);
  EXPECT_EQ(text.find("(H)"), std::string::npos);
}

}  // namespace
