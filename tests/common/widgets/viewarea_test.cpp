#include "common/widgets/viewarea.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <memory>
#include <string>
#include <vector>

#include "common/field_range.h"
#include "common/usermsg.h"
#include "common/widgets/textfield.h"
#include "host/transcript.h"
#include "host/velkwin.h"

namespace kuvo {
namespace {

// The normal raster font 0x1000 of the host is 7 pixels a character.
constexpr int kCharW = 7;

class AreaTest : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(1280, 1024); }
  void TearDown() override {
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
  }
  void Fresh(int w, int h) {
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    kuvo::host::Reset_Host(w, h);
    Define_Prop_Sheet_(0, 0, w - 1, h - 1, 1, 0, "Test", 0);
  }
  // Feeds the events and takes the first one (the press that made the sheet
  // report the area).
  void Press(const std::string& script) {
    kuvo::host::Set_Event_Script_Text(script);
    Get_Mouse_Event_();
  }
  static std::string Click(int x, int y) {
    return "mouse " + std::to_string(x) + " " + std::to_string(y) + " down\nmouse " +
           std::to_string(x) + " " + std::to_string(y) + " up\n";
  }
};

TEST_F(AreaTest, TwentySlotsThenTheLowestFreedOne) {
  for (int i = 0; i < kMaxViewAreas; ++i) ASSERT_EQ(Create_Scrollable_Area(0, 0, 100, 100, 0, 0), i);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Create_Scrollable_Area(0, 0, 100, 100, 0, 0), -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "maximale Anzahl Scrollable_View_Areas erreicht\n");
  Release_Scrollable_Area(7);
  Release_Scrollable_Area(3);
  EXPECT_EQ(Create_Scrollable_Area(0, 0, 100, 100, 0, 0), 3);
  // Operations on -1 and on a free slot do nothing.
  int w = -5, h = -5;
  Get_Area_View_Size(-1, &w, &h);
  Get_Area_View_Size(7, &w, &h);
  EXPECT_EQ(w, -5);
  EXPECT_EQ(Get_Area_Background(7), -1);
  Add_Text_to_Area(-1, 0, 0, "x", 0x1000, 0, 0);
}

TEST_F(AreaTest, SlidersTakeSeventeenPixels) {
  const int a = Create_Scrollable_Area(10, 20, 410, 320, 1, 1);
  int w = 0, h = 0;
  Get_Area_View_Size(a, &w, &h);
  EXPECT_EQ(w, 400 - 17);
  EXPECT_EQ(h, 300 - 17);
  const int b = Create_Scrollable_Area(10, 20, 410, 320, 0, 1);
  Get_Area_View_Size(b, &w, &h);
  EXPECT_EQ(w, 383);
  EXPECT_EQ(h, 300);
  EXPECT_EQ(Get_Area_Background(a), Nearest_RGB_Color_(255, 251, 240));
}

TEST_F(AreaTest, ContentGrowsWithEveryItem) {
  static const Choice_Entry entries[2] = {{0, "eins"}, {0, "zwei"}};
  static const unsigned char bits[2] = {0xFF, 0xFF};
  static const Mask_Record mask{8, 2, 1, bits};
  int v = 0, index = 7;
  double d = 12.5;
  char text[] = "Wand";
  struct Case {
    const char* what;
    std::function<void(int)> add;
    int width, height;
  } cases[] = {
      // "ABCDEFGH" is 8 x 7 = 56 px; at x 300 right-aligned: 244 + 56 + 10.
      {"right-aligned text", [](int a) { Add_Text_to_Area(a, 300, 50, "ABCDEFGH", 0x1000, 0, 1); }, 310, 60},
      {"bold text", [](int a) { Add_Text_to_Area(a, 20, 30, "AB", 0x11000, 0, 0); }, 20 + 14 + 10, 40},
      {"click area", [&](int a) { Add_Hotspot_to_Area(a, 10, 10, 200, 150, 1, &v); }, 210, 20},
      {"line", [](int a) { Add_Line_to_Area(a, 100, 80, 20, 10, 0); }, 110, 90},
      {"box", [](int a) { Add_Box_to_Area(a, 5, 6, 70, 80, 0); }, 70, 80},
      {"mask", [](int a) { Add_Mask_to_Area(a, 30, 40, &mask, 0); }, 30 + 7 + 10, 40 + 1 + 10},
      {"button", [&](int a) { Add_Button_to_Area(a, 40, 50, 60, 20, "b.bmp", 0, 0, 0, nullptr, 4, &v, nullptr); }, 100, 70},
      // 10 characters of font 0: 10 x (7 + 7) = 140 px.
      {"choice", [&](int a) { Add_Choice_to_Area(a, 20, 30, entries, 0x1000, 10, 2, &index, nullptr); }, 170, 40},
      {"picture choice", [&](int a) { Add_Picture_Choice_to_Area(a, 20, 30, "p.bmp", 32, 24, 3, 0, &v, nullptr); }, 20 + 32 + 31, 30 + 24 + 16},
      // "12.50" is 5 x 7 = 35 px.
      {"number field", [&](int a) { Add_Float_to_Area(a, 20, 30, &d, "%5.2f", 0x1000, 0, nullptr); }, 65, 40},
      {"text field", [&](int a) { Add_Text_Field_to_Area(a, 20, 30, text, 4, 0x1000, 0, nullptr); }, 20 + 28 + 10, 40},
  };
  for (const Case& c : cases) {
    const int a = Create_Scrollable_Area(0, 0, 500, 500, 0, 0);
    c.add(a);
    int w = 0, h = 0;
    Get_Area_Content_Size(a, &w, &h);
    EXPECT_EQ(w, c.width) << c.what;
    EXPECT_EQ(h, c.height) << c.what;
    Release_Scrollable_Area(a);
  }
  EXPECT_EQ(index, 0);  // an index outside the entries is set to 0
}

// A number field shows its value as the document prints numbers: one that
// rounds to zero at the field's precision has no minus sign. By hand with
// "%5.2f": -0.001 → -0.00 → " 0.00"; -0.004 → " 0.00"; -0.0 → " 0.00";
// -0.006 rounds to -0.01 and keeps its sign ("-0.01"); 12.5 → "12.50". The
// variable keeps its value (-0.001 stays -0.001).
TEST_F(AreaTest, NumberFieldShowsNoSignOnAZero) {
  const struct {
    double value;
    const char* shown;
  } cases[] = {{-0.001, " 0.00"}, {-0.004, " 0.00"}, {-0.0, " 0.00"}, {-0.006, "-0.01"}, {12.5, "12.50"}};
  for (const auto& c : cases) {
    double d = c.value;
    const int a = Create_Scrollable_Area(0, 0, 500, 500, 0, 0);
    Add_Float_to_Area(a, 20, 30, &d, "%5.2f", 0x1000, 0, nullptr);
    const Scrollable_View_Area* r = View_Area_Record(a);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->items.size(), 1u);
    EXPECT_EQ(Format_Number_Field(*r->items[0]), c.shown) << c.value;
    EXPECT_EQ(std::memcmp(&d, &c.value, sizeof d), 0) << c.value;
    Release_Scrollable_Area(a);
  }
}

TEST_F(AreaTest, TextItemsKeepTheirStyleAndAlignment) {
  const int a = Create_Scrollable_Area(0, 0, 500, 500, 0, 0);
  Add_Text_to_Area(a, 300, 50, "ABCDEFGH", 0x1000, 3, 1);
  Add_Text_to_Area(a, 0, 0, "b", 0x1000 | 0x10000, 3, 0);
  Add_Text_to_Area(a, 0, 0, "s", 0x1000 | 0x10000 | 0x20000 | 0x40000, 3, 0);
  Add_Text_to_Area(a, 0, 0, "t", 0x1002 | 0x40000, 3, 0);
  const auto& items = View_Area_Record(a)->items;
  EXPECT_EQ(items[0]->x1, 244);
  EXPECT_EQ(items[0]->x2, 0);
  EXPECT_EQ(items[1]->x2, 1);
  EXPECT_EQ(items[2]->x2, 2);  // 0x20000 is tested last and decides
  EXPECT_EQ(items[3]->x2, 3);
  EXPECT_EQ(items[3]->font, 0x1002);
}

