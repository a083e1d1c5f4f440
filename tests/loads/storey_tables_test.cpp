// Storey load tables: automatic imperfections, the per-wall loads of the
// earthquake load cases, the page rules and the rows in "#EXTRALOADS".
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>

#include "common/files/kfile.h"
#include "loads/actions.h"
#include "loads/eq_auto.h"
#include "loads/eq_site.h"
#include "loads/storey_tables.h"
#include "model/objekt.h"
#include "model/project.h"

namespace {

// Design vertical-load sums of the tests: row 4 ("maximal") G = 1000 kN at
// (6, 4); every other row answers "none".
bool VLoad_1000(int row, double* V, double* xg, double* yg) {
  if (row != 4) return false;
  *V = 1000.0, *xg = 6.0, *yg = 4.0;
  return true;
}

class Storey_Tables : public ::testing::Test {
 protected:
  void SetUp() override {
    kuvo::Delete_All_Objects();
    kuvo::Reset_Project_Data();
    kuvo::Reset_Loadstructure();
    kuvo::Get_Storey_Load_Hooks() = kuvo::Storey_Load_Hooks{};
    kuvo::Get_SaPR_Daten() = kuvo::SaPR_Daten{};
    // One wall whose unit-load shares pick out single load components:
    // H = Hx, qa = Mx, qe = Mz.
    wand_ = kuvo::New_Objekt();
    wand_->Nummer = 1;
    wand_->xe = 4.0;
    wand_->Laenge = 4.0;
    wand_->Einheitskraefte[0] = {1, 0, 0, 0, 0, 0};
    wand_->Einheitskraefte[1] = {0, 0, 0, 1, 0, 0};
    wand_->Einheitskraefte[2] = {0, 0, 0, 0, 0, 1};
  }
  void TearDown() override {
    kuvo::Reset_Loadstructure();
    kuvo::Delete_All_Objects();
    kuvo::Get_Storey_Load_Hooks() = kuvo::Storey_Load_Hooks{};
  }
  kuvo::Einwirkung* Action_With_Cases(int n, int kind) {
    kuvo::Einwirkung* e = kuvo::New_Einwirkung();
    for (int i = 0; i < n; ++i) kuvo::New_Lastfall(kind, e);
    return e;
  }
  kuvo::Objekt* wand_ = nullptr;
  // The splitting's values handed to the fills: S = M = (0, 0).
  kuvo::Splitting_Kennwerte kennwerte_;
};

TEST_F(Storey_Tables, AutomaticImperfections) {
  kuvo::Extraloads_Daten& e = kuvo::Extraloads();
  kuvo::Basics_Daten& b = kuvo::Basics();
  b.Hoehe_unten = 1.0, b.Hoehe_Wand = 2.75, b.Hoehe_oben = 4.0;
  e.Imperf_Modus = 2;
  e.phi_x = 2.0, e.phi_y = 3.0;
  e.Imperf_Vertikallasten = 5;
  e.Imperf_Option = 1;  // "ausgeschlossen"
  kuvo::Apply_Imperfektion_Page_Rules();
  EXPECT_EQ(e.Anzahl_Imperf, 4.0);
  EXPECT_EQ(e.Ueberlagerung_Imperf, 2);
  // No action yet, or no vertical load: nothing happens.
  EXPECT_EQ(kuvo::Refresh_Automatic_Imperfections(kennwerte_), 0);
  kuvo::Einwirkung* a = Action_With_Cases(4, kuvo::LFA_IMPERFEKTION);
  kuvo::Get_Loadstructure().imperfection_action = a;
  EXPECT_EQ(kuvo::Refresh_Automatic_Imperfections(kennwerte_), 0);
  kuvo::Get_Storey_Load_Hooks().vload_sum_design = &VLoad_1000;
  ASSERT_EQ(kuvo::Refresh_Automatic_Imperfections(kennwerte_), 1);
  // G = 1000 kN: Px = ±0.002·1000 = ±2 kN, Py = ±0.003·1000 = ±3 kN at
  // (6, 4) and h = 1.0 + 2.75 + 0.5·4.0 = 5.75 m.
  const double soll[4][5] = {{6, 4, 2, 0, 5.75}, {6, 4, -2, 0, 5.75}, {6, 4, 0, 3, 5.75}, {6, 4, 0, -3, 5.75}};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 5; ++j) EXPECT_NEAR(e.Imperf_Tabelle[i].Wert[j], soll[i][j], 1e-12) << i << "," << j;
  EXPECT_EQ(a->superposition, 1);
  // Per-wall loads: lever arm 5.75 − 3.75 = 2.0 m; shear centre (0, 0).
  // Row 1: H = Hx = 2; Mx = Py·z = 0; Mz = x·Py − y·Px = −4·2 = −8.
  // Row 3: H = 0; Mx = 3·2 = 6; Mz = 6·3 = 18.
  kuvo::Lastfall* l = a->first_lastfall;
  ASSERT_EQ(l->wandlasten.size(), 1u);
  EXPECT_NEAR(l->wandlasten[0].H, 2.0, 1e-12);
  EXPECT_NEAR(l->wandlasten[0].qa, 0.0, 1e-12);
  EXPECT_NEAR(l->wandlasten[0].qe, -8.0, 1e-12);
  l = l->next->next;
  EXPECT_NEAR(l->wandlasten[0].H, 0.0, 1e-12);
  EXPECT_NEAR(l->wandlasten[0].qa, 6.0, 1e-12);
  EXPECT_NEAR(l->wandlasten[0].qe, 18.0, 1e-12);
  // "nicht ausgeschlossen": additive.
  e.Imperf_Option = 2;
  kuvo::Apply_Imperfektion_Page_Rules();
  EXPECT_EQ(e.Ueberlagerung_Imperf, 1);
  ASSERT_EQ(kuvo::Refresh_Automatic_Imperfections(kennwerte_), 1);
  EXPECT_EQ(a->superposition, 0);
  EXPECT_STREQ(kuvo::Imperfektion_Ueberlagerung_Text(2),
               "auf die Wände (und Stützen) verteilt additiv überlagert.");
  // Mode 0 empties the table; the rows stay behind it.
  e.Imperf_Modus = 0;
  kuvo::Apply_Imperfektion_Page_Rules();
  EXPECT_EQ(e.Anzahl_Imperf, 0.0);
  EXPECT_EQ(kuvo::Refresh_Automatic_Imperfections(kennwerte_), 0);
  EXPECT_NEAR(e.Imperf_Tabelle[0].Wert[2], 2.0, 1e-12);
}

