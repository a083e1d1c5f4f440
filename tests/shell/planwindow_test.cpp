// Plan transform, extent, zoom stack and canvas scrolling.
#include <gtest/gtest.h>

#include "plan_fixture.h"
#include "shell/planwindow.h"

using namespace kuvo;

namespace {

// Building 15 m x 12 m, outline offsets 0.35 m, view 810 x 610 at (100, 50).
void Standard_View() { Set_Plan_Extent_in_View(100, 50, 810, 610, -0.35, -0.35, 14.65, 11.65); }

TEST(PlanWindow, ExtentAndBaseScaleOfTheBuilding) {
  Standard_View();
  const Plan_View& v = Get_Plan_View();
  EXPECT_NEAR(v.xmin, -0.75, 1e-12);
  EXPECT_NEAR(v.xmax, 15.05, 1e-12);
  EXPECT_NEAR(v.ymin, -0.75, 1e-12);
  EXPECT_NEAR(v.ymax, 12.05, 1e-12);
  // min(800 / 15.8, 600 / 12.8) = 46.875 pixels per metre.
  EXPECT_NEAR(v.base, 46.875, 1e-9);
  EXPECT_EQ(v.sx0, 505);
  EXPECT_EQ(v.sy0, 355);
  EXPECT_DOUBLE_EQ(v.zoom, 1.0);
  EXPECT_NEAR(v.cx, 7.15, 1e-12);
  EXPECT_NEAR(v.cy, 5.65, 1e-12);
  EXPECT_EQ(v.x1, 100);
  EXPECT_EQ(v.y2, 660);
}

TEST(PlanWindow, PlanToPixelTruncatesTowardZero) {
  Standard_View();
  struct Case {
    double x, y;
    int px, py;
  } cases[] = {
      // (0 - 7.15) * 46.875 + 505 = 169.84, (0 - 5.65) * 46.875 + 355 = 90.16
      {0.0, 0.0, 169, 90},
      // the plan centre lies on the screen centre
      {7.15, 5.65, 505, 355},
      // 10.8267 m left of the centre: -2.5 pixels become -2 (not -3)
      {7.15 - 507.5 / 46.875, 5.65 - 357.5 / 46.875, -2, -2},
  };
  for (const Case& c : cases) {
    int px, py;
    Plan_to_Pixel(c.x, c.y, &px, &py);
    EXPECT_EQ(px, c.px) << c.x;
    EXPECT_EQ(py, c.py) << c.y;
  }
  double x, y;
  Pixel_to_Plan(169, 90, &x, &y);
  EXPECT_NEAR(x, -0.018, 1e-12);
  EXPECT_NEAR(y, 5.65 - 265.0 / 46.875, 1e-12);
  // Back to the pixel only up to the truncation.
  int px, py;
  Plan_to_Pixel(x, y, &px, &py);
  EXPECT_LE(std::abs(px - 169), 1);
  EXPECT_LE(std::abs(py - 90), 1);
}

TEST(PlanWindow, DegenerateExtentIsWidened) {
  Set_Plan_Extent_in_View(0, 0, 410, 210, 2.0, 3.0, 2.0 - 1.0, 3.0);
  const Plan_View& v = Get_Plan_View();
  EXPECT_GT(v.xmax - v.xmin, 0.0);
  EXPECT_GT(v.base, 0.0);
}

TEST(PlanWindow, ZoomRectangle) {
  Standard_View();
  // 100 x 100 pixels = 2.1333 m each way: zoom = 12.8 / 2.1333 = 6.
  EXPECT_EQ(Zoom_Plan_to_Pixel_Rectangle(269, 190, 169, 90), 1);
  const Plan_View& v = Get_Plan_View();
  EXPECT_NEAR(v.zoom, 6.0, 1e-9);
  EXPECT_NEAR(v.cx, 7.15 + (219.0 - 505.0) / 46.875, 1e-9);
  EXPECT_NEAR(v.cy, 5.65 + (140.0 - 355.0) / 46.875, 1e-9);
  EXPECT_EQ(v.depth, 1);
  EXPECT_EQ(Plan_Tool_Activity()[TOOL_VERKLEINERN], 1);
  // No extent in x or in y: ignored.
  EXPECT_EQ(Zoom_Plan_to_Pixel_Rectangle(300, 100, 300, 200), 0);
  EXPECT_EQ(Zoom_Plan_to_Pixel_Rectangle(300, 100, 400, 100), 0);
  EXPECT_EQ(v.depth, 1);
  Zoom_Plan_All();
  // One pixel each way: the zoom is bounded to 100.
  EXPECT_EQ(Zoom_Plan_to_Pixel_Rectangle(169, 90, 170, 91), 1);
  EXPECT_DOUBLE_EQ(v.zoom, 100.0);
}

TEST(PlanWindow, ZoomStackHoldsTenStates) {
  Standard_View();
  const Plan_View& v = Get_Plan_View();
  const double cx0 = v.cx, cy0 = v.cy;
  std::vector<double> zooms;
  for (int i = 0; i < 11; ++i) {
    zooms.push_back(v.zoom);
    Zoom_Plan_to_Pixel_Rectangle(400, 300, 600, 420);
  }
  EXPECT_EQ(v.depth, 10);
  for (int i = 9; i >= 0; --i) {
    Zoom_Plan_Back();
    EXPECT_DOUBLE_EQ(v.zoom, zooms[i]) << i;
  }
  EXPECT_DOUBLE_EQ(v.zoom, 1.0);
  EXPECT_DOUBLE_EQ(v.cx, cx0);
  EXPECT_DOUBLE_EQ(v.cy, cy0);
  EXPECT_EQ(Plan_Tool_Activity()[TOOL_VERKLEINERN], 0);
  Zoom_Plan_Back();  // the eleventh does nothing
  EXPECT_DOUBLE_EQ(v.zoom, 1.0);
  EXPECT_EQ(v.depth, 0);
}

TEST(PlanWindow, CanvasScrollMovesTheCentre) {
  Standard_View();
  Zoom_Plan_to_Pixel_Rectangle(169, 90, 269, 190);  // zoom 6
  const Plan_View& v = Get_Plan_View();
  const double cx = v.cx, cy = v.cy;
  Clear_Plan_Scroll_Anchor();
  Scroll_Plan_Canvas(100, 50);
  EXPECT_DOUBLE_EQ(v.cx, cx);
  // The canvas moved 281.25 pixels left: the view shows 1 m further right.
  Scroll_Plan_Canvas(100 - 281, 50 + 0);
  EXPECT_NEAR(v.cx, cx + 281.0 / (46.875 * 6.0), 1e-12);
  EXPECT_NEAR(v.cy, cy, 1e-12);
  int w, h;
  Get_Plan_Canvas_Size(&w, &h);
  int ax, ay, bx, by;
  Get_Plan_Extent_Pixels(&ax, &ay, &bx, &by);
  EXPECT_EQ(w, bx - ax - 10);
  EXPECT_EQ(h, by - ay - 10);
  // At zoom 6 the extent is 15.8 * 46.875 * 6 = 4443.75 pixels wide.
  EXPECT_NEAR(w, 4444 - 10, 2);
}

}  // namespace
