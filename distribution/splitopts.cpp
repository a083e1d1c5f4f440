// Page "Steifigkeiten" of the building-model tab.
#include "distribution/splitopts.h"

#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "common/widgets/mainareas.h"
#include "model/project_bereiche.h"
#include "model/project.h"

namespace kuvo {

namespace {
// State of the page "Steifigkeiten".
struct Page_State {
  // Kept between fills: Biegeverformung when the page was last built.
  int remembered_bending = 1;
  // Activity flag the page's items point to; never written.
  int page_active = 1;
};
// Process state: the page's items point to its flag, and the switch stays between fills.
Page_State g_page;
}  // namespace

// Copies the switches by index into named fields, unchanged. Nothing is repaired here, so the
// result meets the page's invariants only as far as Restore_ElasticSplit_Invariants has already
// run.
Steifigkeit_Schalter Get_ElasticSplit_Schalter() {
  const auto& a = Basics().Aufteilung_Schalter;
  Steifigkeit_Schalter s;
  s.Biegeverformung = a[AS_BIEGEVERFORMUNG];
  s.Schubverformung = a[AS_SCHUBVERFORMUNG];
  s.Elastizitaet_Riegel = a[AS_ELASTIZITAET_RIEGEL];
  s.Elastizitaet_Stiele = a[AS_ELASTIZITAET_STIELE];
  s.Elastizitaet_Diagonalen = a[AS_ELASTIZITAET_DIAGONALEN];
  s.Nachgiebigkeit_VM = a[AS_NACHGIEBIGKEIT_VM];
  s.Schubbeanspruchung_Beplankung = a[AS_SCHUBBEANSPRUCHUNG_BEPLANKUNG];
  s.Normalkraft_Randrippen = a[AS_NORMALKRAFT_RANDRIPPEN];
  s.Querdruck_Randrippe = a[AS_QUERDRUCK_RANDRIPPE];
  return s;
}

// Repairs each of the three switch groups on its own and writes only to a group that is entirely
// off. Example: bending was 1 and shear 0 at the last call; the user clears bending, both are 0,
// the remembered 1 selects shear, and shear becomes 1.
void Restore_ElasticSplit_Invariants() {
  auto& a = Basics().Aufteilung_Schalter;
  if (a[AS_BIEGEVERFORMUNG] == 0 && a[AS_SCHUBVERFORMUNG] == 0) {
    // The remembered state tells which one the user has just switched off.
    if (g_page.remembered_bending == 1)
      a[AS_SCHUBVERFORMUNG] = 1;
    else
      a[AS_BIEGEVERFORMUNG] = 1;
  }
  if (a[AS_ELASTIZITAET_RIEGEL] == 0 && a[AS_ELASTIZITAET_STIELE] == 0 &&
      a[AS_ELASTIZITAET_DIAGONALEN] == 0)
    a[AS_ELASTIZITAET_DIAGONALEN] = 1;
  if (a[AS_NACHGIEBIGKEIT_VM] == 0 && a[AS_SCHUBBEANSPRUCHUNG_BEPLANKUNG] == 0 &&
      a[AS_NORMALKRAFT_RANDRIPPEN] == 0 && a[AS_QUERDRUCK_RANDRIPPE] == 0)
    a[AS_SCHUBBEANSPRUCHUNG_BEPLANKUNG] = 1;
  // Must stay after the repair: the next call needs the bending state as the page shows it, not
  // the one found on entry.
  g_page.remembered_bending = a[AS_BIEGEVERFORMUNG];
}

void Fill_ElasticSplit_Options_Page() { Fill_ElasticSplit_Options_Page(Get_Main_Graphic_Area()); }

// Restoring comes before the items are built, because the check boxes are bound to the switches
// themselves and should start from the repaired values.
void Fill_ElasticSplit_Options_Page(int area) {
  Restore_ElasticSplit_Invariants();
  Clear_Area_Items(area);
  int w = 0, h = 0;
  Get_Area_View_Size(area, &w, &h);
  // Centres the 558 × 549 picture; a view 800 wide gives x0 = 121, a narrower one than 558 a
  // negative x0.
  const int x0 = (w - 558) / 2;
  const int y0 = (h - 549) / 2;
  const int bg = Nearest_RGB_Color_(255, 251, 240);
  Add_Picture_to_Area(area, "ElasticSplitProp2.bmp", x0, y0, x0 + 558, y0 + 549, bg);
  static const char* const kLabels[9] = {
      "Biegeverformung",
      "Schubverformung",
      "Elastizität der Riegel",
      "Elastizität der Stiele",
      "Elastizität der Diagonalen",
      "Nachgiebigkeit der Verbindungsmittel",
      "Schubbeanspruchung der Beplankung",
      "Normalkraftbeanspruchung der Randrippen",
      "Querdruckpressung der Randrippe auf dem Untergurt",
  };
  auto& a = Basics().Aufteilung_Schalter;
  // Row i edits switch i, so kLabels must keep the order of Aufteilung_Schalter_Index.
  for (int i = 0; i < 9; ++i)
    Add_Check_Box_to_Area(area, x0 + 40, y0 + 60 + 30 * i, kLabels[i], 0x1000, 0,
                          &a[static_cast<size_t>(i)], &g_page.page_active);
  auto& p = Basics().Platten_Steifigkeit;
  for (int i = 0; i < 3; ++i) {
    Add_Float_to_Area(area, x0 + 420, y0 + 380 + 40 * i, &p[static_cast<size_t>(i)], "%3.0f",
                      0x1000, 0, &g_page.page_active);
    // The call names no item, so keep it directly behind the Add_Float_to_Area it belongs to.
    Set_Item_Range(area, &basics_bereich::kPlatten_Steifigkeit);
  }
  Update_Scrollable_Area(area);
}

}  // namespace kuvo
