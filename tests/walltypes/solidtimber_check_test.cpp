// Solid timber walls: stiffness, dead weight, support forces, the checks of
// both kinds, the accessor and the panel rows; values worked by hand.
//
// Materials of the library (EN 338, EN 1995-1-1 with the German annex as the
// active EC5 block): C24 E_0,mean 11000, E_0,05 2/3 · 11000 = 7333.3,
// G 690 N/mm², f_c,0,k 21, f_m,k 24 N/mm², ρ_k 350 kg/m³; γ_M (glulam, both
// wall kinds) 1.3; k_mod 0.8 ("mittel", service class 1).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>

#include "clt/bsp_katalog.h"
#include "clt/bsp_querschnitt.h"
#include "model/project.h"
#include "timber/fasteners/vm_katalog.h"
#include "walltypes/check_context.h"
#include "walltypes/requests.h"
#include "walltypes/solidtimber/vollholz.h"
#include "walltypes/solidtimber/vollholz_panel.h"
#include "walltypes/timber/holztafel.h"
#include "tests/walltypes/holz_projekt_regeln.h"

using namespace kuvo;

// The project's timber rules, asked at each use.
constexpr Holz_Projekt_Regeln regeln{};

namespace {

constexpr double kE_d = 11000.0 / 1.3;  // N/mm²

class Vollholz : public ::testing::Test {
 protected:
  void SetUp() override {
    Basics().Norm = 1;
    }
};

// Free build-up: five 20 mm layers of C24, x z x z x, narrow faces not
// glued, f_v,k = f_tor,k = 2.5 N/mm².
Vollholz_Daten BSPH_Wand() {
  Vollholz_Daten r;
  Init_Vollholz_Defaults(r);
  clt::BSP_Produkt p{};
  clt::Set_BSP_Name(p.Name, "5 x 20");
  p.Anzahl_Lagen = 5;
  p.Schubfestigkeit = 2.5;
  p.Torsionsschubfestigkeit = 2.5;
  for (int i = 0; i < 5; ++i) {
    p.Lagen[i].Holzart = 0;
    p.Lagen[i].Guete = 5;
    p.Lagen[i].Ausrichtung = i % 2;
    p.Lagen[i].Dicke = 20.0;
  }
  Set_Freier_Aufbau(r, p);
  r.Freies_Material = 1;
  r.Wandtyp = 0;
  Set_Vollholz_GammaM(regeln, r);
  return r;
}

// Lamellae C24 40 mm, d = 100 mm.
Vollholz_Daten BSTH_Wand() {
  Vollholz_Daten r;
  Init_Vollholz_Defaults(r);
  r.Wandtyp = 1;
  r.BSTH_Holzart = 0;
  r.BSTH_Guete = 5;
  r.Wanddicke = 100.0;
  Set_Vollholz_GammaM(regeln, r);
  return r;
}

// Gives the project's design code back when a test that switches it ends.
struct Norm_zurueck {
  int alt = Basics().Norm;
  ~Norm_zurueck() { Basics().Norm = alt; }
};

clt::BSP_Produkt Built(const Vollholz_Daten& r) {
  clt::BSP_Produkt p;
  EXPECT_TRUE(Get_Vollholz_Aufbau(regeln, r, p));
  return p;
}

}  // namespace

// ---- Stiffness ---------------------------------------------------------------
//
// BSPH, L = 4 m, h = 3 m, bearing layers x (t_v = 60 mm):
//   A = 0.060 · 4 = 0.24 m², I = 0.24 · 4² / 12 = 0.32 m⁴,
//   E = 11 000 000 / 1.3 = 8 461 538 kN/m²,
//   S = Σ G t / 1000 · 0.25 = 5 · 690 · 20 · 0.25 = 17 250 kN/m,
//   bending h³/(3 E I) = 27 / 8 123 077 = 3.3239e-6 → K = 300 855 kN/m alone,
//   shear h/(L S) = 3 / 69 000 = 4.3478e-5 → K = 23 000 alone,
//   both: K = 1 / 4.6802e-5 = 21 366.6 kN/m.
// BSTH, d = 100 mm, L = 4 m, h = 3 m: A = 0.4 m², I = 0.5333 m⁴,
//   G = 0.006 E = 50 769 kN/m², K = G A / h = 6769.2 kN/m, whatever the switches.
TEST_F(Vollholz, StiffnessOfBothKinds) {
  struct Fall {
    bool bsph;
    int biegung, schub;
    double K;
  } faelle[] = {{true, 1, 1, 21366.55}, {true, 1, 0, 300854.7}, {true, 0, 1, 23000.0},
                {true, 0, 0, 0.0},      {false, 1, 1, 6769.23}, {false, 0, 0, 6769.23}};
  for (const Fall& f : faelle) {
    Vollholz_Daten r = f.bsph ? BSPH_Wand() : BSTH_Wand();
    const Vollholz_Steifigkeit s = Get_Vollholz_Steifigkeit_Wand(r, 4.0, 3.0, f.biegung, f.schub);
    EXPECT_NEAR(s.K, f.K, 0.01) << f.bsph << f.biegung << f.schub;
    EXPECT_NEAR(s.A, f.bsph ? 0.24 : 0.4, 1e-12);
    EXPECT_NEAR(s.I, f.bsph ? 0.32 : 0.4 * 16.0 / 12.0, 1e-12);
    EXPECT_NEAR(s.E, kE_d * 1000.0, 0.01);
  }
}

TEST_F(Vollholz, StiffnessWithoutThicknessOrProduct) {
  Vollholz_Daten r = BSPH_Wand();
  r.Wanddicke = 0.0;
  Vollholz_Steifigkeit s = Get_Vollholz_Steifigkeit_Wand(r, 4.0, 3.0, 1, 1);
  EXPECT_EQ(s.K, 0.0);
  EXPECT_EQ(s.E, 0.0);
  EXPECT_EQ(s.A, 0.0);
  EXPECT_EQ(s.I, 0.0);
  // A catalogue product that does not exist.
  r = BSPH_Wand();
  r.Freies_Material = 0;
  r.Hersteller = 99;
  s = Get_Vollholz_Steifigkeit_Wand(r, 4.0, 3.0, 1, 1);
  EXPECT_EQ(s.K, 0.0);
  EXPECT_EQ(s.A, 0.0);
  EXPECT_EQ(Get_Vollholzwand_Eigengewicht(&r, 4.0, 3.0), 0.0);
  EXPECT_EQ(r.GammaM_grund, 1.3);  // the partial factors are refreshed
  EXPECT_EQ(r.GammaM_ausserg, 1.0);
  EXPECT_EQ(r.GammaM_VM, 1.1);
}

TEST_F(Vollholz, CatalogueProductGivesItsSections) {
  // The first product of the first maker: A = t_v / 1000 · L as it holds t_v.
  clt::Init_BSP_Katalog(regeln, g_vollholz_bsp_katalog);
  const clt::BSP_Produkt* p = clt::Get_BSP_Produkt(regeln, g_vollholz_bsp_katalog, 0, 0);
  ASSERT_NE(p, nullptr);
  Vollholz_Daten r = BSPH_Wand();
  r.Freies_Material = 0;
  const Vollholz_Steifigkeit s = Get_Vollholz_Steifigkeit_Wand(r, 2.0, 3.0, 1, 1);
  EXPECT_NEAR(s.A, p->Dicke_x / 1000.0 * 2.0, 1e-12);
  EXPECT_GT(s.K, 0.0);
}

