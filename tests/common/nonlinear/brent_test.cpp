// Brent's root finder on functions whose roots are known.
#include <gtest/gtest.h>

#include <cmath>

#include "common/nonlinear/brent.h"

namespace kuvo {
namespace {

double Square_Minus_Two(double x, void*, std::int32_t*) { return x * x - 2.0; }

double Fails_Beyond_One(double x, void*, std::int32_t* error) {
  if (x > 1.0) *error = 1;
  return x - 1.5;
}

TEST(Brent, FindsTheRootOfABracketedFunction) {
  // x² − 2 on [0, 2]: the root √2 = 1.41421356…; |f| ≤ 1e-10 ends the search.
  std::int32_t status = 0;
  double f = 1.0;
  const double x = Find_Root_Brent(0.0, -2.0, 2.0, 2.0, &Square_Minus_Two, 50, 1e-14, 1e-10, nullptr, &status, &f);
  EXPECT_NEAR(x, std::sqrt(2.0), 1e-10 / (2 * std::sqrt(2.0)) * 1.01);
  EXPECT_LE(std::fabs(f), 1e-10);
  EXPECT_GT(status, 0);
  EXPECT_LT(status, 50);
}

TEST(Brent, StatusOfTheWaysItEnds) {
  struct Case {
    double a, fa, b, fb;
    Brent_Funktion f;
    int limit;
    double xtol;
    std::int32_t status;
  };
  const Case cases[] = {
      {2.0, 2.0, 3.0, 7.0, &Square_Minus_Two, 50, 1e-14, -3},   // not bracketed
      {0.0, -2.0, 2.0, 2.0, &Square_Minus_Two, 1, 1e-14, -2},   // iteration limit
      {0.0, -2.0, 2.0, 2.0, &Square_Minus_Two, 50, 0.5, -1},    // interval below the x tolerance
      {0.0, -1.5, 2.0, 0.5, &Fails_Beyond_One, 50, 1e-14, -4},  // the function reports an error
      {0.0, -2.0, 2.0, 2.0, nullptr, 50, 1e-14, -3},            // no function
  };
  for (const Case& c : cases) {
    std::int32_t status = 0;
    Find_Root_Brent(c.a, c.fa, c.b, c.fb, c.f, c.limit, c.xtol, 1e-12, nullptr, &status, nullptr);
    EXPECT_EQ(status, c.status) << c.limit << " " << c.xtol;
  }
}

}  // namespace
}  // namespace kuvo
