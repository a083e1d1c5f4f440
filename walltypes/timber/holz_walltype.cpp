// Timber frame walls and timber columns as a wall-type module: the record
// functions of the building model, the scene writers and the answers to the
// stiffness and weight requests of the calculation.
#include <cstdio>
#include <memory>
#include <string>

#include "model/scene3d.h"
#include "walltypes/record_text.h"
#include "walltypes/requests.h"
#include "walltypes/timber/holz_verbindungen.h"
#include "walltypes/timber/holztafel.h"
#include "walltypes/timber/holz_nachweis.h"
#include "walltypes/timber/holz_panel.h"
#include "walltypes/timber/holz_result.h"
#include "walltypes/timber/holz_system_tabellen.h"
#include "walltypes/timber/holz_tabellen.h"
#include "walltypes/timber/holz_vm_dialog.h"

namespace kuvo {
namespace {

void Voreinstellungen_Op(Holz_Daten& rec) { Init_Holz_Defaults(rec); }

bool Lesen_Op(const std::string& text, Holz_Daten& rec) {
  return Read_Record_Text(
      text, [&](FILE* f) { return Read_Holz_Daten(f, rec); }, [&] { Init_Holz_Defaults(rec); });
}

void Schreiben_Op(FILE* file, const Holz_Daten& rec) { Write_Holz_Daten(file, rec); }

double Wanddicke_Op(const Holz_Daten& rec) { return Get_Holz_Wanddicke(&rec); }

// The requests hand the element as const; the stiffness and weight rewrite
// only the derived fields of the record (stud count, member copies,
// connection results, deformation work record), as every calculation does.
Holz_Daten& Arbeitssatz(const Objekt& o) { return const_cast<Objekt&>(o).Eigenschaften.Holz; }

void Steifigkeit_Wand_Op(const Objekt& o, double L, double h, const Steifigkeit_Schalter& s,
                         Steifigkeit_Werte& out) {
  const Holz_Steifigkeit k =
      Get_Holz_Steifigkeit_Wand(Arbeitssatz(o), L, h, s.Nachgiebigkeit_VM,
                                s.Schubbeanspruchung_Beplankung, s.Normalkraft_Randrippen,
                                s.Querdruck_Randrippe);
  out.C = k.K;
  out.E = k.E;
  out.A = k.A;
  out.I = k.I;
  const Holz_Daten& r = o.Eigenschaften.Holz;
  if (r.Beplankung_Art[0] == kHolz_Ohne_Beplankung && r.Beplankung_Art[1] == kHolz_Ohne_Beplankung)
    out.Grund = "keine Beplankung";
}
void Steifigkeit_Stuetze_Op(const Objekt& o, Steifigkeit_Werte& out) {
  const Holz_Steifigkeit k = Get_Holz_Steifigkeit_Stuetze(o.Eigenschaften.Holz);
  out.E = k.E;
  out.A = k.A;
}
double Gewicht_Wand_Op(const Objekt& o, double L, double h) {
  return Get_Holztafel_Eigengewicht(Arbeitssatz(o), L, h);
}
double Gewicht_Stuetze_Op(const Objekt& o, double h) {
  return Get_Holzstuetze_Eigengewicht(o.Eigenschaften.Holz, h);
}

void Foto_Wand_Op(FILE* f, const Objekt_Eigenschaften& p, double xa, double ya, double xe, double ye,
                  double H) {
  Write_Holztafel_Foto(f, p.Holz, xa, ya, xe, ye, H);
}
void Foto_Stuetze_Op(FILE* f, const Objekt_Eigenschaften& p, double x, double y, double H) {
  Write_Holzstuetze_Foto(f, p.Holz, x, y, H);
}

}  // namespace

void Register_Holz_Walltype() {
  Holz_Satzfunktionen f;
  f.Voreinstellungen = &Voreinstellungen_Op;
  f.Lesen = &Lesen_Op;
  f.Schreiben = &Schreiben_Op;
  f.Wanddicke = &Wanddicke_Op;
  Set_Holz_Satzfunktionen(f);
  Set_Foto_Writers(MAT_HOLZ, &Foto_Wand_Op, &Foto_Stuetze_Op);
  Walltype_Module& m = *Get_Walltype_Module(MAT_HOLZ);
  m.Steifigkeit_Wand = &Steifigkeit_Wand_Op;
  m.Steifigkeit_Stuetze = &Steifigkeit_Stuetze_Op;
  m.Eigengewicht_Wand = &Gewicht_Wand_Op;
  m.Eigengewicht_Stuetze = &Gewicht_Stuetze_Op;
}

namespace {

// Walls chapter: the system tables of the timber frame walls and columns.
void Tafeln_Vorbereiten(const int counts[2], int tables[2]) {
  Init_HolzSystem_Tab(&tables[0], &tables[1], counts[0], counts[1]);
}

// Check chapter: the result tables of the timber frame walls and columns.
int Ergebnisse_Anzahl(int kind, const int counts[2], int level) {
  int walls = 0, columns = 0;
  Init_HolzResult_Tab(&walls, &columns, counts[0], counts[1], level);
  return kind != 0 ? columns : walls;
}

// Result tab: the panels of the timber frame walls and timber columns.
void Holztafel_Panel(int x1, int y1, int, int, void* user_data) {
  const auto* p = static_cast<const Result_Panel_Daten*>(user_data);
  if (p == nullptr) return;
  Draw_Holztafel_Panel(x1, y1, static_cast<const Holz_Daten*>(p->Daten),
                       dynamic_cast<const Holztafel_Result*>(p->Result));
}

void Holzstuetze_Panel(int x1, int y1, int, int, void* user_data) {
  const auto* p = static_cast<const Result_Panel_Daten*>(user_data);
  if (p == nullptr) return;
  Draw_Holzstuetze_Panel(x1, y1, static_cast<const Holz_Daten*>(p->Daten),
                         dynamic_cast<const Holzstuetze_Result*>(p->Result));
}

}  // namespace

void Register_Holz() {
  Register_Holz_Walltype();
  Register_Holz_Nachweise();
  Register_Holz_VM_Dialog();
  // The column pages also serve the solid-timber columns.
  Walltype_Module& m = *Get_Walltype_Module(MAT_HOLZ);
  Set_Durchgang_Scope<Holz_VM_Memo_Scope>(m);
  m.Material_Page[0] = [](int area, Objekt_Eigenschaften& p) { Fill_Holztafel_Material_Page(area, p.Holz); };
  m.Nachweis_Page[0] = [](int area, Objekt_Eigenschaften& p) { Fill_Holztafel_Nachweis_Page(area, p.Holz); };
  m.Material_Page[1] = [](int area, Objekt_Eigenschaften& p) { Fill_Holzstuetze_Material_Page(area, p.Holz); };
  m.Nachweis_Page[1] = [](int area, Objekt_Eigenschaften& p) { Fill_Holzstuetze_Nachweis_Page(area, p.Holz); };
  m.Tafeln = {.Ueberschrift = {"Holz-Wandtafeln", "Holzstützen"},
              .Vorbereiten = &Tafeln_Vorbereiten,
              .Tabelle = &Tafel_Zeile<Holz_Daten, &Print_HolzSystem_Tab, &Objekt_Eigenschaften::Holz>};
  m.Ergebnisse = {.Titel = {"Holztafeln", "Holzstützen"},
                  .Anzahl = &Ergebnisse_Anzahl,
                  .Tabelle = &Ergebnis_Zeile<Holz_Daten, &Print_HolzResult_Tab, &Objekt_Eigenschaften::Holz>};
  m.Result_Panel[0] = &Holztafel_Panel;
  m.Result_Panel[1] = &Holzstuetze_Panel;
}

}  // namespace kuvo
