// Calculation driver: order of the steps, error codes, progress window and
// the design-check pass with user-defined walls and columns.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc_fixture.h"
#include "tests/walltypes/check_context.h"
#include "common/widgets/progress.h"
#include "distribution/results.h"
#include "walltypes/concrete/stahlbeton_result.h"
#include "walltypes/masonry/mauerwerk.h"
#include "walltypes/solidtimber/vollholz.h"
#include "walltypes/steel/stahl_result.h"
#include "walltypes/timber/holz_result.h"
#include "walltypes/userdef/userdef.h"
#include "distribution/splitting.h"
#include "walltypes/requests.h"

using namespace kuvo;
using kuvo_test::Calc_Test;

namespace {

std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}
int& Imperfection_Answer() {
  static int a = 0;
  return a;
}
int& Earthquake_Answer() {
  static int a = 0;
  return a;
}
int& Progress_Seen() {
  static int p = -2;
  return p;
}

class Driver_Test : public Calc_Test {
 protected:
  void SetUp() override {
    Calc_Test::SetUp();
    saved_ = Get_Calc_Hooks();
    Log().clear();
    Imperfection_Answer() = 0;
    Earthquake_Answer() = 0;
    Progress_Seen() = -2;
    Calc_Hooks& h = Get_Calc_Hooks();
    h.Calc_All_Wind_Resultant = [](Wind_Daten&, const Wind_Gebaeude&, const Wind_Anhang&) {
      Log().push_back("wind");
      return 0;
    };
    h.ReCreate_Loadstructure = [](const Basics_Daten&, const Wind_Tabellen&, const Splitting_Kennwerte&) {
      Log().push_back("loadstructure");
    };
    h.Refresh_Automatic_VLoads = [](int p, const Splitting_Kennwerte&) {
      Log().push_back("vloads");
      Progress_Seen() = p;
    };
    h.Calc_Resultants_and_Deformations = [](const Basics_Daten&, const Splitting_Kennwerte&) {
      Log().push_back("resultants");
    };
    h.Refresh_Einwirkung_Factors = [] { Log().push_back("factors"); };
    h.Refresh_Automatic_Imperfections = [](const Splitting_Kennwerte&) {
      Log().push_back("imperfections");
      return Imperfection_Answer();
    };
    h.Refresh_Automatic_EQLoads = [](const Splitting_Kennwerte&) {
      Log().push_back("earthquake");
      return Earthquake_Answer();
    };
  }
  void TearDown() override {
    Get_Calc_Hooks() = saved_;
    Calc_Test::TearDown();
  }
  // A load case of a variable action "additiv", γ_sup 1.5, γ_inf 0.
  static Lastfall* Variable_Load_Case() {
    Einwirkung* q = New_Einwirkung();
    q->type = EWT_VERAENDERLICH;
    q->superposition = 0;
    q->gamma_sup = 1.5;
    q->gamma_inf = 0.0;
    return New_Lastfall(LFA_NORMAL, q);
  }
  // The hand storey with a nail-laminated wall 5 (4 m long, its anchors at
  // a mm from either end, 0: the defaults') under one variable action,
  // γ 1.5: H = 20 kN, q = 30 kN/m on the wall; calculated.
  Objekt* Nail_Laminated_Wall_Under_Load(double anchor_a) {
    Hand_Storey();
    Objekt* w = Wall(5, 0, 3, 4, 3);
    Init_Vollholz_Defaults(w->Eigenschaften.Vollholz);
    w->Eigenschaften.Material = MAT_VOLLHOLZ;
    w->Eigenschaften.Vollholz.Wandtyp = 1;
    if (anchor_a > 0.0) w->Eigenschaften.Vollholz.BSTH_Anker.a = anchor_a;
    Lastfall* l = Variable_Load_Case();
    l->wandlasten[4].H = 20.0;
    l->wandlasten[4].qa = 30.0;
    l->wandlasten[4].qe = 30.0;
    Start_Calculation();
    return w;
  }
  Calc_Hooks saved_;
};

}  // namespace

