// The fastener sheet of the timber frame wall 15 of the example (OSB 15 mm
// on both sides, the front "wie hinten", nails 2.8 × 65 from the
// catalogue), driven headless the way a user does it, and the project file
// the session saves started anew.
//
// Screen points (1280 × 1024): wall 15 double click (470, 801), page
// "Nachweis" (828, 266), the back's button "Verbindungsmittel" (330, 505);
// on the sheet the kinds at x 271: "Nagel" 284, "Klammer" 302,
// "Holzschraube" 320, "SPAX Senkkopf Teilgewinde" 340, "ASSY-plus VG
// Zylinderkopf" 394, "Sondernagel" 432; "freie Parameter" (519, 455) and,
// with it, the nail's fields d (550, 480), l (550, 500), dk (672, 480);
// OK "click 8"; "bestätigen" (994, 248).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cp850.h"
#include "shell/kuvo_run_fixture.h"
#include "tests/page_input_fixture.h"

namespace {

using kuvo_test::Click_At;
using kuvo_test::Page_Run;
using kuvo_test::Read_Bytes;
using kuvo_test::Type_Into;
using kuvo_test::Write_Bytes;

const std::string kBlatt = "tab 2\ndblclick 470 801\n" + Click_At(828, 266) + Click_At(330, 505);
const std::string kOK_bestaetigen = "click 8\n" + Click_At(994, 248);
const std::string kEnde = "tab 5\nclick \"Ende\"\n";

// The row of wall 15 in the table of the chapter "Rechnerische
// Steifigkeiten" of a document ("   15         4735.69     386522.40 ...":
// C, E·A, E·I, weight); empty without a document or without the row.
std::string Wand15_Steifigkeit(const std::string& dokument) {
  const std::size_t kapitel = dokument.find("Rechnerische Steifigkeiten");
  if (kapitel == std::string::npos) return std::string();
  const std::size_t ende = dokument.find("#END_OF_TEXT", dokument.find("#SHOWTABLE", kapitel));
  std::size_t zeile = dokument.find('\n', kapitel);
  while (zeile != std::string::npos && zeile < ende) {
    const std::size_t naechste = dokument.find('\n', zeile + 1);
    const std::string text = dokument.substr(zeile + 1, naechste - zeile - 1);
    const std::size_t wort = text.find_first_not_of(' ');
    if (wort != std::string::npos && text.compare(wort, 3, "15 ") == 0) return text;
    zeile = naechste;
  }
  return std::string();
}

using Fastener_Kind_Run = kuvo_test::Kuvo_Run_Test;

// Each kind chosen on the sheet, OK, "bestätigen", "Ende"; then a new start
// on the saved file and "Ende". The second start reads the file whole, and
// both runs print the same stiffness of wall 15, or both stop because it
// cannot be determined. The staple took the nail's l_ef = 65 beside its own
// l = 45 and no wire strength (f_u,k = 0: the connection is refused), and
// the session went on with the nail's connection results of the earlier
// calculation (C = 3303.65) where the new start stopped; an ASSY screw of
// 8 mm (the place the nail's diameter had in the old list) was refused on
// 15 mm OSB, and the session calculated with the nail's results as well.
// A new kind keeps the nail's diameter by its value where its list has it,
// else the sheet names the one put in its place: the special nail keeps
// d = 2.8 mm and with it the nail's slip modulus (K_ser = ρm^1.5·d^0.8/30
// depends on ρm and d alone), so wall 15's C stays 4735.69 kN/m; the ASSY
// screw takes a diameter its 15 mm OSB admits.
TEST_F(Fastener_Kind_Run, TheSessionCalculatesWhatItsSavedFileHolds) {
  struct Fall {
    const char* art;
    int y;
    bool berechnet;  // the stiffness of wall 15 is determined
    bool wie_nagel;  // with the nail's diameter, the nail's slip modulus
  };
  const Fall faelle[] = {
      {"Klammer", 302, true, false},
      {"Holzschraube", 320, true, false},
      {"SPAX Senkkopf Teilgewinde", 340, true, false},
      {"ASSY-plus VG Zylinderkopf", 394, true, false},
      {"Sondernagel", 432, true, true},
  };
  const std::string nicht_ermittelbar = "Wandscheibe 15: Steifigkeitskennwerte nicht ermittelbar";
  for (const Fall& f : faelle) {
    Write_Bytes(Work("HAUS1.INP"), example_);
    std::filesystem::remove(Work("HAUS1_DOC.QDL"));
    ASSERT_EQ(Run(kBlatt + Click_At(271, f.y) + kOK_bestaetigen + kEnde), 0) << f.art;
    const std::string sitzung = Read_Bytes(Work("HAUS1_DOC.QDL"));
    const bool sitzung_gestoppt = Shown(nicht_ermittelbar);
    const std::string gespeichert = Read_Bytes(Work("HAUS1.INP"));
    EXPECT_NE(gespeichert, example_) << f.art << ": the kind was not stored";

    std::filesystem::remove(Work("HAUS1_DOC.QDL"));
    ASSERT_EQ(Run(kEnde), 0) << f.art;
    const std::string neu = Read_Bytes(Work("HAUS1_DOC.QDL"));
    EXPECT_FALSE(Shown("konnte nicht vollständig gelesen werden")) << f.art << "\n" << transcript_;
    EXPECT_EQ(Shown(nicht_ermittelbar), sitzung_gestoppt) << f.art << "\n" << transcript_;
    EXPECT_EQ(Wand15_Steifigkeit(sitzung), Wand15_Steifigkeit(neu)) << f.art;
    // The example's nails: C = 4735.69 kN/m; another diameter gives another.
    if (f.berechnet) {
      EXPECT_EQ(Wand15_Steifigkeit(neu).find(" 4735.69 ") != std::string::npos, f.wie_nagel) << f.art;
    }
    EXPECT_EQ(!Wand15_Steifigkeit(neu).empty(), f.berechnet) << f.art << "\n" << transcript_;
    EXPECT_TRUE(Read_Bytes(Work("HAUS1.INP")) == gespeichert) << f.art << ": saved again otherwise";
  }
}

class Fastener_Sheet_Unchanged : public kuvo_test::Page_Input_Test {};

// The fastener sheet opened from a wall's page and left with OK without a
// change, then "bestätigen": the saved project and the document are those
// of the same session without the sheet, byte for byte. Wall 15 stores for
// its nail 2.8 × 65 of the catalogue (d_k 5.6 there) the head d_k = 7.0
// mm, which its checks take: the sheet showed and calculated the
// catalogue's 5.6, OK stored it, and the project file ("2.80 5.60 65.00")
// and the document's system table ("5.6") changed. Wall 18 (nail-laminated,
// nail 4.2 × 120 without rope effect) stores l_ef = 0: OK stored the
// sheet's l_ef = l = 120.
TEST_F(Fastener_Sheet_Unchanged, OkWithoutAChangeKeepsTheProjectAndTheDocument) {
  struct Fall {
    const char* wand;
    std::string seite;  // the wall's page that holds the fastener's button
    std::string knopf;
  };
  const Fall faelle[] = {
      {"Holztafel 15, hinten", "tab 2\ndblclick 470 801\n" + Click_At(828, 266), Click_At(330, 505)},
      {"Brettstapelholz 18", "tab 2\ndblclick 919 265\n" + Click_At(725, 266), Click_At(796, 470)},
  };
  const std::string bestaetigen = Click_At(994, 248);
  for (const Fall& f : faelle) {
    const Page_Run ohne = Run_Example(f.seite + bestaetigen);
    const Page_Run mit = Run_Example(f.seite + f.knopf + "click 8\n" + bestaetigen);
    ASSERT_EQ(ohne.exit_code, 0) << f.wand << "\n" << ohne.transcript;
    ASSERT_EQ(mit.exit_code, 0) << f.wand << "\n" << mit.transcript;
    ASSERT_NE(mit.transcript.find("SHEET Verbindungsmittel"), std::string::npos) << f.wand << "\n" << mit.transcript;
    EXPECT_TRUE(mit.project == ohne.project) << f.wand << ": the project file changed";
    EXPECT_TRUE(mit.document == ohne.document) << f.wand << ": the document changed";
  }
}

// A new wall (tool "neue Wand erzeugen", placed at (641, 561)) made a
// nail-laminated solid timber wall on its sheet: kind list (583, 251) →
// "Vollholzwand" (480, 333), page "Material" (725, 266), "Brettstapelholz",
// "bestätigen". Its fastener is the defaults record's nail 2.8 × 65 (the
// example's defaults name catalogue record 10, which is 6.0 × 180 in
// data/ec5_nagel.dat). Before, the first calculation (the material page's
// status) took 6 × 180 by the index and wrote it into the wall: the page
// showed "ø 6.00/180.00" with "Seitenholz 2 zu dünn, Spaltgefahr gem. Gl.
// (8.19)", the saved project held "6.000000 0.000000 180.000000" and the
// document printed the wall with 6.0 × 180 and not proved, though the user
// chose no fastener. Now the wall keeps and is calculated with its nail.
TEST_F(Fastener_Sheet_Unchanged, ANewNailLaminatedWallKeepsItsNail) {
  const std::string events = "tab 2\n" + Click_At(205, 69) + "mouse 640 560 move\nmouse 641 561 move\n" +
                             Click_At(641, 561) + "dblclick 660 561\n" + Click_At(725, 266) +
                             "mouse 583 251 move\n" + Click_At(583, 251) + "mouse 480 333 move\n" +
                             Click_At(480, 333) + "click \"Brettstapelholz\"\n" + Click_At(994, 248);
  const Page_Run run = Run_Example(events);
  ASSERT_EQ(run.exit_code, 0) << run.transcript;
  const std::size_t wand = run.project.find("\n23 1 0 5\n");
  ASSERT_NE(wand, std::string::npos) << "no wall 23 made";
  const std::string satz = run.project.substr(wand, run.project.find("\n24 ", wand) - wand);
  EXPECT_NE(satz.find("\n 1  40.000000 "), std::string::npos) << satz;  // nail-laminated, lamellae 40 mm
  EXPECT_NE(satz.find(" 0.000000 600.000000 0.000000 0.000000 2.800000 0.000000 65.000000 0.000000 50.000000\n"),
            std::string::npos)
      << satz;
  EXPECT_EQ(satz.find("180.000000"), std::string::npos) << satz;
  const std::string doc = kuvo::Cp850_To_Utf8(run.document);
  const std::size_t zeile = doc.find("\n   23  Nagel ");
  ASSERT_NE(zeile, std::string::npos);
  const std::string nagel = doc.substr(zeile + 1, doc.find('\n', zeile + 1) - zeile - 1);
  // d, l, l_ef (= l without rope effect), d_k, a_v.
  EXPECT_NE(nagel.find("   2.8   65.0   65.0    0.0   50.0"), std::string::npos) << nagel;
  EXPECT_EQ(doc.find("Seitenholz 2 zu dünn"), std::string::npos);
}

class Fastener_Dimensions_Pages : public kuvo_test::Page_Input_Test {};

// Dimensions typed with "freie Parameter" on (the nail 2.8 × 65 with the
// head 7.0 the wall stores, through OSB 15 mm): a value outside its range or
// against the rules between the dimensions and the sheathing is refused
// with a message naming the field(s), the value before stays; the saved
// file reads back identically. Before, d = 6 beside d_k = 5.6 was taken (C
// of wall 15 4735.69 → 5903.94), l = 12 through 15 mm gave every capacity
// 0, and l = -1 was taken and refused by the reader at the next start.
TEST_F(Fastener_Dimensions_Pages, ImpossibleDimensionsAreRefusedOnTheSheet) {
  const std::string frei = kBlatt + Click_At(519, 455);
  struct Fall {
    std::string events;
    const char* says;  // empty: taken
  };
  const Fall faelle[] = {
      {frei + Type_Into(550, 480, "8") + kOK_bestaetigen,
       "Durchmesser d = 8 mm muss kleiner sein als der Kopfdurchmesser dk = 7 mm; der bisherige Wert bleibt."},
      {frei + Type_Into(672, 480, "2") + kOK_bestaetigen,
       "Durchmesser d = 2.8 mm muss kleiner sein als der Kopfdurchmesser dk = 2 mm; der bisherige Wert bleibt."},
      {frei + Type_Into(672, 480, "-1") + kOK_bestaetigen,
       "Kopfdurchmesser dk: -1 liegt außerhalb von 0 bis 100 mm; der bisherige Wert bleibt."},
      {frei + Type_Into(550, 500, "12") + kOK_bestaetigen,
       "Länge l = 12 mm muss größer sein als die Beplankungsdicke t = 15 mm; der bisherige Wert bleibt."},
      {frei + Type_Into(550, 500, "-1") + kOK_bestaetigen,
       "Länge l: -1 muss größer als 0 und höchstens 1000 mm sein; der bisherige Wert bleibt."},
      // A nail without rope effect has l_ef = l: a shorter length is taken
      // with it.
      {frei + Type_Into(550, 500, "50") + kOK_bestaetigen, ""},
  };
  for (const Fall& f : faelle) Expect_Refused_Or_Taken(f.events, f.says, true);
}

// Impossible dimensions in the project file (wall 15, side 0, free
// dimensions on): named by the reader, the record not calculated; before,
// they were read, printed and saved without a word.
TEST_F(Fastener_Dimensions_Pages, ImpossibleDimensionsOfTheFileAreNamed) {
  const std::string beispiel =
      kuvo_test::Page_Read(std::string(KUVO_SOURCE_DIR) + "/examples/haus1/HAUS1.INP");
  const std::string seite0 = "    15.00 100.00 2.80 7.00 65.00 65.00 0.00 0.00\n    0 0 0 0 4\n";
  const std::string frei_aus = "0 0 0 0 0 0\n96 0 0 0 0 0\n";
  const std::string frei_an = "0 0 1 0 0 0\n96 0 0 0 0 0\n";
  struct Fall {
    const char* zeile;  // line 5 of side 0: t, a_v, d, d_k, l, l_ef, joints
    const char* says;
  };
  const Fall faelle[] = {
      {"    15.00 100.00 2.80 -1.00 65.00 65.00 0.00 0.00\n",
       "Holzdaten der Wand 15: Verbindungsmittel hinten: Kopfdurchmesser dk = -1 mm liegt außerhalb von 0 bis "
       "100 mm"},
      {"    15.00 100.00 2.80 2.00 65.00 65.00 0.00 0.00\n",
       "Holzdaten der Wand 15: Verbindungsmittel hinten: Durchmesser d = 2.8 mm muss kleiner sein als der "
       "Kopfdurchmesser dk = 2 mm"},
      {"    15.00 100.00 6.00 5.60 65.00 65.00 0.00 0.00\n",
       "Holzdaten der Wand 15: Verbindungsmittel hinten: Durchmesser d = 6 mm muss kleiner sein als der "
       "Kopfdurchmesser dk = 5.6 mm"},
      {"    15.00 100.00 2.80 7.00 10.00 10.00 0.00 0.00\n",
       "Holzdaten der Wand 15: Verbindungsmittel hinten: Länge l = 10 mm muss größer sein als die "
       "Beplankungsdicke t = 15 mm"},
      {"    15.00 100.00 2.80 7.00 50.00 65.00 0.00 0.00\n",
       "Holzdaten der Wand 15: Verbindungsmittel hinten: wirksame Länge lef = 65 mm darf nicht größer sein als "
       "die Länge l = 50 mm"},
  };
  for (const Fall& f : faelle) {
    std::string projekt = beispiel;
    const std::size_t wand = projekt.find("\n15 1 0 0\n");
    ASSERT_NE(wand, std::string::npos);
    const std::size_t zeile = projekt.find(seite0, wand);
    const std::size_t optionen = projekt.find(frei_aus, wand);
    ASSERT_NE(zeile, std::string::npos);
    ASSERT_NE(optionen, std::string::npos);
    projekt.replace(optionen, frei_aus.size(), frei_an);
    projekt.replace(zeile, seite0.find('\n') + 1, f.zeile);
    const Page_Run run = Run_Example("tab 5\nclick \"Ende\"\nanswer yes\n", projekt);
    EXPECT_NE(run.transcript.find("konnte nicht vollständig gelesen werden"), std::string::npos) << f.says;
    EXPECT_NE(run.transcript.find(f.says), std::string::npos) << f.says << "\n" << run.transcript;
    EXPECT_NE(run.transcript.find("Wandscheibe 15: Steifigkeitskennwerte nicht ermittelbar (Materialdaten "
                                  "fehlerhaft: Verbindungsmittel hinten: "),
              std::string::npos)
        << f.says << "\n" << run.transcript;
    EXPECT_TRUE(kuvo_test::Page_Read(run.root + "/work/HAUS1.INP.bak") == projekt) << f.says;
  }
}

// OSB of 6.00 mm (the page took 6 to 25 mm, the strength classes begin
// above 6 mm: f_v0d = f_v90d = 0): the page refuses it by the board's range
// entry, the reader names it; 6.5 mm is taken.
TEST_F(Fastener_Dimensions_Pages, OsbOfSixMillimetresIsNoBoard) {
  const std::string blatt = "tab 2\ndblclick 470 801\n";
  const std::string zu = Click_At(994, 248);
  Expect_Refused_Or_Taken(blatt + Type_Into(612, 595, "6") + zu,
                          "Beplankungsdicke t (OSB): 6 muss größer als 6 und höchstens 25 mm sein; der bisherige "
                          "Wert bleibt.");
  Expect_Refused_Or_Taken(blatt + Type_Into(612, 595, "6.5") + zu, "", true);

  std::string projekt = kuvo_test::Page_Read(std::string(KUVO_SOURCE_DIR) + "/examples/haus1/HAUS1.INP");
  const std::string alt = "    15.00 100.00 2.80 7.00 65.00 65.00 0.00 0.00\n";
  const std::size_t zeile = projekt.find(alt, projekt.find("\n15 1 0 0\n"));
  ASSERT_NE(zeile, std::string::npos);
  projekt.replace(zeile, alt.size(), "    6.00 100.00 2.80 7.00 65.00 65.00 0.00 0.00\n");
  const Page_Run run = Run_Example("tab 5\nclick \"Ende\"\nanswer yes\n", projekt);
  EXPECT_NE(run.transcript.find("Holzdaten der Wand 15: Beplankung hinten: Beplankungsdicke t = 6 mm muss "
                                "größer als 6 und höchstens 25 mm sein (Dickenbereich von OSB 3)"),
            std::string::npos)
      << run.transcript;
}

}  // namespace

