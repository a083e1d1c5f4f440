// Steel bracings and steel columns as a wall-type module: their answers to
// the requests of the calculation and the record operations of the model.
#include <memory>

#include "common/qdl_block.h"
#include "model/project.h"
#include "model/scene3d.h"
#include "walltypes/requests.h"
#include "walltypes/steel/sonderquerschnitt.h"
#include "walltypes/steel/stahl.h"
#include "walltypes/steel/stahl_druck.h"
#include "walltypes/steel/stahl_foto.h"
#include "walltypes/steel/stahl_panel.h"
#include "walltypes/steel/stahl_pages.h"
#include "walltypes/steel/stahl_result.h"

namespace kuvo {
namespace {

void Stahl_Steifigkeit_Wand_Op(const Objekt& o, double L, double, const Steifigkeit_Schalter& s,
                               Steifigkeit_Werte& out) {
  Get_Stahl_Steifigkeit_Wand(o.Eigenschaften.Stahl, L, &out.C, &out.E, &out.A, &out.I,
                             s.Elastizitaet_Riegel, s.Elastizitaet_Stiele, s.Elastizitaet_Diagonalen);
}
void Stahl_Steifigkeit_Stuetze_Op(const Objekt& o, Steifigkeit_Werte& out) {
  Get_Stahl_Steifigkeit_Stuetze(o.Eigenschaften.Stahl, &out.E, &out.A);
}
double Stahl_Gewicht_Wand_Op(const Objekt& o, double L, double h) {
  return Get_Stahlverband_Eigengewicht(&o.Eigenschaften.Stahl, L, h);
}
double Stahl_Gewicht_Stuetze_Op(const Objekt& o, double h) {
  return Get_Stahlstuetze_Eigengewicht(&o.Eigenschaften.Stahl, h);
}


std::unique_ptr<Objekt_Result> Stahl_New_Verband() { return std::make_unique<Stahlverband_Result>(); }
std::unique_ptr<Objekt_Result> Stahl_New_Stuetze() { return std::make_unique<Stahlstuetze_Result>(); }
void Stahl_Check_Wand_Op(const Objekt& o, double L, double h, int code, double qa, double qe, double H,
                         Objekt_Result* res) {
  Check_Stahlverband(o.Eigenschaften.Stahl, L, h, code, qa, qe, H, dynamic_cast<Stahlverband_Result*>(res));
}
void Stahl_Check_Stuetze_Op(const Objekt& o, double h, int code, double N, Objekt_Result* res) {
  Check_Stahlstuetze(o.Eigenschaften.Stahl, h, code, N, dynamic_cast<Stahlstuetze_Result*>(res));
}
double Stahl_Max_Wand_Op(const Objekt_Result* r) {
  return Get_Stahlverband_MaxAusnutzung(dynamic_cast<const Stahlverband_Result*>(r));
}
double Stahl_Max_Stuetze_Op(const Objekt_Result* r) {
  return Get_Stahlstuetze_MaxAusnutzung(dynamic_cast<const Stahlstuetze_Result*>(r));
}
// Short reasons of the summary; the record's error codes of stahl_result.h.
const char* Stahl_Grund_Op(int, const Objekt_Result* r) {
  if (r == nullptr) return nullptr;
  switch (r->Zustand) {
    case kStahl_Fehler_Nachweis: return "Querschnitt fehlt oder nicht nachweisbar";
    case kStahl_Fehler_EC3: return "keine Teilsicherheitsbeiwerte (EC3)";
    default: return nullptr;
  }
}

void Stahl_Foto_Wand_Op(FILE* f, const Objekt_Eigenschaften& p, double xa, double ya, double xe, double ye,
                        double H) {
  Write_Stahlverband_Foto(f, p.Stahl, xa, ya, xe, ye, H);
}
void Stahl_Foto_Stuetze_Op(FILE* f, const Objekt_Eigenschaften& p, double x, double y, double H) {
  Write_Stahlstuetze_Foto(f, p.Stahl, x, y, H);
}

}  // namespace

void Register_Stahl_Walltype() {
  Walltype_Module& m = *Get_Walltype_Module(MAT_STAHL);
  m.Steifigkeit_Wand = &Stahl_Steifigkeit_Wand_Op;
  m.Steifigkeit_Stuetze = &Stahl_Steifigkeit_Stuetze_Op;
  m.Eigengewicht_Wand = &Stahl_Gewicht_Wand_Op;
  m.Eigengewicht_Stuetze = &Stahl_Gewicht_Stuetze_Op;
  m.New_Result_Wand = &Stahl_New_Verband;
  m.New_Result_Stuetze = &Stahl_New_Stuetze;
  m.Check_Wand = &Stahl_Check_Wand_Op;
  m.Check_Stuetze = &Stahl_Check_Stuetze_Op;
  m.MaxAusnutzung_Wand = &Stahl_Max_Wand_Op;
  m.MaxAusnutzung_Stuetze = &Stahl_Max_Stuetze_Op;
  m.Grund_ohne_Ergebnis = &Stahl_Grund_Op;
  Register_Project_Section("#QLISTS", &Read_QLISTS, &Write_QLISTS);
  Register_Sonderquerschnitt_Hooks();
  Set_Foto_Writers(MAT_STAHL, &Stahl_Foto_Wand_Op, &Stahl_Foto_Stuetze_Op);
  Stahl_Daten_Funktionen& f = Stahl_Record_Module();
  f.Write = &Write_Stahl_Daten;
  f.Read_Text = &Read_Stahl_Daten_Text;
  f.Wanddicke = &Get_Stahl_Wanddicke;
}

namespace {

// Walls chapter: steel bracings and steel columns; the imported special
// sections that the printed elements use follow their tables, each once.
void Tafeln_Vorbereiten(const int counts[2], int tables[2]) {
  if (counts[0] + counts[1] == 0) return;
  Get_Stahlverband_Protocol_TableCounts(&tables[0], &tables[1]);
  Reset_Sonderquerschnitt_PrintFlags();
}
void Tafeln_Nach_Art(int kind, const Objekt& o) { Mark_Stahl_Sonderquerschnitte(o.Eigenschaften.Stahl, kind != 0); }
void Tafeln_Abschluss(FILE* doc, const int counts[2], const bool[2], const std::vector<Objekt*>&, double) {
  if (counts[0] + counts[1] == 0) return;
  Print_Sonderquerschnitte(doc);
  qdl::Write_Raw(doc, "#SETFLAGS\n 0\n\n");
}

// Check chapter: the result tables of bracings and columns; the printer
// takes the storey height in its head and end calls too.
int Ergebnisse_Anzahl(int kind, const int[2], int level) {
  int bracings = 0, columns = 0;
  Get_Stahlverband_Result_TableCounts(&bracings, &columns, level);
  return kind != 0 ? columns : bracings;
}

// Result tab: the bracing and column panels.
void Stahl_Panel(int x1, int y1, int, int, void* user_data) {
  const auto* p = static_cast<const Result_Panel_Daten*>(user_data);
  if (p == nullptr) return;
  const Stahl_Panel_Daten s{static_cast<const Stahl_Daten*>(p->Daten), p->Result, p->Laenge};
  if (p->Stuetze == 0) Draw_Stahlverband_Panel(x1, y1, &s);
  else Draw_Stahlstuetze_Panel(x1, y1, &s);
}

}  // namespace

void Register_Stahl() {
  Register_Stahl_Walltype();
  Walltype_Module& m = *Get_Walltype_Module(MAT_STAHL);
  Set_Durchgang_Scope<Stahl_Stab_Memo_Scope>(m);
  for (int column = 0; column < 2; ++column) {
    m.Material_Page[column] = &Fill_Stahl_Material_Page;
    m.Nachweis_Page[column] = &Fill_Stahl_Nachweis_Page;
  }
  m.Tafeln = {.Ueberschrift = {"Stahlrahmen", "Stahlstützen"},
              .Vorbereiten = &Tafeln_Vorbereiten,
              .Tabelle = &Tafel_Zeile<Stahl_Daten, &Print_Stahlverband_Beschreibung, &Objekt_Eigenschaften::Stahl>,
              .Nach_Art = &Tafeln_Nach_Art,
              .Abschluss = &Tafeln_Abschluss};
  m.Ergebnisse = {.Titel = {"Stahlrahmen", "Stahlstützen"},
                  .Anzahl = &Ergebnisse_Anzahl,
                  .Tabelle = &Ergebnis_Zeile<Stahl_Daten, &Print_Stahlverband_Ergebnisse, &Objekt_Eigenschaften::Stahl, true>};
  m.Result_Panel[0] = &Stahl_Panel;
  m.Result_Panel[1] = &Stahl_Panel;
  m.Vor_Nachweisen = &Write_PLAV_EIN_File;
  m.Nach_Nachweisen = &Delete_PLAV_EIN_File;
}

}  // namespace kuvo
