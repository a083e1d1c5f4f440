// Member checks of steel bracings and steel columns on the profiles of
// data/ (IPE400 of the database: A 84.46 cm², W_el,y 1156 cm³; the
// cross-section list keeps A 84.5 cm², I_z 1320 cm⁴ for the buckling factor).
#include <gtest/gtest.h>

#include <utility>

#include <cstdint>

#include "codes/nad.h"
#include "model/project.h"
#include "steel/profil_lader.h"
#include "steel/profil_fixture.h"
#include "steel_liste_fixture.h"
#include "walltypes/check_context.h"
#include "walltypes/steel/stahl.h"
#include "walltypes/steel/stahl_result.h"

namespace kuvo {
namespace {

class SteelCheckTest : public test::Stahl_Liste_Test {
 protected:
  void SetUp() override {
    Stahl_Liste_Test::SetUp();
    Basics().Norm = 0;  // DIN 18800
  }
  void TearDown() override {
    Basics().Norm = 0;
    Stahl_Liste_Test::TearDown();
  }
  // The elastic check of the normal stresses alone.
  static void Nur_Normalspannungen(Stahl_Daten& r) {
    r.Nachweistyp = 2;
    r.Schubspannungen = 0;
    r.Vergleichsspannungen = 0;
    r.Plastizierung = 0;
  }
  // EC3 block of the active annex with γM0 1.0, γM1 1.1, accidental 1.0.
  static void Eurocodes() {
    Basics().Norm = 1;
    NAD_EC3_Params& b = *Get_NAD_EC3_Params();
    b.Teil1.GammaM[0] = 1.0;
    b.Teil1.GammaM[1] = 1.1;
    b.Teil1.GammaM_Acc[0] = 1.0;
    b.Teil1.GammaM_Acc[1] = 1.0;
  }
};

// Round bar ⌀ 30 mm, S235: A = π·3²/4 = 7.0686 cm²; the diagonal of a bracing
// L 4, H 3.2 under F 20 kN: N = 20·√(1 + 3.2²/4²) = 25.6125 kN.
//   EN 1993-1-1 6.2.3 (2) (f_y 235, γM0 1.0): N_pl,Rd = 7.0686·23.5 = 166.11 kN,
//   U = 25.6125/166.11 = 0.15419.
//   DIN 18800-1 (f_y 240, γM 1.1): N_pl,d = 7.0686·24/1.1 = 154.22 kN,
//   U = 0.16607.
// Plastic and elastic method agree for a solid bar under a normal force (the
// load increase of the plastic method stops at a utilisation between 0.995
// and 1.0, so its answer may lie up to 0.5 % above).
TEST_F(SteelCheckTest, RoundBarUnderTension) {
  struct Fall {
    int code, method;
    double gamma, U;
  };
  const Fall cases[] = {{1, 1, 1.0, 0.15419}, {1, 2, 1.0, 0.15419}, {0, 1, 1.1, 0.16607}, {0, 2, 1.1, 0.16607}};
  for (const Fall& c : cases) {
    Set_Stahl_Nachweisoptionen(c.method, 1, 1, 1, 1, 1, 1, 1, 1, 0, c.gamma, c.code);
    Set_Stahl_Stab(0, -1, 0.007853981633 * 30.0 * 30.0);
    const double U = Get_Stahl_Ausnutzung(25.6125, 0.0, 0.0);
    EXPECT_GE(U, c.U - 5e-5) << c.code << " " << c.method;
    EXPECT_LE(U, c.U / 0.995) << c.code << " " << c.method;
  }
}

// S235 after EN 1993 has f_y 235, after DIN 18800 240: the design code of
// the options selects the grade table (a round bar of 10 cm², N 100 kN,
// γ 1.0: 100/235·10 = 0.42553 and 100/240·10 = 0.41667).
TEST_F(SteelCheckTest, GradeTableFollowsTheDesignCode) {
  for (int code : {1, 0}) {
    Set_Stahl_Nachweisoptionen(2, 0, 1, 1, 0, 1, 0, 0, 0, 0, 1.0, code);
    Set_Stahl_Stab(0, -1, 10.0);
    EXPECT_NEAR(Get_Stahl_Ausnutzung(100.0, 0.0, 0.0), code == 1 ? 0.42553 : 0.41667, 5e-5) << code;
  }
}

// Within one pass of the checks a member's section is built once and taken
// again; two bars, both methods and both design codes alternate, twice
// over, and every answer is the hand value of the two tests above (30 mm
// bar under 25.6125 kN: 0.15419 EN 1993, 0.16607 DIN 18800; 10 cm² under
// 100 kN: 0.42553 and 0.41667).
TEST_F(SteelCheckTest, RememberedSectionsGiveTheHandValues) {
  const Stahl_Stab_Memo_Scope pass;
  for (int round = 0; round < 2; ++round) {
    for (int code : {1, 0}) {
      for (int method : {1, 2}) {
        Set_Stahl_Nachweisoptionen(method, 1, 1, 1, 1, 1, 1, 1, 1, 0, code == 1 ? 1.0 : 1.1, code);
        Set_Stahl_Stab(0, -1, 0.007853981633 * 30.0 * 30.0);
        const double U = Get_Stahl_Ausnutzung(25.6125, 0.0, 0.0);
        const double hand = code == 1 ? 0.15419 : 0.16607;
        EXPECT_GE(U, hand - 5e-5) << round << code << method;
        EXPECT_LE(U, hand / 0.995) << round << code << method;
      }
      Set_Stahl_Nachweisoptionen(2, 0, 1, 1, 0, 1, 0, 0, 0, 0, 1.0, code);
      Set_Stahl_Stab(0, -1, 10.0);
      EXPECT_NEAR(Get_Stahl_Ausnutzung(100.0, 0.0, 0.0), code == 1 ? 0.42553 : 0.41667, 5e-5) << round << code;
    }
  }
  // Six different sections, each built once and taken once more.
  EXPECT_EQ(Get_Stahl_Stab_Memo_Zaehler().berechnet, 6);
  EXPECT_EQ(Get_Stahl_Stab_Memo_Zaehler().wiederverwendet, 6);
}

// One member checked under several forces within a pass (the load cases of
// an element, the stations of a beam): its section is loaded once and every
// further check finds it loaded, without a lookup in the pass's sections.
// Round bar of 10 cm², EN 1993 (f_y 235, γM0 1.0), elastic method:
//   N 100 kN: U = 100/(10·23.5) = 0.42553
//   N  50 kN: U =  50/235       = 0.21277
//   N 150 kN: U = 150/235       = 0.63830
TEST_F(SteelCheckTest, OneMemberUnderSeveralForcesLoadsItsSectionOnce) {
  const Stahl_Stab_Memo_Scope pass;
  Set_Stahl_Nachweisoptionen(2, 0, 1, 1, 0, 1, 0, 0, 0, 0, 1.0, 1);
  Set_Stahl_Stab(0, -1, 10.0);
  EXPECT_NEAR(Get_Stahl_Ausnutzung(100.0, 0.0, 0.0), 0.42553, 5e-5);
  // Loaded now (or found loaded from before the pass): nothing more is
  // built or looked up for this member.
  const Memo_Zaehler geladen = Get_Profil_Durchgang_Zaehler();
  EXPECT_LE(geladen.berechnet + geladen.wiederverwendet, 1);
  const std::pair<double, double> cases[] = {{50.0, 0.21277}, {150.0, 0.63830}, {100.0, 0.42553}};
  for (const auto& [N, U] : cases) EXPECT_NEAR(Get_Stahl_Ausnutzung(N, 0.0, 0.0), U, 5e-5) << N;
  // The same member made current again (the next load case) keeps its record.
  Set_Stahl_Stab(0, -1, 10.0);
  EXPECT_NEAR(Get_Stahl_Ausnutzung(100.0, 0.0, 0.0), 0.42553, 5e-5);
  EXPECT_EQ(Get_Profil_Durchgang_Zaehler().berechnet, geladen.berechnet);
  EXPECT_EQ(Get_Profil_Durchgang_Zaehler().wiederverwendet, geladen.wiederverwendet);
}

TEST_F(SteelCheckTest, NoSectionAndFailedChecks) {
  Set_Stahl_Nachweisoptionen(2, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1.1, 0);
  // An index beyond the list and a bar without area leave no section: the
  // check cannot be made (never a utilisation such as 999 = 99900 %).
  Set_Stahl_Stab(0, 5, 0.0);
  EXPECT_EQ(Get_Stahl_Ausnutzung(10.0, 0.0, 0.0), -1.0);
  Set_Stahl_Stab(0, -1, 0.0);
  EXPECT_EQ(Get_Stahl_Ausnutzung(10.0, 0.0, 0.0), -1.0);
  // A list entry the profile database does not know cannot be checked.
  const int unknown = Add_QList_Standard("XYZ999", 1, 50, 5000, 500, 30, 15, 1.0, 0.7);
  Set_Stahl_Stab(0, unknown, 0.0);
  EXPECT_EQ(Get_Stahl_Ausnutzung(10.0, 0.0, 0.0), -1.0);
}

// Option numbers (integer + 0.1; low half DIN 18800, high half EN 1993).
TEST_F(SteelCheckTest, OptionNumbers) {
  struct Fall {
    int method, ct, limit, normal, shear, equiv, plast, v747, v749, v750;
    int32_t O0, O1, O2, O3;
  };
  const Fall cases[] = {
      {2, 0, 1, 0, 0, 0, 0, 1, 1, 1, 2 * 65537, 0, 0x40000, 0},
      {2, 1, 1, 1, 1, 1, 1, 1, 0, 1, 2 * 65537, 65537, 0x40007, 5},
      {2, 1, 1, 1, 0, 0, 1, 0, 1, 0, 2 * 65537, 65537, 0x40001, 2},
      {1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 3 * 65537, 0, 0x40002, 0x10000000},
      {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3 * 65537, 0, 0x40000, 0x10001000},
  };
  for (const Fall& c : cases) {
    Set_Stahl_Nachweisoptionen(c.method, c.ct, c.limit, c.normal, c.shear, c.equiv, c.plast, c.v747, c.v749,
                               c.v750, 1.0, 0);
    float o[4];
    Get_Stahl_Optionszahlen(o);
    const int32_t want[4] = {c.O0, c.O1, c.O2, c.O3};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(static_cast<int32_t>(o[i]), want[i]) << c.method << " O" << i;
  }
}

// The partial factor of a member by code, design situation (0 persistent
// and transient, 1 accidental, 2 earthquake) and buckling, from a block of
// γM0 1.0, γM1 1.1 (persistent) and 1.05, 1.15 (accidental), the record's
// γM 1.2 after DIN 18800. The earthquake situation takes the persistent
// factors (EN 1998-1 5.2.4 (2), 6.1.3 (1)), the accidental one its own;
// DIN 18800 the record's γM in every situation.
TEST_F(SteelCheckTest, PartialFactorOfAMember) {
  NAD_EC3_Params block;
  block.Teil1.GammaM[0] = 1.0;
  block.Teil1.GammaM[1] = 1.1;
  block.Teil1.GammaM_Acc[0] = 1.05;
  block.Teil1.GammaM_Acc[1] = 1.15;
  struct Fall {
    int code, situation;
    bool buckling;
    double gamma;
  };
  const Fall cases[] = {
      {1, 0, false, 1.0},  {1, 0, true, 1.1},  // persistent: γM0, γM1
      {1, 1, false, 1.05}, {1, 1, true, 1.15},  // accidental: γM0,A, γM1,A
      {1, 2, false, 1.0},  {1, 2, true, 1.1},  // earthquake: the persistent ones
      {0, 0, false, 1.2},  {0, 0, true, 1.2},  {0, 1, false, 1.2},
      {0, 1, true, 1.2},   {0, 2, false, 1.2}, {0, 2, true, 1.2},
  };
  for (const Fall& c : cases) {
    double g = 0;
    ASSERT_TRUE(Get_Stahl_Gamma(&block, c.code, 1.2, c.situation, c.buckling, &g));
    EXPECT_EQ(g, c.gamma) << c.code << " " << c.situation << " " << c.buckling;
  }
  double g = -7;
  EXPECT_FALSE(Get_Stahl_Gamma(nullptr, 1, 1.2, 0, true, &g));
  EXPECT_EQ(g, -7);
}

// Bracing L 4, H 3.2, q 10 kN/m on the whole beam. F = +20 kN: A = B = 20,
// e = 20·3.2/4 = 16: A_V 4, B_V 36, posts −20 and −36, diagonal 1 25.61,
// A_H −20, B_H 0. F = −20 kN mirrors it: A_V 36, B_V 4, posts −36 and −20,
// diagonal 2 25.61, A_H 0, B_H −20. Beam: N −20 both times, M_5 = qL²/8 = 20
// kNm, Q_0 = 20, Q_10 = −20.
TEST_F(SteelCheckTest, BracingGathersTheExtremesWithoutChecks) {
  Stahl_Daten rec;
  rec.Nachweise = 0;
  Stahlverband_Result r;
  r.U_max = 3.0;
  r.N_Riegel_max = 5.0;
  Check_Stahlverband(rec, 4.0, 2.8, -1, 0, 0, 0, &r, kuvo_test::Test_Kontext());
  EXPECT_EQ(r.N_Riegel_max, 0.0);
  EXPECT_EQ(r.filled, 0);
  Check_Stahlverband(rec, 4.0, 2.8, 0, 10.0, 10.0, 20.0, &r, kuvo_test::Test_Kontext());
  EXPECT_EQ(r.A_V_max, r.A_V_min);
  EXPECT_EQ(r.N_Diagonale_1_max, r.N_Diagonale_1_min);
  Check_Stahlverband(rec, 4.0, 2.8, 0, 10.0, 10.0, -20.0, &r, kuvo_test::Test_Kontext());
  struct Paar {
    const char* name;
    double max, min, want_max, want_min;
  };
  const Paar pairs[] = {
      {"A_V", r.A_V_max, r.A_V_min, 36, 4},
      {"B_V", r.B_V_max, r.B_V_min, 36, 4},
      {"A_H", r.A_H_max, r.A_H_min, 0, -20},
      {"B_H", r.B_H_max, r.B_H_min, 0, -20},
      {"Riegel", r.N_Riegel_max, r.N_Riegel_min, -20, -20},
      {"Stiel links", r.N_Stiel_links_max, r.N_Stiel_links_min, -20, -36},
      {"Stiel rechts", r.N_Stiel_rechts_max, r.N_Stiel_rechts_min, -20, -36},
      {"Diagonale 1", r.N_Diagonale_1_max, r.N_Diagonale_1_min, 25.6125, 0},
      {"Diagonale 2", r.N_Diagonale_2_max, r.N_Diagonale_2_min, 25.6125, 0},
      {"M_5", r.M_max[5], r.M_min[5], 20, 20},
      {"Q_0", r.Q_max[0], r.Q_min[0], 20, 20},
      {"Q_10", r.Q_max[10], r.Q_min[10], -20, -20},
  };
  for (const Paar& p : pairs) {
    EXPECT_NEAR(p.max, p.want_max, 1e-4) << p.name;
    EXPECT_NEAR(p.min, p.want_min, 1e-4) << p.name;
  }
  EXPECT_EQ(r.U_max, 0.0);
  EXPECT_EQ(r.U_Diagonale_1, 0.0);
  EXPECT_EQ(Get_Stahlverband_MaxAusnutzung(&r), 0.0);  // valid, checks switched off
}

// DIN 18800, γM 1.1 (σ_Rd = 240/1.1 = 218.18 N/mm²), the same bracing under
// F = +20 kN, elastic check of the normal stresses, IPE400 S235 posts and
// beam, round bar ⌀ 30 diagonals:
//   posts, κ 0.6796 (DIN 18800-2, L 3.2, curve b): N_d = 84.46·21.818·0.6796
//     = 1252.3 kN; left 20/1252.3 = 0.01597, right 36/1252.3 = 0.02875;
//   diagonal 1: 0.16607 (above), diagonal 2 without force 0;
//   beam at x = 0: σ = 20/84.46 = 0.2368 kN/cm², U = 2.368/218.18 = 0.01085;
//   at mid-span σ = 0.2368 + 2000/1156 = 1.9669 kN/cm², U = 0.09015.
TEST_F(SteelCheckTest, BracingMembersAfterDIN) {
  Stahl_Daten rec;
  Nur_Normalspannungen(rec);
  rec.Stiel_Guete = rec.Riegel_Guete = rec.Diagonale_Guete = 0;
  Stahlverband_Result r;
  Check_Stahlverband(rec, 4.0, 2.8, -1, 0, 0, 0, &r, kuvo_test::Test_Kontext());
  Check_Stahlverband(rec, 4.0, 2.8, 0, 10.0, 10.0, 20.0, &r, kuvo_test::Test_Kontext());
  EXPECT_EQ(r.Zustand, 0);
  EXPECT_NEAR(r.U_Stiel_links, 0.01597, 1e-4);
  EXPECT_NEAR(r.U_Stiel_rechts, 0.02875, 1e-4);
  EXPECT_NEAR(r.U_Diagonale_1, 0.16607, 1e-4);
  EXPECT_EQ(r.U_Diagonale_2, 0.0);
  EXPECT_NEAR(r.U_Riegel[0], 0.01085, 1e-4);
  EXPECT_NEAR(r.U_Riegel[5], 0.09015, 3e-4);
  EXPECT_NEAR(r.U_max, 0.16607, 1e-4);
  EXPECT_NEAR(Get_Stahlverband_MaxAusnutzung(&r), 0.16607, 1e-4);
  // The plastic method with the default options: the diagonal as before.
  Stahl_Daten plastic;
  plastic.Diagonale_Guete = 0;
  Stahlverband_Result p;
  Check_Stahlverband(plastic, 4.0, 2.8, -1, 0, 0, 0, &p, kuvo_test::Test_Kontext());
  Check_Stahlverband(plastic, 4.0, 2.8, 0, 10.0, 10.0, 20.0, &p, kuvo_test::Test_Kontext());
  EXPECT_EQ(p.Zustand, 0);
  EXPECT_GE(p.U_Diagonale_1, 0.16607 - 5e-5);
  EXPECT_LE(p.U_Diagonale_1, 0.16607 / 0.995);
}

// A check that cannot be made marks the result failed for the run: a beam
// the profile database does not know, or posts without area (no χ) under
// compression.
TEST_F(SteelCheckTest, FailedMemberCheckMarksTheResult) {
  const int unknown = Add_QList_Standard("XYZ999", 1, 50, 5000, 500, 30, 15, 1.0, 0.7);
  const int no_area = Add_QList_Standard("IPE300", 1, 0, 0, 0, 30, 15, 1.07, 0.71);
  Stahl_Daten beam;
  beam.Riegel_Profil = unknown;
  Stahl_Daten posts;
  posts.Stiel_Profil = no_area;
  // A beam profile the catalogue does not hold is named as such; posts
  // without an area fail their member check.
  for (const auto& [rec, zustand] : {std::pair{&beam, kStahl_Fehler_Profil}, {&posts, kStahl_Fehler_Nachweis}}) {
    Stahlverband_Result r;
    Check_Stahlverband(*rec, 4.0, 2.8, -1, 0, 0, 0, &r, kuvo_test::Test_Kontext());
    Check_Stahlverband(*rec, 4.0, 2.8, 0, 10.0, 10.0, 20.0, &r, kuvo_test::Test_Kontext());
    Check_Stahlverband(*rec, 4.0, 2.8, 0, 1.0, 1.0, 1.0, &r, kuvo_test::Test_Kontext());
    EXPECT_EQ(r.Zustand, zustand);
    EXPECT_EQ(Get_Stahlverband_MaxAusnutzung(&r), -1.0);
    EXPECT_STRNE(Get_Stahl_Fehlertext(r.Zustand), "");
  }
  Stahlstuetze_Result c;
  Check_Stahlstuetze(posts, 2.8, -1, 0, &c, kuvo_test::Test_Kontext());
  Check_Stahlstuetze(posts, 2.8, 0, 100.0, &c, kuvo_test::Test_Kontext());
  EXPECT_EQ(Get_Stahlstuetze_MaxAusnutzung(&c), -1.0);
  // The next calculation starts valid.
  Check_Stahlstuetze(posts, 2.8, -1, 0, &c, kuvo_test::Test_Kontext());
  EXPECT_EQ(c.Zustand, 0);
}

// A profile the profile library does not hold (a bracing's beam, a column's
// post) is looked up once in a pass of the checks, when the member's section
// is made, not again for each load case: the older profile file is opened
// for the first load case only. The element is not proved, with the
// system's text, and its row names the profile.
TEST_F(SteelCheckTest, MissingProfileLookedUpOncePerPass) {
  const int unknown = Add_QList_Standard("XYZ999", 1, 50, 5000, 500, 30, 15, 1.0, 0.7);
  Stahl_Daten beam;
  beam.Riegel_Profil = unknown;
  Stahl_Daten column;
  column.Stiel_Profil = unknown;
  column.Normalspannungen = 1;
  struct Fall {
    const Stahl_Daten* rec;
    bool stuetze;
  };
  for (const Fall& f : {Fall{&beam, false}, Fall{&column, true}}) {
    const Stahl_Stab_Memo_Scope pass;
    Stahlverband_Result v;
    Stahlstuetze_Result c;
    const auto lastfall = [&](int situation, double last) {
      if (f.stuetze)
        Check_Stahlstuetze(*f.rec, 2.8, situation, last, &c, kuvo_test::Test_Kontext());
      else
        Check_Stahlverband(*f.rec, 4.0, 2.8, situation, last, last, 2.0 * last, &v, kuvo_test::Test_Kontext());
    };
    lastfall(-1, 0.0);
    lastfall(0, 10.0);
    const int reads = Get_Stahl_Profile().Datei_Reads();
    EXPECT_GT(reads, 0) << f.stuetze;
    for (int k = 1; k <= 4; ++k) lastfall(0, 10.0 + k);
    EXPECT_EQ(Get_Stahl_Profile().Datei_Reads(), reads) << f.stuetze;
    const int zustand = f.stuetze ? c.Zustand : v.Zustand;
    EXPECT_EQ(zustand, kStahl_Fehler_Profil) << f.stuetze;
    EXPECT_STREQ(Get_Stahl_Fehlertext(zustand), "nicht nachgewiesen: Profil nicht im Profilkatalog gefunden");
    EXPECT_EQ(Get_Stahl_Fehlendes_Profil(*f.rec, f.stuetze), "XYZ999");
  }
}

// Column IPE400 S235, L 3.2, elastic check of the normal stresses:
//   DIN 18800 (κ 0.6796, γM 1.1): N_d = 84.46·24/1.1·0.6796 = 1252.3 kN;
//     compression 250 kN: U = 0.19963; tension 50 kN without κ:
//     50/(84.46·21.818) = 0.02713.
//   EN 1993-1-1 6.3.1 (χ 0.6854 < 1: γM1 1.1): N_b,Rd = 0.6854·84.46·23.5/1.1
//     = 1236.7 kN, U = 250/1236.7 = 0.20215.
TEST_F(SteelCheckTest, ColumnCheck) {
  Stahl_Daten rec;
  rec.Stiel_Guete = 0;
  rec.Nachweistyp = 2;
  struct Fall {
    bool ec;
    double N, U;
  };
  const Fall cases[] = {{false, 250.0, 0.19963}, {false, -50.0, 0.02713}, {true, 250.0, 0.20215}};
  for (const Fall& c : cases) {
    if (c.ec) Eurocodes();
    Stahlstuetze_Result r;
    Check_Stahlstuetze(rec, 2.8, -1, 0, &r, kuvo_test::Test_Kontext());
    Check_Stahlstuetze(rec, 2.8, 0, c.N, &r, kuvo_test::Test_Kontext());
    EXPECT_EQ(r.Zustand, 0);
    EXPECT_NEAR(r.U_max, c.U, 2e-4) << c.ec << " " << c.N;
    EXPECT_EQ(r.N_max, -c.N);
  }
}

// A member whose design strength f_y,d = f_y/γM has no value is not proved.
// IPE400 S235 under DIN 18800 with a partial factor γM of 0 or −1.1 (values
// the page refuses; a record must not bring them into the check): the
// section check took f_y in place of f_y/γM, so the column read 250 kN /
// (84.46·24·0.6796) = 0.181, "erfüllt", instead of 0.200 with γM 1.1 (and
// a bracing likewise).
TEST_F(SteelCheckTest, MemberWithoutDesignStrengthIsNotProved) {
  for (double gamma : {0.0, -1.1}) {
    Stahl_Daten rec;
    rec.Stiel_Guete = 0;
    rec.Nachweistyp = 2;
    rec.Gamma_M = gamma;
    Stahlstuetze_Result r;
    Check_Stahlstuetze(rec, 2.8, -1, 0, &r, kuvo_test::Test_Kontext());
    Check_Stahlstuetze(rec, 2.8, 0, 250.0, &r, kuvo_test::Test_Kontext());
    EXPECT_EQ(r.Zustand, kStahl_Fehler_Festigkeit) << gamma;
    EXPECT_EQ(Get_Stahlstuetze_MaxAusnutzung(&r), -1.0) << gamma;
    Stahlverband_Result v;
    Check_Stahlverband(rec, 4.0, 2.8, -1, 0, 0, 0, &v, kuvo_test::Test_Kontext());
    Check_Stahlverband(rec, 4.0, 2.8, 0, 10.0, 10.0, 20.0, &v, kuvo_test::Test_Kontext());
    EXPECT_EQ(v.Zustand, kStahl_Fehler_Festigkeit) << gamma;
    EXPECT_EQ(Get_Stahlverband_MaxAusnutzung(&v), -1.0) << gamma;
  }
  EXPECT_STREQ(Get_Stahl_Fehlertext(kStahl_Fehler_Festigkeit),
               "nicht nachgewiesen: Bemessungsfestigkeit f_y,d nicht bestimmbar (Teilsicherheitsbeiwert nicht "
               "größer als 0)");
}

// The column check takes the code and the EC 3 block from the context the
// calculation hands it, not from the project: with the project on DIN 18800
// and a process block of γM0 = γM1 = 2.0, a context on the Eurocodes with
// its own block (γM0 1.0, γM1 1.1) gives the Eurocode value of ColumnCheck
// above (N 250 kN: U 0.20215); a DIN context under a project on the
// Eurocodes gives the DIN value (U 0.19963).
TEST_F(SteelCheckTest, ColumnCheckTakesCodeAndBlockFromItsContext) {
  Stahl_Daten rec;
  rec.Stiel_Guete = 0;
  rec.Nachweistyp = 2;
  NAD_EC3_Params& process = *Get_NAD_EC3_Params();
  const NAD_EC3_Params saved = process;
  NAD_EC3_Params own = process;
  own.Teil1.GammaM[0] = 1.0;
  own.Teil1.GammaM[1] = 1.1;
  own.Teil1.GammaM_Acc[0] = own.Teil1.GammaM_Acc[1] = 1.0;
  process.Teil1.GammaM[0] = process.Teil1.GammaM[1] = 2.0;
  struct Fall {
    int project, context;
    double U;
  };
  const Fall cases[] = {{0, 1, 0.20215}, {1, 0, 0.19963}};
  for (const Fall& c : cases) {
    Basics().Norm = c.project;
    const Nachweis_Kontext k{c.context, 851, *Get_NAD_EC2_Params(), own, *Get_NAD_EC5_Params(),
                             *Get_NAD_EC6_Params()};
    Stahlstuetze_Result r;
    Check_Stahlstuetze(rec, 2.8, -1, 0, &r, k);
    Check_Stahlstuetze(rec, 2.8, 0, 250.0, &r, k);
    EXPECT_EQ(r.Zustand, 0) << c.context;
    EXPECT_NEAR(r.U_max, c.U, 2e-4) << c.context;
  }
  process = saved;
}

// Design situations under the Eurocodes (EC3 block γM0 1.0, γM1 1.1;
// accidental 1.0 and 1.0): the earthquake situation (2) takes the persistent
// factors (EN 1998-1 5.2.4 (2), 6.1.3 (1)), the accidental one (1) its own.
// Column IPE400 S450 (f_y 440 N/mm², t_f 13.5 mm ≤ 40), L 3.2, elastic
// check of the normal stresses, N 702.2 kN (the earthquake combination of the
// example's column 20 with an earthquake action):
//   cross-section list A 84.5 cm², I_z 1320 cm⁴: i_z = √(1320/84.5) = 3.95238 cm;
//   λ1 = π √(210000/440) = 68.6331; λ̄ = 320/(3.95238 · 68.6331) = 1.17966;
//   curve b (h/b = 2.22 > 1.2, t_f ≤ 40, axis z-z; α 0.34):
//   Φ = 0.5 (1 + 0.34 (1.17966 − 0.2) + 1.17966²) = 1.36234,
//   χ = 1/(1.36234 + √(1.36234² − 1.17966²)) = 1/(1.36234 + 0.68145) = 0.48929;
//   χ A f_y = 0.48929 · 84.46 · 44.0 = 1818.30 kN (A of the profile database);
//   persistent and earthquake, γM1 1.1: U = 702.2 · 1.1/1818.30 = 0.42480;
//   accidental, γM1,A 1.0:             U = 702.2/1818.30       = 0.38618.
// (With A 84.5: 702.2/(0.4893 · 84.5 · 44/1.1) = 0.4246, 42.5 %.) The bracing
// of ColumnCheck's S235 posts under F = +20 kN (χ 0.6854): right post 36 kN,
//   γM1 1.1: U = 36 · 1.1/(0.6854 · 84.46 · 23.5) = 36/1236.72 = 0.02911;
//   γM1,A 1.0: U = 36/1360.39 = 0.02646.
// After DIN 18800 the record's γM 1.1 in every situation: the S235 column
// under 250 kN (ColumnCheck) U = 0.19963.
TEST_F(SteelCheckTest, EarthquakeSituationTakesThePersistentPartialFactors) {
  struct Fall {
    bool ec;
    int situation;
    double U_Stuetze, U_Stiel;
  };
  const Fall cases[] = {
      {true, 0, 0.42480, 0.02911},  {true, 1, 0.38618, 0.02646},  {true, 2, 0.42480, 0.02911},
      {false, 0, 0.19963, -1.0},    {false, 1, 0.19963, -1.0},    {false, 2, 0.19963, -1.0},
  };
  for (const Fall& c : cases) {
    Basics().Norm = 0;
    if (c.ec) Eurocodes();
    Stahl_Daten column;
    column.Stiel_Guete = c.ec ? 3 : 0;  // S450; S235 after DIN 18800
    column.Nachweistyp = 2;
    // The partial factors alone: the web of the IPE 400 in S450 is class 4
    // in the buckling check (c/t 38.49 > 42ε = 30.69, Knick_ct_Test).
    column.Grenz_ct = 0;
    Stahlstuetze_Result r;
    Check_Stahlstuetze(column, 2.8, -1, 0, &r, kuvo_test::Test_Kontext());
    Check_Stahlstuetze(column, 2.8, c.situation, c.ec ? 702.2 : 250.0, &r, kuvo_test::Test_Kontext());
    EXPECT_EQ(r.Zustand, 0);
    EXPECT_NEAR(r.U_max, c.U_Stuetze, 1e-4) << c.ec << " " << c.situation;
    if (!c.ec) continue;
    Stahl_Daten bracing;
    Nur_Normalspannungen(bracing);
    bracing.Stiel_Guete = bracing.Riegel_Guete = bracing.Diagonale_Guete = 0;
    Stahlverband_Result v;
    Check_Stahlverband(bracing, 4.0, 2.8, -1, 0, 0, 0, &v, kuvo_test::Test_Kontext());
    Check_Stahlverband(bracing, 4.0, 2.8, c.situation, 10.0, 10.0, 20.0, &v, kuvo_test::Test_Kontext());
    EXPECT_EQ(v.Zustand, 0);
    EXPECT_NEAR(v.U_Stiel_rechts, c.U_Stiel, 1e-4) << c.situation;
  }
}

// Angle columns buckle about the minor principal axis v: curve c (α 0.49)
// for angles after EN 1993-1-1 Table 6.2 and DIN 18800-2 Tab. 5; elastic
// check of the normal stresses, γM1 1.1 (EC3 block above) and γM 1.1 (DIN);
// f_y 235 (EN 1993) and 240 (DIN 18800) for t ≤ 40 mm. Catalogue values of
// data/ to five digits (cm units): L100X100X10 A 19.155, I_v 73.005 (I_y =
// I_z 176.68); L100X50X8 A 11.429, I_v 12.779 (I_z 19.664).
// λ1 = π √(210000/f_y) = 93.913 (f_y 235) and 92.930 (f_y 240).
//   L100X100X10, L 3.00 m, N 254.06 kN: i_v = √(73.005/19.155) = 1.95225 cm;
//     EN 1993-1-1 6.3.1.2: λ̄ = 300/(1.95225 · 93.913) = 1.63629,
//       Φ = 0.5 (1 + 0.49 · (1.63629 − 0.2) + 1.63629²) = 2.19061,
//       χ = 1/(2.19061 + √(2.19061² − 1.63629²)) = 1/(2.19061 + 1.45648) = 0.27419,
//       N_b,Rd = χ A f_y/γM1 = 0.27419 · 19.155 · 23.5/1.1 = 112.204 kN,
//       U = 254.06/112.204 = 2.2643;
//     DIN 18800-2 (3), (4): λ̄_K = 300/(1.95225 · 92.930) = 1.65361,
//       Φ = 0.5 (1 + 0.49 · 1.45361 + 1.65361²) = 2.22334,
//       κ = 1/(2.22334 + √(2.22334² − 1.65361²)) = 1/(2.22334 + 1.48621) = 0.26957,
//       N_d = 0.26957 · 19.155 · 24/1.1 = 112.662 kN, U = 254.06/112.662 = 2.2551.
//     (About a leg axis, i = √(176.68/19.155) = 3.0370 cm, it was λ̄ 1.0518,
//     χ 0.5105, U 1.216 and κ 0.5043, U 1.205: half the true utilisation.)
//   L100X50X8, L 2.00 m, N 50 kN: i_v = √(12.779/11.429) = 1.05741 cm;
//     EN 1993: λ̄ = 200/(1.05741 · 93.913) = 2.01400,
//       Φ = 0.5 (1 + 0.49 · 1.81400 + 2.01400²) = 2.97253,
//       χ = 1/(2.97253 + √(2.97253² − 2.01400²)) = 1/(2.97253 + 2.18626) = 0.19384,
//       N_b,Rd = 0.19384 · 11.429 · 23.5/1.1 = 47.330 kN, U = 50/47.330 = 1.0564;
//     DIN: λ̄_K = 200/(1.05741 · 92.930) = 2.03532,
//       Φ = 0.5 (1 + 0.49 · 1.83532 + 2.03532²) = 3.02091,
//       κ = 1/(3.02091 + √(3.02091² − 2.03532²)) = 1/(3.02091 + 2.23235) = 0.19036,
//       N_d = 0.19036 · 11.429 · 24/1.1 = 47.468 kN, U = 50/47.468 = 1.0533.
// The entry is made as the profile choice makes it: these.
// A file written with the leg axes (I_y, I_z, as saved before the list kept
// the principal values) is read with principal moments derived from its own
// values, I_u,v = (I_y + I_z)/2 ± √(((I_y − I_z)/2)² + I_yz²), I_yz of the
// legs as two rectangles (no radii), not from the catalogue:
//   L100X100X10 (h = b = 10, t = 1 cm): A = 10 + 9 = 19 cm², centroid 2.86842
//     cm from the heel both ways; I_yz = 10 · (0.5 − 2.86842)(5 − 2.86842)
//     + 9 · (5.5 − 2.86842)(0.5 − 2.86842) = −50.4848 − 56.0942 = −106.5789;
//     I_v = 176.67511 − 106.5789 = 70.0962 cm⁴ (catalogue 73.005: the
//     radii lessen |I_yz|, so the derived I_v lies on the safe side);
//     i_v = √(70.0962/19.15457) = 1.91298 cm;
//     EN 1993: λ̄ = 300/(1.91298 · 93.913) = 1.66988, Φ = 0.5 (1 + 0.49 ·
//       1.46988 + 1.66988²) = 2.25437, χ = 1/(2.25437 + √(2.25437² −
//       1.66988²)) = 0.26533, N_b,Rd = 0.26533 · 19.15457 · 23.5/1.1 =
//       108.577 kN, U = 254.06/108.577 = 2.3399;
//     DIN 18800: λ̄_K = 300/(1.91298 · 92.930) = 1.68755, Φ = 2.28836,
//       κ = 0.26083, N_d = 0.26083 · 19.15457 · 24/1.1 = 109.005 kN,
//       U = 2.3307.
//   L100X50X8 (h 10, b 5, t 0.8 cm): A = 8 + 3.36 = 11.36 cm², centroid
//     y 1.13944, z 3.63944 cm; I_yz = 8 · (0.4 − 1.13944)(5 − 3.63944) +
//     3.36 · (2.9 − 1.13944)(0.4 − 3.63944) = −8.0485 − 19.1628 = −27.2113;
//     I_v = (116.22427 + 19.66439)/2 − √(48.27994² + 27.2113²) = 67.94433
//     − 55.42026 = 12.5241 cm⁴ (catalogue 12.779); i_v = √(12.5241/11.428698)
//     = 1.04683 cm;
//     EN 1993: λ̄ = 200/(1.04683 · 93.913) = 2.03437, χ = 0.19051,
//       N_b,Rd = 0.19051 · 11.428698 · 23.5/1.1 = 46.515 kN, U = 1.0749;
//     DIN 18800: λ̄_K = 2.05590, κ = 0.18708, N_d = 46.648 kN, U = 1.0718.
TEST_F(SteelCheckTest, AngleColumnBucklesAboutTheMinorPrincipalAxis) {
  struct Fall {
    const char* name;
    double hoehe, N;
    bool ec;
    double lambda, chi, U;              // the entry of the profile choice
    double lambda_d, chi_d, U_d;        // the entry of a file with the leg axes
  };
  const Fall cases[] = {
      {"L100X100X10", 3.00, 254.06, true, 1.63629, 0.27419, 2.2643, 1.66988, 0.26533, 2.3399},
      {"L100X100X10", 3.00, 254.06, false, 1.65361, 0.26957, 2.2551, 1.68755, 0.26083, 2.3307},
      {"L100X50X8", 2.00, 50.0, true, 2.01400, 0.19384, 1.0564, 2.03437, 0.19051, 1.0749},
      {"L100X50X8", 2.00, 50.0, false, 2.03532, 0.19036, 1.0533, 2.05590, 0.18708, 1.0718},
  };
  const char* const kDatei =
      "#QLISTS\n"
      " «L100X100X10» 1 4 19.154570 176.675110 176.675110 10.000000 10.000000 0.000000 1.000000\n"
      " «L100X50X8» 1 4 11.428698 116.224274 19.664392 10.000000 5.000000 0.000000 0.800000\n";
  for (bool aus_datei : {false, true}) {
    Reset_QList();
    if (aus_datei) {
      FILE* f = std::tmpfile();
      std::fputs(kDatei, f);
      std::rewind(f);
      Read_QLISTS(f);
      std::fclose(f);
    } else {
      for (const char* name : {"L100X100X10", "L100X50X8"}) {
        QList_Katalogwerte k;
        ASSERT_EQ(Get_QList_Katalogwerte(name, &k), 1) << name;
        Add_QList_Standard(name, k.type, k.A, k.Im, k.In, k.h, k.b, k.t, k.s);
      }
    }
    for (const Fall& c : cases) {
      if (c.ec) Eurocodes();
      else Basics().Norm = 0;
      Stahl_Daten rec;
      rec.Stiel_Guete = 0;
      rec.Nachweistyp = 2;
      rec.Hoehe = c.hoehe;
      rec.Stiel_Profil = Find_QList_Entry(c.name, 1);
      ASSERT_GE(rec.Stiel_Profil, 0) << c.name;
      Stahl_Daten r = rec;
      ASSERT_EQ(Calc_Stahl_Knickbeiwert(r, c.ec ? 1 : 0), 1);
      EXPECT_EQ(r.Knicklinie, 3) << c.name;  // c
      EXPECT_NEAR(r.Schlankheit, aus_datei ? c.lambda_d : c.lambda, 5e-5) << c.name << " " << c.ec << " " << aus_datei;
      EXPECT_NEAR(r.Abminderungsfaktor, aus_datei ? c.chi_d : c.chi, 5e-5) << c.name << " " << c.ec << " " << aus_datei;
      Stahlstuetze_Result result;
      Check_Stahlstuetze(rec, 2.8, -1, 0, &result, kuvo_test::Test_Kontext());
      Check_Stahlstuetze(rec, 2.8, 0, c.N, &result, kuvo_test::Test_Kontext());
      EXPECT_EQ(result.Zustand, 0) << c.name;
      EXPECT_NEAR(result.U_max, aus_datei ? c.U_d : c.U, 5e-4) << c.name << " " << c.ec << " " << aus_datei;
    }
  }
}

// An angle's section as the project stores it is taken whole, χ included:
// column 20 stored as L100X100X10 with another section's values (A 22.7146,
// I_u 327.624, I_v 85.7495 cm⁴: those of an L 100 × 100 × 12) took the
// catalogue's I_u, I_v (280.345, 73.0052) at every read, kept the stored
// area, and the save wrote the catalogue's values back without a word.
// By hand, EN 1993-1-1 6.3.1.2, S235 (f_y 235, λ1 = π √(210000/235) =
// 93.913), L = 3.00 m, curve c (α 0.49), γM1 1.1:
//   i_v = √(85.7495/22.7146) = 1.94296 cm, λ̄ = 300/(1.94296 · 93.913) =
//   1.64412, Φ = 0.5 (1 + 0.49 · 1.44412 + 1.64412²) = 2.20537,
//   χ = 1/(2.20537 + √(2.20537² − 1.64412²)) = 1/(2.20537 + 1.46990) = 0.27209,
//   N_b,Rd = 0.27209 · 22.7146 · 23.5/1.1 = 132.037 kN, U = 100/132.037 = 0.7574.
// (With the catalogue's I_v it was i = 1.79277 cm, λ̄ 1.78185, χ 0.23850,
// U 0.8640.)
TEST_F(SteelCheckTest, AStoredAngleSectionIsTakenWhole) {
  const char* const kEintrag =
      " «L100X100X10» 1 4 22.714600 327.624000 85.749500 10.000000 10.000000 0.000000 1.000000\n";
  Reset_QList();
  const std::size_t problems = Get_Project_Read_Problems().size();
  FILE* f = std::tmpfile();
  std::fputs((std::string("#QLISTS\n") + kEintrag).c_str(), f);
  std::rewind(f);
  Read_QLISTS(f);
  std::fclose(f);
  EXPECT_EQ(Get_Project_Read_Problems().size(), problems);  // a section of principal values: no word
  Eurocodes();
  Stahl_Daten rec;
  rec.Stiel_Guete = 0;
  rec.Nachweistyp = 2;
  rec.Hoehe = 3.00;
  rec.Stiel_Profil = Find_QList_Entry("L100X100X10", 1);
  ASSERT_GE(rec.Stiel_Profil, 0);
  Stahl_Daten r = rec;
  ASSERT_EQ(Calc_Stahl_Knickbeiwert(r, 1), 1);
  EXPECT_EQ(r.Knicklinie, 3);
  EXPECT_NEAR(r.Schlankheit, 1.64412, 5e-5);
  EXPECT_NEAR(r.Abminderungsfaktor, 0.27209, 5e-5);
  Stahlstuetze_Result result;
  Check_Stahlstuetze(rec, 2.8, -1, 0, &result, kuvo_test::Test_Kontext());
  Check_Stahlstuetze(rec, 2.8, 0, 100.0, &result, kuvo_test::Test_Kontext());
  EXPECT_EQ(result.Zustand, 0);
  EXPECT_NEAR(result.U_max, 0.7574, 5e-4);
  // Saved as it was read.
  FILE* g = std::tmpfile();
  Write_QLISTS(g);
  std::rewind(g);
  std::string written;
  for (int c = std::fgetc(g); c != EOF; c = std::fgetc(g)) written += static_cast<char>(c);
  std::fclose(g);
  EXPECT_NE(written.find(kEintrag), std::string::npos) << written;
}

// Compression 100 and 250 kN: N_max −100, N_min −250; both checks off keep
// the utilisation 0.
TEST_F(SteelCheckTest, ColumnGathersItsForces) {
  Stahl_Daten rec;
  rec.Normalspannungen = 0;
  rec.Grenz_ct = 0;
  Stahlstuetze_Result r;
  r.U_max = 9.0;
  Check_Stahlstuetze(rec, 2.8, -1, 0, &r, kuvo_test::Test_Kontext());
  Check_Stahlstuetze(rec, 2.8, 0, 100.0, &r, kuvo_test::Test_Kontext());
  Check_Stahlstuetze(rec, 2.8, 1, 250.0, &r, kuvo_test::Test_Kontext());
  EXPECT_EQ(r.N_max, -100.0);
  EXPECT_EQ(r.N_min, -250.0);
  EXPECT_EQ(r.U_max, 0.0);
  EXPECT_EQ(Get_Stahlstuetze_MaxAusnutzung(&r), 0.0);
  Check_Stahlstuetze(rec, 2.8, 0, 100.0, nullptr, kuvo_test::Test_Kontext());  // nothing happens
}

}  // namespace
}  // namespace kuvo
