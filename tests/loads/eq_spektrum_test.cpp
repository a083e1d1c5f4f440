// Design response spectrum: DIN 4149:2005-04 and DIN EN 1998-1/NA:2021-07.
#include <gtest/gtest.h>

#include "loads/eq_site.h"
#include "loads/eq_spektrum.h"
#include "model/project.h"

namespace {

using kuvo::Calc_EQ_Sd;
using kuvo::EQ_Spektrum;

// DIN, zone 1, R-A, category II, q = 1: a = a_gR·γ_I·S = 0.4·1.0·1.0 = 0.4;
// plateau 2.5·0.4 = 1.0; T_B 0.05, T_C 0.2, T_D 2.0.
TEST(EQ_Spektrum_DIN, OrdinatesOfZone1RA) {
  const EQ_Spektrum sp = kuvo::Calc_EQ_Spektrum_DIN(0, 0, 0, 1);
  struct Fall {
    double T, Sd;
  } faelle[] = {
      {0.0, 0.4},       // a·1.0
      {0.025, 0.7},     // 0.4·(1 + 1.5·0.5)
      {0.05, 1.0},      // T = T_B: first branch, reaches the plateau
      {0.1, 1.0},       // plateau
      {0.2, 1.0},       // T = T_C: plateau
      {1.0, 0.2},       // 1.0·0.2/1.0
      {2.0, 0.1},       // T = T_D: third branch 1.0·0.2/2.0
      {4.0, 0.025},     // 1.0·0.2·2.0/16
  };
  for (const Fall& f : faelle)
    EXPECT_NEAR(Calc_EQ_Sd(sp, 0, 0.0, 1.0, false, f.T), f.Sd, 1e-12) << "T = " << f.T;
}

TEST(EQ_Spektrum_DIN, ClassTable) {
  struct Fall {
    int zone, untergrund, baugrund, bedeutung;
    double S, TB, TC, agR, gI;
  } faelle[] = {
      {0, 0, 0, 0, 1.00, 0.05, 0.20, 0.4, 0.8}, {1, 0, 1, 1, 1.25, 0.05, 0.25, 0.6, 1.0},
      {2, 0, 2, 2, 1.50, 0.05, 0.30, 0.8, 1.2}, {0, 1, 0, 3, 1.00, 0.10, 0.30, 0.4, 1.4},
      {0, 1, 1, 1, 1.00, 0.10, 0.30, 0.4, 1.0}, {0, 1, 2, 1, 1.25, 0.10, 0.40, 0.4, 1.0},
      {0, 2, 0, 1, 0.75, 0.10, 0.50, 0.4, 1.0}, {0, 2, 2, 1, 0.75, 0.10, 0.50, 0.4, 1.0},
      {7, 0, 0, 9, 1.00, 0.05, 0.20, 0.4, 0.8},  // indices out of range: zone 1, category I
  };
  for (const Fall& f : faelle) {
    const EQ_Spektrum sp = kuvo::Calc_EQ_Spektrum_DIN(f.zone, f.untergrund, f.baugrund, f.bedeutung);
    EXPECT_DOUBLE_EQ(sp.S, f.S);
    EXPECT_DOUBLE_EQ(sp.T_B, f.TB);
    EXPECT_DOUBLE_EQ(sp.T_C, f.TC);
    EXPECT_DOUBLE_EQ(sp.T_D, 2.0);
    EXPECT_DOUBLE_EQ(sp.a_gR, f.agR);
    EXPECT_DOUBLE_EQ(sp.gamma_I, f.gI);
    EXPECT_DOUBLE_EQ(sp.beta0, 2.5);
  }
}

// q = 1.5: plateau 0.4·2.5/1.5 = 0.6667; first branch from 0.4 upwards. The
// plateau option makes every T ≤ T_B the plateau value.
TEST(EQ_Spektrum_DIN, PlateauOption) {
  const EQ_Spektrum sp = kuvo::Calc_EQ_Spektrum_DIN(0, 0, 0, 1);
  EXPECT_NEAR(Calc_EQ_Sd(sp, 0, 0, 1.5, false, 0.0), 0.4, 1e-12);
  EXPECT_NEAR(Calc_EQ_Sd(sp, 0, 0, 1.5, true, 0.0), 1.0 / 1.5, 1e-12);
  EXPECT_NEAR(Calc_EQ_Sd(sp, 0, 0, 1.5, true, 0.03), 1.0 / 1.5, 1e-12);
  // q = 4 > 2.5: the branch falls from 0.4 to 0.25; the option keeps the
  // larger branch value.
  EXPECT_NEAR(Calc_EQ_Sd(sp, 0, 0, 4.0, true, 0.0), 0.4, 1e-12);
  EXPECT_NEAR(Calc_EQ_Sd(sp, 0, 0, 4.0, false, 0.05), 0.25, 1e-12);
}

// Eurocode: a = 0.4·S_aP,R·γ_I·S; S_d(0) = 2/3·a; plateau a·2.5/q.
TEST(EQ_Spektrum_EC8, Ordinates) {
  // S_aP,R = 1.5, R-A, II: S = 1.0, T_C 0.2 → a = 0.6; S_d(0) = 0.4;
  // plateau 1.5; S_d(1.0) = 1.5·0.2 = 0.3; S_d(3.0) = 1.5·0.2·2/9.
  const EQ_Spektrum sp = kuvo::Calc_EQ_Spektrum_EC8(0, 0, 1, 1.5, EQ_Spektrum{});
  EXPECT_NEAR(Calc_EQ_Sd(sp, 1, 1.5, 1.0, false, 0.0), 0.4, 1e-12);
  EXPECT_NEAR(Calc_EQ_Sd(sp, 1, 1.5, 1.0, false, 0.05), 0.4 + 0.6 * (2.5 - 2.0 / 3.0) * 0.5, 1e-12);
  EXPECT_NEAR(Calc_EQ_Sd(sp, 1, 1.5, 1.0, false, 0.1), 1.5, 1e-12);
  EXPECT_NEAR(Calc_EQ_Sd(sp, 1, 1.5, 1.0, false, 1.0), 0.3, 1e-12);
  EXPECT_NEAR(Calc_EQ_Sd(sp, 1, 1.5, 1.0, false, 3.0), 0.6 / 9.0, 1e-12);
  // q = 4 > 3.75: the first branch falls towards T_B.
  EXPECT_NEAR(Calc_EQ_Sd(sp, 1, 1.5, 4.0, false, 0.1), 0.375, 1e-12);
  EXPECT_NEAR(Calc_EQ_Sd(sp, 1, 1.5, 4.0, true, 0.0), 0.4, 1e-12);
}

// DIN, zone 3, C-T, category IV, q = 1.5 (DIN 4149:2005-04, Tables 2 to 4,
// Eq. (13) to (16)): a = 0.8·1.4·1.25 = 1.4 m/s²; T_B 0.1, T_C 0.4, T_D 2.0;
// plateau 1.4·2.5/1.5 = 2.3333.
TEST(EQ_Spektrum_DIN, OrdinatesOfZone3CT) {
  const EQ_Spektrum sp = kuvo::Calc_EQ_Spektrum_DIN(2, 1, 2, 3);
  struct Fall {
    double T, Sd;
  } faelle[] = {
      {0.0, 1.4},             // a·1
      {0.05, 1.8666666667},   // 1.4·(1 + 0.5·(1.6667 − 1))
      {0.1, 2.3333333333},    // T = T_B
      {0.4, 2.3333333333},    // T = T_C
      {1.0, 0.9333333333},    // 2.3333·0.4/1.0
      {2.5, 0.2986666667},    // 2.3333·0.4·2.0/6.25
  };
  for (const Fall& f : faelle)
    EXPECT_NEAR(Calc_EQ_Sd(sp, 0, 0.0, 1.5, false, f.T), f.Sd, 1e-9) << "T = " << f.T;
}

// Eurocode, S_aP,R = 2.5 m/s² (third band), S/C, category III, q = 2:
// S = 0.95, γ_I = 1.2, T_B 0.1, T_C 0.5; a = 0.4·2.5·1.2·0.95 = 1.14;
// S_d(0) = 2/3·1.14 = 0.76; plateau 1.14·2.5/2 = 1.425.
TEST(EQ_Spektrum_EC8, OrdinatesOfSCThirdBand) {
  EQ_Spektrum vorher;
  vorher.a_gR = 0.6;  // left unchanged in Eurocode mode
  const EQ_Spektrum sp = kuvo::Calc_EQ_Spektrum_EC8(2, 2, 2, 2.5, vorher);
  EXPECT_DOUBLE_EQ(sp.a_gR, 0.6);
  EXPECT_DOUBLE_EQ(sp.T_B, 0.1);
  EXPECT_DOUBLE_EQ(sp.T_C, 0.5);
  EXPECT_DOUBLE_EQ(sp.S, 0.95);
  EXPECT_DOUBLE_EQ(sp.gamma_I, 1.2);
  struct Fall {
    double T, Sd;
  } faelle[] = {
      {0.0, 0.76},
      {0.05, 1.0925},     // 1.14·(2/3 + 0.5·(1.25 − 2/3))
      {0.1, 1.425},
      {0.5, 1.425},
      {1.0, 0.7125},      // 1.425·0.5/1.0
      {2.0, 0.35625},     // T = T_D: third branch
      {3.0, 0.1583333333},  // 1.425·0.5·2.0/9
  };
  for (const Fall& f : faelle)
    EXPECT_NEAR(Calc_EQ_Sd(sp, 1, 2.5, 2.0, false, f.T), f.Sd, 1e-9) << "T = " << f.T;
}

TEST(EQ_Spektrum, ZeroBehaviourFactorGivesNoOrdinate) {
  const EQ_Spektrum sp = kuvo::Calc_EQ_Spektrum_DIN(0, 0, 0, 1);
  for (double q : {0.0, -1.0}) EXPECT_EQ(Calc_EQ_Sd(sp, 0, 0, q, false, 0.5), 0.0);
}

// DIN 4149, 5.4.4: d_g = 0.05·a_gR·γ_I·S·T_C·T_D m; zone 3 R-C III:
// 0.05·0.8·1.2·1.5·0.3·2.0 m = 0.0432 m = 4.32 cm.
TEST(EQ_Spektrum_DIN, GroundDisplacement) {
  EXPECT_NEAR(kuvo::Calc_EQ_dg(kuvo::Calc_EQ_Spektrum_DIN(2, 0, 2, 2)), 4.32, 1e-12);
}

TEST(EQ_Spektrum, Labels) {
  EXPECT_STREQ(kuvo::EQ_Zone_Text(2), "3");
  EXPECT_STREQ(kuvo::EQ_Untergrund_Text(1), "T");
  EXPECT_STREQ(kuvo::EQ_Baugrund_Text(2), "C");
  EXPECT_STREQ(kuvo::EQ_Bedeutung_Text(3), "IV");
}

}  // namespace

