// The solid timber walls as a wall-type module: the record functions of the
// building model and the answers to the requests of the calculation for
// walls of material code 5. Code-5 columns are timber columns: the timber
// module answers them.
#include <cstdio>
#include <memory>
#include <string>

#include "model/scene3d.h"
#include "walltypes/record_text.h"
#include "walltypes/requests.h"
#include "walltypes/solidtimber/vollholz.h"
#include "walltypes/solidtimber/vollholz_tabellen.h"
#include "walltypes/solidtimber/vollholz_vm_dialog.h"
#include "walltypes/timber/holz_result.h"

namespace kuvo {
namespace {

void Voreinstellungen_Op(Vollholz_Daten& rec) { Init_Vollholz_Defaults(rec); }

bool Lesen_Op(const std::string& text, Vollholz_Daten& rec, std::string* meldung) {
  return Read_Record_Text(
      text, [&](FILE* f) { return Read_Vollholz_Daten(f, rec, meldung); });
}

void Schreiben_Op(FILE* file, Vollholz_Daten& rec) { Write_Vollholz_Daten(file, rec); }

// The calculation hands the element as const; the check blocks and working
// values of the record belong to the element being calculated and are
// rewritten by every request.
Vollholz_Daten& Satz(const Objekt& o) { return const_cast<Objekt&>(o).Eigenschaften.Vollholz; }

void Steifigkeit_Wand_Op(const Objekt& o, double L, double h, const Steifigkeit_Schalter& s,
                         Steifigkeit_Werte& out) {
  const Vollholz_Steifigkeit k =
      Get_Vollholz_Steifigkeit_Wand(Satz(o), L, h, s.Biegeverformung, s.Schubverformung);
  out.C = k.K;
  out.E = k.E;
  out.A = k.A;
  out.I = k.I;
}

double Gewicht_Wand_Op(const Objekt& o, double L, double h) {
  return Get_Vollholzwand_Eigengewicht(&o.Eigenschaften.Vollholz, L, h);
}

std::unique_ptr<Objekt_Result> New_Wand() { return std::make_unique<Vollholzwand_Result>(); }

void Check_Wand_Op(const Objekt& o, double L, double h, int code, double qa, double qe, double H,
                   Objekt_Result* res) {
  Check_Vollholzwand(&Satz(o), L, h, code, qa, qe, H, dynamic_cast<Vollholzwand_Result*>(res));
}

double Max_Wand_Op(const Objekt_Result* r) {
  return Get_Vollholzwand_MaxAusnutzung(dynamic_cast<const Vollholzwand_Result*>(r));
}

void Foto_Wand_Op(FILE* f, const Objekt_Eigenschaften& p, double xa, double ya, double xe, double ye,
                  double H) {
  Write_Vollholzwand_Foto(f, p.Vollholz, xa, ya, xe, ye, H);
}

}  // namespace

void Register_Vollholz_Walltype() {
  Vollholz_Satzfunktionen f;
  f.Voreinstellungen = &Voreinstellungen_Op;
  f.Lesen = &Lesen_Op;
  f.Schreiben = &Schreiben_Op;
  Set_Vollholz_Satzfunktionen(f);
  // Code-5 columns are drawn by the timber column writer (model/scene3d).
  Set_Foto_Writers(MAT_VOLLHOLZ, &Foto_Wand_Op, nullptr);
  Walltype_Module& m = *Get_Walltype_Module(MAT_VOLLHOLZ);
  m.Steifigkeit_Wand = &Steifigkeit_Wand_Op;
  m.Eigengewicht_Wand = &Gewicht_Wand_Op;
  m.New_Result_Wand = &New_Wand;
  m.Check_Wand = &Check_Wand_Op;
  m.MaxAusnutzung_Wand = &Max_Wand_Op;
}

namespace {

// Walls chapter: the system tables 1 to 4 of the cross-laminated and the
// nail/dowel-laminated walls (no columns).
void Tafeln_Vorbereiten(const int counts[2], int tables[2]) {
  int columns = 0;
  Init_VollHolzSystem_Tab(&tables[0], &columns, counts[0]);
  tables[1] = 0;
}

// Check chapter: the result tables of the walls.
int Ergebnisse_Anzahl(int kind, const int counts[2], int level) {
  int walls = 0, columns = 0;
  Init_VollHolzResult_Tab(&walls, &columns, counts[0], level);
  return kind != 0 ? columns : walls;
}

// Result tab: the wall panel (no column cards).
void Vollholz_Panel(int x1, int y1, int, int, void* user_data) {
  const auto* p = static_cast<const Result_Panel_Daten*>(user_data);
  if (p == nullptr || p->Stuetze != 0) return;
  Draw_Vollholzwand_Panel(x1, y1, static_cast<const Vollholz_Daten*>(p->Daten),
                          dynamic_cast<const Vollholzwand_Result*>(p->Result));
}

// A solid-timber column has no record: the timber-column accessor answers
// its error state.
Ausnutzung_Werte Uebersicht(int column_flag, const Objekt_Result* r) {
  Ausnutzung_Werte w;
  w.u = column_flag != 0 ? Get_Holzstuetze_MaxAusnutzung(nullptr)
                         : Get_Vollholzwand_MaxAusnutzung(dynamic_cast<const Vollholzwand_Result*>(r));
  return w;
}

}  // namespace

void Register_Vollholz() {
  Register_Vollholz_Walltype();
  Register_Vollholz_VM_Dialog();
  Walltype_Module& m = *Get_Walltype_Module(MAT_VOLLHOLZ);
  m.Material_Page[0] = [](int area, Objekt_Eigenschaften& c) { Fill_Vollholzwand_Material_Page(area, &c.Vollholz); };
  m.Nachweis_Page[0] = [](int area, Objekt_Eigenschaften& c) { Fill_Vollholzwand_Nachweis_Page(area, &c.Vollholz); };
  m.Tafeln = {.Ueberschrift = {"Vollholzwände", nullptr},
              .Vorbereiten = &Tafeln_Vorbereiten,
              .Tabelle = &Tafel_Zeile<Vollholz_Daten, &Print_VollHolzSystem_Tab, &Objekt_Eigenschaften::Vollholz>};
  m.Ergebnisse = {.Titel = {"Vollholzwände", nullptr},
                  .Anzahl = &Ergebnisse_Anzahl,
                  .Tabelle = &Ergebnis_Zeile<Vollholz_Daten, &Print_VollHolzResult_Tab, &Objekt_Eigenschaften::Vollholz>};
  m.Result_Panel[0] = &Vollholz_Panel;
  m.Uebersicht = &Uebersicht;
}

}  // namespace kuvo
