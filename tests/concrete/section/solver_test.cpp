#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "concrete/section/internal.h"
#include "concrete/section/solver_context.h"
#include "concrete/section/xmasque.h"
#include "section_fixture.h"

namespace kuvo {
namespace {

// Hand check after EN 1992-1-1 3.1.7 (parabola-rectangle diagram), with the
// built-in "C25/30": design strength 17 500 kN/m² reached at -2 ‰, parabola
// sigma = -17500 * x (2 - x), x = eps / -2, for -2 ‰ <= eps <= 0.
// Square 0.30 x 0.30 m centred at the origin, no reinforcement:
//   A = 0.09 m².
// Mode 2, N = -1000 kN, no moments: uniform strain eps0 with
//   0.09 * 17500 * x (2 - x) = 1000  ->  x (2 - x) = 0.634921
//   x = 1 - sqrt(1 - 0.634921) = 1 - 0.604218 = 0.395782
//   eps0 = -2 * 0.395782 = -0.7916 ‰, kappa = 0.
// Mode 3, the same N: failure at the uniform strain -2 ‰ (EN 1992-1-1
// Fig. 6.1, point C: eps_c2 = -2 ‰ for a centrically compressed section),
//   N_Rd = 0.09 * 17500 = 1575 kN, load factor 1575 / 1000 = 1.575.
// The failure solve ends when the unit resultant lies within the tolerance
// of the direction of F: with 1e-4 (no control) a plane tilted by 0.8 ‰/m
// still passes (eccentricity 0.1 mm) and gives 1.5736, 0.09 % below 1.575;
// mode 3 solves with 1e-6 and lies within 0.03 %.
struct Handrechnung : ::testing::Test {
  Querschnitt s;
  void SetUp() override {
    s.Rechteck(s.Linie("C25/30"), -0.15, -0.15, 0.30, 0.30);
  }
};

TEST_F(Handrechnung, Mode2StrainUnderAxialForce) {
  BTN_Modusvorgabe in = {{-1000.0, 0.0, 0.0, 0.0, 0.0, 0.0}};
  BTN_Modusergebnis out;
  ASSERT_EQ(Calc_BTN_Querschnitt_Modus(s.q, false, 2, &in, &out), 1);
  EXPECT_NEAR(out.v[12], -0.7916, 0.00005);
  EXPECT_NEAR(out.v[3], -1000.0, 0.01);
  EXPECT_NEAR(out.v[15], -0.7916, 0.00005);  // least concrete strain
  EXPECT_NEAR(out.v[16], -0.7916, 0.00005);  // greatest concrete strain
  EXPECT_EQ(out.v[0], -1000.0);
  EXPECT_NEAR(out.v[20], 0.0, 1e-12);
  // First sample point: a corner of the square, stress -17500 x (2 - x).
  EXPECT_NEAR(out.v[22], -1000.0 / 0.09, 0.1);
  EXPECT_NEAR(out.v[278], -0.7916, 0.00005);
}

TEST_F(Handrechnung, Mode3LoadFactor) {
  BTN_Modusvorgabe in = {{-1000.0, 0.0, 0.0, 0.0, 0.0, 0.0}};
  BTN_Modusergebnis out;
  ASSERT_EQ(Calc_BTN_Querschnitt_Modus(s.q, false, 3, &in, &out), 1);
  EXPECT_NEAR(out.v[6], 1.575, 0.0005);
  EXPECT_NEAR(out.v[12], -2.0, 0.002);
  // The least fibre strain reacts steeply on the remaining tilt (the limit
  // strain of a fully compressed section moves from -3.5 to -2 ‰).
  EXPECT_NEAR(out.v[15], -2.0, 0.01);
  EXPECT_NEAR(out.v[3], -1000.0, 0.5);
}

// Start plane of the equilibrium solve for forces without moments about the
// centroid: uniform -0.0001 ‰ (no line pre-strain).
// Start plane for forces without moments about the centroid: the uniform
// strain -0.0001 ‰. A single bar of 1 m² "BSt 500 S" at the origin (its
// centroid is exactly 0, so no rounding moment turns the start plane): the
// force of the start plane itself, N = -0.0001 * 500000 / 2.381 =
// -20.99958 kN, is met at the first evaluation.
TEST(BtnGleichgewicht, StartPlaneForZeroMoments) {
  Querschnitt s;
  s.Punkte(s.Linie("BSt 500 S"), {{0.0, 0.0}}, 1.0);
  BTN_Gleichgewichtszustand r;
  std::memset(&r, 0, sizeof r);
  const double F[4] = {-0.0001 * 500000.0 / 2.381, 0.0, 0.0, 0.0};
  BTN_Loeserkontext c;
  ASSERT_EQ(Solve_BTN_Gleichgewicht(c, s.q, F, 1.0, nullptr, &r, 0), 1);
  EXPECT_EQ(r.evaluations, 1);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.plane.eps0, -0.0001);
  EXPECT_EQ(r.plane.kappa, 0.0);
  // The solve's record keeps its reference point (the centroid) and weights.
  EXPECT_EQ(c.yr, 0.0);
  // Weights: a = 1 / A = 1, s = a N^2, k0 = sqrt(a / s) = 1 / |N|.
  EXPECT_NEAR(c.k[0], 1.0 / std::fabs(F[0]), 1e-12);
}

TEST_F(Handrechnung, BadArguments) {
  BTN_Gleichgewichtszustand r;
  std::memset(&r, 0, sizeof r);
  const double F[4] = {-1000.0, 0.0, 0.0, 0.0};
  EXPECT_EQ(Solve_BTN_Gleichgewicht(s.q, F, 1.0, nullptr, nullptr, 0), 0);
  EXPECT_EQ(Solve_BTN_Gleichgewicht(nullptr, F, 1.0, nullptr, &r, 0), 0);
  EXPECT_EQ(r.status, 1);
}

TEST_F(Handrechnung, StartFromThePlaneInTheResult) {
  BTN_Gleichgewichtszustand r;
  std::memset(&r, 0, sizeof r);
  // Start at the solution: the residual test holds at the first evaluation.
  r.plane = {0.0, -2.0 * (1.0 - std::sqrt(1.0 - 1000.0 / 1575.0)), 0.0, 0.0};
  const double F[4] = {-1000.0, 0.0, 0.0, 0.0};
  ASSERT_EQ(Solve_BTN_Gleichgewicht(s.q, F, 1.0, nullptr, &r, 1), 1);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.evaluations, 1);
}