// The graph of the sheet "Bemessungsspektren" in the item (0, 0, 460, 300):
// X0 = 50, X1 = 390, Y0 = 265, Y1 = 57; DIN zone 1, R-A, category II,
// q = 1: S_max = S_d(T_B) = 1.0, so x(T) = 50 + T·340/3 and
// y(S) = 265 − 208·S, truncated.
TEST(EQ_Spektrum_Graph, PixelsOfTheDinExample) {
  kuvo::Reset_Project_Data();
  kuvo::Basics().Norm = 0;
  kuvo::Extraloads_Daten& e = kuvo::Extraloads();
  e.EQ_Zone = 0, e.EQ_Untergrund = 0, e.EQ_Baugrund = 0, e.EQ_Bedeutung = 1;
  e.q_x = 1.0, e.EQ_Plateau = 0;
  kuvo::Set_EQ_Spektrum_Parameter();
  const kuvo::Spektrum_Graph g = kuvo::Calc_Spektrum_Graph(1, 0, 0, 460, 300);
  EXPECT_EQ(g.X0, 50);
  EXPECT_EQ(g.X1, 390);
  EXPECT_EQ(g.Y0, 265);
  EXPECT_EQ(g.Y1, 57);
  EXPECT_DOUBLE_EQ(g.T_max, 3.0);
  EXPECT_DOUBLE_EQ(g.S_max, 1.0);
  struct Punkt {
    int i, x, y;
  } punkte[] = {
      {0, 50, 181},   // T = 0: S_d = 0.4 → 265 − 83.2
      {1, 52, 131},   // T = 0.02: 0.4·(1 + 1.5·0.4) = 0.64 → 265 − 133.12
      {2, 55, 57},    // T_B = 0.05: plateau 1.0
      {3, 72, 57},    // T_C = 0.2
      {23, 276, 244}, // T_D = 2.0: 1.0·0.2/2 = 0.1 → 265 − 20.8
      {33, 390, 255}, // T = 3.0: 1.0·0.2·2/9 = 0.0444 → 265 − 9.24
      {34, 390, 265}, // closing points on the T axis
      {35, 50, 265},
  };
  for (const Punkt& p : punkte) {
    EXPECT_EQ(g.poly[p.i][0], p.x) << p.i;
    EXPECT_EQ(g.poly[p.i][1], p.y) << p.i;
  }
  // Vertical line at T = 1: x 163, from S_d(1) = 0.2 at y 223.
  EXPECT_EQ(g.strich_T[2], 163);
  EXPECT_EQ(g.strich_S[2], 223);
  EXPECT_EQ(g.y_Sd_TB, 57);
  EXPECT_EQ(g.y_Sd_0, 181);  // more than 20 pixels apart: both values are written
  kuvo::Reset_Project_Data();
}