TEST_F(Storey_Tables, EarthquakeLoadCasesStopAtTheEndOfTheAction) {
  kuvo::Extraloads_Daten& e = kuvo::Extraloads();
  kuvo::Basics_Daten& b = kuvo::Basics();
  b.Hoehe_unten = 1.0, b.Hoehe_Wand = 2.75;  // top of the walls 3.75 m
  e.EQ_Modus = 2, e.EQ_Kombination = 2, e.Anzahl_EQ = 4, e.Ueberlagerung_EQ = 2, e.EQ_alternierend = 1;
  // Row 1 below the top of the walls (lever 0): x = 3, y = 1, Px = 10, Py = 5.
  kuvo::Set_EQ_Table_Row(0, 3.0, 5.0, 1.0, 10.0, 2.0);
  // Row 2 at 5.75 m (lever 2): Py = 4 at the origin.
  kuvo::Set_EQ_Table_Row(1, 0.0, 4.0, 0.0, 0.0, 5.75);
  // Only five load cases instead of eight: the walk ends there.
  kuvo::Einwirkung* a = Action_With_Cases(5, kuvo::LFA_ERDBEBEN);
  kuvo::Get_Loadstructure().earthquake_action = a;
  kuvo::Apply_EQ_Table(kennwerte_);
  const double soll[5][3] = {
      {10, 0, 3 * 5 - 1 * 10},  // H = Px, Mx = 0 (z = 0), Mz = 5
      {-10, 0, -5},
      {0, 8, 0},                // Mx = Py·z = 8
      {0, -8, 0},
      {0, 0, 0},                // row 3 is all zero
  };
  kuvo::Lastfall* l = a->first_lastfall;
  for (int i = 0; i < 5; ++i, l = l->next) {
    ASSERT_EQ(l->wandlasten.size(), 1u) << i;
    EXPECT_NEAR(l->wandlasten[0].H, soll[i][0], 1e-12) << i;
    EXPECT_NEAR(l->wandlasten[0].qa, soll[i][1], 1e-12) << i;
    EXPECT_NEAR(l->wandlasten[0].qe, soll[i][2], 1e-12) << i;
  }
  // A count that does not fit the combination fills nothing.
  kuvo::Reset_Loadstructure();
  a = Action_With_Cases(2, kuvo::LFA_ERDBEBEN);
  kuvo::Get_Loadstructure().earthquake_action = a;
  e.Anzahl_EQ = 16;
  a->first_lastfall->wandlasten.assign(1, kuvo::Lastfall_Wandlast{wand_, 99.0, 0.0, 0.0});
  kuvo::Apply_EQ_Table(kennwerte_);
  EXPECT_EQ(a->first_lastfall->wandlasten[0].H, 99.0);
}

