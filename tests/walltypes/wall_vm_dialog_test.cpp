// The fastener dialog opened from the wall pages, driven by event scripts on
// the headless host: OK brings the edited fastener block back into the wall
// record (and the page shows the dialog's answer), cancel leaves the record
// as it was.
#include <string>

#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "model/project.h"
#include "timber/holzwerkstoff_frei.h"
#include "tests/timber/fastener_dialog/dialog_fixture.h"
#include "tests/walltypes/freie_platte.h"
#include "walltypes/check_context.h"
#include "walltypes/solidtimber/vollholz.h"
#include "walltypes/solidtimber/vollholz_vm_dialog.h"
#include "walltypes/timber/holz_nachweis.h"
#include "walltypes/timber/holz_vm_dialog.h"
#include "walltypes/timber/holztafel.h"

namespace kuvo::timber::testing {
namespace {

class WandVMDialog : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    DIN();
    Basics().Norm = 0;  // DIN 1052: the wall's own status calculation too
    Register_Holz_VM_Dialog();
    Register_Vollholz_VM_Dialog();
    Register_Holz_Nachweise();  // the page asks the connection for its status
    // The wall types' dialog place and catalogues start afresh: the sheet
    // at the screen centre, the catalogues read from this test's folder.
    g_holz_blatt_orte.vm_dialog = {};
    g_holz_vm_kataloge = VM_Kataloge{};
    area_ = Create_Scrollable_Area(0, 0, 760, 600, 0, 0);
  }
  void TearDown() override {
    Release_Scrollable_Area(area_);
    g_holz_vm_kataloge = VM_Kataloge{};
    DialogTest::TearDown();
  }
  // Types `wert` into a_v of the sheet at the screen centre (640, 512).
  static std::string Abstand_tippen(const std::string& wert) { return Abstand_Skript(640, 512, wert); }
  // Presses the page's button "Verbindungsmittel" with the return code
  // `code` (the result slot takes the code).
  bool Knopf(int code) {
    for (const auto& it : View_Area_Record(area_)->items)
      if (it->kind == Item_Kind::Button && it->second_text == "Verbindungsmittel" && it->font == code &&
          it->value != nullptr) {
        *it->value = code;
        return true;
      }
    return false;
  }
  // The status picture of the fastener at x (beside the side's button).
  std::string Bild(int x) const {
    for (const auto& it : View_Area_Record(area_)->items)
      if (it->kind == Item_Kind::Picture && it->x1 == x &&
          (it->text == "haken.bmp" || it->text == "bombe.bmp"))
        return it->text;
    return "";
  }
  int area_ = -1;
};

// A frame wall with nails 2.8 mm from the catalogue, a_v 100 mm, front "wie
// hinten". The sheet's a1 = 20·d = 56 mm of a frame wall's sheathing ≤ 60
// and ≤ 100, below the 150 mm of nails: valid (haken). 300 mm breaks the
// 150 mm limit: code 69.
TEST_F(WandVMDialog, FrameWallPageOpensTheDialogAndKeepsOkOnly) {
  Holz_Daten rec;
  Init_Holz_Defaults(rec);
  rec.VM_Katalogsatz[0] = rec.VM_Katalogsatz[1] = 3;  // 2.8 mm
  rec.VM_Abstand[0] = rec.VM_Abstand[1] = 100.0;
  rec.Vorne_wie_hinten = 1;
  rec.Hinten_wie_vorne = 0;
  struct Fall {
    const char* eingabe;
    const char* knopf;  // "click 8" OK, "click 9" cancel
    double a_v_hinten, a_v_vorne;
    const char* bild;
  } faelle[] = {
      {"300", "click 9", 100.0, 100.0, "haken.bmp"},  // cancel: the stored connection
      {"60", "click 8", 60.0, 60.0, "haken.bmp"},     // OK, mirrored onto the front
      {"300", "click 8", 300.0, 300.0, "bombe.bmp"},  // OK of a failing spacing (69)
      {"60", "click 9", 300.0, 300.0, "bombe.bmp"},   // cancel keeps the failing one
  };
  for (const Fall& f : faelle) {
    Fill_Holztafel_Nachweis_Page(area_, rec);
    ASSERT_TRUE(Knopf(1)) << f.eingabe;  // side 0 ("Verbindungsmittel")
    kuvo::host::Set_Event_Script_Text(Abstand_tippen(f.eingabe) + f.knopf + "\n");
    Clear_Area_Items(area_);
    Fill_Holztafel_Nachweis_Page(area_, rec);
    EXPECT_DOUBLE_EQ(rec.VM_Abstand[0], f.a_v_hinten) << f.eingabe << " " << f.knopf;
    EXPECT_DOUBLE_EQ(rec.VM_Abstand[1], f.a_v_vorne) << f.eingabe << " " << f.knopf;
    EXPECT_DOUBLE_EQ(rec.VM_d[0], 2.8);
    EXPECT_EQ(Bild(125), f.bild) << f.eingabe << " " << f.knopf;
    Clear_Area_Items(area_);
  }
}

