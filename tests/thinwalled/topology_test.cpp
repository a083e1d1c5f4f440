#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "dwqb_fixture.h"
#include "thinwalled/dwqb.h"

namespace kuvo {
namespace {

using test::DWQB_Test;

std::string Run_Structure(DWQB_Modell& model, int* answer, DWQB_Topology_Counts* counts = nullptr) {
  testing::internal::CaptureStdout();
  *answer = _Winged_Edge_Structure(model, counts);
  std::fflush(stdout);
  return testing::internal::GetCapturedStdout();
}

void Expect_Counts(const DWQB_Topology_Counts& n, int nodes, int cells, int lines, int parts) {
  EXPECT_EQ(n.nodes, nodes);
  EXPECT_EQ(n.cells, cells);
  EXPECT_EQ(n.lines, lines);
  EXPECT_EQ(n.parts, parts);
}

// One straight line: 2 nodes, no cell, 1 line, 1 part (2 + 0 - 1 - 1 = 0).
// The walk of the left face turns around both free ends and comes back on
// the right side, so both sides belong to one face, the outer one.
TEST_F(DWQB_Test, OneLineIsOneOuterFace) {
  test::Build_Model(model, {{1, 0, 0}, {2, 3, 1}}, {{1, 1, 2, 0.1}});
  int answer = 0;
  DWQB_Topology_Counts counts{};
  const std::string out = Run_Structure(model, &answer, &counts);
  EXPECT_EQ(answer, 1);
  EXPECT_EQ(out, "");
  Expect_Counts(counts, 2, 0, 1, 1);
  DWQB_Line* line = Find_DWQB_Line(model, 1);
  const DWQB_Line_Topology& tp = line->topology;
  EXPECT_EQ(tp.left_face, line);
  EXPECT_EQ(tp.right_face, line);
  EXPECT_EQ(tp.left_flags & kFace_Tags, kFace_Tag_Left);
  EXPECT_EQ(tp.right_flags & kFace_Tags, kFace_Tag_Left);  // the same face
  EXPECT_TRUE(tp.left_flags & kFace_Outer);
  EXPECT_TRUE(tp.right_flags & kFace_Outer);
  EXPECT_FALSE(tp.left_flags & kFace_Cell);
  EXPECT_EQ(tp.wing_start_ccw, nullptr);
  EXPECT_EQ(tp.wing_end_cw, nullptr);
  EXPECT_EQ(tp.part_leader, line);
  EXPECT_EQ(Get_DWQB_Error(model), 0);
}

// Rectangle 4 x 2 with lines 1..4 counter-clockwise: the left sides face
// the inside (the cell, walked counter-clockwise, area +8), the right sides
// the outside (area -8): 4 + 1 - 4 - 1 = 0.
TEST_F(DWQB_Test, RectangleIsACellAndAnOuterFace) {
  test::Build_Rectangle(model);
  int answer = 0;
  DWQB_Topology_Counts counts{};
  EXPECT_EQ(Run_Structure(model, &answer, &counts), "");
  EXPECT_EQ(answer, 1);
  Expect_Counts(counts, 4, 1, 4, 1);
  DWQB_Line* first = Find_DWQB_Line(model, 1);
  for (int k = 1; k <= 4; ++k) {
    const DWQB_Line_Topology& tp = Find_DWQB_Line(model, k)->topology;
    EXPECT_EQ(tp.left_face, first) << k;
    EXPECT_EQ(tp.right_face, first) << k;
    EXPECT_TRUE(tp.left_flags & kFace_Cell) << k;
    EXPECT_TRUE(tp.right_flags & kFace_Outer) << k;
    EXPECT_EQ(tp.part_leader, first) << k;
  }
  // At node 1 (0, 0) line 1 leaves at angle 0 and line 4 arrives from
  // above (outgoing angle pi/2): both wings of each are the other line.
  const DWQB_Line_Topology& t1 = first->topology;
  EXPECT_EQ(t1.wing_start_ccw, Find_DWQB_Line(model, 4));
  EXPECT_EQ(t1.wing_start_cw, Find_DWQB_Line(model, 4));
  EXPECT_EQ(t1.wing_end_cw, Find_DWQB_Line(model, 2));
  // The side areas of the cell walk sum to the enclosed area 4 * 2.
  double area = 0.0;
  for (int k = 1; k <= 4; ++k) area += _Line_Side_Area(Find_DWQB_Line(model, k), kFace_Left_Pass);
  EXPECT_NEAR(area, 8.0, 1e-12);
}

// Cell visitor data: the cells seen and the line sides of each.
struct Cell_Log {
  std::vector<std::vector<int>> cells;  // line number * (+1 left side, -1 right side)
};
int Cell_Begin(DWQB_Line*, std::uint32_t, void* datum) {
  static_cast<Cell_Log*>(datum)->cells.emplace_back();
  return 1;
}
int Cell_Side(DWQB_Line* line, DWQB_Line*, std::uint32_t flags, void* datum) {
  static_cast<Cell_Log*>(datum)->cells.back().push_back((flags & kFace_Left_Pass) ? line->number : -line->number);
  return 1;
}

// Box 4 x 2 with a middle web from (2, 0) to (2, 2): 6 + 2 - 7 - 1 = 0. The
// web (line 7, running up) has the left cell (y < 2) on its left side and
// the right cell on its right side.
TEST_F(DWQB_Test, BoxWithMiddleWebHasTwoCells) {
  test::Build_Box_With_Web(model);
  int answer = 0;
  DWQB_Topology_Counts counts{};
  EXPECT_EQ(Run_Structure(model, &answer, &counts), "");
  EXPECT_EQ(answer, 1);
  Expect_Counts(counts, 6, 2, 7, 1);
  const DWQB_Line_Topology& web = Find_DWQB_Line(model, 7)->topology;
  EXPECT_TRUE(web.left_flags & kFace_Cell);
  EXPECT_TRUE(web.right_flags & kFace_Cell);
  EXPECT_FALSE(web.left_face == web.right_face &&
               (web.left_flags & kFace_Tags) == (web.right_flags & kFace_Tags));

  // The cell visitor over a part record of all seven lines.
  std::vector<DWQB_Teil> records(7);
  std::vector<DWQB_Teil*> children;
  for (int k = 0; k < 7; ++k) {
    records[k] = DWQB_Teil{};
    records[k].kind = 1;
    records[k].count = 1;
    records[k].children = Find_DWQB_Line(model, k + 1);
    children.push_back(&records[k]);
  }
  DWQB_Teil part{};
  part.kind = kDWQB_Node_Kind;
  part.count = 7;
  part.children = children.data();
  Cell_Log log;
  DWQB_Cell_Visitor visitor{Cell_Begin, Cell_Side, nullptr, &log, &log};
  EXPECT_EQ(Visit_DWQB_Part_Cells(&part, &visitor), 1);
  ASSERT_EQ(log.cells.size(), 2u);
  // Left cell: bottom 1, web 7 (left side), top 5, side 6; right cell: 2, 3,
  // 4 and the web's right side.
  EXPECT_EQ(log.cells[0], (std::vector<int>{1, 5, 6, 7}));
  EXPECT_EQ(log.cells[1], (std::vector<int>{2, 3, 4, -7}));
}

// Two rectangles apart: two parts, each led by its own first line.
TEST_F(DWQB_Test, TwoProfilesAreTwoParts) {
  test::Build_Rectangle(model);
  test::Build_Model(model, {{11, 10, 0}, {12, 12, 0}, {13, 12, 2}, {14, 10, 2}},
                    {{11, 11, 12, 0.1}, {12, 12, 13, 0.1}, {13, 13, 14, 0.1}, {14, 14, 11, 0.1}});
  int answer = 0;
  DWQB_Topology_Counts counts{};
  EXPECT_EQ(Run_Structure(model, &answer, &counts), "");
  EXPECT_EQ(answer, 1);
  Expect_Counts(counts, 8, 2, 8, 2);
  for (int k : {1, 2, 3, 4}) EXPECT_EQ(Find_DWQB_Line(model, k)->topology.part_leader, Find_DWQB_Line(model, 1));
  for (int k : {11, 12, 13, 14}) EXPECT_EQ(Find_DWQB_Line(model, k)->topology.part_leader, Find_DWQB_Line(model, 11));
}

// A node that no line uses (imported sections may carry one) prints the
// Euler line over all nodes but is no error: over the nodes in use the
// relation holds.
TEST_F(DWQB_Test, UnusedNodePrintsTheEulerLineButIsNoError) {
  test::Build_Rectangle(model);
  Add_DWQB_Node(model, 99, 7, 7);
  int answer = 0;
  const std::string out = Run_Structure(model, &answer);
  EXPECT_EQ(out, "_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = 5 + 1 - 4 - 1 = 1 != 0\n");
  EXPECT_EQ(answer, 1);
  EXPECT_EQ(Get_DWQB_Error(model), 0);
}

// Lines that cross without a node: the rectangle with both diagonals but no
// node where they cross. Euler's relation fails (4 nodes, 6 lines, 1 part
// would need 3 cells): a topology error stops the analysis.
TEST_F(DWQB_Test, CrossingWithoutNodeIsATopologyError) {
  test::Build_Rectangle(model);
  Add_DWQB_Line_Const(model, 5, 1, 3, 0.1);
  Add_DWQB_Line_Const(model, 6, 2, 4, 0.1);
  int answer = 1;
  const std::string out = Run_Structure(model, &answer);
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(Get_DWQB_Error(model), kDWQB_Error_Topology);
  EXPECT_NE(out.find("n_nodes + n_cells - n_lines - n_parts = 4 + "), std::string::npos) << out;
  Free_DWQB_Model(model);
  EXPECT_EQ(Get_DWQB_Error(model), 0);
}

// 101 lines at one node: only 100 take part in the angular order, so the
// structure would be broken; it is a topology error.
TEST_F(DWQB_Test, MoreThanHundredLinesAtANodeIsATopologyError) {
  const double pi = 4.0 * std::atan(1.0);
  Add_DWQB_Node(model, 0, 0, 0);
  for (int k = 1; k <= 101; ++k) {
    Add_DWQB_Node(model, k, std::cos(2 * pi * k / 101), std::sin(2 * pi * k / 101));
    Add_DWQB_Line_Const(model, k, 0, k, 0.001);
  }
  int answer = 1;
  const std::string out = Run_Structure(model, &answer);
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(Get_DWQB_Error(model), kDWQB_Error_Topology);
  EXPECT_NE(out.find("Knoten 0 hat 101 Linien"), std::string::npos) << out;
}

// A star of 100 lines is still ordered: every line's wings are its angular
// neighbours.
TEST_F(DWQB_Test, HundredLinesAtANodeAreOrdered) {
  const double pi = 4.0 * std::atan(1.0);
  Add_DWQB_Node(model, 0, 0, 0);
  for (int k = 1; k <= 100; ++k) {
    // Added in a scrambled angular order.
    const int a = (k * 37) % 100;
    Add_DWQB_Node(model, k, std::cos(2 * pi * a / 100), std::sin(2 * pi * a / 100));
    Add_DWQB_Line_Const(model, k, 0, k, 0.001);
  }
  int answer = 0;
  Run_Structure(model, &answer);
  EXPECT_EQ(answer, 1);
  EXPECT_EQ(Get_DWQB_Error(model), 0);
  for (int k = 1; k <= 100; ++k) {
    const int a = (k * 37) % 100;
    DWQB_Line* ccw = Find_DWQB_Line(model, k)->topology.wing_start_ccw;
    ASSERT_NE(ccw, nullptr);
    EXPECT_EQ((ccw->number * 37) % 100, (a + 1) % 100) << k;
  }
}

}  // namespace
}  // namespace kuvo
