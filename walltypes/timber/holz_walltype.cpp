// Timber frame walls and timber columns as a wall-type module: the record
// functions of the building model, the scene writers, the answers to the
// requests of the calculation, the pages, chapters and panels.
#include <string>

#include "walltypes/module_fill.h"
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

constexpr auto kSatz = &Objekt_Eigenschaften::Holz;

// The stiffness writes the derived fields of the record it is handed (stud
// count, member copies, connection results, deformation work record): it
// works on a copy, the element's record is only read.
void Steifigkeit_Wand_Op(const Objekt& o, double L, double h, const Steifigkeit_Schalter& s,
                         Steifigkeit_Werte& out) {
  const timber::Holz_Regeln regeln = Projekt_Holz_Regeln();
  // A record the reader would refuse (a value the pages let through by
  // another way: a board changed under its thickness, a fastener that no
  // longer reaches through the sheathing) is not calculated in the session
  // either, as it is not after a fresh start on the saved file.
  if (modul::Ohne_Steifigkeit_bei(Holz_Satz_Fehler(o.Eigenschaften.Holz), out)) return;
  Holz_Daten kopie = o.Eigenschaften.Holz;
  const Holz_Steifigkeit k = Get_Holz_Steifigkeit_Wand(regeln, kopie, L, h, s.Nachgiebigkeit_VM,
                                                       s.Schubbeanspruchung_Beplankung, s.Normalkraft_Randrippen,
                                                       s.Querdruck_Randrippe);
  modul::Steifigkeit_aus(k, out);
  out.Grund = k.Grund;
}
void Steifigkeit_Stuetze_Op(const Objekt& o, Steifigkeit_Werte& out) {
  const timber::Holz_Regeln regeln = Projekt_Holz_Regeln();
  modul::Steifigkeit_Stuetze_aus(Get_Holz_Steifigkeit_Stuetze(regeln, o.Eigenschaften.Holz), out);
}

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

// Why a wall or column has no valid result, for the summary: the first
// check without its resistance, or the error that stopped the checks. The
// text lives until the next call (the caller copies it).
const char* Grund_ohne_Ergebnis(int column_flag, const Objekt_Result* r) {
  // The answer points to it: it lives until the next call.
  static std::string text;
  if (column_flag != 0) {
    text = Get_Holzstuetze_Grund(r);
  } else {
    text.clear();
    for (int p = 0; p < kHT_Anzahl && text.empty(); ++p) text = Get_Holztafel_Grund(r, static_cast<Holztafel_Pruefung>(p));
  }
  return text.empty() ? nullptr : text.c_str();
}

}  // namespace

void Register_Holz() {
  auto f = modul::Satzfunktionen<Holz_Satzfunktionen, Holz_Daten, &Init_Holz_Defaults, &Read_Holz_Daten,
                                 &Write_Holz_Daten>();
  f.Wanddicke = [](const Holz_Daten& rec) { return Get_Holz_Wanddicke(&rec); };
  Set_Holz_Satzfunktionen(f);
  Register_Holz_Nachweise();
  Register_Holz_VM_Dialog();
  Walltype_Module& m = *Get_Walltype_Module(MAT_HOLZ);
  modul::Setze_Wand<kSatz, Holztafel_Result, &Steifigkeit_Wand_Op, &Get_Holztafel_Eigengewicht, &Check_Holztafel,
                    &Get_Holztafel_MaxAusnutzung, &Write_Holztafel_Foto>(m);
  // A timber frame wall is a hollow panel: its torsion is that of the box of
  // sheathing and studs through the slip of the fasteners, which the program
  // does not compute, and the studs' own St. Venant stiffness is negligible
  // (a 6/12 cm stud: 0.229·12·6³ ≈ 594 cm⁴ = 5.9·10⁻⁶ m⁴). The panel is left
  // out of the torsion sum, on the safe side.
  m.Torsion_Wand = [](const Objekt&, double, Torsion_Werte& out) { out = Torsion_Werte{}; };
  // The column entries and pages also serve the solid-timber columns.
  modul::Setze_Stuetze<kSatz, Holzstuetze_Result, &Steifigkeit_Stuetze_Op, &Get_Holzstuetze_Eigengewicht,
                       &Check_Holzstuetze, &Get_Holzstuetze_MaxAusnutzung, &Write_Holzstuetze_Foto>(m);
  modul::Setze_Durchgang<Holz_VM_Memo_Scope>(m);
  modul::Setze_Seiten<kSatz, &Fill_Holztafel_Material_Page, &Fill_Holztafel_Nachweis_Page,
                      &Fill_Holzstuetze_Material_Page, &Fill_Holzstuetze_Nachweis_Page>(m);
  modul::Setze_Props<kSatz, &Init_Holz_Props, &Apply_Holz_Props>(m);
  // The pages hold each field to its range; a side made "Freies Mat." but
  // never given its values (or a sheathing's thickness or fastener that
  // the other sheets left) is held by the reader's check.
  m.Check_Props = [](const Objekt_Eigenschaften& c) { return Holz_Satz_Fehler(c.Holz); };
  m.Normwechsel = [](Objekt_Eigenschaften& e, int alt, int neu) { return Holz_Gueten_nach_Normwechsel(e.Holz, alt, neu); };
  modul::Setze_Kapitel<kSatz, &Tafeln_Vorbereiten, &Print_HolzSystem_Tab, &Ergebnisse_Anzahl, &Print_HolzResult_Tab>(
      m, "Holz-Wandtafeln", "Holzstützen", "Holztafeln", "Holzstützen");
  m.Result_Panel[0] = &modul::Panel<Holz_Daten, &Draw_Holztafel_Panel>;
  m.Result_Panel[1] = &modul::Panel<Holz_Daten, &Draw_Holzstuetze_Panel>;
  m.Grund_ohne_Ergebnis = &Grund_ohne_Ergebnis;
}

}  // namespace kuvo
