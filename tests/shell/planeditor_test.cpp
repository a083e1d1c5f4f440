// Plan editor driven by event scripts: the pixel positions of walls are
// taken from the plan transform.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host/velkwin.h"
#include "model/model_fixture.h"
#include "shell/plandraw.h"
#include "shell/plandxf.h"
#include "shell/planeditor.h"
#include "shell/planraster.h"
#include "shell/planwindow.h"
#include "shell/walltable.h"
#include "shell/wallops.h"

using namespace kuvo;

namespace {

class Plan_Editor_Test : public kuvo_test::Model_Test {
 protected:
  void SetUp() override {
    Model_Test::SetUp();
    host::Reset_Host(1280, 1024);
    Reset_Mas_Raster();
    Reset_DXF_Samples();
    // Plan area of 810 x 610 pixels at (100, 100) for a 15 x 12 m building.
    Set_Plan_Extent_in_View(100, 100, 810, 610, -0.35, -0.35, 14.65, 11.65);
    Init_Plan_Status_Line(98, 60, 911, 79);
  }
  void TearDown() override {
    Reset_Plan_Status_Line();
    Reset_Mas_Raster();
    Reset_DXF_Samples();
    Model_Test::TearDown();
  }
  Objekt* Wall(int number, double xa, double ya, double xe, double ye) {
    Objekt* o = Add_Wall(number, xa, ya, xe, ye, 1, 0.24);
    Update_Screen_Corners(o);
    return o;
  }
  static std::string Pixel(double x, double y) {
    int px, py;
    Plan_to_Pixel(x, y, &px, &py);
    return std::to_string(px) + " " + std::to_string(py);
  }
  static std::string Mouse(double x, double y, const char* what) {
    return "mouse " + Pixel(x, y) + " " + what + "\n";
  }
  // A script ends with a move out of the plan view, which ends the handler.
  static std::string Leave() { return "mouse 20 20 move\n"; }
};

TEST_F(Plan_Editor_Test, DragWallUntilItDocks) {
  Wall(1, 1, 1, 5, 1);
  Objekt* b = Wall(2, 6, 6, 9, 6);
  // Grab wall 2 in its middle and drop it so that its corner 0 comes to lie
  // on wall 1's corner 1 (5, 0.88): the offset is (5, 0.88) - (6, 5.88).
  std::string script = Mouse(7.5, 6.0, "move") + Mouse(7.5, 6.0, "down");
  script += Mouse(7.0, 5.0, "move") + Mouse(6.5, 1.02, "move") + Mouse(6.5, 1.0, "up");
  host::Set_Event_Script_Text(script + Leave());
  EXPECT_EQ(Edit_Plan_with_Mouse(), 0);
  EXPECT_EQ(Get_Plan_Status_Text(), "Wand 2 an Wand 1 angedockt");
  EXPECT_EQ(b->Ankerecke, 0);
  EXPECT_NEAR(b->Umriss_x[0], 5.0, 1e-9);
  EXPECT_NEAR(b->Umriss_y[0], 0.88, 1e-9);
  EXPECT_NEAR(b->xe - b->xa, 3.0, 1e-9);
  EXPECT_EQ(Get_Undo_Count(), 1);  // "Tafel manuell verschieben"
}

TEST_F(Plan_Editor_Test, RubberBandSelectsEnclosedWalls) {
  Objekt* a = Wall(1, 1, 1, 4, 1);
  Objekt* b = Wall(2, 1, 3, 4, 3);
  Objekt* c = Wall(3, 8, 8, 12, 8);
  std::string script = Mouse(0.5, 0.5, "move") + Mouse(0.5, 0.5, "down");
  script += Mouse(2.0, 2.0, "move") + Mouse(5.0, 4.0, "move") + Mouse(5.0, 4.0, "up");
  host::Set_Event_Script_Text(script + Leave());
  Edit_Plan_with_Mouse();
  EXPECT_EQ(a->Selektiert, 1);
  EXPECT_EQ(b->Selektiert, 1);
  EXPECT_EQ(c->Selektiert, 0);
  EXPECT_EQ(Plan_Tool_Activity()[TOOL_GRUPPIEREN], 1);
}

TEST_F(Plan_Editor_Test, ClickTogglesAndEightPixelsIsStillAClick) {
  Objekt* a = Wall(1, 1, 1, 6, 1);
  int px, py;
  Plan_to_Pixel(3.0, 1.0, &px, &py);
  const std::string at = std::to_string(px) + " " + std::to_string(py);
  const std::string moved = std::to_string(px + 8) + " " + std::to_string(py);
  host::Set_Event_Script_Text("mouse " + at + " move\nmouse " + at + " down\nmouse " + moved +
                              " move\nmouse " + moved + " up\n" + Leave());
  Edit_Plan_with_Mouse();
  EXPECT_EQ(a->Selektiert, 1);
  EXPECT_NEAR(a->xa, 1.0, 1e-12);
}

TEST_F(Plan_Editor_Test, ContextMenuDeletesTheWall) {
  Wall(1, 1, 1, 4, 1);
  Wall(2, 1, 3, 4, 3);
  std::string script = Mouse(2.0, 3.0, "move") + Mouse(2.0, 3.0, "rdown");
  script += "click \"löschen\"\n" + Mouse(2.0, 3.0, "rup");
  host::Set_Event_Script_Text(script + Leave());
  Edit_Plan_with_Mouse();
  ASSERT_EQ(Get_Objekt_Count(), 1);
  EXPECT_EQ(Objekt_List().Kopf->Nummer, 1);
  EXPECT_EQ(Get_Undo_Redo_Text().find("Wand löschen") != std::string::npos, true) << Get_Undo_Redo_Text();
}

TEST_F(Plan_Editor_Test, KeyCommandsOverTheWall) {
  Objekt* a = Wall(1, 1, 1, 4, 1);
  Wall(2, 1, 3, 4, 3);
  // Ctrl+A selects all, Ctrl+O over wall 1 deselects it.
  std::string script = Mouse(2.0, 1.0, "move") + "key Ctrl+A\nkey Ctrl+O\n";
  host::Set_Event_Script_Text(script + Leave());
  Edit_Plan_with_Mouse();
  EXPECT_EQ(a->Selektiert, 0);
  EXPECT_EQ(Objekt_List().Ende->Selektiert, 1);
}

TEST_F(Plan_Editor_Test, ScreenshotOfThePlan) {
  Wall(1, 0, 0, 14.3, 0)->Ankerecke = 0;
  Wall(2, 0, 0, 0, 11.3);
  Objekt* s = Wall(3, 5, 5, 10, 8);
  s->Selektiert = 1;
  Objekt* t = Wall(4, 14.3, 0, 14.3, 11.3);
  t->Eigenschaften.Material = 2;
  Objekt* c = Add_Column(5, 7, 2, 5);
  Update_Screen_Corners(c);
  Mas_Raster& r = Mas_Raster_Records()[0];
  r.Eingeblendet = 1;
  r.nx = 3;
  r.x[0] = 0;
  r.x[1] = 5;
  r.x[2] = 9.3;
  r.ny = 2;
  r.y[0] = 0;
  r.y[1] = 11.3;
  Normalize_Mas_Raster(r);
  // A template: origin (2, -10), step 0.01 m; a line, an arc and a point.
  std::string smp;
  auto f64 = [&](double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    for (int i = 0; i < 8; ++i) smp.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
  };
  auto rec = [&](unsigned a, unsigned b, unsigned c, unsigned d, unsigned e) {
    for (unsigned v : {a, b, c, d, e}) {
      smp.push_back(static_cast<char>(v & 0xFF));
      smp.push_back(static_cast<char>(v >> 8));
    }
  };
  for (double v : {2.0, 0.0, -10.0, 0.0, 0.01}) f64(v);
  rec(0, 0, 800, 0, 0);      // (2, 10) - (10, 10)
  rec(800, 0, 800, 600, 0);  // (10, 10) - (10, 4)
  rec(0, 0, 0, 600, 150);    // arc (2, 10) - (2, 4), 1.5 m high
  rec(400, 300, 400, 300, 0);  // point (6, 7)
  kuvo_test::Write_Bytes(DXF_Sample_Path(1), smp);
  DXF_Sample_Settings().Aktuell = 1;
  Set_Plan_Background_Colour(Nearest_RGB_Color_(255, 251, 240));
  pxFgc_(Nearest_RGB_Color_(255, 251, 240));
  pxRect_(0, 0, 1279, 1023);
  Draw_Plan_Canvas(100, 100);
  Show_Plan_Status_Text("Grafikfenster initialisiert");
  const std::string png = std::string(KUVO_BINARY_DIR) + "/plan_screenshot.png";
  ASSERT_TRUE(host::Write_Screenshot_PNG(png));
  // The selected wall is white inside, the masonry walls in their colour.
  int px, py;
  Plan_to_Pixel(7.5, 6.5, &px, &py);
  EXPECT_EQ(host::Frame_Pixel(px + 30, py + 20), 0xFFFFFF);
  Plan_to_Pixel(3.0, 0.0, &px, &py);
  EXPECT_EQ(host::Frame_Pixel(px, py), 0xDDAAA2);
  // The template line from (2, 10) to (10, 10).
  Plan_to_Pixel(8.0, 10.0, &px, &py);
  EXPECT_EQ(host::Frame_Pixel(px, py), 0xACD29F);
}

}  // namespace

