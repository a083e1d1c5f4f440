// The wind chain on the project's "#BASICS" record: the calculation reads
// the project's wind record and the building values of the same record,
// and stores the resultants and the refreshed reference values in it.
#include <gtest/gtest.h>

#include "loads/wind_calc.h"
#include "loads/wind_test_tables.h"
#include "model/project.h"

namespace kuvo {
namespace {

class WindModel : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = Basics();
    Basics_Daten& b = Basics();
    b.Hoehe_unten = 0.0, b.Hoehe_Wand = 3.0, b.Hoehe_oben = 6.0;
    b.Lx = 10.0, b.Ly = 20.0;
    b.Dachform = 0, b.Dachneigung = 0.0, b.Norm = 1;
    Wind_Daten& w = b.Wind;
    w.Windzone = 1, w.Bodenrauhigkeitsprofil = 3;
    w.qref_nach_Windzone = w.Hoehenfaktor_nach_NN = w.qref_eff_berechnen = 1;
    w.Hoehe_ueber_NN = 100.0, w.Profil_benutzerdefiniert = 0;
  }
  void TearDown() override { Basics() = saved_; }
  Basics_Daten saved_;
  const Wind_Anhang anhang_{wind_test::All_Tables(), ""};
};

// The values of the 10 × 20 m building of 9 m height (wind_resultant_test).
TEST_F(WindModel, SwitchesResultsAndReferenceValuesGoThroughTheModel) {
  Basics_Daten& b = Basics();
  Wind_Daten& w = b.Wind;
  const int aktiv[4] = {1, 0, 1, 0};  // links and vorne
  for (int k = 0; k < 4; ++k) {
    w.Windrichtung_aktiv[k] = aktiv[k];
    w.Wind_R[k] = -1.0 - k;
    w.Windberechnungsmethode[k] = kWind_Automatisch;
  }
  w.q_ref = 0.0, w.q_ref_eff = 0.0, w.Hoehenfaktor = 0.0;
  EXPECT_EQ(Calc_All_Wind_Resultant(w, Wind_Gebaeude_aus_Basics(b), anhang_), 0);
  EXPECT_NEAR(w.Wind_R[0], 120.516098, 1e-5);  // links
  EXPECT_NEAR(w.Wind_M[0], 271.161220, 1e-5);
  EXPECT_DOUBLE_EQ(w.Wind_R[1], -2.0);          // rechts: off
  EXPECT_NEAR(w.Wind_R[2], 51.649756, 1e-5);   // vorne
  EXPECT_DOUBLE_EQ(w.Wind_R[3], -4.0);          // hinten: off
  // Zone 2 below 800 m: the refreshed reference values are stored.
  EXPECT_DOUBLE_EQ(w.q_ref, 0.39);
  EXPECT_DOUBLE_EQ(w.Hoehenfaktor, 1.0);
  EXPECT_DOUBLE_EQ(w.q_ref_eff, 0.39);
}

TEST_F(WindModel, UserDefinedValuesTypedOnThePageSurviveTheCalculation) {
  Basics_Daten& b = Basics();
  Wind_Daten& w = b.Wind;
  for (int& d : w.Windrichtung_aktiv) d = 1;
  w.Windberechnungsmethode[1] = kWind_Benutzerdefiniert;
  w.Wind_R[1] = 33.0;  // as the page field stores it
  w.Wind_M[1] = 4.0;
  Calc_All_Wind_Resultant(w, Wind_Gebaeude_aus_Basics(b), anhang_);
  EXPECT_DOUBLE_EQ(Basics().Wind.Wind_R[1], 33.0);
  EXPECT_DOUBLE_EQ(Basics().Wind.Wind_M[1], 4.0);
}

// The building values come from the same record.
TEST_F(WindModel, BuildingValuesAreThoseOfTheProjectRecord) {
  Basics_Daten b;
  b.Hoehe_unten = 1.5, b.Hoehe_Wand = 2.5, b.Hoehe_oben = 7.0;
  b.Lx = 11.0, b.Ly = 13.0, b.Dachform = 4, b.Dachneigung = 35.0;
  struct Case { int norm; int code; };
  for (const Case c : {Case{0, kCode_DIN}, Case{1, kCode_Eurocode}}) {
    b.Norm = c.norm;
    const Wind_Gebaeude g = Wind_Gebaeude_aus_Basics(b);
    EXPECT_EQ(g.Design_Code, c.code);
    EXPECT_DOUBLE_EQ(g.Hoehe_unterhalb, 1.5);
    EXPECT_DOUBLE_EQ(g.Hoehe_Wandscheiben, 2.5);
    EXPECT_DOUBLE_EQ(g.Hoehe_oberhalb, 7.0);
    EXPECT_DOUBLE_EQ(g.Gebaeudelaenge_x, 11.0);
    EXPECT_DOUBLE_EQ(g.Gebaeudelaenge_y, 13.0);
    EXPECT_EQ(g.Dachform, 4);
    EXPECT_DOUBLE_EQ(g.Dachneigung, 35.0);
  }
}

}  // namespace
}  // namespace kuvo
