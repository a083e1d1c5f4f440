// Structure page of the loads tab: button events, protection and the
// corrections applied to an action before it is shown.
#include <string>
#include <vector>

#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "loads/actions_tab.h"
#include "model/project.h"
#include "common/usermsg.h"
#include "tests/loads/actions_fixture.h"

namespace {

using namespace kuvo;
using kuvo_test::Actions_Test;

class Tab_Test : public Actions_Test {
 protected:
  void SetUp() override {
    Actions_Test::SetUp();
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    host::Reset_Host(1280, 1024);
    Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Test", 0);
    area_ = Create_Scrollable_Area(0, 0, 1000, 800, 1, 1);
    ASSERT_GE(area_, 0);
    Clear_Loads_Tab_Selection();
  }
  void TearDown() override {
    Clear_Loads_Tab_Selection();
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    Actions_Test::TearDown();
  }
  // Rows in "Load-Buttons.bmp" of the picture buttons of an area, in order.
  std::vector<int> Button_Rows(int area) {
    std::vector<int> rows;
    for (const auto& it : View_Area_Record(area)->items)
      if (it->kind == Item_Kind::Button) rows.push_back(it->parameter);
    return rows;
  }
  bool Shows(const std::string& text) {
    const Scrollable_View_Area* a = View_Area_Record(area_);
    for (const auto& it : a->items)
      if (it->kind == Item_Kind::Text && it->text == text) return true;
    return false;
  }
  int area_ = -1;
};

TEST_F(Tab_Test, UserActionCannotKeepEarthquakeTypeOrWindCategory) {
  kuvo_test::Test_Design_Code() = 0;
  Einwirkung* a = New_Einwirkung();
  New_Einwirkung();
  a->type = EWT_ERDBEBEN;
  a->category = kKategorie_Wind;
  Set_Loads_Tab_Selection(a, nullptr);
  Fill_Laststruktur_Page(area_);
  EXPECT_EQ(a->type, EWT_SONDERLAST);
  EXPECT_EQ(a->category, 16);
  EXPECT_EQ(a->kled, 5);  // automatic class of "Sonderlast"
  EXPECT_DOUBLE_EQ(a->gamma_sup, 1.0);
  EXPECT_DOUBLE_EQ(a->gamma_inf, 1.0);
  EXPECT_TRUE(Shows("Überlagerungstechnische Eigenschaften:"));

  a->type = EWT_ZWANG;
  a->category = 2;
  Fill_Laststruktur_Page(area_);
  EXPECT_EQ(a->category, 14);  // restraint: temperature
}

TEST_F(Tab_Test, NewActionStandsInFrontOfTheGeneratedOnes) {
  New_Einwirkung();
  Einwirkung* gen = New_Einwirkung();
  gen->generated = 1;
  Set_Laststruktur_Event(1);
  Fill_Laststruktur_Page(area_);
  ASSERT_EQ(Get_Loadstructure().einwirkung_count, 3);
  EXPECT_EQ(Get_Loadstructure().tail, gen);
  EXPECT_EQ(Get_Loadstructure().head->next->display_text, "2: neue Einwirkung");
  EXPECT_EQ(gen->number, 3);
  EXPECT_TRUE(Shows("Bezeichnung:"));
}

TEST_F(Tab_Test, ProtectedActionIsNotDeletedAndGeneratedShowsTheNotice) {
  Einwirkung* perm = New_Einwirkung();
  New_Lastfall(LFA_ERDDRUCK, perm);
  Set_Loads_Tab_Selection(perm, nullptr);
  Set_Laststruktur_Event(5);
  Fill_Laststruktur_Page(area_);
  EXPECT_EQ(Get_Loadstructure().einwirkung_count, 1);

  Einwirkung* gen = New_Einwirkung();
  gen->generated = 1;
  Set_Loads_Tab_Selection(gen, nullptr);
  Fill_Laststruktur_Page(area_);
  EXPECT_TRUE(Shows("Die Einwirkung wird vom Programm nach Vorgaben im Register"));
  EXPECT_TRUE(Shows("\"Gebäudemodell\" automatisch verwaltet."));

  // Deleting the last load case selects its action.
  Einwirkung* user = New_Einwirkung();
  Lastfall* l = New_Lastfall(LFA_NORMAL, user);
  Set_Loads_Tab_Selection(nullptr, l);
  Set_Laststruktur_Event(5);
  Fill_Laststruktur_Page(area_);
  EXPECT_EQ(user->first_lastfall, nullptr);
  EXPECT_TRUE(Shows("Überlagerungstechnische Eigenschaften:"));
}

// The sheet shows the sums of the groups: (3.5 + 0.5) · 1 = 4.00 kN/m for
// the walls, "individuell" for columns taken from their material, and
// (5.0 + 1.5) · 2 = 13.00 kN/m² for the slab.
TEST_F(Tab_Test, AutomaticLoadsSheetShowsTheGroupSums) {
  Lastfall_Automatik R;
  R.Waende_Eigengewicht = 3.5;
  R.Waende_zusaetzlich = 0.5;
  R.Waende_Multiplikator = 1;
  R.Stuetzen_automatisch = 1;
  R.Decke_Eigengewicht = 5.0;
  R.Decke_zusaetzlich = 1.5;
  R.Decke_Multiplikator = 2;
  EXPECT_EQ(Fill_AutoVLoads_Area(area_, 1, &R), 0);
  EXPECT_TRUE(Shows("4.00"));
  EXPECT_TRUE(Shows("individuell"));
  EXPECT_TRUE(Shows("13.00"));
  R.Lastordinate = 2.5;
  R.Lastordinate_Multiplikator = 2;
  Fill_AutoVLoads_Area(area_, 0, &R);
  EXPECT_TRUE(Shows("5.00"));
  EXPECT_FALSE(Shows("13.00"));
}

// The tree pictures: the root, the action's icon, its load case's kind and
// the editor's header of a load case (12), each item pointing to its own
// number also after more numbers were added for the editor.
TEST_F(Tab_Test, TreePicturesKeepTheirNumbers) {
  Einwirkung* a = New_Einwirkung();
  Lastfall* l = New_Lastfall(LFA_ERDDRUCK, a);
  Einwirkung* g = New_Einwirkung();
  g->generated = 1;
  g->icon = 6;
  New_Lastfall(LFA_IMPERFEKTION, g);
  Set_Loads_Tab_Selection(nullptr, l);
  Fill_Laststruktur_Page(area_);
  std::vector<int> numbers;
  for (const auto& it : View_Area_Record(area_)->items)
    if (it->kind == Item_Kind::Custom) numbers.push_back(*static_cast<const int*>(it->user_data));
  EXPECT_EQ(numbers, (std::vector<int>{0, 1, 29, 6, 4, 12}));
  // The structure page's buttons: new action, new load case, delete, and
  // the two moves of the selected load case.
  EXPECT_EQ(Button_Rows(area_), (std::vector<int>{LB_NEUE_EINWIRKUNG, LB_NEUER_LASTFALL, LB_LOESCHEN,
                                                   LB_NACH_UNTEN, LB_NACH_OBEN}));
}

// The left panel of the page "Lasten": a click on the page entry, then the
// panel's buttons switch the automatic loads of the picked load case on and
// off; a load case of the automatic imperfections gets the update buttons
// instead.
TEST_F(Tab_Test, PanelOfThePageLastenSwitchesTheAutomaticLoads) {
  Add_Wall(1, 0, 0, 4, 0);
  Einwirkung* a = New_Einwirkung();
  Lastfall* l = New_Lastfall(LFA_NORMAL, a);
  Set_Loads_Tab_Selection(nullptr, l);
  Fill_Loads_Tab(area_, kennwerte_);
  ASSERT_EQ(Is_Laststruktur_Page(), 1);
  // "Lasten" is the second page entry (its text on y 32 + 13).
  host::Set_Event_Script_Text("mouse 60 40 down\nmouse 60 40 up\n");
  ASSERT_NE(Edit_Scrollable_Area(area_), 0);
  Fill_Loads_Tab(area_, kennwerte_);
  EXPECT_EQ(Is_Laststruktur_Page(), 0);
  EXPECT_EQ(Get_Lasten_Selection(), l);
  EXPECT_EQ(Button_Rows(area_), (std::vector<int>{LB_AUTOMATIK_AN, LB_BEARBEITEN}));
  Set_Loads_Panel_Event(1);
  Fill_Loads_Tab(area_, kennwerte_);
  EXPECT_EQ(l->automatic, 1);
  EXPECT_EQ(Button_Rows(area_), (std::vector<int>{LB_AUTOMATIK_AUS, LB_BEARBEITEN}));
  Set_Loads_Panel_Event(1);
  Fill_Loads_Tab(area_, kennwerte_);
  EXPECT_EQ(l->automatic, 0);

  // A generated imperfection load case: no automatic switch, the update
  // buttons only while the imperfections are automatic; "aktualisieren"
  // reports the renewed state.
  Einwirkung* g = New_Einwirkung();
  g->generated = 1;
  g->type = EWT_IMPERFEKTION;
  g->icon = 6;
  Lastfall* li = New_Lastfall(LFA_IMPERFEKTION, g);
  Set_Loads_Tab_Selection(nullptr, li);
  const int saved_mode = Extraloads().Imperf_Modus;
  Extraloads().Imperf_Modus = 1;  // "manuell"
  Fill_Loads_Tab(area_, kennwerte_);
  Fill_Loads_Tab(area_, kennwerte_);
  EXPECT_EQ(Get_Lasten_Selection(), li);
  EXPECT_TRUE(Button_Rows(area_).empty());
  Extraloads().Imperf_Modus = 2;  // "automatisch"
  Fill_Loads_Tab(area_, kennwerte_);
  EXPECT_EQ(Button_Rows(area_), (std::vector<int>{LB_IMPERFEKTION_AKTUELL, LB_WANN_AKTUALISIEREN}));
  static std::vector<std::string> shown;
  shown.clear();
  Set_User_Message_Hook([](const std::string&, const std::vector<std::string>& lines, bool) {
    shown.insert(shown.end(), lines.begin(), lines.end());
    return true;
  });
  Set_Loads_Panel_Event(3);
  Fill_Loads_Tab(area_, kennwerte_);
  Set_User_Message_Hook(nullptr);
  Extraloads().Imperf_Modus = saved_mode;
  EXPECT_EQ(shown, (std::vector<std::string>{"Datenzustand aktualisiert"}));
}

}  // namespace
