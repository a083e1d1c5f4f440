// The dialog driven by event scripts on the headless host: OK stores the
// side, cancel stores nothing and answers the code of the stored
// connection, typed values pass the field's limit, the place of the sheet
// is kept.
#include <cstring>

#include "tests/timber/fastener_dialog/dialog_fixture.h"

namespace kuvo::timber::testing {
namespace {

class DialogLoop : public DialogTest {
 protected:
  static std::string Abstand_tippen(int mitte_x, int mitte_y, const std::string& wert) {
    return Abstand_Skript(mitte_x, mitte_y, wert);
  }
  int Oeffnen(VM_Dialogdaten& b, int seite, const std::string& skript) {
    kuvo::host::Set_Event_Script_Text(skript);
    return Edit_Verbindungsmittel(dlg_, &b, seite, ort_);
  }
};

// A nail at 300 mm in a frame wall breaks the limit of 150 mm (69): OK
// stores the spacing and answers 69; cancel after the same typing answers
// the code of the connection as stored (0) and leaves the block as it was.
TEST_F(DialogLoop, OkStoresAndCancelAnswersTheStoredConnection) {
  EC();
  VM_Dialogdaten b = Tafel_Block();
  const VM_Dialogdaten vorher = b;
  EXPECT_EQ(Oeffnen(b, 0, Abstand_tippen(640, 512, "300") + "click 9\n"), 0);
  EXPECT_EQ(std::memcmp(&b, &vorher, sizeof b), 0);

  EXPECT_EQ(Oeffnen(b, 0, Abstand_tippen(640, 512, "300") + "click 8\n"), 69);
  EXPECT_DOUBLE_EQ(b.a_v[0], 300.0);
  EXPECT_DOUBLE_EQ(b.a_v[1], vorher.a_v[1]);
}

// OK on a fastener that ends in the member it passes (a wood screw 4 × 30 in
// the 40 mm lamellae of a nail-laminated wall, as an older file may hold
// it) takes nothing of the sheet: the rule is named, the block stays as it
// was and the code of the stored connection is answered, so that no record
// the project file's reader refuses is made.
TEST_F(DialogLoop, OkOnAFastenerEndingInTheMemberTakesNothing) {
  EC();
  VM_Dialogdaten b = Vollholz_Block();
  Setze_Eintrag(b, 0, kSchraube_4x30);
  b.a_v[0] = 100.0;
  const VM_Dialogdaten vorher = b;
  EXPECT_EQ(Oeffnen(b, 0, Abstand_tippen(640, 512, "90") + "click 8\n"), 77);
  EXPECT_EQ(std::memcmp(&b, &vorher, sizeof b), 0);
  EXPECT_NE(Protokoll().find("Länge l = 30 mm muss größer sein als die Lamellendicke t = 40 mm"), std::string::npos)
      << Protokoll();
  EXPECT_NE(Protokoll().find("Die Angaben zum Verbindungsmittel werden nicht übernommen."), std::string::npos);
}

// A shorter catalogue length under the effective length typed for a nail
// with rope effect (the user chooses the nail 2.0 × 35 of ec5_nagel.dat
// record 0 where l_ef = 65 mm stands): OK takes nothing and names the rule,
// as the project file's reader would. Without rope effect the nail's
// effective length is its length, and OK takes it.
TEST_F(DialogLoop, OkOnAnEffectiveLengthBeyondTheNailTakesNothing) {
  EC();
  const struct {
    int seilwirkung;
    bool taken;
  } faelle[] = {{1, false}, {0, true}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.seilwirkung);
    VM_Dialogdaten b = Tafel_Block();
    b.Seilwirkung[0] = f.seilwirkung;
    const VM_Dialogdaten vorher = b;
    const std::size_t gezeigt = Protokoll().size();
    Oeffnen(b, 0, "click \"2.0 mm\"\nclick 8\n");
    const bool genannt = Protokoll().find("wirksame Länge lef = 65 mm darf nicht größer sein als die Länge l = 35 mm",
                                          gezeigt) != std::string::npos;
    EXPECT_EQ(genannt, !f.taken) << Protokoll();
    if (f.taken) {
      EXPECT_DOUBLE_EQ(b.l[0], 35.0);
      EXPECT_DOUBLE_EQ(b.l_ef[0], 35.0);
    } else {
      EXPECT_EQ(std::memcmp(&b, &vorher, sizeof b), 0);
    }
  }
}

// A stored connection that fails is answered as failing after cancel too.
TEST_F(DialogLoop, CancelOfAFailingConnectionAnswersItsCode) {
  EC();
  VM_Dialogdaten b = Tafel_Block();
  b.a_v[0] = 300.0;
  EXPECT_EQ(Oeffnen(b, 0, Abstand_tippen(640, 512, "100") + "click 9\n"), 69);
  EXPECT_DOUBLE_EQ(b.a_v[0], 300.0);
}

// A spacing of 7 mm is below the sheet's 10 mm: it is refused with the
// range's message and the spacing stays (it became 10 mm without a word).
TEST_F(DialogLoop, TypedSpacingOfSevenIsRefused) {
  DIN();
  VM_Dialogdaten b = Tafel_Block();
  const double vorher = b.a_v[1];
  Oeffnen(b, 1, Abstand_tippen(640, 512, "7") + "click 8\n");
  EXPECT_DOUBLE_EQ(b.a_v[1], vorher);
}

// A stored screw "3C" (code 10) is shown and calculated with its classes,
// as the wall calculates it, and OK after a change keeps them; a wood screw
// the user chooses on the sheet is "2A" (code 5).
TEST_F(DialogLoop, ScrewClassesAreKeptAndANewScrewIsTwoA) {
  EC();
  VM_Dialogdaten b = Tafel_Block();
  Setze_Eintrag(b, 0, kSchraube_8x60);
  b.Typ[0] = 10;
  b.Kopf[0] = 2;
  b.Gewinde[0] = 2;
  Oeffnen(b, 0, Abstand_tippen(640, 512, "90") + "click 8\n");
  EXPECT_DOUBLE_EQ(b.a_v[0], 90.0);
  EXPECT_EQ(b.Typ[0], 10);
  EXPECT_EQ(dlg_.Werte.Kopf, 2);
  EXPECT_EQ(dlg_.Werte.Gewinde, 2);

  VM_Dialogdaten n = Tafel_Block();
  Oeffnen(n, 0, "click \"Holzschraube\"\nclick 8\n");
  EXPECT_EQ(n.Typ[0], 5);
}

// The dialog opens at its remembered centre: first at the screen's centre;
// a centre left at (500, 400) puts the spacing field 140 px further left
// and 112 px higher, where the typing reaches it. A frame that would leave
// a smaller screen is moved into it and the moved place is kept.
TEST_F(DialogLoop, SheetReopensWhereItWasLeft) {
  DIN();
  VM_Dialogdaten b = Tafel_Block();
  Oeffnen(b, 0, "click 9\n");
  EXPECT_EQ(ort_.Mitte_x, 640);
  EXPECT_EQ(ort_.Mitte_y, 512);

  ort_ = {500, 400};
  Oeffnen(b, 0, Abstand_tippen(500, 400, "55") + "click 8\n");
  EXPECT_DOUBLE_EQ(b.a_v[0], 55.0);
  EXPECT_EQ(ort_.Mitte_x, 500);
  EXPECT_EQ(ort_.Mitte_y, 400);

  kuvo::host::Reset_Host(1000, 800);
  ort_ = {900, 700};
  Oeffnen(b, 0, "click 9\n");
  EXPECT_LE(ort_.Mitte_x + 399, 999);
  EXPECT_LE(ort_.Mitte_y + 339, 799);
  const int x_neu = ort_.Mitte_x, y_neu = ort_.Mitte_y;
  Oeffnen(b, 0, Abstand_tippen(x_neu, y_neu, "65") + "click 8\n");
  EXPECT_DOUBLE_EQ(b.a_v[0], 65.0);
  EXPECT_EQ(ort_.Mitte_x, x_neu);
  EXPECT_EQ(ort_.Mitte_y, y_neu);
}

}  // namespace
}  // namespace kuvo::timber::testing
