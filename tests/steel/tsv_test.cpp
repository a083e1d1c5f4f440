// Partial internal forces method: the kernel for one force vector.
//
// Doubly symmetric I: flanges 20 × 1 at z = ∓10, web 19 × 1 at the origin
// (reference point, centroid and shear centre), f_y = 23.5 kN/cm²:
//   N_pl,o = N_pl,u = 20·23.5 = 470 kN, N_pl,s = 19·23.5 = 446.5 kN,
//   N_pl = 1386.5 kN; N = −693.25 kN gives U_N = 0.5.
//   M_pl = 470·10 + 470·10 + W(0), W(0) = N_pl,s·h_w/4 = 446.5·19/4
//        = 2120.875, so M_pl = 11520.875 kNcm (= f_y·(2·20·10 + 19²/4)).
// Flange bending: M_pl,o = b·N_pl,o/4 = 20·470/4 = 2350 kNcm; M_z splits
//   as M_Sa,o = M_Sa,u = M_z·10/20, so M_z = 4700 puts each flange at M_pl.
// Solid circle D = 4 cm (t = 2), f_y = 23.5, N = 100 kN, M = 50 kNcm:
//   A_v = D²/2 = 8 cm², W_t = π·D³/12 = 16.755 cm³,
//   N_pl = π·4·23.5 = 295.31 kN, U_N = 100/295.31 = 0.33863,
//   M_pl = D³/6·f_y = 250.667 kNcm, M_lim = 250.667·sin(π/2·0.66137)
//   = 216.03 kNcm, U = 0.33863 + (2/π)·asin(50/250.667) = 0.46647.
// Rectangle 6 × 2 cm, f_y = 23.5, N = 141 kN, M about the strong axis
//   211.5 kNcm: N_pl = 282 kN, U_N = 0.5; M_pl = 6·282/4 = 423 kNcm;
//   a = 211.5/846 = 0.25; U = 0.25 + √(0.25 + 0.0625) = 0.80902, the
//   root of U² − 0.5U − 0.25 = 0 (EN 1993-1-1 (6.32) scaled
//   proportionally: (M/M_N)² with M_N = M_pl(1 − n²)).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "steel/tsv.h"
#include "tsv_fixture.h"

