// Input page of the masonry design options: record to page, the material
// derivation, the items for the hosts, page to record.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "codes/anwendung.h"
#include "codes/nad.h"
#include "common/field_range.h"
#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "masonry/mwbemop.h"
#include "masonry/mwkkatalog.h"
#include "masonry/mwkmat.h"

namespace kuvo {
namespace {

class MwkPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Setze_Bemessungs_Anwendung(851);
    kuvo::host::Reset_Host(1280, 1024);
    Define_Prop_Sheet_(0, 0, 1279, 1023, 1, 0, "Test", 0);
    area_ = Create_Scrollable_Area(10, 10, 800, 900, 0, 1);
    dialog_.Textfarbe = _BLACK_CI;
    Set_Stab_MwkOps_Defaults(&ops_, 9);
  }
  void TearDown() override {
    for (int i = 0; i < kMaxViewAreas; ++i) Release_Scrollable_Area(i);
    Setze_Bemessungs_Anwendung(851);
  }
  static void Host(int number) { Setze_Bemessungs_Anwendung(number); }
  // The page of the test's dialog: record to page, fill, page to record
  // under the code, pier mode and axis option the test chose.
  void Init() { Init_Stab_MwkOps_Page(dialog_, &ops_, norm_, Get_NAD_EC6_Params()); }
  void Fill() {
    Clear_Area_Items(area_);
    int x = 10, y = 30;
    Fill_Stab_MwkOps_Page(dialog_, area_, &x, &y, 730, norm_, Get_NAD_EC6_Params(), pier_, axis_);
    bottom_ = y;
  }
  void Apply() { Apply_Stab_MwkOps_Page(dialog_, &ops_); }
  // The items of the page as lines: kind, text, bound page value, format,
  // inactive mark. Boxes and lines are left out (their look is free).
  std::string Items() const {
    std::ostringstream out;
    for (const auto& item : View_Area_Record(area_)->items) {
      const void* bound = item->number ? static_cast<const void*>(item->number) : item->value;
      const char* name = bound ? MwkOps_Seite_Name(dialog_, bound) : nullptr;
      switch (item->kind) {
        case Item_Kind::Text: out << "text"; break;
        case Item_Kind::Check_Box: out << "check"; break;
        case Item_Kind::Option: out << "option " << item->own_value; break;
        case Item_Kind::Number_Field: out << "number"; break;
        default: continue;
      }
      out << " \"" << item->text << "\"";
      if (name) out << " -> " << name;
      if (!item->Is_Active()) out << " (inaktiv)";
      out << "\n";
    }
    return out.str();
  }
  View_Area_Item* Item_Bound_To(const void* address) const {
    for (const auto& item : View_Area_Record(area_)->items)
      if (item->number == address || item->value == address) return item.get();
    return nullptr;
  }
  bool Has_Text(const std::string& text) const {
    for (const auto& item : View_Area_Record(area_)->items)
      if (item->text == text) return true;
    return false;
  }
  // Compares with a golden item list, checked once by a person against the
  // page description; a missing file is written for that review.
  void Expect_Golden(const char* name) {
    const std::string path = std::string(KUVO_SOURCE_DIR) + "/tests/masonry/golden/" + name;
    std::ifstream in(path);
    if (!in) {
      std::filesystem::create_directories(std::filesystem::path(path).parent_path());
      std::ofstream(path) << Items();
      FAIL() << "golden list written for review: " << path;
    }
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(Items(), expected.str()) << name;
  }
  int area_ = -1;
  int bottom_ = 0;
  Stab_MwkOps ops_;
  Mwk_BemeOps_Dialog dialog_;
  int norm_ = 9, pier_ = 0, axis_ = 1;
};

TEST_F(MwkPageTest, Host851WallGolden) {
  Init();
  Fill();
  Expect_Golden("page_851_wall_din.txt");
  axis_ = 0;
  Fill();
  Expect_Golden("page_851_wall_din_all_points.txt");
}

