// Placing by a corner, docking and snapping after a drag, stretching.
#include <gtest/gtest.h>

#include "plan_fixture.h"
#include "shell/plandrag.h"

using namespace kuvo;
using kuvo_test::Plan_Test;

namespace {

TEST_F(Plan_Test, PlaceByCorner) {
  struct Case {
    double angle;
    int corner;
    double x, y;
    double xa, ya, xe, ye;
  } cases[] = {
      // 4 m wall, 0.2 m wide, angle 0: corners 0/1 on the side y - 0.1.
      {0.0, 0, 1.0, 1.0, 1.0, 1.1, 5.0, 1.1},
      {0.0, 1, 5.0, 1.0, 1.0, 1.1, 5.0, 1.1},
      {0.0, 2, 5.0, 1.2, 1.0, 1.1, 5.0, 1.1},
      {0.0, 3, 1.0, 1.2, 1.0, 1.1, 5.0, 1.1},
      // angle 90: corner 0 lies at start + (0.1, 0).
      {90.0, 0, 1.0, 1.0, 0.9, 1.0, 0.9, 5.0},
      {90.0, 2, 0.8, 5.0, 0.9, 1.0, 0.9, 5.0},
  };
  for (const Case& c : cases) {
    Delete_All_Objects();
    Objekt* w = c.angle == 0.0 ? Wall(1, 0, 0, 4, 0) : Wall(1, 0, 0, 0, 4);
    Place_Objekt_by_Corner(w, c.corner, c.x, c.y);
    EXPECT_NEAR(w->xa, c.xa, 1e-9) << c.angle << " " << c.corner;
    EXPECT_NEAR(w->ya, c.ya, 1e-9) << c.angle << " " << c.corner;
    EXPECT_NEAR(w->xe, c.xe, 1e-9) << c.angle << " " << c.corner;
    EXPECT_NEAR(w->ye, c.ye, 1e-9) << c.angle << " " << c.corner;
    EXPECT_NEAR(w->Umriss_x[c.corner], c.x, 1e-9);
    EXPECT_NEAR(w->Umriss_y[c.corner], c.y, 1e-9);
  }
  Objekt* col = Column(2, 0, 0);
  Place_Objekt_by_Corner(col, 0, 3.5, 2.5);
  EXPECT_DOUBLE_EQ(col->xa, 3.5);
  EXPECT_DOUBLE_EQ(col->ya, 2.5);
}

// Wall 1 from (1, 1) to (5, 1): its corner 1 (5, 0.9) lies on pixel (545, 135).
// Wall 2 from (6.005, 5.005): its corner 0 (6.005, 4.905) on pixel (645, 535).
TEST_F(Plan_Test, DockAfterMoveWithinFourPixels) {
  struct Case {
    int gap;  // pixels right of wall 1's corner 1
    int answer;
  } cases[] = {{3, DOCK_WAND}, {4, DOCK_FREI}};
  for (const Case& c : cases) {
    Delete_All_Objects();
    Objekt* a = Wall(1, 1, 1, 5, 1);
    Objekt* b = Wall(2, 6.005, 5.005, 9.005, 5.005);
    ASSERT_EQ(a->Screen_x[1], 545);
    ASSERT_EQ(a->Screen_y[1], 135);
    ASSERT_EQ(b->Screen_x[0], 645);
    ASSERT_EQ(b->Screen_y[0], 535);
    b->Ankerecke = 2;
    Shift_Screen(b, 545 + c.gap - 645, 135 - 535);
    EXPECT_EQ(Dock_Moved_Objekt(b, 0), c.answer) << c.gap;
    if (c.answer == DOCK_WAND) {
      EXPECT_EQ(Get_Plan_Status_Text(), "Wand 2 an Wand 1 angedockt");
      EXPECT_EQ(b->Ankerecke, 0);
      EXPECT_NEAR(b->xa, 5.0, 1e-9);
      EXPECT_NEAR(b->ya, 1.0, 1e-9);
      EXPECT_NEAR(b->xe, 8.0, 1e-9);
    } else {
      EXPECT_EQ(Get_Plan_Status_Text(), "Wand 2 manuell positioniert");
      EXPECT_EQ(b->Ankerecke, -1);
      // Corner 0 at the plan point of pixel (549, 135) = (5.04, 0.9).
      EXPECT_NEAR(b->Umriss_x[0], 5.04, 1e-9);
      EXPECT_NEAR(b->Umriss_y[0], 0.9, 1e-9);
      EXPECT_NEAR(b->xe, 8.04, 1e-9);
    }
  }
}

TEST_F(Plan_Test, DockTiesGoToTheEarlierElement) {
  // Two columns 2 pixels left and right of the dropped corner 0.
  Column(5, 2.015, 2.005);  // pixel (246, 245)
  Column(6, 1.975, 2.005);  // pixel (242, 245)
  Objekt* b = Wall(2, 6.005, 5.005, 9.005, 5.005);
  Shift_Screen(b, 244 - 645, 245 - 535);
  EXPECT_EQ(Dock_Moved_Objekt(b, 0), DOCK_WAND);
  EXPECT_EQ(Get_Plan_Status_Text(), "Wand 2 an Wand 5 angedockt");
  EXPECT_NEAR(b->Umriss_x[0], 2.015, 1e-9);
}

TEST_F(Plan_Test, GroupMembersDoNotDockToTheirGroup) {
  Objekt* a = Wall(1, 1, 1, 5, 1);
  Objekt* b = Wall(2, 6.005, 5.005, 9.005, 5.005);
  a->Gruppe = b->Gruppe = 2;
  Shift_Screen(b, 545 + 1 - 645, 135 - 535);
  EXPECT_EQ(Dock_Moved_Objekt(b, 2), DOCK_FREI);
  // In group mode nothing is placed.
  EXPECT_NEAR(b->xa, 6.005, 1e-12);
}

TEST_F(Plan_Test, RasterBeforeTemplate) {
  Mas_Raster& r = Mas_Raster_Records()[0];
  r.Eingeblendet = r.Anziehung = 1;
  r.nx = r.ny = 1;
  r.x[0] = 7.0;  // pixel (745, 745)
  r.y[0] = 7.0;
  Objekt* b = Wall(2, 6.005, 5.005, 9.005, 5.005);
  Shift_Screen(b, 747 - 645, 746 - 535);  // corner 0 about 2 pixels away
  EXPECT_EQ(Dock_Moved_Objekt(b, 0), DOCK_RASTER);
  EXPECT_EQ(Get_Plan_Status_Text(), "Wand 2 von Maßlinien-Rasterpunkt gefangen");
  EXPECT_NEAR(b->Umriss_x[0], 7.0, 1e-9);
  EXPECT_NEAR(b->Umriss_y[0], 7.0, 1e-9);
  EXPECT_EQ(b->Ankerecke, 0);
}

TEST(PlanDrag, StretchedCornersTable) {
  double cx[4], cy[4];
  // Grip on the anchor's long side: A (0,0), M (3,4), width 0.5;
  // u = (0.6, 0.8), n = (-0.8, 0.6).
  ASSERT_TRUE(Calc_Stretched_Corners(0, 1, 0.5, 0, 0, 3, 4, cx, cy));
  EXPECT_NEAR(cx[2], 2.6, 1e-12);
  EXPECT_NEAR(cy[2], 4.3, 1e-12);
  EXPECT_NEAR(cx[3], -0.4, 1e-12);
  EXPECT_NEAR(cy[3], 0.3, 1e-12);
  // Diagonal grip: A (0,0), M (4,3), width 3: the rectangle 4 x 3.
  ASSERT_TRUE(Calc_Stretched_Corners(0, 2, 3.0, 0, 0, 4, 3, cx, cy));
  EXPECT_NEAR(cx[1], 4.0, 1e-12);
  EXPECT_NEAR(cy[1], 0.0, 1e-12);
  EXPECT_NEAR(cx[3], 0.0, 1e-12);
  EXPECT_NEAR(cy[3], 3.0, 1e-12);
  // Anchor 2 at (4,3), grip 0 at (0,0): the same rectangle.
  ASSERT_TRUE(Calc_Stretched_Corners(2, 0, 3.0, 4, 3, 0, 0, cx, cy));
  EXPECT_NEAR(cx[3], 0.0, 1e-12);
  EXPECT_NEAR(cy[3], 3.0, 1e-12);
  EXPECT_NEAR(cx[1], 4.0, 1e-12);
  EXPECT_NEAR(cy[1], 0.0, 1e-12);
  // No rectangle: the mouse on the anchor, or a diagonal inside the width.
  EXPECT_FALSE(Calc_Stretched_Corners(0, 1, 0.5, 1, 1, 1, 1, cx, cy));
  EXPECT_FALSE(Calc_Stretched_Corners(0, 2, 3.0, 0, 0, 2, 1, cx, cy));
}

TEST_F(Plan_Test, DockStretchedWall) {
  // Free stretch of corner 1 to (7, 0.9) = pixel (745, 135).
  Objekt* w = Wall(1, 1, 1, 5, 1);
  w->Ankerecke = 0;
  w->Screen_x[1] = 745;
  w->Screen_y[1] = 135;
  Dock_Stretched_Wandscheibe(w, 1);
  EXPECT_EQ(Get_Plan_Status_Text(), "Wand 1 manuell gedehnt");
  EXPECT_NEAR(w->Laenge, 6.0, 1e-9);
  EXPECT_NEAR(w->Winkel, 0.0, 1e-7);
  EXPECT_NEAR(w->xa, 1.0, 1e-9);
  EXPECT_NEAR(w->ya, 1.0, 1e-9);
  EXPECT_NEAR(w->xe, 7.0, 1e-9);
  EXPECT_EQ(w->Ankerecke, 0);
  // Dropped 2 pixels beside a column at (8.005, 0.905) = pixel (845, 135):
  // docks; length 7.005, and the grip becomes the anchor.
  Column(2, 8.005, 0.905);
  w->Screen_x[1] = 843;
  w->Screen_y[1] = 135;
  Dock_Stretched_Wandscheibe(w, 1);
  EXPECT_EQ(Get_Plan_Status_Text(), "Wand 1 an Wand 2 angedockt");
  // The geometry is held to the project file's six decimals (1e-6 m).
  EXPECT_NEAR(w->Laenge, std::hypot(7.005, 0.005), 1e-6);
  EXPECT_NEAR(w->Umriss_x[1], 8.005, 1e-6);
  EXPECT_NEAR(w->Umriss_y[1], 0.905, 1e-6);
  EXPECT_NEAR(w->Umriss_x[0], 1.0, 1e-6);
  EXPECT_EQ(w->Ankerecke, 1);
}

TEST_F(Plan_Test, StretchToZeroLengthIsRefused) {
  Objekt* w = Wall(1, 1, 1, 5, 1);
  w->Ankerecke = 0;
  // Corner 1 dropped on the anchor corner's pixel (145, 135).
  w->Screen_x[1] = w->Screen_x[0];
  w->Screen_y[1] = w->Screen_y[0];
  Dock_Stretched_Wandscheibe(w, 1);
  EXPECT_NE(Get_Plan_Status_Text().find("Länge 0"), std::string::npos);
  EXPECT_DOUBLE_EQ(w->Laenge, 4.0);
  EXPECT_DOUBLE_EQ(w->xe, 5.0);
  EXPECT_EQ(w->Screen_x[1], 545);  // the screen corners back on the wall
}

}  // namespace
