// Every number field of the timber, steel, user-defined and solid-timber
// pages carries the range of its record's table, in every variant of the
// page (the pages show other fields by kind and switches). The example
// building has no user-defined element and no free material, so these
// pages are checked here rather than by event script.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/field_range.h"
#include "model/frei_bereiche.h"
#include "model/project.h"
#include "model/stahl_bereiche.h"
#include "tests/walltypes/view_area_fixture.h"
#include "walltypes/solidtimber/vollholz.h"
#include "walltypes/steel/stahl.h"
#include "walltypes/steel/stahl_pages.h"
#include "walltypes/timber/holztafel.h"
#include "walltypes/userdef/userdef.h"

using namespace kuvo;

namespace {

class FieldRangesBound : public kuvo_test::View_Area_Test {
 protected:
  // Fills the page and answers how many number fields it has; each must
  // carry a range.
  int Felder_mit_Bereich(const char* seite, const std::function<void(int)>& fill) {
    Clear_Area_Items(area_);
    fill(area_);
    int n = 0;
    for (const View_Area_Item* it : Items(Item_Kind::Number_Field)) {
      EXPECT_NE(it->range, nullptr) << seite << ": field at " << it->x1 << "," << it->y1;
      ++n;
    }
    return n;
  }
};

TEST_F(FieldRangesBound, TimberPages) {
  Holz_Daten r;
  Init_Holz_Defaults(r);
  r.Gurte_gleich = 0;
  r.Rippen_gleich = 0;
  EXPECT_GE(Felder_mit_Bereich("Holztafel Material", [&](int a) { Fill_Holztafel_Material_Page(a, r); }), 9);
  EXPECT_GE(Felder_mit_Bereich("Holztafel Nachweis", [&](int a) { Fill_Holztafel_Nachweis_Page(a, r); }), 2);
  EXPECT_EQ(Felder_mit_Bereich("Holzstütze", [&](int a) { Fill_Holzstuetze_Material_Page(a, r); }), 2);
}

TEST_F(FieldRangesBound, SteelPagesOfEveryDiagonalKindAndCode) {
  for (int art : {0, 1, 2, 3}) {
    Stahl_Daten r;
    Init_Stahl_Defaults(r);
    r.Diagonale_Art = art;
    const int n = Felder_mit_Bereich("Stahlverband", [&](int a) { Fill_Stahlverband_Material_Page(a, r); });
    EXPECT_EQ(n, art == 1 ? 3 : art == 2 ? 1 : 2) << "diagonal kind " << art;
  }
  Stahl_Daten r;
  Init_Stahl_Defaults(r);
  EXPECT_EQ(Felder_mit_Bereich("Stahlstütze", [&](int a) { Fill_Stahlstuetze_Material_Page(a, r); }), 1);
  // DIN: γM is a field of the check pages.
  const int norm = Basics().Norm;
  Basics().Norm = 0;
  EXPECT_EQ(Felder_mit_Bereich("Stahlverband Nachweis DIN", [&](int a) { Fill_Stahlverband_Nachweis_Page(a, r); }),
            1);
  EXPECT_EQ(Felder_mit_Bereich("Stahlstütze Nachweis DIN", [&](int a) { Fill_Stahlstuetze_Nachweis_Page(a, r); }),
            1);
  Basics().Norm = norm;
}

TEST_F(FieldRangesBound, UserDefinedPages) {
  Frei_Daten r;
  Init_Frei_Defaults(r);
  EXPECT_EQ(Felder_mit_Bereich("Frei Wand", [&](int a) { Fill_Frei_Wand_Material_Page(a, r); }), 7);
  EXPECT_EQ(Felder_mit_Bereich("Frei Stütze", [&](int a) { Fill_Frei_Stuetze_Material_Page(a, r); }), 3);
  EXPECT_EQ(Felder_mit_Bereich("Frei Wand Nachweis", [&](int a) { Fill_Frei_Wand_Nachweis_Page(a, r); }), 6);
  EXPECT_EQ(Felder_mit_Bereich("Frei Stütze Nachweis", [&](int a) { Fill_Frei_Stuetze_Nachweis_Page(a, r); }), 2);
}

TEST_F(FieldRangesBound, SolidTimberPagesOfBothKinds) {
  for (int typ : {0, 1}) {
    Vollholz_Daten r;
    Init_Vollholz_Defaults(r);
    r.Wandtyp = typ;
    r.BSPH_Schub.Schalter = r.BSPH_Verformung.Schalter = r.BSPH_Anker.Schalter = 1;
    r.BSTH_Normalspannung.Schalter = r.BSTH_Verformung.Schalter = r.BSTH_Anker.Schalter = 1;
    Felder_mit_Bereich("Vollholz Material", [&](int a) { Fill_Vollholzwand_Material_Page(a, &r); });
    EXPECT_GE(Felder_mit_Bereich("Vollholz Nachweis", [&](int a) { Fill_Vollholzwand_Nachweis_Page(a, &r); }), 3)
        << "wall kind " << typ;
  }
}

// The user-defined limits: a load no building reaches is outside, a
// negative limit within (the page turns the signs).
TEST(FreiBereiche, LoadsAndSizes) {
  const Frei_Bereiche& b = kFrei_Bereiche;
  EXPECT_FALSE(In_Range(b.q, 1.0e12));
  EXPECT_TRUE(In_Range(b.q, -100.0));
  EXPECT_FALSE(In_Range(b.k, 0.0));
  EXPECT_TRUE(In_Range(b.Gewicht_Wand, 0.0));
  EXPECT_FALSE(In_Range(kStahl_Bereiche.Gamma_M, 0.9));
}

}  // namespace
