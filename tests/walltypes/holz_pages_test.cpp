// Property pages of the timber columns and the input clamps of the timber
// pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codes/nad.h"
#include "common/viewarea.h"
#include "host/velkwin.h"
#include "walltypes/timber/holztafel.h"

using namespace kuvo;

namespace {

class HolzPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    kuvo::host::Reset_Host(1280, 1024);
    Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Test", 0);
    area_ = Create_Scrollable_Area(0, 0, 600, 500, 0, 0);
    ASSERT_GE(area_, 0);
    Set_Holz_NAD_Block(nullptr);
    Init_Holz_Defaults(rec_);
  }
  void TearDown() override {
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
  }
  std::vector<const View_Area_Item*> Items(Item_Kind kind) const {
    std::vector<const View_Area_Item*> out;
    for (const auto& it : View_Area_Record(area_)->items)
      if (it->kind == kind) out.push_back(it.get());
    return out;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto* it : Items(Item_Kind::Text)) out.push_back(it->text);
    return out;
  }
  bool Has_Text(const std::string& t) const {
    for (const std::string& s : Texts())
      if (s == t) return true;
    return false;
  }
  int area_ = -1;
  Holz_Daten rec_;
};

}  // namespace

TEST(Holz_Clamps, ValuesOutsideTheirRangeTakeTheBound) {
  struct Fall {
    double (*clamp)(double);
    double ein, aus;
  } faelle[] = {
      {&Clamp_Stoesse, -1.0, 0.0},          {&Clamp_Stoesse, 4.0, 4.0},
      {&Clamp_Stoesse, 12.0, 9.0},          {&Clamp_Beplankung_t_OSB, 4.0, 6.0},
      {&Clamp_Beplankung_t_OSB, 30.0, 25.0}, {&Clamp_Beplankung_t_KertoS, 80.0, 75.0},
      {&Clamp_Beplankung_t_KertoS, 10.0, 21.0}, {&Clamp_Beplankung_t_KertoQ1, 30.0, 24.0},
      {&Clamp_Beplankung_t_KertoQ2, 80.0, 69.0}, {&Clamp_Beplankung_t_KertoQ2, 25.0, 27.0},
      {&Clamp_Positiv, 0.0, 0.01},           {&Clamp_Positiv, -3.0, 0.01},
      {&Clamp_Positiv, 14.0, 14.0},
  };
  for (const Fall& f : faelle) EXPECT_DOUBLE_EQ(f.clamp(f.ein), f.aus) << f.ein;
  // Kerto-Q with grade index 1: 80 mm becomes 69 mm; OSB keeps 15 mm.
  EXPECT_DOUBLE_EQ(Get_Holz_Dicken_Clamp(11, 1)(80.0), 69.0);
  EXPECT_DOUBLE_EQ(Get_Holz_Dicken_Clamp(11, 0)(80.0), 24.0);
  EXPECT_DOUBLE_EQ(Get_Holz_Dicken_Clamp(4, 1)(15.0), 15.0);
  EXPECT_EQ(Get_Holz_Dicken_Clamp(5, 0), nullptr);
}

TEST_F(HolzPagesTest, RectangularColumnMaterialPage) {
  // 12 × 12 cm C24: EA = 11 000 000 kN/m² · 0.0144 m² = 158 400 kN.
  Fill_Holzstuetze_Material_Page(area_, rec_);
  EXPECT_TRUE(Has_Text("Holzart"));
  EXPECT_TRUE(Has_Text("Güteklasse"));
  EXPECT_TRUE(Has_Text("Querschnitt"));
  EXPECT_TRUE(Has_Text("b                  cm"));
  EXPECT_TRUE(Has_Text("EA = 158400 kN"));
  const auto fields = Items(Item_Kind::Number_Field);
  ASSERT_EQ(fields.size(), 2u);
  // A side of 0 or less becomes 0.01 cm when entered.
  double v = -5.0;
  ASSERT_TRUE(fields[0]->change_callback);
  fields[0]->change_callback(0, &v);
  EXPECT_DOUBLE_EQ(v, 0.01);
  EXPECT_EQ(Items(Item_Kind::Choice).size(), 3u);
}

