// The model file of a new plate component: layout, numbering, loads.
#include <gtest/gtest.h>

#include <string>

#include "capture.h"
#include "exchange/esko_export.h"
#include "model_fixture.h"

namespace {

using kuvo_test::Line_After;
using kuvo_test::Lines_Of;

// Each test builds a storey with the fixture's helpers, has Model write it, and then compares
// either the whole text or single lines. Line_After counts from a section heading, with 1 as the
// line directly below it, so an extra line within a section shifts every later offset.
class ESKO_Model : public kuvo_test::Model_Test {
 protected:
  // A failed write is recorded but does not stop the test, so the comparisons still run on
  // whatever text was written. Writing also numbers the objects: Hilfsindex may be checked only
  // after this call.
  static std::string Model(int choice = 1) {
    kuvo::test::Capture out;
    EXPECT_TRUE(kuvo::Write_ESKO_Model(out.file(), choice));
    return out.text();
  }
  static int Count_Prefix(const std::string& text, const std::string& prefix) {
    int n = 0;
    for (const std::string& l : Lines_Of(text)) n += l.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }
};

// Hand calculation of the golden file below:
//   slab ox = oy = 0.5, L = 6, B = 4: corners (-0.5,-0.5) (5.5,-0.5) (5.5,3.5) (-0.5,3.5)
//   wall 1 from (0,0) to (4,0): L = 4, points 5, 6, line 5; column at (2,3): point 7
//   wall height h = 2.5; load case 1: H = 8 kN, qa = 10, qe = 12 kN/m
//   ΔQ = 6 · 8 · 2.5 / 4² = 7.5   q1 = 10 - 7.5 = 2.5   q2 = 12 + 7.5 = 19.5
//   column 25 kN; one action, number 1, type 0 -> 1, category 1 -> 1, additive
TEST_F(ESKO_Model, GoldenFileOfASmallStorey) {
  kuvo::Basics().ox = 0.5;
  kuvo::Basics().oy = 0.5;
  kuvo::Basics().Lx = 6.0;
  kuvo::Basics().Ly = 4.0;
  kuvo::Basics().Hoehe_Wand = 2.5;
  kuvo::Objekt* w = Wall(1, 0, 0, 4, 0);
  kuvo::Objekt* c = Column(2, 2, 3);
  kuvo::Einwirkung* e = Action("Eigengewicht", 0, 1, 0);
  kuvo::Lastfall* l = Case(e, "Decke");
  Load(l, w, 8, 10, 12);
  // For a column only the second value reaches the file, as the vertical force 25.000000; for the
  // wall above, the three values are H, qa and qe.
  Load(l, c, 0, 25, 0);
  const std::string expected =
      "\n"
      "GLOBALS 4\n0.800000\n1 1 30000.000000\n-1\n0 0 1 1 1 1 1 1 1 1 1\n3.000000 1.500000 0.500000\n"
      "20.000000 2.000000 20.000000\n"
      "\n"
      "PLANES 1\n"
      "  1 0 0 0 1 «Plattenebene         »\n"
      "     0.000000 0.000000 -11.419214 -11.419214 11.419214 11.419214\n"
      "     0.000000 0.000000 0.000000 0.000000 0.005000\n"
      "     11 268435638 0 0.250000 0.250000\n"
      "     0 0 1 0 0.000000 0.000000\n"
      "\n"
      "POINTS 7\n"
      "1 1 0 -0.500000 -0.500000 0.000000 «                    »\n"
      "2 2 0 5.500000 -0.500000 0.000000 «                    »\n"
      "3 3 0 5.500000 3.500000 0.000000 «                    »\n"
      "4 4 0 -0.500000 3.500000 0.000000 «                    »\n"
      "5 5 0 0.000000 0.000000 0.000000 «                    »\n"
      "6 6 0 4.000000 0.000000 0.000000 «                    »\n"
      "7 7 0 2.000000 3.000000 0.000000 «                    »\n"
      "\n"
      "LINES 5\n"
      "1 1 0 1 2 «                    »\n"
      "2 2 0 2 3 «                    »\n"
      "3 3 0 3 4 «                    »\n"
      "4 4 0 4 1 «                    »\n"
      "5 5 0 5 6 «                    »\n"
      "\n#CLEANFIRST\n\n"
      "AREAS 1\n"
      "1 1 0 1 4 «Außenrand                       »\n"
      "    1 0    2 0    3 0    4 0\n"
      "\n"
      "EINWIRK-2003 7\n"
      " 1 1 1 1 0 0 0 0\n"
      " 1 1 1 1 1 0 1 2 «Eigengewicht            »\n"
      " -1\n -1\n"
      " 1 1 1 0 0 0 «Decke                   »\n"
      " -1\n -1\n"
      " -1\n -1\n"
      "\n"
      "LINE_LOADS 1\n"
      " 5 1 0 0 23 0.0 0.0\n"
      " 0.0 0.0 2.500000 0.0 0.0 0.0 19.500000 0.0\n"
      " 0.0 0.0 0.0 1.0 1.0\n"
      " 0 0\n"
      "\n"
      "POINT_LOADS 1\n"
      " 7 1 0 0.0 0.0 25.000000 0.0 0.0 0.0\n";
  EXPECT_EQ(Model(), expected);
  // A wall keeps the number of its line, a column that of its point; the load sections name the
  // loaded element by the same numbers, 5 and 7.
  EXPECT_EQ(w->Hilfsindex, 5);
  EXPECT_EQ(c->Hilfsindex, 7);
}

// Wall 2.0 m, h = 2.75 m, H = 10 kN, qa = qe = 5 kN/m:
//   ΔQ = 6 · 10 · 2.75 / 2.0² = 41.25   q1 = 5 - 41.25 = -36.25   q2 = 46.25
//   n = 10 / 2.0 = 5.0
TEST_F(ESKO_Model, WallLoadOfPlateAndFoldedPlate) {
  kuvo::Basics().Hoehe_Wand = 2.75;
  kuvo::Objekt* w = Wall(1, 1, 1, 3, 1);
  kuvo::Lastfall* l = Case(Action("G", 0, 1, 0), "LF");
  Load(l, w, 10, 5, 5);
  // The negative load at the wall's start is written as it is, not cut off at zero.
  EXPECT_EQ(Line_After(Model(1), "LINE_LOADS 1", 2), " 0.0 0.0 -36.250000 0.0 0.0 0.0 46.250000 0.0");
  // Choice 2 adds the horizontal force per metre, 10 / 2.0 = 5, at both ends; the vertical values
  // stay the same as for choice 1.
  EXPECT_EQ(Line_After(Model(2), "LINE_LOADS 1", 2), " 5.000000 0.0 -36.250000 0.0 5.000000 0.0 46.250000 0.0");
}

// The load formula divides by L and L², which would give inf or nan here. All computed values
// become zero instead, even the given qa = 5 and qe = 7.
TEST_F(ESKO_Model, WallOfLengthZeroGetsZeros) {
  kuvo::Objekt* w = Wall(1, 2, 2, 2, 2);
  // Without a length of exactly zero the test would not reach the special case, so it stops here.
  ASSERT_EQ(w->Laenge, 0.0);
  kuvo::Lastfall* l = Case(Action("G", 0, 1, 0), "LF");
  Load(l, w, 10, 5, 7);
  EXPECT_EQ(Line_After(Model(1), "LINE_LOADS 1", 2), " 0.0 0.0 0.000000 0.0 0.0 0.0 0.000000 0.0");
  EXPECT_EQ(Line_After(Model(2), "LINE_LOADS 1", 2), " 0.000000 0.0 0.000000 0.0 0.000000 0.0 0.000000 0.0");
}

TEST_F(ESKO_Model, EmptyStoreyHasOnlyTheSlab) {
  Case(Action("G", 0, 1, 0), "LF");
  const std::string m = Model();
  EXPECT_EQ(Count_Prefix(m, "POINTS 4"), 1);
  EXPECT_EQ(Count_Prefix(m, "LINES 4"), 1);
  EXPECT_EQ(Count_Prefix(m, "LINE_LOADS 0"), 1);
  EXPECT_EQ(Count_Prefix(m, "POINT_LOADS 0"), 1);
  EXPECT_EQ(Line_After(m, "EINWIRK-2003 7"), " 1 1 1 1 0 0 0 0");
  // A section without entries still writes its heading with count 0, and nothing follows the last
  // one.
  EXPECT_EQ(Lines_Of(m).back(), "POINT_LOADS 0");
}

// Two walls, one column, two load cases: 4 + 2·2 + 1 = 9 points, 4 + 2 = 6
// lines, 2·2 = 4 line loads, 1·2 = 2 point loads; the column's point is 9.
TEST_F(ESKO_Model, TwoWallsOneColumnTwoLoadCases) {
  kuvo::Objekt* w1 = Wall(1, 0, 0, 3, 0);
  kuvo::Objekt* c = Column(2, 1, 2);
  // This wall is created after the column but still gets points 7 and 8: the points of all walls
  // come first, then those of the columns.
  kuvo::Objekt* w2 = Wall(3, 0, 4, 3, 4);
  kuvo::Einwirkung* e = Action("G", 0, 1, 0);
  kuvo::Lastfall* l1 = Case(e, "LF1");
  kuvo::Lastfall* l2 = Case(e, "LF2");
  // Only the column is loaded, yet four line loads are expected below: each wall gets one entry
  // per load case, loaded or not.
  Load(l1, c, 0, 11, 0);
  Load(l2, c, 0, 22, 0);
  const std::string m = Model();
  EXPECT_EQ(Count_Prefix(m, "POINTS 9"), 1);
  EXPECT_EQ(Count_Prefix(m, "LINES 6"), 1);
  EXPECT_EQ(Count_Prefix(m, "LINE_LOADS 4"), 1);
  EXPECT_EQ(Count_Prefix(m, "POINT_LOADS 2"), 1);
  EXPECT_EQ(Line_After(m, "LINES 6", 5), "5 5 0 5 6 «                    »");
  EXPECT_EQ(Line_After(m, "LINES 6", 6), "6 6 0 7 8 «                    »");
  EXPECT_EQ(Line_After(m, "POINTS 9", 9), "9 9 0 1.000000 2.000000 0.000000 «                    »");
  EXPECT_EQ(Line_After(m, "POINT_LOADS 2", 1), " 9 1 0 0.0 0.0 11.000000 0.0 0.0 0.0");
  EXPECT_EQ(Line_After(m, "POINT_LOADS 2", 2), " 9 2 0 0.0 0.0 22.000000 0.0 0.0 0.0");
  EXPECT_EQ(w1->Hilfsindex, 5);
  EXPECT_EQ(w2->Hilfsindex, 6);
  EXPECT_EQ(c->Hilfsindex, 9);
}

// A first action with additive, a second with alternative load cases: group
// counters 0 and 1, one group line numbered 0 with the name padded to 41.
TEST_F(ESKO_Model, NamesAndGroupsOfAlternativeActions) {
  const char* name30 = "Nutzlast Decke ueber Erdgescho";  // 30 characters
  // The name must be longer than the 24 characters of an action line and shorter than the 41 of a
  // group line, so that one test shows both cutting and padding.
  ASSERT_EQ(std::string(name30).size(), 30u);
  kuvo::Einwirkung* g = Action("Eigenlast", 0, 1, 0);
  kuvo::Einwirkung* q = Action(name30, 1, 13, 1);
  Case(g, "G1");
  Case(q, "Q1");
  Case(q, "Q2");
  const std::string m = Model();
  // Two actions and three load cases, each count written twice.
  EXPECT_EQ(Line_After(m, "EINWIRK-2003 7"), " 2 2 3 3 0 0 0 0");
  EXPECT_EQ(Line_After(m, "EINWIRK-2003 7", 2), " 1 1 1 1 1 0 1 2 «Eigenlast               »");
  EXPECT_EQ(Line_After(m, "EINWIRK-2003 7", 3), " 2 2 2 8 1 0 1 2 «Nutzlast Decke ueber Erd»");
  EXPECT_EQ(Line_After(m, "EINWIRK-2003 7", 6), " 1 1 1 0 0 0 «G1                      »");
  // Load cases are numbered through over all actions, so Q1 is 2 although it is the first of its
  // action; the third field names the action. Offsets 4 and 5 are the two " -1" lines that close
  // the actions.
  EXPECT_EQ(Line_After(m, "EINWIRK-2003 7", 7), " 2 2 2 1 1 0 «Q1                      »");
  EXPECT_EQ(Line_After(m, "EINWIRK-2003 7", 8), " 3 3 2 1 1 0 «Q2                      »");
  EXPECT_EQ(Line_After(m, "EINWIRK-2003 7", 11), " 0 «Nutzlast Decke ueber Erdgescho           »");
  EXPECT_EQ(Line_After(m, "EINWIRK-2003 7", 12), " -1");
}

// Type and category codes; an action numbered 0 takes A, type 2, category 11.
TEST_F(ESKO_Model, TypeAndCategoryCodes) {
  struct Row {
    int type, category, type_code, category_code;
  };
  // The type code is the type plus one, while several categories can share a code, such as 3 and
  // 4, which both give 2.
  const Row rows[] = {{0, 0, 1, 1}, {1, 2, 2, 1}, {1, 3, 2, 2}, {1, 4, 2, 2}, {1, 5, 2, 3},
                      {1, 7, 2, 4}, {1, 8, 2, 5}, {1, 9, 2, 6}, {1, 12, 2, 7}, {1, 13, 2, 8},
                      {1, 14, 2, 9}, {2, 15, 3, 10}, {6, 16, 7, 11}};
  for (const Row& r : rows) Action("A", r.type, r.category, 0);
  kuvo::Einwirkung* zero = Action("Null", 5, 3, 0);
  // By the rows' rule type 5 would give 6 and category 3 would give 2, so the expected 2 and 11
  // can come only from the number 0.
  zero->number = 0;
  const std::string m = Model();
  const int A = static_cast<int>(std::size(rows)) + 1;
  for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) {
    const std::string expected = " " + std::to_string(i + 1) + " " + std::to_string(i + 1) + " " +
                                 std::to_string(rows[i].type_code) + " " + std::to_string(rows[i].category_code) +
                                 " 1 0 1 2 «A                       »";
    EXPECT_EQ(Line_After(m, "EINWIRK-2003 7", 2 + i), expected) << "row " << i;
  }
  // With 13 rows A is 14, and the last action stands at offset 15, behind the line of counts.
  EXPECT_EQ(Line_After(m, "EINWIRK-2003 7", 1 + A),
            " " + std::to_string(A) + " " + std::to_string(A) + " 2 11 1 0 1 2 «Null                    »");
}

TEST(ESKO_Place, ProjectTreeNeedsROOTBehindHome) {
  struct Row {
    const char* cwd;
    int inside;
  };
  // ROOT must follow the home directory directly and in capitals, so PROJ/ROOT and root are
  // outside. Only its four letters are compared, so ROOTS counts as inside.
  const Row rows[] = {{"/home/jzt/ROOT/Projekt1", 1}, {"/home/jzt/ROOT", 1},   {"/home/jzt/root/Projekt1", 0},
                      {"/home/jzt/ROO", 0},           {"/home/jzt", 0},        {"/home/jzt/PROJ/ROOT", 0},
                      {"/home/jzt/ROOTS", 1}};
  for (const Row& r : rows) EXPECT_EQ(kuvo::Is_In_Project_Tree(r.cwd, "/home/jzt"), r.inside) << r.cwd;
}

}  // namespace
