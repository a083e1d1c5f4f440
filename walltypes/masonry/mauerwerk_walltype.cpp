// The masonry walls and piers as a wall-type module: the record functions of
// the building model and the answers to the requests of the calculation.
#include <cstdio>
#include <memory>
#include <string>

#include "codes/anwendung.h"
#include "host/env.h"
#include "model/scene3d.h"
#include "walltypes/masonry/mauerwerk.h"
#include "walltypes/record_text.h"
#include "walltypes/requests.h"

namespace kuvo {
namespace {

void Voreinstellungen_Op(Mauerwerk_Daten& rec) { Init_Mauerwerk_Defaults_geprueft(rec); }

bool Lesen_Op(const std::string& text, Mauerwerk_Daten& rec) {
  return Read_Record_Text(
      text, [&](FILE* f) { return Read_Mauerwerk_Daten(f, rec); }, [&] { Init_Mauerwerk_Defaults_geprueft(rec); });
}

void Schreiben_Op(FILE* file, const Mauerwerk_Daten& rec) { Write_Mauerwerk_Daten(file, rec); }

void Objektart_Op(Mauerwerk_Daten& rec, int pier) { Set_Mauerwerk_Objektart(rec, pier); }

void Steifigkeit_Wand_Op(const Objekt& o, double L, double h, const Steifigkeit_Schalter& s,
                         Steifigkeit_Werte& out) {
  const Mauerwerk_Steifigkeit k = Get_Mauerwerk_Steifigkeit_Wand(
      o.Eigenschaften.Mauerwerk, L, h, s.Biegeverformung, s.Schubverformung, out.E);
  out.C = k.k;
  out.E = k.E;
  out.A = k.A;
  out.I = k.I;
}
void Steifigkeit_Stuetze_Op(const Objekt& o, Steifigkeit_Werte& out) {
  const Mauerwerk_Steifigkeit k = Get_Mauerwerk_Steifigkeit_Stuetze(o.Eigenschaften.Mauerwerk);
  out.E = k.E;
  out.A = k.A;
}
double Gewicht_Wand_Op(const Objekt& o, double L, double h) {
  return Get_Mauerwerkswand_Eigengewicht(&o.Eigenschaften.Mauerwerk, L, h);
}
double Gewicht_Stuetze_Op(const Objekt& o, double h) {
  return Get_Mauerwerkspfeiler_Eigengewicht(&o.Eigenschaften.Mauerwerk, h);
}

std::unique_ptr<Objekt_Result> New_Wand() { return std::make_unique<Mauerwerkswand_Result>(); }
std::unique_ptr<Objekt_Result> New_Pfeiler() { return std::make_unique<Mauerwerkspfeiler_Result>(); }
// The checks bring the element's record to what they check (the switches of
// its kind, the derived values), as the timber checks write theirs; the
// elements of the list are never const objects.
Mauerwerk_Daten& Satz(const Objekt& o) { return const_cast<Objekt&>(o).Eigenschaften.Mauerwerk; }

void Check_Wand_Op(const Objekt& o, double L, double h, int code, double qa, double qe, double H,
                   Objekt_Result* res) {
  Check_Mauerwerkswand(Satz(o), L, h, code, qa, qe, H, dynamic_cast<Mauerwerkswand_Result*>(res));
}
void Check_Pfeiler_Op(const Objekt& o, double h, int code, double N, Objekt_Result* res) {
  Check_Mauerwerkspfeiler(Satz(o), h, code, N, dynamic_cast<Mauerwerkspfeiler_Result*>(res));
}
double Max_Wand_Op(const Objekt_Result* r) {
  return Get_Mauerwerkswand_MaxAusnutzung(dynamic_cast<const Mauerwerkswand_Result*>(r));
}
double Max_Pfeiler_Op(const Objekt_Result* r) {
  return Get_Mauerwerkspfeiler_MaxAusnutzung(dynamic_cast<const Mauerwerkspfeiler_Result*>(r));
}

void Foto_Wand_Op(FILE* f, const Objekt_Eigenschaften& p, double xa, double ya, double xe, double ye,
                  double H) {
  Write_Mauerwerkswand_Foto(f, p.Mauerwerk, xa, ya, xe, ye, H);
}
void Foto_Pfeiler_Op(FILE* f, const Objekt_Eigenschaften& p, double x, double y, double H) {
  Write_Mauerwerkspfeiler_Foto(f, p.Mauerwerk, x, y, H);
}

}  // namespace

void Register_Mauerwerk_Walltype() {
  // The engine takes the host application from its caller, never from the host.
  Setze_Bemessungs_Anwendung(CurOb_Application_Number_());
  Mauerwerk_Satzfunktionen f;
  f.Voreinstellungen = &Voreinstellungen_Op;
  f.Lesen = &Lesen_Op;
  f.Schreiben = &Schreiben_Op;
  f.Objektart = &Objektart_Op;
  Set_Mauerwerk_Satzfunktionen(f);
  Set_Foto_Writers(MAT_MAUERWERK, &Foto_Wand_Op, &Foto_Pfeiler_Op);
  Walltype_Module& m = *Get_Walltype_Module(MAT_MAUERWERK);
  Set_Durchgang_Scope<Mauerwerk_Memo_Scope>(m);
  m.Steifigkeit_Wand = &Steifigkeit_Wand_Op;
  m.Steifigkeit_Stuetze = &Steifigkeit_Stuetze_Op;
  m.Eigengewicht_Wand = &Gewicht_Wand_Op;
  m.Eigengewicht_Stuetze = &Gewicht_Stuetze_Op;
  m.New_Result_Wand = &New_Wand;
  m.New_Result_Stuetze = &New_Pfeiler;
  m.Check_Wand = &Check_Wand_Op;
  m.Check_Stuetze = &Check_Pfeiler_Op;
  m.MaxAusnutzung_Wand = &Max_Wand_Op;
  m.MaxAusnutzung_Stuetze = &Max_Pfeiler_Op;
}

namespace {

// Walls chapter: description and options tables of walls and piers, then
// the material parameters of every masonry element (table 7) and the
// partial safety factors (table 6).
void Tafeln_Vorbereiten(const int[2], int tables[2]) { Get_Mauerwerk_Protocol_TableCounts(&tables[0], &tables[1]); }
void Tafeln_Abschluss(FILE* doc, const int counts[2], const bool[2], const std::vector<Objekt*>& objects, double h) {
  if (counts[0] + counts[1] == 0) return;
  Print_Mauerwerk_Beschreibung(doc, -1, 7, 0, 0, 0.0, 0.0, nullptr);
  for (const Objekt* o : objects)
    if (o->Eigenschaften.Material == MAT_MAUERWERK)
      Print_Mauerwerk_Beschreibung(doc, -1, 7, 1, o->Nummer, o->Laenge, h, &o->Eigenschaften.Mauerwerk);
  Print_Mauerwerk_Beschreibung(doc, -1, 7, 2, 0, 0.0, 0.0, nullptr);
  Print_Mauerwerk_Beschreibung(doc, -1, 6, 0, 0, 0.0, 0.0, nullptr);
}

// Check chapter: the result tables of walls and piers.
int Ergebnisse_Anzahl(int kind, const int[2], int level) {
  int walls = 0, columns = 0;
  Get_Mauerwerk_Result_TableCounts(&walls, &columns, level);
  return kind != 0 ? columns : walls;
}

// Result tab: masonry panels get the module's context (storey height,
// record, result).
void Mauerwerk_Panel(int x1, int y1, int x2, int y2, void* user_data) {
  const auto* p = static_cast<const Result_Panel_Daten*>(user_data);
  if (p == nullptr) return;
  Mauerwerk_Panel_Daten m;
  m.Hoehe = p->Hoehe;
  m.Daten = static_cast<const Mauerwerk_Daten*>(p->Daten);
  m.Result = p->Result;
  if (p->Stuetze == 0) Draw_Mauerwerkswand_Panel(x1, y1, x2, y2, &m);
  else Draw_Mauerwerkspfeiler_Panel(x1, y1, x2, y2, &m);
}

}  // namespace

void Register_Mauerwerk() {
  Register_Mauerwerk_Walltype();
  Walltype_Module& m = *Get_Walltype_Module(MAT_MAUERWERK);
  m.Material_Page[0] = [](int area, Objekt_Eigenschaften& c) { Fill_Mauerwerkswand_Material_Page(area, c.Mauerwerk); };
  m.Material_Page[1] = [](int area, Objekt_Eigenschaften& c) {
    Fill_Mauerwerkspfeiler_Material_Page(area, c.Mauerwerk);
  };
  m.Nachweis_Page[0] = [](int area, Objekt_Eigenschaften& c) { Fill_Mauerwerkswand_Nachweis_Page(area, c.Mauerwerk); };
  m.Nachweis_Page[1] = [](int area, Objekt_Eigenschaften& c) {
    Fill_Mauerwerkspfeiler_Nachweis_Page(area, c.Mauerwerk);
  };
  m.Prepare_Props = [](Objekt_Eigenschaften& c) { Init_Mauerwerk_Props(c.Mauerwerk); };
  m.Apply_Props = [](Objekt_Eigenschaften& c) { Apply_Mauerwerk_Props(c.Mauerwerk); };
  m.Tafeln = {.Ueberschrift = {"Mauerwerkswände", "Mauerwerkspfeiler"},
              .Vorbereiten = &Tafeln_Vorbereiten,
              .Tabelle = &Tafel_Zeile<Mauerwerk_Daten, &Print_Mauerwerk_Beschreibung, &Objekt_Eigenschaften::Mauerwerk>,
              .Abschluss = &Tafeln_Abschluss};
  m.Ergebnisse = {.Titel = {"Mauerwerkswände", "Mauerwerkspfeiler"},
                  .Anzahl = &Ergebnisse_Anzahl,
                  .Tabelle = &Ergebnis_Zeile<Mauerwerk_Daten, &Print_Mauerwerk_Ergebnisse, &Objekt_Eigenschaften::Mauerwerk>};
  m.Result_Panel[0] = &Mauerwerk_Panel;
  m.Result_Panel[1] = &Mauerwerk_Panel;
}

}  // namespace kuvo