// Failure-state flags: 2 runs only the strain-plane solve, 4 skips the
// boundary solve; with all methods the hand-check factor 1.575 comes back.
TEST_F(Handrechnung, FailureStateMethods) {
  const double F[4] = {-1000.0, 0.0, 0.0, 0.0};
  for (std::int32_t flags : {0, 2, 4}) {
    BTN_Grenzzustand g;
    std::memset(&g, 0, sizeof g);
    ASSERT_EQ(Calc_BTN_Grenzzustand(s.q, F, 1.0, nullptr, &g, flags), 1) << flags;
    EXPECT_NEAR(g.lambda, 1.575, 0.002) << flags;
  }
  // A force far below the capacity is scaled up (|F| 0.001 against the
  // reference 1575: s = 0.001 * 1575 / 0.001 = 1575); lambda refers to the
  // caller's force: 1.575 / 0.000001 = 1 575 000.
  const double tiny[4] = {-0.000001 * 1000.0, 0.0, 0.0, 0.0};
  BTN_Grenzzustand g;
  std::memset(&g, 0, sizeof g);
  ASSERT_EQ(Calc_BTN_Grenzzustand(s.q, tiny, 1.0, nullptr, &g, 0), 1);
  EXPECT_NEAR(g.lambda, 1575000.0, 2000.0);
}

TEST_F(Handrechnung, ScalingOfSmallForces) {
  const double ref[4] = {1575.0, 0.0, 0.0, 0.0};
  const double a[4] = {-1000.0, 0, 0, 0}, b[4] = {-1e-6, 0, 0, 0}, c[4] = {-0.01, 0, 0, 0}, z[4] = {};
  EXPECT_EQ(Calc_BTN_Lastskalierung(a, ref), 1.0);
  EXPECT_EQ(Calc_BTN_Lastskalierung(b, ref), 1000000.0);
  EXPECT_NEAR(Calc_BTN_Lastskalierung(c, ref), 157.5, 1e-9);
  EXPECT_EQ(Calc_BTN_Lastskalierung(z, ref), 1000000.0);
  EXPECT_EQ(Calc_BTN_Lastskalierung(z, z), 1.0);
}

