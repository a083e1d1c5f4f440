// Table editor of walls and columns and the property sheet's write-back.
#include <gtest/gtest.h>

#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "plan_fixture.h"
#include "shell/walltable.h"
#include "shell/wallsheet.h"
#include "model/objsections.h"
#include "walltypes/masonry/mauerwerk.h"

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
  EXPECT_DOUBLE_EQ(a->Winkel, 53.130102);  // atan(4/3) to the file's six decimals
  EXPECT_NEAR(a->Umriss_x[1], 3.0 + 0.8 * 0.1, 1e-9);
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

bool Confirm_Unchanged(Objekt_Eigenschaften&, int) { return true; }

// A record refused when the project was read keeps the element out of the
// calculation until the user confirms its values on the pages; cancelling
// leaves it refused.
TEST_F(Plan_Test, ConfirmedPagesMendARecordRefusedOnReading) {
  Objekt* a = Wall(1, 0, 0, 4, 0);
  a->Eigenschaften.Holz.Lesefehler = "Zeile 3, Wert Rippe_b: \"NaN\" ist keine endliche Zahl";
  a->Eigenschaften.Frei.Lesefehler = "Zeile 1";
  Set_Properties_Sheet_Hook(Cancel);
  Edit_Object_Properties(a, 3);
  EXPECT_FALSE(a->Eigenschaften.Holz.Lesefehler.empty());
  Set_Properties_Sheet_Hook(Confirm_Unchanged);
  Edit_Object_Properties(a, 3);
  EXPECT_TRUE(a->Eigenschaften.Holz.Lesefehler.empty());
  EXPECT_TRUE(a->Eigenschaften.Frei.Lesefehler.empty());
  Set_Properties_Sheet_Hook(nullptr);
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
  kuvo_test::Answer_Yes() = true;  // b becomes a column: asked first
  Edit_Object_Properties(b, 1);  // group member: the whole group
  kuvo_test::Answer_Yes() = false;
  EXPECT_EQ(b->Eigenschaften.Stuetze, 1);
  EXPECT_EQ(c->Eigenschaften.Stuetze, 0);
  Set_Properties_Sheet_Hook(nullptr);
  EXPECT_EQ(Properties_Sheet_Title(a, 1), "einheitliche Eigenschaften (Gruppe 5)");
  EXPECT_EQ(Properties_Sheet_Title(c, 1), "individuelle Eigenschaften (Objekt 3)");
  EXPECT_EQ(Properties_Sheet_Title(nullptr, 0), "Eigenschaften (Voreinstellung)");
}

bool Confirm_Masonry_Wall(Objekt_Eigenschaften& copy, int) {
  copy.Stuetze = 0;
  copy.Material = MAT_MAUERWERK;
  return true;
}
bool Confirm_Masonry_Pier(Objekt_Eigenschaften& copy, int) {
  copy.Stuetze = 1;
  copy.Material = MAT_MAUERWERK;
  return true;
}