TEST_F(MwkPageTest, Host851WallGoldenEC6WithGermanRules) {
  norm_ = 22;
  NAD_EC6_Params* annex = Get_NAD_EC6_Params();
  const int rules = annex->Variant;
  annex->Variant = 1;
  Init();
  Fill();
  Expect_Golden("page_851_wall_ec6.txt");
  MwkOps_Seite* s = &dialog_.Seite;
  EXPECT_EQ(s->Werte.Dehnung_Kombination, 0);
  EXPECT_EQ(s->Werte.Nw_Biegung_Knicken, 1);
  annex->Variant = rules;
}

TEST_F(MwkPageTest, Host851PierGolden) {
  pier_ = 1;
  ops_.Nw_Schub = 1; ops_.Nw_Exzentrizitaet = 1;
  Init();
  Fill();
  Expect_Golden("page_851_pier_din.txt");
  MwkOps_Seite* s = &dialog_.Seite;
  EXPECT_EQ(s->Werte.Nw_Schub, 0);
  EXPECT_EQ(s->Werte.Nw_Exzentrizitaet, 0);
  EXPECT_EQ(s->Werte.Nw_Horizontallast, 0);
}

TEST_F(MwkPageTest, HorizontalLoadItemByHostAndCode) {
  Host(206);
  ops_.Nw_Druck = 0;
  Init();
  MwkOps_Seite* s = &dialog_.Seite;
  s->Werte.Nw_Horizontallast = 1;
  Fill();
  View_Area_Item* item = Item_Bound_To(&s->Werte.Nw_Horizontallast);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text, "einer ungewollten Horizontallast");
  EXPECT_FALSE(item->Is_Active());
  Apply();
  EXPECT_EQ(ops_.Nw_Horizontallast, 0);

  // With compression on the item is active, but a host without rules of its
  // own keeps no unintended horizontal load: the check clears the switch.
  Init();
  s->Werte.Nw_Druck = 1;
  s->Werte.Nw_Horizontallast = 1;
  Fill();
  item = Item_Bound_To(&s->Werte.Nw_Horizontallast);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->Is_Active());
  Apply();
  EXPECT_EQ(ops_.Nw_Horizontallast, 0);

  // Under EC 6 the item never appears and the switch is 0.
  norm_ = 22;
  Init();
  s->Werte.Nw_Horizontallast = 1;
  Fill();
  EXPECT_EQ(Item_Bound_To(&s->Werte.Nw_Horizontallast), nullptr);
  EXPECT_EQ(s->Werte.Nw_Horizontallast, 0);
  Apply();
  EXPECT_EQ(ops_.Nw_Horizontallast, 0);
}

TEST_F(MwkPageTest, Host873SetsBendingSwitches) {
  Host(873);
  Init();
  MwkOps_Seite* s = &dialog_.Seite;
  s->Werte.Nw_Druck = 1; s->Werte.Nw_Knicken = 1;
  s->Werte.Nw_Schiefe_Biegung = 0; s->Werte.Nw_Biegung_Knicken = 0;
  Fill();
  EXPECT_EQ(s->Werte.Nw_Schiefe_Biegung, 1);
  EXPECT_EQ(s->Werte.Nw_Biegung_Knicken, 1);
  s->Werte.Nw_Druck = 0;
  Fill();
  EXPECT_EQ(s->Werte.Nw_Schiefe_Biegung, 0);
  EXPECT_EQ(s->Werte.Nw_Biegung_Knicken, 0);
}

