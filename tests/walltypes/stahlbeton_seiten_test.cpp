// Property pages of reinforced-concrete walls and columns and the hooks
// around the property sheet.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/viewarea.h"
#include "concrete/options_dialog/fwbemop_seite.h"
#include "concrete/materials/stbemop_seite.h"
#include "model/history.h"
#include "model/project.h"
#include "view_area_fixture.h"
#include "walltypes/concrete/stahlbeton.h"

using namespace kuvo;

namespace {

class StahlbetonSeitenTest : public kuvo_test::View_Area_Test {
 protected:
  void SetUp() override {
    area_width_ = 760;
    area_height_ = 600;
    View_Area_Test::SetUp();
    Basics().Norm = 1;
    Init_Stahlbeton_Defaults_geprueft(rec_);
  }
  bool Has_Text(const std::string& text) const {
    for (const std::string& t : Texts())
      if (t == text) return true;
    return false;
  }
  int Fields_Bound_To(const double* v) const {
    int n = 0;
    for (const auto* it : Items(Item_Kind::Number_Field)) n += it->number == v ? 1 : 0;
    return n;
  }
  Stahlbeton_Daten rec_;
};

}  // namespace

TEST_F(StahlbetonSeitenTest, WallMaterialPageShowsTheDensityForLightweightGradesOnly) {
  Fill_Stahlbetonwand_Material_Page(area_, rec_);
  EXPECT_FALSE(Has_Text("Dichte"));
  EXPECT_EQ(Items(Item_Kind::Picture).size(), 1u);
  EXPECT_EQ(Items(Item_Kind::Choice).size(), 2u);
  EXPECT_TRUE(Has_Text("= B500A"));  // steel position 2
  EXPECT_EQ(Fields_Bound_To(&rec_.Dicke), 1);
  EXPECT_EQ(Fields_Bound_To(&rec_.Achsabstand_vertikal), 1);
  EXPECT_EQ(Items(Item_Kind::Check_Box).size(), 1u);
  EXPECT_EQ(Items(Item_Kind::Check_Box)[0]->value, &rec_.Ankerkraft_berechnen);
  Set_Stahlbeton_Beton(rec_, 0, 25);  // LC25/28
  Fill_Stahlbetonwand_Material_Page(area_, rec_);
  EXPECT_TRUE(Has_Text("Dichte"));
  EXPECT_EQ(Fields_Bound_To(&Stahlbeton_Wandoptionen(rec_).Rohdichte_DIN), 1);
}

// Circle d = 40 cm, C30/37 (Eurocode): A = π 0.40² / 4 = 0.125664 m²,
// E = 22 · 3.8^0.3 GPa = 32 836 568 kN/m², EA = 4 126.3 MN.
TEST_F(StahlbetonSeitenTest, ColumnMaterialPageByItsSection) {
  Fill_Stahlbetonstuetze_Material_Page(area_, rec_);
  EXPECT_EQ(Fields_Bound_To(&rec_.Stuetze_b), 1);
  EXPECT_EQ(Fields_Bound_To(&rec_.Stuetze_d), 1);
  EXPECT_TRUE(Has_Text("Betongüte"));
  EXPECT_TRUE(Has_Text("maximaler Bewehrungsgrad"));
  rec_.Stuetze_Form = 1;
  rec_.Stuetze_d = 40.0;
  Fill_Stahlbetonstuetze_Material_Page(area_, rec_);
  EXPECT_EQ(Fields_Bound_To(&rec_.Stuetze_b), 0);
  EXPECT_EQ(Fields_Bound_To(&rec_.Stuetze_d), 1);
  EXPECT_NEAR(Stahlbetonstuetze_EA_MN(rec_), 4126.3, 0.1);
  bool shown = false;
  for (const std::string& t : Texts()) shown = shown || (t.rfind("EA = 4126.", 0) == 0 && t.find(" MN") != std::string::npos);
  EXPECT_TRUE(shown);
}

// The material page wins over the material part of the options page; the
// densities are kept in whole kg/m³; the options taken back by the mask.
TEST_F(StahlbetonSeitenTest, ApplyAfterTheSheetKeepsThePageTwoGradesAndTruncatesTheDensity) {
  Init_Stahlbeton_Props(rec_);
  // The options page chose another concrete for both elements ...
  Get_Faltwerk_BemeOps_Seite().Werte.Betonguete_DIN = 12;
  Get_Faltwerk_BemeOps_Seite().Werte.Betonguete_EC2 = 12;
  Get_Stab_BemeOps_Seite().Werte.Betonguete_DIN = 13;
  Get_Stab_BemeOps_Seite().Werte.Betonguete_EC2 = 13;
  // ... the material pages a lightweight grade with a fractional density.
  Stahlbeton_Wandoptionen(rec_).Betonguete_DIN = 25;
  Stahlbeton_Wandoptionen(rec_).Rohdichte_DIN = 1850.7;
  Stahlbeton_Stuetzenoptionen(rec_).Betonguete_DIN = 9;
  rec_.Achsabstand_horizontal = 3.5;
  Apply_Stahlbeton_Props(rec_);
  const Faltwerk_BemeOps& w = Stahlbeton_Wandoptionen(rec_);
  const Stab_BemeOps& s = Stahlbeton_Stuetzenoptionen(rec_);
  EXPECT_EQ(w.Betonguete_DIN, 25);
  EXPECT_EQ(w.Betonguete_EC2, 25);
  EXPECT_EQ(w.Rohdichte_DIN, 1850.0);
  EXPECT_EQ(w.Rohdichte_EC2, 1850.0);
  EXPECT_EQ(s.Betonguete_DIN, 9);
  EXPECT_EQ(s.Betonguete_EC2, 9);
  EXPECT_EQ(s.c_vD_DIN, 0.0);
  EXPECT_EQ(s.c_vD_EC2, 0.0);
  EXPECT_EQ(w.Achsabstand_1o, 3.5);
  EXPECT_EQ(w.Achsabstand_1u, 3.5);
}

TEST_F(StahlbetonSeitenTest, CheckPagesAreTheOptionsLibrarysPages) {
  Init_Stahlbeton_Props(rec_);
  Fill_Stahlbetonwand_Nachweis_Page(area_, rec_);
  EXPECT_FALSE(View_Area_Record(area_)->items.empty());
  Clear_Area_Items(area_);
  Fill_Stahlbetonstuetze_Nachweis_Page(area_, rec_);
  EXPECT_FALSE(View_Area_Record(area_)->items.empty());
}
