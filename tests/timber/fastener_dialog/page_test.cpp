// The page of the fastener dialog: column 1 by sheathing and annex, the
// columns of the fastener kinds with their forced values and activity.
#include "tests/timber/fastener_dialog/dialog_fixture.h"

#include <string>
#include <utility>
#include <vector>

#include "common/field_range.h"
#include "timber/fasteners/vm_bereiche.h"

namespace kuvo::timber::testing {
namespace {

const char* const kSchrauben[] = {"SPAX Senkkopf Teilgewinde", "SPAX Tellerkopf Teilgewinde",
                                  "SPAX Senkkopf Vollgewinde", "ASSY-plus VG Zylinderkopf",
                                  "ASSY-plus VG Senkfrästaschenkopf"};

// Plasterboard and Fermacell take no screws: the SPAX and ASSY options are
// inactive and the screw's class lists are not there; OSB offers them.
TEST_F(PageTest, SheathingDecidesWhetherScrewsAreOffered) {
  EC();
  const struct {
    int art;
    bool schrauben;
  } faelle[] = {{HMT_Gipskarton, false}, {HMT_Fermacell, false}, {HMT_OSB, true}};
  for (const auto& f : faelle) {
    VM_Dialogdaten b = Tafel_Block();
    b.Arbeit.Beplankung_Art[0] = f.art;
    b.Arbeit.Beplankung_Guete[0] = 0;
    Bauen(b);
    for (const char* s : kSchrauben) {
      ASSERT_NE(Text(s), nullptr) << s;
      EXPECT_EQ(Text(s)->Is_Active(), f.schrauben) << s << " " << f.art;
    }
    // The screw's lists stand on the line of "Holzschraube" at x 160 and 210.
    int listen = 0;
    for (const auto& it : Items())
      if (it->kind == Item_Kind::Choice && (it->x1 == 160 || it->x1 == 210)) ++listen;
    EXPECT_EQ(listen, f.schrauben ? 2 : 0) << f.art;
  }
}

// The screw's class lists are shown, but inactive: a screw chosen on the
// sheet is "2A"; a stored "3C" is shown with its classes and stored back as
// it is, as the wall calculates it.
TEST_F(PageTest, ScrewClassListsOfferNoChoice) {
  VM_Dialogdaten b = Tafel_Block();
  Setze_Eintrag(b, 0, kSchraube_8x60);
  b.Typ[0] = 10;
  b.Kopf[0] = 2;
  b.Gewinde[0] = 2;
  Bauen(b);
  int listen = 0;
  for (const auto& it : Items()) {
    if (it->kind == Item_Kind::Choice && (it->x1 == 160 || it->x1 == 210)) {
      EXPECT_FALSE(it->Is_Active());
      ++listen;
    }
  }
  EXPECT_EQ(listen, 2);
  const VM_Dialogwerte& w = dlg_.Werte;
  EXPECT_EQ(w.Kopf, 2);
  EXPECT_EQ(w.Gewinde, 2);
  Store_VM_Dialogwerte(dlg_.Werte, &b, 0);
  EXPECT_EQ(b.Typ[0], 10);  // "Schraube 3C"

  VM_Dialogdaten n = Tafel_Block();
  Bauen(n, 0, [](VM_Dialogwerte& v) { v.Typ = VMT_Schraube_1A; });
  EXPECT_EQ(w.Kopf, 1);
  EXPECT_EQ(w.Gewinde, 0);
  Store_VM_Dialogwerte(dlg_.Werte, &n, 0);
  EXPECT_EQ(n.Typ[0], 5);  // "Schraube 2A"
}

// Special nails and the simplified method by annex: EC with national rules,
// EC with the recommended values only, DIN 1052.
TEST_F(PageTest, SpecialNailAndMethodsFollowTheAnnex) {
  const struct {
    int modus;  // 0 DIN, 1 EC national, 2 EC standard
    bool sondernagel;
    const char* erste_methode;
    const char* zeile;
  } faelle[] = {
      {0, true, "Vereinfachter Nachweis", "nach DIN 1052, G.2"},
      {1, true, "Vereinfachter Nachweis nach NAD", "nach DIN EN 1995, 8.2.2"},
      {2, false, "Genauer Nachweis", "nach DIN EN 1995, 8.2.2"},
  };
  for (const auto& f : faelle) {
    if (f.modus == 0) DIN();
    else if (f.modus == 1) EC();
    else EC_Standard();
    VM_Dialogdaten b = Tafel_Block();
    b.Typ[0] = 16;
    Bauen(b);
    ASSERT_NE(Text("Sondernagel"), nullptr);
    EXPECT_EQ(Text("Sondernagel")->Is_Active(), f.sondernagel) << f.modus;
    // The special nail's lists stand at x 125 and 175, only while offered.
    int listen = 0;
    for (const auto& it : Items())
      if (it->kind == Item_Kind::Choice && (it->x1 == 125 || it->x1 == 175)) ++listen;
    EXPECT_EQ(listen, f.sondernagel ? 2 : 0) << f.modus;
    const auto methoden = Gebunden(Item_Kind::Option, &dlg_.Werte.Verfahren);
    ASSERT_FALSE(methoden.empty());
    EXPECT_EQ(methoden.front()->text, f.erste_methode) << f.modus;
    EXPECT_EQ(methoden.size(), f.sondernagel ? 3u : 2u);
    EXPECT_NE(Text(f.zeile), nullptr) << f.modus;
    EXPECT_NE(Text("(mit fhd und Myd rechnen)"), nullptr);
  }
}

TEST_F(PageTest, RowsListInactiveWhenRowsAreFixed) {
  for (int fest = 0; fest < 2; ++fest) {
    VM_Dialogdaten b = fest ? Vollholz_Block() : Tafel_Block();
    Bauen(b);
    const auto listen = Gebunden(Item_Kind::Choice, &dlg_.Werte.Reihen);
    ASSERT_EQ(listen.size(), 1u);
    EXPECT_EQ(listen[0]->Is_Active(), fest == 0);
  }
}

// Two dialogs with pages at once (a solid timber wall's and a frame wall's)
// keep their own working values and lists: each rows list is bound to its
// own dialog's row choice and shows its own entries; the frame wall's page,
// built second, leaves the solid wall's rows list grey (rows fixed) and its
// choice "2 rows" (index 1) where it was, and a choice typed into one
// reaches only its own block side.
TEST_F(PageTest, TwoDialogsDoNotShareTheirRowSelection) {
  VM_Dialogdaten voll = Vollholz_Block();
  voll.Reihen[0] = 1;
  VM_Dialogdaten tafel = Tafel_Block();
  tafel.Reihen[0] = 3;
  VM_Dialog zweiter(kataloge_, regeln);
  const int area2 = Create_Scrollable_Area(10, 42, 10 + kBreite, 42 + 593, 0, 0);
  ASSERT_GE(area2, 0);
  Bauen(voll);
  Load_VM_Dialogwerte(zweiter.Werte, &tafel, 0);
  Fill_Verbindungsmittel_Page(zweiter, area2, kBreite, kHoehe, &tafel, 0);

  const auto erste = Gebunden(Item_Kind::Choice, &dlg_.Werte.Reihen);
  ASSERT_EQ(erste.size(), 1u);
  EXPECT_EQ(erste[0]->entries, dlg_.Reihen);
  EXPECT_FALSE(erste[0]->Is_Active());
  int zweite_listen = 0;
  for (const auto& it : View_Area_Record(area2)->items)
    if (it->kind == Item_Kind::Choice && it->value == &zweiter.Werte.Reihen) {
      ++zweite_listen;
      EXPECT_EQ(it->entries, zweiter.Reihen);
      EXPECT_TRUE(it->Is_Active());
    }
  EXPECT_EQ(zweite_listen, 1);
  ASSERT_NE(dlg_.Farben.Grau, _BLACK_CI);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(dlg_.Reihen[i].colour, dlg_.Farben.Grau) << i;
    EXPECT_EQ(zweiter.Reihen[i].colour, _BLACK_CI) << i;
  }
  EXPECT_EQ(dlg_.Werte.Reihen, 1);
  EXPECT_EQ(zweiter.Werte.Reihen, 3);

