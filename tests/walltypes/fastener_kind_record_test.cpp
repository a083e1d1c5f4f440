// A fastener kind chosen on the sheet of a timber frame wall (OSB 15 mm on
// both sides, the front "wie hinten", nails 2.8 × 65 from the catalogue, as
// wall 15 of the example), driven by event scripts on the headless host:
// the record in memory after the sheet and the record read back from its
// saved lines are the same, field for field; the reader takes it; and both
// give the same stiffness. Also the other ways a record could carry a value
// its file does not keep: "Mindestdicke" and the studs' service class.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "codes/nad.h"
#include "model/project.h"
#include "tests/timber/fastener_dialog/dialog_fixture.h"
#include "walltypes/requests.h"
#include "walltypes/solidtimber/vollholz.h"
#include "walltypes/solidtimber/vollholz_vm_dialog.h"
#include "walltypes/timber/holz_vm_dialog.h"
#include "walltypes/timber/holztafel.h"

namespace kuvo::timber::testing {
namespace {

// What `schreiben` writes into a file, as text.
template <class Schreiben>
std::string Text_von(Schreiben schreiben) {
  char* puffer = nullptr;
  std::size_t n = 0;
  FILE* f = open_memstream(&puffer, &n);
  schreiben(f);
  std::fclose(f);
  std::string s(puffer, n);
  std::free(puffer);
  return s;
}

std::string Text(const Holz_Daten& r) {
  return Text_von([&](FILE* f) { Write_Holz_Daten(f, r); });
}

// The values of the fastener fields of a record (VM_Felder: the record's
// fields of the fastener block, in the block's order).
template <class Satz>
std::vector<double> VM_Werte(const Satz& v) {
  std::vector<double> werte;
  VM_Dialogdaten block{};
  VM_Felder(v, block, [&](const auto& feld, auto&) { werte.push_back(static_cast<double>(feld)); });
  return werte;
}

// The record read from `text` into a new wall's defaults.
Holz_Daten Gelesen(const std::string& text, bool* ok) {
  Holz_Daten r;
  Init_Holz_Defaults(r);
  std::string kopie = text;
  FILE* f = fmemopen(kopie.data(), kopie.size(), "r");
  *ok = Read_Holz_Daten(f, r);
  std::fclose(f);
  return r;
}

// The fastener fields whose values differ, by their place in VM_Felder's
// order.
std::vector<int> Abweichende_VM_Felder(const Holz_Daten& a, const Holz_Daten& b) {
  const std::vector<double> werte_a = VM_Werte(a), werte_b = VM_Werte(b);
  std::vector<int> abweichend;
  for (std::size_t i = 0; i < werte_a.size(); ++i)
    if (werte_a[i] != werte_b[i]) abweichend.push_back(static_cast<int>(i));
  return abweichend;
}

// The stiffness that the calculation asks of a wall of record r (2.5 m
// long, 2.75 m high, all four parts).
Steifigkeit_Werte Steifigkeit(const Holz_Daten& r) {
  Objekt o;
  o.Eigenschaften.Material = MAT_HOLZ;
  o.Eigenschaften.Holz = r;
  Steifigkeit_Werte w;
  Request_Steifigkeit(o, 2.5, 2.75, Steifigkeit_Schalter{}, w);
  return w;
}

class Fastener_Kind_Record : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Basics().Norm = 1;  // the example's Eurocode with the German annex
    // Its national rules (special nails on offer), whatever an earlier test
    // of the program left in the active annex.
    variante_ = Get_NAD_EC5_Params()->Variant;
    Set_NAD_Block_Variant(Get_NAD_EC5_Params(), 1);
    Register_Holz_VM_Dialog();
    Register_Vollholz_VM_Dialog();
    g_holz_blatt_orte.vm_dialog = {};
    g_holz_vm_kataloge = VM_Kataloge{};
  }
  void TearDown() override {
    g_holz_vm_kataloge = VM_Kataloge{};
    Set_NAD_Block_Variant(Get_NAD_EC5_Params(), variante_);
    DialogTest::TearDown();
  }
  int variante_ = 0;
};

// The sheet opens at the screen centre (640, 512): the kinds' options lie at
// x 295, "Nagel" y 284, then 18 pixels apart, the screws 20 below
// "Holzschraube", "Sondernagel" 20 below the last screw. The wall page has
// shown the nail's status first (its connection results are in the
// record), as it does before its button is pressed.
TEST_F(Fastener_Kind_Record, TheRecordAfterTheSheetIsTheRecordReadBack) {
  const struct {
    const char* art;
    int y;
    int typ;  // the type code the wall keeps (a wood screw is "2A")
  } arten[] = {{"Nagel", 284, VMT_Nagel},
               {"Klammer", 302, VMT_Klammer},
               {"Holzschraube", 320, 5},
               {"SPAX Senkkopf Teilgewinde", 340, VMT_SPAX_Senk_TG},
               {"SPAX Tellerkopf Teilgewinde", 358, VMT_SPAX_Teller_TG},
               {"SPAX Senkkopf Vollgewinde", 376, VMT_SPAX_Senk_VG},
               {"ASSY-plus VG Zylinderkopf", 394, VMT_ASSY_VG_Zylinder},
               {"ASSY-plus VG Senkfrästaschenkopf", 412, VMT_ASSY_VG_Senk},
               {"Sondernagel", 432, VMT_Sondernagel_1A}};
  for (const auto& a : arten) {
    Holz_Daten rec;
    Init_Holz_Defaults(rec);
    for (int s = 0; s < 2; ++s) Get_Holz_VM_Status(rec, s);
    const std::string p = std::to_string(295) + " " + std::to_string(a.y);
    kuvo::host::Set_Event_Script_Text("mouse " + p + " move\nmouse " + p + " down\nmouse " + p + " up\nclick 8\n");
    Edit_Holz_VM(rec, 0);
    ASSERT_EQ(rec.VM_Typ[0], a.typ) << a.art;
    EXPECT_EQ(rec.VM_Typ[1], a.typ) << a.art << ": the front is like the back";
    for (int s = 0; s < 2; ++s) Get_Holz_VM_Status(rec, s);

    bool ok = false;
    const Holz_Daten gelesen = Gelesen(Text(rec), &ok);
    EXPECT_TRUE(ok) << a.art << ": " << gelesen.Lesefehler;
    EXPECT_EQ(gelesen.Lesefehler, "") << a.art;
    EXPECT_EQ(Abweichende_VM_Felder(rec, gelesen), std::vector<int>{}) << a.art;
    const Steifigkeit_Werte im_speicher = Steifigkeit(rec);
    const Steifigkeit_Werte aus_datei = Steifigkeit(gelesen);
    EXPECT_EQ(im_speicher.C, aus_datei.C) << a.art;
    EXPECT_EQ(im_speicher.Grund.empty(), aus_datei.Grund.empty()) << a.art;
  }
}

