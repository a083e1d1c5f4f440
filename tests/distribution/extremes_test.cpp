// Extremes per action and over all actions, checked against values worked
// by hand.
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "calc_fixture.h"
#include "distribution/extremes.h"

using namespace kuvo;
using kuvo_test::Calc_Test;

namespace {

Einwirkung* Action(int type, int superposition, double gamma_sup, double gamma_inf, double psi0 = 1.0,
                   double psi1 = 1.0, double psi2 = 1.0) {
  return kuvo_test::Factor_Action(type, superposition, gamma_sup, gamma_inf, psi0, psi1, psi2);
}

// Load case with the per-wall load (qa, qe, H) on the object at position j.
Lastfall* Case(Einwirkung* e, size_t j, double qa, double qe, double H) {
  Lastfall* l = New_Lastfall(LFA_NORMAL, e);
  l->wandlasten.at(j).qa = qa;
  l->wandlasten.at(j).qe = qe;
  l->wandlasten.at(j).H = H;
  return l;
}

}  // namespace

TEST_F(Calc_Test, LoadComponentsOfTheWorkedExample) {
  // L 2, h 2.75, qa 10, qe 20, H 5, a = 0.25:
  // V = 30; Ma = 5·2.75 + (10 + 40)·4/6 = 47.083; Me = (20 + 20)·4/6 − 13.75 = 12.917;
  // Va = (10 + 10·0.25/4)·0.25 − 13.75/2 = −4.219; Ve = (20 − 10·0.25/4)·0.25 + 6.875 = 11.719.
  const Komponenten v = Calc_Load_Components(10, 20, 5, 2.0, 2.75, false);
  EXPECT_DOUBLE_EQ(v[K_QA], 10.0);
  EXPECT_DOUBLE_EQ(v[K_QE], 20.0);
  EXPECT_DOUBLE_EQ(v[K_H], 5.0);
  EXPECT_NEAR(v[K_V], 30.0, 1e-12);
  EXPECT_NEAR(v[K_MA], 47.0833333, 1e-6);
  EXPECT_NEAR(v[K_ME], 12.9166667, 1e-6);
  EXPECT_NEAR(v[K_VA], -4.21875, 1e-9);
  EXPECT_NEAR(v[K_VE], 11.71875, 1e-9);
  // Columns: only the force, no division by their length 0.
  const Komponenten c = Calc_Load_Components(-40, 0, 0, 0.0, 2.75, true);
  EXPECT_DOUBLE_EQ(c[K_QA], -40.0);
  EXPECT_DOUBLE_EQ(c[K_V], -40.0);
  for (int i : {K_QE, K_H, K_MA, K_ME, K_VA, K_VE}) EXPECT_EQ(c[static_cast<size_t>(i)], 0.0);
}

TEST_F(Calc_Test, EdgeWidth) {
  const struct { double L, a; } cases[] = {{0.3, 0.1}, {0.5, 0.5 / 3}, {0.51, 0.25}, {4.0, 0.25}};
  for (const auto& c : cases) EXPECT_NEAR(Edge_Width(c.L), c.a, 1e-12) << c.L;
}

TEST_F(Calc_Test, LoadCaseTerms) {
  struct Case {
    const char* start;
    double factor;
    int number;
    int append;
    const char* expected;
  };
  const Case cases[] = {
      {"aus Lastfall:\n", 1.0, 3, 1, "aus Lastfall:\n[3]"},
      {"aus Lastfall:\n[3]", 1.35, 4, 1, "aus Lastfall:\n[3] + 1.35*[4]"},
      {"aus Lastfall:\n", 1.5, 2, 1, "aus Lastfall:\n1.50*[2]"},
      {"aus Lastfall:\n[3] + [4]", 1.0, 7, 0, "aus Lastfall:\n[7]"},
      {"aus Lastfall:\n[3]", 0.0, 7, 1, "aus Lastfall:\n[3]"},
  };
  for (const Case& c : cases) {
    Text t = std::string(c.start);
    Append_LoadCase_Term(t, c.factor, c.number, c.append);
    EXPECT_EQ(*t, c.expected);
  }
  Text none;
  Append_LoadCase_Term(none, 1.0, 3, 1);
  EXPECT_FALSE(none.has_value());
}

TEST_F(Calc_Test, TieRules) {
  struct Case {
    int isMax;
    double current, candidate;
    int component;
    double currentH, candidateH;
    int expected;
  };
  const Case cases[] = {
      {1, 10.0, 10.0, K_QA, 5.0, 3.0, 1},     // max qa: smaller H wins
      {1, 10.0, 10.0, K_QA, 3.0, 5.0, 0},
      {1, 10.0, 9.995, K_QA, 5.0, 3.0, 1},    // within 0.1 % below
      {1, 10.0, 9.98, K_QA, 5.0, 3.0, 0},     // outside 0.1 %
      {1, 10.0, 10.0, K_QE, 3.0, 5.0, 1},     // max qe: larger H wins
      {0, -10.0, -10.0, K_QA, 3.0, 5.0, 1},   // min qa: larger H wins
      {0, -10.0, -10.0, K_QE, 5.0, 3.0, 1},   // min qe: smaller H wins
      {1, 10.0, 10.0, K_H, 10.0, 10.0, 0},    // other components never
      {1, 0.0, 0.0, K_QA, 5.0, 3.0, 0},       // candidate exactly 0
  };
  for (const Case& c : cases)
    EXPECT_EQ(Prefer_On_Tie(c.isMax, c.current, c.candidate, c.component, c.currentH, c.candidateH), c.expected)
        << c.isMax << " " << c.candidate << " " << c.component;
}

