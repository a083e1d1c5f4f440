// Property pages of the solid timber walls and the clamps of their fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clt/bsp_katalog.h"
#include "common/widgets/viewarea.h"
#include "host/velkwin.h"
#include "model/project.h"
#include "model/vollholz_bereiche.h"
#include "tests/walltypes/view_area_fixture.h"
#include "walltypes/check_context.h"
#include "walltypes/solidtimber/vollholz.h"
#include "walltypes/widerstand.h"
#include "tests/walltypes/holz_projekt_regeln.h"

using namespace kuvo;

// The project's timber rules, asked at each use.
constexpr Holz_Projekt_Regeln regeln{};

namespace {

class VollholzPages : public kuvo_test::View_Area_Test {
 protected:
  void SetUp() override {
    Basics().Norm = 1;
    area_width_ = 760;
    area_height_ = 600;
    View_Area_Test::SetUp();
    Init_Vollholz_Defaults(r_);
  }
  const View_Area_Item* Item_At(Item_Kind kind, int x, int y) const {
    for (const auto* it : Items(kind))
      if (it->x1 == x && it->y1 == y) return it;
    return nullptr;
  }
  bool Has_Text(const std::string& text) const {
    for (const std::string& t : Texts())
      if (t == text) return true;
    return false;
  }
  Vollholz_Daten r_;
};

}  // namespace

TEST(VollholzClamps, FieldsStayInTheirBounds) {
  struct Fall {
    void (*clamp)(double*);
    double in, out;
  } faelle[] = {{Clamp_Vollholz_Lamellendicke, 120.0, 99.0}, {Clamp_Vollholz_Lamellendicke, 10.0, 24.0},
                {Clamp_Vollholz_Lamellendicke, 40.0, 40.0},  {Clamp_Vollholz_Verformungsgrenze, 0.0, 1.0},
                {Clamp_Vollholz_Verformungsgrenze, 1.0, 1.0}, {Clamp_Vollholz_Verformungsgrenze, 300.0, 300.0}};
  for (const Fall& f : faelle) {
    double v = f.in;
    f.clamp(&v);
    EXPECT_EQ(v, f.out) << f.in;
  }
}

// The board fields hold their page ranges, made from their table entries:
// a spacing above twice the width is set to twice the width, a width
// beyond the maker's bounds to the bound, each with the range's message
// (200.01 mm beside boards of 100 mm became 200 mm without one); a spacing
// below the width is left to the rule between the fields, which refuses it.
TEST(VollholzClamps, BoardBoundsSetTheBoundWithAMessage) {
  const Field_Range abstand = Vollholz_Brettabstand_Bereich(kVollholz_Bereiche.Brett_e, 100.0);
  struct Fall {
    double in;
    Range_Result ergebnis;
    double out;  // from 150
    const char* meldung;
  } faelle[] = {
      {200.01, Range_Result::Clamped, 200.0,
       "Achsabstand der Bretter: 200.01 muss größer als 0 und höchstens 200 mm sein; 200 mm eingesetzt."},
      {300.0, Range_Result::Clamped, 200.0, nullptr},
      {200.0, Range_Result::Taken, 200.0, ""},
      {120.0, Range_Result::Taken, 120.0, ""},
      {0.0, Range_Result::Refused, 150.0, nullptr},
  };
  for (const Fall& f : faelle) {
    double e = 150.0;
    std::string meldung;
    EXPECT_EQ(Accept_Typed(abstand, f.in, &e, &meldung), f.ergebnis) << f.in;
    EXPECT_EQ(e, f.out) << f.in;
    if (f.meldung != nullptr) {
      EXPECT_EQ(meldung, f.meldung);
    }
  }
  // With boards of 120 mm: 300 becomes 240.
  double e = 150.0;
  EXPECT_EQ(Accept_Typed(Vollholz_Brettabstand_Bereich(kVollholz_Bereiche.Brett_e, 120.0), 300.0, &e, nullptr),
            Range_Result::Clamped);
  EXPECT_EQ(e, 240.0);
  // Board width between the maker's bounds.
  Set_Vollholz_Brett_Grenzen(regeln, 0);
  const double lo = clt::Get_BSP_Hersteller_Wert_A(regeln, g_vollholz_bsp_katalog, 0),
               hi = clt::Get_BSP_Hersteller_Wert_B(regeln, g_vollholz_bsp_katalog, 0);
  const Field_Range breite = Vollholz_Brettbreite_Bereich(kVollholz_Bereiche.Brett_b);
  double b = 0.0;
  std::string meldung;
  EXPECT_EQ(Accept_Typed(breite, lo - 10.0, &b, &meldung), Range_Result::Clamped);
  EXPECT_EQ(b, lo);
  EXPECT_NE(meldung.find("Breite der Bretter: "), std::string::npos) << meldung;
  EXPECT_EQ(Accept_Typed(breite, hi + 10.0, &b, nullptr), Range_Result::Clamped);
  EXPECT_EQ(b, hi);
}

