// Maximum-utilisation accessors of the timber results.
#include "walltypes/timber/holz_result.h"

namespace kuvo {

double Get_Holztafel_MaxAusnutzung(const Holztafel_Result* r) {
  return r != nullptr && r->Zustand == 0 ? r->eta_max : -1.0;
}

double Get_Holzstuetze_MaxAusnutzung(const Holzstuetze_Result* r) {
  return r != nullptr && r->Zustand == 0 ? r->eta_max : -1.0;
}

}  // namespace kuvo
