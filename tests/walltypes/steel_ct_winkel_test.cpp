// An angle as column, post, beam or diagonal is classed by its rule: under
// the Eurocodes EN 1993-1-1 Table 5.2 (sheet 3) holds an angle in
// compression to h/t ≤ 15ε and (b + h)/(2t) ≤ 11.5ε for class 3, beside the
// outstand limit of each leg; DIN 18800 has no rule for the angle as a
// whole and keeps the outstand limit of its legs. Before, the legs were
// classed as outstands only, and L 100 × 100 × 10 in S450 was printed as
// proved with c/t 84 %.
//
// L 100 × 100 × 10 (the list's values as the profile program answers them:
// A 19.15 cm², I_u 280.3, I_v 73.0 cm⁴, h = b = 10 cm, t 1 cm). The line
// model of the check runs each leg from the corner's mid-plane: c = 100 − 5
// − 10 = 85 mm, c/t = 8.5; the angle h/t = 10, (b + h)/(2t) = 10.
// EN 1993-1-1, the column or post verified for buckling (class 3 without
// the raise, 5.5.2(10)), uniform compression:
//   S450: ε = √(235/440) = 0.730815; outstand 8.5/(21·0.730815·√0.43) =
//     8.5/10.06378 = 0.844613; h/t 10/(15·0.730815) = 10/10.96223 =
//     0.912223; (b+h)/2t 10/(11.5·0.730815) = 10/8.40438 = 1.189856 >
//     1: class 4, not proved, "(b+h)/2t 119 %".
//   S235: ε = 1; 8.5/13.77062 = 0.617256, 10/15, 10/11.5 = 0.869565:
//     class 3, proved.
// DIN 18800, S450 (f_y 440, ε = √(240/440) = 0.738549), N = 2000 kN: σ far
//   above σ_R,d = 400 N/mm², so ε₃ = ε (no raise); outstand limit
//   19.6876·0.738549·√0.43 = 9.53474, 8.5/9.53474 = 0.891482: the legs'
//   rule alone.
// The beam of a bracing (S450, EN, a cross-section check) at the station
//   of the greatest moment is compressed far above f_y/γM0 = 440 N/mm², so
//   again without raise: 1.189856; a diagonal in tension has no compressed
//   part: 0.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "codes/nad.h"
#include "model/objekt.h"
#include "model/project.h"
#include "steel_ct_hilfen.h"
#include "steel_liste_fixture.h"
#include "steel_text.h"
#include "steel/klass.h"
#include "walltypes/check_context.h"
#include "walltypes/requests.h"
#include "walltypes/steel/stahl.h"
#include "walltypes/steel/stahl_druck.h"
#include "walltypes/steel/stahl_panel.h"
#include "walltypes/steel/stahl_result.h"

