// A scrollable area on the waiting sheet shows new scroll offsets at once;
// an area of a sheet covered by another one is left alone.
#include <gtest/gtest.h>

#include <vector>

#include "host/velkwin.h"

namespace {

std::vector<int> g_drawn_at;  // scroll_x of every drawing of the area

void Draw(int scroll_x, int, int, int, int, int, void*) { g_drawn_at.push_back(scroll_x); }

TEST(AreaRedraw, NewOffsetsAreShownOnTheWaitingSheetOnly) {
  kuvo::host::Reset_Host(1280, 1024);
  g_drawn_at.clear();
  Define_Prop_Sheet_(100, 100, 500, 400, 1, 0, "Fläche", 0);
  const int area = Add_Scrollable_Area_to_PS_(110, 130, 309, 329, 1, 0, 10, 10, Draw, nullptr, 1);
  Resize_Origin_of_Scrollable_Area_PS_(area, 1000, 200);
  Set_Scrollable_Area_PS_(area, 40, 0);  // not yet activated: nothing drawn
  EXPECT_TRUE(g_drawn_at.empty());
  Activate_Prop_Sheet_();
  EXPECT_EQ(g_drawn_at, (std::vector<int>{40}));
  Set_Scrollable_Area_PS_(area, 120, 0);
  EXPECT_EQ(g_drawn_at, (std::vector<int>{40, 120}));
  // Content 1000 wide, 200 visible: offsets stop at 800.
  Set_Scrollable_Area_PS_(area, 5000, 0);
  EXPECT_EQ(g_drawn_at, (std::vector<int>{40, 120, 800}));
  // A dialog above: the covered area is not painted over it.
  Define_Prop_Sheet_(150, 150, 350, 300, 1, 0, "Dialog", 0);
  Activate_Prop_Sheet_();
  Set_Scrollable_Area_PS_(area, 0, 0);
  EXPECT_EQ(g_drawn_at.size(), 3u);
  Undefine_Prop_Sheet_();
  Undefine_Prop_Sheet_();
}

}  // namespace
