#include <gtest/gtest.h>

#include <cstring>

#include "concrete/section/xmasque.h"
#include "section_fixture.h"

namespace kuvo {
namespace {

// Two bars of 1 m² at y = -1 and y = +1 with an active pre-strain block
// e = 2 + 1 y (p0 2, p1 1). Plane eps0 = 1 ‰ (all elastic, E = 209 995.8):
//   w = 0: stresses of the plane alone, N = 2 * 209995.8
//   W = ∫ sigma e dA = 209995.8 * (e(-1) + e(1)) = 209995.8 * 4
//   dN/dw = -∫ Et e dA = -209995.8 * 4, dW/dw = -∫ Et e² dA = -209995.8 * 10
TEST(BtnVordehnung, WTermsOfAPointGroup) {
  Querschnitt s;
  Set_BTN_Berechnungsschalter(s.q, 0x10000);
  Querschnittsgruppe* g = s.Punkte(s.Linie("BSt 500 S"), {{-1.0, 0.0}, {1.0, 0.0}}, 1.0);
  BTN_Vordehnung v = {2.0, 1.0, 0.0, 0x10000};
  ASSERT_EQ(Set_BTN_Gruppe_Vordehnung(s.q, g, &v), 1);
  Update_BTN_Querschnitt(s.q, 0);
  EXPECT_EQ(Check_BTN_Querschnitt_Vordehnung(s.q), 1);
  const double E = 500000.0 / 2.381;
  BTN_Dehnungsebene p = {0.0, 1.0, 0.0, 0.0};
  BTN_Spannungsresultierende T;
  // Pre-strain bit of the setting clear: W and row 4 stay 0.
  Calc_BTN_Spannungsresultierende_Tangente(s.q, &p, 1.0, &T);
  EXPECT_NEAR(T.r[0][0], 2 * E, 1e-6);
  EXPECT_EQ(T.r[0][3], 0.0);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(T.r[4][c], 0.0);
  Dehnungsbegrenzung d = {0x2000, 0.0};
  Set_BTN_Dehnungsbegrenzung(s.q, &d);
  Calc_BTN_Spannungsresultierende_Tangente(s.q, &p, 1.0, &T);
  EXPECT_NEAR(T.r[0][0], 2 * E, 1e-6);
  EXPECT_NEAR(T.r[0][3], 4 * E, 1e-6);
  EXPECT_NEAR(T.r[4][0], -4 * E, 1e-6);
  EXPECT_NEAR(T.r[4][3], -10 * E, 1e-6);
  // w = 0.1: the strain is 1 - 0.1 e: 0.9 at y = -1, 0.7 at y = +1.
  p.w = 0.1;
  double R[4];
  Calc_BTN_Spannungsresultierende(s.q, &p, 1.0, R);
  EXPECT_NEAR(R[0], 1.6 * E, 1e-6);
  // Section value S_e = ∫ e² dA = 1 + 9 = 10.
  BTN_Querschnittswerte qv;
  Calc_BTN_Querschnittswerte(s.q, 0x0fffffff, 3, &qv);
  EXPECT_NEAR(qv.v[9], 10.0, 1e-12);
  Set_BTN_Berechnungsschalter(s.q, 0);
  Calc_BTN_Querschnittswerte(s.q, 0x0fffffff, 3, &qv);
  EXPECT_EQ(qv.v[9], 0.0);
}

// The line's own pre-strain plane (words 6, 9, 10) acts in section
// coordinates whatever direction the section plane has: a bar at (1, 0)
// with the own plane 0 + 1 * y has 1 ‰, also when the integration turns the
// frame by the angle pi/2 of the section plane.
TEST(BtnVordehnung, OwnPlaneOfTheLineInATurnedFrame) {
  Querschnitt s;
  Spannungsdehnungslinie* l = s.Linie("BSt 500 S");
  l->p[8] = 1.0;  // kappa of the own plane, angle 0
  s.Punkte(l, {{1.0, 0.0}}, 1.0);
  const double E = 500000.0 / 2.381;
  for (double phi : {0.0, kPi / 2}) {
    BTN_Dehnungsebene p = {phi, 0.0, 0.0, 0.0};
    double R[4];
    Calc_BTN_Spannungsresultierende(s.q, &p, 1.0, R);
    EXPECT_NEAR(R[0], E, 1e-6) << phi;
  }
  // The factor on the lines' own planes scales it, in its own section only:
  // a second section with the same bar and own plane keeps 1 * E.
  Querschnitt t;
  Spannungsdehnungslinie* lt = t.Linie("BSt 500 S");
  lt->p[8] = 1.0;
  t.Punkte(lt, {{1.0, 0.0}}, 1.0);
  Set_BTN_Linienvordehnungsfaktor(s.q, 0.5);
  BTN_Dehnungsebene p = {0.0, 0.0, 0.0, 0.0};
  double R[4], Rt[4];
  Calc_BTN_Spannungsresultierende(s.q, &p, 1.0, R);
  Calc_BTN_Spannungsresultierende(t.q, &p, 1.0, Rt);
  EXPECT_EQ(Get_BTN_Linienvordehnungsfaktor(t.q), 1.0);
  Set_BTN_Linienvordehnungsfaktor(s.q, 1.0);
  EXPECT_NEAR(R[0], 0.5 * E, 1e-6);
  EXPECT_NEAR(Rt[0], E, 1e-6);
  // Flag 0x1000 of the setting clears the own planes.
  Dehnungsbegrenzung d = {0x1000, 0.0};
  Set_BTN_Dehnungsbegrenzung(s.q, &d);
  Calc_BTN_Spannungsresultierende(s.q, &p, 1.0, R);
  EXPECT_EQ(R[0], 0.0);
}

// Flag 1 of the failure state: method 1 starts from the plane in the result.
TEST(BtnVordehnung, FailureStateFromAGivenPlane) {
  Querschnitt s;
  s.Rechteck(s.Linie("C25/30"), -0.15, -0.15, 0.30, 0.30);
  const double F[4] = {-1000.0, 0.0, 0.0, 0.0};
  BTN_Grenzzustand g;
  std::memset(&g, 0, sizeof g);
  g.plane = {0.0, -2.0, 0.0, 0.0};  // the failure plane itself
  ASSERT_EQ(Calc_BTN_Dehnungszustand(s.q, F, 1.0, nullptr, &g, 1 | 2, 1.0), 1);
  EXPECT_EQ(g.evaluations, 1);
  EXPECT_NEAR(g.lambda, 1.575, 1e-9);
  EXPECT_EQ(g.plane.eps0, -2.0);
}

}  // namespace
}  // namespace kuvo
