// Every sheet and page of the program opened, looked through and confirmed
// without typing or choosing anything changes no stored value: the saved
// project file and the document are byte for byte those of a run that did
// not open them. A value changes only by a user's choice.
//
// Screen points (1280 × 1024) of an element's sheet: its registers and
// buttons (tests/page_input_fixture.h); the kind list (583, 251) and its
// rows at x 480. A sheet of the timber library (fastener sheet) is
// confirmed with "click 8" (its OK), the profile program with its OK in
// its part of the script.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "tests/page_input_fixture.h"

namespace {

using kuvo_test::Click_At;
using kuvo_test::kAbbrechen;
using kuvo_test::kBestaetigen;
using kuvo_test::kLasten;
using kuvo_test::kMaterial;
using kuvo_test::kNachweis;
using kuvo_test::Page_Read;
using kuvo_test::Page_Run;
// The fastener sheet (a sheet of the timber library) confirmed with OK.
const std::string kVM_OK = "click 8\n";
// The profile program started by the button at the point (or the first
// "Profilmanager" of the page), confirmed with OK.
std::string Profilmanager(const std::string& knopf = "click \"Profilmanager\"\n") {
  return knopf + "tool PROFILE\nclick \"OK\"\nend-tool\n";
}

// The lines of two files that differ, for the failure message (at most 12).
std::string Unterschiede(const std::string& a, const std::string& b) {
  std::vector<std::string> za, zb;
  for (auto [text, zeilen] : {std::pair{&a, &za}, std::pair{&b, &zb}}) {
    std::size_t at = 0;
    while (at < text->size()) {
      const std::size_t ende = text->find('\n', at);
      zeilen->push_back(text->substr(at, ende == std::string::npos ? std::string::npos : ende - at));
      if (ende == std::string::npos) break;
      at = ende + 1;
    }
  }
  std::string out;
  int n = 0;
  for (std::size_t i = 0; i < std::max(za.size(), zb.size()) && n < 12; ++i) {
    const std::string x = i < za.size() ? za[i] : "(none)";
    const std::string y = i < zb.size() ? zb[i] : "(none)";
    if (x == y) continue;
    out += "  line " + std::to_string(i + 1) + ": " + x + "\n       → " + y + "\n";
    ++n;
  }
  return out;
}

// A kind of a new element: its row in the kind list (x 480) and the sheets
// with an OK on its material and check pages.
struct Neue_Art {
  const char* name;
  int y;
  std::string material, nachweis;
  std::vector<std::string> blaetter;
};

class Sheets_Unchanged : public kuvo_test::Page_Input_Test {
 protected:
  void SetUp() override {
    Page_Input_Test::SetUp();
    profile_program_ = true;
  }
  // The run with the sheets opened and confirmed against the run without:
  // the same project file and document; every sheet named was shown.
  void Expect_Unchanged(const std::string& name, const std::string& ohne, const std::string& mit,
                        const std::vector<std::string>& blaetter, const std::string& projekt = "") {
    const Page_Run a = Run_Example(ohne, projekt);
    const Page_Run b = Run_Example(mit, projekt);
    ASSERT_EQ(a.exit_code, 0) << name << "\n" << a.transcript;
    ASSERT_EQ(b.exit_code, 0) << name << "\n" << b.transcript;
    ASSERT_FALSE(a.document.empty()) << name;
    for (const std::string& blatt : blaetter)
      EXPECT_NE(b.transcript.find("SHEET " + blatt), std::string::npos) << name << ": " << blatt << "\n"
                                                                        << b.transcript;
    EXPECT_TRUE(b.project == a.project) << name << ": the project file changed\n"
                                        << Unterschiede(a.project, b.project);
    EXPECT_TRUE(b.document == a.document) << name << ": the document changed\n"
                                          << Unterschiede(a.document, b.document);
  }
  // A new element (`neu`: made, its sheet open at the kind list) of one
  // kind, confirmed, then opened again by `wieder`: looked through and
  // confirmed against cancelled (the double click marks it in both runs).
  void Expect_New_Unchanged(const std::string& was, const std::string& neu, const std::string& wieder,
                            const Neue_Art& a) {
    SCOPED_TRACE(a.name);
    const std::string gewaehlt =
        neu + "mouse 480 " + std::to_string(a.y) + " move\n" + Click_At(480, a.y) + kBestaetigen + wieder;
    std::vector<std::string> blaetter = a.blaetter;
    blaetter.push_back("individuelle Eigenschaften (Objekt 23)");
    Expect_Unchanged(was + a.name, gewaehlt + kAbbrechen,
                     gewaehlt + kLasten + kMaterial + a.material + kNachweis + a.nachweis + kBestaetigen, blaetter);
  }
};

// The name of a kind's ctest entry: its name on the list.
template <class Table>
std::string Kind_Name(const ::testing::TestParamInfo<int>& info, const Table& table) {
  std::string name;
  for (char c : std::string(table[static_cast<std::size_t>(info.param)].name))
    name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

struct Element {
  int nummer;
  int x, y;                // a point of it on tab 2
  std::string material;    // sub-sheets of its material page, confirmed
  std::string nachweis;    // of its check page
  std::vector<std::string> blaetter;  // the sub-sheets shown
};

// The twenty-two walls and columns of the example: masonry 1–9, 12, 13
// and column 14, user-defined columns 10 and 11, timber frame wall 15 and
// timber column 16, cross-laminated wall 17, nail-laminated wall 18, steel
// bracing 19 and column 20, concrete wall 21 and column 22. Each opened,
// its three pages looked at, each sheet with an OK on them confirmed, and
// confirmed; against the same element opened and cancelled (a double click
// marks it). Before, three of them changed: user-defined columns 10 and 11
// (their page turned V_min,d = 0.00 into -0.01, saved and printed), steel
// bracing 19 and column 20 (their check page wrote λ̄, χ and the derived
// curve "b" over the file's 1.0, 1.0 and "a"), and column 20 with its
// profile program (which showed IPE 80, the first of its catalogue, and OK
// put it in place of IPE 400).
const std::string kVM = "Verbindungsmittel";
const std::string kPM = "JZT - Profilmanager";

const Element kElemente[] = {
  {1, 470, 180, "", "", {}},
  {2, 1050, 180, "", "", {}},
  {3, 500, 948, "", "", {}},
  {4, 1080, 948, "", "", {}},
  {5, 259, 400, "", "", {}},
  {6, 259, 850, "", "", {}},
  {7, 1185, 650, "", "", {}},
  {8, 722, 600, "", "", {}},
  {9, 500, 564, "", "", {}},
  {10, 959, 565, "", "", {}},
  {11, 486, 761, "", "", {}},
  {12, 957, 850, "", "", {}},
  {13, 950, 406, "", "", {}},
  {14, 486, 368, "", "", {}},
  {15, 470, 801, "", Click_At(330, 505) + kVM_OK, {kVM}},
  {16, 604, 840, "", "", {}},
  {17, 408, 400, "", "", {}},
  {18, 919, 265, Click_At(796, 470) + kVM_OK, "", {kVM}},
  {19, 1076, 450, Profilmanager() + Profilmanager(Click_At(669, 422)), "", {kPM}},
  {20, 841, 840, Profilmanager(), "", {kPM}},
  {21, 550, 682, "", "", {}},
  {22, 880, 643, "", "", {}},
};

// One test per element, so that each stays well under the time limit of a
// busy machine.
class Sheets_Unchanged_Element : public Sheets_Unchanged, public ::testing::WithParamInterface<int> {};

TEST_P(Sheets_Unchanged_Element, EveryElementOfTheExampleKeepsItsValues) {
  const Element& e = kElemente[GetParam()];
  const std::string oeffnen = "tab 2\ndblclick " + std::to_string(e.x) + " " + std::to_string(e.y) + "\n";
  std::vector<std::string> blaetter = e.blaetter;
  blaetter.push_back("individuelle Eigenschaften (Objekt " + std::to_string(e.nummer) + ")");
  Expect_Unchanged("element " + std::to_string(e.nummer), oeffnen + kAbbrechen,
                   oeffnen + kLasten + kMaterial + e.material + kNachweis + e.nachweis + kBestaetigen, blaetter);
}

INSTANTIATE_TEST_SUITE_P(Example, Sheets_Unchanged_Element,
                         ::testing::Range(0, static_cast<int>(sizeof kElemente / sizeof kElemente[0])));

// Wall 15 with the stud product "Steico Wall" (first row, 45/160 mm) and
// the stored b/h 8/12, which its check takes: before, every build of the
// material page copied the product's 4.50/16.00 into it (its chords 16 cm
// deep, the wall 0.19 m wide instead of 0.15).
TEST_F(Sheets_Unchanged, AStudProductKeepsTheStoredSection) {
  std::string projekt = Page_Read(std::string(KUVO_SOURCE_DIR) + "/examples/haus1/HAUS1.INP");
  const std::string satz = "\n15 1 0 0\n    301\n    1 0 1 5 2 0 0 5 5\n";
  const std::size_t at = projekt.find(satz);
  ASSERT_NE(at, std::string::npos);
  projekt.replace(at, satz.size(), "\n15 1 0 0\n    301\n    1 0 1 5 2 -12 0 0 5\n");
  const std::string oeffnen = "tab 2\ndblclick 470 801\n";
  Expect_Unchanged("wall 15, Steico Wall", oeffnen + kAbbrechen,
                   oeffnen + kLasten + kMaterial + kNachweis + Click_At(330, 505) + kVM_OK + kBestaetigen,
                   {"individuelle Eigenschaften (Objekt 15)", "Verbindungsmittel"}, projekt);
}

// Wall 15 with a Simpson anchor nail CNA 4.0 × 50 (type code 45) on its
// back, the front its own (not "wie hinten"): a kind the fastener sheet
// does not offer. The page and the sheet keep the code. Before, the check
// page made every special nail the first of the classes (16), and the
// confirmation the class of the side's class fields: wall 15 was saved and
// checked with "Sondernagel 1A" after its page was only looked at.
TEST_F(Sheets_Unchanged, ASimpsonNailKeepsItsKind) {
  std::string projekt = Page_Read(std::string(KUVO_SOURCE_DIR) + "/examples/haus1/HAUS1.INP");
  const std::size_t wand = projekt.find("\n15 1 0 0\n");
  ASSERT_NE(wand, std::string::npos);
  for (const auto& [alt, neu] :
       {std::pair<std::string, std::string>{"    301\n    1 0 1 5 2 0 0 5 5\n", "    301\n    0 0 1 5 2 0 0 5 5\n"},
        {"    15.00 100.00 2.80 7.00 65.00 65.00 0.00 0.00\n    0 0 0 0 4\n",
         "    15.00 100.00 4.00 8.00 50.00 40.00 0.00 0.00\n    45 0 0 0 4\n"}}) {
    const std::size_t at = projekt.find(alt, wand);
    ASSERT_NE(at, std::string::npos);
    projekt.replace(at, alt.size(), neu);
  }
  const std::string oeffnen = "tab 2\ndblclick 470 801\n";
  Expect_Unchanged("wall 15, Simpson CNA", oeffnen + kAbbrechen,
                   oeffnen + kLasten + kMaterial + kNachweis + Click_At(330, 505) + kVM_OK + kBestaetigen,
                   {"individuelle Eigenschaften (Objekt 15)", "Verbindungsmittel"}, projekt);
}

// A new wall of every material (tool "neue Wand erzeugen", placed at (641,
// 561), its sheet opened by a double click, the kind chosen from the list,
// confirmed), opened again, its pages looked at, the sheets on them with
// an OK confirmed, confirmed: the same as the wall confirmed once.
std::vector<Neue_Art> Neue_Wandarten() {
  return {{"Holztafel", 268, "", Click_At(330, 505) + kVM_OK, {"Verbindungsmittel"}},
          {"Mauerwerk", 281, "", "", {}},
          {"Stahlbeton", 295, "", "", {}},
          {"Stahlverband", 307, Profilmanager() + Profilmanager(Click_At(669, 422)), "", {"JZT - Profilmanager"}},
          {"frei", 320, "", "", {}},
          {"Vollholzwand", 333, "", "", {}}};
}

// One ctest entry per material, so that each stays well under the time
// limit of a busy machine.
class Sheets_Unchanged_New_Wall : public Sheets_Unchanged, public ::testing::WithParamInterface<int> {};

TEST_P(Sheets_Unchanged_New_Wall, ANewWallOfEveryMaterialKeepsItsValues) {
  const std::string neu = "tab 2\n" + Click_At(205, 69) + "mouse 640 560 move\nmouse 641 561 move\n" +
                          Click_At(641, 561) + "dblclick 660 561\n" + kMaterial + "mouse 583 251 move\n" +
                          Click_At(583, 251);
  Expect_New_Unchanged("new wall ", neu, "dblclick 660 561\n", Neue_Wandarten()[static_cast<std::size_t>(GetParam())]);
}

INSTANTIATE_TEST_SUITE_P(Material, Sheets_Unchanged_New_Wall,
                         ::testing::Range(0, static_cast<int>(Neue_Wandarten().size())),
                         [](const ::testing::TestParamInfo<int>& info) { return Kind_Name(info, Neue_Wandarten()); });

// A new column of every material: a new wall placed at (700, 430) (its
// start, where the column stands, at (553, 429) clear of the other
// elements), made "Pendelstütze" in the first list (319, 282) and given
// the kind from the second (rows at x 480), confirmed; then opened again,
// its pages looked at, the profile program of a steel column confirmed,
// confirmed: the same as the column confirmed once.
std::vector<Neue_Art> Neue_Stuetzenarten() {
  return {{"Holz", 268, "", "", {}},
          {"Mauerwerk", 281, "", "", {}},
          {"Stahlbeton", 295, "", "", {}},
          {"Stahl", 307, Profilmanager(), "", {"JZT - Profilmanager"}},
          {"frei", 320, "", "", {}}};
}

class Sheets_Unchanged_New_Column : public Sheets_Unchanged, public ::testing::WithParamInterface<int> {};

TEST_P(Sheets_Unchanged_New_Column, ANewColumnOfEveryMaterialKeepsItsValues) {
  const std::string neu = "tab 2\n" + Click_At(205, 69) + "mouse 699 429 move\nmouse 700 430 move\n" +
                          Click_At(700, 430) + "dblclick 650 430\n" + kMaterial + "mouse 420 251 move\n" +
                          Click_At(420, 251) + "mouse 319 282 move\n" + Click_At(319, 282) +
                          "mouse 583 251 move\n" + Click_At(583, 251);
  Expect_New_Unchanged("new column ", neu, "dblclick 553 429\n",
                       Neue_Stuetzenarten()[static_cast<std::size_t>(GetParam())]);
}

INSTANTIATE_TEST_SUITE_P(Material, Sheets_Unchanged_New_Column,
                         ::testing::Range(0, static_cast<int>(Neue_Stuetzenarten().size())),
                         [](const ::testing::TestParamInfo<int>& info) { return Kind_Name(info, Neue_Stuetzenarten()); });

// A new solid timber wall is the first cross-laminated build-up, "70", of
// three layers of 70/3 mm: 70 mm thick and 0.07 m wide in the plan. Before,
// the layers were 23.3 mm: the wall was saved 69.9 mm thick and 0.0699 m
// wide, shown as "70".
TEST_F(Sheets_Unchanged, ANewSolidTimberWallIsSeventyMillimetresThick) {
  const std::string neu = "tab 2\n" + Click_At(205, 69) + "mouse 640 560 move\nmouse 641 561 move\n" +
                          Click_At(641, 561) + "dblclick 660 561\n" + kMaterial + "mouse 583 251 move\n" +
                          Click_At(583, 251) + "mouse 480 333 move\n" + Click_At(480, 333) + kBestaetigen;
  const Page_Run run = Run_Example(neu);
  ASSERT_EQ(run.exit_code, 0) << run.transcript;
  EXPECT_NE(run.project.find("\n 23 -1 0 0 0 3.750000 0.070000 0.000000 "), std::string::npos) << run.project;
  EXPECT_NE(run.project.find("\n23 1 0 5\n8 0 0 0 1 1 70.000000 "), std::string::npos);
}

// The pages and sheets of the building model (tab 1), of the loads (tab
// 4), of the slab (tab 2) and the print options, looked through and
// confirmed without a change.
struct Fall {
  const char* name;
  std::string ohne, mit;
  std::vector<std::string> blaetter;
};

std::vector<Fall> Modell_Faelle() {
  return {
      {"tab 1 pages", "",
       "click \"Windlasten\"\nclick \"Wind von links\"\nclick \"Wind von rechts\"\nclick \"Wind von vorne\"\n"
       "click \"Wind von hinten\"\nclick \"Zusammenfassung\"\nclick \"Bremslasten\"\nclick \"Erddruck\"\n"
       "click \"Erdbebenlasten\"\nclick \"Imperfektionen\"\nclick \"Steifigkeiten\"\nclick \"Gebäudemodell\"\n",
       {}},
      // Automatic earthquake loads chosen in both runs; the sheet of the
      // spectral acceleration confirmed, the two sheets of explanations
      // closed.
      {"earthquake sheets", "click \"Erdbebenlasten\"\nclick \"automatisch\"\n",
       "click \"Erdbebenlasten\"\nclick \"automatisch\"\n" + Click_At(446, 455) + "key Enter\n" +
           Click_At(446, 382) + "key Enter\n" + Click_At(227, 420) + "key Enter\n",
       {"Ermittlung der spektralen Antwortbeschleunigung", "Erläuterungen"}},
      // The roof sheet has no OK: the roof the building has chosen again.
      {"roof", "", Click_At(550, 252) + Click_At(583, 439), {"Auswahl der Dachformen"}},
      {"annex sheet", "", Click_At(910, 745) + "click \"OK\"\n", {"Nationale Anwendungsdokumente"}},
      {"tab 4 editors", "",
       "tab 4\nclick \"1: ständige Lasten\"\nclick \"1: Eigengewicht\"\nclick \"2: Verkehrslasten\"\n"
       "click \"2: Verkehr\"\nclick \"3: Windlasten\"\nclick \"3: Wind von links (zentrisch)\"\n"
       "click \"Gesamtbelastung\"\nclick \"Lasten\"\nclick \"1: Eigengewicht\"\nclick \"bearbeiten\"\nkey Enter\n"
       "click \"2: Verkehr\"\nclick \"bearbeiten\"\nkey Enter\nclick \"Laststruktur\"\n",
       {"Zusammenstellung der lotrechten Eigengewichtslasten in Lastfall 1: Eigengewicht",
        "Zusammenstellung der lotrechten Verkehrslasten in Lastfall 2: Verkehr"}},
      {"slab schemes", "",
       "tab 2\nclick \"Deckenplatte\"\n" + Click_At(91, 132) +
           "key Enter\nclick \"Aussparungen\"\nkey Enter\nclick \"Lasteinflussflächen\"\nkey Enter\n"
           "click \"tabellarisch\"\nclick \"grafisch\"\nclick \"Wandscheiben\"\n",
       {"Bezeichnung", "Fehlflächen definieren"}},
      {"print options", "click \"drucken\"\nclick \"im Viewer einsehen\"\n",
       "click \"drucken\"\nclick \"optionale Einstellungen\"\nkey Enter\nclick \"im Viewer einsehen\"\n",
       {"Optionen zur Systemdruckliste"}},
  };
}

// One ctest entry per page or sheet group.
class Sheets_Unchanged_Model : public Sheets_Unchanged, public ::testing::WithParamInterface<int> {};

TEST_P(Sheets_Unchanged_Model, TheModelLoadsSlabAndPrintSheetsKeepTheirValues) {
  const Fall f = Modell_Faelle()[static_cast<std::size_t>(GetParam())];
  Expect_Unchanged(f.name, f.ohne, f.mit, f.blaetter);
}

INSTANTIATE_TEST_SUITE_P(Sheets, Sheets_Unchanged_Model, ::testing::Range(0, static_cast<int>(Modell_Faelle().size())),
                         [](const ::testing::TestParamInfo<int>& info) { return Kind_Name(info, Modell_Faelle()); });

}  // namespace
