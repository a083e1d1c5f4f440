// The fastener of a timber frame wall's sheathing as its page validates it
// and as the wall's checks take it: one validation. The page "Optionen /
// Nachweise" shows its finding (bomb and message) after the fastener sheet
// and at every later build alike, and the wall's checks are not made with
// that finding as their reason, loaded or not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/widgets/viewarea.h"
#include "model/project.h"
#include "tests/walltypes/check_context.h"
#include "tests/walltypes/view_area_fixture.h"
#include "timber/holzgueten.h"
#include "walltypes/timber/holz_nachweis.h"
#include "walltypes/timber/holz_panel.h"
#include "walltypes/timber/holz_result.h"
#include "walltypes/timber/holztafel.h"

namespace kuvo {
namespace {

// The example's wall 15 (studs and chords C24 8/12 cm, OSB/3 15 mm on both
// sides, the front like the back, nails 2.8 × 65 mm, one row at a_v = 100
// mm) under the Eurocodes, or under DIN 1052.
class HolzVMBefund : public kuvo_test::View_Area_Test {
 protected:
  void SetUp() override {
    View_Area_Test::SetUp();
    norm_ = Basics().Norm;
    Basics().Norm = 1;
    Register_Holz_Nachweise();
    Init_Holz_Defaults(rec);
    rec.Rippen_gleich = rec.Gurte_gleich = 1;
  }
  void TearDown() override {
    Set_Holz_VM_Editor(nullptr);
    Basics().Norm = norm_;
    View_Area_Test::TearDown();
  }
  // The wall's checks of one calculation: the first load group with the
  // loads given (kN/m, kN), as a calculation calls them.
  Holztafel_Result Pruefe(double q, double Fh) {
    Holztafel_Result r;
    Check_Holztafel(&rec, 2.5, 2.5, -1, 0, 0, 0, &r, kuvo_test::Test_Kontext());
    Check_Holztafel(&rec, 2.5, 2.5, 0, q, q, Fh, &r, kuvo_test::Test_Kontext());
    return r;
  }
  std::vector<std::string> Bilder() const { return Texts(Item_Kind::Picture); }
  std::string Alle_Texte() const {
    std::string out;
    for (const std::string& t : Texts()) out += t + " ";
    return out;
  }
  int norm_ = 0;
  Holz_Daten rec;
};

// Spacings of the sheathing's nails 2.8 mm, not predrilled, force along the
// edge (α = 0), worked by hand:
//   EN 1995-1-1 Table 8.2 with 8.3.1.3 (1) (panel-to-timber: spacings × 0.85;
//   DIN 1052 Tab. 11 with the same terms), each member with its own
//   density as the program takes them: C24 studs (ρ_k 350 ≤ 420, d < 5
//   mm) a1 = (5 + 5·|cos 0|)·2.8 = 28.0 mm (the standard's × 0.85 = 23.8
//   left out, on the safe side), a2 = 5·2.8 = 14.0, a4,t = (5 + 2·sin 0)·2.8
//   = 14.0 mm; OSB/3 (ρ_k 550 > 420) a1 = 0.85·(7 + 8)·2.8 = 35.7, a2 =
//   0.85·7·2.8 = 16.66, a4,t = 7·2.8 = 19.6 mm.
//   The fastener sheet of a frame wall asks a1 = 20·d = 56 mm of the
//   sheathing's fasteners along the edge (on the safe side of the tables'
//   a1), under both codes; the wall's checks asked it under DIN 1052 only,
//   and under the Eurocodes the tables' 35.7 mm: a_v = 50 mm was refused by
//   the sheet, shown with a tick on the page's next build and proved at
//   48 %. The finding names the rule and both values (it named neither, so
//   that 50 mm against the tables' 11.9–35.7 mm could not be followed):
//     d = 2.8: a1 = 20·2.8 = 56 mm > a_v = 50 mm;
//     d = 3.1: a1 = 20·3.1 = 62 mm > a_v = 60 mm (C24: 10·3.1 = 31 mm,
//     OSB 0.85·15·3.1 = 39.5 mm, both below 62).
//   Rows across the stud, t = 10·min(b_Rippe, b_Gurt): the rows need
//   w = a4,t,OSB + a4,t,C24 + (n − 1)·a2,OSB = 19.6 + 14 + (n − 1)·16.66 and
//   stand s = (t − 2·19.6)/(n − 1) apart:
//     t = 80, n = 3: w = 66.92 ≤ 80, s = 20.4 ≥ 16.66: the rows fit;
//     t = 80, n = 4: w = 83.58 > 80: the stud is too narrow (79);
//     t = 70, n = 3: w = 66.92 ≤ 70, s = 15.4 < 16.66: a2 (23).
//   The page's limits: nails and staples at most 150 mm along the edges
//   (EN 1995-1-1 10.8), screws 200 mm, staples' wire 1 to 2 mm, nails in
//   plasterboard at least 20 d apart.
// Each fastener below gives the page's status and the wall's finding alike;
// the finding names the side and keeps every check of the wall from being
// made, with the wall loaded or not.
TEST_F(HolzVMBefund, PageAndCheckTakeOneFinding) {
  struct Fall {
    const char* was;
    int norm;
    int seite;  // the side of the fastener edited (the other one holds)
    int typ;
    double d, a_v, l;
    int reihen;     // rows
    double b;       // width of studs and chords, cm
    int beplankung;
    int code;
    const char* befund;  // after "Verbindungsmittel hinten/vorne: "; empty: proved
  };
  const Fall faelle[] = {
      {"a_v 50 < 56", 1, 0, timber::VMT_Nagel, 2.8, 50.0, 65.0, 1, 8.0, timber::HMT_OSB, 22,
       "Mindestabstand a1 unterschritten: a_v = 50 mm < a1 = 20 d = 56 mm"},
      {"a_v 56 = 20 d", 1, 0, timber::VMT_Nagel, 2.8, 56.0, 65.0, 1, 8.0, timber::HMT_OSB, 0, ""},
      {"a_v 50 < 56, DIN", 0, 0, timber::VMT_Nagel, 2.8, 50.0, 65.0, 1, 8.0, timber::HMT_OSB, 22,
       "Mindestabstand a1 unterschritten: a_v = 50 mm < a1 = 20 d = 56 mm"},
      {"a_v 50 in front", 1, 1, timber::VMT_Nagel, 2.8, 50.0, 65.0, 1, 8.0, timber::HMT_OSB, 22,
       "Mindestabstand a1 unterschritten: a_v = 50 mm < a1 = 20 d = 56 mm"},
      {"a_v 60 < 62, d 3.1", 1, 0, timber::VMT_Nagel, 3.1, 60.0, 70.0, 1, 8.0, timber::HMT_OSB, 22,
       "Mindestabstand a1 unterschritten: a_v = 60 mm < a1 = 20 d = 62 mm"},
      {"a_v 60 < 62, d 3.1, DIN", 0, 0, timber::VMT_Nagel, 3.1, 60.0, 70.0, 1, 8.0, timber::HMT_OSB, 22,
       "Mindestabstand a1 unterschritten: a_v = 60 mm < a1 = 20 d = 62 mm"},
      {"a_v 160", 1, 0, timber::VMT_Nagel, 2.8, 160.0, 65.0, 1, 8.0, timber::HMT_OSB, 69,
       "av muss bei Nägeln ¾ 150 mm sein"},
      {"3 rows in 80 mm", 1, 0, timber::VMT_Nagel, 2.8, 100.0, 65.0, 3, 8.0, timber::HMT_OSB, 0, ""},
      {"4 rows in 80 mm", 1, 0, timber::VMT_Nagel, 2.8, 100.0, 65.0, 4, 8.0, timber::HMT_OSB, 79,
       "Horizontale Rippe/Lamelle zu schmal"},
      {"3 rows in 70 mm", 1, 0, timber::VMT_Nagel, 2.8, 100.0, 65.0, 3, 7.0, timber::HMT_OSB, 23,
       "Mindestabstand a2 senkrecht zur Faserrichtung unterschritten"},
      {"staple of 2.5 mm", 1, 0, timber::VMT_Klammer, 2.5, 100.0, 65.0, 1, 8.0, timber::HMT_OSB, 66,
       "Klammerdurchmesser muss ‗ 1 und ¾ 2 mm sein"},
      {"staple at 160", 1, 0, timber::VMT_Klammer, 1.5, 160.0, 65.0, 1, 8.0, timber::HMT_OSB, 68,
       "av muss bei Klammern ¾ 150 mm sein"},
      {"wood screw at 210", 1, 0, timber::VMT_Schraube_1A, 4.0, 210.0, 65.0, 1, 8.0, timber::HMT_OSB, 70,
       "av muss bei Schrauben ¾ 200 mm sein"},
      {"plasterboard at 50", 1, 0, timber::VMT_Nagel, 2.8, 50.0, 65.0, 1, 8.0, timber::HMT_Gipskarton, 73,
       "Nagelabstand < 20 d"},
  };
  for (const Fall& f : faelle) {
    Init_Holz_Defaults(rec);
    rec.Rippen_gleich = rec.Gurte_gleich = 1;
    rec.Vorne_wie_hinten = 0;
    Basics().Norm = f.norm;
    const int s = f.seite;
    rec.VM_Typ[s] = f.typ;
    rec.VM_d[s] = f.d;
    rec.VM_Abstand[s] = f.a_v;
    rec.VM_l[s] = rec.VM_Wert5[s] = f.l;
    rec.VM_Zusatzreihen[s] = f.reihen - 1;
    rec.Rippe_b = rec.Gurt_b = rec.Rippe_innen_b = rec.Gurt_oben_b = rec.Gurt_unten_b = f.b;
    rec.Beplankung_Art[s] = f.beplankung;
    if (f.beplankung == timber::HMT_Gipskarton) {
      rec.Beplankung_Guete[s] = 0;
      rec.Beplankung_t[s] = 12.5;
    }
    if (f.typ == timber::VMT_Klammer) {
      rec.VM_fu[s] = 800.0;
      rec.VM_Wert4[s] = 11.0;  // back width
    }
    EXPECT_EQ(Get_Holz_VM_Status(rec, s), f.code) << f.was;
    EXPECT_EQ(Get_Holz_VM_Status(rec, 1 - s), 0) << f.was;
    const std::string seite = s == 0 ? "Verbindungsmittel hinten: " : "Verbindungsmittel vorne: ";
    const std::string befund = *f.befund == '\0' ? "" : seite + f.befund;
    for (const double last : {10.0, 0.0}) {
      const Holztafel_Result r = Pruefe(last, last);
      if (befund.empty()) {
        EXPECT_EQ(r.Zustand, 0) << f.was << " " << Get_Holztafel_Gruende(&r);
        continue;
      }
      EXPECT_EQ(r.Zustand, kHolz_Nicht_nachgewiesen) << f.was << " loads " << last;
      EXPECT_EQ(Get_Holztafel_MaxAusnutzung(&r), -1.0) << f.was;
      for (int p = 0; p < kHT_Anzahl; ++p)
        EXPECT_EQ(Get_Holztafel_Grund(&r, static_cast<Holztafel_Pruefung>(p)), befund) << f.was << " check " << p;
      EXPECT_EQ(Get_Holztafel_Gruende(&r), befund) << f.was;
      EXPECT_EQ(Get_Holz_Panel_Fehlertext(r), "nicht nachgewiesen: " + befund) << f.was;
    }
  }
}

// The spacings of the hand calculation above as the connections hold them
// (Eurocodes): OSB a1 35.7, a2 16.66, a4,t 19.6; C24 a1 28.0, a2 14.0,
// a4,t 14.0 mm, in every member case (all members C24).
TEST_F(HolzVMBefund, SpacingsOfTheHandCalculation) {
  ASSERT_EQ(Get_Holz_VM_Status(rec, 0), 0);
  for (int c = 0; c < 4; ++c) {
    const timber::VM_Ergebnis e = Get_Holz_VM_Ergebnis(rec, 0, c);
    EXPECT_NEAR(e.Abstaende1[0], 35.7, 1e-9) << c;
    EXPECT_NEAR(e.Abstaende1[1], 16.66, 1e-9) << c;
    EXPECT_NEAR(e.Abstaende1[4], 19.6, 1e-9) << c;
    EXPECT_NEAR(e.Abstaende2[0], 28.0, 1e-9) << c;
    EXPECT_NEAR(e.Abstaende2[1], 14.0, 1e-9) << c;
    EXPECT_NEAR(e.Abstaende2[4], 14.0, 1e-9) << c;
  }
}

// Both sides found wanting: the same finding once for both, two findings
// each with its side.
TEST_F(HolzVMBefund, BothSidesNamed) {
  rec.VM_Abstand[0] = rec.VM_Abstand[1] = 50.0;
  const Holztafel_Result gleich = Pruefe(10.0, 10.0);
  EXPECT_EQ(Get_Holztafel_Gruende(&gleich),
            "Verbindungsmittel hinten und vorne: Mindestabstand a1 unterschritten: a_v = 50 mm < a1 = 20 d = 56 mm");
  rec.Vorne_wie_hinten = 0;
  rec.VM_Abstand[1] = 160.0;
  const Holztafel_Result zwei = Pruefe(10.0, 10.0);
  EXPECT_EQ(Get_Holztafel_Gruende(&zwei),
            "Verbindungsmittel hinten: Mindestabstand a1 unterschritten: a_v = 50 mm < a1 = 20 d = 56 mm; "
            "Verbindungsmittel vorne: av muss bei Nägeln ¾ 150 mm sein");
}

// A fastener that ends in the sheathing: the page and the check name its
// length as the thickness field does.
TEST_F(HolzVMBefund, FastenerEndingInTheSheathing) {
  rec.Vorne_wie_hinten = 0;
  rec.VM_l[0] = rec.VM_Wert5[0] = 15.0;
  EXPECT_EQ(Get_Holz_VM_Status(rec, 0), 77);
  const Holztafel_Result r = Pruefe(10.0, 10.0);
  EXPECT_EQ(r.Zustand, kHolz_Nicht_nachgewiesen);
  EXPECT_EQ(Get_Holztafel_Grund(&r, kHT_Scheibe), Holz_VM_Laenge_Fehler(rec, 0));
  EXPECT_NE(Holz_VM_Laenge_Fehler(rec, 0).find("Verbindungsmittel hinten: "), std::string::npos);
}

// The page after the fastener sheet shows the wall's own finding, whatever
// the sheet answered, and so does its next build: a_v = 50 mm, the sheet
// answering 0 (before: the tick of the sheet's answer, and at the next
// build the tick of the connection calculation alone).
TEST_F(HolzVMBefund, PageShowsTheFindingAfterTheSheetAndLater) {
  rec.VM_Abstand[0] = rec.VM_Abstand[1] = 50.0;
  Set_Holz_VM_Editor([](Holz_Daten&, int) { return 0; });
  Fill_Holztafel_Nachweis_Page(area_, rec);
  for (const auto* it : Items(Item_Kind::Button))
    if (it->target != nullptr && it->own_value == 1) *it->target = it->own_value;  // the back's button
  for (int bau = 0; bau < 2; ++bau) {
    Clear_Area_Items(area_);
    Fill_Holztafel_Nachweis_Page(area_, rec);
    EXPECT_EQ(Bilder(), std::vector<std::string>{"bombe.bmp"}) << bau;
    // The rule and its values (20·2.8 = 56 mm), wrapped into the column's
    // lines, as the check names them.
    EXPECT_NE(Alle_Texte().find("Mindestabstand a1 unterschritten: a_v = 50 mm < a1 = 20 d = 56 mm"),
              std::string::npos)
        << bau << ": " << Alle_Texte();
  }
}

// The front "wie hinten" shows no status of its own: a front that the
// copied fastener cannot be checked with (a free board never given its
// values) is named in the back's column, as the check names it.
TEST_F(HolzVMBefund, MirroredFrontIsNamedInTheBacksColumn) {
  Fill_Holztafel_Nachweis_Page(area_, rec);
  EXPECT_EQ(Bilder(), std::vector<std::string>{"haken.bmp"});
  rec.Beplankung_Art[1] = kHolz_Freie_Beplankung;
  rec.Beplankung_Guete[1] = timber::kHolz_Frei_Code;
  rec.Frei[1] = Holz_Freies_Material{};
  Clear_Area_Items(area_);
  Fill_Holztafel_Nachweis_Page(area_, rec);
  EXPECT_EQ(Bilder(), std::vector<std::string>{"bombe.bmp"});
  const Holztafel_Result r = Pruefe(10.0, 10.0);
  const std::string befund = Get_Holztafel_Gruende(&r);
  EXPECT_EQ(befund.rfind("Beplankung vorne: freies Material: ", 0), 0u) << befund;
  // The page's words are the check's, whole (wrapped into the column's
  // lines between the chosen fastener and the joints).
  const std::vector<std::string> texte = Texts();
  std::string seite;
  bool drin = false;
  for (const std::string& t : texte) {
    if (t == "Stöße horizontal") break;
    if (drin) seite += (seite.empty() ? "" : " ") + t;
    if (t.rfind("î ", 0) == 0) drin = true;
  }
  EXPECT_EQ(seite, befund) << Alle_Texte();
}

}  // namespace
}  // namespace kuvo
