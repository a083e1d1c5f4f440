// Pages of result tab 5: key plan transform, corner coordinates, the
// utilisation shown per material, the extremes table frame and the pages
// built from a calculated storey.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calc_fixture.h"
#include "common/widgets/progress.h"
#include "common/widgets/viewarea.h"
#include "distribution/pages.h"
#include "distribution/results.h"
#include "walltypes/concrete/stahlbeton_result.h"
#include "walltypes/masonry/mauerwerk.h"
#include "walltypes/solidtimber/vollholz.h"
#include "walltypes/steel/stahl_result.h"
#include "walltypes/timber/holz_result.h"
#include "walltypes/userdef/userdef.h"
#include "distribution/vloadsum.h"
#include "host/velkwin.h"
#include "model/project.h"
#include "common/textwidth.h"

using namespace kuvo;

namespace {

TEST(Pages_KeyPlan, PlanPointsToPixels) {
  struct Case {
    int x1, y1, x2, y2;
    double Lx, Ly, ox, oy, px, py;
    int sx, sy;
  };
  const Case cases[] = {
      // 20 × 10 m into 100 × 100: Lx/Ly = 2 > 1, s = 100/20 = 5, centre (50, 50)
      // takes the building centre (10, 5).
      {0, 0, 100, 100, 20, 10, 0, 0, 0, 0, 0, 25},
      {0, 0, 100, 100, 20, 10, 0, 0, 20, 10, 100, 75},
      {0, 0, 100, 100, 20, 10, 0, 0, 4, 6, 20, 55},
      // Wide item 200 × 50: Lx/Ly = 2 ≤ 4, s = 50/10 = 5, centre (110, 45).
      {10, 20, 210, 70, 20, 10, 0, 0, 0, 0, 60, 20},
      // Origin offsets move the building centre to (8, 4).
      {0, 0, 100, 100, 20, 10, 2, 1, -2, -1, 0, 25},
      // Truncation toward zero: −50.5 → −50, 0.5 → 0.
      {0, 0, 100, 100, 20, 10, 0, 0, -10.1, 5, -50, 50},
      {0, 0, 100, 100, 20, 10, 0, 0, 0.1, 5, 0, 50},
  };
  for (const Case& c : cases) {
    int sx = 0, sy = 0;
    Key_Plan_Point(c.x1, c.y1, c.x2, c.y2, c.Lx, c.Ly, c.ox, c.oy, c.px, c.py, &sx, &sy);
    EXPECT_EQ(sx, c.sx) << c.px << "," << c.py;
    EXPECT_EQ(sy, c.sy) << c.px << "," << c.py;
  }
}

TEST(Pages_Corners, CornersOfTheBuildingOutline) {
  // 15 m × 12 m with the outline 0.35 m off the plan origin.
  const double expected[4][2] = {{-0.35, -0.35}, {14.65, -0.35}, {-0.35, 11.65}, {14.65, 11.65}};
  for (int k = 1; k <= 4; ++k) {
    double x = 0, y = 0;
    Eckpunkt_Koordinaten(k, 15.0, 12.0, 0.35, 0.35, &x, &y);
    EXPECT_NEAR(x, expected[k - 1][0], 1e-12) << k;
    EXPECT_NEAR(y, expected[k - 1][1], 1e-12) << k;
  }
}

TEST(Pages_Overview, TypeTexts) {
  EXPECT_STREQ(Overview_Type_Text(MAT_HOLZ, 0), "Holztafel");
  EXPECT_STREQ(Overview_Type_Text(MAT_HOLZ, 1), "Holzstütze");
  EXPECT_STREQ(Overview_Type_Text(MAT_MAUERWERK, 1), "Mauerpfeiler");
  EXPECT_STREQ(Overview_Type_Text(MAT_STAHL, 0), "Stahlverband");
  EXPECT_STREQ(Overview_Type_Text(MAT_FREI, 1), "Sonstige");
  EXPECT_STREQ(Overview_Type_Text(MAT_VOLLHOLZ, 1), "Vollholzwand");
}

TEST(Pages_Overview, UtilisationByMaterialAndColumnFlag) {
  Stahlbetonwand_Result wall;
  wall.Zustand = 0;
  wall.Umax = 0.8;
  wall.ash_end_max = 2.5;
  wall.asv_end_max = 3.1;
  wall.Asz_links = 0.3;
  wall.Asz_rechts = 0.5;
  Overview_Werte w = Get_Overview_Werte(MAT_STAHLBETON, 0, &wall);
  EXPECT_DOUBLE_EQ(w.u, 0.8);
  EXPECT_DOUBLE_EQ(w.a_sh, 2.5);
  EXPECT_DOUBLE_EQ(w.a_sv, 3.1);
  EXPECT_DOUBLE_EQ(w.As_z, 0.5);  // the larger end

  Stahlbetonstuetze_Result failed;
  failed.Zustand = 1;
  failed.As_end = 7.0;
  w = Get_Overview_Werte(MAT_STAHLBETON, 1, &failed);
  EXPECT_DOUBLE_EQ(w.u, -1.0);  // "keine Angaben", no A_s
  EXPECT_DOUBLE_EQ(w.a_sh, 0.0);

  Stahlbetonstuetze_Result column;
  column.Zustand = 0;
  column.As_end = 4.5;
  w = Get_Overview_Werte(MAT_STAHLBETON, 1, &column);
  EXPECT_DOUBLE_EQ(w.u, 0.0);
  EXPECT_DOUBLE_EQ(w.a_sh, 4.5);

  Holzstuetze_Result timber;
  timber.eta_max = 0.4;
  EXPECT_DOUBLE_EQ(Get_Overview_Werte(MAT_HOLZ, 1, &timber).u, 0.4);
  // A record of the wrong kind reads as no record.
  EXPECT_DOUBLE_EQ(Get_Overview_Werte(MAT_HOLZ, 0, &timber).u, -1.0);
  // No record: user-defined 1000, solid timber column −1 (timber column
  // accessor), solid timber wall 0.
  EXPECT_DOUBLE_EQ(Get_Overview_Werte(MAT_FREI, 0, nullptr).u, 1000.0);
  EXPECT_DOUBLE_EQ(Get_Overview_Werte(MAT_FREI, 1, nullptr).u, 1000.0);
  EXPECT_DOUBLE_EQ(Get_Overview_Werte(MAT_VOLLHOLZ, 1, nullptr).u, -1.0);
  EXPECT_DOUBLE_EQ(Get_Overview_Werte(MAT_VOLLHOLZ, 0, nullptr).u, 0.0);
  EXPECT_DOUBLE_EQ(Get_Overview_Werte(9, 0, nullptr).u, 0.0);
}

TEST(Pages_Overview, ReinforcementTextsOfConcreteRows) {
  struct Case {
    Overview_Werte w;
    bool column;
    std::vector<std::pair<int, std::string>> texts;
  };
  const Case cases[] = {
      // A_s,z of 0.1 cm² is not shown, 0.11 cm² with two decimals.
      {{0.5, 2.54, 3.06, 0.1}, false, {{155, "2.5 cm²/m"}, {235, "3.1 cm²/m"}}},
      {{0.5, 2.54, 3.06, 0.11}, false, {{155, "2.5 cm²/m"}, {235, "3.1 cm²/m"}, {315, "0.11 cm²"}}},
      {{0.0, 4.46, 0, 0}, true, {{160, "4.5 cm²"}}},
      // A failed design shows no reinforcement.
      {{-1.0, 4.46, 0, 0}, true, {}},
      {{-1.0, 2.5, 3.0, 1.0}, false, {}},
  };
  for (const Case& c : cases) {
    const auto got = Overview_Reinforcement_Texts(c.w, c.column);
    ASSERT_EQ(got.size(), c.texts.size()) << c.w.As_z;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].dx, c.texts[i].first);
      EXPECT_EQ(got[i].text, c.texts[i].second);
    }
  }
}

