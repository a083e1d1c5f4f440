// Integrals and shear-flow distributions of single lines, point values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "dwqb_fixture.h"
#include "thinwalled/dwqb.h"
#include "thinwalled/dwqb_analysis.h"

namespace kuvo {
namespace {

using test::Build_Model;
using test::DWQB_Test;

const double kPi = 4.0 * std::atan(1.0);

// Topology, outlines and the line records (stage 1) without messages.
void Prepare(DWQB_Modell& model) {
  testing::internal::CaptureStdout();
  _Winged_Edge_Structure(model);
  _Set_All_Line_Outlines(model);
  const int built = _Init_Result_Buffer(model);
  std::fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  ASSERT_EQ(built, 1);
}

DWQB_Linienergebnis& Record(DWQB_Modell& model, int number) { return *Line_Result(Find_DWQB_Line(model, number)); }

// Strip b x t along y: the outline is the rectangle b x t.
//   P0 = P18 = b t = 0.8; P45 = P47 = b t^3/3 = 4 * 0.008/3; P48 = 2 (b + t) = 8.4
TEST_F(DWQB_Test, StripIntegrals) {
  Build_Model(model, {{1, 0, 0}, {2, 4, 0}}, {{1, 1, 2, 0.2}});
  Prepare(model);
  DWQB_Linienergebnis& r = Record(model, 1);
  Integrate_DWQB_Line(&r.head);
  const double* P = r.head.P;
  EXPECT_NEAR(P[0], 0.8, 1e-12);
  EXPECT_NEAR(P[18], 0.8, 1e-12);
  EXPECT_NEAR(P[1], 0.8 * 2.0, 1e-12);         // int y dA, centroid y = 2
  EXPECT_NEAR(P[5], 4.0 * 0.008 / 12.0, 1e-12); // int z^2 dA = b t^3/12
  EXPECT_NEAR(P[23], 0.0, 1e-12);               // centre line: no t^3/12 term
  EXPECT_NEAR(P[45], 4.0 * 0.008 / 3.0, 1e-12);
  EXPECT_DOUBLE_EQ(P[47], P[45]);
  EXPECT_NEAR(P[48], 8.4, 1e-12);
  EXPECT_EQ(P[49], 0.0);
  EXPECT_NEAR(P[10], 0.0, 1e-12);
  EXPECT_NEAR(P[11], 4.0, 1e-12);
  EXPECT_NEAR(P[12], -0.1, 1e-12);
  EXPECT_NEAR(P[13], 0.1, 1e-12);
}

// Shear deformation coefficient of a strip b x t sheared along its length:
// q = S/I with S(x) = t x (b - x)/2, I = t b^3/12:
//   kappa = A int q^2/t dx = t b * (t/4) (b^5/30) / (t b^3/12)^2 = 6/5
// Across the strip the centre line has no moment (no t^3/12 term): kappa
// holds only rounding noise, and the shear area is the area itself.
TEST_F(DWQB_Test, StripShearCoefficient) {
  Build_Model(model, {{1, 0, 0}, {2, 4, 0}}, {{1, 1, 2, 0.2}});
  testing::internal::CaptureStdout();
  _Winged_Edge_Structure(model);
  _Set_All_Line_Outlines(model);
  DWQB_Lauf run;
  const int answer = Run_DWQB_Outline_Pipeline(model, run);
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(answer, 1);
  DWQB_Querschnittswerte q;
  ASSERT_EQ(Get_DWQB_Querschnittswerte(model, &q), 1);
  EXPECT_NEAR(q.kappa_y, 1.2, 1e-12);
  EXPECT_NEAR(q.A_qy, 0.8 / 1.2, 1e-12);
  EXPECT_NEAR(q.kappa_z, 0.0, 1e-20);
  EXPECT_EQ(q.A_qz, q.A);
}

// A shear line counts in the centre-line integrals but not in the outline area.
TEST_F(DWQB_Test, ShearLineHasNoArea) {
  Add_DWQB_Node(model, 1, 0, 0);
  Add_DWQB_Node(model, 2, 4, 0);
  Add_DWQB_Node(model, 3, 10, 0);
  Add_DWQB_Node(model, 4, 12, 0);
  DWQB_Line_Data d{};
  d.t_start = d.t_end = 0.2;
  Add_DWQB_Line(model, 1, 1, 1, 2, &d);
  Add_DWQB_Line(model, 2, 0, 3, 4, &d);
  Prepare(model);
  EXPECT_EQ(Record(model, 1).head.kind, 2);
  EXPECT_EQ(Record(model, 2).head.kind, 1);
  // Two unconnected lines: two parts of one line each.
  ASSERT_NE(Get_DWQB_Result_Root(model), nullptr);
  EXPECT_EQ(Get_DWQB_Result_Root(model)->count, 2);
  Integrate_DWQB_Outline(model);
  const double* P = Get_DWQB_Result_Root(model)->P;
  EXPECT_NEAR(P[0], 0.4, 1e-12);
  EXPECT_NEAR(P[18], 1.2, 1e-12);
  EXPECT_NEAR(P[45], 6.0 * 0.008 / 3.0, 1e-12);
}

// Tapered strip along z = 1 from y = 0 to 4, t = 0.1 + 0.05 y: omega about
// the origin runs -y (y dz - z dy = -dy), so with omega_start = 0:
//   int w t dl   = -int (0.1 y + 0.05 y^2) dy = -(0.8 + 3.2/3)      = -1.866667
//   int w^2 t dl =  int (0.1 y^2 + 0.05 y^3) dy = 6.4/3 + 3.2        =  5.333333
//   int w y t dl = -int (0.1 y^2 + 0.05 y^3) dy                      = -5.333333
//   int w z t dl = z int w t dl                                      = -1.866667
TEST_F(DWQB_Test, TaperedStripWarpingByGaussEqualsClosedForm) {
  Add_DWQB_Node(model, 1, 0, 1);
  Add_DWQB_Node(model, 2, 4, 1);
  DWQB_Line_Data d{};
  d.t_start = 0.1;
  d.t_end = 0.3;
  Add_DWQB_Line(model, 1, 0, 1, 2, &d);
  Prepare(model);
  DWQB_Linienergebnis& r = Record(model, 1);
  Integrate_DWQB_Line_Warping(&r.head);
  const double* P = r.head.P;
  EXPECT_NEAR(P[28], -(0.8 + 3.2 / 3.0), 1e-12);
  EXPECT_NEAR(P[31], 6.4 / 3.0 + 3.2, 1e-12);
  EXPECT_NEAR(P[29], -(6.4 / 3.0 + 3.2), 1e-12);
  EXPECT_NEAR(P[30], -(0.8 + 3.2 / 3.0), 1e-12);
  // Torsion of the tapered wall: (T^2 + D^2/4) T L/3 = (0.04 + 0.01) 0.2 * 4/3
  EXPECT_NEAR(Calc_DWQB_Line_Torsion_Open(Find_DWQB_Line(model, 1)), 0.05 * 0.2 * 4.0 / 3.0, 1e-15);
}

// L of two lines 4 long, t = 0.2, with a fillet r = 0.5 in the inner corner:
// each line gets the fillet term on top of its open torsion constant, and
// the node segments at the joint lie inside the material (no perimeter).
TEST_F(DWQB_Test, FilletAddsTorsionTerm) {
  Add_DWQB_Node(model, 1, 0, 0);
  Add_DWQB_Node(model, 2, 4, 0);
  Add_DWQB_Node(model, 3, 4, 4);
  DWQB_Line_Data a{};
  a.t_start = a.t_end = 0.2;
  DWQB_Line_Data b = a;
  a.r_end_left = 0.5;
  b.r_start_left = 0.5;
  Add_DWQB_Line(model, 1, 0, 1, 2, &a);
  Add_DWQB_Line(model, 2, 0, 2, 3, &b);
  Prepare(model);
  Integrate_DWQB_Outline(model);
  for (int line = 1; line <= 2; ++line) {
    const double* P = Record(model, line).head.P;
    EXPECT_GT(P[47], P[45] * 1.01) << line;
  }
  // Perimeter: each line's outer boundary without the joint's node segments,
  // less than the strip's 2 (4 + 0.2) per line.
  EXPECT_LT(Get_DWQB_Result_Root(model)->P[48], 2 * 8.4);
  EXPECT_GT(Get_DWQB_Result_Root(model)->P[48], 15.0);
}

// Straight line (0,0)-(b,0), uniform t, about (0,0) with c = 1, s = 0:
//   q1(s) = t b^2 (1 + s)^2/8: end t b^2/2, deviations t b^2 (s^2 - 1)/8
TEST_F(DWQB_Test, OpenShearFlowOfAStraightLine) {
  const double b = 4.0, t = 0.2;
  Build_Model(model, {{1, 0, 0}, {2, b, 0}}, {{1, 1, 2, t}});
  Prepare(model);
  DWQB_Line* line = Find_DWQB_Line(model, 1);
  Integrate_DWQB_Line(line->result);
  Set_DWQB_Line_Open_Shear_Flows(line, 0.0, 0.0, 1.0, 0.0);
  const DWQB_Linienergebnis& r = Record(model, 1);
  EXPECT_EQ(r.q1[0], 0.0);
  EXPECT_NEAR(r.q1[1], t * b * b / 2.0, 1e-12);
  const double deviation[4] = {-0.08, -0.12, -0.12, -0.08};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(r.q1[2 + k], deviation[k] * t * b * b, 1e-12) << k;
    EXPECT_NEAR(Interpolate_DWQB_Line_Value(r.q1[0], r.q1[1], &r.q1[2], -0.6 + 0.4 * k),
                t * b * b * std::pow(1.0 + (-0.6 + 0.4 * k), 2) / 8.0, 1e-12);
  }
  for (double v : r.q2) EXPECT_EQ(v, 0.0);
  // Transform: identity keeps, (0, 1, 1, 0) swaps.
  Transform_DWQB_Line_Shear_Flows(line, 1, 0, 0, 1);
  EXPECT_NEAR(r.q1[1], t * b * b / 2.0, 1e-12);
  Transform_DWQB_Line_Shear_Flows(line, 0, 1, 1, 0);
  EXPECT_EQ(r.q1[1], 0.0);
  EXPECT_NEAR(r.q2[1], t * b * b / 2.0, 1e-12);
  // Count 0 writes G1, G2, F only: F = L/t.
  double out[8] = {7, 7, 7, 7, 7, 7, 7, 7};
  Integrate_DWQB_Line_Shear_Flow(model, line, out, 0);
  EXPECT_NEAR(r.F, b / t, 1e-12);
  EXPECT_EQ(out[0], 7.0);
}

// A radial line through the reference point: its ordinate is the constant
// omega_0, so S(s) = omega_0 t L (1 + s)/2: S_end = omega_0 t L, deviations 0.
TEST_F(DWQB_Test, ConstantOrdinateSectorMoment) {
  const double b = 4.0, t = 0.2, w0 = 2.5;
  Build_Model(model, {{1, 0, 0}, {2, b, 0}}, {{1, 1, 2, t}});
  Prepare(model);
  DWQB_Line* line = Find_DWQB_Line(model, 1);
  DWQB_Linienergebnis& r = Record(model, 1);
  r.omega_start = w0;
  Set_DWQB_Line_Sector_Moment(model, line, 0.0, 0.0);
  EXPECT_NEAR(r.qw[1], w0 * t * b, 1e-12);
  for (int k = 2; k < 6; ++k) EXPECT_NEAR(r.qw[k], 0.0, 1e-12);
  r.q1[1] = 3.0;
  Scale_DWQB_Line_Warping_Flow(line, 0.0);
  for (double v : r.qw) EXPECT_EQ(v, 0.0);
  EXPECT_EQ(r.q1[1], 3.0);
}

// ---------------------------------------------------------------------------
// Point values

// The degree-5 polynomial through the six stations: f_start at -1, f_end at
// 1, chord + d_k at the inner stations. f = 1 .. 3, d = 0.5, -0.2, 0.7, 0.1:
// chord at -0.6: (1.6 * 1 + 0.4 * 3)/2 = 1.4, so 1.9.
TEST(DWQB_Values, Interpolation) {
  const double d[4] = {0.5, -0.2, 0.7, 0.1};
  EXPECT_NEAR(Interpolate_DWQB_Line_Value(1, 3, d, -1.0), 1.0, 1e-14);
  EXPECT_NEAR(Interpolate_DWQB_Line_Value(1, 3, d, 1.0), 3.0, 1e-14);
  EXPECT_NEAR(Interpolate_DWQB_Line_Value(1, 3, d, -0.6), 1.9, 1e-14);
  EXPECT_NEAR(Interpolate_DWQB_Line_Value(1, 3, d, -0.2), 1.8 - 0.2, 1e-14);
  EXPECT_NEAR(Interpolate_DWQB_Line_Value(1, 3, d, 0.2), 2.2 + 0.7, 1e-14);
  EXPECT_NEAR(Interpolate_DWQB_Line_Value(1, 3, d, 0.6), 2.6 + 0.1, 1e-14);
}

// Between the stations the polynomial is the one of degree 5 through them:
// for f = s^5 it is s^5 itself. f_start = -1, f_end = 1, the chord is s, and
// the deviations s_k^5 - s_k at -0.6, -0.2, 0.2, 0.6 are
// 0.52224, 0.19968, -0.19968, -0.52224.
TEST(DWQB_Values, InterpolationBetweenStationsReproducesAQuintic) {
  const double d[4] = {0.52224, 0.19968, -0.19968, -0.52224};
  const struct {
    double s, f;
  } kCases[] = {{0.0, 0.0}, {0.4, 0.01024}, {-0.8, -0.32768}, {0.9, 0.59049}, {-0.1, -0.00001}};
  for (const auto& c : kCases) EXPECT_NEAR(Interpolate_DWQB_Line_Value(-1, 1, d, c.s), c.f, 1e-14) << c.s;
}

// Area values from integrals of a unit area at the origin.
DWQB_Flaechenwerte Area_Values(double I_y, double I_z, double I_yz, double A = 1.0) {
  double P[50] = {};
  P[0] = A;
  P[5] = I_y;
  P[3] = I_z;
  P[4] = I_yz;
  DWQB_Flaechenwerte f;
  Calc_DWQB_Flaechenwerte(nullptr, P, &f);
  return f;
}

// I_yz = 0 with I_y < I_z: alpha stays 0, eta is the weaker axis.
// Strong axis at 60 deg with 10 and 2: I_y = 10 cos^2 60 + 2 sin^2 60 = 4,
// I_z = 8, I_yz = -2 sqrt 3; alpha = 60 deg > 45 deg turns to -30 deg and
// the moments swap: I_eta = 2, I_zeta = 10.
TEST(DWQB_Values, PrincipalAxes) {
  const DWQB_Flaechenwerte a = Area_Values(2.0, 5.0, 0.0);
  EXPECT_EQ(a.alpha, 0.0);
  EXPECT_EQ(a.I_eta, 2.0);
  EXPECT_EQ(a.I_zeta, 5.0);
  const DWQB_Flaechenwerte b = Area_Values(4.0, 8.0, -2.0 * std::sqrt(3.0));
  EXPECT_NEAR(b.alpha, -kPi / 6.0, 1e-12);
  EXPECT_NEAR(b.I_eta, 2.0, 1e-12);
  EXPECT_NEAR(b.I_zeta, 10.0, 1e-12);
}

TEST(DWQB_Values, SmallAreaAndZeroKappa) {
  DWQB_Teil part{};
  part.kind = kDWQB_Node_Kind;
  part.P[0] = 0.0005;
  part.P[5] = 2.0;
  part.P[3] = 3.0;
  DWQB_Flaechenwerte f;
  Calc_DWQB_Flaechenwerte(nullptr, part.P, &f);
  DWQB_Schubmittelpunkt m{};
  DWQB_Querschnittswerte q;
  ASSERT_EQ(Fill_DWQB_Querschnittswerte(&q, &part, &f, &m), 1);
  EXPECT_EQ(q.A, 0.0005);
  EXPECT_EQ(q.i_y, 0.0);
  EXPECT_EQ(q.i_z, 0.0);
  EXPECT_EQ(q.i_p, 0.0);
  // kappa 0: the shear area is the area itself.
  EXPECT_EQ(q.A_qy, 0.0005);
  EXPECT_EQ(q.A_qz, 0.0005);
  EXPECT_EQ(Fill_DWQB_Querschnittswerte(&q, nullptr, &f, &m), 0);
  EXPECT_EQ(Fill_DWQB_Querschnittswerte(nullptr, &part, &f, &m), 0);
}

TEST(DWQB_Values, PointConversion) {
  const auto owned = std::make_unique<DWQB_Modell>();
  const DWQB_Modell& model = *owned;
  double y = 0, z = 0;
  EXPECT_EQ(Convert_DWQB_Point(model, 3, 1.5, 2.5, &y, &z), 0);
  EXPECT_EQ(y, 1.5);
  EXPECT_EQ(z, 2.5);
  EXPECT_EQ(Convert_DWQB_Point(model, 0, 1.5, 2.5, &y, nullptr), 1);
  double a = 0;
  EXPECT_EQ(Convert_DWQB_Angle(model, 2, 0.3, &a), 0);
  EXPECT_EQ(a, 0.3);
  EXPECT_EQ(Calc_DWQB_Normal_Stress_Coeffs(model, 0, 0, 0, 0, 0, 0, 0, nullptr), 0);
}

}  // namespace
}  // namespace kuvo
