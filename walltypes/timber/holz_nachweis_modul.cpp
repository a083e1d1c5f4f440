// The checks of the timber frame walls and timber columns as entries of the
// wall-type module of material code 0.
#include <memory>

#include "codes/nad.h"
#include "model/history.h"
#include "model/objekt.h"
#include "walltypes/requests.h"
#include "walltypes/timber/holz_nachweis.h"
#include "walltypes/timber/holz_verbindungen.h"
#include "walltypes/timber/holztafel.h"

namespace kuvo {
namespace {

std::unique_ptr<Objekt_Result> New_Tafel() { return std::make_unique<Holztafel_Result>(); }
std::unique_ptr<Objekt_Result> New_Stuetze() { return std::make_unique<Holzstuetze_Result>(); }

// The checks keep their running values in the element's record: the
// calculation owns the elements it hands here.
Holz_Daten* Arbeitssatz(const Objekt& o) { return const_cast<Holz_Daten*>(&o.Eigenschaften.Holz); }

void Check_Wand_Op(const Objekt& o, double L, double h, int code, double qa, double qe, double H,
                   Objekt_Result* res) {
  Check_Holztafel(Arbeitssatz(o), L, h, code, qa, qe, H, dynamic_cast<Holztafel_Result*>(res));
}
void Check_Stuetze_Op(const Objekt& o, double h, int code, double N, Objekt_Result* res) {
  Check_Holzstuetze(Arbeitssatz(o), h, code, N, dynamic_cast<Holzstuetze_Result*>(res));
}
double Max_Wand_Op(const Objekt_Result* r) {
  return Get_Holztafel_MaxAusnutzung(dynamic_cast<const Holztafel_Result*>(r));
}
double Max_Stuetze_Op(const Objekt_Result* r) {
  return Get_Holzstuetze_MaxAusnutzung(dynamic_cast<const Holzstuetze_Result*>(r));
}

// The connections that the wall stiffness computes first.
int Verbindungen_Op(Holz_Daten& rec) { return Calc_Holztafel_Verbindungen(rec, 0); }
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
  Walltype_Module& m = *Get_Walltype_Module(MAT_HOLZ);
  m.New_Result_Wand = &New_Tafel;
  m.New_Result_Stuetze = &New_Stuetze;
  m.Check_Wand = &Check_Wand_Op;
  m.Check_Stuetze = &Check_Stuetze_Op;
  m.MaxAusnutzung_Wand = &Max_Wand_Op;
  m.MaxAusnutzung_Stuetze = &Max_Stuetze_Op;
}

}  // namespace kuvo
