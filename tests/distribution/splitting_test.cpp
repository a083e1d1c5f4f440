// Elastic splitting against a storey worked by hand and against the
// invariants of the method.
#include <cmath>
#include <functional>
#include <string>

#include "calc_fixture.h"
#include "distribution/splitting.h"
#include "walltypes/requests.h"
#include "walltypes/timber/holztafel.h"

using namespace kuvo;
using kuvo_test::Calc_Test;

namespace {

// Hand calculation of the storey of Calc_Test::Hand_Storey (h = 2 m):
//   W1 (0,0)-(4,0) C 1000, W2 (0,6)-(4,6) C 3000, W3 (8,0)-(8,4) C 2000,
//   column at (8,4); EA = 1e4 kN each, EI = 2e4 kNm² each wall.
// S: x = (2+2+8+8)/4 = 5, y = (0+6+2+4)/4 = 3; dx = -3,-3,3,3; dy = -3,3,-1,1.
// Sxx = 4000, Syy = 2000, Sxy = 0 → a11 = 1/4000, a22 = 1/2000.
// H_Hx: W1 1000/4000 = 0.25, W2 0.75; H_Hy: W3 1.
// xM = 1·(8·1 - 0) = 8; yM = 0.75·6 = 4.5.
// r: W1 = -(0-4.5) = 4.5, W2 = -(6-4.5) = -1.5, W3 = 0;
// St = 1000·20.25 + 3000·2.25 = 27000; H_Mz: W1 4500/27000 = 1/6, W2 -1/6.
// Bxx = 2·1e4(2+9) + 1e4·9 + 1e4·9 = 4e5; Byy = 9e4 + 9e4 + 1e4(2+1) + 1e4 = 2.2e5; Bxy = 0.
// e = 1: φx = h/Byy = 9.0909e-6, φy = h/Bxx = 5e-6 per kNm.
// e = 0: only in-plane bending: φx = h/EI3 = 1e-4, φy = h/(EI1+EI2) = 5e-5.
// Mx = 1, e = 1: N = EA·dy/Byy: W1 -0.136364 → qa = qe = -0.0340909;
//   W3: N = -0.0454545, M = -EI·cy/Byy = -0.0909091
//   → qa = N/4 + 6M/16 = -0.0454545, qe = 0.0227273; column 0.0454545.
// Mx = 1, e = 0: W3 M = EI/h·(-φx) = -1 → qa = -0.375, qe = 0.375; others 0.
constexpr double kTol = 1e-6;

struct Beta_Case {
  double beta_percent;
  double F33, F44;        // compliance
  double w3_qa, w3_qe;    // W3 under Mx = 1
  double w1_q;            // W1 qa = qe under Mx = 1
  double col_V;           // column under Mx = 1
};

}  // namespace

// The splitting fills the record it is handed (the hand values above) and
// leaves the copy kept for the pages as it was; where it stops early (fewer
// than three elements) the record keeps what it held.
TEST_F(Calc_Test, SplittingFillsTheCallersRecord) {
  Hand_Storey();
  Splitting_Kennwerte kw;
  ASSERT_EQ(Calc_ElasticSplitting(kw), 0);
  EXPECT_NEAR(kw.xS, 5.0, kTol);
  EXPECT_NEAR(kw.yS, 3.0, kTol);
  EXPECT_NEAR(kw.xM, 8.0, kTol);
  EXPECT_NEAR(kw.yM, 4.5, kTol);
  EXPECT_DOUBLE_EQ(Get_Calc_Ergebnisse().kennwerte.xM, 0.0);
  Delete_All_Objects();
  kw.xM = 1.25;
  EXPECT_EQ(Calc_ElasticSplitting(kw), 1);
  EXPECT_DOUBLE_EQ(kw.xM, 1.25);
}

