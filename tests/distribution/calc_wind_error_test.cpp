// An active wind direction without wind loads stops the calculation: no
// element is designed as if the building had no wind, and the error panel
// says which direction failed and why.
#include <gtest/gtest.h>

#include <string>

#include "calc_fixture.h"
#include "loads/wind_calc.h"

namespace kuvo {
namespace {

// The test program has no annex loaded: no wind tables.
using Calc_Wind_Error = kuvo_test::Calc_Test;

TEST_F(Calc_Wind_Error, DirectionWithoutWindLoadsIsACalculationError) {
  struct Case {
    const char* what;
    void (*change)(Basics_Daten&);
    const char* line;
  };
  const Case cases[] = {
      // The flat roof of 15 × 12 m, wind from the left by pressure
      // coefficients: the wall table (slot 0) is missing.
      {"wall table missing", [](Basics_Daten&) {},
       "Wind von links: Windtabelle 0 des nationalen Anhangs fehlt"},
      // Force coefficients need no table, but a length of 0 gives no wind.
      {"input refused", [](Basics_Daten& b) { b.Lx = 0.0; },
       "Wind von links: die Gebäudelänge in x-Richtung ist nicht größer als 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset_Calc_Error();
    Delete_All_Objects();
    Reset_Project_Data();
    Hand_Storey();
    Basics().Dachform = 0;
    for (int k = 0; k < 4; ++k) Basics().Wind.Windrichtung_aktiv[k] = k == 0 ? 1 : 0;  // links only
    c.change(Basics());
    testing::internal::CaptureStdout();
    Start_Calculation();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(Get_Calc_Error_Code(), CALC_WINDLASTEN);
    for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next)
      EXPECT_EQ(o->Eigenschaften.Result, nullptr) << "element " << o->Nummer << " was designed";
    const Calc_Error_Text t = Get_Calc_Error_Text(CALC_WINDLASTEN);
    EXPECT_EQ(t.heading, "Die Windlasten sind nicht ermittelbar");
    EXPECT_EQ(t.lines[0], c.line);
    EXPECT_EQ(t.lines[1], "");
    EXPECT_EQ(t.last_line, "Bereinigen Sie den Missstand unter Register: Gebäudemodell - Seite: Windlasten.");
  }
}

// With the direction switched off nothing is asked of the wind tables.
TEST_F(Calc_Wind_Error, SwitchedOffDirectionsNeedNoTables) {
  Hand_Storey();
  for (int& d : Basics().Wind.Windrichtung_aktiv) d = 0;
  Start_Calculation();
  EXPECT_EQ(Get_Calc_Error_Code(), CALC_OK);
}

}  // namespace
}  // namespace kuvo
