// Tab 4 through the program:
// - names as long as their records hold (44 characters, umlauts included):
//   the tree column of the pages "Laststruktur" and "Lasten" is as wide as
//   its widest name, and the buttons, the editor and the load table beside
//   it stand clear of it, so that every name reads whole and nothing is
//   drawn over it; the host's layout check looks at each page;
// - the first press on "Automatik aktivieren" right after a load case was
//   chosen in the tree is taken (the move from the tree onto the button
//   passes the escape areas' hover tracking).
//
// Screen points at 1280 × 1024 (the tree rows do not move with the column).
#include <gtest/gtest.h>

#include <string>

#include "common/cp850.h"
#include "tests/page_input_fixture.h"

namespace kuvo_test {
namespace {

// The example with action 2 and its load case 2 renamed: 44 characters
// each, as the records hold them (code page 850 between « and »).
std::string Example_With_Long_Names(const std::string& action, const std::string& load_case) {
  std::string project = Page_Read(std::string(KUVO_SOURCE_DIR) + "/examples/haus1/HAUS1.INP");
  const auto rename = [&project](const std::string& old_name, const std::string& name) {
    const std::string old_field = kuvo::Utf8_To_Cp850("«" + old_name + std::string(44 - old_name.size(), ' ') + "»");
    const std::string field = kuvo::Utf8_To_Cp850("«" + name + "»");
    const std::size_t at = project.find(old_field);
    ASSERT_NE(at, std::string::npos) << old_name;
    project.replace(at, old_field.size(), field);
  };
  rename("Verkehrslasten", action);
  rename("Verkehr", load_case);
  return project;
}

// The layout check's findings of each look, in order ("LAYOUT : n Befunde"
// and the lines that follow it).
std::string Layout_Findings(const std::string& transcript) {
  std::string found;
  for (std::size_t at = transcript.find("LAYOUT"); at != std::string::npos; at = transcript.find("LAYOUT", at + 1)) {
    const std::size_t end = transcript.find("\n", at);
    found += transcript.substr(at, end - at) + "\n";
    for (std::size_t line = end + 1; transcript.compare(line, 2, "| ") == 0;) {
      const std::size_t next = transcript.find("\n", line);
      found += transcript.substr(line, next - line) + "\n";
      line = next + 1;
    }
  }
  return found;
}

class Loads_Tab_Run : public Page_Input_Test {};

// A 44-character action and load case: the structure page with the load
// case and with the action selected, and the load-case page with the load
// case selected, each without a finding.
TEST_F(Loads_Tab_Run, NamesOfFullLengthStandWholeBesideTheButtons) {
  const std::string action = "Verkehrslasten Wohnräume, Flure, Bürogänge ü";
  const std::string load_case = "Nutzlast Büroräume, Flure und Treppenhäuser.";
  ASSERT_EQ(kuvo::Utf8_To_Cp850(action).size(), 44u);
  ASSERT_EQ(kuvo::Utf8_To_Cp850(load_case).size(), 44u);
  const std::string look = "check-layout\n";
  const Page_Run run = Run_Example("tab 4\n" + Press(303, 145) + look + Press(293, 126) + look + Press(60, 87) +
                                       Press(300, 125) + look,
                                   Example_With_Long_Names(action, load_case));
  EXPECT_EQ(run.exit_code, 0) << run.transcript;
  EXPECT_EQ(Layout_Findings(run.transcript), "LAYOUT : 0 Befunde\nLAYOUT : 0 Befunde\nLAYOUT : 0 Befunde\n");
}

// A new load case of action 2 ("3: neuer Lastfall", its loads typed, the
// automatic off), chosen on the page "Lasten": one press on "Automatik
// aktivieren" turns the automatic on, so that "bearbeiten" opens its sheet
// at once. Pressed as a user moves: onto the tree row, press, release, then
// onto the button in the left list, press, release.
TEST_F(Loads_Tab_Run, FirstPressOnTheAutomaticAfterChoosingALoadCaseIsTaken) {
  const Page_Run run = Run_Example("tab 4\n" + Press(293, 126) + Press(626, 98) + Press(60, 87) + Press(300, 145) +
                                   Press(94, 128) + Press(94, 159) + "key Esc\n");
  EXPECT_EQ(run.exit_code, 0) << run.transcript;
  EXPECT_NE(run.transcript.find("SHEET Zusammenstellung der lotrechten Verkehrslasten in Lastfall 3: neuer Lastfall\n"),
            std::string::npos)
      << run.transcript;
}

}  // namespace
}  // namespace kuvo_test