// A free sheathing in front whose values were never entered (all 0): the
// button "Verbindungsmittel" of that side does not open the sheet (the
// connection would reach the fastener calculation as a board of density
// and k_mod 0); the side's fastener shows the failure with the side named.
// (Before: the sheet opened on the empty board.)
TEST_F(WandVMDialog, FreeSideWithoutValuesDoesNotOpenTheSheet) {
  Holz_Daten rec;
  Init_Holz_Defaults(rec);
  rec.Vorne_wie_hinten = 0;
  rec.Hinten_wie_vorne = 0;
  rec.Beplankung_Art[1] = kHolz_Freie_Beplankung;
  rec.Beplankung_Guete[1] = kHolz_Frei_Code;
  rec.Frei[1] = Holz_Freies_Material{};
  const double a_v = rec.VM_Abstand[1];
  Fill_Holztafel_Nachweis_Page(area_, rec);
  ASSERT_TRUE(Knopf(2));  // side 1 ("Verbindungsmittel")
  // Were the sheet opened, this would type 60 mm and press OK.
  kuvo::host::Set_Event_Script_Text(Abstand_tippen("60") + "click 8\n");
  Clear_Area_Items(area_);
  Fill_Holztafel_Nachweis_Page(area_, rec);
  kuvo::host::Set_Event_Script_Text("");
  EXPECT_DOUBLE_EQ(rec.VM_Abstand[1], a_v);
  EXPECT_EQ(Bild(125 + 182), "bombe.bmp");  // the second column
  std::string text;
  for (const auto& it : View_Area_Record(area_)->items)
    if (it->kind == Item_Kind::Text) text += it->text + " ";
  EXPECT_NE(text.find("Beplankung vorne: die Kennwerte des freien Materials fehlen"), std::string::npos) << text;
  Clear_Area_Items(area_);
}

// A nail-laminated wall: the lamella joint (side 0) with rows fixed; OK
// keeps the typed spacing, side 1 stays; cancel keeps the record.
TEST_F(WandVMDialog, SolidTimberPageOpensTheDialog) {
  Vollholz_Daten rec;
  Init_Vollholz_Defaults(rec);
  rec.Wandtyp = 1;
  const double a_v_vorher = rec.VM_Einstellungen.VM_Abstand[0];
  const double a_v_seite1 = rec.VM_Einstellungen.VM_Abstand[1];

  kuvo::host::Set_Event_Script_Text(Abstand_tippen("80") + "click 9\n");
  Vollholz_VM_Knopf() = 96;
  Fill_Vollholzwand_Material_Page(area_, &rec);
  EXPECT_DOUBLE_EQ(rec.VM_Einstellungen.VM_Abstand[0], a_v_vorher);
  Clear_Area_Items(area_);

  kuvo::host::Set_Event_Script_Text(Abstand_tippen("80") + "click 8\n");
  Vollholz_VM_Knopf() = 96;
  Fill_Vollholzwand_Material_Page(area_, &rec);
  EXPECT_DOUBLE_EQ(rec.VM_Einstellungen.VM_Abstand[0], 80.0);
  EXPECT_DOUBLE_EQ(rec.VM_Einstellungen.VM_Abstand[1], a_v_seite1);
  EXPECT_EQ(Vollholz_VM_Knopf(), 0);
}

