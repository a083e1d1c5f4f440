// Table editor of walls and columns and the property sheet's write-back.
#include <gtest/gtest.h>

#include "common/viewarea.h"
#include "host/velkwin.h"
#include "plan_fixture.h"
#include "shell/walltable.h"
#include "shell/wallsheet.h"

using namespace kuvo;
using kuvo_test::Plan_Test;

namespace {

TEST_F(Plan_Test, TableEditRecomputesEveryElement) {
  Objekt* a = Wall(1, 0, 0, 4, 0);
  Objekt* b = Wall(2, 0, 2, 0, 5);
  Objekt* c = Column(3, 1, 1);
  for (Objekt* o : {a, b, c}) o->Nummer_d = o->Nummer;
  a->xe = 3.0;
  a->ye = 4.0;
  a->Nummer_d = 7.9;
  b->Nummer_d = -3.0;  // would end the object list in the project file
  Objekt_Table_Changed();
  EXPECT_EQ(a->Nummer, 7);
  EXPECT_DOUBLE_EQ(a->Laenge, 5.0);
  EXPECT_NEAR(a->Winkel, 53.13010235415598, 1e-9);
  EXPECT_NEAR(a->Umriss_x[1], 3.0 + 0.8 * 0.1, 1e-12);
  EXPECT_EQ(b->Nummer, 2);
  EXPECT_DOUBLE_EQ(b->Nummer_d, 2.0);
  EXPECT_DOUBLE_EQ(b->Laenge, 3.0);
  EXPECT_DOUBLE_EQ(b->Winkel, 90.0);
  EXPECT_EQ(c->Nummer, 3);
}

TEST_F(Plan_Test, TableRowDeleteCanBeUndone) {
  Wall(1, 0, 0, 4, 0);
  Objekt* b = Wall(2, 0, 2, 4, 2);
  Objekt_Table_Request_State().Loeschen = b;
  Carry_Out_Objekt_Table_Requests();
  EXPECT_EQ(Get_Objekt_Count(), 1);
  EXPECT_EQ(Objekt_Table_Request_State().Loeschen, nullptr);
  ASSERT_TRUE(Is_Undo_Redo_Possible());
  EXPECT_EQ(Undo_Redo(1), 1);
  ASSERT_EQ(Get_Objekt_Count(), 2);
  EXPECT_EQ(Objekt_List().Ende->Nummer, 2);
  EXPECT_NEAR(Objekt_List().Ende->ye, 2.0, 1e-9);
}

TEST_F(Plan_Test, TableNewRowAtOrigin) {
  Wall(1, 3, 3, 5, 3);
  Basics().Neue_Wand_Laenge = 2.5;
  Basics().Neue_Wand_vertikal = 1;
  Objekt_Table_Request_State().Neue_Zeile = 1;
  Carry_Out_Objekt_Table_Requests();
  ASSERT_EQ(Get_Objekt_Count(), 2);
  const Objekt* n = Objekt_List().Ende;
  EXPECT_EQ(Objekt_Table_Request_State().Neu, n);
  EXPECT_EQ(n->Nummer, 2);
  EXPECT_EQ(n->Selektiert, 0);
  EXPECT_DOUBLE_EQ(n->xa, 0.0);
  EXPECT_DOUBLE_EQ(n->ya, 0.0);
  EXPECT_DOUBLE_EQ(n->xe, 0.0);
  EXPECT_DOUBLE_EQ(n->ye, 2.5);
  EXPECT_DOUBLE_EQ(n->Winkel, 90.0);
}

Objekt_Eigenschaften g_sheet_result;
bool Confirm_Column(Objekt_Eigenschaften& copy, int) {
  copy.Stuetze = 1;
  copy.Material = MAT_FREI;
  return true;
}
bool Cancel(Objekt_Eigenschaften& copy, int) {
  copy.Material = MAT_STAHL;
  return false;
}

TEST_F(Plan_Test, PropertiesOfAGroupOrOneElement) {
  Objekt* a = Wall(1, 0, 0, 4, 0);
  Objekt* b = Wall(2, 0, 2, 4, 2);
  Objekt* c = Wall(3, 0, 4, 4, 4);
  a->Gruppe = b->Gruppe = 5;
  Set_Properties_Sheet_Hook(Cancel);
  Edit_Object_Properties(a, 1);
  EXPECT_EQ(a->Eigenschaften.Material, 1);
  Set_Properties_Sheet_Hook(Confirm_Column);
  const int undo = Get_Undo_Count();
  Edit_Object_Properties(a, 3);  // from the table: this element only
  EXPECT_EQ(a->Eigenschaften.Stuetze, 1);
  EXPECT_DOUBLE_EQ(a->Breite, 0.0);
  EXPECT_DOUBLE_EQ(a->Umriss_x[0], 0.0);  // a column outline at its start point
  EXPECT_EQ(b->Eigenschaften.Stuetze, 0);
  EXPECT_EQ(Get_Undo_Count(), undo + 1);
  Edit_Object_Properties(b, 1);  // group member: the whole group
  EXPECT_EQ(b->Eigenschaften.Stuetze, 1);
  EXPECT_EQ(c->Eigenschaften.Stuetze, 0);
  Set_Properties_Sheet_Hook(nullptr);
  EXPECT_EQ(Properties_Sheet_Title(a, 1), "einheitliche Eigenschaften (Gruppe 5)");
  EXPECT_EQ(Properties_Sheet_Title(c, 1), "individuelle Eigenschaften (Objekt 3)");
  EXPECT_EQ(Properties_Sheet_Title(nullptr, 0), "Eigenschaften (Voreinstellung)");
}

TEST_F(Plan_Test, DefaultsDescribingAColumnGiveWidthZero) {
  Basics().Neue_Wand_Breite = 0.24;
  Set_Properties_Sheet_Hook(Confirm_Column);
  Edit_Object_Properties(nullptr, 0);
  Set_Properties_Sheet_Hook(nullptr);
  EXPECT_EQ(Default_Eigenschaften().Stuetze, 1);
  EXPECT_DOUBLE_EQ(Basics().Neue_Wand_Breite, 0.0);
}

TEST(WallSheet, HelpTopics) {
  Objekt_Eigenschaften p;
  const char* walls[6] = {"HOLZ", "MAUER", "BETON", "STAHL", "FREE", "VOLLHOLZ"};
  for (int m = 0; m < 6; ++m) {
    p.Material = m;
    EXPECT_STREQ(Properties_Help_Topic(p), walls[m]);
  }
  p.Material = 9;
  EXPECT_STREQ(Properties_Help_Topic(p), "Index");
  p.Stuetze = 1;
  EXPECT_STREQ(Properties_Help_Topic(p), "STUETZEN");
}

}  // namespace

