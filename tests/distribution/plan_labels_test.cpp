// The labels of the document's drawings on the storeys where they were
// found hidden or off the paper: every number of "Grafische Darstellung"
// and "Lasteinflussflächen", every caption, and every text of the wind load
// cases' plan stands clear of everything drawn and within its window (the
// geometric check of tests/document/drawing_check.h), and the program
// names no drawing it could not make readable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tests/distribution/plan_storey.h"

namespace {

using namespace kuvo;
using kuvo_test::Storey;

class Plan_Labels_Test : public ::testing::Test {
 protected:
  void SetUp() override { kuvo_test::Begin_Storey_Test(); }
  void TearDown() override { kuvo_test::End_Storey_Test(); }
  // Writes the storey's drawings and expects every label readable.
  std::vector<kuvo_test::Check_Drawing> Expect_Readable(const Storey& s) {
    SCOPED_TRACE(s.name);
    kuvo_test::Build_Storey(s);
    const std::string doc = kuvo_test::Write_Storey_Drawings(s);
    const std::vector<kuvo_test::Check_Drawing> d = kuvo_test::Read_Drawings(doc, kuvo_test::Checked_Titles());
    EXPECT_EQ(d.size(), 3u);
    for (const kuvo_test::Check_Drawing& g : d) {
      std::string found;
      for (const std::string& f : kuvo_test::Unreadable(g)) found += "\n  " + f;
      EXPECT_TRUE(found.empty()) << g.title << ":" << found;
    }
    const std::vector<std::string> unclear = doc::Take_Unclear_Labels();
    EXPECT_TRUE(unclear.empty()) << unclear.front();
    return d;
  }
};

// The skin's walls of a storey Lx × Ly: three along each long side
// (numbers 1 to 6), one metre short of each third.
void Edge_Walls(Storey& s) {
  const bool flat = s.Lx >= s.Ly;
  const double L = flat ? s.Lx : s.Ly, B = flat ? s.Ly : s.Lx;
  for (int k = 0; k < 3; ++k) {
    const double a = L * k / 3.0, e = L * (k + 1) / 3.0 - 1.0;
    if (flat) {
      s.walls.push_back({2 * k + 1, a, 0, e, 0});
      s.walls.push_back({2 * k + 2, a, B, e, B});
    } else {
      s.walls.push_back({2 * k + 1, 0, a, 0, e});
      s.walls.push_back({2 * k + 2, B, a, B, e});
    }
  }
}

// A storey 12 × 10 m with three pairs of walls crossing at their middles
// (5 and 6, 7 and 8, 9 and 10) and a T: wall 21 ends on the middle of wall
// 20. The numbers 5, 7, 9 and 20 stood at the crossings: on "Grafische
// Darstellung" the bar of the wall drawn after them covered them, on
// "Lasteinflussflächen" the line of that wall ran through them.
TEST_F(Plan_Labels_Test, CrossingWallsAndTJunctionsKeepTheirNumbersClear) {
  Storey s;
  s.name = "Kreuzungen 12 × 10";
  s.Lx = 12;
  s.Ly = 10;
  s.walls = {{1, 0, 0, 12, 0},     {2, 12, 0, 12, 10},     {3, 12, 10, 0, 10},   {4, 0, 10, 0, 0},
             {5, 1.4, 2, 2.6, 2},  {6, 2, 1.4, 2, 2.6},    {7, 5.4, 5, 6.6, 5},  {8, 6, 4.4, 6, 5.6},
             {9, 9.4, 3, 10.6, 3}, {10, 10, 2.4, 10, 3.6}, {20, 4, 9.2, 6, 9.2}, {21, 5, 8.2, 5, 9.2}};
  const std::vector<kuvo_test::Check_Drawing> d = Expect_Readable(s);
  // Every wall's number is drawn.
  for (const kuvo_test::Check_Drawing& g : d) {
    if (g.title.find("Windlastfälle") == std::string::npos) {
      EXPECT_EQ(g.ellipses.size(), s.walls.size()) << g.title;
    }
  }
}

// 100 × 2 m with its six edge walls, a wall 7 across the middle, a wall 8
// on the left edge and columns 9, 10 and 11 (11 at the corner beside wall
// 8): ellipse 7 lay over ellipses 3 and 4, column 11's symbol over "8",
// "11" on ellipse 8, an area's border through "9". The same storey
// upright, 2 × 60 m, whose lower caption stood off the paper.
TEST_F(Plan_Labels_Test, FlatAndUprightPlansWithCrossWallAndColumns) {
  for (const bool upright : {false, true}) {
    Storey s;
    s.name = upright ? "2 × 60 hochkant" : "100 × 2 flach";
    s.Lx = upright ? 2 : 100;
    s.Ly = upright ? 60 : 2;
    Edge_Walls(s);
    const double L = upright ? s.Ly : s.Lx;
    const auto at = [&](double along, double across) {
      return upright ? std::pair<double, double>{across, along} : std::pair<double, double>{along, across};
    };
    const auto [x7a, y7a] = at(L / 2 + 0.5, 0.4);
    const auto [x7e, y7e] = at(L / 2 + 0.5, 1.6);
    s.walls.push_back({7, x7a, y7a, x7e, y7e});
    const auto [x8a, y8a] = at(0, 0.2);
    const auto [x8e, y8e] = at(0, 1.8);
    s.walls.push_back({8, x8a, y8a, x8e, y8e});
    const auto [x9, y9] = at(L / 4, 1.0);
    const auto [x10, y10] = at(3 * L / 4, 1.0);
    const auto [x11, y11] = at(0.3, 0.2);
    s.columns = {{9, x9, y9}, {10, x10, y10}, {11, x11, y11}};
    Expect_Readable(s);
  }
}

// Columns just beyond the skin, at the middle of each edge wall, and a
// plan 2 m wide and 100 m high whose long walls stand 0.34 cm apart: a
// column's number above the top edge had every place off the window or on
// the wall, the numbers of the long walls no place beside them within
// 1 cm of their middles (both were named).
TEST_F(Plan_Labels_Test, ColumnsBeyondTheSkinAndCloseLongWalls) {
  struct Case {
    const char* name;
    double Lx, Ly;
  };
  for (const Case& k : {Case{"Stützen außerhalb 12 × 8", 12, 8}, Case{"Stützen außerhalb 10 × 10", 10, 10},
                        Case{"2 × 100 hochkant", 2, 100}}) {
    Storey s;
    s.name = k.name;
    s.Lx = k.Lx;
    s.Ly = k.Ly;
    int nr = 1;
    if (k.Ly > 20) {
      Edge_Walls(s);
      nr = 7;
    } else {
      // Walls along the whole of each edge, their arrows at the middles.
      s.walls = {{1, 0, 0, k.Lx, 0}, {2, k.Lx, 0, k.Lx, k.Ly}, {3, k.Lx, k.Ly, 0, k.Ly}, {4, 0, k.Ly, 0, 0}};
      nr = 5;
    }
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{
             {k.Lx / 2, -0.2}, {k.Lx / 2, k.Ly + 0.2}, {-0.3, k.Ly / 2}, {k.Lx + 0.3, k.Ly / 2}})
      s.columns.push_back({nr++, x, y});
    Expect_Readable(s);
  }
}