// The nail-laminated wall a user made of the example's wall 17 (DIN 1052):
// lamellae C24 42 mm in a wall of 120 mm, the nail 6 × 180 not
// pre-drilled at a_v 50 mm, two rows. On the sheet the user ticks
// "Mindestdicke t nach Gleichung (219)": t ≥ max(7·6, (13·6 − 30)·350/400)
// = 42 mm holds, but the edge distances become a4 = 10·6 = 60 mm and the
// two rows need 60 + 5·6 + 60 = 150 mm > 120 mm (the spacings of a force
// along the lamellae). OK: the page shows the sheet's finding "Horizontale
// Rippe zu schmal" under the bomb, and so at its next build without the
// sheet (before: the tick), and the wall's check is not made for it.
TEST_F(WandVMDialog, SolidTimberPageKeepsTheSheetsFinding) {
  Vollholz_Daten rec;
  Init_Vollholz_Defaults(rec);
  rec.Wandtyp = 1;
  rec.BSTH_Lamellendicke = 42.0;
  rec.Wanddicke = 120.0;
  Vollholz_VM_Einstellungen& v = rec.VM_Einstellungen;
  v.VM_frei[0] = 1;
  v.VM_Typ[0] = 0;
  v.VM_d[0] = 6.0;
  v.VM_Wert4[0] = 12.0;
  v.VM_l[0] = 180.0;
  v.VM_Abstand[0] = 50.0;
  const std::string befund = "Horizontale Rippe zu schmal";
  const auto seite = [&] {
    std::string text;
    for (const auto& it : View_Area_Record(area_)->items)
      if (it->kind == Item_Kind::Text && it->y1 >= 505) text += it->text;
    return text;
  };
  kuvo::host::Set_Event_Script_Text("click \"Mindestdicke t nach Gleichung (219)\"\nclick 8\n");
  Vollholz_VM_Knopf() = 96;
  Fill_Vollholzwand_Material_Page(area_, &rec);
  kuvo::host::Set_Event_Script_Text("");
  EXPECT_EQ(v.VM_Option7[0], 1);
  EXPECT_EQ(Bild(595), "bombe.bmp");
  EXPECT_EQ(seite(), befund);
  Clear_Area_Items(area_);
  Fill_Vollholzwand_Material_Page(area_, &rec);
  EXPECT_EQ(Bild(595), "bombe.bmp");
  EXPECT_EQ(seite(), befund);
  Clear_Area_Items(area_);
  Vollholzwand_Result res;
  Check_Vollholzwand(&rec, 2.0, 3.0, -1, 0, 0, 0, &res, kuvo_test::Test_Kontext());
  Check_Vollholzwand(&rec, 2.0, 3.0, 2, 50, 50, 20, &res, kuvo_test::Test_Kontext());
  EXPECT_EQ(Get_Vollholz_Grund(&res, kVH_BSTH_Schubfluss), befund);
  EXPECT_EQ(Get_Vollholzwand_MaxAusnutzung(&res), -1.0);
}