namespace {

class Wall_Table_Script_Test : public kuvo_test::Plan_Test {
 protected:
  void SetUp() override {
    Plan_Test::SetUp();
    host::Reset_Host(1280, 1024);
    Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Test", 0);
    area_ = Create_Scrollable_Area(100, 100, 800, 600, 0, 1);
  }
  void TearDown() override {
    Release_Scrollable_Area(area_);
    Plan_Test::TearDown();
  }
  // Press and release on content pixel (x, y) of the area.
  static std::string Click(int x, int y) {
    const std::string at = std::to_string(100 + x) + " " + std::to_string(100 + y);
    return "mouse " + at + " down\nmouse " + at + " up\n";
  }
  int area_ = -1;
};

TEST_F(Wall_Table_Script_Test, EditEndXThenDeleteRowAndUndo) {
  Wall(1, 0, 0, 4, 0);
  Wall(2, 0, 2, 4, 2);
  Fill_Objekt_Table(area_);
  // End x of the first row (field at x 229, row y 64).
  host::Set_Event_Script_Text(Click(229 + 5, 64 - 5) + "type 7\nkey Enter\n");
  Get_Mouse_Event_();
  Edit_Scrollable_Area(area_);
  const Objekt* first = Objekt_List().Kopf;
  EXPECT_DOUBLE_EQ(first->xe, 7.0);
  EXPECT_DOUBLE_EQ(first->Laenge, 7.0);
  // The delete button of the second row (x 591 ... 620, row y 84).
  Fill_Objekt_Table(area_);
  host::Set_Event_Script_Text(Click(600, 84 + 9));
  Get_Mouse_Event_();
  Edit_Scrollable_Area(area_);
  Fill_Objekt_Table(area_);  // the rebuild carries the request out
  ASSERT_EQ(Get_Objekt_Count(), 1);
  EXPECT_EQ(Objekt_List().Kopf->Nummer, 1);
  ASSERT_EQ(Undo_Redo(1), 1);
  EXPECT_EQ(Get_Objekt_Count(), 2);
}

}  // namespace

namespace {

TEST_F(Wall_Table_Script_Test, PropertySheetConfirmsOrCancels) {
  Objekt* a = Wall(1, 0, 0, 4, 0);
  a->Eigenschaften.Material = MAT_FREI;
  Basics().Wand_Bearbeitung = 1;  // graphic editor: snapshots are stored
  const int undo = Get_Undo_Count();
  host::Set_Event_Script_Text("key Esc\n");
  Edit_Object_Properties(a, 3);
  EXPECT_EQ(Get_Undo_Count(), undo);
  host::Set_Event_Script_Text("key Enter\n");
  Edit_Object_Properties(a, 3);
  EXPECT_EQ(Get_Undo_Count(), undo + 1);
  EXPECT_NE(Get_Undo_Redo_Text().find("Eigenschaften einer Wand ändern"), std::string::npos)
      << Get_Undo_Redo_Text();
  // The material page of a user-defined wall comes from its module.
  EXPECT_NE(Get_Properties_Page(2, 0, MAT_FREI), nullptr);
  EXPECT_EQ(Get_Properties_Page(2, 1, MAT_VOLLHOLZ), Get_Properties_Page(2, 1, MAT_HOLZ));
  EXPECT_EQ(Get_Properties_Page(4, 0, MAT_FREI), nullptr);
}

}  // namespace
