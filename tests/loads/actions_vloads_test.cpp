// Automatic vertical loads: dead weights and slab loads through the scheme
// ordinates and, in the share β, through the rigid slab.
#include <fstream>
#include <iterator>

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
    kennwerte_.xS = 2;
    kennwerte_.yS = 3;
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
    Refresh_Automatic_VLoads(-1, kennwerte_);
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
  Calc_Automatic_VLoads(l, kennwerte_);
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
  Calc_Automatic_VLoads(l, kennwerte_);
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
  Calc_Automatic_VLoads(l, kennwerte_);
  for (const Lastfall_Wandlast& w : l->wandlasten) {
    const double expected = w.objekt->Eigenschaften.Stuetze == 1 ? 0.0 : 4.0;
    EXPECT_DOUBLE_EQ(w.qa, expected) << w.objekt->Nummer;
  }
  R.aus_Waende = 0;
  R.aus_Stuetzen = 1;
  R.Stuetzen_automatisch = 1;
  R.Stuetzen_zusaetzlich = 0.5;
  R.Stuetzen_Multiplikator = 2;
  Calc_Automatic_VLoads(l, kennwerte_);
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
  Refresh_Automatic_VLoads(-1, kennwerte_);
  EXPECT_DOUBLE_EQ(l->wandlasten[0].qa, 0.0);
}

TEST_F(VLoads_Test, MissingSchemeIsReportedNotSilentlyDropped) {
  Get_VLoad_Hooks().select_scheme_and_ordinates = nullptr;
  Lastfall* l = Automatic_Case(EWT_VERAENDERLICH);
  l->automatik->Lastordinate = 1;
  l->automatik->Lastordinate_Multiplikator = 1;
  Refresh_Automatic_VLoads(-1, kennwerte_);
  ASSERT_EQ(Get_VLoad_Problems().size(), 1u);
  EXPECT_NE(Get_VLoad_Problems()[0].find("Lastschema 1 nicht verfügbar"), std::string::npos);
}

}  // namespace