// Dead weight (kN/m): BSTH ρ_k · d · h / 100 (100 kg = 1 kN): C24 350 · 0.12 ·
// 2.5 / 100 = 1.05; a grade the library does not know takes 600 kg/m³
// (6 kN/m³): 600 · 0.1 · 3 / 100 = 1.8. BSPH 500 kg/m³ over the layers:
// 500 · 0.1 · 3 / 100 = 1.5 whatever the thickness field holds.
TEST_F(Vollholz, DeadWeight) {
  struct Fall {
    bool bsph;
    int guete;
    double d, L, h, g;
  } faelle[] = {{false, 5, 120, 4, 2.5, 1.05}, {false, 99, 100, 4, 3, 1.8}, {true, 5, 140, 4, 3, 1.5},
                {true, 5, 100, 4, 0, 0.0},     {false, 5, 100, 0, 3, 0.0}};
  for (const Fall& f : faelle) {
    Vollholz_Daten r = f.bsph ? BSPH_Wand() : BSTH_Wand();
    r.BSTH_Guete = f.guete;
    r.Wanddicke = f.d;
    EXPECT_NEAR(Get_Vollholzwand_Eigengewicht(&r, f.L, f.h), f.g, 1e-12) << f.bsph << f.d;
  }
  EXPECT_EQ(Get_Vollholzwand_Eigengewicht(nullptr, 4.0, 3.0), 0.0);
  Vollholz_Daten r = BSTH_Wand();
  r.Wanddicke = 140.0;
  EXPECT_NEAR(Get_Vollholz_Wanddicke(&r), 0.14, 1e-15);
  EXPECT_EQ(Get_Vollholz_Wanddicke(nullptr), 0.0);
}

// ---- Minimum support forces ---------------------------------------------------
//
// a = 50 mm, b = 0.25, l = 4 m, h = 3 m.
// 1. H = 10, q = 0: rigid Al = −7.5, Ar = +7.5 → anchor at the start
//    (x1 = 0.05), compression zone at the end (x2 = 4 − 0.5 = 3.5),
//    z = 3.45; ΔA = 30 / 3.45 = 8.6957: A_l = −8.696, A_r = +8.696.
// 2. H = −10: the mirror: compression zone at the start, anchor at the end.
// 3. qa = qe = 10, H = 0: both compressed, x1 = 0.5, x2 = 3.5: q·l/2 = 20 each.
// 4. qa = qe = −5 (uplift): both anchored, x1 = 0.05, x2 = 3.95, z = 3.9:
//    R1 = −15 · 3.9/6 − 0.25 · 3.925/3.9 + 0.25 · 0.025/3.9 = −10 = R2.
// 5. qa = 10, qe = 20, H = 10: both compressed, z = 3; moments of the load
//    about x2 = 3.5: ∫(3.5 − x)(10 + 2.5 x) dx over 0..4 = 76.667 →
//    R1 = 25.556, R2 = 60 − R1 = 34.444; ΔA = 10: A_l = 15.556, A_r = 44.444.
TEST_F(Vollholz, MinimumSupportForces) {
  struct Fall {
    double qa, qe, H, A_l, A_r;
  } faelle[] = {{0, 0, 10, -8.69565, 8.69565},  {0, 0, -10, 8.69565, -8.69565},
                {10, 10, 0, 20.0, 20.0},        {-5, -5, 0, -10.0, -10.0},
                {10, 20, 10, 15.55556, 44.44444}};
  for (const Fall& f : faelle) {
    Vollholz_Anker_Block b;
    double l = 0, r = 0;
    const double m = Calc_Vollholz_Min_Auflagerkraefte(b, 4.0, 3.0, f.qa, f.qe, f.H, 2, &l, &r);
    EXPECT_NEAR(l, f.A_l, 1e-4) << f.qa << " " << f.qe << " " << f.H;
    EXPECT_NEAR(r, f.A_r, 1e-4);
    EXPECT_NEAR(m, std::min(f.A_l, f.A_r), 1e-4);
    EXPECT_NEAR(b.minA_links, f.A_l, 1e-4);
    EXPECT_EQ(b.Gruppe, 2);
  }
  // No load: the minima stay, the group is taken.
  Vollholz_Anker_Block b;
  EXPECT_EQ(Calc_Vollholz_Min_Auflagerkraefte(b, 4.0, 3.0, 0, 0, 0, 5), 0.0);
  EXPECT_EQ(b.minA_links, 1e100);
  EXPECT_EQ(b.minA_rechts, 1e100);
  EXPECT_EQ(b.Gruppe, 5);
}

// ---- Driver -------------------------------------------------------------------

TEST_F(Vollholz, ResetAndSwitchedOffChecks) {
  Vollholz_Daten r = BSPH_Wand();
  r.BSPH_Schub.eta = 0.7;
  r.BSPH_Anker.minA_links = -3.0;
  Vollholzwand_Result res;
  res.Zustand = 9;
  res.Umax = 2.0;
  res.minA_links_BSTH = 4.0;
  Check_Vollholzwand(&r, 2.0, 3.0, -1, 0, 0, 0, &res, kuvo_test::Test_Kontext());
  EXPECT_EQ(res.Zustand, 0);
  EXPECT_EQ(res.Umax, 0.0);
  EXPECT_EQ(res.U_BSPH_Schub, 0.0);
  EXPECT_EQ(res.minA_links_BSTH, 1e100);
  EXPECT_EQ(r.BSPH_Schub.eta, 0.0);
  EXPECT_EQ(r.BSPH_Anker.minA_links, 1e100);
  // All four checks off: -1.0 after the first load set.
  r.BSPH_Normalspannung.Schalter = r.BSPH_Schub.Schalter = 0;
  r.BSPH_Torsion.Schalter = r.BSPH_Verformung.Schalter = 0;
  Check_Vollholzwand(&r, 2.0, 3.0, 0, 50, 50, 10, &res, kuvo_test::Test_Kontext());
  EXPECT_EQ(res.U_BSPH_Normalspannung, -1.0);
  EXPECT_EQ(res.U_BSPH_Schub, -1.0);
  EXPECT_EQ(res.U_BSPH_Torsion, -1.0);
  EXPECT_EQ(res.U_BSPH_Verformung, -1.0);
  EXPECT_EQ(res.Umax, 0.0);
  EXPECT_EQ(res.Anker_BSPH, 1);
  EXPECT_LT(res.minA_links_BSPH, 1e99);
}

TEST_F(Vollholz, Group11RunsOnlyTheSupportForces) {
  Vollholz_Daten r = BSPH_Wand();
  Vollholzwand_Result res;
  Check_Vollholzwand(&r, 2.0, 3.0, -1, 0, 0, 0, &res, kuvo_test::Test_Kontext());
  Check_Vollholzwand(&r, 4.0, 3.0, 11, 0, 0, 10, &res, kuvo_test::Test_Kontext());
  EXPECT_EQ(res.U_BSPH_Schub, 0.0);
  EXPECT_EQ(res.Umax, 0.0);
  EXPECT_EQ(r.BSPH_Schub.eta, 0.0);
  EXPECT_EQ(res.Anker_BSPH, 1);
  EXPECT_NEAR(res.minA_links_BSPH, -8.69565, 1e-4);
  EXPECT_EQ(r.BSPH_Anker.Gruppe, 11);
  EXPECT_NEAR(r.kmod, 0.9, 1e-12);  // class 3 "kurz"
}

TEST_F(Vollholz, EachKindLeavesTheOtherAlone) {
  Vollholz_Daten r = BSTH_Wand();
  Vollholzwand_Result res;
  Check_Vollholzwand(&r, 2.0, 3.0, -1, 0, 0, 0, &res, kuvo_test::Test_Kontext());
  Check_Vollholzwand(&r, 2.0, 3.0, 2, 50, 50, 20, &res, kuvo_test::Test_Kontext());
  EXPECT_EQ(res.U_BSPH_Normalspannung, 0.0);
  EXPECT_EQ(res.U_BSPH_Verformung, 0.0);
  EXPECT_EQ(r.BSPH_Verformung.eta, 0.0);
  EXPECT_EQ(res.Anker_BSPH, 0);
  EXPECT_EQ(res.minA_links_BSPH, 1e100);
  EXPECT_GT(res.U_BSTH_Verformung, 0.0);
  EXPECT_EQ(res.Anker_BSTH, 1);
  EXPECT_EQ(r.BSTH_Anker.Gruppe, 2);  // the unmapped group
}

