// Slab view and panels: the plan transform, the ordinates panel with its
// sums, and the entry panel of directly given ordinates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "lastschema_fixture.h"


namespace {

using namespace kuvo;
using lastschema_test::Lastschema_Test;

class Ansicht : public Lastschema_Test {
 protected:
  void SetUp() override {
    Lastschema_Test::SetUp();
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    kuvo::host::Reset_Host(1280, 1024);
    Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Test", 0);
    area_ = Create_Scrollable_Area(100, 100, 840, 720, 0, 0);
    ASSERT_GE(area_, 0);
  }
  void TearDown() override {
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    Lastschema_Test::TearDown();
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> t;
    for (const auto& it : View_Area_Record(area_)->items)
      if (it->kind == Item_Kind::Text) t.push_back(it->text);
    return t;
  }
  bool Has(const std::string& s) const {
    for (const auto& t : Texts())
      if (t == s) return true;
    return false;
  }
  int area_ = -1;
};

TEST_F(Ansicht, TransformOfSkin15By12InFrame600By480) {
  // Area 740 × 620 pixels -> inner frame 600 × 480; 15 × 12 m gives 40 px/m.
  Skin(15.0, 12.0, 0.35, 0.35);
  Sync_Current_Lastschema();
  const Deckenplatte_Transform t = Calc_Deckenplatte_Transform(100, 100, 840, 720);
  EXPECT_DOUBLE_EQ(t.S, 40.0);
  EXPECT_DOUBLE_EQ(t.X0, 7.15);
  EXPECT_DOUBLE_EQ(t.Y0, 5.65);
  EXPECT_DOUBLE_EQ(t.PX0, 470.0);
  EXPECT_DOUBLE_EQ(t.PY0, 410.0);
  // A negative edge distance widens the extent: 16 × 12 m -> S = 37.5 px/m.
  Lastschema_Working().Rand_rechts = -1.0;
  const Deckenplatte_Transform u = Calc_Deckenplatte_Transform(100, 100, 840, 720);
  EXPECT_DOUBLE_EQ(u.S, 37.5);
  EXPECT_DOUBLE_EQ(u.X0, 7.65);
}

TEST_F(Ansicht, OrdinatesPanelSums) {
  // Slab 10 × 8, walls along "oben" and "unten": 40 m² each, qa = qe = 4,
  // qm · l = 40 per wall, total 80. A column near the middle takes its part.
  Wall(1, 0, 0, 10, 0);
  Wall(2, 0, 8, 10, 8);
  Sync_Current_Lastschema();
  ASSERT_EQ(Calc_Lasteinflussflaechen(0), 1);
  Show_Lastschema_Ordinates(area_);
  EXPECT_TRUE(Has("für eine konstante Flächenlast von 1 kN/m² ergibt sich:"));
  EXPECT_TRUE(Has("4.00"));
  EXPECT_TRUE(Has("40.00"));
  EXPECT_TRUE(Has("\u2593 = 80.00"));
  EXPECT_FALSE(Has("Stütze"));  // no columns: no column table
}

TEST_F(Ansicht, ColumnsOnlyShowEmptyWallTableAndColumnTable) {
  Column(3, 5, 4);
  Sync_Current_Lastschema();
  ASSERT_EQ(Calc_Lasteinflussflaechen(0), 1);
  Show_Lastschema_Ordinates(area_);
  EXPECT_TRUE(Has("Wand"));
  EXPECT_TRUE(Has("Stütze"));
  EXPECT_TRUE(Has("3"));
  EXPECT_TRUE(Has("80.00"));
  const std::vector<std::string> t = Texts();
  EXPECT_EQ(std::count(t.begin(), t.end(), std::string("\u2593 = 0.00")), 1);
  EXPECT_EQ(std::count(t.begin(), t.end(), std::string("\u2593 = 80.00")), 1);
}

TEST_F(Ansicht, DirectEntryPanelTotals) {
  // Two walls of 4 m with qa = 1, qe = 2 and a column of 3 on 10 × 5 m:
  // 2 · 4 · 1.5 + 3 = 15 kN, 15 / 50 = 0.3 kN/m².
  Skin(10.0, 5.0, 0.0, 0.0);
  Objekt* a = Wall(1, 0, 0, 4, 0);
  Objekt* b = Wall(2, 0, 2, 4, 2);
  Objekt* c = Column(3, 6, 1);
  Sync_Current_Lastschema();
  Lastschema_Working().Direkt = 1;
  Lastschema_Working().Direktwerte =
      std::make_shared<Direktwert_Array>(Direktwert_Array{{a, 1, 2}, {b, 1, 2}, {c, 3, 0}});
  Basics().Platten_Steifigkeit[1] = 0.0;
  Edit_Lastschema_DirectData(area_);
  EXPECT_TRUE(Has("\u2593 = 15.000 kN"));
  EXPECT_TRUE(Has("= 0.300 kN/m²"));
  EXPECT_FALSE(Has("zur Aufnahme der Vertikallasten im Register \"Gebäudemodell\", Seite \"Steifigkeiten\", "
                   "mit 0 % gewählt werden."));
  int fields = 0;
  for (const auto& it : View_Area_Record(area_)->items) fields += it->kind == Item_Kind::Number_Field;
  EXPECT_EQ(fields, 5);  // qa and qe per wall, V per column
  // With p > 0 the three warning lines appear.
  Basics().Platten_Steifigkeit[1] = 30.0;
  Edit_Lastschema_DirectData(area_);
  EXPECT_TRUE(Has("zur Aufnahme der Vertikallasten im Register \"Gebäudemodell\", Seite \"Steifigkeiten\", "
                  "mit 0 % gewählt werden."));
}

TEST_F(Ansicht, DrawingAndInfluenceLinesRunOnTheHeadlessHost) {
  Wall(1, 0, 0, 10, 0);
  Column(2, 5, 6);
  Sync_Current_Lastschema();
  Fehlflaeche* f = New_Fehlflaeche();
  f->Form = FF_RAND_LINKS;
  f->Aktiv = 1;
  f->y0 = 1;
  f->b = 2;
  f->h = 3;
  Draw_Deckenplatte(area_);
  EXPECT_DOUBLE_EQ(Deckenplatte_View_Transform().S, 60.0);  // min(600/10, 480/8)
  ASSERT_EQ(Calc_Lasteinflussflaechen(1), 1);
  EXPECT_NEAR(Sum_Loads(), 74.0, 0.05);  // 80 - 2 · 3
}

TEST_F(Ansicht, ShapeSheetCreatesOnOkAndNothingOnCancel) {
  Sync_Current_Lastschema();
  kuvo::host::Set_Event_Script_Text("key Esc\n");
  EXPECT_EQ(Select_Fehlflaeche_Type(), 0);
  EXPECT_EQ(Lastschema_Working().Anzahl_Fehlflaechen, 0);
  kuvo::host::Set_Event_Script_Text("key Enter\n");
  ASSERT_EQ(Select_Fehlflaeche_Type(), 1);
  ASSERT_EQ(Lastschema_Working().Anzahl_Fehlflaechen, 1);
  const Fehlflaeche* f = Lastschema_Working().Erste_Fehlflaeche;
  EXPECT_EQ(f->Form, 0);  // preset to shape 0
  EXPECT_EQ(f->Aktiv, 1);
  EXPECT_EQ(Lastschema_Working().Aktuelle_Fehlflaeche, f);
}

TEST_F(Ansicht, OpeningsSheetValidatesWhenItEnds) {
  Sync_Current_Lastschema();
  Fehlflaeche* f = New_Fehlflaeche();
  f->Form = FF_INNEN;
  f->Aktiv = 1;
  f->x0 = 1;
  f->b = 9;  // x0 + b > W - 0.1 on the slab of 10 m
  f->y0 = 1;
  f->h = 1;
  Lastschema_Working().Aktuelle_Fehlflaeche = f;
  kuvo::host::Set_Event_Script_Text("key Enter\n");
  Edit_Fehlflaechen();
  EXPECT_EQ(f->Aktiv, 0);
  EXPECT_EQ(lastschema_test::Nachrichten().size(), 1u);
}

TEST_F(Ansicht, PickerIsBoundToTheSelectedIndexOrToTheCallersVariable) {
  Create_Lastschema("eins");
  Create_Lastschema("zwei");
  Fill_Lastschema_List(area_, 10, 10);
  const auto& items = View_Area_Record(area_)->items;
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->kind, Item_Kind::Choice);
  EXPECT_EQ(items[0]->value, &Lastschema_List().Ausgewaehlt);
  EXPECT_STREQ(items[0]->entries[1].text, "zwei");
  Clear_Area_Items(area_);
  int index = 5;  // beyond the last scheme: set to 0
  Fill_Lastschema_List(area_, 10, 10, &index);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(View_Area_Record(area_)->items[0]->value, &index);
}

}  // namespace