// Wrapped text, font 0x1000 (7 px a character, measured + 3 px), area
// from 0 to 110: the usable width is 100 px. "aaaa bbbb" measures
// 9*7+3 = 66 px and fits, "aaaa bbbb cccc" 14*7+3 = 101 px does not.
TEST_F(AreaTest, WrappedTextTakesWholeWordsPerLine) {
  struct Case {
    const char* text;
    int bottom;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"aaaa bbbb cccc dddd eeee", 500, {"aaaa bbbb", "cccc dddd", "eeee"}},
      {"ab cd", 500, {"ab cd"}},                                      // the whole text fits
      {"abcdefghijklmnopq xy", 500, {"abcdefghijklmnopq", "xy"}},    // 17*7+3 = 122 px alone
      {"a b c d e f g h i j k l m n o p q r s t u v w x y z 1 2 3 4 5 6 7 8", 40,
       {"a b c d e f g", "h i j k l m n", "o p q r s t u"}},          // 3*18 = 54 > 40 stops
  };
  for (const Case& c : cases) {
    const int a = Create_Scrollable_Area(0, 0, 500, 500, 0, 0);
    const int n = Add_Wrapped_Text_to_Area(a, 0, 0, 110, c.bottom, 0x1000, 1, c.text, 18);
    const auto& items = View_Area_Record(a)->items;
    ASSERT_EQ(n, static_cast<int>(c.lines.size())) << c.text;
    ASSERT_EQ(items.size(), c.lines.size()) << c.text;
    for (std::size_t k = 0; k < c.lines.size(); ++k) {
      EXPECT_EQ(items[k]->text, c.lines[k]) << c.text;
      EXPECT_EQ(items[k]->x1, 5);
      EXPECT_EQ(items[k]->y1, static_cast<int>(18 * k));
    }
    Release_Scrollable_Area(a);
  }
  const int a = Create_Scrollable_Area(0, 0, 500, 500, 0, 0);
  EXPECT_EQ(Add_Wrapped_Text_to_Area(a, 0, 0, 110, 40, 0x1000, 1, nullptr, 18), 0);
  EXPECT_TRUE(View_Area_Record(a)->items.empty());
  EXPECT_EQ(Swap_RFont_Style("abc", 0x1000 | 0x10000), 3 * 7 + 3);
}

TEST_F(AreaTest, SettersOnlyTouchTheLastItemOfTheirKind) {
  const int a = Create_Scrollable_Area(0, 0, 500, 500, 0, 0);
  Add_Text_to_Area(a, 0, 10, "x", 0x1000, 0, 0);
  bool called = false;
  Set_Item_Callback(a, [&](int, double*) { called = true; });
  EXPECT_FALSE(View_Area_Record(a)->items.back()->change_callback);
  char buffer[Text_Field_Bytes(6)] = "abc";
  Add_Text_Field_to_Area(a, 0, 30, buffer, 6, 0x1000, 0, nullptr);
  EXPECT_EQ(View_Area_Record(a)->items.back()->y2, 6);  // the capacity, not the text's 3
  Set_Text_Field_Length(a, 20);  // larger than the capacity: stays at 6
  EXPECT_EQ(View_Area_Record(a)->items.back()->y2, 6);
  Set_Text_Field_Length(a, 4);
  EXPECT_EQ(View_Area_Record(a)->items.back()->y2, 4);
  Set_Picture_Fixed(a);  // not a picture: nothing
  EXPECT_EQ(View_Area_Record(a)->items.back()->parameter, 6);
}

TEST_F(AreaTest, ScrollByIsLimitedToTheRange) {
  const int a = Create_Scrollable_Area(0, 0, 417, 417, 1, 1);  // view 400 x 400
  Add_Box_to_Area(a, 0, 0, 1000, 1000, 0);
  Update_Scrollable_Area(a);
  View_Area_Record(a)->scroll_x = 20;
  Set_Scrollable_Area_PS_(View_Area_Record(a)->host_area, 20, 0);
  int dx = -50, dy = 700;
  Scroll_Area_By(a, &dx, &dy);
  EXPECT_EQ(View_Area_Record(a)->scroll_x, 0);
  EXPECT_EQ(dx, -20);
  EXPECT_EQ(View_Area_Record(a)->scroll_y, 600);  // range 1000 - 400
  EXPECT_EQ(dy, 600);

  const int b = Create_Scrollable_Area(0, 0, 400, 417, 0, 1);  // no horizontal slider
  Add_Box_to_Area(b, 0, 0, 1000, 1000, 0);
  dx = 30;
  dy = 0;
  Scroll_Area_By(b, &dx, &dy);
  EXPECT_EQ(dx, 30);
  EXPECT_EQ(View_Area_Record(b)->scroll_x, 0);
}

TEST_F(AreaTest, ScrollFraction) {
  const int a = Create_Scrollable_Area(0, 0, 417, 417, 1, 1);  // view 400 x 400
  Add_Box_to_Area(a, 0, 0, 1000, 700, 0);
  View_Area_Record(a)->scroll_y = 55;
  Set_Area_Scroll_Fraction(a, 0.5, -1.0);
  EXPECT_EQ(View_Area_Record(a)->scroll_x, 300);
  EXPECT_EQ(View_Area_Record(a)->scroll_y, 55);
  Set_Area_Scroll_Fraction(a, 2.0, 1.0 / 3.0);
  EXPECT_EQ(View_Area_Record(a)->scroll_x, 600);
  EXPECT_EQ(View_Area_Record(a)->scroll_y, 100);
}

TEST_F(AreaTest, ScrollAnimationSteps) {
  EXPECT_EQ(Scroll_Animation_Steps(0, 95), (std::vector<int>{9, 19, 28, 38, 47, 57, 66, 76, 85, 95}));
  EXPECT_EQ(Scroll_Animation_Steps(100, 0), (std::vector<int>{90, 80, 70, 60, 50, 40, 30, 20, 10, 0}));
  EXPECT_EQ(Scroll_Animation_Steps(10, 3), (std::vector<int>{10, 9, 8, 8, 7, 6, 6, 5, 4, 3}));
}

TEST_F(AreaTest, ScrollToRect) {
  const int a = Create_Scrollable_Area(0, 0, 417, 317, 1, 1);  // view 400 x 300
  Add_Box_to_Area(a, 0, 0, 2000, 1000, 0);
  Update_Scrollable_Area(a);
  struct Case {
    const char* what;
    int x1, y1, x2, y2;
    int scroll_x, scroll_y;
  } cases[] = {
      {"visible already", 10, 10, 100, 100, 0, 0},
      {"right and below: edges meet", 500, 400, 600, 450, 200, 150},
      {"left and above", 50, 20, 80, 40, 50, 20},
      // Lower than the view and below its top: y2 - 300 < 0 -> 0.
      {"wider than the view", 100, 100, 900, 120, 100, 0},
      {"beyond the content", 1900, 950, 2500, 1200, 1600, 700},
  };
  for (const Case& c : cases) {
    Scroll_Area_to_Rect(a, c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(View_Area_Record(a)->scroll_x, c.scroll_x) << c.what;
    EXPECT_EQ(View_Area_Record(a)->scroll_y, c.scroll_y) << c.what;
  }
}

TEST_F(AreaTest, ClearingKeepsTheScrollPosition) {
  const int a = Create_Scrollable_Area(0, 0, 417, 317, 0, 1);
  Add_Box_to_Area(a, 0, 0, 300, 1000, 0);
  Update_Scrollable_Area(a);
  Set_Scrollable_Area_PS_(View_Area_Record(a)->host_area, 0, 250);  // the user scrolled
  Clear_Area_Items(a);
  int w = -1, h = -1;
  Get_Area_Content_Size(a, &w, &h);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);
  Add_Box_to_Area(a, 0, 0, 300, 1000, 0);
  Update_Scrollable_Area(a);
  EXPECT_EQ(View_Area_Record(a)->scroll_y, 250);
}

