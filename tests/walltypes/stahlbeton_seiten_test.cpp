// Property pages of reinforced-concrete walls and columns and the hooks
// around the property sheet.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/widgets/viewarea.h"
#include "concrete/materials/stbemop_panels.h"
#include "concrete/options_dialog/fwbemop_seite.h"
#include "concrete/materials/stbemop_seite.h"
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
  Stahlbeton_Wanddialog(rec_).Seite.Werte.Betonguete_DIN = 12;
  Stahlbeton_Wanddialog(rec_).Seite.Werte.Betonguete_EC2 = 12;
  Stahlbeton_Stuetzendialog(rec_).Seite.Werte.Betonguete_DIN = 13;
  Stahlbeton_Stuetzendialog(rec_).Seite.Werte.Betonguete_EC2 = 13;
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

// The creep and shrinkage values the two check pages compute with the
// design checks' formulas (handed in as at start-up): the wall page computes
// creep in the Eurocode forms, its shrinkage and both values of the column
// page in the DIN 1045-1 forms. Inputs: C20/25 (f_ck 20, density 2200:
// f_cm = 28), cement 42.5 N (group N: α = 0, α_ds1 = 4, α_ds2 = 0.12,
// α_as = 700), RH 50 %, h0 = 20 cm = 200 mm, t0 = 28 d, t = 25550 d, ts = 0.
// f_cm below 35 is where the two creep forms part (above it they agree).
//   common: h0^(1/3) = 5.84804, (1 − 0.50)/(0.1·5.84804) = 0.85499,
//     β(f_cm) = 16.76/√28 = 3.16734, t0,eff = 28 (α = 0),
//     β(t0) = 1/(0.1 + 28^0.2) = 1/(0.1 + 1.94729) = 0.48845,
//     1.5·(1 + (0.012·50)^18)·200 = 300.03
//   Eurocode (EN 1992-1-1 B.8c: α1 = α2 = α3 = 1 for f_cm ≤ 35):
//     φ_RH = 1 + 0.85499 = 1.85499, β_H = 300.03 + 250 = 550.03,
//     β_c = (25522/(550.03 + 25522))^0.3 = 0.99362,
//     φ(∞,28) = 1.85499·3.16734·0.48845·0.99362 = 2.852
//   DIN 1045-1 (α = (35/28)^x): α1 = 1.25^0.7 = 1.16907, α2 = 1.25^0.2 = 1.04564,
//     α3 = 1.25^0.5 = 1.11803; φ_RH = (1 + 0.85499·1.16907)·1.04564 = 2.09079,
//     β_H = 300.03 + 279.51 = 579.54, β_c = (25522/26101.54)^0.3 = 0.99329,
//     φ(∞,28) = 2.09079·3.16734·0.48845·0.99329 = 3.213
//   shrinkage, DIN 1045-1: ε_cas0 = 700·(28/88)^2.5·10⁻⁶ = 0.039975 ‰ (β_as = 1 at
//     70 years); ε_cds0 = (220 + 110·4)·e^(−0.12·2.8)·10⁻⁶ = 0.471651 ‰;
//     β_s1 = min(1, 1.25^0.1) = 1, 99 > 50: β_RH = 1.55·(1 − 0.5³) = 1.35625;
//     β_ds = √(25550/(350·2² + 25550)) = 0.973680;
//     ε_cs = −(0.039975 + 0.471651·1.35625·0.973680) = −(0.039975 + 0.622840) = −0.66282 ‰
//   (the Eurocode shrinkage form would give −0.48513 ‰: ε_ca = 2.5·10·10⁻⁶ = 0.025 ‰,
//     ε_cd = 0.85·0.471651·1.35625·(25550/(25550 + 0.04·200^1.5))·0.85 = 0.46013 ‰)
TEST_F(StahlbetonSeitenTest, ComputedCreepAndShrinkageInTheFormsOfEachPage) {
  // The wall type's dialogs compute with the design checks' formulas.
  Get_Kriech_Schwind_Eingaben() = Kriech_Schwind_Eingaben{2, 50.0, 20.0, 28.0};
  Init_Stahlbeton_Props(rec_);
  Faltwerk_BemeOps_Seite& wand = Stahlbeton_Wanddialog(rec_).Seite;
  wand.Werte.Kriechen_Schwinden_DIN = 1;
  wand.Werte.fck_DIN = 20.0;
  wand.Werte.Rohdichte_DIN = 2200.0;
  wand.DIN.Kriechzahl_berechnen = 1;
  wand.DIN.Schwindmass_berechnen = 1;
  Fill_Stahlbetonwand_Nachweis_Page(area_, rec_);
  EXPECT_NEAR(wand.Werte.Kriechzahl_DIN, 2.852, 0.0006);
  EXPECT_NEAR(wand.Werte.Schwindmass_DIN, -0.66282, 0.00002);

  Clear_Area_Items(area_);
  Stab_BemeOps_Seite& stuetze = Stahlbeton_Stuetzendialog(rec_).Seite;
  stuetze.Werte.Kriechen_Schwinden_DIN = 1;
  stuetze.Werte.fck_DIN = 20.0;
  stuetze.Werte.Rohdichte_DIN = 2200.0;
  stuetze.Satz[0].Berechne_phi = 1;
  stuetze.Satz[0].Berechne_eps = 1;
  Fill_Stahlbetonstuetze_Nachweis_Page(area_, rec_);
  EXPECT_NEAR(stuetze.Werte.Kriechzahl_DIN, 3.213, 0.0006);
  EXPECT_NEAR(stuetze.Werte.Schwindmass_DIN, -0.66282, 0.00002);

  Get_Kriech_Schwind_Eingaben() = Kriech_Schwind_Eingaben{};
}