TEST_F(Driver_Test, StepsRunInOrderAndResultantsFollowAnAutomaticRefresh) {
  Hand_Storey();
  Start_Calculation();
  EXPECT_EQ(Get_Calc_Error_Code(), 0);
  const std::vector<std::string> once = {"wind", "loadstructure", "vloads", "resultants", "factors",
                                         "imperfections", "earthquake"};
  EXPECT_EQ(Log(), once);
  Log().clear();
  Imperfection_Answer() = 1;
  Start_Calculation();
  std::vector<std::string> twice = once;
  twice.push_back("resultants");
  EXPECT_EQ(Log(), twice);
}

TEST_F(Driver_Test, FailedSplittingSkipsEverythingAfterIt) {
  Wall(1, 0, 0, 4, 0);
  Wall(2, 8, 0, 8, 4);
  Start_Calculation();
  EXPECT_EQ(Get_Calc_Error_Code(), 1);
  EXPECT_EQ(Log(), std::vector<std::string>{"wind"});
  // Drawing the explanation never changes the code.
  Draw_Calc_Error(-1);
  EXPECT_EQ(Get_Calc_Error_Code(), 1);
}

// A calculation that stops before the checks (the user-defined walls 1 and
// 2 and a new masonry wall and pier, not yet placed: length 0) leaves every
// masonry record with the switches of its
// element's kind, as the element was made: the document's options table of
// the masonry walls then prints "ja" under "Druck/Knicken" for a new wall
// (by DIN 1053-100 the combined check of bending and buckling is a wall's,
// as under the German annex of EC 6) and a pier keeps
// the buckling in two directions. The defaults keep what the reader leaves
// them with (a pier's), so that a save after the calculation writes what a
// new start reads.
TEST_F(Driver_Test, CalculationStoppedEarlyLeavesMasonryRecordsTheSwitchesOfTheirKind) {
  Basics().Norm = 0;
  Wall(1, 0, 0, 4, 0);
  Wall(2, 8, 0, 8, 4);
  // The defaults are process state: put back at the end.
  struct Defaults_Back {
    Objekt_Eigenschaften kept = Default_Eigenschaften();
    ~Defaults_Back() { Default_Eigenschaften() = kept; }
  } back;
  Objekt_Eigenschaften& d = Default_Eigenschaften();
  Init_Mauerwerk_Defaults_geprueft(d.Mauerwerk);
  d.Material = MAT_MAUERWERK;
  d.Stuetze = 0;
  Objekt* wall = New_Objekt();
  wall->Nummer = 3;
  d.Stuetze = 1;
  Objekt* pier = New_Objekt();
  pier->Nummer = 4;
  d.Stuetze = 0;
  Start_Calculation();
  ASSERT_EQ(Get_Calc_Error_Code(), CALC_LAENGE_NULL);
  const struct {
    const char* what;
    const Mauerwerk_Daten& rec;
    int combined, two_directions;
  } cases[] = {
      {"new wall", wall->Eigenschaften.Mauerwerk, 1, 0},
      {"new pier", pier->Eigenschaften.Mauerwerk, 0, 1},
      {"defaults", d.Mauerwerk, 0, 1},
  };
  for (const auto& c : cases) {
    const Stab_MwkOps ops = Get_Mauerwerk_Optionen(c.rec);
    EXPECT_EQ(ops.Nw_Biegung_Knicken, c.combined) << c.what;
    EXPECT_EQ(ops.Nw_Schiefe_Biegung, c.two_directions) << c.what;
  }
  // The wall's row: pressure, buckling, shear, combined, eccentricity.
  char* text = nullptr;
  std::size_t length = 0;
  FILE* f = open_memstream(&text, &length);
  ASSERT_NE(f, nullptr);
  Print_Mauerwerk_Beschreibung(f, 0, 2, 1, 3, 4.0, 2.75, &wall->Eigenschaften.Mauerwerk,
                               kuvo_test::Test_Kontext());
  std::fclose(f);
  const std::string row(text, length);
  std::free(text);
  EXPECT_EQ(row, std::string("    3 ") + "   ja " + "   ja " + "   ja " + "    ja " + "        ja " + "    \n");
}

