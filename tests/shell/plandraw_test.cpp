// Drawing of the plan's elements: only the elements that can show in the
// plan's view are drawn, and the picture is the one that drawing every
// element gives.
#include <gtest/gtest.h>

#include <vector>

#include "host/velkwin.h"
#include "plan_fixture.h"
#include "shell/plandraw.h"

using namespace kuvo;
using kuvo_test::Plan_Test;

namespace {

std::vector<int> Screen() {
  std::vector<int> p;
  for (int y = 0; y < 700; ++y)
    for (int x = 0; x < 900; ++x) p.push_back(kuvo::host::Frame_Pixel(x, y));
  return p;
}

void Clear() {
  pxView_(0, 0, _NPIXEL_X - 1, _NPIXEL_Y - 1);
  pxBgc_(Nearest_RGB_Color_(255, 251, 240));
  pxCls_();
}

// The view is the pixels 200..600 x 150..450 and shows the plan 0..10 m
// (about 38.5 pixels a metre, plan (0, 0) near pixel (207, 157)). Around it
// stand elements in, across the edges, just outside (their number's oval or
// text reaching in) and far outside on every side.
TEST_F(Plan_Test, OnlyElementsInTheViewAreDrawnWithTheSamePixels) {
  kuvo::host::Reset_Host(1280, 1024);
  Set_Plan_Extent_in_View(200, 150, 400, 300, 0.0, 0.0, 10.0, 10.0);
  struct Case {
    double xa, ya, xe, ye;  // a column where xe < -900
    int number;
    bool meets;
  } cases[] = {
      {1, 1, 5, 1, 1, true},                  // inside
      {-3, 4, 2, 4, 2, true},                 // across the left edge
      {8, -3, 8, 2, 3, true},                 // across the top edge
      {-60, 3, -50, 3, 4, false},             // far left
      {20, 4, 30, 4, 5, false},               // far right
      {2, 40, 6, 40, 6, false},               // far below
      {2, -40, 6, -40, 7, false},             // far above
      {-0.85, 0, -0.85, 8, 123456, true},     // outline just left of the view, oval reaches in
      {4, 0, -1000, 0, 88, true},             // column in the view
      {-0.6, 5, -1000, 0, 89, true},          // column left of the view, disc reaches in
      {12.5, 5, -1000, 0, 90, true},          // column right of the view, its number reaches in
      {-30, 5, -1000, 0, 91, false},          // column far left
  };
  std::vector<Objekt*> elements;
  for (const Case& c : cases)
    elements.push_back(c.xe < -900 ? Column(c.number, c.xa, c.ya) : Wall(c.number, c.xa, c.ya, c.xe, c.ye));
  for (Objekt* o : elements) Update_Screen_Corners(o);
  for (std::size_t i = 0; i < elements.size(); ++i)
    EXPECT_EQ(Objekt_Meets_Plan_View(elements[i]), cases[i].meets) << cases[i].number;

  Clear();
  Draw_Other_Objects(nullptr);
  const std::vector<int> culled = Screen();
  Clear();
  for (Objekt* o : elements) Draw_Objekt(o, 1);
  const std::vector<int> all = Screen();
  EXPECT_EQ(culled, all);
  // The elements beside the view do reach into it.
  Clear();
  const std::vector<int> empty = Screen();
  for (std::size_t i : {7u, 9u, 10u}) {
    Clear();
    Draw_Objekt(elements[i], 1);
    EXPECT_NE(Screen(), empty) << cases[i].number;
  }
}

}  // namespace