// A free sheathing at the front of a frame wall, its values sound but type
// and name never set: "Parameter" on the material page opens "Freies
// Material"; cancel stores nothing, OK stores type 8 and "Neues Material"
// with ten blanks into the wall. (A panel of zeros is refused at OK.)
TEST_F(WandVMDialog, FreeSheathingOpensItsSheetFromTheWallPage) {
  Holz_Daten rec;
  Init_Holz_Defaults(rec);
  rec.Vorne_wie_hinten = 0;
  rec.Beplankung_Art[1] = kHolz_Freie_Beplankung;
  rec.Frei[1] = Holz_Freies_Material{};
  Freie_Platte(rec.Frei[1], 1.3, 14.8, 14.8, 6.8, 0.6);
  rec.Frei[1].Typ = 0;
  g_holz_blatt_orte.frei_material = {};
  struct Fall {
    const char* knopf;
    int typ;
    const char* name;
  } faelle[] = {{"click 9\n", 0, ""}, {"click 8\n", 8, "Neues Material          "}};
  for (const Fall& f : faelle) {
    Fill_Holztafel_Material_Page(area_, rec);
    bool geklickt = false;
    for (const auto& it : View_Area_Record(area_)->items)
      if (it->kind == Item_Kind::Selectable_Text && it->text == "Parameter" && it->target != nullptr) {
        *it->target = it->own_value;
        geklickt = true;
      }
    ASSERT_TRUE(geklickt) << f.knopf;
    kuvo::host::Set_Event_Script_Text(f.knopf);
    Clear_Area_Items(area_);
    Fill_Holztafel_Material_Page(area_, rec);
    EXPECT_EQ(rec.Frei[1].Typ, f.typ) << f.knopf;
    EXPECT_STREQ(rec.Frei[1].Name, f.name) << f.knopf;
    Clear_Area_Items(area_);
  }
}

// The record's fastener fields land in the block's slots of the same name
// (VM_Kopf the class digit, VM_Gewinde the class letter), the working copy
// takes the wall's sheathing, studs and copy switches, and the way back
// restores every field.
TEST(WandVMBlock, FrameWallFieldsLandInTheirSlots) {
  Holz_Daten rec;
  Init_Holz_Defaults(rec);
  rec.VM_Wert1[1] = 12.0;
  rec.VM_fu[0] = 800.0;
  rec.VM_Wert2[0] = 3.1;
  rec.VM_Wert3[1] = 30.0;
  rec.VM_Wert5[0] = 40.0;
  rec.VM_Abstand[1] = 75.0;
  rec.VM_Typ[1] = 16;
  rec.VM_Kopf[1] = 2;
  rec.VM_Gewinde[1] = 1;
  rec.VM_Option3[0] = 2;
  rec.VM_Zusatzreihen[1] = 2;
  rec.Rk_erhoehen = 1;
  rec.VM_Option10[0] = 1;
  rec.Fasersaettigung = 1;
  rec.Vorne_wie_hinten = 0;
  rec.Hinten_wie_vorne = 1;
  rec.Beplankung_t[1] = 18.0;
  rec.Rippe_b = 6.0;
  rec.Gurt_b = 10.0;
  rec.Rippe_h = 16.0;
  rec.Plattenraender_schubsteif = 0;
  const timber::VM_Dialogdaten b = Get_Holz_VM_Block(rec);
  EXPECT_EQ(b.Scheibe_du[1], 12.0);
  EXPECT_EQ(b.fu[0], 800.0);
  EXPECT_EQ(b.d1[0], 3.1);
  EXPECT_EQ(b.Klammerwinkel[1], 30.0);
  EXPECT_EQ(b.l_ef[0], 40.0);
  EXPECT_EQ(b.a_v[1], 75.0);
  EXPECT_EQ(b.Typ[1], 16);
  EXPECT_EQ(b.Kopf[1], 2);
  EXPECT_EQ(b.Gewinde[1], 1);
  EXPECT_EQ(b.Verfahren[0], 2);
  EXPECT_EQ(b.Reihen[1], 2);
  EXPECT_EQ(b.Randerhoehung, 1);
  EXPECT_EQ(b.Scheibe_auto[0], 1);
  EXPECT_EQ(b.Fasersaettigung, 1);
  EXPECT_EQ(b.Arbeit.Spiegeln[0], 0);
  EXPECT_EQ(b.Arbeit.Spiegeln[1], 1);
  EXPECT_EQ(b.Arbeit.Beplankung_t[1], 18.0);
  EXPECT_EQ(b.Arbeit.Rippe_b1, 6.0);
  EXPECT_EQ(b.Arbeit.Rippe_b2, 10.0);
  EXPECT_EQ(b.Arbeit.Rippe_h, 16.0);
  EXPECT_EQ(b.Arbeit.Randerhoehung_frei, 0);
  EXPECT_EQ(b.Arbeit.Reihen_fest, 0);

  Holz_Daten zurueck;
  Init_Holz_Defaults(zurueck);
  Set_Holz_VM_Block(zurueck, b);
  for (int s = 0; s < 2; ++s) {
    EXPECT_EQ(zurueck.VM_Wert1[s], rec.VM_Wert1[s]);
    EXPECT_EQ(zurueck.VM_fu[s], rec.VM_fu[s]);
    EXPECT_EQ(zurueck.VM_Wert3[s], rec.VM_Wert3[s]);
    EXPECT_EQ(zurueck.VM_Wert5[s], rec.VM_Wert5[s]);
    EXPECT_EQ(zurueck.VM_Abstand[s], rec.VM_Abstand[s]);
    EXPECT_EQ(zurueck.VM_Typ[s], rec.VM_Typ[s]);
    EXPECT_EQ(zurueck.VM_Kopf[s], rec.VM_Kopf[s]);
    EXPECT_EQ(zurueck.VM_Gewinde[s], rec.VM_Gewinde[s]);
    EXPECT_EQ(zurueck.VM_Option3[s], rec.VM_Option3[s]);
    EXPECT_EQ(zurueck.VM_Zusatzreihen[s], rec.VM_Zusatzreihen[s]);
    EXPECT_EQ(zurueck.VM_Option10[s], rec.VM_Option10[s]);
  }
  EXPECT_EQ(zurueck.Rk_erhoehen, 1);
  EXPECT_EQ(zurueck.Fasersaettigung, 1);
}