TEST_F(Driver_Test, ProgressWindowFromThirtyOneObjects) {
  // 30 objects: no window (handle −1); 31: a window.
  for (int n : {30, 31}) {
    Calc_Test::SetUp();
    Basics().Hoehe_Wand = 2.0;
    // The slab over all walls (an element outside it stops the calculation).
    Basics().Lx = 3.0 * n + 1.0;
    for (int i = 0; i < n; ++i) {
      const double x = 3.0 * i;
      if (i % 2 == 0)
        Wall(i + 1, x, 0, x + 2, 0);
      else
        Wall(i + 1, x, 1, x, 3);
    }
    Start_Calculation();
    ASSERT_EQ(Get_Calc_Error_Code(), 0) << n;
    if (n == 30)
      EXPECT_EQ(Progress_Seen(), -1);
    else
      EXPECT_GE(Progress_Seen(), 0);
    // The window is closed on every path.
    for (int s = 0; s < kMaxProgressWindows; ++s) EXPECT_EQ(Progress_Record(s), nullptr);
  }
}

TEST_F(Driver_Test, ErrorTextsOfEveryCode) {
  struct Case {
    int code;
    const char* heading;
    int heading_x;
    bool explanation;
  };
  const Case cases[] = {
      {1, "Die Anzahl der definierten Wandscheiben ist kleiner als 3", 70, true},
      {2, "Die Länge mindestens einer Wandscheibe ist gleich 0", 90, false},
      {3, "Die Steifigkeitskennwerte mindestens einer Scheibe sind nicht ermittelbar", 30, false},
      {4, "Ein stabiles Gleichgewicht mit den äußeren Kräften ist nicht ermittelbar", 30, true},
      {5, "", 0, false},
  };
  for (const Case& c : cases) {
    const Calc_Error_Text t = Get_Calc_Error_Text(c.code);
    EXPECT_EQ(t.heading, c.heading);
    EXPECT_EQ(t.heading_x, c.heading_x);
    if (c.explanation) {
      EXPECT_EQ(t.lines[0], "Die Ermittlung der Scheibenbelastungen aus den äußeren Lasten kann nur");
      EXPECT_EQ(t.lines[3], "nicht parallel zu den anderen beiden liegt.");
    }
    if (c.code <= 4)
      EXPECT_EQ(t.last_line, "Bereinigen Sie den Missstand unter Register: Wandscheiben - Seite: Wandscheiben.");
    else
      EXPECT_TRUE(t.last_line.empty());
  }
}

// Refused automatic earthquake loads (a value 0, a site beyond the pole)
// stop the calculation before the extremes: no element is checked in the
// earthquake situation with loads of 0 and reported as proved.
TEST_F(Driver_Test, RefusedEarthquakeLoadsStopBeforeTheChecks) {
  Hand_Storey();
  Earthquake_Answer() = -1;
  Start_Calculation();
  EXPECT_EQ(Get_Calc_Error_Code(), CALC_ERDBEBENLASTEN);
  for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next)
    EXPECT_EQ(o->Eigenschaften.Result, nullptr) << o->Nummer;
  const Calc_Error_Text t = Get_Calc_Error_Text(CALC_ERDBEBENLASTEN);
  EXPECT_EQ(t.heading, "Die Erdbebenersatzlasten sind nicht ermittelbar");
  EXPECT_EQ(t.last_line, "Bereinigen Sie den Missstand unter Register: Gebäudemodell - Seite: Erdbebenlasten.");
  // The same storey with the loads given is checked.
  Earthquake_Answer() = 1;
  Start_Calculation();
  EXPECT_EQ(Get_Calc_Error_Code(), CALC_OK);
  EXPECT_NE(Objekt_List().Kopf->Eigenschaften.Result, nullptr);
}

