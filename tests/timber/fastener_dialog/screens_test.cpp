// Screenshots of the dialog for a person to look at: each fastener kind, an
// error, and the sheet "Freies Material". They are written into the build
// folder; the checked ones are kept in tests/timber/fastener_dialog/screens.
// Besides the picture each test checks what the picture is meant to show:
// the dialog's answer code and working values, and for the spacing case the
// colour of the a1 value on the picture itself.
//
// The dialog is closed with "Abbrechen" (event 9): it then answers the code
// of its first page build, the one on the screenshot, and the working values
// keep what that build showed.

#include <cstdint>
#include <cstdio>

#include "tests/png_picture.h"
#include "tests/timber/fastener_dialog/dialog_fixture.h"
#include "timber/fasteners/vm_meldungen.h"

namespace kuvo::timber::testing {
namespace {

using Bildpunkte = kuvo_test::Png_Picture;


// The dialog's red (250, 80, 20) and green (10, 110, 10), with room for the
// palette's nearest colour.
bool Rot(std::uint32_t c) {
  const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
  return r > 200 && g < 130 && b < 80;
}
bool Gruen(std::uint32_t c) {
  const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
  return g > 80 && r < 60 && b < 60;
}

// Pixels of the picture in the screen rectangle [x1, x2) × [y1, y2) that
// satisfy `art`.
int Zaehle(const Bildpunkte& p, int x1, int y1, int x2, int y2, bool (*art)(std::uint32_t)) {
  int n = 0;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x)
      if (x >= 0 && y >= 0 && x < p.w && y < p.h && art(p.At(x, y))) ++n;
  return n;
}

// The mark at the right end of the result strip (the tick of "Results.bmp"
// at 704 … 730, 36 … 62 of the picture), on the 1280 × 1024 screen.
constexpr int kMarke_x1 = 950, kMarke_y1 = 713, kMarke_x2 = 985, kMarke_y2 = 747;

class DialogScreens : public DialogTest {
 protected:
  // Opens the dialog on side `seite`, writes the screenshot, closes it with
  // "Abbrechen" and answers the dialog's code.
  int Bild(VM_Dialogdaten& b, int seite, const std::string& name) {
    datei_ = (fs::path(KUVO_BINARY_DIR) / ("vm_dialog_" + name + ".png")).string();
    kuvo::host::Set_Event_Script_Text("screenshot " + datei_ + "\nclick 9\n");
    const int code = Edit_Verbindungsmittel(dlg_, &b, seite, ort_);
    EXPECT_TRUE(fs::exists(datei_)) << datei_;
    return code;
  }
  std::string datei_;
};

// Each kind opened on the first record (diameter) and the first length of
// its catalogue in data/, as a side stores it once the user chose it: the
// page shows d, l and the head, core and effective length the side holds.
// Wood screw 5 ("2A") is the working kind 2 (VMT_Schraube_1A); special nail
// 16 ("1A") stays 16.
// Values from the catalogue files (mm), record 0, length index 0:
//   ec5_nagel.dat        "2.0  4.0   35  40"           d 2.0  dk 4.0  l 35 (l_ef = l)
//   ec5_klammer.dat      "1.53 11.2  45 ...", coated "35 ...": d 1.53 b_r 11.2 l 45, l_ef 35
//   ec5_schraube.dat     "4.0 2.8 7.5 2.8 0.6  30 ..." d 4.0  d1 2.8  dk 7.5  l 30, l_ef = l = 30
//   ec5_spax_s_tg.dat    "4.0 2.6 2.9 8.0 0  40 24 ..."  d 4.0 d1 2.6 dk 8.0 l 40, l_ef = thread 24
//   ec5_spax_t_tg.dat    "6.0 3.9 4.3 15.0 0  80 50 ..." d 6.0 d1 3.9 dk 15.0 l 80, l_ef 50
//   ec5_spax_s_vg.dat    "6.0 3.9 12.0 0 10 12 15  60 ..." d 6.0 d1 3.9 dk 12.0 l 60,
//                        l_ef = 60 - 10 (deduction for l < 100) = 50
//   ec5_assy_plus_vg_z.dat "6.0 4.0 8.0 0 0.9  120 ..." d 6.0 d1 4.0 dk 8.0 l 120,
//                        l_ef = 0.9 · 120 = 108
//   ec5_assy_plus_vg_s.dat "6.0 4.0 12.0 0 0  120 ... 108 ..." d 6.0 d1 4.0 dk 12.0 l 120, l_ef 108
//   ec5_sondernagel.dat  "2.5 5.0  50 35 ..."          d 2.5  dk 5.0  l 50, profiled l_ef 35
TEST_F(DialogScreens, EachKind) {
  EC();
  const struct {
    int typ;
    const char* name;
    int art;  // the working kind
    double d, l, dk, d1, l_ef;
  } arten[] = {
      {0, "nagel", VMT_Nagel, 2.0, 35.0, 4.0, 0.0, 35.0},
      {1, "klammer", VMT_Klammer, 1.53, 45.0, 11.2, 0.0, 35.0},
      {5, "schraube", VMT_Schraube_1A, 4.0, 30.0, 7.5, 2.8, 30.0},
      {11, "spax_senk_tg", VMT_SPAX_Senk_TG, 4.0, 40.0, 8.0, 2.6, 24.0},
      {12, "spax_teller", VMT_SPAX_Teller_TG, 6.0, 80.0, 15.0, 3.9, 50.0},
      {13, "spax_vg", VMT_SPAX_Senk_VG, 6.0, 60.0, 12.0, 3.9, 50.0},
      {14, "assy_z", VMT_ASSY_VG_Zylinder, 6.0, 120.0, 8.0, 4.0, 108.0},
      {15, "assy_s", VMT_ASSY_VG_Senk, 6.0, 120.0, 12.0, 4.0, 108.0},
      {16, "sondernagel", VMT_Sondernagel_1A, 2.5, 50.0, 5.0, 0.0, 35.0},
  };
  for (const auto& a : arten) {
    VM_Dialogdaten b = Tafel_Block();
    Setze_Eintrag(b, 0, {a.typ, 0, 0, a.d, a.dk, a.d1, a.l, a.l_ef});
    if (a.typ == 1) b.Arbeit.Beplankung_Art[0] = HMT_Spanplatte;
    Bild(b, 0, a.name);
    const VM_Dialogwerte& w = dlg_.Werte;
    EXPECT_EQ(w.Typ, a.art) << a.name;
    EXPECT_EQ(w.Katalogsatz, 0) << a.name;
    EXPECT_EQ(w.Katalogwert, 0) << a.name;
    EXPECT_DOUBLE_EQ(w.d, a.d) << a.name;
    EXPECT_DOUBLE_EQ(w.l, a.l) << a.name;
    EXPECT_DOUBLE_EQ(w.dk, a.dk) << a.name;
    EXPECT_DOUBLE_EQ(w.d1, a.d1) << a.name;
    EXPECT_DOUBLE_EQ(w.l_ef, a.l_ef) << a.name;
    // Cancelled: the block keeps the kind it was opened with.
    EXPECT_EQ(b.Typ[0], a.typ) << a.name;
  }
}

// A wood screw 4 × 30 (ec5_schraube.dat record 0, first length) through
// 15 mm OSB into the C24 stud, at right angles to the panel:
//   length in the stud  p = l - t1 = 30 - 15 = 15 mm
//   least penetration   4 d = 4 · 4.0 = 16 mm (German national rules)
//   15 < 16: the connection answers error 8, "Einschlagtiefe < 4 d " (the
//   catalogue's wording for nails and screws alike), shown instead of the
//   capacities.
TEST_F(DialogScreens, CalculationError) {
  EC();
  VM_Dialogdaten b = Tafel_Block();
  Setze_Eintrag(b, 0, kSchraube_4x30);
  const int code = Bild(b, 0, "fehler");
  const VM_Dialogwerte& w = dlg_.Werte;
  EXPECT_DOUBLE_EQ(w.d, 4.0);
  EXPECT_DOUBLE_EQ(w.l, 30.0);
  EXPECT_DOUBLE_EQ(b.Arbeit.Beplankung_t[0], 15.0);
  EXPECT_EQ(code, 8);
  EXPECT_EQ(Get_VM_Fehlermeldung(regeln, code), "Einschlagtiefe < 4 d ");
}

// A frame wall's nail 3.1 at 60 mm (ec5_nagel.dat record 4: d 3.1, dk 6.2,
// first length 70) under DIN 1052, two rows:
//   the sheathing's fasteners of a frame wall stand at least 20 d apart:
//   a1 = 20 · 3.1 = 62 mm; a_v = 60 < 62: code 22 "Mindestabstand a1
//   unterschritten", the a1 value "62" of the sheathing line in red.
//   The member's own a1 (DIN 1052 Tab. 11, nail d < 5 mm not predrilled
//   in C24, ρk 350 ≤ 420 kg/m³, force along the grain) is
//   (5 + 5 · cos 0°) · d = 10 · 3.1 = 31 mm ≤ 60: green.
//   The two rows also stand closer than the sheathing's a2 (code 23); the
//   dialog's a1 check comes after the row checks and its code replaces it.
// On the screen (1280 × 1024, the 800 × 680 sheet centred at 640, 512) the
// sheet's corner is (240, 172) and its view area's content starts 10 right
// and 42 below it, at (250, 214); the area is 593 high and the page laid
// out 593 + 68 = 661 high, so the sheathing line stands at y = 661 - 137 =
// 524 (screen 738) and the member line at 661 - 120 = 541 (screen 755);
// a line's y is the foot of its text, whose signs stand in the 10 pixels
// above it. A value is written "  %4.0f" in signs 7 pixels wide from its
// column's x: the two digits of a two-digit value are signs 5 and 6, 28 to
// 42 pixels right of the column's x. The a1 column starts at x = 200
// (screen 450), a3,c at 274 (screen 524).
TEST_F(DialogScreens, SpacingBelowTwentyDiameters) {
  DIN();
  VM_Dialogdaten b = Tafel_Block();
  Setze_Eintrag(b, 0, kNagel_3_1x70);
  b.a_v[0] = 60.0;
  b.Reihen[0] = 1;
  const int code = Bild(b, 0, "abstand_din");
  const VM_Dialogwerte& w = dlg_.Werte;
  EXPECT_DOUBLE_EQ(w.d, 3.1);
  EXPECT_DOUBLE_EQ(w.dk, 6.2);
  EXPECT_DOUBLE_EQ(w.l, 70.0);
  EXPECT_DOUBLE_EQ(w.a_v, 60.0);
  EXPECT_EQ(w.Reihen, 1);
  EXPECT_EQ(code, 22);
  EXPECT_EQ(Get_VM_Fehlermeldung(regeln, code), "Mindestabstand a1 unterschritten ");

  const Bildpunkte p = kuvo_test::Read_Png(datei_);
  ASSERT_EQ(p.w, 1280);
  ASSERT_EQ(p.h, 1024);
  // The digits of a two-digit value in column x of line y.
  auto zelle = [&](int x, int y, bool (*art)(std::uint32_t)) {
    return Zaehle(p, x + 28, y - 11, x + 44, y - 1, art);
  };
  // Sheathing line: a1 = 62 red; a3,c (always black) not red.
  EXPECT_GT(zelle(450, 738, Rot), 0);
  EXPECT_EQ(zelle(450, 738, Gruen), 0);
  EXPECT_EQ(zelle(524, 738, Rot), 0);
  // Member line: its a1 is met by 60 mm, green.
  EXPECT_GT(zelle(450, 755, Gruen), 0);
  EXPECT_EQ(zelle(450, 755, Rot), 0);
  // The strip's mark right of the notes (screen x 954 … 980, y 717 … 743):
  // beside the sheet's finding an orange exclamation mark, no green tick
  // that would read as a valid fastener.
  EXPECT_EQ(Zaehle(p, kMarke_x1, kMarke_y1, kMarke_x2, kMarke_y2, Gruen), 0);
  EXPECT_GT(Zaehle(p, kMarke_x1, kMarke_y1, kMarke_x2, kMarke_y2, Rot), 0);
}

// The design-value method of the nail 2.8 × 65 (record 3) under DIN 1052:
// the sheathing line shows "R" "d" with the design capacity 402 N (worked in
// result_test.cpp, DesignValueMethodShowsItsDesignCapacity), and the note
// beside the spacings names the k_mod it holds.
TEST_F(DialogScreens, DesignValueMethod) {
  DIN();
  VM_Dialogdaten b = Tafel_Block();
  b.Verfahren[0] = 2;
  EXPECT_EQ(Bild(b, 0, "bemessungswert"), 0);
  EXPECT_EQ(dlg_.Werte.Verfahren, 2);
  // A fastener the sheet takes: the strip's green tick, nothing orange.
  const Bildpunkte p = kuvo_test::Read_Png(datei_);
  EXPECT_GT(Zaehle(p, kMarke_x1, kMarke_y1, kMarke_x2, kMarke_y2, Gruen), 0);
  EXPECT_EQ(Zaehle(p, kMarke_x1, kMarke_y1, kMarke_x2, kMarke_y2, Rot), 0);
}

}  // namespace
}  // namespace kuvo::timber::testing