// The load structure fills every generated load case from its row. A row
// 1.75 m below the wall heads (top at 3.75 m, h = 2.0 m) with Py = 4 kN at
// the origin: manual earthquake and braking rows act with z = −1.75 m
// (Mx = Py·z = −7), automatic earthquake rows with z = 0 (Mx = 0), the lever
// arm Set_Erdbeben_Wandlasten gives the same rows.
TEST_F(Storey_Tables, LeverArmOfTheLoadStructureFill) {
  kuvo::Extraloads_Daten& e = kuvo::Extraloads();
  kuvo::Basics_Daten& b = kuvo::Basics();
  b.Hoehe_unten = 1.0, b.Hoehe_Wand = 2.75;
  e.Anzahl_EQ = 4, e.Anzahl_Brems = 1;
  e.EQ_Tabelle[0].Wert = {0.0, 0.0, 0.0, 4.0, 2.0};
  e.Brems_Tabelle[0].Wert = {0.0, 0.0, 0.0, 4.0, 2.0};
  struct Fall {
    int table, modus;
    double qa;  // Mx of the wall = Py·z
  } faelle[] = {{2, 1, -7.0}, {2, 2, 0.0}, {1, 2, -7.0}};
  for (const Fall& f : faelle) {
    e.EQ_Modus = f.modus;
    kuvo::Reset_Loadstructure();
    kuvo::Einwirkung* a = Action_With_Cases(1, f.table == 2 ? kuvo::LFA_ERDBEBEN : kuvo::LFA_BREMS);
    kuvo::Lastfall* l = a->first_lastfall;
    l->wandlasten.assign(1, kuvo::Lastfall_Wandlast{wand_, 0.0, 0.0, 0.0});
    kuvo::Fill_Lastfall_from_Geschosslast(l, f.table, 0, 1, kennwerte_);
    ASSERT_EQ(l->wandlasten.size(), 1u);
    EXPECT_NEAR(l->wandlasten[0].qa, f.qa, 1e-12) << f.table << " " << f.modus;
    EXPECT_NEAR(l->wandlasten[0].H, 0.0, 1e-12);
  }
}