// ---- Cross-laminated checks (k_mod 0.8, γ_M 1.3) ------------------------------
//
// Normal stress, h = 3 m, N = max(60, 30) = 60 kN/m, t_v = 60 mm:
//   σ_c = 60 / 60 = 1.0 N/mm²; f_c,d = 0.8 · 21 / 1.3 = 12.923;
//   E_d = 11000 / 1.3 = 8461.5; I of the x layers about their centroid
//   (z = 0, ±40 mm): 3 · 20³/12 + 2 · 20 · 40² = 66 000 mm³/mm;
//   NA.9.3.3: 3000 · √(60 · 1.3 / (8461.5 · 66 000)) = 1.12117, a criterion
//   shown beside the check: it never enters η;
//   h/d = 3000 / 100 = 30, 20 / 30 = 0.6667.
//   Buckling off: η = 1.0 / 12.923 = 0.077381.
//   Buckling on (EN 1995-1-1 6.3.2), the buckling length lengthened by the
//   shear of the build-up, L_ef = f · h with f = √(1 + π² EI / (κ GA h²)):
//     per mm of wall, layers C24 E 11 000, G 690, the cross layers the
//     rolling shear modulus G/10 = 69 (the free build-up gives none);
//     EI = 11 000 · 66 000 = 7.26e8 N·mm²; GA = 690 · 60 + 69 · 40 = 44 160 N;
//     κ = EI² / (GA · J), J = ∫ S(z)² / G(z) dz with the static moment
//     S(z) = ∫ E ζ dζ from the face to z (z from the centre, faces ±50):
//       top layer 30..50: S = 5500 (2500 − z²), S(30) = 8.8e6;
//       ∫ S²/690 = 3.025e7 · 1.93067e7 / 690 = 8.4642e11;
//       cross layer 10..30: S = 8.8e6, 8.8e6² · 20 / 69 = 2.24464e13;
//       middle layer 0..10: S = 9.35e6 − 5500 z²,
//       ∫ S²/690 = (8.74225e14 − 3.42833e13 + 6.05e11) / 690 = 1.21818e12;
//       J = 2 · 2.45112e13 = 4.90224e13; κ = 7.26e8² / (44 160 · 4.90224e13)
//       = 0.243475;
//     f = √(1 + π² · 7.26e8 / (0.243475 · 44 160 · 3000²)) = √1.074048 = 1.036363;
//     i = √(66 000 / 60) = 33.1662 mm; λ = 3000 / 33.1662 · 1.036363 = 93.7425;
//     λ_rel = 93.7425 / π · √(21 / (5/6 · 8461.5)) = 1.628405;
//     k = 0.5 (1 + 0.1 (1.628405 − 0.3) + 1.628405²) = 1.892272;
//     k_c = 1 / (1.892272 + √(1.892272² − 1.628405²)) = 0.350126;
//     η = 1.0 / (0.350126 · 12.923) = 0.22101: the wall holds, though the
//     NA.9.3.3 value is 1.12 (it once failed with η = 1.12).
TEST_F(Vollholz, CrossLaminatedNormalStress) {
  for (int knicken : {0, 1}) {
    Vollholz_Daten r = BSPH_Wand();
    r.BSPH_Normalspannung.Knicken = knicken;
    const clt::BSP_Produkt p = Built(r);
    Check_BSPH_Normalspannung(regeln, r, p, 0.8, 2.0, 3.0, 60.0, 30.0);
    const BSPH_Normalspannung_Block& B = r.BSPH_Normalspannung;
    EXPECT_NEAR(B.sigma_c, 1.0, 1e-12);
    EXPECT_NEAR(B.f_cd, 12.923077, 1e-6);
    EXPECT_NEAR(B.E_d, kE_d, 1e-9);
    EXPECT_NEAR(B.I, 66000.0, 1e-9);
    EXPECT_NEAR(B.NA_933, 1.121171, 1e-6);
    EXPECT_NEAR(B.h_d, 30.0, 1e-12);
    EXPECT_NEAR(B.h_d_Empfehlung, 0.666667, 1e-6);
    if (knicken == 0) {
      EXPECT_NEAR(B.eta, 0.077381, 1e-6);
      EXPECT_EQ(B.k_c, 1.0);
    } else {
      EXPECT_NEAR(B.Knicklaengenfaktor, 1.036363, 1e-5);
      EXPECT_NEAR(B.lambda, 93.7425, 1e-3);
      EXPECT_NEAR(B.lambda_rel, 1.628405, 1e-5);
      EXPECT_NEAR(B.k, 1.892272, 1e-5);
      EXPECT_NEAR(B.k_c, 0.350126, 1e-5);
      EXPECT_NEAR(B.eta, 0.22101, 1e-5);
    }
  }
  // No compression: the block keeps its values.
  Vollholz_Daten r = BSPH_Wand();
  Check_BSPH_Normalspannung(regeln, r, Built(r), 0.8, 2.0, 3.0, -5.0, 0.0);
  EXPECT_EQ(r.BSPH_Normalspannung.eta, 0.0);
  EXPECT_EQ(r.BSPH_Normalspannung.sigma_c, 0.0);
}