TEST_F(MwkPageTest, CreepRestraintDirectionsAndUnits) {
  ops_.a1 = 25.0; ops_.l1 = 20.0; ops_.Einspannung_oben = 30; ops_.Schnittgroessen_Richtung = 2;
  Init();
  MwkOps_Seite* s = &dialog_.Seite;
  EXPECT_DOUBLE_EQ(s->a1_m, 0.25);
  EXPECT_DOUBLE_EQ(s->l1_mm, 200.0);
  EXPECT_EQ(s->Einspannung_gegeben, 1);
  EXPECT_EQ(s->Berechnung_senkrecht, 0);
  EXPECT_EQ(s->Berechnung_parallel, 1);

  // Creep off → 0.0; on with 0 → -1.0 (table); on with 1.5 → 1.5.
  struct Case { int on; double value, stored; } cases[] = {{0, 1.5, 0.0}, {1, 0.0, -1.0}, {1, 1.5, 1.5}};
  for (const auto& c : cases) {
    Init();
    s->Kriechen = c.on;
    s->Endkriechzahl = c.value;
    Apply();
    EXPECT_DOUBLE_EQ(ops_.phi_Ende, c.stored) << c.on << " " << c.value;
  }

  Init();
  s->Einspannung_oben = 29.95;
  s->a1_m = 0.3;
  s->Berechnung_senkrecht = 1; s->Berechnung_parallel = 1;
  Host(960);  // a host that keeps the direction
  Apply();
  EXPECT_EQ(ops_.Einspannung_oben, 30);
  EXPECT_EQ(ops_.Einspannung_unten, 0);
  EXPECT_NEAR(ops_.a1, 30.0, 1e-12);
  EXPECT_EQ(ops_.Schnittgroessen_Richtung, 0);
  Init();
  s->Berechnung_senkrecht = 0; s->Berechnung_parallel = 0;
  Apply();
  EXPECT_EQ(ops_.Schnittgroessen_Richtung, 0);
  Init();
  s->Einspannung_gegeben = 0;
  Apply();
  EXPECT_EQ(ops_.Einspannung_oben, 0);
}

TEST_F(MwkPageTest, FieldClamps) {
  Host(960);
  ops_.Nw_Knicken = 1; ops_.Nw_Teilflaechenpressung = 1; ops_.phi_Ende = 2.0; ops_.Pressungsfaktor = 1.5;
  Init();
  Fill();
  MwkOps_Seite* s = &dialog_.Seite;
  // A value typed into the field as the field editor takes it: through the
  // field's range (clamped with a message), then its callback.
  std::string message;
  auto edit = [&](double* address, double value) {
    View_Area_Item* item = Item_Bound_To(address);
    EXPECT_NE(item, nullptr);
    if (item == nullptr) return -999.0;
    EXPECT_NE(item->range, nullptr);
    message.clear();
    if (item->range != nullptr) Apply_Range(*item->range, value, address, &message);
    else *address = value;
    if (item->change_callback) item->change_callback(0, address);
    return *address;
  };
  EXPECT_DOUBLE_EQ(edit(&s->Pressungsfaktor, 0.5), 1.0);
  EXPECT_EQ(message, "Pressungsfaktor α: 0.5 liegt außerhalb von 1 bis 10; 1 eingesetzt.");
  EXPECT_DOUBLE_EQ(edit(&s->Grenzschlankheit, 4.0), 10.0);
  EXPECT_DOUBLE_EQ(edit(&s->Endkriechzahl, -2.0), 0.0);
  EXPECT_DOUBLE_EQ(edit(&s->a1_m, -0.1), 0.0);
  EXPECT_DOUBLE_EQ(edit(&s->Endkriechzahl, 2.5), 2.5);
  EXPECT_EQ(message, "");
  // Beyond practice: clamped at the upper bound, never taken as typed.
  EXPECT_DOUBLE_EQ(edit(&s->Endkriechzahl, 1e308), 10.0);

  Host(873);
  s->Fuss_exzentrisch = 1;
  Fill();
  EXPECT_DOUBLE_EQ(edit(&s->Werte.Fuss_Exzentrizitaet, -3.0), -3.0);
  // No clamp on this field: a value beyond practice is refused, the old stays.
  EXPECT_DOUBLE_EQ(edit(&s->Werte.Fuss_Exzentrizitaet, 1e308), -3.0);
  EXPECT_EQ(message, "Exzentrizität des Wandfußes: 1e+308 liegt außerhalb von -100 bis 100 cm; der bisherige Wert bleibt.");
}

