// The sheet of the automatic vertical loads, driven by the event script: the
// load case is picked on the page "Lasten", a value is typed into the sheet
// and the sheet is left with "bestätigen und anwenden" or "abbrechen".
#include <algorithm>
#include <string>
#include <vector>

#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "loads/actions_tab.h"
#include "model/objekt.h"
#include "model/project.h"
#include "tests/loads/actions_fixture.h"
#include "tests/sheet_keys.h"

namespace {

using namespace kuvo;
using kuvo_test::Actions_Test;

// On a 1280 × 1024 screen the sheet (610 wide, 600 high for a permanent
// action, 280 otherwise) stands centred at (640, 512); its view area starts
// 6 px right of and 37 px below the sheet's corner.
constexpr int kAreaX = 640 - 305 + 6;
int Area_Y(bool permanent) { return 512 - (permanent ? 300 : 140) + 37; }

// Script lines that type a value into the number field whose text base line
// is at (x, y) of the view area.
std::string Type_Into(int x, int y, bool permanent, const std::string& value) {
  const std::string at = std::to_string(kAreaX + x + 20) + " " + std::to_string(Area_Y(permanent) + y - 4);
  return "mouse " + at + " down\nmouse " + at + " up\ntype \"" + value + "\"\nkey Enter\n";
}
// Script lines that press the button whose top left corner is at (x, y).
std::string Press(int x, int y, bool permanent) {
  const std::string at = std::to_string(kAreaX + x + 65) + " " + std::to_string(Area_Y(permanent) + y + 18);
  return "mouse " + at + " down\nmouse " + at + " up\n";
}
const int kButtonsY_Permanent = 458, kButtonsY_Other = 140;
const int kCancelX = 300, kConfirmX = 440;

class VLoad_Sheet_Test : public Actions_Test {
 protected:
  void SetUp() override {
    Actions_Test::SetUp();
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    host::Reset_Host(1280, 1024);
    Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Test", 0);
    area_ = Create_Scrollable_Area(0, 0, 1000, 800, 1, 1);
    ASSERT_GE(area_, 0);
    Clear_Loads_Tab_Selection();
    Basics().Platten_Steifigkeit[1] = 0.0;  // β = 0: slab loads by the scheme's ordinates
    wall1_ = Add_Wall(1, 0, 0, 4, 0);
    wall2_ = Add_Wall(2, 0, 0, 0, 3);
    column_ = Add_Column(3, 2, 2);
  }
  void TearDown() override {
    Clear_Loads_Tab_Selection();
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    Basics() = saved_basics_;
    Actions_Test::TearDown();
  }
  // Picks the load case on the page "Lasten" as a click in its tree would.
  void Pick(Lastfall* l) {
    Set_Loads_Tab_Selection(nullptr, l);
    Fill_Lasten_Page(area_);
    ASSERT_EQ(Get_Lasten_Selection(), l);
  }
  double Qa(const Lastfall* l, const Objekt* o) {
    for (const Lastfall_Wandlast& w : l->wandlasten)
      if (w.objekt == o) return w.qa;
    return -999.0;
  }
  double Qe(const Lastfall* l, const Objekt* o) {
    for (const Lastfall_Wandlast& w : l->wandlasten)
      if (w.objekt == o) return w.qe;
    return -999.0;
  }
  int area_ = -1;
  Basics_Daten saved_basics_ = Basics();
  Objekt* wall1_ = nullptr;
  Objekt* wall2_ = nullptr;
  Objekt* column_ = nullptr;
};

// Permanent action: walls 3.5 kN/m, the multiplier typed as 2 (storeys);
// confirming gives every wall qa = qe = 3.5 · 2 = 7 kN/m and the column 0
// (its group has no weight); the slab carries nothing (multiplier 0).
TEST_F(VLoad_Sheet_Test, ConfirmTakesTheTypedValueAndRecomputes) {
  Einwirkung* g = New_Einwirkung();
  Lastfall* l = New_Lastfall(LFA_NORMAL, g);
  l->automatic = 1;
  l->automatik = New_Lastfall_Automatik();
  l->automatik->Waende_Eigengewicht = 3.5;
  Pick(l);
  host::Set_Event_Script_Text(Type_Into(380, 24 + 26 + 48, true, "2") +
                              Press(kConfirmX, kButtonsY_Permanent, true));
  Edit_Lastfall_Automatik(kennwerte_);
  EXPECT_DOUBLE_EQ(l->automatik->Waende_Multiplikator, 2.0);
  EXPECT_DOUBLE_EQ(l->automatik->Waende_Eigengewicht, 3.5);
  EXPECT_DOUBLE_EQ(Qa(l, wall1_), 7.0);
  EXPECT_DOUBLE_EQ(Qe(l, wall1_), 7.0);
  EXPECT_DOUBLE_EQ(Qa(l, wall2_), 7.0);
  EXPECT_DOUBLE_EQ(Qa(l, column_), 0.0);
}

// "abbrechen" leaves the record and the loads as they were, although a value
// was typed; so does the window's close button.
TEST_F(VLoad_Sheet_Test, CancelAndCloseLeaveTheLoadCaseAlone) {
  Einwirkung* g = New_Einwirkung();
  Lastfall* l = New_Lastfall(LFA_NORMAL, g);
  l->automatic = 1;
  l->automatik = New_Lastfall_Automatik();
  l->automatik->Waende_Eigengewicht = 3.5;
  l->wandlasten[0].qa = 1.25;
  Pick(l);
  host::Set_Event_Script_Text(Type_Into(380, 24 + 26 + 48, true, "2") +
                              Press(kCancelX, kButtonsY_Permanent, true));
  Edit_Lastfall_Automatik(kennwerte_);
  EXPECT_DOUBLE_EQ(l->automatik->Waende_Multiplikator, 0.0);
  EXPECT_DOUBLE_EQ(l->wandlasten[0].qa, 1.25);

  host::Set_Event_Script_Text(Type_Into(380, 24 + 26 + 48, true, "4") + "close\n");
  Edit_Lastfall_Automatik(kennwerte_);
  EXPECT_DOUBLE_EQ(l->automatik->Waende_Multiplikator, 0.0);
  EXPECT_DOUBLE_EQ(l->wandlasten[0].qa, 1.25);
}

// Enter gives "bestätigen und anwenden" (the number field takes its own
// Enter while it is edited), Esc "abbrechen": the multiplier typed as 2
// gives qa = 3.5 · 2 = 7 kN/m with Enter, nothing with Esc. The press on the
// other button after the key is left unread. (Before, Enter was dropped.)
TEST_F(VLoad_Sheet_Test, EnterConfirmsAndEscCancels) {
  Einwirkung* g = New_Einwirkung();
  Lastfall* l = New_Lastfall(LFA_NORMAL, g);
  l->automatic = 1;
  l->automatik = New_Lastfall_Automatik();
  l->automatik->Waende_Eigengewicht = 3.5;
  l->wandlasten[0].qa = 1.25;
  Pick(l);
  struct Fall {
    const char* key;
    int otherwise_x;
    double multiplier, qa;
  };
  const Fall faelle[] = {{"Esc", kConfirmX, 0.0, 1.25}, {"Enter", kCancelX, 2.0, 7.0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.key);
    host::Set_Event_Script_Text(Type_Into(380, 24 + 26 + 48, true, "2") +
                                test::Key_Then(f.key, Press(f.otherwise_x, kButtonsY_Permanent, true)));
    Edit_Lastfall_Automatik(kennwerte_);
    EXPECT_TRUE(test::Key_Closed_It());
    EXPECT_DOUBLE_EQ(l->automatik->Waende_Multiplikator, f.multiplier);
    EXPECT_DOUBLE_EQ(Qa(l, wall1_), f.qa);
  }
}

// Variable action: an area load of 2.5 kN/m² on one slab, the multiplier
// typed as 2 gives q = 5 kN/m²; with the scheme's ordinates 1.5 and 2.0 kN/m
// per kN/m² (wall 1), 0.8 and 0.6 (wall 2) and 3.0 kN (column) the loads are
// 7.5 / 10, 4 / 3 and 15 kN. A load case without a record gets one.
TEST_F(VLoad_Sheet_Test, AreaLoadOfAVariableActionThroughTheScheme) {
  wall1_->qa = 1.5, wall1_->qe = 2.0;
  wall2_->qa = 0.8, wall2_->qe = 0.6;
  column_->qa = 3.0;
  Get_VLoad_Hooks().select_scheme_and_ordinates = [](int index) { return index == 0; };
  Get_VLoad_Hooks().scheme_area = [](double* x, double* y, double* a) { *x = 2, *y = 1.5, *a = 12; };
  New_Einwirkung();                     // the permanent action
  Einwirkung* q = New_Einwirkung();     // "veränderliche Lasten"
  Lastfall* l = New_Lastfall(LFA_NORMAL, q);
  l->automatic = 1;
  Pick(l);
  host::Set_Event_Script_Text(Type_Into(380, 52, false, "2,5") + Type_Into(380, 76, false, "2") +
                              Press(kConfirmX, kButtonsY_Other, false));
  Edit_Lastfall_Automatik(kennwerte_);
  ASSERT_TRUE(l->automatik);
  EXPECT_DOUBLE_EQ(l->automatik->Lastordinate, 2.5);
  EXPECT_DOUBLE_EQ(l->automatik->Lastordinate_Multiplikator, 2.0);
  EXPECT_DOUBLE_EQ(Qa(l, wall1_), 7.5);
  EXPECT_DOUBLE_EQ(Qe(l, wall1_), 10.0);
  EXPECT_DOUBLE_EQ(Qa(l, wall2_), 4.0);
  EXPECT_DOUBLE_EQ(Qe(l, wall2_), 3.0);
  EXPECT_DOUBLE_EQ(Qa(l, column_), 15.0);
}

// Without a load case picked on the page the sheet does not open (the
// script stays untouched: an opened sheet would wait for it).
TEST_F(VLoad_Sheet_Test, NothingWithoutAPickedLoadCase) {
  Edit_Lastfall_Automatik(kennwerte_);
  EXPECT_EQ(Get_Lasten_Selection(), nullptr);
}

// The sheet of a permanent action names its groups as the chapter does:
// "aus Wänden" (dative plural, as "aus Stützen" and "aus Deckenplatten"
// beside it), never "aus Wände".
TEST_F(VLoad_Sheet_Test, GroupsAreNamedInTheDative) {
  Lastfall_Automatik record;
  Fill_AutoVLoads_Area(area_, 1, &record);
  std::vector<std::string> labels;
  for (const auto& item : View_Area_Record(area_)->items) labels.push_back(item->text);
  for (const char* label : {"aus Wänden", "aus Stützen", "aus Deckenplatten"})
    EXPECT_NE(std::find(labels.begin(), labels.end(), label), labels.end()) << label;
  EXPECT_EQ(std::find(labels.begin(), labels.end(), "aus Wände"), labels.end());
}

}  // namespace
