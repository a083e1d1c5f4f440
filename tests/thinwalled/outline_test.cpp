#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "dwqb_fixture.h"
#include "thinwalled/dwqb.h"

namespace kuvo {
namespace {

using test::DWQB_Test;

const double kPi = 4.0 * std::atan(1.0);

// Builds the structure and the outlines; answers what they printed.
std::string Build_Outlines(DWQB_Modell& model) {
  testing::internal::CaptureStdout();
  _Winged_Edge_Structure(model);
  _Set_All_Line_Outlines(model);
  std::fflush(stdout);
  return testing::internal::GetCapturedStdout();
}

const DWQB_Outline_Segment& Seg(DWQB_Modell& model, int line, int position) { return Find_DWQB_Line(model, line)->outline[position]; }

void Expect_Start(const DWQB_Outline_Segment& s, double y, double z, const char* what) {
  EXPECT_NEAR(s.y_start, y, 1e-9) << what;
  EXPECT_NEAR(s.z_start, z, 1e-9) << what;
}
void Expect_End(const DWQB_Outline_Segment& s, double y, double z, const char* what) {
  EXPECT_NEAR(s.y_end, y, 1e-9) << what;
  EXPECT_NEAR(s.z_end, z, 1e-9) << what;
}
bool Empty(const DWQB_Outline_Segment& s) { return (s.flags & kSeg_Empty) != 0; }

// The first moments of an outline: int y dA and int z dA.
struct Moments {
  double A = 0, Sy = 0, Sz = 0;
};
int Add_Moments(double y1, double z1, double y2, double z2, double, double, void* datum) {
  auto* m = static_cast<Moments*>(datum);
  m->A += Calc_Triangle_Moment(y1, z1, y2, z2, 0, 0);
  m->Sy += Calc_Triangle_Moment(y1, z1, y2, z2, 1, 0);
  m->Sz += Calc_Triangle_Moment(y1, z1, y2, z2, 0, 1);
  return 1;
}
Moments Outline_Moments(DWQB_Modell& model, int line) {
  Moments m;
  for (const DWQB_Outline_Segment& seg : Find_DWQB_Line(model, line)->outline) {
    if (!Empty(seg)) Walk_DWQB_Outline_Segment(&seg, -1, Add_Moments, &m);
  }
  return m;
}

// Line 1 from node 1 at (0, 0) to node 2 at (length, 0), t = 0.2 with the
// rest of the data as given.
void Single_Line(DWQB_Modell& model, DWQB_Line_Data d, double length = 4.0) {
  Add_DWQB_Node(model, 1, 0, 0);
  Add_DWQB_Node(model, 2, length, 0);
  d.t_start = d.t_end = 0.2;
  Add_DWQB_Line(model, 1, 0, 1, 2, &d);
}

// One line (0, 0) -> (4, 0), t = 0.2, free at both ends: its outline is the
// rectangle 4 x 0.2 walked counter-clockwise, closed through both nodes.
TEST_F(DWQB_Test, OneLineGivesARectangle) {
  test::Build_Model(model, {{1, 0, 0}, {2, 4, 0}}, {{1, 1, 2, 0.2}});
  EXPECT_EQ(Build_Outlines(model), "");
  for (int k : {1, 3, 6, 8}) {
    EXPECT_TRUE(Empty(Seg(model, 1, k))) << k;
    EXPECT_TRUE(Seg(model, 1, k).flags & kSeg_Computed) << k;
  }
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(Seg(model, 1, k).flags & kSeg_Position_Mask, static_cast<std::uint32_t>(k));
    EXPECT_FALSE(Seg(model, 1, k).flags & kSeg_Joint);
  }
  Expect_Start(Seg(model, 1, 0), 0, 0, "0");
  Expect_End(Seg(model, 1, 0), 0, -0.1, "0");
  Expect_Start(Seg(model, 1, 2), 0, -0.1, "2");
  Expect_End(Seg(model, 1, 2), 4, -0.1, "2");
  Expect_End(Seg(model, 1, 4), 4, 0, "4");
  Expect_Start(Seg(model, 1, 5), 4, 0, "5");
  Expect_End(Seg(model, 1, 5), 4, 0.1, "5");
  Expect_End(Seg(model, 1, 7), 0, 0.1, "7");
  Expect_End(Seg(model, 1, 9), 0, 0, "9");
  EXPECT_EQ(Seg(model, 1, 2).line, Find_DWQB_Line(model, 1));
  EXPECT_EQ(Seg(model, 1, 0).line, nullptr);
  // Local coordinates: the right face runs at t = -1 from s = -1 to 1, the
  // node segments from the face to the axis.
  EXPECT_EQ(Seg(model, 1, 2).t_start, -1.0);
  EXPECT_EQ(Seg(model, 1, 2).s_end, 1.0);
  EXPECT_EQ(Seg(model, 1, 4).t_end, 0.0);
  EXPECT_EQ(Seg(model, 1, 7).t_start, 1.0);
  EXPECT_NEAR(test::Outline_Area(Find_DWQB_Line(model, 1)), 0.8, 1e-14);
}

// The L of two lines, thickness 0.2 (a = 0.1): A from (-1, 0) to the node
// (0, 0), B from the node up to (0, 1). The outer faces (the right sides of
// both) meet at (0.1, -0.1), the inner faces (the left sides) at (-0.1, 0.1).
void Build_L(DWQB_Modell& model, double r_a = 0.0, double r_b = 0.0) {
  Add_DWQB_Node(model, 1, -1, 0);
  Add_DWQB_Node(model, 2, 0, 0);
  Add_DWQB_Node(model, 3, 0, 1);
  DWQB_Line_Data a{};
  a.t_start = a.t_end = 0.2;
  a.r_end_right = r_a;
  DWQB_Line_Data b{};
  b.t_start = b.t_end = 0.2;
  b.r_start_right = r_b;
  Add_DWQB_Line(model, 1, 0, 1, 2, &a);
  Add_DWQB_Line(model, 2, 0, 2, 3, &b);
}

TEST_F(DWQB_Test, AngleHasSharpCornersAndInnerSegmentsEndAtTheNode) {
  Build_L(model);
  EXPECT_EQ(Build_Outlines(model), "");
  // Outer corner: A arrives (positions 3, 4), B leaves (0, 1).
  EXPECT_TRUE(Empty(Seg(model, 1, 3)));
  Expect_Start(Seg(model, 1, 4), 0.1, -0.1, "A4");
  Expect_End(Seg(model, 1, 4), 0, 0, "A4");
  Expect_Start(Seg(model, 2, 0), 0, 0, "B0");
  Expect_End(Seg(model, 2, 0), 0.1, -0.1, "B0");
  EXPECT_TRUE(Empty(Seg(model, 2, 1)));
  // Inner corner: B arrives on its left side (8, 9), A leaves on its left
  // side (5, 6); both inner segments end at the node.
  Expect_Start(Seg(model, 2, 9), -0.1, 0.1, "B9");
  Expect_End(Seg(model, 2, 9), 0, 0, "B9");
  Expect_Start(Seg(model, 1, 5), 0, 0, "A5");
  Expect_End(Seg(model, 1, 5), -0.1, 0.1, "A5");
  // The faces run to the corners: A's right face from (-1, -0.1) to
  // (0.1, -0.1) is longer than the line, its left face ends at -0.1.
  Expect_End(Seg(model, 1, 2), 0.1, -0.1, "A2");
  Expect_Start(Seg(model, 1, 7), -0.1, 0.1, "A7");
  EXPECT_NEAR(Seg(model, 1, 2).s_end, 1.2, 1e-9);  // s = -1 + 2 (1.1 / 1)
  // Joint flags at the shared node only.
  EXPECT_TRUE(Seg(model, 1, 4).flags & kSeg_Joint);
  EXPECT_TRUE(Seg(model, 1, 5).flags & kSeg_Joint);
  EXPECT_FALSE(Seg(model, 1, 0).flags & kSeg_Joint);
  EXPECT_TRUE(Seg(model, 2, 0).flags & kSeg_Joint);
}

// The outlines of the L tile the sharp L exactly:
//   leg A: [-1, 0.1] x [-0.1, 0.1]: area 0.22, int y = 0.22 * -0.45 = -0.099;
//   leg B: [-0.1, 0.1] x [0.1, 1]:  area 0.18, int z = 0.18 * 0.55 =  0.099;
//   together area 0.40, int y dA = -0.099, int z dA = 0.099.
TEST_F(DWQB_Test, OutlinesOfAnLTileTheSharpL) {
  Build_L(model);
  Build_Outlines(model);
  const Moments a = Outline_Moments(model, 1);
  const Moments b = Outline_Moments(model, 2);
  EXPECT_GT(a.A, 0.0);
  EXPECT_GT(b.A, 0.0);
  EXPECT_NEAR(a.A + b.A, 0.40, 1e-14);
  EXPECT_NEAR(a.Sy + b.Sy, -0.099, 1e-14);
  EXPECT_NEAR(a.Sz + b.Sz, 0.099, 1e-14);
}

// Equal radii r = 0.05 at the outer corner: the fillet centre lies at
// (0.05, -0.05), it touches A's face at (0.05, -0.1) and B's at (0.1, -0.05);
// its middle is the centre + r (1, -1)/sqrt 2. The arc is split there: A's
// half from its face to the middle, B's from the middle to its face. The
// corner loses r^2 (1 - pi/4) of area; each half arc (pi/4) is walked in 20
// chords, which cut off r^2/2 (pi/4 - 20 sin(pi/80)) each.
TEST_F(DWQB_Test, EqualRadiiGiveAFilletSplitAtItsMiddle) {
  Build_L(model, 0.05, 0.05);
  EXPECT_EQ(Build_Outlines(model), "");
  const double m = 0.05 / std::sqrt(2.0);
  const DWQB_Outline_Segment& a3 = Seg(model, 1, 3);
  const DWQB_Outline_Segment& b1 = Seg(model, 2, 1);
  EXPECT_TRUE(a3.flags & kSeg_Curved);
  EXPECT_FALSE(Empty(a3));
  EXPECT_GE(a3.chord_count, 20);
  EXPECT_GE(b1.chord_count, 20);
  Expect_Start(a3, 0.05, -0.1, "A3");
  Expect_End(a3, 0.05 + m, -0.05 - m, "A3");
  Expect_Start(b1, 0.05 + m, -0.05 - m, "B1");
  Expect_End(b1, 0.1, -0.05, "B1");
  Expect_Start(Seg(model, 1, 4), 0.05 + m, -0.05 - m, "A4");
  Expect_End(Seg(model, 2, 0), 0.05 + m, -0.05 - m, "B0");
  // The fillet's middle point on A's half lies on the circle.
  double y, z;
  Calc_DWQB_Line_Point(0.0, &a3, &y, &z);
  EXPECT_NEAR(std::hypot(y - 0.05, z + 0.05), 0.05, 1e-12);
  const double area = Outline_Moments(model, 1).A + Outline_Moments(model, 2).A;
  const double chords = 2 * 0.0025 / 2 * (kPi / 4 - 20 * std::sin(kPi / 80));
  EXPECT_NEAR(area, 0.40 - 0.0025 * (1 - kPi / 4) - chords, 1e-12);
}

TEST_F(DWQB_Test, DifferentRadiiPrintTheLineAndTakeTheMean) {
  Build_L(model, 0.04, 0.06);
  EXPECT_EQ(Build_Outlines(model), "_Line_Outline(1->2): rad_l = 0.040 != rad_r = 0.060\n");
  const double m = 0.05 / std::sqrt(2.0);
  Expect_End(Seg(model, 1, 3), 0.05 + m, -0.05 - m, "A3");
  Expect_Start(Seg(model, 1, 3), 0.05, -0.1, "A3");
}

// Two collinear lines of thickness 0.2 and 0.4: each face is cut on the
// perpendicular through the node, (0, -+0.1) for the first, (0, -+0.2) for
// the second; the outlines are the two rectangles (areas 0.2 and 0.4).
TEST_F(DWQB_Test, CollinearLinesAreCutOnThePerpendicular) {
  test::Build_Model(model, {{1, -1, 0}, {2, 0, 0}, {3, 1, 0}}, {{1, 1, 2, 0.2}, {2, 2, 3, 0.4}});
  EXPECT_EQ(Build_Outlines(model), "");
  Expect_Start(Seg(model, 1, 4), 0, -0.1, "A4");
  Expect_End(Seg(model, 1, 5), 0, 0.1, "A5");
  Expect_End(Seg(model, 2, 0), 0, -0.2, "B0");
  Expect_Start(Seg(model, 2, 9), 0, 0.2, "B9");
  EXPECT_NEAR(Outline_Moments(model, 1).A, 0.2, 1e-14);
  EXPECT_NEAR(Outline_Moments(model, 2).A, 0.4, 1e-14);
}

// A shear line (kind 1) between the two legs of the L, pointing down-right
// from the node: the legs join each other directly (the same outer corner),
// and the shear line gets square ends of its own.
TEST_F(DWQB_Test, ShearLineIsPassedOver) {
  Build_L(model);
  Add_DWQB_Node(model, 4, 1, -1);
  DWQB_Line_Data c{};
  c.t_start = c.t_end = 0.2;
  Add_DWQB_Line(model, 3, 1, 2, 4, &c);
  EXPECT_EQ(Build_Outlines(model), "");
  Expect_Start(Seg(model, 1, 4), 0.1, -0.1, "A4");
  Expect_End(Seg(model, 2, 0), 0.1, -0.1, "B0");
  // Its start cap runs square from the node to its faces.
  const double f = 0.1 / std::sqrt(2.0);
  Expect_End(Seg(model, 3, 0), -f, -f, "C0");
  Expect_Start(Seg(model, 3, 9), f, f, "C9");
  EXPECT_NEAR(Outline_Moments(model, 3).A, 0.2 * std::sqrt(2.0), 1e-14);
}

// A free end cut at 0.3 rad: line (0, 0) -> (4, 0), t = 0.2. The cut line
// through the end node runs at 0.3 + 90 degrees, so the right face (z = -0.1)
// ends at y = 4 + 0.1 tan 0.3, the left face (z = 0.1) at 4 - 0.1 tan 0.3.
// The two triangles cancel: the area stays 0.8.
TEST_F(DWQB_Test, FreeEndCutAtARotation) {
  DWQB_Line_Data d{};
  d.rot_end = 0.3;
  Single_Line(model, d);
  EXPECT_EQ(Build_Outlines(model), "");
  const double w = 0.1 * std::tan(0.3);
  Expect_Start(Seg(model, 1, 4), 4 + w, -0.1, "4");
  Expect_End(Seg(model, 1, 5), 4 - w, 0.1, "5");
  EXPECT_TRUE(Empty(Seg(model, 1, 3)));
  EXPECT_NEAR(Seg(model, 1, 4).s_start, 1 + w / 2, 1e-9);
  EXPECT_NEAR(test::Outline_Area(Find_DWQB_Line(model, 1)), 0.8, 1e-12);
}

// The same cut with a fillet r = 0.05 at the right face: the material angle
// at the cut corner P = (4 + w, -0.1) is pi/2 - 0.3, so the fillet touches
// the face and the cut at d = r / tan((pi/2 - 0.3)/2) from P.
TEST_F(DWQB_Test, FreeEndCutWithAFillet) {
  DWQB_Line_Data d{};
  d.rot_end = 0.3;
  d.r_end_right = 0.05;
  Single_Line(model, d);
  EXPECT_EQ(Build_Outlines(model), "");
  const double w = 0.1 * std::tan(0.3);
  const double dist = 0.05 / std::tan((kPi / 2 - 0.3) / 2);
  const DWQB_Outline_Segment& fillet = Seg(model, 1, 3);
  EXPECT_TRUE(fillet.flags & kSeg_Curved);
  EXPECT_GE(fillet.chord_count, 20);
  Expect_Start(fillet, 4 + w - dist, -0.1, "3");
  // The touching point on the cut: from P towards the node.
  Expect_End(fillet, 4 + w - dist * std::sin(0.3), -0.1 + dist * std::cos(0.3), "3");
  Expect_Start(Seg(model, 1, 4), 4 + w - dist * std::sin(0.3), -0.1 + dist * std::cos(0.3), "4");
  Expect_End(Seg(model, 1, 4), 4, 0, "4");
  // The fillet's middle lies r from its centre, which is r inside the face.
  double y, z;
  Calc_DWQB_Line_Point(0.0, &fillet, &y, &z);
  EXPECT_NEAR(std::hypot(y - (4 + w - dist), z - (-0.1 + 0.05)), 0.05, 1e-9);
  // The other end (square, no fillet) is untouched.
  EXPECT_TRUE(Empty(Seg(model, 1, 8)));
}

// A square end with a fillet on both faces (start of the line, r = 0.05 on
// both sides): each corner loses r^2 (1 - pi/4); each quarter arc walked in
// 20 chords cuts off r^2/2 (pi/2 - 20 sin(pi/40)) more.
TEST_F(DWQB_Test, SquareFreeEndWithFilletsOnBothFaces) {
  DWQB_Line_Data d{};
  d.r_start_left = d.r_start_right = 0.05;
  Single_Line(model, d);
  EXPECT_EQ(Build_Outlines(model), "");
  Expect_End(Seg(model, 1, 0), 0, -0.05, "0");
  Expect_Start(Seg(model, 1, 1), 0, -0.05, "1");
  Expect_End(Seg(model, 1, 1), 0.05, -0.1, "1");
  Expect_Start(Seg(model, 1, 8), 0.05, 0.1, "8");
  Expect_End(Seg(model, 1, 8), 0, 0.05, "8");
  const double chords = 2 * 0.0025 / 2 * (kPi / 2 - 20 * std::sin(kPi / 40));
  EXPECT_NEAR(test::Outline_Area(Find_DWQB_Line(model, 1)), 0.8 - 2 * 0.0025 * (1 - kPi / 4) - chords, 1e-12);
}

// A closed rectangle: the outlines of the four lines tile the frame between
// the outer rectangle 4.2 x 2.2 and the inner 3.8 x 1.8.
TEST_F(DWQB_Test, RectangleOutlinesTileTheFrame) {
  test::Build_Rectangle(model, 0.2);
  EXPECT_EQ(Build_Outlines(model), "");
  double area = 0.0;
  for (int k = 1; k <= 4; ++k) area += Outline_Moments(model, k).A;
  EXPECT_NEAR(area, 4.2 * 2.2 - 3.8 * 1.8, 1e-13);
}

}  // namespace
}  // namespace kuvo

