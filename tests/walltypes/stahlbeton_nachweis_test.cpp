// Design of reinforced-concrete walls and columns: membrane forces, the
// condensation of the driver's answers at the design points, running maxima
// and failure scan, anchor force at the wall foot and its reinforcement,
// imperfection eccentricity and the column's reinforcement. The driver is
// replaced by a test double handed to the checks (Btn015_Treiber), so that
// these tests do not depend on the section design.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "concrete/checks/btn015.h"
#include "concrete/materials/edbemop.h"
#include "model/model_fixture.h"
#include "tests/walltypes/stahlbeton_test_satz.h"
#include "model/project.h"
#include "walltypes/concrete/stahlbeton.h"
#include "walltypes/concrete/stahlbeton_result.h"
#include "walltypes/requests.h"
#include "walltypes/check_context.h"

using namespace kuvo;
using kuvo_test::Model_Test;
using kuvo_test::Stahlbeton_Record;

namespace {

// ---- Test double of the check driver ------------------------------------------

struct Aufruf {
  int kind, code, situation;
  Btn015_Bauteil bauteil;
  Nachweis_Lastfall last;
};
std::vector<Aufruf>& Aufrufe() {
  static std::vector<Aufruf> a;
  return a;
}
// Answers of the double: reinforcement from the forces (cm²/m or cm²),
// stress and utilisation from the shear; a point with nyy below the failure
// limit is not designed (driver answer 1).
double g_versagen_nyy = -1e9;
int32_t g_flags = kSb_Bit_Hauptdruck;

int Treiber(Btn015_Lauf&, int kind, int code, int situation, Btn015_Bauteil* b, int faelle, Nachweis_Lastfall* lf,
            Btn015_Ergebnis* e) {
  EXPECT_EQ(faelle, 1);
  Aufrufe().push_back({kind, code, situation, *b, lf[0]});
  Init0_Btn015_Ergebnis(e);
  e->Flags = static_cast<uint32_t>(g_flags);
  const double n1 = lf[0].Wert[1], n2 = lf[0].Wert[2];
  if (kind == 1 && n1 < g_versagen_nyy) {
    e->As_1 = e->As_2 = -1.0;
    return 1;
  }
  if (kind == 1) {
    e->As_1 = std::fabs(n2) / 10.0;
    e->As_2 = n1 > 0 ? n1 / 10.0 : 0.0;
    e->Schub_Ergebnis = std::fabs(n2) / 100.0;
    e->Ausnutzung = std::fabs(n2) / 1000.0;
  } else {
    e->As_1 = e->As_2 = std::fabs(lf[0].Wert[0]) / 100.0;
  }
  return 0;
}

class Stahlbeton_Nachweis : public Model_Test {
 protected:
  void SetUp() override {
    Model_Test::SetUp();
    Basics().Norm = 0;  // DIN: γs 1.15 / 1.0 from the library's defaults
    Stahlbeton_BOP() = BOP_Sicherheitsbeiwerte{};  // a new session: the side file not read yet
    Aufrufe().clear();
    g_versagen_nyy = -1e9;
    g_flags = kSb_Bit_Hauptdruck;
  }
};

}  // namespace

// Membrane forces, L = 4 m, h = 3 m, H = 100 kN, qa = qe = 0:
//   m = 6·H·h/L² = 6·100·3/16 = 112.5 kN/m
//   foot (ξ = 1): nyy(η) = m·(1 − 2η): η 0 → +112.5, η 1 → −112.5; top 0
//   nxy(η) = (6(η − 0.5)² − 1.5)·H/L: η 0.5 → −1.5·25 = −37.5, ends 0,
//   η 0.25 → (0.375 − 1.5)·25 = −28.125
// H = 0, qa = qe = 50 kN/m (compression): nyy = −50 everywhere, nxy = 0.
TEST(Stahlbeton_Wand, MembraneForces) {
  const double m = Stahlbetonwand_Biegebeiwert(4.0, 3.0, 100.0);
  EXPECT_DOUBLE_EQ(m, 112.5);
  const struct {
    int i, j;
    double nyy;
  } nyy_cases[] = {{0, 2, 112.5}, {4, 2, -112.5}, {2, 2, 0.0}, {0, 0, 0.0}, {0, 1, 56.25}};
  for (const auto& c : nyy_cases) EXPECT_DOUBLE_EQ(Stahlbetonwand_nyy(0, 0, m, c.i, c.j), c.nyy) << c.i << c.j;
  EXPECT_DOUBLE_EQ(Stahlbetonwand_nxy(4.0, 100.0, 2), -37.5);
  EXPECT_DOUBLE_EQ(Stahlbetonwand_nxy(4.0, 100.0, 0), 0.0);
  EXPECT_DOUBLE_EQ(Stahlbetonwand_nxy(4.0, 100.0, 4), 0.0);
  EXPECT_DOUBLE_EQ(Stahlbetonwand_nxy(4.0, 100.0, 1), -28.125);
  const double m0 = Stahlbetonwand_Biegebeiwert(4.0, 3.0, 0.0);
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 3; ++j) {
      EXPECT_DOUBLE_EQ(Stahlbetonwand_nyy(-50, -50, m0, i, j), -50.0);
      EXPECT_DOUBLE_EQ(Stahlbetonwand_nxy(4.0, 0.0, i), 0.0);
    }
}

// Anchor force, L = 4 m, h = 3 m, H = 100 kN, qa = qe = 0: foot loads
// n = 112.5, 56.25, 0, −56.25, −112.5 kN/m at η = 0, 0.25, ..., 1.
//   segment 1: (112.5 + 56.25)/2 · 0.25 · 4 m = 84.375 kN
//   segment 2: (56.25 + 0)/2 · 0.25 · 4 m = 28.125 kN
//   Z = 112.5 kN, l_z = 0.5 · 4 = 2.0 m, tension at the start ("links").
// H = −100 kN mirrors it: the tension zone is the second half ("rechts").
// qa = qe = 200 kN/m, H = 100: n ≤ −200 + 112.5 < 0, no tension.
TEST(Stahlbeton_Wand, AnchorForceOverFourSegments) {
  const Sb_Anker a = Calc_Stahlbetonwand_Anker(4.0, 0.0, 0.0, 112.5);
  EXPECT_TRUE(a.Kontrolle);
  EXPECT_EQ(a.Seite, 0);
  EXPECT_DOUBLE_EQ(a.Z, 112.5);
  EXPECT_DOUBLE_EQ(a.lz, 2.0);
  EXPECT_DOUBLE_EQ(a.Anteile[0], 84.375);
  EXPECT_DOUBLE_EQ(a.Anteile[1], 28.125);
  EXPECT_DOUBLE_EQ(a.Anteile[2], 0.0);
  EXPECT_DOUBLE_EQ(a.Anteile[3], 0.0);

  const Sb_Anker b = Calc_Stahlbetonwand_Anker(4.0, 0.0, 0.0, -112.5);
  EXPECT_TRUE(b.Kontrolle);
  EXPECT_EQ(b.Seite, 1);
  EXPECT_DOUBLE_EQ(b.Z, 112.5);
  EXPECT_DOUBLE_EQ(b.Anteile[3], 84.375);
  EXPECT_DOUBLE_EQ(b.Anteile[2], 28.125);

  // A zero crossing inside a segment: qa_t = 10, qe_t = −30, m = 0:
  // n(η) = 10 − 40η, zero at η = 0.25 exactly; Z = 0.5·10·0.25·L(2 m) = 2.5 kN.
  const Sb_Anker c = Calc_Stahlbetonwand_Anker(2.0, 10.0, -30.0, 0.0);
  EXPECT_TRUE(c.Kontrolle);
  EXPECT_NEAR(c.Z, 2.5, 1e-12);
  EXPECT_NEAR(c.lz, 0.5, 1e-12);

  const Sb_Anker d = Calc_Stahlbetonwand_Anker(4.0, -200.0, -200.0, 112.5);
  EXPECT_TRUE(d.Kontrolle);
  EXPECT_DOUBLE_EQ(d.Z, 0.0);
}

