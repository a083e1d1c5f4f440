// The user-defined walls and pendulum columns as a wall-type module: their
// answers to the requests of the calculation.
#include <memory>

#include "walltypes/module_fill.h"
#include "walltypes/requests.h"
#include "walltypes/userdef/userdef.h"

namespace kuvo {
namespace {

constexpr auto kSatz = &Objekt_Eigenschaften::Frei;

void Frei_Steifigkeit_Wand_Op(const Objekt& o, double, double, const Steifigkeit_Schalter&,
                              Steifigkeit_Werte& out) {
  modul::Steifigkeit_aus(Get_Frei_Steifigkeit_Wand(o.Eigenschaften.Frei), out);
}
void Frei_Steifigkeit_Stuetze_Op(const Objekt& o, Steifigkeit_Werte& out) {
  modul::Steifigkeit_Stuetze_aus(Get_Frei_Steifigkeit_Stuetze(o.Eigenschaften.Frei), out);
}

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
  Walltype_Module& m = *Get_Walltype_Module(MAT_FREI);
  // User-defined elements are not drawn in the 3D scene.
  modul::Setze_Wand<kSatz, Frei_Wand_Result, &Frei_Steifigkeit_Wand_Op, &Get_Frei_Wand_Eigengewicht, &Check_Frei_Wand,
                    &Get_Frei_Wand_MaxAusnutzung, nullptr>(m);
  modul::Setze_Stuetze<kSatz, Frei_Stuetze_Result, &Frei_Steifigkeit_Stuetze_Op, &Get_Frei_Stuetze_Eigengewicht,
                       &Check_Frei_Stuetze, &Get_Frei_Stuetze_MaxAusnutzung, nullptr>(m);
  modul::Setze_Seiten<kSatz, &Fill_Frei_Wand_Material_Page, &Fill_Frei_Wand_Nachweis_Page,
                      &Fill_Frei_Stuetze_Material_Page, &Fill_Frei_Stuetze_Nachweis_Page>(m);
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