// Compression and buckling through the driver, storey height 3.00 m, EC with
// the German annex (γ_M 1.3, service class 1), permanent 150 kN/m and wind
// ±20 kN/m on the wall; the load sets as the design combinations give them:
//   permanent (group 0, "ständig", k_mod 0.6): 1.35 · 150 = 202.5 kN/m;
//   wind (group 3, "kurz", k_mod 0.9): 1.35 · 150 + 1.5 · 20 = 232.5 and
//   1.0 · 150 − 1.5 · 20 = 120 kN/m.
// f_c,d = 0.6 · 21 / 1.3 = 9.6923 (permanent), 0.9 · 21 / 1.3 = 14.5385 (wind).
//
// a) "KLH 5s 160 DL": 40-(20)-40-(20)-40, C24 layers with the maker's
//    E 12 000 and G 690, rolling shear modulus 50 N/mm²; bearing 120 mm,
//    I = 3 · 40³/12 + 2 · 40 · 60² = 304 000 mm³/mm, E_d = 8461.5.
//    EI = 12 000 · 304 000 = 3.648e9; GA = 690 · 120 + 50 · 40 = 84 800;
//    S = 6000 (6400 − z²) in the face layer (40..80), S(40) = 2.88e7;
//    J/2 = 3.6e7 · 3.61813e8 / 690 + 2.88e7² · 20 / 50
//        + (1.94688e16 − 9.984e14 + 2.304e13) / 690
//        = 1.88773e13 + 3.31776e14 + 2.68021e13 = 3.77457e14;
//    κ = 3.648e9² / (84 800 · 7.54914e14) = 0.207883;
//    f = √(1 + π² · 3.648e9 / (0.207883 · 84 800 · 9e6)) = 1.107670;
//    i = √(304 000 / 120) = 50.332; λ = 59.604 · 1.10767 = 66.0215;
//    λ_rel = 66.0215 / π · 0.0545727 = 1.146862; k = 1.199990;
//    k_c = 0.643876.
//    Permanent: σ_c,d = 202.5 / 120 = 1.6875; U = 1.6875 / (0.643876 · 9.6923)
//      = 0.27040 → 27 %, "erfüllt".
//    Wind 232.5: σ = 1.9375; U = 1.9375 / (0.643876 · 14.5385) = 0.20697.
//    The permanent set governs. NA.9.3.3 of that set:
//      3000 · √(202.5 · 1.3 / (8461.5 · 304 000)) = 0.95972 (the wind set's
//      1.0277 above 1 neither raises U nor chooses that set).
// b) Free build-up 30-(20)-40-(20)-30, all layers C24 (E 11 000, G 690,
//    rolling shear modulus G/10 = 69), narrow faces not glued; bearing
//    100 mm, I = 2 (30³/12 + 30 · 55²) + 40³/12 = 191 333.3 mm³/mm.
//    EI = 2.10467e9; GA = 690 · 100 + 69 · 40 = 71 760;
//    S = 5500 (4900 − z²) in the face layer (40..70), S(40) = 1.815e7;
//    J/2 = 3.025e7 · 1.2456e8 / 690 + 1.815e7² · 20 / 69
//        + (8.28245e15 − 5.96933e14 + 1.936e13) / 690
//        = 5.46078e12 + 9.54848e13 + 1.11665e13 = 1.12112e14;
//    κ = 2.10467e9² / (71 760 · 2.24224e14) = 0.275294;
//    f = √(1 + π² · 2.10467e9 / (0.275294 · 71 760 · 9e6)) = 1.056803;
//    i = √1913.33 = 43.7417; λ = 68.5842 · 1.056803 = 72.4803;
//    λ_rel = 72.4803 / π · 0.0545727 = 1.259057; k = 1.340566;
//    k_c = 0.555284.
//    Permanent: σ = 2.025; U = 2.025 / (0.555284 · 9.6923) = 0.37626 → 38 %.
//    Wind 232.5: σ = 2.325; U = 2.325 / (0.555284 · 14.5385) = 0.28800.
//    NA.9.3.3 of the permanent set: 3000 · √(202.5 · 1.3 / (8461.5 ·
//    191 333.3)) = 1.20972 (1.29624 for the wind set): above 1, shown, but
//    not a utilisation.
TEST_F(Vollholz, CrossLaminatedBucklingGovernsNotTheAnnexValue) {
  clt::Init_BSP_Katalog(regeln, g_vollholz_bsp_katalog);
  int klh = -1;
  for (int i = 0; i < clt::Get_BSP_Hersteller(regeln, g_vollholz_bsp_katalog, 6)->Anzahl_Produkte; ++i)
    if (std::string(clt::Get_BSP_Produkt(regeln, g_vollholz_bsp_katalog, 6, i)->Name) == "KLH 5s 160 DL") klh = i;
  ASSERT_GE(klh, 0);
  struct Fall {
    bool frei;
    double t_v, I, k_c, sigma, U, NA;
  } faelle[] = {{false, 120.0, 304000.0, 0.643876, 1.6875, 0.27040, 0.95972},
                {true, 100.0, 191333.333, 0.555284, 2.025, 0.37626, 1.20972}};
  for (const Fall& f : faelle) {
    Vollholz_Daten r = BSPH_Wand();
    if (f.frei) {
      clt::BSP_Produkt p = Get_Freier_Aufbau(r);
      p.Anzahl_Lagen = 5;
      const double d[5] = {30, 20, 40, 20, 30};
      for (int i = 0; i < 5; ++i) p.Lagen[i].Dicke = d[i];
      Set_Freier_Aufbau(r, p);
    } else {
      r.Freies_Material = 0;
      r.Hersteller = 6;
      r.Produkt = klh;
    }
    r.BSPH_Schub.Schalter = r.BSPH_Torsion.Schalter = r.BSPH_Verformung.Schalter = 0;
    Vollholzwand_Result res;
    Check_Vollholzwand(&r, 4.0, 3.0, -1, 0, 0, 0, &res, kuvo_test::Test_Kontext());
    Check_Vollholzwand(&r, 4.0, 3.0, 3, 232.5, 232.5, 0, &res, kuvo_test::Test_Kontext());  // wind first
    Check_Vollholzwand(&r, 4.0, 3.0, 0, 202.5, 202.5, 0, &res, kuvo_test::Test_Kontext());
    Check_Vollholzwand(&r, 4.0, 3.0, 3, 120.0, 120.0, 0, &res, kuvo_test::Test_Kontext());
    const BSPH_Normalspannung_Block& B = r.BSPH_Normalspannung;
    SCOPED_TRACE(f.frei ? "free build-up" : "KLH 5s 160 DL");
    EXPECT_NEAR(B.t_v, f.t_v, 1e-9);
    EXPECT_NEAR(B.I, f.I, 1e-3);
    EXPECT_NEAR(B.N, 202.5, 1e-12);  // the permanent set governs
    EXPECT_NEAR(B.f_cd, 9.692308, 1e-6);
    EXPECT_NEAR(B.sigma_c, f.sigma, 1e-12);
    EXPECT_NEAR(B.k_c, f.k_c, 2e-6);
    EXPECT_NEAR(B.eta, f.U, 1e-5);
    EXPECT_NEAR(B.NA_933, f.NA, 1e-5);
    EXPECT_NEAR(res.U_BSPH_Normalspannung, f.U, 1e-5);
    EXPECT_NEAR(res.Umax, f.U, 1e-5);
    EXPECT_NEAR(Get_Vollholzwand_MaxAusnutzung(&res), f.U, 1e-5);
  }
}

// Shear and torsion, b = e = 100 mm, H = 10 kN, l = 2 m:
//   n_xy,d = 5 kN/m; flow on the boards w = 5 · 100/100 = 5 N/mm;
//   τ_xy = 5 / t_h(40) = 0.125, τ_yx = 5 / t_v(60) = 0.0833 N/mm²;
//   f_v,d = 0.8 · 2.5 / 1.3 = 1.53846; η = 0.125 / 1.53846 = 0.08125.
//   M_T = 5 · 100² = 50 000 N·mm; I_p = 2 · 100⁴/12 = 1.6667e7 mm⁴;
//   τ_tor = 50 000 / 1.6667e7 · 100 · 0.5 / (5 − 1) = 0.0375 N/mm²;
//   η = 0.0375 / 1.53846 = 0.024375.
// A second set with H = −20 kN has twice the stresses and governs: its
// n_xy,d keeps the sign.
TEST_F(Vollholz, CrossLaminatedShearAndTorsion) {
  Vollholz_Daten r = BSPH_Wand();
  const clt::BSP_Produkt p = Built(r);
  Check_BSPH_Schub(r, p, 0.8, 2.0, 3.0, 10.0);
  Check_BSPH_Torsion(r, p, 0.8, 2.0, 3.0, 10.0);
  EXPECT_NEAR(r.BSPH_Schub.n_xyd, 5.0, 1e-12);
  EXPECT_NEAR(r.BSPH_Schub.tau_xyd, 0.125, 1e-12);
  EXPECT_NEAR(r.BSPH_Schub.tau_yxd, 0.0833333, 1e-6);
  EXPECT_NEAR(r.BSPH_Schub.eta, 0.08125, 1e-9);
  EXPECT_NEAR(r.BSPH_Torsion.M_Td, 50000.0, 1e-9);
  EXPECT_NEAR(r.BSPH_Torsion.I_p, 1.6666667e7, 1.0);
  EXPECT_NEAR(r.BSPH_Torsion.tau_tord, 0.0375, 1e-12);
  EXPECT_NEAR(r.BSPH_Torsion.eta, 0.024375, 1e-9);
  // A smaller set leaves the blocks; a larger one in the other direction governs.
  Check_BSPH_Schub(r, p, 0.8, 2.0, 3.0, 5.0);
  EXPECT_NEAR(r.BSPH_Schub.n_xyd, 5.0, 1e-12);
  Check_BSPH_Schub(r, p, 0.8, 2.0, 3.0, -20.0);
  Check_BSPH_Torsion(r, p, 0.8, 2.0, 3.0, -20.0);
  EXPECT_NEAR(r.BSPH_Schub.n_xyd, -10.0, 1e-12);
  EXPECT_NEAR(r.BSPH_Schub.tau_xyd, -0.25, 1e-12);
  EXPECT_NEAR(r.BSPH_Schub.eta, 0.1625, 1e-9);
  EXPECT_NEAR(r.BSPH_Torsion.tau_tord, -0.075, 1e-12);
  EXPECT_NEAR(r.BSPH_Torsion.eta, 0.04875, 1e-9);
}

// Deformation, H = 10 kN, l = 2 m, h = 3 m, n = 300: A = 0.12 m²,
// I = 2² · 0.12 / 12 = 0.04 m⁴; u_M = 10 · 27 / (3 · 8 461 538 · 0.04)
// = 0.26591 mm; u_G = 10 / 2 / 17 250 · 3 = 0.86957 mm; u = 1.13547 mm;
// u_zul = 3000 / 300 = 10 mm; η = 0.113547.
TEST_F(Vollholz, CrossLaminatedDeformation) {
  Vollholz_Daten r = BSPH_Wand();
  r.BSPH_Verformung.n = 300.0;
  const clt::BSP_Produkt p = Built(r);
  EXPECT_EQ(Check_BSPH_Verformung(regeln, r, p, 2.0, 3.0, 0.0), 1);
  EXPECT_EQ(Check_BSPH_Verformung(regeln, r, p, 2.0, 3.0, -10.0), 0);
  const BSPH_Verformung_Block& B = r.BSPH_Verformung;
  EXPECT_NEAR(B.u_zul, 10.0, 1e-12);
  EXPECT_NEAR(B.u_M, 0.265909, 1e-6);
  EXPECT_NEAR(B.u_G, 0.869565, 1e-6);
  EXPECT_NEAR(B.u, 1.135474, 1e-6);
  EXPECT_NEAR(B.eta, 0.1135474, 1e-7);
  EXPECT_EQ(B.H, -10.0);
  EXPECT_NEAR(B.E, kE_d, 1e-9);
}