TEST_F(VollholzPages, LaminatedWallSetsTopLayersVertical) {
  r_.Wandtyp = 1;
  r_.Decklagen_vertikal = 0;
  Fill_Vollholzwand_Material_Page(area_, &r_);
  EXPECT_EQ(r_.Decklagen_vertikal, 1);
  const View_Area_Item* d = Item_At(Item_Kind::Number_Field, 17, 383);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->number, &r_.Wanddicke);
  EXPECT_TRUE(Has_Text("Lamellendicke"));
}

// The lamella thickness of a nail-laminated wall is held to the joint's
// fastener (the defaults' nail is 65 mm long): a nail that ends in the
// first lamella holds nothing, the thickness is refused; the reader names
// such a record and the calculation does not take it.
TEST_F(VollholzPages, LamellaThicknessLeavesTheNailRoomToHold) {
  r_.Wandtyp = 1;
  Fill_Vollholzwand_Material_Page(area_, &r_);
  const View_Area_Item* feld = Item_At(Item_Kind::Number_Field, 585, 134);
  ASSERT_NE(feld, nullptr);
  ASSERT_EQ(feld->number, &r_.BSTH_Lamellendicke);
  ASSERT_TRUE(feld->rule);
  for (auto [t, befund] : {std::pair{60.0, ""},
                           {65.0, "Verbindungsmittel: Länge l = 65 mm muss größer sein als die Lamellendicke t = 65 mm"},
                           {80.0, "Verbindungsmittel: Länge l = 65 mm muss größer sein als die Lamellendicke t = 80 mm"}}) {
    r_.BSTH_Lamellendicke = t;
    EXPECT_EQ(feld->rule(), befund) << t;
  }
}

TEST_F(VollholzPages, CatalogueProductSetsTheThickness) {
  clt::Init_BSP_Katalog(regeln, g_vollholz_bsp_katalog);
  const clt::BSP_Produkt* p = clt::Get_BSP_Produkt(regeln, g_vollholz_bsp_katalog, 0, 1);
  ASSERT_NE(p, nullptr);
  r_.Produkt = 1;
  r_.Wanddicke = 1.0;
  Fill_Vollholzwand_Material_Page(area_, &r_);
  EXPECT_EQ(r_.Wanddicke, p->Dicke_x + p->Dicke_z);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0lf mm", r_.Wanddicke);
  EXPECT_TRUE(Has_Text(buf));
}

TEST_F(VollholzPages, StapleOfTooLargeDiameterShowsTheBomb) {
  r_.Wandtyp = 1;
  r_.VM_Einstellungen.VM_frei[0] = 1;
  r_.VM_Einstellungen.VM_Typ[0] = 1;
  r_.VM_Einstellungen.VM_d[0] = 2.5;
  Fill_Vollholzwand_Material_Page(area_, &r_);
  EXPECT_NE(Item_At(Item_Kind::Picture, 595, 169), nullptr);
  EXPECT_EQ(Item_At(Item_Kind::Picture, 595, 169)->text, "bombe.bmp");
  EXPECT_TRUE(Has_Text("Klammerdurchmesser muss ‗ 1 und ¾ 2 mm sein"));
  EXPECT_TRUE(Has_Text("î 2.50/65.00"));
}