// A solid timber wall: both members are the lamellae, t 40 mm → 4 cm deep
// and as wide as the wall, d 120 mm → 12 cm (the board width of 100 mm, a
// value of cross-laminated walls, is not theirs); rows fixed, no mirror copy.
TEST(WandVMBlock, SolidTimberJointTakesTheLamellae) {
  Vollholz_Daten rec;
  Init_Vollholz_Defaults(rec);
  rec.BSTH_Lamellendicke = 40.0;
  rec.Wanddicke = 120.0;
  rec.Brett_b = 100.0;
  rec.VM_Einstellungen.VM_Abstand[0] = 70.0;
  const timber::VM_Dialogdaten b = Get_Vollholz_VM_Block(rec);
  EXPECT_EQ(b.a_v[0], 70.0);
  EXPECT_EQ(b.Katalogsatz[0], rec.VM_Einstellungen.VM_Katalogsatz[0]);
  EXPECT_EQ(b.Arbeit.Beplankung_t[0], 40.0);
  EXPECT_EQ(b.Arbeit.Beplankung_t[1], 40.0);
  EXPECT_EQ(b.Arbeit.Rippe_h, 4.0);
  EXPECT_EQ(b.Arbeit.Rippe_b1, 12.0);
  EXPECT_EQ(b.Arbeit.Rippe_b2, 12.0);
  EXPECT_EQ(b.Arbeit.Reihen_fest, 1);
  EXPECT_EQ(b.Arbeit.Spiegeln[0], 0);
  EXPECT_EQ(b.Arbeit.Spiegeln[1], 0);
  EXPECT_EQ(b.Arbeit.Beplankung_Art[0], rec.BSTH_Holzart);
}

}  // namespace
}  // namespace kuvo::timber::testing
