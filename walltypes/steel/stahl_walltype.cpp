// Steel bracings and steel columns as a wall-type module: the record
// operations of the model, the answers to the requests of the calculation,
// the scene writers, the pages, chapters and panels.

#include "common/changes/eingabestand.h"
#include "common/qdl/qdl_block.h"
#include "model/project.h"
#include "walltypes/module_fill.h"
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

constexpr auto kSatz = &Objekt_Eigenschaften::Stahl;

// An element whose imported section was refused when its file was read is
// not calculated: no stiffness, the reason naming the section, file and line.
bool Ohne_Steifigkeit_bei_Querschnittsbefund(const Objekt& o, bool column, Steifigkeit_Werte& out) {
  return modul::Ohne_Steifigkeit_bei(Get_Stahl_Querschnitt_Befund(o.Eigenschaften.Stahl, column), out, "");
}

void Stahl_Steifigkeit_Wand_Op(const Objekt& o, double L, double, const Steifigkeit_Schalter& s,
                               Steifigkeit_Werte& out) {
  if (Ohne_Steifigkeit_bei_Querschnittsbefund(o, false, out)) return;
  Get_Stahl_Steifigkeit_Wand(o.Eigenschaften.Stahl, L, &out.C, &out.E, &out.A, &out.I,
                             s.Elastizitaet_Riegel, s.Elastizitaet_Stiele, s.Elastizitaet_Diagonalen);
}
// A bracing is a frame, no plate: its torsion is the posts' own.
void Stahl_Torsion_Wand_Op(const Objekt& o, double, Torsion_Werte& out) {
  out = Torsion_Werte{};
  out.I_T = Get_Stahl_Torsion_Wand(o.Eigenschaften.Stahl);
  if (!(out.I_T > 0.0)) return;
  out.G = kStahl_G_kN_m2;
  out.Ansatz = Torsion_Ansatz::Stiele;
}
void Stahl_Steifigkeit_Stuetze_Op(const Objekt& o, Steifigkeit_Werte& out) {
  if (Ohne_Steifigkeit_bei_Querschnittsbefund(o, true, out)) return;
  Get_Stahl_Steifigkeit_Stuetze(o.Eigenschaften.Stahl, &out.E, &out.A);
}
// Short reasons of the summary; the record's error codes of stahl_result.h.
const char* Stahl_Grund_Op(int, const Objekt_Result* r) {
  if (r == nullptr) return nullptr;
  switch (r->Zustand) {
    case kStahl_Fehler_Nachweis: return "Querschnitt fehlt oder nicht nachweisbar";
    case kStahl_Fehler_EC3: return "keine Teilsicherheitsbeiwerte (EC3)";
    case kStahl_Fehler_Profil: return "Profil nicht gefunden";
    case kStahl_Fehler_Festigkeit: return "Bemessungsfestigkeit f_y,d nicht bestimmbar (Teilsicherheitsbeiwert)";
    case kStahl_Fehler_Querschnittsdatei: return "Querschnittsdatei fehlerhaft";
    case kStahl_Fehler_Grenz_ct: {
      // The rule that decides: DIN 18800-1 speaks of b/t, an angle's own
      // rule of h/t or (b+h)/2t.
      const auto* c = dynamic_cast<const Stahlstuetze_Result*>(r);
      const auto* v = dynamic_cast<const Stahlverband_Result*>(r);
      return Get_Stahl_ct_Kurzgrund(c != nullptr ? c->ct : v != nullptr ? Get_Stahlverband_ct(*v).ct : Stahl_ct{});
    }
    default: return nullptr;
  }
}

// Walls chapter: steel bracings and steel columns; the imported special
// sections that the printed elements use follow their tables, each once.
void Tafeln_Vorbereiten(const int counts[2], int tables[2]) {
  if (counts[0] + counts[1] == 0) return;
  Get_Stahlverband_Protocol_TableCounts(&tables[0], &tables[1]);
  Reset_Sonderquerschnitt_PrintFlags();
}
void Tafeln_Nach_Art(int kind, const Objekt& o) { Mark_Stahl_Sonderquerschnitte(o.Eigenschaften.Stahl, kind != 0); }
void Tafeln_Abschluss(const Nachweis_Kontext&, FILE* doc, const int counts[2], const bool[2], const std::vector<Objekt*>&,
                      double) {
  if (counts[0] + counts[1] == 0) return;
  Print_Sonderquerschnitte(doc);
  qdl::Write_Raw(doc, "#SETFLAGS\n 0\n\n");
}

