// The look at a waiting sheet that the event script's `check-layout` makes:
// small pages with one fault each (and a clean one), the places worked out
// from how the items are drawn.
//
// The normal raster font 0x1000 is 7 pixels a character; its line reaches
// 11 pixels above the base line and 3 below. So a text at (x, y) stands in
// x … x + 7·n − 1, y − 11 … y + 2. A check box or option at (x, y) draws its
// 13 × 13 (option 12 × 12) mark at x − 20, y − 10, and its label as a text
// at (x, y). A number field at (x, y) draws its dotted frame from x − 7,
// y − 13 to x + w + 7, y + 5, w the shown text's width rounded up to even.
#include "common/widgets/viewarea.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/widgets/viewarea_marks.h"
#include "host/layout_check.h"
#include "host/text_limits.h"
#include "host/velkwin.h"

namespace kuvo {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

class LayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    kuvo::host::Reset_Host(1280, 1024);
    Define_Prop_Sheet_(100, 100, 700, 600, 1, 0, "Blatt", 0);
  }
  void TearDown() override {
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
  }
  // An area of 400 × 300 pixels at (120, 140) on the sheet.
  int Area(bool vertical_slider = false) {
    const int a = Create_Scrollable_Area(120, 140, 520, 440, 0, vertical_slider ? 1 : 0);
    return a;
  }
  std::vector<std::string> Faults() { return kuvo::host::Waiting_Sheet_Layout_Faults(); }
};

TEST_F(LayoutTest, AWholePageHasNoFault) {
  const int a = Area();
  static int on = 1, choice = 1;
  static double value = 12.5;
  // Heading at base line 20 (9 … 22), its rule at 24, the first option 20
  // below (its mark 30 … 41, its text 29 … 42), a field further down
  // (67 … 85) and its label's two words around it.
  Add_Text_to_Area(a, 30, 20, "Rippen außen", 0x1000, 0, 0);
  Add_Line_to_Area(a, 30, 24, 200, 24, 0);
  Add_Option_to_Area(a, 30, 40, "Nadelholz", 0x1000, 0, 1, &choice, nullptr);
  Add_Check_Box_to_Area(a, 30, 60, "gleich", 0x1000, 0, &on, nullptr);
  Add_Text_to_Area(a, 10, 80, "b/h        cm", 0x1000, 0, 0);
  Add_Float_to_Area(a, 45, 80, &value, "%4.1f", 0x1000, 0, nullptr);
  // A band with its heading whole on it.
  Add_Box_to_Area(a, 0, 100, 399, 120, 0);
  Add_Text_to_Area(a, 10, 115, "Nachweise", 0x1000, 0, 0);
  Update_Scrollable_Area(a);
  EXPECT_EQ(Joined(Faults()), "");
}

// A check box whose label leaves blanks for an index: "¥      berechnen"
// at x 100 draws "¥" at 100 … 106 and "berechnen" from 100 + 7·7 = 149; the
// index "cs,ý" at x 108 (108 … 135, base line 2 lower) stands between them.
// An index over the label's last word is still one.
TEST_F(LayoutTest, AnIndexInTheBlanksOfACheckBoxLabel) {
  const int a = Area();
  static int on = 1;
  Add_Check_Box_to_Area(a, 100, 40, "¥      berechnen", 0x1000, 0, &on, nullptr);
  Add_Text_to_Area(a, 108, 42, "cs,ý", 0x1002, 0, 0);
  Update_Scrollable_Area(a);
  EXPECT_EQ(Joined(Faults()), "");
  Add_Text_to_Area(a, 145, 42, "cs", 0x1002, 0, 0);
  Update_Scrollable_Area(a);
  const std::vector<std::string> faults = Faults();
  ASSERT_EQ(faults.size(), 1u) << Joined(faults);
  EXPECT_NE(faults[0].find("Text „cs“ (x 145…158, y 31…44) liegt über Kontrollkästchen „¥      berechnen“"),
            std::string::npos)
      << faults[0];
}

