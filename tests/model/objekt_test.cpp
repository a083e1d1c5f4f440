#include "model/objekt.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/model_fixture.h"

using namespace kuvo;
using kuvo_test::Model_Test;

namespace {

struct Fake_Result : Objekt_Result {
  static int alive;
  Fake_Result() { ++alive; }
  ~Fake_Result() override { --alive; }
};
int Fake_Result::alive = 0;

std::vector<int> Numbers(const std::vector<Objekt*>& v) {
  std::vector<int> out;
  for (const Objekt* o : v) out.push_back(o->Nummer);
  return out;
}

}  // namespace

class ObjektTest : public Model_Test {};

TEST_F(ObjektTest, FreeNumberIsSmallestUnused) {
  EXPECT_EQ(Get_Free_Objekt_Number(), 1);
  EXPECT_TRUE(Get_Sorted_Objects().empty());
  Objekt* one = Add_Wall(1, 0, 0, 1, 0);
  Add_Wall(2, 0, 1, 1, 1);
  Add_Wall(4, 0, 2, 1, 2);
  EXPECT_EQ(Get_Free_Objekt_Number(), 3);
  Free_Objekt(one);
  EXPECT_EQ(Get_Objekt_Count(), 2);
  EXPECT_EQ(Get_Free_Objekt_Number(), 1);
}

TEST_F(ObjektTest, FreeGroupNumberSkipsUsedGroups) {
  Add_Wall(1, 0, 0, 1, 0)->Gruppe = 1;
  Add_Wall(2, 0, 1, 1, 1)->Gruppe = 3;
  Add_Wall(3, 0, 2, 1, 2)->Gruppe = 0;
  EXPECT_EQ(Get_Free_Group_Number(), 2);
}

TEST_F(ObjektTest, ListLinksFollowDeletion) {
  Objekt* a = Add_Wall(1, 0, 0, 1, 0);
  Objekt* b = Add_Wall(2, 0, 1, 1, 1);
  Objekt* c = Add_Wall(3, 0, 2, 1, 2);
  EXPECT_EQ(Objekt_List().Kopf, a);
  EXPECT_EQ(Objekt_List().Ende, c);
  Free_Objekt(c);
  EXPECT_EQ(Objekt_List().Ende, b);
  EXPECT_EQ(b->next, nullptr);
  Free_Objekt(a);
  EXPECT_EQ(Objekt_List().Kopf, b);
  EXPECT_EQ(b->prev, nullptr);
  EXPECT_EQ(Get_Objekt_Count(), 1);
  Delete_All_Objects();
  EXPECT_EQ(Objekt_List().Kopf, nullptr);
  EXPECT_EQ(Get_Objekt_Count(), 0);
}

struct Outline_Case {
  double xa, ya, xe, ye, angle, width;
  double cx[4], cy[4];
};

TEST_F(ObjektTest, OutlineCornersFollowAngleAndWidth) {
  // Worked by hand: corner 0 = (xa + s h, ya - c h), 1 = (xe + s h, ye - c h),
  // 2 = (xe - s h, ye + c h), 3 = (xa - s h, ya + c h), h = width / 2.
  const double r3 = std::sqrt(3.0);
  const Outline_Case cases[] = {
      {0, 0, 0, 2, 90.0, 0.2, {0.1, 0.1, -0.1, -0.1}, {0, 2, 2, 0}},
      {0, 0, 2, 0, 0.0, 0.2, {0, 2, 2, 0}, {-0.1, -0.1, 0.1, 0.1}},
      // 30 degrees, width 0.4: s = 0.5, c = sqrt(3)/2, h = 0.2
      {0, 0, r3, 1, 30.0, 0.4, {0.1, r3 + 0.1, r3 - 0.1, -0.1},
       {-0.1 * r3, 1 - 0.1 * r3, 1 + 0.1 * r3, 0.1 * r3}},
      // -90 degrees (wall running upwards on the screen)
      {1, 5, 1, 3, -90.0, 0.3, {0.85, 0.85, 1.15, 1.15}, {5, 3, 3, 5}},
  };
  for (const auto& c : cases) {
    Objekt* o = New_Objekt();
    o->xa = c.xa;
    o->ya = c.ya;
    o->xe = c.xe;
    o->ye = c.ye;
    o->Winkel = c.angle;
    o->Breite = c.width;
    o->Eigenschaften.Stuetze = 0;
    Calc_Objekt_Outline(o);
    // The end points are held to the file's six decimals (√3 = 1.732051):
    // the corners follow within 1e-6 m.
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(o->Umriss_x[k], c.cx[k], 1e-6) << "angle " << c.angle << " corner " << k;
      EXPECT_NEAR(o->Umriss_y[k], c.cy[k], 1e-6) << "angle " << c.angle << " corner " << k;
    }
  }
}