class Pages_Test : public kuvo_test::Calc_Test {
 protected:
  void SetUp() override {
    Calc_Test::SetUp();
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    host::Reset_Host(1280, 1024);
    Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Test", 0);
    page_ = Create_Scrollable_Area(180, 0, 1200, 900, 0, 0);
    Set_Result_Page_Area(page_);
  }
  void TearDown() override {
    Set_Result_Page_Area(-1);
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    Calc_Test::TearDown();
  }
  std::vector<const View_Area_Item*> Items(Item_Kind kind) const {
    std::vector<const View_Area_Item*> out;
    for (const auto& it : View_Area_Record(page_)->items)
      if (it->kind == kind) out.push_back(it.get());
    return out;
  }
  const View_Area_Item* Text(const std::string& t) const {
    for (const auto* it : Items(Item_Kind::Text))
      if (it->text == t) return it;
    return nullptr;
  }
  int page_ = -1;
};

TEST_F(Pages_Test, TableFrameGrowsWithTheFlaggedRows) {
  Objekt_Extremes rec;
  rec.flag[2] = 1;   // max H
  rec.flag[10] = 1;  // min H
  rec.flag[3] = 1;   // max V
  ASSERT_EQ(Count_Extremes_Rows(rec), 3);
  Draw_Extremes_Table_Frame(page_, 50, 100, rec);
  // Bottom rule at y + 42 + 18·3 = 196, verticals from 100 down to it.
  int bottom = 0, verticals = 0;
  for (const auto* l : Items(Item_Kind::Line)) {
    if (l->y1 == l->y2) bottom = std::max(bottom, l->y1);
    if (l->x1 == l->x2) {
      ++verticals;
      EXPECT_EQ(l->y1, 100);
      EXPECT_EQ(l->y2, 196);
    }
  }
  EXPECT_EQ(bottom, 196);
  EXPECT_EQ(verticals, 4);
  Objekt_Extremes none;
  Clear_Area_Items(page_);
  Draw_Extremes_Table_Frame(page_, 50, 100, none);
  for (const auto* l : Items(Item_Kind::Line))
    if (l->x1 == l->x2) {
      EXPECT_EQ(l->y2, 142);  // a frame with no rows
    }
}

