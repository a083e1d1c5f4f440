// The edit copy of the member design options (Init and Apply with their
// conversions) and the transfer from the first option set to the second.
#include <gtest/gtest.h>

#include <string>

#include "concrete/materials/edbemop.h"
#include "concrete/materials/stbemop_seite.h"

#include "anwendung.h"
#include "stab_modul.h"

namespace kuvo {
namespace {

// Each test fills the record o, lets Init copy it to the page in dialog.Seite, changes the page
// through S() and lets Apply write it back. Values pass between record and page only in these
// calls, so a change to o needs a new Init to show. Satz[0] and the _DIN fields belong to the
// first option set, Satz[1] and the _EC2 fields to the second. The last argument of Init and Apply
// is the member kind: 3 a rectangle, 4 a circular column.
class StabSeite : public ::testing::Test {
 protected:
  // Modul has to be filled before Apply runs, as its Nachweismaske helps decide which fields are
  // written back. The fatal assertion keeps the test body from running without a record.
  void SetUp() override {
    dialog.Modul = Stab_Modulstart();
    o = Make_Stab_BemeOps();
    ASSERT_NE(o, nullptr);
  }
  void TearDown() override { Free_Stab_BemeOps(o); }
  // A reference, so that a test's change reaches the very page that Apply reads.
  Stab_BemeOps_Seite& S() { return dialog.Seite; }
  Stab_BemeOps* o = nullptr;
  Stab_BemeOps_Dialog dialog;
};

// The methods 0 and 1 share option 0 on the page, so a stored 0 does not survive the round trip:
// it comes back as 1.
TEST_F(StabSeite, CrackMethodZeroIsStoredAsOne) {
  o->Rissverfahren_DIN = 0;
  Init_Stab_BemeOps_Page(dialog, o, 3);
  EXPECT_EQ(S().Satz[0].Rissverfahren_Option, 0);
  Apply_Stab_BemeOps_Page(dialog, o, 3);
  EXPECT_EQ(o->Rissverfahren_DIN, 1);
  // Options 0 to 3 stand for the methods 1, 4, 2, 3.
  const int methode[4] = {1, 4, 2, 3};
  // Each option goes out through Apply and back through Init, so both directions of the table have
  // to agree: option 1 is stored as 4, and 4 is shown as option 1 again.
  for (int opt = 0; opt < 4; ++opt) {
    S().Satz[0].Rissverfahren_Option = opt;
    Apply_Stab_BemeOps_Page(dialog, o, 3);
    EXPECT_EQ(o->Rissverfahren_DIN, methode[opt]);
    Init_Stab_BemeOps_Page(dialog, o, 3);
    EXPECT_EQ(S().Satz[0].Rissverfahren_Option, opt);
  }
}

// One stored code feeds two page fields. Code 3 switches the box off and leaves the choice at 2.
TEST_F(StabSeite, FirstCrackCodeThreeShowsTheBoxOff) {
  o->Erstrissbildung_DIN = 3;
  Init_Stab_BemeOps_Page(dialog, o, 3);
  EXPECT_EQ(S().Satz[0].Mindestbewehrung_an, 0);
  EXPECT_EQ(S().Satz[0].Erstrissbildung_Option, 2);
  Apply_Stab_BemeOps_Page(dialog, o, 3);
  EXPECT_EQ(o->Erstrissbildung_DIN, 3);
  // Only the box changes here. The choice is still the 2 set by Init, so the stored code becomes
  // 2.
  S().Satz[0].Mindestbewehrung_an = 1;
  Apply_Stab_BemeOps_Page(dialog, o, 3);
  EXPECT_EQ(o->Erstrissbildung_DIN, 2);
}

// Stored classes count from 1 and list entries from 0, so code 3 is entry 2 and entry 0 is stored
// as 1. A stored 0 means no class and is shown as the dash entry at the end of the list, except
// for Expositionsklasse, which has a box of its own for this.
TEST_F(StabSeite, ExposureClassesAndTheirDashes) {
  o->Exposition_Beton_DIN = 0;
  o->Exposition_Betonkorr_DIN = 0;
  o->Expositionsklasse_DIN = 3;
  Init_Stab_BemeOps_Page(dialog, o, 3);
  EXPECT_EQ(S().Satz[0].Exposition_Beton_Index, 10);    // "---"
  EXPECT_EQ(S().Satz[0].Exposition_Betonkorr_Index, 4);  // "---"
  EXPECT_EQ(S().Satz[0].Expositionsklasse_an, 1);
  EXPECT_EQ(S().Satz[0].Expositionsklasse_Index, 2);
  S().Satz[0].Exposition_Beton_Index = 0;  // XF1
  Apply_Stab_BemeOps_Page(dialog, o, 3);
  EXPECT_EQ(o->Exposition_Beton_DIN, 1);
  EXPECT_EQ(o->Exposition_Betonkorr_DIN, 0);
  EXPECT_EQ(o->Expositionsklasse_DIN, 3);
  // The dash entry has to become 0, not 10 + 1 = 11. For Expositionsklasse the box alone decides:
  // its index still stands at 2.
  S().Satz[0].Exposition_Beton_Index = 10;
  S().Satz[0].Expositionsklasse_an = 0;
  Apply_Stab_BemeOps_Page(dialog, o, 3);
  EXPECT_EQ(o->Exposition_Beton_DIN, 0);
  EXPECT_EQ(o->Expositionsklasse_DIN, 0);
}

TEST_F(StabSeite, FireSidesOnlyWithProfileDetermined) {
  o->Brandseiten_DIN = 5;  // left and top
  Init_Stab_BemeOps_Page(dialog, o, 3);
  const auto& z = S().Satz[0];
  // Puts the four side flags back into the bit mask: sides 0 and 2 give 1 + 4 = 5.
  EXPECT_EQ(z.Brandseite[0] + 2 * z.Brandseite[1] + 4 * z.Brandseite[2] + 8 * z.Brandseite[3], 5);
  EXPECT_EQ(z.Profil_ermitteln, 1);
  Apply_Stab_BemeOps_Page(dialog, o, 3);
  EXPECT_EQ(o->Brandseiten_DIN, 5);
  // The page still holds the sides of mask 5, but without the determined profile all four count: 1
  // + 2 + 4 + 8 = 15. Profil_vorgegeben_DIN is the inverse of Profil_ermitteln.
  S().Satz[0].Profil_ermitteln = 0;
  Apply_Stab_BemeOps_Page(dialog, o, 3);
  EXPECT_EQ(o->Brandseiten_DIN, 15);
  EXPECT_EQ(o->Profil_vorgegeben_DIN, 1);
}

TEST_F(StabSeite, EffectivenessFactorOnlyForCircularColumns) {
  o->Wirksamkeitsfaktor_DIN = 0.8;
  Init_Stab_BemeOps_Page(dialog, o, 4);
  EXPECT_DOUBLE_EQ(S().Werte.Wirksamkeitsfaktor_DIN, 0.8);
  EXPECT_EQ(S().Werte.Durchmesser_Layout, 1);
  Apply_Stab_BemeOps_Page(dialog, o, 4);
  EXPECT_DOUBLE_EQ(o->Wirksamkeitsfaktor_DIN, 0.8);
  // The record still holds 0.8 here. For kind 3 the page shows 1.0 instead, and the next Apply
  // overwrites the 0.8 with it.
  Init_Stab_BemeOps_Page(dialog, o, 3);
  EXPECT_DOUBLE_EQ(S().Werte.Wirksamkeitsfaktor_DIN, 1.0);
  Apply_Stab_BemeOps_Page(dialog, o, 3);
  EXPECT_DOUBLE_EQ(o->Wirksamkeitsfaktor_DIN, 1.0);
}

// A circular column's page shows one bar diameter (its one ring of bars):
// taken back, the three other places of each set hold that diameter (20 mm
// in the DIN set, 25 mm in the EC 2 set). They became 0, which the reader of
// the record refused ("Stabdurchmesser = 0 mm"), and a rectangle made of
// the circle showed 0 for its second diameter. A rectangle keeps its four.
TEST_F(StabSeite, CircleTakesItsOneDiameterEverywhere) {
  struct Fall {
    int kind;
    double din[4], ec2[4];
  };
  const Fall faelle[] = {
      {4, {20, 20, 20, 20}, {25, 25, 25, 25}},
      {3, {20, 12, 14, 16}, {25, 12, 14, 16}},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.kind);
    Init_Stab_BemeOps_Page(dialog, o, c.kind);
    Stab_BemeOps& w = S().Werte;
    // Four different diameters, 10, 12, 14 and 16, so that a copied place can be told from a kept
    // one. The first then gets 20 or 25, which also shows up a mix of the two sets.
    for (int i = 0; i < 4; ++i) w.Stabdurchmesser_DIN[i] = w.Stabdurchmesser_EC2[i] = 10.0 + 2.0 * i;
    w.Stabdurchmesser_DIN[0] = 20.0;
    w.Stabdurchmesser_EC2[0] = 25.0;
    Apply_Stab_BemeOps_Page(dialog, o, c.kind);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(o->Stabdurchmesser_DIN[i], c.din[i]) << i;
      EXPECT_EQ(o->Stabdurchmesser_EC2[i], c.ec2[i]) << i;
    }
  }
}

