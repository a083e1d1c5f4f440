// Chapter "Wandscheiben": drawing size and arrows, geometry and stiffness
// tables, the protocols of user-defined elements.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "distribution/chapter_otherloads.h"
#include "distribution/splitting.h"
#include "document/printprops.h"
#include "model/project.h"
#include "tests/distribution/calc_fixture.h"
#include "tests/distribution/chapter_golden.h"
#include "tests/document/drawing_check.h"
#include "walltypes/solidtimber/vollholz.h"

namespace {

using namespace kuvo;
using kuvo_test::Write_Chapter;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The drawing "Grafische Darstellung" of the chapter, read back.
kuvo_test::Check_Drawing Plan_Drawing() {
  const std::vector<kuvo_test::Check_Drawing> d =
      kuvo_test::Read_Drawings(Write_Chapter(&Print_Wandscheiben_Grafik), {"Grafische Darstellung"});
  return d.empty() ? kuvo_test::Check_Drawing{} : d.front();
}

using kuvo_test::Count_Texts;
using kuvo_test::Expect_Readable;

class Chapter_Walls_Test : public kuvo_test::Calc_Test {
 protected:
  void SetUp() override {
    Calc_Test::SetUp();
    Reset_PrintProps();
    for (auto& k : Kapitel_Kommentare()) k.Drucken = 0;
    Basics().Lx = 20.0;
    Basics().Ly = 10.0;
    Basics().ox = 0.0;
    Basics().oy = 0.0;
  }
  void TearDown() override {
    Reset_PrintProps();
    Calc_Test::TearDown();
  }
};

// Lx = 20, Ly = 10: 20/17 > 10/17, so W = 17, H = 17·10/20 = 8.5, s = 0.85;
// size line 17.5 × 9.0. Wall 1 of 10 m: drawn length 8.5 > 1.5, arrow;
// wall 2 of 1 m: 0.85, no arrow.
TEST_F(Chapter_Walls_Test, DrawingSizeAndArrows) {
  Objekt* w1 = Wall(1, 5, 5, 15, 5);
  Objekt* w2 = Wall(2, 1, 1, 1, 2);
  Calc_Objekt_Outline(w1);
  Calc_Objekt_Outline(w2);
  const std::string text = Write_Chapter(&Print_Wandscheiben_Grafik);
  EXPECT_TRUE(Has(text, "#SHOWGRAFIC\n0 1 0\n Grafische Darstellung\n0 0 0\n-1\n0 17.500000 9.000000 0\n"));
  // Outline (0,0)-(20,10) → (0.05, 0.05)-(17.05, 8.55).
  EXPECT_TRUE(Has(text, " 1 0.050000 0.050000 17.050000 0.050000\n"));
  EXPECT_TRUE(Has(text, " 2 14.050000 8.800000 «Außenhaut des Gebäudemodells»\n"));
  // Arrow head of wall 1: M = (8.55, 4.30), P1 = M + 0.7·(1, 0).
  EXPECT_TRUE(Has(text, " 18 3 9.250000 4.300000 9.100000 4.240000 9.100000 4.360000\n"));
  EXPECT_EQ(text.find(" 18 3 "), text.rfind(" 18 3 "));  // wall 2 has none
  EXPECT_TRUE(Has(text, " 50 155 208 149\n"));
  EXPECT_TRUE(Has(text, " 9 8.550000 4.300000 8.550000 4.300000 210 «1»\n"));
  EXPECT_TRUE(Has(text, " 9 0.900000 1.325000 0.900000 1.325000 210 «2»\n"));
}

// A storey whose walls stand on the slab's edges (origin offsets 0): wall
// 1 along the top edge, 4 on the right edge (its number under the upright
// caption), 7 on the bottom edge under the lower caption, 9 on the left
// edge, column 5 on the right edge. The walls' thickness (0.2 m) and the
// ellipses of their numbers reach beyond the skin; the plan keeps them in
// its window (the title stands above it) and the captions of the skin
// keep clear of everything drawn. Skin 20 × 10 m: 17 × 8.5 cm at most.
TEST_F(Chapter_Walls_Test, CaptionsKeepClearOfWallsOnTheEdges) {
  for (Objekt* o : {Wall(1, 0, 0, 20, 0), Wall(4, 20, 0, 20, 4), Wall(7, 14, 10, 20, 10), Wall(9, 0, 0, 0, 10)})
    Calc_Objekt_Outline(o);
  Column(5, 20, 6);
  const kuvo_test::Check_Drawing d = Plan_Drawing();
  ASSERT_EQ(Count_Texts(d, "Außenhaut des Gebäudemodells"), 2u);
  ASSERT_GT(d.shapes.size(), 20u);
  Expect_Readable(d);
}

// A storey whose walls stand on the slab's edges, with columns beside them
// (skin 15 × 11.8 m, origin offsets 0; 15/17 > 11.8/17, so W = 17 cm and
// s = 17/15 = 1.133 cm/m before the fit shrinks it a little for the walls
// on the edges). A column's number set 0.15 cm right of and 0.25 cm below
// its point (a box 0.25 cm wide, 0.17 cm above its base line and 0.05 cm
// below) ran into what stands there:
//   column 10 at (14.6, 2): box x 16.75 ... 17.00 cm, over wall 4's bar on
//     the right edge (x 15 m → 17.05 cm, ± 0.11 cm) and its number ellipse
//     around (17.05, 2.32) cm (± 0.30, ± 0.18 cm);
//   column 11 at (7.2, 5): box x 8.36 ... 8.61 cm, y 5.80 ... 6.02 cm, over
//     the ellipse of wall 5 around (8.83, 5.94) cm (x from 8.53 cm);
//   column 12 at (2, 11.6): box y 13.28 ... 13.50 cm, over wall 9's bar on
//     the lower edge (y 11.8 m → 13.42 cm, ± 0.11 cm);
//   column 14 at (0, 0): box y 0.13 ... 0.35 cm, over wall 1's bar on the
//     upper edge (up to y 0.16 cm).
// Every number keeps clear of every wall's bar, arrow and ellipse, every
// symbol and text, and the other numbers, within the window.
TEST_F(Chapter_Walls_Test, ColumnNumbersKeepClearOfWallsAndEllipses) {
  Basics().Lx = 15.0;
  Basics().Ly = 11.8;
  const struct {
    int nr;
    double xa, ya, xe, ye;
  } walls[] = {{1, 0, 0, 7, 0},      {3, 8, 0, 15, 0},  {4, 15, 0, 15, 4},        {6, 15, 6, 15, 11.8},
               {9, 0, 11.8, 7, 11.8}, {7, 8, 11.8, 15, 11.8}, {2, 0, 2, 0, 10}, {5, 7.75, 3, 7.75, 7.4}};
  for (const auto& w : walls) Calc_Objekt_Outline(Wall(w.nr, w.xa, w.ya, w.xe, w.ye));
  Column(10, 14.6, 2);
  Column(11, 7.2, 5);
  Column(12, 2, 11.6);
  Column(14, 0, 0);
  const kuvo_test::Check_Drawing d = Plan_Drawing();
  for (const char* number : {"10", "11", "12", "14"}) EXPECT_EQ(Count_Texts(d, number), 1u) << number;
  Expect_Readable(d);
}

// The upright caption of the skin (28 letters in 5 pt: 28 · 0.6 · 0.176 =
// 2.96 cm long) runs up from 3 cm below the skin's top. A plan 60 × 6 m is
// drawn 17 × 1.7 cm, one of 100 × 2 m 17 × 0.34 cm: the caption reaches
// 3.05 cm down, below the window of 1.7 + 0.5 and 0.34 + 0.5 cm (by 0.85 and
// 2.2 cm). The window grows to hold it, and it keeps clear of the ellipses
// of walls on the upper and lower edges. The walls' ellipses (0.36 cm high)
// at the middles of walls above one another 1.7 and 0.34 cm apart met on
// the flat plan (0.34 < 0.36): the lower one moves along its wall.
TEST_F(Chapter_Walls_Test, UprightCaptionStaysInItsWindowOnFlatPlans) {
  const struct {
    double Lx, Ly;
  } plans[] = {{60.0, 6.0}, {100.0, 2.0}};
  for (const auto& p : plans) {
    SCOPED_TRACE(p.Lx);
    Delete_All_Objects();
    Basics().Lx = p.Lx;
    Basics().Ly = p.Ly;
    for (int k = 0; k < 3; ++k) {
      Calc_Objekt_Outline(Wall(2 * k + 1, p.Lx * k / 3.0, 0, p.Lx * (k + 1) / 3.0 - 1.0, 0));
      Calc_Objekt_Outline(Wall(2 * k + 2, p.Lx * k / 3.0, p.Ly, p.Lx * (k + 1) / 3.0 - 1.0, p.Ly));
    }
    const kuvo_test::Check_Drawing d = Plan_Drawing();
    ASSERT_EQ(Count_Texts(d, "Außenhaut des Gebäudemodells"), 2u);
    ASSERT_EQ(d.ellipses.size(), 6u);
    Expect_Readable(d);
  }
}

// A plan drawn within its skin keeps its scale, its place and its captions.
TEST_F(Chapter_Walls_Test, PlanWithinItsSkinStaysAsItWas) {
  Calc_Objekt_Outline(Wall(1, 1, 1, 19, 1));
  Column(2, 10, 5);
  const std::string text = Write_Chapter(&Print_Wandscheiben_Grafik);
  EXPECT_TRUE(Has(text, "#SHOWGRAFIC\n0 1 0\n Grafische Darstellung\n0 0 0\n-1\n0 17.500000 9.000000 0\n"));
  EXPECT_TRUE(Has(text, " 1 0.050000 0.050000 17.050000 0.050000\n"));
  EXPECT_TRUE(Has(text, " 2 14.050000 8.800000 «Außenhaut des Gebäudemodells»\n"));
  EXPECT_TRUE(Has(text, " 9 17.300000 3.050000 17.300000 3.050000 256 «Außenhaut des Gebäudemodells»\n"));
  EXPECT_TRUE(Has(text, " 34 8.550000 4.300000 STUETZE\n"));
  EXPECT_TRUE(Has(text, " 7 3\n 2 8.700000 4.550000«2»\n"));
}

TEST_F(Chapter_Walls_Test, GeometryAndStiffnessTables) {
  Objekt* w1 = Wall(1, 0, 0, 4, 0);
  w1->Breite = 0.175;
  Objekt* w2 = Wall(2, 0, 0, 0, 3);
  w2->Eigenschaften.Aussteifend = 0;
  w1->Steifigkeit = {1000.0, 10000.0, 2.0, 1.0};  // C kN/m, E kN/m², I m⁴, A m²
  w2->Steifigkeit = {3000.0, 20000.0, 0.5, 0.25};
  const std::string text = Write_Chapter(&Print_Tafeln);
  EXPECT_TRUE(Has(text, "    1   benutzerdef.        0.00     0.00     4.00     0.00     4.00    0.175     0.00\n"));
  EXPECT_TRUE(Has(text, "    2   benutzerdef.        0.00     0.00     0.00     3.00     3.00    0.200    90.00\n"));
  // C, EI = E·I, EA = E·A; a wall without horizontal loads shows C = 0.
  EXPECT_TRUE(Has(text, "    1         1000.00      20000.00      10000.00"));
  EXPECT_TRUE(Has(text, "    2            0.00      10000.00       5000.00"));
  // Walls only: no column table and no separator.
  EXPECT_FALSE(Has(text, "Protokoll der Pendelstützen"));
  EXPECT_FALSE(Has(text, "  ---   ---"));
  // Option tables of the user-defined walls (switches on by default).
  EXPECT_TRUE(Has(text, "Benutzerdefinierte Wände"));
  EXPECT_FALSE(Has(text, "Benutzerdefinierte Stützen"));
}

TEST_F(Chapter_Walls_Test, OnlyColumnOptions) {
  Wall(1, 0, 0, 4, 0);
  Column(7, 3, 3);
  for (int s : {15, 16, 17, 18, 20}) Set_Print_Switch(s, 0);
  const std::string text = Write_Chapter(&Print_Tafeln);
  EXPECT_TRUE(Has(text, "Benutzerdefinierte Stützen"));
  EXPECT_TRUE(Has(text, "Nachweisoptionen der Stützen"));
  EXPECT_FALSE(Has(text, "Benutzerdefinierte Wände"));
  EXPECT_FALSE(Has(text, "Grafische Darstellung"));
  // Everything off: no chapter.
  Set_Print_Switch(21, 0);
  EXPECT_TRUE(Write_Chapter(&Print_Tafeln).empty());
}

TEST_F(Chapter_Walls_Test, ColumnGeometryNeedsWallProtocol) {
  Wall(1, 0, 0, 4, 0);
  Column(7, 3.5, 2.25);
  std::string text = Write_Chapter(&Print_Wandscheiben_Protokoll);
  EXPECT_TRUE(Has(text, "    7   benutzerdef.           3.50     2.25\n"));
  Set_Print_Switch(16, 0);
  text = Write_Chapter(&Print_Wandscheiben_Protokoll);
  EXPECT_TRUE(text.empty());
}

// Timber frame walls and timber columns come first among the material
// protocols: four wall tables under "Holz-Wandtafeln", the column table
// under "Holzstützen", each only with its switch.
TEST_F(Chapter_Walls_Test, TimberSystemTables) {
  Wall(1, 0, 0, 4, 0);
  Objekt* holz = Wall(2, 0, 0, 0, 3);
  holz->Eigenschaften.Material = MAT_HOLZ;
  Objekt* stuetze = Column(7, 3, 3);
  stuetze->Eigenschaften.Material = MAT_HOLZ;
  std::string text = Write_Chapter(&Print_Tafeln);
  const std::size_t wand = text.find("Holz-Wandtafeln");
  ASSERT_NE(wand, std::string::npos) << text;
  for (const char* part : {" Rippen und Gurte\n", " Beplankung\n", " Verbindungsmittel hintere Beplankung\n",
                           " Verbindungsmittel vordere Beplankung\n", " Nachweise und Optionen\n"})
    EXPECT_EQ(text.find(part, wand) != std::string::npos, true) << part;
  EXPECT_LT(wand, text.find(" 1 0 1\n Holzstützen\n"));
  EXPECT_LT(text.find(" 1 0 1\n Holzstützen\n"), text.find("Benutzerdefinierte Wände"));
  // Only the timber wall is a row of the timber tables.
  EXPECT_TRUE(Has(text, "\n    2    1  Nadelvollholz C24")) << text;
  EXPECT_FALSE(Has(text, "\n    1    1  Nadelvollholz C24")) << text;
  Set_Print_Switch(20, 0);  // "... der Wandscheiben"
  text = Write_Chapter(&Print_Tafeln);
  EXPECT_FALSE(Has(text, "Holz-Wandtafeln"));
  EXPECT_TRUE(Has(text, " Holzstützen\n"));
}

// Solid timber walls: their system tables under "Vollholzwände" with the
// wall options switched on, before the user-defined walls.
TEST_F(Chapter_Walls_Test, SolidTimberSystemTables) {
  Objekt* o = Wall(3, 0, 0, 4, 0);
  o->Eigenschaften.Material = MAT_VOLLHOLZ;
  Init_Vollholz_Defaults(o->Eigenschaften.Vollholz);
  o->Eigenschaften.Vollholz.Wandtyp = 1;
  Wall(5, 0, 3, 4, 3);
  const std::string text = Write_Chapter(&Print_Tafeln);
  const size_t vollholz = text.find("Vollholzwände\n");
  ASSERT_NE(vollholz, std::string::npos) << text;
  EXPECT_LT(vollholz, text.find("Benutzerdefinierte Wände"));
  EXPECT_TRUE(Has(text, " Brettstapelholzwände\n d: Wanddicke, b: Lamellendicke\n")) << text;
  EXPECT_TRUE(Has(text, " Verbindungsmittel 2-reihig\n")) << text;
  EXPECT_FALSE(Has(text, " Brettsperrholzwände\n")) << text;
  // Wall options off: no solid timber tables.
  Set_Print_Switch(20, 0);
  EXPECT_FALSE(Has(Write_Chapter(&Print_Tafeln), "Brettstapelholzwände"));
}

}  // namespace