// Start pair of the boundary search: t0 = 16 + 30 phi / pi with
// phi = atan2(N, |M|), limited to 1 .. 20: pure compression 1, pure tension
// 20 (16 + 15 = 31 limited), bending alone 16.
TEST_F(Handrechnung, StartParameterOfTheBoundary) {
  struct Fall {
    double N, My, t0;
  };
  for (const Fall f : {Fall{-1000, 0, 1}, Fall{1000, 0, 20}, Fall{0, 50, 16}}) {
    const double F[4] = {f.N, f.My, 0.0, 0.0};
    BTN_Grenzdehnungsparameter p;
    ASSERT_EQ(Find_BTN_Grenzdehnungsparameter(s.q, F, 1.0, 0.0, 0.0, &p), 1);
    // Concrete alone: compression has its cosine 1 at t0 (no walk needed).
    if (f.N < 0) {
      EXPECT_NEAR(p.t, f.t0, 1e-12);
    }
    EXPECT_GE(p.t, 0.0);
    EXPECT_LE(p.t, 33.0);
  }
  // For the direction basis of (1, 0, 0, 0) the complement is e1, e2, e3.
  double d[4], b1[4], b2[4], b3[4];
  const double t[4] = {1, 0, 0, 0};
  Build_BTN_Richtungsbasis(t, d, b1, b2, b3);
  EXPECT_EQ(b1[1], 1.0);
  EXPECT_EQ(b2[2], 1.0);
  EXPECT_EQ(b3[3], 1.0);
}

// F = 0: the boundary and the plane solve answer the load factor 1e10.
TEST_F(Handrechnung, ZeroForcesGiveTheCappedFactor) {
  const double F[4] = {0.0, 0.0, 0.0, 0.0};
  BTN_Bruchrandzustand b;
  std::memset(&b, 0, sizeof b);
  Solve_BTN_Bruchrand(s.q, F, 1.0, nullptr, 0.0, 0.0, &b, 0);
  EXPECT_EQ(b.lambda, 1e10);
  BTN_Grenzzustand g;
  std::memset(&g, 0, sizeof g);
  Solve_BTN_Grenzzustand(s.q, F, 1.0, nullptr, 0.0, 0.0, &g, 0, 1.0);
  EXPECT_EQ(g.lambda, 1e10);
  EXPECT_EQ(g.utilisation, 1.0);
}

// Forces beyond the capacity: the equilibrium solve fails and the fallback
// starts from the failure plane scaled by 1/(8 lambda) ... 1/lambda; the line
// pre-strain factor is 1 again afterwards.
TEST_F(Handrechnung, EquilibriumBeyondTheCapacityFails) {
  const double F[4] = {-2000.0, 0.0, 0.0, 0.0};
  BTN_Gleichgewichtszustand r;
  std::memset(&r, 0, sizeof r);
  EXPECT_EQ(Calc_BTN_Gleichgewicht(s.q, F, 1.0, nullptr, &r, 0), 0);
  EXPECT_EQ(Get_BTN_Linienvordehnungsfaktor(s.q), 1.0);
  EXPECT_GT(r.evaluations, 0);
  // Within the capacity it is solved directly.
  const double G[4] = {-1000.0, 0.0, 0.0, 0.0};
  ASSERT_EQ(Calc_BTN_Gleichgewicht(s.q, G, 1.0, nullptr, &r, 0), 1);
  EXPECT_NEAR(r.plane.eps0, -0.7916, 0.00005);
}

// Reinforced section in bending: 0.30 x 0.50 concrete "C25/30", 2 bars of
// "BSt 500 S" with 10 cm² each 0.05 m above the lower edge, moment about y
// (My = ∫ sigma z dA: a negative My stretches the lower edge).
// The equilibrium state under the failure forces / 2 is solved and its
// resultants equal the forces.
TEST(BtnGleichgewicht, ReinforcedSectionInBending) {
  Querschnitt s;
  s.Balken();
  const double F[4] = {0.0, -200.0, 0.0, 0.0};
  BTN_Grenzzustand g;
  std::memset(&g, 0, sizeof g);
  ASSERT_EQ(Calc_BTN_Grenzzustand(s.q, F, 1.0, nullptr, &g, 0), 1);
  // Hand check (EN 1992-1-1 3.1.7, parabola-rectangle, eps_cu2 -3.5 ‰):
  //   d = 0.25 + 0.20 = 0.45 m, As fyd = 20e-4 * 500000 = 1000 kN
  //   block factors at -3.5 ‰: alpha_R = 17/21 = 0.80952, k_a = 99/238 = 0.41597
  //   x = 1000 / (0.80952 * 0.30 * 17500) = 0.23529 m
  //   eps_s = 3.5 (0.45 - 0.23529) / 0.23529 = 3.19 ‰ > 2.381 ‰ (yielding)
  //   z = 0.45 - 0.41597 * 0.23529 = 0.35212 m, M_Rd = 1000 * 0.35212 = 352.12 kNm
  EXPECT_NEAR(g.lambda * 200.0, 352.12, 0.5);
  BTN_Gleichgewichtszustand r;
  std::memset(&r, 0, sizeof r);
  const double half[4] = {0.0, -0.5 * g.lambda * 200.0, 0.0, 0.0};
  ASSERT_EQ(Calc_BTN_Gleichgewicht(s.q, half, 1.0, nullptr, &r, 0), 1);
  double R[4];
  Calc_BTN_Spannungsresultierende(s.q, &r.plane, 1.0, R);
  EXPECT_NEAR(R[0], 0.0, 0.1);
  EXPECT_NEAR(R[1], half[1], 0.1);
  EXPECT_NEAR(R[2], 0.0, 0.1);
}