TEST_F(ObjektTest, ColumnOutlineMovesOnlyCornerZero) {
  Objekt* o = Add_Column(1, 2.5, 3.5);
  o->Umriss_x[1] = 7.0;
  o->Umriss_y[2] = 8.0;
  o->xa = 4.0;
  o->ya = 1.0;
  Calc_Objekt_Outline(o);
  EXPECT_EQ(o->Umriss_x[0], 4.0);
  EXPECT_EQ(o->Umriss_y[0], 1.0);
  EXPECT_EQ(o->Umriss_x[1], 7.0);
  EXPECT_EQ(o->Umriss_y[2], 8.0);
}

TEST_F(ObjektTest, SortModes) {
  Add_Column(5, 0.0, 0.0);                 // centre (0, 0)
  Add_Wall(1, 0.0, 4.0, 6.0, 4.0);         // centre (3, 4), length 6
  Add_Wall(3, 2.0, 1.0, 2.0, 3.0);         // centre (2, 2), length 2
  struct Case {
    int mode, direction;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {0, 1, {1, 3, 5}},
      {0, 2, {5, 3, 1}},
      {1, 2, {1, 3, 5}},   // length 6, 2, 0
      {1, 1, {5, 3, 1}},
      {11, 1, {3, 1, 5}},  // walls first, centre y ascending; the column last
      {12, 2, {1, 3, 5}},  // centre y descending, direction ignored
      {13, 2, {3, 1, 5}},  // centre x ascending
      {14, 1, {1, 3, 5}},  // centre x descending
      {9, 1, {5, 1, 3}},   // no key: list order kept
  };
  for (const auto& c : cases) {
    Sort_Mode() = c.mode;
    Sort_Direction() = c.direction;
    EXPECT_EQ(Numbers(Get_Sorted_Objects()), c.expected) << "mode " << c.mode;
  }
}

TEST_F(ObjektTest, GraphicSortRestoresSortState) {
  Add_Wall(1, 0, 0, 1, 0)->Grafik_Schluessel = 3.0;
  Add_Wall(2, 0, 1, 1, 1)->Grafik_Schluessel = 1.0;
  Sort_Mode() = 0;
  Sort_Direction() = 2;
  EXPECT_EQ(Numbers(Get_Objects_Sorted_for_Graphic()), (std::vector<int>{2, 1}));
  EXPECT_EQ(Sort_Mode(), 0);
  EXPECT_EQ(Sort_Direction(), 2);
}