// A whole pass into the caller's record fills that record (S = (5, 3),
// M = (8, 4.5) of the hand storey) and leaves the program's record, which the
// pages and the document show, as it was; the program's pass then fills its
// own record with the same values and leaves the caller's alone.
TEST_F(Calc_Test, PassFillsTheCallersRecord) {
  Hand_Storey();
  Calc_Ergebnisse mine;
  Start_Calculation(mine);
  ASSERT_EQ(Get_Calc_Error_Code(), 0);
  const Splitting_Kennwerte& k = mine.kennwerte;
  EXPECT_NEAR(k.xS, 5.0, kTol);
  EXPECT_NEAR(k.yS, 3.0, kTol);
  EXPECT_NEAR(k.xM, 8.0, kTol);
  EXPECT_NEAR(k.yM, 4.5, kTol);
  EXPECT_NEAR(k.F[0][0], 2.5e-4, 1e-12);
  EXPECT_DOUBLE_EQ(Get_Calc_Ergebnisse().kennwerte.xM, 0.0);
  EXPECT_DOUBLE_EQ(Get_Calc_Ergebnisse().kennwerte.F[0][0], 0.0);

  mine.kennwerte.xM = 1.25;
  Start_Calculation();
  ASSERT_EQ(Get_Calc_Error_Code(), 0);
  EXPECT_NEAR(Get_Calc_Ergebnisse().kennwerte.xM, 8.0, kTol);
  EXPECT_NEAR(Get_Calc_Ergebnisse().kennwerte.yM, 4.5, kTol);
  EXPECT_DOUBLE_EQ(mine.kennwerte.xM, 1.25);
}

TEST_F(Calc_Test, HandStoreyRigidSlabValues) {
  Hand_Storey();
  ASSERT_EQ(Calc_ElasticSplitting(kennwerte_), 0);
  const Splitting_Kennwerte& k = kennwerte_;
  EXPECT_NEAR(k.xS, 5.0, kTol);
  EXPECT_NEAR(k.yS, 3.0, kTol);
  EXPECT_NEAR(k.xM, 8.0, kTol);
  EXPECT_NEAR(k.yM, 4.5, kTol);
  const Splitting_Plan& p = Get_Splitting_Plan();
  EXPECT_NEAR(p.a11, 1.0 / 4000, 1e-12);
  EXPECT_NEAR(p.a22, 1.0 / 2000, 1e-12);
  EXPECT_NEAR(p.tau, 1.0 / 27000, 1e-12);
  EXPECT_NEAR(p.nu, 2.0 / 4e4, 1e-12);
  EXPECT_NEAR(p.g11, 2.0 / 4e5, 1e-15);
  EXPECT_NEAR(p.g22, 2.0 / 2.2e5, 1e-15);
  EXPECT_DOUBLE_EQ(p.x_min, 0.0);
  EXPECT_DOUBLE_EQ(p.x_max, 8.0);
  EXPECT_DOUBLE_EQ(p.y_max, 6.0);

  const std::vector<Objekt*> o = {Objekt_List().Kopf, Objekt_List().Kopf->next, Objekt_List().Kopf->next->next,
                                  Objekt_List().Ende};
  EXPECT_NEAR(o[0]->Aufteilungswerte[AW_H_Hx], 0.25, kTol);
  EXPECT_NEAR(o[1]->Aufteilungswerte[AW_H_Hx], 0.75, kTol);
  EXPECT_NEAR(o[2]->Aufteilungswerte[AW_H_Hy], 1.0, kTol);
  EXPECT_NEAR(o[0]->Aufteilungswerte[AW_H_Mz], 1.0 / 6, kTol);
  EXPECT_NEAR(o[1]->Aufteilungswerte[AW_H_Mz], -1.0 / 6, kTol);
  EXPECT_NEAR(o[2]->Aufteilungswerte[AW_H_Mz], 0.0, kTol);
  EXPECT_EQ(o[3]->Aufteilungswerte[AW_H_Hx], 0.0);
  // Vz = 1: q_Vz = -ν·EA/(h·L) = -(5e-5)·1e4/8 = -0.0625; column -0.25.
  EXPECT_NEAR(o[0]->Aufteilungswerte[AW_q_Vz], -0.0625, kTol);
  EXPECT_NEAR(o[3]->Aufteilungswerte[AW_q_Vz], -0.25, kTol);
  // Mx = 1 on W3: N1 = g22·EA/(h·L) = 0.0113636, M1 = g22·6EI/(h·L²) = 0.0340909.
  EXPECT_NEAR(o[2]->Aufteilungswerte[AW_q_Mx_a], 0.0454545, kTol);
  EXPECT_NEAR(o[2]->Aufteilungswerte[AW_q_Mx_e], -0.0227273, kTol);
  // Stiffness values of the user-defined elements: C = k·1000, E = E·1000.
  EXPECT_DOUBLE_EQ(o[1]->Steifigkeit[ST_C], 3000.0);
  EXPECT_DOUBLE_EQ(o[3]->Steifigkeit[ST_A], 1.0);
}

