// A height of the building data outside its range (an older project file,
// an import) stops the calculation before anything is computed with it: no
// element is designed, and the error panel (and the message at "Ende")
// names the field and its range.
#include <gtest/gtest.h>

#include <string>

#include "calc_fixture.h"

namespace kuvo {
namespace {

class Calc_Building_Data : public kuvo_test::Calc_Test {};

TEST_F(Calc_Building_Data, HeightOutsideItsRangeIsACalculationError) {
  struct Case {
    const char* what;
    void (*change)(Basics_Daten&);
    const char* line;
  };
  const Case cases[] = {
      {"storey height below 0", [](Basics_Daten& b) { b.Hoehe_Wand = -0.001; },
       "Höhe der Wandscheiben = -0.001 m muss größer als 0 und höchstens 100 m sein"},
      {"storey height 0", [](Basics_Daten& b) { b.Hoehe_Wand = 0.0; },
       "Höhe der Wandscheiben = 0 m muss größer als 0 und höchstens 100 m sein"},
      {"height above not finite", [](Basics_Daten& b) { b.Hoehe_oben = std::nan(""); },
       "Höhe oberhalb der Wandscheiben = nan m liegt außerhalb von 0 bis 1000 m"},
      {"no storey", [](Basics_Daten& b) { b.Anzahl_Geschosse = 0.0; },
       "Anzahl der Geschosse = 0 liegt außerhalb von 1 bis 200"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset_Calc_Error();
    Delete_All_Objects();
    Reset_Project_Data();
    Hand_Storey();
    c.change(Basics());
    testing::internal::CaptureStdout();
    Start_Calculation();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(Get_Calc_Error_Code(), CALC_GEBAEUDEDATEN);
    for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next)
      EXPECT_EQ(o->Eigenschaften.Result, nullptr) << "element " << o->Nummer << " was designed";
    const Calc_Error_Text t = Get_Calc_Error_Text(CALC_GEBAEUDEDATEN);
    EXPECT_EQ(t.heading, "Die Gebäudedaten liegen außerhalb ihrer Bereiche");
    EXPECT_EQ(t.lines[0], c.line);
    EXPECT_EQ(t.lines[1], "");
    EXPECT_EQ(t.last_line, "Bereinigen Sie den Missstand unter Register: Gebäudemodell - Seite: Gebäudemodell.");
  }
}

// The smallest admissible storey height computes.
TEST_F(Calc_Building_Data, HeightsWithinTheirRangesCompute) {
  Hand_Storey();
  Basics().Hoehe_oben = 0.0;
  testing::internal::CaptureStdout();
  Start_Calculation();
  testing::internal::GetCapturedStdout();
  EXPECT_NE(Get_Calc_Error_Code(), CALC_GEBAEUDEDATEN);
}

// An action whose favourable partial factor lies above its unfavourable one
// (an older file, an import; typed factors, not the annex's) stops the
// calculation before any extreme is formed with it: nothing is designed, and
// the error panel names the action and both factors.
TEST_F(Calc_Building_Data, AFavourableFactorAboveTheUnfavourableOneStopsTheCalculation) {
  Hand_Storey();
  Einwirkung* e = New_Einwirkung();
  ASSERT_NE(e, nullptr);
  e->type = EWT_VERAENDERLICH;
  e->factors_auto = 0;
  e->gamma_sup = 1.2;
  e->gamma_inf = 1.3;
  testing::internal::CaptureStdout();
  Start_Calculation();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(Get_Calc_Error_Code(), CALC_TEILSICHERHEIT);
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next)
    EXPECT_EQ(o->Eigenschaften.Result, nullptr) << "element " << o->Nummer << " was designed";
  const Calc_Error_Text t = Get_Calc_Error_Text(CALC_TEILSICHERHEIT);
  EXPECT_EQ(t.heading, "Die Teilsicherheitsfaktoren einer Einwirkung widersprechen sich");
  EXPECT_EQ(t.lines[0], "Einwirkung " + std::to_string(e->number) +
                            ": Teilsicherheitsfaktor inf = 1.3 darf nicht größer sein als der Teilsicherheitsfaktor "
                            "sup = 1.2");
  // Equal factors are a pair: the calculation runs past the check.
  e->gamma_inf = 1.2;
  testing::internal::CaptureStdout();
  Start_Calculation();
  testing::internal::GetCapturedStdout();
  EXPECT_NE(Get_Calc_Error_Code(), CALC_TEILSICHERHEIT);
}

// A wall given the place of another (the same end points) would give the
// storey the stiffness of two walls where there is room for one: the
// calculation stops before the splitting, nothing is designed, and the
// error panel names both walls; the building-model graphic's splitting
// refuses it alike. A wall over half of the other's length is computed.
TEST_F(Calc_Building_Data, TwoWallsOnOnePlaceStopTheCalculation) {
  Hand_Storey();
  Objekt* twin = Wall(5, 4, 0, 0, 0, 1.0);
  testing::internal::CaptureStdout();
  Start_Calculation();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(Get_Calc_Error_Code(), CALC_GLEICHER_ORT);
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next)
    EXPECT_EQ(o->Eigenschaften.Result, nullptr) << "element " << o->Nummer << " was designed";
  EXPECT_EQ(Calc_ElasticSplitting_of_Program(), CALC_GLEICHER_ORT);
  const Calc_Error_Text t = Get_Calc_Error_Text(CALC_GLEICHER_ORT);
  EXPECT_EQ(t.heading, "Zwei Elemente stehen am selben Ort");
  EXPECT_EQ(t.lines[0], "Wand 5 steht am selben Ort wie Wand 1.");
  EXPECT_EQ(t.lines[1], "");
  EXPECT_EQ(t.last_line, "Bereinigen Sie den Missstand unter Register: Wandscheiben - Seite: Wandscheiben.");

