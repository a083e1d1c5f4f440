// The timber frame and solid timber pages in states the example does not
// show, held to the look at the waiting sheet that the event script's
// `check-layout` makes (host/layout_check.h): every item whole inside the
// page's area of 736 × 550 pixels (the property sheet's at 1280 × 1024),
// none over another, no rule through an item, none half on a band or on the
// page's picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/widgets/viewarea.h"
#include "host/layout_check.h"
#include "model/project.h"
#include "tests/walltypes/view_area_fixture.h"
#include "timber/fasteners/vm_verbindung.h"
#include "timber/holzgueten.h"
#include "walltypes/solidtimber/vollholz.h"
#include "walltypes/timber/holztafel.h"

using namespace kuvo;

namespace {

class TimberPageLayout : public kuvo_test::View_Area_Test {
 protected:
  void SetUp() override {
    norm_ = Basics().Norm;
    Basics().Norm = 1;
    // A sheet with the page's area below its title, 736 × 550 pixels.
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    kuvo::host::Reset_Host(1280, 1024);
    ::Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Test", 0);
    area_ = Create_Scrollable_Area(100, 100, 835, 649, 0, 0);
    ASSERT_GE(area_, 0);
  }
  void TearDown() override {
    View_Area_Test::TearDown();
    Basics().Norm = norm_;
  }
  std::string Faults() const {
    std::string all;
    for (const std::string& f : kuvo::host::Waiting_Sheet_Layout_Faults()) all += f + "\n";
    return all;
  }
  bool Has_Text_Starting(const std::string& text) const {
    for (const std::string& t : Texts())
      if (t.rfind(text, 0) == 0) return true;
    return false;
  }
  int norm_ = 1;
};

}  // namespace

// A staple of 2.5 mm on the nail-laminated wall: the bomb beside the
// button and the message on the picture's free foot; without the sheet in
// the program, its line below.
TEST_F(TimberPageLayout, SolidTimberMaterialPageWithItsMessages) {
  Vollholz_Daten r;
  Init_Vollholz_Defaults(r);
  r.Wandtyp = 1;
  r.VM_Einstellungen.VM_frei[0] = 1;
  r.VM_Einstellungen.VM_Typ[0] = timber::VMT_Klammer;
  r.VM_Einstellungen.VM_d[0] = 2.5;
  Fill_Vollholzwand_Material_Page(area_, &r);
  EXPECT_TRUE(Has_Text_Starting("Klammerdurchmesser muss"));
  EXPECT_EQ(Faults(), "");
  Set_Vollholz_VM_Dialog(nullptr);
  Vollholz_VM_Knopf() = 96;
  Clear_Area_Items(area_);
  Fill_Vollholzwand_Material_Page(area_, &r);
  EXPECT_TRUE(Has_Text_Starting("Der Dialog"));
  EXPECT_EQ(Faults(), "");
}

// The cross-laminated wall with its free build-up: the field "Parameter"
// between "Freies Material" and the options of the cover layers.
TEST_F(TimberPageLayout, CrossLaminatedPageWithFreeMaterial) {
  Vollholz_Daten r;
  Init_Vollholz_Defaults(r);
  r.Wandtyp = 0;
  r.Freies_Material = 1;
  Fill_Vollholzwand_Material_Page(area_, &r);
  EXPECT_EQ(Faults(), "");
}

// I-joist studs outside and inside beside an open front, the chords apart:
// the product lists end inside their column, "halbe Lagerung" stands in the
// options column.
TEST_F(TimberPageLayout, FrameMaterialPageWithJoistStudsAndAnOpenSide) {
  Holz_Daten r;
  Init_Holz_Defaults(r);
  r.Vorne_wie_hinten = 0;
  r.Beplankung_Art[1] = kHolz_Ohne_Beplankung;
  r.Rippen_gleich = 0;
  r.Gurte_gleich = 0;
  r.Rippe_Art = timber::HMT_Steico_Wall;
  r.Rippe_innen_Art = timber::HMT_Steico_Joist;
  Fill_Holztafel_Material_Page(area_, r);
  bool halbe_lagerung = false;
  for (const auto* it : Items(Item_Kind::Check_Box)) halbe_lagerung = halbe_lagerung || it->text == "halbe Lagerung";
  EXPECT_TRUE(halbe_lagerung);
  EXPECT_EQ(Faults(), "");
}

// Both sides active with refused staples (the message of each wrapped in its
// column), the front with the longest type name; under DIN and under EC 5.
TEST_F(TimberPageLayout, FrameCheckPageWithRefusedFastenersOnBothSides) {
  for (int norm : {0, 1}) {
    Basics().Norm = norm;
    Holz_Daten r;
    Init_Holz_Defaults(r);
    r.Vorne_wie_hinten = 0;
    r.VM_Typ[0] = timber::VMT_Klammer;
    r.VM_d[0] = 2.5;
    r.VM_Typ[1] = timber::VMT_SPAX_Teller_TG;
    r.VM_Abstand[1] = 160.0;
    Clear_Area_Items(area_);
    Fill_Holztafel_Nachweis_Page(area_, r);
    int bomben = 0;
    for (const auto* it : Items(Item_Kind::Picture)) bomben += it->text == "bombe.bmp";
    EXPECT_GE(bomben, 1) << "Norm " << norm;
    EXPECT_EQ(Faults(), "") << "Norm " << norm;
  }
}
