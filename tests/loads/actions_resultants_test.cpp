// Resultants of the load cases about S and M, slab deformations and corner
// displacements, checked against hand statics.
#include "tests/loads/actions_fixture.h"

namespace {

using namespace kuvo;
using kuvo_test::Actions_Test;

class Resultants_Test : public Actions_Test {
 protected:
  Lastfall* One_Load(Objekt* o, double H, double qa, double qe) {
    Einwirkung* e = New_Einwirkung();
    Lastfall* l = New_Lastfall(LFA_NORMAL, e);
    for (Lastfall_Wandlast& w : l->wandlasten)
      if (w.objekt == o) {
        w.H = H;
        w.qa = qa;
        w.qe = qe;
      }
    return l;
  }
};

struct Case {
  const char* what;
  bool column;
  double xa, ya, xe, ye;  // wall ends or column position (m)
  double H, qa, qe;
  double Hx, Hy, V, Mx, My, Mz;
};

// S = (2, 3), M = (1, 1).
// - H along x through M: no torsion.
// - H = 10 along y at x = 4: Mz = 10 · (4 − 1) = 30.
// - qa = qe = 5 on 4 m: V = 20, mid point at S: no moments.
// - qa = 0, qe = 6 on 2 m along x with its mid point at S: V = 6 at 2/3 of
//   the length, 1/3 m right of S: My = −6 · 1/3 = −2.
// - the same load on a wall along y: resultant 1/3 m above S: Mx = 6 · 1/3 = 2.
// - column 10 kN at S: no moments; at (5, 1): Mx = 10 · (1 − 3) = −20,
//   My = −10 · (5 − 2) = −30.
TEST_F(Resultants_Test, PartExamplesAndHandStatics) {
  const Case cases[] = {
      {"H along x through M", false, 0, 1, 2, 1, 10, 0, 0, 10, 0, 0, 0, 0, 0},
      {"H along y off M", false, 4, 0, 4, 2, 10, 0, 0, 0, 10, 0, 0, 0, 30},
      {"uniform 5 kN/m on 4 m", false, 0, 3, 4, 3, 0, 5, 5, 0, 0, 20, 0, 0, 0},
      {"trapezoid along x", false, 1, 3, 3, 3, 0, 0, 6, 0, 0, 6, 0, -2, 0},
      {"trapezoid along y", false, 2, 2, 2, 4, 0, 0, 6, 0, 0, 6, 2, 0, 0},
      {"column at S", true, 2, 3, 2, 3, 0, 10, 0, 0, 0, 10, 0, 0, 0},
      {"column off S", true, 5, 1, 5, 1, 0, 10, 0, 0, 0, 10, -20, -30, 0},
  };
  Splitting_Kennwerte k;
  k.xS = 2;
  k.yS = 3;
  k.xM = 1;
  k.yM = 1;
  for (const Case& c : cases) {
    Reset_Loadstructure();
    Delete_All_Objects();
    Objekt* o = c.column ? Add_Column(1, c.xa, c.ya) : Add_Wall(1, c.xa, c.ya, c.xe, c.ye);
    Lastfall* l = One_Load(o, c.H, c.qa, c.qe);
    const std::array<double, 6> R = Calc_Lastfall_Resultants(*l, k);
    const double expected[6] = {c.Hx, c.Hy, c.V, c.Mx, c.My, c.Mz};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(R[i], expected[i], 1e-6) << c.what << " component " << i;
  }
}

// Building 10 m × 8 m with its origin at the lower left corner, S = M =
// (5, 4). Load: H = 10 kN along y at x = 8 (Hy = 10, Mz = 30) and a column
// of 10 kN at (5, 6) (V = 10, Mx = 20). Compliance diagonal: 1 mm/kN for
// the translations, 0.1 ‰/kNm for the rotations.
// u = (0, 0.01, 0.01, 0.002, 0, 0.003); a corner moves by the rigid
// rotation about M, ux = −(y − yM)·rz, uy = uy0 + (x − xM)·rz, and lifts by
// uz0 + (y − yS)·rx − (x − xS)·ry.
TEST_F(Resultants_Test, DeformationsAndCornerDisplacements) {
  Basics().Lx = 10;
  Basics().Ly = 8;
  Basics().ox = 0;
  Basics().oy = 0;
  Splitting_Kennwerte& k = kennwerte_;
  k.xS = k.xM = 5;
  k.yS = k.yM = 4;
  for (int i = 0; i < 3; ++i) k.F[i][i] = 1e-3;
  for (int i = 3; i < 6; ++i) k.F[i][i] = 1e-4;
  Objekt* w = Add_Wall(1, 8, 3, 8, 5);
  Objekt* c = Add_Column(2, 5, 6);
  Einwirkung* e = New_Einwirkung();
  Lastfall* l = New_Lastfall(LFA_NORMAL, e);
  Lastfall* empty = New_Lastfall(LFA_NORMAL, e);
  empty->wandlasten.clear();
  empty->has_wandlasten = false;
  empty->resultants[0] = 99;  // kept: no per-wall array
  for (Lastfall_Wandlast& x : l->wandlasten) {
    if (x.objekt == w) x.H = 10;
    if (x.objekt == c) x.qa = 10;
  }
  Calc_Resultants_and_Deformations(Basics(), k);
  const double R[6] = {0, 10, 10, 20, 0, 30};
  const double u[6] = {0, 0.01, 0.01, 0.002, 0, 0.003};
  // The degree factor 0.0174532919 leaves cos 90° at about 6e-8: tolerances
  // well below anything printed.
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(l->resultants[i], R[i], 1e-6) << i;
    EXPECT_NEAR(l->deformations[i], u[i], 1e-9) << i;
  }
  // corners (0,0), (10,0), (0,8), (10,8)
  const double corner[4][3] = {
      {0.012, -0.005, 0.002},
      {0.012, 0.025, 0.002},
      {-0.012, -0.005, 0.018},
      {-0.012, 0.025, 0.018},
  };
  for (int c4 = 0; c4 < 4; ++c4)
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(l->corner_deformations[c4][j], corner[c4][j], 1e-9) << c4 << "/" << j;
  EXPECT_DOUBLE_EQ(empty->resultants[0], 99);
}