// Fields the element's thickness bounds, typed as the field editor takes
// them: through the range, then the rule with the thickness the caller
// handed (a wall of t = 24 cm): refused with a message naming both fields,
// the old value stays. The plate's eccentricity e1 is signed.
TEST_F(MwkPageTest, FieldsBoundedByTheThickness) {
  double t = 24.0;
  dialog_.Dicke = &t;
  dialog_.Dicke_Name = "Wanddicke t";
  norm_ = 22;
  NAD_EC6_Params* annex = Get_NAD_EC6_Params();
  const int rules = annex->Variant;
  annex->Variant = 1;
  MwkOps_Seite* s = &dialog_.Seite;
  std::string message;
  auto edit = [&](double* address, double value) {
    View_Area_Item* item = Item_Bound_To(address);
    EXPECT_NE(item, nullptr);
    if (item == nullptr) return -999.0;
    const double before = *address;
    message.clear();
    Apply_Range(*item->range, value, address, &message);
    if (item->rule && message.empty()) {
      message = item->rule();
      if (!message.empty()) *address = before;
    }
    return *address;
  };
  // Host 873: the wall foot and the insulation strip (EC 6).
  Host(873);
  Init();
  s->Fuss_exzentrisch = 1;
  s->Daemmstreifen_an = 1;
  Fill();
  EXPECT_DOUBLE_EQ(edit(&s->Werte.Fuss_Exzentrizitaet, -12.0), -12.0);
  EXPECT_EQ(message, "");
  EXPECT_DOUBLE_EQ(edit(&s->Werte.Fuss_Exzentrizitaet, 12.5), -12.0);
  EXPECT_EQ(message, "Exzentrizität des Wandfußes = 12.5 cm darf dem Betrag nach höchstens die halbe Wanddicke t / "
                     "2 = 12 cm betragen");
  EXPECT_DOUBLE_EQ(edit(&s->Werte.Daemmstreifen, 23.5), 23.5);
  EXPECT_DOUBLE_EQ(edit(&s->Werte.Daemmstreifen, 24.0), 23.5);
  EXPECT_EQ(message, "Breite des Dämmstreifens = 24 cm muss kleiner sein als die Wanddicke t = 24 cm");
  // A thinner wall from the material page: the rule asks the thickness now.
  t = 20.0;
  EXPECT_DOUBLE_EQ(edit(&s->Werte.Fuss_Exzentrizitaet, 11.0), -12.0);
  t = 24.0;
  // Host 960: the slab's bearing depth and the plate.
  Host(960);
  Init();
  s->Werte.Nw_Mindestauflast = 1;
  s->Werte.Nw_Teilflaechenpressung = 1;
  Fill();
  EXPECT_DOUBLE_EQ(edit(&s->Werte.Deckenauflagertiefe, 24.0), 24.0);
  EXPECT_DOUBLE_EQ(edit(&s->Werte.Deckenauflagertiefe, 30.0), 24.0);
  EXPECT_EQ(message, "Deckenauflagertiefe a = 30 cm darf höchstens die Wanddicke t = 24 cm betragen");
  EXPECT_DOUBLE_EQ(edit(&s->Werte.e1, -3.0), -3.0);
  EXPECT_EQ(message, "");
  EXPECT_DOUBLE_EQ(edit(&s->Werte.e1, -100.5), -3.0);
  EXPECT_EQ(message, "Ausmitte der Platte e1: -100.5 liegt außerhalb von -100 bis 100 cm; der bisherige Wert bleibt.");
  Apply();
  EXPECT_DOUBLE_EQ(ops_.e1, -3.0);
  EXPECT_DOUBLE_EQ(ops_.Deckenauflagertiefe, 24.0);
  // A caller that hands no thickness: no rule is asked.
  dialog_.Dicke = nullptr;
  Fill();
  EXPECT_DOUBLE_EQ(edit(&s->Werte.Deckenauflagertiefe, 30.0), 30.0);
  annex->Variant = rules;
}