namespace {

TEST_F(Plan_Editor_Test, TooltipStaysInsideTheScreen) {
  Objekt* a = Wall(1, 1, 1, 4, 1);
  _M_XPOS = 1275;
  _M_YPOS = 1020;
  const int corner = host::Frame_Pixel(1270, 1014);
  Show_Objekt_Tooltip(a, 1);
  // The box's frame lies on x = 1280 - 9 and y = 1024 - 9; beyond it the
  // screen is untouched.
  EXPECT_NE(host::Frame_Pixel(1270, 1014), corner);
  EXPECT_EQ(host::Frame_Pixel(1271, 1014), 0x755200);
  EXPECT_EQ(host::Frame_Pixel(1270, 1015), 0x755200);
  EXPECT_EQ(host::Frame_Pixel(1272, 1014), corner);
  EXPECT_EQ(host::Frame_Pixel(1270, 1016), corner);
  Show_Objekt_Tooltip(nullptr, 0);
  EXPECT_EQ(host::Frame_Pixel(1270, 1014), corner);
}

}  // namespace

namespace {

TEST_F(Plan_Editor_Test, NewWallFollowsTheMouseUntilTheClick) {
  Basics().Neue_Wand_Laenge = 3.75;
  Basics().Neue_Wand_vertikal = 0;
  host::Set_Event_Script_Text(Mouse(6.0, 8.0, "move") + Mouse(6.0, 8.0, "down") + Mouse(6.0, 8.0, "up"));
  New_Objekt_at_Default_Place();
  ASSERT_EQ(Get_Objekt_Count(), 1);
  const Objekt* o = Objekt_List().Kopf;
  EXPECT_EQ(Get_Plan_Status_Text(), "Wand 1 manuell positioniert");
  EXPECT_NEAR(o->xe - o->xa, 3.75, 1e-9);
  // Its middle came to the clicked point (up to the pixel truncation).
  EXPECT_NEAR(0.5 * (o->xa + o->xe), 6.0, 2.0 / 46.875);
  EXPECT_NEAR(o->ya, 8.0, 2.0 / 46.875);
  EXPECT_EQ(Get_Undo_Count(), 1);
}

TEST_F(Plan_Editor_Test, DialogsEndWithEnterOrEsc) {
  Objekt* a = Wall(1, 0, 0, 6, 0);
  Wall(2, 0, 2, 1, 2);
  // Subdivision with the kept count 2, confirmed with Enter.
  host::Set_Event_Script_Text("key Enter\n");
  Subdivide_Wandscheibe(a);
  EXPECT_EQ(Get_Objekt_Count(), 3);
  EXPECT_NEAR(a->xe, 3.0, 1e-12);
  // New length, cancelled.
  host::Set_Event_Script_Text("key Esc\n");
  Set_Wandscheibe_Length(a);
  EXPECT_NEAR(a->Laenge, 3.0, 1e-12);
  // Renumbering "von oben nach unten" from 1: wall 2 (y = 2) comes after
  // the two pieces at y = 0.
  host::Set_Event_Script_Text("key Enter\n");
  Renumber_Objects();
  EXPECT_EQ(Objekt_List().Kopf->next->Nummer, 3);
  host::Set_Event_Script_Text("key Enter\n");
  Edit_Raster_Sheet();
  host::Set_Event_Script_Text("key Esc\n");
  Edit_DXF_Samples_Sheet();
  host::Set_Event_Script_Text("key Esc\n");
  Edit_Sort_Sheet();
  EXPECT_EQ(Sort_Mode(), 0);
}

}  // namespace

