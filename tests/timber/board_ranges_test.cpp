// The thickness range of a board and the thickness classes of its strength
// table are one: every thickness the range admits has strengths, none
// outside. OSB after EN 12369-1 Table 2, classes above 6 up to 10, above 10
// up to 18, above 18 up to 25 mm: in-plane shear f_v = 6.8 N/mm² (OSB/2,
// OSB/3) and 6.9 N/mm² (OSB/4) in every class, kind 2 ("Scheibe
// parallel"), returned × 1000.
#include "tests/timber/timber_fixture.h"
#include "timber/holzgueten.h"

namespace kuvo::timber::testing {
namespace {

using Board_Ranges = TimberTest;

TEST_F(Board_Ranges, OsbRangeIsTheStrengthClasses) {
  Platten_Dickenbereich b;
  ASSERT_TRUE(Get_Platten_Dickenbereich(HMT_OSB, 1, &b));
  EXPECT_DOUBLE_EQ(b.min, 6.0);
  EXPECT_TRUE(b.min_offen);
  EXPECT_DOUBLE_EQ(b.max, 25.0);
  const double fv[3] = {6800.0, 6800.0, 6900.0};  // OSB 2, OSB 3, OSB 4
  for (int guete = 0; guete < 3; ++guete)
    for (double t : {5.5, 6.0, 6.01, 6.5, 10.0, 15.0, 18.0, 25.0, 25.01, 30.0}) {
      double fm = -1.0, ft = -1.0, fc = -1.0, f_v = -1.0, fc90 = -1.0;
      Get_Material_Festigkeit(regeln, HMT_OSB, guete, 1, 2, t, 0.0, &fm, &ft, &fc, &f_v, &fc90, nullptr);
      const bool im_bereich = In_Platten_Dickenbereich(b, t);
      EXPECT_EQ(im_bereich, t > 6.0 && t <= 25.0) << t;
      EXPECT_DOUBLE_EQ(f_v, im_bereich ? fv[guete] : -1.0) << guete << " " << t;
    }
}

// Kerto 21 to 75 mm (S), 21 to 24 / 27 to 69 mm (Q by grade), Fermacell the
// board of its grade (grade 2: 15 mm); plywood has no range of its own.
TEST_F(Board_Ranges, OtherBoards) {
  Platten_Dickenbereich b;
  ASSERT_TRUE(Get_Platten_Dickenbereich(HMT_Kerto_S, 0, &b));
  EXPECT_TRUE(In_Platten_Dickenbereich(b, 21.0));
  EXPECT_FALSE(In_Platten_Dickenbereich(b, 20.9));
  EXPECT_TRUE(In_Platten_Dickenbereich(b, 75.0));
  ASSERT_TRUE(Get_Platten_Dickenbereich(HMT_Kerto_Q, 0, &b));
  EXPECT_DOUBLE_EQ(b.max, 24.0);
  ASSERT_TRUE(Get_Platten_Dickenbereich(HMT_Kerto_Q, 1, &b));
  EXPECT_DOUBLE_EQ(b.min, 27.0);
  EXPECT_DOUBLE_EQ(b.max, 69.0);
  ASSERT_TRUE(Get_Platten_Dickenbereich(HMT_Fermacell, 2, &b));
  EXPECT_DOUBLE_EQ(b.min, 15.0);
  EXPECT_DOUBLE_EQ(b.max, 15.0);
  EXPECT_FALSE(Get_Platten_Dickenbereich(HMT_Fermacell, 7, &b));
  EXPECT_FALSE(Get_Platten_Dickenbereich(HMT_Sperrholz, 0, &b));
}

}  // namespace
}  // namespace kuvo::timber::testing