TEST_F(Calc_Test, HandStoreyUnitLoadsForBetaShares) {
  const Beta_Case cases[] = {
      // β = 1: e = 1 alone.
      {100.0, 9.0909091e-6, 5e-6, -0.0454545, 0.0227273, -0.0340909, 0.0454545},
      // β = 0.5: the mean of both solutions.
      {50.0, 5.4545455e-5, 2.75e-5, -0.2102273, 0.1988636, -0.0170455, 0.0227273},
      // β = 0: in-plane bending of W3 alone.
      {0.0, 1e-4, 5e-5, -0.375, 0.375, 0.0, 0.0},
  };
  for (const Beta_Case& c : cases) {
    SCOPED_TRACE(c.beta_percent);
    SetUp();
    Hand_Storey();
    Basics().Platten_Steifigkeit = {c.beta_percent, 0.0, 0.0};
    ASSERT_EQ(Calc_ElasticSplitting(kennwerte_), 0);
    const Splitting_Kennwerte& k = kennwerte_;
    EXPECT_NEAR(k.F[0][0], 2.5e-4, 1e-12);
    EXPECT_NEAR(k.F[1][1], 5e-4, 1e-12);
    EXPECT_NEAR(k.F[2][2], 5e-5, 1e-12);
    EXPECT_NEAR(k.F[5][5], 1.0 / 27000, 1e-12);
    EXPECT_NEAR(k.F[3][3], c.F33, 1e-11);
    EXPECT_NEAR(k.F[4][4], c.F44, 1e-11);
    Objekt* w1 = Objekt_List().Kopf;
    Objekt* w3 = w1->next->next;
    Objekt* col = Objekt_List().Ende;
    EXPECT_NEAR(w3->Einheitskraefte[1][3], c.w3_qa, kTol);
    EXPECT_NEAR(w3->Einheitskraefte[2][3], c.w3_qe, kTol);
    EXPECT_NEAR(w1->Einheitskraefte[1][3], c.w1_q, kTol);
    EXPECT_NEAR(w1->Einheitskraefte[2][3], c.w1_q, kTol);
    EXPECT_NEAR(col->Einheitskraefte[1][3], c.col_V, kTol);
    // Independent of β: Hx to the x walls by C, Hy to W3, Vz by EA.
    EXPECT_NEAR(w1->Einheitskraefte[0][0], 0.25, kTol);
    EXPECT_NEAR(w1->next->Einheitskraefte[0][0], 0.75, kTol);
    EXPECT_NEAR(w3->Einheitskraefte[0][1], 1.0, kTol);
    EXPECT_NEAR(w1->Einheitskraefte[1][2], 0.0625, kTol);
    EXPECT_NEAR(col->Einheitskraefte[1][2], 0.25, kTol);
    EXPECT_NEAR(w1->Einheitskraefte[0][5], 1.0 / 6, kTol);
    // My = 1, e = 1 (β = 1 share): W1 N = -EA·dx/Bxx = 0.075, M = EI/Bxx = 0.05
    // → qa = 0.075/4 + 6·0.05/16 = 0.0375, qe = 0; e = 0: M = EI/h·φy = 1e4·5e-5 = 0.5
    // → qa = 0.1875, qe = -0.1875.
    const double b = c.beta_percent / 100.0;
    EXPECT_NEAR(w1->Einheitskraefte[1][4], b * 0.0375 + (1 - b) * 0.1875, kTol);
    EXPECT_NEAR(w1->Einheitskraefte[2][4], b * 0.0 + (1 - b) * -0.1875, kTol);
  }
}