// ---- Laminated checks ----------------------------------------------------------
//
// Normal stress, d = 100 mm, b = 40 mm, e = 20 mm, N = 50 kN/m, h = 3 m, l = 2 m:
//   m_x,d = 50 · 20 / 1000 = 1.0 kNm/m; σ_N = 50 / 100 = 0.5;
//   σ_m,d = 1.0 / 100² · 6 · 1000 = 0.6 N/mm²;
//   f_c,0,d = 12.923, f_m,d = 0.8 · 24 / 1.3 = 14.769;
//   no buckling: η = 0.5/12.923 + 0.6/14.769 = 0.079315.
//   Perpendicular (6.3.2): i = 28.9 mm, λ = 103.806, λ_rel = 103.806/π ·
//   √(21/7333.3) = 1.76820, β_c = 0.2, k = 2.21009, k_c = 0.282807;
//   η_1 = 0.5/(0.282807 · 12.923) + 0.040625 = 0.177434.
//   In plane: n_L = 2000/40 = 50, E_d = 8461.5, G_xy = 0.006 E_d = 50.769;
//   1/P = 3000² · 12 / (π² · 8461.5 · 100 · 2000³) + 1.2 / (50.769 · 2000 · 100)
//   → P_k,i = 8347.36 kN, P_d,i = 0.8 · 8347.36 / 1.3 = 5136.84 kN,
//   F_c,d = 50 · 2 = 100 kN, η_2 = 0.019467.
TEST_F(Vollholz, LaminatedNormalStress) {
  struct Fall {
    int senkrecht, in_ebene;
    double eta_1, eta_2;
  } faelle[] = {{0, 0, 0.079315, 0.0}, {1, 0, 0.177434, 0.0}, {0, 1, 0.079315, 0.019467},
                {1, 1, 0.177434, 0.019467}};
  for (const Fall& f : faelle) {
    Vollholz_Daten r = BSTH_Wand();
    r.BSTH_Lamellendicke = 40.0;
    r.BSTH_Ausmitte = 20.0;
    r.BSTH_Normalspannung.Knicken_senkrecht = f.senkrecht;
    r.BSTH_Normalspannung.Knicken_in_Ebene = f.in_ebene;
    Check_BSTH_Normalspannung(regeln, r, 0.8, 2.0, 3.0, 50.0, 10.0);
    const BSTH_Normalspannung_Block& B = r.BSTH_Normalspannung;
    EXPECT_NEAR(B.m_xd, 1.0, 1e-12);
    EXPECT_NEAR(B.sigma_N, 0.5, 1e-12);
    EXPECT_NEAR(B.sigma_md, 0.6, 1e-12);
    EXPECT_NEAR(B.eta_1, f.eta_1, 2e-6) << f.senkrecht << f.in_ebene;
    EXPECT_NEAR(B.eta_2, f.eta_2, 2e-6);
    EXPECT_NEAR(B.eta, std::max(f.eta_1, f.eta_2), 2e-6);
    if (f.in_ebene != 0) {
      EXPECT_NEAR(B.n_L, 50.0, 1e-12);
      EXPECT_NEAR(B.P_ki, 8347.36, 0.01);
    }
  }
}

// Shear flow per fastener: t_d = 20 / 2 = 10 kN/m, a_v = 50 mm, R_d = 1.0 kN:
// η = 10 · 0.05 / 1.0 = 0.5, for either direction of H.
// Deformation, H = 20 kN, l = 2 m, h = 3 m, d = 100 mm, n = 100:
// G_xy = 0.006 · 11 000 000 = 66 000 kN/m²; u = 10 · 3 / (66 000 · 0.1)
// = 4.545 mm; u_zul = 30 mm; η = 0.151515.
TEST_F(Vollholz, LaminatedShearFlowAndDeformation) {
  EXPECT_NEAR(Calc_BSTH_Schubfluss_Ausnutzung(10.0, 0.05, 1.0), 0.5, 1e-15);
  EXPECT_NEAR(Calc_BSTH_Schubfluss_Ausnutzung(-10.0, 0.05, 1.0), 0.5, 1e-15);
  Vollholz_Daten r = BSTH_Wand();
  EXPECT_EQ(Check_BSTH_Verformung(regeln, r, 2.0, 3.0, 1e-6), 1);
  EXPECT_EQ(Check_BSTH_Verformung(regeln, r, 2.0, 3.0, -20.0), 0);
  const BSTH_Verformung_Block& B = r.BSTH_Verformung;
  EXPECT_NEAR(B.u, 4.545455, 1e-6);
  EXPECT_NEAR(B.u_zul, 30.0, 1e-12);
  EXPECT_NEAR(B.eta, 0.151515, 1e-6);
  EXPECT_NEAR(B.t_d, -10.0, 1e-12);
  EXPECT_NEAR(B.G_xy, 66.0, 1e-9);
  // A limit divisor of 0 leaves the block.
  Vollholz_Daten z = BSTH_Wand();
  z.BSTH_Verformung.n = 0.0;
  EXPECT_EQ(Check_BSTH_Verformung(regeln, z, 2.0, 3.0, 20.0), 1);
  EXPECT_EQ(z.BSTH_Verformung.eta, 0.0);
}

// The connection error of the shear flow stays in the result and the
// accessor answers -1.0 for it.
TEST_F(Vollholz, ConnectionErrorIsKept) {
  Vollholz_Daten r = BSTH_Wand();
  r.VM_Einstellungen.VM_frei[0] = 1;
  r.VM_Einstellungen.VM_Typ[0] = 99;  // no such fastener
  Vollholzwand_Result res;
  Check_Vollholzwand(&r, 2.0, 3.0, -1, 0, 0, 0, &res, kuvo_test::Test_Kontext());
  Check_Vollholzwand(&r, 2.0, 3.0, 2, 50, 50, 20, &res, kuvo_test::Test_Kontext());
  EXPECT_NE(res.Zustand, 0);
  EXPECT_EQ(Get_Vollholzwand_MaxAusnutzung(&res), -1.0);
}

// A nail that splits the lamellae: nail d = 5 mm, not pre-drilled, through
// C24 lamellae of 60 mm (ρ_k = 350 kg/m³), single shear, no minimum
// thickness after (8.18) chosen. The wood sensitive to splitting needs
// (EN 1995-1-1 (8.19); DIN 1052 (218) the same)
//   t = max(14·d, (13·d − 30)·ρ_k/200) = max(70, 35·350/200 = 61.25) = 70 mm
// in member 2, which has 60: the connection is refused with its finding,
// and the shear flow over the fasteners is not made for it. The finding is
// the reason of that check, which the tables, the panel and the summary
// name; the normal stress and the deformation do not depend on the
// fastener and are made (wall l = 2 m, h = 3 m, q = 50 kN/m on d = 100 mm:
// σ_c,d = 50/100 = 0.50 N/mm² against f_c,0,d = 0.8·21/1.3 = 12.923,
// u = 0.0387).
TEST_F(Vollholz, SplittingLamellaIsTheShearFlowsReason) {
  const Norm_zurueck zurueck;
  const struct {
    int norm;
    const char* befund;
  } faelle[] = {{1, "Seitenholz 2 zu dünn, Spaltgefahr gem. Gl. (8.19)"},
                {0, "Seitenholz 2 zu dünn, Spaltgefahr gem. Gl. (218)"}};
  for (const auto& f : faelle) {
    Basics().Norm = f.norm;
    Vollholz_Daten r = BSTH_Wand();
    r.BSTH_Lamellendicke = 60.0;
    Vollholz_VM_Einstellungen& v = r.VM_Einstellungen;
    v.VM_frei[0] = 1;
    v.VM_Typ[0] = 0;  // nail
    v.VM_d[0] = 5.0;
    v.VM_l[0] = 120.0;
    v.VM_Option2[0] = 0;  // not pre-drilled
    v.VM_Option7[0] = 0;  // (8.19), not (8.18)
    Vollholzwand_Result res;
    Check_Vollholzwand(&r, 2.0, 3.0, -1, 0, 0, 0, &res, kuvo_test::Test_Kontext());
    Check_Vollholzwand(&r, 2.0, 3.0, 2, 50, 50, 20, &res, kuvo_test::Test_Kontext());
    EXPECT_EQ(res.Zustand, 15) << f.norm;
    EXPECT_EQ(Get_Vollholz_Grund(&res, kVH_BSTH_Schubfluss), f.befund);
    EXPECT_EQ(Get_Vollholz_Grund(&res, kVH_BSTH_Normalspannung), "");
    EXPECT_EQ(Get_Vollholz_Grund(&res, kVH_BSTH_Verformung), "");
    EXPECT_EQ(Get_Vollholz_Gruende(&res), f.befund);
    EXPECT_NEAR(res.U_BSTH_Normalspannung, 0.5 / (0.8 * 21.0 / 1.3), 1e-4);
    EXPECT_EQ(Get_Vollholzwand_MaxAusnutzung(&res), -1.0);
    // The summary of the results names it.
    const Walltype_Module* m = Get_Walltype_Module(MAT_VOLLHOLZ);
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->Grund_ohne_Ergebnis, nullptr);
    const char* grund = m->Grund_ohne_Ergebnis(0, &res);
    ASSERT_NE(grund, nullptr);
    EXPECT_STREQ(grund, f.befund);
  }
}

