// Build-up and material tables of the concrete walls: heading rules, the
// columns of the option level, creep and exposure switches, the check-group
// mask and the open-table rules. The rows are the template record (C20/25,
// B500; EC 2 set: density 2200, f_ck 20, alpha_c 0, eps_c2 -2, eps_c2u -3.5,
// n 2, E_cm 29 962, f_ctm 2.2104; DIN set alpha_c 0.85, E_cm 24 913.8; steel
// 500, 525, 25 per mille, 200 000) written in the cells' formats.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "codes/anwendung.h"
#include "walltypes/concrete/stahlbeton_tafeln.h"
#include "walltypes/sb_tafel_datei.h"

#include "concrete/materials/fwbemop.h"


namespace kuvo {
namespace {

class FwMaterial : public ::testing::Test, protected kuvo_test::Sb_Tafel_Datei {
 protected:
  void SetUp() override {
    t.Modul.Optionsstufe = 2;
    t.Modul.Kriechen_Schwinden = 1;
    t.Modul.Expositionsklasse = 1;
    t.Modul.Nachweismaske = 20;
    t.Doku_Modus = 1;
    Build_Faltwerk_BemeOps_Vorlage(&o, t.Modul);
    Oeffnen();
  }
  void TearDown() override {
    // Leaves no table open for the next test.
    Print_Faltwerk_Bemessungseigenschaften(t, 0, nullptr, 0, 0, 0, 0);
    Print_Faltwerk_Material_EC2(t, 0, nullptr);
    Print_Faltwerk_Material_DIN(t, 0, nullptr);
    std::fclose(f);
    t.Doku_Modus = 1;
  }
  Faltwerk_BemeOps o;
};

// The base reinforcement is an area per face and per metre of wall: its
// unit "cm²/m" ends where its numbers end, clear of the rule at 63.5.
const std::string kAufbau_Spalten =
    "2 1 -1 -1 6\n"
    "6 25.5 45.5 65.5 71.9 72.1\n"
    "   Nr.   Länge  Höhe Dicke     Achsabstände      Grundbewehrung    max ╦  Anker-\n"
    "                           horizontal vertikal horizontal vertikal        kräfte\n"
    "    -      m     m     cm      cm        cm       cm╬/2╬r/m     cm╬/2╬r/m    %         \n";

// Wall 1: L 5, h 2.75, 20 cm, anchor forces; wall 2 not in use; wall 3:
// 12.5 m, 25 cm, basic reinforcement per face ⌀6/15 horizontal and ⌀8/20
// vertical: 0.283 cm² · 100/15 = 1.88 cm²/m and 0.503 cm² · 100/20 =
// 2.51 cm²/m, max 4 %, no anchor.
TEST_F(FwMaterial, BuildUpTable) {
  Faltwerk_BemeOps w2 = o, w3 = o;
  w2.Bemessung_aktiv = 0;
  w3.Grundbewehrung_1o = 1.88;
  w3.Grundbewehrung_2o = 2.51;
  w3.Max_Bewehrungsgrad = 4.0;
  Print_Faltwerk_Bemessungseigenschaften(t, 1, nullptr, 0, 0, 0, 0);
  Print_Faltwerk_Bemessungseigenschaften(t, 1, &o, 5.0, 2.75, 20.0, 1);
  Print_Faltwerk_Bemessungseigenschaften(t, 2, &w2, 5.0, 2.75, 20.0, 1);
  Print_Faltwerk_Bemessungseigenschaften(t, 3, &w3, 12.5, 2.75, 25.0, 0);
  Print_Faltwerk_Bemessungseigenschaften(t, 0, nullptr, 0, 0, 0, 0);
  EXPECT_EQ(Text(),
            "#SHOWTABLE\n"
            "1 0 2\n"
            " Aufbau der Stahlbetonwände\n"
            " \n"
            " ╬HErläuterungen╬r: max ╦ = maximaler (rechnerischer) Bewehrungsgrad\n" +
                kAufbau_Spalten +
                "    1    5.000 2.750  20.0     3.5       4.5      0.00      0.00    8.0     ja  \n"
                "    3   12.500 2.750  25.0     3.5       4.5      1.88      2.51    4.0    nein \n"
                "#END_OF_TEXT\n");
}

// A row call on a closed table writes the heading only (layout switch 0:
// title and column heads); an end on a closed table writes nothing.
TEST_F(FwMaterial, BuildUpRowOnAClosedTableWritesTheHeadingOnly) {
  t.Doku_Modus = 0;
  Print_Faltwerk_Bemessungseigenschaften(t, 0, nullptr, 0, 0, 0, 0);
  Print_Faltwerk_Bemessungseigenschaften(t, 4, &o, 5.0, 2.75, 20.0, 1);
  Print_Faltwerk_Bemessungseigenschaften(t, 4, &o, 5.0, 2.75, 20.0, 0);
  Print_Faltwerk_Bemessungseigenschaften(t, 0, nullptr, 0, 0, 0, 0);
  EXPECT_EQ(Text(), "#SHOWTABLE\n1 0 0\n Aufbau der Stahlbetonwände\n" + kAufbau_Spalten +
                        "    4    5.000 2.750  20.0     3.5       4.5      0.00      0.00    8.0    nein \n"
                        "#END_OF_TEXT\n");
}

// Option level 2 with creep and exposure: seven heading lines, the columns
// f_ctm, phi, eps_cs and XC XF W. Wall 1 takes no creep (its cells "---")
// and XC index 0 (no class cells); wall 2 phi 2.5, eps_cs -0.4 per mille,
// XC2 XF1 WO; wall 3 the limits: phi 0.001 and eps_cs -0.001 print "---".
TEST_F(FwMaterial, Ec2TableWithEveryColumn) {
  Faltwerk_BemeOps w2 = o, w3 = o;
  w2.Kriechen_Schwinden_EC2 = 1;
  w2.Kriechzahl_EC2 = 2.5;
  w2.Schwindmass_EC2 = -0.4;
  w2.Expositionsklasse_EC2 = 3;
  w2.Exposition_Beton_EC2 = 1;
  w2.Exposition_Betonkorr_EC2 = 1;
  w3.Kriechen_Schwinden_EC2 = 1;
  w3.Kriechzahl_EC2 = 0.001;
  w3.Schwindmass_EC2 = -0.001;
  Print_Faltwerk_Material_EC2(t, 1, nullptr);  // heading call: opens nothing
  Print_Faltwerk_Material_EC2(t, 1, &o);
  Print_Faltwerk_Material_EC2(t, 2, &w2);
  Print_Faltwerk_Material_EC2(t, 3, &w3);
  Print_Faltwerk_Material_EC2(t, 0, nullptr);
  EXPECT_EQ(
      Text(),
      "#SHOWTABLE\n"
      "1 0 7\n"
      " Materialeigenschaften der Stahlbetonwände nach EC 2\n"
      " \n"
      " ╬HErläuterungen╬r: ╦╬\\c╬r: Rohdichte des Betons;  BSt╬\\l╬r: Betonstahlgüte für die Längsbewehrung (BSt 500 = "
      "BSt 500 A)\n"
      " Materialdaten des Betons: f╬\\ck╬r: Zylinderdruckfestigkeit;  ║╬\\c╬r: Abminderungsbeiwert (Gl. 3.15);  "
      "¥╬\\c2╬r, ¥╬\\c2u╬r: Dehnungen;\n"
      " n╬\\c╬r: Exponent zur Beschreibung der Spannungs-Dehnungs-Linie (Gl. 3.17);  E╬\\cm╬r: mittlerer "
      "Elastizitätsmodul (Sekantenmodul)\n"
      " f╬\\ctm╬r: Mittelwert der zentrischen Zugfestigkeit;  Für Verformungsberechnungen: Endkriechzahl "
      "┌╬\\ý,t0╬r;  Endschwindmaß ¥╬\\cs,ý╬r\n"
      " Materialdaten der Bewehrung: f╬\\yk╬r: Streckgrenze;  f╬\\tk╬r: Zugfestigkeit;  ¥╬\\su╬r: Bruchdehnung;  "
      "E╬\\s╬r: Elastizitätsmodul\n"
      " Expositionsklassen für Bewehrungskorrosion XC, Betonangriff XF, Betonkorrosion (Feuchtigkeitsklasse AKR) W\n"
      "1 1 -1 -1 4 0 0 0 0 0 0 0 2\n"
      "6.3 28.5 87.0 114.5\n"
      "  Nr.   Beton     ╦╬\\c╬r    BSt╬\\l╬r   f╬\\ck╬r   ║╬\\c╬r     ¥╬\\c2╬r   ¥╬\\c2u╬r  n╬\\c╬r    E╬\\cm╬r     "
      "f╬\\ctm╬r  ┌╬\\ý,t0╬r  ¥╬\\cs╬r    f╬\\yk╬r   f╬\\tk╬r    ¥╬\\su╬r   E╬\\s╬r     XC  XF  W  \n"
      "                 kg/m╬/3╬r         MN/m╬/2╬r         ë     ë          MN/m╬/2╬r   MN/m╬/2╬r         ë   "
      " MN/m╬/2╬r MN/m╬/2╬r    ë   MN/m╬/2╬r              \n"
      "    1   C20/25   2200  B500    20.0 0.000  -2.0  -3.5  2.00  29962.0  2.21  ---    ---   500.0 525.0  25.0 "
      "200000.0\n"
      "    2   C20/25   2200  B500    20.0 0.000  -2.0  -3.5  2.00  29962.0  2.21 2.500 -0.400  500.0 525.0  25.0 "
      "200000.0 XC2 XF1 WO \n"
      "    3   C20/25   2200  B500    20.0 0.000  -2.0  -3.5  2.00  29962.0  2.21  ---    ---   500.0 525.0  25.0 "
      "200000.0\n"
      "#END_OF_TEXT\n");
}

// Option level 1: five heading lines and no f_ctm, creep or exposure
// columns although both switches are on; layout switch 0 keeps the column
// heads under a bare title.
TEST_F(FwMaterial, DinTableAtOptionLevelOne) {
  t.Modul.Optionsstufe = 1;
  Print_Faltwerk_Material_DIN(t, 4, &o);
  Print_Faltwerk_Material_DIN(t, 0, nullptr);
  const std::string columns =
      "1 1 -1 -1 3 0 0 0 0 0 0 0 1\n"
      "6.3 28.5 68.0\n"
      "  Nr.   Beton     ╦╬\\c╬r    BSt╬\\l╬r   f╬\\ck╬r   ║╬\\c╬r     ¥╬\\c2╬r   ¥╬\\c2u╬r  n╬\\c╬r    E╬\\cm╬r    "
      "  f╬\\yk╬r   f╬\\tk╬r    ¥╬\\su╬r   E╬\\s╬r    \n"
      "                 kg/m╬/3╬r         MN/m╬/2╬r         ë     ë          MN/m╬/2╬r   MN/m╬/2╬r MN/m╬/2╬r    ë   "
      "MN/m╬/2╬r  \n"
      "    4   C20/25   2200  B500    20.0 0.850  -2.0  -3.5  2.00  24913.8  500.0 525.0  25.0 200000.0\n"
      "#END_OF_TEXT\n";
  const std::string text = Text();
  EXPECT_EQ(text.substr(0, text.find("1 1 -1")),
            "#SHOWTABLE\n"
            "1 0 5\n"
            " Materialeigenschaften der Stahlbetonwände nach DIN 1045-1\n"
            " \n"
            " ╬HErläuterungen╬r: ╦╬\\c╬r: Rohdichte des Betons;  BSt╬\\l╬r: Betonstahlgüte für die Längsbewehrung (BSt "
            "500 = BSt 500 A)\n"
            " Materialdaten des Betons: f╬\\ck╬r: Zylinderdruckfestigkeit;  ║╬\\c╬r: Abminderungsbeiwert (Gl. 67);  "
            "¥╬\\c2╬r, ¥╬\\c2u╬r: Dehnungen;\n"
            " n╬\\c╬r: Exponent zur Beschreibung der Spannungs-Dehnungs-Linie (Gl. 65);  E╬\\cm╬r: mittlerer "
            "Elastizitätsmodul (Sekantenmodul)\n"
            " Materialdaten der Bewehrung: f╬\\yk╬r: Streckgrenze;  f╬\\tk╬r: Zugfestigkeit;  ¥╬\\su╬r: Bruchdehnung;  "
            "E╬\\s╬r: Elastizitätsmodul\n");
  EXPECT_EQ(text.substr(text.find("1 1 -1")), columns);
  t.Doku_Modus = 0;
  Print_Faltwerk_Material_DIN(t, 4, &o);
  Print_Faltwerk_Material_DIN(t, 0, nullptr);
  EXPECT_EQ(Text(), "#SHOWTABLE\n1 0 0\n Materialeigenschaften der Stahlbetonwände\n" + columns);
}

// Without the mask's bit the table of that code is not written at all, not
// even its end; a heading call closes an open table and opens none; a
// record not in use writes nothing; other applications write nothing.
TEST_F(FwMaterial, MaskRecordAndApplicationDecideWhetherATableIsWritten) {
  t.Modul.Nachweismaske = 4;
  Print_Faltwerk_Material_EC2(t, 1, &o);
  Print_Faltwerk_Material_EC2(t, 0, nullptr);
  EXPECT_EQ(Text(), "");
  t.Modul.Nachweismaske = 16;
  Print_Faltwerk_Material_DIN(t, 1, &o);
  EXPECT_EQ(Text(), "");

  Faltwerk_BemeOps aus = o;
  aus.Bemessung_aktiv = 0;
  Print_Faltwerk_Material_EC2(t, 1, &aus);
  EXPECT_EQ(Text(), "");
  Print_Faltwerk_Material_EC2(t, 1, &o);
  Print_Faltwerk_Material_EC2(t, 1, nullptr);
  Print_Faltwerk_Material_EC2(t, 0, nullptr);
  const std::string text = Text();
  EXPECT_EQ(text.rfind("#END_OF_TEXT\n"), text.size() - 13);
  EXPECT_EQ(text.find("#END_OF_TEXT"), text.rfind("#END_OF_TEXT"));

  Bemessungs_Anwendung_Scope app(889);
  Print_Faltwerk_Bemessungseigenschaften(t, 1, nullptr, 0, 0, 0, 0);
  Print_Faltwerk_Bemessungseigenschaften(t, 1, &o, 5.0, 2.75, 20.0, 1);
  Print_Faltwerk_Material_EC2(t, 1, &o);
  EXPECT_EQ(Text(), "");
}

}  // namespace
}  // namespace kuvo