TEST_F(VollholzPages, FastenerButtonWithoutTheSheetSaysSo) {
  r_.Wandtyp = 1;
  Set_Vollholz_VM_Dialog(nullptr);
  Vollholz_VM_Knopf() = 96;
  Fill_Vollholzwand_Material_Page(area_, &r_);
  EXPECT_EQ(Vollholz_VM_Knopf(), 0);
  EXPECT_TRUE(Has_Text("Der Dialog \"Verbindungsmittel\" ist in diesem Programm nicht enthalten."));
  // A registered sheet answers the status.
  Set_Vollholz_VM_Dialog([](Vollholz_Daten&, int) { return 0; });
  Vollholz_VM_Knopf() = 96;
  Fill_Vollholzwand_Material_Page(area_, &r_);
  EXPECT_EQ(Item_At(Item_Kind::Picture, 595, 169)->text, "haken.bmp");
  Set_Vollholz_VM_Dialog(nullptr);
}

TEST_F(VollholzPages, CheckPageRaisesTheLimitAndFollowsTheSwitches) {
  r_.BSPH_Verformung.n = 0.0;
  r_.BSPH_Verformung.Schalter = 0;
  r_.BSPH_Normalspannung.Schalter = 0;
  Fill_Vollholzwand_Nachweis_Page(area_, &r_);
  EXPECT_EQ(r_.BSPH_Verformung.n, 1.0);
  const View_Area_Item* knick = Item_At(Item_Kind::Check_Box, 420, 105);
  ASSERT_NE(knick, nullptr);
  EXPECT_FALSE(knick->Is_Active());
  const View_Area_Item* n = Item_At(Item_Kind::Number_Field, 489, 255);
  ASSERT_NE(n, nullptr);
  EXPECT_FALSE(n->Is_Active());
  // Laminated: the deformation field at its own place.
  r_.Wandtyp = 1;
  r_.BSTH_Verformung.n = -3.0;
  Fill_Vollholzwand_Nachweis_Page(area_, &r_);
  EXPECT_EQ(r_.BSTH_Verformung.n, 1.0);
  ASSERT_NE(Item_At(Item_Kind::Number_Field, 489, 230), nullptr);
  EXPECT_TRUE(Item_At(Item_Kind::Number_Field, 489, 230)->Is_Active());
}

TEST_F(VollholzPages, ProductOutsideTheMakersListFallsBack) {
  clt::Init_BSP_Katalog(regeln, g_vollholz_bsp_katalog);
  r_.Hersteller = 0;
  r_.Produkt = clt::Get_BSP_Hersteller(regeln, g_vollholz_bsp_katalog, 0)->Anzahl_Produkte;  // one beyond the list
  Fill_Vollholzwand_Material_Page(area_, &r_);
  EXPECT_EQ(r_.Produkt, 0);
  EXPECT_EQ(r_.Wanddicke, clt::Get_BSP_Produkt(regeln, g_vollholz_bsp_katalog, 0, 0)->Dicke);
  r_.Hersteller = 40;
  Fill_Vollholzwand_Material_Page(area_, &r_);
  EXPECT_EQ(r_.Hersteller, 0);
}