TEST_F(HolzPagesTest, RoundColumnShowsTheDiameterOnly) {
  // d = 20 cm C24: EA = 11 000 000 · 0.0314159 = 345 575 kN.
  rec_.Stuetze_Form = 1;
  rec_.Stuetze_d = 20.0;
  Fill_Holzstuetze_Material_Page(area_, rec_);
  EXPECT_FALSE(Has_Text("b                  cm"));
  EXPECT_TRUE(Has_Text("d                  cm"));
  EXPECT_TRUE(Has_Text("EA = 345575 kN"));
  EXPECT_EQ(Items(Item_Kind::Number_Field).size(), 1u);
}

TEST_F(HolzPagesTest, GradeOfAFormerMaterialIsBroughtIntoTheList) {
  // Grade 11 of softwood does not exist for the older glulam list (8 grades).
  rec_.Stuetze_Art = 3;
  rec_.Stuetze_Guete = 11;
  Fill_Holzstuetze_Material_Page(area_, rec_);
  EXPECT_LT(rec_.Stuetze_Guete, 8);
  EXPECT_GE(rec_.Stuetze_Guete, 0);
}

TEST_F(HolzPagesTest, ColumnCheckPage) {
  Fill_Holzstuetze_Nachweis_Page(area_, rec_);
  EXPECT_EQ(Items(Item_Kind::Option).size(), 3u);
  EXPECT_EQ(Items(Item_Kind::Check_Box).size(), 2u);
  // A round column shows one buckling check and stores Knicken_y as 0.
  Clear_Area_Items(area_);
  rec_.Stuetze_Form = 1;
  Fill_Holzstuetze_Nachweis_Page(area_, rec_);
  const auto boxes = Items(Item_Kind::Check_Box);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->text, "Knicken");
  EXPECT_EQ(rec_.Check_Stuetze.Knicken_y, 0);
}

// ---- members-and-sheathing page of a wall ----

TEST_F(HolzPagesTest, WallWithoutSheathingGetsOSBOnTheBack) {
  rec_.Beplankung_Art[0] = rec_.Beplankung_Art[1] = kHolz_Ohne_Beplankung;
  rec_.Hinten_wie_vorne = 1;
  Fill_Holztafel_Material_Page(area_, rec_);
  EXPECT_EQ(rec_.Beplankung_Art[0], 4);
  EXPECT_EQ(rec_.Hinten_wie_vorne, 0);
  for (const char* t : {"Rippen", "Gurte", "Beplankung hinten", "Beplankung vorne", "Optionen"})
    EXPECT_TRUE(Has_Text(t)) << t;
}

TEST_F(HolzPagesTest, FrontLikeBackTakesTheBacksSheathing) {
  rec_.Vorne_wie_hinten = 1;
  rec_.Beplankung_Art[0] = 10;  // Kerto-S
  rec_.Beplankung_Guete[0] = 0;
  rec_.Beplankung_t[0] = 33.0;
  rec_.VM_Abstand[0] = 60.0;
  rec_.VM_Typ[0] = 1;
  rec_.Nutzungsklasse[0] = 2;
  Fill_Holztafel_Material_Page(area_, rec_);
  EXPECT_EQ(rec_.Beplankung_Art[1], 10);
  EXPECT_DOUBLE_EQ(rec_.Beplankung_t[1], 33.0);
  EXPECT_DOUBLE_EQ(rec_.VM_Abstand[1], 60.0);
  EXPECT_EQ(rec_.VM_Typ[1], 1);
  EXPECT_EQ(rec_.Nutzungsklasse[1], 2);
}

