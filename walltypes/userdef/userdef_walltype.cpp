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

namespace {

// Walls chapter: the printer writes its one table under table kind 1, so a
// set print flag asks for kind 1.
void Tafeln_Vorbereiten(const int[2], int tables[2]) { Get_Frei_Protocol_PrintFlags(tables[0], tables[1]); }
void Tafeln_Tabelle(FILE* doc, int kind, int table, int part, const Objekt* o, double) {
  Print_Frei_Nachweisoptionen(doc, kind, table, part, o != nullptr ? o->Nummer : 0,
                              o != nullptr ? &o->Eigenschaften.Frei : nullptr);
}

// Check chapter: the utilisation tables, each kind under its print switch
// ("... der Wandscheiben" 20, "... der Pendelstützen" 21).
int Ergebnisse_Anzahl(int kind, const int[2], int) {
  int walls = 0, columns = 0;
  Get_Frei_Result_PrintFlags(walls, columns);
  return kind != 0 ? columns : walls;
}
void Ergebnisse_Tabelle(FILE* doc, int kind, int table, int phase, const Objekt* o, double, int) {
  Print_Frei_Ausnutzungsgrade(doc, kind, table, phase, o != nullptr ? o->Nummer : 0,
                              o != nullptr ? o->Eigenschaften.Result.get() : nullptr);
}

// Result tab: the wall and column panels.
void Frei_Panel(int x1, int y1, int x2, int y2, void* user_data) {
  const auto* p = static_cast<const Result_Panel_Daten*>(user_data);
  if (p == nullptr) return;
  Frei_Panel_Daten f;
  f.Daten = static_cast<const Frei_Daten*>(p->Daten);
  f.Result = p->Result;
  if (p->Stuetze == 0) Draw_Frei_Wand_Panel(x1, y1, x2, y2, &f);
  else Draw_Frei_Stuetze_Panel(x1, y1, x2, y2, &f);
}

}  // namespace

void Register_Frei() {
  Register_Frei_Walltype();
  Walltype_Module& m = *Get_Walltype_Module(MAT_FREI);
  m.Material_Page[0] = [](int area, Objekt_Eigenschaften& c) { Fill_Frei_Wand_Material_Page(area, c.Frei); };
  m.Material_Page[1] = [](int area, Objekt_Eigenschaften& c) { Fill_Frei_Stuetze_Material_Page(area, c.Frei); };
  m.Nachweis_Page[0] = [](int area, Objekt_Eigenschaften& c) { Fill_Frei_Wand_Nachweis_Page(area, c.Frei); };
  m.Nachweis_Page[1] = [](int area, Objekt_Eigenschaften& c) { Fill_Frei_Stuetze_Nachweis_Page(area, c.Frei); };
  m.Tafeln = {.Ueberschrift = {"Benutzerdefinierte Wände", "Benutzerdefinierte Stützen"},
              .Vorbereiten = &Tafeln_Vorbereiten,
              .Tabelle = &Tafeln_Tabelle};
  m.Ergebnisse = {.Titel = {"benutzerdefinierte Wände", "benutzerdefinierte Stützen"},
                  .Schalter = {20, 21},
                  .Anzahl = &Ergebnisse_Anzahl,
                  .Tabelle = &Ergebnisse_Tabelle};
  m.Result_Panel[0] = &Frei_Panel;
  m.Result_Panel[1] = &Frei_Panel;
}

}  // namespace kuvo
