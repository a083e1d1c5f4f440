// Automatic vertical loads: dead weights and slab loads through the scheme
// ordinates and, in the share β, through the rigid slab.
#include <fstream>
#include <iterator>

#include "distribution/splitting.h"
#include "host/backend.h"
#include "host/velkwin.h"
#include "loads/lastschema.h"
#include "tests/loads/actions_fixture.h"

namespace {

using namespace kuvo;
using kuvo_test::Actions_Test;

// Slab 4 m × 6 m between two walls along x (y = 0 and y = 6), centroid at
// S = (2, 3), A = 24 m². The scheme gives wall ordinates rising from 2.0 to
// 4.0 kN/m per kN/m²; the rigid slab gives each wall half of Vz over 4 m,
// 1/8 kN/m per kN.
class VLoads_Test : public Actions_Test {
 protected:
  void SetUp() override {
    Actions_Test::SetUp();
    w1 = Add_Wall(1, 0, 0, 4, 0);
    w2 = Add_Wall(2, 0, 6, 4, 6);
    for (Objekt* o : {w1, w2}) {
      o->Einheitskraefte[1][2] = 0.125;
      o->Einheitskraefte[2][2] = 0.125;
    }
    Get_Splitting_Kennwerte().xS = 2;
    Get_Splitting_Kennwerte().yS = 3;
    Get_VLoad_Hooks().select_scheme_and_ordinates = [](int index) {
      Selected() = index;
      for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next) {
        o->qa = 2.0;
        o->qe = 4.0;
      }
      return true;
    };
    Get_VLoad_Hooks().scheme_area = [](double* x, double* y, double* a) {
      *x = 2;
      *y = 3;
      *a = 24;
    };
  }
  static int& Selected() {
    static int s = -1;
    return s;
  }
  Lastfall* Automatic_Case(int type) {
    Einwirkung* e = New_Einwirkung();
    e->type = type;
    Lastfall* l = New_Lastfall(LFA_NORMAL, e);
    l->automatic = 1;
    l->automatik = New_Lastfall_Automatik();
    return l;
  }
  Objekt* w1 = nullptr;
  Objekt* w2 = nullptr;
};

// Area load 2.5 kN/m² × 2 slabs = 5 kN/m²:
//   β = 0:   qa = 5 · 2.0 = 10, qe = 5 · 4.0 = 20 kN/m;
//   β = 1:   qa = qe = 5 · 24 · 0.125 = 15 kN/m (2 walls × 4 m × 15 = 120 = 5 · 24);
//   β = 0.5: qa = 0.5 · 10 + 0.5 · 15 = 12.5, qe = 0.5 · 20 + 0.5 · 15 = 17.5.
TEST_F(VLoads_Test, SlabLoadByOrdinatesAndRigidSlab) {
  struct Case { double beta_percent, qa, qe; };
  for (const Case& c : {Case{0, 10, 20}, Case{100, 15, 15}, Case{50, 12.5, 17.5}}) {
    Reset_Loadstructure();
    Basics().Platten_Steifigkeit[1] = c.beta_percent;
    Lastfall* l = Automatic_Case(EWT_VERAENDERLICH);
    l->automatik->Lastordinate = 2.5;
    l->automatik->Lastordinate_Multiplikator = 2;
    l->automatik->Lastschema_Q = 3;
    l->wandlasten[0].H = 7;  // automatic loads have H = 0
    Refresh_Automatic_VLoads(-1);
    EXPECT_EQ(Selected(), 3);
    for (const Lastfall_Wandlast& w : l->wandlasten) {
      EXPECT_NEAR(w.qa, c.qa, 1e-9) << "beta " << c.beta_percent;
      EXPECT_NEAR(w.qe, c.qe, 1e-9) << "beta " << c.beta_percent;
      EXPECT_DOUBLE_EQ(w.H, 0.0);
    }
  }
}