TEST_F(HolzPagesTest, SheathingThicknessIsClampedByItsMaterial) {
  // Kerto-Q with grade index 1: 80 mm becomes 69 mm; the field keeps the clamp.
  rec_.Vorne_wie_hinten = 0;
  rec_.Beplankung_Art[1] = 11;
  rec_.Beplankung_Guete[1] = 1;
  rec_.Beplankung_t[1] = 80.0;
  Fill_Holztafel_Material_Page(area_, rec_);
  EXPECT_DOUBLE_EQ(rec_.Beplankung_t[1], 69.0);
  const View_Area_Item* feld = nullptr;
  for (const auto* it : Items(Item_Kind::Number_Field))
    if (it->number == &rec_.Beplankung_t[1]) feld = it;
  ASSERT_NE(feld, nullptr);
  ASSERT_TRUE(feld->change_callback);
  double v = 20.0;
  feld->change_callback(0, &v);
  EXPECT_DOUBLE_EQ(v, 27.0);
}

TEST_F(HolzPagesTest, StandardSpacingAndMemberCopies) {
  rec_.Standard_Rippenabstand = 1;
  rec_.Rippenabstand = 50.0;
  rec_.Rippe_h = 16.0;
  rec_.Gurt_oben_b = 10.0;
  rec_.Rippen_gleich = 1;
  Fill_Holztafel_Material_Page(area_, rec_);
  EXPECT_DOUBLE_EQ(rec_.Rippenabstand, 62.5);
  EXPECT_DOUBLE_EQ(rec_.Gurt_h, 16.0);
  EXPECT_DOUBLE_EQ(rec_.Gurt_b, 10.0);
  EXPECT_FALSE(Has_Text("Rippen innen"));
  EXPECT_TRUE(Has_Text("Gurt unten"));
  const View_Area_Item* feld = nullptr;
  for (const auto* it : Items(Item_Kind::Number_Field))
    if (it->number == &rec_.Rippenabstand) feld = it;
  ASSERT_NE(feld, nullptr);
  ASSERT_NE(feld->active, nullptr);
  EXPECT_EQ(*feld->active, 0);
}

TEST_F(HolzPagesTest, ProductStudsTakeTheirSectionAndLVLTheServiceClass) {
  rec_.Rippe_Art = timber::HMT_Steico_Wall;
  rec_.Rippe_Guete = 0;
  Fill_Holztafel_Material_Page(area_, rec_);
  const timber::Steico_Produkt& p = timber::Steico_Wall_Tabelle.Zeilen[0];
  EXPECT_DOUBLE_EQ(rec_.Rippe_b, p.b / 10.0);
  EXPECT_DOUBLE_EQ(rec_.Rippe_h, p.h / 10.0);
  Clear_Area_Items(area_);
  rec_.Rippe_Art = timber::HMT_Steico_LVL;
  rec_.Nutzungsklasse_Rippen = 3;
  Fill_Holztafel_Material_Page(area_, rec_);
  EXPECT_EQ(rec_.Nutzungsklasse_Rippen, 2);
}

TEST_F(HolzPagesTest, FreeSheathingOpensItsEditor) {
  static int aufgerufen = -1;
  Set_Holz_Freies_Material_Editor([](Holz_Daten&, int side) { aufgerufen = side; });
  rec_.Vorne_wie_hinten = 0;
  rec_.Beplankung_Art[1] = kHolz_Freie_Beplankung;
  Fill_Holztafel_Material_Page(area_, rec_);
  EXPECT_EQ(rec_.Beplankung_Guete[1], timber::kHolz_Frei_Code);
  const View_Area_Item* parameter = nullptr;
  for (const auto* it : Items(Item_Kind::Selectable_Text))
    if (it->text == "Parameter") parameter = it;
  ASSERT_NE(parameter, nullptr);
  ASSERT_NE(parameter->target, nullptr);
  *parameter->target = parameter->own_value;  // the click
  Clear_Area_Items(area_);
  Fill_Holztafel_Material_Page(area_, rec_);
  EXPECT_EQ(aufgerufen, 1);
  Set_Holz_Freies_Material_Editor(nullptr);
}
