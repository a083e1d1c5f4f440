// What a sheet takes with OK is what the project file's reader takes at the
// next start, tried through the program as a user would on the example's
// timber frame wall 15: its back side made "Freies Mat." and confirmed
// without its values, and the sheet "Freies Material" confirmed with the
// zeros of a new panel. Each OK names the first value the reader would
// refuse and takes nothing; the project saved after cancelling reads back
// without a message.
//
// Screen points at 1280 × 1024, checked against screenshots of the pages.
#include <gtest/gtest.h>

#include <string>

#include "tests/page_input_fixture.h"

namespace kuvo_test {
namespace {

// Tab 2, the walls' list, wall 15 opened on its page "Material"; the back
// sheathing's option "Freies Mat."; its field "Parameter"; the wall
// sheet's "bestätigen".
const std::string kWand_15 = "tab 2\n" + Press(76, 67) + Press(26, 89) + "dblclick 470 801\n";
const std::string kFreies_Mat_hinten = Press(585, 546);
const std::string kParameter = Press(608, 573);
const std::string kBestaetigen = Press(993, 248);

class Sheet_Ok_Reader_Run : public Page_Input_Test {};

TEST_F(Sheet_Ok_Reader_Run, OkTakesNothingTheReaderWouldRefuse) {
  const struct Fall {
    const char* was;
    std::string events;
    const char* meldung;
  } faelle[] = {
      {"wall sheet with a free side never given its values",
       kWand_15 + kFreies_Mat_hinten + kBestaetigen + "key Esc\n",
       "Beplankung hinten: freies Material: kmod (Nutzungsklasse 1, ständig) = 0 muss größer als 0 "
       "und höchstens 1.1 sein"},
      {"sheet \"Freies Material\" with the zeros of a new panel",
       kWand_15 + kFreies_Mat_hinten + kParameter + "key Enter\nkey Esc\nkey Esc\n",
       "kmod (Nutzungsklasse 1, ständig) = 0 muss größer als 0 und höchstens 1.1 sein"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    const Page_Run run = Run_Example(f.events);
    EXPECT_EQ(run.exit_code, 0) << run.transcript;
    EXPECT_NE(run.transcript.find("MESSAGE Fehler\n| " + std::string(f.meldung) + "\n"), std::string::npos)
        << run.transcript;
    std::string why;
    EXPECT_TRUE(Reads_Back_Identically(run, &why)) << why;
  }
}

}  // namespace
}  // namespace kuvo_test