TEST_F(Storey_Tables, EarthquakePageRules) {
  kuvo::Extraloads_Daten& e = kuvo::Extraloads();
  kuvo::Basics().Norm = 1;
  e.EQ_Modus = 2;
  struct Fall {
    int u, b, k;
    double SaPR;
    bool hinweis;
    double a;
  } faelle[] = {
      {0, 0, 1, 0.4, true, 0.16},    // S 1.0, γ 1.0: 0.4/2.5
      {0, 0, 3, 1.5, false, 0.84},   // S 1.0, γ 1.4: 2.1/2.5
      {0, 0, 1, 1.25, true, 0.5},    // exactly 0.5 still shows the notice
      {0, 0, 1, 0.0, false, 0.0},    // not determined: never the notice
  };
  for (const Fall& f : faelle) {
    e.EQ_Untergrund = f.u, e.EQ_Baugrund = f.b, e.EQ_Bedeutung = f.k;
    e.EQ_nicht_erforderlich = 2;
    kuvo::Get_SaPR_Daten().SaPR = f.SaPR;
    const kuvo::Erdbeben_Page_Zustand z = kuvo::Apply_Erdbeben_Page_Rules();
    EXPECT_EQ(z.Hinweis_nicht_erforderlich, f.hinweis) << f.SaPR;
    EXPECT_NEAR(z.a, f.a, 1e-12);
    EXPECT_EQ(e.EQ_nicht_erforderlich, f.hinweis ? 2 : 1);
    EXPECT_EQ(e.Anzahl_EQ, f.hinweis ? 0.0 : 4.0);
  }
  e.EQ_Kombination = 1;
  kuvo::Apply_Erdbeben_Page_Rules();
  EXPECT_EQ(e.Anzahl_EQ, 16.0);
  EXPECT_EQ(e.EQ_alternierend, 1);
  EXPECT_EQ(e.Ueberlagerung_EQ, 2);
  // Ground class validity.
  e.EQ_Untergrund = 2, e.EQ_Baugrund = 0;
  kuvo::Erdbeben_Page_Zustand z = kuvo::Apply_Erdbeben_Page_Rules();
  EXPECT_EQ(e.EQ_Baugrund, 2);
  EXPECT_TRUE(z.Baugrund_rot[0] && z.Baugrund_rot[1] && !z.Baugrund_rot[2]);
  e.EQ_Untergrund = 1, e.EQ_Baugrund = 0;
  z = kuvo::Apply_Erdbeben_Page_Rules();
  EXPECT_EQ(e.EQ_Baugrund, 1);
  EXPECT_TRUE(z.Baugrund_rot[0] && !z.Baugrund_rot[1]);
  // Total height above the foundation: 3.0 + 1.0 + 2.75 + 4.0.
  EXPECT_NEAR(e.Gesamthoehe, 10.75, 1e-12);
  // DIN always checks.
  kuvo::Basics().Norm = 0;
  e.EQ_nicht_erforderlich = 2;
  kuvo::Apply_Erdbeben_Page_Rules();
  EXPECT_EQ(e.EQ_nicht_erforderlich, 1);
  // Manual: the count is capped; "keine": 0.
  e.EQ_Modus = 1, e.Anzahl_EQ = 25;
  kuvo::Apply_Erdbeben_Page_Rules();
  EXPECT_EQ(e.Anzahl_EQ, 20.0);
  e.EQ_Modus = 0;
  kuvo::Apply_Erdbeben_Page_Rules();
  EXPECT_EQ(e.Anzahl_EQ, 0.0);
}

TEST_F(Storey_Tables, BrakingAndEarthPressurePages) {
  kuvo::Extraloads_Daten& e = kuvo::Extraloads();
  kuvo::Basics().Hoehe_unten = 1.0, kuvo::Basics().Hoehe_Wand = 2.75;
  e.Anzahl_Brems = 25;
  e.Brems_Tabelle[0].Wert = {1, 2, 3, 4, 1.0};
  e.Brems_Tabelle[19].Wert = {1, 2, 3, 4, 5.0};
  kuvo::Apply_Bremslasten_Page_Rules();
  EXPECT_EQ(e.Anzahl_Brems, 20.0);
  EXPECT_DOUBLE_EQ(e.Brems_Tabelle[0].Wert[4], 3.75);
  EXPECT_DOUBLE_EQ(e.Brems_Tabelle[19].Wert[4], 5.0);
  e.Erddruck.Wert = {0, 0, 10, 0, 0.5};
  kuvo::Apply_Erddruck_Page_Rules();  // off: unchanged
  EXPECT_DOUBLE_EQ(e.Erddruck.Wert[4], 0.5);
  e.Erddruck_aktiv = 1;
  kuvo::Apply_Erddruck_Page_Rules();
  EXPECT_DOUBLE_EQ(e.Erddruck.Wert[4], 3.75);
  struct Fall {
    double count;
    int rows;
  } faelle[] = {{0, 0}, {-3, 0}, {1, 1}, {2.5, 3}, {2.6, 3}, {20, 20}, {25, 20}};
  for (const Fall& f : faelle) {
    EXPECT_EQ(kuvo::Geschosslast_Rows_in_Use(f.count), f.rows) << f.count;
    // A page leaves the count whole: the file then holds as many rows as it says.
    EXPECT_EQ(kuvo::Cap_Geschosslast_Count(f.count), static_cast<double>(f.rows)) << f.count;
  }
}