TEST_F(ObjektTest, CopyKeepsResultWithItsElement) {
  Objekt* src = Add_Wall(1, 0, 0, 4, 0);
  src->Eigenschaften.Result = std::make_unique<Fake_Result>();
  src->Eigenschaften.Frei.Gewicht = 7.5;
  src->Steifigkeit[0] = 123.0;
  src->qa = 9.0;
  Objekt* dst = Add_Wall(2, 1, 1, 2, 2);
  Copy_Objekt(src, dst);
  EXPECT_EQ(dst->Eigenschaften.Result, nullptr);
  EXPECT_EQ(dst->Eigenschaften.Frei.Gewicht, 7.5);
  EXPECT_EQ(dst->xe, 4.0);
  EXPECT_EQ(dst->Nummer, 2);            // not copied
  EXPECT_EQ(dst->Steifigkeit[0], 0.0);  // calculation values not copied
  EXPECT_EQ(dst->qa, 0.0);
  // The target keeps its own record when a block is assigned.
  dst->Eigenschaften.Result = std::make_unique<Fake_Result>();
  Objekt_Result* own = dst->Eigenschaften.Result.get();
  Copy_Objekt(src, dst);
  EXPECT_EQ(dst->Eigenschaften.Result.get(), own);
  EXPECT_EQ(Fake_Result::alive, 2);
  Delete_All_Objects();
  EXPECT_EQ(Fake_Result::alive, 0);  // each freed once with its element
  Copy_Objekt(nullptr, nullptr);     // nothing
}

TEST_F(ObjektTest, NewElementTakesCurrentDefaults) {
  Default_Eigenschaften().Stuetze = 1;
  Default_Eigenschaften().Material = MAT_STAHL;
  Default_Eigenschaften().Stahl.Satztext = "    0 3 3 3 0 0 0 30.00 0.00 0.00 0.00 3.20 1\n";
  EXPECT_EQ(Get_Default_Objekt_Kind(), 99);
  Objekt* o = New_Objekt();
  EXPECT_EQ(o->Eigenschaften.Stuetze, 1);
  EXPECT_EQ(o->Eigenschaften.Material, MAT_STAHL);
  EXPECT_EQ(o->Eigenschaften.Stahl.Satztext, Default_Eigenschaften().Stahl.Satztext);
  EXPECT_EQ(o->Ankerecke, -1);
  Default_Eigenschaften().Stuetze = 0;
  EXPECT_EQ(Get_Default_Objekt_Kind(), MAT_STAHL);
}

TEST_F(ObjektTest, StartupDefaultsAreAMasonryBracingWall) {
  const Objekt_Eigenschaften& d = Default_Eigenschaften();
  EXPECT_EQ(d.Aussteifend, 1);
  EXPECT_EQ(d.Stuetze, 0);
  EXPECT_EQ(d.Material, MAT_MAUERWERK);
  EXPECT_EQ(d.Frei.Gewicht, 4.0);
  EXPECT_EQ(d.Result, nullptr);
}

TEST_F(ObjektTest, CreateWandscheibeTakesThicknessOfItsMaterial) {
  Objekt_Eigenschaften p;
  p.Material = MAT_FREI;
  p.Stuetze = 1;  // set to 0 by the creation
  p.Frei.Dicke = 20.0;
  Create_Wandscheibe(7, 1.0, 1.0, 4.0, 5.0, p);
  const Objekt* o = Objekt_List().Ende;
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->Nummer, 7);
  EXPECT_EQ(o->Eigenschaften.Stuetze, 0);
  EXPECT_DOUBLE_EQ(o->Breite, 0.2);
  EXPECT_DOUBLE_EQ(o->Laenge, 5.0);                    // 3-4-5 triangle
  EXPECT_DOUBLE_EQ(o->Winkel, 53.130102);            // atan(4/3), six decimals as the file holds it
  EXPECT_NEAR(o->Umriss_x[0], 1.0 + 0.8 * 0.1, 1e-7);  // s = 0.8, c = 0.6
  EXPECT_NEAR(o->Umriss_y[0], 1.0 - 0.6 * 0.1, 1e-7);

  p.Material = MAT_MAUERWERK;  // masonry record: version, thickness in cm, ...
  p.Mauerwerk.Satztext = " 3\n 17.500000 0.000000 0.000000 0\n";
  Create_Wandscheibe(8, 0, 0, 2, 0, p);
  EXPECT_DOUBLE_EQ(Objekt_List().Ende->Breite, 0.175);

  Create_Pendelstuetze(9, 2.0, 3.0, p);
  const Objekt* c = Objekt_List().Ende;
  EXPECT_EQ(c->Eigenschaften.Stuetze, 1);
  EXPECT_EQ(c->Laenge, 0.0);
  EXPECT_EQ(c->Umriss_x[0], 2.0);
  EXPECT_EQ(c->Umriss_y[0], 3.0);
}