// An element whose kind or material changes on the property sheet gets the
// masonry switches of its new kind at once (not only at its next
// calculation): a wall the combined check of bending and buckling
// ("Druck/Knicken" 1, "zweiachs." 0), a pier the buckling check in two
// directions (0 and 1). Each element starts with the switches of the other
// kind in its masonry record.
TEST_F(Plan_Test, ChangeOfKindSetsTheMasonrySwitchesOfTheNewKind) {
  const auto set = [](Objekt* o, int kombiniert, int zweiachsig) {
    Stab_MwkOps ops = Get_Mauerwerk_Optionen(o->Eigenschaften.Mauerwerk);
    ops.Nw_Biegung_Knicken = kombiniert;
    ops.Nw_Schiefe_Biegung = zweiachsig;
    Set_Mauerwerk_Optionen(o->Eigenschaften.Mauerwerk, ops);
  };
  struct Fall {
    const char* wie;
    Objekt* o;
    bool (*hook)(Objekt_Eigenschaften&, int);
    int kombiniert, zweiachsig;  // before
    int kombiniert_neu, zweiachsig_neu;
  };
  const Fall faelle[] = {
      {"pier becomes a wall", Column(1, 2, 2), &Confirm_Masonry_Wall, 0, 1, 1, 0},
      {"wall becomes a pier", Wall(2, 0, 0, 4, 0), &Confirm_Masonry_Pier, 1, 0, 0, 1},
      {"timber wall becomes masonry", Wall(3, 0, 2, 4, 2, 0.2, MAT_HOLZ), &Confirm_Masonry_Wall, 0, 1, 1, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.wie);
    set(f.o, f.kombiniert, f.zweiachsig);
    Set_Properties_Sheet_Hook(f.hook);
    Edit_Object_Properties(f.o, 3);
    Set_Properties_Sheet_Hook(nullptr);
    const Stab_MwkOps ops = Get_Mauerwerk_Optionen(f.o->Eigenschaften.Mauerwerk);
    EXPECT_EQ(f.o->Eigenschaften.Material, MAT_MAUERWERK);
    EXPECT_EQ(ops.Nw_Biegung_Knicken, f.kombiniert_neu);
    EXPECT_EQ(ops.Nw_Schiefe_Biegung, f.zweiachsig_neu);
  }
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
    // The pages "Material" and "Nachweis" by the material, "Lasten" (the
    // same for every material) the sheet's own topic.
    EXPECT_STREQ(Properties_Help_Topic(p, 3), walls[m]);
    EXPECT_STREQ(Properties_Help_Topic(p, 1), "EIGENSCHAFTEN");
  }
  p.Material = 9;
  EXPECT_STREQ(Properties_Help_Topic(p), "Index");
  p.Stuetze = 1;
  EXPECT_STREQ(Properties_Help_Topic(p), "STUETZEN");
  EXPECT_STREQ(Properties_Help_Topic(p, 1), "EIGENSCHAFTEN");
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
  // The delete button of the second row (x 591 ... 620, y 71 ... 89 around
  // the row's base line 84).
  Fill_Objekt_Table(area_);
  host::Set_Event_Script_Text(Click(600, 84 - 4));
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

namespace {

// The page tabs of the property sheet are click areas of its header at
// x 334 ... 623 (sheet centred on 1280 x 1024: header from (264, 215)).
TEST_F(Wall_Table_Script_Test, PropertySheetTabsChooseThePage) {
  Objekt* a = Wall(1, 0, 0, 4, 0);
  a->Eigenschaften.Material = MAT_FREI;
  Properties_Page_Index() = 2;
  const struct {
    int x;
    int page;
  } cases[] = {{264 + 376, 1}, {264 + 460, 2}, {264 + 560, 3}};
  for (const auto& c : cases) {
    const std::string at = std::to_string(c.x) + " " + std::to_string(215 + 48);
    host::Set_Event_Script_Text("mouse " + at + " move\nmouse " + at + " down\nmouse " + at +
                                " up\nkey Esc\n");
    Edit_Object_Properties(a, 3);
    EXPECT_EQ(Properties_Page_Index(), c.page) << c.x;
  }
  EXPECT_EQ(a->Eigenschaften.Material, MAT_FREI);  // cancelled: unchanged
}

}  // namespace

