#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "codes/annex_folders.h"
#include "codes/nad.h"
#include "masonry/mwkmat.h"
#include "model/model_fixture.h"
#include "model/project.h"
#include "walltypes/masonry/mauerwerk.h"
#include "walltypes/requests.h"
#include "walltypes/check_context.h"

using namespace kuvo;
using kuvo_test::Model_Test;

namespace {

// Typed masonry of the defaults (units "16", mortar IIIa), checked as a wall.
Mauerwerk_Daten Wall_Record() {
  Mauerwerk_Daten r;
  Init_Mauerwerk_Defaults(&r);
  Check_Mauerwerk_Eingabe(r, 0, 1, nullptr);
  return r;
}

}  // namespace

class MasonryCheckTest : public Model_Test {
 protected:
  void SetUp() override {
    Model_Test::SetUp();
    Basics().Norm = 0;  // DIN 1053-100
    Basics().Mauerwerk_Wandmittelachse = 1;
  }
  void TearDown() override {
    Basics().Mauerwerk_Wandmittelachse = 1;
    Model_Test::TearDown();
  }
};

// Wall l = 5 m, h = 2.75 m, qa = 30, qe = 50 kN/m, H = 40 kN (axis mode):
//   N = −(30 + 50)/2 · 5 = −200 kN
//   M = (−50 − (−30)) · 25 / 12 = −41.667 kNm at the head
//   foot: M − H·h = −41.667 − 110 = −151.667 kNm; mid-height: −41.667 − 55 = −96.667 kNm
TEST_F(MasonryCheckTest, AxisModeForcesAtHeadMidHeightAndFoot) {
  Mauerwerk_Daten r = Wall_Record();
  Mauerwerkswand_Result res;
  Check_Mauerwerkswand(r, 5.0, 2.75, -1, 0, 0, 0, &res, kuvo_test::Test_Kontext());
  EXPECT_EQ(res.UD_i, -1);
  EXPECT_EQ(res.Umax_j, -1);
  Check_Mauerwerkswand(r, 5.0, 2.75, 0, 30.0, 50.0, 40.0, &res, kuvo_test::Test_Kontext());
  ASSERT_EQ(res.Zustand, 0);
  const double M_expected[3] = {-41.6667, -96.6667, -151.6667};
  for (int j = 0; j < 3; ++j) {
    EXPECT_NEAR(res.N_D[j], -200.0, 1e-9) << j;
    EXPECT_NEAR(res.M_D[j], M_expected[j], 1e-3) << j;
    EXPECT_EQ(res.qa_D[j], 30.0);
    EXPECT_EQ(res.qe_D[j], 50.0);
    EXPECT_EQ(res.H_D[j], 40.0);
    EXPECT_GT(res.U_D_Achse[j], 0.0);
    EXPECT_LT(res.U_D_Achse[j], 1.0);
    EXPECT_EQ(res.U_D[2][j], res.U_D_Achse[j]);
    EXPECT_GE(res.Umax, res.U_Achse[j]);
    EXPECT_NE(res.Flags_Achse[j] & 0x10, 0) << "compression check made";
  }
  EXPECT_EQ(res.UD_i, 2);
  EXPECT_GT(res.Umax, 0.0);
  EXPECT_EQ(Get_Mauerwerkswand_MaxAusnutzung(&res), res.Umax);
}

// Elastic mode, same wall: c = 6·40·2.75 / 5² = 26.4 kN/m
//   ξ = 0:    n_y = −30 + (j/2)·26.4 → −30, −16.8, −3.6;  n_xy = 8·(6·0.25 − 1.5) = 0
//   ξ = 0.5:  n_y = −40 at every height;                    n_xy = 8·(0 − 1.5) = −12
//   ξ = 0.25: n_xy = 8·(6·0.0625 − 1.5) = −9 kN/m
TEST_F(MasonryCheckTest, ElasticModeMembraneForces) {
  Basics().Mauerwerk_Wandmittelachse = 0;
  Mauerwerk_Daten r = Wall_Record();
  Mauerwerkswand_Result res;
  Check_Mauerwerkswand(r, 5.0, 2.75, -1, 0, 0, 0, &res, kuvo_test::Test_Kontext());
  Check_Mauerwerkswand(r, 5.0, 2.75, 0, 30.0, 50.0, 40.0, &res, kuvo_test::Test_Kontext());
  ASSERT_EQ(res.Zustand, 0);
  struct Case { int i, j; double ny, nxy; };
  const Case cases[] = {
      {0, 0, -30.0, 0.0}, {0, 1, -16.8, 0.0}, {0, 2, -3.6, 0.0},
      {2, 0, -40.0, -12.0}, {2, 1, -40.0, -12.0}, {2, 2, -40.0, -12.0},
      {1, 0, -35.0, -9.0},  // q(0.25) = −35 at the head
      {3, 1, -51.6, -9.0},  // q(0.75) = −45, −45 + 0.5·26.4·(1 − 1.5) = −51.6
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(res.ny_D[c.i][c.j], c.ny, 1e-9) << c.i << c.j;
    EXPECT_NEAR(res.nxy_D[c.i][c.j], c.nxy, 1e-9) << c.i << c.j;
  }
  EXPECT_GT(res.Umax, 0.0);
  EXPECT_GE(res.Umax_i, 0);
  EXPECT_GE(res.UD_j, 0);
}