// Result tab: the bracing and column panels.
void Stahl_Panel(int x1, int y1, int, int, void* user_data) {
  const auto* p = static_cast<const Result_Panel_Daten*>(user_data);
  if (p == nullptr) return;
  const Stahl_Panel_Daten s{static_cast<const Stahl_Daten*>(p->Daten), p->Result, p->Laenge};
  if (p->Stuetze == 0) Draw_Stahlverband_Panel(x1, y1, &s);
  else Draw_Stahlstuetze_Panel(x1, y1, &s);
}

// The special sections live beside the project file, not in it: their kind,
// name and text enter the calculation's fingerprint.
void Sonderquerschnitte_Beitrag(std::string& out) {
  const int n = Count_Sonderquerschnitte();
  out += "Sonderquerschnitte " + std::to_string(n) + "\n";
  for (int k = 1; k <= n; ++k) {
    const Sonderquerschnitt_Import* rec = Get_Sonderquerschnitt_By_Number(k);
    out += std::to_string(rec->kind) + " " + rec->name + "\n" + rec->text + "\n";
  }
}

}  // namespace

void Register_Stahl() {
  Add_Eingaben_Beitrag(&Sonderquerschnitte_Beitrag);
  Stahl_Daten_Funktionen& f = Stahl_Record_Module();
  f.Write = &Write_Stahl_Daten;
  f.Read_Text = &Read_Stahl_Daten_Text;
  f.Wanddicke = &Get_Stahl_Wanddicke;
  Register_Project_Section("#QLISTS", &Read_QLISTS, &Write_QLISTS);
  Register_Sonderquerschnitt_Hooks();
  Walltype_Module& m = *Get_Walltype_Module(MAT_STAHL);
  modul::Setze_Wand<kSatz, Stahlverband_Result, &Stahl_Steifigkeit_Wand_Op, &Get_Stahlverband_Eigengewicht,
                    &Check_Stahlverband, &Get_Stahlverband_MaxAusnutzung, &Write_Stahlverband_Foto>(m);
  m.Torsion_Wand = &Stahl_Torsion_Wand_Op;
  modul::Setze_Stuetze<kSatz, Stahlstuetze_Result, &Stahl_Steifigkeit_Stuetze_Op, &Get_Stahlstuetze_Eigengewicht,
                       &Check_Stahlstuetze, &Get_Stahlstuetze_MaxAusnutzung, &Write_Stahlstuetze_Foto>(m);
  m.Grund_ohne_Ergebnis = &Stahl_Grund_Op;
  modul::Setze_Durchgang<Stahl_Stab_Memo_Scope>(m);
  // One page each for bracings and columns: the page asks the copy's kind.
  for (int column = 0; column < 2; ++column) {
    m.Material_Page[column] = &Fill_Stahl_Material_Page;
    m.Nachweis_Page[column] = &Fill_Stahl_Nachweis_Page;
  }
  // The result printer takes the storey height in its head and end calls too.
  modul::Setze_Kapitel<kSatz, &Tafeln_Vorbereiten, &Print_Stahlverband_Beschreibung,
                       &Get_Stahlverband_Result_TableCounts, &Print_Stahlverband_Ergebnisse, true>(m, "Stahlrahmen",
                                                                                                  "Stahlstützen");
  m.Tafeln.Nach_Art = &Tafeln_Nach_Art;
  m.Tafeln.Abschluss = &Tafeln_Abschluss;
  m.Result_Panel[0] = &Stahl_Panel;
  m.Result_Panel[1] = &Stahl_Panel;
  m.Vor_Nachweisen = &Write_PLAV_EIN_File;
  m.Nach_Nachweisen = &Delete_PLAV_EIN_File;
}

}  // namespace kuvo
