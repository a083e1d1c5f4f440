// The connection functions that the timber records' pages and stiffness
// reach through the record module (material code 0).
#include "walltypes/timber/holz_nachweis.h"
#include "walltypes/timber/holz_verbindungen.h"
#include "walltypes/timber/holztafel.h"

namespace kuvo {
namespace {

// The connections that the wall stiffness computes first, under the design
// code in force (a page or an earlier check may have left another block).
int Verbindungen_Op(Holz_Daten& rec) {
  Set_Holz_Normblock();
  return Calc_Holztafel_Verbindungen(rec, 0);
}
// Status of one side's fastener on the check-options page.
int VM_Status_Op(Holz_Daten& rec, int side) {
  Set_Holz_Normblock();
  Sync_Holz_Daten(rec);
  return Calc_Holztafel_Verbindungen_Seite(rec, side, 0);
}

}  // namespace

void Register_Holz_Nachweise() {
  Set_Holz_Verbindungen_Fkt(&Verbindungen_Op);
  Set_Holz_VM_Status_Fkt(&VM_Status_Op);
}

}  // namespace kuvo
