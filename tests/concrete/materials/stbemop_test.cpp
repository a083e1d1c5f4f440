// Member design options: the field table, initial values per application,
// defaults, group copy and the normalisation with its material values.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <stdexcept>
#include <string>

#include "concrete/materials/stbemop.h"
#include "concrete/materials/edbemop.h"

#include "anwendung.h"
#include "stab_modul.h"

namespace kuvo {
namespace {

class StabOps : public ::testing::Test {
 protected:
  BemeOps_Modul modul = Stab_Modulstart();
};

TEST_F(StabOps, TableCoversEveryFieldOnce) {
  int n = 0;
  const Stab_BemeOps_Feld* f = Get_Stab_BemeOps_Felder(&n);
  EXPECT_EQ(n, 311);
  // The fields follow each other in the record without overlaps up to its end.
  std::size_t end = 0;
  std::set<std::string> names;
  for (int i = 0; i < n; ++i) {
    const std::size_t size = f[i].Double ? sizeof(double) : sizeof(std::int32_t);
    EXPECT_GE(f[i].Offset, end) << f[i].Name;
    end = f[i].Offset + size;
    EXPECT_TRUE(names.insert(f[i].Name).second) << f[i].Name;
    // found by its text at its own place (a copy, not the table's pointer)
    EXPECT_EQ(Find_Stab_BemeOps_Feld(std::string(f[i].Name).c_str()), i) << f[i].Name;
  }
  EXPECT_EQ(end, sizeof(Stab_BemeOps));
  EXPECT_EQ(Find_Stab_BemeOps_Feld("Randabstand[2]"), Find_Stab_BemeOps_Feld("Randabstand[0]") + 2);
  EXPECT_EQ(Find_Stab_BemeOps_Feld("gibt es nicht"), -1);
  EXPECT_EQ(Find_Stab_BemeOps_Feld("Randabstand"), -1);
  EXPECT_EQ(Find_Stab_BemeOps_Feld(""), -1);
  EXPECT_EQ(Find_Stab_BemeOps_Feld(nullptr), -1);
}

TEST_F(StabOps, FileTableHasFortyEightLinesInOrder) {
  int n = 0;
  const Stab_BemeOps_Dateiwert* d = Get_Stab_BemeOps_Datei(&n);
  int zeile = 2, stelle = 0, allg = 0;
  const int allg_wert_2 = Find_Stab_BemeOps_Feld("Allg_Wert_2");
  for (int k = 0; k < n; ++k) {
    if (d[k].Zeile != zeile) {
      EXPECT_EQ(d[k].Zeile, zeile + 1);
      zeile = d[k].Zeile;
      stelle = 0;
    }
    EXPECT_EQ(d[k].Stelle, ++stelle);
    EXPECT_LE(d[k].Version, kStab_BemeOps_Version);
    if (d[k].Feld == allg_wert_2) ++allg;
  }
  EXPECT_EQ(zeile, kStab_BemeOps_Zeilen);
  EXPECT_EQ(allg, 3);
}

TEST_F(StabOps, InitialValuesByApplication) {
  Stab_BemeOps o{};
  {
    Anwendung a(902);
    Init_Stab_BemeOps_Werte(&o);
    EXPECT_DOUBLE_EQ(o.dsigma_Rsk_DIN, 125.0);
    EXPECT_DOUBLE_EQ(o.dsigma_Rsk_EC2, 125.0);
    EXPECT_DOUBLE_EQ(o.wk_DIN, 0.2);
    EXPECT_DOUBLE_EQ(o.wk2_EC2, 0.2);
    EXPECT_DOUBLE_EQ(o.Rohdichte_Brand_DIN, 2300.0);
  }
  {
    Anwendung a(758);
    Init_Stab_BemeOps_Werte(&o);
    EXPECT_DOUBLE_EQ(o.Rohdichte_Brand_DIN, 2400.0);
    EXPECT_DOUBLE_EQ(o.Rohdichte_Brand_EC2, 2400.0);
    EXPECT_DOUBLE_EQ(o.dsigma_Rsk_DIN, 175.0);
    EXPECT_DOUBLE_EQ(o.wk_DIN, 0.3);
  }
  Init_Stab_BemeOps_Werte(&o);  // 851
  EXPECT_DOUBLE_EQ(o.Rohdichte_Brand_DIN, 2300.0);
  EXPECT_EQ(o.Elementart, -1);
  EXPECT_EQ(o.Gruppenmaske, 0);
  EXPECT_EQ(o.Betonguete_DIN, 8);
  EXPECT_DOUBLE_EQ(o.Allg_Wert_2, 8.0);
  EXPECT_DOUBLE_EQ(o.l_col_fi_DIN, 4.2);
  EXPECT_DOUBLE_EQ(o.l_col_fi_EC2, 2.1);
  EXPECT_DOUBLE_EQ(o.Faktor_sigma_s_EC2, 0.8);
  Init_Stab_BemeOps_Werte(nullptr);  // nothing
}

TEST_F(StabOps, MakeGivesTheDefaults) {
  Stab_BemeOps* o = Make_Stab_BemeOps();
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->Elementart, -1);
  EXPECT_EQ(o->Riss_Index_DIN, -1);
  EXPECT_EQ(o->Brandseiten_DIN, 15);
  EXPECT_EQ(o->Beflammungsdauer_EC2, 90);
  Free_Stab_BemeOps(o);
  Free_Stab_BemeOps(nullptr);
}

TEST_F(StabOps, GroupCopyTakesOnlyTheMaskedGroups) {
  Stab_BemeOps src{}, dst{};
  Init_Stab_BemeOps_Werte(&src);
  Init_Stab_BemeOps_Werte(&dst);
  src.Randabstand[1] = 7.5;      // bit 3
  src.fck_DIN = 35.0;            // bit 11
  src.Kurzzeitlast_DIN = 1;      // bits 12 and 14
  src.Zug_senkrecht_Fuge_EC2 = 1;  // bits 18 and 20
  src.Int_Feld_A[0] = 9;         // no group
  src.Elementart = 4;
  src.Gruppenmaske = 1 << 14;
  Copy_Stab_BemeOps_Gruppen(&src, &dst, 1);
  EXPECT_EQ(src.Gruppenmaske, 1 << 14);  // kept
  EXPECT_EQ(dst.Gruppenmaske, 0);
  EXPECT_EQ(dst.Elementart, 4);
  EXPECT_DOUBLE_EQ(dst.Randabstand[1], 5.0);
  EXPECT_DOUBLE_EQ(dst.fck_DIN, 20.0);
  EXPECT_EQ(dst.Kurzzeitlast_DIN, 1);  // second group of the field
  EXPECT_EQ(dst.Zug_senkrecht_Fuge_EC2, 0);
  EXPECT_EQ(dst.Int_Feld_A[0], 0);

  dst.Int_Feld_A[0] = 5;
  Copy_Stab_BemeOps_Gruppen(&src, &dst, 0);  // clears the source's mask: all groups
  EXPECT_EQ(src.Gruppenmaske, 0);
  EXPECT_DOUBLE_EQ(dst.Randabstand[1], 7.5);
  EXPECT_DOUBLE_EQ(dst.fck_DIN, 35.0);
  EXPECT_EQ(dst.Zug_senkrecht_Fuge_EC2, 1);
  EXPECT_EQ(dst.Int_Feld_A[0], 0);  // never copied: the initial value
  Copy_Stab_BemeOps_Gruppen(nullptr, &dst, 0);
  Copy_Stab_BemeOps_Gruppen(&src, nullptr, 0);
}

TEST_F(StabOps, CompareNamesTheFirstDifference) {
  Stab_BemeOps a{}, b{};
  Init_Stab_BemeOps_Werte(&a);
  Init_Stab_BemeOps_Werte(&b);
  EXPECT_EQ(Compare_Stab_BemeOps(&a, &b, 0.0), nullptr);
  b.theta_so_EC2 = 400.0000004;
  EXPECT_EQ(Compare_Stab_BemeOps(&a, &b, 1e-6), nullptr);
  EXPECT_STREQ(Compare_Stab_BemeOps(&a, &b, 0.0), "theta_so_EC2");
  b.Int_Feld_B[5] = 1;
  EXPECT_STREQ(Compare_Stab_BemeOps(&a, &b, 1e-6), "Int_Feld_B[5]");
}

// ---------------------------------------------------------------------------
// The check

// C20/25 after DIN 1045-1 (9.1.3, 9.1.7) and EN 1992-1-1 Table 3.1:
//   fcm = fck + 8 = 28 N/mm²
//   DIN 1045-1: Ec0m = 9500·(fck + 8)^(1/3) = 9500·28^(1/3) = 28 848.3
//               αi = 0.8 + 0.2·fcm/88 = 0.86364, Ecm = αi·Ec0m = 24 913.8
//   EN 1992-1-1: Ecm = 22 000·(fcm/10)^0.3 = 22 000·2.8^0.3 = 29 962.0
//   fctm = 0.30·fck^(2/3) = 0.30·20^(2/3) = 2.2104 (both)
// B500A: fyk 500, ftk = 1.05·500 = 525, εuk 25 ‰, Es 200 000.
TEST_F(StabOps, DefaultsAfterTheCheckHoldC2025AndB500A) {
  Stab_BemeOps* o = Make_Stab_BemeOps();
  ASSERT_NE(o, nullptr);
  Check_Stab_BemeOps(o, 3, modul);
  EXPECT_EQ(Get_Beton_Name(o->Betonguete_DIN, 7), "   C20/25");
  EXPECT_DOUBLE_EQ(o->fck_DIN, 20.0);
  EXPECT_NEAR(o->Ecm_DIN, 24913.8, 0.05);
  EXPECT_NEAR(o->Ecm_EC2, 29962.0, 0.05);
  EXPECT_NEAR(o->fctm_DIN, 2.2104, 0.00005);
  EXPECT_NEAR(o->fctm_EC2, 2.2104, 0.00005);
  EXPECT_DOUBLE_EQ(o->Alpha_EC2, 0.0);
  EXPECT_DOUBLE_EQ(o->Alpha_DIN, 0.85);
  EXPECT_DOUBLE_EQ(o->fyk_DIN, 500.0);
  EXPECT_DOUBLE_EQ(o->fyk_Bue_DIN, 500.0);
  EXPECT_DOUBLE_EQ(o->ftk_DIN, 525.0);
  EXPECT_DOUBLE_EQ(o->eps_su_Bue_EC2, 25.0);
  EXPECT_DOUBLE_EQ(o->Es_EC2, 200000.0);
  EXPECT_DOUBLE_EQ(o->eps_c2_DIN, -2.0);
  EXPECT_DOUBLE_EQ(o->eps_cu2_EC2, -3.5);
  // Rules of 851.
  EXPECT_EQ(o->Mindestbewehrung_DIN, 3);
  EXPECT_EQ(o->Schub_Option_EC2, 1);
  EXPECT_EQ(o->Schubbemessung_DIN, 0);
  EXPECT_EQ(o->Knicknachweis_DIN, 1);
  EXPECT_EQ(o->Brandbemessung_DIN, 0);
  Free_Stab_BemeOps(o);
  EXPECT_EQ(Check_Stab_BemeOps(nullptr, 3, modul), 0);
}

// C30/37: fck 30, fcm 38; Ec0m = 9500·38^(1/3) = 31 938.8, αi = 0.8 + 0.2·38/88
// = 0.88636, Ecm = 28 309.4 (DIN 1045-1 Table 9 lists 28 300).
TEST_F(StabOps, FreeGradeKeepsItsValuesAGradeGetsItsOwn) {
  Anwendung a(206);  // grade-list code 1: the list has a free entry (851's has none)
  ASSERT_EQ(Get_Stab_Gueteliste_Code(), 1);
  Stab_BemeOps* o = Make_Stab_BemeOps();
  ASSERT_NE(o, nullptr);
  o->Betonguete_DIN = Get_Beton_Frei_Index(1);
  ASSERT_GT(o->Betonguete_DIN, 0);
  o->fck_DIN = 27.0;
  o->Ecm_DIN = 26000.0;
  o->Stahlguete_Bue_DIN = 1;
  Check_Stab_BemeOps(o, 3, modul);
  EXPECT_DOUBLE_EQ(o->fck_DIN, 27.0);
  EXPECT_DOUBLE_EQ(o->Ecm_DIN, 26000.0);
  EXPECT_DOUBLE_EQ(o->fyk_Bue_DIN, o->fyk_DIN);
  o->Betonguete_DIN = 10;
  ASSERT_EQ(Get_Beton_Name(10, 1), "   C30/37");
  Check_Stab_BemeOps(o, 3, modul);
  EXPECT_DOUBLE_EQ(o->fck_DIN, 30.0);
  EXPECT_NEAR(o->Ecm_DIN, 28309.4, 0.1);
  Free_Stab_BemeOps(o);
}

TEST_F(StabOps, OptionLevelOneClearsTheModuleSwitches) {
  modul.Optionsstufe = 1;
  modul.Expositionsklasse = 1;
  Stab_BemeOps* o = Make_Stab_BemeOps();
  ASSERT_NE(o, nullptr);
  o->Kriechen_Schwinden_DIN = 1;
  o->Verbundfuge_EC2 = 1;
  o->Rissbreite_Last_D1045 = 0;
  o->Kurzzeitlast_EC2 = 1;
  Check_Stab_BemeOps(o, 3, modul);
  EXPECT_EQ(modul.Kriechen_Schwinden, 0);
  EXPECT_EQ(modul.Expositionsklasse, 0);
  EXPECT_EQ(o->Kriechen_Schwinden_DIN, 0);
  EXPECT_EQ(o->Verbundfuge_EC2, 0);
  EXPECT_EQ(o->Rissbreite_Last_D1045, 1);
  EXPECT_EQ(o->Kurzzeitlast_EC2, 0);
  Free_Stab_BemeOps(o);
}

// Two module records are two libraries' worth of switches: the check lowers
// the switches of the record it is given and no other. The second record
// (level 2, creep on, exposure on) keeps its switches, and under it the
// check keeps the record's creep switch; under the lowered first record the
// same record loses it (creep 0 clears Kriechen_Schwinden of both sets).
TEST_F(StabOps, TwoModuleRecordsDoNotShareSwitches) {
  BemeOps_Modul erste = Stab_Modulstart();
  erste.Optionsstufe = 1;
  erste.Expositionsklasse = 1;
  BemeOps_Modul zweite = Stab_Modulstart();
  zweite.Expositionsklasse = 1;
  Stab_BemeOps* o = Make_Stab_BemeOps();
  ASSERT_NE(o, nullptr);
  o->Kriechen_Schwinden_DIN = 1;
  Stab_BemeOps p = *o;
  Check_Stab_BemeOps(o, 3, erste);
  EXPECT_EQ(erste.Kriechen_Schwinden, 0);
  EXPECT_EQ(erste.Expositionsklasse, 0);
  EXPECT_EQ(zweite.Optionsstufe, 2);
  EXPECT_EQ(zweite.Kriechen_Schwinden, 1);
  EXPECT_EQ(zweite.Expositionsklasse, 1);
  Check_Stab_BemeOps(&p, 3, zweite);
  EXPECT_EQ(zweite.Kriechen_Schwinden, 1);
  EXPECT_EQ(zweite.Expositionsklasse, 1);
  EXPECT_EQ(p.Kriechen_Schwinden_DIN, 1);
  EXPECT_EQ(o->Kriechen_Schwinden_DIN, 0);
  // The lowered first record, now at level 2, still clears creep: its
  // switch stays 0 until its owner sets it again.
  erste.Optionsstufe = 2;
  p.Kriechen_Schwinden_DIN = 1;
  Check_Stab_BemeOps(&p, 3, erste);
  EXPECT_EQ(p.Kriechen_Schwinden_DIN, 0);
  Free_Stab_BemeOps(o);
}

TEST_F(StabOps, BridgeApplicationCountsAs206) {
  Anwendung a(902);
  EXPECT_EQ(Get_Stab_Gueteliste_Code(), 4);
  Stab_BemeOps o{};
  Init_Stab_BemeOps_Werte(&o);
  o.Rissbreite_Last_DIN = 0;
  o.Mindestbewehrung_EC2 = 1;
  Check_Stab_BemeOps(&o, 3, modul);
  EXPECT_EQ(o.Rissbreite_Last_DIN, 1);
  EXPECT_EQ(o.Mindestbewehrung_EC2, 2);
  EXPECT_EQ(o.Knicknachweis_DIN, 0);
}

TEST_F(StabOps, Application758AsIn741) {
  Anwendung a(758);
  Stab_BemeOps o{};
  Init_Stab_BemeOps_Werte(&o);
  o.Brandbemessung_DIN = 1;
  o.Brand_Schalter_EC2 = 1;
  o.Festigkeitsabminderung_DIN = -1;
  Check_Stab_BemeOps(&o, 3, modul);
  EXPECT_DOUBLE_EQ(o.Allg_Wert_2, 100.0);
  EXPECT_DOUBLE_EQ(o.Rohdichte_Brand_DIN, 2400.0);
  EXPECT_EQ(o.Brandbemessung_DIN, 1);
  EXPECT_EQ(o.Brand_Schalter_EC2, 1);
  EXPECT_EQ(o.Festigkeitsabminderung_DIN, 0);
  EXPECT_EQ(o.Mindestbewehrung_DIN, 3);
}

TEST_F(StabOps, Application938KindFromTheFileRecord) {
  Anwendung a(938);
  Stab_BemeOps o{};
  Init_Stab_BemeOps_Werte(&o);
  o.Verbundfuge_DIN = o.Verbundfuge_EC2 = 1;
  o.Bewehrungswinkel_DIN = 60.0;
  Check_Stab_BemeOps(&o, -1, modul);  // K = 3: joint and extended lists on
  EXPECT_EQ(o.Verbundfuge_DIN, 1);
  EXPECT_DOUBLE_EQ(o.Bewehrungswinkel_DIN, 60.0);
  Check_Stab_BemeOps(&o, 4, modul);
  EXPECT_EQ(o.Verbundfuge_DIN, 0);
  EXPECT_EQ(o.Verbundfuge_EC2, 0);
}

TEST_F(StabOps, SecondCrackWidthKeptOnlyIn785) {
  Stab_BemeOps o{};
  Init_Stab_BemeOps_Werte(&o);
  o.wk2_DIN = 0.4;
  Check_Stab_BemeOps(&o, 3, modul);
  EXPECT_DOUBLE_EQ(o.wk2_DIN, o.wk_DIN);
  Anwendung a(785);
  o.wk2_DIN = 0.4;
  Check_Stab_BemeOps(&o, 3, modul);
  EXPECT_DOUBLE_EQ(o.wk2_DIN, 0.4);
}

TEST_F(StabOps, TimeFactorOfLoadsNotBelowRestraint) {
  Stab_BemeOps o{};
  Init_Stab_BemeOps_Werte(&o);
  o.kzt_DIN = 0.8;
  o.kzt0_DIN = 0.5;
  o.kzt_EC2 = 0.8;
  o.kzt0_EC2 = 0.5;
  o.Erstrissbildung_EC2 = 3;  // minimum reinforcement off: no rule
  Check_Stab_BemeOps(&o, 3, modul);
  EXPECT_DOUBLE_EQ(o.kzt0_DIN, 0.8);
  EXPECT_DOUBLE_EQ(o.kzt0_EC2, 0.5);
}

TEST_F(StabOps, Application844WithoutMinimumReinforcement) {
  Anwendung a(844);
  Stab_BemeOps o{};
  Init_Stab_BemeOps_Werte(&o);
  o.Erstrissbildung_DIN = 2;
  o.Erstrissbildung_EC2 = 4;
  Check_Stab_BemeOps(&o, 3, modul);
  EXPECT_EQ(o.Mindestbewehrung_DIN, 0);
  EXPECT_EQ(o.Erstrissbildung_DIN, 1);
  EXPECT_EQ(o.Erstrissbildung_EC2, 4);
  EXPECT_EQ(o.Erstrissbildung_D1045, 1);
}

}  // namespace
}  // namespace kuvo

namespace kuvo {
namespace {

// A twin field by its name without the set suffix: set 0 is the DIN field,
// set 1 the EC 2 field; a name the table does not hold is a program fault.
TEST(StabSatz, TwinFieldsByNameAndUnknownNamesRefused) {
  Stab_BemeOps o{};
  EXPECT_EQ(&Stab_Satz_Dbl(o, "Ecm", 0), &o.Ecm_DIN);
  EXPECT_EQ(&Stab_Satz_Dbl(o, "Ecm", 1), &o.Ecm_EC2);
  EXPECT_THROW(Stab_Satz_Dbl(o, "Keinfeld", 0), std::logic_error);
  EXPECT_THROW(Stab_Satz_Int(o, "Keinfeld", 1), std::logic_error);
}

}  // namespace
}  // namespace kuvo