  zweiter.Werte.Reihen = 5;  // the engineer picks "6" in the frame wall's list
  Store_VM_Dialogwerte(dlg_.Werte, &voll, 0);
  Store_VM_Dialogwerte(zweiter.Werte, &tafel, 0);
  EXPECT_EQ(voll.Reihen[0], 1);
  EXPECT_EQ(tafel.Reihen[0], 5);
  Release_Scrollable_Area(area2);
}

// The spacing field holds the readers' range, 10 to 1000 mm: a smaller
// spacing is refused with the range's message (the field's callback raised
// 10 mm or less to 10 mm without a word), and so is the wire strength below
// 100 N/mm² of a kind that has one, by the field's rule.
TEST_F(PageTest, SpacingBelowTenIsRefusedWithItsRange) {
  VM_Dialogdaten b = Tafel_Block();
  Bauen(b);
  const View_Area_Item* feld = Feld(&dlg_.Werte.a_v);
  ASSERT_NE(feld, nullptr);
  EXPECT_FALSE(feld->change_callback);
  ASSERT_EQ(feld->range, &kVM_Bereiche.a_v);
  for (const auto& [getippt, ergebnis] :
       std::vector<std::pair<double, Range_Result>>{{7.0, Range_Result::Refused}, {10.0, Range_Result::Taken},
                                                    {-5.0, Range_Result::Refused}, {10.5, Range_Result::Taken},
                                                    {80.0, Range_Result::Taken}}) {
    double wert = 50.0;
    std::string meldung;
    EXPECT_EQ(Accept_Typed(*feld->range, getippt, &wert, &meldung), ergebnis) << getippt;
    if (ergebnis == Range_Result::Refused) {
      EXPECT_EQ(meldung, "Abstand av: " + Range_Number_Text(getippt) +
                             " liegt außerhalb von 10 bis 1000 mm; der bisherige Wert bleibt.");
    }
  }
}

// Nail 2.8 × 65 of data/ec5_nagel.dat (record 3: d 2.8, d_k 5.6, one
// length 65) stored with the head d_k = 7.0 (as wall 15 of the example):
// with the catalogue the fields are not editable and show the side's
// values, 7.0 among them, which the wall calculates with; the list shows
// the entry. Choosing another entry (record 4: 3.1, d_k 6.2, 70 80) takes
// the catalogue's values, and so does choosing 2.8 mm again. "freie
// Parameter" keeps the values, makes d, l, d_k editable and greys the
// lists. l_ef follows l while the rope effect is off.
TEST_F(PageTest, NailCatalogueAndFreeParameters) {
  VM_Dialogdaten b = Tafel_Block();
  b.dk[0] = 7.0;
  Bauen(b);
  VM_Dialogwerte& w = dlg_.Werte;
  EXPECT_DOUBLE_EQ(w.d, 2.8);
  EXPECT_DOUBLE_EQ(w.dk, 7.0);
  EXPECT_DOUBLE_EQ(w.l, 65.0);
  EXPECT_DOUBLE_EQ(w.l_ef, 65.0);
  EXPECT_EQ(w.Katalogsatz, 3);
  EXPECT_FALSE(Feld(&w.d)->Is_Active());
  EXPECT_FALSE(Feld(&w.dk)->Is_Active());
  EXPECT_FALSE(Feld(&w.l_ef)->Is_Active());
  for (const View_Area_Item* it : Gebunden(Item_Kind::Option, &w.Katalogsatz))
    EXPECT_TRUE(it->Is_Active());
  EXPECT_NE(Text("2.8 mm"), nullptr);
  EXPECT_NE(Text("65 mm"), nullptr);

  w.Katalogsatz = 4;
  Neu_bauen(b);
  EXPECT_DOUBLE_EQ(w.d, 3.1);
  EXPECT_DOUBLE_EQ(w.dk, 6.2);
  EXPECT_DOUBLE_EQ(w.l, 70.0);
  EXPECT_DOUBLE_EQ(w.l_ef, 70.0);
  w.Katalogsatz = 3;
  Neu_bauen(b);
  EXPECT_DOUBLE_EQ(w.d, 2.8);
  EXPECT_DOUBLE_EQ(w.dk, 5.6);
  EXPECT_DOUBLE_EQ(w.l, 65.0);

  w.Frei_Parameter = 1;
  Neu_bauen(b);
  EXPECT_DOUBLE_EQ(w.d, 2.8);
  EXPECT_TRUE(Feld(&w.d)->Is_Active());
  EXPECT_TRUE(Feld(&w.l)->Is_Active());
  EXPECT_TRUE(Feld(&w.dk)->Is_Active());
  for (const View_Area_Item* it : Gebunden(Item_Kind::Option, &w.Katalogsatz))
    EXPECT_FALSE(it->Is_Active());
  for (const View_Area_Item* it : Gebunden(Item_Kind::Option, &w.Katalogwert))
    EXPECT_FALSE(it->Is_Active());
  // Typed values stay while the parameters are free.
  w.d = 3.0;
  w.l = 70.0;
  Neu_bauen(b);
  EXPECT_DOUBLE_EQ(w.d, 3.0);
  EXPECT_DOUBLE_EQ(w.l_ef, 70.0);
  // Back to the catalogue: the values of the entry the lists show.
  w.Frei_Parameter = 0;
  Neu_bauen(b);
  EXPECT_DOUBLE_EQ(w.d, 2.8);
  EXPECT_DOUBLE_EQ(w.l, 65.0);
}

// Wood screws of data/ec5_schraube.dat: record 3 d 8.0, record 4 d 10.0.
// Above 8 mm "vorgebohrt" is switched on and cannot be switched off.
TEST_F(PageTest, ThickScrewIsAlwaysPredrilled) {
  const struct {
    int satz;
    double d;
    bool aktiv;
  } faelle[] = {{3, 8.0, true}, {4, 10.0, false}};
  for (const auto& f : faelle) {
    VM_Dialogdaten b = Tafel_Block();
    Setze_Eintrag(b, 0, f.satz == 3 ? kSchraube_8x60 : kSchraube_10x80);
    b.Vorgebohrt[0] = 0;
    Bauen(b);
    const VM_Dialogwerte& w = dlg_.Werte;
    EXPECT_DOUBLE_EQ(w.d, f.d);
    ASSERT_NE(Text("vorgebohrt"), nullptr);
    EXPECT_EQ(Text("vorgebohrt")->Is_Active(), f.aktiv) << f.d;
    EXPECT_EQ(w.Vorgebohrt, f.aktiv ? 0 : 1) << f.d;
  }
}

// SPAX countersunk part thread (data/ec5_spax_s_tg.dat: record 3 d 6.0,
// record 0 d 4.0): "automatisch" is on and inactive whatever was stored;
// d_u follows the SPAX washers (kind 3): 18 mm for d = 6; no washer of the
// table for d = 4: -1.0.
TEST_F(PageTest, SpaxWasherIsAlwaysAutomatic) {
  const struct {
    int satz;
    double du;
  } faelle[] = {{3, 18.0}, {0, -1.0}};
  for (const auto& f : faelle) {
    VM_Dialogdaten b = Tafel_Block();
    b.Typ[0] = VMT_SPAX_Senk_TG;
    b.Katalogsatz[0] = f.satz;
    b.Scheibe[0] = 1;
    b.Scheibe_auto[0] = 0;
    b.Scheibe_du[0] = 99.0;
    b.Frei_Parameter[0] = 1;
    Bauen(b);
    const VM_Dialogwerte& w = dlg_.Werte;
    EXPECT_EQ(w.Scheibe_auto, 1);
    EXPECT_EQ(w.Frei_Parameter, 0);
    ASSERT_NE(Text("automatisch"), nullptr);
    EXPECT_FALSE(Text("automatisch")->Is_Active());
    EXPECT_FALSE(Feld(&w.Scheibe_du)->Is_Active());
    EXPECT_DOUBLE_EQ(w.Scheibe_du, f.du) << f.satz;
  }
}

// Special nail: "vorgebohrt mit d ≤ d Kern" switches "vorgebohrt mit d > d
// Kern" off and makes it inactive; on a steel-plate sheathing the rope
// effect is the one of 8.2.2 (EC) or 12.5.4 (3) (DIN).
TEST_F(PageTest, SpecialNailOptions) {
  EC();
  VM_Dialogdaten b = Tafel_Block();
  b.Typ[0] = 16;
  b.Vorgebohrt[0] = 1;
  b.Vorgebohrt_Kern[0] = 1;
  Bauen(b);
  EXPECT_EQ(dlg_.Werte.Vorgebohrt, 0);
  ASSERT_NE(Text("vorgebohrt mit d > d Kern"), nullptr);
  EXPECT_FALSE(Text("vorgebohrt mit d > d Kern")->Is_Active());
  EXPECT_NE(Text("vorgebohrt mit d ¾ d Kern"), nullptr);
  EXPECT_NE(Text("Fv,Rk gemäß 8.2.3 erhöhen"), nullptr);

  const struct {
    bool ec;
    const char* text;
  } blech[] = {{true, "Fv,Rk gemäß 8.2.2 erhöhen"}, {false, "Rk gemäß 12.5.4 (3) erhöhen"}};
  for (const auto& f : blech) {
    if (f.ec) EC();
    else DIN();
    b.Arbeit.Beplankung_Art[0] = HMT_Stahlblech;
    b.Arbeit.Beplankung_Guete[0] = 0;
    Bauen(b);
    EXPECT_NE(Text(f.text), nullptr) << f.text;
  }
}

// Staples: the rope effect needs resin-coated staples ("geharzt").
TEST_F(PageTest, StapleRopeEffectNeedsResin) {
  for (int geharzt = 0; geharzt < 2; ++geharzt) {
    VM_Dialogdaten b = Tafel_Block();
    b.Typ[0] = VMT_Klammer;
    b.Katalogsatz[0] = 0;
    b.Geharzt[0] = geharzt;
    b.Seilwirkung[0] = 1;
    Bauen(b);
    const auto boxen = Gebunden(Item_Kind::Check_Box, &dlg_.Werte.Seilwirkung);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0]->Is_Active(), geharzt == 1);
    EXPECT_EQ(dlg_.Werte.Seilwirkung, geharzt);
  }
}