TEST_F(AreaTest, RectOutsideView) {
  struct Case {
    int ax1, ax2, ay1, ay2, outside;
  } cases[] = {
      {10, 20, 10, 20, 0},      // inside
      {-30, -1, 10, 20, 1},     // wholly left
      {-30, 0, 10, 20, 0},      // touches the left edge
      {150, 120, 10, 20, 0},    // corners in either order, overlapping
      {201, 250, 10, 20, 1},    // right of X2 = X1 + 200
      {10, 20, 101, 130, 1},    // below
      {10, 20, -50, -10, 1},    // above
  };
  for (const Case& c : cases)
    EXPECT_EQ(Is_Rect_Outside_View(100, 100, 300, 200, c.ax1, c.ax2, c.ay1, c.ay2), c.outside)
        << c.ax1 << ' ' << c.ax2 << ' ' << c.ay1 << ' ' << c.ay2;
}

// ---- Clicks -----------------------------------------------------------------

TEST_F(AreaTest, ClicksToggleCheckBoxesAndSetOptions) {
  // Area at (100, 100); items at content (50, 40): screen text point (150, 140).
  const int a = Create_Scrollable_Area(100, 100, 500, 400, 0, 0);
  int check = 0, plain = 0, option = 1, inactive = 0, off = 0;
  std::vector<int> seen;
  Add_Check_Box_to_Area(a, 50, 40, "Stütze", 0x1000, 0, &check, nullptr);
  Set_Item_Callback(a, [&](int v, double* d) {
    EXPECT_EQ(d, nullptr);
    seen.push_back(v);
  });
  Add_Check_Box_to_Area(a, 50, 80, nullptr, 0x1000, 0, &plain, nullptr);
  Add_Option_to_Area(a, 50, 120, "Holz", 0x1000, 0, 2, &option, nullptr);
  Add_Option_to_Area(a, 150, 120, "Beton", 0x1000, 0, 3, &option, &off);
  Add_Check_Box_to_Area(a, 50, 160, "aus", 0x1000, 0, &inactive, &off);
  Update_Scrollable_Area(a);

  struct Case {
    const char* what;
    int x, y;
    int answer, check, plain, option, inactive;
  } cases[] = {
      {"box of the check box", 135, 136, 1, 1, 0, 1, 0},
      {"end of the label (6 x 7 px)", 150 + 42, 140, 1, 0, 0, 1, 0},
      {"right of the label", 150 + 43, 140, 0, 0, 0, 1, 0},
      {"unlabelled box: right edge", 141, 176, 1, 0, 1, 1, 0},
      {"unlabelled box: right of it", 142, 176, 0, 0, 1, 1, 0},
      {"option", 140, 216, 1, 0, 1, 2, 0},
      {"inactive option", 240, 216, 0, 0, 1, 2, 0},
      {"inactive check box", 140, 256, 0, 0, 1, 2, 0},
  };
  for (const Case& c : cases) {
    Press(Click(c.x, c.y));
    EXPECT_EQ(Edit_Scrollable_Area(a), c.answer) << c.what;
    EXPECT_EQ(check, c.check) << c.what;
    EXPECT_EQ(plain, c.plain) << c.what;
    EXPECT_EQ(option, c.option) << c.what;
    EXPECT_EQ(inactive, c.inactive) << c.what;
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 0}));
}

TEST_F(AreaTest, ClickOnAnEmptySpotClearsTheListSelection) {
  const int a = Create_Scrollable_Area(100, 100, 500, 400, 0, 0);
  int selected = 0;
  Add_Selectable_Text_to_Area(a, 20, 20, "W1", 0x1000, 0, 0, 5, 11, &selected);
  Add_Selectable_Text_to_Area(a, 20, 40, "W2", 0x1000, 0, 0, 5, 12, &selected);
  Press(Click(125, 136));  // second line
  EXPECT_EQ(Edit_Scrollable_Area(a), 1);
  EXPECT_EQ(selected, 12);
  Press(Click(400, 300));  // nothing there
  EXPECT_EQ(Edit_Scrollable_Area(a), 1);
  EXPECT_EQ(selected, 0);
  Press(Click(400, 300));  // nothing selected, nothing hit
  EXPECT_EQ(Edit_Scrollable_Area(a), 0);
}

TEST_F(AreaTest, ButtonStoresItsCodeWhereverItIsReleased) {
  const int a = Create_Scrollable_Area(100, 100, 500, 400, 0, 0);
  int result = 0, hot = 0;
  Add_Button_to_Area(a, 20, 20, 60, 20, "Glory3.bmp", 0, 0, 0, "OK", 4, &result, nullptr);
  Add_Hotspot_to_Area(a, 200, 200, 250, 230, 9, &hot);
  kuvo::host::Set_Event_Script_Text("mouse 130 130 down\nmouse 400 380 move\nmouse 400 380 up\n");
  Get_Mouse_Event_();
  EXPECT_EQ(Edit_Scrollable_Area(a), 1);
  EXPECT_EQ(result, 4);
  Press(Click(350, 330));  // the click area's corner
  EXPECT_EQ(Edit_Scrollable_Area(a), 1);
  EXPECT_EQ(hot, 9);
}

TEST_F(AreaTest, TabMovesThroughTheNumberFieldsAndScrollsThemIntoView) {
  // A view 300 high; the third field at content y 440 lies below it.
  const int a = Create_Scrollable_Area(100, 100, 517, 400, 0, 1);
  double v[3] = {0.0, 0.0, 0.0};
  std::vector<double> calls;
  for (int i = 0; i < 3; ++i) {
    Add_Float_to_Area(a, 60, 40 + 200 * i, &v[i], "%6.2f", 0x1000, 0, nullptr);
    Set_Item_Callback(a, [&calls](int, double* d) { calls.push_back(*d); });
  }
  Update_Scrollable_Area(a);
  Press(Click(165, 135) + "type 1.5\nkey Tab\ntype 2,5\nkey Tab\ntype 3.5\nkey Enter\n");
  EXPECT_EQ(Edit_Scrollable_Area(a), 1);
  EXPECT_DOUBLE_EQ(v[0], 1.5);
  EXPECT_DOUBLE_EQ(v[1], 2.5);
  EXPECT_DOUBLE_EQ(v[2], 3.5);
  EXPECT_EQ(calls, (std::vector<double>{1.5, 2.5, 3.5}));
  // Y1 + y1 + 5 - Y2 = 100 + 440 + 5 - 400.
  EXPECT_EQ(View_Area_Record(a)->scroll_y, 145);
}

TEST_F(AreaTest, AnUnchangedFieldStillCallsItsCallback) {
  const int a = Create_Scrollable_Area(100, 100, 500, 400, 0, 0);
  double d = 7.25;
  int calls = 0;
  Add_Float_to_Area(a, 60, 40, &d, "%6.2f", 0x1000, 0, nullptr);
  Set_Item_Callback(a, [&](int, double* p) {
    ++calls;
    *p = 5.0;  // the callback may correct the value
  });
  Press(Click(165, 135) + "key Enter\n");
  EXPECT_EQ(Edit_Scrollable_Area(a), 1);
  EXPECT_EQ(calls, 1);
  EXPECT_DOUBLE_EQ(d, 5.0);
}

