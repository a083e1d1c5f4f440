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

}  // namespace
}  // namespace kuvo
