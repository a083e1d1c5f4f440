// The c/t check of a steel post or column verified for flexural buckling
// takes the class-3 limits of EN 1993-1-1 Table 5.2 without the raise of ε
// (5.5.2(10)); a member checked as a cross-section only keeps the raise
// ε₃ = ε·√((f_y/γM0)/σ) of 5.5.2(9), and DIN 18800 keeps its b/t limits.
// Before, the raise applied to the buckling check too: the example's column
// (IPE 400 in S450) showed c/t 21 % where Table 5.2 gives class 4.
#include <gtest/gtest.h>

#include <string>

#include "codes/nad.h"
#include "model/objekt.h"
#include "model/project.h"
#include "steel_ct_hilfen.h"
#include "steel_liste_fixture.h"
#include "steel_text.h"
#include "walltypes/check_context.h"
#include "walltypes/requests.h"
#include "walltypes/steel/stahl.h"
#include "walltypes/steel/stahl_druck.h"
#include "walltypes/steel/stahl_panel.h"
#include "walltypes/steel/stahl_result.h"

namespace kuvo {
namespace {

class Knick_ct_Test : public test::Stahl_Liste_Test {
 protected:
  // A column of the list entry, L 3.2 m, the elastic check of the normal
  // stresses with its c/t check on, under N (kN, compression positive).
  static Stahlstuetze_Result Stuetze(const Stahl_Daten& rec, int code, double N) {
    Basics().Norm = code;
    Stahlstuetze_Result r;
    Check_Stahlstuetze(rec, 2.8, -1, 0, &r, kuvo_test::Test_Kontext());
    Check_Stahlstuetze(rec, 2.8, 0, N, &r, kuvo_test::Test_Kontext());
    return r;
  }
  // A bracing of the list entry (the record's posts 3.2 m high) under DIN,
  // checked as bracing, L 4 m, q 20 kN/m at both ends, F 10 kN.
  static Stahlverband_Result Verband(const Stahl_Daten& rec) {
    Basics().Norm = 1;
    Stahlverband_Result v;
    Check_Stahlverband(rec, 4.0, 2.8, -1, 0, 0, 0, &v, kuvo_test::Test_Kontext());
    Check_Stahlverband(rec, 4.0, 2.8, 0, 20.0, 20.0, 10.0, &v, kuvo_test::Test_Kontext());
    return v;
  }
  test::EC3_Teilbeiwerte ec3_;
};

// IPE 400 (the list's first entry; database h 400, b 180, t_w 8.6, t_f 13.5,
// r 21 mm, A = 2·18·1.35 + 37.3·0.86 + (4 − π)·2.1² = 84.46 cm²):
//   web c = 400 − 2·13.5 − 2·21 = 331 mm, c/t = 331/8.6 = 38.4884;
//   flange c = (180 − 8.6 − 2·21)/2 = 64.7 mm, c/t = 64.7/13.5 = 4.7926.
//   Pure compression: ψ = 1, k_σ 4.0 (web), 0.43 (outstand).
// S450: f_y 440 N/mm² for t ≤ 40 mm (EN 1993-1-1 Table 3.1; the grade
//   tables of both codes hold 440). χ for L 3.2 m, curve b (list values
//   A 84.5 cm², I_z 1320 cm⁴): i = 3.95238 cm, λ̄ = 320/(3.95238·68.6331)
//   = 1.17966, Φ = 1.36235, χ = 0.489285.
// EN 1993-1-1, N_Ed = 400 kN, ε = √(235/440) = 0.730815:
//   buckling check (χ < 1: γM1 1.1, f_y/γM1 = 400 N/mm²):
//     σ = 400/(0.489285·84.46) = 9.67938 kN/cm² = 96.794 N/mm²,
//     U = 96.794/400 = 0.24198;
//     class 3 without the raise (5.5.2(10)): web 42ε = 30.6942,
//     38.4884/30.6942 = 1.25393 > 1: class 4, not proved (flange
//     4.7926/(21·0.730815·√0.43) = 4.7926/10.0638 = 0.47622).
//     [With the raise, as before: ε₃ = 0.730815·√(400/96.794) = 1.48564,
//     web 38.4884/(42·1.48564) = 0.61683: proved.]
//   section check only (flexural buckling off, χ = 1, γM0 1.0):
//     σ = 400/84.46 = 47.360 N/mm², U = 47.360/440 = 0.10764;
//     ε₃ = 0.730815·√(440/47.360) = 2.22756, web 38.4884/(42·2.22756)
//     = 38.4884/93.558 = 0.41139: class 3, proved.
// DIN 18800 (unchanged; κ as χ, γM 1.1, σ_R,d = 400 N/mm²), same column:
//   U = 0.24198; ε = √(240/440) = 0.738549, ε₃ = 0.738549·√(400/96.794) =
//   1.501363; web grenz (b/t) = 27.1367·ε₃·√4·(1 − 0.278 − 0.025) =
//   37.8286·1.501363 = 56.794: 38.4884/56.794 = 0.67768.
// HEB 200 in S235 (list A 78.1 cm², I_y 5696, I_z 2003 cm⁴; database h 200,
//   b 200, t_w 9, t_f 15, r 18 mm, A = 60 + 17·0.9 + (4 − π)·1.8² =
//   78.081 cm²), f_y 235, ε = 1; curve c (h/b = 1.0 ≤ 1.2, axis z-z, α 0.49):
//   i = √(2003/78.1) = 5.06425 cm, λ̄ = 320/(5.06425·93.9130) = 0.67284,
//   Φ = 0.5·(1 + 0.49·0.47284 + 0.67284²) = 0.84220, χ = 0.74143.
//   N_Ed = 500 kN: σ = 500/(0.74143·78.081) = 86.368 N/mm²,
//   U = 86.368/(235/1.1) = 0.40428.
//   web c = 200 − 30 − 36 = 134 mm, c/t = 14.8889, limit 42ε = 42: 0.35450;
//   flange c = (200 − 9 − 36)/2 = 77.5 mm, c/t = 5.16667, limit 21ε√0.43
//   = 13.7706: 0.37519 — both below the unraised limit: proved, the flange
//   governs. [With the raise, as before: ε₃ = √(213.636/86.368) = 1.57275,
//   flange 0.23856.]
TEST_F(Knick_ct_Test, BuckledMemberTakesTheUnraisedClass3Limits) {
  const int heb = Add_QList_Standard("HEB200", 1, 78.1, 5696.0, 2003.0, 20.0, 20.0, 1.5, 0.9);
  struct Fall {
    const char* name;
    int profil, grade, biegeknicken, code;
    double N, U, U_ct;
    int zustand;
  };
  const Fall faelle[] = {
      {"IPE 400 S450, EN, buckling", 0, 3, 1, 1, 400.0, 0.24198, 1.25393, kStahl_Fehler_Grenz_ct},
      {"IPE 400 S450, EN, section only", 0, 3, 0, 1, 400.0, 0.10764, 0.41139, 0},
      {"IPE 400 S450, DIN, buckling", 0, 3, 1, 0, 400.0, 0.24198, 0.67768, 0},
      {"HEB 200 S235, EN, buckling", heb, 0, 1, 1, 500.0, 0.40428, 0.37519, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Stahl_Daten rec;
    rec.Stiel_Profil = f.profil;
    rec.Stiel_Guete = f.grade;
    rec.Biegeknicken = f.biegeknicken;
    test::Expect_Stuetze_ct(Stuetze(rec, f.code, f.N), f.zustand, f.U, f.U_ct, f.code);
  }
}

// A project that stores HEB 200 with t_f = 16 mm (A 81.90, I_y 5980,
// I_z 2136 cm⁴, as its list holds them) checked with the delivered profile
// file, whose HEB 200 has t_f = 15 mm (A 78.08 cm²): the one section the
// project stores is taken for every step. Before, χ came from the stored
// section and the stress and c/t from the file's (U 0.40243, c/t 0.37519).
// S235, EN, buckling, N = 500 kN, 3.20 m:
//   i = √(2136/81.90) = 5.10692 cm, λ̄ = 320/(5.10692·93.9130) = 0.66721,
//   Φ = 0.5·(1 + 0.49·0.46721 + 0.66721²) = 0.83705,
//   χ = 1/(0.83705 + √(0.83705² − 0.66721²)) = 0.74488;
//   σ = 500/(0.74488·81.90) = 8.19601 kN/cm² = 81.960 N/mm²,
//   U = 81.960/(235/1.1) = 0.38365;
//   flange c = (200 − 9 − 2·18)/2 = 77.5 mm, c/t = 77.5/16 = 4.84375, limit
//   21·√0.43 = 13.7706: 0.35175; web c = 200 − 32 − 36 = 132 mm, c/t =
//   14.6667 against 42: 0.34921. The flange governs.
// The file's HEB 200 with the list's rounded values (A 78.1 for 78.081) is
// checked with the file's (BuckledMemberTakesTheUnraisedClass3Limits).
TEST_F(Knick_ct_Test, TheStoredSectionHoldsForEveryStep) {
  const int heb = Add_QList_Standard("HEB200", 1, 81.90, 5980.0, 2136.0, 20.0, 20.0, 1.6, 0.9);
  Stahl_Daten rec;
  rec.Stiel_Profil = heb;
  rec.Stiel_Guete = 0;
  rec.Biegeknicken = 1;
  test::Expect_Stuetze_ct(Stuetze(rec, 1, 500.0), 0, 0.38365, 0.35175, 1);
}

// The reason says why under the Eurocodes; the summary keeps its short
// reason, the panel its c/t line; DIN 18800 words unchanged (b/t).
TEST_F(Knick_ct_Test, ReasonNamesTheUnraisedLimitOfTheBucklingCheck) {
  Stahl_Daten rec;
  rec.Stiel_Guete = 3;
  Stahlstuetze_Result r = Stuetze(rec, 1, 400.0);
  const std::string grund = "nicht nachgewiesen: c/t über grenz (c/t) Kl. 3 ohne Erhöhung (5.5.2(10)), c/t 125 %";
  EXPECT_EQ(Get_Stahl_Fehler_Grund(r, rec, true), grund);
  const Walltype_Module& modul = *Get_Walltype_Module(MAT_STAHL);
  EXPECT_STREQ(modul.Grund_ohne_Ergebnis(1, &r), "c/t über grenz (c/t)");
  const Stahlstuetze_Panel_Text t = Get_Stahlstuetze_Panel_Text(rec, r);
  EXPECT_EQ(t.ct, "c/t = 125 %");
  EXPECT_EQ(t.grund, grund);

  // DIN 18800 at a stress whose b/t is above its limit (1200 kN, σ =
  //   1200/(0.489285·84.46) = 290.38 N/mm²: ε₃ = 0.738549·√(400/290.38) =
  //   0.866807, web limit 37.8286·0.866807 = 32.790, 38.4884/32.790 =
  //   1.17378): the reason of before.
  r = Stuetze(rec, 0, 1200.0);
  EXPECT_EQ(r.Zustand, kStahl_Fehler_Grenz_ct);
  EXPECT_NEAR(r.ct.U, 1.17378, 5e-4 * 1.17378);
  EXPECT_EQ(Get_Stahl_Fehler_Grund(r, rec, true),
            "nicht nachgewiesen: b/t über grenz (b/t) Elastisch-Elastisch (ohne Beulnachweis), b/t 117 %");
}

// A bracing of IPE 400 S450 posts and beam, buckling of the posts on,
// elastic checks: the compressed posts take the unraised limit 42ε (c/t
// 38.4884/30.6942 = 1.25393 whatever their force) and leave the bracing not
// proved, the reason naming them; the beam, checked as a cross-section,
// keeps the raise and stays below its limit. With L 4 m, H 3.2 m, q 20
// kN/m, F 10 kN the posts carry N = −(2·20 + 20)·4/6 = −40 kN and
// −40 − 10·3.2/4 = −48 kN.
TEST_F(Knick_ct_Test, BracingPostsVerifiedForBucklingAreNotProved) {
  Stahl_Daten rec;
  rec.Nachweistyp = 2;
  Stahlverband_Result v = Verband(rec);
  EXPECT_EQ(v.Zustand, kStahl_Fehler_Grenz_ct);
  EXPECT_NEAR(v.ct_Stiele.U, 1.25393, 5e-4 * 1.25393);
  EXPECT_TRUE(v.ct_Stiele.Knicknachweis);
  EXPECT_LT(v.ct_Riegel.U, 1.0);
  EXPECT_FALSE(v.ct_Riegel.Knicknachweis);
  EXPECT_EQ(Get_Stahl_Fehler_Grund(v, rec, false),
            "nicht nachgewiesen: c/t über grenz (c/t) Kl. 3 ohne Erhöhung (5.5.2(10)), c/t 125 % (Stiele)");
  EXPECT_EQ(Get_Stahlverband_MaxAusnutzung(&v), -1.0);
}

// The support reactions of a bracing whose posts are not proved are printed
// all the same: they follow from the forces alone and are needed for the
// anchorage. L 4.0 m, the posts' height H 3.2 m (the record's), q 20 kN/m
// at both ends, F 10 kN (one combination, so max = min):
//   A = B = (2·20 + 20)·4/6 = 40 kN; e = F·H/L = 10·3.2/4 = 8 kN;
//   A_V = 40 − 8 = 32 kN, B_V = 40 + 8 = 48 kN; F > 0: A_H = −10, B_H = 0.
TEST_F(Knick_ct_Test, SupportReactionsOfABracingNotProvedByItsCtArePrinted) {
  Stahl_Daten rec;
  rec.Nachweistyp = 2;
  Stahlverband_Result v = Verband(rec);
  ASSERT_EQ(v.Zustand, kStahl_Fehler_Grenz_ct);
  FILE* doc = std::tmpfile();
  ASSERT_NE(doc, nullptr);
  // Print level 2, table 3: the support reactions.
  Print_Stahlverband_Ergebnisse(doc, 0, 3, 1, 19, 4.0, 2.8, &rec, 2, &v);
  const std::string row = test::Read_Whole(doc);
  std::fclose(doc);
  EXPECT_EQ(row.find("nicht nachgewiesen"), std::string::npos) << row;
  for (const char* wert : {"32.00", "48.00", "-10.00", "0.00"}) EXPECT_NE(row.find(wert), std::string::npos) << wert << row;
  EXPECT_LT(row.find("32.00"), row.find("48.00")) << row;
}

}  // namespace
}  // namespace kuvo