namespace {

// One field of the fastener sheet: its screen point and its message words
// after the value.
struct Blattfeld {
  const char* name;  // as the range names it
  int x, y;
  const char* bereich;
};

// Each kind of the fastener sheet with every field it lets the user type
// ("freie Parameter" on; the nail with rope effect, the screw with washer
// and "automatisch" off), 1e308 and 1e9 typed into each, OK, "bestätigen",
// "Ende"; then a new start on the saved file. Each typed value is refused
// with the field's range, so the file holds what the field held and is
// read back without a message. Before, a_v = 1e308 was stored as "inf"
// (rounded to hundredths by a_v · 100, which overflowed) and a_v = 1e9 as
// 1000000000.00, and the next start refused the file ("Wert VM_Abstand:
// \"inf\" ist keine endliche Zahl", "1e+09 liegt außerhalb von 0 bis
// 100000"); the staple's angle, f_u,k, d_1 and d_u took any finite value
// as well.
TEST_F(Fastener_Dimensions_Pages, HugeTypedValuesAreRefusedBeforeAnythingIsStored) {
  const char* const av = " liegt außerhalb von 10 bis 1000 mm";
  const char* const d = " muss größer als 0 und höchstens 30 mm sein";
  const char* const l = " muss größer als 0 und höchstens 1000 mm sein";
  const char* const kopf = " liegt außerhalb von 0 bis 100 mm";
  const char* const lef = " liegt außerhalb von 0 bis 1000 mm";
  // The wire strength's entry admits the 0 of kinds without one; a kind
  // with one is held to 100 N/mm² by the field's rule after the entry.
  const char* const fu = " liegt außerhalb von 0 bis 2000 N/mm²";
  const char* const d1 = " liegt außerhalb von 0 bis 30 mm";
  const struct {
    const char* art;
    std::string vorher;  // the sheet opened, the kind and its boxes chosen
    std::vector<Blattfeld> felder;
  } faelle[] = {
      {"Nagel",
       kBlatt + Click_At(519, 455) + Click_At(760, 392),
       {{"Abstand av", 306, 556, av},
        {"Durchmesser d", 550, 480, d},
        {"Länge l", 550, 500, l},
        {"Kopfdurchmesser dk", 672, 480, kopf},
        {"wirksame Länge lef", 691, 500, lef}}},
      {"Klammer",
       kBlatt + Click_At(271, 302) + Click_At(517, 544),
       {{"Klammerrücken-Faserwinkel β", 560, 495, " liegt außerhalb von 0 bis 90 °"},
        {"Zugfestigkeit fuk", 572, 519, fu},
        {"Durchmesser d", 573, 569, d},
        {"Länge l", 573, 589, l},
        {"Rückenbreite br", 691, 569, kopf},
        {"wirksame Länge lef", 691, 589, lef}}},
      {"Holzschraube",
       kBlatt + Click_At(271, 320) + Click_At(517, 519) + Click_At(517, 582),
       {{"Zugfestigkeit fuk", 572, 494, fu},
        {"Scheibendurchmesser du", 559, 557, " liegt außerhalb von -1 bis 200 mm"},
        {"Durchmesser d", 572, 607, d},
        {"Länge l", 572, 627, l},
        {"Kerndurchmesser d1", 691, 607, d1},
        {"Kopfdurchmesser dk", 691, 627, kopf},
        {"wirksame Länge lef", 691, 648, lef}}},
      {"Sondernagel",
       kBlatt + Click_At(271, 432) + Click_At(517, 480),
       {{"Zugfestigkeit fuk", 572, 455, fu},
        {"Durchmesser d", 572, 504, d},
        {"Länge l", 572, 524, l},
        {"Kopfdurchmesser dk", 691, 504, kopf},
        {"wirksame Länge lef", 691, 524, lef}}},
      // The nail-laminated wall 18: the spacing along the lamellae.
      {"Brettstapelholz 18",
       "tab 2\ndblclick 919 265\n" + Click_At(725, 266) + Click_At(796, 470),
       {{"Abstand av", 306, 556, av}}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.art);
    std::string ereignisse = f.vorher;
    for (const Blattfeld& feld : f.felder)
      for (const char* wert : {"1e308", "1e9"}) ereignisse += Type_Into(feld.x, feld.y, wert);
    const Page_Run run = Run_Example(ereignisse + kOK_bestaetigen);
    ASSERT_EQ(run.exit_code, 0) << run.transcript;
    int meldungen = 0;
    for (std::size_t at = run.transcript.find("MESSAGE Fehler"); at != std::string::npos;
         at = run.transcript.find("MESSAGE Fehler", at + 1))
      ++meldungen;
    EXPECT_EQ(meldungen, 2 * static_cast<int>(f.felder.size())) << run.transcript;
    for (const Blattfeld& feld : f.felder)
      for (const char* zahl : {"1e+308", "1000000000"}) {
        const std::string says =
            std::string(feld.name) + ": " + zahl + feld.bereich + "; der bisherige Wert bleibt.";
        EXPECT_NE(run.transcript.find(says), std::string::npos) << says << "\n" << run.transcript;
      }
    EXPECT_FALSE(kuvo_test::Has_Nonfinite_Number(run.project));
    std::string why;
    EXPECT_TRUE(Reads_Back_Identically(run, &why)) << why;
  }
}

}  // namespace
