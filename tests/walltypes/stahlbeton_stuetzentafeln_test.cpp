// Material, reinforcing-steel and build-up tables of the concrete columns
// (application 94, this system's columns) and the build-up table of a member
// application. The rows are the default column record (C20/25, B500; EC 2
// set: density 2200, f_ck 20, eps_c2 -2, eps_c2u -3.5, n 2, E_cm 29 962,
// f_ctm 2.2104; DIN set alpha 0.85, E_cm 24 913.8, f_eff 0.6; steel 500,
// 525, 25 per mille, 200 000; edge distances 5 cm; max. ratio 8 %) written
// in the cells' formats.
#include "concrete/materials/stbemop.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "codes/anwendung.h"
#include "walltypes/concrete/stahlbeton_tafeln.h"
#include "walltypes/sb_tafel_datei.h"

#include "concrete/materials/bemop_host.h"


namespace kuvo {
namespace {

class StabTabellen : public ::testing::Test, protected kuvo_test::Sb_Tafel_Datei {
 protected:
  void SetUp() override {
    t.Modul.Optionsstufe = 2;
    t.Modul.Kriechen_Schwinden = 1;
    t.Modul.Expositionsklasse = 0;
    t.Modul.Nachweismaske = 20;
    t.Doku_Modus = 1;
    o = Make_Stab_BemeOps();
    ASSERT_NE(o, nullptr);
    Check_Stab_BemeOps(o, 3, t.Modul);  // the material values of both sets from their grades
    Oeffnen();
  }
  void TearDown() override {
    // Leaves no table open for the next test.
    Print_Stab_Material_EC2(t, 0, 3, nullptr);
    Print_Stuetzen_Material(t, 0, 3, nullptr);
    Print_Stab_BSt_Tabelle_EC2(t, 0, 3, nullptr);
    Print_Stab_BSt_Tabelle_DIN(t, 0, 3, nullptr);
    Print_Stab_Bemessungseigenschaften(t, 0, 3, 0, nullptr, 0, 0, 0);
    std::fclose(f);
    Free_Stab_BemeOps(o);
  }
  Stab_BemeOps* o = nullptr;
};

// Column 1 the default record without creep; column 2 with creep (phi 2.5,
// eps_cs -0.35 per mille); column 3 inactive (no row). The alpha_c column
// of the EC 2 table reads "s.NAD". The last column is the effective creep
// coefficient the buckling check takes, EN 1992-1-1 5.8.4 (2), Eq. (5.19):
// column 2 phi_ef = phi(inf,t0) · M0Eqp/M0Ed = 2.5 · 0.6 = 1.500; column 1
// with the switch off takes none: "---" (before, the table had no such
// column while the design took 2.5 · 0.6 = 1.5 for column 1 too).
TEST_F(StabTabellen, Ec2MaterialTableOfTheColumns) {
  Stab_BemeOps c2 = *o, c3 = *o;
  c2.Kriechen_Schwinden_EC2 = 1;
  c2.Kriechzahl_EC2 = 2.5;
  c2.Schwindmass_EC2 = -0.35;
  c3.Bemessung_aktiv = 0;
  Print_Stab_Material_EC2(t, 1, 3, nullptr);
  Print_Stab_Material_EC2(t, 1, 3, o);
  Print_Stab_Material_EC2(t, 2, 3, &c2);
  Print_Stab_Material_EC2(t, 3, 3, &c3);
  Print_Stab_Material_EC2(t, 0, 3, nullptr);
  EXPECT_EQ(Text(),
            "#SHOWTABLE\n"
            "1 0 6\n"
            " Materialeigenschaften der Stäbe für Nachweise nach EC 2\n"
            " \n"
            " ╬HErläuterungen╬r: ╦╬\\c╬r: Rohdichte des Betons;  BSt╬\\l╬r: Betonstahlgüte für die Längsbewehrung "
            "(B500 = B500A)\n"
            " Materialdaten des Betons: f╬\\ck╬r: Zylinderdruckfestigkeit;  ║╬\\c╬r: Abminderungsbeiwert (Gl. 3.15);  "
            "¥╬\\c2╬r, ¥╬\\c2u╬r: Dehnungen;\n"
            " n╬\\c╬r: Exponent zur Beschreibung der Spannungs-Dehnungs-Linie (Gl. 3.17);  E╬\\cm╬r: mittlerer "
            "Elastizitätsmodul (Sekantenmodul)\n"
            " f╬\\ctm╬r: Mittelwert der zentrischen Zugfestigkeit;  Für Verformungsberechnungen: Endkriechzahl "
            "┌╬\\ý,t0╬r;  Endschwindmaß ¥╬\\cs,ý╬r\n"
            " Materialdaten der Bewehrung: f╬\\yk╬r: Streckgrenze;  f╬\\tk╬r: Zugfestigkeit;  ¥╬\\su╬r: "
            "Bruchdehnung;  E╬\\s╬r: Elastizitätsmodul\n"
            "1 1 -1 -1 3 0 0 0 0 0 0 0 1\n"
            "6.3 21.0 67.0 \n"
            " Stab   Beton     ╦╬\\c╬r    f╬\\ck╬r   ║╬\\c╬r     ¥╬\\c2╬r   ¥╬\\c2u╬r  n╬\\c╬r    E╬\\cm╬r     "
            "f╬\\ctm╬r  ┌╬\\ý,t0╬r   ¥╬\\cs╬r    ┌╬\\eff╬r \n"
            "                 kg/m╬/3╬r  MN/m╬/2╬r         ë     ë          MN/m╬/2╬r   MN/m╬/2╬r          ë   \n"
            "    1   C20/25   2200   20.0 s.NAD  -2.0  -3.5  2.00  29962.0  2.21   ---    ---    --- \n"
            "    2   C20/25   2200   20.0 s.NAD  -2.0  -3.5  2.00  29962.0  2.21  2.500  -0.350  1.500\n"
            "#END_OF_TEXT\n");
}

// The DIN table of application 94: its own title, no equation references,
// "Nr." and the f_eff column before phi; phi of 0.001 writes "---" twice.
TEST_F(StabTabellen, DinMaterialTableOfTheColumns) {
  Stab_BemeOps c3 = *o, c4 = *o;
  c3.Kriechen_Schwinden_DIN = 1;
  c3.Kriechzahl_DIN = 2.5;
  c3.Schwindmass_DIN = -0.35;
  c4.Kriechen_Schwinden_DIN = 1;
  c4.Kriechzahl_DIN = 0.001;
  c4.Schwindmass_DIN = -0.001;
  Print_Stuetzen_Material(t, 3, 3, &c3);
  Print_Stuetzen_Material(t, 4, 3, &c4);
  Print_Stuetzen_Material(t, 0, 3, nullptr);
  EXPECT_EQ(
      Text(),
      "#SHOWTABLE\n"
      "1 0 7\n"
      " Materialeigenschaften der Stahlbetonstützen\n"
      " \n"
      " ╬HErläuterungen╬r: ╦╬\\c╬r: Rohdichte des Betons;  BSt╬\\l╬r: Betonstahlgüte für die Längsbewehrung "
      "(B500 = B500A)\n"
      " Materialdaten des Betons: f╬\\ck╬r: Zylinderdruckfestigkeit;  ║╬\\c╬r: Abminderungsbeiwert;  "
      "¥╬\\c2╬r, ¥╬\\c2u╬r: Dehnungen;\n"
      " n╬\\c╬r: Exponent zur Beschreibung der Spannungs-Dehnungs-Linie;  E╬\\cm╬r: mittlerer "
      "Elastizitätsmodul (Sekantenmodul)\n"
      " f╬\\ctm╬r: Mittelwert der zentrischen Zugfestigkeit;  Für Verformungsberechnungen: Endkriechzahl "
      "┌╬\\ý,t0╬r;  Endschwindmaß ¥╬\\cs,ý╬r\n"
      " Berechnungen nach Theorie II. Ordnung im Zustand 2 erfolgen mit der effektiven Kriechzahl ┌╬\\eff╬r = "
      "f╬\\eff╬r ╬/.╬r ┌╬\\ý,t0╬r\n"
      " Materialdaten der Bewehrung: f╬\\yk╬r: Streckgrenze;  f╬\\tk╬r: Zugfestigkeit;  ¥╬\\su╬r: "
      "Bruchdehnung;  E╬\\s╬r: Elastizitätsmodul\n"
      "1 1 -1 -1 3 0 0 0 0 0 0 0 1\n"
      "6.3 21.0 67.0 \n"
      "  Nr.   Beton     ╦╬\\c╬r    f╬\\ck╬r   ║      ¥╬\\c2╬r   ¥╬\\c2u╬r  n╬\\c╬r    E╬\\cm╬r     "
      "f╬\\ctm╬r   f╬\\eff╬r  ┌╬\\ý,t0╬r   ¥╬\\cs╬r  \n"
      "                 kg/m╬/3╬r  MN/m╬/2╬r         ë     ë          MN/m╬/2╬r   MN/m╬/2╬r                 ë   \n"
      "    3   C20/25   2200   20.0 0.850  -2.0  -3.5  2.00  24913.8  2.21  0.600  2.500  -0.350\n"
      "    4   C20/25   2200   20.0 0.850  -2.0  -3.5  2.00  24913.8  2.21   ---     ---     --- \n"
      "#END_OF_TEXT\n");
}

// Exposure classes on: three column positions, the class cells of a
// column with XC index above 0 (DIN list: XF index 9 is XM2).
TEST_F(StabTabellen, SteelTablesWithAndWithoutExposureClasses) {
  t.Modul.Expositionsklasse = 1;
  Stab_BemeOps c5 = *o;
  c5.Expositionsklasse_DIN = 2;
  c5.Exposition_Beton_DIN = 9;
  c5.Exposition_Betonkorr_DIN = 2;
  Print_Stab_BSt_Tabelle_DIN(t, 1, 3, o);
  Print_Stab_BSt_Tabelle_DIN(t, 5, 3, &c5);
  Print_Stab_BSt_Tabelle_DIN(t, 0, 3, nullptr);
  EXPECT_EQ(Text(),
            "#SHOWTABLE\n0 0 0\n1 1 -1 -1 3 0 0 0 0 0 0 0 1\n6.3 15.5 43.5\n"
            "  Nr.      BSt╬\\l╬r     f╬\\yk╬r   f╬\\tk╬r   ¥╬\\su╬r    E╬\\s╬r     XC  XF  W  \n"
            "                   MN/m╬/2╬r MN/m╬/2╬r   ë    MN/m╬/2╬r              \n"
            "    1     B500    500.0 525.0  25.0 200000.0 \n"
            "    5     B500    500.0 525.0  25.0 200000.0  XC1 XM2 WF \n"
            "#END_OF_TEXT\n");
  t.Modul.Expositionsklasse = 0;
  Print_Stab_BSt_Tabelle_EC2(t, 5, 3, &c5);
  Print_Stab_BSt_Tabelle_EC2(t, 0, 3, nullptr);
  EXPECT_EQ(Text(),
            "#SHOWTABLE\n0 0 0\n1 1 -1 -1 2 0 0 0 0 0 0 0 1\n6.3 15.5 \n"
            " Stab      BSt╬\\l╬r     f╬\\yk╬r   f╬\\tk╬r   ¥╬\\su╬r    E╬\\s╬r    \n"
            "                   MN/m╬/2╬r MN/m╬/2╬r   ë    MN/m╬/2╬r  \n"
            "    5     B500    500.0 525.0  25.0 200000.0 \n"
            "#END_OF_TEXT\n");
}

// Without the check group's bit nothing is written; a table whose every
// member is inactive is never opened, so its end writes nothing either.
TEST_F(StabTabellen, MaskAndInactiveMembersWriteNothing) {
  t.Modul.Nachweismaske = 4;
  Print_Stab_Material_EC2(t, 1, 3, o);
  Print_Stab_BSt_Tabelle_EC2(t, 1, 3, o);
  Print_Stab_Material_EC2(t, 0, 3, nullptr);
  EXPECT_EQ(Text(), "");
  Stab_BemeOps aus = *o;
  aus.Bemessung_aktiv = 0;
  Print_Stuetzen_Material(t, 1, 3, &aus);
  Print_Stuetzen_Material(t, 0, 3, nullptr);
  Print_Stab_Bemessungseigenschaften(t, 1, 3, 0, &aus, 30, 40, 2.75);
  Print_Stab_Bemessungseigenschaften(t, 0, 3, 0, nullptr, 0, 0, 0);
  EXPECT_EQ(Text(), "");
}

// Rectangular column 30 x 40 cm, 2.75 m, basic reinforcement b 3.14 cm²;
// circular column of 40 cm: "Kreis" and "--" for the thickness. A record
// without shape (-1) is shown in the caller's shape and is left as it is.
TEST_F(StabTabellen, BuildUpTableOfTheColumns) {
  Stab_BemeOps rund = *o;
  o->Grundbewehrung[1] = 3.14;
  Print_Stab_Bemessungseigenschaften(t, 1, 3, 0, nullptr, 0, 0, 0);  // head call: nothing
  Print_Stab_Bemessungseigenschaften(t, 1, 3, 0, o, 30.0, 40.0, 2.75);
  Print_Stab_Bemessungseigenschaften(t, 2, 4, 0, &rund, 40.0, 0.0, 2.75);
  Print_Stab_Bemessungseigenschaften(t, 0, 3, 0, nullptr, 0, 0, 0);
  EXPECT_EQ(rund.Elementart, -1);
  EXPECT_EQ(Text(),
            "#SHOWTABLE\n"
            "1 0 2\n"
            " Aufbau der Stahlbetonstützen\n"
            " \n"
            " ╬HErläuterungen╬r: max ╦ = maximaler (rechnerischer) Bewehrungsgrad\n"
            "2 1 -1 -1 4\n"
            "5.5 35.5 43.5 61.5\n"
            "   Nr.  Quer-   Breite/ Dicke  Höhe   Rand-   Grund-   max ╦\n"
            "       schnitt  Durchm.              abstand bewehrung      \n"
            "                  cm     cm     m      cm       cm╬/2╬r      %  \n"
            "    1  Rechteck  30.0   40.0  2.750    5.0      3.14    8.0\n"
            "    2  Kreis     40.0    --   2.750    5.0      0.00    8.0\n"
            "#END_OF_TEXT\n");
}

// Member application 105: axis distances printed top, bottom, left, right
// (record order top, left, bottom, right), basic reinforcement d, c, a, b,
// symmetry 1 = "N", a T-beam's effective width b1 and b1 + b2.
TEST_F(StabTabellen, BuildUpTableOfAMemberApplication) {
  Bemessungs_Anwendung_Scope app(105);
  o->Elementart = 1;
  o->Allg_Option = 1;
  o->Randabstand[0] = 4.0;
  o->Randabstand[1] = 5.0;
  o->Randabstand[2] = 6.0;
  o->Randabstand[3] = 3.0;
  o->Grundbewehrung[0] = 1.1;
  o->Grundbewehrung[1] = 2.2;
  o->Grundbewehrung[2] = 3.3;
  o->Grundbewehrung[3] = 4.4;
  o->beff_1 = 60.0;
  o->beff_2 = 40.0;
  o->Allg_Wert_2 = 8.0;
  Print_Stab_Bemessungseigenschaften(t, 7, 1, 0, o, 0, 0, 0);
  Print_Stab_Bemessungseigenschaften(t, 0, 1, 0, nullptr, 0, 0, 0);
  const std::string text = Text();
  EXPECT_EQ(text.substr(0, 24), "#SHOWTABLE\n1 0 4\n Bemess");
  EXPECT_NE(text.find("\n2 1 -1 -1 6\n6.3 31.3 56.0 59.3 74.0 81.0\n"), std::string::npos);
  EXPECT_NE(text.find("\n     7   4.0   6.0   5.0   3.0   4.40  3.30  1.10  2.20   N    60.0  100.0   8.0\n"
                      "#END_OF_TEXT\n"),
            std::string::npos);
}

}  // namespace
}  // namespace kuvo