TEST_F(AreaTest, FieldsHalfOutOfViewOrInactiveTakeNoClicks) {
  const int a = Create_Scrollable_Area(100, 100, 517, 400, 0, 1);
  double d = 1.0, e = 2.0;
  int off = 0;
  Add_Float_to_Area(a, 60, 40, &d, "%6.2f", 0x1000, 0, nullptr);
  Add_Float_to_Area(a, 60, 80, &e, "%6.2f", 0x1000, 0, &off);
  Add_Box_to_Area(a, 0, 0, 10, 800, 0);
  Update_Scrollable_Area(a);
  // Scrolled by 30: the first field's top (40 - 30 - 12 < 0) is cut off.
  Set_Scrollable_Area_PS_(View_Area_Record(a)->host_area, 0, 30);
  Press(Click(165, 105));
  EXPECT_EQ(Edit_Scrollable_Area(a), 0);
  Set_Scrollable_Area_PS_(View_Area_Record(a)->host_area, 0, 0);
  Press(Click(165, 175));  // inactive
  EXPECT_EQ(Edit_Scrollable_Area(a), 0);
}

// The field takes as many characters as its record holds (here 12),
// whatever the text it shows and whatever the letters; a longer text is
// refused with a message naming the length, and the old text stays.
TEST_F(AreaTest, TextFieldTakesItsCapacityInCharacters) {
  struct Case {
    const char* typed;
    const char* kept;     // the buffer afterwards
    const char* message;  // part of the message shown, or nullptr
  } const cases[] = {
      {"Stütze 12 außen", "Wand 1", "Der Text ist zu lang: höchstens 12 Zeichen (eingegeben 15)"},
      {"Stütze 12 ab", "Stütze 12 ab", nullptr},           // 12 characters, 14 bytes
      {"ÄÖÜäöüßÄÖÜäö", "ÄÖÜäöüßÄÖÜäö", nullptr},            // 12 characters, 24 bytes
      {"Wand 1", "Wand 1", nullptr},
      {"Wand 12 Süd €", "Wand 1", "Das Zeichen »€« kann nicht gespeichert werden"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Fresh(1280, 1024);
    const int a = Create_Scrollable_Area(100, 100, 500, 400, 0, 0);
    char name[Text_Field_Bytes(12)] = "Wand 1";
    Add_Text_Field_to_Area(a, 60, 40, name, 12, 0x1000, 0, nullptr);
    Press(Click(165, 135) + "type \"" + c.typed + "\"\nkey Enter\n");
    kuvo::host::Message_Seen_Since_Check("");
    EXPECT_EQ(Edit_Scrollable_Area(a), 1);
    EXPECT_STREQ(name, c.kept);
    if (c.message != nullptr) {
      EXPECT_TRUE(kuvo::host::Message_Seen_Since_Check(c.message));
    }
  }
}

Choice_Entry g_many[60];
std::string g_many_text[60];

TEST_F(AreaTest, ChoiceListPicksWithKeysAndScrollsALongList) {
  Fresh(1280, 1000);
  for (int i = 0; i < 60; ++i) {
    g_many_text[i] = "Eintrag " + std::to_string(i);
    g_many[i] = {0, g_many_text[i].c_str()};
  }
  // Field text point at screen (160, 500): the pop-up opens below with 34
  // rows, top 505, left 153.
  const int a = Create_Scrollable_Area(100, 400, 600, 700, 0, 0);
  int index = 0, other = 2;
  std::vector<int> seen;
  Add_Choice_to_Area(a, 60, 100, g_many, 0x1000, 12, 60, &index, nullptr);
  Set_Item_Callback(a, [&](int v, double*) { seen.push_back(v); });
  Add_Choice_to_Area(a, 60, 150, g_many, 0x1000, 12, 3, &other, nullptr);

  // Esc keeps the index.
  Press(Click(165, 496) + "key Esc\n");
  EXPECT_EQ(Edit_Scrollable_Area(a), 1);
  EXPECT_EQ(index, 0);

  // Down 40 times scrolls the list (first shown entry 40 - 34 + 1 = 7); a
  // click on the first shown row picks entry 7.
  std::string keys;
  for (int i = 0; i < 40; ++i) keys += "key Down\n";
  Press(Click(165, 496) + keys + "mouse 180 512 move\nmouse 180 512 down\nmouse 180 512 up\n");
  EXPECT_EQ(Edit_Scrollable_Area(a), 1);
  EXPECT_EQ(index, 7);

  // Enter picks and goes on to the next field: Down, Enter there too.
  Press(Click(165, 496) + "key Down\nkey Enter\nkey Down\nkey Enter\n");
  EXPECT_EQ(Edit_Scrollable_Area(a), 1);
  EXPECT_EQ(index, 8);
  EXPECT_EQ(other, 2);  // entry 2 is the last of three; Down stays there
  EXPECT_EQ(seen, (std::vector<int>{0, 7, 8}));
}

TEST_F(AreaTest, ChoicePopupScrollBarJumpsAndSteps) {
  Fresh(1280, 1000);
  for (int i = 0; i < 60; ++i) {
    g_many_text[i] = "Eintrag " + std::to_string(i);
    g_many[i] = {0, g_many_text[i].c_str()};
  }
  const int a = Create_Scrollable_Area(100, 400, 600, 700, 0, 0);
  int index = 0;
  Add_Choice_to_Area(a, 60, 100, g_many, 0x1000, 12, 60, &index, nullptr);
  // Pop-up: left 153, width 12 x 14 rounded + 32 = 200, top 505, 34 rows;
  // scroll bar from x 338, thumb from y 521 to 756. A click below the thumb
  // jumps to the end (first shown entry 26); the first row then is entry 26.
  Press(Click(165, 496) + "mouse 345 800 down\nmouse 345 800 up\n" +
        "mouse 180 512 move\nmouse 180 512 down\nmouse 180 512 up\n");
  EXPECT_EQ(Edit_Scrollable_Area(a), 1);
  EXPECT_EQ(index, 26);
  // The up arrow (top 15 pixels of the bar) steps back by one entry per
  // mouse event while the button is held: three steps.
  Press(Click(165, 496) + "mouse 345 510 down\nmouse 345 510 move\nmouse 345 511 move\n" +
        "mouse 345 511 up\nmouse 180 512 move\nmouse 180 512 down\nmouse 180 512 up\n");
  EXPECT_EQ(Edit_Scrollable_Area(a), 1);
  // The list opened around entry 26 (first 26 - 17 = 9) and went up to 6.
  EXPECT_EQ(index, 6);
}

TEST_F(AreaTest, EscReachesTheSheetWhenItsShortKeyIsOn) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("kuvo_keys_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "JZTUSER.INI") << "UseSheetBreakShortKey=1\nUseSheetOkShortKey = x\n";
  const char* old = std::getenv("JZT_DRAM");
  const std::string saved = old != nullptr ? old : "";
  setenv("JZT_DRAM", dir.c_str(), 1);
  Sheet_ShortKey_Settings() = Sheet_ShortKeys();
  Read_Sheet_ShortKey_Settings();
  EXPECT_EQ(Sheet_ShortKey_Settings().break_key, 1);
  EXPECT_EQ(Sheet_ShortKey_Settings().ok_key, 0);  // not an integer: unchanged

  const int a = Create_Scrollable_Area(100, 100, 500, 400, 0, 0);
  int v = 0;
  Add_Check_Box_to_Area(a, 50, 40, "x", 0x1000, 0, &v, nullptr);
  kuvo::host::Set_Event_Script_Text("mouse 300 300 move\nkey Esc\n");
  Get_Mouse_Event_();  // the mouse rests over the area, the button up
  EXPECT_EQ(Edit_Scrollable_Area(a), 0);
  EXPECT_EQ(hitkey_(), 27);  // still pending for the sheet

  Sheet_ShortKey_Settings() = Sheet_ShortKeys();
  if (old != nullptr) setenv("JZT_DRAM", saved.c_str(), 1);
  else unsetenv("JZT_DRAM");
  fs::remove_all(dir);
}

// The mouse rests over the area (on its empty part, or on a button of it
// whose hover is shown); the next event is a press beside the area, the
// mouse moved there with it (a quick move and click). The area's hover
// ends and leaves the press for the sheet, which answers it with the event
// of what lies there; before, the area took it (and waited for the
// release), and the sheet's first click was lost.
TEST_F(AreaTest, APressBesideTheAreaStaysForTheSheet) {
  const int a = Create_Scrollable_Area(100, 100, 500, 400, 0, 0);
  static int pressed = 0;
  Add_Button_to_Area(a, 20, 30, 92, 24, "Glory3.bmp", 0, 0, 0, "Hilfe", 2, &pressed, nullptr);
  Update_Scrollable_Area(a);
  for (const char* over : {"mouse 310 300 move\n", "mouse 150 140 move\n"}) {
    SCOPED_TRACE(over);
    kuvo::host::Set_Event_Script_Text("mouse 300 300 move\n" + std::string(over) +
                                      "mouse 600 600 down\nmouse 600 600 up\n");
    Get_Mouse_Event_();  // the mouse rests over the area, the button up
    EXPECT_EQ(Edit_Scrollable_Area(a), 0);
    EXPECT_EQ(_M_LEFT, 0);
    // The press is still there, where it was made.
    ASSERT_EQ(Get_Mouse_Event_(), 1);
    EXPECT_EQ(_M_LEFT, 1);
    EXPECT_EQ(_M_XPOS, 600);
    EXPECT_EQ(_M_YPOS, 600);
    ASSERT_EQ(Get_Mouse_Event_(), 1);
    EXPECT_EQ(_M_LEFT, 0);
    EXPECT_EQ(pressed, 0);
  }
}

TEST_F(AreaTest, MultiLineTextEditsInPlaceAndAnswersZero) {
  const int a = Create_Scrollable_Area(100, 100, 500, 400, 0, 0);
  std::unique_ptr<char[]> buffer(Create_Text_Buffer("Wand\n", 100));
  Add_MultiLine_Text_to_Area(a, 20, 20, 320, 120, buffer.get(), 100, 0, 15, 1, nullptr);
  int w = 0, h = 0;
  Get_Area_Content_Size(a, &w, &h);
  EXPECT_EQ(w, 324);
  EXPECT_EQ(h, 124);
  Press(Click(121, 140) + "type \"Neue \"\nkey End\ntype !\nkey Enter\ntype zwei\n" +
        "key Ctrl+A\nkey Ctrl+C\nkey Ctrl+End\nkey Ctrl+V\nmouse 600 600 down\n");
  EXPECT_EQ(Edit_Scrollable_Area(a), 0);
  EXPECT_STREQ(buffer.get(), "Neue Wand!\nzweiNeue Wand!\nzwei\n");
}

TEST_F(AreaTest, MultiLineTextOffersSpecialCharacters) {
  const int a = Create_Scrollable_Area(100, 100, 500, 400, 0, 0);
  std::unique_ptr<char[]> buffer(Create_Text_Buffer("Winkel \n", 100));
  Add_MultiLine_Text_to_Area(a, 20, 20, 320, 120, buffer.get(), 100, 0, 15, 1, nullptr);
  Press("mouse 121 140 down\nmouse 121 140 up\nkey Ctrl+End\n"
        "mouse 200 140 rdown\nmouse 200 140 rup\nclick \"Sonderzeichen\"\ntype \"\u03b1\"\n"
        "mouse 200 140 rdown\nmouse 200 140 rup\nclick \"Sonderzeichen\"\nkey Esc\n"
        "mouse 600 600 down\n");
  EXPECT_EQ(Edit_Scrollable_Area(a), 0);
  // One alpha, nothing for Esc. The text keeps it as the code page byte the
  // fonts draw as α (0xE0, "Ó"), so that the files keep it too.
  EXPECT_STREQ(buffer.get(), "Winkel \xC3\x93\n");
}

TEST_F(AreaTest, MultiLineTextSelectsWithTheMouse) {
  // The field's text starts at screen x 127 in font 0x1003 (6 px a
  // character): dragging from its start to x 152 selects "Wand" (of the
  // boundaries at 24 and 30 px the nearer to 25 px is the fourth).
  const int a = Create_Scrollable_Area(100, 100, 500, 400, 0, 0);
  std::unique_ptr<char[]> buffer(Create_Text_Buffer("Wand W1\n", 100));
  Add_MultiLine_Text_to_Area(a, 20, 20, 320, 120, buffer.get(), 100, 0, 15, 1, nullptr);
  Press(
      "mouse 121 140 down\nmouse 121 140 up\n"
      "mouse 121 140 down\nmouse 123 141 move\nmouse 152 140 move\nmouse 152 140 up\n"
      "key Ctrl+X\nmouse 600 600 down\n");
  EXPECT_EQ(Edit_Scrollable_Area(a), 0);
  EXPECT_STREQ(buffer.get(), " W1\n");
  char clip[16] = {0};
  JZTGetClipboardText_(clip, sizeof clip);
  EXPECT_STREQ(clip, "Wand");
}

// ---- Drawing -----------------------------------------------------------------

const std::string kFixtures = std::string(KUVO_SOURCE_DIR) + "/tests/common/viewarea/";

void Draw_Cross(int x1, int y1, int x2, int y2, void* user) {
  pxFgc_(*static_cast<int*>(user));
  pxLine_(x1, y1, x2, y2);
  pxLine_(x1, y2, x2, y1);
}

TEST_F(AreaTest, APageWithEveryItemKind) {
  Fresh(700, 520);
  static const unsigned char arrow_bits[8] = {0x18, 0x3C, 0x7E, 0xFF, 0x18, 0x18, 0x18, 0x18};
  static const Mask_Record arrow{8, 8, 1, arrow_bits};
  const int black = Nearest_RGB_Color_(0, 0, 0);
  const int blue = Nearest_RGB_Color_(0, 60, 160);
  const int red = Nearest_RGB_Color_(200, 0, 0);
  const int green = Nearest_RGB_Color_(0, 130, 60);
  static Choice_Entry materials[3] = {{0, "Holztafel"}, {0, "Mauerwerk"}, {0, "Stahlbeton"}};
  materials[0].colour = black;
  materials[1].colour = black;
  materials[2].colour = red;
  int on = 1, off = 0, material = 2, option = 1, selected = 12, shape = 1, result = 0, hot = 0;
  int inactive = 0, cross_colour = green;
  double length = 4.125, thickness = 17.5;
  char name[] = "Wand W12  ";
  std::unique_ptr<char[]> note(Create_Text_Buffer(
      "Anmerkung: die Wand steht auf der Bodenplatte und ist an beiden Enden "
      "gehalten.\nZweite Zeile.\n", 400));

  const int a = Create_Scrollable_Area(20, 40, 680, 500, 0, 1);
  Add_Text_to_Area(a, 10, 20, "Alle Elemente einer Seite", 0x1004 | kFontBold, black, 0);
  Add_Text_to_Area(a, 640, 20, "rechtsbündig", 0x1000, blue, 1);
  Add_Text_to_Area(a, 10, 44, "Schatten leicht", 0x1000 | kFontShadow, blue, 0);
  Add_Text_to_Area(a, 200, 44, "Schatten heller", 0x1000 | kFontShadowLight, blue, 0);
  Add_Line_to_Area(a, 10, 54, 630, 54, black);
  Add_Box_to_Area(a, 420, 64, 630, 120, Nearest_RGB_Color_(230, 240, 250));
  Add_Picture_to_Area(a, (kFixtures + "wall.bmp").c_str(), 440, 72, 472, 104,
                      Nearest_RGB_Color_(255, 0, 255));
  Add_Custom_Item_to_Area(a, 500, 72, 532, 104, &cross_colour, Draw_Cross);
  Add_Mask_to_Area(a, 560, 84, &arrow, red);
  Add_TreeViewImage_to_Area(a, 1, 590, 76, 610, 96, blue);
  Add_Check_Box_to_Area(a, 34, 80, "tragend", 0x1000, black, &on, nullptr);
  Add_Check_Box_to_Area(a, 34, 100, "aussteifend", 0x1000, black, &off, nullptr);
  Add_Check_Box_to_Area(a, 34, 120, "gesperrt", 0x1000, black, &on, &inactive);
  Add_Option_to_Area(a, 174, 80, "Wand", 0x1000, black, 1, &option, nullptr);
  Add_Option_to_Area(a, 174, 100, "Stütze", 0x1000, black, 2, &option, nullptr);
  Add_Option_to_Area(a, 174, 120, "inaktiv", 0x1000, black, 3, &option, &inactive);
  Add_Selectable_Text_to_Area(a, 300, 80, "Liste W11", 0x1000, black, 0,
                              Nearest_RGB_Color_(160, 224, 128), 11, &selected);
  Add_Selectable_Text_to_Area(a, 300, 100, "Liste W12", 0x1000, black, 0,
                              Nearest_RGB_Color_(160, 224, 128), 12, &selected);
  Add_Text_to_Area(a, 10, 160, "Länge [m]", 0x1000, black, 0);
  Add_Float_to_Area(a, 120, 160, &length, "%8.3f", 0x1000, black, nullptr);
  Add_Text_to_Area(a, 240, 160, "Dicke [cm]", 0x1000, black, 0);
  Add_Float_to_Area(a, 340, 160, &thickness, "%6.1f", 0x1000, black, &inactive);
  Set_Item_Inactive_Text(a, "automatisch");
  Add_Text_to_Area(a, 10, 190, "Name", 0x1000, black, 0);
  Add_Text_Field_to_Area(a, 120, 190, name, 10, 0x1000, black, nullptr);
  Add_Text_to_Area(a, 10, 220, "Baustoff", 0x1000, black, 0);
  Add_Choice_to_Area(a, 120, 220, materials, 0x1000, 12, 3, &material, nullptr);
  Add_Text_to_Area(a, 340, 220, "Form", 0x1000, black, 0);
  Add_Picture_Choice_to_Area(a, 400, 200, (kFixtures + "shapes.bmp").c_str(), 24, 24, 3, 0, &shape,
                             nullptr);
  Add_Button_to_Area(a, 500, 200, 60, 20, (kFixtures + "button.bmp").c_str(), 0,
                     Nearest_RGB_Color_(255, 0, 255), 0, "Schaltfläche", 7, &result, nullptr);
  Add_Hotspot_to_Area(a, 570, 200, 630, 220, 5, &hot);
  Add_MultiLine_Text_to_Area(a, 10, 250, 630, 330, note.get(), 400, black,
                             Nearest_RGB_Color_(255, 255, 255), 1, nullptr);
  Add_Text_to_Area(a, 10, 600, "unten, erst nach dem Rollen sichtbar", 0x1000, black, 0);
  Update_Scrollable_Area(a);
  Activate_Prop_Sheet_();
  Redraw_Scrollable_Area(a);
  const std::string png = std::string(KUVO_BINARY_DIR) + "/viewarea_all_kinds.png";
  ASSERT_TRUE(kuvo::host::Write_Screenshot_PNG(png));

  // Screen point of content (x, y): (20 + x, 40 + y).
  auto pixel = [](int x, int y) { return kuvo::host::Frame_Pixel(20 + x, 40 + y); };
  EXPECT_EQ(pixel(34 - 20, 80 - 10), 0x000000);         // check box frame
  EXPECT_EQ(pixel(34 - 20, 120 - 10), 0xBEBEBE);        // inactive: grey
  EXPECT_EQ(pixel(120 - 5, 160 - 12), 0xFFFFFF);        // active number field: white
  EXPECT_EQ(pixel(340 - 5, 160 - 12), 0xFFFBF0);        // inactive: no fill
  EXPECT_EQ(pixel(300 - 1, 100 - 9), 0xA0E080);         // selected list line
  EXPECT_EQ(pixel(300 - 1, 80 - 9), 0xFFFBF0);
  EXPECT_EQ(pixel(420 + 2, 64 + 2), 0xE6F0FA);          // box
  // The third entry of the choice is drawn in its own colour (red).
  bool red_text = false;
  for (int x = 120; x < 200; ++x)
    for (int y = 208; y <= 222; ++y) red_text = red_text || pixel(x, y) == 0xC80000;
  EXPECT_TRUE(red_text);
  // A text reference point 13 pixels below the view is not drawn; its
  // content lies below the visible 460 pixels.
  EXPECT_EQ(pixel(12, 458), 0xFFFBF0);
}

TEST_F(AreaTest, TooltipBoxStaysOnTheScreen) {
  struct Case {
    int mx, my;
    int x1, y1;
  } cases[] = {
      // Two lines, the wider of 13 characters: 13 x 7 + 10 = 101 wide,
      // 2 x 14 + 5 = 33 high, 20 pixels below the mouse.
      {100, 100, 100, 120},
      // Moved left to end at 1280 - 9 and up to end at 1024 - 9.
      {1250, 1000, 1280 - 9 - 101, 1024 - 9 - 33},
  };
  for (const Case& c : cases) {
    pxView_(0, 0, 1279, 1023);
    const int before = kuvo::host::Frame_Pixel(c.x1 + 3, c.y1 + 3);
    msStCu_(c.mx, c.my);
    Show_Tooltip("Zeile löschen\nzweite", 1);
    EXPECT_EQ(kuvo::host::Frame_Pixel(c.x1, c.y1), 0x000000) << c.mx;
    EXPECT_EQ(kuvo::host::Frame_Pixel(c.x1 + 101, c.y1 + 33), 0x000000) << c.mx;
    EXPECT_EQ(kuvo::host::Frame_Pixel(c.x1 + 3, c.y1 + 3), 0xFFFFFF) << c.mx;
    Show_Tooltip(nullptr, 0);
    EXPECT_EQ(kuvo::host::Frame_Pixel(c.x1 + 3, c.y1 + 3), before) << c.mx;
  }
}

TEST_F(AreaTest, InactiveAreaDrawsNothing) {
  const int a = Create_Scrollable_Area(100, 100, 300, 300, 0, 0);
  Add_Box_to_Area(a, 0, 0, 100, 100, Nearest_RGB_Color_(255, 0, 0));
  Set_Area_Activity(a, 0);
  Redraw_Scrollable_Area(a);
  EXPECT_NE(kuvo::host::Frame_Pixel(150, 150), 0xFF0000);
  Set_Area_Activity(a, 1);
  Redraw_Scrollable_Area(a);
  EXPECT_EQ(kuvo::host::Frame_Pixel(150, 150), 0xFF0000);
}

TEST_F(AreaTest, TextNearTheBottomEdge) {
  // View from y 100 to 200. A text at sy = Y2 + 5 is drawn (its upper part
  // shows); at Y2 + 13 it is skipped.
  const int black = Nearest_RGB_Color_(0, 0, 0);
  auto dark_rows = [](int y1, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = 100; x < 200; ++x) n += kuvo::host::Frame_Pixel(x, y) == 0x000000;
    return n;
  };
  const int a = Create_Scrollable_Area(100, 100, 400, 200, 0, 0);
  Add_Text_to_Area(a, 0, 105, "XXXXXXXX", 0x1004, black, 0);
  Redraw_Scrollable_Area(a);
  EXPECT_GT(dark_rows(190, 200), 0);
  Clear_Area_Items(a);
  Add_Text_to_Area(a, 0, 113, "XXXXXXXX", 0x1004, black, 0);
  pxView_(0, 0, 1279, 1023);
  Redraw_Scrollable_Area(a);
  EXPECT_EQ(dark_rows(190, 200), 0);
}