// The check follows the rules of its situation and of the project's design
// code (DIN 1053-100 here), handed to it in its context; the material library
// keeps no rules of its own that a page or a document could have left behind.
// With the active annex holding the general rules (under which every annex
// table is empty: typed masonry would get no strength), the input check of
// the default wall (clay "16", mortar IIIa) derives the DIN values again:
//   f_b = 16 (class "16"), f_vk0 = 0.26 (Tab. 5), E/f_k = K_E = 1100 (Tab. 2),
//   f_bt,cal = 0.04·16 = 0.64 (solid units)
// and the wall is proved.
TEST_F(MasonryCheckTest, CheckFollowsItsOwnRulesNotTheLibrary) {
  Mauerwerk_Daten r = Wall_Record();
  Stab_MwkOps ops = Get_Mauerwerk_Optionen(r);
  ops.fk = ops.E = ops.fb = ops.fbt = ops.fvk0 = 0.0;
  Set_Mauerwerk_Optionen(r, ops);
  NAD_EC6_Params* annex = Get_NAD_EC6_Params();
  const int rules_before = annex->Variant;
  annex->Variant = 0;

  Mauerwerkswand_Result res;
  Check_Mauerwerkswand(r, 5.0, 2.75, -1, 0, 0, 0, &res, kuvo_test::Test_Kontext());
  Check_Mauerwerkswand(r, 5.0, 2.75, 0, 30.0, 50.0, 40.0, &res, kuvo_test::Test_Kontext());
  const Stab_MwkOps checked = Get_Mauerwerk_Optionen(r);
  annex->Variant = rules_before;

  EXPECT_DOUBLE_EQ(checked.fb, 16.0);
  EXPECT_DOUBLE_EQ(checked.fvk0, 0.26);
  EXPECT_NEAR(checked.fbt, 0.64, 1e-12);
  ASSERT_GT(checked.fk, 0.0);
  EXPECT_NEAR(checked.E / checked.fk, 1100.0, 1e-9);
  ASSERT_EQ(res.Zustand, 0);
  EXPECT_GT(res.Umax, 0.0);
  EXPECT_LT(res.Umax, 1.0);
}

TEST_F(MasonryCheckTest, TensionIgnoredCountsAsProvedWithZero) {
  Basics().Mauerwerk_Wandmittelachse = 0;
  Mauerwerk_Daten r = Wall_Record();
  Stab_MwkOps ops = Get_Mauerwerk_Optionen(r);
  ops.Zug_ignorieren = 1;
  Set_Mauerwerk_Optionen(r, ops);
  Mauerwerk_Punkt p;
  EXPECT_EQ(Check_Mauerwerkswand_Schnitt(Mauerwerk_Rahmen_der_Rechnung(0, kuvo_test::Test_Kontext()), r, 5.0, 2.75, 0, 0.0, 10.0, -2.0, 1, &p), 1);
  EXPECT_EQ(p.U_D, 0.0);
  EXPECT_EQ(p.U_S, 0.0);
  EXPECT_EQ(p.Bits, 0u);
  // Without the option the engine cannot prove a tensile point.
  ops.Zug_ignorieren = 0;
  Set_Mauerwerk_Optionen(r, ops);
  EXPECT_EQ(Check_Mauerwerkswand_Schnitt(Mauerwerk_Rahmen_der_Rechnung(0, kuvo_test::Test_Kontext()), r, 5.0, 2.75, 0, 0.0, 10.0, -2.0, 1, &p), 0);
  EXPECT_EQ(p.U_D, -1.0);
  EXPECT_EQ(p.U_S, -1.0);
}

