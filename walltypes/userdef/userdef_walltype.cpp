// The user-defined walls and pendulum columns as a wall-type module: their
// answers to the requests of the calculation.
#include <memory>

#include "walltypes/requests.h"
#include "walltypes/userdef/userdef.h"

namespace kuvo {
namespace {

void Frei_Steifigkeit_Wand_Op(const Objekt& o, double, double, const Steifigkeit_Schalter&,
                              Steifigkeit_Werte& out) {
  const Frei_Steifigkeit_Wand s = Get_Frei_Steifigkeit_Wand(o.Eigenschaften.Frei);
  out.C = s.k;
  out.E = s.E;
  out.A = s.A;
  out.I = s.I;
}
void Frei_Steifigkeit_Stuetze_Op(const Objekt& o, Steifigkeit_Werte& out) {
  const Frei_Steifigkeit_Stuetze s = Get_Frei_Steifigkeit_Stuetze(o.Eigenschaften.Frei);
  out.E = s.E;
  out.A = s.A;
}
double Frei_Gewicht_Wand_Op(const Objekt& o, double L, double h) {
  return Get_Frei_Wand_Eigengewicht(&o.Eigenschaften.Frei, L, h);
}
double Frei_Gewicht_Stuetze_Op(const Objekt& o, double h) {
  return Get_Frei_Stuetze_Eigengewicht(&o.Eigenschaften.Frei, h);
}
std::unique_ptr<Objekt_Result> Frei_New_Wand() { return std::make_unique<Frei_Wand_Result>(); }
std::unique_ptr<Objekt_Result> Frei_New_Stuetze() { return std::make_unique<Frei_Stuetze_Result>(); }
void Frei_Check_Wand_Op(const Objekt& o, double L, double h, int code, double qa, double qe, double H,
                        Objekt_Result* res) {
  Check_Frei_Wand(&o.Eigenschaften.Frei, L, h, code, qa, qe, H, dynamic_cast<Frei_Wand_Result*>(res));
}
void Frei_Check_Stuetze_Op(const Objekt& o, double h, int code, double N, Objekt_Result* res) {
  Check_Frei_Stuetze(&o.Eigenschaften.Frei, h, code, N, dynamic_cast<Frei_Stuetze_Result*>(res));
}
double Frei_Max_Wand_Op(const Objekt_Result* r) {
  return Get_Frei_Wand_MaxAusnutzung(dynamic_cast<const Frei_Wand_Result*>(r));
}
double Frei_Max_Stuetze_Op(const Objekt_Result* r) {
  return Get_Frei_Stuetze_MaxAusnutzung(dynamic_cast<const Frei_Stuetze_Result*>(r));
}

}  // namespace

void Register_Frei_Walltype() {
  Walltype_Module& f = *Get_Walltype_Module(MAT_FREI);
  f.Steifigkeit_Wand = &Frei_Steifigkeit_Wand_Op;
  f.Steifigkeit_Stuetze = &Frei_Steifigkeit_Stuetze_Op;
  f.Eigengewicht_Wand = &Frei_Gewicht_Wand_Op;
  f.Eigengewicht_Stuetze = &Frei_Gewicht_Stuetze_Op;
  f.New_Result_Wand = &Frei_New_Wand;
  f.New_Result_Stuetze = &Frei_New_Stuetze;
  f.Check_Wand = &Frei_Check_Wand_Op;
  f.Check_Stuetze = &Frei_Check_Stuetze_Op;
  f.MaxAusnutzung_Wand = &Frei_Max_Wand_Op;
  f.MaxAusnutzung_Stuetze = &Frei_Max_Stuetze_Op;
}

void Register_Frei() { Register_Frei_Walltype(); }

}  // namespace kuvo