TEST_F(AreaTest, FixedPictureStaysWhenTheContentScrolls) {
  const int a = Create_Scrollable_Area(100, 100, 417, 300, 0, 1);
  Add_Picture_to_Area(a, (kFixtures + "wall.bmp").c_str(), 10, 10, 42, 42, Nearest_RGB_Color_(255, 0, 255));
  Set_Picture_Fixed(a);
  Add_Box_to_Area(a, 0, 0, 10, 1000, 0);
  Update_Scrollable_Area(a);
  Set_Scrollable_Area_PS_(View_Area_Record(a)->host_area, 0, 300);
  Redraw_Scrollable_Area(a);
  // The brick face stands at screen (116, 114) whatever the scroll offset.
  const int c = kuvo::host::Frame_Pixel(100 + 10 + 12, 100 + 10 + 12);
  EXPECT_TRUE(c == 0xB45A3C || c == 0xC86E50) << std::hex << c;
}

// A 4 x 4 picture, black with a white upper-left quarter, written as a
// 24-bit BMP (rows bottom-up, each padded to 4 bytes).
std::string Write_Black_Picture() {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("kuvo-black-" + std::to_string(getpid()) + ".bmp")).string();
  std::vector<unsigned char> b(54 + 4 * 12, 0);
  auto put32 = [&](int at, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) b[at + k] = static_cast<unsigned char>(v >> (8 * k));
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, static_cast<std::uint32_t>(b.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, 4);
  put32(22, 4);
  b[26] = 1;
  b[28] = 24;
  for (int row = 0; row < 4; ++row)      // file row 0 is the bottom line
    for (int col = 0; col < 4; ++col) {
      const bool white = row >= 2 && col < 2;
      for (int k = 0; k < 3; ++k) b[54 + row * 12 + col * 3 + k] = white ? 255 : 0;
    }
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()),
                                              static_cast<std::streamsize>(b.size()));
  return path;
}

