// Member check and set-up of the plate model, on the profiles of data/.
//
// IPE 300 of the profile database: h 30, b 15, t_w 0.71, t_f 1.07, r 1.5 cm;
// A 53.8127 cm², I_y 8356.24 cm⁴, W_el,y 557.082 cm³, W_el,z 80.504 cm³,
// W_pl,y 628.365 cm³.
//
// Set-up: flanges 15 × 1.07 at z = ∓(30 − 1.07)/2 = ∓14.465, web
// (30 − 1.07) × 0.71 = 28.93 × 0.71; kind word 0x1000000 + 1·16 + 3.
// Plate model W_pl = b·t·(h − t) + s·(h − t)²/4 = 464.33 + 148.56 =
//   612.89 cm³; the elastic moment W_el·f_y gives U = 557.082/612.89 =
//   0.90894; the load increase ends with U_L in 0.995 … 1.0, so the factor
//   λ_L = 1/u lies in 0.995/0.90894 … 1/0.90894 = 1.0947 … 1.1002.
//   Minor axis, the flanges alone: W_pl = 2·b²·t/4 = 120.375 cm³ over
//   80.504: 1.4953, λ_L in 1.4878 … 1.4953.
// Member check, S235 after EN 1993 (f_y 235), γ_M 1.0, N = −100 kN,
// M_y = 50 kNm = 5000 kNcm:
//   σ_N = −100/53.8127 = −1.85830 kN/cm², σ_M = 5000/557.082 = 8.97534
//   R1 = 10·(8.97534 − 1.85830) = +71.170, R2 = −108.336, R4 = 108.336 N/mm²
//   R9 = 108.336/235 = 0.46101, R5 = R9·235.
// With the plate model: web N_pl,s = 0.71·28.93·23.5 = 482.70 kN, flanges
//   N_pl = 15·1.07·23.5 = 377.18 kN at ±14.465 cm.
//   Direct: M_y,max = 2·377.18·14.465 + W(−100), W(n) = (P² − n²)·h_w/(4P)
//   = (482.70² − 100²)·28.93/1930.8 = 3341.3 → 14253.3 kNcm (R6 142.53 kNm).
//   Load increase: λ·5000 = 10911.9 + (482.70² − (100λ)²)·0.0149834, i.e.
//   149.834 λ² + 5000 λ − 14402.9 = 0, λ = 2.6674; U_pl = 1/λ_L in
//   0.37490 … 0.37679.
//   Classification at the elastic level (class 3), EN: ε = 1; the web ends
//   (z = ±14.465) carry 10·(−1.8583 ∓ 5000·14.465/8356.24) = −105.136 and
//   +67.970 N/mm²: ψ = −0.64650, ε₃ = √(235/105.136) = 1.49506, limit
//   42·1.49506/(0.67 − 0.33·0.64650) = 137.51; c/t = (30 − 2·1.07 − 2·1.5)/
//   0.71 = 35.014: R7 = 0.25463. Compression flange (ψ = 1, k_σ 0.43):
//   c/t = (7.5 − 0.355 − 1.5)/1.07 = 5.2757, limit 21·1.49506·√0.43 =
//   20.588: R8 = 0.25625.
// DIN 18800, S235 (f_y 240), γ_M 1.1: σ_Rd = 218.18 N/mm²; M_y = 140 kNm:
//   σ = 1000·140/557.082 = 251.31 N/mm², U_σ = 1.1518; element 750:
//   W_y = min(628.365, 1.25·557.082 = 696.35) = 628.365,
//   σ* = 1000·140/628.365 = 222.80, U_σ* = 1.02117 < U_σ: U = 1.02117.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "profil_fixture.h"
#include "stahlstab_fixture.h"
#include "steel/klass.h"
#include "steel/stahlstab.h"
#include "steel/tsv.h"

namespace kuvo {
namespace {

using test::Datenbank_Querschnitt;
using test::Setze_Optionen;

constexpr std::int32_t kS235 = 5;

class Stahlstab : public test::Profil_Test {
 protected:
  struct Ergebnis {
    std::int32_t flags;
    double R[9];
  };

  Ergebnis Pruefe(const Bemessungsnorm_Record* norm, Stahl_Querschnitt_Record& s, double gamma_M, double N,
                  double M_y, double M_z = 0.0, std::int32_t option_flags = 0) {
    Ergebnis e{};
    for (double& r : e.R) r = -99.0;
    Stahlstab_Ergebnis out{};
    for (int i = 0; i < 9; ++i) out.R[i] = &e.R[i];
    testing::internal::CaptureStdout();
    e.flags = Check_Stahlstab(Bib(), norm, N, 0, 0, 0, M_y, M_z, 0, 0, &s, s.key, &s.profil, gamma_M, out,
                              option_flags, 1, nullptr, nullptr);
    testing::internal::GetCapturedStdout();
    return e;
  }

