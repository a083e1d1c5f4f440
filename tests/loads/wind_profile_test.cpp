// Velocity pressure profile q(z): the standard profiles of DIN 1055-4
// Annex B, the reference values from zone and altitude, and the natural
// spline of the user-defined profile. Expected values worked by hand from
// the profile formulas.
#include <gtest/gtest.h>

#include <cmath>

#include "loads/wind_calc.h"

namespace kuvo {
namespace {

struct ProfileCase {
  int profil;
  double q_ref_eff;  // kN/m²
  double z;          // m
  double expected;   // kN/m²
};

TEST(WindProfile, StandardProfilesMatchTheFormulas) {
  const ProfileCase cases[] = {
      // "Binnenland": 1.5 q up to 7 m, 1.7 q (z/10)^0.37 to 50 m, 2.1 q (z/10)^0.24 above.
      {3, 0.39, 0.0, 0.585},     // z <= 0 counts as 1 m
      {3, 0.39, 7.0, 0.585},     // z_min takes the constant
      {3, 0.39, 10.0, 0.663},    // 1.7 · 0.39 · 1.0
      {3, 0.39, 50.0, 1.202631},  // 0.663 · 5^0.37, the middle formula at exactly 50 m
      {3, 0.39, 60.0, 1.259042},  // 2.1 · 0.39 · 6^0.24
      // "Nordseeinsel": absolute values, independent of q_ref_eff.
      {0, 0.39, 2.0, 1.1},
      {0, 0.80, 10.0, 1.5},
      {0, 0.39, 20.0, 1.711146},  // 1.5 · 2^0.19
      // "küstennah"
      {1, 0.39, 4.0, 0.702},
      {1, 0.39, 10.0, 0.897},
      {1, 0.39, 100.0, 1.570500},  // 2.6 · 0.39 · 10^0.19
      // Terrain categories II, III, IV
      {2, 0.39, 4.0, 0.663},
      {2, 0.39, 10.0, 0.819},
      {4, 0.39, 8.0, 0.585},
      {4, 0.39, 10.0, 0.624},
      {5, 0.39, 16.0, 0.507},
      {5, 0.39, 20.0, 0.566069},  // 1.1 · 0.39 · 2^0.4
  };
  for (const ProfileCase& c : cases)
    EXPECT_NEAR(Calc_Profil_Standard(c.profil, c.q_ref_eff, c.z), c.expected, 5e-6)
        << "profile " << c.profil << " at z = " << c.z;
}

// A pure terrain category has one power law from z_min up to 300 m
// (DIN 1055-4 Tab. B.2, DIN EN 1991-1-4/NA Tab. NA.B.2): II 2.1 q (z/10)^0.24,
// III 1.6 q (z/10)^0.31, IV 1.1 q (z/10)^0.40. Only the mixed profiles of
// Tab. B.3 / NA.B.3 change their formula at 50 m. q = 0.39 kN/m².
TEST(WindProfile, TerrainCategoriesKeepOnePowerLawAbove50m) {
  const ProfileCase cases[] = {
      // II: 0.819 · 5^0.24 = 0.819 · 1.471475; 6^0.24 = 1.537292; 10^0.24 = 1.737801;
      // 30^0.24 = 2.262086
      {2, 0.39, 50.0, 1.205138},
      {2, 0.39, 60.0, 1.259042},
      {2, 0.39, 100.0, 1.423259},
      {2, 0.39, 300.0, 1.852648},
      // III: 0.624 · 1.646951; 0.624 · 1.742717; 0.624 · 2.041738; 0.624 · 2.870170
      {4, 0.39, 50.0, 1.027697},
      {4, 0.39, 60.0, 1.087455},
      {4, 0.39, 100.0, 1.274044},
      {4, 0.39, 300.0, 1.790986},
      // IV: 0.429 · 1.903654; 0.429 · 2.047673; 0.429 · 2.511886; 0.429 · 3.898060
      {5, 0.39, 50.0, 0.816668},
      {5, 0.39, 60.0, 0.878452},
      {5, 0.39, 100.0, 1.077599},
      {5, 0.39, 300.0, 1.672268},
  };
  for (const ProfileCase& c : cases)
    EXPECT_NEAR(Calc_Profil_Standard(c.profil, c.q_ref_eff, c.z), c.expected, 5e-6)
        << "profile " << c.profil << " at z = " << c.z;
  // No jump at 50 m: the mixed profiles change their formula there, but the
  // two formulas meet within the rounding of their factors (küstennah
  // 2.6 · 5^0.19 / (2.3 · 5^0.27) = 0.9939, Binnenland 1.0021).
  for (int profil = 0; profil <= 5; ++profil) {
    const double below = Calc_Profil_Standard(profil, 0.39, 50.0);
    const double above = Calc_Profil_Standard(profil, 0.39, 50.0 + 1e-9);
    EXPECT_NEAR(above / below, 1.0, 0.01) << "profile " << profil;
  }
}

TEST(WindProfile, ReferenceValuesFollowZoneAndAltitude) {
  struct Case {
    int zone;
    double altitude;
    double q_ref, factor, q_ref_eff;
  };
  const Case cases[] = {
      {0, 100.0, 0.32, 1.0, 0.32},
      {1, 100.0, 0.39, 1.0, 0.39},
      {2, 800.0, 0.47, 1.0, 0.47},   // exactly 800 m keeps 1.0
      {3, 1000.0, 0.56, 1.2, 0.672}, // zone 4 at 1000 m: 0.2 + 1.0
      {7, 100.0, 0.0, 1.0, 0.0},     // no such zone
  };
  for (const Case& c : cases) {
    Wind_Daten w;
    w.Windzone = c.zone;
    w.Hoehe_ueber_NN = c.altitude;
    w.qref_nach_Windzone = w.Hoehenfaktor_nach_NN = w.qref_eff_berechnen = 1;
    Calc_Boeengeschwindigkeitsdruck(w, 0.0);
    EXPECT_NEAR(w.q_ref, c.q_ref, 1e-12) << "zone " << c.zone;
    EXPECT_NEAR(w.Hoehenfaktor, c.factor, 1e-12) << "altitude " << c.altitude;
    EXPECT_NEAR(w.q_ref_eff, c.q_ref_eff, 1e-12);
  }
}

TEST(WindProfile, SwitchedOffValuesStayAsTyped) {
  Wind_Daten w;
  w.Windzone = 3;
  w.Hoehe_ueber_NN = 1000.0;
  w.qref_nach_Windzone = 0;
  w.q_ref = 0.50;
  w.Hoehenfaktor_nach_NN = 0;
  w.Hoehenfaktor = 1.1;
  w.qref_eff_berechnen = 1;
  w.Bodenrauhigkeitsprofil = 3;
  // q(0) = 1.5 · 1.1 · 0.50
  EXPECT_NEAR(Calc_Boeengeschwindigkeitsdruck(w, 0.0), 0.825, 1e-12);
  EXPECT_DOUBLE_EQ(w.q_ref, 0.50);
  EXPECT_DOUBLE_EQ(w.Hoehenfaktor, 1.1);
  w.qref_eff_berechnen = 0;
  w.q_ref_eff = 0.3;
  EXPECT_NEAR(Calc_Boeengeschwindigkeitsdruck(w, 10.0), 1.7 * 0.3, 1e-12);
}

TEST(WindProfile, UserSplineIndependentOfTypedOrder) {
  // Natural spline through (2, 0.5), (5, 0.6), (10, 0.8): second derivative
  // at the middle point M2 = 6 (0.04 - 0.1/3) / (2 · 8) = 0.0025, so
  // q(7) = M2·27/30 + (0.12 - M2·5/6)·3 + 0.16·2 = 0.676 and
  // q(3) = M2/18 + (0.5/3)·2 + (0.2 - M2/2)·1 = 0.5322222.
  const double typed_z[3] = {10.0, 2.0, 5.0}, typed_q[3] = {0.8, 0.5, 0.6};
  const double sorted_z[3] = {2.0, 5.0, 10.0}, sorted_q[3] = {0.5, 0.6, 0.8};
  struct Case {
    double z, expected;
  };
  const Case cases[] = {{0.0, 0.5}, {1.5, 0.5}, {2.0, 0.5}, {3.0, 0.5322222},
                        {5.0, 0.6}, {7.0, 0.676}, {10.0, 0.8}};
  for (const Case& c : cases) {
    EXPECT_NEAR(Calc_Profil_Spline(typed_z, typed_q, c.z), c.expected, 1e-6) << "z = " << c.z;
    EXPECT_NEAR(Calc_Profil_Spline(sorted_z, sorted_q, c.z), c.expected, 1e-6) << "z = " << c.z;
  }
  // The record keeps the points as typed.
  Wind_Daten w;
  w.Profil_benutzerdefiniert = 1;
  for (int i = 0; i < 3; ++i) w.Profil_z[i] = typed_z[i], w.Profil_q[i] = typed_q[i];
  EXPECT_NEAR(Calc_Boeengeschwindigkeitsdruck(w, 7.0), 0.676, 1e-6);
  EXPECT_DOUBLE_EQ(w.Profil_z[0], 10.0);
}

TEST(WindProfile, EqualSupportHeightsAreSeparated) {
  // Two points at 5 m: at or below the lowest height the first value holds;
  // above it the lower point is moved to 4.99 m, so the spline passes
  // through the upper value at 5 m and stays finite (no division by 0).
  const double z[3] = {5.0, 5.0, 10.0}, q[3] = {0.6, 0.7, 0.8};
  EXPECT_DOUBLE_EQ(Calc_Profil_Spline(z, q, 5.0), 0.6);
  EXPECT_NEAR(Calc_Profil_Spline(z, q, 5.0 + 1e-9), 0.7, 1e-6);
  EXPECT_NEAR(Calc_Profil_Spline(z, q, 10.0), 0.8, 1e-9);
  EXPECT_TRUE(std::isfinite(Calc_Profil_Spline(z, q, 4.995)));
  const double same[3] = {5.0, 5.0, 5.0}, qs[3] = {0.6, 0.7, 0.8};
  EXPECT_TRUE(std::isfinite(Calc_Profil_Spline(same, qs, 5.005)));
  EXPECT_NEAR(Calc_Profil_Spline(same, qs, 5.01), 0.8, 1e-9);
}

}  // namespace
}  // namespace kuvo