TEST_F(Calc_Test, PerActionFactorSetsAndTexts) {
  Basics().Hoehe_Wand = 2.75;
  Wall(1, 0, 0, 2, 0);
  Wall(2, 0, 3, 2, 3);
  Column(3, 5, 5);
  // Variable action "additiv", γ 1.5 / 0.5: case 1 raises qa by 4, case 2 lowers it by 2.
  Einwirkung* q = Action(EWT_VERAENDERLICH, 0, 1.5, 0.5);
  Case(q, 0, 4, 4, 0);
  Case(q, 0, -2, -2, 0);
  // Permanent action "additiv": every case counts with 1.0 in k, so a maximum can be negative.
  Einwirkung* g = Action(EWT_STAENDIG, 0, 1.35, 1.0);
  Case(g, 1, -3, -3, 0);
  Case(g, 1, -1, -1, 0);
  ASSERT_EQ(Calc_Extremes_of_Einwirkung(), 1);
  const Einwirkung_Extremes& xq = *q->extremes;
  // k: max qa = 4 (case 2 with factor 0); d: 1.5·4 + 0.5·(−2) = 5.
  EXPECT_DOUBLE_EQ(xq.extremes_k[0].maxRow[K_QA][K_QA], 4.0);
  EXPECT_EQ(*xq.extremes_k[0].Max_Text(K_QA), "aus Lastfall:\n[1]");
  EXPECT_DOUBLE_EQ(xq.extremes_d[0].maxRow[K_QA][K_QA], 5.0);
  EXPECT_EQ(*xq.extremes_d[0].Max_Text(K_QA), "aus Lastfall:\n1.50*[1] + 0.50*[2]");
  // k min qa = −2; d min qa = 0.5·4 + 1.5·(−2) = −1.
  EXPECT_DOUBLE_EQ(xq.extremes_k[0].minRow[K_QA][K_QA], -2.0);
  EXPECT_DOUBLE_EQ(xq.extremes_d[0].minRow[K_QA][K_QA], -1.0);
  // EQU of a variable action uses γ: same as d.
  EXPECT_DOUBLE_EQ(xq.Equ_Records()[0].maxRow[K_QA][K_QA], 5.0);
  const Einwirkung_Extremes& xg = *g->extremes;
  EXPECT_DOUBLE_EQ(xg.extremes_k[1].maxRow[K_QA][K_QA], -4.0);
  // EQU of a permanent action: 1.1 unfavourable, 0.9 favourable: max qa = 0.9·(−4) = −3.6.
  EXPECT_NEAR(xg.Equ_Records()[1].maxRow[K_QA][K_QA], -3.6, 1e-12);
  EXPECT_NEAR(xg.Equ_Records()[1].minRow[K_QA][K_QA], -4.4, 1e-12);
  // Wall 2 gets nothing from q: its entries are flagged (terms with 0 loads
  // still count in "additiv") — but for an action without load cases every
  // text is null and every flag 0.
  Einwirkung* empty = Action(EWT_VERAENDERLICH, 0, 1.5, 0.0);
  ASSERT_EQ(Calc_Extremes_of_Einwirkung(), 1);
  for (const Objekt_Extremes& r : empty->extremes->extremes_d) {
    for (int e = 0; e < 16; ++e) {
      EXPECT_EQ(r.flag[static_cast<size_t>(e)], 0);
      EXPECT_FALSE(r.Has_Entry_Text(e));
    }
    EXPECT_EQ(r.maxRow[K_QA][K_QA], 0.0);
  }
}

TEST_F(Calc_Test, AlternativeTiesAndGrouping) {
  Wall(1, 0, 0, 2, 0);
  Wall(2, 0, 3, 2, 3);
  Wall(3, 5, 0, 5, 2);
  Einwirkung* w = Action(EWT_VERAENDERLICH, 1, 1.5, 0.0);
  Case(w, 0, 10, 0, 8);   // case 1
  Case(w, 0, 10, 0, 2);   // case 2: equal qa, smaller H → wins max qa
  Case(w, 0, 5, 0, 8);    // case 3: equal H to case 1 → max H stays with case 1
  ASSERT_EQ(Calc_Extremes_of_Einwirkung(), 1);
  const Objekt_Extremes& r = w->extremes->extremes_k[0];
  EXPECT_EQ(*r.Max_Text(K_QA), "aus Lastfall:\n[2]");
  EXPECT_DOUBLE_EQ(r.maxRow[K_QA][K_H], 2.0);
  EXPECT_EQ(*r.Max_Text(K_H), "aus Lastfall:\n[1]");
  // Rows start at 0: no load case lowers qa below 0, so min qa has no text.
  EXPECT_FALSE(r.Min_Text(K_QA).has_value());
  EXPECT_EQ(r.minRow[K_QA][K_QA], 0.0);
  // Grouping by equal texts (h 2.75, L 2, a 0.25): case 1 gives max H, max V
  // (tie, stays), max Ma = 22 + 6.667 and max Ve = 0.156 + 11; case 2 max qa
  // and max Me = 13.333 − 5.5; case 3 min Me = 6.667 − 22 and min Va
  // = 1.172 − 11. Each group is checked once, under the first entry.
  EXPECT_EQ(*r.Max_Text(K_V), "aus Lastfall:\n[1]");
  EXPECT_EQ(r.flag[K_QA], 1);
  EXPECT_EQ(*r.Label(K_QA), "max qa,\nmax Me");
  EXPECT_EQ(r.flag[K_ME], 0);
  EXPECT_EQ(r.flag[K_H], 1);
  EXPECT_EQ(*r.Label(K_H), "max H,\nmax V,\nmax Ma,\nmax Ve");
  for (int e : {int{K_V}, int{K_MA}, int{K_VE}}) EXPECT_EQ(r.flag[static_cast<size_t>(e)], 0) << e;
  EXPECT_EQ(r.flag[8 + K_ME], 1);
  EXPECT_EQ(*r.Label(8 + K_ME), "min Me,\nmin Va");
  EXPECT_EQ(r.flag[8 + K_VA], 0);
  EXPECT_FALSE(r.Max_Text(K_QE).has_value());  // all qe are 0: a tie on 0 never enters
  EXPECT_FALSE(r.Label(K_V).has_value());
}

