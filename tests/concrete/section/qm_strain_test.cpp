// Strain state of a check section under given N and M.
#include <gtest/gtest.h>

#include <cmath>

#include "common/ttool.h"
#include "concrete/section/qm.h"
#include "qm_fixture.h"

namespace kuvo {
namespace {

// Default rectangle 0.20 x 1.00, fc = 17 500 kN/m², parabola to -2 ‰.
//   N = -2833.333, M = 47.619 are the resultants of -3.5 ‰ at the top and
//   0 at the bottom (see the resultant test): that plane is the state.
//   N = -1000, M = 0: uniform strain with 17 500·0.2·(1 - (1 - η)²) = 1000,
//   (1 - η)² = 0.714286, η = 0.154846, ε = -0.30969 ‰.
TEST(QmDehnungszustand, HandCheckedStates) {
  Qm q;
  Init_Qm_Defaults(&q);
  struct Case {
    double N, M, ea, eb;
  } cases[] = {
      {-2833.3333333, 47.6190476, -0.0035, 0.0},
      {-1000.0, 0.0, -0.000309691, -0.000309691},
  };
  for (const Case& c : cases) {
    double ea = 0, eb = 0;
    int auswertungen = 0;
    EXPECT_EQ(Calc_Qm_Dehnungszustand(&q, nullptr, nullptr, 0, c.N, c.M, 0, &ea, &eb, &auswertungen), 0);
    EXPECT_NEAR(ea, c.ea, 2e-6) << c.N;
    EXPECT_NEAR(eb, c.eb, 2e-6) << c.N;
    EXPECT_GT(auswertungen, 0);
  }
}

// The residual test stops the driver at a trial point; the state returned
// is that point, whose residuals meet the tolerance 0.0025, not the last
// accepted iterate before it.
TEST(QmDehnungszustand, ReturnsThePointWhereTheResidualTestStopped) {
  Qm q;
  Init_Qm_Defaults(&q);
  const double As[2] = {5e-4, 5e-4};
  const double z[2] = {0.03, 0.17};
  double ea = 0, eb = 0;
  ASSERT_EQ(Calc_Qm_Dehnungszustand(&q, As, z, 2, -800.0, 30.0, 0, &ea, &eb), 0);
  double N, M;
  Calc_Qm_Spannungsresultierende(&q, As, z, 2, ea, eb, 0, &N, &M);
  EXPECT_LE(std::hypot(N + 800.0, M - 30.0), 0.0025);

  // The solve itself: the residual norm handed back is that of the point.
  double x0, x1, res;
  int ev, code;
  const Qm_Dehnung_Aufgabe aufgabe{&q, As, z, 2, 0};
  EXPECT_EQ(Solve_Qm_Dehnungszustand(aufgabe, -800.0, 30.0, -0.0001, 0.0001, 1000, 0.0025, 1.0, &x0, &x1, &ev, &res,
                                     &code),
            1);
  EXPECT_EQ(code, 0);
  Calc_Qm_Spannungsresultierende(&q, As, z, 2, x0 - x1, x0 + x1, 0, &N, &M);
  EXPECT_NEAR(std::hypot(N + 800.0, M - 30.0), res, 1e-9);
  EXPECT_LE(res, 0.0025);
}

// Two sections computed alternately give what each gives alone: no state of
// a solve, a search or a limit state outlives its call. The hand values of
// the tests above:
//   A  default rectangle, N = -2833.333, M = 47.619: εa = -3.5 ‰, εb = 0;
//   B  two bars of 5 cm², pure tension 100 kN: ε = 100/(2.1e8·1e-3)
//      = 0.47619 ‰ both edges;
//   C  the EN 1992-1-1 rectangle 25 × 60 with 12 cm² (limit-state tests):
//      pure bending 150 kNm, λ = 237.6/150 = 1.584.
TEST(QmDehnungszustand, InterleavedSectionsGiveTheirOwnResults) {
  Qm a;
  Init_Qm_Defaults(&a);
  Qm b;
  Init_Qm_Defaults(&b);
  const double As[2] = {5e-4, 5e-4};
  const double z[2] = {0.03, 0.17};
  Qm_Material m;
  Qm c;
  Make_Qm_Rechteck(&c, 25, 60, 5, 5, &m.s);
  c.As[0] = 12e-4;
  struct Ergebnis {
    int status = 0;
    double ea = 0, eb = 0, lambda = 0;
    int auswertungen = 0;
    bool operator==(const Ergebnis&) const = default;
  };
  auto A = [&] {
    Ergebnis r;
    r.status = Calc_Qm_Dehnungszustand(&a, nullptr, nullptr, 0, -2833.3333333, 47.6190476, 0, &r.ea, &r.eb,
                                       &r.auswertungen);
    return r;
  };
  auto B = [&] {
    Ergebnis r;
    r.status = Calc_Qm_Dehnungszustand(&b, As, z, 2, 100.0, 0.0, 0, &r.ea, &r.eb, &r.auswertungen);
    return r;
  };
  auto C = [&] {
    Ergebnis r;
    Qm_Grenz_Protokoll p;
    r.status = Calc_Qm_Grenzzustand(&c, nullptr, nullptr, 0, 0.0, 150.0, 0, &r.lambda, &r.ea, &r.eb, &p);
    r.auswertungen = p.auswertungen;
    return r;
  };
  const Ergebnis a0 = A(), b0 = B(), c0 = C();
  EXPECT_EQ(a0.status, 0);
  EXPECT_NEAR(a0.ea, -0.0035, 2e-6);
  EXPECT_NEAR(a0.eb, 0.0, 2e-6);
  EXPECT_EQ(b0.status, 0);
  EXPECT_NEAR(b0.ea, 100.0 / (2.1e8 * 1e-3), 1e-7);
  EXPECT_NEAR(b0.eb, 100.0 / (2.1e8 * 1e-3), 1e-7);
  EXPECT_EQ(c0.status, 0);
  EXPECT_NEAR(c0.lambda, 1.584, 0.002);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(B(), b0) << i;
    EXPECT_EQ(C(), c0) << i;
    EXPECT_EQ(A(), a0) << i;
  }
}

// Pure tension on two bars of 5 cm² (default steel E = 2.1e8): uniform
// ε = 100/(2.1e8·10e-4) = 0.47619 ‰.
TEST(QmDehnungszustand, PureTensionOnTheBars) {
  Qm q;
  Init_Qm_Defaults(&q);
  const double As[2] = {5e-4, 5e-4};
  const double z[2] = {0.03, 0.17};
  double ea = 0, eb = 0;
  EXPECT_EQ(Calc_Qm_Dehnungszustand(&q, As, z, 2, 100.0, 0.0, 0, &ea, &eb), 0);
  EXPECT_NEAR(ea, 100.0 / (2.1e8 * 1e-3), 1e-7);
  EXPECT_NEAR(eb, 100.0 / (2.1e8 * 1e-3), 1e-7);
}

// Uniform compression of the plain rectangle carries at most 3500 kN
// (every strain beyond -2 ‰). N = -3510 lies 0.3 % beyond: no state, the
// limit state (-2 ‰, λ = 0.99715) is within 0.5 % and reported as found;
// N = -3600 (λ = 0.972) is a failure with the limit-state strains.
TEST(QmDehnungszustand, LoadBeyondTheCapacity) {
  Qm q;
  Init_Qm_Defaults(&q);
  double ea = 0, eb = 0;
  EXPECT_EQ(Calc_Qm_Dehnungszustand(&q, nullptr, nullptr, 0, -3510.0, 0.0, 0, &ea, &eb), 0);
  EXPECT_NEAR(ea, -0.002, 1e-6);
  EXPECT_NEAR(eb, -0.002, 1e-6);
  EXPECT_EQ(Calc_Qm_Dehnungszustand(&q, nullptr, nullptr, 0, -3600.0, 0.0, 0, &ea, &eb), 1);
  EXPECT_NEAR(ea, -0.002, 1e-6);
}

// Compressed-edge limit: 1.001·εcu passes, 1.002·εcu is flagged (2). The
// loads are the resultants of the planes top -3.5035 / -3.507 ‰, bottom
// +1 ‰ (5 cm² at 0.16 keep the state unique).
TEST(QmDehnungszustand, ConcreteLimitWithTolerance) {
  Qm q;
  Init_Qm_Defaults(&q);
  const double As[2] = {1e-6, 5e-4};
  const double z[2] = {0.03, 0.16};
  struct Case {
    double top;
    int status;
  } cases[] = {{-0.0035 * 1.0005, 0}, {-0.0035 * 1.002, 2}};
  for (const Case& c : cases) {
    double N, M, ea, eb;
    Calc_Qm_Spannungsresultierende(&q, As, z, 2, c.top, 0.001, 0, &N, &M);
    EXPECT_EQ(Calc_Qm_Dehnungszustand(&q, As, z, 2, N, M, 0, &ea, &eb), c.status) << c.top;
    EXPECT_NEAR(ea, c.top, 2e-5);
  }
}

// Tension on the default rectangle 0.20 x 1.00 without steel. Without a
// tensile branch of the concrete no strain state carries N = 100: the
// search fails as at its evaluation limit and hands back the limit state.
// With the branch fct = 2200 kN/m² reached linearly at 0.1 ‰ (held up to
// 0.2 ‰) the state is uniform: σ = 100/0.2 = 500 kN/m²,
// ε = 500/2200 · 0.1 ‰ = 0.022727 ‰.
TEST(QmDehnungszustand, TensionWithoutSteel) {
  Qm q;
  Init_Qm_Defaults(&q);
  q.nAs = 0;
  double ea = 1, eb = 1, lambda = 0, la = 0, lb = 0;
  EXPECT_GT(Search_Qm_Dehnungszustand(&q, nullptr, nullptr, 0, 100.0, 0.0, 0, &ea, &eb), 0);
  Calc_Qm_Grenzzustand(&q, nullptr, nullptr, 0, 100.0, 0.0, 0, &lambda, &la, &lb);
  EXPECT_EQ(ea, uRound_(la, 10));
  EXPECT_EQ(eb, uRound_(lb, 10));
  int auswertungen = 0;
  EXPECT_EQ(Calc_Qm_Dehnungszustand(&q, nullptr, nullptr, 0, 100.0, 0.0, 0, &ea, &eb, &auswertungen), 1);
  // The solver's tries and the limit state, not a search to its limit of
  // 50 000 evaluations.
  EXPECT_LT(auswertungen, 1000);

  q.Beton.fct = 2200.0;
  q.Beton.epsCt = 0.0001;
  q.Beton.epsCtu = 0.0002;
  EXPECT_EQ(Calc_Qm_Dehnungszustand(&q, nullptr, nullptr, 0, 100.0, 0.0, 0, &ea, &eb), 0);
  EXPECT_NEAR(ea, 0.0000227273, 2e-8);
  EXPECT_NEAR(eb, 0.0000227273, 2e-8);
}

TEST(QmDehnungszustand, SearchFindsTheStateDirectly) {
  Qm q;
  Init_Qm_Defaults(&q);
  double ea = 0, eb = 0;
  EXPECT_EQ(Search_Qm_Dehnungszustand(&q, nullptr, nullptr, 0, -1000.0, 0.0, 0, &ea, &eb), 0);
  EXPECT_NEAR(ea, -0.000309691, 2e-6);
  EXPECT_NEAR(eb, -0.000309691, 2e-6);
}

}  // namespace
}  // namespace kuvo

namespace kuvo {
namespace {

// More bars than the tables hold are refused with a positive code before
// anything is written.
TEST(QmStaebe, TooManyBarsAreRefusedEverywhere) {
  Qm q;
  Init_Qm_Defaults(&q);
  double As[65] = {}, z[65] = {};
  double ea = 1, eb = 1;
  EXPECT_EQ(Calc_Qm_Dehnungszustand(&q, As, z, 65, -100.0, 0.0, 0, &ea, &eb), kQm_Zu_Viele_Staebe);
  EXPECT_EQ(Search_Qm_Dehnungszustand(&q, As, z, 65, -100.0, 0.0, 0, &ea, &eb), kQm_Zu_Viele_Staebe);
  q.nAs = 51;
  Qm_Ergebnis e;
  Qm_Zusatzstaebe bars;
  EXPECT_EQ(Calc_Qm_Bemessung(&q, -100.0, 10.0, 0.0, 0, &e, bars), kQm_Zu_Viele_Staebe);
  EXPECT_EQ(e.AsGesamt, -1.0);
  EXPECT_EQ(e.zBetonkraft, -1.0);
}

}  // namespace
}  // namespace kuvo
