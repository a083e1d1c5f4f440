// Another fastener kind chosen on the page starts from its own values, and
// the mirror copy gives the other side values that fit its fastener:
// nothing of the former kind reaches the block unseen. Catalogue values
// (data/):
//   ec5_klammer.dat   record 0 "1.53 11.2  45 50 ...", coated lengths "35 40 ...":
//                     d 1.53, b_r 11.2, l 45 → l_ef 35, l 50 → l_ef 40
//   ec5_schraube.dat  record 3 "8.0 5.5 13.0 ... 60 80 ...": d 8, d1 5.5, dk 13, l = l_ef 60
//   ec5_nagel.dat     record 4 "3.1 6.2  70 80": d 3.1, dk 6.2
// Wire strengths f_u,k of the kinds: staples 800, wood screws 400, special
// nails 600 N/mm².
#include "common/usermsg.h"
#include "tests/timber/fastener_dialog/dialog_fixture.h"

namespace kuvo::timber::testing {
namespace {

using Kind_Change = PageTest;

// The block's nail 2.8 × 65 (record 3) with options the nail shows and one
// it does not ("mit Unterlegscheibe"), and "freie Parameter" on: the staple
// takes its catalogue's values all the same (the user types over them), its
// wire strength, and none of the options its page does not show.
TEST_F(Kind_Change, ANewKindStartsFromItsOwnValues) {
  VM_Dialogdaten b = Tafel_Block();
  b.Vorgebohrt[0] = 1;
  b.Mindestdicke[0] = 1;
  b.Scheibe[0] = 1;
  b.Vorgebohrt_Kern[0] = 1;
  b.Frei_Parameter[0] = 1;
  Bauen(b, 0, [](VM_Dialogwerte& w) { w.Typ = VMT_Klammer; });
  const VM_Dialogwerte& w = dlg_.Werte;
  EXPECT_EQ(w.Katalogsatz, 0);  // record 3 is beyond the staples' three
  EXPECT_DOUBLE_EQ(w.d, 1.53);
  EXPECT_DOUBLE_EQ(w.dk, 11.2);
  EXPECT_DOUBLE_EQ(w.l, 45.0);
  EXPECT_DOUBLE_EQ(w.l_ef, 35.0);
  EXPECT_DOUBLE_EQ(w.fu, 800.0);
  EXPECT_EQ(w.Vorgebohrt, 0);
  EXPECT_EQ(w.Mindestdicke, 0);
  EXPECT_EQ(w.Scheibe, 0);
  EXPECT_EQ(w.Vorgebohrt_Kern, 0);
  EXPECT_EQ(w.Frei_Parameter, 1);

  // Back to the catalogue, the second length: its coated length comes with it.
  dlg_.Werte.Frei_Parameter = 0;
  dlg_.Werte.Katalogwert = 1;
  Neu_bauen(b);
  EXPECT_DOUBLE_EQ(w.l, 50.0);
  EXPECT_DOUBLE_EQ(w.l_ef, 40.0);
  // A typed effective length stays from build to build.
  dlg_.Werte.l_ef = 30.0;
  Neu_bauen(b);
  EXPECT_DOUBLE_EQ(w.l_ef, 30.0);

  // Then the wood screw of the same record index: the screw's catalogue,
  // its wire strength; "vorgebohrt" is shown for screws and was off.
  dlg_.Werte.Typ = VMT_Schraube_1A;
  dlg_.Werte.Geharzt = 1;
  Neu_bauen(b);
  EXPECT_DOUBLE_EQ(w.d, 4.0);  // record 0: the staple's index
  EXPECT_DOUBLE_EQ(w.fu, 400.0);
  EXPECT_EQ(w.Geharzt, 0);
}

// A fastener that ends in the member it passes holds nothing, and the
// project file's reader refuses it: a new kind takes the shortest length of
// its catalogue that passes a lamella of t = 60 mm (staples d 1.53: 65 mm);
// a length picked from the list that does not pass is refused and the one
// before stays; OK names a length that still ends in the member.
TEST_F(Kind_Change, ALengthThatEndsInTheMemberIsNotTaken) {
  VM_Dialogdaten b = Tafel_Block();
  for (double& t : b.Arbeit.Beplankung_t) t = 60.0;
  Bauen(b, 0, [](VM_Dialogwerte& w) { w.Typ = VMT_Klammer; });
  const VM_Dialogwerte& w = dlg_.Werte;
  EXPECT_EQ(w.Katalogsatz, 0);
  EXPECT_EQ(w.Katalogwert, 4);
  EXPECT_DOUBLE_EQ(w.l, 65.0);
  // The list's 50 mm (index 1) does not pass 60 mm: refused, 65 mm stays.
  dlg_.Werte.Katalogwert = 1;
  Neu_bauen(b);
  EXPECT_EQ(w.Katalogwert, 4);
  EXPECT_DOUBLE_EQ(w.l, 65.0);
  EXPECT_NE(Protokoll().find("Länge l = 50 mm muss größer sein als die Beplankungsdicke t = 60 mm"),
            std::string::npos)
      << Protokoll();
  // Another diameter (d 1.80: 50 60 70 80) keeps index 4's place where it
  // can and takes its shortest that passes: 70 mm.
  dlg_.Werte.Katalogsatz = 1;
  dlg_.Werte.Katalogwert = 0;
  Neu_bauen(b);
  EXPECT_DOUBLE_EQ(w.l, 70.0);
}

// Opening the page on a stored staple changes nothing of it: its typed
// effective length and wire strength stay.
TEST_F(Kind_Change, OpeningKeepsTheStoredValues) {
  VM_Dialogdaten b = Tafel_Block();
  b.Typ[0] = VMT_Klammer;
  b.Katalogsatz[0] = 0;
  b.d[0] = 1.53;
  b.dk[0] = 11.2;
  b.l[0] = 45.0;
  b.l_ef[0] = 30.0;
  b.fu[0] = 900.0;
  Bauen(b, 0);
  EXPECT_DOUBLE_EQ(dlg_.Werte.l_ef, 30.0);
  EXPECT_DOUBLE_EQ(dlg_.Werte.fu, 900.0);
}

// The dimensions typed are held to 0.01 mm, the digits the project file
// keeps: 2.8125 mm is 2.81 mm on the page, in the calculation and on file.
TEST_F(Kind_Change, DimensionsKeepTheFilesDigits) {
  VM_Dialogdaten b = Tafel_Block();
  b.Frei_Parameter[0] = 1;
  b.d[0] = 2.8125;
  b.a_v[0] = 62.5625;
  Bauen(b, 0);
  EXPECT_DOUBLE_EQ(dlg_.Werte.d, 2.81);
  EXPECT_DOUBLE_EQ(dlg_.Werte.a_v, 62.56);
}

// A catalogue fastener that ends in the member it passes: a wood screw
// 4 × 30 (ec5_schraube.dat record 0) in a nail-laminated wall of 40 mm
// lamellae. The sheet answers "Verbindungsmittel zu kurz" (77) and names
// the rule, as the wall's reader and calculation do.
TEST_F(Kind_Change, AFastenerEndingInTheLamellaIsTooShort) {
  VM_Dialogdaten b = Vollholz_Block();
  Setze_Eintrag(b, 0, kSchraube_4x30);
  EXPECT_EQ(Bauen(b, 0), 77);
  EXPECT_TRUE(Text_beginnt("Länge l = 30 mm muss größer sein als die Lamellendicke t = 40 mm"));
  // Another diameter chosen: record 1 (5 mm, lengths 40 50 60 70) keeps the
  // length's place where it passes the lamella, else takes its shortest
  // that does: 40 mm ends in the lamella, 50 mm holds.
  dlg_.Werte.Katalogsatz = 1;
  EXPECT_NE(Neu_bauen(b), 77);
  EXPECT_DOUBLE_EQ(dlg_.Werte.l, 50.0);
}

// The mirror copy: the other side keeps its own effective length and
// "vorgebohrt" where they fit the fastener it gets now.
TEST_F(DialogTest, MirrorFitsTheOtherSidesOwnValues) {
  struct Fall {
    const char* was;
    int typ;
    double l, l_ef;             // the stored side
    double l_ef_andere;         // the other side before
    int seil_andere, gebohrt_andere;
    double l_ef_danach;
    int gebohrt_danach;
  } const faelle[] = {
      // A staple 45 mm (coated 35) onto the nail's 65: beyond the length,
      // the stored side's; a staple is never predrilled.
      {"Klammer", VMT_Klammer, 45.0, 35.0, 65.0, 0, 1, 35.0, 0},
      // A nail 80 mm onto a nail without rope effect: l_ef = l.
      {"Nagel ohne Seilwirkung", VMT_Nagel, 80.0, 80.0, 40.0, 0, 1, 80.0, 1},
      // With rope effect the other side's 40 mm stay (within 80 mm).
      {"Nagel mit Seilwirkung", VMT_Nagel, 80.0, 80.0, 40.0, 1, 1, 40.0, 1},
  };
  for (const Fall& f : faelle) {
    VM_Dialogdaten b = Tafel_Block();
    b.Arbeit.Spiegeln[0] = 1;
    b.l_ef[1] = f.l_ef_andere;
    b.Seilwirkung[1] = f.seil_andere;
    b.Vorgebohrt[1] = f.gebohrt_andere;
    Load_VM_Dialogwerte(dlg_.Werte, &b, 0);
    dlg_.Werte.Typ = f.typ;
    dlg_.Werte.l = f.l;
    dlg_.Werte.l_ef = f.l_ef;
    Store_VM_Dialogwerte(dlg_.Werte, &b, 0);
    EXPECT_EQ(b.Typ[1], f.typ) << f.was;
    EXPECT_DOUBLE_EQ(b.l[1], f.l) << f.was;
    EXPECT_DOUBLE_EQ(b.l_ef[1], f.l_ef_danach) << f.was;
    EXPECT_EQ(b.Vorgebohrt[1], f.gebohrt_danach) << f.was;
  }
}

}  // namespace
}  // namespace kuvo::timber::testing

