// Wind on vertical walls: division into strips after EN 1991-1-4 Fig. 7.4,
// boundaries at hu and the eaves, roof-form widths, and the strip forces in
// both design codes, checked against hand calculations.
#include <gtest/gtest.h>

#include "loads/wind_calc.h"
#include "loads/wind_test_tables.h"

namespace kuvo {
namespace {

double Q_Inland(double z) { return Calc_Profil_Standard(3, 0.39, z); }

TEST(WindWalls, StripCountFollowsHeightOverWidth) {
  struct Case {
    double h, b;
    size_t count;
  };
  const Case cases[] = {
      {9.0, 20.0, 1},   // h <= b
      {10.0, 10.0, 1},  // h = b
      {15.0, 10.0, 2},  // b < h <= 2b
      {20.0, 10.0, 2},  // h = 2b
      {25.0, 10.0, 5},  // n = int(0.5 · 5 + 1) = 3 middle strips
      {37.9, 10.0, 11}, // n = int(0.5 · 17.9 + 1) = 9
      {38.0, 10.0, 12}, // h = 2b + 18: exactly 10 middle strips
      {80.0, 10.0, 12}, // capped at 10
  };
  for (const Case& c : cases) {
    std::vector<Wind_Streifen> st;
    Init_Wind_Streifen(st, c.h, c.b, 0.8, -0.5, Q_Inland);
    ASSERT_EQ(st.size(), c.count) << "h " << c.h << " b " << c.b;
    EXPECT_DOUBLE_EQ(st.front().zu, 0.0);
    EXPECT_DOUBLE_EQ(st.back().zo, c.h);
    for (size_t i = 1; i < st.size(); ++i) EXPECT_DOUBLE_EQ(st[i].zu, st[i - 1].zo);
    // Reference heights: lowest strip at min(h, b), top strip at h.
    EXPECT_DOUBLE_EQ(st.front().q, Q_Inland(c.h <= c.b ? c.h : c.b));
    EXPECT_DOUBLE_EQ(st.back().q, Q_Inland(c.h));
  }
}

TEST(WindWalls, BoundariesSnapWithinOneCentimetre) {
  struct Case {
    double z;
    size_t count;
    double boundary;  // the boundary that must exist afterwards
  };
  // Face 20 m high, 10 m wide: strips 0-10 and 10-20.
  const Case cases[] = {
      {10.005, 2, 10.005},  // moves the boundary at 10 m
      {9.995, 2, 9.995},
      {5.0, 3, 5.0},   // splits
      {0.0, 2, 10.0},  // at the bottom: nothing
      {20.0, 2, 10.0}, // at the top (flat roof ht = h): nothing
      {25.0, 2, 10.0}, // above: nothing
  };
  for (const Case& c : cases) {
    std::vector<Wind_Streifen> st;
    Init_Wind_Streifen(st, 20.0, 10.0, 0.8, -0.5, Q_Inland);
    Split_Wind_Streifen(st, c.z);
    ASSERT_EQ(st.size(), c.count) << "z " << c.z;
    bool found = false;
    for (size_t i = 0; i < st.size(); ++i) {
      EXPECT_NEAR(st[i].dh, st[i].zo - st[i].zu, 1e-12);
      if (i > 0) {
        EXPECT_DOUBLE_EQ(st[i].zu, st[i - 1].zo);
      }
      if (st[i].zo == c.boundary) found = true;
    }
    EXPECT_TRUE(found) << "z " << c.z;
  }
}

// Square tower 10 m × 10 m, h = 25 m, hu = 1.5 m, flat roof, "Binnenland"
// q_ref 0.39. h/d = 2.5: cD = 0.8, cE = -0.7 + 2.5·0.2/4 = -0.575.
// Strips: 1.5-10 at q(10) = 0.663, three of 5/3 m at their upper edges,
// 15-25 at q(25) = 0.930575. Hand sums:
//   EC  ΔR = 10 dh (0.8 q + 0.575 q(25)):  R = 274.7365 kN, M0 = 3784.0618 kNm
//   DIN ΔR = 10 dh 1.375 q:                R = 256.0809 kN, M0 = 3640.2346 kNm
TEST(WindWalls, TallTowerByHandInBothCodes) {
  Wind_Gebaeude g = wind_test::Building_10x20(0, 0.0, kCode_Eurocode);
  g.Gebaeudelaenge_y = 10.0;
  g.Hoehe_oberhalb = 22.0;
  const Wind_Daten w = wind_test::Inland_Zone2();
  const Wind_Tabellen tabs = wind_test::All_Tables();
  struct Case {
    int code;
    double R, M0;
  };
  const Case cases[] = {{kCode_Eurocode, 274.7365, 3784.0618}, {kCode_DIN, 256.0809, 3640.2346}};
  for (const Case& c : cases) {
    g.Design_Code = c.code;
    const Wind_Waende_Ergebnis r =
        Calc_Wind_Waende_Werte(g, w, tabs, 1, 2.5, 25.0, 1.5, 25.0, 10.0);
    ASSERT_TRUE(r.Tabelle_ok);
    EXPECT_NEAR(r.cD, 0.8, 1e-12);
    EXPECT_NEAR(r.cE, -0.575, 1e-12);
    EXPECT_EQ(r.Zeilen.size(), 5u);  // the strip below hu carries nothing
    EXPECT_NEAR(r.R, c.R, 1e-3) << "code " << c.code;
    EXPECT_NEAR(r.M0, c.M0, 1e-3) << "code " << c.code;
  }
}

TEST(WindWalls, CoefficientsOverHeightToDepth) {
  // Wall table rows h/d = 5: D 0.8, E -0.7; h/d = 1: D 0.8, E -0.5;
  // h/d = 0.25: D 0.7, E -0.3.
  const Wind_Tab t = wind_test::Wall_Table();
  struct Case {
    double hd, D, E;
  };
  const Case cases[] = {
      {7.0, 0.8, -0.7},    // above 5: the h/d = 5 row
      {5.0, 0.8, -0.7},
      {3.0, 0.8, -0.6},    // halfway between 1 and 5
      {1.0, 0.8, -0.5},    // row 1 from either formula
      {0.625, 0.75, -0.4}, // halfway between 0.25 and 1
      {0.1, 0.7, -0.3},    // below 0.25: the h/d = 0.25 row
  };
  for (const Case& c : cases) {
    const double r = Clamp_Wind_hd(c.hd);
    EXPECT_NEAR(Calc_Wind_Wandbeiwert(t.Values.data(), r, 6), c.D, 1e-12) << c.hd;
    EXPECT_NEAR(Calc_Wind_Wandbeiwert(t.Values.data(), r, 8), c.E, 1e-12) << c.hd;
  }
}

TEST(WindWalls, NothingBelowHuAndNoTable) {
  const Wind_Gebaeude g = wind_test::Building_10x20(0, 0.0, kCode_Eurocode);
  const Wind_Daten w = wind_test::Inland_Zone2();
  const Wind_Tabellen tabs = wind_test::All_Tables();
  // hu at the top: every strip has zero width.
  Wind_Waende_Ergebnis r = Calc_Wind_Waende_Werte(g, w, tabs, 1, 0.9, 9.0, 9.0, 9.0, 20.0);
  EXPECT_DOUBLE_EQ(r.R, 0.0);
  EXPECT_DOUBLE_EQ(r.M0, 0.0);
  EXPECT_TRUE(r.Zeilen.empty());
  // No wall table: reported, nothing contributed.
  std::string meldung;
  testing::internal::CaptureStdout();
  r = Calc_Wind_Waende_Werte(g, w, Wind_Tabellen{}, 1, 0.9, 9.0, 1.5, 9.0, 20.0, &meldung);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "FEHLER: Windlasten (Tab=0) sind nicht ermittelbar\n");
  EXPECT_FALSE(r.Tabelle_ok);
  EXPECT_DOUBLE_EQ(r.R, 0.0);
  EXPECT_FALSE(meldung.empty());
}

TEST(WindWalls, RoofFormShapesTheFaceAboveTheEaves) {
  // 10 × 20 building, h = 9, eaves at 6 m; wind along x (b = 20), h/d = 0.9:
  // cD = 0.786667, cE = -0.473333, q = q(9) = 0.637651 on the whole face.
  const Wind_Daten w = wind_test::Inland_Zone2();
  const Wind_Tabellen tabs = wind_test::All_Tables();
  const double q9 = 0.6376513, cD = 0.7866667, cE = -0.4733333;
  struct Case {
    int dachform;
    double upper_R;  // force of the face between 6 m and 9 m, kN
  };
  const Case cases[] = {
      {0, 20 * 3 * (cD - cE) * q9},          // flat: full width (ht = h would not split)
      {2, 0.5 * 20 * 3 * (cD - cE) * q9},    // gable triangle
      {1, 0.0},                              // eaves side: no wall
      {8, 20 * 3 * cD * q9},                 // monopitch, high side windward: pressure only
      {10, 20 * 3 * (-cE) * q9},             // high side leeward: suction only
  };
  for (const Case& c : cases) {
    const Wind_Gebaeude g = wind_test::Building_10x20(c.dachform, 30.0, kCode_Eurocode);
    const Wind_Waende_Ergebnis r = Calc_Wind_Waende_Werte(g, w, tabs, 1, 0.9, 9.0, 1.5, 6.0, 20.0);
    const double lower_R = 20 * 4.5 * (cD - cE) * q9;
    EXPECT_NEAR(r.R, lower_R + c.upper_R, 1e-4) << "Dachform " << c.dachform;
  }
}

}  // namespace
}  // namespace kuvo
