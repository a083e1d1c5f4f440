// Accessors of the reinforced-concrete results for the overview tables and
// the wall-type module (material code 2).
#include <algorithm>

#include "model/objekt.h"
#include "walltypes/concrete/stahlbeton_result.h"

namespace kuvo {

double Get_Stahlbetonwand_MaxAusnutzung(const Stahlbetonwand_Result* r, double* a_sh, double* a_sv, double* As_z) {
  if (r == nullptr || r->Zustand != 0) return -1.0;
  if (a_sh != nullptr) *a_sh = r->ash_end_max;
  if (a_sv != nullptr) *a_sv = r->asv_end_max;
  if (As_z != nullptr) *As_z = std::max(r->Asz_links, r->Asz_rechts);
  return r->Umax;
}

double Get_Stahlbetonstuetze_Bewehrung(const Stahlbetonstuetze_Result* r, double* A_s) {
  if (r == nullptr || r->Zustand != 0) return -1.0;
  if (A_s != nullptr) *A_s = r->As_end;
  return 0.0;
}

}  // namespace kuvo
