// The number fields of the timber, solid-timber and steel pages of the
// example building, typed into by event script: every bad kind of text is
// refused (or clamped where the field clamps) with a message, nothing
// non-finite reaches the document or the saved project file, and the saved
// file reads back identically. Field positions: the page code's coordinates
// plus the sheet's origin, checked on screenshots at 1280 × 1024.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/page_input_fixture.h"

namespace {

using kuvo_test::Click_At;
using kuvo_test::Page_Run;
using kuvo_test::Type_Into;

constexpr int kBestaetigen_x = 994, kBestaetigen_y = 248;  // "bestätigen" of the property sheet
constexpr int kMaterial_x = 724, kNachweis_x = 828, kTab_y = 266;

struct Feld {
  const char* name;
  int x, y;
  bool nimmt_0;       // 0 lies in the range and is the field's value already (no change, no message)
  bool nimmt_minus1;  // -1 lies in the range (taken without a message)
};

struct Seite {
  const char* element;
  int x, y;       // double click on the plan (tab 2)
  int tab_x;      // the page's tab
  std::vector<Feld> felder;
};

// The pages and their number fields.
const std::vector<Seite>& Seiten() {
  static const std::vector<Seite> s = {
      {"Holztafel 15, Material", 470, 801, kMaterial_x,
       {{"Rippen außen b", 326, 565, false, false},
        {"Rippen außen h", 378, 565, false, false},
        {"Rippen innen b", 323, 791, false, false},
        {"Gurt oben b", 473, 527, false, false},
        {"Gurt unten b", 473, 715, false, false},
        {"Beplankung hinten t", 612, 595, false, false},
        {"Rippenabstand", 897, 356, false, false},
        {"Überstand links", 897, 406, true, false},
        {"Überstand rechts", 897, 452, true, false}}},
      {"Holztafel 15, Nachweis", 470, 801, kNachweis_x,
       {{"Stöße horizontal", 413, 596, true, false}, {"Stöße vertikal", 413, 618, true, false}}},
      {"Holzstütze 16", 604, 840, kMaterial_x, {{"b", 432, 387, false, false}, {"d", 432, 412, false, false}}},
      {"Vollholzwand 18", 919, 265, kMaterial_x,
       {{"Wanddicke", 293, 659, false, false}, {"Lamellendicke", 862, 411, false, false}}},
      {"Stahlverband 19", 1076, 300, kMaterial_x,
       {{"Höhe", 363, 546, false, false}, {"Rundstahl î", 582, 602, false, false}}},
      {"Stahlstütze 20", 841, 840, kMaterial_x, {{"Höhe", 512, 436, false, false}}},
  };
  return s;
}

// Every page opened, `text` typed into each of its fields (or each field
// emptied when text is empty), confirmed; the sheet left on the material
// page for the next element.
std::string Alle_Felder(const std::string& text) {
  std::string e = "tab 2\n";
  for (const Seite& s : Seiten()) {
    e += "dblclick " + std::to_string(s.x) + " " + std::to_string(s.y) + "\n";
    e += Click_At(s.tab_x, kTab_y);
    for (const Feld& f : s.felder) e += text.empty() ? kuvo_test::Empty_Field(f.x, f.y) : Type_Into(f.x, f.y, text);
    e += Click_At(kMaterial_x, kTab_y) + Click_At(kBestaetigen_x, kBestaetigen_y);
  }
  return e;
}

// Messages a bad text must give: one per field, except where the value is
// in range and left as it was ("0" in a field holding 0) or taken ("-1" in
// a field that admits negative values).
int Erwartete_Meldungen(const std::string& text) {
  int n = 0;
  for (const Seite& s : Seiten())
    for (const Feld& f : s.felder) {
      if ((text == "0" || text == "-0") && f.nimmt_0) continue;
      if (text == "-1" && f.nimmt_minus1) continue;
      ++n;
    }
  return n;
}

int Zaehle(const std::string& text, const std::string& was) {
  int n = 0;
  for (std::size_t at = text.find(was); at != std::string::npos; at = text.find(was, at + 1)) ++n;
  return n;
}

class Holz_Stahl_Pages : public kuvo_test::Page_Input_Test {};

TEST_F(Holz_Stahl_Pages, EveryBadTextIsRefusedWithAMessageInEveryField) {
  // Every page opened and confirmed with nothing typed: what a refused
  // value must leave behind.
  const Page_Run offen = Run_Example(Alle_Felder("1.234,5"));
  ASSERT_EQ(offen.exit_code, 0);
  std::string why;
  EXPECT_TRUE(Reads_Back_Identically(offen, &why)) << why;
  std::vector<std::string> texte = kuvo_test::Bad_Number_Texts();
  texte.push_back("");  // the emptied field
  for (const std::string& text : texte) {
    SCOPED_TRACE("typed: \"" + text.substr(0, 20) + "\"");
    const Page_Run run = Run_Example(Alle_Felder(text));
    ASSERT_EQ(run.exit_code, 0);
    EXPECT_EQ(Zaehle(run.transcript, "MESSAGE Fehler"), Erwartete_Meldungen(text)) << run.transcript;
    EXPECT_FALSE(kuvo_test::Has_Nonfinite_Number(run.document));
    EXPECT_FALSE(kuvo_test::Has_Nonfinite_Number(run.project));
    EXPECT_NE(run.document.find("Nachweis"), std::string::npos) << "no document";
    // Refused everywhere: the file of the untouched pages. Clamped or taken
    // somewhere (1e308 in a joint count): read back.
    if (run.project != offen.project) {
      EXPECT_TRUE(Reads_Back_Identically(run, &why)) << why;
    }
  }
}

// Reproduction: steel wall 19, height "nan" typed exactly as the report
// did; the saved file held "nan" at the height and the next start refused
// the element. Now the editor keeps 3.20 m and says why.
TEST_F(Holz_Stahl_Pages, SteelWallHeightNanIsRefused) {
  const std::string events = "tab 2\ndblclick 1076 300\n" + Type_Into(362, 546, "nan") +
                             Click_At(kBestaetigen_x, kBestaetigen_y);
  const Page_Run run = Run_Example(events);
  ASSERT_EQ(run.exit_code, 0);
  EXPECT_NE(run.transcript.find("»nan« ist keine gültige Zahl; der bisherige Wert bleibt."), std::string::npos)
      << run.transcript;
  EXPECT_FALSE(kuvo_test::Has_Nonfinite_Number(run.project));
  EXPECT_NE(run.project.find(" 3.20 1\n"), std::string::npos) << "height 3.20 m kept";
  std::string why;
  EXPECT_TRUE(Reads_Back_Identically(run, &why)) << why;
}

// Reproduction: timber frame wall 15, stud spacing "-0" was stored as
// 0.01 cm without a message (236 % instead of 48 %), and a sheathing of
// 1e9 mm was taken. Both are refused now: the document is the one of the
// wall opened and confirmed with nothing typed (spacing 62.5 cm, t = 15 mm).
TEST_F(Holz_Stahl_Pages, TimberStudSpacingMinusZeroAndHugeSheathingAreRefused) {
  const std::string oeffnen = "tab 2\ndblclick 470 801\n";
  const std::string zu = Click_At(kBestaetigen_x, kBestaetigen_y);
  const Page_Run unveraendert = Run_Example(oeffnen + zu);
  const Page_Run run = Run_Example(oeffnen + Type_Into(897, 356, "-0") + Type_Into(612, 595, "1e9") + zu);
  ASSERT_EQ(run.exit_code, 0);
  EXPECT_NE(run.transcript.find("Rippenabstand: 0 muss größer als 0 und höchstens 500 cm sein; der bisherige Wert bleibt."),
            std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("Beplankungsdicke t: 1000000000 muss größer als 0 und höchstens 100 mm sein"),
            std::string::npos)
      << run.transcript;
  EXPECT_EQ(run.document, unveraendert.document);
  EXPECT_EQ(run.project, unveraendert.project);
}

// One valid value per page reaches the saved file and the document.
TEST_F(Holz_Stahl_Pages, ValidValuesAreTaken) {
  const std::string zu = Click_At(kMaterial_x, kTab_y) + Click_At(kBestaetigen_x, kBestaetigen_y);
  const std::string events = "tab 2\ndblclick 470 801\n" + Type_Into(897, 356, "50") + zu +
                             "dblclick 604 840\n" + Type_Into(432, 387, "14") + zu +
                             "dblclick 1076 300\n" + Type_Into(363, 546, "3.05") + zu;
  const Page_Run before = Run_Example("");
  const Page_Run run = Run_Example(events);
  ASSERT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.transcript.find("MESSAGE Fehler"), std::string::npos) << run.transcript;
  EXPECT_NE(run.project.find(" 3.05 1\n"), std::string::npos);
  EXPECT_NE(run.project.find(" 50.00 0.00 0.00\n"), std::string::npos);  // Rippenabstand, Überstände
  EXPECT_NE(run.project.find(" 14.00 12.00\n"), std::string::npos);      // Stütze b, d
  EXPECT_NE(run.document, before.document);
  std::string why;
  EXPECT_TRUE(Reads_Back_Identically(run, &why)) << why;
}

}  // namespace

