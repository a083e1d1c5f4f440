// The result strip of the fastener dialog: row geometry, the dialog's own
// checks, the spacing marks, the capacity lines and the error display.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "tests/timber/fastener_dialog/dialog_fixture.h"
#include "timber/fastener_dialog/vm_dialog_intern.h"
#include "timber/fasteners/vm_meldungen.h"

namespace kuvo::timber::testing {
namespace {

// The timber rules of the tests without a fixture of their own: DIN 1052.
constexpr Holz_Regeln regeln = Holz_Regeln::DIN();

using vm_dialog::Reihen;

// s = (t - e1 - e2) / (n - 1); fewer than two rows: 999999.
TEST(VM_Reihenabstand, ClearSpacingOfTheRows) {
  const struct {
    int n;
    double t, e1, e2, s;
  } faelle[] = {{3, 60.0, 15.0, 15.0, 15.0},
                {2, 100.0, 20.0, 10.0, 70.0},
                {4, 90.0, 15.0, 15.0, 20.0},
                {1, 60.0, 15.0, 15.0, 999999.0},
                {0, 60.0, 15.0, 15.0, 999999.0}};
  for (const auto& f : faelle) EXPECT_DOUBLE_EQ(Calc_VM_Reihenabstand(f.n, f.t, f.e1, f.e2), f.s);
}

// Three rows in a member 6 cm wide, a4,t = 15 mm and a2 = 10 mm in both
// members: t = 60, s = (60 - 15 - 15) / 2 = 15, w = max(15 + 15 + 2 · 10,
// 2 · 15 + 2 · 10) = 50; s ≥ a2 and t ≥ w: no code from the rows.
TEST(VM_Reihengeometrie, ThreeRowsInSixtyMillimetres) {
  VM_Dialogdaten b = Tafel_Block();
  const double a[6] = {50.0, 10.0, 40.0, 30.0, 15.0, 8.0};
  const Reihen r = vm_dialog::Reihengeometrie(b, a, a, 2);
  EXPECT_DOUBLE_EQ(r.t, 60.0);
  EXPECT_EQ(r.n, 3);
  EXPECT_DOUBLE_EQ(r.s, 15.0);
  EXPECT_DOUBLE_EQ(r.w, 50.0);
  VM_Dialogwerte w{};
  w.Typ = VMT_Nagel;
  w.d = 2.5;
  w.a_v = 60.0;
  EXPECT_EQ(vm_dialog::Pruefungen(b, w, VMT_Nagel, r, a, a, HMT_OSB), 0);
}

// The block on its own (on the heap) and behind a 32-bit integer of a
// surrounding record, members of unequal width 8 and 6 cm; member 1
// a4,t = 15, a2 = 10 mm, member 2 a4,t = 20, a2 = 12 mm; three rows:
//   t = 10 · min(8, 6) = 60 mm
//   s = (60 - max(15, 20) - 15) / (3 - 1) = 12.5 mm ≥ a2 of both members
//   w = max(15 + 20 + 2 · 10, 2 · 20 + 2 · 12) = max(55, 64) = 64 mm > t → 79.
// In both places the member values lie on their 8-byte boundaries.
TEST(VM_Reihengeometrie, UnequalMembersWhereverTheBlockLies) {
  struct Satz {
    std::int32_t davor;
    VM_Dialogdaten b;
  };
  auto allein = std::make_unique<VM_Dialogdaten>();
  auto satz = std::make_unique<Satz>();
  const double a_1[6] = {50.0, 10.0, 40.0, 30.0, 15.0, 8.0};
  const double a_2[6] = {60.0, 12.0, 40.0, 30.0, 20.0, 8.0};
  for (VM_Dialogdaten* b : {allein.get(), &satz->b}) {
    *b = Tafel_Block();
    b->Arbeit.Rippe_b1 = 8.0;
    b->Arbeit.Rippe_b2 = 6.0;
    const auto arbeit = reinterpret_cast<std::uintptr_t>(b) + offsetof(VM_Dialogdaten, Arbeit);
    for (std::size_t offset : {offsetof(VM_Arbeitsdaten, gammaM), offsetof(VM_Arbeitsdaten, Rippe_b1),
                               offsetof(VM_Arbeitsdaten, Rippe_b2), offsetof(VM_Arbeitsdaten, Frei)})
      EXPECT_EQ((arbeit + offset) % alignof(double), 0u) << offset;
    const Reihen r = vm_dialog::Reihengeometrie(*b, a_1, a_2, 2);
    EXPECT_DOUBLE_EQ(r.t, 60.0);
    EXPECT_EQ(r.n, 3);
    EXPECT_DOUBLE_EQ(r.s, 12.5);
    EXPECT_DOUBLE_EQ(r.w, 64.0);
    VM_Dialogwerte w{};
    w.Typ = VMT_Nagel;
    w.d = 2.5;
    w.a_v = 60.0;
    EXPECT_EQ(vm_dialog::Pruefungen(*b, w, VMT_Nagel, r, a_1, a_2, HMT_OSB), 79);
  }
}

// The checks, each case worked by hand against its limit; a later check
// replaces the code of an earlier one. Spacings of both members: a1 62
// (20 · 3.1 of a frame wall), a2 10, a4,t 15; one row (s = 999999) in
// 60 mm (w = 30) unless the case says otherwise.
TEST(VM_Dialogpruefungen, CodesByTheirLimits) {
  struct Fall {
    const char* was;
    bool vollholz;
    int typ;  // working kind
    int code_typ;
    double d, a_v;
    int material1;
    int reihen;     // rows index
    double breite;  // member width, cm
    int code;
  } const faelle[] = {
      {"alles eingehalten", false, VMT_Nagel, 0, 3.1, 62.0, HMT_OSB, 0, 6.0, 0},
      {"a_v 60 < a1 62", false, VMT_Nagel, 0, 3.1, 60.0, HMT_OSB, 0, 6.0, 22},
      // 5 rows: s = (60 - 30) / 4 = 7.5 < 10 → 23; w = 30 + 4 · 10 = 70 > 60 → 79.
      {"Reihen zu eng", false, VMT_Nagel, 0, 3.1, 62.0, HMT_OSB, 4, 6.0, 79},
      // 3 rows in 4 cm: s = (40 - 30) / 2 = 5 < 10 → 23; w = 50 > 40 → 79.
      {"Bauteil zu schmal", false, VMT_Nagel, 0, 3.1, 62.0, HMT_OSB, 2, 4.0, 79},
      {"Holzschraube a_v 210 > 200", false, VMT_Schraube_1A, 5, 3.1, 210.0, HMT_OSB, 0, 6.0, 70},
      {"Holzschraube a_v 200", false, VMT_Schraube_1A, 5, 3.1, 200.0, HMT_OSB, 0, 6.0, 0},
      {"Klammer d 2.2 > 2.0", false, VMT_Klammer, 1, 2.2, 62.0, HMT_OSB, 0, 6.0, 66},
      {"Klammer d 0.9 < 1.0", false, VMT_Klammer, 1, 0.9, 62.0, HMT_OSB, 0, 6.0, 66},
      {"Klammer a_v 160 > 150", false, VMT_Klammer, 1, 1.5, 160.0, HMT_OSB, 0, 6.0, 68},
      {"Klammer d 2.2 und a_v 160", false, VMT_Klammer, 1, 2.2, 160.0, HMT_OSB, 0, 6.0, 68},
      {"Sondernagel a_v 160, Tafel", false, VMT_Sondernagel_1A, 16, 3.1, 160.0, HMT_OSB, 0, 6.0,
       69},
      {"Sondernagel a_v 160, Vollholz", true, VMT_Sondernagel_1A, 16, 3.1, 160.0, HMT_OSB, 0, 6.0,
       0},
      {"Nagel a_v 150, Tafel", false, VMT_Nagel, 0, 3.1, 150.0, HMT_OSB, 0, 6.0, 0},
      // Plasterboard: a_v 45 < 20 · 2.5 = 50.
      {"Gipskarton", false, VMT_Nagel, 0, 2.5, 45.0, HMT_Gipskarton, 0, 6.0, 73},
      {"Gipskarton a_v 50", false, VMT_Nagel, 0, 2.5, 62.0, HMT_Gipskarton, 0, 6.0, 0},
  };
  const double a[6] = {62.0, 10.0, 40.0, 30.0, 15.0, 8.0};
  for (const Fall& f : faelle) {
    VM_Dialogdaten b = f.vollholz ? Vollholz_Block() : Tafel_Block();
    b.Arbeit.Rippe_b1 = b.Arbeit.Rippe_b2 = f.breite;
    VM_Dialogwerte w{};
    w.Typ = f.typ;
    w.d = f.d;
    w.a_v = f.a_v;
    const Reihen r = vm_dialog::Reihengeometrie(b, a, a, f.reihen);
    EXPECT_EQ(vm_dialog::Pruefungen(b, w, f.code_typ, r, a, a, f.material1), f.code) << f.was;
  }
}

class ResultTest : public PageTest {
 protected:
  // The text of a spacing column (x) in a line (y), and its colour.
  const View_Area_Item* Wert(int x, int y) const {
    for (const auto& it : Items())
      if (it->kind == Item_Kind::Text && it->x1 == x && it->y1 == y) return it.get();
    return nullptr;
  }
};

// Frame wall, nail 3.1 of data/ec5_nagel.dat (record 4) at a_v 60 mm: the
// required a1 of the sheathing is 20 · 3.1 = 62 mm, shown "    62" in red;
// the page answers 22 and writes its text.
TEST_F(ResultTest, FrameWallNailBelowTwentyDiameters) {
  EC();
  VM_Dialogdaten b = Tafel_Block();
  Setze_Eintrag(b, 0, kNagel_3_1x70);
  b.a_v[0] = 60.0;
  EXPECT_EQ(Bauen(b), 22);
  const View_Area_Item* a1 = Wert(200, kHoehe - 137);
  ASSERT_NE(a1, nullptr);
  EXPECT_EQ(a1->text, "    62");
  EXPECT_EQ(a1->colour, dlg_.Farben.Rot);
  const View_Area_Item* fehler = Text(Get_VM_Fehlermeldung(regeln, 22));
  ASSERT_NE(fehler, nullptr);
  EXPECT_EQ(fehler->y1, kHoehe - 93);
  // With a_v 62 the same value is met: green, no code.
  b.a_v[0] = 62.0;
  EXPECT_EQ(Bauen(b), 0);
  EXPECT_EQ(Wert(200, kHoehe - 137)->colour, dlg_.Farben.Gruen);
}

// Capacities: a frame wall shows n × R per line with the labels
// "Beplankung" and "Rippen" and two spacing lines; a solid timber wall the
// value per board ("Bretter") and one spacing line.
TEST_F(ResultTest, CapacityLinesOfFrameAndSolidWalls) {
  EC();
  auto wert = [this](int y) -> double {
    const View_Area_Item* it = Wert(50, y);
    return it ? std::stod(it->text.substr(0, it->text.size() - 2)) : -1.0;
  };
  VM_Dialogdaten b = Tafel_Block();
  b.a_v[0] = 100.0;
  ASSERT_EQ(Bauen(b), 0);
  const double r1 = wert(kHoehe - 137), rax1 = wert(kHoehe - 120);
  EXPECT_GT(r1, 0.0);
  EXPECT_NE(Text("Beplankung"), nullptr);
  EXPECT_NE(Text("Rippen"), nullptr);
  EXPECT_NE(Text("F"), nullptr);
  EXPECT_NE(Text("v,Rk"), nullptr);
  EXPECT_NE(Wert(200, kHoehe - 120), nullptr);
  // Two rows in 6 cm: twice the capacity of one row.
  b.Reihen[0] = 1;
  Bauen(b);
  EXPECT_NEAR(wert(kHoehe - 137), 2.0 * r1, 1.0);
  EXPECT_NEAR(wert(kHoehe - 120), 2.0 * rax1, 1.0);

  DIN();
  VM_Dialogdaten v = Vollholz_Block();
  EXPECT_EQ(Bauen(v), 0) << Get_VM_Fehlermeldung(regeln, Bauen(v));
  EXPECT_NE(Text("Bretter"), nullptr);
  EXPECT_EQ(Text("Rippen"), nullptr);
  EXPECT_NE(Text("ax,k"), nullptr);
  EXPECT_EQ(Wert(200, kHoehe - 120), nullptr);
}

// The design-value method shows the design capacity it computed, not R_k,
// with the k_mod of the dialog's load-duration class "mittel" (service
// class 1: C24 0.80, OSB/3 0.70) named beside it. γ_M 1.3 of OSB and C24
// (DIN 1052 Tab. 1; the German annex as shipped), M_y,d = M_y,k / 1.1.
// Modes as in tests/walltypes/bemessungswerte_verfahren_test.cpp:
//   Nail 2.8 × 65 (catalogue record 3), OSB 15 mm into C24, DIN 1052:
//     f_h,1,d = 0.7 · 41.4488 / 1.3 = 22.3186, f_h,2,d = 0.8 · 21.0734 / 1.3
//     = 12.9682 N/mm², β = 0.58105, M_y,d = 2617.48 / 1.1 = 2379.53 N·mm;
//     (a) 937.4 (b) 1815.6 (c) 660.4 (d) 402.4 (e) 706.1 (f) 467.5
//     → R_d = 402.36 N, shown "    402 N" after "R" "d" (before: R_k 640 N).
//   Staple 1.8 × 50 (record 1, back 45° to the grain), EN 1995-1-1 with the
//     German annex: f_h,1,d = 0.7 · 56.4718 / 1.3 = 30.4079, f_h,2,d =
//     0.8 · 24.0603 / 1.3 = 14.8063, β = 0.48692, M_y,d = 874.8 / 1.1 =
//     795.27; (a) 821.0 (b) 932.8 (c) 372.3 (d) 277.3 (e) 368.3 (f) 238.78
//     → R_d = 2 · 238.78 = 477.57 N, shown "    478 N" after "F" "v,Rd".
// The exact method still shows R_k: the nail's characteristic mode (d)
// 639.64 N, "    640 N" after "R" "k".
TEST_F(ResultTest, DesignValueMethodShowsItsDesignCapacity) {
  struct Fall {
    const char* was;
    bool ec;
    int typ, katalogsatz, verfahren;
    double d, l;
    const char* buchstabe;
    const char* index;
    const char* wert;
  } const faelle[] = {
      {"Nagel DIN", false, VMT_Nagel, 3, 2, 2.8, 65.0, "R", "d", "    402 N"},
      {"Klammer EC", true, VMT_Klammer, 1, 2, 1.8, 50.0, "F", "v,Rd", "    478 N"},
      {"Nagel DIN genau", false, VMT_Nagel, 3, 1, 2.8, 65.0, "R", "k", "    640 N"},
  };
  for (const Fall& f : faelle) {
    if (f.ec) {
      ec5 = Deutscher_EC5_Block();
      EC();
    } else {
      DIN();
    }
    VM_Dialogdaten b = Tafel_Block();
    b.Typ[0] = f.typ;
    b.Katalogsatz[0] = f.katalogsatz;
    b.Verfahren[0] = f.verfahren;
    b.d[0] = f.d;
    b.l[0] = b.l_ef[0] = f.l;
    if (f.typ == VMT_Klammer) {
      b.dk[0] = 11.2;
      b.fu[0] = 800.0;
      b.Klammerwinkel[0] = 45.0;
    }
    ASSERT_EQ(Bauen(b), 0) << f.was;
    const View_Area_Item* buchstabe = Wert(10, kHoehe - 137);
    const View_Area_Item* index = Wert(21, kHoehe - 135);
    const View_Area_Item* wert = Wert(50, kHoehe - 137);
    ASSERT_NE(buchstabe, nullptr) << f.was;
    ASSERT_NE(index, nullptr) << f.was;
    ASSERT_NE(wert, nullptr) << f.was;
    EXPECT_EQ(buchstabe->text, f.buchstabe) << f.was;
    EXPECT_EQ(index->text, f.index) << f.was;
    EXPECT_EQ(wert->text, f.wert) << f.was;
    // The k_mod of the design value are named (member 1 the sheathing) in
    // the note area right of the spacing table, its lines at x 432 + 5.
    std::string notiz;
    for (const auto& it : Items())
      if (it->kind == Item_Kind::Text && it->x1 == 437) notiz += (notiz.empty() ? "" : " ") + it->text;
    const std::string erwartet = std::string(f.ec ? "F_v,Rd" : "R_d") + " mit k_mod der KLED mittel: Beplankung 0.70, Rippe 0.80";
    EXPECT_EQ(notiz.rfind(erwartet, 0) == 0, f.verfahren == 2) << f.was << ": " << notiz;
  }
}

// A calculation error (a wood screw 4 × 30 through 15 mm OSB into C24
// penetrates 15 mm < 4 d = 16 mm) shows "Errors.bmp" and the error's text
// and no capacities.
TEST_F(ResultTest, CalculationErrorShowsPictureAndText) {
  EC();
  VM_Dialogdaten b = Tafel_Block();
  Setze_Eintrag(b, 0, kSchraube_4x30);
  const int code = Bauen(b);
  ASSERT_NE(code, 0);
  bool bild = false;
  for (const auto& it : Items())
    if (it->kind == Item_Kind::Picture && it->text == "Errors.bmp") bild = true;
  EXPECT_TRUE(bild);
  const View_Area_Item* text = Text(Get_VM_Fehlermeldung(regeln, code));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->x1, 110);
  EXPECT_EQ(text->y1, kHoehe - 157);
  EXPECT_EQ(Text("Tragfähigkeiten"), nullptr);
  EXPECT_EQ(Wert(50, kHoehe - 137), nullptr);
}

// Without a view area the error goes to a host message "Fehler".
TEST_F(DialogTest, ErrorWithoutAreaIsAHostMessage) {
  Show_VM_Fehler(regeln, -1, 0, 0, 780, 661, 22);
  const std::string p = Protokoll();
  EXPECT_NE(p.find("Fehler"), std::string::npos);
  EXPECT_NE(p.find(Get_VM_Fehlermeldung(regeln, 22)), std::string::npos);
}

// A text that the messages do not know shows "unbekannter Fehler".
TEST_F(PageTest, NullErrorTextShowsUnknownError) {
  Clear_Area_Items(area_);
  Add_VM_Fehlertext(area_, 10, 20, nullptr, 0x1000);
  Add_VM_Fehlertext(area_, 10, 40, "Text", 0x1000);
  ASSERT_EQ(Items().size(), 2u);
  EXPECT_EQ(Items()[0]->text, "unbekannter Fehler");
  EXPECT_EQ(Items()[1]->text, "Text");
  EXPECT_EQ(Items()[1]->colour, _BLACK_CI);
}

// Word wrap as the dialog uses it: height 40, line height 18: lines at 0,
// 18, 36; after the third 54 > 40 ends it. A null text writes nothing.
TEST_F(PageTest, WrappedMessageLines) {
  Clear_Area_Items(area_);
  const char* lang =
      "eins zwei drei vier fuenf sechs sieben acht neun zehn elf zwoelf dreizehn vierzehn";
  // Usable width 100 - 10 = 90 px: 12 signs of 7 px (+3) a line at most.
  EXPECT_EQ(Add_Wrapped_Text_to_Area(area_, 0, 0, 100, 40, 0x1000, _BLACK_CI, lang, 18), 3);
  EXPECT_EQ(Items().size(), 3u);
  EXPECT_EQ(Add_Wrapped_Text_to_Area(area_, 0, 0, 100, 40, 0x1000, _BLACK_CI, nullptr, 18), 0);
  EXPECT_EQ(Items().size(), 3u);
}

}  // namespace
}  // namespace kuvo::timber::testing