TEST_F(ObjektTest, ClipboardIsASeparateList) {
  Objekt* src = Add_Wall(1, 0, 0, 2, 0);
  Objekt* copy = New_Clipboard_Objekt();
  Copy_Objekt(src, copy);
  EXPECT_EQ(Get_Clipboard_Count(), 1);
  EXPECT_EQ(Get_Objekt_Count(), 1);
  EXPECT_EQ(Clipboard_List().Kopf->xe, 2.0);
  Clear_Clipboard();
  EXPECT_EQ(Get_Clipboard_Count(), 0);
  EXPECT_EQ(Clipboard_List().Kopf, nullptr);
  EXPECT_EQ(Get_Objekt_Count(), 1);
}

TEST_F(ObjektTest, EditorsRefuseNumbersBelowOne) {
  const struct {
    double value;
    bool valid;
  } cases[] = {{1.0, true}, {250.0, true}, {0.0, false}, {-1.0, false}, {-7.0, false},
               {0.5, false}, {NAN, false}, {1e12, false}};
  for (const auto& c : cases) EXPECT_EQ(Is_Valid_Objekt_Number(c.value), c.valid) << c.value;
}

TEST_F(ObjektTest, MaterialNames) {
  EXPECT_STREQ(Get_Material_Name(0, 0), "Holztafel");
  EXPECT_STREQ(Get_Material_Name(0, 1), "Holz");
  EXPECT_STREQ(Get_Material_Name(3, 0), "Stahlverband");
  EXPECT_STREQ(Get_Material_Name(3, 1), "Stahl");
  EXPECT_STREQ(Get_Material_Name(4, 1), "frei");
  EXPECT_STREQ(Get_Material_Name(5, 0), "Vollholzwand");
}

