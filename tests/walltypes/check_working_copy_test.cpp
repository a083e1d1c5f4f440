// The requests of a calculation leave the element's record as it was read or
// entered: what the checks work out goes into the result record's working
// copy (Gerechneter_Satz), and the chapters and panels print that copy
// (Satz_der_Rechnung, the module's Teilsatz).
#include <gtest/gtest.h>

#include <cstring>

#include "model/model_fixture.h"
#include "model/project.h"
#include "walltypes/masonry/mauerwerk.h"
#include "walltypes/requests.h"
#include "walltypes/check_context.h"
#include "walltypes/solidtimber/vollholz.h"
#include "walltypes/timber/holztafel.h"

using namespace kuvo;
using kuvo_test::Model_Test;

namespace {

class CheckWorkingCopyTest : public Model_Test {
 protected:
  void SetUp() override {
    Model_Test::SetUp();
    Basics().Norm = 0;  // DIN: no annex block needed
  }
  // Stiffness, dead weight, a new result record, its initialisation and one
  // check of a wall (qa = qe = 10 kN/m, H = 5 kN, persistent situation).
  std::unique_ptr<Objekt_Result> Calculate_Wall(Objekt& w, double h) {
    Steifigkeit_Werte s;
    Request_Steifigkeit(w, w.Laenge, h, Steifigkeit_Schalter{}, s);
    double g = 0.0;
    Request_Eigengewicht(w, w.Laenge, h, g);
    auto res = Request_New_Result(w);
    Request_Check_Wand(kuvo_test::Test_Kontext(), w, w.Laenge, h, -1, 0, 0, 0, res.get());
    Request_Check_Wand(kuvo_test::Test_Kontext(), w, w.Laenge, h, 0, 10.0, 10.0, 5.0, res.get());
    return res;
  }
};

// Timber frame wall L = 2.5 m, studs b = 8 cm at s = 62.5 cm:
//   n = trunc((L − b)/s + 2) = trunc((2.5 − 0.08)/0.625 + 2) = trunc(5.872) = 5
// The element's record keeps the 4 studs it was given; the working copy of
// the check holds 5. A generic screw (type 2) of head class 1 and thread
// class 2 is refined to 2 + 3·1 + 2 = 7 in the copy the check works with;
// the record keeps the type the user chose.
TEST_F(CheckWorkingCopyTest, TimberWallRecordKeepsItsStudCountAndFastenerType) {
  Objekt* w = Add_Wall(1, 0, 0, 2.5, 0, MAT_HOLZ);
  Holz_Daten& rec = w->Eigenschaften.Holz;
  ASSERT_EQ(rec.Anzahl_Rippen, 4);
  ASSERT_EQ(rec.Rippenabstand, 62.5);
  ASSERT_EQ(rec.Rippe_b, 8.0);
  rec.VM_Typ[1] = 2;
  rec.VM_Kopf[1] = 1;
  rec.VM_Gewinde[1] = 2;
  const Holz_Daten before = rec;
  auto res = Calculate_Wall(*w, 2.75);
  ASSERT_NE(res, nullptr);

  EXPECT_EQ(rec.Anzahl_Rippen, 4);
  EXPECT_EQ(rec.VM_Typ[1], 2);
  EXPECT_EQ(rec.GammaM_grund, before.GammaM_grund);
  EXPECT_EQ(std::memcmp(rec.VM_Ergebnis, before.VM_Ergebnis, sizeof rec.VM_Ergebnis), 0);
  EXPECT_EQ(rec.Check_Scheibe.eta_Block, before.Check_Scheibe.eta_Block);

  const auto* worked = dynamic_cast<const Gerechneter_Satz<Holz_Daten>*>(res.get());
  ASSERT_NE(worked, nullptr);
  EXPECT_EQ(worked->Satz.Anzahl_Rippen, 5);
  EXPECT_EQ(worked->Satz.VM_Typ[1], 7);
  // What the chapters print: the copy once the element holds its result.
  EXPECT_EQ(&Satz_der_Rechnung(w->Eigenschaften, &Objekt_Eigenschaften::Holz), &rec);
  w->Eigenschaften.Result = std::move(res);
  EXPECT_EQ(Satz_der_Rechnung(w->Eigenschaften, &Objekt_Eigenschaften::Holz).Anzahl_Rippen, 5);
  const Walltype_Module* m = Get_Walltype_Module(MAT_HOLZ);
  EXPECT_EQ(static_cast<const Holz_Daten*>(m->Teilsatz(w->Eigenschaften))->Anzahl_Rippen, 5);
}

// Typed masonry of unit density class index 10 (mortar IIIa): DIN 1053-100
// Tab. A.1 gives γ = 18 kN/m³, which the check derives into the copy. The
// element's record keeps the 5 kN/m³ that stand in it.
TEST_F(CheckWorkingCopyTest, MasonryWallRecordKeepsItsUnitWeight) {
  Objekt* w = Add_Wall(1, 0, 0, 5.0, 0, MAT_MAUERWERK);
  Mauerwerk_Daten& rec = w->Eigenschaften.Mauerwerk;
  Init_Mauerwerk_Defaults(&rec);
  Check_Mauerwerk_Eingabe(rec, 0, 1, nullptr);
  Stab_MwkOps ops = Get_Mauerwerk_Optionen(rec);
  ASSERT_EQ(ops.Freie_Parameter, 0);
  ops.Rohdichteklasse = 10;
  Set_Mauerwerk_Optionen(rec, ops);
  rec.Wichte = 5.0;
  const Mauerwerk_Daten before = rec;
  auto res = Calculate_Wall(*w, 2.75);
  ASSERT_NE(res, nullptr);

  EXPECT_EQ(rec.Wichte, 5.0);
  EXPECT_EQ(std::memcmp(rec.MwkOps, before.MwkOps, sizeof rec.MwkOps), 0);
  const auto* worked = dynamic_cast<const Gerechneter_Satz<Mauerwerk_Daten>*>(res.get());
  ASSERT_NE(worked, nullptr);
  EXPECT_NEAR(worked->Satz.Wichte, 18.0, 1e-12);
}

// Solid timber wall 4 m long, storey 2.75 m: the check notes the wall's
// length and height in the copy; the record keeps the 0 it was given.
TEST_F(CheckWorkingCopyTest, SolidTimberWallRecordKeepsItsWorkingValues) {
  Objekt* w = Add_Wall(1, 0, 0, 4.0, 0, MAT_VOLLHOLZ);
  Vollholz_Daten& rec = w->Eigenschaften.Vollholz;
  ASSERT_EQ(rec.Wandlaenge, 0.0);
  auto res = Calculate_Wall(*w, 2.75);
  ASSERT_NE(res, nullptr);

  EXPECT_EQ(rec.Wandlaenge, 0.0);
  EXPECT_EQ(rec.Wandhoehe, 0.0);
  const auto* worked = dynamic_cast<const Gerechneter_Satz<Vollholz_Daten>*>(res.get());
  ASSERT_NE(worked, nullptr);
  EXPECT_EQ(worked->Satz.Wandlaenge, 4.0);
  EXPECT_EQ(worked->Satz.Wandhoehe, 2.75);
}

// Materials whose checks only read their record get result records without
// a copy: the chapters print the element's own record.
TEST_F(CheckWorkingCopyTest, ReadingChecksKeepNoCopy) {
  for (const int material : {MAT_STAHLBETON, MAT_STAHL, MAT_FREI}) {
    Objekt* w = Add_Wall(material + 1, 0, 2.0 * material, 3.0, 2.0 * material, material);
    auto res = Request_New_Result(*w);
    ASSERT_NE(res, nullptr) << material;
    EXPECT_EQ(dynamic_cast<const Gerechneter_Satz<Stahlbeton_Daten>*>(res.get()), nullptr) << material;
    EXPECT_EQ(dynamic_cast<const Gerechneter_Satz<Stahl_Daten>*>(res.get()), nullptr) << material;
    EXPECT_EQ(dynamic_cast<const Gerechneter_Satz<Frei_Daten>*>(res.get()), nullptr) << material;
  }
}

}  // namespace