namespace {

class Ende_Rechenfehler : public kuvo_test::Page_Input_Test {};

// Reproduction: a project file whose wall 15 has the length 0 (both ends at
// (1, 8)). "Ende" calculated, the splitting stopped with its error 2 and the
// program ended without a document and without a word. Now the user is told
// which wall and where to mend it; as before no document is written, since
// "Ende" writes it only after a successful calculation.
TEST_F(Ende_Rechenfehler, WallOfLengthZeroIsNamed) {
  std::string projekt = kuvo_test::Page_Read(std::string(KUVO_SOURCE_DIR) + "/examples/haus1/HAUS1.INP");
  const std::string vorher = " 15 -1 0 0 0 2.500000 0.150000 0.000000 1.000000 8.000000 3.500000 8.000000";
  const std::string nachher = " 15 -1 0 0 0 0.000000 0.150000 0.000000 1.000000 8.000000 1.000000 8.000000";
  const std::size_t at = projekt.find(vorher);
  ASSERT_NE(at, std::string::npos);
  projekt.replace(at, vorher.size(), nachher);
  const Page_Run run = Run_Example("", projekt);
  ASSERT_EQ(run.exit_code, 0);
  EXPECT_NE(run.transcript.find("MESSAGE Fehler\n"
                                "| Die Länge mindestens einer Wandscheibe ist gleich 0\n"
                                "| Wandscheibe 15 hat die Länge 0.\n"
                                "| Bereinigen Sie den Missstand unter Register: Wandscheiben - Seite: Wandscheiben.\n"
                                "| Die Berechnung ist nicht möglich; es wurde kein Dokument geschrieben.\n"),
            std::string::npos)
      << run.transcript;
  EXPECT_TRUE(run.document.empty());
}

}  // namespace