struct Fault_Case {
  const char* name;
  std::function<void(int area)> page;
  const char* fault;  // a part of the one line expected
};

class LayoutFaults : public LayoutTest, public ::testing::WithParamInterface<Fault_Case> {};

int g_value = 0;
double g_number = 62.5;

TEST_P(LayoutFaults, OneFaultNamedWithItsPlace) {
  const int a = Area();
  GetParam().page(a);
  Update_Scrollable_Area(a);
  const std::vector<std::string> faults = Faults();
  ASSERT_EQ(faults.size(), 1u) << Joined(faults);
  EXPECT_NE(faults[0].find(GetParam().fault), std::string::npos) << faults[0];
}

const Fault_Case kFaults[] = {
    // The mark of a check box at x 5 begins at 5 − 20 = −15.
    {"MarkCutAtTheLeft",
     [](int a) { Add_Check_Box_to_Area(a, 5, 30, "innen/außen gleich", 0x1000, 0, &g_value, nullptr); },
     "Kontrollkästchen „innen/außen gleich“ (x -15…130, y 19…32) ragt links aus der Fläche (x 0…400, y 0…300)"},
    // 60 characters from x 10 end at 10 + 420 − 1 = 429 > 400 (the view is
    // x1 … x2 of the area: 401 pixels).
    {"TextCutAtTheRight",
     [](int a) { Add_Text_to_Area(a, 10, 30, std::string(60, 'x').c_str(), 0x1000, 0, 0); },
     "ragt rechts aus der Fläche"},
    // Heading at 20 (9 … 22) and an option 10 below it (its text 19 … 32).
    {"OptionOverTheHeading",
     [](int a) {
       Add_Text_to_Area(a, 30, 20, "Gurt", 0x1000, 0, 0);
       Add_Option_to_Area(a, 30, 30, "Nadelholz", 0x1000, 0, 1, &g_value, nullptr);
     },
     "Optionsfeld „Nadelholz“ (x 10…92, y 19…32) liegt über Text „Gurt“ (x 30…57, y 9…22)"},
    // The rule at 24 runs through the option's line 19 … 32.
    {"RuleThroughAnOption",
     [](int a) {
       Add_Line_to_Area(a, 10, 24, 200, 24, 0);
       Add_Option_to_Area(a, 30, 30, "Nadelholz", 0x1000, 0, 1, &g_value, nullptr);
     },
     "Linie (x 10…200, y 24…24) läuft durch Optionsfeld „Nadelholz“"},
    // A band added after the check box covers it.
    {"BandDrawnOverAnItem",
     [](int a) {
       Add_Check_Box_to_Area(a, 30, 60, "Druck", 0x1000, 0, &g_value, nullptr);
       Add_Box_to_Area(a, 0, 50, 399, 70, 0);
     },
     "Rechteck (x 0…399, y 50…70) verdeckt Kontrollkästchen „Druck“"},
    // The band 0 … 50 and a check box whose mark begins at 59 − 10 = 49.
    {"ItemHalfOnABand",
     [](int a) {
       Add_Box_to_Area(a, 0, 0, 399, 50, 0);
       Add_Check_Box_to_Area(a, 30, 59, "gleich", 0x1000, 0, &g_value, nullptr);
     },
     "Kontrollkästchen „gleich“ (x 10…71, y 48…61) liegt halb auf Rechteck (x 0…399, y 0…50)"},
    // A field "62.5" at (20, 80) reaches x 20 + 28 + 7 = 55; a check box
    // at x 70 draws its mark from 50.
    {"CheckBoxOnAField",
     [](int a) {
       Add_Float_to_Area(a, 20, 80, &g_number, "%4.1f", 0x1000, 0, nullptr);
       Add_Check_Box_to_Area(a, 70, 80, "", 0x1000, 0, &g_value, nullptr);
     },
     "Kontrollkästchen (x 50…62, y 70…82) liegt über Zahlenfeld „62.5“ (x 13…55, y 67…85)"},
    // The label "b/h      /" leaves room for one field; a second field
    // reaches over its "/" at x 10 + 9·7 = 73.
    {"FieldOverTheLastWordOfItsLabel",
     [](int a) {
       Add_Text_to_Area(a, 10, 80, "b/h      /", 0x1000, 0, 0);
       Add_Float_to_Area(a, 40, 80, &g_number, "%4.1f", 0x1000, 0, nullptr);
     },
     "Zahlenfeld „62.5“ (x 33…75, y 67…85) liegt über Text „b/h      /“ (x 73…79, y 69…82)"},
    // A check box label "s/s        0.5" at (80, 40) leaves eight blanks
    // (x 101 … 156) for an index; one at x 140 (140 … 160) reaches into
    // "0.5" (157 … 177). The check box is named whole: its mark from
    // 80 − 20 = 60, its text to 80 + 14·7 − 1 = 177.
    {"IndexOverTheLastWordOfACheckBoxLabel",
     [](int a) {
       Add_Check_Box_to_Area(a, 80, 40, "s/s        0.5", 0x1000, 0, &g_value, nullptr);
       Add_Text_to_Area(a, 140, 44, "R,d", 0x1000, 0, 0);
     },
     "Text „R,d“ (x 140…160, y 33…46) liegt über Kontrollkästchen „s/s        0.5“ (x 60…177, y 29…42)"},
    // Below the view of 300 pixels, with no slider to reach it.
    {"BelowTheViewWithoutASlider",
     [](int a) { Add_Text_to_Area(a, 10, 320, "unten", 0x1000, 0, 0); },
     "Text „unten“ (x 10…44, y 309…322) ragt unten aus der Fläche"},
    // A caption half off its button: the button (20 … 112 × 30 … 54)
    // and a text at (100, 47) whose line runs 100 … 169, 36 … 49.
    {"TextHalfOnAButton",
     [](int a) {
       Add_Button_to_Area(a, 20, 30, 92, 24, "Glory3.bmp", 0, 0, 0, "Hilfe", 2, &g_value, nullptr);
       Add_Text_to_Area(a, 100, 47, "abbrechen", 0x1000, 0, 0);
     },
     "Text „abbrechen“ (x 100…162, y 36…49) liegt über Knopf „Hilfe“ (x 20…111, y 30…53)"},
    // A figure on the dimension line without the blank under it.
    {"FigureOnItsDimensionLineWithoutBlank",
     [](int a) {
       Add_Line_to_Area(a, 10, 100, 300, 100, 0);
       Add_Text_to_Area(a, 140, 104, "12.00", 0x1000, 0, 0);
     },
     "Linie (x 10…300, y 100…100) läuft durch Text „12.00“ (x 140…174, y 93…106)"},
    // "Bretter" at (10, 80) ends at 58; a field at 66 draws its frame from
    // 59: the label touches it.
    {"LabelRightBeforeItsField",
     [](int a) {
       Add_Text_to_Area(a, 10, 80, "Bretter", 0x1000, 0, 0);
       Add_Float_to_Area(a, 66, 80, &g_number, "%4.1f", 0x1000, 0, nullptr);
     },
     "Text „Bretter“ (x 10…58, y 69…82) steht 0 px vor Zahlenfeld „62.5“ (x 59…101, y 67…85), zu nah daran"},
    // A field at 20 ends at 55; its unit at 58, two pixels after it.
    {"UnitRightAfterItsField",
     [](int a) {
       Add_Float_to_Area(a, 20, 80, &g_number, "%4.1f", 0x1000, 0, nullptr);
       Add_Text_to_Area(a, 58, 80, "mm", 0x1000, 0, 0);
     },
     "Text „mm“ (x 58…71, y 69…82) steht 2 px nach Zahlenfeld „62.5“ (x 13…55, y 67…85), zu nah daran"},
    // "w" with its index "k" two pixels lower (17 … 23); the field at 31
    // draws its frame from 24.
    {"IndexRightBeforeTheField",
     [](int a) {
       Add_Text_to_Area(a, 10, 80, "w", 0x1000, 0, 0);
       Add_Text_to_Area(a, 17, 82, "k", 0x1000, 0, 0);
       Add_Float_to_Area(a, 31, 80, &g_number, "%4.1f", 0x1000, 0, nullptr);
     },
     "Text „k“ (x 17…23, y 71…84) steht 0 px vor Zahlenfeld „62.5“ (x 24…66, y 67…85), zu nah daran"},
    // The label "gleich" of a check box at 30 ends at 71; the next check
    // box at 96 draws its mark from 76, less than a blank cell after it.
    {"LabelRightBeforeTheNextMark",
     [](int a) {
       Add_Check_Box_to_Area(a, 30, 60, "gleich", 0x1000, 0, &g_value, nullptr);
       Add_Check_Box_to_Area(a, 96, 60, "oben", 0x1000, 0, &g_value, nullptr);
     },
     "Kontrollkästchen „gleich“ (x 30…71, y 49…62) steht 4 px vor Kontrollkästchen „oben“ (x 76…88, y 50…62), "
     "zu nah daran"},
    // An equation without its other side.
    {"EqualsSignWithNothingAfterIt",
     [](int a) { Add_Text_to_Area(a, 10, 40, "B500A =", 0x1000, 0, 0); },
     "Text „B500A =“ (x 10…58, y 29…42) endet mit „=“, und nichts steht dahinter"},
};