namespace kuvo {
namespace {

// A half-circle line over (0, 0) -> (2, 0) with rise 1 (radius 1), t = 0.2,
// free at both ends: its outline is the half annulus between the radii 0.9
// (right face) and 1.1 (left face), cut radially at both ends. Walked with
// the line's 20 chords per face it is the fan polygon of area
// 20/2 sin(pi/20) (1.1^2 - 0.9^2) = 4 sin(pi/20); the true area is 0.2 pi.
TEST_F(DWQB_Test, ArcLineOutlineIsAHalfAnnulus) {
  DWQB_Line_Data d{};
  d.rise = 1.0;
  Single_Line(model, d, 2.0);
  EXPECT_EQ(Build_Outlines(model), "");
  EXPECT_TRUE(Seg(model, 1, 2).flags & kSeg_Curved);
  EXPECT_EQ(Seg(model, 1, 2).chord_count, 20);
  Expect_End(Seg(model, 1, 0), 0.1, 0, "0");   // the inner face (radius 0.9) starts at y = 0.1
  Expect_End(Seg(model, 1, 5), 2.1, 0, "5");   // the outer face at the end, y = 2.1
  EXPECT_NEAR(Outline_Moments(model, 1).A, 4 * std::sin(kPi / 20), 1e-12);
}

// A circle of two half arcs, counter-clockwise: 2 nodes, 2 lines, 1 cell,
// 1 part. The angular order at a node uses the tangent, theta -+ alpha: by
// the chords alone both lines would leave the node at the same angle.
TEST_F(DWQB_Test, CircleOfTwoArcsIsOneCell) {
  Add_DWQB_Node(model, 1, 0, 0);
  Add_DWQB_Node(model, 2, 2, 0);
  DWQB_Line_Data d{};
  d.t_start = d.t_end = 0.1;
  d.rise = -1.0;  // below the chord (0,0)->(2,0); above the chord back
  Add_DWQB_Line(model, 1, 0, 1, 2, &d);
  Add_DWQB_Line(model, 2, 0, 2, 1, &d);
  DWQB_Topology_Counts n{};
  testing::internal::CaptureStdout();
  EXPECT_EQ(_Winged_Edge_Structure(model, &n), 1);
  std::fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(n.cells, 1);
  EXPECT_EQ(n.parts, 1);
  EXPECT_TRUE(Find_DWQB_Line(model, 1)->topology.left_flags & kFace_Cell);
  // The cell walk's area is the 20-gon inscribed in the unit circle... of
  // 2 x 20 chords: 40/2 sin(2 pi/40) = 20 sin(pi/20).
  const double area = _Line_Side_Area(Find_DWQB_Line(model, 1), kFace_Left_Pass) +
                      _Line_Side_Area(Find_DWQB_Line(model, 2), kFace_Left_Pass);
  EXPECT_NEAR(area, 20 * std::sin(kPi / 20), 1e-12);
  // The outlines of both arcs tile the annulus between 0.95 and 1.05.
  _Set_All_Line_Outlines(model);
  EXPECT_NEAR(Outline_Moments(model, 1).A + Outline_Moments(model, 2).A, 20 * std::sin(kPi / 20) * (1.05 * 1.05 - 0.95 * 0.95),
              1e-12);
}

}  // namespace
}  // namespace kuvo