namespace {

// A double click on a wall: the first click of the pair selects it, the
// second press opens its property sheet and does not select again.
TEST_F(Plan_Editor_Test, DoubleClickOpensThePropertySheet) {
  Objekt* a = Wall(1, 1, 1, 6, 1);
  const std::string transcript = dir_ + "/transcript.txt";
  host::Set_Transcript_File(transcript);
  host::Set_Event_Script_Text(Mouse(3.0, 1.0, "move") + "dblclick " + Pixel(3.0, 1.0) + "\n" +
                              "key Esc\n" + Leave());
  Edit_Plan_with_Mouse();
  host::Set_Transcript_File("");
  EXPECT_EQ(a->Selektiert, 1);
  EXPECT_EQ(a->Ankerecke, -1);
  const std::string text = kuvo_test::Read_Bytes(transcript);
  EXPECT_NE(text.find("SHEET individuelle Eigenschaften (Objekt 1)"), std::string::npos) << text;
}

// Two clicks a script line apart are two single clicks: the selection is
// toggled twice and no sheet opens; a double click on empty plan opens
// nothing either.
TEST_F(Plan_Editor_Test, SlowClicksAndEmptyPlanOpenNoSheet) {
  Objekt* a = Wall(1, 1, 1, 6, 1);
  const std::string transcript = dir_ + "/transcript.txt";
  host::Set_Transcript_File(transcript);
  std::string script = Mouse(3.0, 1.0, "move") + Mouse(3.0, 1.0, "down") + Mouse(3.0, 1.0, "up");
  script += Mouse(3.0, 1.0, "down") + Mouse(3.0, 1.0, "up");
  script += Mouse(3.0, 5.0, "move") + "dblclick " + Pixel(3.0, 5.0) + "\n";
  host::Set_Event_Script_Text(script + Leave());
  Edit_Plan_with_Mouse();
  host::Set_Transcript_File("");
  EXPECT_EQ(a->Selektiert, 0);
  EXPECT_EQ(kuvo_test::Read_Bytes(transcript).find("SHEET"), std::string::npos);
}

}  // namespace

