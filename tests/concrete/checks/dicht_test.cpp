// Water-tightness check of a wall strip 100 × 30 cm (d1 = d2 = 5 cm).
#include <gtest/gtest.h>

#include <cmath>

#include "concrete/checks/dicht.h"
#include "concrete/checks/gzt_fixture.h"

namespace kuvo {
namespace {

Dicht15 Wand(StahlBeton_Struct* m, double N, double M, double xreq) {
  Dicht15 r;
  Init0_Dicht15_Struct(&r);
  r.N = N;
  r.M = M;
  r.b = 100.0;
  r.h = 30.0;
  r.d_top = r.d_bottom = 5.0;
  r.material = m;
  r.variant = 1;
  r.x_required = xreq;
  r.strength_factor = 1.0;
  r.As_bottom = r.As_top = 5.0;
  return r;
}

TEST(Dichtigkeit, RecordStartValues) {
  Dicht15 r;
  r.x = 3.0;
  r.design_mode = 0;
  Init0_Dicht15_Struct(&r);
  EXPECT_EQ(r.x, 0.0);
  EXPECT_EQ(r.design_mode, 1);
  EXPECT_EQ(r.material, nullptr);
}

// Depth of the compression zone (h = 300 mm): both edges compressed or zero
// → 300; both tensile → 0; εtop = -1 ‰, εbottom = 2 ‰ → 1/3·300 = 100;
// εtop = 3 ‰, εbottom = -1 ‰ → 1/4·300 = 75.
TEST(Dichtigkeit, CompressionZoneDepth) {
  struct Fall {
    double et, eb, x;
  };
  const Fall faelle[] = {{-0.001, -0.002, 300.0}, {0.0, 0.0, 300.0}, {0.001, 0.002, 0.0},
                         {-0.001, 0.002, 100.0},  {0.003, -0.001, 75.0}};
  for (const Fall& f : faelle) EXPECT_NEAR(Calc_Dicht_Druckzone(f.et, f.eb, 300.0), f.x, 1e-9) << f.et;
}

// No requirement (xreq 0): result 0, areas unchanged. No load: x = -1.0,
// result 0. Whole section compressed (N = -1000 kN): x = 300 mm, passes.
// Whole section in tension (N = +200 kN): x = 0, which fails (-1.0) unless
// the zero-depth switch lets it pass.
TEST(Dichtigkeit, SimpleStates) {
  Gzt_Material m;
  struct Fall {
    double N, xreq;
    int skip;
    int result;
    double x, As;
  };
  const Fall faelle[] = {
      {100.0, 0.0, 0, 0, 0.0, 5.0},    {0.0, 100.0, 0, 0, -1.0, 5.0}, {-1000.0, 200.0, 0, 0, 300.0, 5.0},
      {200.0, 100.0, 0, 1, 0.0, -1.0}, {200.0, 100.0, 1, 0, 0.0, 5.0},
  };
  for (const Fall& f : faelle) {
    Dicht15 r = Wand(&m.s, f.N, 0.0, f.xreq);
    r.skip_zero_zone = f.skip;
    EXPECT_EQ(Dichtigkeit(1, &r), f.result) << f.N << " " << f.xreq;
    EXPECT_NEAR(r.x, f.x, 1e-9);
    EXPECT_EQ(r.As_bottom, f.As);
    EXPECT_EQ(r.As_top, 5.0);
  }
}

// Uncracked test: fct = 0.7·2.9 = 2.03 N/mm² = 2030 kN/m², fct,fl =
// 2030·(1 + 0.13·√(1/0.3)) = 2511.81 kN/m²; W = 1·0.3²/6 = 0.015 m³.
// M = 37.658 kNm: u = 37.658/0.015/2511.81 = 0.99950 → 1.0, uncracked,
// x = x_first = 300 mm. M = 40 kNm: u = 1.0617 > 1, cracked analysis.
TEST(Dichtigkeit, UncrackedTest) {
  Gzt_Material m;
  Dicht15 r = Wand(&m.s, 0.0, 37.658, 200.0);
  r.limit_kind = 1;
  r.uncracked_check = 1;
  EXPECT_EQ(Dichtigkeit(1, &r), 0);
  EXPECT_DOUBLE_EQ(r.utilisation, 1.0);
  EXPECT_DOUBLE_EQ(r.x, 300.0);
  EXPECT_DOUBLE_EQ(r.x_first, 300.0);
  Dicht15 s = Wand(&m.s, 0.0, 40.0, 50.0);
  s.limit_kind = 1;
  s.uncracked_check = 1;
  Dichtigkeit(1, &s);
  EXPECT_NEAR(s.utilisation, 40.0 / 0.015 / 2511.81, 1e-5);
  EXPECT_LT(s.x, 300.0);
}

// Growth per pass: x = 0.5·xreq → √2 = 1.41421; x = 0.95·xreq → √(1/0.95)
// = 1.026 below the lower bound → 1.1. One raising step (design mode 2)
// leaves the tensioned bottom layer raised but reports the depth found
// before it, which is below the requirement: -1.0.
TEST(Dichtigkeit, GrowthFactor) {
  EXPECT_NEAR(Calc_Dicht_Faktor(120.0, 60.0), std::sqrt(2.0), 1e-12);
  EXPECT_DOUBLE_EQ(Calc_Dicht_Faktor(100.0, 95.0), 1.1);
  Gzt_Material m;
  Dicht15 r = Wand(&m.s, 0.0, 50.0, 250.0);
  r.design_mode = 2;
  EXPECT_EQ(Dichtigkeit(1, &r), 1);
  EXPECT_EQ(r.As_bottom, -1.0);
  EXPECT_EQ(r.As_top, 5.0);
}

// Design mode 1 raises until the zone reaches the requirement.
TEST(Dichtigkeit, RaisesUntilDeepEnough) {
  Gzt_Material m;
  Dicht15 p = Wand(&m.s, 0.0, 50.0, 1.0);
  p.variant = 0;
  Dichtigkeit(1, &p);
  Dicht15 r = Wand(&m.s, 0.0, 50.0, 1.3 * p.x);
  EXPECT_EQ(Dichtigkeit(1, &r), 0);
  EXPECT_GE(r.x, 1.3 * p.x);
  EXPECT_GT(r.As_bottom, 5.0);
}

}  // namespace
}  // namespace kuvo