// The page is changed once and applied three times, so each result depends on the masks alone. A
// Gruppenmaske other than 0 lets only its groups through: 1 << 3 takes the edge distance and
// leaves wk_DIN at 0.3.
TEST_F(StabSeite, RecordMaskGovernsApply) {
  Init_Stab_BemeOps_Page(dialog, o, 3);
  S().Werte.wk_DIN = 0.2;        // bit 14
  S().Werte.Randabstand[0] = 4;  // bit 3
  o->Gruppenmaske = 1 << 3;
  Apply_Stab_BemeOps_Page(dialog, o, 3);
  EXPECT_DOUBLE_EQ(o->wk_DIN, 0.3);
  EXPECT_DOUBLE_EQ(o->Randabstand[0], 4.0);
  // With Gruppenmaske 0 the module's Nachweismaske decides. 16 leaves the first set out, while 20
  // = 16 + 4 includes it, and only then does the waiting 0.2 arrive.
  o->Gruppenmaske = 0;
  dialog.Modul.Nachweismaske = 16;  // the second set only
  Apply_Stab_BemeOps_Page(dialog, o, 3);
  EXPECT_DOUBLE_EQ(o->wk_DIN, 0.3);
  dialog.Modul.Nachweismaske = 20;
  Apply_Stab_BemeOps_Page(dialog, o, 3);
  EXPECT_DOUBLE_EQ(o->wk_DIN, 0.2);
}

