// Document tables of the solid timber walls: the design results (chapter
// "materialabhängige Nachweisergebnisse") and the system data (chapter
// "Protokoll der Wandscheiben und Stützen") of cross-laminated (BSPH) and
// nail- or dowel-laminated (BSTH) walls.
//
// Every table follows the table protocol of the timber frame walls
// (walltypes/timber/holz_tabellen.h): step 0 head, 1 one row per wall, 2 end;
// a table collects the rows of its wall kind whose check is switched on and
// writes them at its end step; a table without rows writes nothing. The
// tables are the same under the DIN standards and the Eurocodes.
#pragma once

#include <cstdio>
#include <string>

#include "model/objresult.h"
#include "model/vollholz_daten.h"
#include "walltypes/timber/holz_system_tabellen.h"
#include "walltypes/timber/holz_tabellen.h"
#include "timber/holz_regeln.h"

namespace kuvo {

// Print state of the solid timber tables (one per process, as one document
// is printed at a time): the number of solid timber walls, the row counters
// of the two wall kinds, the protocols of the tables and the compressed-zone
// factor of the last wall that gave forces to an anchor table (BSPH, BSTH;
// below 0 while none has in the table being printed).
struct VollHolz_Tab_State {
  int Anzahl_Waende = 0;
  int Zeilen_BSTH = 0;
  int Zeilen_BSPH = 0;
  Holz_Tab_Protokolle Protokolle;
  double b_Faktor[2] = {0.0, 0.0};

  // A new chapter (Init_VollHolzResult_Tab, Init_VollHolzSystem_Tab):
  // nothing of the previous print is kept.
  void Neues_Kapitel(int walls);
};
VollHolz_Tab_State& VollHolz_Tab_Status();

// ---- Result print -----------------------------------------------------------

// Stores the number of walls; answers 0 column tables and 11 wall tables
// for extent 1 ("kurz"), 12 for every other extent.
void Init_VollHolzResult_Tab(int* wall_tables, int* column_tables, int walls, int extent);

// kind 0 (walls) only; step 0 head, 1 row, 2 end; length and height are not
// used; rec and result may be null in the head and end steps. Extent 1
// prints the short cross-laminated normal-stress table in place of the two
// detailed ones; the cross-laminated tables come first.
void Print_VollHolzResult_Tab(FILE* doc, int kind, int table, int step, int number, double length,
                              double height, const Vollholz_Daten* rec, int extent,
                              const Objekt_Result* result);

// The table operations (step, extent, object number, record, result).
void Print_Tabelle_Ankerkraefte_bsth(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number,
                                     const Vollholz_Daten* rec, const Objekt_Result* result);
void Print_Tabelle_Ankerkraefte_bsph(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number,
                                     const Vollholz_Daten* rec, const Objekt_Result* result);
void Print_BSTH_Tabelle_Verformung_Tab1(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number,
                                        const Vollholz_Daten* rec, const Objekt_Result* result);
void Print_BSPH_Tabelle_Verformung_Tab1(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number,
                                        const Vollholz_Daten* rec, const Objekt_Result* result);
void Print_BSTH_Tabelle_Schubfluss_Tab1(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number,
                                        const Vollholz_Daten* rec, const Objekt_Result* result);
void Print_BSTH_Tabelle_Normalspannung_Tab1(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number,
                                            const Vollholz_Daten* rec, const Objekt_Result* result);
void Print_BSTH_Tabelle_Normalspannung_Tab2(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number,
                                            const Vollholz_Daten* rec, const Objekt_Result* result);
void Print_BSTH_Tabelle_Normalspannung_Tab3(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number,
                                            const Vollholz_Daten* rec, const Objekt_Result* result);
void Print_BSPH_Tabelle_Torsion_Tab1(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number,
                                     const Vollholz_Daten* rec, const Objekt_Result* result);
void Print_BSPH_Tabelle_Schub_Tab1(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number,
                                   const Vollholz_Daten* rec, const Objekt_Result* result);
void Print_BSPH_Tabelle_Normalspannung_kurz(const timber::Holz_Regeln& regeln, FILE* doc, int step, int number, const Vollholz_Daten* rec,
                                            const Objekt_Result* result);
void Print_BSPH_Tabelle_Normalspannung_Tab1(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number,
                                            const Vollholz_Daten* rec, const Objekt_Result* result);
void Print_BSPH_Tabelle_Normalspannung_Tab2(const timber::Holz_Regeln& regeln, FILE* doc, int step, int extent, int number,
                                            const Vollholz_Daten* rec, const Objekt_Result* result);

// Situation text of the anchor tables: "EQU" (code 11), "EB " (7), else
// three blanks.
std::string VollHolz_Anker_Kombination(int situation);

// ---- System print -----------------------------------------------------------

// Answers 4 tables and 0 column tables, resets both row counters and stores
// the number of walls.
void Init_VollHolzSystem_Tab(int* tables, int* column_tables, int walls);

// Head and end steps go to both wall kinds' operations, a row step to the
// operation of the wall's kind. kind 0 only; tables 1 to 3 print, 4 none.
void Print_VollHolzSystem_Tab(FILE* doc, int kind, int table, int step, int number, double length,
                              double height, const Vollholz_Daten* rec);
void Print_BSPH_System_Tab(const timber::Holz_Regeln& regeln, FILE* doc, int kind, int table, int step, int number, double length,
                           double height, const Vollholz_Daten* rec);
void Print_BSTH_System_Tab(const timber::Holz_Regeln& regeln, FILE* doc, int kind, int table, int step, int number, double length,
                           double height, const Vollholz_Daten* rec);

// Texts of the system tables.
// The checks of a cross-laminated wall ("%s%s%s%s" of the four checks).
std::string VollHolz_BSPH_Nachweise_Text(const Vollholz_Daten& rec);
// The normal-stress checks of a nail/dowel-laminated wall.
std::string VollHolz_BSTH_Normalspannung_Text(const Vollholz_Daten& rec);
// "mit u╬\\zul╬r = h / n" when the deformation check is on, else "---".
std::string VollHolz_Verformung_Text(int on, double n);
// The build-up cell: the build-up with the orientation of the wall's x
// direction in bold, closed with "╬r" and padded to 35 visible characters
// (markup takes no room). Every layer is shown while the visible text fits;
// a build-up too long for the cell shows its first whole layers and "-...".
std::string VollHolz_Aufbau_Text(const timber::Holz_Regeln& regeln, const Vollholz_Daten& rec);

// The options of fastener slot `slot` (0 or 1): pre-drilling, washer,
// staple angle and resin; at most 39 characters.
std::string Get_VollHolz_VM_Optionen_Text(const Vollholz_Daten& rec, int slot);

}  // namespace kuvo