namespace kuvo {
namespace {

// An end cut rotated by a right angle runs along the line and never crosses
// its faces: both sides print the two diagnostic lines and keep the square
// end.
TEST_F(DWQB_Test, CutAlongTheLineFallsBackToTheSquareEnd) {
  DWQB_Line_Data d{};
  d.rot_end = kPi / 2;
  Single_Line(model, d);
  const std::string out = Build_Outlines(model);
  const std::string twice =
      "_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten 2, Rot = 1.571, Linie 1\n"
      "_Line_Node_Outline: Schnittpunkt nicht gefunden: Linie 1\n";
  EXPECT_EQ(out, twice + twice);
  Expect_Start(Seg(model, 1, 4), 4, -0.1, "4");
  Expect_End(Seg(model, 1, 5), 4, 0.1, "5");
  EXPECT_NEAR(test::Outline_Area(Find_DWQB_Line(model, 1)), 0.8, 1e-14);
}

}  // namespace
}  // namespace kuvo

namespace kuvo {
namespace {

// Each fillet is walked as two eighth arcs of 20 chords; the chords of one
// fillet of radius r differ from the arc by r^2 (pi/4 - 20 sin(pi/80)).
double Chord_Defect(double r) { return r * r * (kPi / 4 - 20 * std::sin(kPi / 80)); }

double Total_Outline_Area(DWQB_Modell& model) {
  double area = 0.0;
  for (DWQB_Line* line = DWQB_First_Line(model); line; line = line->next) area += Outline_Moments(model, line->number).A;
  return area;
}

// HEB 200 (EN 10365) as five centre lines in cm: b = 20, h = 20, tf = 1.5,
// tw = 0.9, r = 1.8. Flanges at z = +-(h - tf)/2 = +-9.25, each in two
// halves meeting the web at its end nodes; every corner between web and
// flange has the fillet r. The outlines must give the rolled section's area
//   A = 2 b tf + (h - 2 tf) tw + (4 - pi) r^2
//     = 60 + 15.3 + 2.7815 = 78.08 cm^2 (tables: 78.1 cm^2),
// The fillets fill re-entrant corners: their chords add the chord defect.
TEST_F(DWQB_Test, HEB200AreaFromTheOutlines) {
  const double b = 20, tf = 1.5, tw = 0.9, r = 1.8, zc = 9.25;
  Add_DWQB_Node(model, 1, -b / 2, zc);
  Add_DWQB_Node(model, 2, 0, zc);
  Add_DWQB_Node(model, 3, b / 2, zc);
  Add_DWQB_Node(model, 4, -b / 2, -zc);
  Add_DWQB_Node(model, 5, 0, -zc);
  Add_DWQB_Node(model, 6, b / 2, -zc);
  DWQB_Line_Data flange_in{};  // half flange running into the web node
  flange_in.t_start = flange_in.t_end = tf;
  flange_in.r_end_left = flange_in.r_end_right = r;
  DWQB_Line_Data flange_out{};  // half flange running out of the web node
  flange_out.t_start = flange_out.t_end = tf;
  flange_out.r_start_left = flange_out.r_start_right = r;
  DWQB_Line_Data web{};
  web.t_start = web.t_end = tw;
  web.r_start_left = web.r_start_right = web.r_end_left = web.r_end_right = r;
  Add_DWQB_Line(model, 1, 0, 1, 2, &flange_in);
  Add_DWQB_Line(model, 2, 0, 2, 3, &flange_out);
  Add_DWQB_Line(model, 3, 0, 4, 5, &flange_in);
  Add_DWQB_Line(model, 4, 0, 5, 6, &flange_out);
  Add_DWQB_Line(model, 5, 0, 5, 2, &web);
  EXPECT_EQ(Build_Outlines(model), "");
  EXPECT_EQ(Get_DWQB_Error(model), 0);
  const double A = 2 * b * tf + (20 - 2 * tf) * tw + (4 - kPi) * r * r;
  EXPECT_NEAR(A, 78.08, 0.005);
  EXPECT_NEAR(Total_Outline_Area(model), A + 4 * Chord_Defect(r), 1e-10);
}

// Rectangular hollow section 100 x 50 x 5 (EN 10219) in cm: centre-line
// rectangle 9.5 x 4.5, t = 0.5, outer radius 2t = 1.0 on the outside faces
// (the right faces of the counter-clockwise lines), inner radius t = 0.5
// inside. EN 10219-2 Annex B:
//   A = 2 t (b + h - 2 t) - (4 - pi)(ro^2 - ri^2)
//     = 14.0 - 0.8584 * 0.75 = 13.356 cm^2 (tables: 13.4 cm^2).
// The chords cut the outer fillets short and the inner fillets long.
TEST_F(DWQB_Test, RectangularHollowSectionAreaFromTheOutlines) {
  const double t = 0.5, ro = 1.0, ri = 0.5;
  test::Build_Model(model, {{1, 0, 0}, {2, 9.5, 0}, {3, 9.5, 4.5}, {4, 0, 4.5}}, {});
  DWQB_Line_Data d{};
  d.t_start = d.t_end = t;
  d.r_start_right = d.r_end_right = ro;
  d.r_start_left = d.r_end_left = ri;
  Add_DWQB_Line(model, 1, 0, 1, 2, &d);
  Add_DWQB_Line(model, 2, 0, 2, 3, &d);
  Add_DWQB_Line(model, 3, 0, 3, 4, &d);
  Add_DWQB_Line(model, 4, 0, 4, 1, &d);
  EXPECT_EQ(Build_Outlines(model), "");
  const double A = 2 * t * (10 + 5 - 2 * t) - (4 - kPi) * (ro * ro - ri * ri);
  EXPECT_NEAR(A, 13.356, 0.0005);
  EXPECT_NEAR(Total_Outline_Area(model), A - 4 * Chord_Defect(ro) + 4 * Chord_Defect(ri), 1e-10);
}

}  // namespace
}  // namespace kuvo