// Every kind of the page builds its columns (a heading of the lists and a
// picture where the kind has one); a kind the page does not offer (a ring
// connector) leaves columns 2 and 3 empty.
TEST_F(PageTest, ColumnsOfEveryKind) {
  const struct {
    int typ;
    const char* bild;
  } faelle[] = {{0, "Nagel.bmp"},
                {1, nullptr},
                {2, "Schraube.bmp"},
                {11, "SPAX_Teil_Senk.bmp"},
                {12, "SPAX_Teil_Teller.bmp"},
                {13, "SPAX_Voll.bmp"},
                {14, "SPAX_Voll.bmp"},
                {15, "SPAX_Voll.bmp"},
                {16, "SonderNagel.bmp"},
                {25, nullptr}};
  for (const auto& f : faelle) {
    VM_Dialogdaten b = Tafel_Block();
    b.Typ[0] = f.typ;
    b.Katalogsatz[0] = 0;
    Bauen(b);
    EXPECT_EQ(Text("Durchmesser") != nullptr, f.typ != 25) << f.typ;
    bool bild = false;
    for (const auto& it : Items())
      if (it->kind == Item_Kind::Picture && f.bild != nullptr && it->text == f.bild) bild = true;
    EXPECT_EQ(bild, f.bild != nullptr) << f.typ;
  }
}

}  // namespace
}  // namespace kuvo::timber::testing