// A nail-laminated wall whose lamellae are nailed with free dimensions:
// nail d × l, not pre-drilled, the minimum thickness after (8.18) or not,
// spacing a_v along the lamellae, two rows (as the material page leaves the
// joint), lamellae C24 t thick in a wall d thick.
namespace {

Vollholz_Daten Genagelt(double d, double l, double t, int nach_818, double wand, double a_v) {
  Vollholz_Daten r = BSTH_Wand();
  r.BSTH_Lamellendicke = t;
  r.Wanddicke = wand;
  Vollholz_VM_Einstellungen& v = r.VM_Einstellungen;
  v.VM_frei[0] = 1;
  v.VM_Typ[0] = 0;  // nail
  v.VM_d[0] = d;
  v.VM_l[0] = l;
  v.VM_Option2[0] = 0;  // not pre-drilled
  v.VM_Option7[0] = nach_818;
  v.VM_Abstand[0] = a_v;
  v.VM_Zusatzreihen[0] = 1;
  return r;
}

// One load set of load group 2 (k_mod 0.8) on l = 2 m, h = 3 m: q = 50 kN/m,
// H as given.
Vollholzwand_Result Lastsatz(Vollholz_Daten& r, double H) {
  Vollholzwand_Result res;
  Check_Vollholzwand(&r, 2.0, 3.0, -1, 0, 0, 0, &res, kuvo_test::Test_Kontext());
  Check_Vollholzwand(&r, 2.0, 3.0, 2, 50, 50, H, &res, kuvo_test::Test_Kontext());
  return res;
}

}  // namespace

// The example's wall 17 made nail-laminated as a user did it: lamellae
// 42 mm, wall 120 mm, the catalogue's nail d = 6 mm, l = 180 mm, not
// pre-drilled, "Mindestdicke t nach Gleichung (8.18)" ticked, a_v = 50 mm.
//   (8.18): t = max(7·6, (13·6 − 30)·350/400) = max(42, 42) = 42 mm: the
//   lamellae of 42 mm keep it.
//   Spacings of a force along the lamellae (α = 0; EN 1995-1-1 Table 8.2,
//   not pre-drilled, ρ_k = 350 ≤ 420, d ≥ 5): a1 = (5 + 7·1)·6 = 72 mm,
//   a2 = 5·6 = 30 mm; with (8.18) the edge distances become a4 = 10·6 = 60
//   mm (8.3.1.2(7)).
//   Two rows across the wall need 60 + 30 + 60 = 150 mm > 120 mm: the
//   lamella is too narrow ("Horizontale Rippe/Lamelle zu schmal", which the
//   fastener sheet and the material page show); a_v = 50 < a1 = 72 too.
// The wall may not be proved with it: the shear flow is not made, its
// reason the page's finding, loaded horizontally or not. A wall of 150 mm
// holds the rows and names a1 ("Mindestabstand a1 unterschritten"); with
// a_v = 72 mm the joint holds and the shear flow is worked out.
TEST_F(Vollholz, FastenerThePageRefusesIsTheShearFlowsReason) {
  const struct {
    double wand, a_v, H;
    int code;
    const char* befund;  // empty: the shear flow is made
  } faelle[] = {
      {120.0, 50.0, 20.0, 79, "Horizontale Rippe/Lamelle zu schmal"},
      {120.0, 50.0, 0.0, 79, "Horizontale Rippe/Lamelle zu schmal"},
      {149.0, 72.0, 20.0, 79, "Horizontale Rippe/Lamelle zu schmal"},
      {150.0, 50.0, 20.0, 22, "Mindestabstand a1 unterschritten"},
      {150.0, 71.9, 20.0, 22, "Mindestabstand a1 unterschritten"},
      {150.0, 72.0, 20.0, 0, ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.wand) + " mm, a_v " + std::to_string(f.a_v) + ", H " + std::to_string(f.H));
    Vollholz_Daten r = Genagelt(6.0, 180.0, 42.0, 1, f.wand, f.a_v);
    EXPECT_EQ(Get_Vollholz_VM_Status(regeln, r), f.code);
    const Vollholzwand_Result res = Lastsatz(r, f.H);
    EXPECT_EQ(res.Zustand, f.code);
    EXPECT_EQ(Get_Vollholz_Grund(&res, kVH_BSTH_Schubfluss), f.befund);
    EXPECT_EQ(Get_Vollholz_Grund(&res, kVH_BSTH_Normalspannung), "");
    if (f.code != 0) {
      EXPECT_EQ(Get_Vollholzwand_MaxAusnutzung(&res), -1.0);
      EXPECT_EQ(Get_Vollholz_Gruende(&res), f.befund);
    } else {
      EXPECT_GT(res.U_BSTH_Schubfluss, 0.0);
      EXPECT_GT(Get_Vollholzwand_MaxAusnutzung(&res), 0.0);
    }
  }
}

