// The number fields of the plan's small sheets (tab 2: the walls' menu,
// "Wandscheiben neu durchnummerieren", "DXF-Vorlagen") typed through the
// program: each is held to its range entry, and a value outside is refused
// with the field and its range. Before, they took any number without a word
// (1e308 moved wall 1 out of every range of the "#OBJECTS" reader; the
// renumbering moved a start below 0 or above 100 to its end silently; the
// DXF template's shift took 1e308, which the next start refused).
//
// Screen points (1280 × 1024): the plan (tab 2, "grafisch"), wall 1 at
// (470, 180); the menu sheets' fields at x 704 (the first at y 347 for one
// field; "verschieben" Δx 372, Δy 400); the renumbering's "Startwert"
// (613, 531) and "Abstand" (613, 559); the DXF sheet's x (543, 588) and y
// (681, 588).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/page_input_fixture.h"

namespace kuvo_test {
namespace {

const std::string kPlan = "tab 2\n" + Click_At(76, 67) + Click_At(26, 89);
const std::string kWall_Menu = kPlan + "mouse 470 180 move\nmouse 470 180 rdown\nmouse 470 180 rup\n";

struct Field_Case {
  const char* name;
  std::string open;  // the sheet
  int x, y;          // the field
  const char* typed;
  const char* says;
};

class PlanSheetFields : public Page_Input_Test {};

TEST_F(PlanSheetFields, AValueOutsideIsRefusedWithTheFieldAndItsRange) {
  const std::vector<Field_Case> cases = {
      {"neue Länge", kWall_Menu + "click \"neue Länge\"\n", 704, 347, "1e308",
       "Wandlänge: 1e+308 muss größer als 0 und höchstens 1000 m sein; der bisherige Wert bleibt."},
      {"neue Länge", kWall_Menu + "click \"neue Länge\"\n", 704, 347, "0",
       "Wandlänge: 0 muss größer als 0 und höchstens 1000 m sein; der bisherige Wert bleibt."},
      {"unterteilen", kWall_Menu + "click \"unterteilen\"\n", 704, 373, "1",
       "Anzahl Wände: 1 liegt außerhalb von 2 bis 99; der bisherige Wert bleibt."},
      {"unterteilen", kWall_Menu + "click \"unterteilen\"\n", 704, 373, "1e10",
       "Anzahl Wände: 1e+10 liegt außerhalb von 2 bis 99; der bisherige Wert bleibt."},
      {"verdrehen", kWall_Menu + "click \"verdrehen\"\n", 704, 402, "1e308",
       "Winkel: 1e+308 liegt außerhalb von -360 bis 360 Grad; der bisherige Wert bleibt."},
      {"verschieben", kWall_Menu + "click \"verschieben\"\n", 704, 372, "1e308",
       "Verschiebung: 1e+308 liegt außerhalb von -1000 bis 1000 m; der bisherige Wert bleibt."},
      {"verschieben", kWall_Menu + "click \"verschieben\"\n", 704, 400, "-1e308",
       "Verschiebung: -1e+308 liegt außerhalb von -1000 bis 1000 m; der bisherige Wert bleibt."},
      {"Startwert", kPlan + Click_At(757, 70), 613, 531, "0",
       "Startwert: 0 liegt außerhalb von 1 bis 100; der bisherige Wert bleibt."},
      {"Startwert", kPlan + Click_At(757, 70), 613, 531, "1e10",
       "Startwert: 1e+10 liegt außerhalb von 1 bis 100; der bisherige Wert bleibt."},
      {"Abstand", kPlan + Click_At(757, 70), 613, 559, "500",
       "Abstand: 500 liegt außerhalb von 1 bis 100; der bisherige Wert bleibt."},
      {"DXF x", kPlan + Click_At(524, 70), 543, 588, "1e308",
       "Verschiebung x: 1e+308 liegt außerhalb von -1000 bis 1000 m; der bisherige Wert bleibt."},
      {"DXF y", kPlan + Click_At(524, 70), 681, 588, "-5000",
       "Verschiebung y: -5000 liegt außerhalb von -1000 bis 1000 m; der bisherige Wert bleibt."},
  };
  for (const Field_Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.typed);
    const Page_Run run = Run_Example(c.open + Type_Into(c.x, c.y, c.typed) + "key Esc\n");
    EXPECT_EQ(run.exit_code, 0) << run.transcript;
    EXPECT_NE(run.transcript.find(c.says), std::string::npos) << run.transcript;
  }
}

}  // namespace
}  // namespace kuvo_test