// Labels of inactive fields are drawn in the module's grey (190, 190, 190),
// those of active ones in black: each label of the check page with the
// switch that makes it active, off and on.
TEST_F(VollholzPages, InactiveLabelsAreGrey) {
  enum Schalter { Normal, Verformung, Anker, Schub };
  struct Fall {
    int wandtyp;
    Item_Kind kind;
    int x, y;
    const char* text;
    Schalter schalter;
  };
  const Fall faelle[] = {
      {0, Item_Kind::Check_Box, 420, 105, "mit Knicksicherheit", Normal},
      {0, Item_Kind::Text, 405, 180, "Breite der Bretter", Schub},
      {0, Item_Kind::Text, 642, 205, "[mm]", Schub},
      {0, Item_Kind::Text, 400, 255, "zul u = h /", Verformung},
      {0, Item_Kind::Text, 400, 315, "Abstand a der Achse des Zug-", Anker},
      {0, Item_Kind::Text, 400, 340, "ankers vom Rand der Wand", Anker},
      {0, Item_Kind::Text, 635, 340, "[mm]", Anker},
      {1, Item_Kind::Text, 400, 105, "Lastausmitte e", Normal},
      {1, Item_Kind::Text, 570, 105, "[mm]", Normal},
      {1, Item_Kind::Check_Box, 420, 130, "mit Knicksicherheit senkrecht zur Wandebene", Normal},
      {1, Item_Kind::Check_Box, 420, 155, "mit Knicksicherheit in Wandebene", Normal},
      {1, Item_Kind::Text, 400, 230, "zul u = h /", Verformung},
      {1, Item_Kind::Text, 525, 230, "[-]", Verformung},
      {1, Item_Kind::Text, 400, 290, "Abstand a der Achse des Zug-", Anker},
      {1, Item_Kind::Text, 400, 315, "ankers vom Rand der Wand", Anker},
      {1, Item_Kind::Text, 635, 315, "[mm]", Anker},
  };
  const int grau = Vollholz_Farben().Grau;
  const int schwarz = Nearest_RGB_Color_(0, 0, 0);
  ASSERT_NE(grau, schwarz);
  for (int an : {0, 1}) {
    for (const Fall& f : faelle) {
      Vollholz_Daten r;
      Init_Vollholz_Defaults(r);
      r.Wandtyp = f.wandtyp;
      r.BSPH_Normalspannung.Schalter = r.BSTH_Normalspannung.Schalter = f.schalter == Normal ? an : 1;
      r.BSPH_Verformung.Schalter = r.BSTH_Verformung.Schalter = f.schalter == Verformung ? an : 1;
      r.BSPH_Anker.Schalter = r.BSTH_Anker.Schalter = f.schalter == Anker ? an : 1;
      r.BSPH_Schub.Schalter = r.BSPH_Torsion.Schalter = f.schalter == Schub ? an : 1;
      Fill_Vollholzwand_Nachweis_Page(area_, &r);
      const View_Area_Item* it = Item_At(f.kind, f.x, f.y);
      ASSERT_NE(it, nullptr) << f.text;
      EXPECT_EQ(it->text, f.text);
      EXPECT_EQ(it->colour, an != 0 ? schwarz : grau) << f.text << " switch " << an;
    }
  }
  // Torsion in the crossings is inactive for glued narrow faces.
  Vollholz_Daten r;
  Init_Vollholz_Defaults(r);
  clt::BSP_Produkt p = Get_Freier_Aufbau(r);
  p.Anzahl_Lagen = 3;
  for (int i = 0; i < 3; ++i) {
    p.Lagen[i].Holzart = 0;
    p.Lagen[i].Guete = 5;
    p.Lagen[i].Ausrichtung = i % 2;
    p.Lagen[i].Dicke = 30.0;
  }
  for (int verleimt : {1, 0}) {
    p.Schmalflaechen_verleimt = verleimt;
    Set_Freier_Aufbau(r, p);
    r.Freies_Material = 1;
    Fill_Vollholzwand_Nachweis_Page(area_, &r);
    const View_Area_Item* t = Item_At(Item_Kind::Check_Box, 400, 155);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->colour, verleimt != 0 ? grau : schwarz) << verleimt;
  }
}

