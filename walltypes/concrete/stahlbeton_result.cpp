// Accessors of the reinforced-concrete results for the overview tables and
// the design requests of the wall-type module (material code 2).
#include <algorithm>
#include <memory>

#include "model/objekt.h"
#include "walltypes/concrete/stahlbeton_result.h"
#include "walltypes/requests.h"

namespace kuvo {

namespace {

std::unique_ptr<Objekt_Result> New_Wand() { return std::make_unique<Stahlbetonwand_Result>(); }
std::unique_ptr<Objekt_Result> New_Stuetze() { return std::make_unique<Stahlbetonstuetze_Result>(); }
void Check_Wand_Op(const Objekt& o, double L, double h, int code, double qa, double qe, double H,
                   Objekt_Result* res) {
  Check_Stahlbetonwand(o.Eigenschaften.Stahlbeton, L, h, code, qa, qe, H, dynamic_cast<Stahlbetonwand_Result*>(res));
}
void Check_Stuetze_Op(const Objekt& o, double h, int code, double N, Objekt_Result* res) {
  Check_Stahlbetonstuetze(o.Eigenschaften.Stahlbeton, h, code, N, dynamic_cast<Stahlbetonstuetze_Result*>(res));
}
double Max_Wand_Op(const Objekt_Result* r) {
  return Get_Stahlbetonwand_MaxAusnutzung(dynamic_cast<const Stahlbetonwand_Result*>(r), nullptr, nullptr, nullptr);
}
// The column has no utilisation of its own: its reinforcement accessor.
double Max_Stuetze_Op(const Objekt_Result* r) {
  return Get_Stahlbetonstuetze_Bewehrung(dynamic_cast<const Stahlbetonstuetze_Result*>(r), nullptr);
}

}  // namespace

void Register_Stahlbeton_Nachweise() {
  Walltype_Module& m = *Get_Walltype_Module(MAT_STAHLBETON);
  m.New_Result_Wand = &New_Wand;
  m.New_Result_Stuetze = &New_Stuetze;
  m.Check_Wand = &Check_Wand_Op;
  m.Check_Stuetze = &Check_Stuetze_Op;
  m.MaxAusnutzung_Wand = &Max_Wand_Op;
  m.MaxAusnutzung_Stuetze = &Max_Stuetze_Op;
}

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