// Permissible stress given (option 2): factor = |σ|/fck = 12/30 = 0.4 on
// C30/37; σs 400 on B500: 400/500 = 0.8. Factor given (option 1): 0.6·30 = 18.
TEST_F(StabSeite, StressLimitsFromTheGradeStrength) {
  o->Betonguete_DIN = 10;
  // The expected factors rest on fck = 30, so the index has to mean this grade.
  ASSERT_EQ(Get_Beton_Name(10, 7), "   C30/37");
  o->Spannungsvorgabe_DIN = 2;
  o->zul_sigma_c_DIN = -12.0;
  o->zul_sigma_s_DIN = 400.0;
  Init_Stab_BemeOps_Page(dialog, o, 3);
  EXPECT_NEAR(S().Werte.Faktor_sigma_c_DIN, 0.4, 1e-12);
  EXPECT_NEAR(S().Werte.Faktor_sigma_s_DIN, 0.8, 1e-12);
  // From here the factor leads and the stress follows from it. Concrete compression is stored as
  // negative, hence -18.
  S().Werte.Spannungsvorgabe_DIN = 1;
  S().Werte.Faktor_sigma_c_DIN = 0.6;
  Apply_Stab_BemeOps_Page(dialog, o, 3);
  EXPECT_NEAR(o->zul_sigma_c_DIN, -18.0, 1e-9);
}