// The upright caption of the skin on a plan 2 × 60 m: the lower caption
// ended 3 cm left of the skin's right edge, which stands 0.6 cm from the
// window's left edge: it began off the paper (at -2.4 cm). It now begins
// at the window's edge and the window is as wide as it.
TEST_F(Plan_Labels_Test, LowerCaptionOfANarrowPlanStaysOnThePaper) {
  Storey s;
  s.name = "2 × 60";
  s.Lx = 2;
  s.Ly = 60;
  Edge_Walls(s);
  for (const kuvo_test::Check_Drawing& g : Expect_Readable(s)) {
    if (g.title.find("Windlastfälle") != std::string::npos) continue;
    const auto caption = std::find_if(g.texts.begin(), g.texts.end(), [](const kuvo_test::Check_Text& t) {
      return t.text == "Außenhaut des Gebäudemodells" && t.what.rfind(" 2 ", 0) == 0;
    });
    ASSERT_NE(caption, g.texts.end()) << g.title;
    EXPECT_GE(caption->box.x0, 0.0) << g.title;
    EXPECT_LE(caption->box.x1, g.right) << g.title;
  }
}

// A square with walls on its edges meeting at the corner (0, 0) and a
// column there: the column's number keeps clear of the walls, their
// numbers and the skin, and stands near its column (it stood up to 2 cm
// off).
TEST_F(Plan_Labels_Test, ColumnAtTheCornerKeepsItsNumberNearIt) {
  Storey s;
  s.name = "Quadrat mit Stütze in (0, 0)";
  s.Lx = 10;
  s.Ly = 10;
  s.walls = {{1, 0, 0, 10, 0}, {2, 0, 0, 0, 10}, {3, 10, 0, 10, 10}, {4, 0, 10, 10, 10}};
  s.columns = {{5, 0, 0}, {6, 10, 10}};
  for (const kuvo_test::Check_Drawing& g : Expect_Readable(s)) {
    if (g.title.find("Windlastfälle") != std::string::npos) continue;
    // The symbols and the numbers after them, in the same order.
    std::vector<kuvo_test::Check_Point> symbols;
    for (const auto& sh : g.shapes)
      if (sh.what.find("STUETZE") != std::string::npos)
        symbols.push_back({(sh.box.x0 + sh.box.x1) / 2, (sh.box.y0 + sh.box.y1) / 2});
    std::vector<kuvo_test::Check_Box> numbers;
    for (const auto& t : g.texts)
      if (t.text == "5" || t.text == "6") numbers.push_back(t.box);
    ASSERT_EQ(symbols.size(), 2u) << g.title;
    ASSERT_EQ(numbers.size(), 2u) << g.title;
    for (std::size_t k = 0; k < 2; ++k) {
      const double dx = std::max({numbers[k].x0 - symbols[k].x, symbols[k].x - numbers[k].x1, 0.0});
      const double dy = std::max({numbers[k].y0 - symbols[k].y, symbols[k].y - numbers[k].y1, 0.0});
      EXPECT_LT(std::hypot(dx, dy), 0.8) << g.title << " column " << k + 5;
    }
  }
}