// A_s,z = Z / (fyk/γs): Z = 112.5 kN, B500 fyk = 500 N/mm² = 50 kN/cm²
//   γs = 1.15: fyd = 43.48 kN/cm², A_s,z = 112.5/43.478 = 2.5875 cm² (2.59)
//   γs = 1.0 (accidental): A_s,z = 112.5/50 = 2.25 cm²
TEST_F(Stahlbeton_Nachweis, AnchorReinforcement) {
  EXPECT_NEAR(Anker_Bewehrung_cm2(112.5, 500.0, 1.15), 2.5875, 1e-9);
  EXPECT_NEAR(Anker_Bewehrung_cm2(112.5, 500.0, 1.0), 2.25, 1e-12);
  EXPECT_DOUBLE_EQ(Anker_Bewehrung_cm2(0.1, 500.0, 1.15), 0.0);
  // Without a yield strength or partial factor the steel to anchor Z is
  // not known: -1.0, never 0 cm² (which would read "nothing to anchor").
  EXPECT_DOUBLE_EQ(Anker_Bewehrung_cm2(112.5, 0.0, 1.15), -1.0);
  EXPECT_DOUBLE_EQ(Anker_Bewehrung_cm2(112.5, 500.0, 0.0), -1.0);
  const Stahlbeton_Daten rec = Stahlbeton_Record();  // steel position 2: B500
  EXPECT_NEAR(Calc_Anker_Bewehrung(rec, 112.5, 0, kuvo_test::Test_Kontext()), 2.5875, 1e-9);
  EXPECT_NEAR(Calc_Anker_Bewehrung(rec, 112.5, 1, kuvo_test::Test_Kontext()), 2.25, 1e-12);
  EXPECT_NEAR(Calc_Anker_Bewehrung(rec, 112.5, 2, kuvo_test::Test_Kontext()), 2.5875, 1e-9);
}

// A free reinforcing steel anchors with its own yield strength, the value
// of the options' set of the code (DIN here): f_yk 420 N/mm², Z 112.5 kN,
// γs 1.15: f_yd = 420/1.15 = 365.22 N/mm² = 36.522 kN/cm²,
// A_s,z = 112.5/36.522 = 3.0804 cm². (Before: the grade table holds no f_yk
// for the free position, 0, and the wall needed no anchor steel at all.)
// A yield strength of 0 leaves the steel not determinable and says so.
TEST_F(Stahlbeton_Nachweis, FreeSteelAnchorsWithItsYieldStrength) {
  Stahlbeton_Daten rec = Stahlbeton_Record();
  const int frei = Get_BSt_Frei_Index(1);
  ASSERT_GE(frei, 0);
  Set_Stahlbeton_Betonstahl(rec, 0, frei);
  Faltwerk_BemeOps& o = Stahlbeton_Wandoptionen(rec);
  o.fyk_DIN = o.fyk_EC2 = 420.0;
  std::string grund;
  EXPECT_NEAR(Calc_Anker_Bewehrung(rec, 112.5, 0, kuvo_test::Test_Kontext(), &grund), 3.08036, 1e-5);
  EXPECT_EQ(grund, "");
  o.fyk_DIN = o.fyk_EC2 = 0.0;
  EXPECT_EQ(Calc_Anker_Bewehrung(rec, 112.5, 0, kuvo_test::Test_Kontext(), &grund), -1.0);
  EXPECT_EQ(grund, "Streckgrenze des Betonstahls f_yk = 0 (Zugverankerung)");
}

// The principal compressive stress of a point that the driver could not
// compare with its limit (σ1d 0.5 N/mm², a limit of 0: the driver's
// utilisation −1.0) leaves the wall without design, and the summary names
// the missing limit (before: "nicht nachgewiesen" alone).
namespace {
int Treiber_ohne_Grenze(Btn015_Lauf&, int kind, int, int, Btn015_Bauteil*, int, Nachweis_Lastfall*,
                        Btn015_Ergebnis* e) {
  Init0_Btn015_Ergebnis(e);
  e->Flags = kSb_Bit_Hauptdruck;
  e->As_1 = e->As_2 = 1.0;
  if (kind == 1) {
    e->Schub_Ergebnis = 0.5;
    e->Schub_Grenze = 0.0;
    e->Ausnutzung = -1.0;
  }
  return 0;
}
}  // namespace

TEST_F(Stahlbeton_Nachweis, StressWithoutLimitIsNamed) {
  Stahlbeton_Daten rec = Stahlbeton_Record();
  Stahlbetonwand_Result r;
  Check_Stahlbetonwand(rec, 4.0, 3.0, kSb_Init, 0, 0, 0, &r, kuvo_test::Test_Kontext(), &Treiber_ohne_Grenze);
  Check_Stahlbetonwand(rec, 4.0, 3.0, 0, 50.0, 50.0, 10.0, &r, kuvo_test::Test_Kontext(), &Treiber_ohne_Grenze);
  EXPECT_EQ(r.Zustand, 1);
  EXPECT_EQ(Get_Stahlbetonwand_MaxAusnutzung(&r, nullptr, nullptr, nullptr), -1.0);
  EXPECT_STREQ(r.Grund, "Grenzwert der Hauptdruckspannung = 0");
  const Walltype_Module* m = Get_Walltype_Module(MAT_STAHLBETON);
  ASSERT_NE(m->Grund_ohne_Ergebnis, nullptr);
  EXPECT_STREQ(m->Grund_ohne_Ergebnis(0, &r), "Grenzwert der Hauptdruckspannung = 0");
  const Sb_Panel panel = Stahlbetonwand_Panel(&rec, &r);
  ASSERT_EQ(panel.Texte.size(), 1u);
  EXPECT_EQ(panel.Texte[0].text, "nicht nachgewiesen: Grenzwert der Hauptdruckspannung = 0");
  // The crack check does not compare the stress: no reason from it.
  Stahlbetonwand_Result riss;
  Check_Stahlbetonwand(rec, 4.0, 3.0, kSb_Init, 0, 0, 0, &riss, kuvo_test::Test_Kontext(), &Treiber_ohne_Grenze);
  Check_Stahlbetonwand(rec, 4.0, 3.0, kSb_Riss, 50.0, 50.0, 10.0, &riss, kuvo_test::Test_Kontext(),
                       &Treiber_ohne_Grenze);
  EXPECT_STREQ(riss.Grund, "");
}

