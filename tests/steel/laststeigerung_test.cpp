// Load increase of the partial internal forces method.
//
// The doubly symmetric I of the kernel test (N_pl = 1386.5 kN,
// M_pl = 11520.875 kNcm, web 19 × 1 cm, f_y = 23.5 kN/cm²):
// - N = 693.25 kN: U0 = 0.5 and U = 0.5λ. The increase runs λ = 2.2 (the
//   normal-force stage fails: λ_B), then halves towards the blocking λ:
//   1.6, 1.9, 2.05, 1.975, 2.0125, 1.99375 with U = 0.996875 in the band;
//   1/λ_L = 0.50157.
// - M_y = M_pl/2: U0 = 0.5; at λ = 2.2 every stage passes with U_My = 1.1,
//   so Brent runs between (1, 0.5) and (2.2, 1.1) and ends near λ = 1.995.
//   Either way U = max(0.5, 1/λ_L) lies in [0.5, 1/1.99] = [0.5, 0.5025].
// - V_z = 1.5·19·τ_R: the shear stage fails at λ = 1 with U_τ = 1.5 and U
//   not valid; the decrease finds λ_L with U_L in the band, so
//   U = 1/λ_L in [1.5, 1.5/0.995] = [1.5, 1.50754] and U becomes valid.
// Brent on f(x) = x² − 2 over [0, 2] (f −2 and 2): |f| ≤ 0.0025 means
//   |x − √2| ≤ 0.0025/(2√2) = 0.00089.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>

#include "steel/stahlstab_profil.h"
#include "steel/tsv.h"
#include "tsv_fixture.h"
#include "thinwalled/dwqb.h"
#include "thinwalled/dwqb_modell.h"