// Safety factor by the steel strain (DIN 1045 17.2.2): 3 ‰ or more 1.75,
// 0 or less 2.1, 1.5 ‰: 2.1 - 0.35 * 1.5 / 3 = 1.925.
TEST(BtnBemessung, SafetyFactorByTheSteelStrain) {
  EXPECT_NEAR(Calc_BTN_Sicherheitsbeiwert_Stahldehnung(0.0, 3.0), 1.75, 1e-15);
  EXPECT_EQ(Calc_BTN_Sicherheitsbeiwert_Stahldehnung(0.0, 5.0), 1.75);
  EXPECT_EQ(Calc_BTN_Sicherheitsbeiwert_Stahldehnung(0.0, 0.0), 2.1);
  EXPECT_EQ(Calc_BTN_Sicherheitsbeiwert_Stahldehnung(0.0, -1.0), 2.1);
  EXPECT_NEAR(Calc_BTN_Sicherheitsbeiwert_Stahldehnung(0.0, 1.5), 1.925, 1e-12);
  EXPECT_EQ(Calc_BTN_Sicherheitsbeiwert_Stahldehnung(1.5, 1.5), 1.5);
  const BTN_Stahlfaktorbereich r = Make_BTN_Stahlfaktorbereich(0.0, 4.0);
  EXPECT_NEAR(Calc_BTN_Stahlfaktor_Log(r, 0.0), std::log(1e-10), 1e-12);
  EXPECT_NEAR(Calc_BTN_Stahlfaktor_Exp(r, 10.0), 4.0, 1e-12);
}

// Design of the bar area for a bending moment with gamma 1.0: the scale
// factor makes the failure load factor 1.
TEST(BtnBemessung, ScaleFactorForABendingMoment) {
  Querschnitt s;
  s.Balken();
  const double F[4] = {0.0, -200.0, 0.0, 0.0};
  BTN_Bemessungsvorgabe in = {0.01, 10.0, 20e-4, 1.0};
  BTN_Bemessungsergebnis out;
  std::memset(&out, 0, sizeof out);
  ASSERT_EQ(Calc_BTN_Bemessung(s.q, F, &in, nullptr, &out, 0), 1);
  EXPECT_EQ(out.flags & 0x1000, 0);
  // About 200 / (0.42 * 500 000) = 9.5 cm², i.e. lambda about 0.5.
  EXPECT_GT(out.lambda, 0.4);
  EXPECT_LT(out.lambda, 0.6);
  BTN_Grenzzustand g;
  std::memset(&g, 0, sizeof g);
  ASSERT_EQ(Calc_BTN_Grenzzustand(s.q, F, out.lambda, nullptr, &g, 0), 1);
  EXPECT_NEAR(g.lambda, 1.0, 0.005);
  // lambda_max too small: flag 0x2.
  BTN_Bemessungsvorgabe small = {0.0, 0.1, 20e-4, 1.0};
  Calc_BTN_Bemessung(s.q, F, &small, nullptr, &out, 0);
  EXPECT_EQ(out.flags & 0x2, 0x2);
  EXPECT_EQ(out.lambda, 0.1);
}