// "bestätigen" of a concrete element takes what the project file's reader
// takes: the working copy as the sheet takes it back, written and read. By
// hand, the column 30 × 30 cm with d1 = 5 cm: A_c = 900 cm² as a rectangle,
// π · 30² / 4 = 706.86 cm² as a circle; 2 · d1 = 10 cm < 30 cm.
//   rectangle, A_s0 = 800 cm² < 900: taken;
//   circle, A_s0 = 800 cm² ≥ 706.86: refused with the rule's message;
//   circle, A_s0 = 700 cm² < 706.86: taken, its bar diameters too (the
//   page shows one of the four);
//   circle, d1 = 15 cm: 2 · 15 = 30 cm not below d = 30 cm, refused.
// The sheet's own option dialogs are left as they were.
TEST_F(StahlbetonSeitenTest, ConfirmingTakesWhatTheReaderTakes) {
  struct Fall {
    int form;
    double as0, d1;
    const char* befund;  // start of the finding, empty: taken
  };
  const Fall faelle[] = {
      {0, 800.0, 5.0, ""},
      {1, 800.0, 5.0,
       "Grundbewehrung As0 der Stütze = 800 cm² muss kleiner sein als die Betonfläche Ac = π · (Stützendicke d)² / 4 "
       "= 706.8583471 cm²"},
      {1, 700.0, 5.0, ""},
      {1, 0.0, 15.0, "2 · Achsabstand d1 der Stütze = 2 · 15 = 30 cm muss kleiner sein als die Stützendicke d"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.form) + " " + std::to_string(f.as0) + " " + std::to_string(f.d1));
    Init_Stahlbeton_Defaults_geprueft(rec_);
    Init_Stahlbeton_Props(rec_);
    rec_.Stuetze_Form = f.form;
    rec_.Stuetze_Grundbewehrung = f.as0;
    rec_.Stuetze_Achsabstand = f.d1;
    const Stab_BemeOps& seite = Stahlbeton_Stuetzendialog(rec_).Seite.Werte;
    const double d1_seite = seite.Stabdurchmesser_DIN[1];
    const std::string befund = Stahlbeton_Bestaetigung_Fehler(rec_);
    EXPECT_EQ(befund.substr(0, std::string(f.befund).size()), f.befund) << befund;
    EXPECT_EQ(befund.empty(), std::string(f.befund).empty()) << befund;
    EXPECT_EQ(Stahlbeton_Stuetzendialog(rec_).Seite.Werte.Stabdurchmesser_DIN[1], d1_seite);
    EXPECT_NE(rec_.Optionsdialog, nullptr);
    if (f.form == 1) {
      EXPECT_EQ(Stahlbeton_Querschnitt_Befund(rec_), befund);
    }
    rec_.Optionsdialog.reset();
  }
}