namespace kuvo {
namespace {

const double* const kMaterial = test::kTSV_Material;

TSV_Modell I_Profil() { return test::TSV_I_Profil(); }

TSV_Result Steigere(const TSV_Modell& m, std::initializer_list<double> forces, std::int32_t* answer = nullptr) {
  double F[kTSV_Kraefte] = {};
  int i = 0;
  for (double f : forces) F[i++] = f;
  TSV_Result r{};
  const std::int32_t a = Calc_TSV_Laststeigerung(F, kMaterial, &m, &r);
  if (answer != nullptr) *answer = a;
  return r;
}

TEST(TSV_Laststeigerung, NoSearchInTheBandOrWithoutLoad) {
  const TSV_Result band = Steigere(I_Profil(), {0.997 * 1386.5});
  EXPECT_NEAR(band.U, 0.997, 1e-12);
  const TSV_Result zero = Steigere(I_Profil(), {});
  EXPECT_EQ(zero.U, 0.0);
  EXPECT_EQ(Get_TSV_Ausnutzung(&zero), 0.0);
}

TEST(TSV_Laststeigerung, HalfLoadedSectionsFindLambdaTwo) {
  for (const TSV_Result& r : {Steigere(I_Profil(), {693.25}), Steigere(I_Profil(), {0, 0, 0, 0, 11520.875 / 2})}) {
    EXPECT_GE(r.U, 0.5);
    EXPECT_LE(r.U, 0.5025);
    EXPECT_TRUE(r.flags & kTSV_U_Gueltig);
  }
  // The result stays the direct check of the given forces.
  const TSV_Result r = Steigere(I_Profil(), {693.25});
  EXPECT_DOUBLE_EQ(r.U_N, 0.5);
  EXPECT_NEAR(r.U, 1.0 / 1.99375, 1e-12);
}

// After the search the result is the direct check of the given forces in
// every field but U and its validity flag, for each case of the header
// (λ found by halving, by Brent, by the decrease, and the overload by
// moment); U as worked there.
TEST(TSV_Laststeigerung, ResultIsTheDirectCheckOfTheGivenForces) {
  const double tau_R = 23.5 / std::sqrt(3.0);
  struct Case {
    double F[kTSV_Kraefte];
    double U_min, U_max;
  };
  const Case cases[] = {{{693.25}, 1.0 / 1.99375, 1.0 / 1.99375},
                        {{0, 0, 0, 0, 11520.875 / 2}, 0.5, 0.5025},
                        {{0, 0, 1.5 * 19.0 * tau_R}, 1.5, 1.5 / 0.995},
                        {{0, 0, 0, 0, 2.0 * 11520.875}, 2.0, 2.0 / 0.995}};
  const TSV_Modell m = I_Profil();
  for (const Case& c : cases) {
    TSV_Result r{}, direkt{};
    ASSERT_EQ(Calc_TSV_Laststeigerung(c.F, kMaterial, &m, &r), 1);
    ASSERT_EQ(Calc_TSV(c.F, kMaterial, &m, &direkt, nullptr), 1);
    EXPECT_GE(r.U, c.U_min - 1e-12) << c.F[0] << " " << c.F[2] << " " << c.F[4];
    EXPECT_LE(r.U, c.U_max + 1e-12) << c.F[0] << " " << c.F[2] << " " << c.F[4];
    EXPECT_NE(r.flags & kTSV_U_Gueltig, 0u);
    EXPECT_EQ(r.flags & ~kTSV_U_Gueltig, direkt.flags & ~kTSV_U_Gueltig);
    r.U = direkt.U;
    // the doubles from V_o to U, bit for bit
    EXPECT_EQ(std::memcmp(&r.V_o, &direkt.V_o, sizeof r - offsetof(TSV_Result, V_o)), 0)
        << c.F[0] << " " << c.F[2] << " " << c.F[4];
  }
}

TEST(TSV_Laststeigerung, ShearOverloadSetsTheUtilisation) {
  const double tau_R = 23.5 / std::sqrt(3.0);
  const TSV_Result r = Steigere(I_Profil(), {0, 0, 1.5 * 19.0 * tau_R});
  EXPECT_NEAR(r.U_tau, 1.5, 1e-12);
  EXPECT_EQ(r.flags & kTSV_Schub_OK, 0u);
  EXPECT_TRUE(r.flags & kTSV_U_Gueltig);
  EXPECT_GE(r.U, 1.5);
  EXPECT_LE(r.U, 1.5 / 0.995);
}

TEST(TSV_Laststeigerung, OverloadedByMomentIsScaledDown) {
  // M_y = 2 M_pl: U0 = 2 with every stage passed; the decrease brackets it.
  const TSV_Result r = Steigere(I_Profil(), {0, 0, 0, 0, 2.0 * 11520.875});
  EXPECT_GE(r.U, 2.0);
  EXPECT_LE(r.U, 2.0 / 0.995);
}

TEST(TSV_Laststeigerung, RectanglesGetNoIncrease) {
  TSV_Modell m{};
  m.kind = kTSV_Rechteck;
  m.h_w = 6.0;
  m.t_w = 2.0;
  const TSV_Result r = Steigere(m, {141.0, 0, 0, 0, 211.5});
  EXPECT_NEAR(r.U, 0.80902, 1e-5);
}

TEST(TSV_Laststeigerung, NullResultAnswersZero) {
  const double F[kTSV_Kraefte] = {100.0};
  const TSV_Modell m = I_Profil();
  EXPECT_EQ(Calc_TSV_Laststeigerung(F, kMaterial, &m, nullptr), 0);
}

TEST(TSV_Laststeigerung, UtilisationOfAnIncompleteCheck) {
  TSV_Result r{};
  r.U_tau = 0.3;
  r.U_MS = 1.4;
  r.U_N = -1.0;
  r.U_My = -1.0;
  r.U = 0.0;
  r.flags = kTSV_Schub_OK;
  EXPECT_EQ(Get_TSV_Ausnutzung(&r), 1.4);
  r.flags = kTSV_Stufen;
  r.U = 0.7;
  EXPECT_EQ(Get_TSV_Ausnutzung(&r), 0.7);
  double F[kTSV_Kraefte] = {1, 2, 3, 4, 5, 6, 7, 8}, G[kTSV_Kraefte] = {};
  Scale_TSV_Schnittgroessen(F, G, 0.5);
  for (int i = 0; i < kTSV_Kraefte; ++i) EXPECT_EQ(G[i], (i + 1) * 0.5);
}

double Quadrat_Minus_Zwei(double x, void*, std::int32_t*) { return x * x - 2.0; }
double Fehler(double, void*, std::int32_t* error) {
  *error = 1;
  return 0.0;
}

TEST(TSV_Brent, RootOfXSquaredMinusTwo) {
  std::int32_t status = 0;
  double f = 1.0;
  const double x = Find_Nullstelle_Brent(0.0, -2.0, 2.0, 2.0, Quadrat_Minus_Zwei, 100, 1e-12, 0.0025, nullptr,
                                         &status, &f);
  EXPECT_GT(status, 0);
  EXPECT_LE(std::fabs(f), 0.0025);
  EXPECT_DOUBLE_EQ(f, x * x - 2.0);
  EXPECT_NEAR(x, std::sqrt(2.0), 0.00089);
}

TEST(TSV_Brent, Statuses) {
  std::int32_t status = 0;
  double f = 1.0;
  EXPECT_EQ(Find_Nullstelle_Brent(0.0, 1.0, 2.0, 2.0, Quadrat_Minus_Zwei, 100, 1e-12, 0.0025, nullptr, &status, &f),
            0.0);
  EXPECT_EQ(status, -3);
  EXPECT_EQ(f, 0.0);
  EXPECT_EQ(Find_Nullstelle_Brent(0.0, -2.0, 2.0, 2.0, Fehler, 100, 1e-12, 0.0025, nullptr, &status, &f), 0.0);
  EXPECT_EQ(status, -4);
  EXPECT_EQ(Find_Nullstelle_Brent(0.0, -2.0, 2.0, 2.0, Quadrat_Minus_Zwei, 0, 1e-12, 0.0025, nullptr, &status, &f),
            0.0);
  EXPECT_EQ(status, -2);
  // A tolerance of 0 in f: the interval shrinks below the x tolerance.
  Find_Nullstelle_Brent(0.0, -2.0, 2.0, 2.0, Quadrat_Minus_Zwei, 100, 1e-6, 0.0, nullptr, &status, &f);
  EXPECT_EQ(status, -1);
}

// The profile entry reads the plate block and the centroid, shear centre and
// angle of the thin-walled section it is handed.
TEST(TSV_Laststeigerung, ProfileBlockGivesTheModel) {
  const auto dwqb = std::make_unique<DWQB_Modell>();
  Init_DWQB_Querschnitt(*dwqb);
  Stahl_Profil_Record p{};
  p.profil_art = kTSV_Modell_Gesetzt | 0x10 | kTSV_Zwei_Gurte;
  TSV_Profil_Block& b = *Get_Profil_Block(&p);
  b.z_o = -10.0f;
  b.b_o = 20.0f;
  b.t_o = 1.0f;
  b.z_u = 10.0f;
  b.b_u = 20.0f;
  b.t_u = 1.0f;
  b.h_w = 19.0f;
  b.t_w = 1.0f;
  const double F[kTSV_Kraefte] = {-0.997 * 1386.5};
  TSV_Result r{};
  EXPECT_EQ(Calc_TSV_Profil(*dwqb, F, kMaterial, nullptr, &p, &r), 1);
  EXPECT_NEAR(r.U, 0.997, 1e-9);
  EXPECT_DOUBLE_EQ(r.N_min, -1386.5);
}

}  // namespace
}  // namespace kuvo
