// The section analysis driver, stress points, bounding box, plastic moduli
// and plate parts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "dwqb_fixture.h"
#include "thinwalled/dwqb.h"
#include "thinwalled/dwqb_analysis.h"
#include "thinwalled/dwqb_driver.h"
#include "thinwalled/dwqb_stress.h"

namespace kuvo {
namespace {

using test::Build_Model;
using test::Build_I;
using test::DWQB_Test;

const double kPi = 4.0 * std::atan(1.0);

int Calculate(DWQB_Modell& model, DWQB_Lauf& run) {
  testing::internal::CaptureStdout();
  const int answer = Calc_DWQB_Querschnitt(model, run);
  std::fflush(stdout);
  testing::internal::GetCapturedStdout();
  return answer;
}

int Calculate(DWQB_Modell& model) {
  testing::internal::CaptureStdout();
  const int answer = Calc_DWQB_Querschnitt(model);
  std::fflush(stdout);
  testing::internal::GetCapturedStdout();
  return answer;
}

double* Slots(DWQB_Modell& model) { return Get_DWQB_Querschnitt(model).values; }

TEST_F(DWQB_Test, ModelErrors) {
  Add_DWQB_Node(model, 1, 0, 0);
  EXPECT_EQ(Calculate(model), 1);
  EXPECT_EQ(Get_DWQB_Error(model), 1);
  // The code stands until the section is initialised again.
  Add_DWQB_Node(model, 2, 4, 0);
  Add_DWQB_Line_Const(model, 1, 1, 2, 0.2);
  EXPECT_EQ(Calculate(model), 1);

  Init_DWQB_Querschnitt(model);
  Build_Model(model, {{1, 2, 3}, {2, 2, 3}}, {{1, 1, 2, 0.2}});
  EXPECT_EQ(Calculate(model), 2);

  Init_DWQB_Querschnitt(model);
  Build_Model(model, {{1, 0, 0}, {2, 4, 0}}, {{1, 1, 2, 0.0}});
  EXPECT_EQ(Calculate(model), 3);
  for (int k = 0; k < kDWQB_Section_Values; ++k) EXPECT_EQ(Slots(model)[k], 0.0) << k;
}

// Slots of the I: A = 106, I_y = 17171.333, I_t = 116, C_M = 522666.67
// (hand calculation in section_test.cpp); box with the wall thickness
// -10..10, -15..15; t_max 2.
TEST_F(DWQB_Test, DriverFillsTheSlots) {
  Build_I(model);
  ASSERT_EQ(Calculate(model), 0);
  const double* v = Slots(model);
  EXPECT_NEAR(v[0], 106.0, 1e-9);
  EXPECT_NEAR(v[9], 45000.0 - 19.0 * 17576.0 / 12.0, 1e-6);
  EXPECT_NEAR(v[8], 116.0, 1e-9);
  EXPECT_NEAR(v[29], 2.0 * 2.0 * 8000.0 / 12.0 * 196.0, 1e-4);
  EXPECT_NEAR(v[44], -10.0, 1e-12);
  EXPECT_NEAR(v[45], 10.0, 1e-12);
  EXPECT_NEAR(v[46], -15.0, 1e-12);
  EXPECT_NEAR(v[47], 15.0, 1e-12);
  EXPECT_EQ(v[48], 2.0);
  EXPECT_EQ(Get_DWQB_Querschnitt(model).line_count, 5);
  // Twice in a row: the same values.
  double first[kDWQB_Section_Values];
  std::memcpy(first, v, sizeof first);
  ASSERT_EQ(Calculate(model), 0);
  for (int k = 0; k < kDWQB_Section_Values; ++k) EXPECT_EQ(v[k], first[k]) << k;
}

TEST_F(DWQB_Test, GivenValuesOptions) {
  Build_I(model);
  DWQB_Querschnitt& q = Get_DWQB_Querschnitt(model);
  q.options = kDWQB_Given_Area | kDWQB_Given_Torsion;
  double* v = Slots(model);
  v[0] = 100.0;
  v[1] = 0.0;
  v[2] = 0.0;
  v[13] = 0.0;
  v[14] = 17000.0;
  v[15] = 2600.0;
  v[16] = 1111.0;
  v[17] = -1112.0;
  v[18] = 333.0;
  v[19] = -334.0;
  v[8] = 0.0;  // not given: the computed I_t remains
  ASSERT_EQ(Calculate(model), 0);
  EXPECT_EQ(v[0], 100.0);
  EXPECT_EQ(v[1], 0.0);
  EXPECT_EQ(v[2], 0.0);
  EXPECT_EQ(v[13], 0.0);
  EXPECT_EQ(v[14], 17000.0);
  EXPECT_EQ(v[15], 2600.0);
  EXPECT_EQ(v[9], 17000.0);
  EXPECT_EQ(v[10], 2600.0);
  EXPECT_EQ(v[16], 1111.0);
  EXPECT_EQ(v[19], -334.0);
  EXPECT_NEAR(v[8], 116.0, 1e-9);
  v[8] = 120.5;
  ASSERT_EQ(Calculate(model), 0);
  EXPECT_EQ(v[8], 120.5);
}

// Given warping constant, shear centre group and plastic moduli.
// C_S = (y_M - y_s) I_w1 + C_M - (z_M - z_s) I_w2, not below C_M: for the
// doubly symmetric I the shear centre is the centroid, so C_S = C_M.
TEST_F(DWQB_Test, GivenWarpingShearCentreAndPlasticModuli) {
  Build_I(model);
  DWQB_Querschnitt& q = Get_DWQB_Querschnitt(model);
  q.options = kDWQB_Given_Warping | kDWQB_Given_Plastic;
  double* v = Slots(model);
  v[29] = 500000.0;
  v[34] = 1300.0;
  v[35] = 0.0;  // one plastic modulus 0: both computed
  ASSERT_EQ(Calculate(model), 0);
  EXPECT_EQ(v[29], 500000.0);
  EXPECT_NEAR(v[28], 500000.0, 1e-6);
  EXPECT_NEAR(v[34], 1316.0, 1e-9);
  v[34] = 1300.0;
  v[35] = 410.0;
  q.options = kDWQB_Given_Plastic | kDWQB_Given_Shear_Centre;
  v[22] = 0.25;
  v[23] = -0.5;
  v[25] = 3.0;
  ASSERT_EQ(Calculate(model), 0);
  EXPECT_EQ(v[34], 1300.0);
  EXPECT_EQ(v[35], 410.0);
  EXPECT_EQ(v[22], 0.25);
  EXPECT_EQ(v[23], -0.5);
  EXPECT_EQ(v[25], 3.0);
  EXPECT_NEAR(v[29], 2.0 * 2.0 * 8000.0 / 12.0 * 196.0, 1e-4);  // computed again
}

// A stage that fails ends the analysis with its own code and empty slots.
TEST_F(DWQB_Test, ForcedAllocationFailure) {
  Build_I(model);
  ASSERT_EQ(Calculate(model), 0);
  Set_DWQB_Result_Growth_Refused(model, true);
  EXPECT_EQ(Calculate(model), kDWQB_Stage_Buffer);
  Set_DWQB_Result_Growth_Refused(model, false);
  EXPECT_EQ(Get_DWQB_Error(model), kDWQB_Stage_Buffer);
  for (int k = 0; k < kDWQB_Section_Values; ++k) EXPECT_EQ(Slots(model)[k], 0.0) << k;

  Init_DWQB_Querschnitt(model);
  test::Build_Rectangle(model, 0.1);
  DWQB_Lauf refusing;
  refusing.cells_refused = true;
  const int answer = Calculate(model, refusing);
  EXPECT_EQ(answer, kDWQB_Stage_Cells);
  for (int k = 0; k < kDWQB_Section_Values; ++k) EXPECT_EQ(Slots(model)[k], 0.0) << k;

  // More than 100 lines do not fit the section arrays.
  Init_DWQB_Querschnitt(model);
  for (int i = 0; i < 101; ++i) {
    Add_DWQB_Node(model, 2 * i + 1, 0, 2.0 * i);
    Add_DWQB_Node(model, 2 * i + 2, 4, 2.0 * i);
    Add_DWQB_Line_Const(model, i + 1, 2 * i + 1, 2 * i + 2, 0.2);
  }
  EXPECT_EQ(Calculate(model), kDWQB_Error_Too_Many);
  for (int k = 0; k < kDWQB_Section_Values; ++k) EXPECT_EQ(Slots(model)[k], 0.0) << k;
}

// ---------------------------------------------------------------------------
// Stress points

// One line (0,0)-(4,0), t = 0.2: 33 points; point 0 the start node, 30 the
// end node, 1 and 2 at t/2 left (+z) and right (-z) of the start node.
// alpha = 0: M_eta = (z - z_s)/I_eta, M_zeta = -(y - y_s)/I_zeta.
TEST_F(DWQB_Test, StressPointsOfOneLine) {
  Build_Model(model, {{1, 0, 0}, {2, 4, 0}}, {{1, 1, 2, 0.2}});
  DWQB_Lauf run;
  ASSERT_EQ(Calculate(model, run), 0);
  ASSERT_EQ(Calc_DWQB_Line_Stress_Coefficients(model, run), 0);
  const DWQB_Spannungspunkte& L = Get_DWQB_Spannungspunkte(model);
  EXPECT_EQ(L.point_count, 33);
  EXPECT_EQ(L.station_count, 11);
  EXPECT_NEAR(L.y[0], 0.0, 1e-12);
  EXPECT_NEAR(L.z[0], 0.0, 1e-12);
  EXPECT_NEAR(L.y[30], 4.0, 1e-12);
  EXPECT_NEAR(L.z[30], 0.0, 1e-12);
  EXPECT_NEAR(L.y[1], 0.0, 1e-12);
  EXPECT_NEAR(L.z[1], 0.1, 1e-12);
  EXPECT_NEAR(L.y[2], 0.0, 1e-12);
  EXPECT_NEAR(L.z[2], -0.1, 1e-12);
  const double* v = Get_DWQB_Querschnitt(model).values;
  ASSERT_EQ(v[13], 0.0);
  for (int j : {0, 1, 2, 16, 31}) {
    EXPECT_NEAR(L.N[j], 1.0 / 0.8, 1e-12) << j;
    EXPECT_NEAR(L.M_eta[j], (L.z[j] - v[2]) / v[14], 1e-9) << j;
    EXPECT_NEAR(L.M_zeta[j], -(L.y[j] - v[1]) / v[15], 1e-12) << j;
  }
  // St. Venant torsion: tau = +-T t/I_t at the faces.
  EXPECT_NEAR(L.T[1] - L.T[0], -0.2 / v[8], 1e-12);
  EXPECT_NEAR(L.T[2] - L.T[0], 0.2 / v[8], 1e-12);
}

// Each plate part is classified once: the I gives the web (internal, 2) and
// four outstand flange halves (supported at the junction, their end end: 0).
TEST_F(DWQB_Test, PartStressPointsOfTheI) {
  Build_I(model);
  ASSERT_EQ(Calculate(model), 0);
  ASSERT_EQ(Init_DWQB_Part_Stress_Points(model), 0);
  const DWQB_Spannungspunkte& L = Get_DWQB_Spannungspunkte(model);
  const int codes[5] = {0, 0, 2, 0, 0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(L.part_code[i], codes[i]) << i;
  // Web: c = h - 2 t_f = 26 (the flange halves' thickness taken off at each end).
  EXPECT_NEAR(L.c_t[2], 26.0, 1e-9);
  // Flange half: c = (b - t_w)/2 = 9.5, t = 2.
  EXPECT_NEAR(L.c_t[0], 9.5 / 2.0, 1e-9);
  EXPECT_EQ(L.part_points[2][0], 33 * 2);
  EXPECT_EQ(L.part_points[2][1], 33 * 2 + 30);
}

// ---------------------------------------------------------------------------
// Bounding box and moving

TEST_F(DWQB_Test, BoundingBoxAndMove) {
  Build_Model(model, {{1, 0, 0}, {2, 4, 0}}, {{1, 1, 2, 0.2}});
  double y0, z0, y1, z1;
  EXPECT_EQ(Get_DWQB_Bounding_Box(model, &y0, &z0, &y1, &z1), 1);
  EXPECT_NEAR(y0, 0.0, 1e-12);
  EXPECT_NEAR(y1, 4.0, 1e-12);
  EXPECT_NEAR(z0, -0.1, 1e-12);
  EXPECT_NEAR(z1, 0.1, 1e-12);
  double* v = Slots(model);
  v[44] = -1;
  v[45] = 7;
  v[46] = -2;
  v[47] = 3;
  EXPECT_EQ(Get_DWQB_Bounding_Box(model, &y0, &z0, &y1, &z1), 0);
  EXPECT_EQ(y0, -1.0);
  EXPECT_EQ(z1, 3.0);
  // A quarter turn maps (y, z) to (-z, y); the shift comes first.
  DWQB_Offset offset{1.0, 2.0, kPi / 2.0};
  EXPECT_EQ(Move_DWQB_Querschnitt(model, &offset), 1);
  const DWQB_Line* line = Find_DWQB_Line(model, 1);
  EXPECT_NEAR(line->start->y, -2.0, 1e-12);
  EXPECT_NEAR(line->start->z, 1.0, 1e-12);
  EXPECT_NEAR(line->end->y, -2.0, 1e-12);
  EXPECT_NEAR(line->end->z, 5.0, 1e-12);
  EXPECT_NEAR(line->geometry.y_end, -2.0, 1e-12);
  EXPECT_NEAR(line->geometry.a0 * 2.0, 0.2, 1e-12);
}

// ---------------------------------------------------------------------------
// Plastic moduli by the thin-wall rule

// Symmetric I: z_pl = 0 at the first evaluation.
//   W_pl,y = 4 flange halves * 14 * 10 * 2 + 2 web halves * 7 * 14 * 1 = 1120 + 196 = 1316
//   W_pl,z = 4 * 5 * 10 * 2 = 400 (the web lies on the axis and adds nothing)
TEST_F(DWQB_Test, PlasticModuliOfTheI) {
  Build_I(model);
  ASSERT_EQ(Calculate(model), 0);
  const double* v = Slots(model);
  // The search starts at the centroid, where the halves balance at once.
  EXPECT_EQ(v[31], v[2]);
  EXPECT_EQ(v[30], v[1]);
  EXPECT_NEAR(v[31], 0.0, 1e-12);
  EXPECT_NEAR(v[34], 1316.0, 1e-9);
  EXPECT_NEAR(v[35], 400.0, 1e-9);
}

// T: flange 20 x 2 on z = 0, web 10 x 1 below. A = 50. In the flange band
// |z| < 1 the flange splits by its thickness:
//   plus = 20 (1 - c) - c, minus = 20 (1 + c) + (c + 10)  ->  -42 c - 10 = 0
//   c = -10/42 = -0.2381
// All nodes at the same y: the bracket is empty and y_pl stays y_0.
TEST_F(DWQB_Test, PlasticAxisOfATee) {
  Build_Model(model, {{1, -10, 0}, {2, 0, 0}, {3, 10, 0}, {4, 0, -10}}, {{1, 1, 2, 2.0}, {2, 2, 3, 2.0}, {3, 2, 4, 1.0}});
  Calc_DWQB_Plastische_Werte(model, 50.0, 0.0, 0.0);
  EXPECT_NEAR(Slots(model)[31], -10.0 / 42.0, 2e-4);

  Init_DWQB_Querschnitt(model);
  Build_Model(model, {{1, 3, 0}, {2, 3, 10}}, {{1, 1, 2, 1.0}});
  Calc_DWQB_Plastische_Werte(model, 10.0, 1.234, 5.0);
  EXPECT_EQ(Slots(model)[30], 1.234);
  EXPECT_EQ(Slots(model)[31], 5.0);
}

// ---------------------------------------------------------------------------
// Plate parts

struct Part_Data {
  std::int32_t code, first, start_o, last, end_o;
  double start_r, end_r, c, t;
};

Part_Data Part(DWQB_Modell& model, int number) {
  Part_Data d{};
  EXPECT_EQ(Get_DWQB_Plattenteil_Daten(model, number, &d.code, &d.first, &d.start_o, &d.start_r, &d.last, &d.end_o,
                                       &d.end_r, &d.c, &d.t),
            1);
  return d;
}

TEST_F(DWQB_Test, PlateParts) {
  Build_I(model);
  ASSERT_EQ(Calculate(model), 0);
  EXPECT_EQ(Part(model, 3).code, 3);
  for (int line : {1, 2, 4, 5}) {
    const int code = Part(model, line).code;
    EXPECT_TRUE(code == 1 || code == 2) << line;
  }
  EXPECT_EQ(Get_DWQB_Plattenteil_Daten(model, 99, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr),
            0);
}

// Two lines through a node of two lines: collinear (or within 0.1 rad) one
// part with c the sum of the lengths; at 0.2 rad two parts.
TEST_F(DWQB_Test, CollinearChains) {
  struct Case {
    double angle;  // direction of the second line
    int parts;
  };
  const Case cases[] = {{0.0, 1}, {0.05, 1}, {0.2, 2}};
  for (const Case& k : cases) {
    Init_DWQB_Querschnitt(model);
    Build_Model(model, {{1, 0, 0}, {2, 4, 0}, {3, 4 + 4 * std::cos(k.angle), 4 * std::sin(k.angle)}},
                {{1, 1, 2, 0.2}, {2, 2, 3, 0.2}});
    EXPECT_EQ(Find_DWQB_Plattenteile(model, 0), k.parts) << k.angle;
    if (k.parts == 1) {
      const Part_Data d = Part(model, 1);
      EXPECT_EQ(d.code, 0);
      EXPECT_EQ(Part(model, 2).code, 0);
      EXPECT_NEAR(d.c, 8.0, 1e-12);
      EXPECT_NEAR(d.t, 0.2, 1e-12);
    }
  }
  // Rising and falling by 0.01 rad: the directions fold into (0, pi], so
  // the two continue each other whichever is the seed.
  Init_DWQB_Querschnitt(model);
  Build_Model(model, {{1, 0, 0}, {2, 4 * std::cos(0.01), 4 * std::sin(0.01)}, {3, 8 * std::cos(0.01), 0}},
              {{1, 1, 2, 0.2}, {2, 2, 3, 0.2}});
  EXPECT_EQ(Find_DWQB_Plattenteile(model, 0), 1);
  // A single line: one part, both ends free.
  Init_DWQB_Querschnitt(model);
  Build_Model(model, {{1, 0, 0}, {2, 4, 0}}, {{1, 1, 2, 0.2}});
  EXPECT_EQ(Find_DWQB_Plattenteile(model, 0), 1);
  EXPECT_EQ(Part(model, 1).code, 0);
}

// The rounding reduction of a part takes L and the thicknesses from the end
// line whose outline gave r. Web of two collinear lines: A (0,0)-(0,4),
// t = 0.5, first in the list; B (0,4)-(0,10), t = 1, ending at the flange
// (t_f = 1, centre line z = 10). B's face ends at z = 9.5, s = 0.8333:
//   r = (1 - 0.8333)/2 = 0.08333, d = r L_B = 0.5 (L_A would give 0.333)
//   c = 10 - 0.5 = 9.5; t = (4 * 0.5 + 6 * 1 - 1 * 0.5)/9.5 = 7.5/9.5
//   end reduction d/L_0 = 0.05; supported at the end end only: code 2
TEST_F(DWQB_Test, RoundingReductionFromTheEndLine) {
  Add_DWQB_Node(model, 1, 0, 0);
  Add_DWQB_Node(model, 2, 0, 4);
  Add_DWQB_Node(model, 3, 0, 10);
  Add_DWQB_Node(model, 4, -5, 10);
  Add_DWQB_Node(model, 5, 5, 10);
  Add_DWQB_Line_Const(model, 1, 1, 2, 0.5);
  Add_DWQB_Line_Const(model, 2, 2, 3, 1.0);
  Add_DWQB_Line_Const(model, 3, 4, 3, 1.0);
  Add_DWQB_Line_Const(model, 4, 5, 3, 1.0);
  ASSERT_EQ(Calculate(model), 0);
  const Part_Data d = Part(model, 1);
  EXPECT_EQ(d.code, 2);
  EXPECT_EQ(Part(model, 2).code, -2);
  EXPECT_EQ(d.end_o, 1);
  EXPECT_EQ(d.first, 0);
  EXPECT_EQ(d.last, 1);
  EXPECT_NEAR(d.c, 9.5, 1e-9);
  EXPECT_NEAR(d.t, 7.5 / 9.5, 1e-9);
  EXPECT_NEAR(d.end_r, 0.05, 1e-9);
  EXPECT_EQ(d.start_r, 0.0);
}

}  // namespace
}  // namespace kuvo