namespace {

class Stahl_Profil_Fehlt : public kuvo_test::Page_Input_Test {};

// Reproduction: the name of the example's profile IPE400 damaged to IPX400
// in the project's profile list, so that the profile catalogue no longer
// holds it. The steel wall 19 and the steel column 20 were checked with the
// values of no catalogue section; now both are "nicht nachgewiesen" with
// the profile named, in every table of the check and in the summary.
TEST_F(Stahl_Profil_Fehlt, MembersOfAProfileNotInTheCatalogueAreNotProved) {
  std::string projekt = kuvo_test::Page_Read(std::string(KUVO_SOURCE_DIR) + "/examples/haus1/HAUS1.INP");
  const std::size_t liste = projekt.find("#QLISTS");
  ASSERT_NE(liste, std::string::npos);
  const std::size_t at = projekt.find("IPE400", liste);
  ASSERT_NE(at, std::string::npos);
  projekt.replace(at, 6, "IPX400");
  const Page_Run run = Run_Example("", projekt);
  ASSERT_EQ(run.exit_code, 0);
  // Each row names it over the value columns ("╬{╬Z}", the markup byte 0xCE
  // of the document's code page): beams, posts and support reactions of the
  // bracing, the column.
  EXPECT_EQ(Zaehle(run.document, "   19   \xCE{\xCEZ}nicht nachgewiesen: Profil IPX400 nicht gefunden"), 3);
  EXPECT_EQ(Zaehle(run.document, "   20   \xCE{\xCEZ}nicht nachgewiesen: Profil IPX400 nicht gefunden"), 1);
  EXPECT_NE(run.document.find("nicht nachgewiesen: Profil nicht gefunden"), std::string::npos);
}

}  // namespace

namespace {

class Vollholz_Lamelle_Null : public kuvo_test::Page_Input_Test {};

// Reproduction: the dowel-laminated wall 18 of the example with a lamella
// thickness of 0 in the project file was calculated with it, silently. Now
// the start names the field and its range, and the wall is not calculated
// (its stiffness is refused with the same reason).
TEST_F(Vollholz_Lamelle_Null, ZeroLamellaIsReportedAndNotCalculated) {
  std::string projekt = kuvo_test::Page_Read(std::string(KUVO_SOURCE_DIR) + "/examples/haus1/HAUS1.INP");
  const std::size_t wand = projekt.find("\n18 1 0 5\n");
  ASSERT_NE(wand, std::string::npos);
  for (const std::string& zeile : {std::string(" 1  60.000000 0 5 0\n"), std::string("0 0 5 60.000000 0.000000\n")}) {
    const std::size_t at = projekt.find(zeile, wand);
    ASSERT_NE(at, std::string::npos);
    projekt.replace(at, zeile.size(), std::string(zeile).replace(zeile.find("60.000000"), 9, "0.000000"));
  }
  // "Ende" answers the question before the save; its message names the stop
  // (the error page breaks the reason into lines; before, the host noted it
  // shortened there).
  const Page_Run run = Run_Example("tab 5\nclick \"Ende\"\nanswer ja\n", projekt);
  EXPECT_NE(run.transcript.find("Vollholzdaten der Wand 18: Lamellendicke = 0 mm liegt außerhalb von 24 bis 99 mm"),
            std::string::npos)
      << run.transcript;
  EXPECT_NE(run.transcript.find("Wandscheibe 18: Steifigkeitskennwerte nicht ermittelbar (Materialdaten fehlerhaft"),
            std::string::npos);
}

}  // namespace