namespace {

// The tooltip of a wall: 3 lines of font 0x1000 (14 pixels a line, 7 a
// character). Widest text "Breite: 0.240 m", 15 characters = 105 pixels;
// box 105 + 10 = 115 wide, 3 x 14 + 5 = 47 high, its upper left corner 22
// pixels below the cursor (300, 300): frame from (300, 322) to (415, 369).
TEST_F(Plan_Editor_Test, TooltipBoxFitsItsLines) {
  Objekt* a = Wall(1, 1, 1, 4, 1);
  _M_XPOS = 300;
  _M_YPOS = 300;
  const int outside = host::Frame_Pixel(416, 370);
  Show_Objekt_Tooltip(a, 1);
  EXPECT_EQ(host::Frame_Pixel(300, 322), 0x755200);
  EXPECT_EQ(host::Frame_Pixel(415, 369), 0x755200);
  EXPECT_EQ(host::Frame_Pixel(300, 369), 0x755200);
  EXPECT_EQ(host::Frame_Pixel(416, 369), outside);
  EXPECT_EQ(host::Frame_Pixel(415, 370), outside);
  EXPECT_EQ(host::Frame_Pixel(301, 323), 0xFFF4D9);  // background inside
  Show_Objekt_Tooltip(nullptr, 0);
  EXPECT_EQ(host::Frame_Pixel(300, 322), outside);
}

}  // namespace