TEST_F(Calc_Test, ElementMatrixWithWarpingShare) {
  // C = 1000, EI = 2e4, h = 2, α = 0.5: f_u = 1e-3, f_θ = 1e-4,
  // f_uθ = -0.5·4/(2·2e4) = -5e-5, D = 1e-7 - 2.5e-9 = 9.75e-8:
  // k_uu = 1025.641, k_θθ = 10256.41, k_uθ = 512.8205; k_ww = EA/h = 5000.
  Hand_Storey();
  ASSERT_EQ(Calc_ElasticSplitting(kennwerte_), 0);
  Matrix3x3 k;
  Get_Element_Matrix(*Objekt_List().Kopf, 0.5, k);
  EXPECT_NEAR(k[0][0], 1025.641026, 1e-5);
  EXPECT_NEAR(k[2][2], 10256.41026, 1e-4);
  EXPECT_NEAR(k[0][2], 512.8205128, 1e-5);
  EXPECT_NEAR(k[2][0], 512.8205128, 1e-5);
  EXPECT_NEAR(k[1][1], 5000.0, 1e-9);
  // α = 0 reduces to C and EI/h.
  Get_Element_Matrix(*Objekt_List().Kopf, 0.0, k);
  EXPECT_NEAR(k[0][0], 1000.0, 1e-9);
  EXPECT_NEAR(k[2][2], 1e4, 1e-9);
  EXPECT_EQ(k[0][2], 0.0);
  // A wall that takes no horizontal load keeps only EI/h and EA/h; a column EA/h.
  Objekt* w2 = Objekt_List().Kopf->next;
  w2->Eigenschaften.Aussteifend = 0;
  Get_Element_Matrix(*w2, 0.5, k);
  EXPECT_EQ(k[0][0], 0.0);
  EXPECT_NEAR(k[2][2], 1e4, 1e-9);
  Get_Element_Matrix(*Objekt_List().Ende, 0.5, k);
  EXPECT_EQ(k[2][2], 0.0);
  EXPECT_NEAR(k[1][1], 5000.0, 1e-9);
}

// For every unit load the element forces, summed with the plan geometry,
// give the load back; the compliance is symmetric. Checked for α 0 and 0.5,
// β 0, 0.5 and 1, on the hand storey and on an oblique storey.
TEST_F(Calc_Test, UnitLoadsAreInEquilibriumAndComplianceSymmetric) {
  for (int storey = 0; storey < 2; ++storey)
    for (double alpha : {0.0, 50.0})
      for (double beta : {0.0, 50.0, 100.0}) {
        SCOPED_TRACE(testing::Message() << "storey " << storey << " α " << alpha << " β " << beta);
        SetUp();
        if (storey == 0) {
          Hand_Storey();
        } else {
          Basics().Hoehe_Wand = 2.75;
          Wall(1, 0, 0, 5, 1, 40.0, 3000, 0.9, 1.9);
          Wall(2, 1, 7, 4, 9, 25.0, 3000, 0.6, 0.6);
          Wall(3, 9, 1, 10, 6, 60.0, 3000, 1.2, 3.0);
          Wall(4, 6, 3, 6.5, 5, 5.0, 3000, 0.3, 0.05);
          Objekt_List().Ende->Eigenschaften.Aussteifend = 0;
          Column(5, 3, 4, 30000, 900);
        }
        Basics().Platten_Steifigkeit = {beta, 0.0, alpha};
        ASSERT_EQ(Calc_ElasticSplitting(kennwerte_), 0);
        const Splitting_Kennwerte& k = kennwerte_;
        for (int j = 0; j < 6; ++j) {
          double R[6] = {};
          for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
            const double H = o->Einheitskraefte[0][j];
            if (o->Eigenschaften.Stuetze != 0) {
              const double V = o->Einheitskraefte[1][j];
              R[2] += V;
              R[3] += V * (o->ya - k.yS);
              R[4] -= V * (o->xa - k.xS);
              continue;
            }
            const double L = o->Laenge, qa = o->Einheitskraefte[1][j], qe = o->Einheitskraefte[2][j];
            const double c = (o->xe - o->xa) / L, s = (o->ye - o->ya) / L;
            const double xm = (o->xa + o->xe) / 2, ym = (o->ya + o->ye) / 2;
            const double V = (qa + qe) / 2 * L;
            const double M = (qa - qe) * L * L / 12;  // head moment of the trapezoid
            R[0] += c * H;
            R[1] += s * H;
            R[2] += V;
            R[3] += V * (ym - k.yS) - s * M;
            R[4] += -V * (xm - k.xS) + c * M;
            R[5] += H * ((o->xa - k.xM) * s - (o->ya - k.yM) * c);
          }
          for (int i = 0; i < 6; ++i) EXPECT_NEAR(R[i], i == j ? 1.0 : 0.0, 1e-9) << "load " << j << " row " << i;
        }
        for (int i = 0; i < 6; ++i)
          for (int j = 0; j < 6; ++j)
            EXPECT_NEAR(k.F[i][j], k.F[j][i], 1e-9 * (std::fabs(k.F[i][i]) + std::fabs(k.F[j][j])));
      }
}