TEST_F(MasonryCheckTest, UnprovablePointKeepsTheWallFailed) {
  Mauerwerk_Daten r = Wall_Record();
  Mauerwerkswand_Result res;
  Check_Mauerwerkswand(r, 5.0, 2.75, -1, 0, 0, 0, &res, kuvo_test::Test_Kontext());
  Check_Mauerwerkswand(r, 5.0, 2.75, 0, -10.0, -10.0, 5.0, &res, kuvo_test::Test_Kontext());  // uplift
  EXPECT_EQ(res.Zustand, 1);
  EXPECT_EQ(res.Umax, -1.0);
  Check_Mauerwerkswand(r, 5.0, 2.75, 0, 30.0, 50.0, 40.0, &res, kuvo_test::Test_Kontext());
  EXPECT_EQ(res.Zustand, 1);
  EXPECT_EQ(res.Umax, -1.0);
  EXPECT_EQ(Get_Mauerwerkswand_MaxAusnutzung(&res), -1.0);
}

// A resistance of 0 is never "erfüllt", and the summary names it. The
// engine's answer of one point, as the wall and the pier read it:
//   reduction factor below 0.001 (the engine's bit): N_Rd = Φ·A·f_d = 0
//   compressed length 0 in the shear check (its bit): V_Rd = 0
//   the failure value 10.0 behind N_Rd = 0, V_Rd not a number: no ratio
//     worked out of nothing (before: 1000 %, "nicht erfüllt")
//   ten times overloaded against N_Rd = 25 kN: a result, no reason
TEST(MasonryResistance, ReasonOfAPointWithoutResistance) {
  struct Fall {
    unsigned bits;
    double U_Druck, NRd, U_Schub, VRd;
    const char* grund;
  };
  const Fall faelle[] = {
      {kMwkE_Druck | kMwkE_Abminderung_null | kMwkE_Versagen, -1.0, 0.0, 0.0, 0.0,
       "Tragfähigkeit N_Rd = 0: Ausmitte zu groß (Abminderungsbeiwert = 0)"},
      {kMwkE_Schub | kMwkE_Schub_null | kMwkE_Versagen, 0.3, -500.0, -1.0, 0.0,
       "Schubtragfähigkeit V_Rd = 0: Ausmitte zu groß (überdrückte Wandlänge = 0)"},
      {kMwkE_Druck | kMwkE_Versagen, 10.0, 0.0, 0.0, 0.0, "Tragfähigkeit N_Rd = 0"},
      {kMwkE_Schub | kMwkE_Versagen, 0.3, -500.0, 10.0, NAN, "Schubtragfähigkeit V_Rd nicht bestimmbar"},
      {kMwkE_Druck | kMwkE_Versagen, 10.0, -25.0, 0.0, 0.0, ""},
      {kMwkE_Druck | kMwkE_Schub, 0.5, -500.0, 0.2, 40.0, ""},
  };
  for (const Fall& f : faelle) {
    Mwk100_Ergebnis erg;
    Init0_Mwk100_Ergebnis(&erg);
    erg.Bits = f.bits;
    erg.U_Druck = f.U_Druck;
    erg.NRd = f.NRd;
    erg.U_Schub = f.U_Schub;
    erg.VRd = f.VRd;
    EXPECT_EQ(Mauerwerk_Widerstand_Grund(erg), f.grund) << f.grund;
  }
}