// Catalogue units: a position past the group becomes 0; a unit with approval
// strengths gets its default class when the unit changes, and keeps the
// chosen class when the page is opened again with the same unit.
TEST_F(MwkPageTest, CatalogueUnitDerivation) {
  // A place outside the kind's group (28 clay units, 0 to 27) names no
  // unit: the page keeps it and derives nothing from it, and writes it
  // back as it got it (it wrote 0, "Vollziegel", before); the input check
  // names it.
  MwkOps_Seite* s = &dialog_.Seite;
  for (const int place : {28, 99, -2}) {
    ops_.Steinsorte = 0; ops_.Katalogstein = place; ops_.Moertelgruppe = 3; ops_.Lochbild = 1;
    Init();
    EXPECT_EQ(s->Materialart, 1) << place;
    EXPECT_EQ(s->Katalogposition, place);
    EXPECT_EQ(s->Werte.Lochbild, 1) << place;  // the record's, not "???"'s 0
    Apply();
    EXPECT_EQ(ops_.Katalogstein, place);
    EXPECT_EQ(ops_.Lochbild, 1) << place;
  }
  ops_.Katalogstein = 0;
  Init();
  EXPECT_EQ(s->Katalogposition, 0);
  EXPECT_EQ(s->Werte.Lochbild, 2);  // "Vollziegel"

  ops_.Katalogstein = 20;  // T8/T9
  Init();
  s->Katalogposition = 19;  // Plan-T, unit number 17
  Update_MwkOps_Material(dialog_);
  EXPECT_EQ(s->Werte.Festigkeitsklasse, 2);  // default class "6"
  EXPECT_DOUBLE_EQ(s->Werte.fk, 3.1);
  EXPECT_EQ(s->Werte.Moertelgruppe, 5);
  EXPECT_EQ(s->Werte.Lochbild, 1);
  EXPECT_EQ(s->Moertelart, 2);
  s->Werte.Festigkeitsklasse = 4;  // the engineer chooses "10"
  Apply();
  EXPECT_EQ(ops_.Katalogstein, 19);
  EXPECT_EQ(ops_.Festigkeitsklasse, 4);
  Init();
  EXPECT_EQ(s->Werte.Festigkeitsklasse, 4);
  EXPECT_DOUBLE_EQ(s->Werte.fk, 4.2);
  EXPECT_DOUBLE_EQ(s->Werte.E, 4.2 * 1100);

  s->Katalogposition = 25;  // S9, unit number 23: default class "8"
  Update_MwkOps_Material(dialog_);
  EXPECT_EQ(s->Werte.Festigkeitsklasse, 3);
  EXPECT_DOUBLE_EQ(s->Werte.fk, 3.1);
}

