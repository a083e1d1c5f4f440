// Minimum spacings and edge distances (EN 1995-1-1 Tables 8.2 to 8.9 with
// the German annex, DIN 1052, Kerto approvals).
#include <cmath>

#include "tests/timber/fasteners/fastener_fixture.h"
#include "timber/fasteners/vm_kernel.h"

namespace kuvo::timber::testing {
namespace {

struct A6 {
  double a1, a2, a3t, a3c, a4t, a4c;
};

class SpacingsTest : public FastenerTest {
 protected:
  int Run(int typ, int p, int material, double rho, double d, double alpha_grad, double d_b = 0,
          double theta_grad = 90, int loch = 0, int douglas = 0, int gl818 = 0) {
    a = {-1, -1, -1, -1, -1, -1};
    return Calc_VM_Mindestabstaende(regeln, typ, p, loch, douglas, gl818, material, rho, d, d_b,
                                    Rad(alpha_grad), Rad(theta_grad), 40, 40, &a.a1, &a.a2,
                                    &a.a3t, &a.a3c, &a.a4t, &a.a4c);
  }
  void Expect(const A6& e, const char* what) {
    EXPECT_NEAR(a.a1, e.a1, 1e-9) << what;
    EXPECT_NEAR(a.a2, e.a2, 1e-9) << what;
    EXPECT_NEAR(a.a3t, e.a3t, 1e-9) << what;
    EXPECT_NEAR(a.a3c, e.a3c, 1e-9) << what;
    EXPECT_NEAR(a.a4t, e.a4t, 1e-9) << what;
    EXPECT_NEAR(a.a4c, e.a4c, 1e-9) << what;
  }
  A6 a{};
};

// Nail d 4, ρ 350, not predrilled, α = 0 (EN 1995-1-1 Table 8.2):
// a1 = (5 + 5) · 4 = 40, a2 = 5d = 20, a3,t = (10 + 5) · 4 = 60, a3,c = 10d =
// 40, a4,t = (5 + 0) · 4 = 20, a4,c = 5d = 20. DIN 1052: a3,t = (7 + 5) · 4 =
// 48, a3,c = 7d = 28. OSB with the annex: a1, a2 × 0.85 = 34, 17.
// ρ 421: a1 = (7 + 8) · 4 = 60, a2 = 7d = 28, a4,c = 7d = 28.
TEST_F(SpacingsTest, Nails) {
  EC();
  EXPECT_EQ(Run(0, 0, 0, 350, 4, 0), 2);
  Expect({40, 20, 60, 40, 20, 20}, "EC");
  DIN();
  EXPECT_EQ(Run(0, 0, 0, 350, 4, 0), 10);
  Expect({40, 20, 48, 28, 20, 20}, "DIN");
  EC();
  Run(0, 0, 4, 350, 4, 0);
  EXPECT_NEAR(a.a1, 34.0, 1e-9);
  EXPECT_NEAR(a.a2, 17.0, 1e-9);
  Run(0, 0, 0, 421, 4, 0);
  EXPECT_NEAR(a.a1, 60.0, 1e-9);
  EXPECT_NEAR(a.a2, 28.0, 1e-9);
  EXPECT_NEAR(a.a4c, 28.0, 1e-9);
  // OSB with ρ > 420 and the national rules: a4,c = 3d
  Run(0, 0, 4, 550, 4, 0);
  EXPECT_NEAR(a.a4c, 12.0, 1e-9);
  // predrilled with the annex at 90°: a1 = (4 + 0) · 4, a2 = (3 + 1) · 4,
  // a3,t = 7d, a4,t = (3 + 2) · 4
  Run(0, 1, 0, 350, 4, 90);
  Expect({16, 16, 28, 28, 20, 12}, "predrilled 90°");
}

// Plain screw d 8: the bolt rules; with the annex and α = 0 a1 = (4 + 1) · 8 =
// 40, a3,t = max(56, 80) = 80.
TEST_F(SpacingsTest, LargeScrewTakesTheBoltRules) {
  EC();
  EXPECT_EQ(Run(2, 1, 0, 350, 8, 0), 4);
  EXPECT_NEAR(a.a1, 40.0, 1e-9);
  EXPECT_NEAR(a.a3t, 80.0, 1e-9);
  // Bolt d 16 at 45°: a3,c = (1 + 6 sin 45°) · 16 = 83.88
  Run(30, 0, 0, 350, 16, 45);
  EXPECT_NEAR(a.a3c, (1 + 6 * std::sin(Rad(45))) * 16, 1e-9);
  // Dowel at 0°: β = 180°, a3,c = max(3.5d, 40) = 42 for d 12
  EXPECT_EQ(Run(29, 1, 0, 350, 12, 0), 5);
  EXPECT_NEAR(a.a3c, 42.0, 1e-9);
  // A bolt with the hole flag takes the dowel rules
  EXPECT_EQ(Run(30, 0, 0, 350, 12, 0, 0, 90, 1), 5);
}

// Ring connector dc 65 with a bolt d_b 12, α = 0, annex: a1 = max(2 · 65,
// 5 · 12) = 130, a3,t = max(130, 84) = 130, a4,c = max(39, 36) = 39.
TEST_F(SpacingsTest, RingConnector) {
  EC();
  EXPECT_EQ(Run(25, 0, 0, 350, 65, 0, 12), 7);
  EXPECT_NEAR(a.a1, 130.0, 1e-9);
  EXPECT_NEAR(a.a3t, 130.0, 1e-9);
  EXPECT_NEAR(a.a4c, 39.0, 1e-9);
  DIN();
  EXPECT_EQ(Run(25, 0, 0, 350, 65, 0, 12), 18);
  EXPECT_EQ(Run(28, 0, 0, 350, 95, 0, 16), 21);
  EXPECT_EQ(Run(27, 0, 0, 350, 50, 0, 12), 20);
}

// Staples d 2: θ = 45° takes the θ ≥ 30° column: a1 = (10 + 5) · 2 = 30.
TEST_F(SpacingsTest, Staples) {
  EC();
  EXPECT_EQ(Run(1, 0, 0, 350, 2, 0, 0, 45), 3);
  EXPECT_NEAR(a.a1, 30.0, 1e-9);
  EXPECT_NEAR(a.a2, 30.0, 1e-9);
  Run(1, 0, 0, 350, 2, 0, 0, 20);
  EXPECT_NEAR(a.a1, 40.0, 1e-9);
  DIN();
  Run(1, 0, 0, 350, 2, 0, 0, 45);
  EXPECT_NEAR(a.a2, (5 + 10 * std::sin(Rad(45))) * 2, 1e-9);
}

// Kerto-Q, nail d 4, α 0: a1 = (5 + 2) · 4 = 28, a3,t = (4 + 3) · 4 = 28.
TEST_F(SpacingsTest, Kerto) {
  EC();
  EXPECT_EQ(Run(0, 0, 11, 480, 4, 0), 2);
  Expect({28, 20, 28, 20, 12, 12}, "Kerto-Q nail");
  EXPECT_EQ(Run(30, 0, 10, 480, 12, 0), 4);
  EXPECT_NEAR(a.a3t, 105.0, 1e-9);  // max(84, 105)
}

TEST_F(SpacingsTest, UnknownTypesAndUserScrews) {
  EXPECT_EQ(Run(-1, 0, 0, 350, 4, 0), 0);
  EXPECT_EQ(a.a1, -1.0);  // untouched
  VM_Benutzerschraube s{};
  s.Abstandsregel = 1;
  s.d = 6.0;
  double a1 = -1, a2 = -1, a3t = -1, a3c = -1, a4t = -1, a4c = -1;
  EXPECT_EQ(Calc_VM_Mindestabstaende_SPAX_benutzerdef(s, 1, 0, 0, &a1, &a2, &a3t, &a3c, &a4t,
                                                      &a4c),
            0);
  EXPECT_EQ(a1, -1.0);
  EXPECT_EQ(Calc_VM_Mindestabstaende_SPAX_benutzerdef(s, 0, 0, Rad(90), &a1, &a2, &a3t, &a3c,
                                                      &a4t, &a4c),
            1);
  EXPECT_NEAR(a1, 30.0, 1e-9);
  EXPECT_NEAR(a2, 24.0, 1e-9);
  EXPECT_NEAR(a3t, 72.0, 1e-9);
  EXPECT_NEAR(a4t, 42.0, 1e-9);
  EXPECT_NEAR(a4c, 18.0, 1e-9);
}

}  // namespace
}  // namespace kuvo::timber::testing