namespace kuvo::timber::testing {
namespace {

// Another diameter chosen in the list keeps the length by its value, not by
// its place in the row: the staples d 1.53 (45 50 55 60 65) and d 1.80
// (50 60 70 80). 60 mm (place 3) stays 60 mm (place 1) without a word;
// 65 mm, which d 1.80 lacks, gives its first length, 50 mm, named. Before,
// the place stayed: 60 mm became 80 mm, 65 mm the row's first.
TEST_F(Kind_Change, AnotherDiameterKeepsTheLengthByItsValue) {
  const struct {
    int wert;
    double danach;
    const char* meldung;  // empty: none
  } faelle[] = {
      {3, 60.0, ""},
      {4, 50.0, "Die Länge „65 mm“ gibt es für den gewählten Durchmesser nicht; die Länge „50 mm“ wurde eingesetzt."},
  };
  for (const auto& f : faelle) {
    VM_Dialogdaten b = Tafel_Block();
    Bauen(b, 0, [&](VM_Dialogwerte& w) {
      w.Typ = VMT_Klammer;
      w.Katalogsatz = 0;
      w.Katalogwert = f.wert;
    });
    VM_Dialogwerte& w = dlg_.Werte;
    ASSERT_EQ(w.Katalogwert, f.wert);
    std::vector<kuvo::Gezeigte_Meldung> meldungen;
    kuvo::Record_User_Messages(&meldungen);
    bool geklickt = false;
    for (const View_Area_Item* it : Gebunden(Item_Kind::Option, &w.Katalogsatz)) {
      if (it->parameter != 1) continue;
      w.Katalogsatz = 1;  // the click on "1.80"
      if (it->change_callback) it->change_callback(1, nullptr);
      geklickt = true;
    }
    Neu_bauen(b);
    kuvo::Record_User_Messages(nullptr);
    ASSERT_TRUE(geklickt);
    EXPECT_DOUBLE_EQ(w.d, 1.80);
    EXPECT_DOUBLE_EQ(w.l, f.danach) << f.wert;
    if (std::string(f.meldung).empty()) {
      EXPECT_TRUE(meldungen.empty());
    } else {
      ASSERT_EQ(meldungen.size(), 1u);
      EXPECT_EQ(meldungen[0].lines, std::vector<std::string>{f.meldung});
    }
  }
}

}  // namespace
}  // namespace kuvo::timber::testing