// A free grade without strength keeps the factor instead of dividing by 0.
TEST_F(StabSeite, StressLimitsOfAFreeGradeWithoutStrength) {
  Anwendung a(206);
  // This record is made under the application set above and is separate from the fixture's o.
  // TearDown frees only o, so the test frees r itself.
  Stab_BemeOps* r = Make_Stab_BemeOps();
  ASSERT_NE(r, nullptr);
  r->Betonguete_DIN = Get_Beton_Frei_Index(1);
  r->fck_DIN = 0.0;
  r->Spannungsvorgabe_DIN = 2;
  r->Faktor_sigma_c_DIN = 0.55;
  Init_Stab_BemeOps_Page(dialog, r, 3);
  EXPECT_DOUBLE_EQ(S().Werte.Faktor_sigma_c_DIN, 0.55);
  Apply_Stab_BemeOps_Page(dialog, r, 3);
  EXPECT_DOUBLE_EQ(r->Faktor_sigma_c_DIN, 0.55);
  Free_Stab_BemeOps(r);
}

TEST_F(StabSeite, TransferParametersToTheSecondSet) {
  o->l_col_fi_DIN = 6.0;
  // The excess over 0.65 is small enough for the page's tolerance but not for the exact comparison
  // in the transfer, so the two sets end up with different Riss_Vorgabe.
  o->kzt_DIN = 0.6500001;
  o->kzt0_DIN = 1.0;
  o->Erstrissbildung_DIN = 1;
  o->Induzierung_DIN = 0;
  o->wk_DIN = 0.2;
  o->Beflammungsdauer_DIN = 120;
  Init_Stab_BemeOps_Page(dialog, o, 3);
  EXPECT_EQ(S().Satz[0].Riss_Vorgabe, 1);  // within 0.001 on the page
  // The transfer works on the page alone; the record gets the second set's values only with the
  // Apply below. The length of 6.0 arrives as 3.0, while wk and the fire duration are carried over
  // unchanged.
  EXPECT_EQ(Transfer_Params_Stab_BemeOps(dialog, 1, 4, 3), 1);
  EXPECT_DOUBLE_EQ(S().Werte.l_col_fi_EC2, 3.0);
  EXPECT_EQ(S().Satz[1].Riss_Vorgabe, 0);  // exactly in the transfer
  EXPECT_DOUBLE_EQ(S().Werte.wk_EC2, 0.2);
  EXPECT_DOUBLE_EQ(S().Satz[1].Beflammungsdauer, 120.0);
  Apply_Stab_BemeOps_Page(dialog, o, 3);
  EXPECT_DOUBLE_EQ(o->l_col_fi_EC2, 3.0);
  EXPECT_DOUBLE_EQ(o->wk_EC2, 0.2);
  EXPECT_EQ(o->Beflammungsdauer_EC2, 120);
  // A first argument of 0 answers 0. A second argument of 2 still answers 1 here, whereas the
  // material transfer answers 0 for it.
  EXPECT_EQ(Transfer_Params_Stab_BemeOps(dialog, 0, 4, 3), 0);
  EXPECT_EQ(Transfer_Params_Stab_BemeOps(dialog, 1, 2, 3), 1);
}

TEST_F(StabSeite, Application844WithoutFatigueInTheSecondSet) {
  Anwendung a(844);
  Stab_BemeOps* r = Make_Stab_BemeOps();
  ASSERT_NE(r, nullptr);
  Init_Stab_BemeOps_Page(dialog, r, 3);
  // The first set must have the check switched on, or the 0 in the second set would not show that
  // the transfer holds it back.
  ASSERT_EQ(S().Werte.Ermuedungsnachweis_DIN, 1);
  Transfer_Params_Stab_BemeOps(dialog, 1, 4, 3);
  EXPECT_EQ(S().Werte.Ermuedungsnachweis_EC2, 0);
  Free_Stab_BemeOps(r);
}