TEST_F(AreaTest, PictureWithNegativeTransparentColourKeepsItsBlackPixels) {
  // -1 means "no transparent colour": black lines and texts of a picture
  // must stay; with black as the transparent colour they give way.
  const std::string file = Write_Black_Picture();
  struct Case {
    int transparent;
    bool black_drawn;
  } cases[] = {{-1, true}, {Nearest_RGB_Color_(0, 0, 0), false}, {Nearest_RGB_Color_(255, 255, 255), true}};
  for (const auto& c : cases) {
    Fresh(1280, 1024);
    const int a = Create_Scrollable_Area(100, 100, 300, 300, 0, 1);
    Add_Picture_to_Area(a, file.c_str(), 20, 20, 23, 23, c.transparent);
    Update_Scrollable_Area(a);
    Redraw_Scrollable_Area(a);
    // The picture's lower right pixel is black.
    const int pixel = kuvo::host::Frame_Pixel(100 + 20 + 3, 100 + 20 + 3);
    EXPECT_EQ(pixel == 0x000000, c.black_drawn) << c.transparent << " " << std::hex << pixel;
  }
  std::filesystem::remove(file);
}

// A count field rounds what is typed to a whole number, half away from zero.
TEST_F(AreaTest, CountFieldRoundsToAWholeNumber) {
  const int a = Create_Scrollable_Area(0, 0, 500, 500, 0, 0);
  double count = 0.0;
  Add_Float_to_Area(a, 0, 10, &count, "%2.0f", 0x1000, 0, nullptr);
  Set_Item_Whole_Number(a);
  const auto& callback = View_Area_Record(a)->items.back()->change_callback;
  ASSERT_TRUE(callback);
  const struct {
    double typed, kept;
  } cases[] = {{2.4, 2.0}, {2.5, 3.0}, {2.6, 3.0}, {7.0, 7.0}, {0.49, 0.0}};
  for (const auto& c : cases) {
    count = c.typed;
    callback(0, &count);
    EXPECT_EQ(count, c.kept) << c.typed;
  }
  callback(0, nullptr);  // no field: nothing happens
}

