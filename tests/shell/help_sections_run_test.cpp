// F1 on every sheet of the program that has a help button or answers F1,
// and on every page of the main sheet, names the section of the user guide
// that is about that sheet or page: the example is walked through them the
// way a user opens them, F1 is pressed on each, and the message "Hilfe"
// that follows must name the expected topic and section (a table, one row a
// sheet). Before, F1 named nothing on "Bezeichnung", both "Zusammenstellung
// der lotrechten …" sheets, the "… speichern und laden" sheets of the
// material libraries, "Drucklisten", "Import/Export" and the profile
// program; "Erddruck" named the contents, "Bremslasten", "Erdbebenlasten"
// and "Imperfektionen" their parent section 3.4, and an element's page
// "Lasten" the section of its material; the roof shapes, the sorting of
// the table, the wall menu's sheets, the renumbering, the gust profile's
// curve, the earthquake explanations, the floor export options and the
// renaming of a data set answered F1 with nothing, and so did a wall's
// menu in the plan, the choice "UNDO oder REDO" and the "Warnung" that an
// annex set is missing. Clicks are at 1280 × 1024.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/page_input_fixture.h"

namespace {

using kuvo_test::kAbbrechen;
using kuvo_test::kLasten;
using kuvo_test::kMaterial;
using kuvo_test::kNachweis;

std::string Click(int x, int y) {
  const std::string at = std::to_string(x) + " " + std::to_string(y);
  return "mouse " + at + " move\nmouse " + at + " down\nmouse " + at + " up\n";
}

const std::string kF1 = "key F1\n";
const std::string kEsc = "key Esc\n";
const std::string kModel = "tab 1\n" + Click(80, 67);
const std::string kPlan = "tab 2\n" + Click(76, 67) + Click(26, 89);
const std::string kTable = "tab 2\n" + Click(76, 67) + Click(26, 107);
const std::string kSlab = "tab 2\n" + Click(76, 67) + Click(75, 133);

// The sections of docs/user-guide.md.
constexpr const char* kS_Model = "3.1 Page Gebäudemodell: dimensions, roof and design code";
constexpr const char* kS_Annexes = "3.2 Parameter der nationalen Anwendungsdokumente: national annexes";
constexpr const char* kS_Wind = "3.3 Windlasten: wind";
constexpr const char* kS_Braking = "3.4.1 Bremslasten: braking";
constexpr const char* kS_Earth = "3.4.2 Erddruck: earth pressure";
constexpr const char* kS_Earthquake = "3.4.3 Erdbebenlasten: earthquake";
constexpr const char* kS_Imperfection = "3.4.4 Imperfektionen: imperfection";
constexpr const char* kS_Stiffness = "3.5 Steifigkeiten: stiffnesses";
constexpr const char* kS_Plan = "4.1 Placing walls and columns in the plan";
constexpr const char* kS_Table = "4.2 The table of walls and columns";
constexpr const char* kS_Properties = "4.3 Properties and material of a wall";
constexpr const char* kS_Timber = "4.4 Holztafeln: timber frame walls";
constexpr const char* kS_Masonry = "4.5 Mauerwerk: masonry walls";
constexpr const char* kS_Concrete = "4.6 Stahlbeton: reinforced concrete walls";
constexpr const char* kS_Solid = "4.7 Vollholz: solid timber walls";
constexpr const char* kS_Steel = "4.8 Stahlverbände: steel bracings";
constexpr const char* kS_Profile = "4.9 Choosing a steel profile: Profilmanager";
constexpr const char* kS_Userdef = "4.10 Freies Material: user-defined walls";
constexpr const char* kS_Columns = "4.11 Pendelstützen: columns";
constexpr const char* kS_Own = "4.12 Own materials and fasteners";
constexpr const char* kS_DataSets = "4.12.1 Named data sets: … speichern und laden";
constexpr const char* kS_Slab = "4.13 Deckenplatte: slab load schemes and openings";
constexpr const char* kS_Raster = "4.14 Dimension lines, snap raster and DXF templates";
constexpr const char* kS_Distribution = "5 Tab 3: Lastverteilung (load distribution)";
constexpr const char* kS_Structure = "6.1 Laststruktur: actions and load cases";
constexpr const char* kS_AutoVLoads = "6.3 Automatic vertical loads";
constexpr const char* kS_Loads = "6.4 Lasten: the loads of a load case";
constexpr const char* kS_Results = "7 Tab 5: Nachweise (checks and results)";
constexpr const char* kS_PrintMenu = "8.1 The print menu";
constexpr const char* kS_PrintOptions = "8.2 Print options";
constexpr const char* kS_Comments = "8.3 Comments in the document";
constexpr const char* kS_Saving = "9 Saving, undo and ending";
constexpr const char* kS_Exchange = "10 Import and export";

// A sheet or page: the title of the sheet (empty: a page of the main
// sheet), the events that open it, press F1 there (or its help button) and
// leave it, and the topic and section the help names.
struct Help_Step {
  std::string sheet;
  std::string events;
  const char* topic;
  const char* section;
};

// The pages of tab 1 and the sheets they open.
std::vector<Help_Step> Model_Steps() {
  return {
      {"", kModel + kF1, "MODELL", kS_Model},
      {"Auswahl der Dachformen", Click(716, 313) + kF1 + kEsc, "MODELL", kS_Model},
      {"Nationale Anwendungsdokumente", Click(910, 745) + kF1 + kEsc, "NAD_SELECTION_SHEET", kS_Annexes},
      {"", "click \"Windlasten\"\n" + kF1, "WIND", kS_Wind},
      // The user-defined gust profile switched on: the page's own button
      // "Hilfe" beside "Funktionsverlauf ansehen", the curve's sheet, then
      // off again.
      {"", Click(427, 549) + Click(870, 713), "USERDEFWIND", kS_Wind},
      {"benutzerdefiniertes Böengeschwindigkeitsprofil", Click(870, 681) + kF1 + kEsc + Click(427, 549),
       "USERDEFWIND", kS_Wind},
      {"", "click \"Bremslasten\"\n" + kF1, "BREMS", kS_Braking},
      {"", "click \"Erddruck\"\n" + kF1, "ERDDRUCK", kS_Earth},
      {"", "click \"Erdbebenlasten\"\n" + kF1, "ERDBEBEN", kS_Earthquake},
      // The automatic earthquake loads: the sheet of the spectral
      // acceleration and one of explanations.
      {"Ermittlung der spektralen Antwortbeschleunigung", "click \"automatisch\"\n" + Click(446, 455) + kF1 + kEsc,
       "EQ2021_SapR", kS_Earthquake},
      {"Erläuterungen", Click(446, 382) + kF1 + kEsc + "click \"automatisch\"\n", "ERDBEBEN", kS_Earthquake},
      {"", "click \"Imperfektionen\"\n" + kF1, "IMPERF", kS_Imperfection},
      {"", "click \"Steifigkeiten\"\n" + kF1, "STEIF", kS_Stiffness},
  };
}

// Tab 2: its pages, the sheets of the plan and the slab, the properties
// sheet of an element of every material on each of its pages, and the
// sheets opened from there.
std::vector<Help_Step> Walls_Steps() {
  const std::string wall_1 = "individuelle Eigenschaften (Objekt 1)";
  const std::string wall_15 = "individuelle Eigenschaften (Objekt 15)";
  const std::string wall_17 = "individuelle Eigenschaften (Objekt 17)";
  const std::string wall_19 = "individuelle Eigenschaften (Objekt 19)";
  return {
      {"", kPlan + kF1, "SCHEIBEN", kS_Plan},
      {"Wandscheiben neu durchnummerieren", Click(757, 70) + kF1 + kEsc, "SCHEIBEN", kS_Plan},
      // A wall's menu (right button on wall 1), then its entry "neue Länge".
      {"Wand 1", "mouse 470 180 move\nmouse 470 180 rdown\nmouse 470 180 rup\n" + kF1 + kEsc, "SCHEIBEN", kS_Plan},
      {"Wand 1: neue Länge", "mouse 470 180 move\nmouse 470 180 rdown\nmouse 470 180 rup\nclick \"neue Länge\"\n" +
       kF1 + kEsc, "SCHEIBEN", kS_Plan},
      {"Maßlinien, Fangrasterpunkte", Click(481, 70) + kF1 + kEsc, "RASTER", kS_Raster},
      {"DXF-Vorlagen", Click(524, 70) + kF1 + kEsc, "DXF", kS_Raster},
      {"", kTable + kF1, "TABELLE", kS_Table},
      {"Zeilen sortieren", Click(772, 75) + kF1 + kEsc, "TABELLE", kS_Table},
      {"", kSlab + kF1, "DECKENPLATTE", kS_Slab},
      {"Bezeichnung", Click(91, 132) + kF1 + kEsc, "DECKENPLATTE", kS_Slab},
      {"Fehlflächen definieren", Click(92, 370) + kF1, "AUSSPARUNGEN", kS_Slab},
      {"Fehlfläche erzeugen", Click(382, 345) + kF1 + kEsc + kEsc, "AUSSPARUNGEN", kS_Slab},
      // User-defined wall 1: "Lasten", "Material", "Nachweis".
      {wall_1, kPlan + "dblclick 470 180\n" + kLasten + kF1, "EIGENSCHAFTEN", kS_Properties},
      {wall_1, kMaterial + kF1, "FREE", kS_Userdef},
      {wall_1, kNachweis + kF1 + kAbbrechen, "FREE", kS_Userdef},
      // Timber frame wall 15, its fastener sheet, its free panel sheet and
      // the panel library.
      {wall_15, "dblclick 470 801\n" + kLasten + kF1, "EIGENSCHAFTEN", kS_Properties},
      {wall_15, kMaterial + kF1, "HOLZ", kS_Timber},
      {"Verbindungsmittel", kNachweis + Click(330, 505) + kF1 + kEsc, "Verbindungsmittel", kS_Own},
      {"Freies Material", kMaterial + Click(585, 546) + Click(608, 573) + kF1, "matfrei", kS_Own},
      // A set saved under the name "Satz" (the library closes), then renamed.
      {"Holzwerkstoff speichern und laden",
       Click(519, 789) + kF1 + kuvo_test::Click_At(601, 609) + "type \"Satz\"\nkey Enter\n" +
           kuvo_test::Click_At(795, 612),
       "DATENSAETZE", kS_DataSets},
      {"Datensatz umbenennen",
       Click(519, 789) + "tab 3\n" + kuvo_test::Click_At(468, 330) + "click \"umbenennen\"\n" + kF1 + kEsc + kEsc +
           kEsc + kAbbrechen,
       "DATENSAETZE", kS_DataSets},
      // Cross-laminated wall 17 (from the table), its free build-up and
      // the build-up library.
      {wall_17, kTable + Click(758, 346) + kMaterial + kF1, "VOLLHOLZ", kS_Solid},
      {"Freies Material", Click(745, 405) + Click(800, 432) + kF1, "matfrei", kS_Own},
      {"Brettsperrholz speichern und laden", "click \"Kopieren\"\n" + kF1 + kEsc + kEsc + kAbbrechen,
       "DATENSAETZE", kS_DataSets},
      // Concrete wall 21, steel bracing 19 with the profile program, steel
      // column 20.
      {"individuelle Eigenschaften (Objekt 21)", kPlan + "dblclick 550 682\n" + kMaterial + kF1 + kAbbrechen,
       "BETON", kS_Concrete},
      {wall_19, "dblclick 1076 450\n" + kMaterial + kF1, "STAHL", kS_Steel},
      {"JZT - Profilmanager", "click \"Profilmanager\"\ntool PROFILE\nkey F1\nclick \"Abbrechen\"\nend-tool\n" +
       kAbbrechen, "PROFILWAHL", kS_Profile},
      {"individuelle Eigenschaften (Objekt 20)", "dblclick 841 840\n" + kMaterial + kF1 + kAbbrechen,
       "STUETZEN", kS_Columns},
      // The presets of new walls: a masonry wall.
      {"Eigenschaften (Voreinstellung)", Click(93, 201) + kMaterial + kF1 + kAbbrechen, "MAUER", kS_Masonry},
  };
}

// Tabs 3 to 5, the sheets of the loads tab, printing, import and export.
std::vector<Help_Step> Other_Steps() {
  const std::string exchange = "click \"Import/Export\"\n";
  return {
      {"", "tab 3\n" + kF1, "AUFTEILUNG", kS_Distribution},
      {"", "tab 4\nclick \"Laststruktur\"\n" + kF1, "LSTRUCT", kS_Structure},
      {"", "click \"Lasten\"\n" + kF1, "LOADS", kS_Loads},
      {"Zusammenstellung der lotrechten Eigengewichtslasten in Lastfall 1: Eigengewicht",
       "click \"1: Eigengewicht\"\nclick \"bearbeiten\"\n" + kF1 + kEsc, "AUTOVLOADS", kS_AutoVLoads},
      {"Zusammenstellung der lotrechten Verkehrslasten in Lastfall 2: Verkehr",
       "click \"2: Verkehr\"\nclick \"bearbeiten\"\n" + kF1 + kEsc, "AUTOVLOADS", kS_AutoVLoads},
      {"", "tab 5\n" + kF1, "RESULTS", kS_Results},
      {"Drucklisten", "click \"drucken\"\n" + kF1, "DRUCKLISTEN", kS_PrintMenu},
      {"Optionen zur Systemdruckliste", "click \"optionale Einstellungen\"\n" + kF1, "QDLOPTIONS",
       kS_PrintOptions},
      {"benutzerdefinierte Anmerkungen zum Gebäudemodell", Click(650, 267) + kF1 + kEsc, "USER_COMMENT", kS_Comments},
      {"Druckoptionen speichern und laden", "click 1\n" + kF1 + kEsc + kEsc + kEsc, "QDLOPTIONS",
       kS_PrintOptions},
      {"Import/Export", exchange + kF1 + kEsc, "IMPORTEXPORT", kS_Exchange},
      {"Holzdeckentafelbemessung mit 7R-KWEX", exchange + Click(805, 110) + kF1, "ExportK31", kS_Exchange},
      {"Optionale Einstellungen", "click \"optionale Exporteinstellungen\"\n" + kF1 + kEsc + kEsc, "ExportK31",
       kS_Exchange},
      // A new timber floor position: its sheet, its frame dragged in the
      // plan, the choice of its walls.
      {"neue Position einrichten",
       exchange + Click(805, 110) + Click(272, 280) + kF1 +
           "key Enter\nmouse 560 380 move\nmouse 560 380 down\nmouse 620 440 move\nmouse 700 500 move\n"
           "mouse 700 500 up\n",
       "ExportK31", kS_Exchange},
      {"Wandauswahl", "click \"beteiligte Wände definieren\"\n" + kF1 + kEsc + kEsc, "ExportK31", kS_Exchange},
      {"7R-ESKO - Import von Wänden und Lastschemata", exchange + Click(905, 110) + kF1 + kEsc, "IMPORT206",
       kS_Exchange},
      {"Export der Wandlagerkräfte nach 7R-ESKO", exchange + Click(1005, 110) + kF1 + kEsc, "EXPORT206",
       kS_Exchange},
  };
}

// The example linked to an annex set that is not there: the warning at
// the start, then in the plan wall 9 deleted (Del over it) and undone; the
// second Ctrl+Z finds the redo pending and asks "UNDO oder REDO", which Esc
// leaves with nothing done.
std::vector<Help_Step> Warning_And_Undo_Steps() {
  return {
      {"Warnung", kF1 + kEsc, "NAD_SELECTION_SHEET", kS_Annexes},
      {"UNDO oder REDO",
       kPlan + "mouse 437 564 move\nkey Del\nmouse 560 460 move\nkey Ctrl+Z\nkey Ctrl+Z\n" + kF1 + kEsc, "UNDO",
       kS_Saving},
  };
}

class Help_Sections_Run : public kuvo_test::Page_Input_Test {
 protected:
  void SetUp() override {
    Page_Input_Test::SetUp();
    profile_program_ = true;
  }