namespace kuvo {
namespace {

const double* const kMaterial = test::kTSV_Material;

TSV_Modell I_Profil() { return test::TSV_I_Profil(); }

TSV_Result Pruefe(const TSV_Modell& m, std::initializer_list<double> forces, const double* material = kMaterial,
                  std::int32_t* answer = nullptr) {
  double F[kTSV_Kraefte] = {};
  int i = 0;
  for (double f : forces) F[i++] = f;
  TSV_Result r{};
  const std::int32_t a = Calc_TSV(F, material, &m, &r, nullptr);
  if (answer != nullptr) *answer = a;
  return r;
}

TEST(TSV, SymmetricIUnderNormalForce) {
  const TSV_Result r = Pruefe(I_Profil(), {-693.25});
  EXPECT_EQ(r.U_tau, 0.0);
  EXPECT_EQ(r.rho_o, 1.0);
  EXPECT_EQ(r.rho_s, 1.0);
  EXPECT_DOUBLE_EQ(r.N_min, -1386.5);
  EXPECT_DOUBLE_EQ(r.N_max, 1386.5);
  EXPECT_DOUBLE_EQ(r.U_N, 0.5);
  EXPECT_DOUBLE_EQ(r.U, 0.5);
  EXPECT_EQ(r.flags, 0x1u | 0x2u | 0x4u | 0x8u | 0x10u | 0x100000u | 0x200000u | 0x400000u | 0x1000000u);
}

TEST(TSV, PlasticMomentOfTheI) {
  const TSV_Result r = Pruefe(I_Profil(), {0, 0, 0, 0, 11520.875 / 2.0});
  EXPECT_NEAR(r.M_min, -11520.875, 1e-9);
  EXPECT_NEAR(r.M_max, 11520.875, 1e-9);
  EXPECT_NEAR(r.U_My, 0.5, 1e-12);
  EXPECT_NEAR(r.U, 0.5, 1e-12);
}

// A web reaching past the upper flange: flange N_pl,o = 1000 kN at z = −5,
// lower flange 470 kN at z = +10, web 19 × 1 (P = 446.5 kN) about z = 0;
// N = 0. The web at its stationary force n = 2·5·446.5/19 = 235 kN,
// W(235) = (446.5² − 235²)·19/(4·446.5) = 1533.375 kNcm, the lower flange
// at +470, the upper flange free at −235 − 470 = −705:
//   M_max = 1533.375 + 705·5 + 470·10 = 9758.375 kNcm (the start value,
//   upper flange first at its bound, gives only (−470 − 446.5)·(−5) + 4700
//   = 9282.5); M_min = −9758.375 by symmetry.
TEST(TSV, MomentLimitWithTheWebAtItsStationaryForce) {
  TSV_Modell m = I_Profil();
  m.z_o = -5.0;
  m.b_o = 1000.0 / 23.5;
  const TSV_Result r = Pruefe(m, {});
  EXPECT_NEAR(r.M_max, 9758.375, 1e-6);
  EXPECT_NEAR(r.M_min, -9758.375, 1e-6);
}

TEST(TSV, FlangeAtItsPlasticMoment) {
  const TSV_Result r = Pruefe(I_Profil(), {0, 0, 0, 0, 0, 4700.0});
  EXPECT_NEAR(r.MSa_o, 2350.0, 1e-9);
  EXPECT_NEAR(r.U_MS_o, 1.0, 1e-12);
  EXPECT_NEAR(r.U_MS, 1.0, 1e-12);
  EXPECT_NEAR(r.No_min, 0.0, 1e-9);
  EXPECT_NEAR(r.No_max, 0.0, 1e-9);
  EXPECT_TRUE(r.flags & kTSV_Gurtbiegung_OK);
}

TEST(TSV, StagesOverOneEndTheCheck) {
  // 1.2·N_pl: the normal-force stage fails, the moment stage keeps −1.
  const TSV_Result r = Pruefe(I_Profil(), {1.2 * 1386.5});
  EXPECT_NEAR(r.U_N, 1.2, 1e-12);
  EXPECT_EQ(r.U_My, -1.0);
  EXPECT_EQ(r.U, 0.0);
  EXPECT_EQ(r.flags & (kTSV_Normalkraft_OK | kTSV_U_Gueltig), 0u);
}

TEST(TSV, SectionsThatAreNotChecked) {
  TSV_Modell web = I_Profil();
  web.b_o = web.b_u = 0.0;
  const TSV_Result w = Pruefe(web, {100.0});
  EXPECT_EQ(w.flags, 0x400000u);
  EXPECT_EQ(w.U, 0.0);
  TSV_Modell other = I_Profil();
  other.kind = 4;
  std::int32_t answer = 0;
  const TSV_Result o = Pruefe(other, {100.0}, kMaterial, &answer);
  EXPECT_EQ(answer, 1);
  EXPECT_EQ(o.flags, 0u);
  EXPECT_EQ(o.U, 0.0);
  EXPECT_EQ(o.U_N, -1.0);
}

TEST(TSV, NullRecords) {
  std::int32_t out = -5;
  const double F[kTSV_Kraefte] = {1.0};
  const TSV_Modell m = I_Profil();
  EXPECT_EQ(Calc_TSV(F, kMaterial, &m, nullptr, &out), 0);
  EXPECT_EQ(out, 1);
  TSV_Result r{};
  r.U = 7.0;
  EXPECT_EQ(Calc_TSV(nullptr, kMaterial, &m, &r, &out), 1);
  EXPECT_EQ(r.U, 0.0);
  EXPECT_EQ(r.rho_o, 0.0);   // fields 1 to 27 zero
  EXPECT_EQ(r.rho_s, -1.0);  // fields 28 to 37 −1
  EXPECT_EQ(r.U_My, -1.0);
  EXPECT_EQ(r.flags, 0u);
}

TEST(TSV, SolidCircle) {
  TSV_Modell m{};
  m.kind = kTSV_Vollkreis;
  m.h_w = 4.0;
  m.t_w = 2.0;
  const TSV_Result r = Pruefe(m, {100.0, 0, 0, 0, 30.0, 40.0});  // resultant moment 50
  EXPECT_NEAR(r.M, 50.0, 1e-12);
  EXPECT_NEAR(r.N_max, 295.31, 0.005);
  EXPECT_NEAR(r.U_N, 0.33863, 1e-5);
  EXPECT_NEAR(r.M_max, 216.03, 0.005);
  EXPECT_NEAR(r.My_min, -216.03, 0.005);
  EXPECT_NEAR(r.U, 0.46647, 1e-5);
  EXPECT_TRUE(r.flags & kTSV_Ist_Kreis);
  // Shear area and torsion modulus through the shear stage: V = 8·τ_R gives
  // U_τ = 1 from shear alone, T = 16.755·τ_R from torsion alone.
  const double tau_R = 23.5 / std::sqrt(3.0);
  EXPECT_NEAR(Pruefe(m, {0, 8.0 * tau_R}).U_tau, 1.0, 1e-12);
  EXPECT_NEAR(Pruefe(m, {0, 0, 0, 16.7552 * tau_R}).U_tau, 1.0, 1e-5);
}

TEST(TSV, RectangleInEitherSideOrder) {
  TSV_Modell m{};
  m.kind = kTSV_Rechteck;
  m.h_w = 6.0;
  m.t_w = 2.0;
  std::int32_t out = -1;
  double F[kTSV_Kraefte] = {141.0, 0, 0, 0, 211.5};
  TSV_Result r{};
  EXPECT_EQ(Calc_TSV(F, kMaterial, &m, &r, &out), 1);
  EXPECT_EQ(out, 0);  // no load increase for rectangles
  const double root = (0.5 + std::sqrt(0.25 + 1.0)) / 2.0;
  EXPECT_NEAR(r.U, root, 1e-12);
  EXPECT_NEAR(r.U, 0.80902, 1e-5);
  EXPECT_EQ(r.flags & 0x108001Fu, 0x108001Fu);
  m.h_w = 2.0;
  m.t_w = 6.0;
  const TSV_Result s = Pruefe(m, {141.0, 0, 0, 0, 0, 211.5});
  EXPECT_NEAR(s.U, root, 1e-12);
  EXPECT_NEAR(s.U_My, r.U_My, 1e-12);
  EXPECT_NEAR(s.U_MS, r.U_MS, 1e-12);
}

TEST(TSV, UtilisationOfARange) {
  EXPECT_DOUBLE_EQ(Calc_TSV_Ausnutzung_Bereich(-2.0, 6.0, 4.0), 0.5);
  EXPECT_EQ(Calc_TSV_Ausnutzung_Bereich(1.0, 1.0, 1.0), 1000.0);
  EXPECT_EQ(Calc_TSV_Ausnutzung_Bereich(2.0, 1.0, 1.5), 1000.0);
}

// Zero capacities are never divided by; a force that is not a number fails
// its stage.
TEST(TSV, ZeroCapacityAnswersAFailedStage) {
  const double no_steel[2] = {0.0, 0.0};
  const TSV_Result plate = Pruefe(I_Profil(), {10.0, 0, 5.0, 0, 100.0}, no_steel);
  EXPECT_EQ(plate.U_N, 1000.0);
  EXPECT_EQ(plate.flags & kTSV_U_Gueltig, 0u);
  TSV_Modell circle{};
  circle.kind = kTSV_Rohr;
  circle.h_w = 10.0;
  circle.t_w = 1.0;
  const TSV_Result c = Pruefe(circle, {10.0}, no_steel);
  EXPECT_EQ(c.U_N, 1000.0);
  EXPECT_EQ(c.flags & kTSV_U_Gueltig, 0u);
  TSV_Modell rect{};
  rect.kind = kTSV_Rechteck;
  rect.h_w = 6.0;
  rect.t_w = 2.0;
  const TSV_Result q = Pruefe(rect, {10.0, 0, 0, 0, 5.0}, no_steel);
  EXPECT_TRUE(std::isfinite(q.U));
  EXPECT_GE(q.U, 1000.0);

  // A web exactly at its shear capacity (h_w·t_w = 1, V_z = τ_R): N_pl,s = 0
  // and the web term W(n) is 0; every limit stays finite.
  TSV_Modell web = I_Profil();
  web.h_w = 4.0;
  web.t_w = 0.25;
  const TSV_Result w = Pruefe(web, {100.0, 0, 23.5 / std::sqrt(3.0), 0, 500.0});
  EXPECT_EQ(w.U_tau_s, 1.0);
  EXPECT_EQ(w.rho_s, 0.0);
  EXPECT_TRUE(std::isfinite(w.M_min) && std::isfinite(w.M_max) && std::isfinite(w.U));
  EXPECT_TRUE(w.flags & kTSV_U_Gueltig);

  const double nan = std::numeric_limits<double>::quiet_NaN();
  const TSV_Result n = Pruefe(I_Profil(), {nan});
  EXPECT_EQ(Get_TSV_Ausnutzung(&n), 1000.0);
  EXPECT_EQ(n.U, 0.0);
  EXPECT_EQ(n.flags & kTSV_U_Gueltig, 0u);
}

}  // namespace
}  // namespace kuvo
