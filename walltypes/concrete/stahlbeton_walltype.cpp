// The reinforced-concrete walls and columns as a wall-type module: the record
// functions of the building model and the answers to the requests of the
// calculation, the scene writers, the pages, chapters and panels.
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "codes/anwendung.h"
#include "common/changes/eingabestand.h"
#include "common/files/kfile.h"
#include "concrete/materials/edbemop.h"
#include "concrete/checks/btn015_datensatz.h"
#include "host/env.h"
#include "walltypes/concrete/stahlbeton.h"
#include "walltypes/concrete/stahlbeton_result.h"
#include "walltypes/module_fill.h"
#include "walltypes/requests.h"

namespace kuvo {
namespace {

constexpr auto kSatz = &Objekt_Eigenschaften::Stahlbeton;

void Steifigkeit_Wand_Op(const Objekt& o, double L, double h, const Steifigkeit_Schalter& s,
                         Steifigkeit_Werte& out) {
  Get_Stahlbeton_Steifigkeit_Wand(o.Eigenschaften.Stahlbeton, L, h, &out.C, &out.E, &out.A, &out.I,
                                  s.Biegeverformung, s.Schubverformung);
}
void Steifigkeit_Stuetze_Op(const Objekt& o, Steifigkeit_Werte& out) {
  Get_Stahlbeton_Steifigkeit_Stuetze(o.Eigenschaften.Stahlbeton, &out.E, &out.A);
}

// The checks with the engine's own solver; the utilisation of a wall
// without its reinforcement; the column has no utilisation of its own: its
// reinforcement accessor.
void Check_Wand_Op(const Stahlbeton_Daten& rec, double L, double h, int code, double qa, double qe, double H,
                   Stahlbetonwand_Result* res, const Nachweis_Kontext& k) {
  Check_Stahlbetonwand(rec, L, h, code, qa, qe, H, res, k);
}
void Check_Stuetze_Op(const Stahlbeton_Daten& rec, double h, int code, double N, Stahlbetonstuetze_Result* res,
                      const Nachweis_Kontext& k) {
  Check_Stahlbetonstuetze(rec, h, code, N, res, k);
}
double Max_Wand_Op(const Stahlbetonwand_Result* r) {
  return Get_Stahlbetonwand_MaxAusnutzung(r, nullptr, nullptr, nullptr);
}
double Max_Stuetze_Op(const Stahlbetonstuetze_Result* r) { return Get_Stahlbetonstuetze_Bewehrung(r, nullptr); }

// Walls chapter: description tables of walls and columns, then the partial
// safety factors of the calculation's code when a kind was printed.
void Tafeln_Abschluss(const Nachweis_Kontext& kontext, FILE* doc, const int[2], const bool printed[2],
                      const std::vector<Objekt*>&, double) {
  if (printed[0] || printed[1]) Print_Stahlbeton_Sicherheitsbeiwerte_Tabelle(doc, kontext);
}

// Result tab: the overview shows the required reinforcement beside the
// utilisation.
Ausnutzung_Werte Uebersicht(int column_flag, const Objekt_Result* r) {
  Ausnutzung_Werte w;
  if (column_flag != 0)
    w.u = Get_Stahlbetonstuetze_Bewehrung(dynamic_cast<const Stahlbetonstuetze_Result*>(r), &w.a_sh);
  else
    w.u = Get_Stahlbetonwand_MaxAusnutzung(dynamic_cast<const Stahlbetonwand_Result*>(r), &w.a_sh, &w.a_sv, &w.As_z);
  return w;
}

// The side file "_BOP.EIN" of the component is read by the checks, and may
// be replaced beside the program: its time and size enter the calculation's
// fingerprint.
void BOP_Datei_Beitrag(std::string& out) {
  const std::optional<std::string> name = Get_BemeOps_Dateiname("_BOP.EIN");
  struct stat st {};
  if (!name || stat(Native_Path(*name).c_str(), &st) != 0) {
    out += "BOP -";
    return;
  }
  out += "BOP " + std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
         std::to_string(st.st_mtim.tv_nsec);
}

}  // namespace

void Register_Stahlbeton() {
  Add_Eingaben_Beitrag(&BOP_Datei_Beitrag);
  // The engine takes the host application from its caller, never from the host.
  Setze_Bemessungs_Anwendung(CurOb_Application_Number_());
  auto f = modul::Satzfunktionen<Stahlbeton_Satzfunktionen, Stahlbeton_Daten, &Init_Stahlbeton_Defaults_geprueft,
                                 &Read_Stahlbeton_Daten, &Write_Stahlbeton_Daten>();
  f.Wanddicke = [](const Stahlbeton_Daten& rec) { return Get_Stahlbeton_Wanddicke(&rec); };
  Set_Stahlbeton_Satzfunktionen(f);
  Walltype_Module& m = *Get_Walltype_Module(MAT_STAHLBETON);
  modul::Setze_Durchgang<Btn015_Datensatz_Memo_Scope>(m);
  // A wall whose record the input check refused, or whose check lacks a
  // resistance, is named with the reason.
  m.Grund_ohne_Ergebnis = [](int column, const Objekt_Result* r) -> const char* {
    if (column != 0 || r == nullptr || r->Zustand == 0) return nullptr;
    const auto* w = dynamic_cast<const Stahlbetonwand_Result*>(r);
    if (w == nullptr) return nullptr;
    if (w->Eingabefehler[0] != '\0') return w->Eingabefehler;
    return w->Grund[0] != '\0' ? w->Grund : nullptr;
  };
  modul::Setze_Wand<kSatz, Stahlbetonwand_Result, &Steifigkeit_Wand_Op, &Get_Stahlbetonwand_Eigengewicht,
                    &Check_Wand_Op, &Max_Wand_Op, &Write_Stahlbetonwand_Foto>(m);
  m.Torsion_Wand = &Torsion_Vollplatte;
  modul::Setze_Stuetze<kSatz, Stahlbetonstuetze_Result, &Steifigkeit_Stuetze_Op, &Get_Stahlbetonstuetze_Eigengewicht,
                       &Check_Stuetze_Op, &Max_Stuetze_Op, &Write_Stahlbetonstuetze_Foto>(m);
  modul::Setze_Seiten<kSatz, &Fill_Stahlbetonwand_Material_Page, &Fill_Stahlbetonwand_Nachweis_Page,
                      &Fill_Stahlbetonstuetze_Material_Page, &Fill_Stahlbetonstuetze_Nachweis_Page>(m);
  modul::Setze_Props<kSatz, &Init_Stahlbeton_Props, &Apply_Stahlbeton_Props>(m);
  // "bestätigen" takes no record that the project file's reader would refuse
  // (a switch of the section or of the kind can leave one).
  m.Check_Props = [](const Objekt_Eigenschaften& c) { return Stahlbeton_Bestaetigung_Fehler(c.Stahlbeton); };
  // The description tables are written whole (Tafeln.Tafel), each table's
  // state within its call.
  modul::Setze_Kapitel<kSatz, &Get_Stahlbeton_Protocol_TableCounts, nullptr, &Get_Stahlbeton_Result_TableCounts,
                       &Print_Stahlbeton_Ergebnisse>(m, "Stahlbetonwände", "Stahlbetonstützen");
  m.Tafeln.Tafel = &Print_Stahlbeton_Beschreibung;
  m.Tafeln.Abschluss = &Tafeln_Abschluss;
  m.Result_Panel[0] = &modul::Panel<Stahlbeton_Daten, &Draw_Stahlbetonwand_Panel>;
  m.Result_Panel[1] = &modul::Panel<Stahlbeton_Daten, &Draw_Stahlbetonstuetze_Panel>;
  m.Uebersicht = &Uebersicht;
}

}  // namespace kuvo
