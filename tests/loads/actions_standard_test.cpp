// Standard load structure: the two standard actions of a new project and the
// generated actions rebuilt by every calculation.
#include <string>
#include <vector>

#include "tests/loads/actions_fixture.h"

namespace {

using namespace kuvo;
using kuvo_test::Actions_Test;

std::vector<std::string> Case_Texts(const Einwirkung* e) {
  std::vector<std::string> out;
  for (Lastfall* l = e->first_lastfall; l != nullptr; l = l->next) out.push_back(l->display_text);
  return out;
}

std::vector<std::string> Action_Texts() {
  std::vector<std::string> out;
  for (Einwirkung* e = Get_Loadstructure().head; e != nullptr; e = e->next) out.push_back(e->display_text);
  return out;
}

TEST_F(Actions_Test, NewProjectGetsTheTwoStandardActionsOnce) {
  ReCreate_Loadstructure();
  EXPECT_EQ(Action_Texts(), (std::vector<std::string>{"1: ständige Lasten", "2: Verkehrslasten"}));
  Einwirkung* g = Get_Loadstructure().head;
  Einwirkung* q = g->next;
  EXPECT_EQ(Case_Texts(g), std::vector<std::string>{"1: Eigengewicht"});
  EXPECT_EQ(Case_Texts(q), std::vector<std::string>{"2: Verkehr"});
  EXPECT_EQ(g->type, 0);
  EXPECT_EQ(g->kled, 0);
  EXPECT_DOUBLE_EQ(g->gamma_sup, 1.35);
  EXPECT_EQ(q->type, 1);
  EXPECT_EQ(q->category, 1);
  EXPECT_EQ(q->kled, 2);
  EXPECT_DOUBLE_EQ(q->psi0, 0.7);
  EXPECT_EQ(Get_Loadstructure().standard_actions_pending, 0);
  Delete_Einwirkung(q);
  ReCreate_Loadstructure();
  EXPECT_EQ(Action_Texts(), std::vector<std::string>{"1: ständige Lasten"});
}

// The load cases follow the design code of the project record handed to the
// rebuild (the factors follow the actions' environment, set alike).
TEST_F(Actions_Test, WindLoadCasesDinTwoEurocodeThreePerDirection) {
  Get_Loadstructure().standard_actions_pending = 0;
  Basics().Wind.Windrichtung_aktiv[0] = 1;  // "Wind von links"
  Basics().Norm = 0;
  ReCreate_Loadstructure();
  Einwirkung* w = Get_Loadstructure().head;
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->display_text, "1: Windlasten");
  EXPECT_EQ(w->generated, 1);
  EXPECT_EQ(w->superposition, 1);
  EXPECT_EQ(w->category, 13);
  EXPECT_EQ(w->kled, 3);
  EXPECT_EQ(Case_Texts(w), (std::vector<std::string>{"1: Wind von links (- Ausmitte)",
                                                      "2: Wind von links (+ Ausmitte)"}));
  Basics().Norm = 1;
  kuvo_test::Test_Design_Code() = 1;
  ReCreate_Loadstructure();
  w = Get_Loadstructure().head;
  ASSERT_EQ(Get_Loadstructure().einwirkung_count, 1);
  EXPECT_EQ(Case_Texts(w), (std::vector<std::string>{"1: Wind von links (zentrisch)",
                                                      "2: Wind von links (- Ausmitte)",
                                                      "3: Wind von links (+ Ausmitte)"}));
}

// DIN: eccentricity 0.1 of the plan depth. Building 10 m × 8 m, origin at the
// lower left, M = (4, 3); wind from the left R1 = 20 kN, M1 = 30 kNm:
// code 1 acts at y = 0.4 · 8 − 3 = 0.2 m above M: Mz = −0.2 · 20 = −4 kNm;
// code 2 at y = 0.6 · 8 − 3 = 1.8 m: Mz = −36 kNm; My = −30 kNm for both.
// One wall takes all of Hx (share 1) and Mz (share 0.1 per kNm).
TEST_F(Actions_Test, WindLoadVectorsWithEccentricity) {
  Basics().Lx = 10;
  Basics().Ly = 8;
  Basics().ox = 0;
  Basics().oy = 0;
  kennwerte_.xM = 4;
  kennwerte_.yM = 3;
  Basics().Wind.Wind_R[0] = 20;
  Basics().Wind.Wind_M[0] = 30;
  Objekt* o = Add_Wall(1, 0, 0, 4, 0);
  o->Einheitskraefte[0][0] = 1.0;   // H per Hx
  o->Einheitskraefte[0][5] = 0.1;   // H per Mz
  o->Einheitskraefte[1][4] = 0.01;  // qa per My
  Einwirkung* e = New_Einwirkung();
  Lastfall* l = New_Lastfall(LFA_WIND, e);
  struct Case { int code; double H, qa; };
  for (const Case& c : {Case{1, 20 - 0.4, -0.3}, Case{2, 20 - 3.6, -0.3}, Case{101, 20 - 2.0, -0.3},
                        Case{0, 0, 0}}) {
    for (Lastfall_Wandlast& w : l->wandlasten) w = Lastfall_Wandlast{o, 0, 0, 0};
    Fill_Wind_Lastfall(l, c.code, Basics(), Wind_Ausmitte{}, kennwerte_);
    EXPECT_NEAR(l->wandlasten[0].H, c.H, 1e-9) << c.code;
    EXPECT_NEAR(l->wandlasten[0].qa, c.qa, 1e-9) << c.code;
  }
}

