// Whatever scrolls on a sheet, driven by the event script: an area by its
// slider (also when the sheet added an escape area over it first), by the
// wheel and by the scroll keys; a string list whose rows do not all fit the
// same way; and the thumb drawn for the content the area has.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/backend.h"
#include "host/velkwin.h"

namespace {

using kuvo::host::Frame_Pixel;
using kuvo::host::Reset_Host;
using kuvo::host::Set_Event_Script_Text;

constexpr int kSheetColour = 0xD4D0C8;  // RGB 212, 208, 200: sheet and thumb
constexpr int kTrackColour = 0xE6E6E6;  // RGB 230, 230, 230: the track beside the thumb

// The offsets the area was drawn with, in order.
std::vector<int> g_drawn;

// A sheet like the print options: an escape area that reports moves,
// added before the area it covers with the area's slider; the area shows
// 200 x 201 pixels (x 100…299, y 100…300) of a content 601 high, so that
// it scrolls by 0…400; its slider is x 300…316, y 100…300. OK is event 8.
//
// The thumb: track 201, length 201 · 201 / 601 = 67, free track 134.
struct Area_Sheet {
  int escape = 0, area = 0, slider = 0;
  Area_Sheet() {
    g_drawn.clear();
    Define_Prop_Sheet_(0, 0, 799, 599, 1, 0, "Fläche", 0);
    escape = Add_Escape_Area_to_PS_(100, 100, 316, 300, 20);
    Set_Escape_Area_to_MouseMoveEvent_(escape, 1);
    area = Add_Scrollable_Area_to_PS_(
        100, 100, 299, 300, 1, 0, 10, 10,
        [](int, int sy, int, int, int, int, void*) { g_drawn.push_back(sy); }, nullptr, 1);
    slider = Add_VSlider_to_Scrollable_Area_(area, 5, 10, -1, 0);
    Set_VSlider_Speed_(slider, 0.1, 0.0);
    Resize_Origin_of_Scrollable_Area_PS_(area, 200, 601);
    Add_Single_Button_to_PS_(460, 371, 1, 8, 0, _SYMBOLIC_OK_RASTER, 0);
    Set_Windows_OK_Button_(8);
    Activate_Prop_Sheet_();
  }
  ~Area_Sheet() { Undefine_Prop_Sheet_(); }
  int Offset() const {
    int sx = 0, sy = 0;
    Inquire_Scrollable_Area_PS_(area, &sx, &sy);
    return sy;
  }
  // Waits until OK; answers the events of the escape area on the way.
  std::vector<int> Wait_For_OK() {
    std::vector<int> escapes;
    for (int ev = Edit_Prop_Sheet_(); ev != 8; ev = Edit_Prop_Sheet_()) escapes.push_back(ev);
    return escapes;
  }
};

// The thumb covers the pixel (308, y) of the slider.
bool Thumb_At(int y) { return Frame_Pixel(308, y) == kSheetColour; }

// Pressed on the thumb and dragged: the content follows the thumb, the
// thumb is drawn where it was dragged to, and neither the move onto the
// slider nor the press answers the escape area added before the slider.
// Press at y 120 on the thumb (100…166): taken 20 pixels below its top;
// moved to y 187 the thumb starts 67 pixels down the track, 67 / 134 of the
// range 400 = 200; moved to y 400 (below the slider) it stops at the end:
// 400.
TEST(Scrolling, SliderUnderAnEscapeAreaTakesPressAndDrag) {
  Reset_Host(800, 600);
  Set_Event_Script_Text(
      "mouse 308 200 move\n"
      "mouse 308 120 down\n"
      "mouse 308 187 move\n"
      "mouse 308 400 move\n"
      "mouse 308 400 up\n"
      "click 8\n");
  Area_Sheet sheet;
  EXPECT_TRUE(sheet.Wait_For_OK().empty());
  EXPECT_EQ(sheet.Offset(), 400);
  ASSERT_GE(g_drawn.size(), 3u);
  EXPECT_EQ(g_drawn[g_drawn.size() - 2], 200);
  EXPECT_EQ(g_drawn.back(), 400);
  // Thumb at the end of the track: y 234…300.
  EXPECT_TRUE(Thumb_At(240));
  EXPECT_TRUE(Thumb_At(299));
  EXPECT_FALSE(Thumb_At(150));
  EXPECT_EQ(Frame_Pixel(308, 150), kTrackColour);
}

// A move over the area still answers the escape area (the program's hover
// tracking runs there); a move onto the slider answers nothing.
TEST(Scrolling, MovesOntoTheSliderDoNotAnswerTheEscapeArea) {
  Reset_Host(800, 600);
  Set_Event_Script_Text("mouse 200 200 move\nmouse 308 200 move\nmouse 200 250 move\nclick 8\n");
  Area_Sheet sheet;
  EXPECT_EQ(sheet.Wait_For_OK(), (std::vector<int>{20, 20}));
}

// The wheel over the area or its slider and the scroll keys. A wheel step
// is a tenth of the 201 pixels shown (the slider's speed 0.1): 20; a line
// two steps of the area: 20; a page what is shown less a line: 181. Keys
// scroll the area under the mouse, or else the sheet's only area that
// scrolls. Offsets within 0…400.
TEST(Scrolling, WheelAndKeysScrollTheArea) {
  struct Case {
    const char* name;
    const char* script;
    int offset;
  } cases[] = {
      {"wheel one step toward the user", "mouse 200 200 move\nwheel -1\n", 20},
      {"wheel three steps", "mouse 200 200 move\nwheel -3\n", 60},
      {"wheel down and up again", "mouse 200 200 move\nwheel -2\nwheel 1\n", 20},
      {"wheel over the slider", "mouse 308 200 move\nwheel -2\n", 40},
      {"wheel beyond the end", "mouse 200 200 move\nwheel -30\n", 400},
      {"wheel beside the area scrolls nothing", "mouse 600 500 move\nwheel -2\n", 0},
      {"PgDn over the area", "mouse 200 200 move\nkey PgDn\n", 181},
      {"PgDn with the mouse elsewhere: the only area", "mouse 600 500 move\nkey PgDn\nkey PgDn\n", 362},
      {"PgDn at the end", "key PgDn\nkey PgDn\nkey PgDn\n", 400},
      {"End, then PgUp", "key End\nkey PgUp\n", 219},
      {"Down twice", "key Down\nkey Down\n", 40},
      {"End, then Home", "key End\nkey Home\n", 0},
  };
  for (const Case& c : cases) {
    Reset_Host(800, 600);
    Set_Event_Script_Text(std::string(c.script) + "click 8\n");
    Area_Sheet sheet;
    sheet.Wait_For_OK();
    EXPECT_EQ(sheet.Offset(), c.offset) << c.name;
    if (c.offset > 0) {
      ASSERT_FALSE(g_drawn.empty()) << c.name;
      EXPECT_EQ(g_drawn.back(), c.offset) << c.name;
    }
  }
}

// A turn of the wheel that a loop of the program took over the area (its
// hover tracking ends on the wheel and leaves the steps in _M_SCROLL)
// scrolls the area at the sheet's next wait.
TEST(Scrolling, WheelStepsLeftByTheProgramScrollAtTheNextWait) {
  Reset_Host(800, 600);
  Set_Event_Script_Text("mouse 200 200 move\nclick 8\n");
  Area_Sheet sheet;
  EXPECT_EQ(Edit_Prop_Sheet_(), 20);
  _M_SCROLL = -2;
  EXPECT_EQ(Edit_Prop_Sheet_(), 8);
  EXPECT_EQ(_M_SCROLL, 0);
  EXPECT_EQ(sheet.Offset(), 40);
}

// The thumb shows the content the area has after every update, not the one
// it had when the slider was last drawn: content 601 at offset 0 (thumb at
// the top, y 100…166); content 1201 at offset 500 (length 201 · 201 / 1201
// = 33, at 168 · 500 / 1000 = 84: y 184…216); content that fits: the slider
// goes off and its thumb with it.
TEST(Scrolling, ThumbIsDrawnForTheContentAfterEachUpdate) {
  Reset_Host(800, 600);
  Area_Sheet sheet;
  Set_Scrollable_Area_PS_(sheet.area, 0, 0);
  EXPECT_TRUE(Thumb_At(120));
  EXPECT_FALSE(Thumb_At(200));
  Resize_Origin_of_Scrollable_Area_PS_(sheet.area, 200, 1201);
  Set_Scrollable_Area_PS_(sheet.area, 0, 500);
  EXPECT_FALSE(Thumb_At(120));
  EXPECT_FALSE(Thumb_At(180));
  EXPECT_TRUE(Thumb_At(185));
  EXPECT_TRUE(Thumb_At(215));
  EXPECT_FALSE(Thumb_At(220));
  Resize_Origin_of_Scrollable_Area_PS_(sheet.area, 200, 150);
  Set_Scrollable_Area_PS_(sheet.area, 0, 0);
  Change_Activity_PS_(sheet.slider, -1);
  for (int y : {101, 150, 200, 299}) EXPECT_EQ(Frame_Pixel(308, y), kSheetColour) << y;
}

// A string list of 20 rows that shows 7 (x 100…300, y 100…214: rows from
// y 102, 16 pixels each, 112 of the 113 pixels inside the frame); its bar
// at the right edge, x 283…299. Event 7 for a row, 8 for OK.
struct List_Sheet {
  std::vector<std::string> rows;
  int selected = -1;
  explicit List_Sheet(int chosen = -1) : selected(chosen) {
    for (int i = 1; i <= 20; ++i) rows.push_back((i < 10 ? "Satz 0" : "Satz ") + std::to_string(i));
    std::vector<const char*> items;
    for (const auto& r : rows) items.push_back(r.c_str());
    Define_Prop_Sheet_(0, 0, 799, 599, 1, 0, "Sätze", 0);
    Add_String_List_to_PS_(100, 100, 300, 214, items.data(), 20, &selected, 7);
    Add_Single_Button_to_PS_(460, 371, 1, 8, 0, _SYMBOLIC_OK_RASTER, 0);
    Set_Windows_OK_Button_(8);
    Activate_Prop_Sheet_();
  }
  ~List_Sheet() { Undefine_Prop_Sheet_(); }
};

std::string Repeat(const std::string& line, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += line;
  return s;
}

// Every row is reached and chosen: by the wheel over the list (3 rows a
// step), by PgDn (a page of 6 rows: what it shows less one) and by a drag of
// the thumb to the end of the track (rows 14…20 shown). Row i (from 0) is
// shown once the first row shown is at least i − 6.
TEST(Scrolling, EveryRowOfALongListIsReachedAndChosen) {
  for (int i = 0; i < 20; ++i) {
    const int behind = i > 6 ? i - 6 : 0;  // rows the list must scroll
    const std::string row = "click \"" + std::string(i < 9 ? "Satz 0" : "Satz ") + std::to_string(i + 1) + "\"\n";
    const std::string ways[] = {
        "mouse 200 150 move\n" + Repeat("wheel -1\n", (behind + 2) / 3),
        Repeat("key PgDn\n", (behind + 5) / 6),
        i >= 13 ? "mouse 290 110 down\nmouse 290 213 move\nmouse 290 213 up\n" : "",
    };
    for (const std::string& way : ways) {
      if (way.empty() && behind > 0) continue;  // no drag for the rows between
      Reset_Host(800, 600);
      Set_Event_Script_Text(way + row + "click 8\n");
      List_Sheet sheet;
      EXPECT_EQ(Edit_Prop_Sheet_(), 7) << i << ": " << way;
      EXPECT_EQ(sheet.selected, i) << way;
      EXPECT_EQ(Edit_Prop_Sheet_(), 8) << i << ": " << way;
    }
  }
}

// After the wheel (first row shown 3) a press on the top row chooses row 3;
// a press on the bar chooses nothing.
TEST(Scrolling, APressOnAScrolledListChoosesTheRowShown) {
  Reset_Host(800, 600);
  Set_Event_Script_Text(
      "mouse 200 150 move\nwheel -1\n"
      "mouse 150 110 down\nmouse 150 110 up\n"
      "mouse 290 200 down\nmouse 290 200 up\n"
      "click 8\n");
  List_Sheet sheet;
  EXPECT_EQ(Edit_Prop_Sheet_(), 7);
  EXPECT_EQ(sheet.selected, 3);
  EXPECT_EQ(Edit_Prop_Sheet_(), 8);
  EXPECT_EQ(sheet.selected, 3);
}

// The chosen row is shown when the list is added (row 17: rows 11…17); a
// click of the script on a row scrolled out of sight ends the run.
TEST(Scrolling, TheChosenRowIsShownAndHiddenRowsAreNotClicked) {
  Reset_Host(800, 600);
  Set_Event_Script_Text("click \"Satz 18\"\nclick \"Satz 12\"\nclick 8\n");
  {
    List_Sheet sheet(17);
    EXPECT_EQ(Edit_Prop_Sheet_(), 7);
    EXPECT_EQ(sheet.selected, 17);
    EXPECT_EQ(Edit_Prop_Sheet_(), 7);
    EXPECT_EQ(sheet.selected, 11);
    EXPECT_EQ(Edit_Prop_Sheet_(), 8);
  }
  auto hidden = [] {
    Reset_Host(800, 600);
    Set_Event_Script_Text("click \"Satz 08\"\n");
    List_Sheet sheet;
    Edit_Prop_Sheet_();
  };
  EXPECT_EXIT(hidden(), testing::ExitedWithCode(4), "weggescrollt");
}

}  // namespace
