// The wind chain on the wind tables delivered in data/NAD, read through the
// national-annex record: the positions the routines read must hold the
// values of EN 1991-1-4 Tables 7.1, 7.3a, 7.4a and 7.5 (recommended values)
// and, in DIN mode, DIN 1055-4 Table 3.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "codes/nad.h"
#include "loads/wind_calc.h"
#include "loads/wind_test_tables.h"

namespace kuvo {
namespace {

namespace fs = std::filesystem;

class WindAnnex : public testing::Test {
 protected:
  void SetUp() override {
    char templ[] = "/tmp/windannexXXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    root_ = templ;
    fs::create_directories(root_ + "/DRAM");
    setenv("JZT_DRAM", (root_ + "/DRAM").c_str(), 1);
    setenv("JZT_DATA", (std::string(KUVO_SOURCE_DIR) + "/data").c_str(), 1);
    Reset_NAD_State();
  }
  void TearDown() override {
    Reset_NAD_State();
    unsetenv("JZT_DRAM");
    unsetenv("JZT_DATA");
    fs::remove_all(root_);
  }
  std::string root_;
};

TEST_F(WindAnnex, DeliveredTablesHaveTheLayoutsTheRoutinesRead) {
  const Wind_Tabellen tabs = Wind_Anhang_aus(Get_NAD_EC1_Params()).Tabellen;
  struct Case {
    int k, rows, columns;
  };
  for (const Case& c : {Case{0, 3, 10}, Case{2, 7, 24}, Case{4, 11, 20}, Case{6, 6, 36}}) {
    EXPECT_NE(Get_Wind_Tab_Checked(tabs, c.k, c.rows, c.columns), nullptr) << "table " << c.k;
  }
}

TEST_F(WindAnnex, RoofCoefficientsAreThoseOfTheStandard) {
  const Wind_Tabellen tabs = Wind_Anhang_aus(Get_NAD_EC1_Params()).Tabellen;
  // EN 1991-1-4 Tab. 7.4a, 30°: F +0.7, G +0.7, H +0.4 (pressure), I -0.4, J -0.5.
  Dach_Bereich duo[5];
  ASSERT_TRUE(Get_Satteldach_Beiwerte(tabs, duo, 30.0));
  const double duo_expected[5] = {0.7, 0.7, 0.4, -0.4, -0.5};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(duo[i].cpe, duo_expected[i], 1e-9) << "zone " << i;
  // Tab. 7.3a, 15°: θ = 0 pressures F, G, H +0.2; θ = 180 F -2.5, G -1.3, H -0.9.
  Dach_Bereich mono[3];
  ASSERT_TRUE(Get_Pultdach_Beiwerte(tabs, mono, 0, 15.0));
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(mono[i].cpe, 0.2, 1e-9) << "zone " << i;
  ASSERT_TRUE(Get_Pultdach_Beiwerte(tabs, mono, 180, 15.0));
  const double mono_180[3] = {-2.5, -1.3, -0.9};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(mono[i].cpe, mono_180[i], 1e-9) << "zone " << i;
  // Tab. 7.5, 30°: F +0.5, G +0.7, H +0.4 (second values); I -0.4, J -0.7, K -0.5.
  Dach_Bereich hip[6];
  ASSERT_TRUE(Get_Walmdach_Beiwerte(tabs, hip, 30.0));
  const double hip_expected[6] = {0.5, 0.7, 0.4, -0.4, -0.7, -0.5};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(hip[i].cpe, hip_expected[i], 1e-9) << "zone " << i;
}

// Monopitch roof (form 10) seen from the right: the wind meets the high
// eaves (θ = 180°), the face is leeward and its suction of EN 1991-1-4
// Tab. 7.3a, 15° (F -2.5, G -1.3, H -0.9) pushes downwind. 10 × 20 plan,
// h = 9, e = 18, t = tan 15° = 0.267949, r = 10 t = 2.679492, dh = 1.8 t =
// 0.482309, q(9) = 0.637651, t q = 0.170858:
//   F 1.8 × 9  ΔR = -0.170858 · 16.2 · 2.5 = -6.919755, h0 = h - dh/2 = 8.758846
//   G 1.8 × 11 ΔR = -0.170858 · 19.8 · 1.3 = -4.397889, h0 = 8.758846
//   H 8.2 × 20 ΔR = -0.170858 · 164 · 0.9  = -25.218664, h0 = h - (r + dh)/2 = 7.419100
// R = 36.536308 kN, M0 = 11.317644 · 8.758846 + 25.218664 · 7.419100 = 286.229279 kNm.
TEST_F(WindAnnex, MonopitchFromTheHighEavesOnTheDeliveredTables) {
  const Wind_Tabellen tabs = Wind_Anhang_aus(Get_NAD_EC1_Params()).Tabellen;
  const Wind_Gebaeude g = wind_test::Building_10x20(10, 15.0, kCode_Eurocode);
  const Wind_Dach_Ergebnis r = Calc_Wind_Pultdach_Werte(g, wind_test::Inland_Zone2(), tabs, 2);
  ASSERT_EQ(r.Status, Dach_Status::Berechnet);
  ASSERT_EQ(r.Zeilen.size(), 3u);
  const double dR[3] = {-6.919755, -4.397889, -25.218664};
  const double h0[3] = {8.758846, 8.758846, 7.419100};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(r.Zeilen[i].dR, dR[i], 1e-5) << r.Zeilen[i].Name;
    EXPECT_NEAR(r.Zeilen[i].h0, h0[i], 1e-5) << r.Zeilen[i].Name;
  }
  EXPECT_NEAR(r.R, 36.536308, 1e-5);
  EXPECT_NEAR(r.M0, 286.229279, 1e-5);
}

// Wall coefficients at the ends of the h/d range. EN 1991-1-4 Tab. 7.1
// (recommended): h/d = 5 D +0.8, E -0.7; h/d <= 0.25 D +0.7, E -0.3.
// DIN 1055-4 Tab. 3 and DIN EN 1991-1-4/NA Tab. NA.1 ("Deutschland"): h/d >= 5 D +0.8,
// E -0.5; h/d <= 0.25 D +0.7, E -0.3. h = 9 m; d = 1.8 m gives h/d = 5,
// d = 36 m gives 0.25. f_red = (0.5 D - E)/(D - E):
// EC 1.1/1.5 = 0.733333, DIN 0.9/1.3 = 0.692308, both 0.65/1.0 at 0.25.
TEST_F(WindAnnex, WallCoefficientsOfBothCodesAtTheEndsOfTheRange) {
  Wind_Gebaeude g = wind_test::Building_10x20(0, 0.0, kCode_Eurocode);
  g.Gebaeudelaenge_x = 1.8;
  g.Gebaeudelaenge_y = 36.0;
  struct Case {
    const char* set;
    double D5, E5, f5;
  };
  for (const Case& c : {Case{"EC-Standardparameter", 0.8, -0.7, 0.733333},
                        Case{"Deutschland", 0.8, -0.5, 0.692308},
                        Case{"DIN 1055-(4+5)", 0.8, -0.5, 0.692308}}) {
    if (std::string(c.set) == "DIN 1055-(4+5)")
      Load_NAD_EC1_DIN1055();
    else
      Set_Activ_NAD(c.set);
    const Wind_Tabellen tabs = Wind_Anhang_aus(Get_NAD_EC1_Params()).Tabellen;
    const double* T = Get_Wind_Tab_Checked(tabs, kTab_Waende, 3, 10);
    ASSERT_NE(T, nullptr) << c.set;
    const Wind_Redfaktor_Zeile x = Calc_Wind_Redfaktor_Zeile(g, T, 1);
    EXPECT_NEAR(x.hd, 5.0, 1e-12);
    EXPECT_NEAR(x.D, c.D5, 1e-9) << c.set;
    EXPECT_NEAR(x.E, c.E5, 1e-9) << c.set;
    EXPECT_NEAR(x.f_red, c.f5, 1e-6) << c.set;
    const Wind_Redfaktor_Zeile y = Calc_Wind_Redfaktor_Zeile(g, T, 2);
    EXPECT_NEAR(y.hd, 0.25, 1e-12);
    EXPECT_NEAR(y.D, 0.7, 1e-9) << c.set;
    EXPECT_NEAR(y.E, -0.3, 1e-9) << c.set;
    EXPECT_NEAR(y.f_red, 0.65, 1e-9) << c.set;
  }
}

// The example building (12 m × 10 m, h = 3.00 + 2.75 + 6.50 = 12.25 m) on
// the German annex, whose wall table holds D +0.8 and E -0.5 at both
// h/d = 1 and h/d = 5: axis x h/d = 12.25/12 = 1.021, axis y 12.25/10 =
// 1.225, both between those rows, so D = 0.8, E = -0.5 and
// f_red = (0.5·0.8 + 0.5)/(0.8 + 0.5) = 0.9/1.3 = 0.6923 in both: the
// windward pressure falling to zero across the face leaves 0.4 of its 0.8,
// the full suction 0.5.
TEST_F(WindAnnex, ReductionFactorOfTheExampleBuilding) {
  Set_Activ_NAD("Deutschland");
  const Wind_Tabellen tabs = Wind_Anhang_aus(Get_NAD_EC1_Params()).Tabellen;
  Wind_Gebaeude g = wind_test::Building_10x20(1, 35.0, kCode_Eurocode);
  g.Hoehe_unterhalb = 3.0, g.Hoehe_Wandscheiben = 2.75, g.Hoehe_oberhalb = 6.5;
  g.Gebaeudelaenge_x = 12.0, g.Gebaeudelaenge_y = 10.0;
  const double* T = Get_Wind_Tab_Checked(tabs, kTab_Waende, 3, 10);
  ASSERT_NE(T, nullptr);
  for (int axis : {1, 2}) {
    const Wind_Redfaktor_Zeile z = Calc_Wind_Redfaktor_Zeile(g, T, axis);
    EXPECT_NEAR(z.hd, axis == 1 ? 12.25 / 12.0 : 1.225, 1e-12);
    EXPECT_NEAR(z.D, 0.8, 1e-12);
    EXPECT_NEAR(z.E, -0.5, 1e-12);
    EXPECT_NEAR(z.f_red, 0.9 / 1.3, 1e-12);
    EXPECT_NEAR(Calc_Wind_Reduktionsfaktor(g, tabs, axis), 0.6923, 5e-5);
  }
}

TEST_F(WindAnnex, FlatRoofExampleOnTheDeliveredTables) {
  // Tab. 7.1 recommended values give the hand results of the 10 × 20 m example.
  const Wind_Tabellen tabs = Wind_Anhang_aus(Get_NAD_EC1_Params()).Tabellen;
  const Wind_Gebaeude g = wind_test::Building_10x20(0, 0.0, kCode_Eurocode);
  const Wind_Richtung_Ergebnis r = Calc_Wind_Richtung(g, wind_test::Inland_Zone2(), tabs, 1);
  EXPECT_NEAR(r.R_Gesamt, 120.516098, 1e-5);
  EXPECT_NEAR(r.M_Gesamt, 271.161220, 1e-5);
  EXPECT_NEAR(Calc_Wind_Reduktionsfaktor(g, tabs, 1), 0.687831, 1e-6);
}

}  // namespace
}  // namespace kuvo
