#include <gtest/gtest.h>

#include <cstring>

#include "concrete/section/xmasque.h"
#include "section_fixture.h"

namespace kuvo {
namespace {

// ---------------------------------------------------------------------------
// Planes

TEST(BtnEbenen, PolarAndCartesian) {
  BTN_Dehnungsebene p = {0.0, 1.0, 2.0, 3.0}, back;
  BTN_Dehnungsebene_Kartesisch c;
  Convert_BTN_Dehnungsebene_Kartesisch(&p, &c);
  EXPECT_EQ(c.eps0, 1.0);
  EXPECT_EQ(c.kappa_y, 2.0);
  EXPECT_EQ(c.kappa_z, 0.0);
  EXPECT_EQ(c.w, 3.0);
  Convert_BTN_Dehnungsebene_Polar(&c, &back);
  EXPECT_EQ(back.phi, 0.0);
  EXPECT_EQ(back.eps0, 1.0);
  EXPECT_EQ(back.kappa, 2.0);
  EXPECT_EQ(back.w, 3.0);
  BTN_Dehnungsebene_Kartesisch d = {0.5, 0.0, -1.0, 0.0};
  Convert_BTN_Dehnungsebene_Polar(&d, &back);
  EXPECT_DOUBLE_EQ(back.phi, 1.5 * kPi);
  EXPECT_EQ(Convert_BTN_Dehnungsebene_Polar(nullptr, &back), 0);
  // Sum with the zero plane keeps the angle in (-pi, pi].
  BTN_Dehnungsebene a = {1.5 * kPi, 0.0, 1.0, 0.0}, s;
  Add_BTN_Dehnungsebene(&a, nullptr, &s);
  EXPECT_NEAR(s.phi, -kPi / 2, 1e-12);
}

// Neutral axis of (phi 0, eps0 -2, kappa 1): -2 + y = 0 at y = 2, axis angle
// pi/2. A plane without any strain is taken as negligible curvature
// (d = +1e10) instead of 0/0.
TEST(BtnEbenen, NeutralAxis) {
  Querschnitt s;
  BTN_Nulllinie a;
  BTN_Dehnungsebene p = {0.0, -2.0, 1.0, 0.0};
  ASSERT_EQ(Calc_BTN_Nulllinie(s.q, &p, &a), 1);
  EXPECT_DOUBLE_EQ(a.angle, kPi / 2);
  EXPECT_DOUBLE_EQ(a.y, 2.0);
  EXPECT_DOUBLE_EQ(a.z, 0.0);
  p = {1.75 * kPi, -2.0, 1.0, 0.0};
  Calc_BTN_Nulllinie(s.q, &p, &a);
  EXPECT_DOUBLE_EQ(a.angle, 2.25 * kPi);
  p = {0.0, -2.0, 0.0, 0.0};
  Calc_BTN_Nulllinie(s.q, &p, &a);
  EXPECT_EQ(a.y, 1e10);
  p = {0.0, 2.0, 1e-12, 0.0};
  Calc_BTN_Nulllinie(s.q, &p, &a);
  EXPECT_EQ(a.y, -1e10);
  p = {0.0, 0.0, 0.0, 0.0};
  Calc_BTN_Nulllinie(s.q, &p, &a);
  EXPECT_TRUE(std::isfinite(a.y));
  EXPECT_EQ(a.y, 1e10);
  EXPECT_EQ(a.z, 0.0);
  EXPECT_DOUBLE_EQ(a.angle, kPi / 2);
}

TEST(BtnEbenen, PointStateAboveTheLastBoundHasNoStress) {
  Querschnitt s;
  const double w[10] = {100, 100, -1, 1, 2, 0, 1, 0, 0, 0};
  Spannungsdehnungslinie* l = Create_BTN_Spannungsdehnungslinie(1, 2, nullptr, w);
  Add_BTN_Spannungsdehnungslinie(s.q, l);
  Querschnittsgruppe* g = s.Punkte(l, {{0, 0}}, 1.0);
  Update_BTN_Querschnitt(s.q, 0);
  l->nseg = 2;  // cut the law off above its second segment (ub = 1)
  double sigma = -1.0, eps = -1.0;
  BTN_Dehnungsebene p = {0.0, 0.5, 0.0, 0.0};
  Calc_BTN_Punkt_Zustand(s.q, g, &p, 0, 0, nullptr, &sigma);
  EXPECT_DOUBLE_EQ(sigma, 50.0);
  p.eps0 = 1.5;
  Calc_BTN_Punkt_Zustand(s.q, g, &p, 0, 0, &eps, &sigma);
  EXPECT_EQ(sigma, 0.0);
  EXPECT_EQ(eps, 1.5);
}

// ---------------------------------------------------------------------------
// Section values of a rectangle b x h with its lower left corner at the
// origin: A = b h, ys = b/2, zs = h/2, Iyy0 = b h^3 / 3, Izz0 = b^3 h / 3,
// Iyz0 = b^2 h^2 / 4, I1 = b h^3 / 12, I2 = b^3 h / 12, alpha = 0.
TEST(BtnQuerschnittswerte, Rectangle) {
  struct Fall {
    double b, h;
  };
  for (const Fall f : {Fall{2.0, 1.0}, Fall{0.3, 0.5}, Fall{1.0, 1.0}}) {
    Querschnitt s;
    s.Rechteck(s.Linie("B35"), 0, 0, f.b, f.h);
    BTN_Querschnittswerte v;
    ASSERT_EQ(Calc_BTN_Querschnittswerte(s.q, 0x0fffffff, 0, &v), 1);
    const double b = f.b, h = f.h;
    EXPECT_NEAR(v.v[0], b * h, 1e-12);
    EXPECT_NEAR(v.v[1], b / 2, 1e-12);
    EXPECT_NEAR(v.v[2], h / 2, 1e-12);
    EXPECT_NEAR(v.v[3], b * h * h * h / 3, 1e-12);
    EXPECT_NEAR(v.v[4], b * b * b * h / 3, 1e-12);
    EXPECT_NEAR(v.v[5], b * b * h * h / 4, 1e-12);
    EXPECT_NEAR(v.v[6], b * h * h * h / 12, 1e-12);
    EXPECT_NEAR(v.v[7], b * b * b * h / 12, 1e-12);
    EXPECT_NEAR(v.v[8], 0.0, 1e-12);
    // Level 1 leaves the second moments at 0.
    Calc_BTN_Querschnittswerte(s.q, 0x0fffffff, 1, &v);
    EXPECT_EQ(v.v[3], 0.0);
    EXPECT_EQ(v.v[6], 0.0);
  }
}

// A 2 x 1 rectangle turned by 30°: about the long side's direction
// I = 2 * 1^3 / 12 = 1/6, across it 2^3 * 1 / 12 = 2/3. At 60° the long side
// lies beyond 45°, so the first axis is the short side's at -30°.
TEST(BtnQuerschnittswerte, PrincipalAxesOfATurnedRectangle) {
  struct Fall {
    double turn_deg, alpha_deg, I1, I2;
  };
  for (const Fall f : {Fall{30, 30, 1.0 / 6, 2.0 / 3}, Fall{60, -30, 2.0 / 3, 1.0 / 6}}) {
    Querschnitt s;
    const double a = f.turn_deg * kPi / 180, c = std::cos(a), sn = std::sin(a);
    auto P = [&](double u, double v) { return std::make_pair(u * c - v * sn, u * sn + v * c); };
    s.Polygon(s.Linie("B35"), {P(0, 0), P(2, 0), P(2, 1), P(0, 1)});
    BTN_Querschnittswerte v;
    Calc_BTN_Querschnittswerte(s.q, 1, 2, &v);
    EXPECT_NEAR(v.v[8] * 180 / kPi, f.alpha_deg, 1e-9);
    EXPECT_NEAR(v.v[6], f.I1, 1e-12);
    EXPECT_NEAR(v.v[7], f.I2, 1e-12);
  }
}

TEST(BtnQuerschnittswerte, RingSelectionAndWeights) {
  Querschnitt s;
  Spannungsdehnungslinie* c = s.Linie("B35");
  s.Kreis(c, 1, 2, 2.0);
  s.Kreis(c, 1, 2, -1.0);
  Querschnittsgruppe* bars = s.Punkte(s.Linie("BSt 500 S"), {{0, 0}, {2, 0}}, 0.5, 1);
  BTN_Querschnittswerte v;
  Calc_BTN_Querschnittswerte(s.q, 1, 2, &v);
  EXPECT_NEAR(v.v[0], kPi * (4 - 1), 1e-12);
  EXPECT_NEAR(v.v[1], 1.0, 1e-12);
  EXPECT_NEAR(v.v[2], 2.0, 1e-12);
  // Ring: exactly I = pi (R^4 - r^4) / 4 = 15 pi / 4 = 11.781. The second
  // moments of a disc come from the 5-point rule in the angle, which gives
  // 0.7723064 r^4 instead of pi/4 r^4 (see the unit disc below), and the
  // shift by the centroid uses the exact area: 15 * 0.7723064 = 11.5846,
  // plus 4 * (3.1416894 - pi) * (4 - 1) = 0.0014 from the shift; the rule's
  // product moment 6 * (3.1416894 - pi) turns the principal axes a little
  // (a few 1e-4 more).
  EXPECT_NEAR(v.v[6], 15 * 0.7723064 + 12 * (3.1416894 - kPi), 5e-4);
  Calc_BTN_Querschnittswerte(s.q, 2, 1, &v);
  EXPECT_NEAR(v.v[0], 1.0, 1e-12);
  EXPECT_NEAR(v.v[1], 1.0, 1e-12);
  Calc_BTN_Querschnittswerte(s.q, 4, 1, &v);
  EXPECT_EQ(v.v[0], 0.0);
  BTN_Gruppenfaktor zero = {1, 0.0};
  Set_BTN_Gruppe_Faktor(bars, &zero);
  Calc_BTN_Querschnittswerte(s.q, 2, 1, &v);
  EXPECT_EQ(v.v[0], 0.0);
}

// ---------------------------------------------------------------------------
// Kernels

Spannungsdehnungslinie Linie_Ein_Segment(int kind, double a, double b, double eps0, double kappa) {
  Spannungsdehnungslinie l;
  std::memset(&l, 0, sizeof l);
  l.nseg = 1;
  l.seg[0] = {0.0, kBTN_BIG, 0.0, 0.0, a, b, 1.0, 1.0, kind};
  l.wirksam = {0.0, eps0, kappa, 0.0};
  return l;
}

// Unit disc at the origin, stress = strain = y': N = 0, Mz = -∫ y² dA =
// -pi/4 exactly; the 5-point rule in the angle gives -0.7723064, and for the
// eps0 row N = ∫ 1 dA = pi it gives 3.1416894. With a constant segment the
// closed form gives the area pi exactly.
TEST(BtnKernel, UnitDisc) {
  Querschnittsknoten* m = Create_BTN_Querschnittsknoten(0, 0, 0);
  Spannungsdehnungslinie lin = Linie_Ein_Segment(1, 0.0, 1.0, 0.0, 1.0);
  BTN_Spannungsresultierende R;
  std::memset(&R, 0, sizeof R);
  Integrate_BTN_Kreis(nullptr, &lin, m, 1.0, 1.0, &R, 3);
  EXPECT_NEAR(R.r[0][0], 0.0, 1e-12);
  EXPECT_NEAR(R.r[0][2], -0.7723064, 1e-7);
  EXPECT_NEAR(R.r[1][0], 3.1416894, 1e-7);
  Spannungsdehnungslinie one = Linie_Ein_Segment(0, 1.0, 0.0, 1.0, 0.0);
  std::memset(&R, 0, sizeof R);
  Integrate_BTN_Kreis(nullptr, &one, m, 1.0, 1.0, &R, 3);
  EXPECT_DOUBLE_EQ(R.r[0][0], kPi);
  // Discs r and -r at one centre cancel in every entry.
  std::memset(&R, 0, sizeof R);
  Integrate_BTN_Kreis(nullptr, &lin, m, 1.0, 1.0, &R, 3);
  Integrate_BTN_Kreis(nullptr, &lin, m, -1.0, 1.0, &R, 3);
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_EQ(R.r[r][c], 0.0) << r << c;
  Destroy_BTN_Querschnittsknoten(m);
}

// A piecewise law split at its bounds: the rectangle 2 x 1 (y' 0..2) under
// eps = y' with stress min(eps, 1) (kind 1 to 1, then constant 1):
// N = ∫0^1 y dy + ∫1^2 1 dy = 0.5 + 1 = 1.5, -Mz = ∫ sigma y = 1/3 + 1.5 =
// 11/6, My = ∫ sigma z = N * 0.5 = 0.75; tangent rows: dN/deps0 = 1 (the
// elastic part), dN/dkappa_y = ∫0^1 y dy = 0.5.
TEST(BtnKernel, PolygonSplitAtTheSegmentBounds) {
  Querschnitt s;
  Querschnittsgruppe* g = s.Rechteck(s.Linie("B35"), 0, 0, 2, 1);
  Update_BTN_Querschnitt(s.q, 0);
  Spannungsdehnungslinie l;
  std::memset(&l, 0, sizeof l);
  l.nseg = 2;
  l.seg[0] = {0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1};
  l.seg[1] = {0.0, kBTN_BIG, 0.0, 0.0, 1.0, 0.0, 1.0, 0.0, 0};
  l.wirksam = {0.0, 0.0, 1.0, 0.0};
  BTN_Spannungsresultierende R;
  std::memset(&R, 0, sizeof R);
  Integrate_BTN_Flaeche(nullptr, &l, g, 1.0, &R, 3);
  EXPECT_NEAR(R.r[0][0], 1.5, 1e-12);
  EXPECT_NEAR(R.r[0][2], -11.0 / 6, 1e-12);
  EXPECT_NEAR(R.r[0][1], 0.75, 1e-12);
  EXPECT_NEAR(R.r[1][0], 1.0, 1e-12);
  EXPECT_NEAR(R.r[2][0], 0.5, 1e-12);
  // Clockwise: the same with the opposite sign; mode 1 leaves the rows.
  Querschnitt s2;
  Querschnittsgruppe* cw = s2.Polygon(s2.Linie("B35"), {{0, 0}, {0, 1}, {2, 1}, {2, 0}});
  Update_BTN_Querschnitt(s2.q, 0);
  std::memset(&R, 0, sizeof R);
  Integrate_BTN_Flaeche(nullptr, &l, cw, 1.0, &R, 1);
  EXPECT_NEAR(R.r[0][0], -1.5, 1e-12);
  EXPECT_EQ(R.r[1][0], 0.0);
}

// ---------------------------------------------------------------------------
// Resultants

TEST(BtnResultierende, TurnedPlaneOnASquare) {
  Querschnitt s;
  s.Rechteck(s.Linie("B35"), -0.5, -0.5, 1, 1);
  BTN_Dehnungsebene p0 = {0.0, -1.0, 2.0, 0.0}, p90 = {kPi / 2, -1.0, 2.0, 0.0};
  double R0[4], R90[4];
  ASSERT_EQ(Calc_BTN_Spannungsresultierende(s.q, &p0, 1.0, R0), 1);
  ASSERT_EQ(Calc_BTN_Spannungsresultierende(s.q, &p90, 1.0, R90), 1);
  EXPECT_NEAR(R90[0], R0[0], 1e-9);
  EXPECT_NEAR(R90[1], -R0[2], 1e-9);
  EXPECT_NEAR(R90[2], R0[1], 1e-9);
  EXPECT_DOUBLE_EQ(s.q->frame.alpha, 0.0);
}

// Scalable steel: a steel group with selector 1 scales with D, one with
// selector 0 and the concrete do not. Bars of 1 cm² at eps = 1 ‰:
// 209 995.8 kN/m² * 1e-4 m² = 20.99958 kN each.
TEST(BtnResultierende, SteelScaleFactorAndZeroWeight) {
  Querschnitt s;
  Spannungsdehnungslinie* st = s.Linie("BSt 500 S");
  s.Punkte(st, {{0, 0}}, 1e-4, 1);
  Querschnittsgruppe* fixed = s.Punkte(st, {{0, 0}}, 1e-4, 0);
  BTN_Dehnungsebene p = {0.0, 1.0, 0.0, 0.0};
  double R[4];
  Calc_BTN_Spannungsresultierende(s.q, &p, 2.0, R);
  EXPECT_NEAR(R[0], 3 * 20.99958, 1e-4);
  BTN_Gruppenfaktor zero = {0, 0.0};
  Set_BTN_Gruppe_Faktor(fixed, &zero);
  EXPECT_EQ(Calc_BTN_Spannungsresultierende(s.q, &p, 2.0, R), 1);
  EXPECT_NEAR(R[0], 2 * 20.99958, 1e-4);
}

TEST(BtnResultierende, FactorsKeepTheJacobianRegular) {
  Querschnitt s;
  s.Rechteck(s.Linie("BSt 500 S"), -0.5, -0.5, 1, 1);
  BTN_Dehnungsebene p = {0.3, -1.0, 1.0, 0.0};
  BTN_Spannungsresultierende T;
  const double f[4] = {1, 0, 1, 1};
  Set_BTN_Resultantenfaktoren(s.q, f);
  Calc_BTN_Spannungsresultierende_Tangente(s.q, &p, 1.0, &T);
  EXPECT_EQ(T.r[0][1], 0.0);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(T.r[3][c], c == 1 ? 1e-6 : 0.0);
  for (int r = 1; r < 5; ++r) {
    if (r != 3) {
      EXPECT_EQ(T.r[r][1], 0.0);
    }
  }
  double buf[4];
  EXPECT_EQ(Get_BTN_Resultantenfaktoren(s.q, buf), buf);
  EXPECT_EQ(buf[1], 0.0);
  // The factors belong to their section: a second one, a bar of 1 m²
  // "BSt 500 S" at the origin, keeps its unfactored N under the uniform
  // -0.0001 ‰: N = -0.0001 * 500000 / 2.381 = -20.99958 kN.
  Querschnitt t;
  t.Punkte(t.Linie("BSt 500 S"), {{0.0, 0.0}}, 1.0);
  EXPECT_EQ(Get_BTN_Resultantenfaktoren(t.q, buf), nullptr);
  const double g[4] = {0.5, 1, 1, 1};
  Set_BTN_Resultantenfaktoren(s.q, g);
  BTN_Dehnungsebene u = {0.0, -0.0001, 0.0, 0.0};
  double N[4];
  ASSERT_EQ(Calc_BTN_Spannungsresultierende(t.q, &u, 1.0, N), 1);
  EXPECT_NEAR(N[0], -0.0001 * 500000.0 / 2.381, 1e-9);
  Set_BTN_Resultantenfaktoren(s.q, nullptr);
  EXPECT_EQ(Get_BTN_Resultantenfaktoren(s.q, buf), nullptr);
  EXPECT_EQ(buf[1], 1.0);
  // Sums of records.
  BTN_Spannungsresultierende z;
  std::memset(&z, 1, sizeof z);
  EXPECT_EQ(Add_BTN_Spannungsresultierende(nullptr, nullptr, &z), 1);
  EXPECT_EQ(z.r[4][3], 0.0);
}

// Tension and compression of a 1 x 1 concrete square with a bar of 10 cm² at
// z = -0.4 under eps = -2 + 4 z... here with the plane along y: the bar at
// y = 0.4 stretched 1 ‰, the concrete compressed.
TEST(BtnResultierende, TensionAndCompressionResultants) {
  Querschnitt s;
  s.Rechteck(s.Linie("B35"), -0.5, -0.5, 1, 1);
  s.Punkte(s.Linie("BSt 500 S"), {{0.4, 0.0}}, 10e-4);
  BTN_Dehnungsebene p = {0.0, -1.0, 5.0, 0.0};  // eps(0.4) = 1 ‰, eps(-0.5) = -3.5 ‰
  double out[6];
  ASSERT_EQ(Calc_BTN_Zug_Druck_Resultierende(s.q, &p, 1.0, out), 1);
  EXPECT_NEAR(out[0], 209.9958, 1e-3);
  EXPECT_NEAR(out[1], 0.4, 1e-12);
  EXPECT_NEAR(out[2], 0.0, 1e-12);
  EXPECT_LT(out[3], 0.0);
  EXPECT_LT(out[4], 0.0);
  // A plane in compression everywhere has no tension part.
  BTN_Dehnungsebene c = {0.0, -1.0, 0.0, 0.0};
  Calc_BTN_Zug_Druck_Resultierende(s.q, &c, 1.0, out);
  EXPECT_EQ(out[0], 0.0);
  EXPECT_EQ(out[1], 0.0);
  EXPECT_EQ(out[2], 0.0);
}

// ---------------------------------------------------------------------------
// Limit strains: concrete 0.4 x 0.5 (y' -0.2 .. 0.2), bar at y' = 0.15,
// direction 0 (towards the bar), d1 -3.5, d2 -2, d4 5.
TEST(BtnGrenzdehnungen, LimitPlanesOverT) {
  Querschnitt s;
  s.Rechteck(s.Linie("B35"), -0.2, -0.25, 0.4, 0.5);
  s.Punkte(s.Linie("BSt 500 S"), {{0.15, 0.0}}, 1e-4);
  struct Fall {
    double t;
    double y1, e1, y2, e2;  // two points of the expected plane
  };
  const Fall faelle[] = {
      {0, -0.2, -2.0, 0.2, -2.0},  {-1, -0.2, -2.0, 0.2, -2.0}, {5, -0.2, -3.5, 0.2, 0.0},
      {16, -0.2, -3.5, 0.15, 5.0}, {33, -0.2, 5.0, 0.15, 5.0},  {40, -0.2, 5.0, 0.15, 5.0},
      {5.5, -0.2, -3.5, 0.175, 0.0},
  };
  for (const Fall& f : faelle) {
    BTN_Grenzdehnungsparameter par = {0.0, f.t};
    BTN_Dehnungsebene p;
    ASSERT_EQ(Calc_BTN_Grenzdehnungsebene(s.q, &par, &p), 1);
    EXPECT_NEAR(p.eps0 + p.kappa * f.y1, f.e1, 1e-12) << f.t;
    EXPECT_NEAR(p.eps0 + p.kappa * f.y2, f.e2, 1e-12) << f.t;
  }
  // Plane through -3.5 at the least concrete fibre and 5 at the steel.
  const double edge[3] = {0.0, -3.5, 5.0};
  BTN_Dehnungsebene p;
  ASSERT_EQ(Calc_BTN_Dehnungsebene_aus_Randdehnungen(s.q, edge, 0, &p), 1);
  EXPECT_NEAR(p.eps0 - 0.2 * p.kappa, -3.5, 1e-12);
  EXPECT_NEAR(p.eps0 + 0.15 * p.kappa, 5.0, 1e-12);
  const double back[3] = {0.0, 5.0, -3.5};
  Calc_BTN_Dehnungsebene_aus_Randdehnungen(s.q, back, 0, &p);
  EXPECT_LT(p.kappa, 0.0);
}

// Utilisation: steel at 2.5 ‰ with d4 = 5 gives 0.5; a concrete section
// compressed everywhere with its least compressed fibre at 0 has eps_lo / d1.
TEST(BtnGrenzdehnungen, Utilisation) {
  Querschnitt s;
  s.Rechteck(s.Linie("B35"), -0.2, -0.25, 0.4, 0.5);
  s.Punkte(s.Linie("BSt 500 S"), {{0.15, 0.0}}, 1e-4);
  BTN_Dehnungsausnutzung u;
  BTN_Dehnungsebene p = {0.0, 0.0, 2.5 / 0.15, 0.0};  // steel 2.5, concrete -3.33 .. 3.33
  ASSERT_EQ(Calc_BTN_Dehnungsausnutzung(s.q, &p, &u), 1);
  EXPECT_NEAR(u.v[2], (2.5 / 0.15 * 0.2) / 3.5, 1e-12);
  Querschnitt c;
  c.Rechteck(c.Linie("B35"), -0.2, -0.25, 0.4, 0.5);
  p = {0.0, -1.4, 7.0, 0.0};  // -2.8 at -0.2, 0 at +0.2
  Calc_BTN_Dehnungsausnutzung(c.q, &p, &u);
  EXPECT_NEAR(u.v[2], 2.8 / 3.5, 1e-12);
  // Uniform -2 ‰ is exactly utilised (EN 1992-1-1 Fig. 6.1, point C).
  p = {0.0, -2.0, 0.0, 0.0};
  Calc_BTN_Dehnungsausnutzung(c.q, &p, &u);
  EXPECT_NEAR(u.v[2], 1.0, 1e-12);
}

}  // namespace
}  // namespace kuvo
