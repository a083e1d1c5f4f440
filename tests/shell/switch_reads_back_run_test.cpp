// Every switch of a page of the concrete, timber, steel and solid timber
// elements of the example, made as a user makes it: the element opened in
// the walls' list, the switch made, "bestätigen", then "Ende" (which saves,
// calculates and writes the document). The saved project file is started
// again in a new process: it is read without a message, saved again byte
// for byte, and calculates the same document.
//
// A switch that leaves a held value impossible says so at once with the
// field's message; the value typed again is refused; "bestätigen" does not
// take it.
//
// Screen points at 1280 × 1024, checked against screenshots of the pages:
// the header's kind list (320, 250) and material list (514, 251); on the
// concrete column's page "Material" the section list (486, 374) and A_s0
// (433, 556) of a rectangle, (433, 534) of a circle; on the timber column's
// page "Holzart" (601, 306) and "Querschnitt" (565, 356); on the bracing's
// page the kind of the diagonals (625, 570).
#include <gtest/gtest.h>

#include <string>

#include "tests/page_input_fixture.h"

namespace kuvo_test {
namespace {

std::string Open(int x, int y) { return "tab 2\ndblclick " + std::to_string(x) + " " + std::to_string(y) + "\n"; }
const std::string kStahlbetonwand_21 = Open(380, 682);
const std::string kStahlbetonstuetze_22 = Open(880, 643);
const std::string kHolztafel_15 = Open(470, 801);
const std::string kHolzstuetze_16 = Open(604, 840);
const std::string kVollholz_17 = Open(407, 350);
const std::string kVollholz_18 = Open(919, 265);
const std::string kStahlverband_19 = Open(1076, 300);

// A list opened with a click and the entry `schritte` below (above, when
// negative) taken with Enter.
std::string Liste(int x, int y, int schritte) {
  std::string events = Click_At(x, y);
  for (int i = 0; i < schritte; ++i) events += "key Down\n";
  for (int i = 0; i > schritte; --i) events += "key Up\n";
  return events + "key Enter\n";
}
// The same where Enter goes on to open the list after it (the header's
// kind, the kind of timber, the diagonals' kind): Esc closes that one.
std::string Liste_dann_Esc(int x, int y, int schritte) { return Liste(x, y, schritte) + "key Esc\n"; }
// The kind in the sheet's header: "Wandscheibe" → "Pendelstütze".
const std::string kZur_Stuetze = Liste_dann_Esc(320, 250, 1);
std::string Querschnitt_Stahlbeton(int schritte) { return kMaterial + Liste(486, 374, schritte); }
// The kind of the bracing's diagonals, `schritte` entries below the example's.
std::string Diagonalen(int schritte) { return Liste_dann_Esc(625, 570, schritte); }

// The record of column 22, the last element of "#MATERIAL", as a project
// file holds it (a sheet opened and cancelled leaves the element selected
// in its element line, not in its record).
std::string Satz_22(const std::string& projekt) {
  const std::size_t von = projekt.find("\n22 1 1 2\n");
  const std::size_t bis = projekt.find("\n#", von == std::string::npos ? 0 : von);
  if (von == std::string::npos || bis == std::string::npos) return std::string();
  return projekt.substr(von, bis - von);
}

class Switch_Reads_Back_Run : public Page_Input_Test {};

TEST_F(Switch_Reads_Back_Run, EverySwitchSavesARecordItsReaderTakes) {
  const struct Fall {
    const char* was;
    std::string events;
    const char* gespeichert;  // what the saved project holds after the switch
  } faelle[] = {
      // The record of column 22: version 4, then thickness, section, b, d.
      {"Stahlbetonstütze 22: Rechteck → Kreis", kStahlbetonstuetze_22 + Querschnitt_Stahlbeton(1) + kBestaetigen,
       "\n22 1 1 2\n 4\n 24.000000 1 30.000000 30.000000\n"},
      {"Stahlbetonstütze 22: Rechteck → Kreis → Rechteck",
       kStahlbetonstuetze_22 + Querschnitt_Stahlbeton(1) + kBestaetigen + kStahlbetonstuetze_22 +
           Querschnitt_Stahlbeton(-1) + kBestaetigen,
       "\n22 1 1 2\n 4\n 24.000000 0 30.000000 30.000000\n"},
      {"Stahlbetonwand 21 → Pendelstütze", kStahlbetonwand_21 + kZur_Stuetze + kBestaetigen, "\n21 1 1 2\n"},
      {"Stahlbetonwand 21 → Mauerwerk", kStahlbetonwand_21 + Liste(514, 251, -1) + kBestaetigen, "\n21 1 0 1\n"},
      {"Stahlbetonstütze 22 → Stahl", kStahlbetonstuetze_22 + Liste(514, 251, 1) + kBestaetigen, "\n22 1 1 3\n"},
      // The column record of timber column 16: kind of timber, grade, shape.
      {"Holzstütze 16: Rechteck → Kreis", kHolzstuetze_16 + kMaterial + Liste(565, 356, 1) + kBestaetigen,
       "\n    0 5 1 12.00 12.00"},
      // C24 (place 5) has no namesake among the hardwood grades: the
      // switch takes the first one (0) and says so, not the grade at place 5.
      {"Holzstütze 16: Nadelholz → Laubholz",
       kHolzstuetze_16 + kMaterial + Liste_dann_Esc(601, 306, 1) + kBestaetigen, "\n    1 0 0 12.00 12.00"},
      {"Holzstütze 16 → Stahlbeton", kHolzstuetze_16 + Liste(514, 251, 2) + kBestaetigen, "\n16 1 1 2\n"},
      {"Holztafel 15 → Pendelstütze", kHolztafel_15 + kZur_Stuetze + kBestaetigen, "\n15 1 1 0\n"},
      // The solid timber walls: the kind of wall, then the column.
      {"Vollholzwand 17: Brettsperrholz → Brettstapelholz",
       kVollholz_17 + kMaterial + "click \"Brettstapelholz\"\n" + kBestaetigen, "\n 1  40.000000 0 5 0\n"},
      {"Vollholzwand 18: Brettstapelholz → Brettsperrholz",
       kVollholz_18 + kMaterial + "click \"Brettsperrholz\"\n" + kBestaetigen, " 18 -1 1 0 0 3.000000 0.070000 "},
      {"Vollholzwand 17 → Pendelstütze", kVollholz_17 + kZur_Stuetze + kBestaetigen, "\n17 1 1 0\n"},
      // The bracing: each other kind of its diagonals, then the column.
      {"Stahlverband 19: Diagonalen, zweite Art", kStahlverband_19 + kMaterial + Diagonalen(1) + kBestaetigen,
       "\n    1 3 3 3 0 0 0 30.00 90.00 8.00 80.00 3.20 1\n"},
      {"Stahlverband 19: Diagonalen, dritte Art", kStahlverband_19 + kMaterial + Diagonalen(2) + kBestaetigen,
       "\n    2 3 3 3 0 0 0 30.00 90.00 8.00 80.00 3.20 1\n"},
      {"Stahlverband 19: Diagonalen, vierte Art", kStahlverband_19 + kMaterial + Diagonalen(3) + kBestaetigen,
       "\n    3 3 3 3 0 0 0 30.00 90.00 8.00 80.00 3.20 1\n"},
      {"Stahlverband 19 → Pendelstütze", kStahlverband_19 + kZur_Stuetze + kBestaetigen, "\n19 1 1 3\n"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    const Page_Run run = Run_Example(f.events);
    ASSERT_EQ(run.exit_code, 0) << run.transcript;
    EXPECT_EQ(run.transcript.find("MESSAGE Fehler"), std::string::npos) << run.transcript;
    EXPECT_NE(run.project.find(f.gespeichert), std::string::npos) << "the switch was not saved";
    EXPECT_FALSE(run.document.empty());
    // A new process on the saved file: read without a message, saved again
    // byte for byte, the same document.
    const Page_Run again = Run_Example("", run.project);
    EXPECT_EQ(again.transcript.find("MESSAGE Fehler"), std::string::npos) << again.transcript;
    EXPECT_EQ(again.transcript.find("QUESTION"), std::string::npos) << again.transcript;
    EXPECT_TRUE(again.project == run.project) << "the project file changed when read and saved again";
    EXPECT_TRUE(again.document == run.document) << "the document differs from the one of the run that switched";
  }
}

// A circular column saved before held 0 for the three bar diameters a
// circle does not use ("16 0 0 0" in both option sets, lines 607 and 610 of
// the example with column 22 made a circle): it is read without a message
// and calculates as the same column with "16 16 16 16". Made a rectangle,
// whose second diameter is used, the switch names the 0 and "bestätigen"
// does not take it.
TEST_F(Switch_Reads_Back_Run, AnOlderCircleWithUnusedDiametersZeroIsRead) {
  const Page_Run kreis = Run_Example(kStahlbetonstuetze_22 + Querschnitt_Stahlbeton(1) + kBestaetigen);
  ASSERT_EQ(kreis.exit_code, 0);
  std::string aelter = kreis.project;
  const std::size_t stuetze = aelter.find("\n22 1 1 2\n");
  ASSERT_NE(stuetze, std::string::npos);
  const std::string durchmesser = " 0.300000 16.000000 16.000000 16.000000 16.000000\n";
  std::size_t at = stuetze;
  for (int satz = 0; satz < 2; ++satz) {
    at = aelter.find(durchmesser, at);
    ASSERT_NE(at, std::string::npos);
    aelter.replace(at, durchmesser.size(), " 0.300000 16.000000 0.000000 0.000000 0.000000\n");
  }
  ASSERT_EQ(aelter.find(durchmesser, stuetze), std::string::npos);
  const Page_Run gelesen = Run_Example("", aelter);
  EXPECT_EQ(gelesen.transcript.find("MESSAGE Fehler"), std::string::npos) << gelesen.transcript;
  EXPECT_TRUE(gelesen.project == aelter) << "the older record was not kept as read";
  EXPECT_TRUE(gelesen.document == kreis.document);

  const char* kNull =
      "| Stabdurchmesser = 0 mm muss größer als 0 und höchstens 50 mm sein; der Wert muss geändert werden.\n";
  const Page_Run rechteck = Run_Example(kStahlbetonstuetze_22 + Querschnitt_Stahlbeton(-1) + kBestaetigen +
                                            kAbbrechen,
                                        aelter);
  EXPECT_NE(rechteck.transcript.find(kNull), std::string::npos) << rechteck.transcript;
  EXPECT_NE(rechteck.transcript.find("| Die Eigenschaften werden erst übernommen, wenn jeder Wert in seinem Bereich "
                                     "liegt.\n"),
            std::string::npos)
      << rechteck.transcript;
  EXPECT_FALSE(Satz_22(aelter).empty());
  EXPECT_TRUE(Satz_22(rechteck.project) == Satz_22(aelter)) << "the sheet was cancelled";
}

// Column 22 (30 × 30 cm) with A_s0 = 800 cm² made a circle of d = 30 cm:
// A_c = π · 30² / 4 = 706.86 cm² < 800. The switch names the value with the
// rule's message; 750 typed is refused; the held 800 typed again is refused
// (it was taken without a word, and "bestätigen" stored it); "bestätigen"
// does not take it. 700 typed is taken, and the column reads back.
TEST_F(Switch_Reads_Back_Run, ASwitchThatMakesAHeldValueImpossibleSaysSo) {
  const std::string regel =
      "Grundbewehrung As0 der Stütze = 800 cm² muss kleiner sein als die Betonfläche Ac = π · (Stützendicke d)² / "
      "4 = 706.8583471 cm²";
  const std::string zum_kreis =
      kStahlbetonstuetze_22 + kMaterial + Type_Into(433, 556, "800") + Liste(486, 374, 1);
  const Page_Run run = Run_Example(zum_kreis + Type_Into(433, 534, "750") + Type_Into(433, 534, "800") +
                                   kBestaetigen + kAbbrechen);
  ASSERT_EQ(run.exit_code, 0);
  const std::string t = run.transcript;
  const std::size_t schalter = t.find("| " + regel + "; der Wert muss geändert werden.\n");
  ASSERT_NE(schalter, std::string::npos) << t;
  const std::size_t getippt_750 = t.find("= 750 cm² muss kleiner sein als die Betonfläche Ac", schalter);
  ASSERT_NE(getippt_750, std::string::npos) << t;
  EXPECT_NE(t.find("; der bisherige Wert bleibt.\n", getippt_750), std::string::npos) << t;
  const std::size_t getippt_800 = t.find("| " + regel + "; der Wert muss geändert werden.\n", getippt_750);
  ASSERT_NE(getippt_800, std::string::npos) << t;
  EXPECT_NE(t.find("| " + regel + "\n| Die Eigenschaften werden erst übernommen", getippt_800), std::string::npos)
      << t;
  const std::string beispiel = Page_Read(std::string(KUVO_SOURCE_DIR) + "/examples/haus1/HAUS1.INP");
  EXPECT_FALSE(Satz_22(beispiel).empty());
  EXPECT_TRUE(Satz_22(run.project) == Satz_22(beispiel)) << "the sheet was cancelled";

  // Only the switch's message; 700 < 706.86 is taken.
  const Page_Run mit_700 = Run_Example(zum_kreis + Type_Into(433, 534, "700") + kBestaetigen);
  EXPECT_NE(mit_700.transcript.find("| " + regel + "; der Wert muss geändert werden.\n"), std::string::npos);
  EXPECT_EQ(mit_700.transcript.find("MESSAGE Fehler"), mit_700.transcript.rfind("MESSAGE Fehler"))
      << mit_700.transcript;
  EXPECT_NE(mit_700.project.find("\n 5.000000 700.000000 0.000000\n"), std::string::npos);
  std::string why;
  EXPECT_TRUE(Reads_Back_Identically(mit_700, &why)) << why;
}

}  // namespace
}  // namespace kuvo_test
