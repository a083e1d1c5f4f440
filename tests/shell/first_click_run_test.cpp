// The first click on a sheet after the mouse was over its view area: the
// example run headless, wall 17 (solid timber, 1280 × 1024), its "Material"
// page, "Freies Material" ticked and its "Parameter" opened. The sheet
// "Freies Material" follows the mouse over its area (the hover of its
// fields and the layer rows); a press on "Kopieren" that comes with the
// mouse's move off the area (one event, as a desktop delivers a quick
// move and click) ended that hover and was taken by it: the first click did
// nothing, the second opened the data sets. The press is the sheet's.
#include <gtest/gtest.h>

#include <string>

#include "tests/shell/kuvo_run_fixture.h"

namespace {

class FirstClickRunTest : public kuvo_test::Kuvo_Run_Test {};

std::string Klick(int x, int y) {
  const std::string p = std::to_string(x) + " " + std::to_string(y);
  return "mouse " + p + " move\nmouse " + p + " down\nmouse " + p + " up\n";
}

// The sheet "Freies Material" stands at (385, 242)–(911, 781); its area
// from (395, 284), "Kopieren" at (553, 764), "Abbrechen" at (412, 764).
TEST_F(FirstClickRunTest, TheFirstClickAfterTheMouseWasOverTheAreaActs) {
  kuvo_test::Write_Bytes(Work("HAUS1.INP"), example_);
  const std::string zum_Blatt = "tab 2\n" + Klick(27, 107) + Klick(758, 346) + Klick(724, 266) +
                                "click \"Freies Material\"\nclick \"Parameter\"\n";
  struct Fall {
    const char* name;
    std::string weg;  // the mouse from the area to the button
  } const faelle[] = {
      {"press with the move", "mouse 600 500 move\nmouse 553 764 down\nmouse 553 764 up\n"},
      {"press after the move", "mouse 600 500 move\nmouse 553 764 move\nmouse 553 764 down\nmouse 553 764 up\n"},
      {"over a field first", "mouse 600 334 move\nmouse 553 764 down\nmouse 553 764 up\n"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // The data sets' sheet opens at once and is closed with Esc; then the
    // free sheet and the element's sheet are cancelled.
    const int code = Run(zum_Blatt + f.weg + "key Esc\nkey Esc\nkey Esc\nclose\nanswer yes\n");
    EXPECT_EQ(code, 0) << transcript_;
    EXPECT_NE(transcript_.find("SHEET Freies Material\nSHEET Brettsperrholz speichern und laden"), std::string::npos)
        << transcript_;
  }
}

}  // namespace
