// Every sheet of the program answers Esc with its cancel (or close) button
// and Enter with its default button. The example is walked through its
// sheets in one run per key: each sheet is opened the way a user opens it,
// then left with the key alone. A sheet that does not answer the key stays
// open, and the next line of the walk (a click on the main sheet, a tab)
// finds nothing to take it: the run ends with exit code 4 there (before,
// the annex sheet "Nationale Anwendungsdokumente" did so for both keys).
// Clicks are at 1280 × 1024.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/page_input_fixture.h"

namespace {

std::string Click(int x, int y) {
  const std::string at = std::to_string(x) + " " + std::to_string(y);
  return "mouse " + at + " move\nmouse " + at + " down\nmouse " + at + " up\n";
}

const std::string kModel = "tab 1\n" + Click(80, 67);
const std::string kPlan = "tab 2\n" + Click(76, 67) + Click(26, 89);
const std::string kTable = "tab 2\n" + Click(76, 67) + Click(26, 107);
const std::string kSlab = "tab 2\n" + Click(76, 67) + Click(75, 133);
const std::string kPark = "mouse 560 460 move\n";  // a place of the plan where nothing stands

// A sheet of the walk: the titles of the sheets it shows and the events
// that open it, with K where the key is pressed (once per sheet to leave).
struct Walk_Step {
  std::vector<const char*> titles;
  std::string events;
};

std::string With_Key(std::string events, const std::string& key) {
  for (std::size_t at = events.find("{K}"); at != std::string::npos; at = events.find("{K}", at))
    events.replace(at, 3, "key " + key + "\n");
  return events;
}

std::vector<Walk_Step> Walk(const std::string& key) {
  const bool enter = key == "Enter";
  return {
      // First, while nothing else was changed: wall 9 deleted (Del over it)
      // and undone; the second Ctrl+Z finds the redo pending and asks.
      // Nothing is left to undo: Enter is REDO, and wall 9 is gone again.
      {{"UNDO oder REDO"}, kPlan + "mouse 437 564 move\nkey Del\n" + kPark + "key Ctrl+Z\nkey Ctrl+Z\n{K}"},
      {{"Nationale Anwendungsdokumente"}, kModel + Click(910, 745) + "{K}"},
      {{"Auswahl der Dachformen"}, kModel + Click(716, 313) + "{K}"},
      // The user-defined wind profile switched on, its curve shown, off again.
      {{"benutzerdefiniertes Böengeschwindigkeitsprofil"},
       "tab 1\n" + Click(68, 103) + Click(427, 549) + Click(870, 681) + "{K}" + Click(427, 549) + Click(80, 67)},
      {{"Drucklisten"}, kModel + "click \"drucken\"\n{K}"},
      // The print options close to the print menu, which is then closed.
      {{"Optionen zur Systemdruckliste"}, kModel + "click \"drucken\"\nclick \"optionale Einstellungen\"\n{K}{K}"},
      // Enter is "speichern" there: without a name it asks for one.
      {{"Druckoptionen speichern und laden"},
       kModel + "click \"drucken\"\nclick \"optionale Einstellungen\"\nclick 1\n{K}" +
           (enter ? "expect-message \"Bitte geben Sie eine Bezeichnung\"\nkey Esc\n" : "") + "{K}{K}"},
      {{"Import/Export"}, kModel + "click \"Import/Export\"\n{K}"},
      {{"Holzdeckentafelbemessung mit 7R-KWEX"}, kModel + "click \"Import/Export\"\n" + Click(805, 110) + "{K}"},
      {{"7R-ESKO - Import von Wänden und Lastschemata"},
       kModel + "click \"Import/Export\"\n" + Click(905, 110) + "{K}"},
      {{"Export der Wandlagerkräfte nach 7R-ESKO"}, kModel + "click \"Import/Export\"\n" + Click(1005, 110) + "{K}"},
      {{"Maßlinien, Fangrasterpunkte"}, kPlan + Click(481, 70) + "{K}"},
      {{"DXF-Vorlagen"}, kPlan + Click(524, 70) + "{K}"},
      {{"Eigenschaften (Voreinstellung)"}, kPlan + Click(93, 201) + "{K}"},
      {{"individuelle Eigenschaften (Objekt 1)"}, kPlan + "dblclick 426 180\n{K}"},
      // The fastener sheet of the timber frame wall 15 above its own sheet.
      {{"individuelle Eigenschaften (Objekt 15)", "Verbindungsmittel"},
       kPlan + "dblclick 470 801\n" + Click(828, 266) + Click(330, 505) + "{K}{K}"},
      {{"Eigenschaften der ausgewählten Objekte"},
       kPlan + kPark + "key Ctrl+O\n" + Click(426, 180) + Click(998, 180) + Click(293, 70) + "{K}" + kPark +
           "key Ctrl+O\n"},
      {{"Zeilen sortieren"}, kTable + Click(772, 75) + "{K}"},
      {{"Bezeichnung"}, kSlab + Click(91, 132) + "{K}"},
      {{"Fehlflächen definieren", "Fehlfläche erzeugen"}, kSlab + Click(92, 370) + Click(382, 345) + "{K}{K}"},
      {{"Zusammenstellung der lotrechten Eigengewichtslasten in Lastfall 1: Eigengewicht"},
       "tab 4\n" + Click(63, 87) + Click(300, 85) + Click(99, 159) + "{K}" + Click(28, 65)},
      // Last: Enter renumbers the walls.
      {{"Wandscheiben neu durchnummerieren"}, kPlan + Click(757, 70) + "{K}"},
  };
}

class Sheet_Keys_Run : public kuvo_test::Page_Input_Test {
 protected:
  kuvo_test::Page_Run Walk_With(const std::string& key) {
    std::string events;
    for (const Walk_Step& step : Walk(key)) events += With_Key(step.events, key);
    return Run_Example(events);
  }
  static void Expect_Every_Sheet_Shown(const kuvo_test::Page_Run& run, const std::string& key) {
    for (const Walk_Step& step : Walk(key))
      for (const char* title : step.titles)
        EXPECT_NE(run.transcript.find(std::string("SHEET ") + title + "\n"), std::string::npos)
            << key << ": " << title << "\n"
            << run.transcript;
  }
};

// Wall 9 of the example, from (0.24, 5.0) to (4.5, 5.0) m.
constexpr const char* kWall_9 = " 0.240000 5.000000 4.500000 5.000000 ";

// Esc cancels every sheet: the project is saved as the example was (wall 9
// undone stays).
TEST_F(Sheet_Keys_Run, EscLeavesEverySheetAndChangesNothing) {
  const kuvo_test::Page_Run run = Walk_With("Esc");
  EXPECT_EQ(run.exit_code, 0) << run.transcript;
  Expect_Every_Sheet_Shown(run, "Esc");
  const std::string example = kuvo_test::Page_Read(std::string(KUVO_SOURCE_DIR) + "/examples/haus1/HAUS1.INP");
  ASSERT_NE(example.find(kWall_9), std::string::npos);
  EXPECT_EQ(run.project, example);
}

// Enter gives every sheet's default button: confirmed sheets close, REDO
// deletes wall 9 again.
TEST_F(Sheet_Keys_Run, EnterGivesEverySheetsDefaultButton) {
  const kuvo_test::Page_Run run = Walk_With("Enter");
  EXPECT_EQ(run.exit_code, 0) << run.transcript;
  Expect_Every_Sheet_Shown(run, "Enter");
  EXPECT_EQ(run.project.find(kWall_9), std::string::npos);
}

}  // namespace