TEST_F(Calc_Test, SplittingErrorCodesAndPrecedence) {
  struct Case {
    const char* name;
    std::function<void()> build;
    int code;
    const char* detail;  // part of the reason text, "" when none is required
  };
  const Case cases[] = {
      {"two walls", [&] { Wall(1, 0, 0, 4, 0); Wall(2, 8, 0, 8, 4); }, 1, ""},
      {"three parallel walls along x",
       [&] { Wall(1, 0, 0, 4, 0); Wall(2, 0, 3, 4, 3); Wall(3, 0, 6, 4, 6); }, 4, ""},
      {"three parallel oblique walls",
       [&] { Wall(1, 0, 0, 3, 4); Wall(2, 5, 0, 8, 4); Wall(3, 10, 0, 13, 4); }, 4, ""},
      {"axes meet in one point",
       [&] { Wall(1, 1, 0, 3, 0); Wall(2, 0, 1, 0, 3); Wall(3, 1, 1, 3, 3); }, 4, ""},
      {"two walls and a column", [&] { Wall(1, 0, 0, 4, 0); Wall(2, 8, 1, 8, 5); Column(3, 4, 4); }, 4, ""},
      {"length 0 then stiffness 0",
       [&] { Wall(1, 0, 0, 0, 0); Wall(2, 0, 6, 4, 6, 0.0); Wall(3, 8, 0, 8, 4); }, 3, "Wandscheibe 2"},
      {"stiffness 0 then length 0",
       [&] { Wall(1, 0, 6, 4, 6, 0.0); Wall(2, 0, 0, 0, 0); Wall(3, 8, 0, 8, 4); }, 2,
       "Wandscheibe 2 hat die Länge 0."},
      {"column without area",
       [&] { Hand_Storey(); Objekt_List().Ende->Eigenschaften.Frei.Querschnitt = 0.0; }, 3, "Stütze 4"},
      {"material without module in this build",
       [&] { Hand_Storey(); Objekt_List().Kopf->Eigenschaften.Material = MAT_STAHLBETON; }, 3,
       "nicht berechenbar"},
      {"timber wall sheathed on neither side",
       [&] {
         Hand_Storey();
         Objekt_Eigenschaften& p = Objekt_List().Kopf->Eigenschaften;
         p.Material = MAT_HOLZ;
         Init_Holz_Defaults(p.Holz);
         p.Holz.Beplankung_Art[0] = p.Holz.Beplankung_Art[1] = kHolz_Ohne_Beplankung;
       },
       3, "Steifigkeitskennwerte nicht ermittelbar (keine Beplankung)"},
      {"wall height 0", [&] { Hand_Storey(); Basics().Hoehe_Wand = 0.0; }, 3, "Höhe der Wandscheiben"},
      {"negative wall height", [&] { Hand_Storey(); Basics().Hoehe_Wand = -2.0; }, 3, "Höhe der Wandscheiben"},
      {"bending share 150 %", [&] { Hand_Storey(); Basics().Platten_Steifigkeit[0] = 150.0; }, 3, "zwischen 0 und 100"},
      {"warping share -10 %", [&] { Hand_Storey(); Basics().Platten_Steifigkeit[2] = -10.0; }, 3, "zwischen 0 und 100"},
      // Walls far stiffer than their own bending allows, with the full
      // warping share: f_u·f_θ < f_uθ², the element matrix is indefinite, the
      // elimination meets a negative pivot → no stable equilibrium.
      {"indefinite slab system",
       [&] {
         Hand_Storey();
         for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) o->Eigenschaften.Frei.k = 1e6;
         Basics().Platten_Steifigkeit = {50.0, 0.0, 100.0};
       },
       4, "singulär"},
      {"hand storey", [&] { Hand_Storey(); }, 0, ""},
  };
  // "Without module": the concrete module taken out while that case runs.
  const Walltype_Module concrete = *Get_Walltype_Module(MAT_STAHLBETON);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.build();
    if (c.detail == std::string("nicht berechenbar")) *Get_Walltype_Module(MAT_STAHLBETON) = Walltype_Module{};
    EXPECT_EQ(Calc_ElasticSplitting(kennwerte_), c.code);
    *Get_Walltype_Module(MAT_STAHLBETON) = concrete;
    EXPECT_NE(Get_Splitting_Detail().find(c.detail), std::string::npos) << Get_Splitting_Detail();
  }
}