// Every host, wall and pier, both codes, with every proof and option on: the
// sections of the host appear and the page ends below its last item.
TEST_F(MwkPageTest, EveryHostFillsItsSections) {
  NAD_EC6_Params* annex = Get_NAD_EC6_Params();
  const int rules = annex->Variant;
  annex->Variant = 1;
  for (int host : {851, 873, 785, 960, 206}) {
    for (int pier : {0, 1}) {
      for (int norm : {9, 22}) {
        Host(host);
        pier_ = pier;
        norm_ = norm;
        Init();
        MwkOps_Seite* s = &dialog_.Seite;
        Stab_MwkOps& w = s->Werte;
        w.Nw_Druck = w.Nw_Knicken = w.Nw_Schub = w.Nw_Zug = w.Nw_Kellerwand = 1;
        w.Nw_Teilflaechenpressung = w.Nw_Mindestauflast = w.Nw_Randdehnung = 1;
        w.Auflager_zentrieren = 1; w.Gelenkig_aussen = 2;
        s->Kriechen = s->Pressungsfaktor_gegeben = s->Fuss_exzentrisch = s->Kopflast_exzentrisch = 1;
        s->Daemmstreifen_an = 1; s->Einspannung_gegeben = 1;
        Fill();
        EXPECT_GT(bottom_, 100) << host << " " << pier << " " << norm;
        const std::string code = norm == 22 ? "(EC 6)" : "(DIN 1053-100)";
        EXPECT_EQ(Has_Text("Schnittgrößenermittlung " + code), host == 873 || host == 785) << host;
        EXPECT_EQ(Has_Text("Knicksicherheitsnachweis"), host != 851) << host;
        EXPECT_EQ(Has_Text("Grenzlastnachweis"), host == 960) << host << " " << pier;  // a pier keeps the switch
        EXPECT_EQ(Has_Text("Dehnungsnachweis"), norm == 9 && (host == 960 || host == 206) && !pier) << host << " " << pier;
        if (host == 873) {
          EXPECT_EQ(w.Massivdecke, 0);  // centred bearing
        }
        Apply();
        if (norm == 22) {
          EXPECT_EQ(ops_.Dehnung_Kombination, 0);
        }
      }
    }
  }
  annex->Variant = rules;
}

// Two open pages are two dialogs that share nothing. Page A holds the
// approval unit Plan-T (list position 19, unit number 17) in class "10"
// (index 4); page B, opened after A, the unit T12 (position 22, unit number
// 20) in class "8" (index 3). B keeps its class (a page that had seen A's unit
// would take the new unit's default class "6"), and from the approval table:
//   B: f_k = 2.1 N/mm² (T12, class "8"),  E = 1100 · f_k = 2310 N/mm²
//   A: f_k = 4.2 N/mm² (Plan-T, class "10"), E = 1100 · 4.2 = 4620 N/mm²
// (clay under DIN 1053-100: E = 1100 · f_k). A change on B's page and B's
// confirmation leave A's page and record as they were.
TEST_F(MwkPageTest, TwoDialogsShareNothing) {
  Stab_MwkOps a = ops_, b = ops_;
  a.Steinsorte = b.Steinsorte = 0;
  a.Moertelgruppe = b.Moertelgruppe = 5;
  a.Katalogstein = 19; a.Festigkeitsklasse = 4; a.Nw_Schub = 1;
  b.Katalogstein = 22; b.Festigkeitsklasse = 3; b.Nw_Schub = 1;
  Mwk_BemeOps_Dialog page_a, page_b;
  Init_Stab_MwkOps_Page(page_a, &a, 9, Get_NAD_EC6_Params());
  Init_Stab_MwkOps_Page(page_b, &b, 9, Get_NAD_EC6_Params());
  EXPECT_EQ(page_b.Seite.Katalogposition, 22);
  EXPECT_EQ(page_b.Seite.Werte.Festigkeitsklasse, 3);
  EXPECT_DOUBLE_EQ(page_b.Seite.Werte.fk, 2.1);
  EXPECT_DOUBLE_EQ(page_b.Seite.Werte.E, 2310.0);
  EXPECT_EQ(page_a.Seite.Katalogposition, 19);
  EXPECT_EQ(page_a.Seite.Werte.Festigkeitsklasse, 4);
  EXPECT_DOUBLE_EQ(page_a.Seite.Werte.fk, 4.2);
  EXPECT_DOUBLE_EQ(page_a.Seite.Werte.E, 4620.0);

  // A filled page binds the values of its own dialog only.
  Clear_Area_Items(area_);
  int x = 10, y = 30;
  Fill_Stab_MwkOps_Page(page_a, area_, &x, &y, 730, 9, Get_NAD_EC6_Params(), 0, 1);
  EXPECT_NE(Item_Bound_To(&page_a.Seite.Werte.Nw_Schub), nullptr);
  EXPECT_EQ(Item_Bound_To(&page_b.Seite.Werte.Nw_Schub), nullptr);
  EXPECT_STREQ(MwkOps_Seite_Name(page_a, &page_a.Seite.Werte.Nw_Schub), "Nw_Schub");
  EXPECT_EQ(MwkOps_Seite_Name(page_a, &page_b.Seite.Werte.Nw_Schub), nullptr);

  page_b.Seite.Werte.Nw_Schub = 0;
  Apply_Stab_MwkOps_Page(page_b, &b);
  Apply_Stab_MwkOps_Page(page_a, &a);
  EXPECT_EQ(b.Nw_Schub, 0);
  EXPECT_EQ(b.Katalogstein, 22);
  EXPECT_EQ(b.Festigkeitsklasse, 3);
  EXPECT_EQ(a.Nw_Schub, 1);
  EXPECT_EQ(a.Katalogstein, 19);
  EXPECT_EQ(a.Festigkeitsklasse, 4);
  EXPECT_DOUBLE_EQ(a.fk, 4.2);
}