TEST_F(Pages_Test, PagesOfTheHandStorey) {
  Hand_Storey();
  Start_Calculation();
  ASSERT_EQ(Get_Calc_Error_Code(), 0);
  if (Get_Situation_Extremes(SIT_SUV) == nullptr) GTEST_SKIP() << "no design situation formed";
  // Overview: three walls, then the column table 45 below the next free row
  // (70 + 3·20 = 130 → first column row 175, head 150).
  Fill_Ausnutzung_Overview_Page();
  ASSERT_NE(Text("Stütze"), nullptr);
  EXPECT_EQ(Text("Stütze")->y1, 150);
  ASSERT_NE(Text("Sonstige"), nullptr);
  // User-defined cards: walls first at x = 20, 370, 720, the column at 1070;
  // each title 20 pixels into its card's head band.
  Fill_Frei_Result_Page();
  ASSERT_NE(Text("Wand 1"), nullptr);
  EXPECT_EQ(Text("Wand 1")->x1, 20 + 20);
  ASSERT_NE(Text("Stütze 4"), nullptr);
  EXPECT_EQ(Text("Stütze 4")->x1, 20 + 350 * 3 + 20);
  ASSERT_NE(Text("freies Material,  Länge = 4.00 m"), nullptr);
  // No masonry in the storey: an empty page.
  Fill_Mauerwerk_Result_Page();
  EXPECT_TRUE(Items(Item_Kind::Custom).empty());
  // Corner page without earthquake storeys: three combinations per card.
  Fill_Eckpunkt_Verschiebungen_Page();
  ASSERT_NE(Text("Punkt 4"), nullptr);
  EXPECT_EQ(Text("Punkt 4")->x1, 20 + 350 * 3 + 40);
  const Basics_Daten& b = Basics();
  char buf[96];
  std::snprintf(buf, sizeof buf, "bei x = %.2f m, y = %.2f m", b.Lx - b.ox, b.Ly - b.oy);
  EXPECT_NE(Text(buf), nullptr);
}