TEST_F(Driver_Test, ExtremesFailureGivesCodeFive) {
  Hand_Storey();
  // A load case whose per-wall loads no longer match the objects.
  Einwirkung* e = New_Einwirkung();
  Lastfall* l = New_Lastfall(LFA_NORMAL, e);
  l->wandlasten.pop_back();
  Start_Calculation();
  EXPECT_EQ(Get_Calc_Error_Code(), 5);
}

TEST_F(Driver_Test, UserDefinedElementsAreCheckedWithTheirDesignLoads) {
  // Hand storey; one variable action "additiv", γ 1.5, with H = 30 kN on W1,
  // qa = 40 kN/m on W2 and V = −100 kN on the column. SUV design values:
  // W1 H 45 → 45/60 = 0.75; W2 qa 60 → 60/100 = 0.6; column −150 → 150/200 = 0.75.
  Hand_Storey();
  Lastfall* l = Variable_Load_Case();
  l->wandlasten[0].H = 30.0;
  l->wandlasten[1].qa = 40.0;
  l->wandlasten[3].qa = -100.0;
  Start_Calculation();
  ASSERT_EQ(Get_Calc_Error_Code(), 0);
  Objekt* w1 = Objekt_List().Kopf;
  Objekt* w2 = w1->next;
  Objekt* col = Objekt_List().Ende;
  auto* r1 = dynamic_cast<Frei_Wand_Result*>(w1->Eigenschaften.Result.get());
  auto* r2 = dynamic_cast<Frei_Wand_Result*>(w2->Eigenschaften.Result.get());
  auto* rc = dynamic_cast<Frei_Stuetze_Result*>(col->Eigenschaften.Result.get());
  ASSERT_NE(r1, nullptr);
  ASSERT_NE(r2, nullptr);
  ASSERT_NE(rc, nullptr);
  EXPECT_NEAR(r1->u_H_max, 0.75, 1e-12);
  EXPECT_NEAR(r2->u_qa_max, 0.6, 1e-12);
  EXPECT_NEAR(rc->u_V_min, 0.75, 1e-12);
  EXPECT_NEAR(Get_Frei_Stuetze_MaxAusnutzung(rc), 0.75, 1e-12);
  // A second calculation replaces the records.
  Objekt_Result* before = w1->Eigenschaften.Result.get();
  l->wandlasten[0].H = 0.0;
  Start_Calculation();
  EXPECT_NE(w1->Eigenschaften.Result.get(), nullptr);
  EXPECT_EQ(dynamic_cast<Frei_Wand_Result*>(w1->Eigenschaften.Result.get())->u_H_max, 0.0);
  (void)before;
}

// A calculation that stops early shows only what it computed: the element
// results, stiffnesses, generated actions and sums of the vertical loads of
// the calculation before are gone, as after a new start on the same project.
TEST_F(Driver_Test, ACalculationThatStopsEarlyKeepsNothingOfTheOneBefore) {
  Hand_Storey();
  Lastfall* l = Variable_Load_Case();
  l->wandlasten[3].qa = -100.0;
  Start_Calculation();
  ASSERT_EQ(Get_Calc_Error_Code(), 0);
  Objekt* w1 = Objekt_List().Kopf;
  ASSERT_NE(w1->Eigenschaften.Result.get(), nullptr);
  ASSERT_GT(w1->Steifigkeit[0], 0.0);
  Einwirkung* generated = New_Einwirkung();
  generated->generated = 1;
  VLoad_Sum_Design()[0][0] = 150.0;
  // A wall of length 0 stops the splitting (code 2).
  Objekt* w2 = w1->next;
  w2->xe = w2->xa;
  w2->ye = w2->ya;
  w2->Laenge = 0.0;
  Start_Calculation();
  ASSERT_EQ(Get_Calc_Error_Code(), 2);
  for (const Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
    EXPECT_EQ(o->Eigenschaften.Result.get(), nullptr) << o->Nummer;
    EXPECT_EQ(o->Einheitskraefte[0][0], 0.0) << o->Nummer;
  }
  EXPECT_EQ(w2->Steifigkeit[0], 0.0);
  for (const Einwirkung* e = Get_Loadstructure().head; e != nullptr; e = e->next) EXPECT_EQ(e->generated, 0);
  EXPECT_EQ(VLoad_Sum_Design()[0][0], 0.0);
}