// Permanent load case with every part at once, β = 50 %:
//   walls (3.5 + 0.5) · 1 = 4 kN/m, columns (10 + 2) · 1.5 = 18 kN,
//   slabs (4 + 1) · 1 = 5 kN/m² through the scheme (ordinates 2.0 / 4.0) and
//   the rigid slab (walls 24 · 0.125 = 3 kN/m per kN/m², the column 0):
//   wall   qa = 0.5 · 5 · 2.0 + 4 + 0.5 · 5 · 3 = 5 + 4 + 7.5 = 16.5,
//          qe = 0.5 · 5 · 4.0 + 4 + 7.5 = 21.5;
//   column V = 0.5 · 5 · 2.0 + 18 + 0 = 23.
// The dead weights are added in full, never weighted by β.
TEST_F(VLoads_Test, PermanentCaseAddsWeightsToTheBlendedSlabLoad) {
  Objekt* c = Add_Column(3, 2, 3);
  Basics().Platten_Steifigkeit[1] = 50.0;
  Lastfall* l = Automatic_Case(EWT_STAENDIG);
  Lastfall_Automatik& R = *l->automatik;
  R.Waende_Eigengewicht = 3.5;
  R.Waende_zusaetzlich = 0.5;
  R.Waende_Multiplikator = 1;
  R.Stuetzen_Eigengewicht = 10;
  R.Stuetzen_zusaetzlich = 2;
  R.Stuetzen_Multiplikator = 1.5;
  R.Decke_Eigengewicht = 4;
  R.Decke_zusaetzlich = 1;
  R.Decke_Multiplikator = 1;
  R.Lastschema_G = 1;
  Calc_Automatic_VLoads(l);
  EXPECT_EQ(Selected(), 1);
  for (const Lastfall_Wandlast& w : l->wandlasten) {
    if (w.objekt == c) {
      EXPECT_NEAR(w.qa, 23.0, 1e-9);
    } else {
      EXPECT_NEAR(w.qa, 16.5, 1e-9) << w.objekt->Nummer;
      EXPECT_NEAR(w.qe, 21.5, 1e-9) << w.objekt->Nummer;
    }
  }
}

TEST_F(VLoads_Test, NewRecordGivesZeroLoads) {
  Lastfall* l = Automatic_Case(EWT_STAENDIG);
  l->wandlasten[1].qa = 3;
  Calc_Automatic_VLoads(l);
  for (const Lastfall_Wandlast& w : l->wandlasten) {
    EXPECT_DOUBLE_EQ(w.qa, 0.0);
    EXPECT_DOUBLE_EQ(w.qe, 0.0);
  }
}

// Walls only: (3.5 + 0.5) · 1 = 4 kN/m on every wall, columns get nothing.
// Columns from their material: a timber column weighs 2 kN here, a solid
// timber column is asked as a timber column: (2 + 0.5) · 2 = 5 kN.
TEST_F(VLoads_Test, DeadWeightsOfWallsAndColumns) {
  Objekt* c1 = Add_Column(3, 1, 1, MAT_HOLZ);
  Objekt* c2 = Add_Column(4, 2, 2, MAT_VOLLHOLZ);
  Get_VLoad_Hooks().column_weight[0] = [](const Objekt&, double) { return 2.0; };
  Lastfall* l = Automatic_Case(EWT_STAENDIG);
  Lastfall_Automatik& R = *l->automatik;
  R.aus_Stuetzen = 0;
  R.aus_Deckenplatten = 0;
  R.Waende_Eigengewicht = 3.5;
  R.Waende_zusaetzlich = 0.5;
  R.Waende_Multiplikator = 1;
  Calc_Automatic_VLoads(l);
  for (const Lastfall_Wandlast& w : l->wandlasten) {
    const double expected = w.objekt->Eigenschaften.Stuetze == 1 ? 0.0 : 4.0;
    EXPECT_DOUBLE_EQ(w.qa, expected) << w.objekt->Nummer;
  }
  R.aus_Waende = 0;
  R.aus_Stuetzen = 1;
  R.Stuetzen_automatisch = 1;
  R.Stuetzen_zusaetzlich = 0.5;
  R.Stuetzen_Multiplikator = 2;
  Calc_Automatic_VLoads(l);
  for (const Lastfall_Wandlast& w : l->wandlasten) {
    if (w.objekt == c1 || w.objekt == c2)
      EXPECT_DOUBLE_EQ(w.qa, 5.0) << w.objekt->Nummer;
    else
      EXPECT_DOUBLE_EQ(w.qa, 0.0);
  }
  Get_VLoad_Hooks().column_weight[0] = nullptr;
}