// What tab 5 shows, as the text the results comparison compares: the hand
// storey with one variable action (γ 1.5) whose load case puts
// qa = qe = 30 kN/m on wall 1 (4 m). Worked by hand: the characteristic
// extremes of wall 1 take qa = qe = 30.00 kN/m without horizontal load
// (the rows of the flagged extremes whose texts agree share one label),
// the design ones 1.5 · 30 = 45.00, as does the persistent and transient
// situation; the sum of the vertical loads is 30 · 4 = 120 kN
// characteristic, 180 kN design, at the wall's centre x = 2.00 m, y = 0;
// the unloaded wall 2 and column 4 show 0 % in the overview.
TEST_F(Pages_Test, TabTextHoldsTheValuesOfThePages) {
  Hand_Storey();
  Einwirkung* q = kuvo_test::Factor_Action(EWT_VERAENDERLICH, 0, 1.5, 0.0);
  Lastfall* l = New_Lastfall(LFA_NORMAL, q);
  l->wandlasten[0].qa = 30.0;
  l->wandlasten[0].qe = 30.0;
  Start_Calculation();
  ASSERT_EQ(Get_Calc_Error_Code(), 0);
  const std::string text = Extremes_Tab_Text();
  const char* const expected[] = {
      "Extremale (charakteristisch)\n Wand 1\n"
      "  max qa, max qe, max V, max Ma, max Me, max Va, max Ve  30.00 30.00 0.00  aus Lastfall: [1]\n",
      "Extremale (faktorisiert)\n Wand 1\n"
      "  max qa, max qe, max V, max Ma, max Me, max Va, max Ve  45.00 45.00 0.00  aus Lastfall: 1.50*[1]\n",
      "Summe der V-Lasten\n",
      " 120 2.00 0.00\n",
      " 180 2.00 0.00\n",
      "Situation 5\n Wand 1\n  max qa, max qe, max V, max Ma, max Me, max Va, max Ve  45.00 45.00 0.00  ",
      "Überblick\n",
      " Wand 2  Sonstige  0%\n",
      " Stütze 4  Sonstige  0%\n",
  };
  for (const char* part : expected) EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  // A situation the calculation did not form is named.
  EXPECT_NE(text.find("Situation 6 nicht gebildet\n"), std::string::npos);
  // A wall of length 0 stops the next calculation: every page of the tab
  // shows the error (code 2) instead of the extremes an earlier pass left;
  // the tree still lists the action.
  Wall(5, 1, 1, 1, 1);
  Start_Calculation();
  ASSERT_EQ(Get_Calc_Error_Code(), CALC_LAENGE_NULL);
  const std::string failed = Extremes_Tab_Text();
  EXPECT_NE(failed.find("Baum:  Summe der V-Lasten\n"), std::string::npos) << failed;
  EXPECT_EQ(failed.substr(failed.find("Fehler")), "Fehler bei der Berechnung, Code 2\n") << failed;
  EXPECT_EQ(failed.find("Extremale"), std::string::npos) << failed;
}

TEST_F(Pages_Test, VerticalLoadSumsPanel) {
  VLoad_Sum_Char()[0] = {1234.4, 5.126, 3.3};
  VLoad_Sum_Design()[1] = {1666.0, -0.5, 12.0};
  VLoad_Sum_Char()[5] = {999.0, 1.0, 2.0};
  // Right-aligned texts end at x; the normal font is 7 pixels a character.
  auto at = [&](int x, int y) -> std::string {
    for (const auto* it : Items(Item_Kind::Text))
      if (it->x1 + 7 * static_cast<int>(it->text.size()) == x && it->y1 == y) return it->text;
    return "-";
  };
  struct Case {
    int anzahl_eq;
    bool row5;
  };
  for (const Case c : {Case{0, false}, Case{2, true}}) {
    Extraloads().Anzahl_EQ = c.anzahl_eq;
    Draw_Total_VLoads_Panel(page_);
    // Characteristic row 0 at y 159: V "%.0f", V·0.1 in t, xg, yg.
    EXPECT_EQ(at(200, 159), "1234");
    EXPECT_EQ(at(289, 159), "123.4");
    EXPECT_EQ(at(365, 159), "5.13");
    EXPECT_EQ(at(441, 159), "3.30");
    // Design row 1 at 355 + 18.
    EXPECT_EQ(at(200, 373), "1666");
    EXPECT_EQ(at(289, 373), "166.6");
    EXPECT_EQ(at(365, 373), "-0.50");
    EXPECT_EQ(at(441, 373), "12.00");
    // The earthquake row (159 + 5·18) only with earthquake storeys.
    EXPECT_EQ(at(200, 249), c.row5 ? "999" : "-");
    // Its label stands beside it in both tables, never without values.
    int labels = 0;
    for (const auto* it : Items(Item_Kind::Text))
      if (it->text == "Erdbeben" && it->x1 == 40 && (it->y1 == 249 || it->y1 == 445)) ++labels;
    EXPECT_EQ(labels, c.row5 ? 2 : 0);
  }
  Extraloads().Anzahl_EQ = 0;
}