namespace kuvo {
namespace {

constexpr int kS235 = 0, kS450 = 3;

class Winkel_ct_Test : public test::Stahl_Liste_Test {
 protected:
  void SetUp() override {
    test::Stahl_Liste_Test::SetUp();
    winkel_ = Add_QList_Standard("L100X100X10", 4, 19.15, 280.3, 73.0, 10.0, 10.0, 0.0, 1.0);
    ASSERT_GT(winkel_, 0);
  }
  // A column of the angle, 3.2 m, buckling on, the elastic check with its
  // c/t check, under N (kN, compression positive).
  Stahlstuetze_Result Stuetze(int grade, int code, double N) const {
    Stahl_Daten rec;
    rec.Stiel_Profil = winkel_;
    rec.Stiel_Guete = grade;
    Basics().Norm = code;
    Stahlstuetze_Result r;
    Check_Stahlstuetze(rec, 2.8, -1, 0, &r, kuvo_test::Test_Kontext());
    Check_Stahlstuetze(rec, 2.8, 0, N, &r, kuvo_test::Test_Kontext());
    return r;
  }
  // A bracing under the Eurocodes, elastic checks, L 4 m, q at both ends,
  // F 10 kN.
  static Stahlverband_Result Verband(const Stahl_Daten& rec, double q) {
    Basics().Norm = 1;
    Stahlverband_Result v;
    Check_Stahlverband(rec, 4.0, 2.8, -1, 0, 0, 0, &v, kuvo_test::Test_Kontext());
    Check_Stahlverband(rec, 4.0, 2.8, 0, q, q, 10.0, &v, kuvo_test::Test_Kontext());
    return v;
  }
  int winkel_ = -1;
  test::EC3_Teilbeiwerte ec3_;
};

TEST_F(Winkel_ct_Test, ColumnOfAnAngleByItsRule) {
  struct Fall {
    const char* name;
    int grade, code;
    double N, U_ct;
    int zustand, regel;
  };
  const Fall faelle[] = {
      {"S450 EN", kS450, 1, 40.0, 1.189856, kStahl_Fehler_Grenz_ct, 2},
      {"S235 EN", kS235, 1, 40.0, 0.869565, 0, 2},
      {"S450 DIN", kS450, 0, 2000.0, 0.891482, 0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Stahlstuetze_Result r = Stuetze(f.grade, f.code, f.N);
    EXPECT_EQ(r.Zustand, f.zustand);
    EXPECT_NEAR(r.ct.U, f.U_ct, 2e-6);
    EXPECT_EQ(r.ct.Klasse, 3);
    EXPECT_EQ(r.ct.Norm, f.code);
    EXPECT_EQ(r.ct.Regel, f.regel);
  }
}

// The reason, the panel's cell and the summary's short reason name the rule
// that decides, (b+h)/2t (10/8.40438 = 119 %). Before, the reason and the
// summary began with "c/t über grenz (c/t)" and the panel's cell was headed
// "c/t" where (b+h)/2t failed.
TEST_F(Winkel_ct_Test, ReasonNamesTheAnglesRatio) {
  Stahl_Daten rec;
  rec.Stiel_Profil = winkel_;
  rec.Stiel_Guete = kS450;
  const Stahlstuetze_Result r = Stuetze(kS450, 1, 40.0);
  const std::string grund =
      "nicht nachgewiesen: (b+h)/2t über grenz ((b+h)/2t) Kl. 3 ohne Erhöhung (5.5.2(10)), (b+h)/2t 119 %";
  EXPECT_EQ(Get_Stahl_Fehler_Grund(r, rec, true), grund);
  const Stahlstuetze_Panel_Text t = Get_Stahlstuetze_Panel_Text(rec, r);
  EXPECT_EQ(t.ct, "(b+h)/2t = 119 %");
  EXPECT_EQ(t.grund, grund);
  EXPECT_STREQ(Get_Walltype_Module(MAT_STAHL)->Grund_ohne_Ergebnis(1, &r), "(b+h)/2t über grenz ((b+h)/2t)");
}

// The short reason of the summary and the heading of the panel's cell by
// the rule that decides: the plate parts' c/t (EN 1993-1-1 Table 5.2
// sheets 1 and 2), an angle's h/t ≤ 15ε or (b + h)/(2t) ≤ 11.5ε (sheet 3),
// b/t after DIN 18800-1 (Tab. 12 to 15), which has no rule of the angle.
TEST_F(Winkel_ct_Test, TheRuleThatDecidesIsNamed) {
  struct Fall {
    int32_t norm, regel;
    const char* name;
    const char* kurz;
  } const faelle[] = {
      {1, kKlass_Regel_ct, "c/t", "c/t über grenz (c/t)"},
      {1, kKlass_Regel_Winkel_h, "h/t", "h/t über grenz (h/t)"},
      {1, kKlass_Regel_Winkel_bh, "(b+h)/2t", "(b+h)/2t über grenz ((b+h)/2t)"},
      {0, kKlass_Regel_ct, "b/t", "b/t über grenz (b/t)"},
  };
  Stahl_Daten rec;
  rec.Stiel_Profil = winkel_;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Stahlstuetze_Result r;
    r.Zustand = kStahl_Fehler_Grenz_ct;
    r.filled = 1;
    r.ct = Stahl_ct{1.25, 3, f.norm, true, f.regel};
    EXPECT_STREQ(Get_Stahl_ct_Name(r.ct), f.name);
    EXPECT_STREQ(Get_Walltype_Module(MAT_STAHL)->Grund_ohne_Ergebnis(1, &r), f.kurz);
    EXPECT_EQ(Get_Stahlstuetze_Panel_Text(rec, r).ct, std::string(f.name) + " = 125 %");
    EXPECT_EQ(Get_Stahl_Fehler_Grund(r, rec, true).rfind(std::string("nicht nachgewiesen: ") + f.kurz + " ", 0), 0u);
  }
}

// The document's row of a proved angle column prints the governing ratio:
// S235, 10/11.5 = 86.96 → "87" (the legs' outstand rule alone gave 8.5/
// 13.77062 = 61.7 → "62").
TEST_F(Winkel_ct_Test, DocumentRowOfAProvedAngleShowsItsGoverningRatio) {
  Stahl_Daten rec;
  rec.Stiel_Profil = winkel_;
  rec.Stiel_Guete = kS235;
  const Stahlstuetze_Result r = Stuetze(kS235, 1, 40.0);
  ASSERT_EQ(r.Zustand, 0);
  FILE* doc = std::tmpfile();
  ASSERT_NE(doc, nullptr);
  Print_Stahlverband_Ergebnisse(doc, 1, 1, 1, 20, 0.0, 2.8, &rec, 1, &r);
  std::string row = test::Read_Whole(doc);
  std::fclose(doc);
  while (!row.empty() && (row.back() == '\n' || row.back() == ' ')) row.pop_back();
  ASSERT_GE(row.size(), 3u) << row;
  EXPECT_EQ(row.substr(row.size() - 3), " 87") << row;
}

// Posts, beam and a profiled diagonal of angles in one bracing each (the
// other members IPE 400 checked as cross-sections, buckling of the posts
// off where the angle is not the post).
TEST_F(Winkel_ct_Test, BracingMembersOfAnAngleByItsRule) {
  Stahl_Daten posts;
  posts.Nachweistyp = 2;
  posts.Stiel_Profil = winkel_;
  posts.Stiel_Guete = kS450;
  const Stahlverband_Result p = Verband(posts, 20.0);
  EXPECT_EQ(p.Zustand, kStahl_Fehler_Grenz_ct);
  EXPECT_NEAR(p.ct_Stiele.U, 1.189856, 2e-6);
  EXPECT_EQ(Get_Stahl_Fehler_Grund(p, posts, false),
            "nicht nachgewiesen: (b+h)/2t über grenz ((b+h)/2t) Kl. 3 ohne Erhöhung (5.5.2(10)), (b+h)/2t 119 % "
            "(Stiele)");

  Stahl_Daten beam;
  beam.Nachweistyp = 2;
  beam.Biegeknicken = 0;
  beam.Riegel_Profil = winkel_;
  beam.Riegel_Guete = kS450;
  const Stahlverband_Result b = Verband(beam, 20.0);
  EXPECT_NEAR(b.ct_Riegel.U, 1.189856, 2e-6);
  EXPECT_EQ(b.ct_Riegel.Regel, 2);
  EXPECT_LT(b.ct_Stiele.U, 1.0);
  EXPECT_EQ(b.Zustand, kStahl_Fehler_Grenz_ct);

  Stahl_Daten diagonal;
  diagonal.Nachweistyp = 2;
  diagonal.Biegeknicken = 0;
  diagonal.Diagonale_Art = 2;
  diagonal.Diagonale_Profil = winkel_;
  diagonal.Diagonale_Guete = kS450;
  const Stahlverband_Result d = Verband(diagonal, 20.0);
  EXPECT_EQ(d.ct_Diagonalen.U, 0.0);
  EXPECT_EQ(d.Zustand, 0);
}

}  // namespace
}  // namespace kuvo