TEST_F(Calc_Test, CombinationOverActionsWorkedExample) {
  // SUV with G (qa 10, γ 1.35), Q (qa 4, γ 1.5, ψ0 0.7), W (qa 2, γ 1.5, ψ0 0.6):
  // baseline 13.5; leading Q: 13.5 + 6.0 + 0.6·3.0 = 21.3; leading W: 13.5 + 0.7·6 + 3 = 20.7.
  Wall(1, 0, 0, 2, 0);
  Wall(2, 0, 3, 2, 3);
  Wall(3, 5, 0, 5, 2);
  Einwirkung* G = Action(EWT_STAENDIG, 0, 1.35, 1.0);
  Case(G, 0, 10, 0, 0);
  Einwirkung* Q = Action(EWT_VERAENDERLICH, 0, 1.5, 0.0, 0.7);
  Case(Q, 0, 4, 0, 0);
  Einwirkung* W = Action(EWT_VERAENDERLICH, 0, 1.5, 0.0, 0.6);
  Case(W, 0, 2, 0, 0);
  ASSERT_EQ(Calc_Extremes_of_Einwirkung(), 1);
  ASSERT_EQ(Calc_Extremes_of_All(), 1);
  const auto* suv = Get_Situation_Extremes(SIT_SUV);
  ASSERT_NE(suv, nullptr);
  const Objekt_Extremes& r = (*suv)[0];
  EXPECT_NEAR(r.maxRow[K_QA][K_QA], 21.3, 1e-9);
  EXPECT_EQ(*r.Max_Text(K_QA), "aus Lastfall:\n1.00 * ( 1.35*[1] )\n + 1.00 * ( 1.50*[2] )\n + 0.60 * ( 1.50*[3] )\n");
  // Rare combination with characteristic values: 10 + 4 + 0.6·2 = 15.2 (leading Q).
  EXPECT_NEAR((*Get_Situation_Extremes(SIT_GBSL))[0].maxRow[K_QA][K_QA], 15.2, 1e-9);
  // Quasi-permanent: every action with ψ2 = 1 here: 16.
  EXPECT_NEAR((*Get_Situation_Extremes(SIT_GBQS))[0].maxRow[K_QA][K_QA], 16.0, 1e-9);
  // No timber, no accidental or earthquake action: those arrays are absent.
  for (int s : {0, 1, 2, 3, 4, int{SIT_AG}, int{SIT_EB}, int{SIT_EQU}}) EXPECT_EQ(Get_Situation_Extremes(s), nullptr) << s;
}

TEST_F(Calc_Test, OverlongActionTextStillNamesTheAction) {
  // An action whose text exceeds 860 characters (many load cases): its
  // values count, and the combination text names it instead of silently
  // leaving it out.
  Wall(1, 0, 0, 2, 0);
  Wall(2, 0, 3, 2, 3);
  Wall(3, 5, 0, 5, 2);
  Einwirkung* Q = Action(EWT_VERAENDERLICH, 0, 1.5, 0.0, 0.7);
  for (int i = 0; i < 120; ++i) Case(Q, 0, 1, 0, 0);  // qa 120 in total
  ASSERT_EQ(Calc_Extremes_of_Einwirkung(), 1);
  ASSERT_GT(Q->extremes->extremes_d[0].Max_Text(K_QA)->size(), 860u);
  ASSERT_EQ(Calc_Extremes_of_All(), 1);
  const Objekt_Extremes& r = (*Get_Situation_Extremes(SIT_SUV))[0];
  EXPECT_NEAR(r.maxRow[K_QA][K_QA], 180.0, 1e-9);
  EXPECT_EQ(*r.Max_Text(K_QA), "aus Lastfall:\n1.00 * ( Einwirkung " + Q->display_text + " )\n");
}

TEST_F(Calc_Test, ExtremesFailOnMismatchedWallLoads) {
  Wall(1, 0, 0, 2, 0);
  Wall(2, 0, 3, 2, 3);
  Wall(3, 5, 0, 5, 2);
  Einwirkung* Q = Action(EWT_VERAENDERLICH, 0, 1.5, 0.0);
  Lastfall* l = Case(Q, 0, 1, 0, 0);
  Wall(4, 7, 0, 7, 2);  // the load case now has one load too few
  EXPECT_EQ(Calc_Extremes_of_Einwirkung(), 0);
  l->wandlasten.clear();
  l->has_wandlasten = false;
  EXPECT_EQ(Calc_Extremes_of_Einwirkung(), 0);
}

TEST_F(Calc_Test, CornerDisplacementsPerActionAndCombined) {
  // Corner 0: G (permanent, additiv) ux 2 mm and 1 mm → 3 mm in both rows;
  // Q (variable, alternativ, ψ2 0.3, ψ1 0.5, ψ0 0.7) ux 4 mm or −6 mm.
  Wall(1, 0, 0, 2, 0);
  Wall(2, 0, 3, 2, 3);
  Wall(3, 5, 0, 5, 2);
  Einwirkung* G = Action(EWT_STAENDIG, 0, 1.35, 1.0);
  Case(G, 0, 0, 0, 0)->corner_deformations[0] = {0.002, 0, 0};
  Case(G, 0, 0, 0, 0)->corner_deformations[0] = {0.001, 0, 0};
  Einwirkung* Q = Action(EWT_VERAENDERLICH, 1, 1.5, 0.0, 0.7, 0.5, 0.3);
  Case(Q, 0, 0, 0, 0)->corner_deformations[0] = {0.004, 0, 0};
  Case(Q, 0, 0, 0, 0)->corner_deformations[0] = {-0.006, 0, 0};
  ASSERT_EQ(Calc_Extremes_of_Einwirkung(), 1);
  const Eckpunkt_Extremes& g = G->extremes->corner_extremes[0];
  EXPECT_NEAR(g.max[0][0], 0.003, 1e-15);
  EXPECT_NEAR(g.min[0][0], 0.003, 1e-15);
  EXPECT_EQ(*g.maxText[0], "aus Lastfall:\n[1] + [2]");
  const Eckpunkt_Extremes& q = Q->extremes->corner_extremes[0];
  EXPECT_NEAR(q.max[0][0], 0.004, 1e-15);
  EXPECT_NEAR(q.min[0][0], -0.006, 1e-15);
  EXPECT_EQ(*q.minText[0], "aus Lastfall:\n[4]");
  ASSERT_EQ(Calc_Extremes_of_All(), 1);
  // Quasi-permanent: 3 + 0.3·4 = 4.2 mm and 3 − 0.3·6 = 1.2 mm; frequent
  // (Q leading ψ1): 3 + 0.5·4 = 5; rare: 3 + 4 = 7 and 3 − 6 = −3.
  EXPECT_NEAR(Get_Deformation_Extremes(0, 0).max[0][0], 0.0042, 1e-12);
  EXPECT_NEAR(Get_Deformation_Extremes(0, 0).min[0][0], 0.0012, 1e-12);
  EXPECT_NEAR(Get_Deformation_Extremes(1, 0).max[0][0], 0.005, 1e-12);
  EXPECT_NEAR(Get_Deformation_Extremes(2, 0).max[0][0], 0.007, 1e-12);
  EXPECT_NEAR(Get_Deformation_Extremes(2, 0).min[0][0], -0.003, 1e-12);
  EXPECT_EQ(*Get_Deformation_Extremes(2, 0).maxText[0],
            "aus Lastfall:\n1.00 * ( [1] + [2] )\n + 1.00 * ( [3] )\n");
}