TEST_F(Pages_Test, ActionPageNamesTheDesignSituationByType) {
  Hand_Storey();
  Start_Calculation();
  ASSERT_EQ(Get_Calc_Error_Code(), 0);
  Einwirkung* e = nullptr;
  for (Einwirkung* a = Get_Loadstructure().head; a != nullptr; a = a->next)
    if (a->extremes != nullptr && !a->extremes->extremes_k.empty()) e = a;
  if (e == nullptr) GTEST_SKIP() << "no action with extremes";
  const int type = e->type;
  struct Case {
    int type;
    const char* text;
  };
  const Case cases[] = {{EWT_ERDBEBEN, "für die Erdbeben-Bemessungssituation"},
                        {EWT_SONDERLAST, "für die außergewöhnliche Bemessungssituation"},
                        {EWT_VERAENDERLICH, "für die ständige und vorübergehende Bemessungssituation"}};
  for (const Case& c : cases) {
    e->type = c.type;
    Fill_Einwirkung_Extremes_Page(e);
    EXPECT_NE(Text(c.text), nullptr) << c.type;
    ASSERT_NE(Text("Extremale (charakteristisch)"), nullptr);
    EXPECT_EQ(Text("Extremale (charakteristisch)")->y1, 200);
  }
  e->type = type;
}

TEST_F(Pages_Test, NoDesignSituationMeansEmptyPages) {
  // No calculation: no situation extremes.
  Fill_Ausnutzung_Overview_Page();
  EXPECT_TRUE(View_Area_Record(page_)->items.empty());
  Fill_Nachweislasten_Page(0);
  EXPECT_TRUE(View_Area_Record(page_)->items.empty());
  Fill_Holztafel_Result_Page();
  EXPECT_TRUE(View_Area_Record(page_)->items.empty());
}


// The reinforcement heads of the overview stand each between two of the
// rules at 328, 408, 488 and the head line's end at 570.
TEST_F(Pages_Test, OverviewReinforcementHeadsStayBetweenTheirRules) {
  Hand_Storey();
  Start_Calculation();
  ASSERT_EQ(Get_Calc_Error_Code(), 0);
  if (Get_Situation_Extremes(SIT_SUV) == nullptr) GTEST_SKIP() << "no design situation formed";
  Fill_Ausnutzung_Overview_Page();
  const std::pair<const char*, std::pair<int, int>> heads[] = {
      {"erf. as(hor)", {328, 408}}, {"erf. as(ver)", {408, 488}}, {"erf. As(Zug)", {488, 570}}};
  for (const auto& [text, rules] : heads) {
    const View_Area_Item* it = Text(text);
    ASSERT_NE(it, nullptr) << text;
    EXPECT_GT(it->x1, rules.first) << text;
    EXPECT_LT(it->x1 + Get_Font_Text_Width(text, it->font), rules.second) << text;
  }
  // The column table's head right of its last rule at 328.
  const View_Area_Item* as = Text("erf. As(ver)");
  ASSERT_NE(as, nullptr);
  EXPECT_GT(as->x1, 328);
}

// The type texts of the overview stand between the row's picture (to x 93)
// and the rule at 173, the columns' head "Stütze" between the head line's
// start at 20 and the rule at 66. The hand storey's rows show "Sonstige";
// every other type text, set in the font the page gives the type cells, is
// measured at the same place.
TEST_F(Pages_Test, OverviewTypeTextsStayInsideTheirColumn) {
  Hand_Storey();
  Start_Calculation();
  ASSERT_EQ(Get_Calc_Error_Code(), 0);
  if (Get_Situation_Extremes(SIT_SUV) == nullptr) GTEST_SKIP() << "no design situation formed";
  Fill_Ausnutzung_Overview_Page();
  const View_Area_Item* row = Text("Sonstige");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->x1, 93);
  for (int material = 0; material < 6; ++material)
    for (int column = 0; column < 2; ++column) {
      const char* t = Overview_Type_Text(material, column);
      EXPECT_LT(row->x1 + Get_Font_Text_Width(t, row->font), 173) << t;
    }
  const View_Area_Item* head = Text("Stütze");
  ASSERT_NE(head, nullptr);
  EXPECT_GT(head->x1, 20);
  EXPECT_LT(head->x1 + Get_Font_Text_Width("Stütze", head->font), 66);
}

}  // namespace
