// Chapter "Auflagerkräfte der Wände": base-joint values worked by hand and
// the print switches.
#include <gtest/gtest.h>

#include <string>

#include "distribution/chapter_results.h"
#include "distribution/extremes.h"
#include "loads/actions.h"
#include "document/printprops.h"
#include "model/project.h"
#include "tests/distribution/calc_fixture.h"
#include "tests/distribution/chapter_golden.h"

namespace {

using namespace kuvo;
using kuvo_test::Write_Chapter;

// Fixture that writes the extreme records of one storey by hand instead of running the
// distribution, so each printed support force can be traced back to three inputs: qa, qe and H.
class Chapter_Support_Test : public kuvo_test::Calc_Test {
 protected:
  void SetUp() override {
    Calc_Test::SetUp();
    Reset_PrintProps();
    // Chapter comments are off by default here, so text appears only where a test turns it on.
    for (auto& k : Kapitel_Kommentare()) k.Drucken = 0;
  }
  void TearDown() override {
    Reset_PrintProps();
    Calc_Test::TearDown();
  }

  static Objekt_Extremes Record(Objekt* o) {
    Objekt_Extremes r;
    r.objekt = o;
    return r;
  }
  // A record holds rows, not single maxima: row i keeps the qa, qe and H that occur together when
  // quantity i is largest. The K_ constants therefore serve both as row number and as column
  // number.
  static void Set_Max(Objekt_Extremes& r, int i, double qa, double qe, double H) {
    r.flag[static_cast<size_t>(i)] = 1;
    r.maxRow[static_cast<size_t>(i)][K_QA] = qa;
    r.maxRow[static_cast<size_t>(i)][K_QE] = qe;
    r.maxRow[static_cast<size_t>(i)][K_H] = H;
  }
  // Minimum rows share the flag array with the maximum rows, shifted by 8: the row for the
  // smallest H sets flag[8 + K_H] but fills minRow[K_H].
  static void Set_Min(Objekt_Extremes& r, int i, double qa, double qe, double H) {
    r.flag[static_cast<size_t>(8 + i)] = 1;
    r.minRow[static_cast<size_t>(i)][K_QA] = qa;
    r.minRow[static_cast<size_t>(i)][K_QE] = qe;
    r.minRow[static_cast<size_t>(i)][K_H] = H;
  }

  // h = 2.75 m; wall 1 of 2 m, wall 2 of 4 m, column 3, one action.
  void Storey() {
    // The height enters the moment H·h, which the base joint carries as t = 6·H·h/l², taken off qa
    // and added to qe.
    Basics().Hoehe_Wand = 2.75;
    Objekt* w1 = Wall(1, 0, 0, 2, 0);
    Objekt* w2 = Wall(2, 0, 5, 4, 5);
    Objekt* c3 = Column(3, 6, 6);
    Einwirkung* e = New_Einwirkung();
    Set_Einwirkung_Name(e, "Eigenlast");
    Renew_Display_Text(e);
    auto& k = Get_Einwirkung_Extremes(*e).extremes_k;
    // Wall 1, one row: qa = qe = 20 kN/m, H = 10 kN → t = 10·6·2.75/4 =
    // 41.25 kN/m: qa' = -21.25, qe' = 61.25, qm = 20.
    Objekt_Extremes r1 = Record(w1);
    Set_Max(r1, K_QA, 20.0, 20.0, 10.0);
    // Wall 2, two rows: (30, 10, H 0) and (5, 15, H -8);
    // second: t = -8·6·2.75/16 = -8.25 → qa' = 13.25, qe' = 6.75, qm = 10.
    // max qa 30, qm 20, qe 10 → max(10, 6.75) = 10; min qa 13.25, qm 10,
    // qe 6.75; max H 0, min H -8.
    Objekt_Extremes r2 = Record(w2);
    // With H = 0 there is no t, so 30 and 10 reach the table unchanged and qm is their mean, 20.
    Set_Max(r2, K_QA, 30.0, 10.0, 0.0);
    Set_Min(r2, K_H, 5.0, 15.0, -8.0);
    // An unflagged row does not count.
    r2.maxRow[K_QE] = {999.0, 999.0, 999.0, 0, 0, 0, 0, 0};
    Objekt_Extremes r3 = Record(c3);
    Set_Max(r3, K_QA, 100.0, 0.0, 0.0);
    // Only the characteristic extremes are filled; no design situation is formed, which
    // SwitchesAndMissingSituations relies on.
    k = {r1, r2, r3};
  }
};

TEST_F(Chapter_Support_Test, CharacteristicTableGolden) {
  Storey();
  Set_Print_Switch(81, 1);
  kuvo_test::Expect_Golden(Write_Chapter(&Print_LagerValues), "support_forces_k.qdl");
}

TEST_F(Chapter_Support_Test, HandRowsOfTheWalls) {
  Storey();
  const std::string text = Write_Chapter(&Print_LagerValues);
  // One flagged row is both maximum and minimum, so the two value groups and the two H columns
  // repeat.
  EXPECT_NE(text.find("    1     -21.25     20.00     61.25      -21.25     20.00     61.25      10.00     10.00\n"),
            std::string::npos);
  EXPECT_NE(text.find("    2      30.00     20.00     10.00       13.25     10.00      6.75       0.00     -8.00\n"),
            std::string::npos);
  EXPECT_EQ(text.find("    3 "), std::string::npos);  // columns get no row
}

// The heading needs the chapter switch and at least one sub-switch, even if no table follows; the
// chapter comment needs the chapter switch alone.
TEST_F(Chapter_Support_Test, SwitchesAndMissingSituations) {
  Storey();
  Kapitel_Kommentare()[9].Drucken = 1;
  Kapitel_Kommentare()[9].Text = "Anmerkung zu den Lagern";
  struct Case {
    const char* what;
    // The last four are the sub-switches 81 to 84, in this order.
    int chapter, k, suv, ag, eb;
    bool heading, table_k;
  };
  const Case cases[] = {
      {"chapter off", 0, 1, 1, 1, 1, false, false},
      {"all subs off: comment only", 1, 0, 0, 0, 0, false, false},
      {"situations on, none formed", 1, 0, 1, 1, 1, true, false},
      {"characteristic on", 1, 1, 0, 0, 0, true, true},
  };
  for (const Case& c : cases) {
    Set_Print_Switch(80, c.chapter);
    Set_Print_Switch(81, c.k);
    Set_Print_Switch(82, c.suv);
    Set_Print_Switch(83, c.ag);
    Set_Print_Switch(84, c.eb);
    const std::string text = Write_Chapter(&Print_LagerValues);
    EXPECT_EQ(text.find("Auflagerkräfte der Wände\n") != std::string::npos, c.heading) << c.what;
    EXPECT_EQ(text.find("(einwirkungsweise)") != std::string::npos, c.table_k) << c.what;
    EXPECT_EQ(text.find("Bemessungssituation"), std::string::npos) << c.what;
    EXPECT_EQ(text.find("Anmerkung zu den Lagern") != std::string::npos, c.chapter != 0) << c.what;
  }
}

}  // namespace