TEST_F(Calc_Test, DesignSituationsAndServiceabilityCombinations) {
  // One wall gets qa from five "additiv" actions, one load case each:
  //   G  type 0, γ 1.35/1.0, ψ 1,             KLED 0: qa 10 (d 13.5)
  //   Q  type 1, γ 1.5/0,  ψ 0.7/0.5/0.3 ψE 0.3, KLED 2: qa 4  (d 6)
  //   S  type 1, γ 1.5/0,  ψ 0.5/0.2/0.0 ψE 0,   KLED 3: qa 6  (d 9)
  //   A  type 5, γ 1/1,    ψ 1,             KLED 5: qa 20
  //   E  type 6, γ 1/1,    ψ 1,             KLED 5: qa 30
  // The first wall is a timber wall, so the KLED situations and EQU are formed.
  Wall(1, 0, 0, 2, 0)->Eigenschaften.Material = MAT_HOLZ;
  Wall(2, 0, 3, 2, 3);
  Wall(3, 5, 0, 5, 2);
  auto make = [](int type, double gs, double gi, double p0, double p1, double p2, double pE, int kled) {
    Einwirkung* e = Action(type, 0, gs, gi, p0, p1, p2);
    e->psiE = pE;
    e->kled = kled;
    return e;
  };
  Case(make(EWT_STAENDIG, 1.35, 1.0, 1, 1, 1, 1, 0), 0, 10, 0, 0);
  Case(make(EWT_VERAENDERLICH, 1.5, 0.0, 0.7, 0.5, 0.3, 0.3, 2), 0, 4, 0, 0);
  Case(make(EWT_VERAENDERLICH, 1.5, 0.0, 0.5, 0.2, 0.0, 0.0, 3), 0, 6, 0, 0);
  Case(make(EWT_SONDERLAST, 1.0, 1.0, 1, 1, 1, 1, 5), 0, 20, 0, 0);
  Case(make(EWT_ERDBEBEN, 1.0, 1.0, 1, 1, 1, 1, 5), 0, 30, 0, 0);
  ASSERT_EQ(Calc_Extremes_of_Einwirkung(), 1);
  ASSERT_EQ(Calc_Extremes_of_All(), 1);
  struct Situation_Case {
    int s;
    double max_qa, min_qa;
  };
  const Situation_Case cases[] = {
      // KLED ≤ 0 and ≤ 1: only G, 13.5; the minimum takes γ_inf: 1.0·10.
      {0, 13.5, 10.0},
      {1, 13.5, 10.0},
      // KLED ≤ 2: S (kurz) is left out: 13.5 + 6 = 19.5.
      {2, 19.5, 10.0},
      // KLED ≤ 3 and SUV (EN 1990, Eq. (6.10)): leading Q 13.5 + 6 + 0.5·9 = 24.0,
      // leading S 13.5 + 0.7·6 + 9 = 26.7; A and E take no part.
      {3, 26.7, 10.0},
      {4, 26.7, 10.0},
      {SIT_SUV, 26.7, 10.0},
      // AG (Eq. (6.11b)): G + A + ψ1·leading + ψ2·others:
      // leading Q 10 + 20 + 0.5·4 + 0·6 = 32.0, leading S 10 + 20 + 0.2·6 + 0.3·4 = 32.4.
      {SIT_AG, 32.4, 10.0},
      // EB (Eq. (6.12b)): G + A_Ed + ψE·Q: 10 + 30 + 0.3·4 + 0·6 = 41.2.
      {SIT_EB, 41.2, 10.0},
      // Quasi-permanent: 10 + 0.3·4 = 11.2; frequent: leading S 10 + 0.2·6 + 0.3·4 = 12.4
      // (leading Q 10 + 2 = 12); rare: leading S 10 + 0.7·4 + 6 = 18.8 (leading Q 17).
      {SIT_GBQS, 11.2, 10.0},
      {SIT_GBHF, 12.4, 10.0},
      {SIT_GBSL, 18.8, 10.0},
      // EQU: G with 1.1 (11), minimum with 0.9 (9): leading S 11 + 0.7·6 + 9 = 24.2.
      {SIT_EQU, 24.2, 9.0},
  };
  for (const Situation_Case& c : cases) {
    SCOPED_TRACE(c.s);
    const auto* arr = Get_Situation_Extremes(c.s);
    ASSERT_NE(arr, nullptr);
    EXPECT_NEAR((*arr)[0].maxRow[K_QA][K_QA], c.max_qa, 1e-9);
    EXPECT_NEAR((*arr)[0].minRow[K_QA][K_QA], c.min_qa, 1e-9);
  }
}