// The minimum thickness of the lamellae against splitting, nails not
// pre-drilled in C24 (ρ_k = 350 kg/m³), worked by hand:
//   (8.18) (DIN 1052 (219)): t = max(7d, (13d − 30)·ρ_k/400)
//     d 6.0: max(42.0, 48.0·0.875 = 42.0) = 42.0 mm
//     d 8.8: max(61.6, 84.4·0.875 = 73.85) = 73.85 mm
//     d 4.2: max(29.4, 24.6·0.875 = 21.525) = 29.4 mm
//   (8.19) (DIN 1052 (218)): t = max(14d, (13d − 30)·ρ_k/200)
//     d 6.0: max(84.0, 48.0·1.75 = 84.0) = 84.0 mm
//     d 4.2: max(58.8, 24.6·1.75 = 43.05) = 58.8 mm
//     d 3.1: max(43.4, 10.3·1.75 = 18.025) = 43.4 mm
// Lamellae just thick enough hold the nail; 0.05 to 0.1 mm less split the
// second lamella ("Seitenholz 2 zu dünn"). The wall (300 mm) and the
// spacing (110 mm) leave the rows room: a1 ≤ 12·8.8 = 105.6 mm, the two
// rows at most 2·88 + 44 = 220 mm. The nail is 2 t + 10 long.
TEST_F(Vollholz, MinimumThicknessOfTheLamellaeByHand) {
  const Norm_zurueck zurueck;
  const struct {
    double d, t;
    int nach_818;
    bool haelt;
  } faelle[] = {
      {6.0, 42.0, 1, true},   {6.0, 41.9, 1, false},  {8.8, 73.9, 1, true},  {8.8, 73.8, 1, false},
      {4.2, 29.45, 1, true},  {4.2, 29.35, 1, false}, {6.0, 84.0, 0, true},  {6.0, 83.9, 0, false},
      {4.2, 58.85, 0, true},  {4.2, 58.75, 0, false}, {3.1, 43.45, 0, true}, {3.1, 43.35, 0, false},
  };
  for (int norm : {1, 0}) {
    Basics().Norm = norm;
    for (const auto& f : faelle) {
      SCOPED_TRACE((norm == 1 ? "EC 5, d " : "DIN 1052, d ") + std::to_string(f.d) + ", t " + std::to_string(f.t) +
                   (f.nach_818 != 0 ? ", (8.18)" : ", (8.19)"));
      Vollholz_Daten r = Genagelt(f.d, 2.0 * f.t + 10.0, f.t, f.nach_818, 300.0, 110.0);
      const std::string befund =
          f.haelt ? ""
          : norm == 1 ? (f.nach_818 != 0 ? "Seitenholz 2 zu dünn, Spaltgefahr gem. Gl. (8.18)"
                                         : "Seitenholz 2 zu dünn, Spaltgefahr gem. Gl. (8.19)")
                      : (f.nach_818 != 0 ? "Seitenholz 2 zu dünn, Spaltgefahr gem. Gl. (219)"
                                         : "Seitenholz 2 zu dünn, Spaltgefahr gem. Gl. (218)");
      const int code = f.haelt ? 0 : f.nach_818 != 0 ? 19 : 15;
      EXPECT_EQ(Get_Vollholz_VM_Status(regeln, r), code);
      const Vollholzwand_Result res = Lastsatz(r, 20.0);
      EXPECT_EQ(res.Zustand, code);
      EXPECT_EQ(Get_Vollholz_Grund(&res, kVH_BSTH_Schubfluss), befund);
      if (f.haelt) {
        EXPECT_GT(res.U_BSTH_Schubfluss, 0.0);
      }
    }
  }
}

// A check whose strength is 0 is never "erfüllt". The free build-up fed
// through the record, H = 10 kN on l = 2 m, h = 3 m, load group 2
// (k_mod 0.8), the crossing torsion as above (τ_tor,d = 0.0375 N/mm²):
//   f_tor,k = 0 (a record of an older file; the page would set 0.01):
//     f_tor,d = 0.8·0/1.3 = 0, the torsion check is not made (before: it
//     returned without a value, U_tor 0, the wall "erfüllt" with the others);
//     the shear check of the same wall is made: 0.125/(0.8·2.5/1.3) = 0.08125
//   a build-up of one layer in x: no glued crossing would carry the
//     torsion, no layer across the load direction the shear; such a
//     build-up (one the sheet "Freies Material" refuses, from a file) is no
//     cross-laminated wall at all: none of its checks is made, the sheet's
//     finding named once (before: the torsion and the shear by their
//     missing values, the normal stress made)
TEST_F(Vollholz, CheckWithoutStrengthIsNotProved) {
  struct Fall {
    double f_tork;
    int lagen;
    const char* torsion;
    const char* schub;  // empty: made
    const char* gruende;
  };
  const Fall faelle[] = {
      {0.0, 5, "Torsionsschubfestigkeit f_tor,d = 0", "", "Torsionsschubfestigkeit f_tor,d = 0"},
      {2.5, 1, "Mindestens drei Brettlagen erforderlich", "Mindestens drei Brettlagen erforderlich",
       "Mindestens drei Brettlagen erforderlich"},
  };
  for (const Fall& f : faelle) {
    Vollholz_Daten r = BSPH_Wand();
    clt::BSP_Produkt p = Get_Freier_Aufbau(r);
    p.Torsionsschubfestigkeit = f.f_tork;
    p.Anzahl_Lagen = f.lagen;
    Set_Freier_Aufbau(r, p);
    Vollholzwand_Result res;
    Check_Vollholzwand(&r, 2.0, 3.0, -1, 0, 0, 0, &res, kuvo_test::Test_Kontext());
    Check_Vollholzwand(&r, 2.0, 3.0, 2, 5, 5, 10, &res, kuvo_test::Test_Kontext());
    EXPECT_EQ(res.Zustand, kVollholz_Nicht_nachgewiesen) << f.torsion;
    EXPECT_EQ(Get_Vollholzwand_MaxAusnutzung(&res), -1.0) << f.torsion;
    EXPECT_EQ(Get_Vollholz_Grund(&res, kVH_BSPH_Torsion), f.torsion);
    EXPECT_EQ(Get_Vollholz_Grund(&res, kVH_BSPH_Schub), f.schub);
    // The panel's text: the shear before the torsion, as the checks run,
    // each reason once.
    const std::string schub = f.schub;
    EXPECT_EQ(Get_Vollholz_Gruende(&res), f.gruende);
    if (schub.empty()) {
      EXPECT_NEAR(res.U_BSPH_Schub, 0.08125, 1e-9);
    }
  }
  // The checks themselves still name what the one-layer build-up lacks.
  {
    Vollholz_Daten r = BSPH_Wand();
    clt::BSP_Produkt p = Get_Freier_Aufbau(r);
    p.Anzahl_Lagen = 1;
    Set_Freier_Aufbau(r, p);
    const clt::BSP_Produkt eine = Built(r);
    std::string torsion, schub;
    Check_BSPH_Torsion(r, eine, 0.8, 2.0, 3.0, 10.0, &torsion);
    Check_BSPH_Schub(r, eine, 0.8, 2.0, 3.0, 10.0, &schub);
    EXPECT_EQ(torsion, "Torsion: keine Kreuzungsfuge (weniger als zwei Brettlagen)");
    EXPECT_EQ(schub, "Dicke der Brettlagen quer zur Tragrichtung t_h = 0");
  }
  // Switched off, the missing strength is no reason.
  Vollholz_Daten r = BSPH_Wand();
  clt::BSP_Produkt p = Get_Freier_Aufbau(r);
  p.Torsionsschubfestigkeit = 0.0;
  Set_Freier_Aufbau(r, p);
  r.BSPH_Torsion.Schalter = 0;
  Vollholzwand_Result res;
  Check_Vollholzwand(&r, 2.0, 3.0, -1, 0, 0, 0, &res, kuvo_test::Test_Kontext());
  Check_Vollholzwand(&r, 2.0, 3.0, 2, 5, 5, 10, &res, kuvo_test::Test_Kontext());
  EXPECT_EQ(res.Zustand, 0);
  EXPECT_GT(Get_Vollholzwand_MaxAusnutzung(&res), 0.0);
}

TEST(VollholzAccessor, MaximumUtilisation) {
  EXPECT_EQ(Get_Vollholzwand_MaxAusnutzung(nullptr), 0.0);
  Vollholzwand_Result res;
  res.Umax = 0.7;
  EXPECT_EQ(Get_Vollholzwand_MaxAusnutzung(&res), 0.7);
  res.Zustand = 66;
  EXPECT_EQ(Get_Vollholzwand_MaxAusnutzung(&res), -1.0);
}

// ---- Connection record -----------------------------------------------------------