// Solves own their working record: a solve started inside the residual of
// another (its own reference point, section and weights) leaves the outer
// solve as it was, and each gives what it gives alone, bit for bit.
// Outer: equilibrium of the square 0.30 x 0.30 "C25/30" moved to the centre
// (0.20, 0.10); the solve refers the forces to that centroid. N = -1000 kN
// through it, about the origin F = {N, zc N, -yc N, 0} = {-1000, -100, 200, 0}:
// uniform strain as in the hand check above, eps0 = -0.7916 ‰, kappa 0
// (solved to 1e-9, so that no tilt within the tolerance remains).
// Nested (in every residual evaluation of the outer solve), on the fixture's
// square centred at the origin under N = -1000 kN:
//   the failure boundary with reference point (0.05, -0.05) and the limit
//   state with (-0.10, 0.10): a moved reference point shifts R and F alike,
//   so the load factor stays 1575 / 1000 = 1.575 (within the tolerance of
//   the direction test, see above); the equilibrium (centroid 0, 0): -0.7916 ‰.
struct Mit_Einschub : BTN_Loeserkontext {
  std::function<void()> einschub;
  int einschuebe = 0;
};

void Residuen_mit_Einschub(void* context, std::int32_t* n, double* x, double* fvec, double* fjac,
                           std::int32_t* ldfjac, std::int32_t* iflag) {
  auto& m = static_cast<Mit_Einschub&>(*static_cast<BTN_Loeserkontext*>(context));
  if (*iflag == 1) {
    m.einschub();
    ++m.einschuebe;
  }
  BTN_Gleichgewicht_Residuen(context, n, x, fvec, fjac, ldfjac, iflag);
}

TEST_F(Handrechnung, NestedSolvesKeepTheirOwnReferencePoints) {
  Querschnitt aussen;
  aussen.Rechteck(aussen.Linie("C25/30"), 0.05, -0.05, 0.30, 0.30);
  const double Fa[4] = {-1000.0, -100.0, 200.0, 0.0};
  BTN_Gleichgewichtszustand allein;
  std::memset(&allein, 0, sizeof allein);
  const BTN_Iterationssteuerung fein = {1e-9, 100};
  BTN_Loeserkontext ca;
  ASSERT_EQ(Solve_BTN_Gleichgewicht(ca, aussen.q, Fa, 1.0, &fein, &allein, 0), 1);
  EXPECT_NEAR(ca.yr, 0.20, 1e-12);
  EXPECT_NEAR(ca.zr, 0.10, 1e-12);
  EXPECT_NEAR(allein.plane.eps0, -0.7916, 0.00005);
  EXPECT_NEAR(allein.plane.kappa, 0.0, 1e-6);

  const double F[4] = {-1000.0, 0.0, 0.0, 0.0};
  BTN_Bruchrandzustand b0;
  std::memset(&b0, 0, sizeof b0);
  ASSERT_EQ(Solve_BTN_Bruchrand(s.q, F, 1.0, nullptr, 0.05, -0.05, &b0, 0), 1);
  EXPECT_NEAR(b0.lambda, 1.575, 0.002);
  BTN_Grenzzustand g0;
  std::memset(&g0, 0, sizeof g0);
  ASSERT_EQ(Solve_BTN_Grenzzustand(s.q, F, 1.0, nullptr, -0.10, 0.10, &g0, 0, 1.0), 1);
  EXPECT_NEAR(g0.lambda, 1.575, 0.002);
  BTN_Gleichgewichtszustand e0;
  std::memset(&e0, 0, sizeof e0);
  ASSERT_EQ(Solve_BTN_Gleichgewicht(s.q, F, 1.0, nullptr, &e0, 0), 1);
  EXPECT_NEAR(e0.plane.eps0, -0.7916, 0.00005);

  Mit_Einschub m;
  m.einschub = [&]() {
    BTN_Bruchrandzustand b;
    std::memset(&b, 0, sizeof b);
    ASSERT_EQ(Solve_BTN_Bruchrand(s.q, F, 1.0, nullptr, 0.05, -0.05, &b, 0), 1);
    EXPECT_EQ(b.lambda, b0.lambda);
    EXPECT_EQ(b.pair.t, b0.pair.t);
    EXPECT_EQ(b.pair.angle, b0.pair.angle);
    BTN_Grenzzustand g;
    std::memset(&g, 0, sizeof g);
    ASSERT_EQ(Solve_BTN_Grenzzustand(s.q, F, 1.0, nullptr, -0.10, 0.10, &g, 0, 1.0), 1);
    EXPECT_EQ(g.lambda, g0.lambda);
    EXPECT_EQ(g.plane.eps0, g0.plane.eps0);
    BTN_Gleichgewichtszustand e;
    std::memset(&e, 0, sizeof e);
    ASSERT_EQ(Solve_BTN_Gleichgewicht(s.q, F, 1.0, nullptr, &e, 0), 1);
    EXPECT_EQ(e.plane.eps0, e0.plane.eps0);
    EXPECT_EQ(e.evaluations, e0.evaluations);
  };
  // The outer solve as Solve_BTN_Gleichgewicht runs it, with the nested
  // solves in its residual.
  const BTN_Iterationssteuerung ctl = BTN_Steuerung(&fein);
  double target[4] = {Fa[0], Fa[1], Fa[2], Fa[3]};
  BTN_Kontext_Gewichtet(m, aussen.q, 1.0, ctl.tol, target);
  BTN_Dehnungsebene start;
  Calc_BTN_Startebene(aussen.q, Fa, &start);
  double x[4];
  BTN_x_aus_Ebene(start, x);
  const BTN_Loeserlauf run = BTN_Loesen(m, Residuen_mit_Einschub, 3, x, ctl.tol, ctl.maxfev);
  const BTN_Dehnungsebene plane = BTN_Ebene_aus_x(x, 3);
  EXPECT_GT(m.einschuebe, 0);
  EXPECT_EQ(run.status, allein.status);
  EXPECT_EQ(run.evaluations, allein.evaluations);
  EXPECT_EQ(run.residual, allein.residual);
  EXPECT_EQ(plane.eps0, allein.plane.eps0);
  EXPECT_EQ(plane.kappa, allein.plane.kappa);
  EXPECT_EQ(plane.phi, allein.plane.phi);
  // The outer record still refers to its own centroid.
  EXPECT_NEAR(m.yr, 0.20, 1e-12);
  EXPECT_NEAR(m.zr, 0.10, 1e-12);
}