  void Setup_Run(Stahl_Querschnitt_Record& s) {
    testing::internal::CaptureStdout();
    Init_TSV_Modell(Bib(), 1, &s, &s.profil, s.key);
    testing::internal::GetCapturedStdout();
  }

  const Bemessungsnorm_Record en_{1, 0};
  const Bemessungsnorm_Record din_{0, 0};
};

TEST_F(Stahlstab, SetUpOfIPE300) {
  Stahl_Querschnitt_Record s = Datenbank_Querschnitt(Bib(), "IPE300", kS235);
  ASSERT_GT(s.database_number, 0);
  Setup_Run(s);
  const TSV_Profil_Block& b = *Get_Profil_Block(&s.profil);
  EXPECT_EQ(Get_Profil_Art(&s.profil), 0x1000013);
  EXPECT_NEAR(b.z_o, -14.465, 1e-5);
  EXPECT_NEAR(b.z_u, 14.465, 1e-5);
  EXPECT_NEAR(b.b_o, 15.0, 1e-6);
  EXPECT_NEAR(b.t_o, 1.07, 1e-6);
  EXPECT_NEAR(b.h_w, 28.93, 1e-5);
  EXPECT_NEAR(b.t_w, 0.71, 1e-6);
  EXPECT_EQ(b.y_r, b.y_w);
  EXPECT_EQ(b.z_r, b.z_w);
  EXPECT_GE(b.k_pl_y, 1.0947);
  EXPECT_LE(b.k_pl_y, 1.1002);
  EXPECT_GE(b.k_pl_z, 1.4878);
  EXPECT_LE(b.k_pl_z, 1.4953);
}

// The plates of every shape for h 30, b 15, s 0.7, t 1.1.
TEST(Stahlstab_Platten, PlatesOfTheShapes) {
  struct {
    const char* name;
    std::int32_t typ, kind;
    float y_o, z_o, b_o, y_w, z_w, h_w, t_w, y_u, z_u, b_u;
  } const faelle[] = {
      {"I", 1, 3, 0, -14.45f, 15, 0, 0, 28.9f, 0.7f, 0, 14.45f, 15},
      {"T", 2, 2, 0, -14.45f, 15, 0, 0.55f, 28.9f, 0.7f, 0, 0, 0},
      {"U", 3, 3, 0, -14.45f, 15, 7.15f, 0, 27.8f, 0.7f, 0, 14.45f, 15},
      {"L", 5, 2, 0, 0, 0, 7.15f, -0.55f, 28.9f, 0.7f, 0, 14.45f, 15},
      {"Z", 6, 3, 7.325f, -14.45f, 7.85f, 0, 0, 27.8f, 0.7f, -7.325f, 14.45f, 7.85f},
      {"tube", 7, 1, 0, 0, 0, 0, 0, 30, 0.7f, 0, 0, 0},
      {"flat bar", 11, 15, 0, 0, 0, 0, 0, 30, 15, 0, 0, 0},
      {"round bar", 12, 14, 0, 0, 0, 0, 0, 30, 15, 0, 0, 0},
  };
  for (const auto& f : faelle) {
    TSV_Profil_Block b{};
    EXPECT_EQ(Calc_TSV_Platten(f.typ, 30.0, 15.0, 0.7, 1.1, ' ', b), f.kind) << f.name;
    EXPECT_NEAR(b.y_o, f.y_o, 1e-5) << f.name;
    EXPECT_NEAR(b.z_o, f.z_o, 1e-5) << f.name;
    EXPECT_NEAR(b.b_o, f.b_o, 1e-5) << f.name;
    EXPECT_NEAR(b.y_w, f.y_w, 1e-5) << f.name;
    EXPECT_NEAR(b.z_w, f.z_w, 1e-5) << f.name;
    EXPECT_NEAR(b.h_w, f.h_w, 1e-5) << f.name;
    EXPECT_NEAR(b.t_w, f.t_w, 1e-5) << f.name;
    EXPECT_NEAR(b.y_u, f.y_u, 1e-5) << f.name;
    EXPECT_NEAR(b.z_u, f.z_u, 1e-5) << f.name;
    EXPECT_NEAR(b.b_u, f.b_u, 1e-5) << f.name;
  }
  TSV_Profil_Block b{};
  EXPECT_EQ(Calc_TSV_Platten(11, 30.0, 15.0, 0.7, 1.1, '-', b), 15);
  EXPECT_NEAR(b.h_w, 15.0, 1e-6);
  EXPECT_NEAR(b.t_w, 30.0, 1e-6);
  for (std::int32_t typ : {0, 4, 8, 9, 10, 13}) EXPECT_EQ(Calc_TSV_Platten(typ, 30.0, 15.0, 0.7, 1.1, ' ', b), 0);
}

TEST_F(Stahlstab, FlatBarsAndRoundBars) {
  // FL100X10: values 0 and 1 are 1 and 10 cm.
  Stahl_Querschnitt_Record f = Datenbank_Querschnitt(Bib(), "FL100X10", kS235);
  ASSERT_GT(f.database_number, 0);
  Setup_Run(f);
  EXPECT_EQ(Get_Profil_Art(&f.profil), 0x1000000 + 16 + 15);
  EXPECT_NEAR(f.profil.tsv.h_w, 1.0, 1e-6);
  EXPECT_NEAR(f.profil.tsv.t_w, 10.0, 1e-6);
  Stahl_Querschnitt_Record g = Datenbank_Querschnitt(Bib(), "FL100X10", kS235, '-');
  Setup_Run(g);
  EXPECT_NEAR(g.profil.tsv.h_w, 10.0, 1e-6);
  EXPECT_NEAR(g.profil.tsv.t_w, 1.0, 1e-6);
  // Round bar given by its diameter: D = d0, wall (d0 − d2)/2.
  Stahl_Querschnitt_Record rund{};
  rund.profile_type = kProfil_Typ_Rundstahl;
  rund.material = kS235;
  rund.profil.d[0] = 3.0f;
  std::snprintf(rund.key, sizeof rund.key, "    ");
  Setup_Run(rund);
  EXPECT_EQ(Get_Profil_Art(&rund.profil), 0x1000000 + 16 + 14);
  EXPECT_EQ(rund.profil.tsv.h_w, 3.0f);
  EXPECT_EQ(rund.profil.tsv.t_w, 1.5f);
  // Solid circle, about either axis: M_pl/M_el = (D³/6)/(π D³/32) = 1.6977.
  EXPECT_NEAR(rund.profil.tsv.k_pl_y, 1.6977, 0.01);
  EXPECT_NEAR(rund.profil.tsv.k_pl_z, 1.6977, 0.01);
}

TEST_F(Stahlstab, SectionsWithoutPlateModel) {
  for (const char* name : {"RR100X50X4", "XYZ999"}) {
    Stahl_Querschnitt_Record s = Datenbank_Querschnitt(Bib(), name, kS235);
    if (s.database_number == 0) s.database_number = 1;
    s.profil.profil_art = 77;
    s.profil.tsv.h_w = 5.0f;
    Setup_Run(s);
    EXPECT_EQ(Get_Profil_Art(&s.profil), 0) << name;
    EXPECT_EQ(s.profil.tsv.h_w, 0.0f) << name;
  }
  // A database number that the database does not confirm.
  Stahl_Querschnitt_Record other = Datenbank_Querschnitt(Bib(), "IPE300", kS235);
  other.database_number += 1;
  Setup_Run(other);
  EXPECT_EQ(Get_Profil_Art(&other.profil), 0);
  Stahl_Querschnitt_Record plav = Datenbank_Querschnitt(Bib(), "IPE300", kS235);
  plav.profile_type = kProfil_Typ_PLAV;
  Setup_Run(plav);
  EXPECT_EQ(Get_Profil_Art(&plav.profil), 0);
  // Null arguments change nothing.
  plav.profil.profil_art = 5;
  Init_TSV_Modell(Bib(), 1, nullptr, &plav.profil, plav.key);
  Init_TSV_Modell(Bib(), 1, &plav, &plav.profil, nullptr);
  EXPECT_EQ(Get_Profil_Art(&plav.profil), 5);
}

TEST_F(Stahlstab, ElasticCheckWhenTheSetUpDidNotRun) {
  Stahl_Querschnitt_Record s = Datenbank_Querschnitt(Bib(), "IPE300", kS235);
  Setze_Optionen(s.profil, 3 * 65536 + 3, 0, 4 * 65536 + 7, 0x1000 * 65536);
  EXPECT_EQ(Get_Nachweis_Optionen(Bib(), &en_, &s, s.key, &s.profil, 1), 0x10);
  const Ergebnis e = Pruefe(&en_, s, 1.0, -100.0, 50.0);
  EXPECT_EQ(e.flags, 0x700 | 0x800 | 0x2000);
  EXPECT_NEAR(e.R[0], 71.170, 0.005 * 71.2);
  EXPECT_NEAR(e.R[1], -108.336, 0.005 * 108.3);
  EXPECT_NEAR(e.R[3], 108.336, 0.005 * 108.3);
  EXPECT_NEAR(e.R[2], 0.0, 1e-9);
  EXPECT_NEAR(e.R[8], 0.46101, 0.0005);
  EXPECT_NEAR(e.R[4], e.R[8] * 235.0, 1e-9);
  EXPECT_EQ(e.R[5], 0.0);
  EXPECT_EQ(e.R[6], 0.0);
}

TEST_F(Stahlstab, PartialInternalForcesMethod) {
  Stahl_Querschnitt_Record s = Datenbank_Querschnitt(Bib(), "IPE300", kS235);
  Setup_Run(s);
  Setze_Optionen(s.profil, 3 * 65536 + 3, 65537, 4 * 65536 + 7, 0x1000 * 65536);
  EXPECT_EQ(Get_Nachweis_Optionen(Bib(), &en_, &s, s.key, &s.profil, 1), 0x100000 | 0x200000 | 0x1000);
  const Ergebnis e = Pruefe(&en_, s, 1.0, -100.0, 50.0);
  EXPECT_EQ(e.flags, 0x700 | 0x800 | 0x4000 | 0x1000);
  EXPECT_NEAR(e.R[5], 142.53, 0.01);
  EXPECT_GE(e.R[8], 0.37490);
  EXPECT_LE(e.R[8], 0.37679);
  EXPECT_EQ(e.R[4], 0.0);  // no design stress with the plastic method
  EXPECT_NEAR(e.R[6], 0.25463, 0.0005);
  EXPECT_NEAR(e.R[7], 0.25625, 0.0005);
}

// The second byte of O3 with bit 0x10 ignores the moment factors: with a
// minor-axis factor of 1.5 (> 1.25) M_z is raised by 0.8·1.5 = 1.2 only
// without that bit.
TEST_F(Stahlstab, MomentFactorsAndTheirSwitch) {
  Stahl_Querschnitt_Record s = Datenbank_Querschnitt(Bib(), "IPE300", kS235);
  Setup_Run(s);
  s.profil.tsv.k_pl_z = 1.5f;
  Setze_Optionen(s.profil, 3 * 65536 + 3, 0, 4 * 65536, 0x1000 * 65536);
  const Ergebnis ignored = Pruefe(&en_, s, 1.0, 0.0, 0.0, 10.0);
  Setze_Optionen(s.profil, 3 * 65536 + 3, 0, 4 * 65536, 0);
  EXPECT_EQ(Get_Nachweis_Optionen(Bib(), &en_, &s, s.key, &s.profil, 1), 0x100000);
  const Ergebnis applied = Pruefe(&en_, s, 1.0, 0.0, 0.0, 10.0);
  EXPECT_EQ(applied.flags & 0x4800, 0x4800);
  // M_z = 10 kNm on the flanges alone: U = 1000/(2·1414.41) = 0.35350; the
  // load increase gives 1/λ_L in 0.35350 … 0.35528.
  EXPECT_GE(ignored.R[8], 0.35350);
  EXPECT_LE(ignored.R[8], 0.35528);
  EXPECT_NEAR(applied.R[8] / ignored.R[8], 1.2, 0.01);
}

TEST_F(Stahlstab, FailedPlasticMethodFallsBackToTheElasticChecks) {
  Stahl_Querschnitt_Record s = Datenbank_Querschnitt(Bib(), "IPE300", kS235);
  Setup_Run(s);
  s.profil.tsv.t_w = 0.0f;  // no web: the kernel checks nothing
  Setze_Optionen(s.profil, 3 * 65536 + 3, 0, 4 * 65536, 0x1000 * 65536);
  const Ergebnis e = Pruefe(&en_, s, 1.0, -100.0, 50.0);
  EXPECT_EQ(e.flags, 0x11008000 | 0x700 | 0x800 | 0x2000);
  EXPECT_NEAR(e.R[8], 0.46101, 0.0005);
  EXPECT_NEAR(e.R[4], e.R[8] * 235.0, 1e-9);
}

TEST_F(Stahlstab, SectionThatCannotBeLoaded) {
  Stahl_Querschnitt_Record s{};
  s.profile_type = kProfil_Typ_PLAV;
  std::snprintf(s.key, sizeof s.key, "    #Q000001");
  const Ergebnis e = Pruefe(&en_, s, 1.0, -100.0, 50.0);  // no PLAV file
  EXPECT_EQ(e.flags, 0x1f008000);
  for (double r : e.R) EXPECT_EQ(r, 0.0);
}

TEST_F(Stahlstab, SimplifiedModuliOfDIN) {
  Stahl_Querschnitt_Record s = Datenbank_Querschnitt(Bib(), "IPE300", kS235);
  Setze_Optionen(s.profil, 2 * 65536 + 2, 0, 4 * 65536 + 1, 4);
  EXPECT_EQ(Get_Nachweis_Optionen(Bib(), &din_, &s, s.key, &s.profil, 1), 0x31C | 0x80);
  const Ergebnis e = Pruefe(&din_, s, 1.1, 0.0, 140.0);
  EXPECT_NEAR(e.R[0], 251.31, 0.005 * 251.3);
  EXPECT_NEAR(e.R[8], 1.02117, 0.0005);
  EXPECT_NEAR(e.R[4], e.R[8] * 240.0 / 1.1, 1e-9);
}

TEST_F(Stahlstab, OptionWord) {
  Stahl_Querschnitt_Record s = Datenbank_Querschnitt(Bib(), "IPE300", kS235);
  // Element 750 only for database I profiles: not for a PLAV section (its
  // database number counts as 0).
  Setze_Optionen(s.profil, 2, 1, 1, 4);
  EXPECT_EQ(Get_Nachweis_Optionen(Bib(), &din_, &s, s.key, &s.profil, 1), 0x31C | 0x80 | 0x1000);
  Stahl_Querschnitt_Record plav = s;
  plav.profile_type = kProfil_Typ_PLAV;
  EXPECT_EQ(Get_Nachweis_Optionen(Bib(), &din_, &plav, plav.key, &plav.profil, 1), 0x31C | 0x1000);
  Stahl_Querschnitt_Record upn = Datenbank_Querschnitt(Bib(), "UPN200", kS235);
  Setze_Optionen(upn.profil, 2, 1, 1, 4);
  EXPECT_EQ(Get_Nachweis_Optionen(Bib(), &din_, &upn, upn.key, &upn.profil, 1), 0x31C | 0x1000);
  // Flat and round bars get no classification.
  Stahl_Querschnitt_Record flach = Datenbank_Querschnitt(Bib(), "FL100X10", kS235);
  Setze_Optionen(flach.profil, 2, 1, 1, 0);
  EXPECT_EQ(Get_Nachweis_Optionen(Bib(), &din_, &flach, flach.key, &flach.profil, 1), 0x4);
  Stahl_Querschnitt_Record rund{};
  rund.profile_type = kProfil_Typ_Rundstahl;
  Setze_Optionen(rund.profil, 2, 1, 1, 0);
  EXPECT_EQ(Get_Nachweis_Optionen(Bib(), &din_, &rund, rund.key, &rund.profil, 1), 0x4);
  // DIN with the plastic method selected but no plate model: the fallback
  // mask 0x3FC.
  Setze_Optionen(s.profil, 3, 0, 0, 0);
  EXPECT_EQ(Get_Nachweis_Optionen(Bib(), &din_, &s, s.key, &s.profil, 1), 0x3FC);
}

// A member verified for buckling (EN 1993-1-1 6.3) takes the class-3 limits
// of Table 5.2 without the raise of 5.5.2(9): 5.5.2(10). Before, the raise
// ε₃ = ε·√(σ_Rd/σ) applied to every member, and the web of an IPE 400 in
// S450 under the buckling force passed with 62 % where Table 5.2 gives
// class 4.
// IPE 400 of the database: h 400, b 180, t_w 8.6, t_f 13.5, r 21 mm;
//   A = 2·18·1.35 + 37.3·0.86 + (4 − π)·2.1² = 84.46 cm².
//   Web (internal part): c = 400 − 2·13.5 − 2·21 = 331 mm, c/t = 331/8.6 =
//   38.4884; flange outstand: c = (180 − 8.6 − 2·21)/2 = 64.7 mm, c/t =
//   64.7/13.5 = 4.7926.
// S450, f_y 440 N/mm² (t ≤ 40 mm, the grade table of either code), γ_M 1.1:
//   σ_Rd = 400 N/mm². Buckling force of N_Ed = 400 kN with χ = 0.489285
//   (L 3.2 m, curve b): N = 400/0.489285 = 817.52 kN, σ = 817.52/84.46 =
//   9.67939 kN/cm² = 96.794 N/mm², uniform compression (ψ = 1, k_σ 4.0 for
//   the web, 0.43 for the outstand).
// EN 1993-1-1: ε = √(235/440) = 0.730815.
//   Buckling check, no raise: web limit 42ε = 30.6942, R7 = 38.4884/30.6942
//     = 1.25393 > 1 (class 4); flange limit 21ε√0.43 = 10.0638, R8 =
//     0.47622.
//   Section check, raised: ε₃ = 0.730815·√(400/96.794) = 1.485641, web
//     limit 62.397, R7 = 0.61683; flange limit 20.4585, R8 = 0.23426.
// DIN 18800-1 (element 744 keeps the raise, the flag changes nothing):
//   ε = √(240/440) = 0.738549, ε₃ = 0.738549·√(400/96.794) = 1.501363;
//   web limit 27.1367·ε₃·√4·(1 − 0.278 − 0.025) = 37.8286·1.501363 =
//   56.794, R7 = 0.67768; flange 19.6876·ε₃·√0.43 = 19.3826, R8 = 0.24726.
TEST_F(Stahlstab, BucklingCheckTakesTheClass3LimitsWithoutTheRaise) {
  constexpr std::int32_t kS450 = 32;
  Stahl_Querschnitt_Record s = Datenbank_Querschnitt(Bib(), "IPE400", kS450);
  Setze_Optionen(s.profil, 2 * 65536 + 2, 65537, 4 * 65536 + 1, 0);
  struct Fall {
    const char* name;
    bool en;
    std::int32_t option_flags;
    double R7, R8;
  };
  const Fall faelle[] = {
      {"EN buckling check", true, kStab_Knicknachweis, 1.25393, 0.47622},
      {"EN section check", true, 0, 0.61683, 0.23426},
      {"DIN buckling check", false, kStab_Knicknachweis, 0.67768, 0.24726},
      {"DIN section check", false, 0, 0.67768, 0.24726},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Ergebnis e = Pruefe(f.en ? &en_ : &din_, s, 1.1, -400.0 / 0.489285, 0.0, 0.0, f.option_flags);
    ASSERT_NE(e.flags & 0x1000, 0);
    EXPECT_NEAR(e.R[1], -96.794, 0.01);
    EXPECT_NEAR(e.R[6], f.R7, 5e-4 * f.R7);
    EXPECT_NEAR(e.R[7], f.R8, 5e-4 * f.R8);
  }
}

// Angles of the database under uniform compression (N = −2000 kN: the
// stress is far above f_y, so ε₃ = ε, no raise), elastic method, c/t check
// on: class 3 by the outstand rule for each leg and, under EN 1993-1-1, by
// the rule of Table 5.2 for angles in compression, h/t ≤ 15ε and
// (b + h)/(2t) ≤ 11.5ε; the greatest ratio over its limit is R8, and the
// rule that set it is answered.
// Line model of an angle (legs h and b, thickness t): each leg runs from
// the corner's mid-plane, c = leg − t/2 − t, so c/t = leg/t − 1.5.
// Outstand class-3 limit, ψ = 1, k_σ 0.43: EN 21ε√0.43 = 13.77062ε,
// DIN 19.6876ε√0.43 = 12.91002ε.
// ε: EN S235 1, S355 √(235/355) = 0.813617, S450 √(235/440) = 0.730815;
//    DIN S235 (240) 1, S450 √(240/440) = 0.738549.
//   L 100×100×10 EN S235: outstand 8.5/13.77062 = 0.617256; h/t 10/15 =
//     0.666667; (b+h)/2t 10/11.5 = 0.869565 → 0.869565, (b+h)/2t.
//   L 100×100×10 EN S450: 8.5/(13.77062·0.730815) = 0.844613;
//     10/(15·0.730815) = 0.912223; 10/(11.5·0.730815) = 1.189856 → class 4.
//   L 150×100×10 EN S355: 13.5/(13.77062·0.813617) = 1.204926;
//     15/(15·0.813617) = 1.229080; 12.5/(11.5·0.813617) = 1.335957.
//   L 200×100×10 EN S235: 18.5/13.77062 = 1.343440; 20/15 = 1.333333;
//     15/11.5 = 1.304348 → the long leg's outstand rule governs.
//   L 150×75×9 EN S235: (16.6667 − 1.5)/13.77062 = 1.101379; 16.6667/15 =
//     1.111111; (225/18)/11.5 = 1.086957 → h/t governs.
//   DIN 18800 has no rule for the angle as a whole, the legs' outstand rule
//   stays: L 100×100×10 S450 8.5/(12.91002·0.738549) = 0.891482;
//   L 200×100×10 S235 18.5/12.91002 = 1.432995.
// The old classification took the outstand rule alone (0.617256, 0.844613,
// 1.204926, 1.343440, 1.101379).
TEST_F(Stahlstab, AnglesAreClassedByTheirRule) {
  constexpr std::int32_t kS355 = 7, kS450 = 32;
  struct Fall {
    const char* name;
    std::int32_t grade;
    bool en;
    double R8;
    std::int32_t regel;
    double h, b, t;  // cm
  };
  const Fall faelle[] = {
      {"L100X100X10", kS235, true, 0.869565, kKlass_Regel_Winkel_bh, 10, 10, 1},
      {"L100X100X10", kS450, true, 1.189856, kKlass_Regel_Winkel_bh, 10, 10, 1},
      {"L150X100X10", kS355, true, 1.335957, kKlass_Regel_Winkel_bh, 15, 10, 1},
      {"L200X100X10", kS235, true, 1.343440, kKlass_Regel_ct, 20, 10, 1},
      {"L150X75X9", kS235, true, 1.111111, kKlass_Regel_Winkel_h, 15, 7.5, 0.9},
      {"L100X100X10", kS450, false, 0.891482, kKlass_Regel_ct, 10, 10, 1},
      {"L200X100X10", kS235, false, 1.432995, kKlass_Regel_ct, 20, 10, 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.name) + (f.en ? " EN" : " DIN") + " grade " + std::to_string(f.grade));
    Stahl_Querschnitt_Record s = Datenbank_Querschnitt(Bib(), f.name, f.grade);
    ASSERT_GT(s.database_number, 0);
    Setze_Optionen(s.profil, 2 * 65536 + 2, 65537, 4 * 65536 + 1, 0);
    double R[9] = {};
    std::int32_t regel = -1;
    Stahlstab_Ergebnis out{};
    for (int i = 0; i < 9; ++i) out.R[i] = &R[i];
    out.regel = &regel;
    const std::int32_t flags = Check_Stahlstab(Bib(), dwqb, f.en ? &en_ : &din_, -2000.0, 0, 0, 0, 0, 0, 0, 0, &s,
                                               s.key, &s.profil, 1.0, out, kStab_Knicknachweis, 1, nullptr, nullptr);
    ASSERT_NE(flags & kErg_Klassifizierung, 0);
    EXPECT_NEAR(R[7], f.R8, 2e-6 * f.R8 + 1e-6);
    EXPECT_EQ(R[6], 0.0);  // no internal part
    EXPECT_EQ(regel, f.regel);
    Klass_Winkel w;
    ASSERT_TRUE(Get_Klass_Winkel(dwqb, &w));
    EXPECT_NEAR(w.h, f.h, 1e-5);
    EXPECT_NEAR(w.b, f.b, 1e-5);
    EXPECT_NEAR(w.t, f.t, 1e-6);
  }
}

// Only an angle is classed by the angle's rule: sections with an internal
// part, a tube, are none. The catalogue's outline of the profile manager
// gives the same angle (its mid-lines run as the profile builder's), and
// its equal leg angle keeps the rule: L 100×100×10 EN S235, 10/11.5.
TEST_F(Stahlstab, OnlyAnglesTakeTheAngleRule) {
  for (const char* name : {"IPE300", "UPN200", "RO114.3X5", "QR100X100X5"}) {
    Stahl_Querschnitt_Record s = Datenbank_Querschnitt(Bib(), name, kS235);
    ASSERT_GT(s.database_number, 0) << name;
    Setze_Optionen(s.profil, 2 * 65536 + 2, 65537, 4 * 65536 + 1, 0);
    const Ergebnis e = Pruefe(&en_, s, 1.0, -100.0, 0.0);
    ASSERT_NE(e.flags & kErg_Klassifizierung, 0) << name;
    Stahlstab_Ergebnis out{};
    Check_Stahlstab(Bib(), dwqb, &en_, -100.0, 0, 0, 0, 0, 0, 0, 0, &s, s.key, &s.profil, 1.0, out, 0, 1, nullptr,
                    nullptr);
    EXPECT_FALSE(Get_Klass_Winkel(dwqb, nullptr)) << name;
  }
  Install_Manager();
  Stahl_Querschnitt_Record s = Datenbank_Querschnitt(Bib(), "L100X100X10", kS235);
  Setze_Optionen(s.profil, 2 * 65536 + 2, 65537, 4 * 65536 + 1, 0);
  double R8 = 0.0;
  std::int32_t regel = -1;
  Stahlstab_Ergebnis out{};
  out.R[7] = &R8;
  out.regel = &regel;
  Check_Stahlstab(Bib(), dwqb, &en_, -2000.0, 0, 0, 0, 0, 0, 0, 0, &s, s.key, &s.profil, 1.0, out,
                  kStab_Knicknachweis, 1, nullptr, nullptr);
  Klass_Winkel w;
  ASSERT_TRUE(Get_Klass_Winkel(dwqb, &w));
  EXPECT_NEAR(w.h, 10.0, 1e-5);
  EXPECT_NEAR(w.b, 10.0, 1e-5);
  EXPECT_NEAR(w.t, 1.0, 1e-6);
  EXPECT_NEAR(R8, 10.0 / 11.5, 1e-6);
  EXPECT_EQ(regel, kKlass_Regel_Winkel_bh);
}

// Sections of the cross-section program (PLAV) are classed alike: an angle
// whose long leg is drawn as two collinear lines (mid-lines from the corner
// (0, 0): 4.75 + 4.75 cm up, 9.5 cm across, t 1 cm) is the angle h = b =
// 9.5 + 0.5 = 10 cm, t = 1 cm; EN S235, buckling check, N = −2000 kN:
// (b + h)/(2t) = 10 against 11.5 → 0.869565. A T of three legs is none.
TEST_F(Stahlstab, SectionsOfTheCrossSectionProgramAreClassedAlike) {
  const std::string path = (exec_ / "PLAV.EIN").string();
  {
    std::FILE* f = std::fopen(path.c_str(), "w");
    std::fprintf(f,
                 "\n#Q000001\n 1 /\n 'Winkel' /\n 4 /\n 1 0.0 0.0 /\n 2 0.0 4.75 /\n 3 0.0 9.5 /\n 4 9.5 0.0 /\n"
                 " 3 /\n 1 1 2 1.0 /\n 2 2 3 1.0 /\n 3 1 4 1.0 /\n"
                 "#Q000002\n 1 /\n 'T' /\n 4 /\n 1 -5.0 0.0 /\n 2 0.0 0.0 /\n 3 5.0 0.0 /\n 4 0.0 9.5 /\n"
                 " 3 /\n 1 1 2 1.0 /\n 2 2 3 1.0 /\n 3 2 4 1.0 /\n");
    std::fclose(f);
  }
  for (const auto& [key, winkel] : {std::pair{"    #Q000001", true}, std::pair{"    #Q000002", false}}) {
    SCOPED_TRACE(key);
    FILE* plav = std::fopen(path.c_str(), "r");
    ASSERT_NE(plav, nullptr);
    Stahl_Querschnitt_Record s{};
    s.state = 2;
    s.material = kS235;
    s.profile_type = kProfil_Typ_PLAV;
    std::snprintf(s.key, sizeof s.key, "%s", key);
    Setze_Optionen(s.profil, 2 * 65536 + 2, 65537, 4 * 65536 + 1, 0);
    double R8 = 0.0;
    std::int32_t regel = -1;
    Stahlstab_Ergebnis out{};
    out.R[7] = &R8;
    out.regel = &regel;
    const std::int32_t flags = Check_Stahlstab(Bib(), dwqb, &en_, -2000.0, 0, 0, 0, 0, 0, 0, 0, &s, s.key, &s.profil,
                                               1.0, out, kStab_Knicknachweis, 1, plav, nullptr);
    std::fclose(plav);
    ASSERT_NE(flags & kErg_Klassifizierung, 0);
    Klass_Winkel w;
    EXPECT_EQ(Get_Klass_Winkel(dwqb, &w), winkel);
    if (!winkel) {
      EXPECT_EQ(regel, kKlass_Regel_ct);
      continue;
    }
    EXPECT_NEAR(w.h, 10.0, 1e-5);
    EXPECT_NEAR(w.b, 10.0, 1e-5);
    EXPECT_NEAR(w.t, 1.0, 1e-6);
    EXPECT_NEAR(R8, 10.0 / 11.5, 1e-6);
    EXPECT_EQ(regel, kKlass_Regel_Winkel_bh);
  }
}

TEST(Stahlstab_Hilfen, SmallHelpers) {
  EXPECT_EQ(Get_Verhaltensstufe(0.999, 0.0, 235.0), 0);
  EXPECT_EQ(Get_Verhaltensstufe(0.999, 236.0, 235.0), 1);
  EXPECT_EQ(Get_Verhaltensstufe(0.9991, 0.0, 235.0), 1);
  EXPECT_EQ(Get_DWQB_Modus(12, 1), 7);
  EXPECT_EQ(Get_DWQB_Modus(0, 1), 1);
  EXPECT_EQ(Get_DWQB_Modus(99, 1), 1);
  double G = 0.0;
  EXPECT_EQ(Get_Material_E(nullptr, 5, &G), 210000.0);
  EXPECT_EQ(G, 81000.0);
  EXPECT_EQ(Get_Material_fy(nullptr, 7, 50.0), 235.0);
  const Bemessungsnorm_Record en{1, 0};
  EXPECT_EQ(Get_Material_fy(&en, 7, 40.0), 355.0);
  EXPECT_EQ(Get_Material_fy(&en, 7, 40.001), 335.0);
  EXPECT_EQ(Get_Fallback_Maske(kNorm_EN1993), 0x10);
  EXPECT_EQ(Get_Fallback_Maske(kNorm_DIN18800), 0x3FC);
}

}  // namespace
}  // namespace kuvo
