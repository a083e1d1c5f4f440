// Points of the stress-strain diagram of a check-section law.
#include <gtest/gtest.h>

#include "concrete/section/qm.h"

namespace kuvo {
namespace {

// Hand values over the strain range -20 ‰ to +20 ‰:
//   default concrete: law range -3.5 ‰ to 0, Δ = 0.01·3.5 ‰ = 0.035 ‰,
//     n = floor(40 / 0.035) = floor(1142.86) = 1142; plateau -17.5 MN/m²,
//     nothing in tension: min -17.5, max 0;
//     point 0 at -20 ‰ lies far outside the law: 0;
//     point 472 at -20 + 472·0.035 = -3.48 ‰ lies on the plateau: -17.5;
//   steel with εu = 5 ‰: Δ = 0.01·10 ‰ = 0.1 ‰, n = 40 / 0.1 = 400;
//     point 149 at -20 + 14.9 = -5.1 ‰ is one step outside the law: drawn
//     (-500), point 148 at -5.2 ‰ beyond that: 0; min -500, max +500;
//   concrete with a law range of no width (εcu = 0): Δ from the x range,
//     min(0.01·40 ‰, 5 ‰) = 0.4 ‰, n = 100.
struct Fall {
  const char* name;
  bool beton;
  double epsCu;  // only for concrete
  int n;
  double delta, s_min, s_max;
  int j_law, j_null;  // a point drawn on the law and one drawn at 0
  double y_law;
};

TEST(QmLinienpunkte, StepsExtremesAndPointsFromTheLaw) {
  const Fall faelle[] = {
      {"Beton", true, -0.0035, 1142, 0.035e-3, -17.5, 0.0, 472, 0, -17.5},
      {"Stahl", false, 0.0, 400, 0.1e-3, -500.0, 500.0, 149, 148, -500.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Qm_Beton c;
    Qm_Stahl s;
    const Qm_Linienpunkte p =
        f.beton ? Calc_Qm_Spannungsdehnungslinie(&c, nullptr, -0.02, 0.02) : Calc_Qm_Spannungsdehnungslinie(nullptr, &s, -0.02, 0.02);
    EXPECT_EQ(p.n, f.n);
    EXPECT_NEAR(p.delta, f.delta, 1e-12);
    ASSERT_EQ(p.x.size(), static_cast<std::size_t>(f.n + 1));
    ASSERT_EQ(p.y.size(), static_cast<std::size_t>(f.n + 1));
    EXPECT_DOUBLE_EQ(p.x[0], -0.02);
    EXPECT_NEAR(p.Spannung_min, f.s_min, 1e-9);
    EXPECT_NEAR(p.Spannung_max, f.s_max, 1e-9);
    EXPECT_NEAR(p.y[f.j_law], f.y_law, 1e-9);
    EXPECT_EQ(p.y[f.j_null], 0.0);
  }
}

TEST(QmLinienpunkte, ALawOfNoWidthTakesItsStepFromTheRange) {
  Qm_Beton c;
  c.epsCu = 0.0;
  const Qm_Linienpunkte p = Calc_Qm_Spannungsdehnungslinie(&c, nullptr, -0.02, 0.02);
  EXPECT_EQ(p.n, 100);
  EXPECT_NEAR(p.delta, 0.4e-3, 1e-12);
}

// Without a law the range is the x range itself: Δ = 0.01·40 ‰ = 0.4 ‰,
// n = 100, and every point is drawn at 0.
TEST(QmLinienpunkte, WithoutALawTheCurveIsZero) {
  const Qm_Linienpunkte p = Calc_Qm_Spannungsdehnungslinie(nullptr, nullptr, -0.02, 0.02);
  EXPECT_EQ(p.n, 100);
  for (double y : p.y) EXPECT_EQ(y, 0.0);
  EXPECT_EQ(p.Spannung_min, 0.0);
  EXPECT_EQ(p.Spannung_max, 0.0);
}

}  // namespace
}  // namespace kuvo
