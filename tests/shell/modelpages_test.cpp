// The pages of braking loads, earth pressure, earthquake loads and
// imperfections, driven through the real main sheet by event scripts: the
// tree of the building-model tab opens a page, a click or a typed value
// changes a field, the page is built anew and the project data hold the
// value with the page's rules applied. Each case writes a screenshot of
// the page into the build folder (modelpages_*.png) for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <string>

#include "host/velkwin.h"
#include "common/widgets/viewarea.h"
#include "distribution/calc.h"
#include "loads/eq_auto.h"
#include "loads/eq_site.h"
#include "loads/storey_tables.h"
#include "model/model_fixture.h"
#include "shell/mainsheet.h"
#include "shell/modeltab.h"
#include "model/project.h"

namespace fs = std::filesystem;

namespace {

// The graphic area's content starts at (187, 47) of the 1280 x 1024 screen;
// the tree entries of the building-model tab stand at x 80.
constexpr int kArea_X = 187, kArea_Y = 47;
constexpr int kTree_Brems = 125, kTree_Erddruck = 147, kTree_Erdbeben = 169, kTree_Imperfektion = 191;

std::string Mouse_Click(int x, int y) {
  const std::string p = std::to_string(x) + " " + std::to_string(y);
  return "mouse " + p + " move\nmouse " + p + " down\nmouse " + p + " up\n";
}
std::string Tree(int y) { return Mouse_Click(80, y); }
// An option or check box whose label stands on base line y from x.
std::string Option(int x, int y) { return Mouse_Click(kArea_X + x - 14, kArea_Y + y - 4); }
// A number field whose text starts at x on base line y.
std::string Number(int x, int y, const char* text) {
  return Mouse_Click(kArea_X + x + 4, kArea_Y + y - 4) + "type \"" + text + "\"\nkey Enter\n";
}
std::string Screenshot(const char* name) {
  return std::string("screenshot ") + KUVO_BINARY_DIR + "/modelpages_" + name + ".png\n";
}

class ModelPages : public kuvo_test::Model_Test {
 protected:
  void SetUp() override {
    Model_Test::SetUp();
    // The program's pictures, where the host looks for them.
    fs::create_directories(fs::path(dir_) / "exec" / "7R-KUVO");
    fs::create_directory_symlink(fs::path(KUVO_SOURCE_DIR) / "data", fs::path(dir_) / "exec" / "7R-KUVO" / "DATA");
    setenv("JZT_EXEC", (dir_ + "/exec").c_str(), 1);
    kuvo::host::Reset_Host(1280, 1024);
    JZTSetCloseFct_(&kuvo::Main_Close_Fct);
    JZTSetSizeFct_(&kuvo::Main_Size_Fct);
    kuvo::Set_Current_Tab(1);
    kuvo::Model_Page_Number() = 1;
    kuvo::Basics().Hoehe_unten = 1.0;
    kuvo::Basics().Hoehe_Wand = 2.75;
    kuvo::Basics().Hoehe_oben = 4.0;
  }
  void TearDown() override {
    unsetenv("JZT_EXEC");
    kuvo::Get_SaPR_Daten() = kuvo::SaPR_Daten();
    Model_Test::TearDown();
  }
  // Runs the main loop as start-up does; the script ends with "Ende".
  void Run(const std::string& script) {
    kuvo::host::Set_Event_Script_Text(script + "click \"Ende\"\n");
    kuvo::Run_Main_Sheet();
    while (kuvo::Is_Main_Rebuild_Pending()) kuvo::Run_Main_Sheet();
  }
  static bool Shot(const char* name) {
    return fs::exists(std::string(KUVO_BINARY_DIR) + "/modelpages_" + name + ".png");
  }
};

TEST_F(ModelPages, BrakingCountIsCappedAtTwentyAndTheCategoryIsChosen) {
  kuvo::Extraloads_Daten& e = kuvo::Extraloads();
  e.Brems_Tabelle[0].Wert = {1.0, 2.0, 3.0, 4.0, 1.0};  // x, y, Px, Py, h below the wall heads
  // Count field at (220, 152); with rows the category box starts at 172:
  // "F" on base line 191, "G" on 211.
  Run(Tree(kTree_Brems) + Number(220, 152, "25") + Option(160, 211) + Screenshot("brems"));
  EXPECT_EQ(kuvo::Model_Page_Number(), 3);
  EXPECT_EQ(e.Anzahl_Brems, 20.0);  // 25 typed, the page caps it when it is built again
  EXPECT_EQ(e.Bremskategorie, 2);   // "G - 30 kN ¾ Fahrzeuglast ¾ 160 kN"
  // h raised to Hoehe_unten + Hoehe_Wand = 3.75 m, the other values kept.
  EXPECT_DOUBLE_EQ(e.Brems_Tabelle[0].Wert[kuvo::GL_H], 3.75);
  EXPECT_DOUBLE_EQ(e.Brems_Tabelle[0].Wert[kuvo::GL_PY], 4.0);
  EXPECT_TRUE(Shot("brems"));
}

TEST_F(ModelPages, EarthPressureSwitchedOnShowsItsRowAndRaisesTheHeight) {
  kuvo::Extraloads_Daten& e = kuvo::Extraloads();
  // Check box on base line 182; the row's h field at (400, 246).
  Run(Tree(kTree_Erddruck) + Option(50, 182) + Number(400, 246, "1,0") + Screenshot("erddruck"));
  EXPECT_EQ(e.Erddruck_aktiv, 1);
  EXPECT_DOUBLE_EQ(e.Erddruck.Wert[kuvo::GL_H], 3.75);  // 1.0 typed, raised at the next build
}

TEST_F(ModelPages, ManualEarthquakeRowsKeepTheTypedHeight) {
  kuvo::Extraloads_Daten& e = kuvo::Extraloads();
  // "manuell" on base line 156; count field at (110, 226); with two rows
  // the boxes fill 240..302, the heading 308..332, row 1 on base line 354.
  Run(Tree(kTree_Erdbeben) + Option(150, 156) + Number(110, 226, "2") + Number(70, 354, "3,5") +
      Number(400, 354, "1") + Screenshot("erdbeben_manuell"));
  EXPECT_EQ(e.EQ_Modus, 1);
  EXPECT_EQ(e.Anzahl_EQ, 2.0);
  EXPECT_DOUBLE_EQ(e.EQ_Tabelle[0].Wert[kuvo::GL_X], 3.5);
  EXPECT_DOUBLE_EQ(e.EQ_Tabelle[0].Wert[kuvo::GL_H], 1.0);  // not raised on this page
}

TEST_F(ModelPages, AutomaticEarthquakeDinSetsTheCountsAndTakesTheBehaviourFactor) {
  kuvo::Extraloads_Daten& e = kuvo::Extraloads();
  kuvo::Basics().Norm = 0;
  e.EQ_alternierend = 0;
  e.Ueberlagerung_EQ = 1;
  // "automatisch" on 156; DIN layout: choices on 254..326, buttons from
  // 342, q_x field at (232, 436), "kombinieren" on base line 534.
  Run(Tree(kTree_Erdbeben) + Option(270, 156) + Number(232, 436, "1,5") + Screenshot("erdbeben_din_4"));
  EXPECT_EQ(e.EQ_Modus, 2);
  EXPECT_DOUBLE_EQ(e.q_x, 1.5);
  EXPECT_EQ(e.Anzahl_EQ, 4.0);  // "nicht kombinieren" (default)
  EXPECT_EQ(e.EQ_alternierend, 1);
  EXPECT_EQ(e.Ueberlagerung_EQ, 2);
  EXPECT_EQ(e.EQ_nicht_erforderlich, 1);  // DIN: the check is always made
  kuvo::host::Reset_Host(1280, 1024);
  // Then button 5 at (30, 450) shows the spectra (closed with Esc).
  Run(Tree(kTree_Erdbeben) + Option(50, 534) + Screenshot("erdbeben_din_16") +
      Mouse_Click(kArea_X + 46, kArea_Y + 466) + Screenshot("spektren_din") + "key Esc\n");
  EXPECT_EQ(e.EQ_Kombination, 1);
  EXPECT_EQ(e.Anzahl_EQ, 16.0);
  EXPECT_TRUE(Shot("spektren_din"));
}

TEST_F(ModelPages, AutomaticEarthquakeEurocodeWithALowSiteValueOffersTheNotice) {
  kuvo::Extraloads_Daten& e = kuvo::Extraloads();
  kuvo::Basics().Norm = 1;
  // S_aP,R = 0.4 m/s², R/A (S = 1.0), category II (γI = 1.0):
  // a = 1.0 · 1.0 · 0.4 / 2.5 = 0.16 m/s² ≤ 0.5: the check is not required.
  kuvo::Get_SaPR_Daten().SaPR = 0.4;
  e.EQ_Untergrund = 0;
  e.EQ_Baugrund = 0;
  e.EQ_Bedeutung = 1;
  e.EQ_Modus = 2;
  // Eurocode layout: the notice box from 438, its options on base lines
  // 494 ("trotzdem führen") and 514 ("Meldung in Druckliste aufnehmen").
  Run(Tree(kTree_Erdbeben) + Option(50, 494) + Screenshot("erdbeben_ec_trotzdem"));
  EXPECT_EQ(e.EQ_nicht_erforderlich, 1);
  EXPECT_EQ(e.Anzahl_EQ, 4.0);
  kuvo::host::Reset_Host(1280, 1024);
  Run(Tree(kTree_Erdbeben) + Option(50, 514) + Screenshot("erdbeben_ec_meldung"));
  EXPECT_EQ(e.EQ_nicht_erforderlich, 2);
  EXPECT_EQ(e.Anzahl_EQ, 0.0);  // no earthquake rows, only the notice in the document
  // With S_aP,R = 1.5 and category IV (γI = 1.4): a = 1.0·1.4·1.5/2.5 = 0.84
  // m/s²; the notice goes and the check is made again.
  kuvo::Get_SaPR_Daten().SaPR = 1.5;
  e.EQ_Bedeutung = 3;
  kuvo::host::Reset_Host(1280, 1024);
  Run(Tree(kTree_Erdbeben) + Screenshot("erdbeben_ec"));
  EXPECT_EQ(e.EQ_nicht_erforderlich, 1);
  EXPECT_EQ(e.Anzahl_EQ, 4.0);
}

TEST_F(ModelPages, ButtonsOfTheEurocodePageOpenTheSpectraAndTheSiteValueSheet) {
  kuvo::Extraloads_Daten& e = kuvo::Extraloads();
  kuvo::Basics().Norm = 1;
  kuvo::Get_SaPR_Daten().SaPR = 1.5;
  kuvo::Get_SaPR_Daten().SaPR_Methode = 2;
  kuvo::Get_SaPR_Daten().SaPR_x = 9.75;
  kuvo::Get_SaPR_Daten().SaPR_y = 51.5;
  e.EQ_Modus = 2;
  e.EQ_Bedeutung = 3;
  e.EQ_nicht_erforderlich = 1;
  // Button 5 "Bemessungsspektren anzeigen" at (30, 438), button 6 at
  // (250, 392); the spectra close with Esc, the site sheet with Enter.
  Run(Tree(kTree_Erdbeben) + Mouse_Click(kArea_X + 46, kArea_Y + 454) + Screenshot("spektren") + "key Esc\n" +
      Mouse_Click(kArea_X + 266, kArea_Y + 408) + Screenshot("sapr") + "key Enter\n");
  // Method 2 interpolates the grid of data/SapR0.csv at the typed
  // coordinates: 0.465 at (9, 51), 0.42 at (10, 51), 0.3862 at (9, 52),
  // 0.3525 at (10, 52); at x = 9.75 the rows give 0.43125 and 0.360925,
  // half-way across 0.3960875.
  EXPECT_NEAR(kuvo::Get_SaPR_Daten().SaPR, 0.3960875, 1e-5);
  EXPECT_TRUE(Shot("spektren"));
  EXPECT_TRUE(Shot("sapr"));
}

TEST_F(ModelPages, AutomaticImperfectionsMakeFourAlternativeRows) {
  kuvo::Extraloads_Daten& e = kuvo::Extraloads();
  // "automatisch" on 156; the picture from 170, the inclination x at
  // (206, 314); "ausgeschlossen" on base line 494.
  Run(Tree(kTree_Imperfektion) + Option(270, 156) + Number(206, 314, "3") + Option(60, 494) +
      Screenshot("imperfektion_auto"));
  EXPECT_EQ(e.Imperf_Modus, 2);
  EXPECT_DOUBLE_EQ(e.phi_x, 3.0);
  EXPECT_EQ(e.Imperf_Option, 1);           // "ausgeschlossen"
  EXPECT_EQ(e.Anzahl_Imperf, 4.0);
  EXPECT_EQ(e.Ueberlagerung_Imperf, 2);    // alternative
}

TEST_F(ModelPages, ManualImperfectionRowIsRaisedToTheWallHeads) {
  kuvo::Extraloads_Daten& e = kuvo::Extraloads();
  e.Imperf_Tabelle[0].Wert = {1.0, 2.0, 0.0, 5.0, 0.0};
  // "manuell" on 156; count at (110, 226); with one row the heading
  // stands at 240..264.
  Run(Tree(kTree_Imperfektion) + Option(150, 156) + Number(110, 226, "1") + Screenshot("imperfektion_manuell"));
  EXPECT_EQ(e.Imperf_Modus, 1);
  EXPECT_EQ(e.Anzahl_Imperf, 1.0);
  EXPECT_DOUBLE_EQ(e.Imperf_Tabelle[0].Wert[kuvo::GL_H], 3.75);
}

}  // namespace