namespace {
// A double whose limit of the principal compressive stress depends on the
// situation as the design strength of the concrete does (DIN 1045-1: γc
// 1.5 persistent and earthquake, 1.3 accidental): σRd = 0.38 N/mm², in
// the accidental situation 0.38 · 1.5 / 1.3 = 0.438462; σ1d = |nxy| / 100.
// A stress above its limit is answered as the driver answers it: 1, the
// failure flag and the shear value -1.0, with the reinforcement, the
// stress, its limit and U = σ1d/σRd in the record.
int Treiber_Grenze_nach_Situation(Btn015_Lauf&, int kind, int, int situation, Btn015_Bauteil*, int,
                                  Nachweis_Lastfall* lf, Btn015_Ergebnis* e) {
  Init0_Btn015_Ergebnis(e);
  e->Flags = kSb_Bit_Hauptdruck;
  e->As_1 = e->As_2 = 1.0;
  if (kind == 1) {
    const double grenze = situation == 1 ? 0.38 * 1.5 / 1.3 : 0.38;
    e->Schub_Ergebnis = std::fabs(lf[0].Wert[2]) / 100.0;
    e->Schub_Grenze = grenze;
    e->Ausnutzung = e->Schub_Ergebnis / grenze;
    if (e->Schub_Ergebnis > grenze) {
      e->Flags |= kBtn015_Versagt;
      e->Schub = -1.0;
      return 1;
    }
  }
  return 0;
}
}  // namespace

// The principal compressive stress is reported with the largest
// utilisation over the situations, not the largest stress with whatever
// utilisation it had: σRd differs by the situation's γc. Wall L = 4 m,
// h = 3 m, qa = qe = 0: nxy at mid-length (η = 0.5, all three heights) =
// −1.5 · H / L = −0.375 · H kN/m, σ1d = 0.00375 · H N/mm²:
//   persistent H = 104: σ1d = 0.390, U = 0.390 / 0.38 = 1.026316 (exceeded);
//   accidental H = 110: σ1d = 0.4125, U = 0.4125 / 0.438462 = 0.940789;
//   accidental H = 100: σ1d = 0.375, U = 0.855263;
//   persistent H = 100: σ1d = 0.375, U = 0.986842, then accidental
//   H = 120: σ1d = 0.45, U = 0.45 / 0.438462 = 1.026316 (exceeded).
// Before, the accidental 0.4125 replaced the persistent 0.390 with its
// U = 94 %: the wall read "erfüllt" although the persistent situation
// exceeds σRd. The exceeded stress is a result (the driver answers 1 for
// it): the wall keeps its design with U above 1, not "-1.00" and no
// reinforcement. The governing stress keeps its design situation.
TEST_F(Stahlbeton_Nachweis, PrincipalStressWithTheLargestUtilisation) {
  const struct {
    const char* name;
    std::vector<std::pair<int, double>> saetze;  // situation, H (kN)
    double sig, U;
    int situation;
  } faelle[] = {
      {"persistent then accidental", {{0, 104.0}, {1, 110.0}}, 0.390, 1.026316, 0},
      {"accidental then persistent", {{1, 110.0}, {0, 104.0}}, 0.390, 1.026316, 0},
      {"accidental smaller", {{0, 104.0}, {1, 100.0}}, 0.390, 1.026316, 0},
      {"accidental alone", {{1, 110.0}}, 0.4125, 0.940789, 1},
      {"accidental exceeded", {{0, 100.0}, {1, 120.0}}, 0.45, 1.026316, 1},
  };
  Stahlbeton_Daten rec = Stahlbeton_Record();
  rec.Ankerkraft_berechnen = 0;
  for (const auto& f : faelle) {
    Stahlbetonwand_Result r;
    Check_Stahlbetonwand(rec, 4.0, 3.0, kSb_Init, 0, 0, 0, &r, kuvo_test::Test_Kontext(),
                         &Treiber_Grenze_nach_Situation);
    for (const auto& [k, H] : f.saetze)
      Check_Stahlbetonwand(rec, 4.0, 3.0, k, 0.0, 0.0, H, &r, kuvo_test::Test_Kontext(),
                           &Treiber_Grenze_nach_Situation);
    EXPECT_NEAR(r.sig1d[2][1], f.sig, 1e-9) << f.name;
    EXPECT_NEAR(r.U_sig[2][1], f.U, 1e-6) << f.name;
    EXPECT_NEAR(r.nxy_sig[2][1], -f.sig * 100.0, 1e-9) << f.name;
    EXPECT_NEAR(r.sig1d_max, f.sig, 1e-9) << f.name;
    EXPECT_NEAR(r.Umax, f.U, 1e-6) << f.name;
    EXPECT_EQ(r.Pos_sig1d_max.i, 2) << f.name;
    EXPECT_EQ(r.Pos_sig1d_max.j, 0) << f.name;
    EXPECT_EQ(r.Situation_sig[2][1], f.situation) << f.name;
    EXPECT_EQ(r.Situation_sig1d_max, f.situation) << f.name;
    EXPECT_EQ(r.Zustand, 0) << f.name;
    double ash = 0.0, asv = 0.0;
    EXPECT_NEAR(Get_Stahlbetonwand_MaxAusnutzung(&r, &ash, &asv, nullptr), f.U, 1e-6) << f.name;
    EXPECT_DOUBLE_EQ(ash, 1.0) << f.name;
    EXPECT_DOUBLE_EQ(asv, 1.0) << f.name;
  }
}