namespace {

// The sort sheet: "Länge" and "absteigend" give sort mode 1, direction 2;
// the table then lists the walls by decreasing length (6, 4, 2 m) and the
// column after the last wall.
TEST_F(Wall_Table_Script_Test, SortSheetSortsByLengthDescending) {
  Objekt* a = Wall(1, 0, 0, 4, 0);
  Objekt* c = Column(2, 1, 1);
  Objekt* b = Wall(3, 0, 2, 6, 2);
  Objekt* d = Wall(4, 0, 4, 0, 6);
  Sort_Mode() = 0;
  Sort_Direction() = 1;
  // The option "absteigend" of the sheet centred on 1280 x 1024 (sheet from
  // (490, 387), options area from (504, 563), the option's label at x 152).
  host::Set_Event_Script_Text("click \"Länge          \"\nmouse 674 575 down\nmouse 674 575 up\nkey Enter\n");
  Edit_Sort_Sheet();
  EXPECT_EQ(Sort_Mode(), 1);
  EXPECT_EQ(Sort_Direction(), 2);
  const std::vector<Objekt*> rows = Get_Sorted_Objects();
  std::vector<Objekt*> walls_first;
  for (int pass = 0; pass < 2; ++pass)
    for (Objekt* o : rows)
      if ((o->Eigenschaften.Stuetze != 0) == (pass == 1)) walls_first.push_back(o);
  EXPECT_EQ(walls_first, (std::vector<Objekt*>{b, a, d, c}));
  // Cancel keeps the choice.
  host::Set_Event_Script_Text("click \"Winkel         \"\nkey Esc\n");
  Edit_Sort_Sheet();
  EXPECT_EQ(Sort_Mode(), 1);
  Sort_Mode() = 0;
  Sort_Direction() = 1;
}

// Every item of a table row stands on the row's base line: the fields and
// texts at y, the column band and the buttons over the field frames
// (y - 13 ... y + 5), so that a row reads as one line.
TEST_F(Wall_Table_Script_Test, RowItemsShareTheBaseLine) {
  Wall(1, 0, 0, 4, 0);
  Column(2, 1, 1);
  Fill_Objekt_Table(area_);
  const Scrollable_View_Area* a = View_Area_Record(area_);
  ASSERT_NE(a, nullptr);
  int fields[2] = {0, 0}, texts[2] = {0, 0}, buttons[2] = {0, 0}, bands = 0;
  for (const auto& it : a->items) {
    if (it->y1 < 50) continue;  // header picture and sort button
    const int row = (it->y1 + 13 - 64) / 20;  // fields at 64 + 20 row, buttons 13 higher
    if (row < 0 || row > 1) continue;  // the new-row button
    const int base = 64 + 20 * row;
    switch (it->kind) {
      case Item_Kind::Number_Field:
        EXPECT_EQ(it->y1, base);
        ++fields[row];
        break;
      case Item_Kind::Text:
        EXPECT_EQ(it->y1, base) << it->text;
        ++texts[row];
        break;
      case Item_Kind::Button:
        EXPECT_EQ(it->y1, base - 13);
        EXPECT_LE(it->y2, base + 7);
        ++buttons[row];
        break;
      case Item_Kind::Box:
        EXPECT_EQ(row, 1);
        EXPECT_EQ(it->y1, base - 13);
        EXPECT_EQ(it->y2, base + 5);
        ++bands;
        break;
      default: break;
    }
  }
  EXPECT_EQ(fields[0], 5);  // number, xa, ya, xe, ye
  EXPECT_EQ(texts[0], 3);   // length, width, angle
  EXPECT_EQ(fields[1], 3);  // number, x, y
  EXPECT_EQ(texts[1], 1);   // "(Stütze)"
  EXPECT_EQ(buttons[0], 2);
  EXPECT_EQ(buttons[1], 2);
  EXPECT_EQ(bands, 1);
}

}  // namespace

namespace {

// Page 1 of the property sheet: unchecking "horizontale Lasten aufnehmen"
// and confirming with the header's "bestätigen" button writes the bracing
// flag 0; "abbrechen" leaves the element as it is. (Sheet centred on
// 1280 x 1024: header from (264, 215), page area from (264, 281).)
TEST_F(Wall_Table_Script_Test, PropertySheetHeaderButtonsAndBracingFlag) {
  Objekt* a = Wall(1, 0, 0, 4, 0);
  a->Eigenschaften.Material = MAT_FREI;
  a->Eigenschaften.Aussteifend = 1;
  Properties_Page_Index() = 1;
  auto click = [](int x, int y) {
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    return "mouse " + at + " move\nmouse " + at + " down\nmouse " + at + " up\n";
  };
  const std::string uncheck = click(264 + 200, 281 + 80);
  // "abbrechen" (header x 636 ... 671, y 20 ... 45): nothing changes.
  host::Set_Event_Script_Text(uncheck + click(264 + 654, 215 + 33));
  Edit_Object_Properties(a, 3);
  EXPECT_EQ(a->Eigenschaften.Aussteifend, 1);
  // "bestätigen" (header x 712 ... 747): the flag is written back.
  host::Set_Event_Script_Text(uncheck + click(264 + 730, 215 + 33));
  Edit_Object_Properties(a, 3);
  EXPECT_EQ(a->Eigenschaften.Aussteifend, 0);
  EXPECT_EQ(a->Eigenschaften.Material, MAT_FREI);
  Properties_Page_Index() = 2;
}

}  // namespace