namespace {

// The results page of the oscillator after a calculation of three walls;
// the mass is given (no vertical loads in this model), so it carries the
// mark "*)" and the footnote.
class OscillatorPage : public ModelPages {};

TEST_F(OscillatorPage, GivenMassIsMarkedAndTheHeightsStandOnThePicture) {
  kuvo::Extraloads_Daten& e = kuvo::Extraloads();
  Add_Wall(1, 0, 0, 5, 0);
  Add_Wall(2, 5, 0, 5, 4);
  Add_Wall(3, 0, 4, 0, 0);
  e.EQ_Modus = 2;
  e.EQ_Automatisch = {0, 1, 1, 1};
  e.M = 120.0;
  kuvo::Basics().Hoehe_Fundament = 3.0;
  // Earthquake alone: the fixture has no annex wind tables, and an active
  // wind direction without its table stops the calculation.
  for (int& d : kuvo::Basics().Wind.Windrichtung_aktiv) d = 0;
  kuvo::Start_Calculation();
  ASSERT_EQ(kuvo::Get_Calc_Error_Code(), 0);
  const int area = kuvo::Create_Scrollable_Area(20, 20, 1260, 1000, 0, 0);
  kuvo::Fill_Erdbeben_Result_Page(area, kuvo::Get_Calc_Ergebnisse().kennwerte);
  kuvo::Redraw_Scrollable_Area(area);
  kuvo::host::Write_Screenshot_PNG(std::string(KUVO_BINARY_DIR) + "/modelpages_nachtrag.png");
  // h = 4.0 + 2.75 + 1.0 + 3.0 = 10.75 m; below the storey h − h_o − h_G = 4.00 m.
  std::vector<std::string> texts;
  int marks = 0;
  for (const auto& it : kuvo::View_Area_Record(area)->items) {
    if (it->kind != kuvo::Item_Kind::Text) continue;
    texts.push_back(it->text);
    if (it->text == "*)") ++marks;
  }
  auto has = [&](const char* t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
  EXPECT_TRUE(has("10.75 m"));
  EXPECT_TRUE(has("4.00 m,"));
  EXPECT_TRUE(has("120.0 t"));  // the given mass
  EXPECT_TRUE(has("*) vom Anwender"));
  EXPECT_EQ(marks, 1);          // only the mass is given
  kuvo::Release_Scrollable_Area(area);
}

}  // namespace

namespace {

bool VLoad_1000(int row, double* V, double* xg, double* yg) {
  if (row != 4) return false;  // "maximal (©=1)"
  *V = 1000.0, *xg = 6.0, *yg = 4.0;
  return true;
}

// The result page of the automatic imperfections: G = 1000 kN, 2 ‰ and 3 ‰
// give H_x = 0.002·1000 = 2.00 kN and H_y = 3.00 kN in the formula.
TEST_F(OscillatorPage, ImperfectionResultsStandInTheFormula) {
  kuvo::Extraloads_Daten& e = kuvo::Extraloads();
  e.Imperf_Modus = 2;
  e.phi_x = 2.0, e.phi_y = 3.0;
  e.Imperf_Vertikallasten = 5;
  e.Imperf_Option = 2;
  kuvo::Apply_Imperfektion_Page_Rules();
  const kuvo::Storey_Load_Hooks hooks = kuvo::Get_Storey_Load_Hooks();
  kuvo::Get_Storey_Load_Hooks().vload_sum_design = &VLoad_1000;
  const int area = kuvo::Create_Scrollable_Area(20, 20, 1260, 1000, 0, 0);
  kuvo::Fill_Imperfektion_Result_Page(area);
  kuvo::Redraw_Scrollable_Area(area);
  kuvo::host::Write_Screenshot_PNG(std::string(KUVO_BINARY_DIR) + "/modelpages_imperfektion_ergebnis.png");
  kuvo::Get_Storey_Load_Hooks() = hooks;
  struct Platz {
    int x, y;
    const char* text;
  } plaetze[] = {{236, 64, "1000 kN"}, {236, 94, "2.00 ë"}, {236, 120, "3.00 ë"},
                 {440, 94, "2.00 kN"}, {440, 120, "3.00 kN"},
                 {30, 378, "auf die Wände (und Stützen) verteilt additiv überlagert."}};
  for (const Platz& p : plaetze) {
    bool found = false;
    for (const auto& it : kuvo::View_Area_Record(area)->items)
      found = found || (it->kind == kuvo::Item_Kind::Text && it->text == p.text && it->x1 == p.x && it->y1 == p.y);
    EXPECT_TRUE(found) << p.text;
  }
  kuvo::Release_Scrollable_Area(area);
}

}  // namespace

namespace {

// The explanation sheets of the earthquake page wait for one event.
TEST_F(ModelPages, ExplanationSheetsCloseWithOneEvent) {
  for (int topic : {2, 3, 4, 5}) {
    const std::string name = "erlaeuterung" + std::to_string(topic);
    kuvo::host::Set_Event_Script_Text(Screenshot(name.c_str()) + "key Esc\n");
    kuvo::Show_Erlaeuterungen(topic);
    EXPECT_TRUE(Shot(name.c_str())) << topic;
  }
}

}  // namespace