TEST_F(StabSeite, TransferMaterialToTheSecondSet) {
  o->Betonguete_DIN = 10;
  o->Stahlguete_DIN = 1;
  o->Rohdichte_DIN = 2400.0;
  Init_Stab_BemeOps_Page(dialog, o, 3);
  EXPECT_EQ(Transfer_Material_Stab_BemeOps(dialog, 1, 4), 1);
  EXPECT_EQ(S().Werte.Betonguete_EC2, 10);
  EXPECT_EQ(S().Werte.Stahlguete_EC2, 1);
  EXPECT_DOUBLE_EQ(S().Werte.Rohdichte_EC2, 2400.0);
  Apply_Stab_BemeOps_Page(dialog, o, 3);
  EXPECT_EQ(o->Betonguete_EC2, 10);
  // The test sets no strength: 30 follows from grade index 10, C30/37.
  EXPECT_DOUBLE_EQ(o->fck_EC2, 30.0);
  EXPECT_DOUBLE_EQ(o->Alpha_EC2, 0.0);
  EXPECT_EQ(Transfer_Material_Stab_BemeOps(dialog, 1, 2), 0);
  EXPECT_EQ(Transfer_Material_Stab_BemeOps(dialog, 4, 4), 1);
}

TEST(StabSeitengeometrie, WidthTitleAndDiameterLayout) {
  Stab_BemeOps_Dialog dialog;
  EXPECT_EQ(Get_Stab_BemeOps_Breite(dialog), 450);
  EXPECT_STREQ(Get_Stab_BemeOps_Titel(dialog), "Stabbezogene Bemessungsoptionen");
  Set_Stab_BemeOps_Breite(dialog, 400);  // not kept, but halved
  EXPECT_EQ(Get_Stab_BemeOps_Breite(dialog), 450);
  EXPECT_EQ(Get_Stab_BemeOps_Halbbreite(dialog), 200);
  // The note column lies 5 left of the half width: 200 - 5 = 195.
  EXPECT_EQ(Get_Stab_BemeOps_Notizspalte(dialog), 195);
  Set_Stab_BemeOps_Breite(dialog, 731);
  EXPECT_EQ(Get_Stab_BemeOps_Breite(dialog), 731);
  // The half width is a whole number, so 731 / 2 is cut to 365.
  EXPECT_EQ(Get_Stab_BemeOps_Halbbreite(dialog), 365);
  Set_Stab_BemeOps_Titel(dialog, std::string(80, 'x').c_str());  // ignored
  EXPECT_STREQ(Get_Stab_BemeOps_Titel(dialog), "Stabbezogene Bemessungsoptionen");
  Set_Stab_BemeOps_Titel(dialog, "");
  EXPECT_STREQ(Get_Stab_BemeOps_Titel(dialog), "");
  Set_Stab_BemeOps_Breite(dialog, 450);

  // Points into the page's own values, so the changes made by Sync_Rissstab_Durchmesser show up in
  // d.
  double* d = dialog.Seite.Werte.Stabdurchmesser_DIN;
  struct Fall {
    int mode;
    double erwartet[4];
  };
  // Mode 0 spreads the first diameter to all places, 1 copies place 0 to 1 and 2 to 3, 2 copies 0
  // to 2 and 1 to 3, and 3 keeps all four.
  const Fall faelle[] = {{0, {10, 10, 10, 10}}, {1, {10, 10, 14, 14}}, {2, {10, 12, 10, 12}}, {3, {10, 12, 14, 16}}};
  for (const Fall& c : faelle) {
    // Set anew for each mode, because the call overwrites places that the next case needs.
    d[0] = 10, d[1] = 12, d[2] = 14, d[3] = 16;
    Sync_Rissstab_Durchmesser(dialog.Seite, c.mode);
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(d[i], c.erwartet[i]) << c.mode << " " << i;
  }
}

}  // namespace
}  // namespace kuvo
