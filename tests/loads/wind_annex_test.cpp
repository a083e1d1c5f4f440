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
    Set_Wind_Tabellen_Quelle(nullptr);  // the annex record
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
  const Wind_Tabellen tabs = Get_Wind_Tabellen();
  struct Case {
    int k, rows, columns;
  };
  for (const Case& c : {Case{0, 3, 10}, Case{2, 7, 24}, Case{4, 11, 20}, Case{6, 6, 36}}) {
    EXPECT_NE(Get_Wind_Tab_Checked(tabs, c.k, c.rows, c.columns), nullptr) << "table " << c.k;
  }
}

TEST_F(WindAnnex, RoofCoefficientsAreThoseOfTheStandard) {
  const Wind_Tabellen tabs = Get_Wind_Tabellen();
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

TEST_F(WindAnnex, FlatRoofExampleOnTheDeliveredTables) {
  // Tab. 7.1 recommended values give the hand results of the 10 × 20 m example.
  const Wind_Tabellen tabs = Get_Wind_Tabellen();
  const Wind_Gebaeude g = wind_test::Building_10x20(0, 0.0, kCode_Eurocode);
  const Wind_Richtung_Ergebnis r = Calc_Wind_Richtung(g, wind_test::Inland_Zone2(), tabs, 1);
  EXPECT_NEAR(r.R_Gesamt, 120.516098, 1e-5);
  EXPECT_NEAR(r.M_Gesamt, 271.161220, 1e-5);
  EXPECT_NEAR(Calc_Wind_Reduktionsfaktor(g, tabs, 1), 0.687831, 1e-6);
}

}  // namespace
}  // namespace kuvo
