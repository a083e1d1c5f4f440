// The reinforced-concrete walls and columns as a wall-type module: the record
// functions of the building model and the answers to the requests of the
// calculation (stiffness, dead weight, scene).
#include <cstdio>
#include <string>

#include "codes/anwendung.h"
#include "concrete/checks/btn015_datensatz.h"
#include "host/env.h"
#include "model/scene3d.h"
#include "walltypes/concrete/stahlbeton.h"
#include "walltypes/concrete/stahlbeton_result.h"
#include "walltypes/record_text.h"
#include "walltypes/requests.h"

namespace kuvo {
namespace {

void Voreinstellungen_Op(Stahlbeton_Daten& rec) { Init_Stahlbeton_Defaults_geprueft(rec); }

bool Lesen_Op(const std::string& text, Stahlbeton_Daten& rec) {
  return Read_Record_Text(
      text, [&](FILE* f) { return Read_Stahlbeton_Daten(f, rec); }, [&] { Init_Stahlbeton_Defaults_geprueft(rec); });
}

void Schreiben_Op(FILE* file, const Stahlbeton_Daten& rec) { Write_Stahlbeton_Daten(file, rec); }

double Wanddicke_Op(const Stahlbeton_Daten& rec) { return Get_Stahlbeton_Wanddicke(&rec); }

void Steifigkeit_Wand_Op(const Objekt& o, double L, double h, const Steifigkeit_Schalter& s,
                         Steifigkeit_Werte& out) {
  Get_Stahlbeton_Steifigkeit_Wand(o.Eigenschaften.Stahlbeton, L, h, &out.C, &out.E, &out.A, &out.I,
                                  s.Biegeverformung, s.Schubverformung);
}
void Steifigkeit_Stuetze_Op(const Objekt& o, Steifigkeit_Werte& out) {
  Get_Stahlbeton_Steifigkeit_Stuetze(o.Eigenschaften.Stahlbeton, &out.E, &out.A);
}
double Gewicht_Wand_Op(const Objekt& o, double L, double h) {
  return Get_Stahlbetonwand_Eigengewicht(&o.Eigenschaften.Stahlbeton, L, h);
}
double Gewicht_Stuetze_Op(const Objekt& o, double h) {
  return Get_Stahlbetonstuetze_Eigengewicht(&o.Eigenschaften.Stahlbeton, h);
}

void Foto_Wand_Op(FILE* f, const Objekt_Eigenschaften& p, double xa, double ya, double xe, double ye,
                  double H) {
  Write_Stahlbetonwand_Foto(f, p.Stahlbeton, xa, ya, xe, ye, H);
}
void Foto_Stuetze_Op(FILE* f, const Objekt_Eigenschaften& p, double x, double y, double H) {
  Write_Stahlbetonstuetze_Foto(f, p.Stahlbeton, x, y, H);
}

}  // namespace

void Register_Stahlbeton_Walltype() {
  // The engine takes the host application from its caller, never from the host.
  Setze_Bemessungs_Anwendung(CurOb_Application_Number_());
  Stahlbeton_Satzfunktionen f;
  f.Voreinstellungen = &Voreinstellungen_Op;
  f.Lesen = &Lesen_Op;
  f.Schreiben = &Schreiben_Op;
  f.Wanddicke = &Wanddicke_Op;
  Set_Stahlbeton_Satzfunktionen(f);
  Set_Foto_Writers(MAT_STAHLBETON, &Foto_Wand_Op, &Foto_Stuetze_Op);
  Walltype_Module& m = *Get_Walltype_Module(MAT_STAHLBETON);
  Set_Durchgang_Scope<Btn015_Datensatz_Memo_Scope>(m);
  m.Steifigkeit_Wand = &Steifigkeit_Wand_Op;
  m.Steifigkeit_Stuetze = &Steifigkeit_Stuetze_Op;
  m.Eigengewicht_Wand = &Gewicht_Wand_Op;
  m.Eigengewicht_Stuetze = &Gewicht_Stuetze_Op;
  Register_Stahlbeton_Nachweise();  // result records, checks, accessors
}

namespace {

// Walls chapter: description tables of walls and columns, then the partial
// safety factors (kind -1, table 6) when a kind was printed.
void Tafeln_Vorbereiten(const int[2], int tables[2]) { Get_Stahlbeton_Protocol_TableCounts(&tables[0], &tables[1]); }
void Tafeln_Abschluss(FILE* doc, const int[2], const bool printed[2], const std::vector<Objekt*>&, double) {
  if (printed[0] || printed[1]) Print_Stahlbeton_Beschreibung(doc, -1, 6, 0, 0, 0.0, 0.0, nullptr);
}

// Check chapter: the result tables of walls and columns.
int Ergebnisse_Anzahl(int kind, const int[2], int level) {
  int walls = 0, columns = 0;
  Get_Stahlbeton_Result_TableCounts(&walls, &columns, level);
  return kind != 0 ? columns : walls;
}

// Result tab: the element's record and result; the overview shows the
// required reinforcement beside the utilisation.
void Stahlbeton_Panel(int x1, int y1, int, int, void* user_data) {
  const auto* p = static_cast<const Result_Panel_Daten*>(user_data);
  if (p == nullptr) return;
  const auto* rec = static_cast<const Stahlbeton_Daten*>(p->Daten);
  if (p->Stuetze == 0) Draw_Stahlbetonwand_Panel(x1, y1, rec, dynamic_cast<const Stahlbetonwand_Result*>(p->Result));
  else Draw_Stahlbetonstuetze_Panel(x1, y1, rec, dynamic_cast<const Stahlbetonstuetze_Result*>(p->Result));
}

Ausnutzung_Werte Uebersicht(int column_flag, const Objekt_Result* r) {
  Ausnutzung_Werte w;
  if (column_flag != 0)
    w.u = Get_Stahlbetonstuetze_Bewehrung(dynamic_cast<const Stahlbetonstuetze_Result*>(r), &w.a_sh);
  else
    w.u = Get_Stahlbetonwand_MaxAusnutzung(dynamic_cast<const Stahlbetonwand_Result*>(r), &w.a_sh, &w.a_sv, &w.As_z);
  return w;
}

}  // namespace

void Register_Stahlbeton() {
  Register_Stahlbeton_Walltype();
  Walltype_Module& m = *Get_Walltype_Module(MAT_STAHLBETON);
  m.Material_Page[0] = [](int area, Objekt_Eigenschaften& c) { Fill_Stahlbetonwand_Material_Page(area, c.Stahlbeton); };
  m.Material_Page[1] = [](int area, Objekt_Eigenschaften& c) {
    Fill_Stahlbetonstuetze_Material_Page(area, c.Stahlbeton);
  };
  m.Nachweis_Page[0] = [](int area, Objekt_Eigenschaften& c) { Fill_Stahlbetonwand_Nachweis_Page(area, c.Stahlbeton); };
  m.Nachweis_Page[1] = [](int area, Objekt_Eigenschaften& c) {
    Fill_Stahlbetonstuetze_Nachweis_Page(area, c.Stahlbeton);
  };
  m.Prepare_Props = [](Objekt_Eigenschaften& c) { Init_Stahlbeton_Props(c.Stahlbeton); };
  m.Apply_Props = [](Objekt_Eigenschaften& c) { Apply_Stahlbeton_Props(c.Stahlbeton); };
  m.Tafeln = {.Ueberschrift = {"Stahlbetonwände", "Stahlbetonstützen"},
              .Vorbereiten = &Tafeln_Vorbereiten,
              .Tabelle = &Tafel_Zeile<Stahlbeton_Daten, &Print_Stahlbeton_Beschreibung, &Objekt_Eigenschaften::Stahlbeton>,
              .Abschluss = &Tafeln_Abschluss};
  m.Ergebnisse = {.Titel = {"Stahlbetonwände", "Stahlbetonstützen"},
                  .Anzahl = &Ergebnisse_Anzahl,
                  .Tabelle = &Ergebnis_Zeile<Stahlbeton_Daten, &Print_Stahlbeton_Ergebnisse, &Objekt_Eigenschaften::Stahlbeton>};
  m.Result_Panel[0] = &Stahlbeton_Panel;
  m.Result_Panel[1] = &Stahlbeton_Panel;
  m.Uebersicht = &Uebersicht;
}

}  // namespace kuvo
