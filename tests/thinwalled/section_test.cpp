// Section values of the outline pipeline checked against hand calculations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "dwqb_fixture.h"
#include "thinwalled/dwqb.h"
#include "thinwalled/dwqb_analysis.h"

namespace kuvo {
namespace {

using test::Build_Model;
using test::Build_I;
using test::DWQB_Test;

const double kPi = 4.0 * std::atan(1.0);

// Topology, outlines and the five stages; answers the pipeline's answer.
int Analyse(DWQB_Modell& model) {
  testing::internal::CaptureStdout();
  _Winged_Edge_Structure(model);
  _Set_All_Line_Outlines(model);
  DWQB_Lauf run;
  const int answer = Run_DWQB_Outline_Pipeline(model, run);
  std::fflush(stdout);
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(printed, "") << "messages of the analysis";
  return answer;
}

DWQB_Querschnittswerte Values(DWQB_Modell& model) {
  DWQB_Querschnittswerte q;
  EXPECT_EQ(Get_DWQB_Querschnittswerte(model, &q), 1);
  return q;
}

const DWQB_Linienergebnis& Result(DWQB_Modell& model, int line) { return *Line_Result(Find_DWQB_Line(model, line)); }

// ---------------------------------------------------------------------------
// Doubly symmetric I, sharp corners: b = 20, h = 30, t_f = 2, t_w = 1.
// Centre lines: flanges at z = +-14 (h - t_f = 28), web at y = 0.
//   A    = 2 b t_f + (h - 2 t_f) t_w = 80 + 26 = 106 (the web outline ends at
//          the inner flange faces, so the outline gives it exactly)
//   I_y  = b h^3/12 - (b - t_w)(h - 2 t_f)^3/12 = 45000 - 19*17576/12 = 17171.333
//   I_z  = 2 t_f b^3/12 + (h - 2 t_f) t_w^3/12 = 2666.667 + 2.1667 = 2668.833
//   I_t  = sum L t^3/3 over centre-line lengths = 2*20*8/3 + 28*1/3 = 116
//   C_M  = I_z,flanges (h - t_f)^2/4 = 2666.667 * 784/4 = 522666.67
//   shear centre = centroid = (0, 0); no cells.

TEST_F(DWQB_Test, SharpISectionValuesByHand) {
  Build_I(model);
  ASSERT_EQ(Analyse(model), 1);
  const DWQB_Querschnittswerte q = Values(model);
  EXPECT_EQ(q.part_count, 1);
  EXPECT_EQ(q.cell_count, 0);
  EXPECT_NEAR(q.A, 106.0, 1e-9);
  EXPECT_NEAR(q.y_s, 0.0, 1e-9);
  EXPECT_NEAR(q.z_s, 0.0, 1e-9);
  EXPECT_NEAR(q.I_y, 45000.0 - 19.0 * 17576.0 / 12.0, 1e-6);
  EXPECT_NEAR(q.I_z, 2.0 * 2.0 * 8000.0 / 12.0 + 26.0 / 12.0, 1e-6);
  EXPECT_NEAR(q.I_yz, 0.0, 1e-9);
  EXPECT_NEAR(q.alpha, 0.0, 1e-12);
  EXPECT_NEAR(q.I_t, 116.0, 1e-9);
  EXPECT_NEAR(q.y_M, 0.0, 1e-9);
  EXPECT_NEAR(q.z_M, 0.0, 1e-9);
  EXPECT_NEAR(q.C_M, (2.0 * 2.0 * 8000.0 / 12.0) * 784.0 / 4.0, 1e-4);
  // Extreme fibres: z = +-15, y = +-10.
  EXPECT_NEAR(q.zeta_max, 15.0, 1e-9);
  EXPECT_NEAR(q.zeta_min, -15.0, 1e-9);
  EXPECT_NEAR(q.eta_max, 10.0, 1e-9);
  EXPECT_NEAR(q.W_y, q.I_y / 15.0, 1e-6);
  // Unit shear V_z = 1: q = S_y/I_y with the centre-line static moments.
  // Mid web: S = 20 * 2 * 14 + 14 * 1 * 7 = 658; junction of a flange half:
  // S = 10 * 2 * 14 = 280; flange tip 0.
  DWQB_Linienwerte w;
  ASSERT_EQ(Calc_DWQB_Line_Shear_Flow(model, Find_DWQB_Line(model, 3), 0.0, 0, 0.0, &w), 1);
  EXPECT_NEAR(std::fabs(w.v[1]), 658.0 / q.I_y, 1e-12);
  EXPECT_NEAR(w.v[0], 0.0, 1e-12);
  Calc_DWQB_Line_Shear_Flow(model, Find_DWQB_Line(model, 1), 1.0, 0, 0.0, &w);
  EXPECT_NEAR(std::fabs(w.v[1]), 280.0 / q.I_y, 1e-12);
  Calc_DWQB_Line_Shear_Flow(model, Find_DWQB_Line(model, 1), -1.0, 0, 0.0, &w);
  EXPECT_NEAR(w.v[1], 0.0, 1e-12);
  // Extremes over the section: n below 2 means 11 stations, which include
  // the middle of the web (658); 12 stations miss it.
  DWQB_Linienwerte lo, hi;
  Get_DWQB_Extreme_Shear_Values(model, 0, 0.0, 1, &lo, &hi, 0);
  EXPECT_NEAR(std::max(-lo.v[1], hi.v[1]), 658.0 / q.I_y, 1e-12);
  Get_DWQB_Extreme_Shear_Values(model, 0, 0.0, 12, &lo, &hi, 0);
  EXPECT_LT(std::max(-lo.v[1], hi.v[1]), 658.0 / q.I_y - 1e-6);
  // n below 2 for the warping ordinates of a line means 11 intervals.
  double w_lo1, w_hi1, w_lo11, w_hi11;
  Get_DWQB_Line_Warping_MinMax(model, Find_DWQB_Line(model, 1), 1, 2, 0.0, 0.0, &w_lo1, &w_hi1);
  Get_DWQB_Line_Warping_MinMax(model, Find_DWQB_Line(model, 1), 11, 2, 0.0, 0.0, &w_lo11, &w_hi11);
  EXPECT_EQ(w_lo1, w_lo11);
  EXPECT_EQ(w_hi1, w_hi11);
  // Warping ordinates about the shear centre: +-(b/2)(h - t_f)/2 = +-140 at the tips.
  EXPECT_NEAR(q.omega_1, -140.0, 1e-9);
  EXPECT_NEAR(q.omega_2, 140.0, 1e-9);
  EXPECT_NEAR(q.W_omega, q.C_M / 140.0, 1e-6);
}

TEST_F(DWQB_Test, ShearGroupsOfTheI) {
  Build_I(model);
  ASSERT_EQ(Analyse(model), 1);
  const DWQB_Teil* all = Get_DWQB_All_Lines(model);
  ASSERT_NE(all, nullptr);
  ASSERT_EQ(all->entries, 5);
  const DWQB_Schublinie* e = all->entry_list;
  // Group 1: top-left half alone. Group 2: top-right half, then the web.
  // Group 3: bottom-left half, then the bottom-right half from the junction.
  const int lines[5] = {1, 2, 3, 4, 5};
  const std::int32_t flags[5] = {kEntry_Group_First | kEntry_Group_Last | kEntry_Forward,
                                 kEntry_Group_First | kEntry_Forward, kEntry_Group_Last | kEntry_Forward,
                                 kEntry_Group_First | kEntry_Forward, kEntry_Group_Last | kEntry_Backward};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(e[i].line->number, lines[i]) << i;
    EXPECT_EQ(e[i].flags & ~kEntry_Warping_Done, flags[i]) << i;
  }
}

// ---------------------------------------------------------------------------
// Channel, centre-line sizes b = 10 (flanges towards +y), h = 20, t = 1.
//   I_y (centre line) = t h^3/12 + 2 b t (h/2)^2 = 666.667 + 2000 = 2666.667
//   e = 3 b^2 t_f / (6 b t_f + h t_w) = 300/80 = 3.75 behind the web: y_M = -3.75
//   C_M = t_f b^3 h^2/12 (3 b t_f + 2 h t_w)/(6 b t_f + h t_w)
//       = 1000*400/12 * 70/80 = 29166.667
TEST_F(DWQB_Test, ChannelShearCentreAndWarpingByHand) {
  Build_Model(model, {{1, 10, 10}, {2, 0, 10}, {3, 0, -10}, {4, 10, -10}}, {{1, 1, 2, 1.0}, {2, 2, 3, 1.0}, {3, 3, 4, 1.0}});
  ASSERT_EQ(Analyse(model), 1);
  const DWQB_Querschnittswerte q = Values(model);
  EXPECT_NEAR(q.y_M, -3.75, 1e-9);
  EXPECT_NEAR(q.z_M, 0.0, 1e-9);
  EXPECT_NEAR(q.C_M, 1000.0 * 400.0 / 12.0 * 70.0 / 80.0, 1e-6);
  EXPECT_NEAR(q.I_t, 40.0 / 3.0, 1e-9);
  EXPECT_EQ(q.cell_count, 0);
}

// ---------------------------------------------------------------------------
// Rectangular tube 4 x 2 (centre line), t = 0.1, one cell:
//   A_m = 8, int ds/t = 12/0.1 = 120
//   I_t = 4 A_m^2 / int ds/t + sum L t^3/3 = 256/120 + 12*0.001/3 = 2.133333 + 0.004
//   circulating flow per unit torque on the cell part: 1/(2 A_m) = 0.0625
TEST_F(DWQB_Test, RectangularTubeBredt) {
  test::Build_Rectangle(model, 0.1);
  ASSERT_EQ(Analyse(model), 1);
  const DWQB_Querschnittswerte q = Values(model);
  EXPECT_EQ(q.cell_count, 1);
  EXPECT_NEAR(q.I_t2, 256.0 / 120.0, 1e-9);
  EXPECT_NEAR(q.I_t, 256.0 / 120.0 + 0.004, 1e-9);
  EXPECT_NEAR(q.y_M, 2.0, 1e-9);
  EXPECT_NEAR(q.z_M, 1.0, 1e-9);
  double G1 = 0.0, G2 = 0.0;
  for (int line = 1; line <= 4; ++line) {
    EXPECT_NEAR(Result(model, line).qT_start, 1.0 / 16.0, 1e-12) << line;
    G1 += Result(model, line).G1;
    G2 += Result(model, line).G2;
  }
  // Unit shear: the closed cell is compatible, the integral of q/t around it is 0.
  EXPECT_NEAR(G1, 0.0, 1e-9);
  EXPECT_NEAR(G2, 0.0, 1e-9);
  // The group: one line chosen by its rank, the chain runs around the cell.
  const DWQB_Teil* all = Get_DWQB_All_Lines(model);
  EXPECT_EQ(all->entry_list[0].flags & (kEntry_Group_First | kEntry_Junction_Start),
            kEntry_Group_First | kEntry_Junction_Start);
  EXPECT_EQ(all->entry_list[3].flags & kEntry_Group_Last, kEntry_Group_Last);
}

// A line that runs against the cell's direction (line 2 from node 3 down to
// node 2): the same Bredt constant, the circulating flow negative on it.
TEST_F(DWQB_Test, TubeWithAReversedLine) {
  Build_Model(model, {{1, 0, 0}, {2, 4, 0}, {3, 4, 2}, {4, 0, 2}},
              {{1, 1, 2, 0.1}, {2, 3, 2, 0.1}, {3, 3, 4, 0.1}, {4, 4, 1, 0.1}});
  ASSERT_EQ(Analyse(model), 1);
  const DWQB_Querschnittswerte q = Values(model);
  EXPECT_NEAR(q.I_t2, 256.0 / 120.0, 1e-9);
  EXPECT_NEAR(Result(model, 1).qT_start, 1.0 / 16.0, 1e-12);
  EXPECT_NEAR(Result(model, 2).qT_start, -1.0 / 16.0, 1e-12);
  EXPECT_NEAR(Result(model, 1).G1 - Result(model, 2).G1 + Result(model, 3).G1 + Result(model, 4).G1, 0.0, 1e-9);
}

// The same tube with two outstanding lips of 1 at the top corners: the open
// branches start their groups at the free ends and the cell is opened at
// the remaining nodes; Bredt is unchanged:
//   I_t = 256/120 + (12 + 2) * 0.001/3; y_M = 2 on the axis of symmetry
TEST_F(DWQB_Test, TubeWithOutstandingLips) {
  test::Build_Rectangle(model, 0.1);
  Build_Model(model, {{5, -1, 2}, {6, 5, 2}}, {{5, 5, 4, 0.1}, {6, 6, 3, 0.1}});
  ASSERT_EQ(Analyse(model), 1);
  const DWQB_Querschnittswerte q = Values(model);
  EXPECT_EQ(q.cell_count, 1);
  EXPECT_NEAR(q.I_t, 256.0 / 120.0 + 0.014 / 3.0, 1e-9);
  EXPECT_NEAR(q.y_M, 2.0, 1e-9);
  EXPECT_NEAR(Result(model, 5).qT_start, 0.0, 1e-12);
  double G1 = 0.0, G2 = 0.0;
  for (int line = 1; line <= 4; ++line) {
    G1 += Result(model, line).G1;
    G2 += Result(model, line).G2;
  }
  EXPECT_NEAR(G1, 0.0, 1e-9);
  EXPECT_NEAR(G2, 0.0, 1e-9);
}

// Two cells 2 x 2 side by side (box 4 x 2 with a middle web), t = 0.1.
// Bredt for two cells, unit twist: delta_11 = delta_22 = 8/0.1 = 80,
// delta_12 = 2/0.1 = 20 (the web); 2 A_1 = 2 A_2 = 8:
//   80 x1 - 20 x2 = 8, -20 x1 + 80 x2 = 8  ->  x1 = x2 = 8/60
//   I_t,cells = 2 (A_1 x1 + A_2 x2) = 2 * (4 + 4) * 8/60 = 2.133333
//   open walls: 14 * 0.001/3 = 0.0046667
TEST_F(DWQB_Test, TwoCellBoxBredt) {
  test::Build_Box_With_Web(model, 0.1);
  ASSERT_EQ(Analyse(model), 1);
  const DWQB_Querschnittswerte q = Values(model);
  EXPECT_EQ(q.cell_count, 2);
  EXPECT_NEAR(q.I_t2, 128.0 / 60.0, 1e-9);
  EXPECT_NEAR(q.I_t1, 0.014 / 3.0, 1e-12);
  // The web carries no circulating flow (x1 = x2).
  EXPECT_NEAR(Result(model, 7).qT_start, 0.0, 1e-12);
  // Left cell counter-clockwise: 1, 7, 5, 6; right cell: 2, 3, 4 and the web backwards.
  for (int dir = 0; dir < 2; ++dir) {
    auto G = [this, dir](int line) { return dir == 0 ? Result(model, line).G1 : Result(model, line).G2; };
    EXPECT_NEAR(G(1) + G(7) + G(5) + G(6), 0.0, 1e-9) << dir;
    EXPECT_NEAR(G(2) + G(3) + G(4) - G(7), 0.0, 1e-9) << dir;
  }
  EXPECT_NEAR(q.y_M, 2.0, 1e-9);
  EXPECT_NEAR(q.z_M, 1.0, 1e-9);
}

// Two unconnected flat bars 4 x 0.2 at z = 0 and z = 3: two parts, the
// combined shear centre (2, 1.5) of the second warping walk.
//   I_t = 2 * 4 * 0.2^3/3 = 0.021333
//   omega about (2, 1.5): +-1.5 (y - 2); C_M = 2 * 2.25 * 0.2 * 16/3 = 4.8
TEST_F(DWQB_Test, TwoFlatBarsSecondWarpingWalk) {
  Build_Model(model, {{1, 0, 0}, {2, 4, 0}, {3, 0, 3}, {4, 4, 3}}, {{1, 1, 2, 0.2}, {2, 3, 4, 0.2}});
  ASSERT_EQ(Analyse(model), 1);
  const DWQB_Querschnittswerte q = Values(model);
  EXPECT_EQ(q.part_count, 2);
  EXPECT_NEAR(q.I_t, 2.0 * 4.0 * 0.008 / 3.0, 1e-12);
  EXPECT_NEAR(q.y_M, 2.0, 1e-9);
  EXPECT_NEAR(q.z_M, 1.5, 1e-9);
  EXPECT_NEAR(q.C_M, 4.8, 1e-9);
}

// Tube of two half-circle arcs, radius r = 5, t = 0.2:
//   I_t = 4 A^2 / (2 pi r / t) + 2 pi r t^3/3 = 2 pi r^3 t + 2 pi r t^3/3
TEST_F(DWQB_Test, CircularTubeOfTwoArcs) {
  const double r = 5.0, t = 0.2;
  Add_DWQB_Node(model, 1, r, 0);
  Add_DWQB_Node(model, 2, -r, 0);
  DWQB_Line_Data d{};
  d.t_start = d.t_end = t;
  d.rise = r;
  Add_DWQB_Line(model, 1, 0, 1, 2, &d);
  Add_DWQB_Line(model, 2, 0, 2, 1, &d);
  ASSERT_EQ(Analyse(model), 1);
  const DWQB_Querschnittswerte q = Values(model);
  EXPECT_EQ(q.cell_count, 1);
  EXPECT_NEAR(q.I_t, 2 * kPi * r * r * r * t + 2 * kPi * r * t * t * t / 3, 1e-6);
  EXPECT_NEAR(q.y_M, 0.0, 1e-9);
  EXPECT_NEAR(q.z_M, 0.0, 1e-9);
}

// IPE 200 (cm): h = 20, b = 10, t_w = 0.56, t_f = 0.85, r = 1.2, the fillets
// given on both lines at each joint. Published (EN 10365 / profile tables):
//   A = 28.48 cm2  = 2 b t_f + (h - 2 t_f) t_w + (4 - pi) r^2 = 17 + 10.248 + 1.2361
//   I_y = 1943 cm4, I_z = 142.4 cm4, I_w = 12990 cm6
//   I_w by hand: I_z,flanges (h - t_f)^2/4 = 2 * 0.85 * 1000/12 * 19.15^2/4 = 12988
// I_t is the wall sum of the centre lines, without the fillet terms:
//   2 * 10 * 0.85^3/3 + 19.15 * 0.56^3/3 = 4.0942 + 1.1210 = 5.2152
// (the published 6.98 cm4 counts the fillets; the torsion sum with the
// fillet terms is kept apart in P47).
TEST_F(DWQB_Test, IPE200WithFilletsAgainstPublishedTable) {
  const double zf = (20.0 - 0.85) / 2.0;
  Build_Model(model, {{1, -5, zf}, {2, 0, zf}, {3, 5, zf}, {4, 0, -zf}, {5, -5, -zf}, {6, 5, -zf}}, {});
  DWQB_Line_Data flange{};
  flange.t_start = flange.t_end = 0.85;
  flange.r_end_left = flange.r_end_right = 1.2;
  DWQB_Line_Data web{};
  web.t_start = web.t_end = 0.56;
  web.r_start_left = web.r_start_right = web.r_end_left = web.r_end_right = 1.2;
  Add_DWQB_Line(model, 1, 0, 1, 2, &flange);
  Add_DWQB_Line(model, 2, 0, 3, 2, &flange);
  Add_DWQB_Line(model, 3, 0, 2, 4, &web);
  Add_DWQB_Line(model, 4, 0, 5, 4, &flange);
  Add_DWQB_Line(model, 5, 0, 6, 4, &flange);
  ASSERT_EQ(Analyse(model), 1);
  const DWQB_Querschnittswerte q = Values(model);
  // The fillet arcs are integrated as chord polygons (at least 40 chords
  // each): the four fillets together are exact to 3e-4 cm2.
  EXPECT_NEAR(q.A, 17.0 + 18.3 * 0.56 + (4.0 - kPi) * 1.44, 5e-4);
  EXPECT_NEAR(q.A, 28.48, 0.01);
  EXPECT_NEAR(q.I_y, 1943.0, 0.5);
  EXPECT_NEAR(q.I_z, 142.4, 0.1);
  EXPECT_NEAR(q.C_M, 2.0 * 0.85 * 1000.0 / 12.0 * zf * zf, 1e-6);
  EXPECT_NEAR(q.C_M, 12990.0, 5.0);
  EXPECT_NEAR(q.I_t, 2.0 * 10.0 * std::pow(0.85, 3) / 3.0 + 2.0 * zf * std::pow(0.56, 3) / 3.0, 1e-9);
  EXPECT_GT(Get_DWQB_Result_Root(model)->P[47], q.I_t);
  EXPECT_NEAR(q.y_M, 0.0, 1e-9);
  EXPECT_NEAR(q.z_M, 0.0, 1e-9);
}

// Equal angle 100 x 100 x 10 (cm) with sharp corners, legs on centre lines
// from the heel node (0, 0) to 9.5, t = 1:
//   A = 10 + 9 = 19; y_s = z_s = (10 * 4.5 + 9 * 0)/19 = 45/19 = 2.3684
//   I_y = 10/12 + 10 y_s^2 + 9^3/12 + 9 (5 - y_s)^2 = 180.00
//   I_yz = 10 (4.5 - y_s)(-y_s) + 9 (-y_s)(5 - y_s) = -106.58
//   principal: I_u = I_y - I_yz = 286.58, I_v = I_y + I_yz = 73.42, at 45 deg
//   (published with its radii: A 19.2, I 177, I_u 280, I_v 73.0, I_t 6.3)
//   shear centre at the heel, C_M = 0, I_t = 2 * 9.5 * 1/3 = 6.333
TEST_F(DWQB_Test, EqualAngleByHand) {
  Build_Model(model, {{1, 9.5, 0}, {2, 0, 0}, {3, 0, 9.5}}, {{1, 1, 2, 1.0}, {2, 2, 3, 1.0}});
  ASSERT_EQ(Analyse(model), 1);
  const DWQB_Querschnittswerte q = Values(model);
  const double ys = 45.0 / 19.0;
  const double I = 10.0 / 12.0 + 10.0 * ys * ys + 729.0 / 12.0 + 9.0 * (5.0 - ys) * (5.0 - ys);
  const double Iyz = 10.0 * (4.5 - ys) * (-ys) + 9.0 * (-ys) * (5.0 - ys);
  EXPECT_NEAR(q.A, 19.0, 1e-9);
  EXPECT_NEAR(q.y_s, ys, 1e-9);
  EXPECT_NEAR(q.z_s, ys, 1e-9);
  EXPECT_NEAR(q.I_y, I, 1e-6);
  EXPECT_NEAR(q.I_z, I, 1e-6);
  EXPECT_NEAR(q.I_yz, Iyz, 1e-6);
  EXPECT_NEAR(std::fabs(q.alpha), kPi / 4.0, 1e-9);
  EXPECT_NEAR(std::max(q.I_eta, q.I_zeta), I - Iyz, 1e-6);
  EXPECT_NEAR(std::min(q.I_eta, q.I_zeta), I + Iyz, 1e-6);
  EXPECT_NEAR(q.y_M, 0.0, 1e-9);
  EXPECT_NEAR(q.z_M, 0.0, 1e-9);
  EXPECT_EQ(q.C_M, 0.0);
  EXPECT_NEAR(q.I_t, 19.0 / 3.0, 1e-9);
}

}  // namespace
}  // namespace kuvo
