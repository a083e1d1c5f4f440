// Reinforcement design of a check section.
#include <gtest/gtest.h>

#include <cmath>

#include "concrete/section/qm.h"
#include "qm_fixture.h"

namespace kuvo {
namespace {

// Hand check after EN 1992-1-1, rectangle b = 0.25, h = 0.60, d = 0.55,
// fcd = 11.333 MN/m², fyd = 434.78 MN/m², M = 200 kNm, N = 0, γ = 1.0.
//   Stress block at εcu2 = -3.5 ‰: αR = 0.8095, ka = 0.416.
//   0.8095·0.25·11 333·x·(0.55 - 0.416·x) = 200
//   954.1 x² - 1261.4 x + 200 = 0  ->  x = 0.18422 m.
//   εs = 3.5 ‰·(0.55 - 0.18422)/0.18422 = 6.95 ‰ (yielding, within 25 ‰).
//   As1 = 0.8095·0.25·11 333·0.18422/434 780 = 9.72 cm²; no compression
//   reinforcement (x/d = 0.335).
struct QmBemessung : ::testing::Test {
  Qm_Material m;
  Qm q;
  Qm_Zusatzstaebe bars;  // the run's table of added bars
  void SetUp() override { Make_Qm_Rechteck(&q, 25, 60, 5, 5, &m.s); }
};

TEST_F(QmBemessung, FreeDesignHandCheck) {
  Qm_Ergebnis e;
  Clear_Qm_Ergebnis(&e);
  Qm w = q;
  EXPECT_LE(Calc_Qm_Bemessung_Frei(&w, 0.0, 200.0, 1.0, &e), 0);
  EXPECT_NEAR(e.AsUnten, 9.72e-4, 0.01e-4);
  EXPECT_NEAR(e.AsOben, 0.0, 0.001e-4);
  EXPECT_NEAR(e.epsAsUnten, 0.00695, 0.00003);
  EXPECT_NEAR(e.epsOben, -0.0035, 1e-6);
}

// The work data of the free design (the mirrored section for a negative
// moment) belong to the record's design, not to the process: a record
// designed again after another record gives what it gives alone. The hand
// check above mirrored (covers 5 cm on both sides, so the mirrored section
// is the same rectangle): M = -200 kNm needs As = 9.72 cm² at the top.
// The second record, h = 0.80 m, has its own result, alone as interleaved.
TEST_F(QmBemessung, FreeDesignsOfTwoRecordsInterleaved) {
  Qm andere;
  Make_Qm_Rechteck(&andere, 25, 80, 5, 5, &m.s);
  auto design = [](Qm* r) {
    Qm_Ergebnis e;
    Clear_Qm_Ergebnis(&e);
    EXPECT_LE(Calc_Qm_Bemessung_Frei(r, 0.0, -200.0, 1.0, &e), 0);
    return e;
  };
  Qm w = q, v = andere;
  const Qm_Ergebnis a0 = design(&w);
  EXPECT_NEAR(a0.AsOben, 9.72e-4, 0.01e-4);
  EXPECT_NEAR(a0.AsUnten, 0.0, 0.001e-4);
  EXPECT_NEAR(a0.epsUnten, -0.0035, 1e-6);
  const Qm_Ergebnis b0 = design(&v);
  EXPECT_LT(b0.AsOben, a0.AsOben);  // larger lever arm, less steel
  for (int i = 0; i < 2; ++i) {
    const Qm_Ergebnis a = design(&w);
    const Qm_Ergebnis b = design(&v);
    EXPECT_EQ(a.AsOben, a0.AsOben);
    EXPECT_EQ(a.epsOben, a0.epsOben);
    EXPECT_EQ(b.AsOben, b0.AsOben);
    EXPECT_EQ(b.epsOben, b0.epsOben);
  }
}

// The same through the driver, layout 0; a layout value outside 1 to 3
// behaves alike.
TEST_F(QmBemessung, DriverLayoutZeroAndUnknownLayout) {
  for (int layout : {0, 7}) {
    Qm_Ergebnis e;
    EXPECT_LE(Calc_Qm_Bemessung(&q, 0.0, 200.0, 1.0, layout, &e, bars), 0) << layout;
    EXPECT_NEAR(e.AsUnten, 9.72e-4, 0.01e-4);
    EXPECT_NEAR(e.AsOben, 0.0, 0.001e-4);
    EXPECT_NEAR(e.epsAsUnten, 0.00695, 0.00003);
    EXPECT_NEAR(e.AsGesamt, e.AsOben + e.AsUnten, 1e-12);
    // Lever points: the tension bar and the concrete resultant ka·x.
    EXPECT_NEAR(e.zZugkraft, 0.55, 1e-9);
    EXPECT_NEAR(e.zBetonkraft, 0.416 * 0.18422, 0.0005);
    EXPECT_EQ(e.nAs, 2);
    EXPECT_EQ(e.Flags, 0);
  }
}

// Symmetric layout (one area in both layers): the compression layer helps,
// so each layer needs less than 9.72 cm², together more than the free
// design needs. Equilibrium of the design state with the found area.
TEST_F(QmBemessung, SymmetricLayout) {
  Qm_Ergebnis e;
  const int code = Calc_Qm_Bemessung(&q, 0.0, 200.0, 1.0, 1, &e, bars);
  ASSERT_LE(code, 0);
  EXPECT_EQ(e.AsOben, e.AsUnten);
  EXPECT_LT(e.AsUnten, 9.72e-4);
  EXPECT_GT(e.AsGesamt, 9.72e-4);
  const double As[2] = {e.AsOben, e.AsUnten};
  const double z[2] = {q.zAsOben, q.zAsUnten};
  Qm bare = q;
  bare.nAs = 0;
  double N, M;
  Calc_Qm_Spannungsresultierende(&bare, As, z, 2, e.epsOben, e.epsUnten, 1, &N, &M);
  EXPECT_NEAR(N, 0.0, 0.01);
  EXPECT_NEAR(M, 200.0, 0.05);
}

// Net areas of a correction: upper -0.5 cm², lower 3 cm² -> 0 and 3.5 cm².
// Factor check: at a steel strain of 1.5 ‰ the factor by the strain is
// 1.925 (DIN 1045 17.2.2); 1.9 < 1.925 - 0.005 fails, 1.921 passes.
TEST(QmBemessungRegeln, NetAreasAndFactorCheck) {
  double net[2];
  Get_Qm_Nettoflaechen(-0.5e-4, 3e-4, net);
  EXPECT_EQ(net[0], 0.0);
  EXPECT_NEAR(net[1], 3.5e-4, 1e-18);
  Get_Qm_Nettoflaechen(2e-4, -1e-4, net);
  EXPECT_NEAR(net[0], 3e-4, 1e-18);
  EXPECT_EQ(net[1], 0.0);
  EXPECT_TRUE(Qm_Faktor_Zu_Klein(1.9, 0.0, 0.0015));
  EXPECT_FALSE(Qm_Faktor_Zu_Klein(1.921, 0.0, 0.0015));
  EXPECT_TRUE(Qm_Faktor_Zu_Klein(1.4, 1.5, 0.0015));
}

// Ring layouts on a circle R = 0.25 m with rings at 0.20 and 0.05 m.
struct QmRing : ::testing::Test {
  Qm_Material m;
  Qm q;
  Qm_Zusatzstaebe bars;  // the run's table of added bars, kept over the designs of a test
  void SetUp() override {
    q = Qm{};
    Init_Qm_Defaults(&q);
    Set_Qm_Materialgesetze(&q, 3, 25, 0, 5, 0, 0, 0, 5, 5, -1, &m.s);
    q.nAs = 0;
  }
};

TEST_F(QmRing, InnerRingShare) {
  struct Case {
    double anteil;
    int inner;
    double ratio;
  } cases[] = {{0.5, 16, 0.5}, {2.0, 32, 1.0}, {0.0, 0, 0.0}};
  for (const Case& c : cases) {
    q.Status = 0;
    q.AnteilInnen = c.anteil;
    Qm_Ergebnis e;
    EXPECT_LE(Calc_Qm_Bemessung(&q, -500.0, 150.0, 1.5, 3, &e, bars), 0) << c.anteil;
    EXPECT_EQ(bars.n, c.inner + 32);
    EXPECT_EQ(e.VerhaeltnisInnen, c.ratio);
    EXPECT_EQ(e.AsOben, 0.0);
    EXPECT_EQ(e.AsUnten, 0.0);
    EXPECT_GT(e.AsGesamt, 0.0);
    EXPECT_EQ(q.Status & 4, 4);
    EXPECT_NEAR(q.zAsUnten, q.zBezug + 0.20, 1e-12);
  }
}

// The factor reached by the ring design: the limit state of the section
// with the designed bars is the required 1.5.
TEST_F(QmRing, DesignReachesTheRequiredFactor) {
  Qm_Ergebnis e;
  ASSERT_LE(Calc_Qm_Bemessung(&q, -500.0, 150.0, 1.5, 2, &e, bars), 0);
  const double* z = bars.z;
  const int n = bars.n;
  ASSERT_EQ(n, 32);
  double As[64];
  for (int i = 0; i < n; ++i) As[i] = e.AsGesamt / n;
  double lambda, ea, eb;
  ASSERT_EQ(Calc_Qm_Grenzzustand(&q, As, z, n, -500.0, 150.0, 2, &lambda, &ea, &eb), 0);
  EXPECT_NEAR(lambda, 1.5, 0.01);
}

TEST_F(QmRing, RadiiSwappedAndTableRebuiltForAnotherRecord) {
  q.rAsInnen = 0.22;
  q.rAsAussen = 0.05;
  Qm_Ergebnis e;
  Calc_Qm_Bemessung(&q, -500.0, 150.0, 1.5, 2, &e, bars);
  EXPECT_EQ(q.rAsAussen, 0.22);
  EXPECT_EQ(q.rAsInnen, 0.05);
  EXPECT_NEAR(bars.z[8], q.zBezug + 0.22, 1e-12);  // sin(90°)
  // Changed radius with the bit still set: the table follows the record.
  q.rAsAussen = 0.18;
  Calc_Qm_Bemessung(&q, -500.0, 150.0, 1.5, 2, &e, bars);
  EXPECT_NEAR(bars.z[8], q.zBezug + 0.18, 1e-12);
  // A layout-0 design in between replaces the table; the ring design
  // builds it again.
  Qm r;
  Make_Qm_Rechteck(&r, 25, 60, 5, 5, &m.s);
  Calc_Qm_Bemessung(&r, 0.0, 100.0, 1.0, 0, &e, bars);
  EXPECT_EQ(bars.n, 2);
  Calc_Qm_Bemessung(&q, -500.0, 150.0, 1.5, 2, &e, bars);
  EXPECT_EQ(bars.n, 32);
}

// Minimum reinforcement: rectangle 0.2 x 1.0 (Ac = 0.2 m²), 0.8 %:
// ρ·Ac = 16 cm² > 2 + 4 cm² designed; needed 16 cm² before scaling, shared
// 1/3 : 2/3 like the design. The scale is ρ·γreq/λ with λ the factor of the
// section with the trial areas.
TEST(QmMindestbewehrung, WeightsAndScale) {
  Qm q;
  Init_Qm_Defaults(&q);
  q.MinBewehrung = 0.8;
  double As[2] = {2e-4, 4e-4};
  const double z[2] = {0.03, 0.17};
  Qm_Ergebnis e;
  Clear_Qm_Ergebnis(&e);
  Qm_Mindest_Protokoll p;
  Calc_Qm_Mindestbewehrung(&q, As, z, 0, 1, 2, -200.0, 40.0, 0, 1.75, &e, &p);
  EXPECT_NEAR(p.Ac, 0.2, 1e-15);
  EXPECT_NEAR(p.dA, 16e-4, 1e-15);
  EXPECT_NEAR(p.w[0], 1.0 / 3.0, 1e-12);
  EXPECT_NEAR(p.w[1], 2.0 / 3.0, 1e-12);
  const double trial[2] = {16e-4 / 3.0, 32e-4 / 3.0};
  double f, ea, eb;
  ASSERT_EQ(Calc_Qm_Grenzzustand(&q, trial, z, 2, -200.0, 40.0, 0, &f, &ea, &eb), 0);
  EXPECT_NEAR(p.k, 0.008 * 1.75 / f, 1e-12);
  // A factor of 2.8 against 1.75 scales the minimum to 62.5 %.
  EXPECT_NEAR(0.008 * 1.75 / 2.8 / 0.008, 0.625, 1e-12);
}

TEST(QmMindestbewehrung, WithoutDesignedAreas) {
  Qm q;
  Init_Qm_Defaults(&q);
  q.MinBewehrung = 0.8;
  const double z[2] = {0.03, 0.17};
  Qm_Ergebnis e;
  double As[2] = {0.0, 0.0};
  Qm_Mindest_Protokoll p;
  Calc_Qm_Mindestbewehrung(&q, As, z, 0, 1, 2, -200.0, 40.0, 0, 1.75, &e, &p);
  EXPECT_EQ(p.w[0], 0.0);
  EXPECT_EQ(p.w[1], 1.0);
  As[0] = As[1] = 0.0;
  Calc_Qm_Mindestbewehrung(&q, As, z, 0, 1, 2, -200.0, 40.0, 1, 1.75, &e, &p);
  EXPECT_EQ(p.w[0], 0.5);
  EXPECT_EQ(p.w[1], 0.5);
  // Enough already: nothing changes, answer 0.
  As[0] = 10e-4;
  As[1] = 10e-4;
  EXPECT_EQ(Calc_Qm_Mindestbewehrung(&q, As, z, 0, 1, 2, -200.0, 40.0, 0, 1.75, &e), 0);
  EXPECT_EQ(As[0], 10e-4);
}

// Pure tension between the layers (closed form): 500 kN with 1.75 on two
// layers at their limit strain, split by the lever rule; no concrete in
// compression: no minimum step, zBetonkraft 0.
//   Each layer: 1.75·500/2/434 780 = 10.06 cm².
TEST_F(QmBemessung, TensionBetweenTheLayers) {
  q.MinBewehrung = 1.0;
  Qm_Ergebnis e;
  EXPECT_EQ(Calc_Qm_Bemessung(&q, 500.0, 0.0, 0.0, 0, &e, bars), 0);
  EXPECT_NEAR(e.AsOben, 1.75 * 250.0 / 434780.0, 1e-9);
  EXPECT_NEAR(e.AsUnten, 1.75 * 250.0 / 434780.0, 1e-9);
  EXPECT_EQ(e.gammaVorh, 1.75);
  EXPECT_EQ(e.zBetonkraft, 0.0);
  EXPECT_EQ(e.Flags & 1, 0);
}

TEST_F(QmBemessung, NegativeMomentGivesTheMirroredAreas) {
  Qm_Ergebnis e;
  EXPECT_LE(Calc_Qm_Bemessung(&q, 0.0, -200.0, 1.0, 0, &e, bars), 0);
  EXPECT_NEAR(e.AsOben, 9.72e-4, 0.01e-4);
  EXPECT_NEAR(e.AsUnten, 0.0, 0.001e-4);
  EXPECT_NEAR(e.epsAsOben, 0.00695, 0.00003);
  EXPECT_NEAR(e.epsUnten, -0.0035, 1e-6);
}

}  // namespace
}  // namespace kuvo