TEST_F(Driver_Test, SolidTimberColumnAndUnknownMaterialGetNoRecord) {
  Hand_Storey();
  Objekt* col = Column(5, 1, 1);
  col->Eigenschaften.Material = MAT_VOLLHOLZ;
  EXPECT_EQ(Request_New_Result(*col), nullptr);
  col->Eigenschaften.Material = 9;
  EXPECT_EQ(Request_New_Result(*col), nullptr);
  // User-defined elements always get theirs.
  EXPECT_NE(Request_New_Result(*Objekt_List().Kopf), nullptr);
}

TEST_F(Calc_Test, WholeCalculationWithTheLoadStructureOfThisBuild) {
  // The standard load structure (dead weights of the user-defined elements,
  // wind) on the hand storey: the calculation ends without error and every
  // element has its record.
  Hand_Storey();
  Start_Calculation();
  EXPECT_EQ(Get_Calc_Error_Code(), 0);
  for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) EXPECT_NE(o->Eigenschaften.Result, nullptr);
  EXPECT_NE(Get_Situation_Extremes(SIT_SUV), nullptr);
  EXPECT_GT(Get_Loadstructure().einwirkung_count, 0);
}

TEST_F(Driver_Test, SolidTimberWallIsStiffenedAndChecked) {
  // The hand storey (h = 2 m) with a nail-laminated wall of the defaults
  // (C24 lamellae, d = 100 mm) along x and 20 kN on it: it takes its stiffness
  // from its module, gets its record, and its checks run.
  Objekt* w = Nail_Laminated_Wall_Under_Load(0.0);
  ASSERT_EQ(Get_Calc_Error_Code(), 0);
  EXPECT_GT(w->Steifigkeit[0], 1000.0);
  auto* r = dynamic_cast<Vollholzwand_Result*>(w->Eigenschaften.Result.get());
  ASSERT_NE(r, nullptr);
  EXPECT_GT(r->U_BSTH_Normalspannung, 0.0);
  // Deformation by hand: H_d = 1.5 · 20 = 30 kN on l = 4 m, t_d = 7.5 kN/m,
  // u = 7.5 · 2 / (0.006 · 11 000 000 · 0.1) = 2.273 mm against 2000/100 = 20 mm.
  EXPECT_NEAR(r->U_BSTH_Verformung, 0.113636, 1e-6);
  EXPECT_GT(r->U_BSTH_Schubfluss, 0.0);  // the connection of the default nails
  EXPECT_EQ(r->Zustand, 0);
  EXPECT_EQ(r->Anker_BSTH, 1);
  EXPECT_LT(r->minA_links_BSTH, 1e99);
  EXPECT_EQ(r->U_BSPH_Normalspannung, 0.0);  // the other kind's fields stay
}

TEST_F(Driver_Test, SolidTimberWallWithItsAnchorsBeyondItsMiddleIsNotCalculated) {
  // The nail-laminated wall of the test above, 4 m long, with its anchors
  // a = 2000 mm from either end (typed for a longer wall, the wall then
  // made shorter on the plan): 2 · 2000 = 4000 mm is not below l = 4000 mm,
  // no lever arm is left between them. The project file's reader refuses
  // such a record on the element's length, so the calculation does too:
  // the wall's stiffness is not determined and the splitting names the rule
  // (before, the session calculated the building and named the wall not
  // proved, where a new start on the saved file calculated nothing).
  Nail_Laminated_Wall_Under_Load(2000.0);
  EXPECT_EQ(Get_Calc_Error_Code(), 3);
  EXPECT_NE(Get_Splitting_Detail().find("Wandscheibe 5: Steifigkeitskennwerte nicht ermittelbar (Materialdaten "
                                        "fehlerhaft: 2 · Abstand a des Zugankers = 2 · 2000 = 4000 mm muss kleiner "
                                        "sein als die Wandlänge l = 4000 mm)"),
            std::string::npos)
      << Get_Splitting_Detail();
}