TEST_F(Calc_Test, AccidentalAndEarthquakeActionsCountWithoutAVariableAction) {
  // Only a permanent action G and an accidental action A (or an earthquake
  // action E), no variable action that could lead:
  //   accidental situation, EN 1990 Eq. (6.11b): G + A_d = 10 + 20 = 30 (not G alone);
  //   earthquake situation, Eq. (6.12b): G + A_Ed = 10 + 30 = 40;
  //   corner displacement in the earthquake situation: G 1 mm + E ±5 mm → max 6 mm, min -4 mm.
  Wall(1, 0, 0, 2, 0);
  Wall(2, 0, 3, 2, 3);
  Wall(3, 5, 0, 5, 2);
  Einwirkung* G = Action(EWT_STAENDIG, 0, 1.35, 1.0);
  Case(G, 0, 10, 0, 0)->corner_deformations[0] = {0.001, 0, 0};
  Einwirkung* A = Action(EWT_SONDERLAST, 0, 1.0, 1.0);
  Case(A, 0, 20, 0, 0);
  ASSERT_EQ(Calc_Extremes_of_Einwirkung(), 1);
  ASSERT_EQ(Calc_Extremes_of_All(), 1);
  const auto* ag = Get_Situation_Extremes(SIT_AG);
  ASSERT_NE(ag, nullptr);
  EXPECT_NEAR((*ag)[0].maxRow[K_QA][K_QA], 30.0, 1e-9);
  EXPECT_EQ(*(*ag)[0].Max_Text(K_QA), "aus Lastfall:\n1.00 * ( [1] )\n + 1.00 * ( [2] )\n");
  // The accidental action takes no part in the other situations.
  EXPECT_NEAR((*Get_Situation_Extremes(SIT_SUV))[0].maxRow[K_QA][K_QA], 13.5, 1e-9);
  EXPECT_NEAR((*Get_Situation_Extremes(SIT_GBSL))[0].maxRow[K_QA][K_QA], 10.0, 1e-9);

  SetUp();
  Wall(1, 0, 0, 2, 0);
  Wall(2, 0, 3, 2, 3);
  Wall(3, 5, 0, 5, 2);
  G = Action(EWT_STAENDIG, 0, 1.35, 1.0);
  Case(G, 0, 10, 0, 0)->corner_deformations[0] = {0.001, 0, 0};
  Einwirkung* E = Action(EWT_ERDBEBEN, 1, 1.0, 1.0);
  Case(E, 0, 30, 0, 0)->corner_deformations[0] = {0.005, 0, 0};
  Case(E, 0, -30, 0, 0)->corner_deformations[0] = {-0.005, 0, 0};
  ASSERT_EQ(Calc_Extremes_of_Einwirkung(), 1);
  ASSERT_EQ(Calc_Extremes_of_All(), 1);
  EXPECT_NEAR((*Get_Situation_Extremes(SIT_EB))[0].maxRow[K_QA][K_QA], 40.0, 1e-9);
  EXPECT_NEAR((*Get_Situation_Extremes(SIT_EB))[0].minRow[K_QA][K_QA], -20.0, 1e-9);
  EXPECT_NEAR(Get_Deformation_Extremes(3, 0).max[0][0], 0.006, 1e-12);
  EXPECT_NEAR(Get_Deformation_Extremes(3, 0).min[0][0], -0.004, 1e-12);
  EXPECT_EQ(*Get_Deformation_Extremes(3, 0).maxText[0], "aus Lastfall:\n1.00 * ( [1] )\n + 1.00 * ( [2] )\n");
  // The serviceability combinations hold G alone: the earthquake takes no part there.
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(Get_Deformation_Extremes(c, 0).max[0][0], 0.001, 1e-12) << c;
}

TEST_F(Calc_Test, EarthquakeSituationTakesPsi2NotTheReducedPsiE) {
  // Office load Q (ψ2 0.3) in a 5-storey building under the Eurocodes: the
  // storey factor φ = 0.76 gives ψE = 0.228 for the seismic masses only
  // (EN 1998-1, 4.2.4). The earthquake situation combines with ψ2
  // (EN 1990, Eq. 6.12b): G + A_Ed + ψ2·Q = 10 + 30 + 0.3·4 = 41.2, not
  // 10 + 30 + 0.228·4 = 40.912; the earthquake deformation combination
  // likewise: 1 + 5 + 0.3·2 = 6.6 mm.
  Wall(1, 0, 0, 2, 0);
  Wall(2, 0, 3, 2, 3);
  Wall(3, 5, 0, 5, 2);
  Case(Action(EWT_STAENDIG, 0, 1.35, 1.0), 0, 10, 0, 0)->corner_deformations[0] = {0.001, 0, 0};
  Einwirkung* Q = Action(EWT_VERAENDERLICH, 0, 1.5, 0.0, 0.7, 0.5, 0.3);
  // What the automatic factors give it: the annex's earthquake ψ2 0.3 and
  // the storey-reduced ψE 0.3·0.76 = 0.228.
  Q->factors_auto = 1;
  Q->psi2E = 0.3;
  Q->psiE = 0.228;
  Case(Q, 0, 4, 0, 0)->corner_deformations[0] = {0.002, 0, 0};
  Einwirkung* E = Action(EWT_ERDBEBEN, 1, 1.0, 1.0);
  Case(E, 0, 30, 0, 0)->corner_deformations[0] = {0.005, 0, 0};
  Case(E, 0, -30, 0, 0)->corner_deformations[0] = {-0.005, 0, 0};
  ASSERT_EQ(Calc_Extremes_of_Einwirkung(), 1);
  ASSERT_EQ(Calc_Extremes_of_All(), 1);
  EXPECT_NEAR((*Get_Situation_Extremes(SIT_EB))[0].maxRow[K_QA][K_QA], 41.2, 1e-9);
  EXPECT_NEAR(Get_Deformation_Extremes(3, 0).max[0][0], 0.0066, 1e-12);
}