// The wind load cases' plan of storeys shallow in y (the force of LF 3 was
// struck through by the arrow of LF 4), flat (the forces "72.66 kN" and
// "47.23 kN" ran into one, "LF 4" and "LF 5" stood on the arrows, the
// dimensions "0.82 1.18 1.18 0.82" ran together) and upright ("2.46" and
// "3.54" ran together), with the Eurocodes' three and DIN's two cases per
// direction.
TEST_F(Plan_Labels_Test, WindLoadCasesPlanOfShallowFlatAndUprightStoreys) {
  const struct {
    double Lx, Ly;
  } plans[] = {{11.7, 6.6}, {15.4, 8.6}, {5.9, 3.4}, {60, 6}, {100, 2}, {6, 60}, {60, 4}, {3, 60}};
  for (const auto& p : plans)
    for (const bool din : {false, true}) {
      Storey s;
      s.name = std::to_string(p.Lx) + " × " + std::to_string(p.Ly) + (din ? " DIN" : " EC");
      s.Lx = p.Lx;
      s.Ly = p.Ly;
      s.din = din;
      s.R[0] = s.R[1] = 72.66;
      s.R[2] = s.R[3] = 38.0;
      s.walls = {{1, 0, 0, p.Lx, 0}, {2, p.Lx, 0, p.Lx, p.Ly}, {3, p.Lx, p.Ly, 0, p.Ly}, {4, 0, p.Ly, 0, 0}};
      Expect_Readable(s);
    }
}

}  // namespace
