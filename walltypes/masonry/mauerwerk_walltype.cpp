// The masonry walls and piers as a wall-type module: the record functions of
// the building model and the answers to the requests of the calculation.
#include <cstdio>
#include <string>
#include <vector>

#include "codes/anwendung.h"
#include "host/env.h"
#include "model/objekt.h"
#include "walltypes/masonry/mauerwerk.h"
#include "walltypes/module_fill.h"
#include "walltypes/requests.h"

namespace kuvo {
namespace {

constexpr auto kSatz = &Objekt_Eigenschaften::Mauerwerk;

void Steifigkeit_Wand_Op(const Objekt& o, double L, double h, const Steifigkeit_Schalter& s,
                         Steifigkeit_Werte& out) {
  modul::Steifigkeit_aus(Get_Mauerwerk_Steifigkeit_Wand(o.Eigenschaften.Mauerwerk, L, h, s.Biegeverformung,
                                                        s.Schubverformung, out.E),
                         out);
}
void Steifigkeit_Stuetze_Op(const Objekt& o, Steifigkeit_Werte& out) {
  modul::Steifigkeit_Stuetze_aus(Get_Mauerwerk_Steifigkeit_Stuetze(o.Eigenschaften.Mauerwerk), out);
}

// Walls chapter: after the description and options tables of walls and
// piers, the material parameters of every masonry element as its check
// derived them (table 7) and the partial safety factors (table 6).
void Tafeln_Abschluss(const Nachweis_Kontext& k, FILE* doc, const int counts[2], const bool[2],
                      const std::vector<Objekt*>& objects, double h) {
  if (counts[0] + counts[1] == 0) return;
  Print_Mauerwerk_Beschreibung(doc, -1, 7, 0, 0, 0.0, 0.0, nullptr, k);
  std::vector<const Mauerwerk_Daten*> rows;
  for (const Objekt* o : objects)
    if (o->Eigenschaften.Material == MAT_MAUERWERK) {
      const Mauerwerk_Daten& m = Satz_der_Rechnung(o->Eigenschaften, kSatz);
      Print_Mauerwerk_Beschreibung(doc, -1, 7, 1, o->Nummer, o->Laenge, h, &m, k);
      rows.push_back(&m);
    }
  Print_Mauerwerk_Materialtafel_Ende(doc, rows, k);
  Print_Mauerwerk_Beschreibung(doc, -1, 6, 0, 0, 0.0, 0.0, nullptr, k);
}

// The check chapter's result tables: head and rows in the common form; the
// end gets the results of the table's rows (the chapter prints a row for
// every masonry element of the kind) for its maximum block.
void Ergebnis_Tabelle(const Nachweis_Kontext& k, FILE* doc, int kind, int table, int phase, const Objekt* o, double h,
                      int level) {
  if (phase != 2) {
    Ergebnis_Zeile<Mauerwerk_Daten, &Print_Mauerwerk_Ergebnisse, kSatz, false>(k, doc, kind, table, phase, o, h, level);
    return;
  }
  std::vector<const Objekt_Result*> rows;
  for (const Objekt* x : Get_Sorted_Objects())
    if (x->Eigenschaften.Material == MAT_MAUERWERK && (x->Eigenschaften.Stuetze != 0) == (kind != 0))
      rows.push_back(x->Eigenschaften.Result.get());
  Print_Mauerwerk_Ergebnisse_Ende(doc, kind, table, level, rows);
}

// The record functions of the building model: the record's lines carry the
// project's all-walls option, which the model hands in and takes back.
Mauerwerk_Satzfunktionen Satzfunktionen() {
  Mauerwerk_Satzfunktionen f;
  f.Voreinstellungen = [](Mauerwerk_Daten& rec) { Init_Mauerwerk_Defaults_geprueft(rec); };
  f.Lesen = [](const std::string& text, Mauerwerk_Daten& rec, int& wandmittelachse, int pier) {
    return Read_Record_Text(
        text, [&](FILE* file) { return Read_Mauerwerk_Daten(file, rec, wandmittelachse, pier); },
        [&] { Init_Mauerwerk_Defaults_geprueft(rec); });
  };
  f.Schreiben = [](FILE* file, const Mauerwerk_Daten& rec, int wandmittelachse) {
    Write_Mauerwerk_Daten(file, rec, wandmittelachse);
  };
  f.Objektart = [](Mauerwerk_Daten& rec, int pier) { Set_Mauerwerk_Objektart(rec, pier); };
  return f;
}

}  // namespace

void Register_Mauerwerk() {
  // The engine takes the host application from its caller, never from the host.
  Setze_Bemessungs_Anwendung(CurOb_Application_Number_());
  Set_Mauerwerk_Satzfunktionen(Satzfunktionen());
  Walltype_Module& m = *Get_Walltype_Module(MAT_MAUERWERK);
  m.Grund_ohne_Ergebnis = &Mauerwerk_Grund_ohne_Ergebnis;
  modul::Setze_Wand<kSatz, Mauerwerkswand_Result, &Steifigkeit_Wand_Op, &Get_Mauerwerkswand_Eigengewicht,
                    &Check_Mauerwerkswand, &Get_Mauerwerkswand_MaxAusnutzung, &Write_Mauerwerkswand_Foto>(m);
  m.Torsion_Wand = &Torsion_Vollplatte;
  modul::Setze_Stuetze<kSatz, Mauerwerkspfeiler_Result, &Steifigkeit_Stuetze_Op, &Get_Mauerwerkspfeiler_Eigengewicht,
                       &Check_Mauerwerkspfeiler, &Get_Mauerwerkspfeiler_MaxAusnutzung,
                       &Write_Mauerwerkspfeiler_Foto>(m);
  modul::Setze_Seiten<kSatz, &Fill_Mauerwerkswand_Material_Page, &Fill_Mauerwerkswand_Nachweis_Page,
                      &Fill_Mauerwerkspfeiler_Material_Page, &Fill_Mauerwerkspfeiler_Nachweis_Page>(m);
  modul::Setze_Props<kSatz, &Init_Mauerwerk_Props, &Apply_Mauerwerk_Props>(m);
  // "bestätigen" takes no record the project file's reader refuses (free
  // parameters chosen but not given, a strength of 0): the sheet names it
  // and stays open.
  m.Check_Props = [](const Objekt_Eigenschaften& c) {
    const int pier = c.Stuetze != 0 ? 1 : 0;
    std::string f = Mauerwerk_Bereichsfehler(c.Mauerwerk, pier);
    if (f.empty()) f = Mauerwerk_Dickenregel_Fehler(c.Mauerwerk, pier);
    return f.empty() ? f : "Mauerwerksdaten: " + f;
  };
  modul::Setze_Kapitel<kSatz, &Get_Mauerwerk_Protocol_TableCounts, &Print_Mauerwerk_Beschreibung,
                       &Get_Mauerwerk_Result_TableCounts, &Ergebnis_Tabelle>(m, "Mauerwerkswände",
                                                                                       "Mauerwerkspfeiler");
  m.Tafeln.Abschluss = &Tafeln_Abschluss;
  // A calculation derives the records' material values by the design code
  // and annex in force, every element's (keeping the switches of its kind,
  // wall or pier) and the defaults' (as the reader leaves them).
  m.Beginn_Rechnung = [] {
    for (Objekt* o = Objekt_List().Kopf; o != nullptr; o = o->next)
      if (o->Eigenschaften.Material == MAT_MAUERWERK)
        Mauerwerk_Kennwerte_ableiten(o->Eigenschaften.Mauerwerk, o->Eigenschaften.Stuetze != 0 ? 1 : 0);
    Mauerwerk_Kennwerte_ableiten(Default_Eigenschaften().Mauerwerk, -1);
  };
  // Result tab: the panels get the module's context (storey height,
  // record, result).
  m.Result_Panel[0] = &modul::Panel_mit_Daten<Mauerwerk_Panel_Daten, Mauerwerk_Daten, &Draw_Mauerwerkswand_Panel>;
  m.Result_Panel[1] = &modul::Panel_mit_Daten<Mauerwerk_Panel_Daten, Mauerwerk_Daten, &Draw_Mauerwerkspfeiler_Panel>;
}

}  // namespace kuvo