// Storey load: Px = 5 kN at (6, 2), h = 4.75 m with walls 2.75 m high on
// 1.0 m: z = 1.0 m above the walls; M = (4, 3):
// L = (5, 0, 0, 0, −5, −(2 − 3)·5 = 5); sign −1 reverses every component.
TEST_F(Actions_Test, EarthquakeRowsWithAlternatingSignsInOrder) {
  Get_Loadstructure().standard_actions_pending = 0;
  Basics().Hoehe_Wand = 2.75;
  Basics().Hoehe_unten = 1.0;
  kennwerte_.xM = 4;
  kennwerte_.yM = 3;
  Extraloads_Daten& x = Extraloads();
  x.Anzahl_EQ = 4;
  x.EQ_alternierend = 1;
  x.Ueberlagerung_EQ = 2;
  x.EQ_Tabelle[0].Wert = {6, 2, 5, 0, 4.75};
  Objekt* o = Add_Wall(1, 0, 0, 4, 0);
  o->Einheitskraefte[0][0] = 1.0;   // H per Hx
  o->Einheitskraefte[1][4] = 0.1;   // qa per My
  o->Einheitskraefte[2][5] = 0.01;  // qe per Mz
  ReCreate_Loadstructure();
  Einwirkung* e = Get_Loadstructure().head;
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(Get_Loadstructure().earthquake_action, e);
  EXPECT_EQ(e->type, 6);
  EXPECT_EQ(e->kled, 5);
  EXPECT_EQ(e->superposition, 1);
  EXPECT_EQ(Case_Texts(e), (std::vector<std::string>{
                               "1: Erdbebenlast (1)", "2: Erdbebenlast (1 alt.)", "3: Erdbebenlast (2)",
                               "4: Erdbebenlast (2 alt.)", "5: Erdbebenlast (3)", "6: Erdbebenlast (3 alt.)",
                               "7: Erdbebenlast (4)", "8: Erdbebenlast (4 alt.)"}));
  const Lastfall* l1 = e->first_lastfall;
  const Lastfall* l1a = l1->next;
  EXPECT_NEAR(l1->wandlasten[0].H, 5.0, 1e-12);
  EXPECT_NEAR(l1->wandlasten[0].qa, -0.5, 1e-12);
  EXPECT_NEAR(l1->wandlasten[0].qe, 0.05, 1e-12);
  EXPECT_NEAR(l1a->wandlasten[0].H, -5.0, 1e-12);
  EXPECT_NEAR(l1a->wandlasten[0].qa, 0.5, 1e-12);
  EXPECT_NEAR(l1a->wandlasten[0].qe, -0.05, 1e-12);
}

TEST_F(Actions_Test, EarthPressureLivesInThePermanentActionOnce) {
  Get_Loadstructure().standard_actions_pending = 0;
  Extraloads().Erddruck_aktiv = 1;
  ReCreate_Loadstructure();
  ReCreate_Loadstructure();
  Einwirkung* g = Get_Loadstructure().head;
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->display_text, "1: ständige Lasten");
  EXPECT_EQ(g->generated, 0);
  EXPECT_EQ(Case_Texts(g), std::vector<std::string>{"1: Erddruck"});
  EXPECT_EQ(Is_Einwirkung_Protected(g), 1);
}

TEST_F(Actions_Test, BrakingImperfectionOrderAndClasses) {
  Get_Loadstructure().standard_actions_pending = 0;
  Extraloads_Daten& x = Extraloads();
  x.Anzahl_Brems = 2;
  x.Bremskategorie = 2;  // G
  x.Ueberlagerung_Brems = 1;
  x.Anzahl_Imperf = 1;
  x.Ueberlagerung_Imperf = 2;
  Einwirkung* user = New_Einwirkung();
  ReCreate_Loadstructure();
  EXPECT_EQ(Action_Texts(), (std::vector<std::string>{"1: neue Einwirkung", "2: Bremslasten", "Imperfektionen"}));
  Einwirkung* b = user->next;
  EXPECT_EQ(b->category, 8);
  EXPECT_EQ(b->kled, 3);
  EXPECT_EQ(b->superposition, 0);
  EXPECT_DOUBLE_EQ(b->psi0, 0.7);  // DIN category G
  EXPECT_EQ(Case_Texts(b), (std::vector<std::string>{"1: Bremslast (1)", "2: Bremslast (2)"}));
  Einwirkung* imp = b->next;
  EXPECT_EQ(imp->number, 0);
  EXPECT_EQ(imp->type, 7);
  EXPECT_DOUBLE_EQ(imp->gamma_inf, 0.0);
  EXPECT_EQ(Get_Loadstructure().imperfection_action, imp);
  EXPECT_EQ(Case_Texts(imp), std::vector<std::string>{"3: Imperfektion (1)"});
  x.Anzahl_Imperf = 0;
  ReCreate_Loadstructure();
  EXPECT_EQ(Get_Loadstructure().imperfection_action, nullptr);
  EXPECT_EQ(Get_Loadstructure().einwirkung_count, 2);
}

}  // namespace