// A wall of 5 m in axis mode under qa = qe = 10 kN/m and H = 60 kN:
// N = −50 kN, the foot moment 60·2.75 = 165 kNm, e = 165/50 = 3.3 m beyond
// l/2 = 2.5 m, so Φ = 1 − 2·3.3/5 < 0 and N_Rd = 0. The point is not proved
// (as before), and the summary now says why (before: "nicht nachgewiesen"
// alone).
TEST_F(MasonryCheckTest, PointWithoutResistanceNamesItsReason) {
  Mauerwerk_Daten r = Wall_Record();
  Mauerwerkswand_Result res;
  Check_Mauerwerkswand(r, 5.0, 2.75, -1, 0, 0, 0, &res, kuvo_test::Test_Kontext());
  Check_Mauerwerkswand(r, 5.0, 2.75, 0, 10.0, 10.0, 60.0, &res, kuvo_test::Test_Kontext());
  EXPECT_EQ(res.Zustand, 1);
  EXPECT_EQ(Get_Mauerwerkswand_MaxAusnutzung(&res), -1.0);
  const char* grund = Mauerwerk_Grund_ohne_Ergebnis(0, &res);
  ASSERT_NE(grund, nullptr);
  EXPECT_EQ(std::string(grund), "Tragfähigkeit N_Rd = 0: Ausmitte zu groß (Abminderungsbeiwert = 0)");
  // The next calculation starts without it.
  Check_Mauerwerkswand(r, 5.0, 2.75, -1, 0, 0, 0, &res, kuvo_test::Test_Kontext());
  Check_Mauerwerkswand(r, 5.0, 2.75, 0, 30.0, 50.0, 40.0, &res, kuvo_test::Test_Kontext());
  EXPECT_EQ(res.Zustand, 0);
  EXPECT_EQ(Mauerwerk_Grund_ohne_Ergebnis(0, &res), nullptr);
}

TEST_F(MasonryCheckTest, EccentricityPassRaisesTheMaximum) {
  Mauerwerk_Daten r = Wall_Record();
  Mauerwerkswand_Result res;
  Check_Mauerwerkswand(r, 5.0, 2.75, -1, 0, 0, 0, &res, kuvo_test::Test_Kontext());
  Check_Mauerwerkswand(r, 5.0, 2.75, 0, 30.0, 30.0, 1.0, &res, kuvo_test::Test_Kontext());
  const double before = res.Umax;
  Check_Mauerwerkswand(r, 5.0, 2.75, 15, 30.0, 30.0, 60.0, &res, kuvo_test::Test_Kontext());
  EXPECT_NEAR(res.N_E, -150.0, 1e-9);
  EXPECT_NEAR(res.M_Exz, -165.0, 1e-9);  // 0 − 60·2.75
  EXPECT_EQ(res.H_E, 60.0);
  if (res.U_E >= -0.1) {
    EXPECT_GT(res.U_E, 0.0);
    EXPECT_EQ(res.Umax, std::max(before, res.U_E));
  } else {
    EXPECT_EQ(res.Umax, -1.0);
  }
}

// The planned-eccentricity pass with a national annex chosen by name from the
// delivered annex files: "Deutschland" holds the German rules, the
// "EC-Standardparameter" the recommended values of EN 1996-1-1.
class MasonryEccentricityTest : public MasonryCheckTest {
 protected:
  void SetUp() override {
    MasonryCheckTest::SetUp();
    kuvo_test::Use_Delivered_Annexes(dir_);
  }
  void TearDown() override {
    kuvo_test::Forget_Delivered_Annexes();
    MasonryCheckTest::TearDown();
  }
};

