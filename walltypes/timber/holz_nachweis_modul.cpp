// The connection functions that the timber records' pages and stiffness
// reach through the record module (material code 0).
#include "walltypes/timber/holz_nachweis.h"
#include "walltypes/timber/holz_verbindungen.h"
#include "walltypes/timber/holztafel.h"

namespace kuvo {
namespace {

// The connections that the wall stiffness computes first, under the rules
// of the stiffness, with each side's finding in words.
int Verbindungen_Op(const timber::Holz_Regeln& regeln, Holz_Daten& rec, std::string* befund) {
  int codes[2] = {0, 0};
  std::string worte[2];
  const int code = Calc_Holztafel_Verbindungen(regeln, rec, 0, codes, worte);
  if (befund != nullptr) *befund = code != 0 ? Get_Holz_VM_Befunde(rec, codes, worte) : std::string();
  return code;
}
// Status of one side's fastener on the check-options page.
int VM_Status_Op(Holz_Daten& rec, int side, std::string* text) {
  const timber::Holz_Regeln regeln = Projekt_Holz_Regeln();
  Sync_Holz_Daten(rec);
  return Calc_Holztafel_Verbindungen_Seite(regeln, rec, side, 0, text);
}

}  // namespace

void Register_Holz_Nachweise() {
  Set_Holz_Verbindungen_Fkt(&Verbindungen_Op);
  Set_Holz_VM_Status_Fkt(&VM_Status_Op);
}

}  // namespace kuvo