// Which stress a point or the wall keeps: the larger utilisation; equal
// utilisation the larger stress; a utilisation that cannot be determined
// (-1.0) replaces and stays.
TEST(Stahlbeton_Wand, StressReplacedByTheLargerUtilisation) {
  const struct {
    double U_alt, sig_alt, U, sig;
    bool ersetzt;
  } faelle[] = {
      {1.026316, 0.390, 0.940789, 0.4125, false}, {0.940789, 0.4125, 1.026316, 0.390, true},
      {0.0, 0.0, 0.0, 0.0, false},                {0.5, 0.2, 0.5, 0.3, true},
      {0.5, 0.2, -1.0, 0.1, true},                {-1.0, 0.1, 0.5, 0.2, false},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(Massgebend_ersetzt(f.U_alt, f.sig_alt, f.U, f.sig), f.ersetzt) << f.U_alt << " " << f.U;
}

TEST(Stahlbeton_Wand, AnchorTakenPerSide) {
  Stahlbetonwand_Result r;
  Sb_Anker a = Calc_Stahlbetonwand_Anker(4.0, 0.0, 0.0, 112.5);
  Stahlbetonwand_Anker_Eintragen(r, a, 2.59);
  EXPECT_DOUBLE_EQ(r.Z_links, 112.5);
  EXPECT_DOUBLE_EQ(r.Asz_links, 2.59);
  EXPECT_DOUBLE_EQ(r.Z_rechts, 0.0);
  // A smaller force of a later load set does not replace it.
  Stahlbetonwand_Anker_Eintragen(r, Calc_Stahlbetonwand_Anker(4.0, 0.0, 0.0, 50.0), 1.0);
  EXPECT_DOUBLE_EQ(r.Z_links, 112.5);
  // A failed control marks its side; the mark stays.
  Sb_Anker kaputt = a;
  kaputt.Kontrolle = false;
  Stahlbetonwand_Anker_Eintragen(r, kaputt, 0.0);
  EXPECT_DOUBLE_EQ(r.Z_links, -1.0);
  EXPECT_DOUBLE_EQ(r.Z_Anteile_links[0], -1.0);
  Stahlbetonwand_Anker_Eintragen(r, a, 2.59);
  EXPECT_DOUBLE_EQ(r.Z_links, -1.0);
}

// The anchor steel is the largest A_s,z over all design situations, not
// the steel of the largest force: each situation anchors with its own γ_s
// (DIN 1045-1 defaults of the library: persistent 1.15, accidental 1.0,
// earthquake 1.15). Wall L = 4 m, h = 3 m, qa = qe = 0, B500 (f_yk 500):
//   m = 6·H·h/L² = 1.125·H kN/m; the tension zone is the first half,
//   Z = m·L/4 = 1.125·H kN, l_z = 2.0 m (the anchor example above);
//   A_s,z = Z/(f_yk/γ_s)·10 cm²:
//   persistent H = 100:  Z = 112.5, A_s,z = 112.5·1.15/500·10 = 2.5875;
//   accidental H = 104:  Z = 117.0, A_s,z = 117.0·1.0/500·10 = 2.34
//     (before it replaced Z, l_z and A_s,z together: 2.34 printed);
//   accidental H = 120:  Z = 135.0, A_s,z = 2.70 > 2.5875: it governs;
//   earthquake H = 100 after the accidental 104: 2.5875 again.
TEST_F(Stahlbeton_Nachweis, AnchorSteelIsTheLargestOverTheSituations) {
  const struct {
    const char* name;
    std::vector<std::pair<int, double>> saetze;  // situation, H (kN)
    double Z, Asz;
    int situation;  // of the governing load set, which the documents name
  } faelle[] = {
      {"persistent then accidental", {{0, 100.0}, {1, 104.0}}, 112.5, 2.5875, 0},
      {"accidental then persistent", {{1, 104.0}, {0, 100.0}}, 112.5, 2.5875, 0},
      {"accidental needs more", {{0, 100.0}, {1, 120.0}}, 135.0, 2.70, 1},
      {"earthquake after accidental", {{1, 104.0}, {2, 100.0}}, 112.5, 2.5875, 2},
  };
  Stahlbeton_Daten rec = Stahlbeton_Record();
  rec.Ankerkraft_berechnen = 1;
  for (const auto& f : faelle) {
    Stahlbetonwand_Result r;
    Check_Stahlbetonwand(rec, 4.0, 3.0, kSb_Init, 0, 0, 0, &r, kuvo_test::Test_Kontext(), &Treiber);
    for (const auto& [k, H] : f.saetze)
      Check_Stahlbetonwand(rec, 4.0, 3.0, k, 0.0, 0.0, H, &r, kuvo_test::Test_Kontext(), &Treiber);
    EXPECT_NEAR(r.Z_links, f.Z, 1e-9) << f.name;
    EXPECT_NEAR(r.Asz_links, f.Asz, 1e-9) << f.name;
    EXPECT_DOUBLE_EQ(r.lz_links, 2.0) << f.name;
    EXPECT_NEAR(r.Z_Anteile_links[0], 0.75 * f.Z, 1e-9) << f.name;  // 84.375 of 112.5
    EXPECT_EQ(r.Situation_Z_links, f.situation) << f.name;
    double As_z = 0.0;
    Get_Stahlbetonwand_MaxAusnutzung(&r, nullptr, nullptr, &As_z);
    EXPECT_NEAR(As_z, f.Asz, 1e-9) << f.name;
  }
}

// Which load set a side keeps: the larger steel; equal steel the larger
// force; a steel that cannot be determined (-1.0) replaces and stays.
TEST(Stahlbeton_Wand, AnchorReplacedByTheLargerSteel) {
  const struct {
    double Asz_alt, Z_alt, Asz, Z;
    bool ersetzt;
  } faelle[] = {
      {2.5875, 112.5, 2.34, 117.0, false}, {2.34, 117.0, 2.5875, 112.5, true},
      {0.0, 0.0, 0.0, 0.05, true},         {0.0, 0.08, 0.0, 0.05, false},
      {2.5875, 112.5, -1.0, 50.0, true},   {-1.0, 50.0, 2.5875, 112.5, false},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(Massgebend_ersetzt(f.Asz_alt, f.Z_alt, f.Asz, f.Z), f.ersetzt) << f.Asz_alt << " " << f.Asz;
}

// The driver's answer at one point: each direction at least its basic
// reinforcement; a non-zero answer or a value below −0.1 is no design.
TEST(Stahlbeton_Wand, PointCondensation) {
  const struct {
    int antwort;
    double As1, As2, sig, grund;
    int found;
    double ash, asv, sig1d;
  } cases[] = {
      {0, 1.2, 3.4, 2.0, 2.0, 1, 2.0, 3.4, 2.0},    // basic reinforcement governs ash
      {0, 1.2, 3.4, 2.0, 0.0, 1, 1.2, 3.4, 2.0},    // crack check: no basic reinforcement
      {1, 1.2, 3.4, 2.0, 2.0, 0, -1.0, -1.0, -1.0},  // the driver did not run
      {0, -1.0, 3.4, 2.0, 0.0, 0, -1.0, -1.0, 2.0},  // a reinforcement not found
      {0, 1.2, 3.4, -1.0, 0.0, 0, 1.2, 3.4, -1.0},   // stress not determinable
  };
  for (const auto& c : cases) {
    Btn015_Ergebnis e;
    e.Flags = 0x102;
    e.As_1 = c.As1;
    e.As_2 = c.As2;
    e.Schub_Ergebnis = c.sig;
    e.Ausnutzung = 0.4;
    Sb_Punktwerte p;
    EXPECT_EQ(Stahlbetonwand_Punkt_Auswerten(c.antwort, e, c.grund, c.grund, &p), c.found);
    EXPECT_DOUBLE_EQ(p.ash, c.ash);
    EXPECT_DOUBLE_EQ(p.asv, c.asv);
    EXPECT_DOUBLE_EQ(p.sig1d, c.sig1d);
    EXPECT_EQ(p.Status, 0x102);
  }
}

// The driver answers 1 also when the principal compressive stress of the
// design exceeds its limit; its record then holds the reinforcement, the
// stress, the limit and U. Wall 21 of the example with fak 0.08 under a
// load set of nyy = -233.46 kN/m at (3.50, 2.75) (t = 24 cm, C20/25, EC 2
// with α_cc 0.85, γ_c 1.5):
//   σ1d = 233.46 / 240 = 0.97275 N/mm²,
//   σRd = fak · α_cc · f_ck / γ_c = 0.08 · 0.85 · 20 / 1.5 = 0.906667 N/mm²,
//   U = 0.97275 / 0.906667 = 1.072886 (107 %).
// The point is designed (a_sh, a_sv as found, σ1d and U kept): the check is
// made and not fulfilled. Any other answer 1 is no design.
TEST(Stahlbeton_Wand, ExceededPrincipalStressIsAResult) {
  const double sig = 233.46 / 240.0, grenze = 0.08 * 0.85 * 20.0 / 1.5;
  const struct {
    const char* name;
    uint32_t flags;
    double As1, schub, sig, grenze;
    bool riss;
    int found;
    double ash, asv, sig1d, U;
  } faelle[] = {
      {"stress above its limit", kBtn015_Versagt | kBtn015_Schub, 0.36, -1.0, sig, grenze, false, 1, 0.36, 1.80, sig,
       1.072886},
      {"and no reinforcement found", kBtn015_Versagt | kBtn015_Schub, -1.0, -1.0, sig, grenze, false, 0, -1.0, -1.0,
       sig, 1.072886},
      {"a driver that did not run", 0, 0.0, 0.0, 0.0, 0.0, false, 0, -1.0, -1.0, -1.0, -1.0},
      {"a failed stress without limit", kBtn015_Versagt | kBtn015_Schub, 0.36, -1.0, sig, 0.0, false, 0, -1.0, -1.0, -1.0,
       -1.0},
      {"the crack check", kBtn015_Versagt | kBtn015_Schub, 0.36, -1.0, sig, grenze, true, 0, -1.0, -1.0, -1.0, -1.0},
  };
  for (const auto& f : faelle) {
    Btn015_Ergebnis e;
    e.Flags = f.flags;
    e.As_1 = f.As1;
    e.As_2 = f.As1 < 0.0 ? -1.0 : 1.80;
    e.Schub = f.schub;
    e.Schub_Ergebnis = f.sig;
    e.Schub_Grenze = f.grenze;
    e.Ausnutzung = f.grenze > 0.0 ? f.sig / f.grenze : -1.0;
    Sb_Punktwerte p;
    EXPECT_EQ(Stahlbetonwand_Punkt_Auswerten(1, e, 0.0, 0.0, &p, f.riss), f.found) << f.name;
    EXPECT_DOUBLE_EQ(p.ash, f.ash) << f.name;
    EXPECT_DOUBLE_EQ(p.asv, f.asv) << f.name;
    EXPECT_DOUBLE_EQ(p.sig1d, f.sig1d) << f.name;
    EXPECT_NEAR(p.U, f.U, 1e-6) << f.name;
  }
}

// A record as allocated reads as not designed; the initialising call of a
// usable wall clears it. L or h not above 0 and unusable input are refused.
TEST_F(Stahlbeton_Nachweis, WallRecordStates) {
  Stahlbeton_Daten rec = Stahlbeton_Record();
  Stahlbetonwand_Result r;
  EXPECT_EQ(r.Zustand, 1);
  Check_Stahlbetonwand(rec, 0.0, 3.0, kSb_Init, 0, 0, 0, &r, kuvo_test::Test_Kontext(), &Treiber);
  Check_Stahlbetonwand(rec, 4.0, -1.0, kSb_Init, 0, 0, 0, &r, kuvo_test::Test_Kontext(), &Treiber);
  EXPECT_EQ(r.Zustand, 1);
  rec.Dicke = 0.0;
  Check_Stahlbetonwand(rec, 4.0, 3.0, kSb_Init, 0, 0, 0, &r, kuvo_test::Test_Kontext(), &Treiber);
  EXPECT_EQ(r.Zustand, 1);
  // A value outside its range: not designed, and the reason names the field.
  rec = Stahlbeton_Record();
  rec.Dicke = 1e308;
  Check_Stahlbetonwand(rec, 4.0, 3.0, kSb_Init, 0, 0, 0, &r, kuvo_test::Test_Kontext(), &Treiber);
  EXPECT_EQ(r.Zustand, 1);
  EXPECT_STREQ(r.Eingabefehler, "Wanddicke t = 1e+308 cm liegt außerhalb von 0.01 bis 200 cm");
  rec = Stahlbeton_Record();
  Check_Stahlbetonwand(rec, 4.0, 3.0, kSb_Init, 0, 0, 0, &r, kuvo_test::Test_Kontext(), &Treiber);
  EXPECT_EQ(r.Zustand, 0);
  EXPECT_EQ(r.Pos_ash_end_max.i, -1);
  EXPECT_EQ(r.Pos_asv_riss_max.j, -1);
  EXPECT_TRUE(Aufrufe().empty());
}

// The wall of the anchor example through the check with the driver double:
// nxy = −37.5 kN/m at mid-length gives ash = 3.75 cm²/m (largest), the foot
// at the start nyy = +112.5 kN/m gives asv = 11.25 cm²/m; σ1d = 0.375 N/mm².
TEST_F(Stahlbeton_Nachweis, WallDesignAndAnchor) {
  Stahlbeton_Daten rec = Stahlbeton_Record();
  rec.Ankerkraft_berechnen = 1;
  rec.Grundbewehrung_horizontal = 1.0;
  Stahlbetonwand_Result r;
  Check_Stahlbetonwand(rec, 4.0, 3.0, kSb_Init, 0, 0, 0, &r, kuvo_test::Test_Kontext(), &Treiber);
  Check_Stahlbetonwand(rec, 4.0, 3.0, 0, 0.0, 0.0, 100.0, &r, kuvo_test::Test_Kontext(), &Treiber);
  // 15 points, 11 different forces (see EqualForcesAtPointsAreDesignedOnce)
  ASSERT_EQ(Aufrufe().size(), 11u);
  const Aufruf& a = Aufrufe()[0];
  EXPECT_EQ(a.kind, 1);
  EXPECT_EQ(a.code, 31);
  EXPECT_EQ(a.bauteil.Elementart, 8);
  EXPECT_EQ(a.bauteil.Querschnittsform, -1);
  EXPECT_DOUBLE_EQ(a.bauteil.Abmessung[0], rec.Dicke);
  EXPECT_DOUBLE_EQ(a.bauteil.Abmessung[1], 100.0);
  EXPECT_DOUBLE_EQ(a.bauteil.As_vorh[0], 1.0);
  EXPECT_EQ(r.Zustand, 0);
  EXPECT_DOUBLE_EQ(r.ash_end_max, 3.75);
  EXPECT_EQ(r.Pos_ash_end_max.i, 2);
  EXPECT_EQ(r.Pos_ash_end_max.j, 0);  // first of the equal values, i then j
  EXPECT_DOUBLE_EQ(r.asv_end_max, 11.25);
  EXPECT_EQ(r.Pos_asv_end_max.i, 0);
  EXPECT_EQ(r.Pos_asv_end_max.j, 2);
  EXPECT_DOUBLE_EQ(r.ash_end[0][0], 1.0);  // the basic reinforcement at least
  EXPECT_DOUBLE_EQ(r.sig1d_max, 0.375);
  EXPECT_DOUBLE_EQ(r.Umax, 0.0375);
  EXPECT_DOUBLE_EQ(r.nyy_asv_bem[0][2], 112.5);
  EXPECT_DOUBLE_EQ(r.Z_links, 112.5);
  EXPECT_DOUBLE_EQ(r.lz_links, 2.0);
  EXPECT_NEAR(r.Asz_links, 2.5875, 1e-9);
  EXPECT_DOUBLE_EQ(r.Z_Anteile_links[0], 84.375);
  EXPECT_DOUBLE_EQ(r.Z_rechts, 0.0);
  EXPECT_EQ(r.Status_Gesamt, kSb_Bit_Hauptdruck);

  // The crack check (k = 10, Eurocode 110) hands no basic reinforcement and
  // computes no anchor force.
  Aufrufe().clear();
  Check_Stahlbetonwand(rec, 4.0, 3.0, kSb_Riss, 0.0, 0.0, 200.0, &r, kuvo_test::Test_Kontext(), &Treiber);
  EXPECT_EQ(Aufrufe()[0].code, 32);
  EXPECT_DOUBLE_EQ(Aufrufe()[0].bauteil.As_vorh[0], 0.0);
  EXPECT_DOUBLE_EQ(r.Z_links, 112.5);
  EXPECT_DOUBLE_EQ(r.ash_riss_max, 7.5);
  EXPECT_DOUBLE_EQ(r.ash_bem_max, 3.75);
  EXPECT_DOUBLE_EQ(r.ash_end_max, 7.5);
}

// Points with bit-identical forces are designed once and take that design.
// L = 4 m, h = 3 m, nxy = (6(η − 0.5)² − 1.5)·H/L, nyy = qa + η(qe − qa) +
// ξ·m·(1 − 2η) (compression negative):
//   H = 0, qa = qe = 50 kN/m: nyy = −50 at all 15 points; nxy is +0.0 in
//     the end rows (factor 0) and −0.0 in the three inner ones (negative
//     factor times 0), which count as different: 2 calls;
//   H = 0, qa = 40, qe = 60: nyy = −40 − 20·η per row (−40, −45, −50, −55,
//     −60), the same at the three heights: 5 calls;
//   H = 100, qa = qe = 0: m = 112.5, nxy 0, −28.125, −37.5, −28.125, 0 by
//     row; nyy per row (ξ = 0, 0.5, 1): 0, 56.25, 112.5 | 0, 28.125, 56.25 |
//     0, 0, 0 | 0, −28.125, −56.25 | 0, −56.25, −112.5. Repeated: the middle
//     row twice, (η 0.75, ξ 0) = (η 0.25, ξ 0), (η 1, ξ 0) = (η 0, ξ 0):
//     15 − 4 = 11 calls;
//   the same with the double failing below nyy = −100 (the foot of the last
//     row, nyy = −112.5, is not designed): 11 calls.
// Each result equals, byte for byte, the wall designed point by point.
TEST_F(Stahlbeton_Nachweis, EqualForcesAtPointsAreDesignedOnce) {
  struct Case {
    double qa, qe, H, versagen;
    std::size_t calls;
  };
  const Case cases[] = {{50, 50, 0, -1e9, 2}, {40, 60, 0, -1e9, 5}, {0, 0, 100, -1e9, 11}, {0, 0, 100, -100, 11}};
  Stahlbeton_Daten rec = Stahlbeton_Record();
  rec.Ankerkraft_berechnen = 0;
  Stahlbeton_Daten geprueft = rec;
  ASSERT_EQ(Check_Stahlbeton_Eingabe(geprueft, 0, 0, nullptr), 0);
  for (const Case& c : cases) {
    g_versagen_nyy = c.versagen;
    Stahlbetonwand_Result r, einzeln;
    Check_Stahlbetonwand(rec, 4.0, 3.0, kSb_Init, 0, 0, 0, &r, kuvo_test::Test_Kontext(), &Treiber);
    Check_Stahlbetonwand(rec, 4.0, 3.0, kSb_Init, 0, 0, 0, &einzeln, kuvo_test::Test_Kontext(), &Treiber);
    Aufrufe().clear();
    Check_Stahlbetonwand(rec, 4.0, 3.0, 0, c.qa, c.qe, c.H, &r, kuvo_test::Test_Kontext(), &Treiber);
    EXPECT_EQ(Aufrufe().size(), c.calls) << c.qa << " " << c.H;
    const double m = Stahlbetonwand_Biegebeiwert(4.0, 3.0, c.H);
    for (int i = 0; i < kSb_Punkte_L; ++i)
      for (int j = 0; j < kSb_Punkte_H; ++j) {
        const double nyy = Stahlbetonwand_nyy(-c.qa, -c.qe, m, i, j);
        const double nxy = Stahlbetonwand_nxy(4.0, c.H, i);
        Sb_Punktwerte p;
        const int found = Calc_Stahlbetonwand_Punkt(geprueft, 0, 0.0, nyy, nxy, &p, *Get_NAD_EC2_Params(), &Treiber);
        Stahlbetonwand_Punkt_Eintragen(einzeln, i, j, false, found, p, nyy, nxy);
      }
    Stahlbetonwand_Maxima(einzeln, false);
    EXPECT_EQ(r.Zustand, einzeln.Zustand);
    EXPECT_EQ(r.Status_Gesamt, einzeln.Status_Gesamt);
    EXPECT_EQ(std::memcmp(r.Punkt_Status, einzeln.Punkt_Status, sizeof r.Punkt_Status), 0);
    // every double and position from the first field on
    const auto* a = reinterpret_cast<const char*>(&r.nyy_ash_bem);
    const auto* b = reinterpret_cast<const char*>(&einzeln.nyy_ash_bem);
    const std::size_t n = sizeof r - static_cast<std::size_t>(a - reinterpret_cast<const char*>(&r));
    EXPECT_EQ(std::memcmp(a, b, n), 0) << c.qa << " " << c.H << " " << c.versagen;
  }
  EXPECT_DOUBLE_EQ(Stahlbetonwand_nyy(-40, -60, 0.0, 3, 1), -55.0);
}

TEST_F(Stahlbeton_Nachweis, WallWithoutAnchorSwitch) {
  Stahlbeton_Daten rec = Stahlbeton_Record();
  rec.Ankerkraft_berechnen = 0;
  Stahlbetonwand_Result r;
  Check_Stahlbetonwand(rec, 4.0, 3.0, kSb_Init, 0, 0, 0, &r, kuvo_test::Test_Kontext(), &Treiber);
  Check_Stahlbetonwand(rec, 4.0, 3.0, 100, 0.0, 0.0, 100.0, &r, kuvo_test::Test_Kontext(), &Treiber);
  EXPECT_EQ(Aufrufe()[0].code, 41);
  EXPECT_DOUBLE_EQ(r.Z_links, 0.0);
  EXPECT_DOUBLE_EQ(r.Asz_links, 0.0);
  EXPECT_DOUBLE_EQ(r.Z_rechts, 0.0);
}

// A point without design (driver answer 1) sets −1.0 there and Fehler 1,
// which stays for the rest of the run.
TEST_F(Stahlbeton_Nachweis, WallPointWithoutDesign) {
  Stahlbeton_Daten rec = Stahlbeton_Record();
  Stahlbetonwand_Result r;
  Check_Stahlbetonwand(rec, 4.0, 3.0, kSb_Init, 0, 0, 0, &r, kuvo_test::Test_Kontext(), &Treiber);
  g_versagen_nyy = -100.0;  // the foot at the end: nyy = −112.5
  Check_Stahlbetonwand(rec, 4.0, 3.0, 0, 0.0, 0.0, 100.0, &r, kuvo_test::Test_Kontext(), &Treiber);
  EXPECT_EQ(r.Zustand, 1);
  EXPECT_DOUBLE_EQ(r.ash_end[4][2], -1.0);
  EXPECT_DOUBLE_EQ(r.U_sig[4][2], -1.0);
  EXPECT_EQ(r.Pos_ash_end_max.i, 4);
  EXPECT_EQ(r.Pos_ash_end_max.j, 2);
  EXPECT_DOUBLE_EQ(r.ash_end_max, -1.0);
  double a = 7.0;
  EXPECT_DOUBLE_EQ(Get_Stahlbetonwand_MaxAusnutzung(&r, &a, nullptr, nullptr), -1.0);
  EXPECT_DOUBLE_EQ(a, 7.0);
  g_versagen_nyy = -1e9;
  Check_Stahlbetonwand(rec, 4.0, 3.0, 0, 0.0, 0.0, 10.0, &r, kuvo_test::Test_Kontext(), &Treiber);
  EXPECT_EQ(r.Zustand, 1);
}

// EN 1992-1-1 (5.1), (5.2): θi = 1/max(200, 100·√h), ei = θi·h/2
//   h = 4 m: 100·2 = 200 → θi = 1/200, ei = 4/400 = 0.01 m
//   h = 9 m: 100·3 = 300 → θi = 1/300, ei = 9/600 = 0.015 m
//   h = 1 m: θi = 1/200, ei = 0.0025 m (αh ≤ 1)
TEST(Stahlbeton_Stuetze, ImperfectionEccentricity) {
  const struct {
    double h, theta, ei;
  } cases[] = {{4.0, 1.0 / 200.0, 0.01}, {9.0, 1.0 / 300.0, 0.015}, {1.0, 1.0 / 200.0, 0.0025}};
  for (const auto& c : cases) {
    EXPECT_NEAR(Stahlbetonstuetze_theta_i(c.h), c.theta, 1e-15) << c.h;
    EXPECT_NEAR(Stahlbetonstuetze_ei(c.h), c.ei, 1e-15) << c.h;
  }
}

TEST_F(Stahlbeton_Nachweis, ColumnDesign) {
  Stahlbeton_Daten rec = Stahlbeton_Record();
  rec.Stuetze_Grundbewehrung = 4.0;
  Stahlbetonstuetze_Result r;
  EXPECT_EQ(r.Zustand, 1);  // not designed as allocated
  Check_Stahlbetonstuetze(rec, 4.0, kSb_Init, 0.0, &r, kuvo_test::Test_Kontext(), &Treiber);
  EXPECT_EQ(r.Zustand, 0);
  // F = 500 kN: the double answers 5 cm² per face; basic 2 per face.
  Check_Stahlbetonstuetze(rec, 4.0, 0, 500.0, &r, kuvo_test::Test_Kontext(), &Treiber);
  ASSERT_EQ(Aufrufe().size(), 1u);
  const Aufruf& a = Aufrufe()[0];
  EXPECT_EQ(a.kind, 0);
  EXPECT_EQ(a.bauteil.Querschnittsform, 1);
  EXPECT_DOUBLE_EQ(a.bauteil.Abmessung[0], rec.Stuetze_d);
  EXPECT_DOUBLE_EQ(a.bauteil.Abmessung[1], rec.Stuetze_b);
  EXPECT_DOUBLE_EQ(a.bauteil.As_vorh[0], 2.0);
  EXPECT_DOUBLE_EQ(a.bauteil.As_vorh[1], 2.0);
  EXPECT_DOUBLE_EQ(a.bauteil.ei, 0.01);
  EXPECT_DOUBLE_EQ(a.last.Wert[0], -500.0);
  EXPECT_DOUBLE_EQ(r.As_end, 10.0);
  EXPECT_DOUBLE_EQ(r.Nd_bem, -500.0);
  // A smaller second call keeps the total and the force of the first.
  Check_Stahlbetonstuetze(rec, 4.0, 0, 100.0, &r, kuvo_test::Test_Kontext(), &Treiber);
  EXPECT_DOUBLE_EQ(r.As_end, 10.0);
  EXPECT_DOUBLE_EQ(r.Nd_bem, -500.0);
  // F = 0 still runs; the total is never below the basic reinforcement.
  Stahlbetonstuetze_Result r0;
  Check_Stahlbetonstuetze(rec, 4.0, kSb_Init, 0.0, &r0, kuvo_test::Test_Kontext(), &Treiber);
  Check_Stahlbetonstuetze(rec, 4.0, 0, 0.0, &r0, kuvo_test::Test_Kontext(), &Treiber);
  EXPECT_DOUBLE_EQ(r0.As_end, 4.0);
  // The crack check starts from As_bem as its given reinforcement.
  Aufrufe().clear();
  Check_Stahlbetonstuetze(rec, 4.0, 110, 200.0, &r, kuvo_test::Test_Kontext(), &Treiber);
  EXPECT_EQ(Aufrufe()[0].code, 42);
  EXPECT_DOUBLE_EQ(Aufrufe()[0].bauteil.As_vorh[0], 5.0);
  EXPECT_DOUBLE_EQ(r.As_riss, 10.0);
  double As = 0.0;
  EXPECT_DOUBLE_EQ(Get_Stahlbetonstuetze_Bewehrung(&r, &As), 0.0);
  EXPECT_DOUBLE_EQ(As, 10.0);
}

TEST_F(Stahlbeton_Nachweis, CircularColumnPutsBasicReinforcementInFaceTwo) {
  Stahlbeton_Daten rec = Stahlbeton_Record();
  rec.Stuetze_Form = 1;
  rec.Stuetze_b = 0.0;  // not used by a circle
  rec.Stuetze_Grundbewehrung = 6.0;
  Stahlbetonstuetze_Result r;
  Check_Stahlbetonstuetze(rec, 9.0, kSb_Init, 0.0, &r, kuvo_test::Test_Kontext(), &Treiber);
  Check_Stahlbetonstuetze(rec, 9.0, 0, 100.0, &r, kuvo_test::Test_Kontext(), &Treiber);
  ASSERT_EQ(Aufrufe().size(), 1u);
  EXPECT_EQ(Aufrufe()[0].bauteil.Querschnittsform, 4);
  EXPECT_DOUBLE_EQ(Aufrufe()[0].bauteil.Abmessung[1], 0.0);
  EXPECT_DOUBLE_EQ(Aufrufe()[0].bauteil.As_vorh[0], 0.0);
  EXPECT_DOUBLE_EQ(Aufrufe()[0].bauteil.As_vorh[1], 6.0);
  EXPECT_DOUBLE_EQ(Aufrufe()[0].bauteil.ei, 0.015);
  EXPECT_DOUBLE_EQ(r.As_end, 1.0 + 6.0);
}

// An engine failure makes the column not designed for the rest of the run.
TEST(Stahlbeton_Stuetze, FailureStays) {
  Stahlbetonstuetze_Result r;
  r.Zustand = 0;
  const double basic[2] = {0.0, 0.0};
  Btn015_Ergebnis e;
  e.As_1 = e.As_2 = 2.0;
  Stahlbetonstuetze_Auswerten(r, false, 0, e, basic, 300.0);
  EXPECT_DOUBLE_EQ(r.As_end, 4.0);
  e.Flags = kSb_Bit_Max_Bewehrung;
  Stahlbetonstuetze_Auswerten(r, false, 1, e, basic, 400.0);
  EXPECT_EQ(r.Zustand, 1);
  EXPECT_DOUBLE_EQ(r.As_end, -1.0);
  EXPECT_DOUBLE_EQ(r.Nd_bem, -400.0);
  e.Flags = 0;
  e.As_1 = e.As_2 = 9.0;
  Stahlbetonstuetze_Auswerten(r, false, 0, e, basic, 500.0);
  EXPECT_DOUBLE_EQ(r.As_end, -1.0);
  EXPECT_EQ(r.Status, kSb_Bit_Max_Bewehrung);
  EXPECT_DOUBLE_EQ(Get_Stahlbetonstuetze_Bewehrung(&r, nullptr), -1.0);
}

TEST(Stahlbeton_Accessors, WallAnswersItsMaxima) {
  EXPECT_DOUBLE_EQ(Get_Stahlbetonwand_MaxAusnutzung(nullptr, nullptr, nullptr, nullptr), -1.0);
  Stahlbetonwand_Result r;
  r.Zustand = 0;
  r.Umax = 0.42;
  r.ash_end_max = 3.0;
  r.asv_end_max = 4.0;
  double ash = 0, asv = 0, asz = 9;
  EXPECT_DOUBLE_EQ(Get_Stahlbetonwand_MaxAusnutzung(&r, &ash, &asv, &asz), 0.42);
  EXPECT_DOUBLE_EQ(asz, 0.0);  // no anchor computed
  r.Asz_links = 1.5;
  r.Asz_rechts = 2.5;
  Get_Stahlbetonwand_MaxAusnutzung(&r, &ash, &asv, &asz);
  EXPECT_DOUBLE_EQ(ash, 3.0);
  EXPECT_DOUBLE_EQ(asv, 4.0);
  EXPECT_DOUBLE_EQ(asz, 2.5);
}

// The design requests of the calculation reach the module (material code 2):
// a fresh record reads as not designed until the initialising call; the
// column's overview value is its reinforcement accessor.
TEST_F(Stahlbeton_Nachweis, RequestsOfTheCalculation) {
  Objekt* w = Add_Wall(1, 0, 0, 4, 0, MAT_STAHLBETON, 0.24);
  Init_Stahlbeton_Defaults_geprueft(w->Eigenschaften.Stahlbeton);
  w->Eigenschaften.Result = Request_New_Result(*w);
  ASSERT_NE(dynamic_cast<Stahlbetonwand_Result*>(w->Eigenschaften.Result.get()), nullptr);
  EXPECT_DOUBLE_EQ(Request_MaxAusnutzung(*w), -1.0);
  Request_Check_Wand(kuvo_test::Test_Kontext(), *w, 4.0, 3.0, kSb_Init, 0, 0, 0, w->Eigenschaften.Result.get());
  EXPECT_EQ(w->Eigenschaften.Result->Zustand, 0);
  EXPECT_DOUBLE_EQ(Request_MaxAusnutzung(*w), 0.0);

  Objekt* c = Add_Column(2, 1, 1, MAT_STAHLBETON);
  Init_Stahlbeton_Defaults_geprueft(c->Eigenschaften.Stahlbeton);
  c->Eigenschaften.Result = Request_New_Result(*c);
  ASSERT_NE(dynamic_cast<Stahlbetonstuetze_Result*>(c->Eigenschaften.Result.get()), nullptr);
  Request_Check_Stuetze(kuvo_test::Test_Kontext(), *c, 3.0, kSb_Init, 0, c->Eigenschaften.Result.get());
  EXPECT_DOUBLE_EQ(Request_MaxAusnutzung(*c), 0.0);
}

// ---- The side file of partial factors, read once per session -------------------

namespace {

// Test double that takes the factors as the driver does (check code 31)
// and keeps γc and γs of the persistent and transient situation.
std::vector<double>& Gesehen() {
  static std::vector<double> g;
  return g;
}
int BOP_Treiber(Btn015_Lauf& lauf, int kind, int code, int situation, Btn015_Bauteil* b, int faelle,
                Nachweis_Lastfall* lf, Btn015_Ergebnis* e) {
  Sicherheitsbeiwerte f;
  Get_BOP_Sicherheitsbeiwerte(lauf.BOP, 31, &f);
  Gesehen().push_back(f.Wert[2]);
  Gesehen().push_back(f.Wert[3]);
  return Treiber(lauf, kind, code, situation, b, faelle, lf, e);
}

}  // namespace

// The project's "_BOP.EIN" gives γc = 1.4, γs = 1.1 (persistent and
// transient). It is read on the first check of the session; a later change of
// the file does not reach the later checks of walls and columns nor the
// anchor: Z = 112.5 kN, B500: As = 112.5 / (500 / 1.1) · 10 = 2.475 cm²
// (2.5875 with the built-in 1.15, 2.25 with the changed file's 1.0).
TEST_F(Stahlbeton_Nachweis, SideFileFactorsReadOncePerSession) {
  const Stahlbeton_Daten rec = Stahlbeton_Record();  // sets the library up first
  Stahlbeton_Daten geprueft = rec;
  ASSERT_EQ(Check_Stahlbeton_Eingabe(geprueft, 0, 0, nullptr), 0);
  const std::string alt = Get_BemeOps_Dateiname("").value_or("");
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("kuvo_sb_bop_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  Set_BemeOps_Pfad((dir / "HAUS").string().c_str());
  auto schreibe = [&](const char* text) {
    FILE* f = std::fopen((dir / "HAUS_BOP.EIN").string().c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(text, f);
    std::fclose(f);
  };
  Stahlbeton_BOP() = BOP_Sicherheitsbeiwerte{};  // a new session
  Gesehen().clear();
  schreibe("V1\n1.4 1.1\n1.2 1.0\n1.4 1.1\n");
  Sb_Punktwerte p;
  Calc_Stahlbetonwand_Punkt(geprueft, 0, 0.0, -40.0, 10.0, &p, *Get_NAD_EC2_Params(), &BOP_Treiber);
  schreibe("V1\n1.7 1.0\n1.2 1.0\n1.4 1.1\n");
  Calc_Stahlbetonwand_Punkt(geprueft, 0, 0.0, -50.0, 10.0, &p, *Get_NAD_EC2_Params(), &BOP_Treiber);
  Stahlbetonstuetze_Result r;
  Check_Stahlbetonstuetze(rec, 4.0, kSb_Init, 0.0, &r, kuvo_test::Test_Kontext(), &BOP_Treiber);
  Check_Stahlbetonstuetze(rec, 4.0, 0, 500.0, &r, kuvo_test::Test_Kontext(), &BOP_Treiber);
  ASSERT_GE(Gesehen().size(), 6u);
  for (std::size_t i = 0; i + 1 < Gesehen().size(); i += 2) {
    EXPECT_DOUBLE_EQ(Gesehen()[i], 1.4) << "call " << i / 2;
    EXPECT_DOUBLE_EQ(Gesehen()[i + 1], 1.1) << "call " << i / 2;
  }
  EXPECT_NEAR(Calc_Anker_Bewehrung(rec, 112.5, 0, kuvo_test::Test_Kontext()), 2.475, 1e-9);
  Set_BemeOps_Pfad(alt.c_str());
  std::filesystem::remove_all(dir);
  Stahlbeton_BOP() = BOP_Sicherheitsbeiwerte{};
}
