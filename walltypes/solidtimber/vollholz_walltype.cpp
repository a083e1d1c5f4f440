// The solid timber walls as a wall-type module: the record functions of the
// building model and the answers to the requests of the calculation for
// walls of material code 5. Code-5 columns are timber columns: the timber
// module answers them.
#include <cstdio>
#include <string>

#include "model/vollholz_bereiche.h"
#include "walltypes/module_fill.h"
#include "walltypes/record_text.h"
#include "walltypes/requests.h"
#include "walltypes/solidtimber/vollholz.h"
#include "walltypes/solidtimber/vollholz_tabellen.h"
#include "walltypes/solidtimber/vollholz_vm_dialog.h"
#include "walltypes/timber/holz_result.h"

namespace kuvo {
namespace {

constexpr auto kSatz = &Objekt_Eigenschaften::Vollholz;

// The stiffness writes the working values of the record it is handed: it
// works on a copy, the element's record is only read.
void Steifigkeit_Wand_Op(const Objekt& o, double L, double h, const Steifigkeit_Schalter& s,
                         Steifigkeit_Werte& out) {
  // A lamella joint whose fastener the reader would refuse (the lamella
  // made as thick as the fastener by another way) is not calculated in the
  // session either, as it is not after a fresh start on the saved file.
  if (modul::Ohne_Steifigkeit_bei(Vollholz_VM_Abmessung_Fehler(o.Eigenschaften.Vollholz), out)) return;
  // Nor is a wall whose tie anchors stand no longer inside it (the wall
  // made shorter on the plan or in the table, its sheet not opened): the
  // reader names it on the element's length.
  if (modul::Ohne_Steifigkeit_bei(Vollholz_Anker_Fehler(o.Eigenschaften.Vollholz, o.Laenge), out)) return;
  Vollholz_Daten kopie = o.Eigenschaften.Vollholz;
  modul::Steifigkeit_aus(Get_Vollholz_Steifigkeit_Wand(kopie, L, h, s.Biegeverformung, s.Schubverformung), out);
}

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

// A solid-timber column has no record: the timber-column accessor answers
// its error state.
Ausnutzung_Werte Uebersicht(int column_flag, const Objekt_Result* r) {
  Ausnutzung_Werte w;
  w.u = column_flag != 0 ? Get_Holzstuetze_MaxAusnutzung(nullptr)
                         : Get_Vollholzwand_MaxAusnutzung(dynamic_cast<const Vollholzwand_Result*>(r));
  return w;
}

// Why a solid-timber element has no result: a column (material code 5 with
// the column flag) is never checked, its project-file record holds no column
// data (only the solid-timber wall record); the same column entered as a
// timber column is checked. A wall whose input two fields make impossible
// names the rule it breaks; a wall with a check that was not made names the
// first such check's reason (a resistance it lacks, or the finding of a
// refused connection).
const char* Grund_ohne_Ergebnis(int column_flag, const Objekt_Result* r) {
  if (column_flag != 0) return kVollholzstuetze_ohne_Nachweis;
  const auto* w = dynamic_cast<const Vollholzwand_Result*>(r);
  if (w == nullptr || w->Zustand == 0) return nullptr;
  if (w->Zustand == kVollholz_Eingabefehler) return w->Eingabefehler.empty() ? nullptr : w->Eingabefehler.c_str();
  for (const std::string& g : w->Grund)
    if (!g.empty()) return g.c_str();
  return nullptr;
}

}  // namespace

// The catalogue of the cross-laminated products: process state, read from
// the data files once and shared by every solid timber record.
clt::BSP_Katalog g_vollholz_bsp_katalog;

void Register_Vollholz() {
  Vollholz_Satzfunktionen f;
  f.Voreinstellungen = [](Vollholz_Daten& rec) { Init_Vollholz_Defaults(rec); };
  f.Lesen = [](const std::string& text, Vollholz_Daten& rec, std::string* meldung) {
    return Read_Record_Text(text, [&](FILE* file) { return Read_Vollholz_Daten(file, rec, meldung); });
  };
  f.Schreiben = [](FILE* file, Vollholz_Daten& rec) { Write_Vollholz_Daten(file, rec); };
  Set_Vollholz_Satzfunktionen(f);
  Register_Vollholz_VM_Dialog();
  Walltype_Module& m = *Get_Walltype_Module(MAT_VOLLHOLZ);
  // Code-5 columns are timber columns: the timber module answers them
  // (Module_of_Element), its scene writer draws them.
  modul::Setze_Wand<kSatz, Vollholzwand_Result, &Steifigkeit_Wand_Op, &Get_Vollholzwand_Eigengewicht,
                    &Check_Vollholzwand, &Get_Vollholzwand_MaxAusnutzung, &Write_Vollholzwand_Foto>(m);
  // A solid timber wall is no plate of one isotropic material: glued
  // crossing layers, or boards joined by dowels or nails, twist far more
  // easily than G = E/2.4 says. Its torsion is not taken, on the safe side.
  m.Torsion_Wand = [](const Objekt&, double, Torsion_Werte& out) { out = Torsion_Werte{}; };
  modul::Setze_Seiten<kSatz, &Fill_Vollholzwand_Material_Page, &Fill_Vollholzwand_Nachweis_Page>(m);
  modul::Setze_Kapitel<kSatz, &Tafeln_Vorbereiten, &Print_VollHolzSystem_Tab, &Ergebnisse_Anzahl,
                       &Print_VollHolzResult_Tab>(m, "Vollholzwände", nullptr);
  // The wall panel (no column cards).
  m.Result_Panel[0] = &modul::Panel<Vollholz_Daten, &Draw_Vollholzwand_Panel>;
  m.Uebersicht = &Uebersicht;
  m.Grund_ohne_Ergebnis = &Grund_ohne_Ergebnis;
  // "bestätigen" takes no record the project file's reader refuses (a
  // free build-up chosen but never given its values, a wall of no
  // thickness): the sheet names it and stays open.
  m.Check_Props = [](const Objekt_Eigenschaften& c) {
    Vollholz_Daten kopie = c.Vollholz;
    std::string f = Vollholz_Bereiche_Pruefen_mit_Aufbau(kopie, c.Vollholz);
    if (f.empty()) f = Vollholz_Regeln_Pruefen(kopie, c.Vollholz, c.Vollholz.Wandlaenge);
    if (f.empty()) f = Vollholz_VM_Abmessung_Fehler(kopie);
    return f.empty() ? f : "Vollholzdaten: " + f;
  };
  m.Normwechsel = [](Objekt_Eigenschaften& e, int alt, int neu) {
    return Vollholz_Gueten_nach_Normwechsel(e.Vollholz, alt, neu);
  };
}

}  // namespace kuvo