TEST_F(Storey_Tables, RowsRoundTripInExtraloads) {
  char templ[] = "/tmp/kuvo_storey_XXXXXX";
  ASSERT_NE(mkdtemp(templ), nullptr);
  const std::string p = std::string(templ) + "/P.INP";
  kuvo::Extraloads_Daten& e = kuvo::Extraloads();
  e.Anzahl_EQ = 2, e.Anzahl_Brems = 1, e.Anzahl_Imperf = 4;
  kuvo::Set_EQ_Table_Row(0, 1.5, -2.25, 3.125, 4.0, 6.5);
  kuvo::Set_EQ_Table_Row(1, 0.0, 0.0, 2.0, 26.198, 6.5);
  e.Brems_Tabelle[0].Wert = {1, 2, 3, 4, 5};
  for (int i = 0; i < 4; ++i) e.Imperf_Tabelle[i].Wert = {6, 4, i == 0 ? 2.0 : 0.0, i == 3 ? -3.0 : 0.0, 5.75};
  FILE* f = kuvo::KFile_Open(p, "w");
  ASSERT_NE(f, nullptr);
  kuvo::Write_Basics(f);
  std::fclose(f);
  const kuvo::Extraloads_Daten saved = e;
  kuvo::Reset_Project_Data();
  f = kuvo::KFile_Open(p, "r");
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(kuvo::Read_Basics(f));
  std::fclose(f);
  EXPECT_EQ(e.Anzahl_EQ, 2.0);
  EXPECT_EQ(e.Anzahl_Imperf, 4.0);
  // Rows keep x, y, Px, Py, h (written with three decimals).
  EXPECT_EQ(e.EQ_Tabelle[0].Wert, (std::array<double, 5>{1.5, 3.125, 4.0, -2.25, 6.5}));
  EXPECT_EQ(e.EQ_Tabelle[1].Wert, saved.EQ_Tabelle[1].Wert);
  EXPECT_EQ(e.Brems_Tabelle[0].Wert, (std::array<double, 5>{1, 2, 3, 4, 5}));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(e.Imperf_Tabelle[i].Wert, saved.Imperf_Tabelle[i].Wert) << i;
  std::filesystem::remove_all(templ);
}

}  // namespace

namespace {

// Building a page applies its rules (here without a main sheet: the items
// have no area to go to).
TEST(Storey_Pages, BuildingAPageAppliesItsRules) {
  kuvo::Reset_Project_Data();
  kuvo::Extraloads_Daten& e = kuvo::Extraloads();
  e.Anzahl_Brems = 25;
  kuvo::Fill_Bremslasten_Page();
  EXPECT_EQ(e.Anzahl_Brems, 20.0);
  e.Imperf_Modus = 2;
  kuvo::Fill_Imperfektion_Page();
  EXPECT_EQ(e.Anzahl_Imperf, 4.0);
  e.EQ_Modus = 1, e.Anzahl_EQ = 30;
  kuvo::Fill_Erdbeben_Page();
  EXPECT_EQ(e.Anzahl_EQ, 20.0);
  kuvo::Basics().Norm = 0;
  e.EQ_Modus = 2, e.EQ_Kombination = 1;
  kuvo::Fill_Erdbeben_Page();
  EXPECT_EQ(e.Anzahl_EQ, 16.0);
  e.Erddruck_aktiv = 1;
  e.Erddruck.Wert[4] = 0.0;
  kuvo::Fill_Erddruck_Page();
  EXPECT_DOUBLE_EQ(e.Erddruck.Wert[4], kuvo::Basics().Hoehe_unten + kuvo::Basics().Hoehe_Wand);
}

}  // namespace