// One dialog filled for EC 6, then opened and filled again for DIN 1053-100
// (host 960, a wall, every proof on): each fill shows the fields of its code.
TEST_F(MwkPageTest, PageFilledForEC6ThenDINShowsEachCodesFields) {
  NAD_EC6_Params* annex = Get_NAD_EC6_Params();
  const int rules = annex->Variant;
  annex->Variant = 1;
  Host(960);
  struct Code_Fields {
    int norm;
    const char* heading;
    bool horizontal, tension_din, strain, soil_factor, gable;
  } codes[] = {
      {22, "Nachweis (EC 6)", false, false, false, true, true},
      {9, "Nachweis (DIN 1053-100)", true, true, true, false, false},
  };
  for (const Code_Fields& c : codes) {
    ops_.Nw_Druck = ops_.Nw_Zug = ops_.Nw_Kellerwand = ops_.Nw_Randdehnung = ops_.Nw_Teilflaechenpressung = 1;
    ops_.Nw_Horizontallast = 1;
    norm_ = c.norm;
    Init();
    Fill();
    EXPECT_EQ(dialog_.Norm, c.norm);
    EXPECT_TRUE(Has_Text(c.heading)) << c.norm;
    EXPECT_EQ(Has_Text("einer ungewollten Horizontallast"), c.horizontal) << c.norm;
    EXPECT_EQ(Has_Text("bei Zug- und Biegezugbeanspruchung"), c.tension_din) << c.norm;
    EXPECT_EQ(Has_Text("bei Biegezugbeanspruchung"), !c.tension_din) << c.norm;
    EXPECT_EQ(Has_Text("Dehnungsnachweis"), c.strain) << c.norm;
    EXPECT_EQ(Has_Text("Erddruckbeiwert"), c.soil_factor) << c.norm;
    EXPECT_EQ(Has_Text("Giebelwand"), c.gable) << c.norm;
  }
  annex->Variant = rules;
}

TEST_F(MwkPageTest, SettingsAndOtherCodes) {
  Set_MwkOps_Titel(dialog_, "Mauerwerk");
  EXPECT_STREQ(Get_MwkOps_Titel(dialog_), "Mauerwerk");
  Set_MwkOps_Titel(dialog_, std::string(80, 'x').c_str());
  EXPECT_STREQ(Get_MwkOps_Titel(dialog_), "Mauerwerk");
  norm_ = 5;
  Init();
  EXPECT_EQ(dialog_.Norm, 9);
  Fill();
  EXPECT_TRUE(Has_Text("Nachweis (DIN 1053-100)"));
  EXPECT_GT(bottom_, 30);
}

}  // namespace
}  // namespace kuvo