INSTANTIATE_TEST_SUITE_P(SmallPages, LayoutFaults, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// What the page draws over or beside an item on purpose, whole:
// - a dimension figure "12.00" at (140, 104) stands 140 … 174, 93 … 106
//   on its dimension line at y 100; a blank box of the page's colour
//   137 … 179 × 93 … 107, added after the line, hides the line there;
// - a check box labelled with three blanks at (50, 140) draws only its
//   mark (30 … 42, 130 … 142); the page writes its own text from 60;
// - a button 20 … 112 × 170 … 194 with its caption "bestätigen" at
//   (31, 187), 31 … 100, 176 … 189, on its face;
// - a mark in two colours, two masks on one place (300, 30).
TEST_F(LayoutTest, WhatAPageDrawsOnPurposeStandsWhole) {
  const int a = Area();
  static int on = 1, pressed = 0;
  Add_Line_to_Area(a, 10, 100, 300, 100, 0);
  Add_Box_to_Area(a, 137, 93, 179, 107, 0);
  Add_Text_to_Area(a, 140, 104, "12.00", 0x1000, 0, 0);
  Add_Check_Box_to_Area(a, 50, 140, "   ", 0x1000, 0, &on, nullptr);
  Add_Text_to_Area(a, 60, 140, "Masse M [t]", 0x1000, 0, 0);
  Add_Button_to_Area(a, 20, 170, 92, 24, "Glory3.bmp", 0, 0, 0, "bestätigen", 3, &pressed, nullptr);
  Add_Text_to_Area(a, 31, 187, "bestätigen", 0x1000, 0, 0);
  Add_Mask_to_Area(a, 300, 30, &Check_Box_Off_Mark(), 0);
  Add_Mask_to_Area(a, 300, 30, &Check_Box_Off_Mark(), 1);
  Update_Scrollable_Area(a);
  EXPECT_EQ(Joined(Faults()), "");
}

// The label of a check box or option stands where its words stand, like a
// text: "s/s        0.5" at (80, 40) has "s/s" at 80 … 100, blanks at
// 101 … 156 and "0.5" at 157 … 177; the index "R,d" at 102 … 122 (4 lower)
// and the sign at 136 … 142 stand in the blanks. The same beside an
// option's mark (60 … 71).
TEST_F(LayoutTest, ItemsInTheBlanksOfACheckBoxOrOptionLabel) {
  const int a = Area();
  static int on = 1, choice = 1;
  Add_Check_Box_to_Area(a, 80, 40, "s/s        0.5", 0x1000, 0, &on, nullptr);
  Add_Text_to_Area(a, 102, 44, "R,d", 0x1000, 0, 0);
  Add_Text_to_Area(a, 136, 40, "<", 0x1000, 0, 0);
  Add_Option_to_Area(a, 80, 70, "für Stäbe mit   -Querschnitt", 0x1000, 0, 1, &choice, nullptr);
  Add_Text_to_Area(a, 178, 70, "I", 0x1000, 0, 0);  // blanks at 80 + 13·7 = 171 … 191
  Update_Scrollable_Area(a);
  EXPECT_EQ(Joined(Faults()), "");
}

// A button added before an area that it overlaps lies under the area: the
// sheet draws its elements in the order they were added, and the area
// paints its whole view (120 … 520 × 140 … 440) over the button at
// (500, 200), 500 … 525 × 200 … 223.
TEST_F(LayoutTest, AnElementUnderAnAreaAddedAfterIt) {
  Add_Single_Button_to_PS_(500, 200, 0, 8, 0, "Mehr", 0);
  const int a = Area();
  Add_Text_to_Area(a, 10, 20, "Auswahl", 0x1000, 0, 0);
  Update_Scrollable_Area(a);
  const std::vector<std::string> faults = Faults();
  ASSERT_EQ(faults.size(), 1u) << Joined(faults);
  EXPECT_EQ(faults[0], "Fläche (x 120…520, y 140…440) verdeckt Knopf „Mehr“ (x 500…525, y 200…223)");
}

TEST_F(LayoutTest, ASliderReachesTheContentBelowTheView) {
  const int a = Area(true);
  Add_Text_to_Area(a, 10, 320, "unten", 0x1000, 0, 0);
  Update_Scrollable_Area(a);
  EXPECT_EQ(Joined(Faults()), "");
}

TEST_F(LayoutTest, ElementsOfTheSheet) {
  static const char* const rows[] = {"eins", "zwei"};
  static int selected = 0;
  // A list and a button half on it; a button beyond the sheet's right edge
  // (the sheet ends at 700).
  Add_String_List_to_PS_(130, 460, 330, 560, rows, 2, &selected, 7);
  Add_Single_Button_to_PS_(320, 470, 0, 8, 0, "OK", 0);
  Add_Single_Button_to_PS_(690, 130, 0, 9, 0, "Abbrechen", 0);
  const std::string all = Joined(Faults());
  EXPECT_NE(all.find("Knopf „OK“ (x 320…345, y 470…493) liegt über Liste „eins“ (x 130…330, y 460…560)"),
            std::string::npos)
      << all;
  EXPECT_NE(all.find("ragt aus dem Blatt (x 100…700, y 121…600)"), std::string::npos) << all;
}

TEST_F(LayoutTest, AnElementOverWhatAnAreaShows) {
  const int a = Area();
  Add_Text_to_Area(a, 10, 20, "benutzerdef. Anmerkungen", 0x1000, 0, 0);
  Update_Scrollable_Area(a);
  // The area's text stands on the screen from 120 + 10 = 130, its word
  // "Anmerkungen" (13 characters in) at 130 + 91 … 130 + 91 + 77 − 1 =
  // 221 … 297, y 140 + 20 − 11 … 140 + 20 + 2 = 149 … 162. A button at x 330
  // leaves it free, one at x 280 (280 … 305) not.
  Add_Single_Button_to_PS_(330, 150, 0, 8, 0, "OK", 0);
  EXPECT_EQ(Joined(Faults()), "");
  Add_Single_Button_to_PS_(280, 150, 0, 9, 0, "Abbrechen", 0);
  const std::vector<std::string> faults = Faults();
  ASSERT_EQ(faults.size(), 1u) << Joined(faults);
  EXPECT_EQ(faults[0],
            "Knopf „Abbrechen“ (x 280…305, y 150…173) liegt über Text „benutzerdef. Anmerkungen“ (x 221…297, y "
            "149…162)");
}

// A field shows its inactive text in a frame that holds it. The roof pitch
// "%4.1f" (35.0: 28 pixels, the frame x 43 … 85 at x 50) shows "keine"
// (35 pixels, 36 rounded): a number keeps its frame's right edge, the frame
// grows left to 50 + 28 − 36 − 7 = 35 and the text stands from
// 50 + 28 − 35 = 43. A text field holding "Dach" keeps its left edge and
// grows right for "individuell" (77, 78 rounded) to 50 + 78 + 7 = 135.
// Before, the frame followed the value and the inactive text ran out of it.
TEST_F(LayoutTest, AFieldsInactiveTextStandsInItsFrame) {
  const int a = Area();
  static int off = 0;
  static double pitch = 35.0;
  static char name[Text_Field_Bytes(4)] = "Dach";
  Add_Float_to_Area(a, 50, 40, &pitch, "%4.1f", 0x1000, 0, &off);
  Set_Item_Inactive_Text(a, "keine");
  Add_Text_Field_to_Area(a, 50, 80, name, 4, 0x1000, 0, &off);
  Set_Item_Inactive_Text(a, "individuell");
  Update_Scrollable_Area(a);
  EXPECT_EQ(Joined(Faults()), "");
  const Field_Look number = Look_Of_Field(*View_Area_Record(a)->items[0], false);
  EXPECT_EQ(number.text, "keine");
  EXPECT_EQ(number.text_x, 43);
  EXPECT_EQ(number.x1, 35);
  EXPECT_EQ(number.x2, 50 + 28 + 8);
  const Field_Look text = Look_Of_Field(*View_Area_Record(a)->items[1], false);
  EXPECT_EQ(text.text_x, 50);
  EXPECT_EQ(text.x1, 43);
  EXPECT_EQ(text.x2, 50 + 78 + 8);
  // Active, the value in its own frame.
  off = 1;
  const Field_Look value = Look_Of_Field(*View_Area_Record(a)->items[0], true);
  EXPECT_EQ(value.text, "35.0");
  EXPECT_EQ(value.x1, 43);
  EXPECT_EQ(value.x2, 86);
  off = 0;
}

// Texts clear of the fields and marks beside them, and equations whole:
// "Bretter" (10 … 58) five pixels before its field's frame (from 64), the
// unit six after it (the field at 71 ends at 106), a check box label
// ending at 71 with the next mark a blank cell after it (from 79), "B500
// =" with its other side one cell after it.
TEST_F(LayoutTest, TextsClearOfTheirFieldsAndWholeEquations) {
  const int a = Area();
  static int on = 1;
  static double value = 62.5;
  Add_Text_to_Area(a, 10, 80, "Bretter", 0x1000, 0, 0);
  Add_Float_to_Area(a, 71, 80, &value, "%4.1f", 0x1000, 0, nullptr);
  Add_Text_to_Area(a, 113, 80, "mm", 0x1000, 0, 0);
  Add_Check_Box_to_Area(a, 30, 120, "gleich", 0x1000, 0, &on, nullptr);
  Add_Check_Box_to_Area(a, 99, 120, "oben", 0x1000, 0, &on, nullptr);
  Add_Text_to_Area(a, 10, 160, "B500 =", 0x1000, 0, 0);
  Add_Text_to_Area(a, 59, 160, "B500A", 0x1000, 0, 0);
  Update_Scrollable_Area(a);
  EXPECT_EQ(Joined(Faults()), "");
}

// Texts on one line: "Bewehrung" at x 100 ends at 100 + 9 · 7 = 163.
struct Gap_Case {
  const char* name;
  int x, y;          // where the second text stands
  int font;
  const char* text;
  const char* fault;  // a part of the one fault, or "" for none
};

class LayoutGaps : public LayoutTest, public ::testing::WithParamInterface<Gap_Case> {};

TEST_P(LayoutGaps, ATextTooCloseAfterAnother) {
  const int a = Area();
  Add_Text_to_Area(a, 100, 40, "Bewehrung", 0x1000, 0, 0);
  Add_Text_to_Area(a, GetParam().x, GetParam().y, GetParam().text, GetParam().font, 0, 0);
  Update_Scrollable_Area(a);
  const std::string faults = Joined(Faults());
  if (std::string(GetParam().fault).empty()) {
    EXPECT_EQ(faults, "");
  } else {
    EXPECT_NE(faults.find(GetParam().fault), std::string::npos) << faults;
  }
}

const Gap_Case kGaps[] = {
    // Right after it (cells 0 and 2 pixels apart): one word to the eye.
    {"Touching", 163, 40, 0x1000, "= B500A",
     "Text „= B500A“ (x 163…211, y 29…42) steht 0 px nach Text „Bewehrung“ (x 100…162, y 29…42) und liest sich als "
     "dessen Fortsetzung"},
    {"TwoPixelsAfter", 165, 40, 0x1000, "= B500A", "steht 2 px nach Text „Bewehrung“"},
    // A blank cell between them: two words.
    {"ABlankBetween", 170, 40, 0x1000, "= B500A", ""},
    // An index 4 pixels lower right after its symbol belongs to it.
    {"AnIndex", 163, 44, 0x1002, "s,1", ""},
    // A line below: not the same line.
    {"TheNextLine", 163, 54, 0x1000, "= B500A", ""},
};

INSTANTIATE_TEST_SUITE_P(Lines, LayoutGaps, ::testing::ValuesIn(kGaps),
                         [](const auto& info) { return std::string(info.param.name); });

// The chosen option's short name written over its label sets it off: the
// same words on the same place, no fault.
TEST_F(LayoutTest, TheChosenOptionsNameWrittenOverItsLabel) {
  const int a = Area();
  static int choice = 1;
  Add_Option_to_Area(a, 184, 77, "Platte (7R-ESKO2)", 0x1000, 0, 1, &choice, nullptr);
  Add_Text_to_Area(a, 184, 77, "Platte", 0x1000, 0, 0);
  Update_Scrollable_Area(a);
  EXPECT_EQ(Joined(Faults()), "");
}

// The writing of a picture is seen in the pixels of the screen: the concrete
// wall's material picture at (15, 0) has the heading "Achsabstand der
// Bewehrung" (bold, base line 258) ending at x 507 of the page; a note at
// (509, 250) stands 2 pixels after its last letter and reads as its end
// (fault), one at (639, 250) under the grade's choice stands free. The
// heading's rule under "Betonstahl" and the frame lines of the picture
// are no writing.
TEST_F(LayoutTest, ATextRightAfterThePicturesWriting) {
  const std::string picture = std::string(KUVO_SOURCE_DIR) + "/data/Beton-Props.bmp";
  struct {
    int x;
    const char* fault;
  } const cases[] = {{509, "Text „= B500A“ (x 509…557, y 239…252) steht 2 px nach der Schrift des Bildes"},
                     {639, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    Define_Prop_Sheet_(100, 100, 900, 800, 1, 0, "Material", 0);
    const int a = Create_Scrollable_Area(110, 130, 880, 780, 0, 0);
    Add_Picture_to_Area(a, picture.c_str(), 15, 0, 15 + 691, 530, Get_Area_Background(a));
    Add_Text_to_Area(a, c.x, 250, "= B500A", 0x1000, 0, 0);
    Activate_Prop_Sheet_();
    Update_Scrollable_Area(a);
    const std::string faults = Joined(Faults());
    if (std::string(c.fault).empty()) {
      EXPECT_EQ(faults, "");
    } else {
      EXPECT_NE(faults.find(c.fault), std::string::npos) << faults;
    }
    Release_Scrollable_Area(a);
    Undefine_Prop_Sheet_();
  }
}

}  // namespace
}  // namespace kuvo