TEST_F(Calc_Test, FactorTextsFormatTwoDecimalsOncePerFactor) {
  // "%.2f" rounds the exact binary value: 1.005 is stored as 1.00499999…,
  // 2.675 as 2.67499999…; 0.125 is exact and rounds to even; −0.0 keeps
  // its sign. A factor asked again answers the same text.
  const struct {
    double factor;
    const char* text;
  } kCases[] = {{1.35, "1.35"}, {1.005, "1.00"}, {2.675, "2.67"}, {0.125, "0.12"},
                {-0.0, "-0.00"}, {0.0, "0.00"},  {1.5, "1.50"},   {1.35, "1.35"}};
  for (const auto& c : kCases) EXPECT_EQ(Factor_Text(c.factor), c.text) << c.factor;
}

TEST_F(Calc_Test, DeletingAnActionDropsTheCombinationsUntilTheNextCalculation) {
  // The combination texts are formed from the actions' own records where
  // they are shown; once an action is deleted its records are gone, so the
  // combinations count as not formed until the storey is calculated again.
  Wall(1, 0, 0, 2, 0);
  Wall(2, 0, 3, 2, 3);
  Wall(3, 5, 0, 5, 2);
  Einwirkung* G = Action(EWT_STAENDIG, 0, 1.35, 1.0);
  Case(G, 0, 10, 0, 0);
  Einwirkung* Q = Action(EWT_VERAENDERLICH, 0, 1.5, 0.0, 0.7);
  Case(Q, 0, 4, 0, 0);
  ASSERT_EQ(Calc_Extremes_of_Einwirkung(), 1);
  ASSERT_EQ(Calc_Extremes_of_All(), 1);
  ASSERT_NE(Get_Situation_Extremes(SIT_SUV), nullptr);
  EXPECT_EQ(*(*Get_Situation_Extremes(SIT_SUV))[0].Max_Text(K_QA),
            "aus Lastfall:\n1.00 * ( 1.35*[1] )\n + 1.00 * ( 1.50*[2] )\n");
  Delete_Einwirkung(Q);
  EXPECT_EQ(Get_Situation_Extremes(SIT_SUV), nullptr);
  ASSERT_EQ(Calc_Extremes_of_Einwirkung(), 1);
  ASSERT_EQ(Calc_Extremes_of_All(), 1);
  ASSERT_NE(Get_Situation_Extremes(SIT_SUV), nullptr);
  EXPECT_EQ(*(*Get_Situation_Extremes(SIT_SUV))[0].Max_Text(K_QA), "aus Lastfall:\n1.00 * ( 1.35*[1] )\n");
}

namespace {

// Every value and text of the situations and of each action's EQU records,
// for comparing a calculation with one on nothing kept.
std::string Snapshot() {
  std::string out;
  auto dump = [&out](const std::string& name, const Extremes_Array& arr) {
    out += "## " + name + "\n";
    char buf[64];
    for (const Objekt_Extremes& r : arr) {
      for (size_t i = 0; i < 8; ++i)
        for (size_t c = 0; c < 8; ++c) {
          std::snprintf(buf, sizeof buf, "%.17g %.17g ", r.maxRow[i][c], r.minRow[i][c]);
          out += buf;
        }
      for (int e = 0; e < 16; ++e) {
        out += std::to_string(r.flag[static_cast<size_t>(e)]) + " " + r.Entry_Text(e).value_or("-") + " " +
               r.Label(e).value_or("-") + "\n";
      }
    }
  };
  for (int s = 0; s < 12; ++s)
    if (const auto* arr = Get_Situation_Extremes(s)) dump("situation " + std::to_string(s), *arr);
  for (Einwirkung* e = Get_Loadstructure().head; e != nullptr; e = e->next)
    dump("equ " + std::to_string(e->number), Get_Einwirkung_Extremes(*e).Equ_Records());
  return out;
}

std::string Fresh_Snapshot() {
  Release_All_Extremes();
  EXPECT_EQ(Calc_Extremes_of_Einwirkung(), 1);
  EXPECT_EQ(Calc_Extremes_of_All(), 1);
  return Snapshot();
}

}  // namespace