// Planned eccentricity in the wall plane at the foot, e = |M/N| ≤ l/3
// (DIN 1053-100 on the rare combination; EN 1996-1-1 with the German national
// annex on the frequent one: the joint may open at most to the centroid).
//   Wall A: l = 5 m, h = 2.75 m, qa = 30, qe = 50 kN/m, H = 40 kN
//     N = −(30 + 50)/2 · 5 = −200 kN
//     M = (−50 + 30) · 5²/12 − 40 · 2.75 = −41.667 − 110 = −151.667 kNm
//     e = 151.667/200 = 0.75833 m, l/3 = 1.66667 m, U = 0.455
//   Wall B: l = 4 m, h = 3 m, qa = qe = 20 kN/m, H = 30 kN
//     N = −80 kN, M = 0 − 30 · 3 = −90 kNm, e = 1.125 m, l/3 = 1.33333 m,
//     U = 0.84375
//   Wall C: wall A with H = 120 kN
//     M = −41.667 − 330 = −371.667 kNm, e = 1.85833 m > l/3, U = 1.115
//     (a wall is not cut back in its plane: the limit is exceeded)
// The recommended values of EN 1996-1-1 hold no such limit: under the
// "EC-Standardparameter" the pass proves nothing and leaves U_E at 0.
TEST_F(MasonryEccentricityTest, InPlaneEccentricityAtTheFoot) {
  struct Case {
    const char* annex;
    int situation;
    double l, h, qa, qe, H;
    double N, M_foot, e, U;
  };
  const Case cases[] = {
      {"Deutschland", 15, 5.0, 2.75, 30.0, 50.0, 40.0, -200.0, -151.6667, 0.758333, 0.455},
      {"Deutschland", 115, 5.0, 2.75, 30.0, 50.0, 40.0, -200.0, -151.6667, 0.758333, 0.455},
      {"Deutschland", 115, 4.0, 3.0, 20.0, 20.0, 30.0, -80.0, -90.0, 1.125, 0.84375},
      {"Deutschland", 115, 5.0, 2.75, 30.0, 50.0, 120.0, -200.0, -371.6667, 1.858333, 1.115},
      {"EC-Standardparameter", 15, 5.0, 2.75, 30.0, 50.0, 40.0, -200.0, -151.6667, 0.758333, 0.455},
      {"EC-Standardparameter", 115, 5.0, 2.75, 30.0, 50.0, 40.0, 0.0, 0.0, 0.0, 0.0},
  };
  Mauerwerk_Daten r = Wall_Record();
  for (const Case& c : cases) {
    Set_Activ_NAD(c.annex);
    ASSERT_STREQ(Activ_NADName(), c.annex);
    Mauerwerkswand_Result res;
    Check_Mauerwerkswand(r, c.l, c.h, -1, 0, 0, 0, &res, kuvo_test::Test_Kontext());
    Check_Mauerwerkswand(r, c.l, c.h, c.situation, c.qa, c.qe, c.H, &res, kuvo_test::Test_Kontext());
    SCOPED_TRACE(std::string(c.annex) + " " + std::to_string(c.situation) + " H " + std::to_string(c.H));
    EXPECT_EQ(res.Zustand, 0);
    EXPECT_NEAR(res.N_E, c.N, 1e-9);
    EXPECT_NEAR(res.M_Exz, c.M_foot, 1e-3);
    EXPECT_NEAR(res.e_E, c.e, 1e-5);
    EXPECT_NEAR(res.U_E, c.U, 1e-5);
    EXPECT_NEAR(res.Umax, c.U, 1e-5);
  }
}

// The all-walls option comes with the calculation's context, not from the
// project: the project says the opposite of each context below. Wall A of
// the eccentricity test (l = 5 m, h = 2.75 m, qa = 30, qe = 50 kN/m,
// H = 40 kN), by hand:
//   N = −(30 + 50)/2 · 5 = −200 kN
//   M = (−50 + 30) · 5²/12 = −41.667 kNm at the head; −41.667 − 40·2.75/2
//     = −96.667 kNm at mid-height; −41.667 − 40·2.75 = −151.667 kNm at the foot
//   planned eccentricity at the foot, on the wall axis in both modes:
//     e = 151.667/200 = 0.75833 m, l/3 = 1.66667 m, U_E = 0.455
// Option 1 (wall axis): N and M above at head, mid-height and foot; the
// plate's points stay empty. Option 0 (elastic plate), c = 6·40·2.75/5²
// = 26.4 kN/m: at ξ = 0.5, n_y = −(30 + 50)/2 = −40 kN/m and
// n_xy = (40/5)·(0 − 1.5) = −12 kN/m at every height; the axis values stay
// empty.
TEST_F(MasonryEccentricityTest, TheContextsOptionChoosesAxisOrPlate) {
  Set_Activ_NAD("Deutschland");
  ASSERT_STREQ(Activ_NADName(), "Deutschland");
  struct Fall {
    int achse;
    double N_D, M_D[3];           // axis values (kN, kNm)
    double ny_mitte, nxy_mitte;   // plate values at ξ = 0.5 (kN/m)
  };
  const Fall faelle[] = {
      {1, -200.0, {-41.6667, -96.6667, -151.6667}, 0.0, 0.0},
      {0, 0.0, {0.0, 0.0, 0.0}, -40.0, -12.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.achse);
    Basics().Mauerwerk_Wandmittelachse = 1 - f.achse;
    Nachweis_Kontext k = kuvo_test::Test_Kontext();
    k.Mauerwerk_Wandmittelachse = f.achse;
    Mauerwerk_Daten r = Wall_Record();
    Mauerwerkswand_Result res;
    Check_Mauerwerkswand(r, 5.0, 2.75, -1, 0, 0, 0, &res, k);
    Check_Mauerwerkswand(r, 5.0, 2.75, 0, 30.0, 50.0, 40.0, &res, k);
    Check_Mauerwerkswand(r, 5.0, 2.75, 15, 30.0, 50.0, 40.0, &res, k);
    ASSERT_EQ(res.Zustand, 0);
    EXPECT_EQ(res.Wandmittelachse, f.achse);
    for (int j = 0; j < 3; ++j) {
      EXPECT_NEAR(res.N_D[j], f.N_D, 1e-9) << j;
      EXPECT_NEAR(res.M_D[j], f.M_D[j], 1e-3) << j;
      EXPECT_NEAR(res.ny_D[2][j], f.ny_mitte, 1e-9) << j;
      EXPECT_NEAR(res.nxy_D[2][j], f.nxy_mitte, 1e-9) << j;
    }
    EXPECT_NEAR(res.N_E, -200.0, 1e-9);
    EXPECT_NEAR(res.M_Exz, -151.6667, 1e-3);
    EXPECT_NEAR(res.e_E, 0.758333, 1e-5);
    EXPECT_NEAR(res.U_E, 0.455, 1e-5);
  }
}