// A field whose file keeps six decimals takes what the file reads back, and
// holds the rounded value to its range (worked by hand):
//   4.2500004 -> "4.250000" -> 4.25 (taken);
//   0.0099994 -> "0.009999", below 0.01: refused, 24 stays, one message;
//   200.0000004 -> "200.000000" = the bound 200: taken (unrounded it lay
//   outside);
//   24.0000004 -> 24, the value it had: nothing changes, no message.
std::vector<std::string> g_area_messages;
bool Keep_Message(const std::string&, const std::vector<std::string>& lines, bool) {
  for (const std::string& l : lines) g_area_messages.push_back(l);
  return true;
}

TEST_F(AreaTest, FieldOfAFileWithFixedDecimalsTakesWhatTheFileKeeps) {
  static const Field_Range kDicke{"Wanddicke t", "cm", 0.01, 200.0, false, Range_Rule::Refuse};
  const struct {
    const char* typed;
    double kept;
    bool message;
  } cases[] = {{"4.2500004", 4.25, false}, {"0.0099994", 24.0, true}, {"200.0000004", 200.0, false},
               {"24.0000004", 24.0, false}};
  Set_User_Message_Hook(&Keep_Message);
  for (const auto& c : cases) {
    Fresh(1280, 1024);
    const int a = Create_Scrollable_Area(100, 100, 500, 400, 0, 0);
    double t = 24.0;
    Add_Float_to_Area(a, 60, 40, &t, "%6.1f", 0x1000, 0, nullptr);
    Set_Item_File_Decimals(a, 6);
    Set_Item_Range(a, &kDicke);
    g_area_messages.clear();
    Press(Click(165, 135) + "type \"" + c.typed + "\"\nkey Enter\n");
    Edit_Scrollable_Area(a);
    EXPECT_EQ(t, c.kept) << c.typed;
    EXPECT_EQ(g_area_messages.size(), c.message ? 1u : 0u) << c.typed;
    if (c.message && !g_area_messages.empty()) {
      EXPECT_EQ(g_area_messages[0], "Wanddicke t: 0.0099994 (gespeichert: 0.009999) liegt außerhalb von 0.01 bis 200 cm; der bisherige Wert bleibt.");
    }
  }
  // Opened and confirmed without typing: a value with more digits (one the
  // program derived) stays exactly as it was.
  Fresh(1280, 1024);
  const int a = Create_Scrollable_Area(100, 100, 500, 400, 0, 0);
  double fk = 8.90416116371639;
  Add_Float_to_Area(a, 60, 40, &fk, "%6.2f", 0x1000, 0, nullptr);
  Set_Item_File_Decimals(a, 6);
  Set_Item_Range(a, &kDicke);
  Press(Click(165, 135) + "key Enter\n");
  Edit_Scrollable_Area(a);
  EXPECT_EQ(fk, 8.90416116371639);
  Set_User_Message_Hook(nullptr);
}