  // The steps played in one run; each sheet is shown (a step on the sheet
  // of the step before finds it open), and the help that follows names the
  // step's topic and section, in the order of the steps.
  void Expect_Sections(const std::vector<Help_Step>& steps, const std::string& project = "") {
    std::string events;
    for (const Help_Step& s : steps) events += s.events;
    const kuvo_test::Page_Run run = Run_Example(events, project);
    ASSERT_EQ(run.exit_code, 0) << run.transcript;
    const std::string& t = run.transcript;
    EXPECT_EQ(t.find("keine Hilfe installiert"), std::string::npos) << t;
    static const std::regex help("HELP ([^\n]*)\nMESSAGE Hilfe\n\\| Siehe Benutzerhandbuch, Abschnitt „([^\n]*)“:\n");
    std::size_t at = 0;
    std::string shown;  // the sheet of the step before, still open
    for (const Help_Step& s : steps) {
      SCOPED_TRACE(s.sheet + " / " + s.topic);
      if (!s.sheet.empty() && s.sheet != shown) {
        at = t.find("SHEET " + s.sheet + "\n", at);
        ASSERT_NE(at, std::string::npos) << "sheet not shown\n" << t;
      }
      std::smatch m;
      const auto from = t.cbegin() + static_cast<std::ptrdiff_t>(at);
      ASSERT_TRUE(std::regex_search(from, t.cend(), m, help)) << "no help after it\n" << t.substr(at);
      EXPECT_EQ(m[1].str(), s.topic);
      EXPECT_EQ(m[2].str(), s.section);
      EXPECT_EQ(Guide_Headings().count(m[2].str()), 1u) << m[2].str();
      at = static_cast<std::size_t>(m[0].second - t.cbegin());
      shown = s.sheet;
    }
  }