TEST_F(Calc_Test, DurationClassesWithoutActionsAndSharedEquRecords) {
  // Timber wall 1 (the duration-class situations are formed), G qa 10
  // (γ 1.35, class 0), Q qa 4 (γ 1.5, ψ0 0.7, class 2):
  //   classes 0 and 1: G alone, 1.35·10 = 13.5; classes 2..4: 13.5 + 1.5·4 = 19.5.
  // Then W qa 2 (γ 1.5, ψ0 0.6, class 1) is added:
  //   class 0: 13.5; class 1: 13.5 + 1.5·2 = 16.5;
  //   classes 2..4: leading Q 13.5 + 6 + 0.6·3 = 21.3 (leading W: 13.5 + 0.7·6 + 3 = 20.7).
  // Then Q becomes permanent (EQU 1.1 / 0.9 instead of γ 1.5 / 0):
  //   EQU max qa of Q's own records: 1.1·4 = 4.4 (before: 1.5·4 = 6).
  Objekt* timber = Wall(1, 0, 0, 2, 0);
  timber->Eigenschaften.Material = MAT_HOLZ;
  Wall(2, 0, 3, 2, 3);
  Objekt* wall3 = Wall(3, 5, 0, 5, 2);
  Einwirkung* G = Action(EWT_STAENDIG, 0, 1.35, 1.0);
  G->kled = 0;
  Case(G, 0, 10, 0, 0);
  Einwirkung* Q = Action(EWT_VERAENDERLICH, 0, 1.5, 0.0, 0.7);
  Q->kled = 2;
  Case(Q, 0, 4, 0, 0);
  // Calculates with what is kept and checks max qa of wall 1 per class.
  auto calculate = [](const std::array<double, 5>& expected) {
    ASSERT_EQ(Calc_Extremes_of_Einwirkung(), 1);
    ASSERT_EQ(Calc_Extremes_of_All(), 1);
    for (int s = 0; s < 5; ++s) {
      ASSERT_NE(Get_Situation_Extremes(s), nullptr) << s;
      EXPECT_NEAR((*Get_Situation_Extremes(s))[0].maxRow[K_QA][K_QA], expected[static_cast<size_t>(s)], 1e-9) << s;
    }
  };
  calculate({13.5, 13.5, 19.5, 19.5, 19.5});
  EXPECT_NEAR(Q->extremes->Equ_Records()[0].maxRow[K_QA][K_QA], 6.0, 1e-12);
  const std::string kept1 = Snapshot();
  EXPECT_EQ(kept1, Fresh_Snapshot());

  Einwirkung* W = Action(EWT_VERAENDERLICH, 0, 1.5, 0.0, 0.6);
  W->kled = 1;
  Case(W, 0, 2, 0, 0);
  calculate({13.5, 16.5, 21.3, 21.3, 21.3});
  const std::string kept2 = Snapshot();
  EXPECT_NE(kept2, kept1);
  EXPECT_EQ(kept2, Fresh_Snapshot());

  Q->type = EWT_STAENDIG;
  ASSERT_EQ(Calc_Extremes_of_Einwirkung(), 1);
  ASSERT_EQ(Calc_Extremes_of_All(), 1);
  EXPECT_NEAR(Q->extremes->Equ_Records()[0].maxRow[K_QA][K_QA], 4.4, 1e-12);
  const std::string kept3 = Snapshot();
  EXPECT_NE(kept3, kept2);
  EXPECT_EQ(kept3, Fresh_Snapshot());

  // The duration classes hold the timber objects' records only (wall 1);
  // wall 3 made of solid timber joins them with its place among the objects.
  ASSERT_EQ(Get_Situation_Extremes(2)->size(), 1u);
  wall3->Eigenschaften.Material = MAT_VOLLHOLZ;
  ASSERT_EQ(Calc_Extremes_of_Einwirkung(), 1);
  ASSERT_EQ(Calc_Extremes_of_All(), 1);
  for (int s = 0; s < 5; ++s) {
    const Extremes_Array& arr = *Get_Situation_Extremes(s);
    ASSERT_EQ(arr.size(), 2u) << s;
    EXPECT_EQ(arr[0].objekt, timber);
    EXPECT_EQ(arr[1].objekt, wall3);
    EXPECT_EQ(arr[1].index, 2);
    EXPECT_EQ(arr[1].maxRow[K_QA][K_QA], 0.0);  // no load on wall 3
  }
  const std::string kept4 = Snapshot();
  EXPECT_NE(kept4, kept3);
  EXPECT_EQ(kept4, Fresh_Snapshot());
}

namespace {

// One object's records built by hand: two per-action records (actions A1
// and A2) and a combination record over them whose entries name the
// factors of a leading action (0: 1.50/0.90, 1: 1.50/0.00, 2: 1.05/1.50).
struct Hand_Records {
  Einwirkung a1, a2;
  Extremes_Array s1, s2, c;
  Kombination_Quellen q;
  Hand_Records() {
    a1.display_text = "1: Nutzlast";
    a2.display_text = "2: Wind";
    s1.resize(1);
    s2.resize(1);
    c.resize(1);
    q.actions = {&a1, &a2};
    q.sources = {&s1, &s2};
    q.permanent_actions = {&a1};
    q.permanent_sources = {&s1};
    q.factors = {{1.5, 0.9}, {1.5, 0.0}, {1.05, 1.5}};
    c[0].kombination = &q;
  }
  Objekt_Extremes& A1() { return s1[0]; }
  Objekt_Extremes& A2() { return s2[0]; }
  Objekt_Extremes& C() { return c[0]; }
};

}  // namespace

