#include "common/widgets/popup.h"

#include <gtest/gtest.h>

namespace kuvo {
namespace {

TEST(PopupGeometry, ChoiceListOpensWhereItFits) {
  struct Case {
    const char* what;
    int field_width, sx, sy, count, screen_h;
    int left, top, width, height, rows;
  } cases[] = {
      // 3 rows = 45 px; room below 950 - 30 > 45: below the field at sy + 5.
      {"near the top", 100, 200, 50, 3, 1000, 193, 55, 132, 45, 3},
      // room below 20: above, top = sy - height - 13 = 980 - 45 - 13.
      {"near the bottom", 100, 200, 980, 3, 1000, 193, 922, 132, 45, 3},
      // 60 rows need 786 px; neither side has them; equal room: below with
      // (500 - 48) / 13 = 34 rows; height 34 x 13 + 6 = 448.
      {"60 entries mid-screen", 99, 300, 500, 60, 1000, 293, 505, 132, 448, 34},
      // more room above: (700 - 48) / 13 = 50 rows above.
      {"long list low on the screen", 40, 10, 700, 80, 1000, 3, 700 - 656 - 13, 72, 656, 50},
  };
  for (const Case& c : cases) {
    const Popup_Geometry g = Choice_Popup_Geometry(c.field_width, c.sx, c.sy, c.count, c.screen_h);
    EXPECT_EQ(g.left, c.left) << c.what;
    EXPECT_EQ(g.top, c.top) << c.what;
    EXPECT_EQ(g.width, c.width) << c.what;
    EXPECT_EQ(g.height, c.height) << c.what;
    EXPECT_EQ(g.rows, c.rows) << c.what;
  }
}

TEST(PopupGeometry, ScrollBarOfALongList) {
  const Popup_Geometry g = Choice_Popup_Geometry(99, 300, 500, 60, 1000);
  // Thumb (448 - 32) x 34 / 60 = 235.7 -> 235; step (448 - 32 - 235) / 26.
  struct Case {
    int current, first;
  } cases[] = {{0, 0}, {20, 3}, {59, 26}, {40, 23}};
  for (const Case& c : cases) {
    const Popup_Scroll s = Popup_Scroll_State(g, c.current);
    EXPECT_TRUE(s.shown);
    EXPECT_EQ(s.thumb_length, 235);
    EXPECT_DOUBLE_EQ(s.step, 181.0 / 26.0);
    EXPECT_EQ(s.first, c.first) << c.current;
  }
  // first 26: offset 26 x 181/26 = 181.
  EXPECT_EQ(Popup_Scroll_State(g, 59).Thumb_Offset(), 181);
  // A list that fits has no scroll bar.
  EXPECT_FALSE(Popup_Scroll_State(Choice_Popup_Geometry(99, 300, 100, 3, 1000), 1).shown);
}

TEST(PopupGeometry, ThumbIsAtLeastSixPixels) {
  // 200 entries, 10 rows: (136 - 32) x 10 / 200 = 5 -> 6.
  Popup_Geometry g;
  g.count = 200;
  g.rows = 10;
  g.height = 136;
  EXPECT_EQ(Popup_Scroll_State(g, 0).thumb_length, 6);
}

TEST(PopupGeometry, PictureChoiceInALowAreaOpensPastIt) {
  // Cells 32 x 32, 13 pictures, area from y 100 to 200, field at sy 110:
  // row 36, field height 38, room below 200 - 110 - 38 = 52 -> (52 - 25) / 36
  // = 0 rows; fewer than a third: the screen holds (1024 - 110 - 36 - 10) / 36
  // = 24 rows, at most 13 / 2 = 6 of them.
  const Popup_Geometry g = Picture_Popup_Geometry(32, 32, 400, 110, 13, 100, 200, 1024);
  EXPECT_EQ(g.rows, 6);
  EXPECT_EQ(g.top, 148);
  EXPECT_EQ(g.height, 6 * 36 + 6);
  EXPECT_EQ(g.width, 52);
  EXPECT_EQ(g.left, 400);
}

TEST(PopupGeometry, PictureChoiceThatFitsInTheArea) {
  // 3 pictures of 20 x 15: row 19, full height 63, field 20 (15 + 5 -> 20).
  struct Case {
    const char* what;
    int sy, Y1, Y2;
    int top, rows;
  } cases[] = {
      {"below", 100, 50, 300, 120, 3},   // room below 300 - 100 - 20 = 180
      {"above", 250, 50, 300, 187, 3},   // below 30, above 200: top 250 - 63
  };
  for (const Case& c : cases) {
    const Popup_Geometry g = Picture_Popup_Geometry(20, 15, 10, c.sy, 3, c.Y1, c.Y2, 1024);
    EXPECT_EQ(g.top, c.top) << c.what;
    EXPECT_EQ(g.rows, c.rows) << c.what;
    EXPECT_EQ(g.width, 40) << c.what;
  }
}

}  // namespace
}  // namespace kuvo
