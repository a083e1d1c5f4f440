// The sheets of the wind and earthquake input answer Esc and Enter: the
// curve of the user-defined wind profile, the explanations and the design
// spectra with their one way out, the site value sheet with its close, the
// choice among several places with its cancel and, once a place is chosen,
// its OK. The line after the key, which would close the sheet otherwise, is
// left unread. Sheets stand at the centre of a 1280 × 1024 screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "loads/eq_auto.h"
#include "loads/eq_place.h"
#include "loads/wind_pages.h"
#include "model/wind_daten.h"
#include "tests/sheet_keys.h"

namespace {

using namespace kuvo;

class Sheet_Keys : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    host::Reset_Host(1280, 1024);
  }
  void TearDown() override {
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
  }
};

// Before, the profile's curve could be closed by no key and not even by its
// close box (its cancel event was -1): a window's user was stuck on it. The
// explanations and the spectra closed on Esc only, the site value sheet on
// Enter only.
TEST_F(Sheet_Keys, SheetsWithOneWayOutCloseOnEitherKey) {
  struct Fall {
    const char* sheet;
    void (*run)();
    const char* otherwise;  // a key it answered before; none for the profile
  };
  const Fall faelle[] = {
      {"Böengeschwindigkeitsprofil", [] { Edit_Wind_Profil(Wind_Daten{}); }, ""},
      {"Erläuterungen", [] { Show_Erlaeuterungen(2); }, "key Esc\n"},
      {"Bemessungsspektren", [] { Run_Bemessungsspektren_Sheet(); }, "key Esc\n"},
      {"spektrale Antwortbeschleunigung", [] { Run_SaPR_Sheet(); }, "key Enter\n"},
  };
  for (const Fall& f : faelle)
    for (const char* key : {"Esc", "Enter"}) {
      SCOPED_TRACE(std::string(f.sheet) + ", " + key);
      host::Reset_Host(1280, 1024);
      host::Set_Event_Script_Text(test::Key_Then(key, f.otherwise));
      f.run();
      if (*f.otherwise != '\0') {
        EXPECT_TRUE(test::Key_Closed_It());
      }
      EXPECT_TRUE(host::Sheets_Without_Keys().empty()) << ::testing::PrintToString(host::Sheets_Without_Keys());
    }
}

// "Auswahl" 300 × 400 around (640, 512): its view area from (495, 347), the
// first place's click area from y 81 − 13 to 81 + 50 of the area. Esc
// cancels (−1); Enter gives nothing while no place is chosen (its OK is
// inactive) and takes the place once one is.
TEST_F(Sheet_Keys, PlaceChoiceCancelsOnEscAndTakesTheChosenPlaceOnEnter) {
  std::vector<Ort_Eintrag> liste(2);
  liste[0].Name = "Ab";
  liste[1].Name = "Ab-Cd";
  const std::string choose = "mouse 600 450 move\nmouse 600 450 down\nmouse 600 450 up\n";
  struct Fall {
    std::string script;
    int chosen;
    bool key_closed;
  };
  const Fall faelle[] = {
      {test::Key_Then("Esc", "click 2\n"), -1, true},
      {choose + test::Key_Then("Esc", "click 1\n"), -1, true},
      {test::Key_Then("Enter", "click 2\n"), -1, false},
      {choose + test::Key_Then("Enter", "click 2\n"), 0, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.script);
    host::Reset_Host(1280, 1024);
    host::Set_Event_Script_Text(f.script);
    EXPECT_EQ(Run_Ort_Auswahl_Sheet(liste), f.chosen);
    EXPECT_EQ(test::Key_Closed_It(), f.key_closed);
    EXPECT_TRUE(host::Sheets_Without_Keys().empty()) << ::testing::PrintToString(host::Sheets_Without_Keys());
  }
}

}  // namespace