  twin->xa = 2.0;  // from (2, 0) to (0, 0): half of wall 1
  twin->Laenge = 2.0;
  testing::internal::CaptureStdout();
  Start_Calculation();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(Get_Calc_Error_Code(), CALC_OK);
}

// An element wholly outside the slab (the building's outline from (−ox,
// −oy) to (Lx − ox, Ly − oy)) is not held by it: its stiffness would count
// and it would take no load of the slab. The calculation stops before the
// splitting with a panel that names the element, where it stands and the
// slab; the building-model graphic's splitting refuses it alike. Before,
// the column was calculated without a word.
TEST_F(Calc_Building_Data, AnElementOutsideTheSlabStopsTheCalculation) {
  Hand_Storey();
  Basics().ox = Basics().oy = 0.0;
  Basics().Lx = 12.0;
  Basics().Ly = 10.0;
  Column(5, 14.6, 2.0);
  testing::internal::CaptureStdout();
  Start_Calculation();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(Get_Calc_Error_Code(), CALC_AUSSERHALB_DECKE);
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next)
    EXPECT_EQ(o->Eigenschaften.Result, nullptr) << "element " << o->Nummer << " was designed";
  EXPECT_EQ(Calc_ElasticSplitting_of_Program(), CALC_AUSSERHALB_DECKE);
  const Calc_Error_Text t = Get_Calc_Error_Text(CALC_AUSSERHALB_DECKE);
  EXPECT_EQ(t.heading, "Ein Element liegt außerhalb der Decke");
  EXPECT_EQ(t.lines[0], "Stütze 5 bei x = 14.600 m, y = 2.000 m liegt außerhalb der Decke.");
  EXPECT_EQ(t.lines[1], "Die Decke reicht von x = 0.000 bis 12.000 m und von y = 0.000 bis 10.000 m.");
  EXPECT_EQ(t.last_line,
            "Verschieben Sie es unter Register: Wandscheiben oder ändern Sie die Decke unter Register: Gebäudemodell.");
  // The slab made long enough holds it: the calculation runs.
  Basics().Lx = 15.0;
  testing::internal::CaptureStdout();
  Start_Calculation();
  testing::internal::GetCapturedStdout();
  EXPECT_NE(Get_Calc_Error_Code(), CALC_AUSSERHALB_DECKE);
}

}  // namespace
}  // namespace kuvo