TEST_F(Calc_Test, SolveLinearRefusesZeroAndVanishingPivots) {
  Matrix6x6 B{};
  for (int i = 0; i < 6; ++i) B[i][i] = 1.0;
  // Diagonal system: solvable, B becomes the inverse.
  Matrix6x6 K{};
  for (int i = 0; i < 6; ++i) K[i][i] = 2.0 + i;
  Matrix6x6 X = B;
  EXPECT_EQ(Solve_Linear_6x6(K, X), 1);
  EXPECT_NEAR(X[3][3], 1.0 / 5.0, 1e-15);
  // Rows 0 and 1 equal: the second pivot becomes exactly 0.
  K = {};
  for (int i = 0; i < 6; ++i) K[i][i] = 1.0;
  K[0][1] = K[1][0] = 1.0;
  X = B;
  EXPECT_EQ(Solve_Linear_6x6(K, X), 0);
  // Nearly dependent rows: the pivot 1e-14 vanishes against the diagonal 1.
  K = {};
  for (int i = 0; i < 6; ++i) K[i][i] = 1.0;
  K[0][1] = K[1][0] = 1.0 - 5e-15;
  X = B;
  EXPECT_EQ(Solve_Linear_6x6(K, X), 0);
}

TEST_F(Calc_Test, ObliqueAndReversedWallsShareHorizontalLoads) {
  // h = 2 m; C = 1000, 1000, 2000 kN/m; EA = 1e4 kN each.
  //   W1 (0,0)-(4,0): cx 1, cy 0;  W2 (0,4)-(0,0) drawn downwards: cx 0, cy -1;
  //   W3 (6,0)-(9,4), L 5: cx 0.6, cy 0.8.
  // Sxx = 1000 + 2000·0.36 = 1720, Syy = 1000 + 2000·0.64 = 2280,
  // Sxy = 2000·0.48 = 960, det = 1720·2280 - 960² = 3e6:
  //   a11 = 2280/3e6 = 7.6e-4, a22 = 1720/3e6 = 5.7333e-4, a12 = a21 = -3.2e-4.
  // H_Hx = C·(a11·cx + a12·cy): W1 0.76, W2 1000·(+3.2e-4) = 0.32,
  //   W3 2000·(4.56e-4 - 2.56e-4) = 0.4      (Σ H·cx = 1, Σ H·cy = 0)
  // H_Hy = C·(a21·cx + a22·cy): W1 -0.32, W2 -0.57333, W3 2000·(-1.92e-4 + 4.58667e-4) = 0.53333.
  // xM = Σ H_Hy·(xa·cy - ya·cx) = 0.53333·4.8 = 2.56;
  // yM = Σ H_Hx·(ya·cx - xa·cy) = 0.4·(-4.8) = -1.92.
  // r = (xa - xM)·cy - (ya - yM)·cx: W1 -1.92, W2 (-2.56)(-1) = 2.56, W3 3.44·0.8 - 1.92·0.6 = 1.6;
  //   Σ C·r·cx = -1920 + 1920 = 0 and Σ C·r·cy = -2560 + 2560 = 0: M is the shear centre.
  // St = 1000·3.6864 + 1000·6.5536 + 2000·2.56 = 15360:
  //   H_Mz = C·r/St: W1 -0.125, W2 0.166667, W3 0.208333 (Σ H_Mz·r = 1).
  // S: midpoints (2,0), (0,2), (7.5,2) with equal EA: (9.5/3, 4/3).
  Basics().Hoehe_Wand = 2.0;
  Objekt* w1 = Wall(1, 0, 0, 4, 0, 1.0);
  Objekt* w2 = Wall(2, 0, 4, 0, 0, 1.0);
  Objekt* w3 = Wall(3, 6, 0, 9, 4, 2.0);
  Basics().Platten_Steifigkeit = {100.0, 0.0, 0.0};
  ASSERT_EQ(Calc_ElasticSplitting(kennwerte_), 0);
  const Splitting_Kennwerte& k = kennwerte_;
  EXPECT_NEAR(k.xS, 9.5 / 3, kTol);
  EXPECT_NEAR(k.yS, 4.0 / 3, kTol);
  EXPECT_NEAR(k.xM, 2.56, kTol);
  EXPECT_NEAR(k.yM, -1.92, kTol);
  const Splitting_Plan& p = Get_Splitting_Plan();
  EXPECT_NEAR(p.a11, 7.6e-4, 1e-12);
  EXPECT_NEAR(p.a22, 1720.0 / 3e6, 1e-12);
  EXPECT_NEAR(p.a12, -3.2e-4, 1e-12);
  EXPECT_NEAR(p.tau, 1.0 / 15360, 1e-12);
  struct Expected {
    Objekt* o;
    double Hx, Hy, Mz;
  };
  const Expected ex[] = {
      {w1, 0.76, -0.32, -0.125},
      {w2, 0.32, -1720.0 / 3000, 2.56 / 15.36},
      {w3, 0.4, 1.6 / 3, 3.2 / 15.36},
  };
  for (const Expected& e : ex) {
    SCOPED_TRACE(e.o->Nummer);
    EXPECT_NEAR(e.o->Aufteilungswerte[AW_H_Hx], e.Hx, kTol);
    EXPECT_NEAR(e.o->Aufteilungswerte[AW_H_Hy], e.Hy, kTol);
    EXPECT_NEAR(e.o->Aufteilungswerte[AW_H_Mz], e.Mz, kTol);
    // β = 100 %, α = 0: the coupled system gives the same horizontal shares
    // (the horizontal freedoms about M do not couple with the tilting).
    EXPECT_NEAR(e.o->Einheitskraefte[0][0], e.Hx, kTol);
    EXPECT_NEAR(e.o->Einheitskraefte[0][1], e.Hy, kTol);
    EXPECT_NEAR(e.o->Einheitskraefte[0][5], e.Mz, kTol);
  }
  // Compliances: u_x under Hx = a11, u_y under Hx = a12, φz under Mz = τ.
  EXPECT_NEAR(k.F[0][0], 7.6e-4, 1e-12);
  EXPECT_NEAR(k.F[1][0], -3.2e-4, 1e-12);
  EXPECT_NEAR(k.F[5][5], 1.0 / 15360, 1e-12);
  EXPECT_NEAR(k.F[5][0], 0.0, 1e-12);
}