// Two splitting records handed to the same function: each gives its own
// resultants, deformations and corner displacements, and the first record
// handed again gives its values again (nothing is kept between the calls).
// Building 10 m × 6 m, origin at the lower left corner. One wall along y
// from (10, 0) to (10, 6) (L = 6 m, mid point (10, 3), c = cos 90° = 0,
// s = 1) with H = 10 kN and qa = qe = 2 kN/m: Hx = 0, Hy = 10, V = 2·6 = 12,
// no trapezoid share (t = 0).
// Record A: S = (5, 3), M = (8, 4.5), F = 1e-3 m/kN on the translations,
// 1e-4 rad/kNm on the rotations.
//   Mx = V·(ym − yS) = 12·0 = 0; My = −V·(xm − xS) = −12·5 = −60;
//   Mz = s·H·(xm − xM) = 10·2 = 20.
//   u = F·R = (0, 0.01, 0.012, 0, −0.006, 0.002).
//   Corner (0, 0): ux = u0 − (0 − 4.5)·u5 = 0.009; uy = u1 + (0 − 8)·u5 =
//   0.01 − 0.016 = −0.006; uz = u2 + (0 − 3)·u3 − (0 − 5)·u4 = 0.012 − 0.03 = −0.018.
// Record B: S = M = (0, 0), F = 2e-3 and 2e-4.
//   Mx = 12·3 = 36; My = −12·10 = −120; Mz = 10·10 = 100.
//   u = (0, 0.02, 0.024, 0.0072, −0.024, 0.02).
//   Corner (0, 0): ux = 0, uy = 0.02, uz = 0.024.
TEST_F(Resultants_Test, EachRecordGivesItsOwnResult) {
  Basics().Lx = 10;
  Basics().Ly = 6;
  Basics().ox = 0;
  Basics().oy = 0;
  auto record = [](double xS, double yS, double xM, double yM, double f_u, double f_r) {
    Splitting_Kennwerte k;
    k.xS = xS, k.yS = yS, k.xM = xM, k.yM = yM;
    for (int i = 0; i < 3; ++i) k.F[i][i] = f_u;
    for (int i = 3; i < 6; ++i) k.F[i][i] = f_r;
    return k;
  };
  const Splitting_Kennwerte a = record(5, 3, 8, 4.5, 1e-3, 1e-4);
  const Splitting_Kennwerte b = record(0, 0, 0, 0, 2e-3, 2e-4);
  Objekt* w = Add_Wall(1, 10, 0, 10, 6);
  Lastfall* l = One_Load(w, 10, 2, 2);
  struct Record_Case {
    const char* what;
    const Splitting_Kennwerte* k;
    double R[6], u[6], corner0[3];
  };
  const Record_Case cases[] = {
      {"A", &a, {0, 10, 12, 0, -60, 20}, {0, 0.01, 0.012, 0, -0.006, 0.002}, {0.009, -0.006, -0.018}},
      {"B", &b, {0, 10, 12, 36, -120, 100}, {0, 0.02, 0.024, 0.0072, -0.024, 0.02}, {0, 0.02, 0.024}},
      {"A again", &a, {0, 10, 12, 0, -60, 20}, {0, 0.01, 0.012, 0, -0.006, 0.002}, {0.009, -0.006, -0.018}},
  };
  // cos 90° with the splitting's degree factor is about 6e-8 (Hx ≈ 6e-7 kN,
  // ux ≈ 1e-9 m): the tolerances lie far below anything printed.
  for (const Record_Case& c : cases) {
    Calc_Resultants_and_Deformations(Basics(), *c.k);
    for (int i = 0; i < 6; ++i) {
      EXPECT_NEAR(l->resultants[i], c.R[i], 1e-5) << c.what << " R" << i;
      EXPECT_NEAR(l->deformations[i], c.u[i], 1e-8) << c.what << " u" << i;
    }
    for (int j = 0; j < 3; ++j)
      EXPECT_NEAR(l->corner_deformations[0][j], c.corner0[j], 1e-8) << c.what << " corner " << j;
  }
}

}  // namespace
