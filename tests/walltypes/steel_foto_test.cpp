// Steel members in the 3D scene.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "steel_text.h"
#include "walltypes/steel/stahl.h"
#include "walltypes/steel/stahl_foto.h"

namespace kuvo {
namespace {

std::string Szene(void (*write)(FILE*)) {
  FILE* f = std::tmpfile();
  write(f);
  const std::string s = test::Read_Whole(f);
  std::fclose(f);
  return s;
}

int Anzahl(const std::string& s, const std::string& what) {
  int n = 0;
  for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) ++n;
  return n;
}

class SteelFotoTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_QList(); }
};

// IPE400 column at (1, 2), 2.8 m: twelve side faces and two caps of twelve
// corners; the corner (−b/2, −h/2) = (−9, −20) cm lies at (0.910, 1.800)
// whatever the direction of the column, at z 0 and 2.8.
TEST_F(SteelFotoTest, ColumnIsAPrismOfItsSection) {
  const std::string s = Szene([](FILE* f) { Write_Stahlstuetze_Foto(f, Stahl_Daten{}, 1.0, 2.0, 2.8); });
  EXPECT_EQ(Anzahl(s, "4 1 1\n"), 12);
  EXPECT_EQ(Anzahl(s, "12 1 0\n"), 2);
  EXPECT_NE(s.find(" 1 0.910 1.800 0.000 "), std::string::npos);
  EXPECT_NE(s.find(" 1 0.910 1.800 2.800 "), std::string::npos);
}

// Diagonals: a round bar ⌀ 30 mm is a 32-cornered prism of diameter 3 cm; a
// given area of 80 cm² one of diameter 2·√(80/π) = 10.0925 cm; a flat bar
// 90 × 8 mm the rectangle 0.8 × 9 cm.
TEST_F(SteelFotoTest, DiagonalOutlines) {
  struct Fall {
    int art;
    size_t corners;
    double radius_cm;
  };
  for (const Fall& c : {Fall{0, 32, 1.5}, Fall{3, 32, 5.04627}, Fall{1, 4, std::hypot(0.4, 4.5)}}) {
    Stahl_Daten d;
    d.Diagonale_Art = c.art;
    const auto p = Get_Stahl_Diagonal_Umriss(d);
    ASSERT_EQ(p.size(), c.corners) << c.art;
    for (const Stahl_Umrisspunkt& q : p) EXPECT_NEAR(std::hypot(q.u, q.v), c.radius_cm, 1e-4) << c.art;
  }
}

// Bracing 4 m along x, top at 2.8: beam and posts twelve faces each, the
// round-bar diagonals 32 each; the second diagonal reaches the top, the
// first stops 0.1 m below it (2.700).
TEST_F(SteelFotoTest, BracingMembers) {
  const std::string s = Szene([](FILE* f) { Write_Stahlverband_Foto(f, Stahl_Daten{}, 0.0, 0.0, 4.0, 0.0, 2.8); });
  EXPECT_EQ(Anzahl(s, "4 1 1\n"), 3 * 12 + 2 * 32);
  EXPECT_EQ(Anzahl(s, "32 1 0\n"), 4);
  EXPECT_NE(s.find(" 2.700 "), std::string::npos);
  EXPECT_EQ(Get_Stahl_Umriss(5).size(), 0u);  // outside the list
}

}  // namespace
}  // namespace kuvo
