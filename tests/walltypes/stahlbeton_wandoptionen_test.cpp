// Document tables of the wall design options: golden tables under EC 2 and
// DIN 1045-1, the table-open rules and the layout switch.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "codes/anwendung.h"
#include "walltypes/concrete/stahlbeton_tafeln.h"
#include "walltypes/sb_tafel_datei.h"

#include "concrete/materials/fwbemop.h"


namespace kuvo {
namespace {

// Prints tables of wall design options into a file and compares the written text with golden
// strings, character for character. SetUp builds a template record from the module settings and
// opens the file; a test copies the template, changes a few fields and sends the records through
// Tabelle, which writes heading, rows and end line. The print function remembers between calls
// whether a table is open, so the order of calls matters and TearDown has to close what a test
// left open. Check numbers 41 and 42 give the design and crack tables under EC 2, 31 and 32 those
// under DIN 1045-1.
class FwTabelle : public ::testing::Test, protected kuvo_test::Sb_Tafel_Datei {
 protected:
  void SetUp() override {
    t.Modul.Optionsstufe = 2;
    t.Modul.Kriechen_Schwinden = 1;
    t.Modul.Expositionsklasse = 0;
    t.Modul.Nachweismaske = 20;
    t.Doku_Modus = 1;
    // The template is derived from t.Modul, so the module fields have to be set before this call;
    // a test that changes them later affects the heading but not o.
    Build_Faltwerk_BemeOps_Vorlage(&o, t.Modul);
    Oeffnen();
  }
  void TearDown() override {
    // Closing an open table still writes its end line, so this must come before fclose.
    Print_Faltwerk_BemeOps_Tabelle(t, 0, nullptr, 41);  // leaves no table open
    std::fclose(f);
    t.Doku_Modus = 1;
  }
  // One print function does three jobs: a null record with number 1 writes the heading, a record
  // writes the row of wall nr, and number 0 ends the table.
  void Tabelle(int check, const std::vector<std::pair<int, Faltwerk_BemeOps>>& zeilen) {
    Print_Faltwerk_BemeOps_Tabelle(t, 1, nullptr, check);
    for (const auto& [nr, ops] : zeilen) Print_Faltwerk_BemeOps_Tabelle(t, nr, &ops, check);
    Print_Faltwerk_BemeOps_Tabelle(t, 0, nullptr, check);
  }
  static bool Ist_Riss(int check) { return check == 32 || check == 42; }
  Faltwerk_BemeOps o;
};

// The 5 in the second line equals the number of lines after the title, the blank one included; the
// crack tables carry 3 and 2 in the same way.
const std::string kKopf_Bemessung_EC2 =
    "#SHOWTABLE\n"
    "1 0 5\n"
    " Material und Nachweisoptionen der Stahlbetonwände nach EC 2 (Bemessung)\n"
    " \n"
    " ╬HErläuterungen╬r: BSt╬\\l╬r: Betonstahlgüte für die Längsbewehrung (BSt 500 = BSt 500 A)\n"
    " Spalte ╬H(M)╬r: Mindestbewehrung für Wände\n"
    " Spalte ╬H(Q)╬r: Querbewehrung - Mindestanteil an der Hauptbewehrung;  Spalte ╬H(S)╬r: "
    "Hauptdruckspannungsnachweis führen mit ╠╬\\1d╬r ¾ ╠╬\\Rd╬r = fak ╠╬\\Rd╬r ╬/.╬r f╬\\cd╬r\n"
    " Beschreibung des Materials siehe 'Materialeigenschaften der Stahlbetonwände'\n"
    " 1 1 -1 -1 2\n"
    " 5.5 23.5\n"
    "   Nr.  Beton      BSt╬\\l╬r   (M)  (Q)  (S) fak ╠╬\\Rd╬r\n"
    "                                          \n";

// Walls: 1 the template (C20/25, B500, minimum reinforcement in direction
// 2, transverse share 0.20, principal stress check with fak 0.75); 2 both
// directions; 3 direction 5; 4 unreinforced; 5 not in use (no row); 6 no
// minimum reinforcement and no principal stress check.
TEST_F(FwTabelle, DesignTableUnderEc2) {
  Faltwerk_BemeOps w2 = o, w3 = o, w4 = o, w5 = o, w6 = o;
  // The direction decides the (M) entry: 0 prints B1+B2, the template B2, and 5 a plain "ja".
  w2.Mindestbew_Richtung_EC2 = 0;
  w3.Mindestbew_Richtung_EC2 = 5;
  // This one field is enough to turn both (M) and (Q) into "--", although the copied reinforcement
  // values are still set.
  w4.Material_Option_2_EC2 = 1;
  w5.Bemessung_aktiv = 0;
  w6.Mindestbewehrung_EC2 = 0;
  w6.Schubbemessung_EC2 = 0;
  // A share of zero prints as 0.00, which keeps it distinct from the "--" of an unreinforced wall.
  // The fak column stays at 0.75 even with the stress check off.
  w6.Querbew_Anteil_EC2 = 0.0;
  Tabelle(41, {{1, o}, {2, w2}, {3, w3}, {4, w4}, {5, w5}, {6, w6}});
  EXPECT_EQ(Text(), kKopf_Bemessung_EC2 +
                        "    1   C20/25    B500    B2  0.20  ja   0.75 \n"
                        "    2   C20/25    B500  B1+B2 0.20  ja   0.75 \n"
                        "    3   C20/25    B500    ja  0.20  ja   0.75 \n"
                        "    4   C20/25  unbewehrt  --  --   ja   0.75 \n"
                        "    6   C20/25    B500   nein 0.00 nein  0.75 \n"
                        "#END_OF_TEXT\n");
}

// Layout switch 0: the column heads only.
TEST_F(FwTabelle, DesignTableUnderDinWithoutTitle) {
  t.Doku_Modus = 0;
  Faltwerk_BemeOps w2 = o;
  w2.Mindestbewehrung_DIN = 0;
  w2.Schubbemessung_DIN = 0;
  // Numbers 7 and 12 show that the row takes the wall number passed in, not its position in the
  // list.
  Tabelle(31, {{7, o}, {12, w2}});
  // DIN rows have one more blank before the fak value than EC 2 rows, so the row strings cannot be
  // shared.
  EXPECT_EQ(Text(),
            "#SHOWTABLE\n"
            "0 0 0\n"
            " 1 1 -1 -1 2\n"
            " 5.5 23.5\n"
            "   Nr.  Beton      BSt╬\\l╬r   (M)  (Q)  (S) fak ╠╬\\Rd╬r\n"
            "                                          \n"
            "    7   C20/25    B500    ja  0.20  ja    0.75 \n"
            "   12   C20/25    B500   nein 0.20 nein   0.75 \n"
            "#END_OF_TEXT\n");
}

const std::string kKopf_Riss_Spalten =
    " 3 0 -1 -1 2\n 5.4 23.0\n"
    "   Nr. î der rissvert.   Verbund  Rissbreite  Risse     Erstriss-\n"
    "       Längsbew. in mm    eigen-     w╬\\k  ╬r      aus       bildung \n"
    "        horiz.   vert.    schaft   in mm      Last        aus    \n";

// Walls: 1 the template (8/8 mm, good bond, w_k 0.30, cracks from load,
// central restraint, direct); 2 first cracking 0; 3 none (3); 4 without
// crack check (no row); 5 bending restraint, indirect, poor bond, no crack
// limit from load, 12/10 mm, w_k 0.20.
TEST_F(FwTabelle, CrackTableUnderEc2WithTheCreepLine) {
  Faltwerk_BemeOps w2 = o, w3 = o, w4 = o, w5 = o;
  w2.Erstrissbildung_EC2 = 0;
  w3.Erstrissbildung_EC2 = 3;
  w4.Rissnachweis_EC2 = 0;
  w5.Erstrissbildung_EC2 = 2;
  w5.Induzierung_EC2 = 1;
  w5.Verbund_EC2 = 1;
  w5.Rissbreite_Last_EC2 = 0;
  w5.Stabdurchmesser_1o_EC2 = 12.0;
  w5.Stabdurchmesser_2o_EC2 = 10.0;
  w5.wk_EC2 = 0.2;
  Tabelle(42, {{1, o}, {2, w2}, {3, w3}, {4, w4}, {5, w5}});
  EXPECT_EQ(Text(),
            "#SHOWTABLE\n"
            "1 0 3\n"
            " Nachweisoptionen der Stahlbetonwände nach EC 2 (Rissnachweis)\n"
            " \n"
            " Erstrissbildung aus Biege- oder zentrischem Zwang (Zugzwang) bei direkter (selbst induzierter) oder "
            "indirekter (außerhalb induzierter) Belastung.\n"
            " Kriech-, Schwindeinflüsse werden über eine Modifikation der Spannungs-Dehnungs-Linie des Betons mit den "
            "Beiwerten ┌╬\\ý,t0╬r und ¥╬\\cs,ý╬r berücksichtigt.\n" +
                kKopf_Riss_Spalten +
                "    1      8       8       gut       0.30      ja  zentr.Zwang(direkt)\n"
                "    2      8       8       gut       0.30      ja         ???         \n"
                "    3      8       8       gut       0.30      ja         ---         \n"
                "    5     12      10    schlecht     0.20     nein  Biegezwang(indir.)\n"
                "#END_OF_TEXT\n");
}

// DIN 1045-1 without the creep switch; a table of its heading alone when no
// wall has a crack check; then layout 0.
TEST_F(FwTabelle, CrackTableUnderDin) {
  // The template was already built with the switch on; turning it off here drops the creep line,
  // and the heading's count falls from 3 to 2.
  t.Modul.Kriechen_Schwinden = 0;
  Faltwerk_BemeOps ohne = o;
  ohne.Rissnachweis_DIN = 0;
  Tabelle(32, {{1, ohne}});
  const std::string kopf =
      "#SHOWTABLE\n"
      "1 0 2\n"
      " Nachweisoptionen der Stahlbetonwände nach DIN 1045-1 (Rissnachweis)\n"
      " \n"
      " Erstrissbildung aus Biege- oder zentrischem Zwang (Zugzwang) bei direkter (selbst induzierter) oder "
      "indirekter (außerhalb induzierter) Belastung.\n";
  EXPECT_EQ(Text(), kopf + kKopf_Riss_Spalten + "#END_OF_TEXT\n");
  t.Doku_Modus = 0;
  // The creep switch is on again, yet layout 0 leaves its line out together with the title.
  t.Modul.Kriechen_Schwinden = 1;
  Tabelle(32, {{3, o}});
  // The first table is not expected again, so Text() has to return just what was written since the
  // previous call.
  EXPECT_EQ(Text(), "#SHOWTABLE\n0 0 0\n" + kKopf_Riss_Spalten +
                        "    3      8       8       gut       0.30      ja  zentr.Zwang(direkt)\n"
                        "#END_OF_TEXT\n");
}

TEST_F(FwTabelle, ARowOnAClosedTableWritesTheHeadingFirst) {
  Print_Faltwerk_BemeOps_Tabelle(t, 0, nullptr, 41);  // nothing open: nothing
  Print_Faltwerk_BemeOps_Tabelle(t, 1, &o, 41);
  Print_Faltwerk_BemeOps_Tabelle(t, 1, nullptr, 41);  // heading on an open table: nothing
  Print_Faltwerk_BemeOps_Tabelle(t, 0, nullptr, 41);
  Print_Faltwerk_BemeOps_Tabelle(t, 0, nullptr, 41);
  // Five calls leave one heading, one row and one end line; a repeated heading or end would show
  // up here.
  EXPECT_EQ(Text(), kKopf_Bemessung_EC2 + "    1   C20/25    B500    B2  0.20  ja   0.75 \n#END_OF_TEXT\n");
}

TEST_F(FwTabelle, OtherApplicationsWriteNothing) {
  // The scope lasts until the test body ends, so heading, row and end are all requested under
  // application 889, while TearDown runs after it is gone.
  Bemessungs_Anwendung_Scope app(889);
  Tabelle(41, {{1, o}});
  EXPECT_EQ(Text(), "");
}

}  // namespace
}  // namespace kuvo
