// Screenshots of the dialog for a person to look at: each fastener kind, an
// error, and the sheet "Freies Material". They are written into the build
// folder; the checked ones are kept in tests/timber/fastener_dialog/screens.
#include "tests/timber/fastener_dialog/dialog_fixture.h"

namespace kuvo::timber::testing {
namespace {

class DialogScreens : public DialogTest {
 protected:
  void Bild(VM_Dialogdaten& b, int seite, const std::string& name) {
    const std::string datei = (fs::path(KUVO_BINARY_DIR) / ("vm_dialog_" + name + ".png")).string();
    kuvo::host::Set_Event_Script_Text("screenshot " + datei + "\nclick 9\n");
    Edit_Verbindungsmittel(&b, seite);
    EXPECT_TRUE(fs::exists(datei)) << datei;
  }
};

TEST_F(DialogScreens, EachKind) {
  EC();
  const struct {
    int typ;
    const char* name;
  } arten[] = {{0, "nagel"},        {1, "klammer"},   {5, "schraube"}, {11, "spax_senk_tg"},
               {12, "spax_teller"}, {13, "spax_vg"},  {14, "assy_z"},  {15, "assy_s"},
               {16, "sondernagel"}};
  for (const auto& a : arten) {
    VM_Dialogdaten b = Tafel_Block();
    b.Typ[0] = a.typ;
    b.Katalogsatz[0] = 0;
    if (a.typ == 1) b.Arbeit.Beplankung_Art[0] = HMT_Spanplatte;
    Bild(b, 0, a.name);
  }
}

// A wood screw 4 × 30 through 15 mm OSB penetrates too little: the error.
TEST_F(DialogScreens, CalculationError) {
  EC();
  VM_Dialogdaten b = Tafel_Block();
  b.Typ[0] = 5;
  b.Katalogsatz[0] = 0;
  Bild(b, 0, "fehler");
}

// A frame wall's nail 3.1 at 60 mm: a1 = 62 red, the dialog's code 22;
// under DIN 1052.
TEST_F(DialogScreens, SpacingBelowTwentyDiameters) {
  DIN();
  VM_Dialogdaten b = Tafel_Block();
  b.Katalogsatz[0] = 4;
  b.a_v[0] = 60.0;
  b.Reihen[0] = 1;
  Bild(b, 0, "abstand_din");
}

}  // namespace
}  // namespace kuvo::timber::testing