  // The headings of the guide: the text after the leading "#"s and a blank.
  static const std::set<std::string>& Guide_Headings() {
    static const std::set<std::string> headings = [] {
      std::set<std::string> h;
      std::istringstream in(kuvo_test::Page_Read(std::string(KUVO_SOURCE_DIR) + "/docs/user-guide.md"));
      for (std::string line; std::getline(in, line);) {
        const std::size_t hashes = line.find_first_not_of('#');
        if (hashes == 0 || hashes == std::string::npos || line[hashes] != ' ') continue;
        h.insert(line.substr(hashes + 1));
      }
      return h;
    }();
    return headings;
  }
};

TEST_F(Help_Sections_Run, EveryPageAndSheetOfTheBuildingModel) { Expect_Sections(Model_Steps()); }

TEST_F(Help_Sections_Run, EveryPageAndSheetOfTheWallsAndTheirMaterials) { Expect_Sections(Walls_Steps()); }

TEST_F(Help_Sections_Run, EveryPageAndSheetOfLoadsResultsPrintingAndExchange) { Expect_Sections(Other_Steps()); }

TEST_F(Help_Sections_Run, TheWarningOfAMissingAnnexAndTheChoiceOfUndoOrRedo) {
  std::string project = kuvo_test::Page_Read(std::string(KUVO_SOURCE_DIR) + "/examples/haus1/HAUS1.INP");
  const std::string linked = "ACTIV_NADNAME\n\xAE" "Deutschland\xAF";
  ASSERT_NE(project.find(linked), std::string::npos);
  project.replace(project.find(linked), linked.size(), "ACTIV_NADNAME\n\xAE" "Nirgendland\xAF");
  Expect_Sections(Warning_And_Undo_Steps(), project);
}

}  // namespace