TEST_F(VLoads_Test, GeneratedActionsAreNotRecomputed) {
  Lastfall* l = Automatic_Case(EWT_VERAENDERLICH);
  l->einwirkung->generated = 1;
  l->automatik->Lastordinate = 1;
  l->automatik->Lastordinate_Multiplikator = 1;
  Refresh_Automatic_VLoads(-1);
  EXPECT_DOUBLE_EQ(l->wandlasten[0].qa, 0.0);
}

TEST_F(VLoads_Test, MissingSchemeIsReportedNotSilentlyDropped) {
  Get_VLoad_Hooks().select_scheme_and_ordinates = nullptr;
  Lastfall* l = Automatic_Case(EWT_VERAENDERLICH);
  l->automatik->Lastordinate = 1;
  l->automatik->Lastordinate_Multiplikator = 1;
  Refresh_Automatic_VLoads(-1);
  ASSERT_EQ(Get_VLoad_Problems().size(), 1u);
  EXPECT_NE(Get_VLoad_Problems()[0].find("Lastschema 1 nicht verfügbar"), std::string::npos);
}

// The whole chain with the program's own slab load scheme and splitting:
// skin 9 × 7 m at (0.5, 0.5), edge distance "unten" 1 m: slab x −0.5..8.5,
// y −0.5..5.5, A = 54 m², centroid (4, 2.5). Walls (0,0)-(4,0), (0,6)-(4,6),
// (8,0)-(8,4), column (8,4), user-defined with EA = 1e4 kN, EI = 2e4 kNm²:
// S = (5, 3) (see the splitting's hand storey). Area load 2.5 kN/m² × 2:
//   V = 5 · 54 = 270 kN whatever β is (both models carry the whole load);
//   β = 100 %: the rigid slab returns the load vector exactly:
//   Mx = 270 · (2.5 − 3) = −135 kNm, My = −270 · (4 − 5) = 270 kNm.
class VLoads_Chain_Test : public Actions_Test {
 protected:
  void SetUp() override {
    Actions_Test::SetUp();
    Get_VLoad_Hooks() = saved_hooks_;
    Delete_All_Lastschemata();
    Lastschema_Working() = Lastschema_Arbeitskopie{};
  }
  void TearDown() override {
    Delete_All_Lastschemata();
    Lastschema_Working() = Lastschema_Arbeitskopie{};
    Actions_Test::TearDown();
  }
  Objekt* Frei(Objekt* o) {
    o->Breite = 0.2;
    o->Eigenschaften.Aussteifend = 1;
    o->Eigenschaften.Frei.k = 1.0;
    o->Eigenschaften.Frei.E = 10.0;
    o->Eigenschaften.Frei.A = 1.0;
    o->Eigenschaften.Frei.I = 2.0;
    o->Eigenschaften.Frei.Querschnitt = 10000.0;
    return o;
  }
};