// The connection takes the stored dimensions of a catalogue fastener, as
// the timber frame wall does and as the page, the reader and the document
// show them; the catalogue index only names the entry. A record holding the
// nail 2.8 × 65 beside index 1/1 (4.2 × 120 in the catalogue below: the
// defaults of older projects held index 10, 6 × 180 in data/, beside the
// nail 2.8 × 65) is calculated with 2.8 × 65 and keeps it: before, the
// catalogue's 4.2 × 120 was calculated and written into the record, which
// the project file then saved without the user's choice.
TEST_F(Vollholz, CatalogueFastenerIsCalculatedAsStored) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("kuvo_vh_" + std::to_string(::getpid()));
  fs::create_directories(root / "7R-KUVO" / "DATA");
  std::ofstream(root / "7R-KUVO" / "DATA" / "ec5_nagel.dat") << "0\n2\n3.1 6.2 70 80 90\n4.2 8.4 110 120\n";
  const char* old = std::getenv("JZT_EXEC");
  const std::string old_exec = old != nullptr ? old : "";
  ::setenv("JZT_EXEC", root.c_str(), 1);
  g_holz_vm_kataloge = timber::VM_Kataloge{};
  timber::Read_EC5_Nagel_Dat(g_holz_vm_kataloge);
  Vollholz_Daten r = BSTH_Wand();
  r.VM_Einstellungen.VM_Typ[0] = 0;
  r.VM_Einstellungen.VM_d[0] = 2.8;
  r.VM_Einstellungen.VM_l[0] = 65.0;
  r.VM_Einstellungen.VM_Katalogsatz[0] = 1;
  r.VM_Einstellungen.VM_Katalogwert[0] = 1;
  r.VM_Einstellungen.VM_fu[0] = 800.0;
  timber::VM_Verbindung R;
  EXPECT_EQ(Fill_Vollholz_VM_Verbindung(regeln, R, 0, 2, r), 1);
  EXPECT_EQ(R.d, 2.8);
  EXPECT_EQ(R.l, 65.0);
  EXPECT_EQ(R.Katalogsatz, 1);
  EXPECT_EQ(r.VM_Einstellungen.VM_d[0], 2.8);  // kept
  EXPECT_EQ(r.VM_Einstellungen.VM_l[0], 65.0);
  EXPECT_EQ(R.fu, 600.0);  // a nail: 600 whatever the record holds
  EXPECT_EQ(R.Kled, 2);
  EXPECT_EQ(R.t1, 40.0);
  EXPECT_EQ(R.gamma_M1, 1.3);
  EXPECT_EQ(R.gamma_Ms, 1.1);
  // The entry's own values, stored once the user chose it.
  r.VM_Einstellungen.VM_d[0] = 4.2;
  r.VM_Einstellungen.VM_l[0] = 120.0;
  Fill_Vollholz_VM_Verbindung(regeln, R, 0, 2, r);
  EXPECT_EQ(R.d, 4.2);
  EXPECT_EQ(R.l, 120.0);
  // Free dimensions stay as typed.
  r.VM_Einstellungen.VM_frei[0] = 1;
  r.VM_Einstellungen.VM_d[0] = 3.0;
  Fill_Vollholz_VM_Verbindung(regeln, R, 0, 2, r);
  EXPECT_EQ(R.d, 3.0);
  if (old != nullptr) ::setenv("JZT_EXEC", old_exec.c_str(), 1);
  else ::unsetenv("JZT_EXEC");
  g_holz_vm_kataloge = timber::VM_Kataloge{};
  fs::remove_all(root);
}

TEST_F(Vollholz, PageStatusOfTheFastener) {
  struct Fall {
    int typ;
    double d, a_v;
    int code;
  } faelle[] = {{1, 2.5, 50, 66}, {1, 1.5, 160, 68}, {0, 3.0, 160, 69}};
  for (const Fall& f : faelle) {
    Vollholz_Daten r = BSTH_Wand();
    r.VM_Einstellungen.VM_frei[0] = 1;
    r.VM_Einstellungen.VM_Typ[0] = f.typ;
    r.VM_Einstellungen.VM_d[0] = f.d;
    r.VM_Einstellungen.VM_Abstand[0] = f.a_v;
    EXPECT_EQ(Get_Vollholz_VM_Status(regeln, r), f.code) << f.typ << " " << f.d;
  }
}

// ---- Panel rows ------------------------------------------------------------------

TEST(VollholzPanel, SlendernessHintAndRows) {
  // h = 2.5 m: d = 150 mm gives h/d = 16.7, 20 / (h/d) = 1.2 > 1.01;
  // d = 100 mm gives h/d = 25 and no hint.
  for (double d : {150.0, 100.0}) {
    Vollholz_Daten r;
    Init_Vollholz_Defaults(r);
    r.BSPH_Normalspannung.h_d = 2500.0 / d;
    r.BSPH_Normalspannung.h_d_Empfehlung = 20.0 / (2500.0 / d);
    Vollholzwand_Result res;
    res.U_BSPH_Normalspannung = 0.3;
    res.U_BSPH_Schub = -1.0;  // switched off: no gap
    res.U_BSPH_Torsion = 0.2;
    res.U_BSPH_Verformung = 0.1;
    res.Anker_BSPH = 1;
    res.minA_links_BSPH = -8.6957;
    res.minA_rechts_BSPH = 8.6957;
    const auto z = Vollholz_Panel_Zeilen(r, res);
    std::vector<std::string> texte;
    for (const auto& x : z) texte.push_back(x.Text);
    if (d == 150.0) {
      ASSERT_EQ(texte.size(), 7u);
      EXPECT_EQ(texte[1], "h/d = 16.7 < 20; empfohlen ist h/d ‗ 20.");
      EXPECT_TRUE(z[1].Rot);
      EXPECT_FALSE(z[1].Balken);
      texte.erase(texte.begin() + 1);
    }
    EXPECT_EQ(texte, (std::vector<std::string>{"Drucknormalspannung", "Torsionsschubspannung", "Verformung",
                                               "min A,links = -8.696 kN,", "min A,rechts = 8.696 kN",
                                               "(Zugkräfte sind negativ)"}));
  }
  // All off: nothing below the title.
  Vollholz_Daten r;
  Init_Vollholz_Defaults(r);
  r.Wandtyp = 1;
  Vollholzwand_Result res;
  res.U_BSTH_Normalspannung = res.U_BSTH_Schubfluss = res.U_BSTH_Verformung = -1.0;
  EXPECT_TRUE(Vollholz_Panel_Zeilen(r, res).empty());
}

// ---- One laminated wall through the driver ----------------------------------
//
// The wall of LaminatedNormalStress and LaminatedShearFlowAndDeformation
// (both bucklings on, shear flow off), load group 2 ("mittel": k_mod 0.8):
// one load set qa = 50, qe = 10 kN/m, H = 20 kN on l = 2 m, h = 3 m gives
// U_normal = max(0.177434, 0.019467) = 0.177434, U_deformation = 0.151515;
// Umax = 0.177434. Support forces with a = 50 mm, b = 0.25: rigid
// Al = (100 + 10)·2/6 − 30 = 6.67 > 0, Ar = (20 + 50)·2/6 + 30 = 53.3 > 0:
// compression zones at both ends, x1 = 0.25, x2 = 1.75, z = 1.5; slope
// s = −20 kN/m², q1 = 45, q2 = 15; R1 = (90 + 15)·1.5/6 = 26.25, before x1
// P1 = 47.5·0.25 = 11.875 at d1 = (100 + 45)/95·0.25/3 = 0.12719 → +
// 11.875·1.62719/1.5 = 12.8819; behind x2 P2 = 12.5·0.25 = 3.125 at
// d2 = (20 + 15)/25·0.25/3 = 0.11667 → − 0.24306; R1 = 38.8889,
// R2 = 60 − R1 = 21.1111; ΔA = 60/1.5 = 40: A_l = −1.1111, A_r = 61.1111.
TEST_F(Vollholz, LaminatedWallThroughTheDriver) {
  Vollholz_Daten r = BSTH_Wand();
  r.BSTH_Ausmitte = 20.0;
  r.BSTH_Normalspannung.Knicken_senkrecht = 1;
  r.BSTH_Normalspannung.Knicken_in_Ebene = 1;
  r.BSTH_Schubfluss.Schalter = 0;
  Vollholzwand_Result res;
  Check_Vollholzwand(&r, 2.0, 3.0, -1, 0, 0, 0, &res, kuvo_test::Test_Kontext());
  Check_Vollholzwand(&r, 2.0, 3.0, 2, 50.0, 10.0, 20.0, &res, kuvo_test::Test_Kontext());
  EXPECT_EQ(res.Zustand, 0);
  EXPECT_NEAR(res.U_BSTH_Normalspannung, 0.177434, 2e-6);
  EXPECT_EQ(res.U_BSTH_Schubfluss, -1.0);
  EXPECT_NEAR(res.U_BSTH_Verformung, 0.151515, 1e-6);
  EXPECT_NEAR(res.Umax, 0.177434, 2e-6);
  EXPECT_NEAR(res.minA_links_BSTH, -1.1111, 1e-4);
  EXPECT_NEAR(res.minA_rechts_BSTH, 61.1111, 1e-4);
  EXPECT_NEAR(Get_Vollholzwand_MaxAusnutzung(&res), 0.177434, 2e-6);
}