namespace {

bool Confirm_Frei_Wall_24(Objekt_Eigenschaften& copy, int) {
  copy.Stuetze = 0;
  copy.Material = MAT_FREI;
  copy.Frei.Dicke = 24.0;  // cm
  return true;
}
int g_sheet_calls = 0;
bool Count_And_Cancel(Objekt_Eigenschaften&, int) {
  ++g_sheet_calls;
  return false;
}

// Mode 2 writes the block to every selected element (walls and columns
// alike, geometry kept) with one snapshot; a column made a wall gets the
// wall thickness of its material (24 cm -> 0.24 m); with nothing selected
// no sheet opens.
TEST_F(Plan_Test, PropertiesOfTheSelectedElements) {
  Objekt* a = Wall(1, 0, 0, 4, 0);
  Objekt* b = Wall(2, 0, 2, 4, 2);
  Objekt* c = Column(3, 1, 1);
  Basics().Wand_Bearbeitung = 1;
  g_sheet_calls = 0;
  Set_Properties_Sheet_Hook(Count_And_Cancel);
  Edit_Object_Properties(nullptr, 2);
  EXPECT_EQ(g_sheet_calls, 0);
  a->Selektiert = 1;
  c->Selektiert = 1;
  Set_Properties_Sheet_Hook(Confirm_Frei_Wall_24);
  const int undo = Get_Undo_Count();
  // The block makes both another material, the column a wall: asked first.
  kuvo_test::Answer_Yes() = true;
  kuvo_test::Messages().clear();
  Edit_Object_Properties(nullptr, 2);
  Set_Properties_Sheet_Hook(nullptr);
  ASSERT_EQ(kuvo_test::Messages().size(), 1u);
  EXPECT_TRUE(kuvo_test::Messages()[0].question);
  EXPECT_EQ(kuvo_test::Messages()[0].lines,
            (std::vector<std::string>{"Die Eigenschaften machen aus",
                                      "Wand 1, Wandscheibe (Mauerwerk), eine Wandscheibe (frei).",
                                      "Stütze 3, Pendelstütze (Mauerwerk), eine Wandscheibe (frei).",
                                      "Sollen diese Elemente die Eigenschaften übernehmen?",
                                      "(Nein: nur die Elemente gleicher Art und gleichen Materials übernehmen "
                                      "sie.)"}));
  EXPECT_EQ(Get_Undo_Count(), undo + 1);
  EXPECT_NE(Get_Undo_Redo_Text().find("Eigenschaften der ausgewählten Wände ändern"), std::string::npos);
  EXPECT_EQ(a->Eigenschaften.Material, MAT_FREI);
  EXPECT_DOUBLE_EQ(a->Breite, 0.24);
  EXPECT_EQ(c->Eigenschaften.Stuetze, 0);
  EXPECT_DOUBLE_EQ(c->Breite, 0.24);
  EXPECT_DOUBLE_EQ(c->xa, 1.0);  // geometry stays
  EXPECT_EQ(b->Eigenschaften.Material, 1);  // not selected
  EXPECT_DOUBLE_EQ(b->Breite, 0.2);
}

}  // namespace