TEST_F(VLoads_Chain_Test, SlabLoadThroughSchemeAndRigidSlabKeepsTheTotal) {
  Basics().Lx = 9;
  Basics().Ly = 7;
  Basics().ox = 0.5;
  Basics().oy = 0.5;
  Basics().Hoehe_Wand = 2.0;
  Frei(Add_Wall(1, 0, 0, 4, 0));
  Frei(Add_Wall(2, 0, 6, 4, 6));
  Frei(Add_Wall(3, 8, 0, 8, 4));
  Frei(Add_Column(4, 8, 4));
  Sync_Current_Lastschema();
  Lastschema_Working().Rand_unten = 1.0;
  struct Case { double beta_percent; bool moments; };
  for (const Case& c : {Case{0, false}, Case{50, false}, Case{100, true}}) {
    SCOPED_TRACE(c.beta_percent);
    Reset_Loadstructure();
    Basics().Platten_Steifigkeit = {100.0, c.beta_percent, 0.0};
    ASSERT_EQ(Calc_ElasticSplitting(), 0);
    ASSERT_NEAR(Get_Splitting_Kennwerte().xS, 5.0, 1e-9);
    ASSERT_NEAR(Get_Splitting_Kennwerte().yS, 3.0, 1e-9);
    Einwirkung* e = New_Einwirkung();
    e->type = EWT_VERAENDERLICH;
    Lastfall* l = New_Lastfall(LFA_NORMAL, e);
    l->automatic = 1;
    l->automatik = New_Lastfall_Automatik();
    l->automatik->Lastordinate = 2.5;
    l->automatik->Lastordinate_Multiplikator = 2;
    Refresh_Automatic_VLoads(-1);
    EXPECT_TRUE(Get_VLoad_Problems().empty());
    EXPECT_NEAR(Get_Lastschema_Resultant().A, 54.0, 1e-6);
    const std::array<double, 6> R = Calc_Lastfall_Resultants(*l, Get_Splitting_Kennwerte());
    EXPECT_NEAR(R[2], 270.0, 1e-6);
    if (c.moments) {
      EXPECT_NEAR(R[3], -135.0, 1e-3);
      EXPECT_NEAR(R[4], 270.0, 1e-3);
    }
  }
}

// A load case whose scheme number lies past the list (here 3 with one scheme)
// gets no slab load from the scheme loaded before: the refusal is collected
// and shown, and the walls carry nothing from the slab.
TEST_F(VLoads_Chain_Test, SchemeNumberPastTheListIsRefusedAndShown) {
  Basics().Lx = 9;
  Basics().Ly = 7;
  Basics().Hoehe_Wand = 2.0;
  Frei(Add_Wall(1, 0, 0, 4, 0));
  Frei(Add_Wall(2, 0, 6, 4, 6));
  Frei(Add_Wall(3, 8, 0, 8, 4));
  Sync_Current_Lastschema();
  ASSERT_EQ(Lastschema_List().Anzahl, 1);
  Basics().Platten_Steifigkeit = {100.0, 0.0, 0.0};
  ASSERT_EQ(Calc_ElasticSplitting(), 0);
  Einwirkung* e = New_Einwirkung();
  e->type = EWT_VERAENDERLICH;
  Lastfall* l = New_Lastfall(LFA_NORMAL, e);
  l->automatic = 1;
  l->automatik = New_Lastfall_Automatik();
  l->automatik->Lastordinate = 2.5;
  l->automatik->Lastordinate_Multiplikator = 1;
  l->automatik->Lastschema_Q = 2;  // the third scheme
  const std::string transcript = dir_ + "/transcript.txt";
  kuvo::host::Set_Transcript_File(transcript);
  Refresh_Automatic_VLoads(-1);
  kuvo::host::Set_Transcript_File("");
  ASSERT_EQ(Get_VLoad_Problems().size(), 1u);
  EXPECT_NE(Get_VLoad_Problems()[0].find("Lastschema 3 nicht verfügbar"), std::string::npos);
  for (const Lastfall_Wandlast& w : l->wandlasten) {
    EXPECT_EQ(w.qa, 0.0);
    EXPECT_EQ(w.qe, 0.0);
  }
  std::ifstream in(transcript);
  const std::string shown((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(shown.find("Lastschema 3 nicht verfügbar"), std::string::npos) << shown;
}

}  // namespace
