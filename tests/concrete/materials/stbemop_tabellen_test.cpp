// The layout record of the member tables: the application as the tables see
// it, the grade list of the names and the switches that decide which tables
// are written.
#include "concrete/materials/stbemop_tabellen.h"

#include <gtest/gtest.h>

#include "codes/anwendung.h"

namespace kuvo {
namespace {

// Applications and what the tables make of them: 851 (this system) reads as
// the columns' 94 with grade list 7; 114 and 115 are 104 and 105 under
// DIN-Fb 102 (list 4); 32 and 56 take list 2; any other member list 1.
struct Anwendungsfall {
  int nummer;
  int anwendung;
  bool fachbericht;
  int gueteliste;
};

TEST(StabTabellenlage, ApplicationAndGradeList) {
  const Anwendungsfall faelle[] = {
      {851, 94, false, 7}, {114, 104, true, 4}, {115, 105, true, 4},
      {32, 32, false, 2},  {56, 56, false, 2},  {103, 103, false, 1},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.nummer);
    Bemessungs_Anwendung_Scope app(f.nummer);
    const Stab_Tabellenlage l = Get_Stab_Tabellenlage(BemeOps_Modul{});
    EXPECT_EQ(l.Anwendung, f.anwendung);
    EXPECT_EQ(l.Fachbericht, f.fachbericht);
    EXPECT_EQ(l.Gueteliste, f.gueteliste);
  }
}

// The option level decides the further columns: creep and exposure only at
// level 2; the check-group mask (4 DIN, 16 EC 2) which material tables are
// written (this system counts one check of each group).
TEST(StabTabellenlage, SwitchesOfLevelAndMask) {
  BemeOps_Modul modul;
  modul.Optionsstufe = 1;
  modul.Kriechen_Schwinden = 1;
  modul.Expositionsklasse = 1;
  modul.Nachweismaske = 4;
  Stab_Tabellenlage l = Get_Stab_Tabellenlage(modul);
  EXPECT_FALSE(l.Stufe);
  EXPECT_FALSE(l.Kriechen);
  EXPECT_FALSE(l.Exposition);
  EXPECT_TRUE(l.Material_DIN);
  EXPECT_FALSE(l.Material_EC2);
  EXPECT_FALSE(l.BSt_EC2);
  modul.Optionsstufe = 2;
  modul.Nachweismaske = 16;
  l = Get_Stab_Tabellenlage(modul);
  EXPECT_TRUE(l.Stufe);
  EXPECT_TRUE(l.Kriechen);
  EXPECT_TRUE(l.Exposition);
  EXPECT_FALSE(l.Material_DIN);
  EXPECT_TRUE(l.Material_EC2);
  EXPECT_TRUE(l.BSt_EC2);
}

// A list grade of normal weight shows the density 2200 kg/m³ whatever the
// record holds; the values of the set asked for are handed over.
TEST(StabMaterialwerte, ListGradeDensityAndTheSetAskedFor) {
  Stab_BemeOps* o = Make_Stab_BemeOps();
  ASSERT_NE(o, nullptr);
  BemeOps_Modul modul;  // the library's initial switches
  Check_Stab_BemeOps(o, 3, modul);
  o->Rohdichte_EC2 = 2500.0;
  o->fck_DIN = 30.0;
  o->fck_EC2 = 20.0;
  const Stab_Tabellenlage l = Get_Stab_Tabellenlage(modul);
  const Stab_Materialwerte ec2 = Get_Stab_Materialwerte(*o, false, l);
  const Stab_Materialwerte din = Get_Stab_Materialwerte(*o, true, l);
  EXPECT_EQ(ec2.Beton, "C20/25  ");
  EXPECT_EQ(ec2.Rohdichte, 2200.0);
  EXPECT_EQ(ec2.fck, 20.0);
  EXPECT_EQ(din.fck, 30.0);
  Free_Stab_BemeOps(o);
}

}  // namespace
}  // namespace kuvo
