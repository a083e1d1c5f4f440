// Options page invariants and the dispatch of the wall-type requests.
#include "calc_fixture.h"
#include "distribution/splitopts.h"
#include "distribution/splitting.h"
#include "walltypes/requests.h"

using namespace kuvo;
using kuvo_test::Calc_Test;

TEST_F(Calc_Test, OptionInvariantsKeepOneSwitchOfEachGroup) {
  auto& a = Basics().Aufteilung_Schalter;
  // Only bending on, user unticks it: shear comes on.
  a = {1, 0, 1, 1, 1, 1, 1, 1, 1};
  Restore_ElasticSplit_Invariants();
  a[AS_BIEGEVERFORMUNG] = 0;
  Restore_ElasticSplit_Invariants();
  EXPECT_EQ(a[AS_SCHUBVERFORMUNG], 1);
  EXPECT_EQ(a[AS_BIEGEVERFORMUNG], 0);
  // Only shear on (bending remembered 0), user unticks shear: bending comes on.
  a[AS_SCHUBVERFORMUNG] = 0;
  Restore_ElasticSplit_Invariants();
  EXPECT_EQ(a[AS_BIEGEVERFORMUNG], 1);
  EXPECT_EQ(a[AS_SCHUBVERFORMUNG], 0);
  // Last steel switch off → diagonals; last timber switch off → sheathing shear.
  a = {1, 1, 0, 0, 0, 0, 0, 0, 0};
  Restore_ElasticSplit_Invariants();
  EXPECT_EQ(a[AS_ELASTIZITAET_DIAGONALEN], 1);
  EXPECT_EQ(a[AS_SCHUBBEANSPRUCHUNG_BEPLANKUNG], 1);
  EXPECT_EQ(a[AS_NACHGIEBIGKEIT_VM], 0);
  // The materials get the switches as they stand.
  const Steifigkeit_Schalter s = Get_ElasticSplit_Schalter();
  EXPECT_EQ(s.Elastizitaet_Riegel, 0);
  EXPECT_EQ(s.Elastizitaet_Diagonalen, 1);
}

namespace {
int& Timber_Column_Asked() {
  static int n = 0;
  return n;
}
}  // namespace

TEST_F(Calc_Test, RequestsDispatchByMaterialAndColumnFlag) {
  // User-defined: C = k·1000, E = E·1000, column A = section·1e-4.
  Objekt* w = Wall(1, 0, 0, 4, 0, 2.5, 30.0, 0.8, 1.2);
  Objekt* c = Column(2, 1, 1, 30.0, 900.0);
  Steifigkeit_Werte v;
  ASSERT_TRUE(Request_Steifigkeit(*w, 4.0, 2.75, Steifigkeit_Schalter{}, v));
  EXPECT_DOUBLE_EQ(v.C, 2500.0);
  EXPECT_DOUBLE_EQ(v.E, 30000.0);
  EXPECT_DOUBLE_EQ(v.I, 1.2);
  ASSERT_TRUE(Request_Steifigkeit(*c, 0.0, 2.75, Steifigkeit_Schalter{}, v));
  EXPECT_DOUBLE_EQ(v.A, 0.09);
  EXPECT_EQ(v.C, 0.0);
  // A material whose module is not linked answers "not available" (the
  // concrete module taken out for the while).
  w->Eigenschaften.Material = MAT_STAHLBETON;
  const Walltype_Module concrete = *Get_Walltype_Module(MAT_STAHLBETON);
  *Get_Walltype_Module(MAT_STAHLBETON) = Walltype_Module{};
  EXPECT_FALSE(Request_Steifigkeit(*w, 4.0, 2.75, Steifigkeit_Schalter{}, v));
  *Get_Walltype_Module(MAT_STAHLBETON) = concrete;
  // A solid-timber column is asked through the timber column operation.
  Walltype_Module saved = *Get_Walltype_Module(MAT_HOLZ);
  Get_Walltype_Module(MAT_HOLZ)->Steifigkeit_Stuetze = [](const Objekt&, Steifigkeit_Werte& out) {
    ++Timber_Column_Asked();
    out.E = 1.1e7;
    out.A = 0.04;
  };
  c->Eigenschaften.Material = MAT_VOLLHOLZ;
  Timber_Column_Asked() = 0;
  EXPECT_TRUE(Request_Steifigkeit(*c, 0.0, 2.75, Steifigkeit_Schalter{}, v));
  EXPECT_EQ(Timber_Column_Asked(), 1);
  EXPECT_DOUBLE_EQ(v.E, 1.1e7);
  // ... while a solid-timber wall asks its own module.
  w->Eigenschaften.Material = MAT_VOLLHOLZ;
  EXPECT_TRUE(Request_Steifigkeit(*w, 4.0, 2.75, Steifigkeit_Schalter{}, v));
  EXPECT_EQ(Timber_Column_Asked(), 1);
  *Get_Walltype_Module(MAT_HOLZ) = saved;
  // A material code outside 0..5 asks nothing; its values stay 0 (error 3 later).
  w->Eigenschaften.Material = 7;
  EXPECT_TRUE(Request_Steifigkeit(*w, 4.0, 2.75, Steifigkeit_Schalter{}, v));
  EXPECT_EQ(v.C, 0.0);
  // Dead weight as entered for user-defined elements.
  double g = 0;
  c->Eigenschaften.Material = MAT_FREI;
  c->Eigenschaften.Frei.Gewicht = 6.5;
  EXPECT_TRUE(Request_Eigengewicht(*c, 0, 2.75, g));
  EXPECT_DOUBLE_EQ(g, 6.5);
}
