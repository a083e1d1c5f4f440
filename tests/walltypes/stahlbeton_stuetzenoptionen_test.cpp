// The design-options tables of the concrete columns (this system's columns,
// application 94) written out by hand from the cells' formats: number "%5d",
// concrete cell 8 characters, steel name centred in 8, the option columns
// "  ja  " / " nein ", at option level 2 the cover "%5.1f" and the strut
// angle "%3.0f" with "*" when simplified.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "codes/anwendung.h"
#include "walltypes/concrete/stahlbeton_tafeln.h"
#include "walltypes/sb_tafel_datei.h"

#include "concrete/materials/bemop_host.h"
#include "concrete/materials/edbemop.h"
#include "concrete/materials/stbemop.h"


namespace kuvo {
namespace {

class StabOptionstabelle : public ::testing::Test, protected kuvo_test::Sb_Tafel_Datei {
 protected:
  void SetUp() override {
    t.Modul.Optionsstufe = 2;
    t.Modul.Kriechen_Schwinden = 1;
    t.Doku_Modus = 1;
    o = Make_Stab_BemeOps();
    ASSERT_NE(o, nullptr);
    Oeffnen();
  }
  void TearDown() override {
    Print_Stab_BemeOps_Tabelle(t, 0, nullptr, 41);
    std::fclose(f);
    Free_Stab_BemeOps(o);
    t.Doku_Modus = 1;
  }
  // Position of the concrete grade named name in the columns' list (code 7).
  static int Beton_Position(const std::string& name) {
    const int n = Make_Beton_Stringlist(7, 0).Anzahl;
    for (int p = 0; p < n; ++p)
      if (Get_Beton_Name(p, 7).find(" " + name) != std::string::npos) return p;
    return -1;
  }
  // A shear-steel position named B500 other than "as the longitudinal steel".
  static int B500_Buegel(int wie_laengs) {
    const int n = Make_BSt_Schub_Stringlist(7, 0).Anzahl;
    for (int p = 0; p < n; ++p)
      if (p != wie_laengs && Get_BSt_Schub_Name(p, 7, 0).find("B500") != std::string::npos) return p;
    return -1;
  }
  Stab_BemeOps* o = nullptr;
};

// EC 2 design table: (M) "ja" for every minimum-reinforcement choice (the
// column minimum is applied for 1, 2 and 3 alike), (K) the buckling switch,
// which decides the slenderness check of the design; under application 94
// the option check clears that switch (only this system's page offers it).
// Column 1 with option 1, stirrups "as the longitudinal steel", cover
// 3.0 cm, strut angle minimised (0) and not simplified; column 2 with
// option 2, stirrups B500 by name and the simplified angle 40 degrees;
// column 3 inactive; column 4 without shear design (the row ends after (K))
// with option 3; column 5 without minimum reinforcement.
TEST_F(StabOptionstabelle, DesignTableAfterEc2) {
  Bemessungs_Anwendung_Scope a(94);
  const int c30 = Beton_Position("C30/37");
  ASSERT_GE(c30, 0);
  const int wie_laengs = Get_BSt_Schub_WieLaengs_Index(7, 0);
  o->Betonguete_EC2 = c30;
  o->Mindestbewehrung_EC2 = 1;
  o->Knicknachweis_EC2 = 1;
  o->Schubbemessung_EC2 = 1;
  Stab_BemeOps c2 = *o, c3 = *o, c4 = *o;
  c2.Knicknachweis_EC2 = 0;
  o->Stahlguete_Bue_EC2 = wie_laengs;
  o->Strebenwinkel_EC2 = 0.0;
  o->Strebenwinkel_vereinfacht_EC2 = 0;
  o->c_vD_EC2 = 3.0;
  c2.Mindestbewehrung_EC2 = 2;
  c2.Stahlguete_Bue_EC2 = B500_Buegel(wie_laengs);
  ASSERT_GE(c2.Stahlguete_Bue_EC2, 0);
  c2.Strebenwinkel_EC2 = 40.0;
  c2.Strebenwinkel_vereinfacht_EC2 = 1;
  c2.c_vD_EC2 = 2.5;
  c3.Bemessung_aktiv = 0;
  c4.Schubbemessung_EC2 = 0;
  c4.Mindestbewehrung_EC2 = 3;
  Stab_BemeOps c5 = c4;
  c5.Mindestbewehrung_EC2 = 0;
  c5.Knicknachweis_EC2 = 0;
  Print_Stab_BemeOps_Tabelle(t, 1, nullptr, 41);
  Print_Stab_BemeOps_Tabelle(t, 1, o, 41);
  Print_Stab_BemeOps_Tabelle(t, 2, &c2, 41);
  Print_Stab_BemeOps_Tabelle(t, 3, &c3, 41);
  Print_Stab_BemeOps_Tabelle(t, 4, &c4, 41);
  Print_Stab_BemeOps_Tabelle(t, 5, &c5, 41);
  Print_Stab_BemeOps_Tabelle(t, 0, nullptr, 41);
  EXPECT_EQ(Text(),
            "#SHOWTABLE\n"
            "1 0 3\n"
            " Nachweisoptionen der Stahlbetonstützen nach EC 2 (Bemessung)\n"
            " \n"
            " ╬HErläuterungen╬r: Spalte ╬H(M)╬r: Mindestbewehrung für Stützen;  Spalte ╬H(K)╬r: vereinfachter "
            "Knicknachweis (Modellstützenverfahren)\n"
            " Beschreibung des Materials siehe 'Materialeigenschaften der Stahlbetonstützen'\n"
            "1 1 -1 -1 2\n6.0 36.0\n"
            "   Nr.  Beton      BSt╬\\l╬r   (M)   (K) \n"
            "\n"
            "    1   C30/37    B500    ja   nein   mit  s.BSt╬\\l╬r  3.0  0     -- \n"
            "    2   C30/37    B500    ja   nein   mit  B500    2.5 40*    -- \n"
            "    3      --- deaktiviert ---\n"
            "    4   C30/37    B500    ja   nein \n"
            "    5   C30/37    B500   nein  nein \n"
            "#END_OF_TEXT\n");
}

// This system's columns (851): the option check stores 3 for any minimum
// reinforcement and keeps the buckling switch. Column 1 with minimum
// reinforcement and the buckling check: the design applies the column
// minimum and checks slenderness, the row says "ja", "ja" (before, the row
// read option 3 as "(M) nein, (K) ja" whatever the switch); column 2 with
// neither: "nein", "nein".
TEST_F(StabOptionstabelle, DesignTableAfterEc2InThisSystem) {
  Bemessungs_Anwendung_Scope a(851);
  const int c30 = Beton_Position("C30/37");
  ASSERT_GE(c30, 0);
  o->Betonguete_EC2 = c30;
  o->Mindestbewehrung_EC2 = 1;
  o->Knicknachweis_EC2 = 1;
  Stab_BemeOps c2 = *o;
  c2.Mindestbewehrung_EC2 = 0;
  c2.Knicknachweis_EC2 = 0;
  t.Doku_Modus = 0;
  Print_Stab_BemeOps_Tabelle(t, 1, nullptr, 41);
  Print_Stab_BemeOps_Tabelle(t, 1, o, 41);
  Print_Stab_BemeOps_Tabelle(t, 2, &c2, 41);
  Print_Stab_BemeOps_Tabelle(t, 0, nullptr, 41);
  const std::string t = Text();
  EXPECT_NE(t.find("    1   C30/37    B500    ja    ja  \n"), std::string::npos) << t;
  EXPECT_NE(t.find("    2   C30/37    B500   nein  nein \n"), std::string::npos) << t;
}

// DIN 1045-1 in this system (851): (M) "ja" for the options 1 and 3 (the
// option check stores every minimum-reinforcement choice as 3), (K) from
// the buckling flag, no shear columns (this system designs no column
// shear); bare layout (no title) and a closing call without an open table.
TEST_F(StabOptionstabelle, DesignTableAfterDinBare) {
  Print_Stab_BemeOps_Tabelle(t, 0, nullptr, 31);
  EXPECT_EQ(Text(), "");
  t.Doku_Modus = 0;
  const int c30 = Beton_Position("C30/37");
  o->Betonguete_DIN = c30;
  o->Schubbemessung_DIN = 1;
  Stab_BemeOps c2 = *o;
  o->Mindestbewehrung_DIN = 1;
  o->Knicknachweis_DIN = 0;
  c2.Mindestbewehrung_DIN = 0;
  c2.Knicknachweis_DIN = 1;
  Print_Stab_BemeOps_Tabelle(t, 1, nullptr, 31);
  Print_Stab_BemeOps_Tabelle(t, 1, o, 31);
  Print_Stab_BemeOps_Tabelle(t, 2, &c2, 31);
  Print_Stab_BemeOps_Tabelle(t, 0, nullptr, 31);
  EXPECT_EQ(Text(),
            "#SHOWTABLE\n"
            " 0 0 0\n"
            "1 1 -1 -1 2\n6.0 36.0\n"
            "   Nr.  Beton      BSt╬\\l╬r   (M)   (K) \n"
            "\n"
            "    1   C30/37    B500    ja   nein \n"
            "    2   C30/37    B500   nein   ja  \n"
            "#END_OF_TEXT\n");
}

// EC 2 crack-width table with creep (three lines after the title):
// column 1 default (16 mm, good bond, w_k 0.30, cracks from load, central
// restraint, direct); column 2 poor bond, w_k 0.25, not from load, bending
// restraint induced outside; column 3 first cracking kind 3 ("---" framed
// by four blanks), column 4 without crack check (20 blanks, then the
// deactivated line).
TEST_F(StabOptionstabelle, CrackWidthTableAfterEc2) {
  Stab_BemeOps c2 = *o, c3 = *o, c4 = *o;
  o->Stabdurchmesser_EC2[0] = 16.0;
  o->Verbund_EC2 = 0;
  o->wk_EC2 = 0.3;
  o->Rissbreite_Last_EC2 = 1;
  o->Erstrissbildung_EC2 = 1;
  o->Induzierung_EC2 = 0;
  c2.Stabdurchmesser_EC2[0] = 12.0;
  c2.Verbund_EC2 = 1;
  c2.wk_EC2 = 0.25;
  c2.Rissbreite_Last_EC2 = 0;
  c2.Erstrissbildung_EC2 = 2;
  c2.Induzierung_EC2 = 1;
  c3.Stabdurchmesser_EC2[0] = 20.0;
  c3.Erstrissbildung_EC2 = 3;
  c3.wk_EC2 = 0.4;
  c3.Rissbreite_Last_EC2 = 1;
  c3.Verbund_EC2 = 0;
  c4.Rissnachweis_EC2 = 0;
  Print_Stab_BemeOps_Tabelle(t, 1, nullptr, 42);
  Print_Stab_BemeOps_Tabelle(t, 1, o, 42);
  Print_Stab_BemeOps_Tabelle(t, 2, &c2, 42);
  Print_Stab_BemeOps_Tabelle(t, 3, &c3, 42);
  Print_Stab_BemeOps_Tabelle(t, 4, &c4, 42);
  Print_Stab_BemeOps_Tabelle(t, 0, nullptr, 42);
  EXPECT_EQ(Text(),
            "#SHOWTABLE\n"
            "1 0 3\n"
            " Nachweisoptionen der Stahlbetonstützen nach EC 2 (Rissnachweis)\n"
            " \n"
            " ╬HErläuterungen╬r: Erstrissbildung aus Biege- oder zentrischem Zwang (Zugzwang) bei direkter (selbst "
            "induz.) oder indirekter (außerhalb induz.) Belastung.\n"
            " Kriech-, Schwindeinflüsse werden über eine Modifikation der Spannungs-Dehnungs-Linie des Betons mit den "
            "Beiwerten ┌╬\\ý,t0╬r und ¥╬\\cs,ý╬r berücksichtigt.\n"
            " 3 0 -1 -1 2\n 5.5 16.5\n"
            "   Nr.    î der   Verbund-  Rissbreite  Risse     Erstriss-\n"
            "        Längsbew.  eigen-      w╬\\k  ╬r      aus       bildung \n"
            "         in mm     schaft    in mm      Last       aus    \n"
            "    1     16         gut      0.30       ja  zentr.Zwang(direkt)\n"
            "    2     12      schlecht    0.25      nein  Biegezwang(indir.)\n"
            "    3     20         gut      0.40       ja         ---         \n"
            "                        4      --- deaktiviert ---\n"
            "#END_OF_TEXT\n");
}

}  // namespace
}  // namespace kuvo