// Mend: an input record the check rejects gives a defined failed result.
TEST_F(MasonryCheckTest, RejectedInputGivesAFailedResult) {
  Mauerwerk_Daten r = Wall_Record();
  r.Dicke = 0.0;
  Mauerwerkswand_Result wall;
  Check_Mauerwerkswand(r, 5.0, 2.75, -1, 0, 0, 0, &wall, kuvo_test::Test_Kontext());
  EXPECT_EQ(wall.Zustand, 1);
  EXPECT_EQ(wall.Umax, -1.0);
  EXPECT_EQ(wall.UD_i, -1);
  EXPECT_EQ(Get_Mauerwerkswand_MaxAusnutzung(&wall), -1.0);
  Mauerwerk_Daten p = Wall_Record();
  p.Pfeiler_b = 0.0;
  Mauerwerkspfeiler_Result pier;
  Check_Mauerwerkspfeiler(p, 2.75, -1, 0, &pier, kuvo_test::Test_Kontext());
  EXPECT_EQ(pier.Zustand, 1);
  EXPECT_EQ(pier.U, -1.0);
}

// Mend: a later proved combination does not clear an earlier failure of a pier.
TEST_F(MasonryCheckTest, PierFailureStands) {
  Mauerwerk_Daten r = Wall_Record();
  Mauerwerkspfeiler_Result res;
  Check_Mauerwerkspfeiler(r, 2.75, -1, 0, &res, kuvo_test::Test_Kontext());
  Check_Mauerwerkspfeiler(r, 2.75, 0, 100.0, &res, kuvo_test::Test_Kontext());
  ASSERT_EQ(res.Zustand, 0);
  EXPECT_GT(res.U, 0.0);
  EXPECT_LT(res.U, 1.0);
  EXPECT_EQ(res.N, -100.0);
  Check_Mauerwerkspfeiler(r, 2.75, 0, -20.0, &res, kuvo_test::Test_Kontext());  // tension
  EXPECT_EQ(res.Zustand, 1);
  EXPECT_EQ(res.U, -1.0);
  EXPECT_EQ(res.N, 20.0);
  Check_Mauerwerkspfeiler(r, 2.75, 0, 100.0, &res, kuvo_test::Test_Kontext());
  EXPECT_EQ(res.Zustand, 1);
  EXPECT_EQ(res.U, -1.0);
  EXPECT_EQ(Get_Mauerwerkspfeiler_MaxAusnutzung(&res), -1.0);
}