// Interleaved design runs with different ranges of the steel factor: the
// range belongs to the run (it used to be the last one set), so a run gives
// the same after another as alone. Hand values as in the design test
// below: about 200 / (0.42 * 500 000) = 9.5 cm², lambda about 0.5 (with
// lambda_max 10), and lambda_max 0.1 too small (flag 0x2, lambda 0.1).
TEST(BtnBemessung, InterleavedRunsKeepTheirOwnRange) {
  Querschnitt s;
  s.Balken();
  const double F[4] = {0.0, -200.0, 0.0, 0.0};
  const BTN_Bemessungsvorgabe weit = {0.01, 10.0, 20e-4, 1.0}, eng = {0.0, 0.1, 20e-4, 1.0};
  BTN_Bemessungsergebnis a0, b0;
  std::memset(&a0, 0, sizeof a0);
  std::memset(&b0, 0, sizeof b0);
  ASSERT_EQ(Calc_BTN_Bemessung(s.q, F, &weit, nullptr, &a0, 0), 1);
  Calc_BTN_Bemessung(s.q, F, &eng, nullptr, &b0, 0);
  EXPECT_GT(a0.lambda, 0.4);
  EXPECT_LT(a0.lambda, 0.6);
  EXPECT_EQ(b0.flags & 0x2, 0x2);
  EXPECT_EQ(b0.lambda, 0.1);
  for (int i = 0; i < 2; ++i) {
    BTN_Bemessungsergebnis a, b;
    std::memset(&a, 0, sizeof a);
    std::memset(&b, 0, sizeof b);
    Calc_BTN_Bemessung(s.q, F, &eng, nullptr, &b, 0);
    Calc_BTN_Bemessung(s.q, F, &weit, nullptr, &a, 0);
    EXPECT_EQ(a.lambda, a0.lambda);
    EXPECT_EQ(a.state.plane.eps0, a0.state.plane.eps0);
    EXPECT_EQ(a.state.evaluations, a0.state.evaluations);
    EXPECT_EQ(b.lambda, b0.lambda);
    EXPECT_EQ(b.flags, b0.flags);
  }
  // The direct solve, right after a run with the wide range, keeps to the
  // range of its own input: started at lambda 0.5 (near the answer of the
  // wide range), the narrow one holds it at its upper end 0.1.
  BTN_Bemessungsergebnis d;
  std::memset(&d, 0, sizeof d);
  d.lambda = 0.5;
  Solve_BTN_Bemessung(s.q, F, &eng, nullptr, &d, 0x100);
  EXPECT_NEAR(d.lambda, 0.1, 1e-12);
}

}  // namespace
}  // namespace kuvo
