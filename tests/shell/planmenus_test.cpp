// Context menus of the plan editor, driven by event scripts. Wall positions
// come from the plan transform; menu entries are clicked by their text.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "host/velkwin.h"
#include "model/model_fixture.h"
#include "shell/planeditor.h"
#include "shell/planmenus.h"
#include "shell/planwindow.h"
#include "shell/selection.h"
#include "tests/sheet_keys.h"

using namespace kuvo;

namespace {

class Plan_Menu_Test : public kuvo_test::Model_Test {
 protected:
  void SetUp() override {
    Model_Test::SetUp();
    host::Reset_Host(1280, 1024);
    // Plan area of 810 x 610 pixels at (100, 100) for a 15 x 12 m building.
    Set_Plan_Extent_in_View(100, 100, 810, 610, -0.35, -0.35, 14.65, 11.65);
    Init_Plan_Status_Line(98, 60, 911, 79);
  }
  void TearDown() override {
    Reset_Plan_Status_Line();
    Model_Test::TearDown();
  }
  Objekt* Wall(int number, double xa, double ya, double xe, double ye) {
    Objekt* o = Add_Wall(number, xa, ya, xe, ye, 1, 0.24);
    Update_Screen_Corners(o);
    return o;
  }
  Objekt* Column(int number, double x, double y) {
    Objekt* o = Add_Column(number, x, y, 1);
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
  // The right button pressed over plan point (x, y) opens a menu.
  static std::string Right_Click(double x, double y) {
    return Mouse(x, y, "move") + Mouse(x, y, "rdown") + Mouse(x, y, "rup");
  }
  // A script ends with a move out of the plan view, which ends the handler.
  static std::string Leave() { return "mouse 20 20 move\n"; }
};

// Every entry answers the key code of its shortcut; a column's entries for
// walls only answer 0 even when clicked; Esc answers 0.
TEST_F(Plan_Menu_Test, EntriesAnswerTheirShortcutKeys) {
  struct Case {
    int menu;  // 0 wall, 1 column, 2 group, 3 unite
    const char* script;
    int answer;
  };
  const Case cases[] = {
      {0, "click \"duplizieren\"", 4},    {0, "click \"kopieren\"", 3},
      {0, "click \"ausschneiden\"", 24},  {0, "click \"neue Länge\"", 12},
      {0, "click \"unterteilen\"", 19},   {0, "click \"verschieben\"", 13},
      {0, "click \"verdrehen\"", 18},     {0, "click \"Eigenschaften\"", 5},
      {0, "click \"abwählen\"", 15},      {0, "click \"löschen\"", 339},
      {1, "click \"neue Länge\"", 0},     {1, "click \"unterteilen\"", 0},
      {1, "click \"verdrehen\"", 0},      {1, "click \"verschieben\"", 13},
      {1, "click \"löschen\"", 339},      {2, "click \"auflösen\"", 21},
      {2, "click \"Eigenschaften\"", 5},  {2, "click \"löschen\"", 339},
      {3, "click \"vereinigen\"", 11},    {0, "key Esc", 0},
      {2, "key Esc", 0},
  };
  for (const Case& c : cases) {
    _M_XPOS = 300;
    _M_YPOS = 300;
    host::Set_Event_Script_Text(std::string(c.script) + "\n");
    int answer = -1;
    switch (c.menu) {
      case 0: answer = Show_Objekt_Menu(7, 0); break;
      case 1: answer = Show_Objekt_Menu(7, 1); break;
      case 2: answer = Show_Group_Menu(2); break;
      case 3: answer = Show_Unite_Menu(); break;
    }
    EXPECT_EQ(answer, c.answer) << c.menu << " " << c.script;
  }
}

// Enter chooses the entry under the pointer, as a click on it does; without
// one (the pointer beside the rows, or on an entry a column cannot take)
// it closes the menu as Esc does. The Esc after it is left unread. (Before,
// Enter was dropped.) Rows are 26 pixels from 45 pixels below the top: row
// 1 "kopieren", row 3 "neue Länge".
TEST_F(Plan_Menu_Test, EnterChoosesTheEntryUnderThePointer) {
  struct Case {
    int column;
    int row;  // -1: the pointer stays where the menu opened
    int answer;
  };
  const Case cases[] = {{0, 1, 3}, {0, -1, 0}, {1, 3, 0}, {0, 3, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.column) + " " + std::to_string(c.row));
    host::Reset_Host(1280, 1024);
    _M_XPOS = 400;
    _M_YPOS = 300;
    const Plan_Menu_Frame f = Place_Plan_Menu(400, 300, 309);
    const std::string move = c.row < 0 ? "" : "mouse " + std::to_string(f.x1 + 100) + " " +
                                                  std::to_string(f.y1 + 45 + 26 * c.row + 13) + " move\n";
    host::Set_Event_Script_Text(move + "key Enter\nkey Esc\n");
    EXPECT_EQ(Show_Objekt_Menu(7, c.column), c.answer);
    EXPECT_TRUE(kuvo::test::Key_Closed_It());
  }
}

// The sheet's centre lies 100 pixels right of and below the pointer; near
// the screen's edge the sheet is shifted inside, keeping its size.
TEST_F(Plan_Menu_Test, MenuOpensBesideThePointerInsideTheScreen) {
  // Pointer (300, 400), 194 x 309: centre (400, 500), corners 400 - 97 and
  // 500 - 154.
  Plan_Menu_Frame f = Place_Plan_Menu(300, 400, 309);
  EXPECT_EQ(f.x1, 303);
  EXPECT_EQ(f.y1, 346);
  EXPECT_EQ(f.x2, 496);
  EXPECT_EQ(f.y2, 654);
  // Pointer (1200, 1000) on a 1280 x 1024 screen: the right edge goes to
  // 1279 (x1 = 1279 - 193), the lower to 1023 (y1 = 1023 - 72).
  f = Place_Plan_Menu(1200, 1000, 73);
  EXPECT_EQ(f.x1, 1086);
  EXPECT_EQ(f.x2, 1279);
  EXPECT_EQ(f.y1, 951);
  EXPECT_EQ(f.y2, 1023);
}

// The pointer itself lies outside the sheet (the sheet begins 3 pixels to
// its right): a press there answers 0. Leaving a row removes the choice, so
// a press on the title answers 0; a press on an inactive row answers 0.
TEST_F(Plan_Menu_Test, PressOutsideOrOffTheRowsAnswersZero) {
  _M_XPOS = 300;
  _M_YPOS = 300;
  host::Set_Event_Script_Text("mouse 300 300 down\nmouse 300 300 up\n");
  EXPECT_EQ(Show_Objekt_Menu(1, 0), 0);
  // Title band of the sheet at (303, 246): y 249 lies in it.
  _M_XPOS = 300;
  _M_YPOS = 300;
  const Plan_Menu_Frame f = Place_Plan_Menu(300, 300, 309);
  const std::string title = std::to_string(f.x1 + 50) + " " + std::to_string(f.y1 + 10);
  host::Set_Event_Script_Text("click \"kopieren\"\n"
                              "mouse " + title + " move\nmouse " + title + " down\nmouse " + title +
                              " up\n");
  // The click ends the first menu; the second one sees only the title.
  EXPECT_EQ(Show_Objekt_Menu(1, 0), 3);
  _M_XPOS = 300;
  _M_YPOS = 300;
  EXPECT_EQ(Show_Objekt_Menu(1, 0), 0);
  // A right press outside closes the menu as well.
  _M_XPOS = 300;
  _M_YPOS = 300;
  host::Set_Event_Script_Text("mouse 250 250 rdown\nmouse 250 250 rup\n");
  EXPECT_EQ(Show_Group_Menu(1), 0);
}

TEST_F(Plan_Menu_Test, DuplicateFromTheWallMenu) {
  Wall(1, 1, 1, 4, 1);
  std::string script = Right_Click(2.0, 1.0) + "click \"duplizieren\"\n";
  // The copy follows the mouse until the press that places it.
  script += Mouse(8.0, 8.0, "move") + Mouse(8.0, 8.0, "down") + Mouse(8.0, 8.0, "up");
  host::Set_Event_Script_Text(script + Leave());
  Edit_Plan_with_Mouse();
  ASSERT_EQ(Get_Objekt_Count(), 2);
  const Objekt* copy = Objekt_List().Ende;
  EXPECT_EQ(copy->Nummer, 2);
  EXPECT_NEAR(copy->xe - copy->xa, 3.0, 1e-9);
  // Its middle came to (8, 8) up to the pixel (15 m in 703 pixels).
  EXPECT_NEAR(0.5 * (copy->xa + copy->xe), 8.0, 2.0 * 15.0 / 703.0);
  EXPECT_EQ(Get_Plan_Status_Text(), "Wand 2 manuell positioniert");
  EXPECT_EQ(Get_Undo_Count(), 1);
}

TEST_F(Plan_Menu_Test, ColumnCannotTakeANewLength) {
  Objekt* c = Column(1, 5, 5);
  host::Set_Event_Script_Text(Right_Click(5.0, 5.0) + "click \"neue Länge\"\n" + Leave());
  Edit_Plan_with_Mouse();
  ASSERT_EQ(Get_Objekt_Count(), 1);
  EXPECT_DOUBLE_EQ(c->xa, 5.0);
  EXPECT_EQ(c->Selektiert, 0);
  EXPECT_EQ(Get_Undo_Count(), 0);
}

TEST_F(Plan_Menu_Test, ClickOutsideTheMenuChangesNothing) {
  Objekt* a = Wall(1, 1, 1, 4, 1);
  // The press at the pointer lies left of the sheet.
  host::Set_Event_Script_Text(Right_Click(2.0, 1.0) + Mouse(2.0, 1.0, "down") +
                              Mouse(2.0, 1.0, "up") + Leave());
  Edit_Plan_with_Mouse();
  ASSERT_EQ(Get_Objekt_Count(), 1);
  EXPECT_EQ(a->Selektiert, 0);
  EXPECT_DOUBLE_EQ(a->xe, 4.0);
  EXPECT_EQ(Get_Undo_Count(), 0);
}

TEST_F(Plan_Menu_Test, GroupMenuDissolvesTheGroup) {
  Objekt* a = Wall(1, 1, 1, 4, 1);
  Objekt* b = Wall(2, 1, 3, 4, 3);
  a->Gruppe = b->Gruppe = 1;
  a->Gruppengroesse = b->Gruppengroesse = 2;
  host::Set_Event_Script_Text(Right_Click(2.0, 3.0) + "click \"auflösen\"\n" + Leave());
  Edit_Plan_with_Mouse();
  EXPECT_EQ(a->Gruppe, 0);
  EXPECT_EQ(b->Gruppe, 0);
  EXPECT_EQ(a->Gruppengroesse, 2);  // the size stays as it was
  EXPECT_EQ(Get_Plan_Status_Text(), "Gruppe 1 aufgelöst");
}

TEST_F(Plan_Menu_Test, UniteMenuJoinsTwoCollinearWalls) {
  Objekt* a = Wall(1, 1, 1, 3, 1);
  Objekt* b = Wall(2, 3, 1, 6, 1);
  a->Selektiert = b->Selektiert = 1;
  // Beside all elements: the menu of the two walls.
  const std::string png = dir_ + "/unite.png";
  host::Set_Event_Script_Text(Right_Click(8.0, 6.0) + "screenshot " + png + "\n" +
                              "click \"vereinigen\"\n" + Leave());
  Edit_Plan_with_Mouse();
  ASSERT_EQ(Get_Objekt_Count(), 1);
  const Objekt* w = Objekt_List().Kopf;
  EXPECT_DOUBLE_EQ(w->xa, 1.0);
  EXPECT_DOUBLE_EQ(w->xe, 6.0);
  EXPECT_DOUBLE_EQ(w->Laenge, 5.0);
  EXPECT_TRUE(std::filesystem::exists(png));
}

// Without two walls that can be united, a right click beside the elements
// opens nothing.
TEST_F(Plan_Menu_Test, NoMenuBesideTheElementsWithoutAPair) {
  Objekt* a = Wall(1, 1, 1, 3, 1);
  Wall(2, 3, 1, 6, 1);
  a->Selektiert = 1;
  host::Set_Event_Script_Text(Right_Click(8.0, 6.0) + Leave());
  Edit_Plan_with_Mouse();
  EXPECT_EQ(Get_Objekt_Count(), 2);
}

// A menu over the plan for a person to look at (written into the build
// folder): the wall menu with "kopieren" under the pointer, and a column's
// menu with its inactive entries.
TEST_F(Plan_Menu_Test, ScreenshotOfOpenMenus) {
  const std::string exec = dir_ + "/exec";
  std::filesystem::create_directories(exec + "/7R-KUVO");
  std::filesystem::create_directory_symlink(std::string(KUVO_SOURCE_DIR) + "/data",
                                            exec + "/7R-KUVO/DATA");
  setenv("JZT_EXEC", exec.c_str(), 1);
  Wall(1, 1, 1, 4, 1);
  Column(2, 9, 2);
  const std::string wall_png = std::string(KUVO_BINARY_DIR) + "/planmenu_wall.png";
  const std::string column_png = std::string(KUVO_BINARY_DIR) + "/planmenu_column.png";
  _M_XPOS = 400;
  _M_YPOS = 300;
  const Plan_Menu_Frame f = Place_Plan_Menu(400, 300, 309);
  // Row 1 ("kopieren") begins 45 + 26 pixels below the sheet's top.
  const std::string row1 = std::to_string(f.x1 + 100) + " " + std::to_string(f.y1 + 45 + 26 + 13);
  host::Set_Event_Script_Text("mouse " + row1 + " move\nscreenshot " + wall_png + "\nkey Esc\n");
  EXPECT_EQ(Show_Objekt_Menu(1, 0), 0);
  _M_XPOS = 700;
  _M_YPOS = 300;
  host::Set_Event_Script_Text("screenshot " + column_png + "\nkey Esc\n");
  EXPECT_EQ(Show_Objekt_Menu(2, 1), 0);
  const std::string group_png = std::string(KUVO_BINARY_DIR) + "/planmenu_group.png";
  _M_XPOS = 400;
  _M_YPOS = 700;
  host::Set_Event_Script_Text("screenshot " + group_png + "\nkey Esc\n");
  EXPECT_EQ(Show_Group_Menu(3), 0);
  unsetenv("JZT_EXEC");
  EXPECT_TRUE(std::filesystem::exists(wall_png));
}

}  // namespace