// Mend: requests and checks of a pier leave the element's record alone,
// byte for byte; the switches that follow from the kind of element
// (combined check off, buckling in two directions on) are set in the
// result record's working copy, which the check ran with.
TEST_F(MasonryCheckTest, PierRequestsLeaveTheRecordAlone) {
  Objekt* p = Add_Column(1, 0, 0, MAT_MAUERWERK);
  p->Eigenschaften.Mauerwerk = Wall_Record();
  Stab_MwkOps ops = Get_Mauerwerk_Optionen(p->Eigenschaften.Mauerwerk);
  ops.Freie_Parameter = 1;
  ops.Nw_Schub = 1;
  ops.Nw_Exzentrizitaet = 1;
  Set_Mauerwerk_Optionen(p->Eigenschaften.Mauerwerk, ops);
  p->Eigenschaften.Mauerwerk.G_Modul = 2000.0;
  Mauerwerk_Daten before = p->Eigenschaften.Mauerwerk;
  ASSERT_EQ(ops.Nw_Biegung_Knicken, 1);  // a wall's record given to a pier
  Steifigkeit_Werte out;
  ASSERT_TRUE(Request_Steifigkeit(*p, 0.0, 2.75, Steifigkeit_Schalter{}, out));
  auto res = Request_New_Result(*p);
  ASSERT_NE(res, nullptr);
  Request_Check_Stuetze(kuvo_test::Test_Kontext(), *p, 2.75, -1, 0.0, res.get());
  Request_Check_Stuetze(kuvo_test::Test_Kontext(), *p, 2.75, 0, 100.0, res.get());
  EXPECT_EQ(p->Eigenschaften.Mauerwerk.G_Modul, 2000.0);
  EXPECT_EQ(std::memcmp(p->Eigenschaften.Mauerwerk.MwkOps, before.MwkOps, sizeof before.MwkOps), 0);
  const auto* worked = dynamic_cast<const Gerechneter_Satz<Mauerwerk_Daten>*>(res.get());
  ASSERT_NE(worked, nullptr);
  EXPECT_EQ(worked->Satz.G_Modul, 2000.0);
  Stab_MwkOps pier = Get_Mauerwerk_Optionen(before);
  pier.Nw_Biegung_Knicken = 0;
  pier.Nw_Schiefe_Biegung = 1;
  Set_Mauerwerk_Optionen(before, pier);
  EXPECT_EQ(std::memcmp(worked->Satz.MwkOps, before.MwkOps, sizeof before.MwkOps), 0);
  p->Eigenschaften.Result = std::move(res);
  EXPECT_GT(Request_MaxAusnutzung(*p), 0.0);
}

TEST_F(MasonryCheckTest, WallCalculatesThroughTheRequests) {
  Objekt* w = Add_Wall(1, 0, 0, 5, 0, MAT_MAUERWERK, 0.24);
  w->Eigenschaften.Mauerwerk = Wall_Record();
  auto res = Request_New_Result(*w);
  ASSERT_NE(res, nullptr);
  Request_Check_Wand(kuvo_test::Test_Kontext(), *w, 5.0, 2.75, -1, 0, 0, 0, res.get());
  Request_Check_Wand(kuvo_test::Test_Kontext(), *w, 5.0, 2.75, 0, 30.0, 50.0, 40.0, res.get());
  w->Eigenschaften.Result = std::move(res);
  EXPECT_GT(Request_MaxAusnutzung(*w), 0.0);
}

