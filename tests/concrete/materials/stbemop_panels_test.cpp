// Creep and shrinkage panels of the concrete option pages: the humidity
// clamp, the running y, the formula note by the page width, the shared
// inputs handed to the computing routines, and the calculate swatch.
#include "concrete/materials/stbemop_panels.h"

#include <gtest/gtest.h>

#include "common/usermsg.h"

#include <cstdlib>
#include <string>

#include "common/widgets/viewarea.h"
#include "concrete/materials/stbemop_seite.h"
#include "host/velkwin.h"

namespace kuvo {
namespace {

struct Aufruf {
  double RH = 0, h0 = 0, t0 = 0, t = 0, fcm = 0, fck = 0;
  int cement = -1;
  int norm = -1;
};
Aufruf g_kriech, g_schwind;

double Kriechzahl_Stub(int norm, double RH, int cement, double h0_mm, double t0_d, double t_d, double fcm, FILE*) {
  g_kriech = {RH, h0_mm, t0_d, t_d, fcm, 0.0, cement, norm};
  return 2.5;
}
double Schwindmass_Stub(int norm, double RH, int cement, double h0_mm, double ts_d, double t_d, double fcm,
                        double fck, FILE*) {
  g_schwind = {RH, h0_mm, ts_d, t_d, fcm, fck, cement, norm};
  return -0.42;
}

class Panels : public ::testing::Test {
 protected:
  void SetUp() override {
    host::Reset_Host(1280, 1024);
    Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Test", 0);
    area = Create_Scrollable_Area(0, 0, 800, 600, 0, 0);
    Get_Kriech_Schwind_Eingaben() = Kriech_Schwind_Eingaben{};
  }
  void TearDown() override { Release_Scrollable_Area(area); }
  bool Has_Text(const std::string& text) const {
    for (const auto& item : View_Area_Record(area)->items)
      if (item->kind == Item_Kind::Text && item->text == text) return true;
    return false;
  }
  int area = -1;
  // The routines the dialog's owner hands in: the stubs above.
  Kriech_Schwind_Rechner rechner{&Kriechzahl_Stub, &Schwindmass_Stub};
};

// Shared inputs RH 50 %, 42.5 N (index 2), h0 15 cm, t0 28 d: the routines
// get h0 in mm and the age 25550 d (70 years); shrinkage starts at ts = 0.
TEST_F(Panels, CreepPanelAdvancesBy92AndHandsTheSharedInputsOn) {
  int y = 100;
  EXPECT_DOUBLE_EQ(Fill_Kriechzahl_Eingabe(rechner, area, 400, 20, &y, 38.0, 1, 1, 225), 2.5);
  EXPECT_EQ(y, 192);
  EXPECT_EQ(g_kriech.cement, 2);
  EXPECT_DOUBLE_EQ(g_kriech.RH, 50.0);
  EXPECT_DOUBLE_EQ(g_kriech.h0, 150.0);
  EXPECT_DOUBLE_EQ(g_kriech.t0, 28.0);
  EXPECT_DOUBLE_EQ(g_kriech.t, 25550.0);
  EXPECT_DOUBLE_EQ(g_kriech.fcm, 38.0);
  EXPECT_EQ(g_kriech.norm, 1);
  EXPECT_EQ(rechner.Protokoll, 1);
  EXPECT_TRUE(Has_Text("Belastungsbeginn t"));

  y = 100;
  EXPECT_DOUBLE_EQ(Fill_Schwindmass_Eingabe(rechner, area, 400, 20, &y, 38.0, 30.0, 4, 4, 0, 225), -0.42);
  EXPECT_EQ(y, 171);
  EXPECT_DOUBLE_EQ(g_schwind.t0, 0.0);  // ts
  EXPECT_DOUBLE_EQ(g_schwind.fck, 30.0);
  EXPECT_EQ(g_schwind.norm, 4);  // the forms the caller asks for
  EXPECT_EQ(rechner.Protokoll, 4);
}

// With the creep panel shown, the shrinkage panel adds nothing, keeps y
// and still computes from the shared inputs.
TEST_F(Panels, ShrinkageWithoutPanelAddsNoItem) {
  Get_Kriech_Schwind_Eingaben().h0_cm = 20.0;
  int y = 300;
  EXPECT_DOUBLE_EQ(Fill_Schwindmass_Eingabe(rechner, area, 400, 20, &y, 38.0, 30.0, 1, 1, 1, 225), -0.42);
  EXPECT_EQ(y, 300);
  EXPECT_TRUE(View_Area_Record(area)->items.empty());
  EXPECT_DOUBLE_EQ(g_schwind.h0, 200.0);
}

// A humidity typed as 30 is set to 40 with the range's message, 120 to 100;
// 40, 100 and 65 are taken as typed (the build set them without a word).
TEST_F(Panels, HumidityIsKeptWithin40And100) {
  const struct {
    const char* getippt;
    double danach;
    const char* meldung;
  } cases[] = {
      {"30", 40.0, "relative Luftfeuchte RH: 30 liegt au\u00dferhalb von 40 bis 100 %; 40 % eingesetzt."},
      {"120", 100.0, "relative Luftfeuchte RH: 120 liegt au\u00dferhalb von 40 bis 100 %; 100 % eingesetzt."},
      {"40", 40.0, ""},
      {"100", 100.0, ""},
      {"65", 65.0, ""},
  };
  for (const auto& c : cases) {
    Clear_Area_Items(area);
    int y = 100;
    Fill_Kriechzahl_Eingabe(rechner, area, 400, 20, &y, 38.0, 1, 1, 225);
    const View_Area_Item* feld = nullptr;
    for (const auto& item : View_Area_Record(area)->items)
      if (item->number == &Get_Kriech_Schwind_Eingaben().RH) feld = item.get();
    ASSERT_NE(feld, nullptr);
    const int x = feld->x1 + 5, yf = feld->y1 - 5;
    host::Set_Event_Script_Text("mouse " + std::to_string(x) + " " + std::to_string(yf) + " down\nmouse " +
                                std::to_string(x) + " " + std::to_string(yf) + " up\ntype \"" + c.getippt +
                                "\"\nkey Enter\n");
    std::vector<Gezeigte_Meldung> meldungen;
    Record_User_Messages(&meldungen);
    Get_Mouse_Event_();
    Edit_Scrollable_Area(area);
    Record_User_Messages(nullptr);
    EXPECT_DOUBLE_EQ(Get_Kriech_Schwind_Eingaben().RH, c.danach) << c.getippt;
    if (*c.meldung == '\0') {
      EXPECT_TRUE(meldungen.empty()) << c.getippt;
    } else {
      ASSERT_EQ(meldungen.size(), 1u) << c.getippt;
      EXPECT_EQ(meldungen[0].lines[0], c.meldung) << c.getippt;
    }
  }
}

// The formula note needs a half page width above 280: the default page
// (450, half 225) has none, the wall type's 730 (half 365) has it.
TEST_F(Panels, FormulaNoteOnlyOnAWidePage) {
  int y = 0;
  Fill_Kriechzahl_Eingabe(rechner, area, 400, 20, &y, 38.0, 1, 1, 225);
  EXPECT_FALSE(Has_Text("h  = 2 A  / u"));
  // A wide page (checked in a child).
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        Fill_Kriechzahl_Eingabe(rechner, area, 400, 20, &y, 38.0, 1, 1, 365);  // a page 730 wide
        std::exit(Has_Text("h  = 2 A  / u") ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// Without the computing routines the panels answer 0; another dialog's
// routines are not touched.
TEST_F(Panels, WithoutTheDesignChecksThePanelsAnswerZero) {
  Kriech_Schwind_Rechner ohne;
  int y = 0;
  EXPECT_DOUBLE_EQ(Fill_Kriechzahl_Eingabe(ohne, area, 400, 20, &y, 38.0, 1, 1, 225), 0.0);
  EXPECT_DOUBLE_EQ(Fill_Schwindmass_Eingabe(ohne, area, 400, 20, &y, 38.0, 30.0, 1, 1, 1, 225), 0.0);
  // The routines belong to the record handed in: the fixture's still give
  // the stubs' values, and only it took the protocol switch 4.
  y = 0;
  EXPECT_DOUBLE_EQ(Fill_Kriechzahl_Eingabe(rechner, area, 400, 20, &y, 38.0, 4, 1, 225), 2.5);
  EXPECT_EQ(rechner.Protokoll, 4);
  EXPECT_EQ(ohne.Protokoll, 1);
}

// The swatch: a white box (x, y - 18)-(x + 18, y), the symbol, and a click
// area over it that stores its tag.
TEST_F(Panels, CalculateSwatchStoresItsTag) {
  int click = 0;
  Add_Berechnen_Hotspot(area, 50, 80, 7, &click);
  const auto& items = View_Area_Record(area)->items;
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0]->kind, Item_Kind::Box);
  EXPECT_EQ(items[1]->kind, Item_Kind::Mask);
  EXPECT_EQ(items[2]->kind, Item_Kind::Hotspot);
  EXPECT_EQ(items[2]->x1, 50);
  EXPECT_EQ(items[2]->y1, 62);
  EXPECT_EQ(items[2]->own_value, 7);
  EXPECT_EQ(items[2]->target, &click);
}

}  // namespace
}  // namespace kuvo