// The texts of a combination's entries: per share "f * ( terms )\n" after
// " + ", a share without terms or with the factor 0 left out; a source text
// of more than 860 characters is named instead.
TEST(Extremes_Hand_Records, CombinationTexts) {
  Hand_Records h;
  // Entry 0: A1 [1] + 1.35*[2], A2 1.50*[3]; entry 1: A2 [4] only.
  h.A1().Add_LoadCase_Term(0, 1.0, 1, 1);
  h.A1().Add_LoadCase_Term(0, 1.35, 2, 1);
  h.A2().Add_LoadCase_Term(0, 1.5, 3, 1);
  h.A2().Add_LoadCase_Term(1, 1.0, 4, 1);
  // Entries 2 and 3 of A1: 94 terms of factor 1, 91 numbers of four digits
  // ("[1000]", 6 characters) and 3 of five or six: 14 (head) + 91·6 + 3·7
  // + 93·3 (" + ") = 860 characters for entry 2; entry 3 has one digit
  // more in its last number: 861.
  std::string body2, body3;
  for (int i = 0; i < 94; ++i) {
    const int n2 = i < 91 ? 1000 + i : 10000 + i;
    const int n3 = i < 93 ? n2 : 100000;
    h.A1().Add_LoadCase_Term(2, 1.0, n2, 1);
    h.A1().Add_LoadCase_Term(3, 1.0, n3, 1);
    body2 += (i > 0 ? " + [" : "[") + std::to_string(n2) + "]";
    body3 += (i > 0 ? " + [" : "[") + std::to_string(n3) + "]";
  }
  ASSERT_EQ(h.A1().Entry_Text(2)->size(), 860u);
  ASSERT_EQ(h.A1().Entry_Text(3)->size(), 861u);
  Group_Extreme_Texts(h.A1());
  Group_Extreme_Texts(h.A2());

  Objekt_Extremes& c = h.C();
  c.first = {0, 0, 0, 0, 1, Objekt_Extremes::kNurStaendig, 2, Objekt_Extremes::kKeinText};
  struct Case {
    int entry;
    Text text;
  };
  const Case cases[] = {
      {0, "aus Lastfall:\n1.50 * ( [1] + 1.35*[2] )\n + 0.90 * ( 1.50*[3] )\n"},
      {1, "aus Lastfall:\n0.90 * ( [4] )\n"},
      {2, "aus Lastfall:\n1.50 * ( " + body2 + " )\n"},
      {3, "aus Lastfall:\n1.50 * ( Einwirkung 1: Nutzlast )\n"},
      {4, "aus Lastfall:\n"},  // leader 1: A1 has no entry 4, A2's factor is 0
      {5, "aus Lastfall:\n"},  // the permanent A1 alone: no entry 5
      {6, "aus Lastfall:\n"},  // neither has entry 6
      {7, Text()},             // no text
  };
  for (const Case& k : cases) EXPECT_EQ(c.Entry_Text(k.entry), k.text) << k.entry;
  // Entry 4 with terms of both: A2 (factor 0 under leader 1) is left out.
  h.A1().Add_LoadCase_Term(4, 1.0, 7, 1);
  h.A2().Add_LoadCase_Term(4, 1.0, 8, 1);
  EXPECT_EQ(*c.Entry_Text(4), "aus Lastfall:\n1.50 * ( [7] )\n");
  c.first[0] = Objekt_Extremes::kNurStaendig;
  EXPECT_EQ(*c.Entry_Text(0), "aus Lastfall:\n1.00 * ( [1] + 1.35*[2] )\n");
  c.first[6] = 2;
  h.A2().Add_LoadCase_Term(6, 2.0, 9, 1);
  EXPECT_EQ(*c.Entry_Text(6), "aus Lastfall:\n1.50 * ( 2.00*[9] )\n");
  // The text written into a buffer kept from an earlier text is the same.
  std::string buffer = "old text";
  EXPECT_TRUE(c.Write_Entry_Text(buffer, 6));
  EXPECT_EQ(buffer, "aus Lastfall:\n1.50 * ( 2.00*[9] )\n");
  EXPECT_FALSE(c.Write_Entry_Text(buffer, 7));
  EXPECT_EQ(buffer, "");
  // A source text given whole is taken whole.
  h.A2().Set_Entry_Text(1, std::string("aus Lastfall:\nfrei"));
  EXPECT_EQ(*c.Entry_Text(1), "aus Lastfall:\n0.90 * ( frei )\n");
}

// The grouping of a combination record's entries by equal texts, worked
// out by hand (A1: entries 0, 1 "[1]", 2, 8, 9 "[2]"; A2: entries 0, 2, 8,
// 9 "[5]"):
//   entry 0, leader 1: 1.50 * ( [1] ) (A2's factor 0 left out)
//   entry 1, leader 0: 1.50 * ( [1] ) (A2 has no entry 1)      → with 0
//   entry 2, leader 0: 1.50 * ( [2] ) + 0.90 * ( [5] )
//   entry 8, leader 2: 1.05 * ( [2] ) + 1.50 * ( [5] )
//   entry 9, leader 0: 1.50 * ( [2] ) + 0.90 * ( [5] )         → with 2
//   entry 10, leader 1: 1.50 * ( [2] )                         (alone: one share)
//   entry 11, leader 0: 1.50 * ( [3] )                         (alone: other term)
// A record of texts given whole groups them as texts: 0 and 4 ("A"), 5 ("B").
TEST(Extremes_Hand_Records, GroupingOfEqualTexts) {
  Hand_Records h;
  for (int e : {0, 1}) h.A1().Add_LoadCase_Term(e, 1.0, 1, 1);
  for (int e : {2, 8, 9, 10}) h.A1().Add_LoadCase_Term(e, 1.0, 2, 1);
  h.A1().Add_LoadCase_Term(11, 1.0, 3, 1);
  for (int e : {0, 2, 8, 9}) h.A2().Add_LoadCase_Term(e, 1.0, 5, 1);
  Group_Extreme_Texts(h.A1());
  Group_Extreme_Texts(h.A2());
  Objekt_Extremes& c = h.C();
  c.first = Objekt_Extremes::No_Terms();
  c.first[0] = 1;
  c.first[1] = 0;
  c.first[2] = 0;
  c.first[8] = 2;
  c.first[9] = 0;
  c.first[10] = 1;
  c.first[11] = 0;
  Group_Extreme_Texts(c);
  const std::array<uint16_t, 16> groups = {
      (1u << 0) | (1u << 1), 0, (1u << 2) | (1u << 9), 0, 0, 0, 0, 0, 1u << 8, 0, 1u << 10, 1u << 11, 0, 0, 0, 0};
  EXPECT_EQ(c.group, groups);
  EXPECT_EQ(*c.Label(0), "max qa,\nmax qe");
  EXPECT_EQ(*c.Label(2), "max H,\nmin qe");
  for (int e = 0; e < 16; ++e) EXPECT_EQ(c.flag[static_cast<size_t>(e)], groups[static_cast<size_t>(e)] != 0 ? 1 : 0) << e;
  EXPECT_TRUE(Same_Entry_Text(c, 0, 1));
  EXPECT_TRUE(Same_Entry_Text(c, 2, 9));
  EXPECT_FALSE(Same_Entry_Text(c, 2, 8));
  EXPECT_FALSE(Same_Entry_Text(c, 2, 10));
  EXPECT_FALSE(Same_Entry_Text(c, 10, 2));
  EXPECT_FALSE(Same_Entry_Text(c, 10, 11));

  Objekt_Extremes given;
  given.Set_Entry_Text(0, std::string("aus Lastfall:\nA"));
  given.Set_Entry_Text(4, std::string("aus Lastfall:\nA"));
  given.Set_Entry_Text(5, std::string("aus Lastfall:\nB"));
  Group_Extreme_Texts(given);
  const std::array<uint16_t, 16> given_groups = {(1u << 0) | (1u << 4), 0, 0, 0, 0, 1u << 5, 0, 0,
                                                 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(given.group, given_groups);
}