// Within a calculation the input check of a wall runs once per record, kept
// in the wall's result record: six load cases give the results and the
// record of a calculation without the memory, bit for bit. An edit is
// checked anew: density class index 10 → 12 gives the unit weight of
// DIN 1053-100 Tab. A.1, 18 → 22 kN/m³ (mortar IIIa: no reduction), and
// back to 10 gives 18 kN/m³ again.
TEST_F(MasonryCheckTest, CheckedRecordKeptWithinAPassOnlyForBitIdenticalInput) {
  const auto density = [](Mauerwerk_Daten& r, int index) {
    Stab_MwkOps ops = Get_Mauerwerk_Optionen(r);
    ops.Rohdichteklasse = index;
    Set_Mauerwerk_Optionen(r, ops);
  };
  // With `memo` false every call finds its result record's memory empty:
  // the calculation without the memory that the kept one must equal.
  const auto run = [](Mauerwerk_Daten& r, Mauerwerkswand_Result& res, bool memo) {
    const auto forget = [&] {
      if (!memo) res.Eingabe = Mauerwerk_Eingabe_Memo{};
    };
    forget();
    Check_Mauerwerkswand(r, 5.0, 2.75, -1, 0, 0, 0, &res, kuvo_test::Test_Kontext());
    for (int load_case = 0; load_case < 6; ++load_case) {
      forget();
      Check_Mauerwerkswand(r, 5.0, 2.75, load_case % 3, 30.0 + load_case, 50.0, 40.0 - load_case, &res, kuvo_test::Test_Kontext());
    }
  };
  const auto same = [](const Mauerwerkswand_Result& x, const Mauerwerkswand_Result& y) {
    EXPECT_EQ(x.Zustand, y.Zustand);
    EXPECT_EQ(x.Umax, y.Umax);
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(x.U_Achse[j], y.U_Achse[j]) << j;
      EXPECT_EQ(x.U_D_Achse[j], y.U_D_Achse[j]) << j;
      EXPECT_EQ(x.U_S_Achse[j], y.U_S_Achse[j]) << j;
      EXPECT_EQ(x.Flags_Achse[j], y.Flags_Achse[j]) << j;
    }
  };
  Mauerwerk_Daten fresh = Wall_Record(), kept = Wall_Record();
  density(fresh, 10);
  density(kept, 10);
  Mauerwerkswand_Result fresh_res, kept_res;
  run(fresh, fresh_res, false);
  ASSERT_EQ(fresh_res.Zustand, 0);
  EXPECT_EQ(fresh_res.Eingabe.Zaehler.berechnet, 1);  // the last call checked anew
  EXPECT_EQ(fresh_res.Eingabe.Zaehler.wiederverwendet, 0);
  EXPECT_NEAR(fresh.Wichte, 18.0, 1e-12);
  {
    run(kept, kept_res, true);
    same(kept_res, fresh_res);
    EXPECT_EQ(std::memcmp(kept.MwkOps, fresh.MwkOps, sizeof kept.MwkOps), 0);
    EXPECT_EQ(kept.Wichte, fresh.Wichte);
    EXPECT_EQ(kept.G_Modul, fresh.G_Modul);
    const Memo_Zaehler z = kept_res.Eingabe.Zaehler;
    EXPECT_LE(z.berechnet, 2);  // the first call may change the record: its checked form is checked once more
    EXPECT_GE(z.wiederverwendet, 5);

    density(kept, 12);
    Check_Mauerwerkswand(kept, 5.0, 2.75, 0, 30.0, 50.0, 40.0, &kept_res, kuvo_test::Test_Kontext());
    EXPECT_NEAR(kept.Wichte, 22.0, 1e-12);
  }
  density(kept, 10);
  Check_Mauerwerkswand(kept, 5.0, 2.75, 0, 30.0, 50.0, 40.0, &kept_res, kuvo_test::Test_Kontext());
  EXPECT_NEAR(kept.Wichte, 18.0, 1e-12);
}

// A wall in elastic mode under an uplift qa = qe = −1.2 kN/m (H = 0): the
// membrane force is n_yy = −(−1.2) = +1.2 kN/m at every point, tension,
// which masonry does not take. Without "Zugkräfte ignorieren" the wall has
// no result, and the summary names the reason "Zug n_yy > 0" instead of a
// bare "nicht nachgewiesen". With the option the tensile points count as
// proved (no reason). In axis mode the wall's normal force at the head is
// N = (qa + qe) / 2 · l = 1.2 · 5 = +6 kN, tension at every height: the
// reason "Zug N > 0" (the option does not apply there).
TEST_F(MasonryCheckTest, TensionRefusedNamesItsReasonInBothModes) {
  struct Case {
    int achse, ignorieren;
    const char* grund;  // nullptr: none
  };
  const Case cases[] = {{0, 0, "Zug n╬\\yy╬r > 0"}, {0, 1, nullptr}, {1, 0, "Zug N > 0"}, {1, 1, "Zug N > 0"}};
  for (const Case& c : cases) {
    Basics().Mauerwerk_Wandmittelachse = c.achse;
    Mauerwerk_Daten r = Wall_Record();
    Stab_MwkOps ops = Get_Mauerwerk_Optionen(r);
    ops.Zug_ignorieren = c.ignorieren;
    Set_Mauerwerk_Optionen(r, ops);
    Mauerwerkswand_Result res;
    Check_Mauerwerkswand(r, 5.0, 2.75, -1, 0, 0, 0, &res, kuvo_test::Test_Kontext());
    Check_Mauerwerkswand(r, 5.0, 2.75, 0, -1.2, -1.2, 0.0, &res, kuvo_test::Test_Kontext());
    if (c.achse == 0 && c.ignorieren == 0) {
      EXPECT_NEAR(res.ny_D[2][1], 1.2, 1e-9);
    }
    if (c.achse == 1) {
      EXPECT_NEAR(res.N_D[0], 6.0, 1e-9);
    }
    const char* grund = Mauerwerk_Grund_ohne_Ergebnis(0, &res);
    if (c.grund == nullptr) {
      EXPECT_EQ(grund, nullptr) << c.achse << " " << c.ignorieren;
    } else {
      EXPECT_EQ(res.Zustand, 1);
      ASSERT_NE(grund, nullptr);
      EXPECT_STREQ(grund, c.grund);
    }
  }
}