namespace {

class Stahl_Guete_Blatt : public kuvo_test::Page_Input_Test {
 protected:
  // The example with the posts' grade (the second number of the line after
  // the element's material line `element_zeile`) set to `guete`.
  static std::string Mit_Stiel_Guete(const std::string& element_zeile, int guete) {
    std::string projekt = kuvo_test::Page_Read(std::string(KUVO_SOURCE_DIR) + "/examples/haus1/HAUS1.INP");
    const std::string vorher = element_zeile + "    0 3 3 3 ";
    const std::size_t at = projekt.find(vorher);
    EXPECT_NE(at, std::string::npos) << element_zeile;
    if (at != std::string::npos)
      projekt.replace(at, vorher.size(), element_zeile + "    0 " + std::to_string(guete) + " 3 3 ");
    return projekt;
  }
};

struct Guete_Fall {
  int index;
  const char* name;
};
constexpr Guete_Fall kHohe_Gueten[] = {{9, "S355 M/ML"}, {10, "S420 M/ML"}, {11, "S460 M/ML"}};

// Reproduction: column 20 holding S355 M/ML, S420 M/ML or S460 M/ML (grades
// 9 to 11, which the files and the checks take) showed "S235 (St37)" on its
// sheet, and confirming the sheet saved grade 0 without a word (S420 M/ML:
// χ 0.5045 became 0.6854 of S235). Now the sheet offers every grade: opened
// and confirmed, the column keeps its grade in the saved file, and the
// document is the one of the project whose sheet was not opened.
TEST_F(Stahl_Guete_Blatt, ColumnKeepsEveryGradeWhenItsSheetIsConfirmed) {
  for (const Guete_Fall& g : kHohe_Gueten) {
    SCOPED_TRACE(g.name);
    const std::string projekt = Mit_Stiel_Guete("\n20 1 1 3\n", g.index);
    const Page_Run zu = Run_Example("", projekt);
    const Page_Run run =
        Run_Example("tab 2\ndblclick 841 840\n" + Click_At(kBestaetigen_x, kBestaetigen_y), projekt);
    ASSERT_EQ(run.exit_code, 0);
    EXPECT_NE(run.project.find("\n20 1 1 3\n    0 " + std::to_string(g.index) + " 3 3 "), std::string::npos);
    EXPECT_NE(run.document.find(std::string("IPE400   ") + g.name), std::string::npos) << g.name;
    EXPECT_TRUE(run.document == zu.document) << "the document differs from the one of the sheet not opened";
  }
}

// Reproduction of the usual way there: bracing 19 with posts of "S420
// M/ML" (the bracing page offers it), switched to "Pendelstütze" on its
// sheet and confirmed, became a column of S235 (St37). Now the column keeps
// the posts' grade.
TEST_F(Stahl_Guete_Blatt, BracingSwitchedToAColumnKeepsThePostsGrade) {
  const std::string projekt = Mit_Stiel_Guete("\n19 1 0 3\n", 10);
  // The kind's list ("Wandscheibe", "Pendelstütze") opened, the next entry
  // taken with Enter, which goes on to the material's list: Esc leaves it
  // at "Stahl".
  const std::string pendelstuetze = Click_At(320, 250) + "key Down\nkey Enter\nkey Esc\n";
  const Page_Run run = Run_Example(
      "tab 2\ndblclick 1076 300\n" + pendelstuetze + Click_At(kBestaetigen_x, kBestaetigen_y), projekt);
  ASSERT_EQ(run.exit_code, 0);
  EXPECT_NE(run.project.find("\n19 1 1 3\n    0 10 3 3 "), std::string::npos) << run.transcript;
  EXPECT_EQ(run.project.find("\n19 1 0 3\n"), std::string::npos) << "still a bracing";
  EXPECT_NE(run.document.find("IPE400   S420 M/ML"), std::string::npos);
}

}  // namespace
