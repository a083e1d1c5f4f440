// The look at a waiting sheet (`check-layout`) at the sheet's own elements:
// a field whose text is wider than the field, a button whose picture the
// program never draws, a text the host shortened at the edge of what it is
// drawn into. The sheet is drawn as a run shows it (Activate_Prop_Sheet_).
//
// A field of the sheet of width n is 7·n + 9 pixels wide and writes its
// text in the normal font (7 pixels a character) from 3 pixels inside its
// left edge; a list writes its rows from 5 pixels inside its left edge,
// shortened at its inner edge (1 pixel inside).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/backend.h"
#include "host/layout_check.h"
#include "host/velkwin.h"

namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

class Layout_Rules : public ::testing::Test {
 protected:
  void SetUp() override {
    kuvo::host::Reset_Host(1280, 1024);
    Define_Prop_Sheet_(100, 100, 700, 600, 1, 0, "Blatt", 0);
  }
  void TearDown() override { Undefine_Prop_Sheet_(); }
  std::string Faults() {
    Activate_Prop_Sheet_();
    return Joined(kuvo::host::Waiting_Sheet_Layout_Faults());
  }
};

// A number field of 4 characters (x 200 … 236) holds "12.50" in "%6.2f"
// (" 12.50", 6 · 7 = 42 pixels from 203: ink to 244, the box's right edge at
// 236); one of 6 holds it. A text field of 5 characters (x 200 … 243) holds
// "Erdgeschoss" only while its buffer keeps to the 5.
TEST_F(Layout_Rules, AFieldsTextWiderThanTheField) {
  static double value = 12.5;
  static char name[32] = "Erdgeschoss";
  Add_Float_to_PS_(200, 150, 6, "%6.2f", 0, 0, &value);
  Add_Text_to_PS_(200, 200, 11, 0, 0, name);
  EXPECT_EQ(Faults(), "");
  Define_Prop_Sheet_(100, 100, 700, 600, 1, 0, "eng", 0);
  Add_Float_to_PS_(200, 150, 4, "%6.2f", 0, 0, &value);
  Add_Text_to_PS_(200, 200, 5, 0, 0, name);
  const std::string faults = Faults();
  Undefine_Prop_Sheet_();
  EXPECT_NE(faults.find("Zahlenfeld „ 12.50“ (x 200…236, y 150…168): der Text ist breiter als das Feld"),
            std::string::npos)
      << faults;
  EXPECT_NE(faults.find("Textfeld „Erdgeschoss“ (x 200…243, y 200…218): der Text ist breiter als das Feld"),
            std::string::npos)
      << faults;
}

// A button without a host picture shows what the program draws on its box:
// nothing at all (the sheet's colour only) is a button no one can see; a
// box drawn under it (Draw_Prop_Sheet_Box_) or a host picture shows it.
TEST_F(Layout_Rules, AButtonWhosePictureIsNeverDrawn) {
  Add_Button_to_PS_(600, 550, 40, 22, 1, "OK");
  Activate_Prop_Sheet_();
  EXPECT_EQ(Faults(), "Knopf „OK“ (x 600…639, y 550…571) ist nicht gezeichnet: das Programm malt kein Bild dorthin\n");
  Draw_Prop_Sheet_Box_(600, 550, 639, 571);
  EXPECT_EQ(Joined(kuvo::host::Waiting_Sheet_Layout_Faults()), "");
  Define_Prop_Sheet_(100, 100, 700, 600, 1, 0, "mit Bild", 0);
  Add_Single_Button_to_PS_(600, 550, 0, 1, 1, _SYMBOLIC_OK_RASTER, 0);
  const std::string faults = Faults();
  Undefine_Prop_Sheet_();
  EXPECT_EQ(faults, "");
}

// A list 120 pixels wide (x 130 … 250) writes its rows from 135 and cuts
// them at 249: "Druckoptionen Standard" (22 characters, 154 pixels) is
// shortened, "kurz" is whole. A register member of 60 pixels cannot hold
// "optionale Einstellungen" (161 pixels).
TEST_F(Layout_Rules, ATextCutAtItsElementsEdge) {
  static const char* const rows[] = {"kurz", "Druckoptionen Standard"};
  static int selected = 0;
  Add_String_List_to_PS_(130, 460, 250, 560, rows, 2, &selected, 7);
  const int reg = Add_Register_to_PS_(300, 130, 690, 400, 24);
  Add_Register_Member_PS_(reg, 300, 360, 11, "optionale Einstellungen");
  Add_Register_Member_PS_(reg, 361, 520, 12, "Auswahl");
  const std::string faults = Faults();
  EXPECT_NE(faults.find("Text „Druckoptionen Standard“ (x 135…"), std::string::npos) << faults;
  EXPECT_NE(faults.find("ist am Rand gekürzt"), std::string::npos) << faults;
  EXPECT_EQ(faults.find("„kurz“"), std::string::npos) << faults;
  EXPECT_NE(faults.find("Registerkarte „optionale Einstellungen“ (x 300…360, y 130…154): die Beschriftung ist "
                        "breiter als die Karte"),
            std::string::npos)
      << faults;
  EXPECT_EQ(faults.find("„Auswahl“"), std::string::npos) << faults;
}

}  // namespace
