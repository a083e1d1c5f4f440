// The load structure and the elastic splitting together: the unit-load
// shares of the splitting against the resultants of the load cases, and the
// automatic vertical loads of a slab scheme through the rigid slab.
#include <fstream>
#include "distribution/calc_module.h"
#include <iterator>

#include "distribution/splitting.h"
#include "distribution/vloadsum.h"
#include "host/backend.h"
#include "host/velkwin.h"
#include "loads/lastschema.h"
#include "tests/loads/actions_fixture.h"

namespace {

using namespace kuvo;
using kuvo_test::Actions_Test;

class Resultants_Test : public Actions_Test {};

}  // namespace

// The shares of the six unit loads that the elastic splitting gives every
// wall and column, taken as the loads of a load case, must add up again to
// that unit load: Hx = 1 gives R = (1, 0, 0, 0, 0, 0), and so on. This ties
// the sign conventions of the resultants (trapezoid term, Mx = V·(y − yS),
// My = −V·(x − xS), Mz about M) to those of the splitting. The storey has
// walls along +x, −x, +y, −y and a diagonal one, and a column; the
// splitting runs with the bending share 50 % (both solutions blended).
TEST_F(Resultants_Test, UnitLoadSharesOfTheSplittingAddUpToTheUnitLoad) {
  Basics().Hoehe_Wand = 2.0;
  Basics().Platten_Steifigkeit = {50.0, 0.0, 0.0};
  auto stiff = [](Objekt* o, double k, double EA, double EI) {
    o->Breite = 0.2;
    o->Eigenschaften.Aussteifend = 1;
    o->Eigenschaften.Frei.k = k;
    o->Eigenschaften.Frei.E = 10.0;
    o->Eigenschaften.Frei.A = EA;
    o->Eigenschaften.Frei.I = EI;
  };
  stiff(Add_Wall(1, 0, 0, 4, 0), 1.0, 1.0, 2.0);
  stiff(Add_Wall(2, 4, 6, 0, 6), 3.0, 1.0, 2.0);    // along −x
  stiff(Add_Wall(3, 8, 0, 8, 4), 2.0, 1.0, 2.0);    // along +y
  stiff(Add_Wall(4, -1, 5, -1, 1), 1.5, 2.0, 3.0);  // along −y
  stiff(Add_Wall(5, 2, 2, 5, 6), 0.5, 1.0, 1.0);    // diagonal, 5 m
  Objekt* c = Add_Column(6, 8, 5);
  c->Eigenschaften.Frei.E = 10.0;
  c->Eigenschaften.Frei.Querschnitt = 10000.0;
  ASSERT_EQ(Calc_ElasticSplitting(kennwerte_), 0);
  const Splitting_Kennwerte& k = kennwerte_;
  Einwirkung* e = New_Einwirkung();
  for (int j = 0; j < 6; ++j) {
    Lastfall* l = New_Lastfall(LFA_NORMAL, e);
    for (Lastfall_Wandlast& w : l->wandlasten) {
      w.H = w.objekt->Einheitskraefte[0][j];
      w.qa = w.objekt->Einheitskraefte[1][j];
      w.qe = w.objekt->Einheitskraefte[2][j];
    }
    const std::array<double, 6> R = Calc_Lastfall_Resultants(*l, k);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(R[i], i == j ? 1.0 : 0.0, 1e-6) << "unit load " << j << ", component " << i;
  }
}

namespace {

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
    ASSERT_EQ(Calc_ElasticSplitting(kennwerte_), 0);
    ASSERT_NEAR(kennwerte_.xS, 5.0, 1e-9);
    ASSERT_NEAR(kennwerte_.yS, 3.0, 1e-9);
    Einwirkung* e = New_Einwirkung();
    e->type = EWT_VERAENDERLICH;
    Lastfall* l = New_Lastfall(LFA_NORMAL, e);
    l->automatic = 1;
    l->automatik = New_Lastfall_Automatik();
    l->automatik->Lastordinate = 2.5;
    l->automatik->Lastordinate_Multiplikator = 2;
    Refresh_Automatic_VLoads(-1, kennwerte_);
    EXPECT_TRUE(Get_VLoad_Problems().empty());
    EXPECT_NEAR(Get_Lastschema_Resultant().A, 54.0, 1e-6);
    const std::array<double, 6> R = Calc_Lastfall_Resultants(*l, kennwerte_);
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
  ASSERT_EQ(Calc_ElasticSplitting(kennwerte_), 0);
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
  Refresh_Automatic_VLoads(-1, kennwerte_);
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

// The dead weight of a user-defined wall or column in the automatic vertical
// loads is asked of the user-defined wall type, as for every other material:
// the weight entered on its record, the wall's per metre, the column's whole.
// Permanent load case, weights "automatisch", no slab load:
//   wall:   q = (g + zusätzlich) · Multiplikator = (3.5 + 0.5) · 2 = 8.0 kN/m
//           at both ends (qa = qe, no slab share);
//   column: Q = (12.0 + 3.0) · 2 = 30.0 kN.
TEST_F(VLoads_Chain_Test, UserDefinedDeadWeightComesFromItsWallType) {
  Basics().Hoehe_Wand = 2.75;
  Register_Calculation_Module();
  Objekt* wall = Frei(Add_Wall(1, 0, 0, 4, 0));
  wall->Eigenschaften.Frei.Gewicht = 3.5;
  Objekt* column = Frei(Add_Column(2, 8, 4));
  column->Eigenschaften.Frei.Gewicht = 12.0;
  Einwirkung* e = New_Einwirkung();
  e->type = EWT_STAENDIG;
  Lastfall* l = New_Lastfall(LFA_NORMAL, e);
  l->automatic = 1;
  l->automatik = New_Lastfall_Automatik();
  Lastfall_Automatik& R = *l->automatik;
  R.aus_Deckenplatten = 0;
  R.Waende_automatisch = 1;
  R.Waende_zusaetzlich = 0.5;
  R.Waende_Multiplikator = 2.0;
  R.Stuetzen_automatisch = 1;
  R.Stuetzen_zusaetzlich = 3.0;
  R.Stuetzen_Multiplikator = 2.0;
  Calc_Automatic_VLoads(l, kennwerte_);
  ASSERT_EQ(l->wandlasten.size(), 2u);
  for (const Lastfall_Wandlast& w : l->wandlasten) {
    const double expected = w.objekt == wall ? 8.0 : 30.0;
    SCOPED_TRACE(w.objekt->Nummer);
    EXPECT_DOUBLE_EQ(w.qa, expected);
    EXPECT_DOUBLE_EQ(w.qe, expected);
  }
}

}  // namespace
