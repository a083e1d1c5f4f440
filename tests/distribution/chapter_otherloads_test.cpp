// Chapter "sonstige horizontale Belastungen": the storey-load tables of
// braking, earth-pressure, earthquake and imperfection loads, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "distribution/chapter_otherloads.h"
#include "loads/storey_tables.h"
#include "document/printprops.h"
#include "model/project.h"
#include "tests/distribution/calc_fixture.h"
#include "tests/distribution/chapter_golden.h"

namespace {

using namespace kuvo;
using kuvo_test::Write_Chapter;

class Chapter_OtherLoads_Test : public kuvo_test::Calc_Test {
 protected:
  void SetUp() override {
    Calc_Test::SetUp();
    Reset_PrintProps();
    for (auto& k : Kapitel_Kommentare()) k.Drucken = 0;
    for (int s : {10, 11, 12, 13}) Set_Print_Switch(s, 1);
    Set_Erddruck_Print_Switch(1);
  }
  void TearDown() override {
    Reset_PrintProps();
    Calc_Test::TearDown();
  }
  // A row in the order of the printed columns: x, Py, y, Px, h.
  static Geschosslast Row(double x, double py, double y, double px, double h) {
    Geschosslast g;
    g.Wert[GL_X] = x;
    g.Wert[GL_PY] = py;
    g.Wert[GL_Y] = y;
    g.Wert[GL_PX] = px;
    g.Wert[GL_H] = h;
    return g;
  }
};

// All four tables. The numbers stand in the columns of "  %4d    %7.2f
// %8.2f  %7.2f %8.2f  %7.2f": 1.5 → "   1.50" under x, -12.5 → "  -12.50"
// under Py; 12345678.9 (11 characters as "%8.2f") is wider than the 8
// places of Px: it gives up its decimals, "12345679", and h keeps its place
// (before, it pushed h one place on).
TEST_F(Chapter_OtherLoads_Test, AllTablesGolden) {
  Extraloads_Daten& x = Extraloads();
  x.Anzahl_Brems = 2;
  x.Brems_Tabelle[0] = Row(1.5, 10.0, 2.0, 0.0, 3.0);
  x.Brems_Tabelle[1] = Row(0.0, -12.5, 4.25, 12345678.9, 6.0);
  x.Erddruck_aktiv = 1;
  x.Erddruck = Row(5.0, 0.0, 0.0, 40.0, 1.2);
  x.Anzahl_EQ = 1;
  x.EQ_Modus = 1;
  x.EQ_Tabelle[0] = Row(6.0, 7.5, 4.0, 7.5, 2.75);
  x.Anzahl_Imperf = 1;
  x.Imperf_Modus = 2;
  x.phi_x = 2.5;
  x.phi_y = 3.0;
  x.Ueberlagerung_Imperf = 1;
  x.Imperf_Tabelle[0] = Row(6.0, 0.0, 4.0, 0.0, 2.75);
  kuvo_test::Expect_Golden(Write_Chapter([this](FILE* doc) { Print_OtherHLoads(doc, kennwerte_); }), "other_loads_all.qdl");
}

}  // namespace
