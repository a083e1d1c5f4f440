// Floor diaphragm positions in plan: transform, hit test, wall picking,
// preselection and the frame spanned with the mouse.
#include <cmath>
#include <vector>

#include "common/widgets/viewarea.h"
#include "exchange/kwex_plan.h"
#include "host/backend.h"
#include "host/velkwin.h"
#include "kwex_fixture.h"

namespace kwex_test {
namespace {

using namespace kuvo;

class Kwex_Plan_Test : public Kwex_Test {
 protected:
  void SetUp() override {
    Kwex_Test::SetUp();
    Basics().ox = Basics().oy = 0.0;
    Basics().Lx = 15.0;
    Basics().Ly = 12.0;
    Set_Pick_Tolerance(3);
    Picked_Position() = nullptr;
    Wall_Pick_Pending() = 0;
    // 10 px per m, plan origin at the screen origin.
    Positionsplan_Transform() = Positionsplan_Transform_Werte{10.0, 0.0, 0.0, 0, 0};
  }
  void TearDown() override {
    Basics() = Basics_Daten{};
    Kwex_Test::TearDown();
  }
  // A wall from (x, y) of length 10 m under the angle a (degrees).
  static void Wall(double x, double y, double a_deg) {
    const double a = a_deg * M_PI / 180.0;
    Create_Wandscheibe(Get_Objekt_Count() + 1, x, y, x + 10 * std::cos(a), y + 10 * std::sin(a),
                       Default_Eigenschaften());
  }
  Deckentafelposition* Current() {
    Deckentafelposition* p = Create_Deckentafelposition();
    Deckentafel_List().current = p;
    return p;
  }
};

// (600 - 30) / 15 = 38.0 and (400 - 30) / 12 = 30.83: the smaller holds.
TEST_F(Kwex_Plan_Test, SlabFitsThePlanAt30_83PixelsPerMetre) {
  Fit_Positionsplan_Transform(nullptr, 0, 0, 600, 400);
  EXPECT_NEAR(Positionsplan_Transform().scale, 370.0 / 12.0, 1e-12);
  EXPECT_EQ(Positionsplan_Transform().screen_x, 300);
  EXPECT_DOUBLE_EQ(Positionsplan_Transform().plan_x, 7.5);
  // A position without a spanned frame shows the slab: no division by zero.
  Deckentafelposition p;
  p.xa = p.xe = 2.0;
  p.ye = 5.0;
  Fit_Positionsplan_Transform(&p, 0, 0, 600, 400);
  EXPECT_NEAR(Positionsplan_Transform().scale, 370.0 / 12.0, 1e-12);
  // A frame 4 m x 2 m with margin 70: min(530 / 4, 330 / 2) = 132.5.
  p.xe = 6.0;
  p.ya = 3.0;
  Fit_Positionsplan_Transform(&p, 0, 0, 600, 400);
  EXPECT_DOUBLE_EQ(Positionsplan_Transform().scale, 132.5);
  EXPECT_EQ(Plan_to_Screen_X(2.0), 300 - 265);
}

// Line (100, 100)-(200, 100), tolerance 8.
TEST_F(Kwex_Plan_Test, HitTestWithinTolerance) {
  Set_Pick_Tolerance(8);
  struct Case {
    int px, py, hit;
  } cases[] = {{150, 108, 1}, {150, 109, 0}, {150, 92, 1}, {205, 100, 1}, {209, 100, 0}, {95, 104, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(Is_Point_Near_Line(100, 100, 200, 100, c.px, c.py), c.hit) << c.px << "," << c.py;
  EXPECT_EQ(Is_Point_Near_Line(100, 100, 100, 100, 100, 100), 0);  // zero length
  EXPECT_EQ(Get_Pick_Tolerance(), 8);
}

// Walls of 10 m under an angle; the click at the middle of the axis.
TEST_F(Kwex_Plan_Test, OnlyWallsWithinThreeDegreesOfAnAxisArePicked) {
  struct Case {
    double angle;
    int toggles;
  } cases[] = {{2.9, 1}, {3.0, 0}, {-177.5, 1}, {-177.0, 0}, {90.0, 1}, {-92.9, 1}, {45.0, 0}};
  for (const Case& c : cases) {
    Delete_All_Objects();
    Reset_Deckentafel_Data();
    Wall(20.0, 20.0, c.angle);
    Objekt* o = Objekt_List().Kopf;
    o->Winkel = c.angle;  // as stored, free of the rounding of atan2
    Deckentafelposition* p = Current();
    _M_XPOS = Plan_to_Screen_X(0.5 * (o->xa + o->xe));
    _M_YPOS = Plan_to_Screen_Y(0.5 * (o->ya + o->ye));
    Toggle_Deckentafel_Wall_at_Mouse();
    EXPECT_EQ(p->walls[0].selected, c.toggles) << c.angle;
    EXPECT_EQ(Get_Pick_Tolerance(), 3);
  }
}

TEST_F(Kwex_Plan_Test, OfTwoWallsTheFirstTogglesAndColumnsNever) {
  Create_Pendelstuetze(1, 5.0, 1.0, Default_Eigenschaften());
  Create_Wandscheibe(2, 0.0, 1.0, 10.0, 1.0, Default_Eigenschaften());
  Create_Wandscheibe(3, 0.0, 1.5, 10.0, 1.5, Default_Eigenschaften());
  Deckentafelposition* p = Current();
  _M_XPOS = 50;
  _M_YPOS = 12;  // 2 px from the first axis, 3 px from the second
  Toggle_Deckentafel_Wall_at_Mouse();
  EXPECT_EQ(p->walls[0].selected, 0);
  EXPECT_EQ(p->walls[1].selected, 1);
  EXPECT_EQ(p->walls[2].selected, 0);
  Toggle_Deckentafel_Wall_at_Mouse();
  EXPECT_EQ(p->walls[1].selected, 0);
  EXPECT_EQ(Is_Wall_in_Current_Position(Objekt_at(1)), 0);
}

TEST_F(Kwex_Plan_Test, PreselectionTakesWallsWhollyInsideTheClosedFrame) {
  Create_Wandscheibe(1, 2.0, 3.0, 10.0, 3.0, Default_Eigenschaften());   // end on the edge
  Create_Wandscheibe(2, 2.0, 4.0, 10.001, 4.0, Default_Eigenschaften()); // 1 mm outside
  Create_Wandscheibe(3, 2.0, 5.0, 8.0, 5.0, Default_Eigenschaften());
  Objekt_at(2)->Eigenschaften.Aussteifend = 0;                          // takes no loads
  Deckentafelposition* p = Current();
  p->xe = 10.0;
  p->ye = 6.0;
  p->walls[1].selected = 1;
  Select_Deckentafel_Walls_in_Frame();
  EXPECT_EQ(p->walls[0].selected, 1);
  EXPECT_EQ(p->walls[1].selected, 0);
  EXPECT_EQ(p->walls[2].selected, 0);
  EXPECT_EQ(Is_Wall_in_Current_Position(Objekt_at(0)), 1);
}

// Screen corners at 10 px per m.
TEST_F(Kwex_Plan_Test, StoredFrameIsOrderedClampedAndRefusedWhenEmpty) {
  Create_Wandscheibe(1, 1.0, 1.0, 3.0, 1.0, Default_Eigenschaften());
  Deckentafelposition* p = Current();
  EXPECT_EQ(Store_Positionsrand(40, 30, 10, 5), 1);  // dragged up-left
  EXPECT_DOUBLE_EQ(p->xa, 1.0);
  EXPECT_DOUBLE_EQ(p->ya, 0.5);
  EXPECT_DOUBLE_EQ(p->xe, 4.0);
  EXPECT_DOUBLE_EQ(p->ye, 3.0);
  EXPECT_EQ(p->walls[0].selected, 1);
  // Zero width or height, and a frame wholly beside the slab, keep the old.
  EXPECT_EQ(Store_Positionsrand(10, 5, 10, 50), 0);
  EXPECT_EQ(Store_Positionsrand(10, 5, 60, 5), 0);
  EXPECT_EQ(Store_Positionsrand(200, 10, 260, 40), 0);  // x 20..26 m beyond 15
  EXPECT_DOUBLE_EQ(p->xa, 1.0);
  EXPECT_DOUBLE_EQ(p->xe, 4.0);
  // Partly outside: clamped to the slab.
  EXPECT_EQ(Store_Positionsrand(-50, -50, 300, 60), 1);
  EXPECT_DOUBLE_EQ(p->xa, 0.0);
  EXPECT_DOUBLE_EQ(p->ya, 0.0);
  EXPECT_DOUBLE_EQ(p->xe, 15.0);
  EXPECT_DOUBLE_EQ(p->ye, 6.0);
  Deckentafel_List().current = nullptr;
  EXPECT_EQ(Store_Positionsrand(0, 0, 20, 20), 0);
}

TEST_F(Kwex_Plan_Test, PlanOffersValidFramesAndOverlapPicksTheEarlier) {
  for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
  host::Reset_Host(1280, 1024);
  Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Test", 0);
  const int area = Create_Scrollable_Area(0, 0, 600, 400, 0, 0);
  Deckentafelposition* a = Create_Deckentafelposition();
  a->xe = 8.0;
  a->ye = 6.0;
  Create_Deckentafelposition();  // no frame yet
  Deckentafelposition* c = Create_Deckentafelposition();
  c->xa = 4.0;
  c->xe = 12.0;
  c->ye = 6.0;
  Fill_Positionsplan_Area(area);
  std::vector<const View_Area_Item*> spots;
  for (const auto& item : View_Area_Record(area)->items)
    if (item->kind == Item_Kind::Hotspot) spots.push_back(item.get());
  ASSERT_EQ(spots.size(), 2u);
  // A click at 6 m, 3 m lies in both: the first area that holds it wins.
  int w = 0, h = 0, x0 = 0, y0 = 0;
  Get_Area_Screen_Origin(area, &x0, &y0);
  const int cx = Plan_to_Screen_X(6.0) - x0, cy = Plan_to_Screen_Y(3.0) - y0;
  for (const View_Area_Item* s : spots)
    if (s->x1 <= cx && cx <= s->x2 && s->y1 <= cy && cy <= s->y2) {
      *s->target = s->own_value;
      break;
    }
  Get_Area_View_Size(area, &w, &h);
  Fill_Positionsplan_Area(area);
  EXPECT_EQ(Deckentafel_List().current, a);
  (void)c;
  Release_Scrollable_Area(area);
}

int g_status_clears = 0;
void Record_Status(const char* text) {
  if (text == nullptr) ++g_status_clears;
}

// The frame is spanned by the mouse from (120, 90) up and left to (40, 30):
// at 10 px per m from the screen origin that is x 4..12 m, y 3..9 m, stored
// ordered; the plan's status line is cleared once at the end.
TEST_F(Kwex_Plan_Test, FrameDraggedUpLeftIsStoredOrderedAndClearsTheStatusLine) {
  host::Reset_Host(1280, 1024);
  Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Test", 0);
  const int area = Create_Scrollable_Area(0, 0, 600, 400, 0, 0);
  Deckentafelposition* p = Current();
  g_status_clears = 0;
  Set_Positionsplan_Status_Hook(&Record_Status);
  host::Set_Event_Script_Text("mouse 120 90 down\nmouse 100 80 move\nmouse 40 30 move\nmouse 40 30 up\n");
  EXPECT_EQ(Define_Positionsrand(area), 1);
  Set_Positionsplan_Status_Hook(nullptr);
  EXPECT_DOUBLE_EQ(p->xa, 4.0);
  EXPECT_DOUBLE_EQ(p->ya, 3.0);
  EXPECT_DOUBLE_EQ(p->xe, 12.0);
  EXPECT_DOUBLE_EQ(p->ye, 9.0);
  EXPECT_EQ(g_status_clears, 1);
  Release_Scrollable_Area(area);
}

}  // namespace
}  // namespace kwex_test