namespace kuvo {
namespace {

// The hand-check section without own bars, two added bars at the layers.
struct QmBereiche : ::testing::Test {
  Qm_Material m;
  Qm q;
  Qm_Zusatzstaebe bars;
  double z[2];
  void SetUp() override {
    Make_Qm_Rechteck(&q, 25, 60, 5, 5, &m.s);
    q.nAs = 0;
    z[0] = q.zAsOben;
    z[1] = q.zAsUnten;
  }
};

// Domain design of the symmetric hand-check section: a balanced state, the
// resultants of the design state with both areas equal the factored load.
TEST_F(QmBereiche, BalancedSymmetricDesign) {
  Qm_Ergebnis e;
  Clear_Qm_Ergebnis(&e);
  const int code = Calc_Qm_Bemessung_Bereiche(&q, z, 2, -300.0, 200.0, 1.0, &e, bars);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(e.AsOben, e.AsUnten);
  const double As[2] = {e.AsOben, e.AsUnten};
  double N, M;
  Calc_Qm_Spannungsresultierende(&q, As, z, 2, e.epsOben, e.epsUnten, 1, &N, &M);
  EXPECT_NEAR(N, -300.0, 0.01);
  EXPECT_NEAR(M, 200.0, 200.0 * 0.0025 + 0.01);
  // The path design finds the same area.
  Qm_Ergebnis p;
  Clear_Qm_Ergebnis(&p);
  ASSERT_EQ(Calc_Qm_Bemessung_Pfad(&q, z, 2, -300.0, 200.0, 1.0, &p), 0);
  EXPECT_NEAR(p.AsOben, e.AsOben, 0.02e-4);
}

// Zero load: the zero state with the factor 1e100. Pure compression that
// the concrete carries: no area, the factor of the concrete
// (0.25·0.60·11 333 = 1699.95 kN at -2 ‰ against 1000 kN: 1.69995).
TEST_F(QmBereiche, ZeroLoadAndConcreteAlone) {
  Qm_Ergebnis e;
  EXPECT_EQ(Calc_Qm_Bemessung_Bereiche(&q, z, 2, 0.0, 0.0, 1.5, &e, bars), 0);
  EXPECT_EQ(e.gammaVorh, 1e100);
  EXPECT_EQ(e.AsGesamt, 0.0);
  EXPECT_EQ(Calc_Qm_Bemessung_Bereiche(&q, z, 2, -1000.0, 0.0, 1.5, &e, bars), 0);
  EXPECT_EQ(e.AsGesamt, 0.0);
  EXPECT_NEAR(e.gammaVorh, 1.69995, 1e-9);
  EXPECT_NEAR(e.epsOben, -0.002, 1e-12);
}

}  // namespace
}  // namespace kuvo