// Held areas: every request to draw between Hold_Area_Drawing and
// Draw_Held_Areas (the host's update, a redraw) only marks the area; the
// release draws each marked area once, and the screen ends as the same
// steps leave it without the hold. An inactive area is not drawn at all,
// and a hold that nothing asked for draws nothing.
TEST_F(AreaTest, HeldAreasAreDrawnOnceAtTheEnd) {
  int draws = 0;
  auto fill = [&](int a, int b) {
    Clear_Area_Items(a);
    Add_Custom_Item_to_Area(a, 0, 0, 50, 50, nullptr, [&](int, int, int, int, void*) { ++draws; });
    Add_Box_to_Area(a, 10, 10, 200, 60, Nearest_RGB_Color_(200, 30, 30));
    Add_Text_to_Area(a, 5, 80, "Wandscheiben", 0x1000, 0, 0);
    Update_Scrollable_Area(a);
    Clear_Area_Items(b);
    Add_Box_to_Area(b, 0, 0, 40, 40, Nearest_RGB_Color_(30, 30, 200));
    Update_Scrollable_Area(b);
  };
  auto steps = [&](bool hold) {
    Fresh(400, 300);
    const int a = Create_Scrollable_Area(10, 10, 250, 200, 0, 1);
    const int b = Create_Scrollable_Area(260, 10, 390, 200, 0, 0);
    const int off = Create_Scrollable_Area(10, 210, 390, 290, 0, 0);
    Set_Area_Activity(off, 0);
    Activate_Prop_Sheet_();
    draws = 0;
    if (hold) Hold_Area_Drawing({a, b, off});
    fill(a, b);
    Update_Scrollable_Area(a);
    Redraw_Scrollable_Area(a);
    Redraw_Scrollable_Area(b);
    Redraw_Scrollable_Area(off);
    if (hold) Draw_Held_Areas();
    std::vector<int> screen;
    for (int y = 0; y < 300; ++y)
      for (int x = 0; x < 400; ++x) screen.push_back(kuvo::host::Frame_Pixel(x, y));
    return screen;
  };
  const std::vector<int> unheld = steps(false);
  EXPECT_GE(draws, 3);
  const std::vector<int> held = steps(true);
  EXPECT_EQ(draws, 1);
  EXPECT_EQ(held, unheld);
  // Nothing asked for: nothing drawn, and the hold is over.
  draws = 0;
  const int c = Create_Scrollable_Area(10, 10, 100, 100, 0, 0);
  Add_Custom_Item_to_Area(c, 0, 0, 50, 50, nullptr, [&](int, int, int, int, void*) { ++draws; });
  Hold_Area_Drawing({c});
  Draw_Held_Areas();
  EXPECT_EQ(draws, 0);
  Redraw_Scrollable_Area(c);
  EXPECT_EQ(draws, 1);
}

}  // namespace
}  // namespace kuvo

namespace kuvo {
namespace {

// ---- Choices that depend on another choice ------------------------------

// Two grade lists of two kinds, as a page offers them: the grade of the
// same name keeps its entry at its place in the other list; a grade the
// other list lacks becomes its first, named with the grade it replaces.
const Choice_Entry kNadelholz[4] = {{0, "C14"}, {0, "C16"}, {0, "C24"}, {0, "C30"}};
const Choice_Entry kLaubholz[3] = {{0, "D30"}, {0, "C24"}, {0, "D40"}};
const Choice_Entry kLVL[2] = {{0, "R"}, {0, "X"}};
Dependent_List Gueten(int art) {
  switch (art) {
    case 0: return {kNadelholz, 4, "die Güteklasse"};
    case 1: return {kLaubholz, 3, "die Güteklasse"};
    case 2: return {kLVL, 2, "das Produkt"};
    default: return {};  // no grade
  }
}

TEST(Dependent_Choice, KeptByNameOrNamedWithTheEntryPutInItsPlace) {
  const std::string nicht = " gibt es für die gewählte Holzart nicht; ";
  struct Fall {
    int von, nach, held, danach;
    std::string meldung;
  } faelle[] = {
      {0, 1, 2, 1, ""},  // C24 at place 2 is C24 at place 1
      {1, 0, 1, 2, ""},
      {0, 0, 3, 3, ""},
      {0, 1, 3, 0, "Die Güteklasse „C30“" + nicht + "die Güteklasse „D30“ wurde eingesetzt."},
      {0, 2, 1, 0, "Die Güteklasse „C16“" + nicht + "das Produkt „R“ wurde eingesetzt."},
      {2, 0, 1, 0, "Das Produkt „X“" + nicht + "die Güteklasse „C14“ wurde eingesetzt."},
      // Nothing held (a place outside the list, a kind without grades): the
      // place stays where the new list has it, else its first.
      {0, 1, 7, 0, ""},
      {9, 0, 3, 3, ""},
      {9, 1, 3, 0, ""},
      // A kind without grades leaves the place as it is.
      {0, 9, 3, 3, ""},
  };
  for (const Fall& f : faelle) {
    int held = f.held;
    EXPECT_EQ(Switch_Dependent_Choice(&Gueten, f.von, f.nach, &held, "für die gewählte Holzart"), f.meldung)
        << f.von << " -> " << f.nach << ", " << f.held;
    EXPECT_EQ(held, f.danach) << f.von << " -> " << f.nach << ", " << f.held;
  }
}

// A list built into one buffer for every value (a maker's products): the
// held entry's text is taken before the new list overwrites it.
TEST(Dependent_Choice, TheHeldTextIsTakenBeforeTheNewListIsBuilt) {
  static std::string texte[2];
  static Choice_Entry puffer[2];
  const auto liste = [](int hersteller) {
    texte[0] = hersteller == 0 ? "CLT 100" : "BSP 90";
    texte[1] = hersteller == 0 ? "CLT 120" : "CLT 100";
    for (int i = 0; i < 2; ++i) puffer[i] = {0, texte[i].c_str()};
    return Dependent_List{puffer, 2, "das Produkt"};
  };
  int produkt = 0;
  EXPECT_EQ(Switch_Dependent_Choice(liste, 0, 1, &produkt, "für den gewählten Hersteller"), "");
  EXPECT_EQ(produkt, 1);
  produkt = 1;
  EXPECT_EQ(Switch_Dependent_Choice(liste, 0, 1, &produkt, "für den gewählten Hersteller"),
            "Das Produkt „CLT 120“ gibt es für den gewählten Hersteller nicht; das Produkt „BSP 90“ wurde "
            "eingesetzt.");
  EXPECT_EQ(produkt, 0);
}

// The user's click on another kind switches the grade that depends on it
// before the kind's own callback runs, and the message is shown; a click on
// the kind held changes nothing.
TEST_F(AreaTest, AClickOnAKindSwitchesTheGradeThatDependsOnIt) {
  const int a = Create_Scrollable_Area(100, 100, 500, 400, 0, 0);
  int art = 0, guete = 3;  // C30
  std::vector<int> guete_im_callback;
  for (int k = 0; k < 2; ++k) {
    Add_Option_to_Area(a, 50, 40 + 40 * k, k == 0 ? "Nadelholz" : "Laubholz", 0x1000, 0, k, &art, nullptr);
    Set_Item_Callback(a, [&](int, double*) { guete_im_callback.push_back(guete); });
    Set_Item_Dependent(a, &guete, &Gueten, "für die gewählte Holzart");
  }
  Update_Scrollable_Area(a);
  std::vector<Gezeigte_Meldung> meldungen;
  Record_User_Messages(&meldungen);
  Press(Click(140, 136));  // "Nadelholz", held
  EXPECT_EQ(Edit_Scrollable_Area(a), 1);
  Press(Click(140, 176));  // "Laubholz"
  EXPECT_EQ(Edit_Scrollable_Area(a), 1);
  Record_User_Messages(nullptr);
  EXPECT_EQ(art, 1);
  EXPECT_EQ(guete, 0);
  EXPECT_EQ(guete_im_callback, (std::vector<int>{3, 0}));
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].title, "Hinweis");
  EXPECT_EQ(meldungen[0].lines, std::vector<std::string>{"Die Güteklasse „C30“ gibt es für die gewählte Holzart "
                                                         "nicht; die Güteklasse „D30“ wurde eingesetzt."});
}

}  // namespace
}  // namespace kuvo