namespace {

bool Confirm_Not_Bracing(Objekt_Eigenschaften& copy, int) {
  copy.Aussteifend = 0;
  return true;
}

// The sheet of the selected elements shows the first element's block:
// confirmed as it was, it changes nothing. Before, a user-defined wall, a
// user-defined column and a masonry wall selected together and confirmed
// unchanged made the column a wall of length 0 (the next calculation
// stopped) and the masonry wall a user-defined one without its record.
TEST_F(Plan_Test, SelectedElementsConfirmedUnchangedStayAsTheyWere) {
  Objekt* wand = Wall(1, 0, 0, 4, 0, 0.24, MAT_FREI);
  Objekt* stuetze = Column(11, 3, 7.5, MAT_FREI);
  Objekt* mauer = Wall(13, 7, 3, 9.5, 3, 0.24, MAT_MAUERWERK);
  for (Objekt* o : {wand, stuetze, mauer}) o->Selektiert = 1;
  std::vector<std::string> vorher;
  for (Objekt* o : {wand, stuetze, mauer}) vorher.push_back(Eigenschaften_Text(o->Eigenschaften));
  const double breite_stuetze = stuetze->Breite;
  const int undo = Get_Undo_Count();
  kuvo_test::Messages().clear();
  Set_Properties_Sheet_Hook(Confirm_Unchanged);
  Edit_Object_Properties(nullptr, 2);
  Set_Properties_Sheet_Hook(nullptr);
  EXPECT_TRUE(kuvo_test::Messages().empty());
  EXPECT_EQ(Get_Undo_Count(), undo);
  EXPECT_EQ(stuetze->Eigenschaften.Stuetze, 1);
  EXPECT_DOUBLE_EQ(stuetze->Breite, breite_stuetze);
  EXPECT_EQ(mauer->Eigenschaften.Material, MAT_MAUERWERK);
  int k = 0;
  for (Objekt* o : {wand, stuetze, mauer}) EXPECT_EQ(Eigenschaften_Text(o->Eigenschaften), vorher[k++]) << o->Nummer;
}

// A changed block for a mixed selection names the elements it would make
// another kind or material; on no only the elements of the block's kind
// and material take it, on yes every one.
TEST_F(Plan_Test, AChangedBlockForAMixedSelectionAsksFirst) {
  for (const bool ja : {false, true}) {
    SCOPED_TRACE(ja ? "yes" : "no");
    Delete_All_Objects();
    Objekt* wand = Wall(1, 0, 0, 4, 0, 0.24, MAT_FREI);
    Objekt* wand2 = Wall(2, 0, 2, 4, 2, 0.24, MAT_FREI);
    Objekt* stuetze = Column(11, 3, 7.5, MAT_FREI);
    Objekt* mauer = Wall(13, 7, 3, 9.5, 3, 0.24, MAT_MAUERWERK);
    for (Objekt* o : {wand, wand2, stuetze, mauer}) o->Selektiert = 1;
    const std::string mauer_vorher = Eigenschaften_Text(mauer->Eigenschaften);
    kuvo_test::Answer_Yes() = ja;
    kuvo_test::Messages().clear();
    Set_Properties_Sheet_Hook(Confirm_Not_Bracing);
    Edit_Object_Properties(nullptr, 2);
    Set_Properties_Sheet_Hook(nullptr);
    ASSERT_EQ(kuvo_test::Messages().size(), 1u);
    EXPECT_EQ(kuvo_test::Messages()[0].title, "Nachfrage");
    EXPECT_EQ(kuvo_test::Messages()[0].lines,
              (std::vector<std::string>{"Die Eigenschaften machen aus",
                                        "Stütze 11, Pendelstütze (frei), eine Wandscheibe (frei).",
                                        "Wand 13, Wandscheibe (Mauerwerk), eine Wandscheibe (frei).",
                                        "Sollen diese Elemente die Eigenschaften übernehmen?",
                                        "(Nein: nur die Elemente gleicher Art und gleichen Materials übernehmen "
                                        "sie.)"}));
    EXPECT_EQ(wand->Eigenschaften.Aussteifend, 0);
    EXPECT_EQ(wand2->Eigenschaften.Aussteifend, 0);
    EXPECT_EQ(stuetze->Eigenschaften.Stuetze, ja ? 0 : 1);
    EXPECT_EQ(mauer->Eigenschaften.Material, ja ? MAT_FREI : MAT_MAUERWERK);
    if (!ja) {
      EXPECT_EQ(Eigenschaften_Text(mauer->Eigenschaften), mauer_vorher);
    }
  }
  kuvo_test::Answer_Yes() = false;
}

// A group's sheet ("einheitliche Eigenschaften") confirmed unchanged
// changes none of its members either.
TEST_F(Plan_Test, GroupConfirmedUnchangedStaysAsItWas) {
  Objekt* wand = Wall(1, 0, 0, 4, 0, 0.24, MAT_FREI);
  Objekt* stuetze = Column(11, 3, 7.5, MAT_FREI);
  wand->Gruppe = stuetze->Gruppe = 4;
  Set_Properties_Sheet_Hook(Confirm_Unchanged);
  Edit_Object_Properties(wand, 1);
  Set_Properties_Sheet_Hook(nullptr);
  EXPECT_EQ(stuetze->Eigenschaften.Stuetze, 1);
  EXPECT_EQ(wand->Eigenschaften.Stuetze, 0);
}

}  // namespace