// Two elements on one place: the pairs named are those where one element
// stands where an earlier one stands; a wall overlapping another only in
// part, or lying beside it, is none. Wall 1 runs from (0, 0) to (5, 0).
TEST_F(ObjektTest, ElementsOnOnePlaceAreNamedWithTheFirstOfThem) {
  struct Case {
    const char* what;
    double xa, ya, xe, ye;  // the second wall
    bool same_place;
  };
  const Case cases[] = {
      {"the same end points", 0, 0, 5, 0, true},
      {"drawn the other way round", 5, 0, 0, 0, true},
      {"0.5 mm off at both ends", 0.0005, -0.0005, 5.0005, 0.0005, true},
      {"2 mm off at one end", 0, 0, 5.002, 0, false},
      {"half of it (partial overlap)", 0, 0, 2.5, 0, false},
      {"longer, over it", -1, 0, 6, 0, false},
      {"parallel, 0.24 m beside it", 0, 0.24, 5, 0.24, false},
      {"across it", 2.5, -2, 2.5, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Delete_All_Objects();
    Add_Wall(1, 0, 0, 5, 0);
    Add_Wall(2, c.xa, c.ya, c.xe, c.ye);
    const std::vector<Gleicher_Ort> pairs = Elemente_am_selben_Ort();
    ASSERT_EQ(pairs.size(), c.same_place ? 1u : 0u);
    if (c.same_place) {
      EXPECT_EQ(pairs[0].erstes->Nummer, 1);
      EXPECT_EQ(pairs[0].zweites->Nummer, 2);
      EXPECT_EQ(Gleicher_Ort_Text(pairs[0]), "Wand 2 steht am selben Ort wie Wand 1");
    }
  }
}

// Columns at one point are a pair, a column on a wall's end is none, and
// walls of length 0 are left to the length check. Of three walls on one
// place the later two are each named with the first.
TEST_F(ObjektTest, ColumnsOnOnePointAndThreeWallsOnOnePlace) {
  Add_Column(7, 3, 4);
  Add_Wall(8, 3, 4, 6, 4);
  Add_Column(9, 3, 4);
  Add_Wall(10, 1, 1, 1, 1);
  Add_Wall(11, 1, 1, 1, 1);
  std::vector<Gleicher_Ort> pairs = Elemente_am_selben_Ort();
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(Gleicher_Ort_Text(pairs[0]), "Stütze 9 steht am selben Ort wie Stütze 7");

  Delete_All_Objects();
  Add_Wall(3, 0, 9.88, 5, 9.88);
  Add_Wall(4, 5, 9.88, 0, 9.88);
  Add_Wall(5, 0, 9.88, 5, 9.88);
  pairs = Elemente_am_selben_Ort();
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(Gleicher_Ort_Text(pairs[0]), "Wand 4 steht am selben Ort wie Wand 3");
  EXPECT_EQ(Gleicher_Ort_Text(pairs[1]), "Wand 5 steht am selben Ort wie Wand 3");
}

// The slab from (0, 0) to (12, 10): a column outside it, and a wall whose
// axis has no point on it, stand wholly outside; a wall that reaches beyond
// the edge, one that crosses the slab from outside to outside, and points on
// the edge (to 1 mm) stand under it.
TEST_F(ObjektTest, ElementsWhollyOutsideTheSlabAreNamed) {
  const Decke_Rechteck decke{0.0, 0.0, 12.0, 10.0};
  struct Fall {
    const char* was;
    bool stuetze;
    double xa, ya, xe, ye;
    bool aussen;
  } const faelle[] = {
      {"column inside", true, 3.0, 7.5, 0, 0, false},
      {"column at (14.6, 2)", true, 14.6, 2.0, 0, 0, true},
      {"column on the edge", true, 12.0, 10.0, 0, 0, false},
      {"column 0.5 mm outside", true, 12.0005, 5.0, 0, 0, false},
      {"column 2 mm outside", true, -0.002, 5.0, 0, 0, true},
      {"wall inside", false, 0.24, 5.0, 4.5, 5.0, false},
      {"wall at x 30 … 34.5", false, 30.24, 5.0, 34.5, 5.0, true},
      {"wall beyond the edge", false, 10.0, 5.0, 14.0, 5.0, false},
      {"wall across the slab", false, -2.0, 5.0, 14.0, 5.0, false},
      {"wall along the edge", false, 2.0, 10.0, 6.0, 10.0, false},
      {"wall beside a corner", false, 11.0, 12.0, 14.0, 9.0, true},
      {"wall across a corner", false, 11.0, 11.0, 13.0, 9.0, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    Delete_All_Objects();
    if (f.stuetze) Add_Column(11, f.xa, f.ya);
    else Add_Wall(9, f.xa, f.ya, f.xe, f.ye);
    EXPECT_EQ(Elemente_ausserhalb_der_Decke(decke).size(), f.aussen ? 1u : 0u);
  }
  Delete_All_Objects();
  const Objekt* s = Add_Column(11, 14.6, 2.0);
  const Objekt* w = Add_Wall(9, 30.24, 5.0, 34.5, 5.0);
  EXPECT_EQ(Ausserhalb_der_Decke_Text(s), "Stütze 11 bei x = 14.600 m, y = 2.000 m liegt außerhalb der Decke");
  EXPECT_EQ(Ausserhalb_der_Decke_Text(w),
            "Wand 9 von x = 30.240 m, y = 5.000 m bis x = 34.500 m, y = 5.000 m liegt außerhalb der Decke");
  EXPECT_EQ(Decke_Text({-0.0, 0.0, 12.0, 10.0}), "Die Decke reicht von x = 0.000 bis 12.000 m und von y = 0.000 bis 10.000 m");
  Delete_All_Objects();
}