// One validation of the lamella joint for the material page and the check:
// whatever the page shows under its bomb is the reason the shear flow is
// not made for (tab 5, the tables and the summary print it), and a joint
// the page shows with its tick is checked. Nails d × l with free dimensions
// in C24 lamellae t, not pre-drilled, two rows, wall d thick, a_v along the
// lamellae; the spacings of a force along the joint (α = 0; EN 1995-1-1
// Table 8.2, ρ_k 350): d ≥ 5 mm a1 = 12 d, a2 = 5 d, a4 = 5 d (with (8.18)
// 10 d); d < 5 mm a1 = 10 d.
//   6 × 180, t 42, (8.18), wall 120, a_v 50: rows 60 + 30 + 60 = 150 > 120
//   the same in a wall of 150: a_v 50 < a1 72
//   the same with a_v 72: holds
//   6 × 180, t 42, (8.19): t ≥ max(14·6, 48·350/200) = 84 mm
//   6 × 180, t 41, (8.18): t ≥ max(7·6, 48·350/400) = 42 mm
//   4.2 × 120, t 60, wall 100, a_v 160: a nail beyond 150 mm
//   staple d 2.5 (beyond 2 mm) and staple 1.5 at a_v 160 (beyond 150 mm)
//   nail 6 × 40 through a lamella of 42 mm: it ends in the first lamella
//   wood screw 6 × 120 (spacings as pre-drilled: a1 = 5·6 = 30, a2 = a4 =
//   3·6 = 18 mm, rows 54 mm): a_v 210 beyond its 200 mm, a_v 200 holds
TEST_F(VollholzPages, PageAndCheckGiveOneFinding) {
  struct Fall {
    const char* was;
    int typ;
    double d, l, t, wand, a_v;
    int nach_818;
    const char* befund;  // empty: the tick, the shear flow made
  };
  const Fall faelle[] = {
      {"Lamelle zu schmal", 0, 6.0, 180.0, 42.0, 120.0, 50.0, 1, "Horizontale Rippe/Lamelle zu schmal"},
      {"a1", 0, 6.0, 180.0, 42.0, 150.0, 50.0, 1, "Mindestabstand a1 unterschritten"},
      {"hält", 0, 6.0, 180.0, 42.0, 150.0, 72.0, 1, ""},
      {"(8.19)", 0, 6.0, 180.0, 42.0, 150.0, 72.0, 0, "Seitenholz 2 zu dünn, Spaltgefahr gem. Gl. (8.19)"},
      {"(8.18)", 0, 6.0, 180.0, 41.0, 150.0, 72.0, 1, "Seitenholz 2 zu dünn, Spaltgefahr gem. Gl. (8.18)"},
      {"Nagel a_v 160", 0, 4.2, 120.0, 60.0, 100.0, 160.0, 0, "av muss bei Nägeln ¾ 150 mm sein"},
      {"Klammer d 2.5", 1, 2.5, 65.0, 40.0, 100.0, 50.0, 0, "Klammerdurchmesser muss ‗ 1 und ¾ 2 mm sein"},
      {"Klammer a_v 160", 1, 1.5, 65.0, 40.0, 100.0, 160.0, 0, "av muss bei Klammern ¾ 150 mm sein"},
      {"zu kurz", 0, 6.0, 40.0, 42.0, 150.0, 72.0, 1, "Verbindungsmittel zu kurz"},
      {"Holzschraube a_v 210", 2, 6.0, 120.0, 42.0, 150.0, 210.0, 0, "av muss bei Schrauben ¾ 200 mm sein"},
      {"Holzschraube a_v 200", 2, 6.0, 120.0, 42.0, 150.0, 200.0, 0, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    Vollholz_Daten r;
    Init_Vollholz_Defaults(r);
    r.Wandtyp = 1;
    r.BSTH_Lamellendicke = f.t;
    r.Wanddicke = f.wand;
    Vollholz_VM_Einstellungen& v = r.VM_Einstellungen;
    v.VM_frei[0] = 1;
    v.VM_Typ[0] = f.typ;
    v.VM_d[0] = f.d;
    v.VM_l[0] = f.l;
    v.VM_Option7[0] = f.nach_818;
    v.VM_Abstand[0] = f.a_v;
    v.VM_Zusatzreihen[0] = 1;
    if (f.typ == 2) {  // a wood screw: core 0.7 d, head 2 d, f_u,k 400 N/mm²
      v.VM_Wert2[0] = 0.7 * f.d;
      v.VM_Wert4[0] = 2.0 * f.d;
      v.VM_fu[0] = 400.0;
    }
    Fill_Vollholzwand_Material_Page(area_, &r);
    const View_Area_Item* bild = Item_At(Item_Kind::Picture, 595, 169);
    ASSERT_NE(bild, nullptr);
    // The page's finding: the red lines at its foot.
    std::string seite;
    for (const auto* it : Items(Item_Kind::Text))
      if (it->y1 >= 505) seite += (seite.empty() ? "" : " ") + it->text;
    seite = Als_Grund(seite);
    Vollholzwand_Result res;
    Check_Vollholzwand(&r, 2.0, 3.0, -1, 0, 0, 0, &res, kuvo_test::Test_Kontext());
    Check_Vollholzwand(&r, 2.0, 3.0, 2, 50, 50, 20, &res, kuvo_test::Test_Kontext());
    EXPECT_EQ(seite, f.befund);
    EXPECT_EQ(Get_Vollholz_Grund(&res, kVH_BSTH_Schubfluss), seite);
    EXPECT_EQ(bild->text, seite.empty() ? "haken.bmp" : "bombe.bmp");
    EXPECT_EQ(Get_Vollholzwand_MaxAusnutzung(&res) > 0.0, seite.empty());
  }
}

// A cross-laminated wall's free build-up that its sheet "Freies Material"
// refuses (one that came from a project file: the sheet takes none such)
// is no build-up the checks may take: its material page names the sheet's
// finding in red, and none of the four checks is made for it, the same
// finding their reason (before: no word on the page, the wall checked with
// the section values of its layers, e.g. 41 % for two layers of 60 mm in
// the example's wall 17). Layers of C24, 20 mm each, x = 0, z = 1; a valid
// build-up x z x is checked and named nowhere.
TEST_F(VollholzPages, CrossLaminatedBuildUpIsOneFinding) {
  struct Fall {
    std::vector<int> lagen;  // orientations, top first
    const char* befund;      // empty: checked
  };
  const Fall faelle[] = {
      {{0, 1}, "Mindestens drei Brettlagen erforderlich"},
      {{0, 1, 0, 1}, "Nur symmetrische Schichtaufbauten erlaubt"},
      {{0, 0, 0}, "Keine Brettlage in z-Richtung vorhanden"},
      {{1, 1, 1}, "Keine Brettlage in x-Richtung vorhanden"},
      {{1, 0, 1}, "Die Decklage muss immer in x-Richtung zeigen"},
      {{0, 1, 0}, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.befund);
    Vollholz_Daten r;
    Init_Vollholz_Defaults(r);
    r.Wandtyp = 0;
    r.Freies_Material = 1;
    clt::BSP_Produkt p{};
    clt::Set_BSP_Name(p.Name, "Datei");
    p.Schubfestigkeit = 2.5;
    p.Torsionsschubfestigkeit = 2.5;
    p.Rollschubfestigkeit = 1.0;
    p.Anzahl_Lagen = static_cast<int>(f.lagen.size());
    for (std::size_t i = 0; i < f.lagen.size(); ++i) {
      p.Lagen[i].Holzart = 0;
      p.Lagen[i].Guete = 5;
      p.Lagen[i].Ausrichtung = f.lagen[i];
      p.Lagen[i].Dicke = 20.0;
    }
    Set_Freier_Aufbau(r, p);
    Fill_Vollholzwand_Material_Page(area_, &r);
    std::string seite;
    for (const auto* it : Items(Item_Kind::Text))
      if (it->y1 >= 505) seite += it->text;
    EXPECT_EQ(seite, f.befund);
    Vollholzwand_Result res;
    Check_Vollholzwand(&r, 2.0, 3.0, -1, 0, 0, 0, &res, kuvo_test::Test_Kontext());
    Check_Vollholzwand(&r, 2.0, 3.0, 2, 5, 5, 10, &res, kuvo_test::Test_Kontext());
    for (int c = kVH_BSPH_Normalspannung; c <= kVH_BSPH_Verformung; ++c)
      EXPECT_EQ(Get_Vollholz_Grund(&res, static_cast<Vollholz_Pruefung>(c)), f.befund) << c;
    EXPECT_EQ(Get_Vollholz_Gruende(&res), f.befund);
    EXPECT_EQ(Get_Vollholzwand_MaxAusnutzung(&res) > 0.0, *f.befund == '\0');
  }
}