// The lamella joint of a nail-laminated wall (lamellae 40 mm, a nail
// 2.8 × 65 of catalogue record 3): every kind chosen on its sheet (each
// record 3 of its catalogue, or record 0 where there are fewer, all longer
// than 40 mm) gives a record that the reader takes and that reads back
// field for field.
TEST_F(Fastener_Kind_Record, TheSolidTimberJointReadsBackAsChosen) {
  for (int y : {284, 302, 320, 340, 358, 376, 394, 412, 432}) {
    Vollholz_Daten rec;
    Init_Vollholz_Defaults(rec);
    rec.Wandtyp = 1;
    rec.VM_Einstellungen.VM_Katalogsatz[0] = 3;
    const std::string p = "295 " + std::to_string(y);
    kuvo::host::Set_Event_Script_Text("mouse " + p + " move\nmouse " + p + " down\nmouse " + p + " up\nclick 8\n");
    Edit_Vollholz_VM(rec, 0);
    std::string text = Text_von([&](FILE* f) { Write_Vollholz_Daten(f, rec); });
    Vollholz_Daten gelesen;
    Init_Vollholz_Defaults(gelesen);
    FILE* g = fmemopen(text.data(), text.size(), "r");
    EXPECT_TRUE(Read_Vollholz_Daten(g, gelesen)) << y;
    std::fclose(g);
    EXPECT_EQ(gelesen.Lesefehler, "") << y;
    EXPECT_EQ(VM_Werte(rec.VM_Einstellungen), VM_Werte(gelesen.VM_Einstellungen)) << y;
  }
}

// "Mindestdicke t nach Gleichung (8.18)" of a side reaches the file (the
// record then has version 302 and one line more) and comes back; a record
// without it is written as before and reads it as off, whatever the record
// read into held.
TEST(Holz_Mindestdicke, TheOptionIsKeptByTheFile) {
  Holz_Daten a;
  Init_Holz_Defaults(a);
  // The option on the front only: its fastener is its own, not "wie hinten".
  a.Vorne_wie_hinten = 0;
  const std::string ohne = Text(a);
  EXPECT_EQ(ohne.rfind("    301\n", 0), 0u);
  a.VM_Option7[1] = 1;
  const std::string mit = Text(a);
  EXPECT_EQ(mit.rfind("    302\n", 0), 0u);
  EXPECT_EQ(mit, "    302\n" + ohne.substr(8) + "  0 1\n");
  bool ok = false;
  const Holz_Daten b = Gelesen(mit, &ok);
  ASSERT_TRUE(ok) << b.Lesefehler;
  EXPECT_EQ(b.VM_Option7[0], 0);
  EXPECT_EQ(b.VM_Option7[1], 1);
  EXPECT_EQ(Text(b), mit);

  Holz_Daten c = b;
  std::string kopie = ohne;
  FILE* f = fmemopen(kopie.data(), kopie.size(), "r");
  ASSERT_TRUE(Read_Holz_Daten(f, c));
  std::fclose(f);
  EXPECT_EQ(c.VM_Option7[1], 0);
}

// Steico LVL studs whose side has service class 3 count in class 2: the
// material page, the check page, the reader and the calculation's sync
// derive the same class (the reader and the check page took 3, the
// material page 2).
TEST(Holz_Nutzungsklasse_Rippen, OneDerivationEverywhere) {
  Holz_Daten r;
  Init_Holz_Defaults(r);
  r.Rippe_Art = HMT_Steico_LVL;
  r.Nutzungsklasse[0] = r.Nutzungsklasse[1] = 3;
  EXPECT_EQ(Get_Holz_Nutzungsklasse_Rippen(r), 2);
  r.Nutzungsklasse_Rippen = 3;
  Sync_Holz_Daten(r);
  EXPECT_EQ(r.Nutzungsklasse_Rippen, 2);
  bool ok = false;
  EXPECT_EQ(Gelesen(Text(r), &ok).Nutzungsklasse_Rippen, 2);
  // Solid timber studs keep the side's class 3; the front's class counts
  // when the studs follow the front.
  r.Rippe_Art = HMT_Nadelholz;
  r.Nutzungsklasse[1] = 2;
  EXPECT_EQ(Get_Holz_Nutzungsklasse_Rippen(r), 3);
  r.Nutzungsklasse_Rippen_wie = 1;
  EXPECT_EQ(Get_Holz_Nutzungsklasse_Rippen(r), 2);
}

}  // namespace
}  // namespace kuvo::timber::testing
