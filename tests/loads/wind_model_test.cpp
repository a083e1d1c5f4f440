// The wind chain on the model's "#BASICS" record: inputs are taken from it,
// results and refreshed reference values go back, and the direction switches
// are mapped from the model's order (links, rechts, hinten, vorne) to the
// directions 1 to 4 (links, rechts, vorne, hinten).
#include <gtest/gtest.h>

#include "loads/wind_calc.h"
#include "loads/wind_test_tables.h"
#include "model/project.h"

namespace kuvo {
namespace {

Wind_Tabellen Model_Tables() { return wind_test::All_Tables(); }

class WindModel : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = Basics();
    Set_Wind_Modell_Kopplung(true);
    Set_Wind_Gebaeude_Quelle(nullptr);  // the model's values
    Set_Wind_Tabellen_Quelle(&Model_Tables);
    Basics_Daten& b = Basics();
    b.Hoehe_unten = 0.0, b.Hoehe_Wand = 3.0, b.Hoehe_oben = 6.0;
    b.Lx = 10.0, b.Ly = 20.0;
    b.Dachform = 0, b.Dachneigung = 0.0, b.Norm = 1;
    b.Windzone = 1, b.Gelaende = 3, b.Wind_Schalter = {1, 1, 1};
    b.Hoehe_NN = 100.0, b.Boeen_benutzerdef = 0;
  }
  void TearDown() override {
    Basics() = saved_;
    Set_Wind_Tabellen_Quelle(nullptr);
  }
  Basics_Daten saved_;
};

TEST_F(WindModel, SwitchesResultsAndReferenceValuesGoThroughTheModel) {
  Basics_Daten& b = Basics();
  b.Wind_Richtung = {1, 0, 0, 1};  // links and vorne
  b.Wind_Resultante = {-1.0, -2.0, -3.0, -4.0};
  b.q_Basis = 0.0, b.q_ref = 0.0, b.Hoehenfaktor = 0.0;
  for (int k = 0; k < 4; ++k) Get_Wind_Daten().Windberechnungsmethode[k] = kWind_Automatisch;
  EXPECT_EQ(Calc_All_Wind_Resultant(), 0);
  EXPECT_NEAR(b.Wind_Resultante[0], 120.516098, 1e-5);  // links
  EXPECT_NEAR(b.Wind_Moment[0], 271.161220, 1e-5);
  EXPECT_DOUBLE_EQ(b.Wind_Resultante[1], -2.0);          // rechts: off
  EXPECT_NEAR(b.Wind_Resultante[2], 51.649756, 1e-5);   // vorne
  EXPECT_DOUBLE_EQ(b.Wind_Resultante[3], -4.0);          // hinten: off
  // Zone 2 below 800 m: the refreshed reference values are stored.
  EXPECT_DOUBLE_EQ(b.q_Basis, 0.39);
  EXPECT_DOUBLE_EQ(b.Hoehenfaktor, 1.0);
  EXPECT_DOUBLE_EQ(b.q_ref, 0.39);
}

TEST_F(WindModel, UserDefinedValuesTypedOnThePageSurviveTheCalculation) {
  Wind_Daten& w = Get_Wind_Daten();
  Basics().Wind_Richtung = {1, 1, 1, 1};
  w.Windberechnungsmethode[1] = kWind_Benutzerdefiniert;
  Wind_Daten_aus_Modell(w);
  w.Wind_R[1] = 33.0;  // as the page field stores it ...
  w.Wind_M[1] = 4.0;
  Wind_Daten_ins_Modell(w);  // ... and its change callback hands it on
  Calc_All_Wind_Resultant();
  EXPECT_DOUBLE_EQ(Basics().Wind_Resultante[1], 33.0);
  EXPECT_DOUBLE_EQ(Basics().Wind_Moment[1], 4.0);
  w.Windberechnungsmethode[1] = kWind_Automatisch;
}

}  // namespace
}  // namespace kuvo
