// The masonry walls and piers as a wall-type module: the record functions of
// the building model and the answers to the requests of the calculation.
#include <cstdio>
#include <vector>

#include "codes/anwendung.h"
#include "host/env.h"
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
void Tafeln_Abschluss(FILE* doc, const int counts[2], const bool[2], const std::vector<Objekt*>& objects, double h) {
  if (counts[0] + counts[1] == 0) return;
  Print_Mauerwerk_Beschreibung(doc, -1, 7, 0, 0, 0.0, 0.0, nullptr);
  for (const Objekt* o : objects)
    if (o->Eigenschaften.Material == MAT_MAUERWERK)
      Print_Mauerwerk_Beschreibung(doc, -1, 7, 1, o->Nummer, o->Laenge, h,
                                   &Satz_der_Rechnung(o->Eigenschaften, kSatz));
  Print_Mauerwerk_Beschreibung(doc, -1, 7, 2, 0, 0.0, 0.0, nullptr);
  Print_Mauerwerk_Beschreibung(doc, -1, 6, 0, 0, 0.0, 0.0, nullptr);
}

}  // namespace

void Register_Mauerwerk() {
  // The engine takes the host application from its caller, never from the host.
  Setze_Bemessungs_Anwendung(CurOb_Application_Number_());
  auto f = modul::Satzfunktionen<Mauerwerk_Satzfunktionen, Mauerwerk_Daten, &Init_Mauerwerk_Defaults_geprueft,
                                 &Read_Mauerwerk_Daten, &Write_Mauerwerk_Daten>();
  f.Objektart = [](Mauerwerk_Daten& rec, int pier) { Set_Mauerwerk_Objektart(rec, pier); };
  Set_Mauerwerk_Satzfunktionen(f);
  Walltype_Module& m = *Get_Walltype_Module(MAT_MAUERWERK);
  modul::Setze_Durchgang<Mauerwerk_Memo_Scope>(m);
  m.Grund_ohne_Ergebnis = &Mauerwerk_Grund_ohne_Ergebnis;
  modul::Setze_Wand<kSatz, Mauerwerkswand_Result, &Steifigkeit_Wand_Op, &Get_Mauerwerkswand_Eigengewicht,
                    &Check_Mauerwerkswand, &Get_Mauerwerkswand_MaxAusnutzung, &Write_Mauerwerkswand_Foto>(m);
  modul::Setze_Stuetze<kSatz, Mauerwerkspfeiler_Result, &Steifigkeit_Stuetze_Op, &Get_Mauerwerkspfeiler_Eigengewicht,
                       &Check_Mauerwerkspfeiler, &Get_Mauerwerkspfeiler_MaxAusnutzung,
                       &Write_Mauerwerkspfeiler_Foto>(m);
  modul::Setze_Seiten<kSatz, &Fill_Mauerwerkswand_Material_Page, &Fill_Mauerwerkswand_Nachweis_Page,
                      &Fill_Mauerwerkspfeiler_Material_Page, &Fill_Mauerwerkspfeiler_Nachweis_Page>(m);
  modul::Setze_Props<kSatz, &Init_Mauerwerk_Props, &Apply_Mauerwerk_Props>(m);
  modul::Setze_Kapitel<kSatz, &Get_Mauerwerk_Protocol_TableCounts, &Print_Mauerwerk_Beschreibung,
                       &Get_Mauerwerk_Result_TableCounts, &Print_Mauerwerk_Ergebnisse>(m, "Mauerwerkswände",
                                                                                       "Mauerwerkspfeiler");
  m.Tafeln.Abschluss = &Tafeln_Abschluss;
  // Result tab: the panels get the module's context (storey height,
  // record, result).
  m.Result_Panel[0] = &modul::Panel_mit_Daten<Mauerwerk_Panel_Daten, Mauerwerk_Daten, &Draw_Mauerwerkswand_Panel>;
  m.Result_Panel[1] = &modul::Panel_mit_Daten<Mauerwerk_Panel_Daten, Mauerwerk_Daten, &Draw_Mauerwerkspfeiler_Panel>;
}

}  // namespace kuvo
