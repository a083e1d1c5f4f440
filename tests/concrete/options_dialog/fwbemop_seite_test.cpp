// The options page of a concrete area member without its items: the edit
// copy, Init and Apply with their conversions, and the set transfer.
#include <gtest/gtest.h>

#include "concrete/materials/edbemop.h"
#include "concrete/options_dialog/fwbemop_seite.h"

#include "concrete/materials/anwendung.h"
#include "concrete/materials/stab_modul.h"

namespace kuvo {
namespace {

// Checks the round trip between a stored options record and the page a user edits, without drawing
// any items. A test normally loads the page with Init from record `o`, changes slots in `s` as
// input would, and calls Apply to convert them back into `o`. Set transfers work on the page
// alone, between set 1 (DIN) and set 4 (EC2), so the record sees their result only after Apply.
// The outcome also depends on the application number, which is why tests that need a particular
// one create their `Anwendung` before Init.
class FwSeite : public ::testing::Test {
 protected:
  void SetUp() override {
    // The module start has to be in place first, because the record's defaults are built from it.
    dialog.Modul = Wand_Modulstart();
    Build_Faltwerk_BemeOps_Vorlage(&o, dialog.Modul);
  }
  Faltwerk_BemeOps o;
  Faltwerk_BemeOps_Dialog dialog;
  // A reference into `dialog`, so the tests see the very slots that Init, Apply and the transfers
  // work on; it must stay declared after `dialog`.
  Faltwerk_BemeOps_Seite& s = dialog.Seite;
};

// t0 is edited as a double and taken back as slot + 0.1, truncated.
TEST_F(FwSeite, AgeAtLoadingIsRoundedWhenTakenBack) {
  Anwendung app(889);
  // 27.95 + 0.1 = 28.05 gives 28, while 27.85 + 0.1 = 27.95 gives 27. The order of the pairs
  // matters: Init expects 28.0 in both passes, and the first pass stores 28 again, whereas the
  // second leaves 27 behind.
  for (auto [ein, tage] : {std::pair{27.95, 28}, std::pair{27.85, 27}}) {
    Init_Faltwerk_BemeOps_Page(dialog, &o);
    EXPECT_DOUBLE_EQ(s.DIN.t0, 28.0);
    s.DIN.t0 = ein;
    Apply_Faltwerk_BemeOps_Page(dialog, &o);
    EXPECT_EQ(o.t0_DIN, tage) << ein;
  }
}

// The record keeps switch and choice in one number, with 3 standing for off. The second Init
// proves that 3 is split up again into a cleared switch and choice slot 2.
TEST_F(FwSeite, FirstCrackingOffStoresThreeAndComesBackAsTwo) {
  Init_Faltwerk_BemeOps_Page(dialog, &o);
  EXPECT_EQ(s.DIN.Erstriss_an, 1);
  s.DIN.Erstriss_an = 0;
  Apply_Faltwerk_BemeOps_Page(dialog, &o);
  EXPECT_EQ(o.Erstrissbildung_DIN, 3);
  Init_Faltwerk_BemeOps_Page(dialog, &o);
  EXPECT_EQ(s.DIN.Erstriss_an, 0);
  EXPECT_EQ(s.DIN.Erstriss_Option, 2);
  EXPECT_EQ(o.Riss_Option_2_DIN, -1);
}

// Choice slots count from 0 and the record from 1, so slot 2 is stored as 3 and slot 1 as 2. The
// "---" entry breaks that pattern: slot 10 must become 0, not 11.
TEST_F(FwSeite, ExposureWithoutConcreteAttackStoresZero) {
  Init_Faltwerk_BemeOps_Page(dialog, &o);
  EXPECT_EQ(s.DIN.Expo_an, 0);
  EXPECT_EQ(s.DIN.Expo_Wahl[1], 0);  // XF1 from the record's 1
  s.DIN.Expo_an = 1;
  s.DIN.Expo_Wahl[0] = 2;   // XC3
  s.DIN.Expo_Wahl[1] = 10;  // "---"
  s.DIN.Expo_Wahl[2] = 1;   // WF
  Apply_Faltwerk_BemeOps_Page(dialog, &o);
  EXPECT_EQ(o.Expositionsklasse_DIN, 3);
  EXPECT_EQ(o.Exposition_Beton_DIN, 0);
  EXPECT_EQ(o.Exposition_Betonkorr_DIN, 2);
  // The choice slot still holds 2 here; the cleared switch alone makes the stored class 0.
  s.DIN.Expo_an = 0;
  Apply_Faltwerk_BemeOps_Page(dialog, &o);
  EXPECT_EQ(o.Expositionsklasse_DIN, 0);
}

// Strains are shown positive; material values of a listed grade are not
// taken back, those of the free grade are.
TEST_F(FwSeite, MaterialValuesComeBackOnlyForTheFreeGrade) {
  Anwendung app(889);  // grade-list code 1, with a free entry
  Init_Faltwerk_BemeOps_Page(dialog, &o);
  EXPECT_DOUBLE_EQ(s.DIN.eps_c2, 2.0);
  EXPECT_DOUBLE_EQ(s.DIN.eps_cu2, 3.5);
  // The grade is still a listed one, so this 27.0 must be dropped and the record must keep 20.0.
  s.Werte.fck_DIN = 27.0;
  Apply_Faltwerk_BemeOps_Page(dialog, &o);
  EXPECT_DOUBLE_EQ(o.fck_DIN, 20.0);
  s.Werte.Betonguete_DIN = Get_Beton_Frei_Index(1);
  // A negative index would mean the list has no free entry, and the checks below would then prove
  // nothing.
  ASSERT_GE(s.Werte.Betonguete_DIN, 0);
  s.Werte.fck_DIN = 27.0;
  // Entered as a positive number; Apply restores the record's sign, giving -2.2.
  s.DIN.eps_c2 = 2.2;
  Apply_Faltwerk_BemeOps_Page(dialog, &o);
  EXPECT_DOUBLE_EQ(o.fck_DIN, 27.0);
  EXPECT_DOUBLE_EQ(o.eps_c2_DIN, -2.2);
}

// Stress limits given as stresses: factor = stress / −fck; a free grade
// without strength keeps the factor instead of dividing by zero.
//   C20/25: zul σc = −9.0 → factor −9.0/−20 = 0.45; B500: 350/500 = 0.70.
TEST_F(FwSeite, AdmissibleStressesGiveTheFactors) {
  Anwendung app(889);
  Init_Faltwerk_BemeOps_Page(dialog, &o);
  EXPECT_DOUBLE_EQ(s.DIN.zul_sigma_c, -12.0);  // −20 · 0.6
  EXPECT_DOUBLE_EQ(s.DIN.zul_sigma_s, 400.0);  // 500 · 0.8
  // With the value 2 the stresses are the input and Apply derives the factors from them.
  s.Werte.Spannungsvorgabe_DIN = 2;
  s.DIN.zul_sigma_c = -9.0;
  s.DIN.zul_sigma_s = 350.0;
  Apply_Faltwerk_BemeOps_Page(dialog, &o);
  EXPECT_DOUBLE_EQ(o.zul_sigma_c_DIN, -9.0);
  EXPECT_DOUBLE_EQ(o.Faktor_sigma_c_DIN, 0.45);
  EXPECT_DOUBLE_EQ(o.Faktor_sigma_s_DIN, 0.7);
  s.Werte.Betonguete_DIN = Get_Beton_Frei_Index(1);
  s.Werte.fck_DIN = 0.0;
  s.DIN.zul_sigma_c = -5.0;
  Apply_Faltwerk_BemeOps_Page(dialog, &o);
  EXPECT_DOUBLE_EQ(o.zul_sigma_c_DIN, -5.0);
  EXPECT_DOUBLE_EQ(o.Faktor_sigma_c_DIN, s.Werte.Faktor_sigma_c_DIN);  // the page's factor, finite
}

TEST_F(FwSeite, OtherApplicationsHaveNoPage) {
  Anwendung app(785);
  Faltwerk_BemeOps vorher = o;
  // A marker value in the record: it survives only if Apply writes nothing back from the page. The
  // transfer 1 to 4, which succeeds for other applications, must report 0 here.
  o.Transformationsverfahren = 1;
  Init_Faltwerk_BemeOps_Page(dialog, &o);
  Apply_Faltwerk_BemeOps_Page(dialog, &o);
  EXPECT_EQ(o.Transformationsverfahren, 1);
  EXPECT_EQ(Transfer_Params_Faltwerk_BemeOps(dialog, 1, 4), 0);
  (void)vorher;
}

// ---- Set transfer ------------------------------------------------------------------

TEST_F(FwSeite, EqualOrUnknownSetNumbers) {
  Init_Faltwerk_BemeOps_Page(dialog, &o);
  // Taken after Init, so that the comparison at the end, with zero tolerance, shows any change
  // made by the four calls. Equal numbers count as success with nothing to do, and an unknown
  // number on either side gives 0.
  const Faltwerk_BemeOps vorher = s.Werte;
  EXPECT_EQ(Transfer_Material_Faltwerk_BemeOps(dialog, 1, 1), 1);
  EXPECT_EQ(Transfer_Params_Faltwerk_BemeOps(dialog, 4, 4), 1);
  EXPECT_EQ(Transfer_Material_Faltwerk_BemeOps(dialog, 1, 2), 0);
  EXPECT_EQ(Transfer_Params_Faltwerk_BemeOps(dialog, 0, 4), 0);
  EXPECT_EQ(Compare_Faltwerk_BemeOps(&s.Werte, &vorher, 0.0), nullptr);
}

TEST_F(FwSeite, MaterialOneToFourCopiesGradesAndValuesButAlpha) {
  Init_Faltwerk_BemeOps_Page(dialog, &o);
  s.Werte.Betonguete_DIN = 10;
  s.Werte.Stahlguete_DIN = 1;
  s.Werte.Rohdichte_DIN = 2100.0;
  s.Werte.fck_DIN = 35.0;
  s.DIN.eps_c2 = 2.3;
  s.Werte.Ecm_DIN = 30000.0;
  s.Werte.Es_DIN = 195000.0;
  // Differs from the target's 0.0, as 420.0 below differs from 500.0, so a wrongly copied value
  // would show. Both of these stay behind in a material transfer.
  s.Werte.Alpha_DIN = 0.8;
  s.Werte.fyk_Bue_DIN = 420.0;
  EXPECT_EQ(Transfer_Material_Faltwerk_BemeOps(dialog, 1, 4), 1);
  EXPECT_EQ(s.Werte.Betonguete_EC2, 10);
  EXPECT_EQ(s.Werte.Stahlguete_EC2, 1);
  EXPECT_DOUBLE_EQ(s.Werte.Rohdichte_EC2, 2100.0);
  EXPECT_DOUBLE_EQ(s.Werte.fck_EC2, 35.0);
  EXPECT_DOUBLE_EQ(s.EC2.eps_c2, 2.3);
  EXPECT_DOUBLE_EQ(s.Werte.Ecm_EC2, 30000.0);
  EXPECT_DOUBLE_EQ(s.Werte.Es_EC2, 195000.0);
  EXPECT_DOUBLE_EQ(s.Werte.Alpha_EC2, 0.0);
  EXPECT_DOUBLE_EQ(s.Werte.fyk_Bue_EC2, 500.0);
}

TEST_F(FwSeite, ParamsFourToOneKeepTheDinOwnValues) {
  Anwendung app(889);
  Init_Faltwerk_BemeOps_Page(dialog, &o);
  s.Werte.wk_EC2 = 0.2;
  s.Werte.sigma_Rdmax_Faktor_EC2 = 0.6;
  s.Werte.min_xD_EC2 = 50.0;
  s.Werte.sigma_Rdmax_Faktor_DIN = 0.7;
  s.Werte.min_xD_DIN = 40.0;
  s.Werte.xd_Grenze_DIN = 0.5;
  s.Werte.Kriechzahl_EC2 = 3.0;
  // The age lives in the set's page slots, not in `Werte`, so the transfer has to carry both
  // places.
  s.EC2.t0 = 14.0;
  EXPECT_EQ(Transfer_Params_Faltwerk_BemeOps(dialog, 4, 1), 1);
  EXPECT_DOUBLE_EQ(s.Werte.wk_DIN, 0.2);
  EXPECT_DOUBLE_EQ(s.Werte.Kriechzahl_DIN, 3.0);
  EXPECT_DOUBLE_EQ(s.DIN.t0, 14.0);
  EXPECT_DOUBLE_EQ(s.Werte.sigma_Rdmax_Faktor_DIN, 0.7);
  EXPECT_DOUBLE_EQ(s.Werte.min_xD_DIN, 40.0);
  EXPECT_DOUBLE_EQ(s.Werte.xd_Grenze_DIN, 0.5);
}

TEST_F(FwSeite, ParamsOneToFourTakeEveryParameter) {
  Init_Faltwerk_BemeOps_Page(dialog, &o);
  s.Werte.wk_DIN = 0.25;
  s.Werte.sigma_Rdmax_Faktor_DIN = 0.7;
  s.Werte.Stabdurchmesser_1o_DIN = 12.0;
  // A switch held in the page slots; it must reach the EC2 slots just as the `Werte` fields do.
  s.DIN.Querbew_an = 0;
  EXPECT_EQ(Transfer_Params_Faltwerk_BemeOps(dialog, 1, 4), 1);
  EXPECT_DOUBLE_EQ(s.Werte.wk_EC2, 0.25);
  EXPECT_DOUBLE_EQ(s.Werte.sigma_Rdmax_Faktor_EC2, 0.7);
  EXPECT_DOUBLE_EQ(s.Werte.Stabdurchmesser_1o_EC2, 12.0);
  EXPECT_EQ(s.EC2.Querbew_an, 0);
}

TEST_F(FwSeite, Application902PassesAs206) {
  Anwendung app(902);
  Init_Faltwerk_BemeOps_Page(dialog, &o);
  EXPECT_EQ(Transfer_Params_Faltwerk_BemeOps(dialog, 1, 4), 1);
}

// The page of this system edits the DIN set; after the transfer 1 → 4 the
// record's EC 2 set equals its DIN set.
TEST_F(FwSeite, AfterTheTransferTheEc2SetFollowsTheDinSet) {
  Init_Faltwerk_BemeOps_Page(dialog, &o);
  s.Werte.wk_DIN = 0.2;
  s.Werte.Betonguete_DIN = 10;
  s.Werte.Stabdurchmesser_2o_DIN = 10.0;
  s.DIN.Erstriss_an = 0;
  // Both transfers are needed before Apply: the material one carries the grade, the parameter one
  // crack width, bar diameter and the first-cracking switch.
  EXPECT_EQ(Transfer_Material_Faltwerk_BemeOps(dialog, 1, 4), 1);
  EXPECT_EQ(Transfer_Params_Faltwerk_BemeOps(dialog, 1, 4), 1);
  Apply_Faltwerk_BemeOps_Page(dialog, &o);
  EXPECT_EQ(o.Betonguete_EC2, 10);
  EXPECT_DOUBLE_EQ(o.wk_EC2, 0.2);
  EXPECT_DOUBLE_EQ(o.Stabdurchmesser_2o_EC2, 10.0);
  // The cleared switch was copied as a page slot and becomes 3 only in Apply, by the same
  // conversion as for the DIN set.
  EXPECT_EQ(o.Erstrissbildung_EC2, 3);
  // Compared with the other set rather than with a number, since only the grade was changed above
  // and `fck` was not entered.
  EXPECT_DOUBLE_EQ(o.fck_EC2, o.fck_DIN);
}

}  // namespace
}  // namespace kuvo
