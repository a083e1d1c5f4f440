// Result tab 3: number scaling of the info panel, the turn of the view,
// the central projection of the perspective views and the plan shading.
#include <gtest/gtest.h>

#include <cmath>

#include "calc_fixture.h"
#include "common/widgets/progress.h"
#include "common/widgets/viewarea.h"
#include "distribution/pages.h"
#include "distribution/plangraphics.h"
#include "distribution/tab3.h"
#include "host/velkwin.h"
#include "common/textwidth.h"

using namespace kuvo;

namespace {

using Matrix = std::array<std::array<double, 6>, 6>;

TEST(Tab3_Scaling, LargestEntryBroughtToOneOrMore) {
  struct Case {
    double max_entry;  // placed at [2][3]
    double other;      // placed at [0][0]
    int exponent;
    const char* max_text;
    const char* other_text;
  };
  const Case cases[] = {
      // 0.0004 m/kN: ×10⁴ → 4.0000, exponent 3 − 4 = −1.
      {0.0004, 0.0001, -1, "4.0000", "1.0000"},
      // Already ≥ 1: unscaled, exponent 3.
      {2.5, 0.00001, 3, "2.5000", "0"},
      // Negative largest entry counts by magnitude: 0.03 → ×100.
      {-0.03, 0.0000002, 1, "-3.0000", "0"},
      {0.00123456, -0.0005, 0, "1.2346", "-0.5000"},
  };
  for (const Case& c : cases) {
    Matrix F{};
    F[2][3] = c.max_entry;
    F[0][0] = c.other;
    const Info_Panel_Scaling s = Scale_Info_Panel_Compliance(F);
    EXPECT_EQ(s.exponent, c.exponent) << c.max_entry;
    EXPECT_EQ(s.text[2][3], c.max_text) << c.max_entry;
    EXPECT_EQ(s.text[0][0], c.other_text) << c.max_entry;
    EXPECT_EQ(s.zero[0][0], std::string(c.other_text) == "0");
    EXPECT_EQ(s.text[5][5], "0");  // untouched entries print as zero
    EXPECT_TRUE(s.zero[5][5]);
  }
}

TEST(Tab3_Scaling, AllZeroMatrixKeepsExponentThree) {
  const Info_Panel_Scaling s = Scale_Info_Panel_Compliance(Matrix{});
  EXPECT_EQ(s.exponent, 3);
  EXPECT_DOUBLE_EQ(s.s, 1.0);
  for (const auto& row : s.text)
    for (const auto& t : row) EXPECT_EQ(t, "0");
}

// The exponent written raised after "× 10": a negative one with the minus
// sign U+2212 (bytes E2 88 92), not the hyphen.
TEST(Tab3_Scaling, ExponentTextTakesTheMinusSign) {
  const struct {
    int exponent;
    const char* text;
  } kCases[] = {{-4, "\xE2\x88\x92" "4"}, {-12, "\xE2\x88\x92" "12"}, {0, "0"}, {3, "3"}};
  for (const auto& c : kCases) EXPECT_EQ(Exponent_Text(c.exponent), c.text) << c.exponent;
}

TEST(Tab3_View, TurnButtonsChangeTheAnglesByFiveDegrees) {
  Get_Results_View() = Results_View{};
  for (int i = 0; i < 3; ++i) Turn_Results_View(4);  // "nach rechts drehen"
  const Results_View& v = Get_Results_View();
  EXPECT_NEAR(v.azimuth * 180.0 / M_PI, 65.0, 1e-9);
  EXPECT_NEAR(v.elevation * 180.0 / M_PI, 85.0, 1e-9);
  // (−sin 65°·250, cos 65°·250, sin 85°·250)
  EXPECT_NEAR(v.vx, -226.576947, 1e-5);
  EXPECT_NEAR(v.vy, 105.654565, 1e-5);
  EXPECT_NEAR(v.vz, 249.048675, 1e-5);
  Turn_Results_View(1);  // flatter
  Turn_Results_View(1);
  Turn_Results_View(3);  // left
  EXPECT_NEAR(v.elevation * 180.0 / M_PI, 75.0, 1e-9);
  EXPECT_NEAR(v.azimuth * 180.0 / M_PI, 60.0, 1e-9);
  Turn_Results_View(0);  // recomputes only
  EXPECT_NEAR(v.azimuth * 180.0 / M_PI, 60.0, 1e-9);
  Get_Results_View() = Results_View{};
}

TEST(Tab3_View, ProjectPointByHand) {
  struct Case {
    double vx, vy, vz, px, py, pz;
    double u, v, depth;
  };
  const Case cases[] = {
      // Horizontal view along +y (lh = L = D = 250): x maps straight to u.
      {0, 250, 0, 1, 0, 0, 1.0, 0.0, 0.0},
      // A point towards the eye: depth 10, f = 250/240; no offset to scale.
      {0, 250, 0, 0, 10, 0, 0.0, 0.0, 10.0},
      // Height 5: depth 5, w0 = −5, f = 250/245.
      {0, 250, 0, 0, 0, 5, 0.0, -5.0 * 250.0 / 245.0, 5.0},
      // View (0, 30, 40): lh 30, L = D = 50.
      {0, 30, 40, 2, 0, 0, 2.0, 0.0, 0.0},
      // depth 150/50 = 3, w0 = 150·40/(30·50) = 4, f = 50/47.
      {0, 30, 40, 0, 5, 0, 0.0, 4.0 * 50.0 / 47.0, 3.0},
      // depth 10·30/50 = 6, w0 = −6, f = 50/44.
      {0, 30, 40, 0, 0, 10, 0.0, -6.0 * 50.0 / 44.0, 6.0},
      // View (30, 0, 40): u0 = −py·30/30.
      {30, 0, 40, 0, 3, 0, -3.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    double u = 0, v = 0, d = 0;
    Project_Point(c.vx, c.vy, c.vz, c.px, c.py, c.pz, &u, &v, &d);
    EXPECT_NEAR(u, c.u, 1e-12);
    EXPECT_NEAR(v, c.v, 1e-12);
    EXPECT_NEAR(d, c.depth, 1e-12);
  }
}

TEST(Tab3_Plan, ShadeAndForceLabel) {
  EXPECT_EQ(Plan_Force_Shade(5.0, 5.0), 0);      // the largest force: pure red
  EXPECT_EQ(Plan_Force_Shade(-0.5, 5.0), 198);   // a tenth: RGB 255, 198, 198
  EXPECT_EQ(Plan_Force_Shade(0.0, 5.0), 220);
  EXPECT_EQ(Plan_Force_Shade(1.0, 0.0), 220);    // no force at all
  EXPECT_EQ(Plan_Force_Text(0.25), "250 N");
  EXPECT_EQ(Plan_Force_Text(-0.5), "500 N");
  EXPECT_EQ(Plan_Force_Text(0.0004), "0 N");      // outlined grey, no label
}

class Tab3_Page : public kuvo_test::Calc_Test {
 protected:
  void SetUp() override {
    Calc_Test::SetUp();
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    host::Reset_Host(1280, 1024);
    Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Test", 0);
    list_ = Create_Scrollable_Area(0, 0, 170, 700, 0, 0);
    page_ = Create_Scrollable_Area(180, 0, 1200, 900, 0, 0);
    Set_Result_Page_Area(page_);
    Set_Current_Results_View(1);
    Set_Results_Tab_Click(0, 0);
  }
  void TearDown() override {
    Set_Result_Page_Area(-1);
    Set_Current_Results_View(1);
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    Calc_Test::TearDown();
  }
  int Count(int area, Item_Kind kind) const {
    int n = 0;
    for (const auto& it : View_Area_Record(area)->items) n += it->kind == kind ? 1 : 0;
    return n;
  }
  bool Has_Text(int area, const std::string& t) const {
    for (const auto& it : View_Area_Record(area)->items)
      if (it->kind == Item_Kind::Text && it->text == t) return true;
    return false;
  }
  int list_ = -1, page_ = -1;
};

TEST_F(Tab3_Page, FirstVisitShowsTheInfoPanelWithEntryOneHighlighted) {
  Hand_Storey();
  Start_Calculation();
  ASSERT_EQ(Get_Calc_Error_Code(), 0);
  Fill_Results_Tab(list_);
  ASSERT_EQ(Count(list_, Item_Kind::Box), 1);
  for (const auto& it : View_Area_Record(list_)->items)
    if (it->kind == Item_Kind::Box) {
      EXPECT_EQ(it->y1, 25 - 11);
    }
  EXPECT_EQ(Count(list_, Item_Kind::Button), 0);  // no turn buttons on view 1
  EXPECT_EQ(Count(list_, Item_Kind::Hotspot), 10);
  // The centre S of the hand storey is printed with "%.3f m".
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f m", Get_Calc_Ergebnisse().kennwerte.xS);
  EXPECT_TRUE(Has_Text(page_, buf));
}

TEST_F(Tab3_Page, PerspectiveViewHasTurnButtonsOnlyWhileTheCalculationIsValid) {
  Hand_Storey();
  Start_Calculation();
  ASSERT_EQ(Get_Calc_Error_Code(), 0);
  Set_Results_Tab_Click(3, 0);
  Fill_Results_Tab(list_);
  EXPECT_EQ(Get_Current_Results_View(), 3);
  EXPECT_EQ(Count(list_, Item_Kind::Button), 4);
  Delete_All_Objects();
  Wall(1, 0, 0, 4, 0);
  Start_Calculation();
  ASSERT_EQ(Get_Calc_Error_Code(), 1);
  Fill_Results_Tab(list_);
  EXPECT_EQ(Count(list_, Item_Kind::Button), 0);
  EXPECT_EQ(Count(list_, Item_Kind::Picture), 0);  // no compass
  EXPECT_TRUE(Has_Text(page_, "Die Anzahl der definierten Wandscheiben ist kleiner als 3"));
}


// The list area of the main sheet is 163 pixels wide (x 12 to 175): every
// entry and heading ends inside it, an emphasised text one pixel later
// (its second copy).
TEST_F(Tab3_Page, EveryEntryAndHeadingFitsTheListArea) {
  Hand_Storey();
  Start_Calculation();
  ASSERT_EQ(Get_Calc_Error_Code(), 0);
  Fill_Results_Tab(list_);
  int texts = 0;
  for (const auto& it : View_Area_Record(list_)->items) {
    if (it->kind != Item_Kind::Text) continue;
    ++texts;
    const int right = it->x1 + Get_Font_Text_Width(it->text.c_str(), it->font) + (it->x2 != 0 ? 1 : 0);
    EXPECT_LE(right, 175 - 12) << it->text;
  }
  EXPECT_EQ(texts, 10 + 7);  // ten entries, seven heading lines
}

}  // namespace
